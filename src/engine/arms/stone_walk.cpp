/*
 * Runs stepping-stone walks, with one State for each view in walks_. Arrival arms the buttons and
 * starts a timer; each press then plays the figure's clip on to its next label, and the same hit
 * check runs from the timer and at the head of a press. A miss starts the fall and schedules a
 * delayed report to Traps. Callbacks keep pointers or references to a State, which works because
 * std::map does not move its nodes when others are added.
 */
#include "engine/arms/stone_walk.h"

#include "engine/arms/arm_util.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "arms.stones";
}

StoneWalks::State* StoneWalks::find(const std::string& view) {
  auto it = walks_.find(view);
  if (it == walks_.end()) {
    platform::log::warn("arms: no stone walk on " + view);
    return nullptr;
  }
  return &it->second;
}

const StoneWalks::State* StoneWalks::find(const std::string& view) const {
  auto it = walks_.find(view);
  return it == walks_.end() ? nullptr : &it->second;
}

platform::ClipPtr StoneWalks::figure(const State& s) {
  auto f = clipAt(api_, s.walk.figure);
  if (!f) platform::log::warn("arms: " + s.walk.view + " has no walking clip " + s.walk.figure);
  return f;
}

int StoneWalks::presses(const std::string& view) const {
  const State* s = find(view);
  return s ? s->presses : 0;
}

bool StoneWalks::checking(const std::string& view) const {
  const State* s = find(view);
  return s && s->check != 0 && shown(*s);
}

bool StoneWalks::falling(const std::string& view) const {
  const State* s = find(view);
  return s && s->fall != 0 && shown(*s);
}

void StoneWalks::enter(const std::string& view) {
  State* s = find(view);
  if (!s) return;
  // One check at a time: whatever ran from an earlier visit stops here.
  stop(view);
  s->presses = 0;
  const StoneWalk& w = s->walk;
  if (!w.again.empty()) armButton(api_, childAt(api_, w.again), "click", KEY, [this, s] { again(*s); });
  if (auto f = figure(*s)) {
    f->bindFrame(w.start, KEY, [](platform::Clip& c) { c.stop(); });
    // With three stands, last is true for k = 2 only: reaching the far side also ends the check,
    // as no stone is tested there.
    for (size_t k = 0; k < w.stands.size(); ++k)
      f->bindFrame(w.stands[k], KEY, [this, s, last = k + 1 == w.stands.size()](platform::Clip& c) {
        c.stop();
        api_.enabletrue();
        if (last) stop(s->walk.view);
      });
    // The fall changes y frame by frame, so the spot is kept here for a new attempt to put him
    // back.
    s->x = f->x();
    s->y = f->y();
  }
  armButton(api_, childAt(api_, w.button), "click", KEY, [this, s] { press(*s); });
  s->check = api_.runtime().interval(api_.owner(), w.checkEveryMs, [this, s] { test(*s); });
}

void StoneWalks::stop(const std::string& view) {
  State* s = find(view);
  if (!s) return;
  // Zero means no timer or no fall running; checking() and falling() read the ids that way, so
  // they are reset along with the clearing.
  if (s->check) api_.runtime().clear(s->check);
  s->check = 0;
  endFall(*s);
}

void StoneWalks::arrived() {
  for (auto& [view, s] : walks_) stop(view);
}

void StoneWalks::endFall(State& s) {
  if (s.fall) api_.runtime().removeEnterFrame(s.fall);
  s.fall = 0;
}

void StoneWalks::press(State& s) {
  if (!shown(s)) return;
  s.counted = false;
  // The check sees the stand as it was before this press.
  test(s);
  api_.enablefalse();
  const StoneWalk& w = s.walk;
  // With three stands, press 1 plays from start, press 2 from stands[0] and press 3 from
  // stands[1]. Press 4 sends the end clip to its last frame and leaves input off; a fifth only
  // sets the count back to 0 and input on.
  const size_t k = size_t(++s.presses);
  if (k <= w.stands.size()) {
    if (auto f = figure(s)) f->playFrom(k == 1 ? w.start : w.stands[k - 2]);
  } else if (k == w.stands.size() + 1) {
    if (auto end = clipAt(api_, w.end)) end->goTo(end->totalFrames());
  } else {
    s.presses = 0;
    api_.enabletrue();
  }
}

void StoneWalks::test(State& s) {
  if (!shown(s)) return;
  // Looked up without figure(), whose warning would otherwise be repeated at every tick.
  auto f = clipAt(api_, s.walk.figure);
  if (!f) return;
  const StoneWalk& w = s.walk;
  for (size_t k = 1; k <= w.stones.size(); ++k) {
    // Label and press count must agree: after press 2 the clip may still report stands[0], but
    // presses is 2, so stone 1 is no longer tested. stands and reportMs must be at least as long
    // as stones.
    if (f->currentLabel() != w.stands[k - 1] || s.presses != int(k)) continue;
    auto stone = childAt(api_, w.stones[k - 1]);
    if (!stone || platform::hitTestObject(*stone, *f)) return;
    // One frame handler serves the whole fall, yet every later tick that misses the stone
    // schedules another report; counted lets just the first of them raise the failure count.
    if (!s.fall)
      s.fall = api_.runtime().onEnterFrame(api_.owner(), [this, &s] {
        if (!shown(s)) return;
        if (auto fig = api_.timeline().findQuiet(s.walk.figure)) fig->setY(fig->y() + s.walk.fallStep);
      });
    const int arrival = arrivals_(), attempt = s.attempt;
    api_.later(w.reportMs[k - 1], "", [this, &s, arrival, attempt](platform::DisplayObject&) {
      if (arrival == arrivals_() && attempt == s.attempt && shown(s)) report(s);
    });
    return;
  }
}

void StoneWalks::report(State& s) {
  api_.enablefalse();
  traps_.fail(s.walk.failures, !s.counted);
  s.counted = true;
  api_.enabletrue();
}

void StoneWalks::again(State& s) {
  // Reports already scheduled carry the old number: one made at attempt 0 finds 1 here and does
  // nothing.
  ++s.attempt;
  if (auto f = figure(s)) {
    f->goTo(1);
    f->setPosition(s.x, s.y);
  }
  endFall(s);
  s.presses = 0;
  api_.enabletrue();
}

}  // namespace engine::arms
