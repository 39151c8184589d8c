// Level 1 hosted by the real shell on its real package: the walkthroughs, and the behaviour that is
// the level's own (traps, dials, the move challenge's clue, resuming a scene).
#include <fstream>
#include <iterator>
#include <vector>

#include "level01_harness.h"
#include "platform/core/log.h"
#include "platform/storage/amf3.h"
#include "support/level_smoke.h"

namespace level01test {
namespace {

TEST_F(Level01Test, SpikeStrikeCountsOneFailureAndTheThirdBringsTheSkip) {
  save().set("obj_taken6");
  go("main2");
  ASSERT_TRUE(run("expect game1.gameMc.mx2 visible no"));
  for (int failure = 1; failure <= 3; ++failure) {
    // Under the first spike just before it strikes: the poll and the spike's own test both see it.
    ASSERT_TRUE(run(R"(
wait-until game1.gameMc.i1.mc1 frame 8 within 3000
tap game1.gameMc.n4
expect game1.gameMc.q2 frame 2
wait 600
expect game1.gameMc.q1 frame 2
expect game1.gameMc.txt visible yes
expect game1.gameMc.txt.lifeCoins text "∞"
)"));
    EXPECT_EQ(save().count("gtrapcount1", 0), failure);
    ASSERT_TRUE(run(std::string("expect game1.gameMc.tskip1 visible ") + (failure >= 3 ? "yes" : "no")));
    ASSERT_TRUE(run("tap game1.gameMc.txt.txt1\nexpect game1.gameMc.txt visible no"));
  }
  EXPECT_EQ(save().count("trapcount", 10), 10) << "lives never run out";
  ASSERT_TRUE(
      run("tap game1.gameMc.tskip1\nexpect game1.gameMc.q9 frame 2\nexpect game1.gameMc.n1 visible no"));
  EXPECT_TRUE(save().flag("i29_hit"));
  // Entering again keeps one poll and shows the trap passed, the way on open.
  go("main1");
  go("main2");
  EXPECT_TRUE(
      run("expect game1.gameMc.q9 frame 2\nexpect game1.gameMc.mas1 visible no\nexpect game1.gameMc.ghint "
          "visible no"));
}

// The spikes strike one after another along the walkway: a player who steps on the first slab
// as its spike lifts and then moves on one slab at a time, pausing on each, gets across; the
// game's own strike tests (the poll included, item 6 being taken) judge every pause.
class Level01SpikePace : public Level01Test, public testing::WithParamInterface<int> {};

TEST_P(Level01SpikePace, TheWalkwayIsCrossedOneSlabAtATime) {
  const std::string pause = "wait " + std::to_string(GetParam()) + "\n";
  save().set("obj_taken6");
  go("main2");
  // 1 -> 2 -> 4 -> 5 -> 7: the four spiked slabs, then off them to 8 and 9.
  ASSERT_TRUE(run("wait-until game1.gameMc.i1.mc1 frame 15 within 3000\ntap game1.gameMc.n4\n" + pause +
                  "expect game1.gameMc.q2 frame 2\ntap game1.gameMc.n1\n" + pause +
                  "expect game1.gameMc.q4 frame 2\ntap game1.gameMc.n4\n" + pause +
                  "expect game1.gameMc.q5 frame 2\ntap game1.gameMc.n1\n" + pause +
                  "expect game1.gameMc.q7 frame 2\ntap game1.gameMc.n4\ntap game1.gameMc.n2\n"
                  "expect game1.gameMc.q9 frame 2\nwait 2100\nexpect game1.gameMc.txt visible no"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
  EXPECT_TRUE(save().flag("i29_hit"));
}

INSTANTIATE_TEST_SUITE_P(Pauses, Level01SpikePace, testing::Values(500, 650, 800),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

// An item let go over a room's object is answered there: refused by an object whose close-up does
// not take it (one taking other items, one taking none), taken into the close-up that does.
TEST_F(Level01Test, RoomObjectsRefuseAnItemTheyDoNotTake) {
  struct Case {
    const char* room;
    const char* object;
    int item;
    bool taken;
  };
  for (const Case& c : {Case{"main1", "zoom5", 40, false},  // the chest lock, which takes items 1 to 4
                        Case{"main1", "zoom1", 40, false},  // a niche taking nothing
                        Case{"main3", "zoom40", 1, false},  // the pedestal, which takes items 8 and 9
                        Case{"main1", "zoom5", 1, true}}) {
    SCOPED_TRACE(c.object);
    EXPECT_TRUE(dropInRoom(c.room, c.object, c.item, "obj_taken" + std::to_string(c.item), c.taken));
  }
}

TEST_F(Level01Test, ArrowWithNoMoveAndStonesOutOfReachCountNothing) {
  save().set("obj_taken6");
  go("main2");
  ASSERT_TRUE(
      run("wait-until game1.gameMc.i1.mc1 frame 16 within 3000\ntap game1.gameMc.n1\nexpect game1.gameMc.q1 "
          "frame 2"));
  EXPECT_EQ(level()->spikeCell(), 1);

  save().set("liver1");
  go("main5");
  ASSERT_TRUE(run(R"(
expect game1.gameMc.mn5 visible no
wait-until game1.gameMc.i1 frame 12 within 3000
tap game1.gameMc.n2
expect game1.gameMc.n2 frame 1
expect game1.gameMc.man1 visible yes
tap game1.gameMc.n1
expect game1.gameMc.n1 frame 2
expect game1.gameMc.man1 visible no
tap game1.gameMc.n4
expect game1.gameMc.n1 frame 1
expect game1.gameMc.man1 visible yes
expect game1.gameMc.txt2 visible no
)"));
  EXPECT_EQ(save().count("gtrapcount2", 0), 0);
  EXPECT_EQ(level()->stone(), 0);
}

TEST_F(Level01Test, StoneUnderABladeFailsAndTheDoorLeadsOnOnce) {
  save().set("liver1");
  save().setCount("gtrapcount2", 2);
  go("main5");
  ASSERT_TRUE(run(R"(
wait-until game1.gameMc.i1 frame 2 within 3000
tap game1.gameMc.n1
wait-until game1.gameMc.i1 frame 11 within 3000
expect game1.gameMc.txt2 visible yes
expect game1.gameMc.txt2.lifeCoins text "∞"
expect game1.gameMc.man1 visible yes
expect game1.gameMc.tskip1 visible yes
tap game1.gameMc.txt2.txt3
expect game1.gameMc.txt2 visible no
)"));
  EXPECT_EQ(save().count("gtrapcount2", 0), 3);
  // Across while the blades swing away, then through the door; later arrivals pass straight on.
  // The skip goes once he is across.
  ASSERT_TRUE(run(R"(
wait-until game1.gameMc.i1 frame 12 within 3000
tap game1.gameMc.n1
tap game1.gameMc.n3
tap game1.gameMc.n5
tap game1.gameMc.n7
wait-until game1.gameMc.i6 frame 1 within 3000
expect game1.gameMc.mx5 visible no
expect game1.gameMc.stonewords visible no
expect game1.gameMc.tskip1 visible no
tap game1.gameMc.md1.mdh1
wait-until game1.gameMc label main6 within 2000
)"));
  EXPECT_TRUE(save().flag("i39_hit"));
  EXPECT_TRUE(save().flag("i40_hit"));
  go("main5");
  EXPECT_TRUE(run("expect game1.gameMc label main6"));
}

// A stone trap crossed or skipped stays crossed: back in its room the man waits on the far stone,
// the stones keep still and the door leads on; the stones' words wait for the stones to rise.
TEST_F(Level01Test, ACrossedOrSkippedStoneTrapStaysCrossed) {
  go("main5");
  ASSERT_TRUE(run("expect game1.gameMc.mn5 visible yes\nexpect game1.gameMc.stonewords visible no\n"
                  "expect game1.gameMc.stonemarks visible no"));
  save().set("liver1");
  save().setCount("gtrapcount2", 3);
  go("main4");
  go("main5");
  ASSERT_TRUE(run(R"(
expect game1.gameMc.stonewords visible yes
expect game1.gameMc.stonemarks visible yes
expect game1.gameMc.tskip1 visible yes
tap game1.gameMc.tskip1
expect game1.gameMc label main6
)"));
  EXPECT_TRUE(save().flag("i40_hit"));
  go("main5");
  ASSERT_TRUE(run(R"(
expect game1.gameMc label main5
expect game1.gameMc.mx5 visible no
expect game1.gameMc.stonewords visible no
expect game1.gameMc.tskip1 visible no
expect game1.gameMc.man1 visible no
expect game1.gameMc.n7 frame 2
tap game1.gameMc.n1
expect game1.gameMc.n7 frame 2
expect game1.gameMc.n1 frame 1
tap game1.gameMc.md1.mdh1
wait-until game1.gameMc label main6 within 2000
)"));
  EXPECT_EQ(save().count("gtrapcount2", 0), 3);
}

TEST_F(Level01Test, DialPanelTakesItsPositionsInOrderAndIgnoresOthers) {
  go("zoom15");
  // Without the four clue views the selector never leaves its first position.
  ASSERT_TRUE(run("tap game1.gameMc.puz15.b1\nexpect game1.gameMc.puz15.r1 frame 1"));
  save().set("i21_hit");
  go("main3");
  go("zoom15");
  int at = 1;
  auto enter = [&](int position) {
    std::string s;
    while (at != position) {
      s += "tap game1.gameMc.puz15.b1\n";
      at = at % 5 + 1;
    }
    return run(s + "tap game1.gameMc.puz15.z1");
  };
  // A digit set that is not the next one says so with the refusal sign, and changes nothing.
  ASSERT_TRUE(enter(1));
  EXPECT_TRUE(run("expect game1.gameMc.puz15_refused visible yes\nexpect game1.gameMc.puz15.n1 frame 1"));
  ASSERT_TRUE(run("wait 2000\nexpect game1.gameMc.puz15_refused visible yes"));
  ASSERT_TRUE(run("wait 600\nexpect game1.gameMc.puz15_refused visible no"));
  // 1, 3, 4, 5 lights only the first lamp.
  for (int p : {3, 4, 5}) ASSERT_TRUE(enter(p));
  EXPECT_TRUE(run("expect game1.gameMc.puz15.n1 frame 2\nexpect game1.gameMc.puz15.n2 frame 1"));
  EXPECT_FALSE(save().flag("i22_hit"));
  go("main3");
  go("zoom15");
  at = 1;
  for (int p : {3, 2, 1, 4, 4, 5}) ASSERT_TRUE(enter(p));
  EXPECT_TRUE(save().flag("i22_hit"));
  EXPECT_TRUE(
      run("wait-until game1.gameMc.puz15 frame 10 within 2000\nexpect game1.gameMc.mcHint_05 visible no"));
}

// The disc of zoom15 takes no turn before its four digits are seen: until then it stands dimmed,
// as opaque as it stands once it turns.
TEST_F(Level01Test, TheDiscStandsDimmedUntilItsDigitsAreSeen) {
  // The share of its colours the disc shows, and how opaque it stands.
  auto lit = [this] {
    auto o = timeline().findQuiet("puz15");
    return o ? 1 - o->veil() : -1.0;
  };
  auto alpha = [this] {
    auto o = timeline().findQuiet("puz15");
    return o ? o->alpha() : -1.0;
  };
  go("zoom15");
  ASSERT_TRUE(run("settle"));
  const double unarmed = lit(), opacity = alpha();
  save().set("i21_hit");
  go("main3");
  go("zoom15");
  ASSERT_TRUE(run("settle"));
  EXPECT_GT(unarmed, 0.0);
  EXPECT_LT(unarmed, lit());
  EXPECT_EQ(opacity, alpha()) << "faded, the room showed through the waiting disc";
}

TEST_F(Level01Test, MovePuzzleSleepsUntilTheFourCluePiecesAreSeen) {
  go("zoom68");
  ASSERT_TRUE(run(R"(
wait 2500
expect game1.gameMc.challenge_mc visible no
expect game1.gameMc.skip_btn visible no
expect game1.gameMc.mcHint_34 visible no
tap game1.gameMc.puz68.q1
settle
expect game1.gameMc.puz68.q1 frame 3
)"));
  EXPECT_EQ(level()->board68(), nullptr) << "the board is not set up before the clue";
  save().set("i13_hit");
  go("main3");
  go("zoom68");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.challenge_mc visible yes\nexpect game1.gameMc.skip_btn visible yes"));
  ASSERT_TRUE(run("tap game1.gameMc.challenge_mc.accept_btn\nsettle\ntap game1.gameMc.puz68.q5\nsettle"));
  ASSERT_NE(level()->board68(), nullptr);
  EXPECT_EQ(level()->board68()->moves(), 0) << "place 5 is not next to the empty place";
  ASSERT_TRUE(
      run("tap game1.gameMc.puz68.q1\nsettle\nexpect game1.gameMc.puz68.q2 frame 3\nexpect "
          "game1.gameMc.puz68.q1 frame 5"));
  EXPECT_EQ(level()->board68()->moves(), 1);
  EXPECT_EQ(level()->challenges().challcnt, 7);
}

// Room 4's winch takes its two discs first, then the handle: its signs, at a tap and at the
// handle refused, name the discs until both are in, then the handle, also after a return.
TEST_F(Level01Test, TheWinchsSignsNameTheDiscsFirstThenTheHandle) {
  ASSERT_TRUE(give(16, "obj_taken16"));
  ASSERT_TRUE(give(11, "obj_taken11"));
  ASSERT_TRUE(give(13, "obj_taken13"));
  go("main4");
  go("zoom22");
  ASSERT_TRUE(
      run("settle\ndrag item:16 to game1.gameMc.puz22\nexpect game1.gameMc.puz22_refused seen yes\n"
          "expect game1.gameMc.puz22_refused frame 1\nexpect game1.gameMc.puz22_held frame 1\nwait 2500\n"
          "tap game1.gameMc.puz22\nexpect game1.gameMc.puz22_held seen yes\nsettle\n"
          "drag item:11 to game1.gameMc.puz22\nsettle\nexpect game1.gameMc.puz22_waiting frame 1\n"
          "drag item:13 to game1.gameMc.puz22\nwait 600\nsettle\nexpect game1.gameMc.puz22_waiting frame 2\n"
          "expect game1.gameMc.puz22_refused frame 2\nexpect game1.gameMc.puz22_held frame 2"));
  EXPECT_TRUE(save().flag("puzzlesolved22"));
  go("main4");
  go("zoom22");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.puz22_waiting frame 2\nexpect game1.gameMc.puz22_refused frame 2\n"
          "tap game1.gameMc.puz22\nexpect game1.gameMc.puz22_held seen yes"));
}

// Room 6's wake-up panel: one press sets the clue half once and turns the disc to the digit its
// button bears, whichever button and however often; each arrival shows the disc on 1 again.
TEST_F(Level01Test, EachWakeButtonTurnsTheDiscToTheDigitItBears) {
  const struct {
    int button;
    const char* digit;
  } cases[] = {{1, "3"}, {2, "2"}, {3, "4"}, {4, "5"}, {1, "3"}};
  go("main6");
  go("zoom63");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz63.d1 frame 1"));
  for (const auto& c : cases) {
    const std::string b = std::to_string(c.button);
    EXPECT_TRUE(run("tap game1.gameMc.puz63.n" + b + "\nsettle\nexpect game1.gameMc.puz63.to" + b +
                    " text \"" + c.digit + "\"\nexpect game1.gameMc.puz63.d1 frame " + c.digit))
        << "button " << c.button;
  }
  EXPECT_TRUE(save().flag("i23_hit"));
  go("main6");
  go("zoom63");
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.puz63.d1 frame 1"));
}

TEST_F(Level01Test, ContinueShowsTheViewAsItWasLeft) {
  ASSERT_TRUE(run(R"(
tap game1.gameMc.zoom1
tap game1.gameMc.obj1
settle
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn
settle
include level01/enter.walk
tap game1.gameMc.btnContinue
settle
expect game1.gameMc label zoom1
expect game1.gameMc.obj1 visible no
expect item:1 visible yes
tap game1.gameMc.downbtn2
expect game1.gameMc.obj1 visible no
expect game1.gameMc.zoom1 visible no
expect game1.gameMc.zoom2 visible yes
)"));
}


// Every label of the timeline, visited from a fresh game and again with everything the tables name
// recorded: no view looks up a child its art lacks, and the package passes the linter.
TEST_F(Level01Test, EveryLabelIsVisitedWithoutAMissingChild) {
  const auto result = testsupport::smokeHostedLevel(app, *level());
  EXPECT_EQ(result.labels.size(), 1u + 10 + 69 + 9);
  EXPECT_FALSE(result.solvedWith.empty());
  // Nothing else warns either, bar the engine's panels from the application package, which its
  // own tests check, and the hub's time-service polls, which find no server in this fixture.
  const char* appPanels[] = {".infoMsg.",       ".out_time.", ".mcSkip.",
                             ".mc_Indication.", "._soundmc.", ".mcGamePlayUiContainer.",
                             ".congUI."};
  for (const auto& w : result.otherWarnings) {
    if (w.rfind("http: http://127.0.0.1:8765/time failed", 0) == 0) continue;
    bool appPanel = false;
    for (const char* p : appPanels) appPanel = appPanel || w.find(p) != std::string::npos;
    if (!appPanel) ADD_FAILURE() << w;
  }
}


// The turning board of Room 3 takes its turns as quickly as they are tapped: a turn tapped while
// the last one still plays is kept and played as that one ends, where it was dropped unseen and
// left the board a turn short.
class Level01TurnPace : public Level01Test, public testing::WithParamInterface<int> {};

TEST_P(Level01TurnPace, EveryTurnTappedIsPlayed) {
  auto frames = [this] {
    std::vector<int> out;
    for (int k = 1; k <= 12; ++k) out.push_back(timeline().findQuiet("puz67.q" + std::to_string(k))->asClip()->currentFrame());
    return out;
  };
  const char* turns[] = {"n1", "n1", "n4", "n7"};
  auto play = [&](const std::string& pause) {
    go("zoom67");
    EXPECT_TRUE(run("settle"));
    for (const char* t : turns) {
      fingerTap(std::string("puz67.") + t);
      EXPECT_TRUE(run(pause));
    }
    EXPECT_TRUE(run("settle"));
    auto out = frames();
    go("main3");
    return out;
  };
  // The offer made and declined first, so that both runs meet the board alone.
  go("zoom67");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  go("main3");
  const auto settled = play("settle");
  const auto quick = play("wait " + std::to_string(GetParam()));
  EXPECT_EQ(quick, settled);
}

INSTANTIATE_TEST_SUITE_P(Pauses, Level01TurnPace, testing::Values(50, 300, 600, 900),
                         [](const auto& info) { return std::to_string(info.param) + "ms"; });

}  // namespace
}  // namespace level01test
