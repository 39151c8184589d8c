#include "engine/views/drag_drop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/arms/arms.h"
#include "engine/level_api.h"
#include "engine/level_save.h"
#include "engine/views/views.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/package/package_layout.h"

namespace engine {

namespace {
constexpr const char* KEY = "engine.drag";

bool accepts(const std::vector<int>& items, int item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

void playAt(platform::Clip& clip, const At& at, bool jump) {
  if (at.empty()) return;
  if (!at.label.empty()) {
    jump ? clip.goTo(at.label) : clip.playFrom(at.label);
  } else {
    jump ? clip.goTo(at.frame) : clip.playFrom(at.frame);
  }
}
}  // namespace

DropRule objecthitRule(std::string view, int item, std::string key, std::string target, std::string waitLabel,
                       std::string playLabel) {
  DropRule r;
  r.view = std::move(view);
  r.items = {item};
  r.flag = std::move(key);
  r.target = std::move(target);
  r.waitAt = inPhase(std::move(waitLabel));
  r.playFrom = atLabel(std::move(playLabel));
  r.testFlag = false;
  r.lockInput = true;
  return r;
}

std::vector<Socket> numberedSockets(const std::vector<int>& items, const std::string& flag,
                                    const std::string& clip) {
  std::vector<Socket> out;
  for (size_t k = 1; k <= items.size(); ++k)
    out.push_back({{items[k - 1]}, flag + std::to_string(k), clip + std::to_string(k)});
  return out;
}

void DragDrop::armStage() {
  auto& stage = level_.runtime().stage();
  auto* owner = level_.owner();
  level_.timeline().on(
      "release", KEY, [this](platform::Event&) { upFun(); }, owner);
  if (releaseOnTimelineOnly) {
    // Only a release over the level is a drop; one the level never hears (over the strip or the
    // play bar) still ends the drag, the item going home: held on, drawn halfway with its name, it
    // read as frozen. A tap ends as one wherever its release lands.
    stage.on(
        "release", KEY,
        [this](platform::Event& ev) {
          if (!clicked_) return;
          if (tapSoFar({ev.stageX, ev.stageY})) {
            upFun();
          } else {
            upFun1();
          }
        },
        owner);
  } else {
    stage.on(
        "release", KEY, [this](platform::Event&) { upFun(); }, owner);
  }
  stage.on(
      "move", KEY,
      [this](platform::Event& ev) {
        if (clicked_ && !tapSoFar({ev.stageX, ev.stageY})) strayed_ = true;
      },
      owner);
  stage.on(
      "pointerLeave", KEY, [this](platform::Event&) { upFun1(); }, owner);
  stage.on(
      "deactivate", KEY, [this](platform::Event&) { upFun1(); }, owner);
}

bool DragDrop::tapSoFar(platform::Point at) const {
  return !strayed_ && std::hypot(at.x - pressAt_.x, at.y - pressAt_.y) <= TAP_RADIUS;
}

void DragDrop::disarmStage() {
  endHold();
  level_.timeline().off("release", KEY);
  auto& stage = level_.runtime().stage();
  stage.off("move", KEY);
  stage.off("pointerLeave", KEY);
  stage.off("deactivate", KEY);
  // The screen-wide release stays: a hold that outlives play still ends cleanly.
}

void DragDrop::downFun(int k) {
  auto& strip = views_.strip;
  auto slot = strip.slot(k);
  if (clicked_ || !slot) return;
  strip.showCaption(k);
  if (auto bar = level_.timeline().child("mcGamePlayUiContainer"); bar && bar->asContainer())
    bar->asContainer()->setChildrenInput(false);
  clicked_ = true;
  held_ = k;
  if (auto* col = slot->parent()) col->bringToFront(slot);
  // An examine item follows the pointer as well: whether it is opened or dropped is known only at
  // its release.
  auto& in = level_.runtime().input();
  pressAt_ = in.pointer();
  strayed_ = false;
  in.startDrag(slot, true);
}

void DragDrop::endHold() {
  if (!clicked_) return;
  auto& in = level_.runtime().input();
  auto slot = views_.strip.slot(held_);
  if (slot && in.dragged() == slot) in.stopDrag();
  views_.strip.clearCaption();
  views_.strip.sendHome(held_);
  clicked_ = false;
  strayed_ = false;
  held_ = 0;
  if (auto bar = level_.timeline().child("mcGamePlayUiContainer"); bar && bar->asContainer())
    bar->asContainer()->setChildrenInput(true);
}

void DragDrop::upFun1() {
  endHold();
}

void DragDrop::upFun() {
  if (!clicked_) return;
  auto& strip = views_.strip;
  const int k = held_;
  auto slot = strip.slot(k);
  strip.clearCaption();
  auto& in = level_.runtime().input();
  if (slot && in.dragged() == slot) in.stopDrag();
  clicked_ = false;
  const int item = strip.itemOf(k);
  const ExamineItem* examined = item ? views_.examineFor(item) : nullptr;
  // Let go where it was pressed, it is a tap for any item: a hold to read its name ended as a drop
  // on whatever its slot, still at home in the strip, overlapped (a neighbour's copy under the strip).
  const bool tapped = tapSoFar(in.pointer());
  if (examined && tapped) {
    // Tapped: its view opens (on a scene or close-up; over an item view the caption was all).
    held_ = k;
    clicked_ = true;
    endHold();
    const std::string here = level_.timeline().currentLabel();
    if (!Navigator::isItemView(here)) views_.nav.openItemView(examined->view, item, here);
    return;
  }
  if (slot && item) {
    bool taken = false;
    if (!tapped) {
      for (const auto& r : rules) taken = tryRule(r, k, item) || taken;
      for (auto& t : sockets) taken = trySockets(t, k, item) || taken;
    }
    const std::string here = level_.timeline().currentLabel();
    // Taken, it stands where a refusal sign may still show from a drop just before: over the item
    // just placed, that sign read as this drop refused.
    if (taken) takeDownRefusal();
    // A tap still reaches the level's own code (an item that speaks when tapped in the bag).
    if (upFunCode) upFunCode(item, *slot);
    // The level's own code may have taken it too: then the slot holds it no more, or is hidden; or
    // it may have moved on to another view.
    const bool stays =
        !taken && strip.itemOf(k) == item && slot->visible() && level_.timeline().currentLabel() == here;
    if (!tapped && stays && !answerOntoItem(item, *slot) && !answerInRoom(item, *slot) &&
        !intoViewOfCopy(item, *slot))
      showRefused(k);
    // Tapped, an item that opens no view of its own but goes onto one that does says so: the tap
    // met nothing, where the items beside it opened.
    if (tapped && stays) answerOntoItem(item, *slot);
  }
  held_ = k;
  clicked_ = true;  // endHold sends the slot home and gives the play bar its input back
  endHold();
}

bool DragDrop::overlaps(platform::DisplayObject& target, const std::string& hitChild, int k) const {
  auto slot = views_.strip.slot(k);
  if (!slot) return false;
  platform::DisplayObject* against = &target;
  if (!hitChild.empty()) {
    auto* box = target.asContainer();
    auto child = box ? box->findQuiet(hitChild) : nullptr;
    if (!child) return false;
    return platform::hitTestObject(*child, *slot);
  }
  return platform::hitTestObject(*against, *slot);
}

void DragDrop::showRefused(int k) {
  auto& tl = level_.timeline();
  const std::string here = tl.currentLabel();
  bool shown = false;
  std::set<std::string> targets;
  auto over = [&](const std::string& view, const std::string& target, const std::string& hitChild) {
    if (view != here) return;
    targets.insert(target);
    auto t = tl.findQuiet(target);
    auto sign = t ? tl.findQuiet(target + REFUSED_SIGN) : nullptr;
    // Still shown from a drop just before, it answers this one as well, where this one was let go:
    // a second refusal within its time met nothing.
    if (!sign || !overlaps(*t, hitChild, k)) return;
    wordRefusal(*sign, target);
    // Where the item was let go: over the middle of a large target the sign stood far from a drop
    // on its edge, and went unseen.
    flashSign(sign, views_.strip.slot(k).get());
    shown = true;
  };
  for (const auto& r : rules) over(r.view, r.target, r.hitChild);
  for (const auto& t : sockets) over(t.view, t.target, t.hitChild);
  if (shown) return;
  // A place of the view that takes nothing at all answers a drop with its sign too, where its art
  // draws one: a stone let go on it and flying home read as a drop that missed.
  std::vector<platform::DisplayPtr> places(tl.children().begin(), tl.children().end());
  for (const auto& place : places) {
    if (!place || place->name().empty() || targets.count(place->name()) || !place->visible()) continue;
    auto sign = tl.findQuiet(place->name() + REFUSED_SIGN);
    if (!sign || !overlaps(*place, "", k)) continue;
    flashSign(sign, views_.strip.slot(k).get());
    return;
  }
}

void DragDrop::nameRoomsLeft(platform::DisplayObject& sign, const std::string& target) const {
  auto* box = sign.asContainer();
  auto words = box ? box->findQuiet(REFUSAL_WORDS) : nullptr;
  auto clip = dynamic_cast<platform::Clip*>(words ? words.get() : &sign);
  if (!clip) return;
  const std::vector<int> left = itemsWaitedFor(target);
  if (left.empty()) return;
  // Of the groups holding every item left, the one of the fewest items names only their rooms.
  std::map<int, std::set<int>> groups;
  for (const auto& [label, frame] : clip->labels()) {
    if (label.rfind(ROOMS_LEFT, 0) != 0) continue;
    std::set<int> items;
    std::string rest = label.substr(std::string(ROOMS_LEFT).size());
    for (size_t at = 0; at < rest.size();) {
      const size_t end = std::min(rest.find('_', at), rest.size());
      items.insert(std::atoi(rest.substr(at, end - at).c_str()));
      at = end + 1;
    }
    groups[frame] = std::move(items);
  }
  int best = 0;
  size_t fewest = 0;
  for (const auto& [frame, items] : groups)
    if ((best == 0 || items.size() < fewest) &&
        std::all_of(left.begin(), left.end(), [&](int item) { return items.count(item) != 0; })) {
      best = frame;
      fewest = items.size();
    }
  if (best) clip->goTo(best);
}

void DragDrop::wordRefusal(platform::DisplayObject& sign, const std::string& target) const {
  nameRoomsLeft(sign, target);
  auto* box = sign.asContainer();
  auto words = box ? box->findQuiet(REFUSAL_WORDS) : nullptr;
  auto held = box ? box->findQuiet(REFUSAL_HELD) : nullptr;
  auto done = box ? box->findQuiet(REFUSAL_DONE) : nullptr;
  const bool spent = done && !waitsForItem(target);
  if (done) done->setVisible(spent);
  const bool holds = !spent && waitsForHeldItem(target);
  if (held) held->setVisible(holds);
  if (words && (held || done)) words->setVisible(!spent && !holds);
}

void DragDrop::flashSign(const platform::DisplayPtr& sign, const platform::DisplayObject* at) {
  if (!sign) return;
  if (at && sign->parent()) {
    const platform::Rect from = sign->bounds(), to = at->bounds();
    const auto* parent = sign->parent();
    const platform::Point mid = parent->globalToLocal({to.x + to.w / 2, to.y + to.h / 2});
    const platform::Point was = parent->globalToLocal({from.x + from.w / 2, from.y + from.h / 2});
    sign->setPosition(sign->x() + mid.x - was.x, sign->y() + mid.y - was.y);
    // Kept whole on the stage, left of the strip: a sign with its words let go at a target by the
    // stage's edge ran off it, or under the strip, and read as cut words.
    const platform::Rect b = sign->bounds();
    auto inside = [](double at, double size, double room) {
      return size >= room || at < 0 ? -at : at + size > room ? room - at - size : 0.0;
    };
    const double dx = inside(b.x, b.w, views_.strip.left()), dy = inside(b.y, b.h, platform::STAGE_HEIGHT);
    const platform::Point o = parent->globalToLocal({0, 0}), d = parent->globalToLocal({dx, dy});
    sign->setPosition(sign->x() + d.x - o.x, sign->y() + d.y - o.y);
  }
  // One refusal shows at a time, each for its whole time: the hide of an earlier one leaves a
  // later one alone.
  if (auto was = flashed_.lock(); was && was != sign) was->setVisible(false);
  sign->setVisible(true);
  flashed_ = sign;
  const uint64_t flash = ++flashes_;
  std::weak_ptr<platform::DisplayObject> weak = sign;
  views_.laterWhileShown(REFUSED_MS, [this, weak, flash] {
    if (flash != flashes_) return;
    if (auto s = weak.lock()) s->setVisible(false);
  });
}

void DragDrop::takeDownRefusal() {
  if (auto was = flashed_.lock()) was->setVisible(false);
  flashed_.reset();
  ++flashes_;
}

std::vector<std::pair<std::string, std::string>> DragDrop::targetsTaking(int item) const {
  const auto& save = level_.save();
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& r : rules)
    if (accepts(r.items, item) && !save.flag(r.flag)) out.emplace_back(r.view, r.target);
  for (const auto& t : sockets) {
    // A socket with no items of its own takes any of its target's.
    const bool targets = accepts(t.items, item);
    for (const auto& s : t.sockets)
      if (!save.flag(s.flag) && (accepts(s.items, item) || (s.items.empty() && targets))) {
        out.emplace_back(t.view, t.target);
        break;
      }
  }
  return out;
}

std::vector<std::string> DragDrop::closeUpsTaking(int item) const {
  const auto& rows = views_.rows();
  std::vector<std::string> out;
  for (const auto& [view, target] : targetsTaking(item)) {
    auto row = rows.find(view);
    if (row != rows.end() && row->second.kind == ViewKind::Zoom) out.push_back(view);
  }
  return out;
}

void DragDrop::leadInto(int item, const std::string& view) {
  // Home first: let go where the view's own target now lies, it would read as refused there.
  views_.strip.sendHome(views_.strip.slotWithItem(item));
  views_.nav.zoomFun(view == level_.backFrame ? std::string("downbtn2") : view);
}

bool DragDrop::intoCloseUpTaking(int item, platform::DisplayObject& slot,
                                 const platform::DisplayObject* cover) {
  auto& tl = level_.timeline();
  const auto row = views_.rows().find(tl.currentLabel());
  // A rule of the scene itself took it: its slot is hidden.
  if (row == views_.rows().end() || row->second.kind != ViewKind::Scene || !slot.visible()) return false;
  if (cover && cover->visible() && platform::hitTestObject(*cover, slot)) return false;
  for (const std::string& view : closeUpsTaking(item)) {
    auto spot = tl.findQuiet(view);
    if (!spot || !spot->visible() || !platform::hitTestObject(*spot, slot)) continue;
    leadInto(item, view);
    return true;
  }
  return false;
}

bool DragDrop::intoViewOfCopy(int item, platform::DisplayObject& slot) {
  auto& tl = level_.timeline();
  const std::string here = tl.currentLabel();
  const auto row = views_.rows().find(here);
  if (row == views_.rows().end() || row->second.kind != ViewKind::Zoom || !slot.visible()) return false;
  for (const auto& [view, target] : targetsTaking(item)) {
    if (view == here || !tl.hasLabel(view)) continue;
    auto copy = tl.findQuiet(target);
    if (!copy || !copy->visible() || !platform::hitTestObject(*copy, slot)) continue;
    leadInto(item, view);
    // Then laid in where the copy stood for, once the view's clips have run their first frame
    // (their set-up is queued behind this release): led into the room with the item back in the
    // bag, a player read the move as a refusal. If the view is left by then, it stays in the bag.
    level_.later(0, "", [this, view, target, item](platform::DisplayObject&) {
      const int k = views_.strip.slotWithItem(item);
      if (level_.timeline().currentLabel() != view || k <= 0) return;
      bool taken = false;
      for (const auto& r : rules)
        if (!taken && r.target == target) taken = tryRule(r, k, item, true);
      for (auto& t : sockets)
        if (!taken && t.target == target) taken = trySockets(t, k, item, true);
    });
    return true;
  }
  return false;
}

bool DragDrop::answerOntoItem(int item, platform::DisplayObject& slot) {
  std::string view;
  for (const auto& [taker, target] : targetsTaking(item)) {
    if (!Navigator::isItemView(taker) || (!view.empty() && taker != view)) return false;
    view = taker;
  }
  auto& tl = level_.timeline();
  // In that view itself its own target refuses what misses it.
  if (view.empty() || tl.currentLabel() == view) return false;
  auto sign = tl.findQuiet(view + ONTO_ITEM_SIGN);
  if (!sign) return false;
  flashSign(sign, &slot);
  return true;
}

bool DragDrop::answerInRoom(int item, platform::DisplayObject& slot) {
  auto& tl = level_.timeline();
  const auto row = views_.rows().find(tl.currentLabel());
  if (row == views_.rows().end() || row->second.kind != ViewKind::Scene) return false;
  for (const std::string& path : roomCovers) {
    auto cover = tl.findQuiet(path);
    if (!cover || !cover->visible() || !platform::hitTestObject(*cover, slot)) continue;
    if (tl.findQuiet(path + WAITING_SIGN)) arms::showSignFor(level_, path + WAITING_SIGN, REFUSED_MS);
    return true;
  }
  if (intoCloseUpTaking(item, slot)) return true;
  // Over an object whose close-up takes other items, the room refuses this one where it was let
  // go, as the close-up would: flying home alone read as a drop that missed.
  std::vector<std::string> takers;
  for (const auto& r : rules) takers.push_back(r.view);
  for (const auto& t : sockets) takers.push_back(t.view);
  for (const std::string& view : takers) {
    const auto taker = views_.rows().find(view);
    if (taker == views_.rows().end() || taker->second.kind != ViewKind::Zoom) continue;
    auto spot = tl.findQuiet(view);
    if (!spot || !spot->visible() || !platform::hitTestObject(*spot, slot)) continue;
    auto sign = tl.findQuiet(view + REFUSED_SIGN);
    if (!sign) continue;
    if (!sign->visible()) flashSign(sign, &slot);
    return true;
  }
  return false;
}

bool DragDrop::waitsForItem(const std::string& path) const {
  return !itemsWaitedFor(path).empty();
}

bool DragDrop::waitsForHeldItem(const std::string& path) const {
  return holdsAny(itemsWaitedFor(path));
}

bool DragDrop::holdsAny(const std::vector<int>& items) const {
  return std::any_of(items.begin(), items.end(),
                     [&](int item) { return views_.strip.slotWithItem(item) != 0; });
}

bool DragDrop::holdsItemTakenUnder(const std::string& flag) const {
  if (flag.empty()) return false;
  for (const auto& r : rules)
    if (r.flag == flag && holdsAny(r.items)) return true;
  for (const auto& t : sockets)
    for (const auto& s : t.sockets)
      if (s.flag == flag && holdsAny(s.items.empty() ? t.items : s.items)) return true;
  return false;
}

std::vector<int> DragDrop::itemsWaitedFor(const std::string& path) const {
  auto& tl = level_.timeline();
  const std::string here = tl.currentLabel();
  const auto& save = level_.save();
  std::vector<int> out;
  auto clip = std::dynamic_pointer_cast<platform::Clip>(tl.findQuiet(path));
  if (!clip) return out;
  for (const auto& r : rules) {
    if (r.view != here || r.target != path || !r.waitAt.holds(*clip)) continue;
    const bool had = !r.flag.empty() && save.flag(r.flag);
    if (had && r.testFlag) continue;
    // A rule that may fire again waits once more only when its target is back on its waiting
    // frame: played on from there, it stays in the same phase with its item in, and a tap on what
    // it opened (the reward taken) asked for the item it already had.
    if (had && r.waitAt.phase) {
      const auto f = clip->frameOf(r.waitAt.label);
      if (!f || *f != clip->currentFrame()) continue;
    }
    out.insert(out.end(), r.items.begin(), r.items.end());
  }
  for (const auto& t : sockets) {
    if (t.view != here || t.target != path || (!t.solvedFlag.empty() && save.flag(t.solvedFlag)) ||
        !t.waitAt.holds(*clip))
      continue;
    // A socket with no items of its own takes any of its target's.
    for (const auto& s : t.sockets)
      if (!save.flag(s.flag))
        out.insert(out.end(), (s.items.empty() ? t.items : s.items).begin(),
                   (s.items.empty() ? t.items : s.items).end());
  }
  return out;
}

void DragDrop::consume(int k) {
  auto& strip = views_.strip;
  if (auto s = strip.slot(k)) s->setVisible(false);
  strip.setPlaced(k, false);
}

bool DragDrop::tryRule(const DropRule& r, int k, int item, bool anywhere) {
  auto& tl = level_.timeline();
  auto& save = level_.save();
  if (tl.currentLabel() != r.view || !accepts(r.items, item) || views_.strip.itemOf(k) != item) return false;
  if (r.testFlag && !r.flag.empty() && save.flag(r.flag)) return false;
  if (!views_.holds(r.guard)) return false;
  auto target = std::dynamic_pointer_cast<platform::Clip>(tl.findQuiet(r.target));
  if (!target || !r.waitAt.holds(*target) || (!anywhere && !overlaps(*target, r.hitChild, k))) return false;

  if (r.lend) {
    if (auto s = views_.strip.slot(k)) s->setVisible(false);
  } else {
    consume(k);
  }
  if (!r.flag.empty()) save.set(r.flag);
  if (r.lockInput) level_.enablefalse();
  playAt(*target, r.playFrom, r.jump);
  if (r.effect) r.effect();
  if (!r.lend) views_.strip.rearrange();
  return true;
}

bool DragDrop::trySockets(SocketTarget& t, int k, int item, bool anywhere) {
  auto& tl = level_.timeline();
  auto& save = level_.save();
  if (tl.currentLabel() != t.view || views_.strip.itemOf(k) != item) return false;
  if (!t.solvedFlag.empty() && save.flag(t.solvedFlag)) return false;
  const Socket* chosen = nullptr;
  for (const auto& s : t.sockets) {
    const auto& items = s.items.empty() ? t.items : s.items;
    if (!accepts(items, item) || save.flag(s.flag)) continue;
    chosen = &s;
    break;
  }
  // Its own socket is full already, or no socket takes it.
  if (!chosen) return false;
  auto target = std::dynamic_pointer_cast<platform::Clip>(tl.findQuiet(t.target));
  if (!target || !t.waitAt.holds(*target) || (!anywhere && !overlaps(*target, t.hitChild, k))) return false;

  consume(k);
  save.set(chosen->flag);
  platform::DisplayPtr shown;
  if (auto* box = target->asContainer()) shown = box->findQuiet(chosen->clip);
  if (shown) shown->setVisible(true);
  views_.strip.rearrange();

  auto* socketClip = shown ? shown->asClip() : nullptr;
  if (t.animated && socketClip && socketClip->totalFrames() > 1) {
    const SocketTarget* self = &t;
    socketClip->bindFrame(socketClip->totalFrames(), KEY,
                          [this, self, flag = chosen->flag](platform::Clip& c) {
                            c.stop();
                            views_.socketFilled(self->view, flag);
                            complete(*self);
                          });
    socketClip->playFrom(1);
  } else {
    views_.socketFilled(t.view, chosen->flag);
    complete(t);
  }
  return true;
}

void DragDrop::complete(const SocketTarget& t) {
  auto& save = level_.save();
  if (!t.solvedFlag.empty() && save.flag(t.solvedFlag)) return;
  if (t.completeOnViewOnly && level_.timeline().currentLabel() != t.view) return;
  for (const auto& s : t.sockets)
    if (!save.flag(s.flag)) return;
  if (!t.solvedFlag.empty()) save.set(t.solvedFlag);
  if (!t.sound.empty()) level_.playsound(t.sound);
  if (t.lockInput) level_.enablefalse();
  if (t.effect) t.effect();
  // The target is looked up when the step runs; if it is gone by then (the view was left), a lock
  // taken here is released, since the target's end script that would release it never runs.
  auto step = [this, target = t.target, place = t.playFrom, jump = t.jump, locked = t.lockInput,
               view = t.playOnViewOnly ? t.view : std::string()] {
    auto obj = view.empty() || level_.timeline().currentLabel() == view ? level_.timeline().findQuiet(target)
                                                                        : nullptr;
    if (auto* c = obj ? obj->asClip() : nullptr) {
      playAt(*c, place, jump);
    } else if (locked) {
      platform::log::info("engine: socket target '" + target + "' is gone; input unlocked");
      level_.enabletrue();
    }
  };
  if (t.delayMs > 0) {
    level_.later(t.delayMs, "", [step](platform::DisplayObject&) { step(); });
  } else {
    step();
  }
}

bool DragDrop::objecthit(const std::string& itemName, const std::string& key,
                         const platform::DisplayPtr& target, const std::string& waitLabel,
                         const std::string& playLabel) {
  auto& strip = views_.strip;
  const int k = held_;
  auto slot = strip.slot(k);
  auto* clip = target ? target->asClip() : nullptr;
  if (!slot || !clip || slot->propOr<std::string>(InventoryStrip::STR_NAME, "") != itemName) return false;
  if (clip->currentLabel() != waitLabel || !platform::hitTestObject(*target, *slot)) return false;
  consume(k);
  level_.save().set(key);
  level_.enablefalse();
  clip->playFrom(playLabel);
  strip.rearrange();
  return true;
}

void DragDrop::showFilledSockets(const std::string& label) {
  auto& tl = level_.timeline();
  for (const auto& t : sockets) {
    std::string path = pathOn(label, t.view, t.target, t.copies);
    // A close-up's copy of the neighbour beside it stands under the target's own name in every
    // level: drawn with its sockets filled, it showed items the player had not placed yet.
    if (path.empty() && (t.copiesByName || Navigator::isCloseUp(label))) path = t.target;
    if (path.empty()) continue;
    auto target = tl.findQuiet(path);
    auto* box = target ? target->asContainer() : nullptr;
    if (!box) continue;
    for (const auto& s : t.sockets) {
      auto q = box->findQuiet(s.clip);
      if (!q) continue;
      const bool filled = level_.save().flag(s.flag);
      q->setVisible(filled);
      // An animated socket that was filled stands on its last frame, the item in place.
      auto* c = q->asClip();
      if (filled && t.animated && c && c->totalFrames() > 1) {
        c->goTo(c->totalFrames());
        c->stop();
      }
    }
  }
}

}  // namespace engine
