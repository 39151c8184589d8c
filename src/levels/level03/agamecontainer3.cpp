#include "levels/level03/agamecontainer3.h"

#include "levels/level03/level03_data.h"
#include "levels/level_kit.h"

namespace levels::level03 {

Agamecontainer3::Agamecontainer3() {
  auto spec = levelSpec();
  // The tablet: once cleaned the brush may go; the chisel breaks it open.
  spec.puzzle("puz2").steps["a2"] = [this](Step& step) {
    step.clip.stop();
    enabletrue();
    showBrush();
    if (sharedobj.flag("i3_hit")) {
      step.clip.goTo("a3");
      step.clip.stop();
    }
  };
  spec.puzzle("puz4").start = [this](Step&) { showMagnifier(); };
  spec.puzzle("puz4").end = [this](Step& step) {
    showMagnifier();
    if (step.onView()) step.clip.goTo(1);
  };
  spec.puzzle("puz13").end = [this](Step&) { showBrush(); };
  spec.puzzle("puz7").frameSteps[2] = [this](Step& step) { insectPanel(step); };
  // Its solve plays on from frame 3: the door opens and says no more.
  spec.puzzle("puz7").frameSteps[3] = [this](Step&) { doorSigns(false); };
  spec.puzzle("escape1").end = [this](Step& step) {
    if (step.onView()) escapeEnd();
  };
  for (const GateRow& g : gateRows()) spec.gate(g.clip).end = [this, g](Step& step) { gateEnd(step, g); };
  spec.gate("box1").end = [this](Step& step) {
    sharedobj.set("puzzlesolved30");
    armReward(step, CLUEPAPER);
  };
  spec.handler("iner4") = [this] { sharedobj.set("puzzlesolved31"); };
  // What only dresses room 6 says so at a tap; a board drawn in its room but entered through its
  // gate says where it is played, the exit door's board what that door takes first while it waits.
  // Met with nothing, each was tried again as a place still to be found out.
  for (const char* d : {"decor_bird", "decor_rays", "decor_rope"}) views().waitAlways("main6", d);
  for (const SkipRow& s : skipRows()) {
    const std::string idle = std::string("idle") + (s.view + 4);
    if (std::string(s.view) == "zoom65")
      views().waitUntilFlag(s.back, idle, "i34_hit");
    else if (std::string(s.back).rfind("main", 0) == 0)
      views().waitAlways(s.back, idle);
  }
  // A stone or stick lying in a niche seen at a close-up's edge stands there until taken.
  engine::showLyingBeside(spec, *this, {.drawn = lyingBeside(), .taken = taken});
  // The signs under the locks still waiting for their clue are put in the player's language at
  // every arrival.
  spec.afterEachTranslatedView([this] { LanguageFun(); });
  apply(std::move(spec));
}

Agamecontainer3::~Agamecontainer3() = default;

void Agamecontainer3::armReward(Step& step, int item) {
  arms().puzzles.armRewards(step, {item}, true);
}

// A tool comes back after each use until its last, when it leaves saying so (the engine's use-up).
void Agamecontainer3::showTool(int item, bool kept) {
  if (kept)
    views().strip.visibletrue(item);
  else
    arms().puzzles.useUp(item);
}

void Agamecontainer3::showBrush() { showTool(BRUSH, !(sharedobj.flag("i1_hit") && sharedobj.flag("i1s_hit"))); }

void Agamecontainer3::showMagnifier() { showTool(MAGNIFIER, !sharedobj.flag("puzzlesolved3")); }

// The insect door's press-in-order panel on frame 2, once its four sockets are filled.
void Agamecontainer3::insectPanel(Step& step) {
  for (const TapRow& t : tapRows()) {
    if (t.n != 7) continue;
    auto seq = t.seq;
    seq.playFrom = "solve";
    enabletrue();
    step.clip.stop();
    if (sharedobj.flag(seq.solved)) {
      doorSigns(false);
      step.clip.goTo(step.clip.totalFrames());
      return;
    }
    if (!step.onView()) continue;
    doorSigns(true, sharedobj.flag(seq.clue));
    arms().taps.arm(shared(step.clip), seq);
  }
}

void Agamecontainer3::doorSigns(bool pressing, bool read) {
  auto& tl = timeline();
  engine::arms::setVisible(tl.findQuiet("door_order"), pressing);
  engine::arms::setVisible(tl.findQuiet("door_wait"), pressing && !read);
  engine::arms::setVisible(tl.findQuiet("door_where"), pressing && read);
}

// A gate's reward: the item it hands out, and its way in shown while the reward lies there.
void Agamecontainer3::gateEnd(Step& step, const GateRow& g) {
  if (g.consumed) arms().puzzles.useUp(g.consumed);
  if (g.reward) {
    armReward(step, g.reward);
    engine::arms::setVisible(step.clip.child(g.view), !sharedobj.flag(levels::taken(g.reward)));
  } else {
    // The zoom47 niche is done with once the zoom48 lock it explains is open.
    engine::arms::setVisible(step.clip.child(g.view), !sharedobj.flag("puzzlesolved46"));
  }
}

// After the timed puzzle the escape ends play: the strip, navigation and sounds stop and the
// ending story follows.
void Agamecontainer3::escapeEnd() {
  enablefalse();
  later(200, "", [this](platform::DisplayObject&) {
    if (timeline().currentLabel() != "main6") {
      enabletrue();
      return;
    }
    removel();
    runtime().sound().stopAll();
    enabletrue();
    timeline().goTo("main8");
  });
}

}  // namespace levels::level03
