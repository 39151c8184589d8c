#include "engine/views/inventory_strip.h"

#include <algorithm>
#include <cmath>

#include "engine/level_api.h"
#include "engine/level_save.h"
#include "engine/ui_symbols.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/package/package_layout.h"

namespace engine {

namespace {
constexpr const char* KEY = "engine.strip";
constexpr const char* SCROLL_KEY = "engine.scroll";
constexpr const char* LANDING_KEY = "engine.landing";
const std::string NO_CAPTION;

std::string itemName(int item) {
  return "i" + std::to_string(item);
}
}  // namespace

platform::ClipPtr InventoryStrip::column() const {
  auto& tl = level_.timeline();
  return std::dynamic_pointer_cast<platform::Clip>(tl.findQuiet("mcContent.mcContainer"));
}

platform::ClipPtr InventoryStrip::slot(int k) const {
  if (k < 1 || k > slotCount()) return nullptr;
  return slots_[k - 1].clip.lock();
}

void InventoryStrip::setPlaced(int k, bool v) {
  if (k >= 1 && k <= slotCount()) slots_[k - 1].placed = v;
}

int InventoryStrip::slotOf(const platform::DisplayObject* clip) const {
  for (int k = 1; k <= slotCount(); ++k)
    if (slot(k).get() == clip) return k;
  return 0;
}

int InventoryStrip::itemOf(int k) const {
  auto c = slot(k);
  return (c && placed(k)) ? c->currentFrame() : 0;
}

int InventoryStrip::slotWithItem(int item) const {
  for (int k = 1; k <= slotCount(); ++k)
    if (placed(k) && itemOf(k) == item) return k;
  return 0;
}

int InventoryStrip::itemCount() const {
  int n = 0;
  for (int k = 1; k <= slotCount(); ++k) n += itemOf(k) != 0;
  return n;
}

std::string InventoryStrip::slotPathForItem(int item) const {
  int k = slotWithItem(item);
  return k ? "mcContent.mcContainer.i" + std::to_string(k) : "";
}

platform::Point InventoryStrip::home(int k) const {
  return (k >= 1 && k <= slotCount()) ? slots_[k - 1].home : platform::Point{};
}

const std::string& InventoryStrip::caption(int item) const {
  if (item < 0 || item >= int(options.captions.size())) return NO_CAPTION;
  return options.captions[item];
}

void InventoryStrip::showCaption(int k) {
  if (auto c = slot(k)) writeCaption(caption(c->currentFrame()));
}

void InventoryStrip::clearCaption() {
  writeCaption("");
}

void InventoryStrip::writeCaption(const std::string& text) {
  const auto& ctx = level_.context();
  if (auto t = ctx.controlAs<platform::TextField>("txtObject")) t->setText(text);
  // The plate stands only behind a caption: empty, it read as a progress bar with nothing done.
  if (auto plate = ctx.control("txtObjectPlate")) plate->setVisible(!text.empty());
}

void InventoryStrip::sendHome(int k) {
  if (auto c = slot(k)) c->setPosition(home(k).x, home(k).y);
}

void InventoryStrip::hideinventary() {
  slots_.clear();
  auto col = column();
  if (!col) {
    platform::log::warn("engine: the level timeline has no mcContent.mcContainer; no inventory strip");
    return;
  }
  auto& save = level_.save();
  const bool fresh = !save.hasSave();
  const int n = level_.inventaryitemcount;
  for (int k = 1; k <= n; ++k) {
    auto clip = std::dynamic_pointer_cast<platform::Clip>(col->child("i" + std::to_string(k)));
    if (fresh) save.setInven(k, std::nullopt);
    if (!clip) {
      if (k == int(slots_.size()) + 1)
        platform::log::warn("engine: the strip has " + std::to_string(k - 1) + " slot clips of " +
                            std::to_string(n));
      continue;
    }
    if (int(slots_.size()) != k - 1) continue;  // slots after a gap in the art are not used
    Slot s;
    s.clip = clip;
    auto rec = fresh ? std::nullopt : save.inven(k);
    if (rec && rec->frame <= clip->totalFrames()) {
      s.placed = rec->placed;
      clip->setVisible(rec->visible);
      clip->goTo(rec->frame);
      clip->setProp(STR_NAME, rec->name);
    } else {
      clip->goTo(1);
      clip->setVisible(false);
      clip->setProp(STR_NAME, std::string());
    }
    clip->stop();
    clip->setChildrenInput(false);
    clip->setHandCursor(true);
    clip->on(
        "press", KEY,
        [this, k](platform::Event&) {
          if (onPress) onPress(k);
        },
        level_.owner());
    clip->on(
        "release", KEY, [this](platform::Event&) { clearCaption(); }, level_.owner());
    s.home = {clip->x(), clip->y()};
    slots_.push_back(s);
  }
  frameSlots(*col);
  plateStrip(*col);
  landings_ = 0;
  keptPress_.reset();
  level_.runtime().stage().on(
      "press", LANDING_KEY,
      [this](platform::Event& ev) {
        if (landings_ > 0 && !slotOf(ev.target)) keptPress_ = platform::Point{ev.stageX, ev.stageY};
      },
      level_.owner());
}

void InventoryStrip::pressKept() {
  if (landings_ > 0 || !keptPress_) return;
  const platform::Point p = *keptPress_;
  keptPress_.reset();
  auto& in = level_.runtime().input();
  // Input still held (the level's own code after the landing) reaches no slot.
  const int k = slotOf(in.hitTargetAt(p.x, p.y));
  if (!k || !onPress) return;
  onPress(k);
  if (!in.pointerIsDown() && onKeptRelease) onKeptRelease();
}

// The room's picture showed through the strip around and behind its slots, and torches there read
// as items in the bag: the slots stand on an opaque plate, fixed where the column scrolls, under
// the scroll bar and clear of the pointer.
void InventoryStrip::plateStrip(platform::Clip& col) {
  auto* strip = col.parent();
  if (!strip) return;
  std::vector<platform::DisplayPtr> old;
  for (auto& c : strip->children())
    if (c->name() == ui::STRIP_PLATE_NAME) old.push_back(c);
  for (auto& c : old) strip->removeChild(c);
  auto domain = level_.context().root->appDomain();
  auto s = slot(1);
  if (!s || !domain || !domain->hasSymbol(ui::STRIP_PLATE)) {
    if (s)
      platform::log::warn(std::string("engine: no ") + ui::STRIP_PLATE + "; the strip stands on the room");
    return;
  }
  auto plate = domain->instantiate(ui::STRIP_PLATE);
  if (!plate) return;
  plate->setName(ui::STRIP_PLATE_NAME);
  const platform::Rect box = s->ownBox().empty() ? s->bounds() : s->ownBox();
  // In the strip's own coordinates: from a margin left of the slots and above the first, to the
  // stage's right and lower edges.
  const platform::Point left = strip->globalToLocal(col.localToGlobal({home(1).x + box.x - PLATE_MARGIN, 0}));
  const platform::Point corner = strip->globalToLocal({platform::STAGE_WIDTH, platform::STAGE_HEIGHT});
  const double top = -PLATE_MARGIN;
  const platform::Rect have = plate->ownBox();
  if (have.empty() || corner.x <= left.x || corner.y <= top) return;
  plate->setScaleX((corner.x - left.x) / have.w);
  plate->setScaleY((corner.y - top) / have.h);
  plate->setPosition(left.x - have.x * plate->scaleX(), top - have.y * plate->scaleY());
  plate->setInputEnabled(false);
  plate->setChildrenInput(false);
  strip->addChildAt(plate, 0);
}

// An empty slot is hidden, so a frame of the application's drawn behind each one shows the player
// where items go before the first pick-up; it is sized to its slot and never takes the pointer.
void InventoryStrip::frameSlots(platform::Clip& col) {
  std::vector<platform::DisplayPtr> old;
  for (auto& c : col.children())
    if (c->name() == ui::SLOT_FRAME_NAME) old.push_back(c);
  for (auto& c : old) col.removeChild(c);
  auto domain = level_.context().root->appDomain();
  if (slots_.empty() || !domain || !domain->hasSymbol(ui::SLOT_FRAME)) {
    if (!slots_.empty())
      platform::log::warn(std::string("engine: no ") + ui::SLOT_FRAME + "; empty slots show nothing");
    return;
  }
  for (int k = 1; k <= slotCount(); ++k) {
    auto slot = this->slot(k);
    auto frame = domain->instantiate(ui::SLOT_FRAME);
    if (!slot || !frame) continue;
    frame->setName(ui::SLOT_FRAME_NAME);
    const platform::Rect want = slot->ownBox().empty() ? slot->bounds() : slot->ownBox();
    const platform::Rect have = frame->ownBox();
    if (!want.empty() && !have.empty()) {
      frame->setScaleX(want.w / have.w);
      frame->setScaleY(want.h / have.h);
    }
    frame->setPosition(home(k).x + want.x, home(k).y + want.y);
    frame->setInputEnabled(false);
    frame->setChildrenInput(false);
    col.addChildAt(frame, 0);
  }
}

int InventoryStrip::checkEmpyplace() const {
  for (int k = 1; k <= slotCount(); ++k)
    if (!slots_[k - 1].placed && !slots_[k - 1].reserved && slot(k)) return k;
  return 0;
}

platform::ClipPtr InventoryStrip::flyer() {
  if (!flyer_) flyer_ = level_.timeline().child("_tween1");
  return std::dynamic_pointer_cast<platform::Clip>(flyer_);
}

bool InventoryStrip::clickFunction(int item, const std::string& key) {
  const int k = checkEmpyplace();
  if (k == 0) {
    platform::log::info("engine: the strip is full; item " + std::to_string(item) + " stays where it lies");
    return false;
  }
  auto fly = flyer();
  if (!fly) {
    // No flying clip in the art: the item lands at once.
    platform::log::warn("engine: the level timeline has no _tween1; the item lands without flying");
    reveal(k);
    land(k, item, key);
    return true;
  }
  slots_[k - 1].reserved = true;
  ++landings_;
  // A slot out of the window would take the item out of sight (a player who saw nothing arrive
  // thought it lost): the column scrolls it in first, and has arrived before the flight's second
  // leg reads where the slot stands.
  reveal(k);
  level_.enablefalse();
  auto& tl = level_.timeline();
  auto& rt = level_.runtime();
  fly->goTo(item);
  fly->stop();
  platform::Point p = tl.globalToLocal(rt.input().pointer());
  fly->setPosition(p.x, p.y);
  fly->setVisible(true);
  tl.addChild(fly);
  using platform::TweenProp;
  const platform::Point mid = options.flyMid;
  std::weak_ptr<platform::Clip> weakFly = fly;
  rt.to(
      level_.owner(), fly, FLY_SECONDS,
      {{TweenProp::X, mid.x},
       {TweenProp::Y, mid.y},
       {TweenProp::ScaleX, FLY_SCALE},
       {TweenProp::ScaleY, FLY_SCALE}},
      platform::ease::quadOut, [this, k, item, key, weakFly] {
        auto f = weakFly.lock();
        auto s = slot(k);
        if (!f || !s) return;
        // Second leg: onto the slot it fills, its screen position used unchanged on the timeline.
        f->goTo(item);
        level_.timeline().addChild(f);
        const platform::Point dest = landingPoint(*f, *s);
        level_.runtime().to(level_.owner(), f, FLY_SECONDS,
                            {{platform::TweenProp::X, dest.x},
                             {platform::TweenProp::Y, dest.y},
                             {platform::TweenProp::ScaleX, LANDED_SCALE},
                             {platform::TweenProp::ScaleY, LANDED_SCALE}},
                            platform::ease::quadOut, [this, k, item, key] { land(k, item, key); });
      });
  return true;
}

platform::Point InventoryStrip::landingPoint(const platform::DisplayObject& fly,
                                             const platform::DisplayObject& s) {
  // The flyer's picture, shrunk to its landed scale, centred on the slot's: the flight ends where
  // the slot then shows the item. Its origin stood 60 px above the slot's, and the item was seen
  // to land short of its slot and jump there.
  const platform::Rect slotBox = s.bounds(), flyBox = fly.bounds();
  const platform::Point at =
      fly.parent() ? fly.parent()->localToGlobal({fly.x(), fly.y()}) : platform::Point{fly.x(), fly.y()};
  const double kx = fly.scaleX() != 0 ? LANDED_SCALE / fly.scaleX() : 0;
  const double ky = fly.scaleY() != 0 ? LANDED_SCALE / fly.scaleY() : 0;
  return {slotBox.x + slotBox.w / 2 - (flyBox.x + flyBox.w / 2 - at.x) * kx,
          slotBox.y + slotBox.h / 2 - (flyBox.y + flyBox.h / 2 - at.y) * ky};
}

void InventoryStrip::land(int k, int item, const std::string& key) {
  auto s = slot(k);
  if (!s) return;
  const bool reserved = slots_[k - 1].reserved;
  slots_[k - 1].reserved = false;
  slots_[k - 1].placed = true;
  s->setVisible(true);
  s->goTo(item);
  s->setScale(0);
  level_.runtime().to(level_.owner(), s, POP_SECONDS,
                      {{platform::TweenProp::ScaleX, 1}, {platform::TweenProp::ScaleY, 1}},
                      platform::ease::quadOut, [this, item, key, flew = reserved] {
                        if (flew) --landings_;
                        level_.enabletrue();
                        if (options.onLanded) options.onLanded(item, key);
                        pressKept();
                      });
  auto& save = level_.save();
  save.setInven(k, SlotRecord{true, true, item, itemName(item)});
  if (!key.empty()) save.set(key);
  s->setProp(STR_NAME, itemName(item));
  if (flyer_) flyer_->removeFromParent();
  save.markSaved();
  if (!key.empty() && onKeySet) onKeySet(key);
}

void InventoryStrip::place(int k, int item, const std::string& name) {
  auto s = slot(k);
  if (!s) return;
  slots_[k - 1].placed = true;
  s->setVisible(true);
  s->goTo(item);
  s->setScale(1);
  s->setProp(STR_NAME, name);
  level_.save().setInven(k, SlotRecord{true, true, item, name});
}

bool InventoryStrip::putInSlot(int k, int item, const std::string& key) {
  if (!slot(k) || slots_[k - 1].reserved) return false;
  if (placed(k)) {
    auto here = slot(k);
    int free = 0;
    for (int j = 1; j <= slotCount() && !free; ++j)
      if (j != k && !placed(j) && !slots_[j - 1].reserved) free = j;
    if (!free) {
      platform::log::info("engine: the strip is full; item " + std::to_string(item) + " is not put in");
      return false;
    }
    place(free, here->currentFrame(), here->propOr<std::string>(STR_NAME, ""));
  }
  place(k, item, itemName(item));
  reveal(k);
  auto& save = level_.save();
  if (!key.empty()) save.set(key);
  save.markSaved();
  return true;
}

// Both act only on a slot that holds the item (shown, lent or hidden for its item view): a free
// slot still shows the frame of whatever left it, or frame 1, and is never an item.
void InventoryStrip::visiblefalse(int item) {
  const int k = slotWithItem(item);
  auto c = slot(k);
  if (!c) return;
  c->setVisible(false);
  slots_[k - 1].placed = false;
  rearrange();
}

void InventoryStrip::visibletrue(int item) {
  const int k = slotWithItem(item);
  auto c = slot(k);
  if (!c) return;
  const bool back = !c->visible();
  c->setVisible(true);
  rearrange();
  // Back from a use, it is seen coming back, wherever the strip was scrolled meanwhile.
  if (back) reveal(slotWithItem(item));
}

void InventoryStrip::rearrange() {
  // Whole strip: every occupied slot moves towards slot 1 in order, keeping a hidden item hidden.
  struct Content {
    int frame;
    std::string name;
    bool visible;
  };
  std::vector<Content> items;
  for (int k = 1; k <= slotCount(); ++k) {
    auto c = slot(k);
    if (!c || !slots_[k - 1].placed) continue;
    items.push_back({c->currentFrame(), c->propOr<std::string>(STR_NAME, ""), c->visible()});
  }
  int k = 1;
  for (const auto& it : items) {
    while (k < slotCount() && slots_[k - 1].reserved) ++k;
    auto c = slot(k);
    bool moved = !slots_[k - 1].placed || c->currentFrame() != it.frame || c->visible() != it.visible;
    slots_[k - 1].placed = true;
    if (moved) {
      c->goTo(it.frame);
      c->setProp(STR_NAME, it.name);
      c->setVisible(it.visible);
    }
    ++k;
  }
  for (; k <= slotCount(); ++k) {
    if (slots_[k - 1].reserved) continue;
    slots_[k - 1].placed = false;
    if (auto c = slot(k)) c->setVisible(false);
  }
  keepItemsInView();
  // An open item view's hidden slot may have moved: `lastobj` names its new place.
  if (onRearranged) onRearranged();
  restore();
}

void InventoryStrip::restore() {
  auto& save = level_.save();
  for (int k = 1; k <= level_.inventaryitemcount; ++k) {
    auto c = slot(k);
    if (c && placed(k)) {
      save.setInven(k, SlotRecord{true, true, c->currentFrame(), c->propOr<std::string>(STR_NAME, "")});
    } else {
      save.setInven(k, std::nullopt);
    }
  }
}

void InventoryStrip::ScrollbarContentExampleView() {
  auto& ctx = level_.context();
  auto bar = ctx.control("_mcScrollbar");
  if (!bar || !bar->asContainer()) return;
  platform::DisplayPtr track = bar->asContainer()->child("scrollBar");
  if (!track || !track->asContainer()) track = bar;
  auto thumb = track->asContainer()->child("thumb");
  if (!thumb) {
    platform::log::warn("engine: the scroll bar has no thumb");
    return;
  }
  platform::Rect box = track->ownBox();
  if (box.empty()) box = track->bounds();
  platform::Rect tb = thumb->bounds();
  thumbRange_ = std::max(0.0, box.h - tb.h);
  thumb->setY(0);
  thumb_ = thumb;
  scrolled_ = 0;
  if (auto* c = thumb->asContainer()) c->setChildrenInput(false);
  // A shape is never a pointer target itself: the track takes the press for its thumb.
  platform::DisplayPtr grip = thumb->canBeTarget() ? thumb : track;
  grip->setHandCursor(true);
  auto& rt = level_.runtime();
  auto& stage = rt.stage();
  grip->on(
      "press", SCROLL_KEY,
      [this, &rt](platform::Event&) {
        auto t = thumb_.lock();
        if (!t) return;
        rt.input().startDrag(t, true, platform::Rect{t->x(), 0, 0, thumbRange_});
      },
      level_.owner());
  auto follow = [this, &rt](platform::Event& ev) {
    auto t = thumb_.lock();
    if (!t || rt.input().dragged() != t) return;
    if (thumbRange_ > 0) update(t->y() / thumbRange_);
    if (ev.type == "release") rt.input().stopDrag();
  };
  stage.on("move", SCROLL_KEY, follow, level_.owner());
  stage.on("release", SCROLL_KEY, follow, level_.owner());
  // The mouse wheel over the strip or its bar scrolls the column a slot a notch, as a desktop
  // player expects of any list (the bar is a thin target).
  stage.on(
      "wheel", SCROLL_KEY, [this](platform::Event& ev) { wheel(ev.stageX, ev.stageY, ev.delta); },
      level_.owner());
}

void InventoryStrip::wheel(double x, double y, double notches) {
  auto col = column();
  auto* strip = col ? col->parent() : nullptr;
  if (!strip || notches == 0) return;
  const double range = std::max(0.0, col->bounds().h - window());
  if (range <= 0) return;
  platform::Rect area = col->bounds();
  if (auto t = thumb_.lock(); t && t->parent()) {
    const platform::Rect rail = t->parent()->bounds();
    const double right = std::max(area.x + area.w, rail.x + rail.w);
    area.x = std::min(area.x, rail.x);
    area.w = right - area.x;
  }
  const double top = strip->localToGlobal({0, 0}).y;
  if (x < area.x || x >= area.x + area.w || y < top) return;
  const double pitch = slotCount() >= 2 ? home(2).y - home(1).y : 60.0;
  const double p = std::clamp(scrolled_ - notches * pitch / range, 0.0, 1.0);
  if (p == scrolled_) return;
  if (auto t = thumb_.lock()) t->setY(std::floor(thumbRange_ * p + 0.5));
  update(p);
}

double InventoryStrip::window() const {
  auto col = column();
  auto* strip = col ? col->parent() : nullptr;
  if (!strip) return 0;
  // From the strip's top, where the package places it, to the stage's lower edge.
  return std::max(0.0, platform::Stage::HEIGHT - strip->localToGlobal({0, 0}).y);
}

double InventoryStrip::left() const {
  auto col = column();
  auto* strip = col ? col->parent() : nullptr;
  if (!strip || !strip->visible()) return platform::STAGE_WIDTH;
  // Its plate, where one is drawn, else its origin: the column's bounds take in a slot being
  // dragged out over the room.
  auto* box = strip->asContainer();
  auto plate = box ? box->findQuiet(ui::STRIP_PLATE_NAME) : nullptr;
  const double x = plate ? plate->bounds().x : strip->localToGlobal({0, 0}).x;
  return std::min<double>(platform::STAGE_WIDTH, x);
}

void InventoryStrip::update(double p) {
  auto col = column();
  if (!col) return;
  // The column's bottom meets the window's lower edge at p = 1; a column that fits never moves.
  const double range = std::max(0.0, col->bounds().h - window());
  const double y = -std::floor(range * p + 0.5);
  scrolled_ = p;
  level_.runtime().to(level_.owner(), col, SCROLL_SECONDS, {{platform::TweenProp::Y, y}},
                      platform::ease::expoOut);
}

std::pair<double, double> InventoryStrip::slotSpan(const platform::DisplayObject& s, int k) const {
  platform::Rect box = s.ownBox();
  if (box.empty()) {
    // Art with no face of its own: what it paints, from its own origin.
    const platform::Rect b = s.bounds();
    const platform::Point o = s.localToGlobal({0, 0});
    box = {b.x - o.x, b.y - o.y, b.w, b.h};
  }
  const double top = home(k).y + box.y;
  return {top, top + box.h};
}

void InventoryStrip::scrollTo(double y, double range) {
  const double p = std::clamp(-std::floor(y) / range, 0.0, 1.0);
  if (auto t = thumb_.lock()) t->setY(std::floor(thumbRange_ * p + 0.5));
  update(p);
}

void InventoryStrip::reveal(int k) {
  auto col = column();
  auto s = slot(k);
  if (!col || !s) return;
  const double range = std::max(0.0, col->bounds().h - window());
  if (range <= 0) return;
  const auto [top, bottom] = slotSpan(*s, k);
  // Where the column stands once a scroll under way has ended.
  double y = -std::floor(range * scrolled_ + 0.5);
  if (top + y < 0) {
    y = -top;
  } else if (bottom + y > window()) {
    y = window() - bottom;
  } else {
    return;
  }
  scrollTo(y, range);
}

void InventoryStrip::keepItemsInView() {
  auto col = column();
  if (!col) return;
  const double range = std::max(0.0, col->bounds().h - window());
  const double y = -std::floor(range * scrolled_ + 0.5);
  if (range <= 0 || y >= 0) return;
  int last = slotCount();
  while (last >= 1 && !slots_[last - 1].placed && !slots_[last - 1].reserved) --last;
  auto s = slot(last);
  // Its last item still reaches the window's foot: the scroll stays where it was left.
  const double bottom = s ? slotSpan(*s, last).second : 0;
  if (s && bottom + y >= window()) return;
  // Items used up under a scrolled column left empty slots at the window's foot and held items
  // out of sight above it (players took them for lost, and a pick-up then revealed its own slot at
  // the window's top alone): the column comes back until its last item stands at the foot, so what
  // was in view stays where it stood and what was above comes down into the window.
  scrollTo(std::min(0.0, window() - bottom), range);
}

}  // namespace engine
