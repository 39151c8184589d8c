/*
 * Runs each gap as a small state machine kept per view. `enter` resets the attempt, binds the
 * hero's stand frames, arms the buttons and starts the polling; `press` walks him on and `test`
 * compares him with the support under him. A miss leads to `fall` and `reset`, or to `fallOn` and
 * `report` when `reportMs` is set. Delayed callbacks compare the visit number, the arrival count
 * or the current label before acting, because they can fire after their attempt is over.
 */
#include "engine/arms/platform_gap.h"

#include <algorithm>

#include "engine/arms/arm_util.h"
#include "engine/host.h"
#include "engine/level_save.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "arms.gap";
}

void PlatformGaps::add(const PlatformGap& gap) {
  State s;
  s.gap = gap;
  // Callbacks hold references to the stored State; a std::map keeps its elements in place when
  // others are added, so those references stay valid.
  gaps_[gap.view] = std::move(s);
}

PlatformGaps::State* PlatformGaps::find(const std::string& view) {
  auto it = gaps_.find(view);
  if (it == gaps_.end()) {
    platform::log::warn("arms: no platform gap on " + view);
    return nullptr;
  }
  return &it->second;
}

const PlatformGaps::State* PlatformGaps::find(const std::string& view) const {
  auto it = gaps_.find(view);
  return it == gaps_.end() ? nullptr : &it->second;
}

int PlatformGaps::presses(const std::string& view) const {
  const State* s = find(view);
  return s ? s->presses : 0;
}

bool PlatformGaps::testing(const std::string& view) const {
  const State* s = find(view);
  return s && s->poll != 0 && shown(*s);
}

bool PlatformGaps::falling(const std::string& view) const {
  const State* s = find(view);
  return s && s->falling;
}

platform::ClipPtr PlatformGaps::hero(const State& s) {
  auto h = clipAt(api_, s.gap.hero);
  if (!h) platform::log::warn("arms: no hero clip " + s.gap.hero);
  return h;
}

void PlatformGaps::arm(State& s, bool on) {
  for (size_t b = 0; b < s.gap.buttons.size(); ++b) {
    auto button = childAt(api_, s.gap.buttons[b]);
    if (on)
      armButton(api_, button, "click", KEY, [this, &s, b] { press(s, int(b) + 1); });
    else
      disarmButton(button, "click", KEY);
  }
}

void PlatformGaps::endTimers(State& s) {
  if (s.poll) api_.runtime().clear(s.poll);
  if (s.sink) api_.runtime().removeEnterFrame(s.sink);
  // Zero means no timer: `testing` reads `poll` that way, and `fallOn` starts a new sink only when
  // `sink` is zero.
  s.poll = s.sink = 0;
  s.falling = false;
}

void PlatformGaps::arrived() {
  for (auto& [view, s] : gaps_) endTimers(s);
}

void PlatformGaps::enter(const std::string& view) {
  State* found = find(view);
  if (!found) return;
  State& s = *found;
  const PlatformGap& g = s.gap;
  if (g.onEnd && !g.end.empty()) armTrapEnd(api_, g.end, KEY, g.onEnd);
  // Every entry is a fresh attempt; waits and falls of an earlier visit do nothing.
  ++s.visit;
  s.presses = 0;
  s.failed = s.falling = false;
  endTimers(s);
  auto h = hero(s);
  if (!h || g.stands.size() < 2) return;
  const bool crossed = !g.passed.empty() && api_.save().flag(g.passed);
  auto standing = [this](platform::Clip& m) {
    m.stop();
    api_.enabletrue();
  };
  h->bindFrame(g.stands.front(), KEY, [this, standing, passed = g.passed](platform::Clip& m) {
    standing(m);
    if (!passed.empty() && api_.save().flag(passed)) m.goTo(m.totalFrames());
  });
  // With four stands this binds indexes 1 and 2, the platforms; the start and the far side have
  // their own handlers.
  for (size_t k = 1; k + 1 < g.stands.size(); ++k) h->bindFrame(g.stands[k], KEY, standing);
  h->bindFrame(g.stands.back(), KEY, [this, &s](platform::Clip& m) {
    m.stop();
    api_.enabletrue();
    far(s.gap.view);
  });
  // His place is recorded once, on the first entry, before a fall can move him; reading it again
  // later could take a sunken position for the start.
  if (!s.homeKnown) {
    s.homeKnown = true;
    s.homeX = h->x();
    s.homeY = h->y();
  }
  h->setPosition(s.homeX, s.homeY);
  showFrame(*h, 1);
  if (crossed) h->goTo(h->totalFrames());
  for (const auto& b : g.buttons) setVisible(childAt(api_, b), !crossed);
  arm(s, !crossed);
  if (!g.again.empty()) armButton(api_, childAt(api_, g.again), "click", KEY, [this, &s] { again(s); });
  const int arrival = arrivals_();
  s.poll = api_.runtime().interval(api_.owner(), g.testEveryMs, [this, &s, arrival] {
    if (arrivals_() == arrival) test(s);
  });
}

void PlatformGaps::press(State& s, int button) {
  const PlatformGap& g = s.gap;
  // A fall that leaves him sinking takes presses on; one that puts him back does not.
  const bool sinksOn = !g.reportMs.empty();
  auto h = hero(s);
  if (!h || (s.falling && !sinksOn)) return;
  if (g.testAtPress) test(s);
  // The test just above may have started a fall, so the flag is checked a second time.
  if (s.falling && !sinksOn) return;
  // A man sinking on has fallen: he never climbs onto the far side, so a walk that goes on to it
  // cannot show him across as his failure comes.
  if (s.falling && s.presses + 2 >= int(g.stands.size())) return;
  // Input stays off during the walk and comes back when a stand's frame handler runs.
  api_.enablefalse();
  // A new press opens a new chance to fail, so the next failure counts again.
  s.failed = false;
  ++s.presses;
  // With four stands, presses 1 to 3 walk him across and the fourth plays the end.
  if (!g.end.empty() && s.presses == int(g.stands.size())) {
    // Input stays off: what the end clip's last frame runs gives it back.
    if (auto end = clipAt(api_, g.end)) end->goTo(end->totalFrames());
    return;
  }
  // The count was already raised, so press k reads due[k-1]; the size check comes first to keep
  // the index in range.
  const bool due = s.presses <= int(g.due.size()) && g.due[size_t(s.presses - 1)] == button &&
                   s.presses < int(g.stands.size());
  const std::string from = due ? g.stands[size_t(s.presses - 1)] : "";
  if (due && !g.fromStandOnly) {
    h->playFrom(from);
    return;
  }
  if (due && h->currentLabel() == from) {
    h->play();
    return;
  }
  // Reached by a wrong button, and with `fromStandOnly` also by the right one pressed while his
  // clip's label is not yet the stand he leaves.
  s.presses = 0;
  api_.enabletrue();
  if (!g.wrongPressFails) return;
  showLabel(*h, g.stands.front());
  reset(s);
}

void PlatformGaps::test(State& s) {
  const PlatformGap& g = s.gap;
  const bool sinksOn = !g.reportMs.empty();
  if ((s.falling && !sinksOn) || !shown(s)) return;
  // A fall that sinks on is tested through a pause too; one that puts him back waits it out.
  if (!sinksOn && api_.timeline().propOr<bool>(PROP_PAUSEVAR, false)) return;
  auto h = hero(s);
  if (!h) return;
  const std::string label = h->currentLabel();
  const int frame = h->currentFrame();
  for (size_t k = 1; k + 1 < g.stands.size() && k <= g.supports.size(); ++k) {
    // The press count must match too, so his stand is tested only when he got there by the due
    // presses; a window tests on frame numbers alone.
    bool tested = label == g.stands[k] && s.presses == int(k);
    for (const auto& w : g.windows)
      if (w.platform == int(k) && frame >= w.first && frame <= w.last) tested = true;
    if (!tested) continue;
    auto support = childAt(api_, g.supports[k - 1]);
    if (!support) continue;
    if (!support->bounds().overlaps(h->bounds())) {
      if (sinksOn)
        fallOn(s, int(k));
      else
        fall(s);
      return;
    }
  }
}

// He sinks every frame until the timeout calls `reset`, which removes the sinking; a later visit
// or another label voids that timeout.
void PlatformGaps::fall(State& s) {
  if (s.falling) return;
  s.falling = true;
  api_.enablefalse();
  if (auto h = hero(s)) h->stop();
  s.sink = api_.runtime().onEnterFrame(api_.owner(), [this, &s] {
    if (auto h = hero(s)) h->setY(h->y() + s.gap.sinkPx);
  });
  api_.runtime().timeout(api_.owner(), s.gap.fallMs, [this, &s, visit = s.visit] {
    if (visit == s.visit && api_.timeline().currentLabel() == s.gap.view) reset(s);
  });
}

// The sinking starts once, but each test that misses him schedules its own report.
void PlatformGaps::fallOn(State& s, int platform) {
  if (!s.sink) {
    s.falling = true;
    s.sink = api_.runtime().onEnterFrame(api_.owner(), [this, &s] {
      if (!shown(s)) return;
      if (auto h = api_.timeline().findQuiet(s.gap.hero)) h->setY(h->y() + s.gap.sinkPx);
    });
  }
  const int arrival = arrivals_(), visit = s.visit;
  // Platforms beyond the list use its last delay: with {500, 800}, platform 1 waits 500 and
  // platform 3 takes min(3, 2) - 1 = 1, so 800.
  const int ms = s.gap.reportMs[std::min(size_t(platform), s.gap.reportMs.size()) - 1];
  api_.later(ms, "", [this, &s, arrival, visit](platform::DisplayObject&) {
    if (arrival == arrivals_() && visit == s.visit && shown(s)) report(s);
  });
}

void PlatformGaps::report(State& s) {
  api_.enablefalse();
  // Every test that saw him off reports; the first of a press counts.
  traps_.fail(s.gap.failures, !s.failed);
  s.failed = true;
  api_.enabletrue();
}

// Raising the visit drops reports still waiting from the abandoned fall. The polling is left
// running, since the new attempt needs it.
void PlatformGaps::again(State& s) {
  ++s.visit;
  if (auto h = hero(s)) {
    h->goTo(1);
    h->setPosition(s.homeX, s.homeY);
  }
  if (s.sink) api_.runtime().removeEnterFrame(s.sink);
  s.sink = 0;
  s.falling = false;
  s.presses = 0;
  api_.enabletrue();
}

void PlatformGaps::reset(State& s) {
  if (s.sink) api_.runtime().removeEnterFrame(s.sink);
  s.sink = 0;
  s.falling = false;
  // A failure counts once an attempt: a second one before the next press only shows the panel.
  traps_.fail(s.gap.failures, !s.failed);
  s.failed = true;
  if (auto h = hero(s)) {
    showFrame(*h, 1);
    h->setPosition(s.homeX, s.homeY);
  }
  s.presses = 0;
  // Called once he is back at the start with the press count cleared, so the level's handler sees
  // a finished reset.
  if (s.gap.onFailure) s.gap.onFailure();
  api_.enabletrue();
}

void PlatformGaps::far(const std::string& view) {
  State* found = find(view);
  if (!found || api_.timeline().currentLabel() != view) return;
  State& s = *found;
  if (!s.gap.end.empty()) {
    halt(view);  // the press after it still comes
    if (s.gap.onFar) s.gap.onFar();
    return;
  }
  if (!s.gap.passed.empty()) {
    // The flag is set before the jump to the last frame; the second pass finds him there and goes
    // on to `stop` and `onFar`.
    api_.save().set(s.gap.passed);
    auto h = hero(s);
    if (h && h->currentFrame() != h->totalFrames()) {
      h->goTo(h->totalFrames());  // the far side; its script lands here again
      return;
    }
  }
  stop(view);
  if (s.gap.onFar) s.gap.onFar();
}

void PlatformGaps::stop(const std::string& view) {
  State* s = find(view);
  if (!s) return;
  endTimers(*s);
  arm(*s, false);
  if (!s->gap.again.empty()) disarmButton(childAt(api_, s->gap.again), "click", KEY);
  for (const auto& b : s->gap.buttons) setVisible(childAt(api_, b), false);
}

// Buttons stay armed because a gap with an end clip still needs one more press.
void PlatformGaps::halt(const std::string& view) {
  if (State* s = find(view)) endTimers(*s);
}

}  // namespace engine::arms
