#include "engine/arms/package_clips.h"

#include <cstdlib>
#include <utility>

#include "engine/arms/arm_util.h"
#include "engine/host.h"
#include "engine/level_api.h"
#include "platform/core/log.h"

namespace engine::arms {

namespace {
constexpr const char* ARM_KEY = "arms.packageclip";
constexpr const char* HIDE_KEY = "arms.hint.hide";
constexpr const char* OUTSIDE_KEY = "arms.hint.outside";
constexpr const char* HINT_PANEL = "mcHintContainer";

// Clip classes of the shipped packages and their kinds.
const std::pair<const char*, PackageClipKind> SHIPPED_CLASSES[] = {
    {"Symbol2copy16_844", PackageClipKind::VideoButton},
    {"Symbol38_145", PackageClipKind::HiddenAtStart},
    {"mcNavigationparent_1051", PackageClipKind::PageNavigator},
    {"playcopy6_960", PackageClipKind::HintButton},
    {"playcopy_635", PackageClipKind::HintButton},
    {"Symbol2_112", PackageClipKind::HiddenAtStart},
    {"Symbol2copy2_612", PackageClipKind::VideoButton},
    {"mcNavigationparent_218", PackageClipKind::PageNavigator},
    {"playcopy_466", PackageClipKind::HintButton},
    {"Symbol2copy14_504", PackageClipKind::VideoButton},
    {"Symbol2copy10_688", PackageClipKind::VideoButton},
    {"asdfslf_495", PackageClipKind::HiddenAtStart},
    {"Symbol2_585", PackageClipKind::VideoButton},
    {"Symbol11_112", PackageClipKind::HiddenAtStart},
    {"Symbol2copy16_602", PackageClipKind::VideoButton},
    {"Symbol2copy18_642", PackageClipKind::VideoButton},
    {"Symbol2copy4_418", PackageClipKind::VideoButton},
    {"Symbol2copy32_506", PackageClipKind::VideoButton},
    {"playcopy13_384", PackageClipKind::HintButton},
    {"Symbol2copy5_611", PackageClipKind::VideoButton},
    {"Symbol37_149", PackageClipKind::HiddenAtStart},
};
// One hidden-at-start class hides itself again on this frame.
constexpr const char* HIDE_AGAIN_CLASS = "asdfslf_495";
constexpr int HIDE_AGAIN_FRAME = 25;

platform::Clip* timelineOf(const platform::Clip& clip) {
  for (auto* at = clip.parent(); at; at = at->parent()) {
    if (at->hasProp(PROP_CLASS_INSTANCE)) return at->asClip();
  }
  return nullptr;
}

// The level a video button reports: the package's own level number, else its controller's.
int packageLevel(const platform::Clip& clip, LevelApi& api) {
  if (auto& d = clip.domain(); d && d->package()) {
    auto it = d->package()->attributes.find("level");
    if (it != d->package()->attributes.end()) {
      int n = std::atoi(it->second.c_str());
      if (n > 0) return n;
    }
  }
  return api.levelNumber();
}

void armVideo(platform::Clip& c) {
  LevelApi* api = levelOf(c);
  if (!api) return;
  int k = numberAfter(c.name(), "mcVideo_");
  if (k < 0) {
    platform::log::warn("arms: video button " + c.path() + " carries no number");
    return;
  }
  int n = packageLevel(c, *api);
  auto self = c.shared_from_this();
  armButton(*api, self, "press", ARM_KEY, [api, n, k] { api->root().skippuzzlefun(n, k); });
}

void armHint(platform::Clip& c) {
  LevelApi* api = levelOf(c);
  if (!api) return;
  int nn = numberAfter(c.name(), "mcHint_");
  if (nn < 0) {
    platform::log::warn("arms: hint button " + c.path() + " carries no number");
    return;
  }
  // The button toggles its own hint: a second press on it shuts what the first opened, as a press
  // on the panel does; where the panel covered the button a second press shut it, elsewhere not.
  armButton(*api, c.shared_from_this(), "press", ARM_KEY, [api, nn] {
    auto open = asClipPtr(api->timeline().child(HINT_PANEL));
    if (open && open->visible() && open->currentFrame() == nn)
      hideHint(*api);
    else
      showHint(*api, nn);
  });
  if (auto panel = api->timeline().child(HINT_PANEL)) {
    // Every button adds the same hiding listener, so one press hides the panel once.
    panel->on(
        "press", HIDE_KEY, [api](platform::Event&) { hideHint(*api); }, api->owner());
    // A press beside the open panel closes it too (and still reaches what it lands on), so a
    // player who taps away from a hint is never left behind it; another hint button switches it.
    api->runtime().stage().on(
        "press", OUTSIDE_KEY,
        [api](platform::Event& ev) {
          auto open = api->timeline().child(HINT_PANEL);
          if (!open || !open->visible()) return;
          for (auto* o = ev.target; o; o = o->parent())
            if (o == open.get() || numberAfter(o->name(), "mcHint_") >= 0) return;
          hideHint(*api);
        },
        api->owner());
  }
  if (auto badge = asClipPtr(c.child("mcCoinCount"))) {
    badge->stop();
    badge->setVisible(false);
  }
}

void updateArrows(platform::Clip& nav) {
  auto* page = nav.parent() ? nav.parent()->asClip() : nullptr;
  if (!page) return;
  auto left = nav.child("btnLeft");
  auto right = nav.child("btnRight");
  setVisible(left, true);
  setVisible(right, true);
  if (page->currentFrame() == 1) {
    setVisible(left, false);
  } else if (page->currentFrame() == page->totalFrames()) {
    setVisible(right, false);
  }
}

void armNavigator(platform::Clip& nav) {
  auto* page = nav.parent() ? nav.parent()->asClip() : nullptr;
  if (!page) return;
  page->stop();
  LevelApi* api = levelOf(nav);
  std::weak_ptr<platform::Clip> weak = std::static_pointer_cast<platform::Clip>(nav.shared_from_this());
  nav.on(
      "press", ARM_KEY,
      [weak](platform::Event& ev) {
        auto self = weak.lock();
        if (!self) return;
        auto* p = self->parent() ? self->parent()->asClip() : nullptr;
        if (!p) return;
        // The press target may be art inside an arrow: the arrow is its nearest named ancestor.
        std::string arrow;
        for (auto* at = ev.target; at && at != self.get(); at = at->parent()) {
          if (at->name() == "btnLeft" || at->name() == "btnRight") arrow = at->name();
        }
        const int page = p->currentFrame();
        if (arrow == "btnRight" && page < p->totalFrames()) {
          p->goTo(page + 1);
        } else if (arrow == "btnLeft" && page > 1) {
          p->goTo(page - 1);
        }
        p->stop();
        // A navigator rebuilt by the page turn armed itself; this one only updates if it stayed.
        if (!self->destroyed()) updateArrows(*self);
      },
      api ? api->owner() : nullptr);
  updateArrows(nav);
}

void hideSelf(platform::Clip& c) {
  c.stop();
  c.setVisible(false);
}

void onFirstFrame(platform::Clip& c, void (*fn)(platform::Clip&)) {
  c.bindFrame(1, ARM_KEY, [fn](platform::Clip& self) { fn(self); });
}

void attachKind(platform::Clip& c, PackageClipKind kind) {
  switch (kind) {
    case PackageClipKind::VideoButton:
      onFirstFrame(c, armVideo);
      break;
    case PackageClipKind::HintButton:
      onFirstFrame(c, armHint);
      break;
    case PackageClipKind::PageNavigator:
      onFirstFrame(c, armNavigator);
      break;
    case PackageClipKind::HiddenAtStart:
      onFirstFrame(c, hideSelf);
      break;
  }
}
}  // namespace

LevelApi* levelOf(const platform::Clip& clip) {
  auto* tl = timelineOf(clip);
  if (!tl) return nullptr;
  auto hosted = tl->propOr<HostedLevel*>(PROP_CLASS_INSTANCE, nullptr);
  return hosted ? dynamic_cast<LevelApi*>(hosted) : nullptr;
}

void showHint(LevelApi& api, int nn) {
  auto panel = asClipPtr(api.timeline().child(HINT_PANEL));
  if (!panel) return;
  panel->setVisible(true);
  showFrame(*panel, nn);
  api.toLanguageFrame(panel->child("mcTranslationText"));
}

void hideHint(LevelApi& api) {
  setVisible(api.timeline().child(HINT_PANEL), false);
}

void registerPackageClips(platform::BehaviourRegistry& registry) {
  registry.registerTag("VideoButton", [](platform::Clip& c) { attachKind(c, PackageClipKind::VideoButton); });
  registry.registerTag("HintButton", [](platform::Clip& c) { attachKind(c, PackageClipKind::HintButton); });
  registry.registerTag("PageNavigator",
                       [](platform::Clip& c) { attachKind(c, PackageClipKind::PageNavigator); });
  registry.registerTag("HiddenAtStart",
                       [](platform::Clip& c) { attachKind(c, PackageClipKind::HiddenAtStart); });
  for (const auto& [cls, kind] : SHIPPED_CLASSES) {
    PackageClipKind k = kind;
    bool again = std::string(cls) == HIDE_AGAIN_CLASS;
    registry.registerClass(cls, [k, again](platform::Clip& c) {
      attachKind(c, k);
      if (again) c.bindFrame(HIDE_AGAIN_FRAME, ARM_KEY, [](platform::Clip& self) { hideSelf(self); });
    });
  }
}

}  // namespace engine::arms
