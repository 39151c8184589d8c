// Level 4 hosted by the real shell on its real package: the behaviour that is the level's own
// (the spike corridor, the passages, the last gate's copy, the Book, restoring a damaged record)
// and its strict smoke test with the flags its code keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/clip_util.h"
#include "levels/level04/agamecontainer4.h"
#include "levels/level04/level04_data.h"
#include "levels/level_names.h"
#include "platform/package/package_reader.h"
#include "platform/core/runtime.h"
#include "platform/storage/amf3.h"
#include "support/case_names.h"
#include "support/level_smoke.h"
#include "support/level_test.h"
#include "support/package_text.h"
#include "support/pad_bars.h"
#include "support/shell_support.h"

namespace level04test {
namespace {

using levels::level04::Agamecontainer4;

using testsupport::walkthroughPath;

const std::string ENTER_LEVEL = testsupport::enterLevelScript("level04");
// Home to the map, which writes the save, and back in by Continue on a controller made afresh.
const std::string HOME_AND_CONTINUE = R"(
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn
settle
include level04/enter.walk
tap game1.gameMc.btnContinue
settle)";

class Level04Test : public testsupport::HostedLevelTest<Agamecontainer4> {
 protected:
  Level04Test() : HostedLevelTest(ENTER_LEVEL) {}
  // Room 5's four pieces given and set in its gate, which leads on to the swap board.
  testing::AssertionResult reachSwapBoard() {
    for (int item : {7, 8, 10, 11})
      if (auto r = give(item, levels::taken(item)); !r) return r;
    go("main5");
    return run(R"(
settle
tap game1.gameMc.zoom43
settle
drag item:7 to game1.gameMc.puz43
drag item:8 to game1.gameMc.puz43
drag item:10 to game1.gameMc.puz43
drag item:11 to game1.gameMc.puz43
wait-until game1.gameMc label zoom69 within 6000
settle
)");
  }
};

TEST_F(Level04Test, TheCorridorNeverHitsItsStartAndExitAndASafeStayLastsThePause) {
  go("main6");
  ASSERT_TRUE(run("settle"));
  EXPECT_EQ(level()->trapCell(), 9);
  // Standing on the start through whole spike cycles is no hit.
  ASSERT_TRUE(run("wait 4000\nexpect game1.gameMc.txt visible no"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
  // Onto cell 4 as its spike rests: safe for as long as it rests; still there when it rises, a hit
  // follows within 50 ms and the token is back on the start.
  ASSERT_TRUE(run(R"(
wait-until game1.gameMc.q4 frame 2 within 6000
wait-until game1.gameMc.q4 frame 25 within 6000
tap game1.gameMc.n1
expect game1.gameMc.a4 frame 2
wait 1500
expect game1.gameMc.txt visible no
wait 560
expect game1.gameMc.txt visible yes
expect game1.gameMc.txt.lifeCoins text "∞"
expect game1.gameMc.a9 frame 2
expect game1.gameMc.a4 frame 1
)"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 1);
  EXPECT_EQ(save().count("trapcount1", 10), 10) << "lives never run out";
  // Walls change nothing; try again puts the token back and hides the panel.
  ASSERT_TRUE(run("tap game1.gameMc.n3\ntap game1.gameMc.txt.tryagain\nexpect game1.gameMc.txt visible no"));
  EXPECT_EQ(level()->trapCell(), 9);
  EXPECT_TRUE(level()->trapRunning());
}

TEST_F(Level04Test, TheThirdFailureBringsTheSkipAndTheExitWaitsBehindItsCover) {
  save().setCount("gtrapcount1", 2);
  go("main6");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.tskip1 visible no
expect game1.gameMc.zc1 visible yes
wait-until game1.gameMc.q1 frame 10 within 5000
tap game1.gameMc.n4
wait 60
expect game1.gameMc.tskip1 visible yes
)"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 3);
  // The cover keeps the exit shut until the token stands on the last cell.
  ASSERT_TRUE(run("tap game1.gameMc.txt.tryagain\nexpect game1.gameMc.zc1 visible yes"));
  EXPECT_FALSE(run("tap game1.gameMc.tp1.mdh1"));
  EXPECT_FALSE(save().flag("i48_hit"));
  ASSERT_TRUE(run("tap game1.gameMc.tskip1\nwait 150\nexpect game1.gameMc label main7"));
  EXPECT_FALSE(save().flag("i48_hit")) << "the skip is no pass by the exit";
}

// The skip, pressed at once after the catch that brings it, the life panel still up, passes.
TEST_F(Level04Test, TheTrapSkipPassesWhileTheLastCatchsPanelIsUp) {
  save().setCount("gtrapcount1", 2);
  go("main6");
  ASSERT_TRUE(run(R"(
settle
wait-until game1.gameMc.q1 frame 10 within 5000
tap game1.gameMc.n4
wait 60
expect game1.gameMc.tskip1 visible yes
expect game1.gameMc.txt visible yes
tap game1.gameMc.tskip1
wait 150
expect game1.gameMc label main7
)"));
  EXPECT_FALSE(level()->trapRunning());
}

TEST_F(Level04Test, AQuickReturnToTheCorridorStartsItCleanWithoutStaleWaits) {
  go("main6");
  ASSERT_TRUE(run("settle\nwait-until game1.gameMc.q1 frame 25 within 5000"));
  // Leave while every spike is mid-cycle, come back at once: the spikes start their cycles afresh
  // (each from frame 1, waiting its own first wait), so the old waits moved nothing meanwhile.
  go("main5");
  go("main6");
  ASSERT_TRUE(
      run("expect game1.gameMc.q1 frame 1\nexpect game1.gameMc.q5 frame 1\nwait 100\nexpect game1.gameMc.q1 "
          "frame 1"));
  ASSERT_TRUE(run("wait 150\nexpect game1.gameMc.q5 frame 1"));
  EXPECT_TRUE(level()->trapRunning());
  EXPECT_EQ(level()->trapCell(), 9);
}

TEST_F(Level04Test, PassagesLeadOnAtEveryVisitOnceOpen) {
  // zoom7's sockets filled: each visit of the close-up leads on to main3.
  for (const char* f : {"a_hit1", "a_hit2", "a_hit3", "a_hit4", "a_hit5", "puzzlesolved7"}) save().set(f);
  for (int visit = 0; visit < 2; ++visit) {
    go("main1");
    ASSERT_TRUE(run("tap game1.gameMc.zoom7\nwait-until game1.gameMc label main3 within 3000"));
  }
  // The scene's copy of the clip shows it open without moving the player.
  go("main1");
  ASSERT_TRUE(run("wait 500\nexpect game1.gameMc label main1\nexpect game1.gameMc.puz7 frame 10"));
  EXPECT_TRUE(save().flag("i31_hit"));
}

// A room shows its close-up's state on the copy over the object: the wheel panel stands open
// once solved and its reward taken, the gem slots keep their gems once full, and the piece gate
// its four stones at its test, on a later return too.
TEST_F(Level04Test, EachRoomsCopyShowsItsCloseUpsStateOnceSolved) {
  struct Case {
    const char* scene;
    const char* clip;
    std::vector<const char*> flags;
    int frame;
    std::vector<const char*> shown;
  };
  const std::vector<Case> cases = {
      {"main1", "puz1", {"i30_hit", "obj1_taken"}, 10, {"opening"}},
      {"main3", "puz24", {"b_hit1", "b_hit2", "b_hit3", "puzzlesolved24"}, 10, {"q1", "q2", "q3"}},
      {"main5", "puz43", {"g_hit1", "g_hit2", "g_hit3", "g_hit4", "puzzlesolved43"}, 10, {"q1", "q2", "q3", "q4"}},
  };
  for (const Case& c : cases) {
    for (const char* f : c.flags) save().set(f);
    std::string expect = "settle\nexpect game1.gameMc." + std::string(c.clip) + " frame " + std::to_string(c.frame) + "\n";
    for (const char* child : c.shown) expect += "expect game1.gameMc." + std::string(c.clip) + "." + child + " seen yes\n";
    for (int visit = 0; visit < 2; ++visit) {
      go(visit ? "main2" : "main4");
      go(c.scene);
      EXPECT_TRUE(run(expect)) << c.scene << " visit " << visit;
    }
  }
}

// A close-up shows the neighbours its picture holds at its edges as they stand: a chest opened
// beside it open, with what it hands out till that is taken, a socket set complete beside it full.
TEST_F(Level04Test, EachCloseUpShowsItsNeighboursAsTheyStand) {
  const std::vector<Standing> cases = {
      {"zoom6", "puz5", {}, 1, {}, {}},
      {"zoom6", "puz5", {"puzzlesolved5"}, 10, {}, {}},
      {"zoom18", "puz17", {"puzzlesolved17"}, 10, {"obj9"}, {}},
      {"zoom13", "puz17", {"puzzlesolved17", "obj9_taken"}, 10, {}, {"obj9"}},
      {"zoom25",
       "puz24",
       {"b_hit1", "b_hit2", "b_hit3", "puzzlesolved24"},
       10,
       {"full1", "full2", "full3", "obj15"},
       {}},
  };
  for (const Standing& c : cases) EXPECT_TRUE(stands(c));
}

// Both levers in, the handle not pulled: a later visit of zoom33 (or a Continue) stands at the handle
// again, and pulling it leads on to main5; before, the clip stayed at its first phase with no handle
// and no way on.
TEST_F(Level04Test, TheLeverGateStandsAtItsHandleOnALaterVisitUntilItIsPulled) {
  for (const char* f : {"f_hit1", "f_hit2", "puzzlesolved33"}) save().set(f);
  go("main4");
  ASSERT_TRUE(run("tap game1.gameMc.zoom33\nsettle\nexpect game1.gameMc.puz33.hit1 tappable yes"));
  ASSERT_TRUE(run("tap game1.gameMc.downbtn2\nsettle" + HOME_AND_CONTINUE));
  ASSERT_TRUE(
      run("tap game1.gameMc.zoom33\nsettle\ntap game1.gameMc.puz33.hit1\n"
          "wait-until game1.gameMc label main5 within 5000"));
  EXPECT_TRUE(save().flag("i37_hit"));
  EXPECT_TRUE(save().flag("i36_hit"));
}

TEST_F(Level04Test, TheLastGatesCopyOnMain9EndsPlayAsTheCloseUpDoes) {
  for (const char* f : {"i_hit1", "i_hit2", "puzzlesolved63", "puzzlesolved74"}) save().set(f);
  go("main9");
  ASSERT_TRUE(run("wait-until game1.gameMc label main10 within 5000\nexpect game1.gameMc.pr1 visible yes"));
  EXPECT_TRUE(save().flag("new_var5"));
}

TEST_F(Level04Test, TheBookGoesOnceBothItsRewardsAreTaken) {
  save().set("i43_hit");
  save().set("puzzlesolved32");
  save().set("puzzlesolved37");
  app.runtime().dispatch([&] { level()->views().strip.putInSlot(1, 16, "obj16_taken"); });
  struct Case {
    bool took17, took19;
    bool bookStays;
  };
  for (const Case& c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
    save().set("obj17_taken", c.took17);
    save().set("obj19_taken", c.took19);
    go("main4");
    go("zoom32");
    ASSERT_TRUE(run("settle"));
    EXPECT_EQ(bool(run("expect item:16 visible yes")), c.bookStays) << c.took17 << c.took19;
  }
}

// Taken up close, the second reward takes the Book from the strip as it lands, saying so, the view
// unchanged.
TEST_F(Level04Test, TheBookGoesAsTheSecondRewardLands) {
  for (const char* f : {"i43_hit", "puzzlesolved32", "puzzlesolved37", "obj19_taken"}) save().set(f);
  app.runtime().dispatch([&] { level()->views().strip.putInSlot(1, 16, "obj16_taken"); });
  go("zoom32");
  ASSERT_TRUE(run("settle\nexpect item:16 present\ntap game1.gameMc.puz32.obj17\nwait 2200\nexpect item:16 absent\n"
                  "expect game1.gameMc.used_up seen yes\nsettle\nexpect game1.gameMc label zoom32\nexpect item:17 present"));
}

TEST_F(Level04Test, ContinueOnTheFirstGateOffersItsItemAgainAndADamagedRecordReadsAsNew) {
  save().set("puzzlesolved70");
  go("zoom2");
  ASSERT_TRUE(run("wait-until game1.gameMc.puz2 frame 10 within 4000\nsettle"));
  EXPECT_TRUE(save().flag("new_var1"));
  // Home before taking the item; the trap counts damaged meanwhile.
  save().setText("gtrapcount1", "three");
  save().setText("trapcount1", "");
  ASSERT_TRUE(run(HOME_AND_CONTINUE + R"(
expect game1.gameMc label zoom2
expect game1.gameMc.puz2.obj2 visible yes
tap game1.gameMc.puz2.obj2
settle
)"));
  EXPECT_TRUE(save().flag("obj2_taken"));
  EXPECT_EQ(save().count("gtrapcount1", -1), 0);
  EXPECT_EQ(save().count("trapcount1", -1), 10);
}

// Saves of earlier builds named the pick-ups obj_taken<K>: opening the save moves them to the
// record's obj<K>_taken, so no item taken before comes back.
TEST_F(Level04Test, PickUpsSavedUnderTheirOlderNamesStayTaken) {
  save().set("obj_taken5");
  save().set("obj_taken6");
  save().set("obj6_taken", false);
  save().set("obj_taken36", false);
  ASSERT_TRUE(run(HOME_AND_CONTINUE + R"(
expect game1.gameMc label main1
tap game1.gameMc.main2
settle
expect game1.gameMc.obj5 visible no
expect game1.gameMc.zoom13 visible no
expect game1.gameMc.obj6 visible no
expect game1.gameMc.obj36 visible yes
)"));
  EXPECT_TRUE(save().flag("obj5_taken"));
  EXPECT_TRUE(save().flag("obj6_taken")) << "taken under either name";
  EXPECT_FALSE(save().flag("obj36_taken"));
  for (const char* old : {"obj_taken5", "obj_taken6", "obj_taken36"})
    EXPECT_FALSE(save().data().has(old)) << old;
  ASSERT_TRUE(run(R"(
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn
settle
expect save veskel4.conf obj5_taken true
expect save veskel4.conf obj_taken5 absent
)"));
}

TEST_F(Level04Test, TheSlideBoardsMoveChallengeHoldsElevenMovesAndTheTwelfthLosesIt) {
  save().set("i40_hit");
  go("zoom67");
  ASSERT_TRUE(
      run("settle\ntap game1.gameMc.challenge_mc.accept_btn\nsettle\nexpect game1.gameMc.chtimeText text "
          "\"11\""));
  // Eleven moves that do not solve it (piece 6 into the empty place and back) use the limit up.
  for (int move = 1; move <= 11; ++move)
    ASSERT_TRUE(run(move % 2 ? "tap game1.gameMc.puz67.q6\nsettle" : "tap game1.gameMc.puz67.q7\nsettle"))
        << move;
  EXPECT_FALSE(save().flag("chall_var5"));
  EXPECT_TRUE(run("expect game1.gameMc.chtimeText text \"0\""));
  ASSERT_TRUE(run("tap game1.gameMc.puz67.q7\nsettle"));
  EXPECT_TRUE(save().flag("chall_var5"));
  EXPECT_FALSE(save().flag("puzzlesolved70"));
}

// Room 5's swap board, reached through its gate as the player reaches it: its goal card shows an
// arrangement the rule takes, not the start (which read as a board already solved that took
// nothing), and with its timed challenge declined its swaps and reset work, on the first arrival
// and on a later one (which makes no offer).
TEST_F(Level04Test, TheSwapBoardPlaysOnceItsOfferIsDeclined) {
  ASSERT_TRUE(reachSwapBoard());
  ASSERT_TRUE(run(R"(
expect game1.gameMc.challenge_mc visible yes
tap game1.gameMc.challenge_mc.ignore_btn
settle
expect game1.gameMc.challenge_mc visible no
expect game1.gameMc.goal.g1 frame 6
expect game1.gameMc.goal.g5 frame 2
expect game1.gameMc.goal.g9 frame 1
)"));
  const std::string swap = R"(
expect game1.gameMc.puz69.q5 frame 5
expect game1.gameMc.puz69.q9 frame 9
tap game1.gameMc.puz69.q5
settle
tap game1.gameMc.puz69.q9
settle
expect game1.gameMc.puz69.q5 frame 9
expect game1.gameMc.puz69.q9 frame 5
tap game1.gameMc.reset_btn
settle
expect game1.gameMc.puz69.q5 frame 5
)";
  ASSERT_TRUE(run(swap));
  EXPECT_FALSE(save().flag("puzzlesolved72"));
  EXPECT_FALSE(levels::level04::rowSetsHold69(levels::level04::swapBoard69().start)) << "no board starts solved";
  ASSERT_TRUE(run(R"(
tap game1.gameMc.downbtn2
settle
tap game1.gameMc.zoom43
wait-until game1.gameMc label zoom69 within 3000
settle
expect game1.gameMc.challenge_mc visible no
)" + swap));
}

// On the swap board the level's clock runs one second a second, its challenge accepted (its own
// countdown running beside it) or declined: no tick of the board or the challenge counts twice.
class Level04SwapClock : public Level04Test, public testing::WithParamInterface<const char*> {};

TEST_P(Level04SwapClock, TheLevelClockRunsOneSecondASecondOnTheSwapBoard) {
  ASSERT_TRUE(reachSwapBoard());
  ASSERT_TRUE(run(std::string("tap game1.gameMc.challenge_mc.") + GetParam() +
                  "\nsettle\ntap game1.gameMc.puz69.q5\nsettle"));
  const int before = level()->timeCount();
  ASSERT_TRUE(run("wait 30000\ntap game1.gameMc.puz69.q9\nwait 30000"));
  EXPECT_NEAR(level()->timeCount() - before, 60, 1);
}

INSTANTIATE_TEST_SUITE_P(Offer, Level04SwapClock, testing::Values("accept_btn", "ignore_btn"),
                         [](const auto& info) { return testsupport::caseName(info.param); });

// A panel refused until its clue is known says so and where the clue lies, as long as it waits:
// the chests of room 1, room 2's chest, its button pad and the slide board asleep till the letter.
TEST_F(Level04Test, APanelWaitingForItsClueShowsItsSignUntilTheClueIsKnown) {
  const std::vector<std::pair<const char*, std::vector<const char*>>> waits = {
      {"zoom5", {"puzzlesolved1"}}, {"zoom6", {"puzzlesolved9"}}, {"zoom8", {"puzzlesolved19"}},
      {"zoom17", {"i35_hit"}},      {"zoom15", {"i3_hit"}},       {"zoom67", {"i40_hit"}},
      {"zoom62", {"i45_hit"}},
  };
  for (const auto& [view, flags] : waits) {
    const std::string sign = "game1.gameMc.puz" + std::string(view).substr(4) + "_unarmed";
    go(view);
    ASSERT_TRUE(run("settle\nexpect " + sign + " visible yes")) << view;
    for (const char* f : flags) save().set(f);
    go("main1");
    go(view);
    ASSERT_TRUE(run("settle\nexpect " + sign + " visible no")) << view;
  }
}

// Room 3's lock door counts its tablets' code only once the clue paper found in Room 3 is opened in
// the bag: its sign says so after the tablets are read, not to look at them again, and goes once it is.
TEST_F(Level04Test, TheLockDoorsSignAsksForThePaperStillUnopened) {
  auto pkg = testsupport::levelPackage("level04/Cryptwork4.pkg");
  ASSERT_TRUE(pkg);
  const std::string words = testsupport::unarmedWords(*pkg, "Level4", "zoom29", "puz29");
  EXPECT_NE(words.find("open this item in your bag (found in this room)"), std::string::npos) << words;
  EXPECT_TRUE(waitsOnlyFor("zoom29", "puz29", "zoom25",
                           {"puzzlesolved25", "puzzlesolved26", "puzzlesolved27", "puzzlesolved28"},
                           "i42_hit"));
}

// The goals of the wheel panel, the ring, swap and card boards are rules, and the slide and token
// boards move along grooves: each is put in words on its close-up (the slide board's once it is
// awake, as its controls).
TEST_F(Level04Test, TheWheelPanelAndTheBoardsSayWhatTheyWant) {
  save().set("i40_hit");
  for (const char* view : {"zoom1", "zoom67", "zoom68", "zoom69", "zoom70", "zoom71"}) {
    go(view);
    EXPECT_TRUE(run("settle\nexpect game1.gameMc.rule visible yes")) << view;
  }
}

// A first start in Arabic: the signs the close-ups draw of their own read in the player's language
// from the first arrival.
std::string inArabic(std::string script) {
  return script.replace(script.find("langPicker.l1"), 13, "langPicker.l2");
}
class Level04ArabicTest : public testsupport::HostedLevelTest<Agamecontainer4> {
 protected:
  Level04ArabicTest() : HostedLevelTest(inArabic(ENTER_LEVEL)) {}
};

TEST_F(Level04ArabicTest, TheWaitingSignsReadInThePlayersLanguage) {
  for (const char* n : {"5", "15", "67"}) {
    go(std::string("zoom") + n);
    EXPECT_TRUE(run(std::string("settle\nexpect game1.gameMc.puz") + n + "_unarmed label arabic")) << n;
  }
}

// The letter of room 2 wakes the slide board: opened, it shows the coins as the board must end.
TEST_F(Level04Test, TheOpenedLetterShowsTheSlideBoardsGoal) {
  save().set("i40_hit");
  go("iner1");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.in1.goal visible yes\nexpect game1.gameMc.in1.goal.g1 frame 6"));
}

TEST_F(Level04Test, AWrongCardCheckStartsTheCardPuzzleAgain) {
  go("zoom71");
  // The first target is answered by card 8; card 9 matches the second target's first two
  // attributes only.
  ASSERT_TRUE(run(R"(
settle
tap game1.gameMc.puz71.q8
tap game1.gameMc.puz71.glowbtn
expect game1.gameMc.puz71.q8 frame 2
expect game1.gameMc.puz71.s0 frame 4
tap game1.gameMc.puz71.q9
tap game1.gameMc.puz71.glowbtn
expect game1.gameMc.puz71.q8 frame 1
expect game1.gameMc.puz71.s0 frame 2
expect game1.gameMc.puz71.s2 frame 9
)"));
  EXPECT_FALSE(save().flag("puzzlesolved74"));
}

// A tapped card shows picked at once, and a tap on another lets it go; a card the check takes shows
// taken, and a wrong check turns every taken card back.
TEST_F(Level04Test, TheCardBoardShowsThePickAndEachCardTaken) {
  using levels::level04::CARD_PICKED_71;
  go("zoom71");
  const std::string picked = std::to_string(CARD_PICKED_71);
  ASSERT_TRUE(run(R"(
settle
tap game1.gameMc.puz71.q3
expect game1.gameMc.puz71.q3 frame )" + picked + R"(
tap game1.gameMc.puz71.q5
expect game1.gameMc.puz71.q3 frame 1
expect game1.gameMc.puz71.q5 frame 1
tap game1.gameMc.puz71.q8
expect game1.gameMc.puz71.q8 frame )" + picked + R"(
tap game1.gameMc.puz71.glowbtn
expect game1.gameMc.puz71.q8 frame 2
tap game1.gameMc.puz71.q9
expect game1.gameMc.puz71.q9 frame )" + picked + R"(
tap game1.gameMc.puz71.glowbtn
expect game1.gameMc.puz71.q8 frame 1
expect game1.gameMc.puz71.q9 frame 1
)"));
  // Each state draws apart: taken turned over, picked in its rim.
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level04/Cryptwork4.pkg");
  ASSERT_TRUE(r.ok());
  const auto* card = r.package->symbol("Card8");
  ASSERT_TRUE(card);
  std::map<int, int> drawn;
  for (const auto& p : card->placements)
    for (int f = p.firstFrame; f <= p.lastFrame; ++f) ++drawn[f];
  EXPECT_EQ(card->totalFrames, CARD_PICKED_71);
  EXPECT_NE(drawn[1], drawn[2]);
  EXPECT_NE(drawn[1], drawn[CARD_PICKED_71]);
}

// The card board counts the cards matched beside its tick, and a wrong check counts again from none:
// with the goal plate showing every card turned, nothing said how far a player had come.
TEST_F(Level04Test, TheCardBoardCountsItsMatches) {
  go("zoom71");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.puz71.count text "0 / 16"
expect game1.gameMc.puz71.count seen yes
tap game1.gameMc.puz71.q8
tap game1.gameMc.puz71.glowbtn
expect game1.gameMc.puz71.count text "1 / 16"
tap game1.gameMc.puz71.q9
tap game1.gameMc.puz71.glowbtn
expect game1.gameMc.puz71.count text "0 / 16"
)"));
}

// A pad opened by its last right press shows its bar full then, not part-filled over the open pad.
TEST_F(Level04Test, APadsBarStandsFullOnThePressThatOpensIt) {
  EXPECT_TRUE(testsupport::padBarsFullWhenOpened(
      {level(), [this](const std::string& v) { go(v); }, [this](const std::string& s) { return run(s); }},
      levels::level04::tapRows()));
}

// zoom49's Open, pressed while the altar cannot open (its symbol not yet set in, its code's
// painting not yet seen, a wrong code), shows the altar's refusal sign; the right code opens it.
TEST_F(Level04Test, TheLockAltarsOpenSaysWhenItCannotOpen) {
  const std::string altar = "game1.gameMc.puz49";
  struct Case {
    std::vector<const char*> flags;
    const char* why;
    bool signed_;  // its waiting sign names the tile
    bool ready;    // its Open button stands bright
  };
  for (const Case& c :
       {Case{{}, "no symbol", true, false}, Case{{"i10_hit"}, "the painting unseen", false, false},
        Case{{"i10_hit", "puzzlesolved55"}, "a wrong code", false, true}}) {
    for (const char* f : c.flags) save().set(f);
    go("main7");
    go("zoom49");
    ASSERT_TRUE(
        run(std::string("settle\nexpect ") + altar + "_unarmed visible " + (c.signed_ ? "yes" : "no")))
        << c.why;
    EXPECT_EQ(level()->timeline().findQuiet("lock1")->veil() == 0, c.ready) << c.why;
    // Waiting for its tile, a press blinks the sign of what it waits for, as a lock waiting for its
    // clue answers; else the refusal sign shows.
    ASSERT_TRUE(run("settle\nexpect " + altar +
                    "_refused visible no\ntap game1.gameMc.lock1\nwait 100\nexpect " + altar +
                    "_refused visible " + (c.signed_ ? "no" : "yes")))
        << c.why;
    EXPECT_EQ(engine::arms::blinking(*level()->timeline().findQuiet(altar.substr(13) + "_unarmed")),
              c.signed_)
        << c.why;
    EXPECT_FALSE(save().flag("puzzlesolved49")) << c.why;
  }
  // Once the last refusal's sign is gone, the right code: each wheel starts on 1 and turns one on
  // at a tap.
  std::string code = "wait " + std::to_string(engine::REFUSED_MS + 100) + "\n";
  for (const auto& l : levels::level04::lockRows())
    for (size_t w = 0; l.n == 49 && w < l.lock.ansarr.size(); ++w)
      for (int k = 1; k < l.lock.ansarr[w]; ++k) code += "tap " + altar + ".q" + std::to_string(w + 1) + "\n";
  ASSERT_TRUE(run(code + "tap game1.gameMc.lock1\nwait-until " + altar + " frame 20 within 4000\nexpect " + altar +
                  "_refused visible no"));
  EXPECT_TRUE(save().flag("puzzlesolved49"));
}

// Room 7's wall panel takes one symbol in each of its two holes (each hole bears its symbol's mark):
// another symbol tile let go over it shows the refusal sign there, and its own goes in.
TEST_F(Level04Test, TheWallPanelRefusesAnotherSymbolInSightAndTakesItsOwn) {
  ASSERT_TRUE(give(23, "obj23_taken"));
  ASSERT_TRUE(give(31, "obj31_taken"));
  go("main7");
  go("zoom46");
  ASSERT_TRUE(run(R"(
settle
drag item:23 to game1.gameMc.puz46
wait 100
expect game1.gameMc.puz46_refused visible yes
expect item:23 present
)"));
  EXPECT_FALSE(save().flag("d_hit2"));
  ASSERT_TRUE(run("wait " + std::to_string(engine::REFUSED_MS + 100) +
                  "\nexpect game1.gameMc.puz46_refused visible no\ndrag item:31 to game1.gameMc.puz46\nsettle\n"
                  "expect item:31 absent\nexpect game1.gameMc.puz46.q2 visible yes"));
  EXPECT_TRUE(save().flag("d_hit2"));
}

// Every place that takes one item answers a tap on its dark hollow, and a drop of another item,
// with the item it takes and where that is found (the "takes" sign, child `words` of the refusal):
// a hollow that answered nothing read as a clue that failed to draw.
TEST_F(Level04Test, EveryPlaceTakingOneItemNamesItAtATapAndARefusedDrop) {
  const auto spec = levels::level04::levelSpec();
  // A piece of a socket set, which no single place takes (one a place takes, held, makes its tap
  // say to drag it there instead).
  const int other = spec.sockets.at(0).sockets.at(0).items.at(0);
  ASSERT_TRUE(give(other, "obj" + std::to_string(other) + "_taken"));
  int places = 0;
  for (const auto& d : spec.drops) {
    if (d.items.size() != 1) continue;
    ++places;
    ASSERT_NE(d.items[0], other) << d.target;
    const std::string at = "game1.gameMc." + d.target;
    go(levels::level04::sceneOf(d.view));
    go(d.view);
    ASSERT_TRUE(run(
        "settle\ntap " + at + ".slot\nexpect " + at + "_waiting seen yes\nwait " +
        std::to_string(engine::REFUSED_MS + 100) + "\nexpect " + at + "_waiting visible no\ndrag item:" +
        std::to_string(other) + " to " + at + "\nwait 100\nexpect " + at + "_refused.words seen yes\nwait " +
        std::to_string(engine::REFUSED_MS + 100) + "\nexpect item:" + std::to_string(other) + " present"))
        << d.target;
    EXPECT_FALSE(save().flag(d.flag)) << d.target;
  }
  EXPECT_GT(places, 1);
}

// A tap on what holds nothing says so, on every plain close-up's object; a tap on a board played
// through its gate names what the gate's slots take first, until they are all in (Room 5's gold
// panel and pedestal met a tap with nothing).
TEST_F(Level04Test, PlainObjectsAndGatedBoardsAnswerATap) {
  struct Case {
    const char* view;
    const char* spot;
    const char* filled;  // the flag that ends the wait, "" for none
  };
  for (const Case& c : {Case{"zoom34", "plain34", ""}, Case{"zoom66", "plain66", ""},
                        Case{"main5", "idle69", "puzzlesolved43"}, Case{"main8", "idle70", "puzzlesolved56"},
                        Case{"main9", "idle71", "puzzlesolved63"}}) {
    const std::string at = std::string("game1.gameMc.") + c.spot;
    go(c.view);
    ASSERT_TRUE(run("settle\nexpect " + at + "_waiting visible no\ntap " + at + "\nexpect " + at +
                    "_waiting seen yes\nwait " + std::to_string(engine::REFUSED_MS + 100) + "\nexpect " + at +
                    "_waiting visible no"))
        << c.spot;
    if (!*c.filled) continue;
    save().set(c.filled);
    EXPECT_TRUE(run("settle\ntap " + at + "\nwait 100\nexpect " + at + "_waiting visible no")) << c.spot;
  }
}

// A room's object whose spot is done with says so at a tap, where it met one with nothing: room 3's
// ring board once its gem is taken, room 1's opened chest once emptied. While in use, its spot keeps
// the tap.
TEST_F(Level04Test, ASpotDoneWithAnswersATapOnItsObject) {
  struct Case {
    const char* scene;
    const char* spot;
    const char* done;  // the flag that hides the spot
  };
  for (const Case& c : {Case{"main3", "68", "obj13_taken"}, Case{"main1", "5", "obj3_taken"}}) {
    const std::string spot = std::string("game1.gameMc.zoom") + c.spot, done = "game1.gameMc.done" + std::string(c.spot);
    go(c.scene);
    ASSERT_TRUE(run("settle\nexpect " + spot + " tappable yes\nexpect " + done + " tappable no")) << c.spot;
    save().set(c.done);
    go("main2");
    go(c.scene);
    ASSERT_TRUE(run("settle\nexpect " + spot + " visible no\ntap " + done + "\nexpect " + done +
                    "_waiting seen yes\nwait " + std::to_string(engine::REFUSED_MS + 100) + "\nexpect " + done +
                    "_waiting visible no\nexpect game1.gameMc label " + c.scene))
        << c.spot;
  }
}

// What dresses a room (a jar, a fallen sun disc) says at a tap that it is only decoration, and an
// object whose item is taken says that nothing more lies there: met with nothing, both were tried
// again as places still to be found out. While the item lies, a tap beside it says nothing.
TEST_F(Level04Test, DecorationsAndEmptiedObjectsAnswerATap) {
  const std::string wait = "wait " + std::to_string(engine::REFUSED_MS + 100) + "\n";
  for (const auto& d : levels::level04::decorations()) {
    const std::string at = std::string("game1.gameMc.") + d.name;
    go(levels::n("main", d.scene));
    ASSERT_TRUE(run("settle\nexpect " + at + "_waiting visible no\ntap " + at + "\nexpect " + at +
                    "_waiting seen yes\n" + wait + "expect " + at + "_waiting visible no"))
        << d.scene << " " << d.name;
  }
  for (const auto& [z, item] : levels::level04::lyingItems()) {
    const std::string at = "game1.gameMc.empty" + std::to_string(z);
    go(levels::level04::sceneOf(levels::zoom(z)));
    go(levels::zoom(z));
    ASSERT_TRUE(run("settle\ntap " + at + "\nwait 100\nexpect " + at + "_waiting visible no\ntap game1.gameMc.obj" +
                    std::to_string(item) + "\nsettle\nexpect item:" + std::to_string(item) + " present\ntap " + at +
                    "\nexpect " + at + "_waiting seen yes\n" + wait + "expect " + at + "_waiting visible no"))
        << z;
  }
}

// An item let go on a neighbour drawn at a close-up's edge, a place that takes items in its own
// close-up, is refused there saying that object is used up close: it flew home unanswered.
TEST_F(Level04Test, ANeighbourAtACloseUpsEdgeAnswersADrop) {
  ASSERT_TRUE(give(23, "obj23_taken"));
  go("main7");
  go("zoom47");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.nb45_refused visible no
drag item:23 to game1.gameMc.nb45
wait 100
expect game1.gameMc.nb45_refused seen yes
expect game1.gameMc label zoom47
settle
expect item:23 present
)"));
  EXPECT_FALSE(save().flag("i8_hit"));
}

// Room 3's water chest leads on to Room 4 as it opens, taking its paper: Room 4 says on arrival that
// the paper has done its work, which went unsaid. A later way through it says nothing.
TEST_F(Level04Test, TheWaterChestsPaperIsSaidToGoWhereItLeads) {
  ASSERT_TRUE(give(15, "obj15_taken"));
  save().set("i34_hit");
  go("main3");
  go("zoom29");
  ASSERT_TRUE(run(R"(
settle
5x tap game1.gameMc.puz29.q1
6x tap game1.gameMc.puz29.q2
4x tap game1.gameMc.puz29.q3
3x tap game1.gameMc.puz29.q4
tap game1.gameMc.lock1
wait-until game1.gameMc label main4 within 4000
expect game1.gameMc.used_up seen yes
expect game1.gameMc.used_up.item frame 15
expect item:15 absent
settle
expect game1.gameMc.used_up visible no
tap game1.gameMc.main3
settle
tap game1.gameMc.zoom29
wait-until game1.gameMc label main4 within 4000
wait 100
expect game1.gameMc.used_up visible no
)"));
}

// The words that say Room 1's disc is the way to Room 3 take the way's tap: they read as a label
// that was broken.
TEST_F(Level04Test, TheFirstWaysWordsLeadOnAsItsPlateDoes) {
  save().set("puzzlesolved7");
  save().set("i31_hit");
  go("main2");
  go("main1");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz7.main3_open seen yes"));
  auto words = timeline().findQuiet("puz7.main3_open");
  ASSERT_TRUE(words);
  const platform::Rect b = words->bounds();
  auto& in = app.runtime().input();
  const double x = b.x + b.w / 2, y = b.y + b.h / 2;
  auto* hit = in.hitTargetAt(x, y);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name(), "dmain3");
  in.pointerDown(x, y);
  in.pointerUp(x, y);
  ASSERT_TRUE(run("settle\nexpect game1.gameMc label main3"));
}

TEST(Level04Smoke, VisitsEveryLabelWithoutMissingArt) {
  testsupport::LevelSmokeOptions o;
  // The flags the level's code keeps besides its tables.
  o.solvedFlags = {"i30_hit",        "puzzlesolved40", "i37_hit",       "i36_hit",        "i38_hit",
                   "i46_hit",        "i28_hit",        "i40_hit",       "i41_hit",        "i42_hit",
                   "i43_hit",        "i44_hit",        "i45_hit",       "new_var1",       "new_var2",
                   "new_var3",       "new_var4",       "new_var5",      "puzzlesolved70", "puzzlesolved71",
                   "puzzlesolved72", "puzzlesolved73", "puzzlesolved74"};
  o.itemCount = levels::level04::ITEM_COUNT;
  testsupport::smokeEnteredLevel<Agamecontainer4>(ENTER_LEVEL, o);
}

}  // namespace
}  // namespace level04test
