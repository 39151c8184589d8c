#include "levels/level17/agamecontainer17.h"

#include "engine/arms/arm_util.h"
#include "engine/clip_util.h"

namespace levels::level17 {

using engine::arms::setVisible;

namespace {

constexpr const char* KEY = "level17";
constexpr const char* FAILURES = "gtrapcount1";

std::string inTrap(const std::string& path) {
  return std::string(TRAP) + "." + path;
}

}  // namespace

Agamecontainer17::Agamecontainer17() {
  auto spec = levelSpec();
  spec.handler("main8") = [this] { main8Handler(); };
  spec.trap(FAILURES).onSkip = [this] {
    // The skip moves on whatever the player does meanwhile; input is on when it lands.
    later(TRAP_SKIP_MS, "", [this](platform::DisplayObject&) {
      enabletrue();
      timeline().goTo("main9");
    });
  };
  spec.puzzle("puz54").end = [this](Step& step) { lensEnd(step); };
  spec.strip.onLanded = [this](int, const std::string&) { landed(); };
  apply(std::move(spec));
}

Agamecontainer17::~Agamecontainer17() = default;

// ---------------------------------------------------------------- the forest trap

void Agamecontainer17::main8Handler() {
  arms().traps.enter(FAILURES);
  if (auto trap = needClip(TRAP)) trap->stop();
  startrap();
  LanguageFun();
}

void Agamecontainer17::startrap() {
  enabletrue();
  countman1_ = 0;
  auto stand = [this](const std::string& path, bool shown) {
    if (auto c = needClip(inTrap(path))) {
      c->goTo(1);
      c->stop();
      c->setVisible(shown);
    }
  };
  stand("man1", true);
  stand("man2", false);
  for (int k = 1; k <= 4; ++k) stand("s" + std::to_string(k) + ".ss.man1", false);
  engine::arms::armButton(*this, need(inTrap("jump")), "press", KEY, [this] { jumpedman(); });
}

void Agamecontainer17::jumpedman() {
  const auto& jumps = levels::level17::trapJumps();
  // On the far bank the button does nothing more (the move to main9 is on its way).
  if (countman1_ >= int(jumps.size()) || timeline().currentLabel() != "main8") return;
  const TrapJump& j = jumps[size_t(countman1_++)];
  enablefalse();
  if (!engine::arms::touching(*this, inTrap(j.from), inTrap(j.to))) {
    if (countman1_ == 1) {
      // A miss at the start shows the panel at once and holds input while the figure stands up.
      lion();
      later(TRAP_FIRST_MISS_MS, "", [this](platform::DisplayObject&) {
        enabletrue();
        if (timeline().currentLabel() == "main8") startrap();
      });
    } else {
      startrap();
      lion();
    }
    return;
  }
  if (auto c = needClip(inTrap(j.leaves))) c->playFrom(2);
  const bool last = countman1_ == int(jumps.size());
  if (last) sharedobj.set("clue_seen6");
  later(j.ms, "", [this, j](platform::DisplayObject&) {
    enabletrue();
    if (timeline().currentLabel() != "main8") return;
    showNeeded(inTrap(j.leaves), false);
    if (auto c = needClip(inTrap(j.lands.empty() ? "man2" : j.lands))) {
      c->goTo(1);
      c->stop();
      c->setVisible(true);
    }
  });
  if (last)
    later(TRAP_CROSSED_MS, "", [this](platform::DisplayObject&) {
      enabletrue();
      timeline().goTo("main9");
    });
}

void Agamecontainer17::lion() {
  arms().traps.fail(FAILURES);
}

// ---------------------------------------------------------------- the magnifier and the ending

void Agamecontainer17::lensEnd(Step& step) {
  // The lent magnifier comes back to its slot until zoom69's lock is open, then it is used up.
  if (sharedobj.flag("puzzlesolved69")) {
    if (arms().puzzles.useUp) arms().puzzles.useUp(43);
  } else {
    views().strip.visibletrue(43);
  }
  step.clip.goTo(1);
  step.clip.stop();
}

void Agamecontainer17::landed() {
  if (!sharedobj.flag("obj_taken70") || !sharedobj.flag("obj_taken70a")) return;
  removel();
  timeline().goTo("main11");
}

}  // namespace levels::level17
