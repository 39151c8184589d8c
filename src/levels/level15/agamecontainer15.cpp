#include "levels/level15/agamecontainer15.h"

#include "engine/arms/code_lock.h"
#include "engine/arms/hint_toggle.h"
#include "engine/arms/lock_stage.h"
#include "engine/clip_util.h"
#include "levels/level_kit.h"
#include "platform/core/input.h"

namespace levels::level15 {

namespace {

constexpr const char* KEY = "level15";
// Room 3's cupboard: its words that it held nothing, on its last frame, and the key of the script
// that keeps them to the opening.
constexpr const char* CUPBOARD_WORDS = "emptywords";
constexpr const char* CUPBOARD_KEY = "level15.cupboard";
constexpr const char* TRAP = "trap2";
constexpr const char* FAILURES = "gtrapcount1";
// The walking trap of main10: the man's steps (delays of each: the arrival and input back on).
struct TrapStep {
  int arriveMs = 0;
  int inputMs = 0;
};
constexpr TrapStep TRAP_STEPS[3] = {{1200, 1500}, {700, 800}, {700, 750}};
constexpr int TRAP_POLL_MS = 3;
constexpr int TRAP_LEAVE_MS = 100;
// The crane's empty frame and its step each frame.
constexpr int EMPTY_81 = 13;
constexpr int CRANE_STEP_81 = 5;
// The boards' niches that hand out a prize, by scene: the niche's copy (puzz<z>) and its prize.
struct DoneNiche {
  const char* scene;
  int z;
  int item;
};
constexpr DoneNiche DONE_NICHES[] = {{"main4", 24, 16}, {"main5", 34, 24}, {"main8", 50, 33}, {"main8", 53, 36},
                                     {"main9", 52, 35}};
// The grates a scene draws over hot-spots it keeps shut (main7's hit1, main9's hit1 to hit4).
constexpr const char* GRATES[] = {"hit1", "hit2", "hit3", "hit4"};

}  // namespace

Agamecontainer15::Agamecontainer15() {
  auto spec = levelSpec();
  spec.handler("main10") = [this] { main10Handler(); };
  spec.handler("zoom81") = [this] { zoom81Handler(); };
  // A board's niche whose prize is taken is done with: its copy goes (it draws nothing by then), the
  // room's render of the niche staying, and the art's spent seal `puzz<z>_spent` shows there as on
  // every object done with (Room 4's moon niche stood unticked, the gate hiding only the hot-spot
  // inside its copy, which no seal follows).
  for (const char* scene : {"main4", "main5", "main8", "main9"})
    spec.handler(scene) = [this, scene = std::string(scene)] {
      for (const auto& n : DONE_NICHES)
        if (scene == n.scene) showNeeded(levels::n("puzz", n.z), !sharedobj.flag(objTaken(n.item)));
    };
  // Room 3's cupboard says it held nothing as it opens, and stands open without the words on later
  // arrivals: said on each, the words read as news of something new every time the room was entered.
  spec.afterArrival("main3", [this] {
    auto cupboard = needClip("main3_mc");
    if (!cupboard) return;
    const bool openBefore = sharedobj.flag("puzzlesolvedmain3");
    cupboard->bindAndRun(cupboard->totalFrames(), CUPBOARD_KEY, [openBefore](platform::Clip& c) {
      setVisible(c.child(CUPBOARD_WORDS), !openBefore);
    });
  });
  // The trap's skip leaves it unpassed and is back on main7 100 ms later, whatever happens meanwhile.
  spec.trap(FAILURES).onSkip = [this] {
    poll_.stop();
    goToLater(TRAP_LEAVE_MS, "main7");
  };
  // zoom26's lock waits at "a2", behind its symbol, and opens from "s1" to its last frame "a3"; its
  // button comes to light there (hidden until the symbol is in), its hint once the clue is read.
  auto lock = engine::arms::codeLock("puzzlesolved26", {2, 3, 3}, "puzzlesolvedin3");
  lock.curLabel = "s1";
  spec.puzzle("puzz26").steps["a2"] =
      [this, stage = engine::arms::lockStage(arms().locks, {lock, "a3"})](Step& step) {
        if (step.onView()) showNeeded("lock1", true);
        // Its sign says where its code is while the lock waits for it (the art draws it hidden).
        if (step.onView()) showNeeded("puzz26_unarmed", !sharedobj.flag("puzzlesolvedin3"));
        // Once read, its word of where that code is stays until the lock opens.
        if (step.onView())
          showNeeded("puzz26_where", sharedobj.flag("puzzlesolvedin3") && !sharedobj.flag("puzzlesolved26"));
        if (step.onView() && sharedobj.flag("puzzlesolvedin3") && !sharedobj.flag("puzzlesolved26"))
          showNeeded("mcHint_16", true);
        stage(step);
      };
  // The wood piece of iner4: its end gives the lent magnifier back until zoom29's lock is open.
  spec.puzzles["in4_mc"] = {.view = "iner4", .end = [this](Step& step) {
                              showFrame(step.clip, 1);
                              views().strip.showIf(46, !sharedobj.flag("puzzlesolved29"));
                            }};
  // An item drawn on a neighbour leads a tap on it into the close-up it is taken in.
  engine::showLyingBeside(spec, *this, {.drawn = lyingBeside(), .lying = lyingIn(), .taken = objTaken, .spots = true});
  // The crane: set up on the puzzle's start and by its reset.
  spec.skippable(5).setup = [this](platform::Clip&) { z2listenfun(); };
  apply(std::move(spec));
  // Room 7's cage stands over the key's niche until the lever is in the door: a tap on it says it
  // opens later, where it answered nothing.
  views().waitUntilFlag("main7", GRATES[0], "i27_hit");
  // Room 8's cages alike: each stands until the lamps before it are lit, its scene then hiding it.
  for (const char* grate : GRATES) views().waitAlways("main9", grate);
  // Rooms 4 and 5's empty board frames hold nothing and take nothing (the boards are in the niches).
  for (const auto& [scene, frame] : {std::pair{"main4", "plain61"}, std::pair{"main5", "plain62"}})
    views().waitAlways(scene, frame);
  // The grates (main7's window, main9's chain) keep what stands behind them shut, to drops as to
  // taps: let go on one, it says it opens later, and leads into no close-up behind it.
  views().drops.roomCovers.assign(std::begin(GRATES), std::end(GRATES));
}

void Agamecontainer15::resets() {
  Agamecontainer::resets();
  counted_ = 0;
  checked_.fill(false);
  panelShown_ = false;
}

// ---------------------------------------------------------------- the walking trap

bool Agamecontainer15::overlap(const std::string& a, const std::string& b) {
  return engine::arms::touching(*this, std::string(TRAP) + "." + a, std::string(TRAP) + "." + b);
}

void Agamecontainer15::main10Handler() {
  poll_.stop();
  panelShown_ = false;
  showNeeded("trap2.txt", false);
  if (!needClip(TRAP)) return;
  // At its end the trap waits for the bell: stopping it passes the trap and leads back to main7.
  engine::arms::armTrapEnd(*this, TRAP, KEY, [this] {
    poll_.stop();
    engine::arms::armButton(*this, need("trap2.stopbell"), "click", KEY, [this] {
      sharedobj.set("puzzlesolved78");
      if (timeline().currentLabel() != "main10") return;
      poll_.stop();
      goToLater(TRAP_LEAVE_MS, "main7");
    });
  });
  for (int k = 1; k <= 3; ++k)
    if (auto man = needClip(n("trap2.man", k)))
      man->bindFrame(man->totalFrames(), KEY, [](platform::Clip& c) { c.stop(); });
  engine::arms::armHintToggle(*this, "trap2.ghint", "hinttxt", KEY);
  engine::arms::armButton(*this, need("trap2.txt.tryagain"), "click", KEY, [this] {
    gooo(false);
    dummy_ = false;
    panelShown_ = false;
    showNeeded("trap2.txt", false);
    // Each attempt is watched again.
    startPoll();
  });
  arms().traps.enter(FAILURES);
  LanguageFun();
  enabletrue();
  startPoll();
  gooo(true);
}

void Agamecontainer15::startPoll() {
  // One poll at a time; it lives while main10 is shown.
  poll_.next();
  views().whileShown(TRAP_POLL_MS, poll_.guard([this] {
    if (timeline().currentLabel() != "main10") return;
    if (counted_ == 0) gooo(false);
    // Check k runs once, when man<k+1> leaves hit<k+1>: b<k> counts only while the presses stand at k,
    // bb<k> always; check 3 waits for the third press.
    for (int k = 1; k <= 3; ++k) {
      if (checked_[k - 1] || (k == 3 && counted_ != 3) || overlap(n("man", k + 1, ".hit1"), n("hit", k + 1)))
        continue;
      checked_[k - 1] = true;
      const std::string at = n("man", k, ".hit");
      if ((counted_ == k && overlap(n("b", k, ".hit"), at)) || overlap(n("bb", k, ".hit"), at))
        return singam();
    }
  }));
}

void Agamecontainer15::gooo(bool arm) {
  checked_.fill(false);
  counted_ = 0;
  for (int k = 1; k <= 4; ++k) {
    auto man = timeline().findQuiet(n("trap2.man", k));
    showFrame(asClipPtr(man), 1);
    // A new attempt also shows the man back on the near bank.
    if (k > 1 || !arm) setVisible(man, k == 1);
  }
  enabletrue();
  if (arm) engine::arms::armButton(*this, need("trap2.walking"), "click", KEY, [this] { walked(); });
}

void Agamecontainer15::walked() {
  // The failure panel covers the walk button: a press while it shows counts no step.
  if (panelShown_ || timeline().currentLabel() != "main10") return;
  dummy_ = false;
  if (counted_ < 5) ++counted_;
  const int k = counted_;
  if (k == 4) {
    poll_.stop();
    if (auto trap = needClip(TRAP)) trap->goTo(trap->totalFrames());
  }
  if (k > 3) return;
  const std::string at = n("man", k) + ".hit";
  if (overlap(n("b", k) + ".hit", at) || overlap(n("bb", k) + ".hit", at)) return singam();
  enablefalse();
  if (auto man = needClip(n("trap2.man", k))) man->playFrom(2);
  const TrapStep& s = TRAP_STEPS[k - 1];
  // A hit found by the poll while the man walks does not stop the step.
  views().laterWhileShown(s.arriveMs, [this, k] {
    if (auto man = asClipPtr(timeline().findQuiet(n("trap2.man", k)))) showFrame(*man, man->totalFrames());
    for (int j = 1; j <= k; ++j) setVisible(timeline().findQuiet(n("trap2.man", j)), false);
    setVisible(timeline().findQuiet(n("trap2.man", k + 1)), true);
    if (k == 3) {
      poll_.stop();
      if (auto trap = needClip(TRAP)) trap->goTo(trap->totalFrames());
    }
  });
  views().laterWhileShown(s.inputMs, [this] { enabletrue(); });
}

void Agamecontainer15::singam() {
  poll_.stop();
  panelShown_ = true;
  arms().traps.fail(FAILURES, !dummy_);
  dummy_ = true;
}

// ---------------------------------------------------------------- the magnet crane

void Agamecontainer15::zoom81Handler() {
  slide_.cancel();
  // A new arrival shows the magnet at its home place; a reset leaves it where it stands.
  if (auto magnet = timeline().findQuiet("puzz81.magnet")) {
    if (!magnetHome_) magnetHome_ = platform::Point{magnet->x(), magnet->y()};
    magnet->setPosition(magnetHome_->x, magnetHome_->y);
  }
  if (sharedobj.flag("puzzlesolvedin8")) return;
  // Inert until the clue of iner8 is seen: an empty magnet with open claws, nothing armed.
  showFrame(needClip("puzz81.magnet.m1"), EMPTY_81);
  for (const char* c : {"puzz81.magnet.c1", "puzz81.magnet.c2"}) showFrame(needClip(c), 1);
}

void Agamecontainer15::z2listenfun() {
  showFrame(needClip("puzz81"), 1);
  enabletrue();
  slide_.cancel();
  store_ = 0;
  buckets_ = {Bucket81{1}, Bucket81{2}};
  showFrame(needClip("puzz81.magnet.m1"), EMPTY_81);
  for (const char* c : {"puzz81.magnet.c1", "puzz81.magnet.c2"}) showFrame(needClip(c), 1);
  for (int k = 1; k <= 14; ++k) showFrame(needClip(n("puzz81.q", k)), k <= 12 ? k : EMPTY_81);
  showBuckets81();
  for (int k = 1; k <= 4; ++k) {
    auto arrow = need(n("puzz81.n", k));
    engine::arms::armButton(*this, arrow, "press", KEY, [this, k] { z2nav(k); });
    engine::arms::armButton(*this, arrow, "release", KEY, [this] { slide_.cancel(); });
  }
  engine::arms::armButton(*this, need("puzz81.b1"), "press", KEY, [this] { z2fic(); });
  engine::arms::armButton(*this, need("puzz81.b2"), "press", KEY, [this] { z2leave(); });
}

void Agamecontainer15::z2nav(int arrow) {
  // A second arrow changes the direction of the one motion. The walls bound the magnet on every
  // side: a step into any of them is taken back and ends the motion.
  slide_.cancel();
  static const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
  std::vector<platform::DisplayPtr> walls;
  for (int k = 1; k <= 4; ++k) walls.push_back(timeline().findQuiet(n("puzz81.h", k)));
  slide_.slide(timeline().findQuiet("puzz81.magnet"), dx[arrow - 1] * CRANE_STEP_81,
               dy[arrow - 1] * CRANE_STEP_81, std::move(walls), {});
}

void Agamecontainer15::z2fic() {
  auto m1 = needClip("puzz81.magnet.m1");
  if (!m1 || m1->currentFrame() != EMPTY_81) return;
  // The lift takes the piece under the place a carried piece hangs in, between the claws (the
  // most of it, where two lie under it). A grip only at that place's foot missed a piece of the
  // floor row whenever the magnet was let down onto the floor, which it showed standing over it.
  const platform::Rect hang = m1->bounds();
  platform::ClipPtr taken;
  double most = 0;
  for (int k = 1; k <= 12; ++k) {
    auto piece = asClipPtr(timeline().findQuiet(n("puzz81.q", k)));
    if (!piece || piece->currentFrame() == EMPTY_81) continue;
    auto hit = piece->child("hit");
    if (!hit) continue;
    const platform::Rect b = hit->bounds();
    if (!b.overlaps(hang)) continue;
    const double area = (std::min(b.right(), hang.right()) - std::max(b.x, hang.x)) *
                        (std::min(b.bottom(), hang.bottom()) - std::max(b.y, hang.y));
    if (area > most) most = area, taken = piece;
  }
  if (!taken) return;
  for (const char* c : {"puzz81.magnet.c1", "puzz81.magnet.c2"}) showFrame(needClip(c), 2);
  store_ = taken->currentFrame();
  showFrame(taken, EMPTY_81);
  showFrame(m1, store_);
}

void Agamecontainer15::showBuckets81() {
  // Each bucket shows the pieces it holds, those its record has: the player checks a bucket
  // against the paper, and sees it emptied by a wrong piece.
  for (int b = 1; b <= 2; ++b) {
    const Bucket81& bucket = buckets_[size_t(b - 1)];
    for (size_t i = 0; i < bucket.got.size(); ++i)
      if (auto held = asClipPtr(timeline().findQuiet(n(n("puzz81.in", b), int(i) + 1))))
        showFrame(held, bucket.got[i] ? bucket.wanted(i) : EMPTY_81);
  }
}

void Agamecontainer15::z2leave() {
  auto m1 = needClip("puzz81.magnet.m1");
  auto magnet = timeline().findQuiet("puzz81.magnet");
  if (!m1 || !magnet || m1->currentFrame() == EMPTY_81) return;
  for (int b = 1; b <= 2; ++b) {
    auto bucket = timeline().findQuiet(n("puzz81.bucket", b));
    if (!bucket || !platform::hitTestObject(*magnet, *bucket)) continue;
    for (const char* c : {"puzz81.magnet.c1", "puzz81.magnet.c2"}) showFrame(needClip(c), 1);
    const std::string shown = n("puzz81.q", 12 + b);
    showFrame(needClip(shown), store_);
    showFrame(m1, EMPTY_81);
    buckets_[size_t(b - 1)].receive(store_);
    showBuckets81();
    if (buckets_[0].complete && buckets_[1].complete) {
      for (int k = 1; k <= 4; ++k) {
        engine::arms::disarmButton(need(n("puzz81.n", k)), "press", KEY);
        engine::arms::disarmButton(need(n("puzz81.n", k)), "release", KEY);
      }
      for (const char* button : {"puzz81.b1", "puzz81.b2"})
        engine::arms::disarmButton(need(button), "press", KEY);
      slide_.cancel();
      if (timeline().currentLabel() == "zoom81") enablefalse();
      arms().skip.solvedByPlay(5, 200);
    }
    views().laterWhileShown(300,
                            [this, shown] { showFrame(asClipPtr(timeline().findQuiet(shown)), EMPTY_81); });
    return;
  }
}

}  // namespace levels::level15
