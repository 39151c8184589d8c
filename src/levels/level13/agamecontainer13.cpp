#include "levels/level13/agamecontainer13.h"

#include "engine/clip_util.h"
#include "levels/level_names.h"

namespace levels::level13 {

namespace {

constexpr const char* KEY = "level13";
constexpr const char* TRAP = "eqypth_trap.";

std::string part(const std::string& name) {
  return TRAP + name;
}

void stopAt(const platform::ClipPtr& c, int frame) {
  if (!c) return;
  c->goTo(frame);
  c->stop();
}

}  // namespace

Agamecontainer13::Agamecontainer13() {
  auto spec = levelSpec();
  spec.handler("main8") = [this] { main8Handler(); };
  spec.trap("gtrapcount1").onSkip = [this] { pass(); };
  apply(std::move(spec));
}

// ---------------------------------------------------------------- the path trap

void Agamecontainer13::main8Handler() {
  frogCount_ = 0;
  showing_ = false;
  stopAt(needClip(part("frog")), 1);
  stopAt(needClip(part("doorg")), 1);
  armDoor(false);
  arms().traps.enter("gtrapcount1");
  engine::armButton(*this, need(part("hit")), "press", KEY, [this] { hitfun(); });
  for (int s = 1; s <= STONES; ++s)
    engine::armButton(*this, need(part(n("n", s))), "click", KEY, [this, s] { stone(s); });
  for (int k = 1; k <= 3; ++k) {
    auto clip = needClip(part(n("frog.i", k)));
    if (!clip) continue;
    stopAt(clip, 1);
    clip->bindFrame(clip->totalFrames(), KEY, [this](platform::Clip& c) {
      c.goTo(1);
      c.stop();
      showing_ = false;
      for (int j = 1; j <= 3; ++j) showNeeded(part(n("frog.i", j)), true);
      enabletrue();
    });
  }
  resetMan();
  LanguageFun();
}

void Agamecontainer13::resetMan() {
  frogSt_.clear();
  standing_ = 0;
  for (int s = 1; s <= STONES; ++s) stopAt(needClip(part(n("n", s))), 1);
  stopAt(needClip(part("man1")), 1);
  showNeeded(part("man1"), true);
}

void Agamecontainer13::hitfun() {
  if (showing_) return;
  resetMan();
  if (frogCount_ >= 3) frogCount_ = 0;
  showRoute(++frogCount_);
}

void Agamecontainer13::showRoute(int k) {
  auto clip = needClip(part(n("frog.i", k)));
  if (!clip) return;
  showing_ = true;
  enablefalse();
  for (int j = 1; j <= 3; ++j) showNeeded(part(n("frog.i", j)), j == k);
  clip->playFrom(2);
}

void Agamecontainer13::stone(int s) {
  frogSt_ += n("n", s);
  showNeeded(part("man1"), false);
  // A step is right while what was entered is the route's beginning, character by character (so
  // n1 passes where the route asks for n10, and the next press then fails).
  bool right = false;
  if (frogCount_ >= 1 && frogCount_ <= 3) {
    const std::string route = ROUTES[frogCount_ - 1];
    right = frogSt_ == route.substr(0, frogSt_.size());
  }
  if (!right) {
    armDoor(false);
    frogSt_.clear();
    standing_ = 0;
    for (int k = 1; k <= STONES; ++k) stopAt(needClip(part(n("n", k))), 1);
    showNeeded(part("man1"), true);
    arms().traps.fail("gtrapcount1");
    return;
  }
  if (standing_) stopAt(needClip(part(n("n", standing_))), 1);
  stopAt(needClip(part(n("n", s))), 2);
  standing_ = s;
  if (frogSt_.size() >= 16) {
    if (frogCount_ == 3) frogCount_ = 0;
    armDoor(true);
  }
}

void Agamecontainer13::armDoor(bool armed) {
  doorArmed_ = armed;
  auto door = need(part("doorg"));
  if (armed) {
    engine::armButton(*this, door, "click", KEY, [this] {
      stopAt(needClip(part("doorg")), 2);
      sharedobj.set("puzzlesolved70");
      pass();
    });
  } else {
    engine::disarmButton(door, "click", KEY);
  }
}

void Agamecontainer13::pass() {
  views().laterWhileShown(200, [this] { timeline().goTo("main9"); });
}

}  // namespace levels::level13
