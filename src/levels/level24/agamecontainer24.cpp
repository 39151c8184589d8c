#include "levels/level24/agamecontainer24.h"

#include "engine/arms/arm_util.h"
#include "engine/clip_util.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/rotation_groups.h"
#include "levels/level_names.h"

namespace levels::level24 {

using engine::arms::setVisible;
using engine::arms::touching;

namespace {

constexpr const char* KEY = "level24";
constexpr const char* TRAP = "gtrapcount";
constexpr const char* BOX = "greece_trap.";
constexpr int WALK_IN_MS = 2000;
constexpr int NEEDLES_AFTER_MS = 200;
constexpr int PASS_MS = 300;
constexpr int SKIP_MS = 200;
// Vertical speed of needles 1..4, px per frame.
constexpr double SPEED[] = {3, 5, 3, 5};
// Where a step clip plays on after its first and its second test.
constexpr int AFTER_TEST[] = {46, 52};
// zoom91's ring is the level's skippable puzzle 2.
constexpr int RING_PANEL = 2;
constexpr const char* RING = "puz91.";
constexpr const char* RING_SOLVED = "puzzlesolved82";

std::string part(const std::string& path) {
  return BOX + path;
}
std::string stepMan(int k) {
  return part(n("q", k, ".man"));
}

}  // namespace

Agamecontainer24::Agamecontainer24() {
  auto spec = levelSpec();
  spec.handler("main5") = [this] { main5Handler(); };
  spec.trap(TRAP).onSkip = [this] {
    sharedobj.set("puzzlesolved100");
    leaveTrap(SKIP_MS);
  };
  spec.puzzle("puz6").end = [this](Step&) { secondUse(5, sharedobj.flag("puzzlesolved92")); };
  spec.puzzle("cp2").end = [this](Step& step) {
    step.hideOnView("mcHint_27");
    secondUse(5, sharedobj.flag("puzzlesolved6"));
  };
  for (int k : {18, 19}) {
    spec.puzzle(n("puz", k)).end = [this, k](Step&) {
      // The Cross can be laid on its clue again while it is held.
      sharedobj.set(k == 18 ? "i22a_hit" : "i22b_hit", false);
      sharedobj.set(n("puzzlesolved", k));
      secondUse(22, sharedobj.flag("puzzlesolved24") && sharedobj.flag("puzzlesolved25"));
    };
  }
  for (int k : {24, 25}) {
    spec.puzzle(n("puz", k)).end = [this](Step&) {
      if (sharedobj.flag("puzzlesolved24") && sharedobj.flag("puzzlesolved25")) views().strip.visiblefalse(22);
    };
  }
  // The Lever in place opens main6's door and the niche behind it.
  spec.puzzle("puz48").end = [this](Step&) {
    if (timeline().currentLabel() == "main6") showNeeded("mcHint_31", false);
    setVisible(timeline().child("door"), false);
    if (auto niche = engine::asClipPtr(timeline().child("puz60"))) {
      niche->goTo(1);
      niche->stop();
      if (sharedobj.flag("puzzlesolved60")) {
        niche->goTo(niche->totalFrames());
      } else {
        enablefalse();
        niche->playFrom(2);
      }
    }
  };
  // The second stage of zoom10 is a lock: opened, it plays back from the sockets' stage.
  spec.puzzle("puz10").steps["s2"] = [this](Step& step) {
    step.clip.stop();
    if (sharedobj.flag("puzzlesolved11")) {
      step.clip.goTo("s3");
      return;
    }
    if (step.onView()) arms().locks.openLock(engine::shared(step.clip), stagedLock10());
  };
  // zoom91: a reset keeps the board and the sectors opened so far.
  auto& ring = spec.skippable(RING_PANEL);
  ring.resetInPlace = true;
  ring.setup = [this](platform::Clip& clip) { setUp91(clip); };
  apply(std::move(spec));
}

Agamecontainer24::~Agamecontainer24() = default;

void Agamecontainer24::resets() {
  Agamecontainer::resets();
  stopNeedles();
  snCount_ = 0;
  snClick_ = false;
  cunt_ = 0;
  passed_ = false;
}

void Agamecontainer24::secondUse(int item, bool bothDone) {
  if (bothDone)
    views().strip.visiblefalse(item);
  else
    views().strip.visibletrue(item);
}

// ---------------------------------------------------------------- zoom91's sectors

void Agamecontainer24::setUp91(platform::Clip& ring) {
  // Set up on another clip, the view was entered afresh: every sector starts closed. A reset on
  // the same clip keeps the places opened before answering.
  if (ring91_.lock().get() != &ring) opened91_.fill(false);
  ring91_ = engine::shared(ring);
  closeSectors91();
  for (int k = 1; k <= 4; ++k) {
    engine::arms::armButton(*this, need(RING + n("n", k)), "press", KEY, [this, k] { openSector91(k); });
    if (opened91_[size_t(k - 1)]) armSector91(k);
  }
}

void Agamecontainer24::openSector91(int k) {
  if (sharedobj.flag(RING_SOLVED)) return;
  // Opening a sector ends a half-made exchange.
  if (auto* rig = arms().skip.rig(RING_PANEL)) {
    if (auto* board = dynamic_cast<engine::puzzles::RotationGroups*>(rig->board.get())) board->dropPick();
    if (rig->view) rig->view->show();
  }
  closeSectors91();
  // The sector opens to its last frame; only then do its places answer.
  auto sector = needClip(RING + n("a", k));
  if (!sector) return;
  sector->bindFrame(sector->totalFrames(), KEY, [this, k](platform::Clip& c) {
    c.stop();
    armSector91(k);
  });
  if (sector->totalFrames() > 1) sector->playFrom(2);
}

void Agamecontainer24::closeSectors91() {
  for (int k = 1; k <= 4; ++k)
    if (auto sector = needClip(RING + n("a", k))) {
      sector->goTo(1);
      sector->stop();
    }
}

void Agamecontainer24::armSector91(int k) {
  opened91_[size_t(k - 1)] = true;
  for (int place : sectors91()[size_t(k - 1)])
    engine::arms::armButton(*this, need(RING + n("q", place)), "click", KEY, [this, place] { pick91(place); });
}

void Agamecontainer24::pick91(int place) {
  if (sharedobj.flag(RING_SOLVED)) return;
  if (auto* rig = arms().skip.rig(RING_PANEL); rig && rig->view) rig->view->press(false, place);
}

// ---------------------------------------------------------------- the needle trap

void Agamecontainer24::main5Handler() {
  arms().traps.enter(TRAP);
  passed_ = false;
  snakeFunct();
  // The needles start 200 ms after the entry, and stop with the view (and on Home).
  stopNeedles();
  const uint64_t gen = loop_;
  views().laterWhileShown(NEEDLES_AFTER_MS, [this, gen] {
    if (gen != loop_) return;
    moving_ = true;
    views().eachFrameWhileShown([this, gen] {
      if (gen == loop_) funSn();
    });
  });
}

void Agamecontainer24::snakeFunct() {
  cunt_ = 0;
  snClick_ = false;
  snCount_ = 0;
  enabletrue();
  if (auto man1 = needClip(part("man1"))) {
    man1->goTo(1);
    man1->stop();
  }
  showNeeded(part("man2"), false);
  for (int k = 1; k <= 5; ++k) {
    if (auto man = needClip(stepMan(k))) {
      man->goTo(1);
      man->stop();
    }
    showNeeded(stepMan(k), false);
  }
  engine::arms::armButton(*this, need(part("sn_arrw")), "press", KEY, [this] { snArrwFun(); });
}

void Agamecontainer24::snakeFunct1() {
  arms().traps.fail(TRAP);
  snakeFunct();
}

void Agamecontainer24::snArrwFun() {
  if (passed_) return;
  ++snCount_;
  snClick_ = true;
  enablefalse();
  if (snCount_ == 1) {
    if (auto man1 = needClip(part("man1"))) man1->playFrom(2);
    views().laterWhileShown(WALK_IN_MS, [this] {
      showNeeded(stepMan(1), true);
      if (auto man1 = needClip(part("man1"))) {
        man1->goTo(man1->totalFrames());
        man1->stop();
      }
      enabletrue();
    });
    return;
  }
  if (snCount_ <= 5) stepStart(snCount_ - 1);
}

void Agamecontainer24::stepStart(int k) {
  auto man = needClip(stepMan(k));
  if (!man) return;
  showNeeded(stepMan(k), true);
  man->bindFrame("a2", KEY, [this, k](platform::Clip&) { stepTest(k, 1); });
  man->bindFrame("a3", KEY, [this, k](platform::Clip&) { stepTest(k, 2); });
  man->bindFrame("a4", KEY, [this, k](platform::Clip&) { stepEnd(k); });
  man->stop();
  if (snClick_) {
    enablefalse();
    man->playFrom(2);
  }
}

void Agamecontainer24::stepTest(int k, int test) {
  auto man = needClip(stepMan(k));
  if (!man) return;
  if (test == 1) man->stop();
  if (touching(*this, stepMan(k) + n(".hit", test), part(n("needle", k, ".man_hit")))) {
    man->stop();
    snakeFunct1();
    return;
  }
  man->playFrom(AFTER_TEST[test - 1]);
}

void Agamecontainer24::stepEnd(int k) {
  auto man = needClip(stepMan(k));
  if (man) man->stop();
  showNeeded(stepMan(k), false);
  if (k < 4) {
    showNeeded(stepMan(k + 1), true);
  } else {
    showNeeded(part("man2"), true);
    sharedobj.set("puzzlesolved100");
    leaveTrap(PASS_MS);
  }
  snClick_ = false;
  enabletrue();
}

void Agamecontainer24::funSn() {
  if (timeline().currentLabel() != "main5") return;
  const double sign = cunt_ == 0 ? 1 : -1;
  for (int k = 1; k <= 4; ++k)
    if (auto needle = need(part(n("needle", k)))) needle->setY(needle->y() + sign * SPEED[k - 1]);
  // All four turn together; the last overlap found wins.
  for (int k = 1; k <= 4; ++k) {
    const std::string hit = part(n("needle", k, ".man_hit"));
    if (touching(*this, hit, part("snake_hit1"))) cunt_ = 0;
    if (touching(*this, hit, part("snake_hit"))) cunt_ = 1;
  }
}

void Agamecontainer24::leaveTrap(int ms) {
  passed_ = true;
  stopNeedles();
  views().laterWhileShown(ms, [this] { timeline().goTo("main6"); });
}

void Agamecontainer24::stopNeedles() {
  ++loop_;
  moving_ = false;
}

}  // namespace levels::level24
