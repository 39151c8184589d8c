#include "levels/level09/agamecontainer9.h"

#include "engine/arms/arm_util.h"
#include "engine/puzzles/cell_clips.h"
#include "levels/level_names.h"
#include "platform/core/input.h"
#include "platform/core/log.h"

namespace levels::level09 {

using engine::arms::asClipPtr;
using engine::arms::setVisible;
using engine::arms::shared;
using engine::puzzles::CellClips;
namespace pz = engine::puzzles;

namespace {

constexpr const char* KEY = "level09";

}  // namespace

Agamecontainer9::Agamecontainer9() {
  auto spec = levelSpec();
  // The last panel: its end on zoom80 stops play and starts the ending.
  spec.puzzle("puzz80").finish.useUp.clear();
  spec.puzzle("puzz80").end = [this](Step& step) {
    views().strip.visiblefalse(52);
    if (!step.onView()) return;
    removel();
    sound().stopAll();
    goOnLater(300, "zoom80", "main11");
  };
  spec.trap(JUMP_TRAP).onSkip = [this] {
    stopJumpLoop();
    goOnLater(100, "main10", "main9");
  };
  spec.handler("main5") = [this] { main5Handler(); };
  spec.handler("main8") = [this] { main8Handler(); };
  spec.handler("main10") = [this] { main10Handler(); };
  spec.handler("zoom47") = [this] { at85_ = true; };
  spec.handler("zoom48") = [this] { at86_ = true; };
  // zoom40 locks input as it sends the player on; the ring board takes it back.
  spec.handler("zoom63") = [this] { enabletrue(); };
  for (int k : {2, 6, 7})
    spec.handler(levels::n("iner", k)) = [this, k] { sharedobj.set(levels::n("puzzlesolvedin", k)); };
  spec.handler("iner8") = [this] {
    const char* papers[] = {"obj_taken47", "obj_taken48", "obj_taken49"};
    for (int i = 0; i < 3; ++i) setVisible(need(levels::n("i", i + 1)), sharedobj.flag(papers[i]));
    if (views().holds("obj_taken47&obj_taken48&obj_taken49")) sharedobj.set("puzzlesolvedin8");
  };
  apply(std::move(spec));
}

Agamecontainer9::~Agamecontainer9() = default;

void Agamecontainer9::resets() {
  Agamecontainer::resets();
  spot_ = 1;
  var1_ = var2_ = false;
  at85_ = at86_ = false;
  countL_ = countR_ = 0;
}

void Agamecontainer9::sharedfun() {
  Agamecontainer::sharedfun();
  at85_ = sharedobj.flag("puzzlesolved85");
  at86_ = sharedobj.flag("puzzlesolved86");
}

void Agamecontainer9::stopLevelTimers() {
  Agamecontainer::stopLevelTimers();
  stopJumpLoop();
}

// ---------------------------------------------------------------- views

void Agamecontainer9::armHintToggle(const std::string& path) {
  auto toggle = needClip(path);
  if (!toggle) return;
  toggle->stop();
  engine::arms::armButton(*this, toggle, "press", KEY, [this, t = std::weak_ptr<platform::Clip>(toggle)] {
    auto c = t.lock();
    if (!c) return;
    if (c->currentFrame() == 1) {
      c->goTo(2);
      toLanguageFrame(c->child("ghinttxt"));
    } else {
      c->goTo(1);
    }
  });
}

// ---------------------------------------------------------------- main8

void Agamecontainer9::main8Handler() {
  // The pieces already in show on the work (the socket table); once complete it runs to its end.
  if (auto work = needClip("main8_mc"); work && !sharedobj.flag("i39_hit1")) work->stop();
}

// ---------------------------------------------------------------- the path trap of main5

void Agamecontainer9::showSpot(int spot, int frame) {
  auto q = needClip(levels::n("q", spot));
  if (!q) return;
  q->goTo(frame);
  if (auto mc = asClipPtr(q->child("mc"))) mc->stop();
}

void Agamecontainer9::main5Handler() {
  ++pathVisit_;
  stepping_ = false;
  armHintToggle("ghint");
  arms().traps.enter(PATH_TRAP);
  if (sharedobj.flag("i32_hit"))
    for (const char* hazard : {"s1", "s2"})
      if (auto s = needClip(hazard)) {
        s->goTo(1);
        s->stop();
      }
  const bool armed = sharedobj.flag("obj_taken31");
  const bool over = sharedobj.flag("door1");
  if (over) {
    for (int k = 1; k <= 6; ++k) showSpot(k, k == 6 ? 2 : 1);
    spot_ = 6;
  } else {
    placeWalker();
  }
  const bool open = !over && spot_ == 6 && sharedobj.flag("i32_hit");
  setVisible(need("main3"), !armed);
  setVisible(need("ghint"), armed && !over && spot_ != 6);
  for (int d = 1; d <= 4; ++d) setVisible(need(levels::n("n", d)), armed && !over && !open);
  setVisible(need("tip1"), spot_ != 5);
  setVisible(need("tip2"), !(spot_ == 4 && sharedobj.flag("obj_taken32")));
  setVisible(need("tip3"), !open && !over);
  setVisible(need("zoom50"), open || sharedobj.flag("obj_taken33"));
  if (sharedobj.flag("obj_taken33")) {
    setVisible(need("obj33"), false);
    setVisible(need("zoom49"), false);
  }
  engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] {
    setVisible(need("txt"), false);
    if (!sharedobj.flag("door1")) placeWalker();
  });
}

void Agamecontainer9::placeWalker() {
  stepping_ = false;
  for (int k = 1; k <= 6; ++k) showSpot(k, 1);
  // Both checkpoints saved at once place the walker on spot 5.
  spot_ = at85_ ? 5 : at86_ ? 4 : 1;
  showSpot(spot_, 2);
  if (spot_ == 5) setVisible(need("tip1"), false);
  if (spot_ == 4) setVisible(need("tip2"), false);
  at85_ = at86_ = false;
  const bool armed = sharedobj.flag("obj_taken31");
  for (int d = 1; d <= 4; ++d) {
    auto a = need(levels::n("n", d));
    if (armed)
      engine::arms::armButton(*this, a, "click", KEY, [this, d] { arrow(d); });
    else
      engine::arms::disarmButton(a, "click", KEY);
  }
}

void Agamecontainer9::arrow(int k) {
  // A press while a step is under way is not judged.
  if (stepping_) return;
  auto hazard = needClip("s1");
  const bool safe = hazard && hazard->currentFrame() <= PATH_SAFE_LAST;
  const PathStep* step = safe ? pathStep(k, spot_, var1_, var2_) : nullptr;
  if (!step) {
    pathFailure();
    return;
  }
  if (step->sets == 1) var1_ = true;
  if (step->sets == 2) var2_ = true;
  if (step->from == 3 && step->to == 4) {
    at85_ = false;
    sharedobj.set("puzzlesolved85", false);
  }
  if (step->from == 3 && step->to == 5) {
    at85_ = true;
    sharedobj.set("puzzlesolved85");
  }
  auto q = needClip(levels::n("q", step->from));
  if (q) {
    auto mc = asClipPtr(q->child("mc"));
    if (mc && step->walkFrame) mc->goTo(step->walkFrame);
    const std::string walk = step->walk.substr(step->walk.find('.') + 1);
    auto path = walk == "mc" ? mc : (mc ? asClipPtr(mc->child(walk.substr(3))) : nullptr);
    if (path) path->playFrom(2);
  }
  stepping_ = true;
  const int visit = pathVisit_;
  const PathStep s = *step;
  runtime().timeout(owner(), PATH_STEP_MS, [this, visit, s] {
    if (visit != pathVisit_ || timeline().currentLabel() != "main5" || !stepping_) return;
    stepping_ = false;
    showSpot(s.to, 2);
    if (s.to == 3)
      if (auto q3 = needClip("q3"))
        if (auto mc1 = asClipPtr(q3->findQuiet("mc.mc1"))) mc1->stop();
    showSpot(s.from, 1);
    spot_ = s.to;
    const bool defused = sharedobj.flag("i32_hit");
    if (s.to == 6) {
      if (defused) {
        setVisible(need("ghint"), false);
        for (int d = 1; d <= 4; ++d) setVisible(need(levels::n("n", d)), false);
      }
      at86_ = false;
      sharedobj.set("puzzlesolved86", false);
      setVisible(need("tip3"), !defused);
      setVisible(need("zoom50"), defused);
    }
    if (s.to == 4) setVisible(need("tip2"), !sharedobj.flag("obj_taken32"));
    if (s.to == 5) setVisible(need("tip1"), false);
  });
}

void Agamecontainer9::pathFailure() {
  arms().traps.fail(PATH_TRAP, false);
}

// ---------------------------------------------------------------- the jump trap of main10

void Agamecontainer9::main10Handler() {
  armHintToggle("main10_mc.ghint");
  arms().traps.enter(JUMP_TRAP);
  setVisible(need("main10_mc.txt.Rlife"), false);
  engine::arms::armButton(*this, need("main10_mc.txt.tryagain"), "click", KEY, [this] {
    setVisible(need("main10_mc.txt"), false);
    countL_ = countR_ = 0;
    if (auto man = needClip("main10_mc.man")) man->goTo(1);
  });
  if (auto trap = needClip("main10_mc")) trap->stop();
  resetCrossing();
  stopJumpLoop();
  // The check loop belongs to this scene: its first tick elsewhere ends it (and Home does).
  jumpLoop_ = runtime().interval(owner(), 3, [this] { checkFall(); });
}

void Agamecontainer9::resetCrossing() {
  countL_ = countR_ = 0;
  if (landing_) runtime().clear(landing_);
  landing_ = 0;
  if (auto man = needClip("main10_mc.man")) man->goTo(1);
  armJumps();
}

void Agamecontainer9::armJumps() {
  for (int b = 1; b <= 2; ++b) {
    auto button = need(levels::n("main10_mc.jump", b));
    setVisible(button, true);
    engine::arms::armButton(*this, button, "click", KEY, [this, b] { jump(b); });
  }
}

void Agamecontainer9::stopJumpLoop() {
  if (jumpLoop_) runtime().clear(jumpLoop_);
  jumpLoop_ = 0;
}

int Agamecontainer9::stand() {
  auto man = needClip("main10_mc.man");
  if (!man) return 0;
  const std::string label = man->currentLabel();
  return label.size() == 2 && label[0] == 'a' ? label[1] - '0' : 0;
}

bool Agamecontainer9::overlaps(int obstacle) {
  auto man = timeline().findQuiet("main10_mc.man");
  auto hit = timeline().findQuiet("main10_mc." + levels::n("l", obstacle) + ".hit");
  return man && hit && platform::hitTestObject(*man, *hit);
}

void Agamecontainer9::jump(int button) {
  if (button == 1 && countL_ < 4) ++countL_;
  if (button == 2 && countR_ < 3) ++countR_;
  const int k = stand();
  if (k == 8) {
    stopJumpLoop();
    goOnLater(100, "main10", "main9");
    return;
  }
  if (k < 1 || JUMP_BUTTONS[size_t(k - 1)] != button) return;
  if (k < 7 && overlaps(k)) return;
  auto man = needClip("main10_mc.man");
  if (!man) return;
  enablefalse();
  man->playFrom(levels::n("a", k));
  landing_ = runtime().timeout(owner(), JUMP_MS, [this, k] {
    landing_ = 0;
    if (auto m = timeline().findQuiet("main10_mc.man"); auto c = asClipPtr(m)) {
      c->goTo(levels::n("a", k + 1));
      c->stop();
    }
    enabletrue();
    if (k == 7) {
      setVisible(timeline().findQuiet("main10_mc.jump1"), false);
      stopJumpLoop();
    }
  });
}

void Agamecontainer9::checkFall() {
  if (timeline().currentLabel() != "main10") {
    stopJumpLoop();
    return;
  }
  const int k = stand();
  if (k >= 2 && k <= 7 && jumpFalls(k, countL_, countR_, overlaps(k - 1))) fall();
}

void Agamecontainer9::fall() {
  // A fall cancels a landing under way: the figure is back on its first stand.
  if (landing_) {
    runtime().clear(landing_);
    landing_ = 0;
    enabletrue();
  }
  countL_ = countR_ = 0;
  if (auto man = needClip("main10_mc.man")) man->goTo(1);
  arms().traps.fail(JUMP_TRAP);
  armJumps();
}

}  // namespace levels::level09
