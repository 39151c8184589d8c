// Level 24 hosted by the real shell, downloaded from a storage server of its own, as tables: zoom95's
// lever sorting (the windows in which each drop lever catches the riding piece and what it drops
// into, one pick-up at a time, a missed piece lost, a ride ended by a reset or by leaving the view),
// the gate of zoom57 opening with input on, the needle trap (the walk-in, struck and passed steps,
// the skip after three strikes and a re-entry, nothing moving after Home), the ending's subtitle
// spans, zoom93's move challenge at its 20th and 21st turn, the Crowbar serving twice, the Cross's
// badge, room 1's middle chest opened on its code whichever place gave its Stick, room 9's panel's
// tick saying whichever place gave its Sword, room 3's diamond panel's sign naming both rooms of its
// order, and the Lever set in from main6 and up close alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/clip_util.h"
#include "engine/level_save.h"
#include "levels/level24/agamecontainer24.h"
#include "platform/core/input.h"
#include "support/case_names.h"
#include "support/served_game.h"

namespace level24test {
namespace {

using levels::level24::Agamecontainer24;
using levels::level24::LeverSort;

constexpr const char* L = "game1.gameMc";
const std::string P = std::string(L) + ".puz95.";

class Level24Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(24));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer24* level() { return dynamic_cast<Agamecontainer24*>(g.level()); }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  // `flag` set, `view` entered afresh from another room and `check` run once it has settled.
  testing::AssertionResult afterFlag(const std::string& flag, const std::string& view,
                                     const std::string& check) {
    level()->sharedobj.set(flag);
    go("main7");
    go(view);
    return run("settle\n" + check);
  }
  // The frame place q<k> shows: its piece, 9 empty.
  testing::AssertionResult shows(int k, int piece) {
    return run("expect " + P + "q" + std::to_string(k) + " frame " + std::to_string(piece));
  }
  testing::AssertionResult enter95() {
    go("zoom95");
    return run(std::string("settle\nexpect ") + L + " label zoom95\nexpect " + P + "q9 frame 1");
  }
  testsupport::ServedGame g;
};

// Piece 1 picked up at 0 ms: 300 ms of lever and 500 ms of exchange put it on q17 at 800 ms; it
// then rides 500 ms from each of q17..q20 to the next place and 800 ms from q21..q23, and a place
// holds it from half-way into its slide there to half-way out. Each slide ends on a frame, so
// lever 1 holds it from about 2200 to 2670 ms, lever 2 to 3330, lever 3 to 4130, lever 4 to 4930.
struct Window {
  int lever;
  int afterMs;  // the drop lever pulled this long after the pick-up lever
  bool caught;
};

class Level24Windows : public Level24Play, public ::testing::WithParamInterface<Window> {};

TEST_P(Level24Windows, ADropLeverCatchesThePieceOnlyOnItsPlace) {
  const auto& c = GetParam();
  ASSERT_TRUE(enter95());
  ASSERT_TRUE(run("tap " + P + "s5\nwait " + std::to_string(c.afterMs) + "\ntap " + P + "s" +
                  std::to_string(c.lever)));
  // Caught, the piece lies in the lever's first slot and its place rides on empty.
  EXPECT_TRUE(shows(4 + c.lever, c.caught ? 1 : LeverSort::EMPTY));
  EXPECT_TRUE(shows(c.lever, LeverSort::EMPTY));
  EXPECT_TRUE(shows(LeverSort::leverPlace(c.lever), LeverSort::EMPTY));
  ASSERT_TRUE(run("settle"));
  for (int k = LeverSort::BELT; k <= LeverSort::BELT_END; ++k) EXPECT_TRUE(shows(k, LeverSort::EMPTY)) << k;
  EXPECT_TRUE(shows(4 + c.lever, c.caught ? 1 : LeverSort::EMPTY)) << "missed, the piece is gone";
  EXPECT_TRUE(shows(LeverSort::RING, LeverSort::EMPTY));
  EXPECT_FALSE(level()->leverSort().busy());
  // A ball lost off the belt's end is said to be gone until the reset, which brings it back.
  const std::string lost = std::string("expect ") + L + ".lost visible ";
  EXPECT_TRUE(run(lost + (c.caught ? "no" : "yes")));
  ASSERT_TRUE(run(std::string("tap ") + L + ".reset_btn\n" + lost + "no"));
  EXPECT_TRUE(shows(LeverSort::RING, 1));
}

INSTANTIATE_TEST_SUITE_P(Levers, Level24Windows,
                         ::testing::Values(
                             Window{1, 2100, false}, Window{1, 2250, true}, Window{1, 2600, true},
                             Window{1, 2950, false}, Window{2, 2600, false}, Window{2, 2800, true},
                             Window{2, 3250, true}, Window{2, 3450, false}, Window{3, 3450, true},
                             Window{3, 4050, true}, Window{3, 4550, false}, Window{4, 4100, false},
                             Window{4, 4300, true}, Window{4, 4850, true}, Window{4, 5100, false}),
                         [](const auto& info) {
                           return "lever" + std::to_string(info.param.lever) + "_after" +
                                  std::to_string(info.param.afterMs) + "ms";
                         });

// The gold box a riding ball is drawn in, frame by frame, is the one whose lever takes it: a pull
// on that lever at any of those frames, the ball resting in the box or passing through, catches
// it. Drawn in a box is nearer that box's belt place than any other place; half-way between two,
// it is in neither.
TEST_F(Level24Play, ADropLeverTakesTheBallInEveryFrameItIsDrawnInItsBox) {
  ASSERT_TRUE(enter95());
  auto place = [this](int k) { return level()->timeline().findQuiet("puz95.q" + std::to_string(k)); };
  std::vector<double> homeX(LeverSort::PLACES + 1, 0);
  for (int k = LeverSort::BELT; k <= LeverSort::BELT_END; ++k)
    homeX[size_t(k)] = place(k)->localToGlobal({0, 0}).x;
  auto boxOfBall = [&] {
    for (int k = LeverSort::BELT; k <= LeverSort::BELT_END; ++k) {
      auto q = engine::asClipPtr(place(k));
      if (q->currentFrame() == LeverSort::EMPTY) continue;
      const double x = q->localToGlobal({0, 0}).x;
      int nearest = LeverSort::BELT;
      for (int j = LeverSort::BELT; j <= LeverSort::BELT_END; ++j)
        if (std::abs(homeX[size_t(j)] - x) < std::abs(homeX[size_t(nearest)] - x)) nearest = j;
      for (int j = LeverSort::BELT; j <= LeverSort::BELT_END; ++j)
        if (j != nearest && std::abs(homeX[size_t(j)] - x) == std::abs(homeX[size_t(nearest)] - x)) return 0;
      const int lever = nearest - LeverSort::leverPlace(1) + 1;
      return lever >= 1 && lever <= LeverSort::LEVERS ? lever : 0;
    }
    return 0;
  };
  // One ride watched frame by frame: the box the ball is drawn in after n frames (0: none).
  ASSERT_TRUE(run("tap " + P + "s5"));
  std::vector<int> drawnIn;
  while (level()->leverSort().busy() && drawnIn.size() < 300) {
    ASSERT_TRUE(run("frames 1"));
    drawnIn.push_back(boxOfBall());
  }
  for (int k = 1; k <= LeverSort::LEVERS; ++k)
    EXPECT_GE(std::count(drawnIn.begin(), drawnIn.end(), k), 10) << "the ball never stood in box " << k;
  for (size_t n = 0; n < drawnIn.size(); ++n) {
    const int k = drawnIn[n];
    if (k == 0) continue;
    ASSERT_TRUE(run(std::string("settle\ntap ") + L + ".reset_btn\nsettle\ntap " + P + "s5\nframes " +
                    std::to_string(n + 1)));
    ASSERT_EQ(boxOfBall(), k) << "frame " << n + 1;
    ASSERT_TRUE(run("tap " + P + "s" + std::to_string(k)));
    EXPECT_TRUE(shows(4 + k, 1)) << "lever " << k << " refused the ball drawn in its box at frame " << n + 1;
  }
}

// A lever is one control: its knob, its stick and its base all take the pull.
TEST_F(Level24Play, EveryPartOfALeverTakesTheTap) {
  ASSERT_TRUE(enter95());
  const platform::HitOrder order(g.app->runtime().stage());
  for (int k = 1; k <= 5; ++k) {
    auto lever = level()->timeline().findQuiet("puz95.k" + std::to_string(k));
    auto button = level()->timeline().findQuiet("puz95.s" + std::to_string(k));
    ASSERT_NE(lever, nullptr);
    ASSERT_NE(button, nullptr);
    // In the lever picture's own coordinates: the knob's plate above the stick, the stick, the base.
    for (auto [x, y] : {std::pair{12.0, 5.0}, {12.0, 24.0}, {4.0, 37.0}, {20.0, 37.0}}) {
      const platform::DisplayObject* hit = order.leafAt(lever->localToGlobal({x, y}));
      while (hit && hit != button.get()) hit = hit->parent();
      EXPECT_EQ(hit, button.get()) << "lever " << k << " at " << x << "," << y;
    }
  }
}

// The notice of a lost ball stands clear of the board, the goal's card and the controls beside it.
TEST_F(Level24Play, TheLostBallNoticeCoversNothingItSpeaksOf) {
  ASSERT_TRUE(enter95());
  ASSERT_TRUE(run("tap " + P + "s5\nsettle\nexpect " + L + ".lost seen yes"));
  auto find = [this](const std::string& path) { return level()->timeline().findQuiet(path); };
  auto lost = find("lost");
  ASSERT_NE(lost, nullptr);
  for (const char* other : {"puz95", "goal", "reset_btn", "skip_btn", "mcVideo_05"}) {
    auto o = find(other);
    ASSERT_NE(o, nullptr) << other;
    EXPECT_FALSE(platform::hitTestObject(*lost, *o)) << "the notice covers " << other;
  }
}

// zoom94's pieces are told apart by their numbers, not by colours that repeat: each place shows
// its piece's number, and no number twice.
TEST_F(Level24Play, EachRingPieceBearsItsOwnNumber) {
  go("zoom94");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label zoom94"));
  std::set<std::string> seen;
  for (int k = 1; k <= 24; ++k) {
    auto q = engine::asClipPtr(level()->timeline().findQuiet("puz94.q" + std::to_string(k)));
    ASSERT_NE(q, nullptr) << k;
    std::string number;
    for (const auto& child : q->children())
      if (auto t = std::dynamic_pointer_cast<platform::TextField>(child); t && t->visible()) number = t->text();
    EXPECT_EQ(number, std::to_string(q->currentFrame())) << "q" << k;
    seen.insert(number);
  }
  EXPECT_EQ(seen.size(), 24u);
}

// A lever that already holds a piece fills its second slot; the ring turns during a ride, but a
// second pick-up waits for the ride's end.
TEST_F(Level24Play, TheSecondPieceFillsTheSecondSlotAndPickUpsWaitForTheRide) {
  ASSERT_TRUE(enter95());
  ASSERT_TRUE(run("tap " + P + "s5\nwait 2450\ntap " + P + "s1"));
  ASSERT_TRUE(shows(5, 1));
  // Mid-ride: the turn brings piece 8 to the pick-up place, whose lever does nothing yet.
  ASSERT_TRUE(run("tap " + P + "s6\ntap " + P + "s5\nwait 900"));
  EXPECT_TRUE(shows(LeverSort::RING, 8));
  EXPECT_TRUE(shows(LeverSort::BELT, LeverSort::EMPTY));
  ASSERT_TRUE(run("settle\ntap " + P + "s5\nwait 2450\ntap " + P + "s1"));
  EXPECT_TRUE(shows(1, 8));
  EXPECT_TRUE(shows(5, 1));
  // Both slots full: the third piece rides past lever 1.
  ASSERT_TRUE(run("settle\ntap " + P + "s6\ntap " + P + "s5\nwait 2450\ntap " + P + "s1"));
  EXPECT_TRUE(shows(LeverSort::leverPlace(1), 7));
  ASSERT_TRUE(run("settle"));
  EXPECT_TRUE(shows(1, 8));
  EXPECT_TRUE(shows(5, 1));
}

// The lift lever that lifts nothing says why, beside its rule: a ride still under way, or the top
// slot empty; a lift that lifts says nothing.
TEST_F(Level24Play, ALiftThatLiftsNothingSaysWhy) {
  ASSERT_TRUE(enter95());
  const std::string at = std::string(L) + ".";
  ASSERT_TRUE(run("expect " + at + "liftrule seen yes"));
  auto says = [&](bool empty, bool busy) {
    return run("expect " + at + "lift_empty visible " + (empty ? "yes" : "no") + "\nexpect " + at +
               "lift_busy visible " + (busy ? "yes" : "no"));
  };
  ASSERT_TRUE(run("tap " + P + "s5\nwait 1500"));
  EXPECT_TRUE(says(false, false)) << "the first lift lifts";
  // Mid-ride, a ball turned into the top slot: one at a time.
  ASSERT_TRUE(run("tap " + P + "s6\ntap " + P + "s5"));
  EXPECT_TRUE(says(false, true));
  EXPECT_TRUE(run("expect " + at + "lift_busy seen yes"));
  ASSERT_TRUE(run("settle"));
  EXPECT_TRUE(says(false, false)) << "the answer stands a moment only";
  // The ride over, the top slot emptied by a turn back: nothing to lift.
  ASSERT_TRUE(run("7x tap " + P + "s6"));
  ASSERT_TRUE(shows(LeverSort::RING, LeverSort::EMPTY));
  ASSERT_TRUE(run("tap " + P + "s5"));
  EXPECT_TRUE(says(true, false));
  ASSERT_TRUE(run("tap " + P + "s6\ntap " + P + "s5"));
  EXPECT_TRUE(says(false, false)) << "a ball in the top slot, the belt still: it lifts";
  EXPECT_TRUE(level()->leverSort().busy());
  // Solved, the board says so in place of its rules, the lift's among them.
  EXPECT_TRUE(afterFlag("puzzlesolved90", "zoom95", "expect " + at + "liftrule visible no"));
}

// main3's star tablet, a plain knob until the four star rings are seen, says so at a tap; open, it
// shows the code and says nothing.
TEST_F(Level24Play, TheStarTabletSaysWhatItWaitsFor) {
  const std::string sign = std::string(L) + ".tablet75_waiting";
  go("zoom75");
  ASSERT_TRUE(run("settle\nexpect " + sign + " visible no\ntap " + L + ".tablet75\nexpect " + sign + " seen yes"));
  ASSERT_TRUE(run("wait 3000\nexpect " + sign + " visible no"));
  ASSERT_TRUE(afterFlag("puzzlesolved97", "zoom75",
                        std::string("expect ") + L + ".puz75 frame 10\ntap " + L + ".tablet75\nexpect " + sign +
                            " visible no"));
}

// Each room after main2 shows the way back it was entered by; the way on into it shows only once it
// has been gone the first time (the Key's drop, the trap, the Stone), and then leads there.
TEST_F(Level24Play, TheWaysBackShowAndTheWaysOnShowOnceGone) {
  struct Way {
    const char* room;
    const char* back;
    const char* on;
    const char* gone;
  };
  const Way ways[] = {{"main5", "main2", "main6", "puzzlesolved100"},
                      {"main6", "main5", "main7", "puzzlesolved50"},
                      {"main2", "bmain1", "main5", "puzzlesolved27"}};
  for (const Way& w : ways) {
    SCOPED_TRACE(w.room);
    const std::string room = std::string(L) + ".";
    go(w.room);
    ASSERT_TRUE(run("settle\nexpect " + room + w.back + " visible yes\nexpect " + room + w.on + " visible no"));
    level()->sharedobj.set(w.gone);
    go("main7");
    go(w.room);
    ASSERT_TRUE(run("settle\nexpect " + room + w.on + " visible yes\ntap " + room + w.on + "\nsettle\nexpect " + L +
                    " label " + w.on));
  }
  go("main7");
  ASSERT_TRUE(run("settle\ntap " + std::string(L) + ".main6\nsettle\nexpect " + L + " label main6"));
}

// Room 2's middle doorway, shut until the Key is in zoom27: a tap on it, Key plate and all, says it
// is shut for now; once the Key is in, the plate and the cover go and the open way takes the tap.
TEST_F(Level24Play, RoomTwosShutDoorwaySaysSoAndItsPlateGoesOnceTheKeyIsIn) {
  const std::string room = std::string(L) + ".";
  go("main2");
  ASSERT_TRUE(run("settle\nexpect " + room + "shut5 seen yes\nexpect " + room +
                  "shut5_waiting visible no\ntap " + room + "shut5\nexpect " + room +
                  "shut5_waiting visible yes\nexpect " + L + " label main2"));
  ASSERT_TRUE(afterFlag("puzzlesolved27", "main2",
                        "expect " + room + "shut5 visible no\nexpect " + room + "main5 tappable yes"));
}

// A keepsake shut in a box is named only once the box is open, and no more once it is taken: room
// 4's waves plate (opened by the turning board) and room 10's chest (its lock).
TEST_F(Level24Play, AShutBoxNamesItsKeepsakeOnlyOnceOpen) {
  struct Box {
    const char* view;
    const char* opened;
    const char* taken;
  };
  const std::string words = std::string(L) + ".keepsake";
  for (const Box& b :
       {Box{"zoom63", "puzzlesolved86", "obj44_taken"}, Box{"zoom69", "puzzlesolved69", "obj43_taken"}}) {
    SCOPED_TRACE(b.view);
    go(b.view);
    ASSERT_TRUE(run("settle\nexpect " + words + " visible no"));
    ASSERT_TRUE(afterFlag(b.opened, b.view, "expect " + words + " seen yes"));
    ASSERT_TRUE(afterFlag(b.taken, b.view, "expect " + words + " visible no"));
  }
}

// zoom95 solved (here skipped) opens zoom57, whose reward plays with input on.
TEST_F(Level24Play, TheGateOfZoom57OpensWithInputOn) {
  ASSERT_TRUE(enter95());
  ASSERT_TRUE(run(std::string("tap ") + L + ".skip_btn\nsettle\ntap " + L +
                  ".mcSkip.btn1\nframes 2\nexpect " + L + " label zoom57"));
  EXPECT_TRUE(level()->sharedobj.flag("puzzlesolved90"));
  EXPECT_TRUE(level()->sharedobj.flag("puz5_var5"));
  EXPECT_GT(level()->needClip("puz57")->currentFrame(), 1) << "the reward plays";
  EXPECT_FALSE(level()->inputLocked());
  ASSERT_TRUE(run("settle\nexpect " + std::string(L) + ".puz57.obj34 visible yes"));
  // Back on zoom95 the solved picture stands, and the puzzle stays.
  go("zoom95");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label zoom95\nexpect " + L +
                  ".puz95 frame 2\nexpect " + P + "q1 visible no"));
}

// A reset, or leaving the view, ends a ride: the start layout is back and nothing moves on.
TEST_F(Level24Play, AResetOrALeaveEndsTheRide) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left" : "reset");
    ASSERT_TRUE(enter95());
    ASSERT_TRUE(run("tap " + P + "s5\nwait 2000"));
    ASSERT_TRUE(level()->leverSort().busy());
    if (leave) {
      ASSERT_TRUE(run(std::string("tap ") + L + ".downbtn2\nsettle\nexpect " + L + " label main7"));
      ASSERT_TRUE(enter95());
    } else {
      ASSERT_TRUE(run(std::string("tap ") + L + ".reset_btn"));
    }
    ASSERT_TRUE(run("wait 6000"));
    EXPECT_FALSE(level()->leverSort().busy());
    for (int k = 1; k <= LeverSort::PLACES; ++k)
      EXPECT_TRUE(shows(k, LeverSort::startLayout()[size_t(k)])) << "q" << k;
    go("main7");
    ASSERT_TRUE(run("settle"));
  }
}

// The needle trap of main5: after the 2000 ms walk-in (input off) each press starts a step that the
// needle above it strikes or not, by when it starts. A strike puts the man back at the start; the
// third shows the skip, which stays after the trap is entered again. Home ends the needles.
struct StepCase {
  int framesAfterWalkIn;
  bool passes;
};

class Level24Trap : public Level24Play, public ::testing::WithParamInterface<StepCase> {
 protected:
  std::string trap(const std::string& child) { return std::string(L) + ".greece_trap." + child; }
  // The walk-in, then the first step `frames` after it.
  testing::AssertionResult firstStep(int frames) {
    return run("tap " + trap("sn_arrw") + "\nwait 2000\nsettle\nframes " + std::to_string(frames) + "\ntap " +
               trap("sn_arrw") + "\nsettle");
  }
};

TEST_P(Level24Trap, AStepPassesOrIsStruckByWhenItStarts) {
  const auto& c = GetParam();
  go("main5");
  // The step's rule stands beside its button.
  ASSERT_TRUE(run("settle\nexpect " + trap("rules") + " seen yes\ntap " + trap("sn_arrw") + "\nframes 2"));
  EXPECT_TRUE(level()->inputLocked()) << "the walk-in takes input";
  ASSERT_TRUE(run("expect " + trap("man1.body") + " visible yes"));
  ASSERT_TRUE(run("wait 2000\nexpect " + trap("q1.man") + " visible yes"));
  // One man: the walk-in hands him over to the first spot and leaves no figure behind.
  EXPECT_TRUE(run("expect " + trap("man1.body") + " visible no"));
  EXPECT_FALSE(level()->inputLocked());
  ASSERT_TRUE(
      run("settle\nframes " + std::to_string(c.framesAfterWalkIn) + "\ntap " + trap("sn_arrw") + "\nsettle"));
  EXPECT_EQ(run(std::string("expect ") + L + ".texter visible yes"), !c.passes);
  EXPECT_EQ(run("expect " + trap("q2.man") + " visible yes"), c.passes) << "the man waits at the next spot";
  EXPECT_EQ(level()->trapPresses(), c.passes ? 2 : 0);
  EXPECT_EQ(level()->sharedobj.text("gtrapcount"), c.passes ? "" : "1");
  if (c.passes) return;
  // The panel stands over the room (its keepsake still lying there) and says the man is back at
  // the start, where he stands once it is closed: the next press is the walk-in again.
  EXPECT_TRUE(
      run(std::string("expect ") + L + ".texter.again seen yes\nexpect " + L + ".texter.try_btn seen yes"));
  ASSERT_TRUE(run(std::string("tap ") + L + ".texter.try_btn\nsettle\nexpect " + trap("man1") +
                  " frame 1\nexpect " + trap("man1.body") + " seen yes\ntap " + trap("sn_arrw") +
                  "\nframes 2"));
  EXPECT_TRUE(level()->inputLocked()) << "the walk-in again";
}

INSTANTIATE_TEST_SUITE_P(Steps, Level24Trap,
                         ::testing::Values(StepCase{8, true}, StepCase{30, false}, StepCase{48, true}),
                         [](const auto& info) {
                           return "step" + std::to_string(info.param.framesAfterWalkIn) +
                                  "FramesAfterTheWalkIn";
                         });

TEST_F(Level24Trap, TheSkipShowsFromTheThirdStrikeAndAfterReentryAndHomeStopsTheNeedles) {
  for (int strike = 1; strike <= 3; ++strike) {
    SCOPED_TRACE(strike);
    // Each entry starts the needles afresh, so the same start is struck each time.
    go("main4");
    go("main5");
    ASSERT_TRUE(run("settle"));
    EXPECT_TRUE(run(std::string("expect ") + L + ".tskip1 visible no"));
    ASSERT_TRUE(firstStep(30));
    ASSERT_TRUE(
        run(std::string("expect ") + L + ".texter visible yes\ntap " + L + ".texter.try_btn\nsettle"));
  }
  EXPECT_TRUE(run(std::string("expect ") + L + ".tskip1 visible yes"));
  go("main4");
  go("main5");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + ".tskip1 visible yes"));
  ASSERT_TRUE(level()->needlesMoving());
  // Home: the needles stand still from then on.
  auto needle = level()->need("greece_trap.needle1");
  ASSERT_NE(needle, nullptr);
  const double before = needle->y();
  ASSERT_TRUE(run("frames 3"));
  EXPECT_NE(needle->y(), before) << "the needles move by code";
  ASSERT_TRUE(run(std::string("tap ") + L +
                  ".mcGamePlayUiContainer.gamePlayUI.Home_btn\nsettle\nexpect . label Levels"));
  const double y = needle->y();
  ASSERT_TRUE(run("wait 2000"));
  EXPECT_EQ(needle->y(), y);
}

// The arrow stays down from a press the trap takes until the man waits for the next one: the walk
// starts a moment after the press. A strike brings it up with the man back at the start.
TEST_F(Level24Trap, TheArrowStaysDownWhileTheManMoves) {
  go("main5");
  const std::string held = trap("sn_held");
  const std::string arrow = trap("sn_arrw");
  ASSERT_TRUE(run("settle\nexpect " + held + " visible no\ntap " + arrow));
  EXPECT_TRUE(run("expect " + held + " seen yes")) << "down at the press";
  ASSERT_TRUE(run("wait 1900\nexpect " + held + " visible yes\nwait 100\nsettle"));
  EXPECT_TRUE(run("expect " + held + " visible no")) << "up once he waits at the first spot";
  // Struck on the first step: up again, the man back at the start.
  ASSERT_TRUE(run("frames 30\ntap " + arrow + "\nexpect " + held + " visible yes\nsettle"));
  ASSERT_TRUE(run(std::string("expect ") + L + ".texter visible yes"));
  EXPECT_TRUE(run("expect " + held + " visible no"));
  // A step that passes (the trap entered afresh): up at the next spot, down at the next press.
  go("main4");
  go("main5");
  ASSERT_TRUE(run("settle"));
  ASSERT_TRUE(firstStep(8));
  ASSERT_EQ(level()->trapPresses(), 2);
  EXPECT_TRUE(run("expect " + held + " visible no"));
  ASSERT_TRUE(run("tap " + arrow + "\nexpect " + held + " visible yes"));
}

// The trap's rule in words: a press while the needle over him rises passes, at every spot; the
// fast needle of spot 2 pressed while it falls strikes (the needle is tested a moment after the
// press, by when a falling one is down).
class Level24TrapRule : public Level24Trap {
 protected:
  double needleY(int k) { return level()->need("greece_trap.needle" + std::to_string(k))->y(); }
  // Frame by frame until needle k has moved `rising` ? up : down for three frames, clear of its
  // ends by `margin` (y 0 is its top).
  testing::AssertionResult waitFor(int k, bool rising, double margin) {
    int run1 = 0;
    double y = needleY(k);
    for (int f = 0; f < 600; ++f) {
      if (auto r = run("frames 1"); !r) return r;
      const double now = needleY(k);
      const bool up = now < y;
      run1 = (up == rising && now != y) ? run1 + 1 : 0;
      y = now;
      if (run1 >= 3 && y > margin && y < 180 - margin) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "needle " << k << " never moved so";
  }
  testing::AssertionResult press() { return run("tap " + trap("sn_arrw") + "\nsettle"); }
};

TEST_F(Level24TrapRule, PressedWhileTheNeedleOverHimRisesEachStepPasses) {
  go("main5");
  ASSERT_TRUE(run("settle\ntap " + trap("sn_arrw") + "\nwait 2000\nsettle"));
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(waitFor(k, true, 25));
    ASSERT_TRUE(press());
    ASSERT_TRUE(run(std::string("expect ") + L + ".texter visible no"));
    EXPECT_EQ(level()->trapPresses(), k + 1);
  }
  EXPECT_TRUE(level()->sharedobj.flag("puzzlesolved100"));
}

// The man walks from the start to the first spot and on to the next, a little further on each
// frame: he sets off on the frame after the press, and no frame moves him more than a stride. A
// step drawn along its frames as numbered jumped him a third of the way at each of its tests.
TEST_F(Level24TrapRule, TheManWalksToEachSpotAndSetsOffAtThePress) {
  // The stage x of the figure shown, -1 when none is.
  auto shownX = [this]() {
    for (const char* path : {"greece_trap.man1.body", "greece_trap.q1.man.body", "greece_trap.q2.man.body"}) {
      auto o = level()->timeline().findQuiet(path);
      bool shown = bool(o);
      for (const platform::DisplayObject* p = o.get(); p && shown; p = p->parent()) shown = p->visible();
      if (shown) return o->localToGlobal({0, 0}).x;
    }
    return -1.0;
  };
  go("main5");
  ASSERT_TRUE(run("settle"));
  const double start = shownX();
  ASSERT_GE(start, 0);
  // {the walk-in, the first step}: each ends where the next spot's man stands.
  for (int walk = 0; walk < 2; ++walk) {
    SCOPED_TRACE(walk ? "the first step" : "the walk-in");
    if (walk) {
      ASSERT_TRUE(waitFor(1, true, 25));
    }
    const double from = shownX();
    ASSERT_TRUE(run("tap " + trap("sn_arrw") + "\nframes 1"));
    EXPECT_GE(shownX() - from, 1.0) << "the press moved nothing";
    double x = shownX(), stride = 0;
    std::string path = std::to_string(int(from)) + " " + std::to_string(int(x));
    for (int f = 0; f < 90; ++f) {
      ASSERT_TRUE(run("frames 1"));
      const double now = shownX();
      ASSERT_GE(now, 0) << "no man shown on frame " << f;
      EXPECT_GE(now, x - 0.5) << "he stepped back on frame " << f;
      stride = std::max(stride, now - x);
      if (now != x) path += " " + std::to_string(int(now));
      x = now;
    }
    EXPECT_LE(stride, 16.0) << "he jumped: " << path;
    EXPECT_GT(x - from, 100.0) << "he did not reach the next spot";
  }
  EXPECT_EQ(level()->trapPresses(), 2);
  EXPECT_TRUE(run(std::string("expect ") + L + ".texter visible no"));
}

TEST_F(Level24TrapRule, PressedWhileTheFastNeedleOverHimFallsTheStepIsStruck) {
  go("main5");
  ASSERT_TRUE(run("settle\ntap " + trap("sn_arrw") + "\nwait 2000\nsettle"));
  ASSERT_TRUE(waitFor(1, true, 25));
  ASSERT_TRUE(press());
  ASSERT_EQ(level()->trapPresses(), 2);
  ASSERT_TRUE(waitFor(2, false, 25));
  ASSERT_TRUE(press());
  EXPECT_TRUE(run(std::string("expect ") + L + ".texter visible yes"));
  EXPECT_EQ(level()->sharedobj.text("gtrapcount"), "1");
}

// A board entered again once solved says so where its rule stood and gives no hint; its skip,
// reset and video stay, as on every entry.
struct SolvedBoard {
  int zoom;
  const char* solved;
  const char* hint;  // "" none
  bool rules;        // the board has its rule in words
};

class Level24SolvedBoards : public Level24Play, public ::testing::WithParamInterface<SolvedBoard> {};

TEST_P(Level24SolvedBoards, SaySolvedAndGiveNoHint) {
  const auto& c = GetParam();
  const std::string z = "zoom" + std::to_string(c.zoom);
  const std::string at = std::string(L) + ".";
  // Unsolved: the rule shows, not the words of done.
  level()->sharedobj.set("chall_var2");
  level()->sharedobj.set("chall_var3");
  go(z);
  ASSERT_TRUE(run("settle\nexpect " + at + "solved visible no"));
  if (c.rules) {
    EXPECT_TRUE(run("expect " + at + "rules visible yes"));
  }
  if (*c.hint) {
    EXPECT_TRUE(run("expect " + at + c.hint + " visible yes"));
  }
  go("main1");
  level()->sharedobj.set(c.solved);
  go(z);
  ASSERT_TRUE(run("settle\nexpect " + at + "solved seen yes"));
  if (c.rules) {
    EXPECT_TRUE(run("expect " + at + "rules visible no"));
  }
  if (*c.hint) {
    EXPECT_TRUE(run("expect " + at + c.hint + " visible no"));
  }
  EXPECT_TRUE(run("expect " + at + "skip_btn visible yes"));
  EXPECT_TRUE(run("expect " + at + "challenge_mc visible no"));
  EXPECT_TRUE(run("expect " + at + "solved text \"Solved. Nothing is left to do on this board.\""));
}

INSTANTIATE_TEST_SUITE_P(Boards, Level24SolvedBoards,
                         ::testing::Values(SolvedBoard{91, "puzzlesolved82", "mcHint_23", true},
                                           SolvedBoard{92, "puzzlesolved84", "mcHint_24", true},
                                           SolvedBoard{93, "puzzlesolved86", "mcHint_25", false},
                                           SolvedBoard{94, "puzzlesolved88", "mcHint_26", true},
                                           SolvedBoard{95, "puzzlesolved90", "", true}),
                         [](const auto& info) { return "zoom" + std::to_string(info.param.zoom); });

// The ending's subtitles: each stands inside its own cue's span and nowhere else.
TEST_F(Level24Play, EachSubtitleStandsOnlyInItsCuesSpan) {
  const auto& cues = levels::level24::endingCueFrames();
  go("main8");
  const std::string promo = std::string(L) + ".promo";
  for (size_t k = 0; k < cues.size(); ++k) {
    SCOPED_TRACE(k + 1);
    const int from = cues[k], to = k + 1 < cues.size() ? cues[k + 1] - 1 : from + 20;
    ASSERT_TRUE(run("wait-until " + promo + " frame " + std::to_string(from + 1) + ".." +
                    std::to_string(to - 1) + " within 30000"));
    for (size_t j = 0; j < cues.size(); ++j)
      EXPECT_TRUE(
          run("expect " + promo + ".txt" + std::to_string(j + 1) + " visible " + (j == k ? "yes" : "no")))
          << "txt" << j + 1;
  }
}

// Each line of the ending stands as long as the others, from 1.5 s to 20 s as its cues' spans ran,
// and moves on by itself; a tap on the story says so, and the line stays.
TEST_F(Level24Play, ATapOnTheEndingSaysItMovesOnByItself) {
  go("main8");
  auto promo = [this] { return level()->needClip("promo"); };
  // The subtitle shown, 0 when none.
  auto line = [&] {
    for (int k = 1; k <= int(levels::level24::endingCueFrames().size()); ++k)
      if (auto t = promo()->findQuiet("txt" + std::to_string(k)); t && t->visible()) return k;
    return 0;
  };
  bool tapped = false;
  for (int f = 0; f < 9000 && level() && level()->timeline().currentLabel() == "main8"; ++f) {
    if (!tapped && line() > 0) {
      // Mid-line: the tap's answer shows and the same line stays.
      ASSERT_TRUE(run("frames 30"));
      const int shown = line();
      ASSERT_TRUE(run(std::string("tap ") + L + ".promo\nexpect " + L + ".story_tap seen yes"));
      EXPECT_EQ(line(), shown) << "a tap moved the story on";
      tapped = true;
    }
    ASSERT_TRUE(run("frames 1"));
  }
  EXPECT_TRUE(tapped);
  ASSERT_TRUE(run("expect " + std::string(L) + " label cong"));
}

// zoom93's move challenge: turns that bring their lines back round (rows in 3, columns in 4) count
// like any other, then the solver's 10 turns. Ten of them first put the solve on the 20th turn,
// which pays; eleven put it on the 21st, past the limit, which pays nothing.
struct TurnsCase {
  const char* name;
  std::vector<std::pair<int, int>> wasted;  // button, presses: each brings its line back round
  bool pays;
};

class Level24Turns : public Level24Play, public ::testing::WithParamInterface<TurnsCase> {};

TEST_P(Level24Turns, TheTwentiethTurnPaysAndTheTwentyFirstDoesNot) {
  const TurnsCase& c = GetParam();
  go("zoom93");
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\ntap ${L}.challenge_mc.accept_btn\nsettle\n"
          "expect save 02-cryptworkle.conf tcoin 25"));
  int turns = 0;
  for (auto [button, presses] : c.wasted)
    for (int k = 0; k < presses; ++k, ++turns)
      ASSERT_TRUE(run("tap ${L}.puz93.n" + std::to_string(button) + "\nsettle")) << turns;
  ASSERT_TRUE(run("expect ${L}.chtimeText text \"" + std::to_string(20 - turns) + "\""));
  ASSERT_TRUE(run("include " + testsupport::sourcePath("tests/walkthroughs/level24/puz93.solution.walk") +
                  "\nwait-until ${L} label zoom36 within 5000\nsettle"));
  EXPECT_TRUE(run(std::string("expect save 02-cryptworkle.conf tcoin ") + (c.pays ? "75" : "25")));
}

INSTANTIATE_TEST_SUITE_P(Limit, Level24Turns,
                         ::testing::Values(TurnsCase{"solvedOnTheTwentieth", {{1, 3}, {2, 3}, {5, 4}}, true},
                                           TurnsCase{
                                               "solvedOnTheTwentyFirst", {{1, 3}, {5, 4}, {6, 4}}, false}),
                         testsupport::CaseName());

// The Crowbar (5) serves twice, on zoom6's box and on the Skull's item view (iner2, item 7), in
// either order: after the first use it is back in the strip, after the second it is gone.
class Level24Crowbar : public Level24Play, public ::testing::WithParamInterface<bool> {};

TEST_P(Level24Crowbar, ServesTwiceInEitherOrderThenLeaves) {
  const bool boxFirst = GetParam();
  g.app->runtime().dispatch([&] {
    level()->views().strip.putInSlot(1, 5, "obj5_taken");
    level()->views().strip.putInSlot(2, 7, "obj7_taken");
  });
  const std::string box = "settle\ndrag item:5 to ${L}.puz6\nsettle";
  const std::string skull = "tap item:7\nsettle\nexpect ${L} label iner2\ndrag item:5 to ${L}.cp2\nsettle";
  // Its badge in the strip counts the uses it has left.
  auto badge = [&](const char* left) {
    return run(std::string("expect ") + L + "." + level()->views().strip.slotPathForItem(5) + ".uses text \"" +
               left + "\"");
  };
  EXPECT_TRUE(badge("\u00d72"));
  for (int use = 1; use <= 2; ++use) {
    const bool onBox = (use == 1) == boxFirst;
    go(onBox ? "zoom6" : "main2");
    ASSERT_TRUE(run(std::string("set L game1.gameMc\nsettle\n") + (onBox ? box : skull))) << use;
    EXPECT_TRUE(run(std::string("expect item:5 ") + (use == 1 ? "present" : "absent"))) << "use " << use;
    if (use == 1) {
      EXPECT_TRUE(badge("\u00d71")) << "one place left";
    }
    if (!onBox) {
      ASSERT_TRUE(run("tap ${L}.closeBtn\nsettle"));
    }
  }
}

// The Cross (22) serves zoom18's clue and zoom19's: its badge counts down with each and goes once
// none is left, and the Cross stays in the strip until both their locks are open.
TEST_F(Level24Play, TheCrossBadgeCountsItsPlacesLeft) {
  g.app->runtime().dispatch([&] { level()->views().strip.putInSlot(1, 22, "obj22_taken"); });
  auto badge = [&](const char* left) {
    return run(std::string("expect ") + L + "." + level()->views().strip.slotPathForItem(22) + ".uses text \"" +
               left + "\"");
  };
  EXPECT_TRUE(badge("\u00d72"));
  go("zoom18");
  ASSERT_TRUE(run("set L game1.gameMc\nsettle\ndrag item:22 to ${L}.puz18\nsettle\nexpect item:22 present"));
  EXPECT_TRUE(badge("\u00d71"));
  // Laid again on a clue already read, it has no more places than before.
  ASSERT_TRUE(run("drag item:22 to ${L}.puz18\nsettle"));
  EXPECT_TRUE(badge("\u00d71"));
  go("zoom19");
  ASSERT_TRUE(run("settle\ndrag item:22 to ${L}.puz19\nsettle\nexpect item:22 present"));
  // Both places served: it stays, to be laid again until both locks are open, with no "×0" on it.
  const std::string slot = std::string(L) + "." + level()->views().strip.slotPathForItem(22);
  EXPECT_TRUE(run("expect " + slot + ".uses visible no"));
  EXPECT_TRUE(run("expect " + slot + ".usesdisc visible no"));
  EXPECT_TRUE(run("expect " + slot + " seen yes"));
}

// Room 1's middle chest (zoom7, code 4 5 2) gives the Stick that also lies in a niche: taken there
// first, the chest still answers a tap and its code, and opens onto that Stick's "already found"
// tick; taken from the chest itself, the tick stands there once it is gone. Either way the opened
// chest, its Stick held, leaves the room's hot-spots with its tick in its place. The niche is ticked
// only while its own emptying is what happened there (the chest shut); once the chest is open it
// stands unticked and untagged, open to a tap that shows it empty.
struct ChestCase {
  const char* name;
  bool fromNiche;
};

class Level24Chest : public Level24Play, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(Level24Chest, OpensOnItsCodeAndShowsItsStickFound) {
  const auto& c = GetParam();
  const std::string R = std::string(L) + ".";
  level()->sharedobj.set("i5_hit");
  level()->sharedobj.set("puzzlesolved6");
  go("main1");
  ASSERT_TRUE(run("settle"));
  if (c.fromNiche) {
    ASSERT_TRUE(run("tap " + R + "zoom3\nsettle\ntap " + R + "obj3\nsettle\ntap " + R +
                    "downbtn2\nsettle\nexpect " + L + " label main1"));
  }
  EXPECT_TRUE(run("expect " + R + "zoom7 visible yes")) << "the chest answers a tap";
  EXPECT_TRUE(run("expect " + R + "zoom7_spent visible no"));
  // Emptied by the player, the niche is ticked and no tap leads there; untouched, it is neither.
  EXPECT_EQ(run("expect " + R + "zoom3_spent seen yes"), c.fromNiche);
  EXPECT_EQ(run("expect " + R + "zoom3 tappable yes"), !c.fromNiche);
  ASSERT_TRUE(run("tap game1.gameMc.zoom7\nsettle\nexpect game1.gameMc label zoom7\n3x tap game1.gameMc.puz7.q1\n4x tap game1.gameMc.puz7.q2\n"
                  "tap game1.gameMc.puz7.q3\ntap game1.gameMc.lock1\nsettle"));
  EXPECT_TRUE(level()->sharedobj.flag("puzzlesolved7")) << "its code opens it";
  if (c.fromNiche) {
    EXPECT_TRUE(run("expect " + R + "puz7.obj3 visible no"));
    EXPECT_TRUE(run("expect " + R + "puz7.found seen yes"));
    EXPECT_TRUE(run("expect " + R + "puz7.found.item frame 3"));
    // Its words say it holds nothing new, not a bare "already found" nor a Stick taken from it.
    EXPECT_TRUE(
        run("expect " + R +
            "puz7.found.found text \"Nothing new: this chest was a second way to the Stick you hold.\""));
  } else {
    EXPECT_TRUE(run("expect " + R + "puz7.found visible no")) << "the Stick itself lies there";
    ASSERT_TRUE(run("tap game1.gameMc.puz7.obj3\nsettle\nexpect item:3 present"));
  }
  ASSERT_TRUE(run("tap game1.gameMc.downbtn2\nsettle\nexpect game1.gameMc label main1"));
  EXPECT_TRUE(run("expect " + R + "zoom7 visible no"));
  EXPECT_TRUE(run("expect " + R + "zoom7_spent seen yes"));
  // The chest open, the niche bears no tick nor tag, and a tap shows it empty, as it stays after.
  EXPECT_TRUE(run("expect " + R + "zoom3_spent visible no"));
  ASSERT_TRUE(run("tap " + R + "zoom3\nsettle\nexpect " + L + " label zoom3\nexpect " + R +
                  "obj3 visible no\ntap " + R + "downbtn2\nsettle\nexpect " + R +
                  "zoom3_spent visible no\nexpect " + R + "zoom3 tappable yes"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Level24Chest,
                         ::testing::Values(ChestCase{"stickFromTheNiche", true}, ChestCase{"stickFromTheChest", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Room 9's press panel (zoom62) gives the Sword that room 4's moon seal (zoom37) gives too, under one
// key: taken from the seal, the panel is ticked on arrival and its tick points back to the seal's
// room; taken from the panel itself, by its ten presses, the tick stands alone.
struct SwordCase {
  const char* name;
  const char* solved;  // the flag of the place that gave the Sword
  bool pointsBack;
};

class Level24Sword : public Level24Play, public ::testing::WithParamInterface<SwordCase> {};

TEST_P(Level24Sword, ThePanelsTickSaysWhereItsSwordCameFrom) {
  const auto& c = GetParam();
  level()->sharedobj.set("obj39_taken");
  level()->sharedobj.set(c.solved);
  go("main9");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label main9"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".zoom62 visible no"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".zoom62_spent seen yes"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".zoom62_spent.item frame 39"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".zoom62_spent.from seen " + (c.pointsBack ? "yes" : "no")));
}

INSTANTIATE_TEST_SUITE_P(Cases, Level24Sword,
                         ::testing::Values(SwordCase{"fromTheMoonSeal", "puzzlesolved37", true},
                                           SwordCase{"fromThePanel", "puzzlesolved62", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Room 3's diamond panel waits for its order, which room 2's tablet shows and room 4's moon seal's
// paper gives alike: its sign names both rooms, and it goes once the order is known either way.
TEST_F(Level24Play, TheDiamondPanelsSignNamesBothRoomsOfItsOrder) {
  go("zoom31");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label zoom31"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".puz31_unarmed seen yes"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".puz31_unarmed text \"Not ready: its clue is in Room 2, Room 4.\""));
  level()->sharedobj.set("puzzlesolved96");
  go("main3");
  go("zoom31");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label zoom31"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".puz31_unarmed visible no"));
}

// The Lever (40) goes into main6's socket from the room and from the socket's close-up alike: taken
// once, under the one flag, and the door opens; a second Lever-less visit takes nothing more.
class Level24Lever : public Level24Play, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level24Lever, GoesInFromTheRoomAndUpClose) {
  level()->sharedobj.set("obj40_taken");
  g.app->runtime().dispatch([&] { level()->views().strip.putInSlot(1, 40, "obj40_taken"); });
  go(GetParam());
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label " + GetParam()));
  ASSERT_TRUE(run(std::string("drag item:40 to ") + L + ".puz48\nsettle"));
  EXPECT_TRUE(level()->sharedobj.flag("i40_hit"));
  EXPECT_TRUE(run("expect item:40 absent"));
  go("main6");
  ASSERT_TRUE(run("settle"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".door visible no"));
  EXPECT_TRUE(level()->sharedobj.flag("puzzlesolved61"));
}

INSTANTIATE_TEST_SUITE_P(Views, Level24Lever, ::testing::Values("main6", "zoom48"),
                         [](const auto& info) { return std::string(info.param); });

// A board's panel in its room, solved or skipped, goes with a tick in its place, as every place done
// with; unsolved, it stays open to a tap and bears no tick.
struct BoardSpot {
  const char* scene;
  int board;
  const char* solvedFlag;
};

class Level24BoardSpot : public Level24Play, public ::testing::WithParamInterface<std::tuple<BoardSpot, bool>> {};

TEST_P(Level24BoardSpot, GoesTickedOnceSolved) {
  const auto& [c, solved] = GetParam();
  if (solved) level()->sharedobj.set(c.solvedFlag);
  // Arrived at from another view: a new game stands on main1 already.
  go("zoom12");
  ASSERT_TRUE(run("settle"));
  go(c.scene);
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label " + c.scene));
  const std::string spot = std::string(L) + ".zoom" + std::to_string(c.board);
  EXPECT_TRUE(run("expect " + spot + " visible " + (solved ? "no" : "yes")));
  EXPECT_TRUE(run("expect " + spot + "_spent visible " + (solved ? "yes" : "no")));
}

INSTANTIATE_TEST_SUITE_P(Boards, Level24BoardSpot,
                         ::testing::Combine(::testing::Values(BoardSpot{"main1", 91, "puzzlesolved82"},
                                                              BoardSpot{"main3", 92, "puzzlesolved84"},
                                                              BoardSpot{"main4", 93, "puzzlesolved86"},
                                                              BoardSpot{"main6", 94, "puzzlesolved88"},
                                                              BoardSpot{"main7", 95, "puzzlesolved90"}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return "zoom" + std::to_string(std::get<0>(info.param).board) +
                                  (std::get<1>(info.param) ? "_solved" : "_unsolved");
                         });

// Room 2's waves and eye locks, their codes not yet lit by the Cross: their wheels stand still and the
// check says, blinking, what they wait for; lit, the wheels turn.
class Level24CrossLock : public Level24Play, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(Level24CrossLock, TurnsOnlyOnceItsCodeIsLit) {
  const auto& [lock, lit] = GetParam();
  if (lit) level()->sharedobj.set(lock == 24 ? "puzzlesolved18" : "puzzlesolved19");
  const std::string view = "zoom" + std::to_string(lock), clip = std::string(L) + ".puz" + std::to_string(lock);
  go(view);
  ASSERT_TRUE(run("settle\nexpect " + std::string(L) + " label " + view));
  for (int k = 1; k <= 5; ++k) {
    auto wheel = level()->timeline().findQuiet("puz" + std::to_string(lock) + ".q" + std::to_string(k));
    ASSERT_NE(wheel, nullptr) << k;
    EXPECT_EQ(wheel->inputEnabled(), lit) << k;
  }
  // The Cross and its panel's sign stand by the sign while the lock waits.
  EXPECT_TRUE(run("expect " + std::string(L) + ".puz" + std::to_string(lock) + "_panel " + (lit ? "visible no" : "seen yes")));
  if (lit) {
    EXPECT_TRUE(run("tap " + clip + ".q1\nexpect " + clip + ".q1 frame 2"));
  } else {
    EXPECT_TRUE(run("expect " + clip + ".q1 frame 1\nexpect " + std::string(L) + "." + "puz" + std::to_string(lock) +
                    "_unarmed visible yes\ntap " + std::string(L) + ".lock1\nexpect " + std::string(L) + ".puz" +
                    std::to_string(lock) + "_unarmed blinking yes"));
  }
}

// A close-up shows the neighbours its picture holds at its edge as they stand, as the room's copies
// do, and takes no tap on them: room 1's chests and panels drew the stick wheel beside them empty
// with three Sticks in it.
TEST_F(Level24Play, ACloseUpShowsItsNeighboursAsTheyStand) {
  const std::vector<std::string> three = {"star_hit1", "star_hit2", "star_hit3"};
  struct Case {
    const char* view;
    std::vector<std::string> flags;
    std::vector<std::string> checks;
  } cases[] = {
      // The wheel at the top left of the sun chest and at the left of the sun panel: the holes
      // filled so far on the stage show their Sticks, the fourth stays empty.
      {"zoom4",
       three,
       {"puz10.i2 visible yes", "puz10.i3 visible yes", "puz10.i4 visible no", "puz10 tappable no"}},
      {"zoom61", three, {"puz10.i1 visible yes", "puz10.i4 visible no", "puz10 tappable no"}},
      // The sun chest open beside the star chest.
      {"zoom7", {"puzzlesolved4"}, {"puz4 frame 10", "puz4 tappable no"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    for (const auto& f : c.flags) level()->sharedobj.set(f);
    go("main1");
    go(c.view);
    std::string script = "settle\nexpect " + std::string(L) + " label " + c.view + "\n";
    for (const auto& check : c.checks) script += "expect " + std::string(L) + "." + check + "\n";
    EXPECT_TRUE(run(script));
  }
}

// A gate in its room bears its tick once its reward is taken, not once its board is solved: room 1's
// gate, opened by the ring with the Crowbar still in it, stood ticked beside the ring's own tick.
TEST_F(Level24Play, ARoomsGateIsTickedOnceItsRewardIsTaken) {
  struct Gate {
    const char* room;
    int gate;
    const char* solved;
    const char* opened;
    const char* taken;
  } gates[] = {{"main1", 5, "puzzlesolved82", "puz2_var2", "obj5_taken"},
               {"main4", 36, "puzzlesolved86", "puz4_var4", "obj24_taken"}};
  for (const auto& g : gates) {
    SCOPED_TRACE(g.room);
    const std::string clip = std::string(L) + ".puz" + std::to_string(g.gate);
    level()->sharedobj.set(g.solved);
    level()->sharedobj.set(g.opened);
    go("main7");
    go(g.room);
    EXPECT_TRUE(run("settle\nexpect " + clip + " frame 10\nexpect " + clip + ".spent visible no"));
    level()->sharedobj.set(g.taken);
    go("main7");
    go(g.room);
    EXPECT_TRUE(run("settle\nexpect " + clip + " frame 10\nexpect " + clip + ".spent seen yes"));
  }
}

// The stick wheel says, while its holes wait, that it takes four Sticks and where they lie; once
// the four are in, the words go with the holes.
TEST_F(Level24Play, TheStickWheelSaysWhatItTakesAndWhere) {
  const std::string words = std::string(L) + ".puz10.words";
  go("zoom10");
  ASSERT_TRUE(run("settle\nexpect " + std::string(L) + " label zoom10"));
  EXPECT_TRUE(run("expect " + words + " seen yes\nexpect " + words +
                  " text \"Four Sticks go in here. All four are in this room: in its niches and chests.\""));
  for (int k = 1; k <= 4; ++k) level()->sharedobj.set("star_hit" + std::to_string(k));
  level()->sharedobj.set("puzzlesolved10");
  go("main1");
  go("zoom10");
  EXPECT_TRUE(run("settle\nexpect " + std::string(L) + ".puz10 label s2\nexpect " + words + " visible no"));
}

INSTANTIATE_TEST_SUITE_P(Locks, Level24CrossLock, ::testing::Combine(::testing::Values(24, 25), ::testing::Bool()),
                         [](const auto& info) {
                           return "zoom" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "_lit" : "_dark");
                         });

INSTANTIATE_TEST_SUITE_P(Orders, Level24Crowbar, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "boxFirst" : "skullFirst");
                         });

}  // namespace
}  // namespace level24test
