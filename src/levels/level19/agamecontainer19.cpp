#include "levels/level19/agamecontainer19.h"

#include "engine/arms/arm_util.h"
#include "levels/level_names.h"

namespace levels::level19 {

using engine::arms::setVisible;
using Step = engine::arms::PuzzleStep;

namespace {

constexpr const char* KEY = "level19";

std::string inTrap(const std::string& child) {
  return std::string(TRAP) + "." + child;
}

}  // namespace

Agamecontainer19::Agamecontainer19() {
  auto spec = levelSpec();
  spec.handler("main6") = [this] { main6Handler(); };
  // The skip leaves the trap unpassed: the poll stops and main7 follows a second later.
  spec.trap(TRAP_FAILURES).onSkip = [this] {
    polling_ = false;
    later(PASS_MS, "", [this](platform::DisplayObject&) { timeline().goTo("main7"); });
  };
  // The Key opens the door: play stops and the story of main8 follows, on every showing after.
  spec.puzzle("puz62").end = [this](Step& step) {
    step.hideOnView("mcHint_30");
    endLater(50, "main8");
  };
  // The second way out ends the level at "s3", the clip's last frame, without the story.
  spec.gate("puz70").end = [this](Step&) { endLater(50, "cong"); };
  // The token slide's solve by play takes its clue paper out of the strip at once.
  spec.skippable(2).onWin = [this] {
    views().strip.visiblefalse(15);
    arms().skip.solvedByPlay(2, 300);
  };
  apply(std::move(spec));
  views().drops.releaseOnTimelineOnly = true;
}

void Agamecontainer19::endLater(int ms, const std::string& to) {
  removel();
  later(ms, "", [this, to](platform::DisplayObject&) { timeline().goTo(to); });
}

// ---------------------------------------------------------------- the jump trap

void Agamecontainer19::main6Handler() {
  arms().traps.enter(TRAP_FAILURES);
  enabletrue();
  // One poll at a time: a new showing replaces the one before.
  const uint64_t gen = ++pollGen_;
  polling_ = true;
  views().whileShown(POLL_MS, [this, gen] {
    if (polling_ && gen == pollGen_) fun12();
  });
  engine::armButton(*this, need(inTrap("txt.try_btn")), "click", KEY, [this] { walk1(); });
  if (auto man = needClip(inTrap("man")))
    for (int k = 2; k <= HAZARDS + 1; ++k)
      man->bindFrame(n("a", k), KEY, [](platform::Clip& c) { c.stop(); });
  rattrap();
}

void Agamecontainer19::rattrap() {
  counttrap2_ = 0;
  enabletrue();
  if (auto man = needClip(inTrap("man"))) {
    man->goTo("a1");
    man->stop();
  }
  engine::armButton(*this, need(inTrap("jump")), "click", KEY, [this] { walk(); });
}

void Agamecontainer19::fun12() {
  if (timeline().currentLabel() != "main6") return;
  if (counttrap2_ == 0) rattrap();
  const int j = counttrap2_;
  if (j < 1 || j > HAZARDS) return;
  if (!engine::arms::touching(*this, inTrap(n("s", j, ".ss.hit")), inTrap("man.hit"))) return;
  // One failure per step: the hit seen on many ticks counts once until the next press.
  arms().traps.fail(TRAP_FAILURES, !tolvek_);
  tolvek_ = true;
}

void Agamecontainer19::walk() {
  tolvek_ = false;
  ++counttrap2_;
  auto man = needClip(inTrap("man"));
  if (!man) return;
  if (man->currentLabel() == n("a", HAZARDS + 1)) {
    // Passed: later presses pass again, and the poll stays idle.
    polling_ = false;
    sharedobj.set("puzzlesolved80");
    later(PASS_MS, "", [this](platform::DisplayObject&) { timeline().goTo("main7"); });
    return;
  }
  const int j = counttrap2_;
  if (j < 1 || j > HAZARDS) return;
  if (engine::arms::touching(*this, inTrap(n("s", j, ".ss.hit")), inTrap("man.hit"))) return;
  enablefalse();
  man->playFrom(n("a", j));
  later(JUMP_MS, inTrap("man"), [this, j](platform::DisplayObject& obj) {
    if (auto* c = obj.asClip()) {
      c->goTo(n("a", j + 1));
      c->stop();
    }
    enabletrue();
  });
}

void Agamecontainer19::walk1() {
  tolvek_ = false;
  setVisible(need(inTrap("txt")), false);
  rattrap();
}

}  // namespace levels::level19
