// Level 23 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own, as tables: the Gear leaving the strip once its Lever is taken, the lock
// of zoom14 with and without its clue, and both challenges at their limits: zoom65's sixth and
// seventh move, zoom67's last second, and neither paying once entered again; and a Continue on
// main11 before and after its story is seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "levels/level23/agamecontainer23.h"
#include "levels/level23/level23_data.h"
#include "support/case_names.h"
#include "support/countdown_ticks.h"
#include "support/neighbour_copies.h"
#include "support/served_game.h"
#include "support/solution_taps.h"

namespace level23test {
namespace {

using levels::level23::Agamecontainer23;

class Level23Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(23));
    ASSERT_NE(level(), nullptr);
    ASSERT_TRUE(run("set L game1.gameMc\nset onPage6 yes"));
  }
  Agamecontainer23* level() { return dynamic_cast<Agamecontainer23*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  void give(int slot, int item) {
    g.app->runtime().dispatch(
        [&] { level()->views().strip.putInSlot(slot, item, "obj" + std::to_string(item) + "_taken"); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  testing::AssertionResult walk(const std::string& file) {
    return run("include " + testsupport::sourcePath("tests/walkthroughs/level23/" + file));
  }
  testing::AssertionResult coins(int n) {
    return run("expect save 02-cryptworkle.conf tcoin " + std::to_string(n));
  }
  // On a board's close-up with its challenge offer, if any, declined.
  testing::AssertionResult onBoard(const std::string& zoom) {
    go(zoom);
    if (auto r = run("settle\nexpect ${L} label " + zoom); !r) return r;
    if (run("expect ${L}.challenge_mc visible yes")) return run("tap ${L}.challenge_mc.ignore_btn\nsettle");
    return testing::AssertionSuccess();
  }
  bool inStrip(int item) { return bool(run("expect item:" + std::to_string(item) + " visible yes")); }
  testsupport::ServedGame g;
};

// The neighbours a close-up shows at its edges stand as they do in their room, taking no tap, where
// the render alone drew them as they first stood. Close-up, clip, its room, the flag.
const std::vector<testsupport::NeighbourCopy> NEIGHBOURS = {
    {"zoom6", "puz5", "main2", "puzzlesolved5"},    // Room 2's chest beside the next, opened
    {"zoom9", "puz10", "main2", "puzzlesolved10"},  // the seal above it, filled
};

TEST_F(Level23Play, ACloseUpShowsItsNeighboursAsTheRoomDoes) {
  for (const auto& c : NEIGHBOURS) EXPECT_TRUE(testsupport::neighbourStandsAsInItsRoom(g, c));
}

// The Gear's view, the plain Lever (item 4) dropped on it: closed with the Lever it gives (item 6)
// untaken the Gear stays; once item 6 is taken the Gear is spent and its view closes with it, also
// when the player leaves meanwhile and continues.
struct GearCase {
  const char* name;
  bool takeLever;
  bool leave;
  bool gearKept;
};

class Level23Gear : public Level23Play, public ::testing::WithParamInterface<GearCase> {};

TEST_P(Level23Gear, LeavesTheStripOnlyOnceTheLeverIsTaken) {
  const GearCase& c = GetParam();
  go("main2");
  give(1, levels::level23::GEAR);
  give(2, 4);
  ASSERT_TRUE(run("settle\ntap item:5\nsettle\nexpect ${L} label iner2\ndrag item:4 to ${L}.in2\nsettle"));
  // Taken, the Lever flies to the bag and the view closes itself: no Close is pressed.
  if (c.takeLever) {
    ASSERT_TRUE(run("tap ${L}.in2.obj6\nexpect ${L} label iner2\nwait-until ${L} label main2 within 4000\nsettle"));
  }
  EXPECT_EQ(save().flag("obj6_taken"), c.takeLever);
  if (c.leave) {
    ASSERT_TRUE(walk("leave.walk"));
    EXPECT_TRUE(run("expect ${L} label main2"));
  } else if (!c.takeLever) {
    ASSERT_TRUE(run("settle\nexpect ${L} label iner2\ntap ${L}.closeBtn\nsettle\nexpect ${L} label main2"));
  }
  EXPECT_EQ(inStrip(levels::level23::GEAR), c.gearKept);
  EXPECT_EQ(inStrip(6), c.takeLever);
}

INSTANTIATE_TEST_SUITE_P(Cases, Level23Gear,
                         ::testing::Values(GearCase{"closedWithoutTheLever", false, false, true},
                                           GearCase{"closedWithTheLever", true, false, false},
                                           GearCase{"leftWithoutTheLever", false, true, true},
                                           GearCase{"leftWithTheLever", true, true, false}),
                         testsupport::CaseName());

// The Lever above the Gear in the strip, as a player holds them after the dark chest and the
// board: once the Lever the Gear gives is taken, the view closes itself and the strip is packed
// again, the new Lever in the slot the Gear left and nothing after it.
TEST_F(Level23Play, TheGearsLeverTakesTheSlotTheGearLeaves) {
  go("main2");
  give(1, 1);
  give(2, 4);
  give(3, levels::level23::GEAR);
  ASSERT_TRUE(run("settle\ntap item:5\nsettle\nexpect ${L} label iner2\ndrag item:4 to ${L}.in2\nsettle\n"
                  "tap ${L}.in2.obj6\nwait-until ${L} label main2 within 4000\nsettle"));
  auto& strip = level()->views().strip;
  EXPECT_EQ(strip.slotWithItem(1), 1);
  EXPECT_EQ(strip.slotWithItem(6), 2);
  EXPECT_TRUE(strip.placed(2));
  EXPECT_TRUE(strip.slot(2)->visible());
  EXPECT_FALSE(strip.placed(3));
  EXPECT_TRUE(run("expect strip count 2"));
}

// The Gear is spent as its Lever lands in the bag, and its view goes with it before input comes
// back: the view stood on over the Gear's empty slot, and the strip closed up under the next drag.
TEST_F(Level23Play, TheGearsViewClosesAsItsLeverLands) {
  go("main2");
  give(1, levels::level23::GEAR);
  give(2, 4);
  ASSERT_TRUE(run("settle\ntap item:5\nsettle\nexpect ${L} label iner2\ndrag item:4 to ${L}.in2\nsettle\n"
                  "tap ${L}.in2.obj6"));
  int frames = 0;
  while (!save().flag("obj6_taken") && frames++ < 300) ASSERT_TRUE(run("frames 1"));
  ASSERT_TRUE(save().flag("obj6_taken"));
  // The landing's pop (0.2 s) holds input; by its end the view is closed and the strip packed.
  ASSERT_TRUE(run("frames 6"));
  EXPECT_TRUE(run("expect ${L} label main2"));
  EXPECT_TRUE(run("expect item:5 absent"));
  EXPECT_EQ(level()->views().strip.slotWithItem(6), 1);
}

// zoom14's four wheels (code 3 5 2 4, clue i41_hit from the paper of iner3): the lock button opens
// it only with the clue known and the code right.
struct LockCase {
  const char* name;
  bool clue;
  bool rightCode;
  bool opens;
};

class Level23Lock : public Level23Play, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Level23Lock, OpensWithItsClueAndTheRightCodeOnly) {
  const LockCase& c = GetParam();
  if (c.clue) save().set("i41_hit");
  go("zoom14");
  ASSERT_TRUE(run("settle"));
  // Wheel k reaches frame f after f - 1 presses; the wrong code has the last wheel one off.
  const int presses[] = {2, 4, 1, c.rightCode ? 3 : 2};
  for (int k = 0; k < 4; ++k)
    ASSERT_TRUE(run(std::to_string(presses[k]) + "x tap ${L}.puz14.q" + std::to_string(k + 1)));
  ASSERT_TRUE(run("tap ${L}.lock1\nsettle"));
  EXPECT_EQ(save().flag("puzzlesolved14"), c.opens);
  EXPECT_EQ(bool(run("expect ${L}.puz14 frame 10")), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, Level23Lock,
                         ::testing::Values(LockCase{"rightCodeWithClue", true, true, true},
                                           LockCase{"rightCodeWithoutClue", false, true, false},
                                           LockCase{"wrongCodeWithClue", true, false, false}),
                         testsupport::CaseName());

// zoom65's move challenge: six moves keep it, the seventh loses it. Either way, left and entered
// again the challenge is spoiled, and solving the board then pays nothing.
class Level23Moves : public Level23Play, public ::testing::WithParamInterface<int> {};

TEST_P(Level23Moves, TheSeventhMoveLosesAndARenteredSolvePaysNothing) {
  const int moves = GetParam();
  go("zoom65");
  ASSERT_TRUE(run("settle\nexpect ${L}.challenge_mc visible yes\ntap ${L}.challenge_mc.accept_btn\nsettle"));
  ASSERT_TRUE(coins(25));
  // Between the gap on place 4 and place 5: moves that never solve.
  for (int i = 0; i < moves; ++i)
    ASSERT_TRUE(run(std::string("tap ${L}.puz65.q") + (i % 2 ? "4" : "5") + "\nsettle"));
  const bool lost = moves > levels::level23::MOVE_LIMIT;
  EXPECT_EQ(save().flag("chall_var5"), lost);
  EXPECT_EQ(bool(run("expect ${L}.out_time visible yes")), lost);
  if (lost) {
    ASSERT_TRUE(run("tap ${L}.out_time.close_btn\nsettle"));
  }
  go("main2");
  ASSERT_TRUE(run("settle"));
  go("zoom65");
  ASSERT_TRUE(run("settle\nexpect ${L}.challenge_mc visible no"));
  ASSERT_TRUE(walk("puz65.solution.walk"));
  ASSERT_TRUE(run("wait-until ${L} label zoom7 within 4000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved70"));
  EXPECT_TRUE(coins(25));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, Level23Moves, ::testing::Values(6, 7),
                         [](const auto& info) { return testsupport::caseName("moves", {info.param}); });

// zoom65 as a player meets it: through the mural of main2, its offer taken or declined, then
// pressed on the middle of what the screen shows. A piece joined to the gap slides into it, the
// reset button brings the start back, and a piece with no gap beside it stays.
class Level23ColourBoard : public Level23Play, public ::testing::WithParamInterface<bool> {
 protected:
  void pressMiddleOf(const std::string& path) {
    auto o = level()->timeline().findQuiet(path);
    ASSERT_TRUE(o) << path;
    const platform::Rect box = o->bounds();
    const double x = box.x + box.w / 2, y = box.y + box.h / 2;
    auto& in = g.app->runtime().input();
    g.app->runtime().dispatch([&] { in.pointerDown(x, y); });
    g.app->runtime().dispatch([&] { in.pointerUp(x, y); });
    ASSERT_TRUE(run("settle")) << path;
  }
};

TEST_P(Level23ColourBoard, APressOnAPieceBesideTheGapSlidesIt) {
  const bool accept = GetParam();
  go("main2");
  ASSERT_TRUE(run("settle\ntap ${L}.zoom7\nsettle\nexpect ${L} label zoom65\nexpect ${L}.challenge_mc visible yes"));
  ASSERT_TRUE(run(accept ? "tap ${L}.challenge_mc.accept_btn\nsettle" : "tap ${L}.challenge_mc.ignore_btn\nsettle"));
  // The gap starts on place 4; place 3 meets only places 1 and 2.
  pressMiddleOf("puz65.q3");
  EXPECT_TRUE(run("expect ${L}.puz65.q3 frame 4\nexpect ${L}.puz65.q4 frame 5"));
  pressMiddleOf("puz65.q1");
  EXPECT_TRUE(run("expect ${L}.puz65.q1 frame 5\nexpect ${L}.puz65.q4 frame 1"));
  pressMiddleOf("puz65.q3");
  EXPECT_TRUE(run("expect ${L}.puz65.q3 frame 5\nexpect ${L}.puz65.q1 frame 4"));
  pressMiddleOf("reset_btn");
  EXPECT_TRUE(run("expect ${L}.puz65.q1 frame 1\nexpect ${L}.puz65.q3 frame 4\nexpect ${L}.puz65.q4 frame 5"));
}

INSTANTIATE_TEST_SUITE_P(Offer, Level23ColourBoard, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "accepted" : "declined"; });

// zoom67's countdown: the last second shows 00:01, the out-of-time panel comes on the tick that
// shows 00:00. Entered again, no countdown, and the skip that then solves the rings pays nothing.
TEST_F(Level23Play, TheRingsCountdownRunsOutAtZeroAndALaterSolvePaysNothing) {
  go("zoom67");
  ASSERT_TRUE(run("settle\nexpect ${L}.challenge_mc visible yes\ntap ${L}.challenge_mc.accept_btn\nsettle"));
  EXPECT_TRUE(save().flag("chall_var1"));
  ASSERT_TRUE(coins(25));
  int at = 0;
  for (const auto& t : testsupport::countdownTicks(levels::level23::TIMED_SECONDS)) {
    at += t.waitMs;
    const std::string yes = t.panel ? "yes" : "no";
    EXPECT_TRUE(run("wait " + std::to_string(t.waitMs) + "\nexpect ${L}.chtimeText text \"" + t.shows +
                    "\"\nexpect ${L}.out_time visible " + yes))
        << at << " ms after accepting";
  }
  ASSERT_TRUE(run("tap ${L}.out_time.close_btn\nsettle"));
  go("main5");
  ASSERT_TRUE(run("settle"));
  go("zoom67");
  ASSERT_TRUE(run("settle\nexpect ${L}.chtimeText visible no\nexpect ${L}.challenge_mc visible no"));
  ASSERT_TRUE(walk("skip.walk"));
  ASSERT_TRUE(run("wait-until ${L} label zoom33 within 4000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved72"));
  EXPECT_TRUE(coins(25));
}

// Left to the map during main11's story and continued there: a story not yet seen plays again from
// its start; once i48_hit records it as seen, its end shows at once and the completion follows.
class Level23Ending : public Level23Play, public ::testing::WithParamInterface<bool> {};

TEST_P(Level23Ending, AContinueOnMain11ReplaysTheStoryUntilItIsSeen) {
  const bool seen = GetParam();
  go("main11");
  ASSERT_TRUE(run("wait-until ${L}.pr1 frame 60..340 within 10000"));
  if (seen) g.app->runtime().dispatch([&] { save().set("i48_hit"); });
  // leave.walk's closing settle would wait on the story: the way back is written out here.
  ASSERT_TRUE(run("tap ${L}.mcGamePlayUiContainer.gamePlayUI.Home_btn\nsettle\nexpect . label Levels"));
  ASSERT_TRUE(walk("enter.walk"));
  ASSERT_TRUE(
      run("wait-until ${L} label start within 10000\ntap ${L}.btnContinue\n"
          "wait-until ${L} label main11 within 3000"));
  if (seen) {
    EXPECT_TRUE(
        run("wait-until ${L} label cong within 1000\nsettle\n"
            "expect ${L}.congUI.gameCongUI.score visible yes\nexpect save veskel23.conf empty"));
  } else {
    EXPECT_TRUE(
        run("expect ${L} label main11\nexpect ${L}.pr1 frame 1..59\nwait 1000\nexpect ${L} label main11"));
  }
}

INSTANTIATE_TEST_SUITE_P(Seen, Level23Ending, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "storySeen" : "storyNotSeen"; });

// The three rings of zoom67 and the tiles of zoom68 each have their hint button while unsolved,
// which opens the hint picture.
TEST_F(Level23Play, TheRingsAndTheTilesShowTheirHintButtons) {
  for (auto [zoom, hint] : {std::pair{"zoom67", "mcHint_22"}, {"zoom68", "mcHint_34"}}) {
    SCOPED_TRACE(zoom);
    ASSERT_TRUE(onBoard(zoom));
    ASSERT_TRUE(run(std::string("expect ${L}.") + hint + " visible yes\ntap ${L}." + hint +
                    "\nexpect ${L}.mcHintContainer visible yes\ntap ${L}.mcHintContainer\nsettle"));
  }
}

// zoom65's and zoom67's clue toggles: unlit they show no goal; lit, the board's goal is seen
// below the lamp, clear of the skip panel's buttons.
TEST_F(Level23Play, TheSwapAndRingBoardsShowTheirGoalWhenTheirToggleIsLit) {
  for (auto [zoom, video] : {std::pair{"zoom65", "mcVideo_01"}, {"zoom67", "mcVideo_02"}}) {
    SCOPED_TRACE(zoom);
    ASSERT_TRUE(onBoard(zoom));
    const std::string lit =
        "expect ${L}.hint frame 2\nexpect ${L}.hint.goal visible yes\nexpect ${L}.hint.goal.g1 seen yes\n"
        "expect ${L}.hint.goal.g5 seen yes\nexpect ${L}.skip_btn seen yes\nexpect ${L}." +
        std::string(video) + " seen yes\n";
    ASSERT_TRUE(run("expect ${L}.hint frame 1\nexpect ${L}.hint.goal visible no\ntap ${L}.hint\nsettle\n" +
                    lit + "tap ${L}.hint\nsettle\nexpect ${L}.hint.goal visible no"));
  }
}

// zoom68's goal column stands beside its board as drawn: seen, and a tap turns nothing.
TEST_F(Level23Play, TheSlidingTilesShowTheirGoalAsDrawn) {
  go("zoom68");
  ASSERT_TRUE(
      run("settle\nexpect ${L} label zoom68\nexpect ${L}.hint seen yes\ntap ${L}.hint\nwait 200\n"
          "expect ${L}.hint frame 1"));
}

// zoom12's tiles: the press that solves the board shows its solved look at once, the order it
// reads included, with no second visit; the presses before it leave the board as it was.
TEST_F(Level23Play, TheNineTilesShowTheirSolvedLookAtTheSolvingPress) {
  go("zoom12");
  ASSERT_TRUE(run("settle\nexpect ${L} label zoom12"));
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(run("expect ${L}.puz12 frame 1\ntap ${L}.puz12.q" + std::to_string(k) + "\nsettle"));
  }
  EXPECT_TRUE(save().flag("puzzlesolved12"));
  EXPECT_TRUE(run("expect ${L} label zoom12\nexpect ${L}.puz12 frame 2\nexpect ${L}.puz12.clue seen yes"));
}

// main8's empty slots and main1's empty bone places, inside their rows: a tap on one says an item
// from the bag goes there, for long enough to read, instead of passing unanswered.
TEST_F(Level23Play, AnEmptySlotInARowAnswersATap) {
  for (auto [scene, slot] : {std::pair{"main8", "m8.n1"}, {"main8", "m8.n4"}, {"main1", "m1.puz2"}}) {
    SCOPED_TRACE(slot);
    go(scene);
    const std::string sign = std::string("${L}.") + slot + "_waiting";
    ASSERT_TRUE(run(std::string("settle\nexpect ") + sign + " visible no\ntap ${L}." + slot + "\nwait 1500\nexpect " +
                    sign + " visible yes\nwait 2000\nexpect " + sign + " visible no"));
  }
}

// The boards standing in their rooms beside their gates: each one's own panel is a place of its
// room that leads into it, as its gate does (room 2's, hidden, read as a panel answering nothing).
TEST_F(Level23Play, EachBoardsPanelLeadsIntoItsBoard) {
  struct Panel {
    const char *scene, *board;
  };
  for (auto [scene, board] : {Panel{"main2", "zoom65"}, {"main5", "zoom67"}, {"main6", "zoom68"}, {"main6", "zoom73"},
                              {"main7", "zoom70"}}) {
    SCOPED_TRACE(board);
    go(scene);
    const std::string spot = std::string("${L}.") + board;
    ASSERT_TRUE(run("settle\nexpect " + spot + " tappable yes\nexpect " + spot + "_spent visible no\ntap " + spot +
                    "\nsettle\nexpect ${L} label " + board));
  }
}

// zoom70's exchanges: two pieces no line joins are refused with the choice cleared, nothing left
// lit; two joined ones trade their pictures.
TEST_F(Level23Play, ARefusedPairOnTheLinkedBoardLeavesNothingLit) {
  ASSERT_TRUE(onBoard("zoom70"));
  auto frame = [this](int k) { return level()->needClip("puz70.q" + std::to_string(k))->currentFrame(); };
  auto lit = [this](int k) { return !level()->need("puz70.q" + std::to_string(k))->glows().empty(); };
  const int q1 = frame(1), q2 = frame(2), q6 = frame(6);
  ASSERT_TRUE(run("tap ${L}.puz70.q1\nsettle\ntap ${L}.puz70.q6\nsettle"));
  EXPECT_FALSE(lit(1));
  EXPECT_FALSE(lit(6));
  EXPECT_EQ(frame(1), q1);
  EXPECT_EQ(frame(6), q6);
  ASSERT_TRUE(run("tap ${L}.puz70.q1\nsettle\ntap ${L}.puz70.q2\nsettle"));
  EXPECT_EQ(frame(1), q2);
  EXPECT_EQ(frame(2), q1);
  EXPECT_TRUE(run("expect ${L}.rule seen yes"));
}

// The exchange boards of rooms 7 and 10: a pair that trades glows both while it glides, and
// nothing glows once it has landed: the chosen piece's glow alone, carried on to the place last
// tapped, read as a piece still chosen there.
TEST_F(Level23Play, ATradingPairGlowsBothUntilItLands) {
  struct Board {
    const char *zoom, *puz;
    int a, b;
  };
  for (auto [zoom, puz, a, b] : {Board{"zoom70", "puz70", 1, 2}, {"zoom72", "puz72", 1, 2}}) {
    SCOPED_TRACE(zoom);
    ASSERT_TRUE(onBoard(zoom));
    auto cell = [this, puz = std::string(puz)](int k) { return puz + ".q" + std::to_string(k); };
    auto lit = [this, &cell](int k) { return !level()->need(cell(k))->glows().empty(); };
    auto frame = [this, &cell](int k) { return level()->needClip(cell(k))->currentFrame(); };
    const int fa = frame(a), fb = frame(b);
    ASSERT_TRUE(run("tap ${L}." + cell(a) + "\nframes 2"));
    EXPECT_TRUE(lit(a));
    EXPECT_FALSE(lit(b));
    ASSERT_TRUE(run("tap ${L}." + cell(b) + "\nframes 2"));
    EXPECT_TRUE(lit(a));
    EXPECT_TRUE(lit(b));
    ASSERT_TRUE(run("settle"));
    EXPECT_FALSE(lit(a));
    EXPECT_FALSE(lit(b));
    EXPECT_EQ(frame(a), fb);
    EXPECT_EQ(frame(b), fa);
  }
}

// zoom73's cards: a wrong pair stays up a second before every card turns down, found pairs too; a
// card pressed meanwhile turns the board down first and stays up, the first of the next pair.
TEST_F(Level23Play, AWrongPairOfCardsShowsASecondAndTheNextPressStartsAfresh) {
  ASSERT_TRUE(onBoard("zoom73"));
  using levels::level23::CARDS_WRONG_MS;
  auto card = [](const std::string& c, int f) { return "expect ${L}.puz73." + c + " frame " + std::to_string(f) + "\n"; };
  ASSERT_TRUE(run("tap ${L}.puz73.s1\ntap ${L}.puz73.n1\nwait 400\n" + card("s1", 3) + card("n1", 3)));
  ASSERT_TRUE(run("tap ${L}.puz73.s2\ntap ${L}.puz73.n3\nwait " + std::to_string(CARDS_WRONG_MS - 100) + "\n" +
                  card("s2", 2) + card("n3", 2) + card("s1", 3) + "wait 200\n" + card("s2", 1) + card("n3", 1) +
                  card("s1", 1) + card("n1", 1)));
  ASSERT_TRUE(run("tap ${L}.puz73.s4\ntap ${L}.puz73.n5\nwait 300\ntap ${L}.puz73.s2\nframes 2\n" + card("s4", 1) +
                  card("n5", 1) + card("s2", 2) + "wait " + std::to_string(CARDS_WRONG_MS + 100) + "\n" +
                  card("s2", 2) + "tap ${L}.puz73.n2\nwait 400\n" + card("s2", 3) + card("n2", 3)));
  EXPECT_TRUE(run("expect ${L}.rule seen yes"));
}

// zoom71's ball run: the first ball's lane runs under a block, so released at the start it meets
// it and the board goes back at once; a sign over the board says so for a moment, and a ball
// released again takes it away.
TEST_F(Level23Play, ABallMeetingABlockSaysTheBoardWentBack) {
  go("zoom71");
  ASSERT_TRUE(run("settle\nexpect ${L} label zoom71\nexpect ${L}.runreset visible no"));
  auto ball = [this] { return level()->need("puz71.b1"); };
  const double x = ball()->x(), y = ball()->y();
  // It meets the block a little over half a second after its release.
  ASSERT_TRUE(run("tap ${L}.puz71.b1\nframes 20\nexpect ${L}.runreset visible yes"));
  EXPECT_EQ(ball()->x(), x);
  EXPECT_EQ(ball()->y(), y);
  ASSERT_TRUE(run("wait " + std::to_string(levels::level23::RUN_RESET_SIGN_MS - 1500) +
                  "\nexpect ${L}.runreset visible yes\nwait 1500\nexpect ${L}.runreset visible no"));
  ASSERT_TRUE(run("tap ${L}.puz71.b1\nframes 20\nexpect ${L}.runreset visible yes\ntap ${L}.puz71.b2\nframes 1\n"
                  "expect ${L}.runreset visible no"));
}

// zoom71's picked block glows alone, as the level's other boards light a picked piece, from its press
// through its slides, until a ball is released; another block pressed takes the glow.
TEST_F(Level23Play, TheBallRunsPickedBlockGlowsAlone) {
  go("zoom71");
  ASSERT_TRUE(run("settle\nexpect ${L} label zoom71"));
  auto lit = [this] {
    std::vector<int> got;
    for (int k = 1; k <= 6; ++k)
      if (!level()->need("puz71.n" + std::to_string(k))->glows().empty()) got.push_back(k);
    return got;
  };
  EXPECT_EQ(lit(), std::vector<int>{});
  ASSERT_TRUE(run("tap ${L}.puz71.n1"));
  EXPECT_EQ(lit(), std::vector<int>{1});
  ASSERT_TRUE(run("tap ${L}.puz71.s1\nframes 1\nsettle"));
  EXPECT_EQ(lit(), std::vector<int>{1});
  ASSERT_TRUE(run("tap ${L}.puz71.n4"));
  EXPECT_EQ(lit(), std::vector<int>{4});
  ASSERT_TRUE(run("tap ${L}.puz71.b3\nframes 1"));
  EXPECT_EQ(lit(), std::vector<int>{});
}

// zoom71's reset button lays the board out as it first stood: every block slid and every ball
// rolled into its hole back in its place, the holes empty again.
TEST_F(Level23Play, TheBallRunsResetPutsEveryBallAndBlockBackWhereItStarted) {
  go("zoom71");
  ASSERT_TRUE(run("settle\nexpect ${L} label zoom71"));
  std::vector<std::string> parts = {"b1", "b2", "b3"};
  for (int k = 1; k <= 6; ++k) parts.push_back("n" + std::to_string(k));
  std::vector<std::pair<double, double>> start;
  for (const auto& p : parts) start.emplace_back(level()->need("puz71." + p)->x(), level()->need("puz71." + p)->y());
  // The way's first slides free the third ball's lane; it rolls into its hole.
  ASSERT_TRUE(run("tap ${L}.puz71.n1\ntap ${L}.puz71.s1\nframes 1\nsettle\ntap ${L}.puz71.n3\ntap ${L}.puz71.s1\n"
                  "frames 1\nsettle\ntap ${L}.puz71.n4\ntap ${L}.puz71.s4\nframes 1\nsettle\ntap ${L}.puz71.n6\n"
                  "tap ${L}.puz71.s2\nframes 1\nsettle\ntap ${L}.puz71.b3\n"
                  "wait-until ${L}.puz71.g2 frame 2 within 5000\nexpect ${L}.puz71.b3 visible no"));
  ASSERT_TRUE(run("tap ${L}.reset_btn\nframes 2\nexpect ${L}.puz71.g2 frame 1\nexpect ${L}.puz71.b3 visible yes"));
  for (size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(parts[i]);
    auto c = level()->need("puz71." + parts[i]);
    EXPECT_EQ(c->x(), start[i].first);
    EXPECT_EQ(c->y(), start[i].second);
  }
}

// The plain Lever goes onto the Gear in the bag, in the Gear's view alone: let go on Room 2's door
// plate or its shape wheel, each taking other items, it says so with the Gear drawn, where the red
// sign alone said nothing of the Gear.
TEST_F(Level23Play, ThePlainLeverRefusedSaysItGoesOntoTheGearInTheBag) {
  for (auto [zoom, target] : {std::pair{"zoom11", "puz11"}, {"zoom10", "puz10"}}) {
    SCOPED_TRACE(zoom);
    give(1, 4);
    go(zoom);
    ASSERT_TRUE(run(std::string("settle\ndrag item:4 to ${L}.") + target + "\nframes 2"));
    EXPECT_TRUE(run("expect ${L}.iner2_onto seen yes"));
    EXPECT_TRUE(run(std::string("expect ${L}.") + target + "_refused visible no"));
    EXPECT_TRUE(inStrip(4));
    go("main1");
    ASSERT_TRUE(run("settle"));
  }
}

// Room 8's tall figure, tapped beside its mark, says how it is worked, up to its last step; there it
// had met every tap with nothing and read as a vault door that ignored the player.
TEST_F(Level23Play, TheFigureTappedBesideItsMarkSaysHowItIsWorked) {
  for (bool done : {false, true}) {
    SCOPED_TRACE(done ? "every step taken" : "no step taken");
    if (done) save().set("tp6_hit");
    go("main8");
    ASSERT_TRUE(run("settle\nexpect ${L} label main8\nexpect ${L}.man1_waiting visible no"));
    // Its middle, below its first mark.
    const platform::Rect box = level()->need("man1")->bounds();
    const double x = box.x + box.w / 2, y = box.y + box.h * 0.6;
    auto& in = g.app->runtime().input();
    g.app->runtime().dispatch([&] { in.pointerDown(x, y); });
    g.app->runtime().dispatch([&] { in.pointerUp(x, y); });
    EXPECT_TRUE(run(std::string("frames 2\nexpect ${L}.man1_waiting ") + (done ? "visible no" : "seen yes")));
    go("main1");
    ASSERT_TRUE(run("settle"));
  }
}

// Room 8's figure at its sixth and last step: no mark is left to press, so it says a while that it is
// done, and its last mark's place bears a done seal from then on, as on a later visit.
TEST_F(Level23Play, TheFiguresLastStepSaysItIsDone) {
  for (int k = 18; k <= 22; ++k) save().set("i" + std::to_string(k) + "_hit");
  for (int k = 1; k <= 5; ++k) save().set("tp" + std::to_string(k) + "_hit");
  go("main8");
  ASSERT_TRUE(run("settle\nexpect ${L} label main8\nexpect ${L}.man1 label a6\nexpect ${L}.man1.done visible no\n"
                  "expect ${L}.man1_done visible no\ntap ${L}.man1.hm6\nframes 2\nexpect ${L}.man1 label a7\n"
                  "expect ${L}.man1_done seen yes\nexpect ${L}.man1.done seen yes"));
  ASSERT_TRUE(run("wait " + std::to_string(levels::level23::FIGURE_DONE_MS + 200) +
                  "\nexpect ${L}.man1_done visible no\nexpect ${L}.man1.done seen yes"));
  go("main1");
  ASSERT_TRUE(run("settle"));
  go("main8");
  EXPECT_TRUE(run("settle\nexpect ${L}.man1 label a7\nexpect ${L}.man1.done seen yes\nexpect ${L}.man1_done visible no"));
}

// The close-up of Room 8's ring shows the Diamond disc at its edge: its slots stand as the room's,
// empty or filled, and take no tap there; the render alone drew them empty whatever was set.
TEST_F(Level23Play, TheRingsCloseUpShowsTheDiscsSlotsAsTheRoomDoes) {
  for (int filled : {0, 3, 5}) {
    SCOPED_TRACE(filled);
    for (int k = 1; k <= 5; ++k) save().set("i" + std::to_string(17 + k) + "_hit", k <= filled);
    go("zoom52");
    ASSERT_TRUE(run("settle\nexpect ${L} label zoom52"));
    for (int k = 1; k <= 5; ++k) {
      SCOPED_TRACE(k);
      auto slot = engine::asClipPtr(level()->need("m8.n" + std::to_string(k)));
      ASSERT_NE(slot, nullptr);
      EXPECT_EQ(slot->currentFrame(), k <= filled ? slot->totalFrames() : 1);
      EXPECT_TRUE(run("expect ${L}.m8.n" + std::to_string(k) + " tappable no"));
    }
    go("main1");
    ASSERT_TRUE(run("settle"));
  }
}

// zoom69's arrows: a tap let go before a frame has passed still moves the marker its few frames,
// as a held arrow moves it until let go; with no press it stands.
TEST_F(Level23Play, AMazeArrowTappedMovesTheMarkerAStep) {
  go("zoom69");
  ASSERT_TRUE(run("settle\nexpect ${L} label zoom69"));
  auto x = [this] { return level()->timeline().child("player")->x(); };
  const double start = x();
  ASSERT_TRUE(run("frames 6"));
  EXPECT_EQ(x(), start);
  ASSERT_TRUE(run("press ${L}.S2\nrelease ${L}.S2\nframes 8"));
  const double tapped = x();
  EXPECT_GT(tapped, start);
  EXPECT_LE(tapped - start, levels::level23::MAZE_TAP_FRAMES * levels::level23::MAZE_SPEED);
  ASSERT_TRUE(run("frames 6"));
  EXPECT_EQ(x(), tapped);
}

// The sliding board of room 6 and the swap boards of rooms 7 and 10 count quick taps: the whole
// solution tapped on the places, where a player taps (not where a gliding piece has got to), a
// frame to three apart, most taps while a piece still glides over the place tapped or has left it
// bare, solves the board once the glides have played out, as it does tapped slowly; each tap let
// go at once, or held a few frames as a finger is (a piece gliding in under it before the release
// took the click from the press, which was lost).
class Level23QuickTaps : public Level23Play, public ::testing::WithParamInterface<int> {};

TEST_P(Level23QuickTaps, TheSlidingAndSwapBoardsCountQuickTaps) {
  struct Board {
    const char *zoom, *puz, *solvedFlag;
    int cells;
  };
  const int held = GetParam();  // frames between press and release
  for (auto [zoom, puz, solvedFlag, cells] : {Board{"zoom68", "puz68", "puzzlesolved73", 16},
                                              {"zoom70", "puz70", "puzzlesolved75", 13},
                                              {"zoom72", "puz72", "puzzlesolved77", 25}}) {
    SCOPED_TRACE(zoom);
    ASSERT_TRUE(onBoard(zoom));
    ASSERT_TRUE(run("settle"));
    int taps = 0;
    ASSERT_TRUE(testsupport::tapSolutionAtPlaces(
        g, puz, cells, "tests/walkthroughs/level23/" + std::string(puz) + ".solution.walk", held,
        [](int i) { return "frames " + std::to_string(1 + i % 3); }, taps));
    ASSERT_GT(taps, 8);
    EXPECT_FALSE(save().flag(solvedFlag));
    ASSERT_TRUE(run("wait 60000\nsettle"));
    EXPECT_TRUE(save().flag(solvedFlag));
  }
}

INSTANTIATE_TEST_SUITE_P(Held, Level23QuickTaps, ::testing::Values(0, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "frames" + std::to_string(i.param); });

// An item lying on its object is drawn over the object's top (main5's Skull above its column):
// the object's hot-spot covers the item whole, so a tap on the item drawn opens its close-up.
TEST_F(Level23Play, AnObjectsHotSpotCoversTheItemLyingOnIt) {
  struct Lying {
    const char *scene, *spot, *item;
  };
  for (auto [scene, spot, item] : {Lying{"main1", "zoom1", "obj1"},
                                   {"main1", "zoom2", "obj2"},
                                   {"main2", "zoom8", "obj7"},
                                   {"main3", "zoom17", "obj13"},
                                   {"main3", "zoom17", "obj14"},
                                   {"main4", "zoom21", "obj17"},
                                   {"main5", "zoom26", "obj22"}}) {
    SCOPED_TRACE(item);
    go(scene);
    ASSERT_TRUE(run(std::string("settle\nexpect ${L} label ") + scene + "\nexpect ${L}." + item + " seen yes"));
    const platform::Rect s = level()->timeline().child(spot)->bounds(), i = level()->timeline().child(item)->bounds();
    EXPECT_LE(s.x, i.x + 0.5);
    EXPECT_LE(s.y, i.y + 0.5);
    EXPECT_GE(s.right(), i.right() - 0.5);
    EXPECT_GE(s.bottom(), i.bottom() - 0.5);
  }
}

// Room 1's niches show each other at their edge: the other's Bone is drawn there and a tap on it
// leads into that niche; once that Bone is taken, neither stays.
TEST_F(Level23Play, EachNicheShowsTheOthersBoneAndLeadsThere) {
  for (auto [here, there, bone] : {std::tuple{"zoom1", "zoom2", 2}, {"zoom2", "zoom1", 1}}) {
    SCOPED_TRACE(here);
    const std::string obj = "obj" + std::to_string(bone);
    go(here);
    ASSERT_TRUE(run(std::string("settle\nexpect ${L}.") + obj + " seen yes"));
    // The niche's hot-spot under the Bone takes the tap on it.
    const auto spot = level()->timeline().child(there)->bounds(),
               drawn = level()->timeline().child(obj)->bounds();
    EXPECT_TRUE(spot.contains(drawn.x + drawn.w / 2, drawn.y + drawn.h / 2));
    ASSERT_TRUE(run(std::string("tap ${L}.") + there + "\nsettle\nexpect ${L} label " + there));
    save().set(obj + "_taken");
    go(here);
    EXPECT_TRUE(
        run(std::string("settle\nexpect ${L}.") + obj + " visible no\nexpect ${L}." + there + " visible no"));
  }
}

// Room 2's panel of six keys takes a code no clue view gives: it stands on its room's wall, seen
// from a new game, its presses as the panel takes them, and the panel says so under it.
TEST_F(Level23Play, TheSixKeyPanelsCodeStandsOnItsRoomsWall) {
  const auto& rows = levels::level23::tapRows();
  const auto panel = std::ranges::find_if(rows, [](const auto& r) { return r.n == 4; });
  ASSERT_NE(panel, rows.end());
  std::string code;
  for (char c : panel->seq.strs)
    if (c != 'q') code += code.empty() ? std::string(1, c) : std::string(" ") + c;
  go("main2");
  ASSERT_TRUE(run("settle\nexpect ${L}.code4 seen yes\nexpect ${L}.code4.clue text \"" + code + "\""));
  go("zoom4");
  EXPECT_TRUE(run("settle\nexpect ${L}.lockwords seen yes"));
}

// Room 3's keypad of nine says one thing under it, where its code stands: its waiting sign and
// its words under it are one plate, before the tiles are pressed and after.
TEST_F(Level23Play, TheNineKeyPadSaysWhereItsCodeStandsOnce) {
  for (bool tiles : {false, true}) {
    SCOPED_TRACE(tiles);
    if (tiles) save().set("puzzlesolved12");
    go("zoom13");
    ASSERT_TRUE(run(std::string("settle\nexpect ${L}.lockwords seen ") + (tiles ? "yes" : "no") +
                    "\nexpect ${L}.puz13_unarmed visible " + (tiles ? "no" : "yes")));
    if (!tiles) {
      const auto sign = level()->timeline().child("puz13_unarmed")->bounds();
      const auto words = level()->timeline().child("lockwords")->bounds();
      EXPECT_EQ(sign.x, words.x);
      EXPECT_EQ(sign.y, words.y);
      EXPECT_EQ(sign.w, words.w);
    }
    go("main3");
    ASSERT_TRUE(run("settle"));
  }
}

// Every lock's wheels and its button stand clear of the bag's strip on its close-up, each seen.
TEST_F(Level23Play, EveryLocksWheelsStandClearOfTheStrip) {
  const double strip = level()->views().strip.slot(1)->bounds().x;
  int locks = 0;
  for (const auto& [clip, row] : level()->arms().puzzles.rows()) {
    if (!row.lock || row.view != "zoom" + clip.substr(3)) continue;
    ++locks;
    const std::string view = row.view;
    SCOPED_TRACE(view);
    go(view);
    ASSERT_TRUE(run("settle\nexpect ${L} label " + view));
    std::vector<std::string> parts{row.lock->Llockname};
    for (int k = 1; k <= row.lock->num; ++k)
      parts.push_back(clip + "." + row.lock->Curname + std::to_string(k));
    for (const auto& part : parts) {
      EXPECT_TRUE(run("expect ${L}." + part + " seen yes")) << part;
      const auto o = level()->timeline().findQuiet(part);
      ASSERT_NE(o, nullptr) << part;
      EXPECT_LE(o->bounds().right(), strip) << part;
    }
  }
  EXPECT_EQ(locks, 10);
}

// Every lock still waiting for its clue answers its button, the right code entered or not, with
// its sign of what it waits for blinking: a press met with nothing read as a dead button.
TEST_F(Level23Play, EveryWaitingLockAnswersItsButtonWithItsSign) {
  int waiting = 0;
  for (const auto& [clip, row] : level()->arms().puzzles.rows()) {
    if (!row.lock || row.lock->cluestr.empty() || row.view != "zoom" + clip.substr(3)) continue;
    ++waiting;
    SCOPED_TRACE(row.view);
    go(row.view);
    ASSERT_TRUE(
        run("settle\nexpect ${L} label " + row.view + "\nexpect ${L}." + clip + "_unarmed visible yes"));
    for (int k = 1; k <= row.lock->num; ++k)
      ASSERT_TRUE(run(std::to_string(row.lock->ansarr[size_t(k - 1)] - 1) + "x tap ${L}." + clip + "." +
                      row.lock->Curname + std::to_string(k)));
    ASSERT_TRUE(
        run("tap ${L}." + row.lock->Llockname + "\nframes 2\nexpect ${L}." + clip + "_unarmed blinking yes"));
    ASSERT_TRUE(run("settle"));
    EXPECT_FALSE(save().flag(row.lock->vstr));
  }
  EXPECT_GT(waiting, 0);
}

// Every board whose goal stands drawn beside it on a plate names it "Goal" by it, clear of it; a
// board whose goal shows behind its lamp says under the lamp what a tap does, and a tap on those
// words lights it as a tap on the lamp does, its goal then seen, and a second puts it out: the
// words on their plate read as the button, and a tap there did nothing.
TEST_F(Level23Play, EveryBoardNamesItsGoal) {
  struct Case {
    const char* zoom;
    const char* goal;
    const char* words;
    bool lamp;
  };
  for (const Case& c : {Case{"zoom65", "hint", "Show / hide the goal", true},
                        Case{"zoom67", "hint", "Show / hide the goal", true}, Case{"zoom68", "goal", "Goal", false},
                        Case{"zoom70", "goal", "Goal", false}, Case{"zoom72", "goal", "Goal", false}}) {
    SCOPED_TRACE(c.zoom);
    ASSERT_TRUE(onBoard(c.zoom));
    ASSERT_TRUE(run(std::string("expect ${L}.goalwords seen yes\nexpect ${L}.goalwords text \"") + c.words +
                    "\"\nexpect ${L}." + c.goal + " seen yes"));
    auto words = level()->timeline().child("goalwords");
    if (!c.lamp) {
      EXPECT_FALSE(words->bounds().overlaps(level()->timeline().child(c.goal)->bounds()));
    } else {
      const platform::Rect box = words->bounds();
      const double x = box.x + box.w / 2, y = box.y + box.h / 2;
      auto& in = g.app->runtime().input();
      for (const char* lit : {"2", "1"}) {
        g.app->runtime().dispatch([&] { in.pointerDown(x, y); });
        g.app->runtime().dispatch([&] { in.pointerUp(x, y); });
        EXPECT_TRUE(run(std::string("settle\nexpect ${L}.hint frame ") + lit + "\nexpect ${L}.hint.goal visible " +
                        (lit[0] == '2' ? "yes" : "no")));
      }
      EXPECT_TRUE(run("tap ${L}.hint\nsettle\nexpect ${L}.hint.goal.g1 seen yes"));
    }
    go("main1");
    ASSERT_TRUE(run("settle"));
  }
}

// The two doors with a handle: the lever set in one pulls as its handle does, so the lever and the
// handle read as one thing to tap. Close-up, item, its clip.
TEST_F(Level23Play, TheLeverSetInADoorPullsAsItsHandleDoes) {
  for (auto [zoom, item, clip] : {std::tuple{"zoom11", 6, "puz11"}, {"zoom46", 37, "puz46"}}) {
    SCOPED_TRACE(zoom);
    give(1, item);
    go(zoom);
    const std::string set = std::string("${L}.") + clip + ".set1";
    ASSERT_TRUE(run("settle\nexpect " + set + " visible no\ndrag item:" + std::to_string(item) + " to ${L}." +
                    clip + "\nsettle\nexpect ${L}." + clip + " label a2\nexpect " + set + " seen yes"));
    ASSERT_TRUE(run("tap " + set + "\nframes 3"));
    EXPECT_TRUE(save().flag("puzzlesolved" + std::string(clip).substr(3)));
    ASSERT_TRUE(run("settle"));
  }
}
}  // namespace
}  // namespace level23test
