#include "levels/level04/agamecontainer4.h"

#include "engine/arms/arm_util.h"
#include "engine/puzzles/cell_clips.h"
#include "levels/level04/level04_data.h"
#include "levels/level_names.h"

namespace levels::level04 {

using engine::arms::asClipPtr;
using engine::arms::shared;
using engine::puzzles::CellClips;

namespace {

constexpr const char* KEY = "level04";

// Spike k's waits: on frame 1 before it rises, on its resting frame 25, after its last frame
// (-1: it plays on from frame 2 at once).
struct SpikeTiming {
  int first, rest, after;
};
constexpr SpikeTiming SPIKES[8] = {{200, 800, 0},  {0, 800, 200}, {0, 2000, -1}, {0, 2000, 0},
                                   {500, 1000, 0}, {0, 2000, 0},  {0, 800, 0},   {0, 1000, 0}};

}  // namespace

Agamecontainer4::Agamecontainer4() {
  auto spec = levelSpec();
  for (const char* clip : {"puz32", "puz37"}) spec.puzzle(clip).end = [this](Step&) { bookRule(); };
  spec.puzzle("puz1").start = [this](Step& step) {
    if (step.onView()) setup1(step.clip);
  };
  spec.puzzle("puz49").steps["a2"] = [this](Step& step) { lock49(step); };
  // The last gate ends play on its close-up and on its copy on main9 alike.
  spec.gate("puz63").end = [this](Step& step) {
    step.clip.stop();
    enabletrue();
    sound().stopAll();
    removel();
    later(200, "", [this](platform::DisplayObject&) { timeline().goTo("main10"); });
  };
  spec.puzzle("in3").end = [this](Step&) { clue34(); };
  spec.skippable(1).setup = [this](platform::Clip& c) { setup68(c); };
  spec.skippable(5).setup = [this](platform::Clip& c) { setup71(c); };
  spec.trap("gtrapcount1").onSkip = [this] {
    if (trapCheck_) runtime().clear(trapCheck_);
    trapCheck_ = 0;
    goOnLater(100, "main6", "main7");
  };
  spec.handler("main6") = [this] { main6Handler(); };
  // The torch of the crypt stands still.
  spec.handler("main7") = [this] {
    if (auto m7 = needClip("m7")) m7->stop();
  };
  spec.handler("iner6") = [this] { sharedobj.set("i45_hit"); };
  apply(std::move(spec));
}

Agamecontainer4::~Agamecontainer4() = default;

void Agamecontainer4::resets() {
  Agamecontainer::resets();
  str1_ = TRAP_START_CELL;
}

void Agamecontainer4::stopLevelTimers() {
  Agamecontainer::stopLevelTimers();
  if (trapCheck_) runtime().clear(trapCheck_);
  trapCheck_ = 0;
}

// ---------------------------------------------------------------- clips

// zoom49's four-wheel lock stands at "a2", after the drop.
void Agamecontainer4::lock49(Step& step) {
  step.clip.stop();
  enabletrue();
  if (sharedobj.flag("puzzlesolved49")) {
    step.clip.goTo("a3");
    return;
  }
  for (const auto& l : lockRows())
    if (l.n == 49 && step.onView()) arms().locks.openLock(shared(step.clip), l.lock);
}

void Agamecontainer4::clue34() {
  if (views().holds(I34)) sharedobj.set("i34_hit");
}

void Agamecontainer4::bookRule() {
  // The Book goes once both rewards it explains are taken.
  if (sharedobj.flag("obj17_taken") && sharedobj.flag("obj19_taken"))
    views().strip.visiblefalse(16);
  else
    views().strip.visibletrue(16);
}

// ---------------------------------------------------------------- zoom1

void Agamecontainer4::setup1(platform::Clip& clip) {
  // Wheels a1..a6 with 8, 8, 9, 9, 9 and 8 pictures; the target is each wheel's top picture.
  wheels1_.emplace(engine::puzzles::Frames{1, 1, 1, 1, 1, 1}, engine::puzzles::Frames{8, 8, 9, 9, 9, 8},
                   std::vector<int>{8, 8, 9, 9, 9, 8});
  CellClips wheels(*this, shared(clip), "a", 6);
  wheels.show(wheels1_->frames());
  wheels.arm("click", KEY, [this](int k) { press1(k); });
}

void Agamecontainer4::press1(int wheel) {
  if (!wheels1_ || !wheels1_->press(wheel)) return;
  auto clip = needClip("puz1");
  CellClips wheels(*this, clip, "a", 6);
  wheels.show(wheels1_->frames());
  if (!wheels1_->solved()) return;
  wheels.disarm("click", KEY);
  sharedobj.set("i30_hit");
  if (clip) clip->playFrom(2);
}

// ---------------------------------------------------------------- the spike corridor

void Agamecontainer4::main6Handler() {
  ++trapVisit_;
  arms().traps.enter("gtrapcount1");
  LanguageFun();
  startTrap();
  for (int k = 1; k <= 8; ++k) {
    auto spike = needClip(levels::n("q", k));
    if (!spike) continue;
    spike->goTo(1);
    spike->stop();
    cycleSpike(k);
  }
  // The exit: its button leads out, unless the cover still lies over it.
  auto door = needClip("tp1");
  if (door) {
    door->goTo(1);
    door->stop();
    engine::arms::armButton(*this, door->child("mdh1"), "click", KEY, [this] {
      auto cover = timeline().findQuiet("zc1");
      if (cover && cover->visible()) return;
      sharedobj.set("i48_hit");
      if (trapCheck_) runtime().clear(trapCheck_);
      trapCheck_ = 0;
      goOnLater(100, "main6", "main7");
    });
  }
  engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] {
    startTrap();
    engine::arms::setVisible(need("txt"), false);
  });
}

void Agamecontainer4::startTrap() {
  if (trapCheck_) runtime().clear(trapCheck_);
  trapCheck_ = views().whileShown(50, [this] { checkTrap(); });
  enabletrue();
  str1_ = TRAP_START;
  for (int c = 1; c <= 10; ++c)
    if (auto cell = needClip(levels::n("a", c))) cell->goTo(c == TRAP_START ? 2 : 1);
  armArrows(true);
}

void Agamecontainer4::armArrows(bool on) {
  for (int d = 1; d <= 4; ++d) {
    auto arrow = need(levels::n("n", d));
    if (on)
      engine::arms::armButton(*this, arrow, "press", KEY, [this, d] { moveToken(d); });
    else
      engine::arms::disarmButton(arrow, "press", KEY);
  }
}

void Agamecontainer4::moveToken(int direction) {
  const int to = trapMoves()[size_t(str1_)][size_t(direction - 1)];
  if (!to) return;
  auto target = needClip(levels::n("a", to));
  auto from = needClip(levels::n("a", str1_));
  if (!target || !from || target->currentFrame() != 1) return;
  target->goTo(2);
  from->goTo(1);
  str1_ = to;
  const bool out = str1_ == TRAP_EXIT;
  if (out) {
    if (trapCheck_) runtime().clear(trapCheck_);
    trapCheck_ = 0;
    armArrows(false);
  }
  engine::arms::setVisible(need("zc1"), !out);
  enabletrue();
}

void Agamecontainer4::checkTrap() {
  if (timeline().currentLabel() != "main6" || str1_ < 1 || str1_ > 8) return;
  auto spike = needClip(levels::n("q", str1_));
  if (!spike || spike->currentFrame() == SPIKE_REST) return;
  armArrows(false);
  startTrap();
  engine::arms::setVisible(need("txt"), true);
  arms().traps.fail("gtrapcount1");
}

void Agamecontainer4::cycleSpike(int k) {
  // Each wait belongs to this visit of main6: a wait that ends after the scene was left, or on a
  // later visit, does nothing.
  const int visit = trapVisit_;
  auto alive = [this, visit] { return visit == trapVisit_ && timeline().currentLabel() == "main6"; };
  auto spike = needClip(levels::n("q", k));
  if (!spike) return;
  const SpikeTiming t = SPIKES[k - 1];
  auto after = [this, alive](int ms, std::function<void()> fn) {
    if (ms <= 0) {
      fn();
      return;
    }
    runtime().timeout(owner(), ms, [alive, fn] {
      if (alive()) fn();
    });
  };
  spike->bindFrame(1, KEY, [after, t, alive](platform::Clip& c) {
    c.stop();
    after(t.first, [c = shared(c)] { c->playFrom(2); });
  });
  spike->bindFrame(SPIKE_REST, KEY, [after, t](platform::Clip& c) {
    c.stop();
    after(t.rest, [c = shared(c)] { c->playFrom(SPIKE_REST + 1); });
  });
  spike->bindFrame(spike->totalFrames(), KEY, [after, t](platform::Clip& c) {
    c.stop();
    if (t.after < 0) {
      c.playFrom(2);
      return;
    }
    after(t.after, [c = shared(c)] { c->goTo(1); });
  });
  after(t.first, [spike] { spike->playFrom(2); });
}

// ---------------------------------------------------------------- skippable puzzles

void Agamecontainer4::setup68(platform::Clip& clip) {
  rings68_.restart();
  CellClips tiles(*this, shared(clip), "q", 16);
  tiles.show(rings68_.tiles);
  tiles.arm("click", KEY, [this](int k) { press68(k); });
  CellClips rings(*this, shared(clip), "n", 2);
  rings.arm("click", KEY, [this](int r) { turn68(r); });
  if (auto s = asClipPtr(clip.child("s"))) s->goTo(rings68_.due());
}

void Agamecontainer4::turn68(int ring) {
  if (!rings68_.turn(ring)) return;
  CellClips(*this, needClip("puz68"), "q", 16).show(rings68_.tiles);
}

void Agamecontainer4::press68(int tile) {
  auto clip = needClip("puz68");
  const bool cleared = rings68_.press(tile);
  CellClips tiles(*this, clip, "q", 16);
  tiles.show(rings68_.tiles);
  auto indicator = clip ? asClipPtr(clip->child("s")) : nullptr;
  if (!cleared) {
    if (indicator) indicator->goTo(1);
    return;
  }
  if (rings68_.solved()) {
    tiles.disarm("click", KEY);
    CellClips(*this, clip, "n", 2).disarm("click", KEY);
    arms().skip.solvedByPlay(1, 200);
    return;
  }
  const int due = rings68_.due();
  if (indicator) engine::arms::laterOn(*this, indicator, 200, [due](platform::Clip& s) { s.goTo(due); });
}

void Agamecontainer4::setup71(platform::Clip& clip) {
  taken71_.fill(false);
  matched71_ = 0;
  selected71_ = 0;
  CellClips cards(*this, shared(clip), "q", 16);
  cards.show(engine::puzzles::Frames(16, 1));
  cards.arm("click", KEY, [this](int c) { pick71(c); });
  show71Target(clip);
  engine::arms::armButton(*this, clip.child("glowbtn"), "click", KEY, [this] { check71(); });
}

void Agamecontainer4::show71Target(platform::Clip& clip) {
  const auto& t = targets71()[size_t(std::min(matched71_, 15))];
  for (int j = 0; j < 3; ++j)
    if (auto s = asClipPtr(clip.child(levels::n("s", j)))) s->goTo(t[size_t(j)]);
}

void Agamecontainer4::pick71(int card) {
  // A press on another card while one is selected only cancels the selection.
  selected71_ = (selected71_ == 0 && !taken71_[size_t(card - 1)]) ? card : 0;
}

void Agamecontainer4::check71() {
  auto clip = needClip("puz71");
  if (!clip || selected71_ == 0) return;
  const int card = selected71_;
  selected71_ = 0;
  for (int j = 0; j < 3; ++j) {
    auto marker = asClipPtr(clip->child(levels::n("q", cardMarkers71()[size_t(card - 1)][size_t(j)])));
    auto target = asClipPtr(clip->child(levels::n("s", j)));
    if (!marker || !target || marker->currentLabel() != target->currentLabel()) {
      setup71(*clip);  // a wrong check starts the whole puzzle again
      return;
    }
  }
  taken71_[size_t(card - 1)] = true;
  if (auto c = asClipPtr(clip->child(levels::n("q", card)))) c->goTo(2);
  if (++matched71_ < 16) {
    show71Target(*clip);
    return;
  }
  CellClips(*this, clip, "q", 16).disarm("click", KEY);
  arms().skip.solvedByPlay(5, 200);
}

}  // namespace levels::level04
