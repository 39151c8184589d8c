#include "engine/views/navigator.h"

#include <algorithm>
#include <utility>

#include "engine/level_api.h"
#include "engine/level_save.h"
#include "engine/ui_symbols.h"
#include "engine/views/views.h"
#include "platform/core/log.h"

namespace engine {

namespace {
constexpr const char* KEY = "engine.nav";
}

void Navigator::attach() {
  // Returns are never saved: a start of play has none.
  itemViews_.clear();
  auto& tl = level_.timeline();
  tl.on(
      "click", KEY,
      [this](platform::Event& ev) {
        if (!ev.target) return;
        // Engine panels on the timeline (sound panel, play bar) are not navigation.
        auto& ctx = level_.context();
        for (auto* o = ev.target; o; o = o->parent()) {
          if (o == ctx.control(ui::SOUND_PANEL_NAME).get() || o->name() == "mcGamePlayUiContainer") return;
          if (o == &level_.timeline()) break;
        }
        zoomFun(ev.target->name());
      },
      level_.owner());
}

void Navigator::detach() {
  level_.timeline().off("click", KEY);
}

void Navigator::go(const std::string& label) {
  if (!level_.timeline().hasLabel(label)) {
    platform::log::warn("engine: navigation to '" + label + "', which is not a label");
    return;
  }
  level_.timeline().goTo(label);
}

NavTarget Navigator::target(const std::string& n, const NavOptions& options) {
  using Kind = NavTarget::Kind;
  if (n == "downbtn2") return {Kind::Back};
  if (n == "closeBtn") return {Kind::Close};
  for (const auto& e : options.extras)
    if (e.name == n) return {Kind::Label, e.to, &e};
  if (n == "main") return {Kind::Label, "main", nullptr, true};
  if (n == "bmain1") return {Kind::Label, "main1", nullptr, true};
  if (n == "dmain3") return {Kind::Label, "main3", nullptr, true};
  if (n.rfind("main", 0) == 0 && n.size() > 4 && n.size() <= 6 && n[4] != '0') {
    int num = 0;
    for (size_t i = 4; i < n.size(); ++i) {
      if (n[i] < '0' || n[i] > '9') return {};
      num = num * 10 + (n[i] - '0');
    }
    if (num >= 1 && num <= options.lastScene) return {Kind::Label, n, nullptr, true};
    return {};
  }
  if (n == "zoom21A") return {Kind::Label, "zoom22"};
  if (!n.empty() && n[0] != 'f' && n.find("zoom") != std::string::npos) return {Kind::Label, n};
  return {};
}

void Navigator::zoomFun(const std::string& n) {
  auto& tl = level_.timeline();
  const std::string here = tl.currentLabel();
  auto sound = [this] { level_.playsound(SOUND); };
  const NavTarget t = target(n, options);

  if (t.kind == NavTarget::Kind::Back) {
    bool challenge = false;
    for (const auto& v : options.challengeViews) challenge = challenge || v == here;
    bool running = false;
    if (challenge) {
      if (options.challengeRunning) {
        running = options.challengeRunning();
      } else if (auto c = tl.child("chtimeText")) {
        running = c->visible();
      }
    }
    if (running) {
      level_.enabletrue();
      if (auto q = level_.context().controlOrChild("infoMsg")) q->setVisible(true);
    } else {
      auto fixed = options.fixedBack.find(here);
      std::string to = fixed != options.fixedBack.end() ? fixed->second : level_.backFrame;
      if (to.empty() || !tl.hasLabel(to)) return;
      go(to);
    }
    sound();
    return;
  }
  if (t.kind == NavTarget::Kind::Close) {
    if (isItemView(here)) closeItemView();
    return;
  }
  if (t.kind != NavTarget::Kind::Label) return;
  if (t.extra) {
    const NavEntry& e = *t.extra;
    if (!views_.holds(e.when)) {
      for (const auto& path : e.hideOnRefuse)
        if (auto o = tl.findQuiet(path)) o->setVisible(false);
      return;
    }
    sound();
    if (e.delayMs > 0) {
      std::string to = e.to;
      level_.later(e.delayMs, "", [this, to](platform::DisplayObject&) {
        // An item view opened meanwhile keeps the screen.
        if (!isItemView(level_.timeline().currentLabel())) go(to);
      });
    } else {
      go(e.to);
    }
    return;
  }
  if (!tl.hasLabel(t.label)) return;
  // Scenes sound before the move, close-ups after it.
  if (t.scene) sound();
  go(t.label);
  if (!t.scene) sound();
}

bool Navigator::leadsSomewhere(const std::string& label, const std::string& view) const {
  return !label.empty() && label != view && !isItemView(label) && level_.timeline().hasLabel(label);
}

std::string Navigator::fallbackOf(const std::string& view) const {
  for (const auto& ex : views_.examine)
    if (ex.view == view && leadsSomewhere(ex.fallback, view)) return ex.fallback;
  return level_.context().options.firstView;
}

void Navigator::showHiddenItem() {
  openView_.clear();
  if (!hiddenItem_) return;
  auto& strip = views_.strip;
  if (int k = strip.slotWithItem(hiddenItem_))
    if (auto s = strip.slot(k)) s->setVisible(true);
  hiddenItem_ = 0;
}

void Navigator::syncLastobj() {
  if (!hiddenItem_) return;
  auto& strip = views_.strip;
  if (int k = strip.slotWithItem(hiddenItem_)) {
    if (auto s = strip.slot(k)) level_.lastobj = s->name();
  } else {
    // The item was used up while its view was open: nothing to show again. Where the level asks,
    // the view closes as Close would, just after the use that spent it: left open, it showed an
    // item the bag no longer held, over a strip that closed up only once Close was found.
    hiddenItem_ = 0;
    level_.lastobj.clear();
    const std::string view = openView_;
    if (!options.closeWhenItemUsedUp || view.empty() || level_.timeline().currentLabel() != view) return;
    level_.later(0, "", [this, view](platform::DisplayObject&) {
      if (level_.timeline().currentLabel() == view) closeItemView();
    });
  }
}

void Navigator::openItemView(const std::string& view, int item, const std::string& from) {
  if (!level_.timeline().hasLabel(view)) {
    platform::log::warn("engine: item view '" + view + "' is not a label");
    return;
  }
  if (!options.slotBackOnlyOnClose) showHiddenItem();
  hideItem(view, item);
  level_.lastFrame = from;
  itemViews_[view] = ItemView{from, item};
  opening_ = view;
  level_.timeline().goTo(view);
  opening_.clear();
}

void Navigator::hideItem(const std::string& view, int item) {
  auto& strip = views_.strip;
  if (auto s = strip.slot(strip.slotWithItem(item))) {
    s->setVisible(false);
    level_.lastobj = s->name();
    hiddenItem_ = item;
  }
  openView_ = view;
}

void Navigator::closeItemView() {
  const std::string view = level_.timeline().currentLabel();
  showHiddenItem();
  for (int i = 0; i < std::max(1, options.closeSounds); ++i) level_.playsound(SOUND);
  if (options.onClose) options.onClose(view);
  if (views_.reconsumeOnClose) views_.applyReconsume();
  // The return serves this opening only: a later entry by code has none.
  std::string to;
  if (auto it = itemViews_.find(view); it != itemViews_.end()) {
    to = it->second.returnTo;
    itemViews_.erase(it);
  }
  if (level_.timeline().currentLabel() != view) return;  // the hook moved on itself
  if (!leadsSomewhere(to, view)) to = fallbackOf(view);
  go(to);
}

void Navigator::arrival(const std::string& label) {
  const std::string from = std::exchange(shown_, label);
  // Left by anything but "closeBtn" (a button inside it, a move by code): the examined item's
  // slot comes back as if the view had been closed.
  if (label != openView_ && !options.slotBackOnlyOnClose) showHiddenItem();
  if (!isItemView(label) || label == opening_) return;
  // An item view brought back by code (a close-up's back, a solved board's return) keeps the
  // return of its opening, unless that is the view it came from: closing would bounce back here.
  auto it = itemViews_.find(label);
  if (it == itemViews_.end()) return;
  if (it->second.returnTo == from) {
    itemViews_.erase(it);
    return;
  }
  if (label != openView_) hideItem(label, it->second.item);
}

}  // namespace engine
