/*
 * Drives a hero from stand to stand in one of two ways, chosen by `landMs`. Without it, `press`
 * counts the presses and `stand`, run by the hero's own label frames, decides whether the next
 * jump starts. With it, `press` goes to `leap`, which reads the stand from the hero's label, and a
 * timeout calls `land`. Both share `test` and `struck`, which look for hazards and put the hero
 * back on the first stand. `enter` must run on arrival, since it resets the attempt and arms the
 * buttons.
 */
#include "engine/arms/hero_path.h"

#include "engine/arms/arm_util.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "arms.hero";
}

void HeroPaths::add(const HeroPath& path) {
  State s;
  s.path = path;
  // Adding a path for the same view replaces the old one and its progress. Handlers keep pointers
  // to these states, which a std::map leaves in place when other views are added.
  paths_[path.view] = std::move(s);
}

HeroPaths::State* HeroPaths::find(const std::string& view) {
  auto it = paths_.find(view);
  if (it == paths_.end()) {
    platform::log::warn("arms: no hero path on " + view);
    return nullptr;
  }
  return &it->second;
}

const HeroPaths::State* HeroPaths::find(const std::string& view) const {
  auto it = paths_.find(view);
  return it == paths_.end() ? nullptr : &it->second;
}

int HeroPaths::presses(const std::string& view) const {
  const State* s = find(view);
  return s ? s->presses : 0;
}

bool HeroPaths::jumped(const std::string& view, int jump) const {
  const State* s = find(view);
  // Slot 0 is unused: with 4 stands the vector has 4 entries and jumps 1 to 3 are valid, while any
  // other number gives false.
  return s && jump >= 1 && jump < int(s->jumped.size()) && s->jumped[size_t(jump)];
}

platform::ClipPtr HeroPaths::hero(const State& s) {
  auto h = clipAt(api_, s.path.hero);
  if (!h) platform::log::warn("arms: no hero clip " + s.path.hero);
  return h;
}

bool HeroPaths::shown(const State& s, int arrival) const {
  return arrivals_() == arrival && api_.timeline().currentLabel() == s.path.view;
}

void HeroPaths::enter(const std::string& view) {
  State* s = find(view);
  if (!s) return;
  s->presses = s->button = 0;
  s->pressed = false;
  s->jumped.assign(size_t(s->path.stands), false);
  // A landing left over from an earlier attempt would otherwise put the hero on a later stand in
  // the middle of the new one.
  if (s->landing) api_.runtime().clear(s->landing);
  s->landing = 0;
  if (s->path.landMs > 0) {
    if (auto h = hero(*s)) h->goTo(s->path.standLabel + "1");
    for (const auto& b : s->path.buttons) setVisible(childAt(api_, b), true);
  }
  standStill(*s, false);
  if (!s->path.again.empty())
    armButton(api_, childAt(api_, s->path.again), "click", KEY, [this, s] {
      s->pressed = false;
      if (auto h = hero(*s)) h->goTo(s->path.standLabel + "1");
      standStill(*s, false);
    });
  // The old interval goes first, so a path has at most one running.
  if (s->poll) api_.runtime().clear(s->poll);
  s->poll = 0;
  if (s->path.testEveryMs > 0) {
    const int arrival = arrivals_();
    s->poll = api_.runtime().interval(api_.owner(), s->path.testEveryMs, [this, s, arrival] {
      if (shown(*s, arrival)) test(*s);
    });
  }
  for (size_t b = 0; b < s->path.buttons.size(); ++b) {
    const int button = int(b) + 1;
    armButton(api_, childAt(api_, s->path.buttons[b]), "click", KEY,
              [this, s, button] { press(*s, button); });
  }
}

void HeroPaths::stopTests(const std::string& view) {
  State* s = find(view);
  if (!s || !s->poll) return;
  api_.runtime().clear(s->poll);
  s->poll = 0;
}

// This ends the tests of every path, so on an arrival it has to come before `enter`; called after
// it, it would stop the interval just started.
void HeroPaths::arrived() {
  for (auto& [view, s] : paths_) {
    if (s.poll) api_.runtime().clear(s.poll);
    s.poll = 0;
  }
}

void HeroPaths::disarm(const std::string& view) {
  State* s = find(view);
  if (!s) return;
  // Only the numbered buttons are disarmed. The `again` button stays armed, and timed tests run on
  // until `stopTests` or `arrived`.
  for (const auto& b : s->path.buttons) disarmButton(childAt(api_, b), "click", KEY);
}

bool HeroPaths::testing(const std::string& view) const {
  const State* s = find(view);
  return s && s->poll != 0;
}

void HeroPaths::press(State& s, int button) {
  // A press behind the visible panel returns before `pressed` is set, so it changes nothing in the
  // attempt.
  if (!s.path.panel.empty())
    if (auto panel = childAt(api_, s.path.panel); panel && panel->visible()) return;
  s.pressed = true;
  if (s.path.landMs > 0) {
    leap(s, button);
    return;
  }
  auto h = hero(s);
  if (!h) return;
  const HeroPath& p = s.path;
  s.button = button;
  const int jumps = p.stands - 1;
  // With 4 stands and `due` {2, 1, 3}, the first press counts only for button 2, the second only
  // for button 1, and the count stops at 3. A press that does not count still goes on to the
  // stand's script below.
  if (s.presses < jumps && (p.due.empty() || p.due[size_t(s.presses)] == button)) ++s.presses;
  // Input stays off until `stand` turns it on again.
  api_.enablefalse();
  // The behaviour of the stand he is on runs on the next frame.
  for (int k = 1; k <= p.stands; ++k)
    h->bindFrame(p.standLabel + std::to_string(k), KEY, [this, &s, k](platform::Clip&) { stand(s, k); });
  if (p.testAfterPressMs > 0) {
    const int arrival = arrivals_();
    api_.runtime().timeout(api_.owner(), p.testAfterPressMs, [this, &s, arrival] {
      if (shown(s, arrival)) test(s);
    });
  }
}

void HeroPaths::stand(State& s, int k) {
  auto h = hero(s);
  if (!h) return;
  const HeroPath& p = s.path;
  h->stop();
  api_.enabletrue();
  if (k == p.stands) {
    bool all = true;
    // The last stand can be reached without every jump having been made, so the level is told
    // which case it is.
    for (int j = 1; j < p.stands; ++j) all = all && s.jumped[size_t(j)];
    if (p.onLast) p.onLast(all);
    return;
  }
  if (s.jumped[size_t(k)] && p.onwardWhenJumped) {
    h->goTo(p.standLabel + std::to_string(k + 1));
    return;
  }
  // The count must equal the stand's number: after one press he jumps from stand 1, then rests on
  // stand 2, because the count is still 1, until a second press is counted. The `jumped` flag
  // keeps the same jump from starting twice.
  if (!s.jumped[size_t(k)] && s.presses == k && (p.due.empty() || s.button == p.due[size_t(k - 1)])) {
    api_.enablefalse();
    s.jumped[size_t(k)] = true;
    h->playFrom(p.jumpLabel + std::to_string(k));
    if (p.testOnJump) test(s);
    return;
  }
  if (p.onStay) p.onStay(k);
}

int HeroPaths::standOf(const State& s, const platform::Clip& hero) const {
  const int k = numberAfter(hero.currentLabel(), s.path.standLabel);
  // A label outside the stands gives 0, which callers take as not standing anywhere.
  return k >= 1 && k <= s.path.stands ? k : 0;
}

void HeroPaths::leap(State& s, int button) {
  auto h = hero(s);
  if (!h) return;
  const HeroPath& p = s.path;
  const int k = standOf(s, *h);
  if (k == p.stands) {
    if (p.onLast) p.onLast(true);
    return;
  }
  if (k < 1) return;
  const bool wrong = !p.due.empty() && p.due[size_t(k - 1)] != button;
  // The button is checked first, so a wrong one is reported as wrong even while the guard touches
  // him. `guards` may be shorter than the number of jumps; a jump without an entry is unguarded.
  if (wrong || (k <= int(p.guards.size()) && touches(s, *h, p.guards[size_t(k - 1)]))) {
    if (p.onRefused) p.onRefused(k, wrong);
    return;
  }
  api_.enablefalse();
  h->playFrom(p.jumpLabel + std::to_string(k));
  // The timer's id is kept so that a strike or a new `enter` can cancel the landing.
  s.landing = api_.runtime().timeout(api_.owner(), p.landMs, [this, &s, k] { land(s, k + 1); });
}

void HeroPaths::land(State& s, int stand) {
  // Cleared first, because a nonzero id means he is in the air, and `struck` would then cancel a
  // landing that is already over.
  s.landing = 0;
  const HeroPath& p = s.path;
  if (auto h = clipAt(api_, p.hero)) {
    h->goTo(p.standLabel + std::to_string(stand));
    h->stop();
  }
  api_.enabletrue();
  if (p.onStay) p.onStay(stand);
  if (stand == p.stands) stopTests(p.view);
}

bool HeroPaths::touches(const State& s, platform::Clip& hero, const std::string& hazard) {
  auto body = s.path.body.empty() ? shared(hero) : hero.child(s.path.body);
  auto h = api_.timeline().findQuiet(hazard);
  // If the body or the hazard is not found, that counts as no touch.
  if (!body || !h) return false;
  return s.path.shapes ? platform::hitTestShapes(*body, *h) : platform::hitTestObject(*body, *h);
}

void HeroPaths::test(State& s) {
  const HeroPath& p = s.path;
  if (api_.timeline().currentLabel() != p.view) return;
  auto h = clipAt(api_, p.hero);
  if (!h) return;
  const int f = h->currentFrame();
  for (const HazardWindow& w : p.windows) {
    // Both ends of a window belong to it. The first hazard that touches ends the test, so one test
    // costs at most one failure.
    if (f < w.first || f > w.last) continue;
    for (const std::string& path : w.hazards) {
      if (touches(s, *h, path)) {
        struck(s, *h);
        return;
      }
    }
  }
  // On stand 3 this tests `guards[1]`, the guard of jump 2 that he has just passed. Before any
  // press k is 0 and no guard can strike.
  const int k = s.pressed ? standOf(s, *h) : 0;
  if (k >= 2 && k - 1 <= int(p.guards.size()) && touches(s, *h, p.guards[size_t(k - 2)])) struck(s, *h);
}

void HeroPaths::struck(State& s, platform::Clip& hero) {
  // A strike in the air cancels the landing; a landing path's input is off only then.
  const bool landing = s.landing != 0;
  if (landing) api_.runtime().clear(s.landing);
  s.landing = 0;
  // Count, button and flags are cleared together, or a jump already marked as made could not be
  // taken again.
  s.presses = s.button = 0;
  s.pressed = false;
  s.jumped.assign(s.jumped.size(), false);
  hero.goTo(s.path.standLabel + "1");
  hero.stop();
  if (landing || s.path.landMs == 0) api_.enabletrue();
  traps_.fail(s.path.failures);
  // These clips stay stopped until the `again` button or the next `enter` plays them.
  standStill(s, true);
}

void HeroPaths::standStill(const State& s, bool still) {
  for (const auto& path : s.path.still)
    if (auto c = clipAt(api_, path)) still ? c->stop() : c->play();
}

}  // namespace engine::arms
