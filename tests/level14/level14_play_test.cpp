// Level 14 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own, as tables: the mountain trap's presses and falls, the dial of zoom76,
// a panel left within the 100 ms after its last right press, a challenge resumed after leaving,
// a socket view continued once filled, the scenes' copies of the close-ups' clips, and the
// completion's score.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clip_util.h"
#include "levels/level14/agamecontainer14.h"
#include "levels/level14/level14_data.h"
#include "support/case_names.h"
#include "support/neighbour_copies.h"
#include "support/served_game.h"

namespace level14test {
namespace {

using levels::level14::Agamecontainer14;

class Level14Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(14));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer14* level() { return dynamic_cast<Agamecontainer14*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  // main1 entered afresh: both stones rest at the top.
  testing::AssertionResult enterTrap() {
    go("main2");
    if (auto r = run("frames 1"); !r) return r;
    go("main1");
    return run("frames 1\nexpect game1.gameMc.mount_trap.stone1 frame 1..3");
  }
  testsupport::ServedGame g;
};

// Presses right after entering main1, while both stones rest at the top: only the due button of
// each stand climbs.
struct Presses {
  std::vector<int> buttons;
  std::string stand;
};

class Level14Climb : public Level14Play, public ::testing::WithParamInterface<Presses> {};

TEST_P(Level14Climb, OnlyTheDueButtonClimbs) {
  ASSERT_TRUE(enterTrap());
  for (int b : GetParam().buttons)
    ASSERT_TRUE(run("tap game1.gameMc.mount_trap.btn" + std::to_string(b) + "\nframes 6"));
  EXPECT_TRUE(run("expect game1.gameMc.mount_trap.hero label " + GetParam().stand));
  // The path's marks and the count beside the buttons stand at the stand reached.
  EXPECT_TRUE(run("expect game1.gameMc.mount_trap.steps frame " + GetParam().stand.substr(1)));
  EXPECT_TRUE(level()->trapLooping());
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, Level14Climb,
                         ::testing::Values(Presses{{2}, "s1"}, Presses{{1}, "s2"}, Presses{{1, 1}, "s2"},
                                           Presses{{1, 2}, "s3"}, Presses{{1, 2, 2}, "s3"},
                                           Presses{{1, 2, 1, 2, 1, 2}, "s7"}),
                         [](const auto& info) {
                           return testsupport::caseName("buttons", info.param.buttons);
                         });

TEST_F(Level14Play, TheSeventhClimbPassesTheTrapAndStopsItsTest) {
  ASSERT_TRUE(enterTrap());
  // Climbed under the fall panel (the climb buttons work while it shows), the top takes it down
  // and says the path is climbed, long enough to read, before main3.
  g.app->runtime().dispatch([&] { level()->showNeeded("mount_trap.txt", true); });
  ASSERT_TRUE(run("expect game1.gameMc.mount_trap.topwords visible no"));
  for (int b : {1, 2, 1, 2, 1, 2, 1}) ASSERT_TRUE(run("tap game1.gameMc.mount_trap.btn" + std::to_string(b) + "\nframes 6"));
  EXPECT_TRUE(save().flag("puzzlesolved70"));
  EXPECT_FALSE(level()->trapLooping());
  EXPECT_TRUE(
      run("expect game1.gameMc.mount_trap.topwords seen yes\nexpect game1.gameMc.mount_trap.txt visible no"));
  EXPECT_TRUE(
      run("wait 1200\nexpect game1.gameMc label main1\nexpect game1.gameMc.mount_trap.topwords seen yes"));
  EXPECT_TRUE(run("wait-until game1.gameMc label main3 within 1000"));
  // Passed, main1 gives way to main2.
  go("main1");
  EXPECT_TRUE(run("frames 2\nexpect game1.gameMc label main2"));
}

// Climbed at a hand's pace (three to four taps a second, the first a moment after the stones
// have gone), from the foot once both stones have rolled past it, the climb reaches the top.
class Level14HandPace : public Level14Play, public ::testing::WithParamInterface<int> {};

TEST_P(Level14HandPace, ClimbsBetweenTwoRoundsOfTheStones) {
  ASSERT_TRUE(enterTrap());
  // The first round of both stones rolls past the foot; the next round starts on stone1's frame 1.
  ASSERT_TRUE(run("wait 3000\nwait-until game1.gameMc.mount_trap.stone1 frame 1..3 within 5000\n"
                  "expect game1.gameMc.mount_trap.txt visible no\nframes 9"));
  const std::string gap = "\nframes " + std::to_string(GetParam());
  for (int b : {1, 2, 1, 2, 1, 2, 1}) ASSERT_TRUE(run("tap game1.gameMc.mount_trap.btn" + std::to_string(b) + gap));
  EXPECT_TRUE(run("frames 6\nexpect game1.gameMc.mount_trap.hero label s8"));
  EXPECT_TRUE(save().flag("puzzlesolved70"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
}

// Frames between two taps: 4, 3.3 and 3 taps a second.
INSTANTIATE_TEST_SUITE_P(FramesApart, Level14HandPace, ::testing::Values(8, 9, 10),
                         [](const auto& info) { return std::to_string(info.param) + "frames"; });

TEST_F(Level14Play, AFallSendsTheStepsBackToTheFoot) {
  ASSERT_TRUE(enterTrap());
  ASSERT_TRUE(run("tap game1.gameMc.mount_trap.btn1\nframes 6\ntap game1.gameMc.mount_trap.btn2\nframes 6\n"
                  "expect game1.gameMc.mount_trap.steps frame 3"));
  ASSERT_TRUE(run("wait 5500\nexpect game1.gameMc.mount_trap.txt visible yes\n"
                  "expect game1.gameMc.mount_trap.steps frame 1"));
}

TEST_F(Level14Play, TheStonesRollPastTheClimberAtTheFoot) {
  ASSERT_TRUE(enterTrap());
  // Three rounds of both stones while the rule is read: none reaches the foot.
  ASSERT_TRUE(
      run("wait 10000\nexpect game1.gameMc.mount_trap.txt visible no\n"
          "expect game1.gameMc.mount_trap.hero label s1"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
  EXPECT_FALSE(level()->fallCounted());
  EXPECT_TRUE(level()->trapLooping());
}

// A stone comes into sight only under the play bar: above it, it lay half drawn under the bar.
TEST_F(Level14Play, AStoneComesIntoSightUnderThePlayBar) {
  ASSERT_TRUE(enterTrap());
  // The stone drawn in stone1 at its frame: resting and rolling on frame 107 its top lies under the
  // bar; from frame 110 on all of it lies below.
  auto drawnAt = [&](int frame) {
    EXPECT_TRUE(
        run("wait-until game1.gameMc.mount_trap.stone1 frame " + std::to_string(frame) + " within 6000"));
    auto stone = level()->timeline().findQuiet("mount_trap.stone1");
    auto* box = stone ? stone->asContainer() : nullptr;
    return box && !box->children().empty() && box->children().front()->alpha() > 0;
  };
  EXPECT_FALSE(drawnAt(1));
  EXPECT_FALSE(drawnAt(107));
  EXPECT_TRUE(drawnAt(110));
}

TEST_F(Level14Play, AFallCountsOnceUntilTheTryButton) {
  ASSERT_TRUE(enterTrap());
  const std::string up =
      "tap game1.gameMc.mount_trap.btn1\nframes 6\nexpect game1.gameMc.mount_trap.hero label s2\n";
  // One stand up, a stone rolls over the climber; sent up again while the panel shows, he is
  // thrown back again, and that second fall counts nothing.
  ASSERT_TRUE(run(up + "wait 5500\nexpect game1.gameMc.mount_trap.txt visible yes"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 1);
  ASSERT_TRUE(run(up + "wait 5500\nexpect game1.gameMc.mount_trap.hero label s1"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 1);
  EXPECT_TRUE(level()->fallCounted());
  EXPECT_TRUE(run("expect game1.gameMc.mount_trap.txt.lifeCoins text \"∞\"\n"
                  "expect game1.gameMc.mount_trap.tskip1 visible no"));
  ASSERT_TRUE(run("tap game1.gameMc.mount_trap.txt.tarv\n" + up + "wait 5500"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 2);
  ASSERT_TRUE(run("tap game1.gameMc.mount_trap.txt.tarv\n" + up + "wait 5500"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 3);
  // The third fall brings the free skip; it passes the trap and main3 follows 200 ms later.
  ASSERT_TRUE(run("tap game1.gameMc.mount_trap.tskip1"));
  EXPECT_TRUE(save().flag("puzzlesolved70"));
  EXPECT_FALSE(level()->trapLooping());
  EXPECT_TRUE(run("wait-until game1.gameMc label main3 within 1000"));
}

// A close-up whose picture shows a door of its room draws it as the room does: shut, then open
// from the moment it opens (room 8's opens at a tap, and its pedestal still drew it shut).
struct DoorSeen {
  std::string scene, door, closeUp;
};

class Level14DoorSeen : public Level14Play, public ::testing::WithParamInterface<DoorSeen> {};

TEST_P(Level14DoorSeen, OpenInTheCloseUpOnceOpen) {
  const auto& d = GetParam();
  go(d.closeUp);
  ASSERT_TRUE(run("frames 2\nexpect game1.gameMc." + d.door + "_open visible no"));
  go(d.scene);
  ASSERT_TRUE(run("frames 2"));
  // Room 8's door opens at a tap; room 2's by itself once its ring is full.
  if (d.scene == "main8") {
    ASSERT_TRUE(run("tap game1.gameMc." + d.door + "\nframes 3"));
  } else {
    g.app->runtime().dispatch([&] { save().set("puzzlesolved8"); });
    go("main4");
    ASSERT_TRUE(run("frames 2"));
    go(d.scene);
    ASSERT_TRUE(run("wait 3000"));
  }
  // Straight on to the close-up, while the door may still be opening.
  go(d.closeUp);
  EXPECT_TRUE(run("frames 2\nexpect game1.gameMc." + d.door + "_open visible yes"));
}

INSTANTIATE_TEST_SUITE_P(Doors, Level14DoorSeen,
                         ::testing::Values(DoorSeen{"main8", "doorbg8", "zoom59"}, DoorSeen{"main3", "doorbg1", "zoom4"}),
                         [](const auto& info) { return info.param.closeUp; });

TEST_F(Level14Play, HomeOnTheTrapEndsItsOverlapLoop) {
  ASSERT_TRUE(enterTrap());
  const uint64_t loop = level()->trapLoopTimer();
  ASSERT_TRUE(g.app->runtime().timers().active(loop));
  ASSERT_TRUE(run("tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn\nsettle\nexpect . label Levels"));
  EXPECT_FALSE(g.app->runtime().timers().active(loop));
}

// The dial of zoom76: positions pressed (btn1 at each), and whether it ends solved or all dark.
struct Dial {
  std::vector<int> positions;
  bool solved;
  int lit;  // lamps lit at the end
};

class Level14Dial : public Level14Play, public ::testing::WithParamInterface<Dial> {};

TEST_P(Level14Dial, ThePositionsInTheScrollsOrderSolveIt) {
  save().set("inervar6");
  go("zoom76");
  ASSERT_TRUE(run("settle"));
  int at = 1;
  for (int p : GetParam().positions) {
    for (int n = (p - at + 6) % 6; n > 0; --n) ASSERT_TRUE(run("tap game1.gameMc.puz76.g1"));
    ASSERT_TRUE(run("tap game1.gameMc.puz76.btn1"));
    at = p;
  }
  EXPECT_EQ(save().flag("puzzlesolved76"), GetParam().solved);
  // The lamps lit are the first of the row, one for each position of the order entered so far.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(level()->dialLit(k), k <= GetParam().lit) << "lamp " << k;
  if (GetParam().solved) {
    EXPECT_TRUE(run("settle\nexpect game1.gameMc.puz76 frame 10"));
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, Level14Dial,
                         ::testing::Values(Dial{{5, 3, 2, 6, 4, 1}, true, 6}, Dial{{5, 3, 1}, false, 0},
                                           Dial{{5, 3, 5, 2, 6, 4, 1}, true, 6}, Dial{{5, 5, 3}, false, 2},
                                           Dial{{3}, false, 0}),
                         [](const auto& info) {
                           return testsupport::caseName("positions", info.param.positions);
                         });

// A challenge close-up left to the map once its challenge was accepted and continued there: the
// challenge is spoiled, so the board solved in its fewest moves pays no reward.
struct Resumed {
  std::string view, solution, gate;
};

class Level14Resumed : public Level14Play, public ::testing::WithParamInterface<Resumed> {};

TEST_P(Level14Resumed, AResumedChallengePaysNothing) {
  const auto& c = GetParam();
  go(c.view);
  ASSERT_TRUE(run("set L game1.gameMc\nwait 3100\ntap ${L}.challenge_mc.accept_btn\nsettle\n"
                  "expect save 02-cryptworkle.conf tcoin 25"));
  ASSERT_TRUE(g.continueLevel(14, {.writeRecord = false, .then = "wait 300\nsettle"}));
  ASSERT_TRUE(run("expect ${L} label " + c.view + "\nexpect ${L}.challenge_mc visible no"));
  ASSERT_TRUE(run("set pace 15"));
  ASSERT_TRUE(g.app->runScriptFile(testsupport::sourcePath("tests/walkthroughs/level14/" + c.solution)));
  ASSERT_TRUE(run("wait-until ${L} label " + c.gate + " within 10000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved" + c.view.substr(4)));
  EXPECT_TRUE(run("expect save 02-cryptworkle.conf tcoin 25"));
}

INSTANTIATE_TEST_SUITE_P(Views, Level14Resumed,
                         ::testing::Values(Resumed{"zoom61", "puz61.solution.walk", "zoom44"},
                                           Resumed{"zoom63", "puz63.solution.walk", "zoom73"}),
                         [](const auto& info) { return testsupport::caseName(info.param.view); });

// Puzzle 61's move challenge at its limit, each press a frame after the one before: presses that
// move nothing cost nothing, a move undone by the reset still counts, then the fewest way (17
// moves). Within the limit the counter ends on 0, pays, and no notice comes; one move past it the
// counter never shows below 0, the notice and the skip button come up, nothing is paid, and the
// notice stays up over the gate until it is closed.
struct Limit61 {
  const char* name;
  const char* before;  // presses on the board before the fewest way
  bool lost;
};

class Level14MoveLimit : public Level14Play, public ::testing::WithParamInterface<Limit61> {};

TEST_P(Level14MoveLimit, EveryMoveCountsOnceAndOnlyAWinWithinTheLimitPays) {
  const Limit61& c = GetParam();
  go("zoom61");
  ASSERT_TRUE(
      run("set L game1.gameMc\nset pace 1\nwait 3100\ntap ${L}.challenge_mc.accept_btn\nsettle\n"
          "expect save 02-cryptworkle.conf tcoin 25"));
  ASSERT_TRUE(run(c.before));
  ASSERT_TRUE(
      g.app->runScriptFile(testsupport::sourcePath("tests/walkthroughs/level14/puz61.solution.walk")));
  if (c.lost) {
    EXPECT_TRUE(
        run("expect ${L}.out_time visible yes\nexpect ${L}.skip_btn visible yes\n"
            "expect ${L}.chtimeText visible no"));
  } else {
    EXPECT_TRUE(run("expect ${L}.chtimeText text \"0\"\nexpect ${L}.out_time visible no"));
  }
  ASSERT_TRUE(run("wait-until ${L} label zoom44 within 5000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved61"));
  EXPECT_EQ(save().flag("chall_var5"), c.lost);
  EXPECT_TRUE(run(std::string("expect save 02-cryptworkle.conf tcoin ") + (c.lost ? "25" : "75")));
  if (c.lost) {
    EXPECT_TRUE(run(
        "expect ${L}.out_time visible yes\ntap ${L}.out_time.close_btn\nexpect ${L}.out_time visible no"));
  } else {
    EXPECT_TRUE(run("expect ${L}.out_time seen no"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Level14MoveLimit,
    ::testing::Values(
        Limit61{"blocked",
                "tap ${L}.puz61.n1\nframes 1\ntap ${L}.puz61.q1\nframes 1\ntap ${L}.puz61.n4\nframes 1\n"
                "tap ${L}.puz61.n1\nframes 1\ntap ${L}.puz61.q2\nframes 1",
                false},
        Limit61{"reset",
                "tap ${L}.puz61.q1\nframes 1\ntap ${L}.puz61.n2\nframes 1\ntap ${L}.reset_btn\nframes 1",
                true}),
    testsupport::CaseName());

TEST_F(Level14Play, TheCompletionScoresAMillionOverTheSecondsPlayed) {
  // Rounded to the nearest whole number: 1000000 / 1601 is 624.6.
  const std::pair<int, const char*> cases[] = {{1600, "625"}, {3000, "333"}, {1601, "625"}};
  for (auto [seconds, score] : cases) {
    SCOPED_TRACE(seconds);
    g.app->runtime().dispatch([&, seconds = seconds] {
      level()->timeline().goTo("main3");
      level()->setTimeCount(seconds);
      level()->timeline().goTo("cong");
    });
    ASSERT_TRUE(run("settle\nexpect game1.gameMc.congUI.gameCongUI.score text \"" + std::string(score) + "\""));
    // The first completion's bonus offer comes up over the panel.
    if (run("expect levelBonus visible yes")) {
      ASSERT_TRUE(run("tap levelBonus.claim\nsettle"));
    }
    // Play again: the title, then into play once more for the next case.
    ASSERT_TRUE(run("tap game1.gameMc.congUI.gameCongUI.playagnbtn\nsettle\nexpect game1.gameMc label start\n"
                    "tap game1.gameMc.btnPlay\ntap game1.gameMc.backbtn\n"
                    "wait-until game1.gameMc label main1 within 30000\nsettle"));
  }
}

TEST_F(Level14Play, ThePanelLeftWithinItsDelayStaysSolvedAndLeavesInputOn) {
  save().set("puzzlesolved13");
  go("zoom5");
  ASSERT_TRUE(run("settle"));
  ASSERT_TRUE(run("tap game1.gameMc.puz5.n1\ntap game1.gameMc.puz5.n4\ntap game1.gameMc.puz5.n2\n"
                  "tap game1.gameMc.puz5.n3"));
  go("main3");
  ASSERT_TRUE(run("wait 300"));
  EXPECT_TRUE(save().flag("puzzlesolved5"));
  // Input is on: a hot-spot of the scene answers.
  EXPECT_TRUE(run("tap game1.gameMc.zoom5\nsettle\nexpect game1.gameMc.puz5 frame 10"));
}

// Board 62 holds the taps made while a piece glides: the gliding piece shows a glow of its own all
// the while, not the picked one's (a tap held then read as lost, the piece seemingly still only
// picked); landed, the glow goes and the piece stands in its new place.
TEST_F(Level14Play, Board62sGlidingPieceShowsItIsMovingWhileItHoldsTheTaps) {
  go("zoom62");
  ASSERT_TRUE(run("settle"));
  auto cell = [this](int k) {
    return engine::asClipPtr(level()->timeline().findQuiet("puz62.q" + std::to_string(k)));
  };
  ASSERT_TRUE(cell(2) && cell(3));
  const int piece = cell(2)->currentFrame(), empty = cell(3)->currentFrame();
  ASSERT_NE(piece, empty);
  ASSERT_TRUE(run("tap game1.gameMc.puz62.q2\nframes 1"));
  const auto picked = cell(2)->glows();
  ASSERT_FALSE(picked.empty());
  // The free place 3 beside it: the piece is on its way.
  ASSERT_TRUE(run("tap game1.gameMc.puz62.q3\nframes 9"));
  EXPECT_EQ(cell(3)->currentFrame(), empty) << "not landed yet";
  const auto moving = levels::level14::tokenStyle62().moveGlow;
  ASSERT_TRUE(moving.has_value());
  EXPECT_EQ(cell(2)->glows(), std::vector{*moving});
  EXPECT_NE(cell(2)->glows(), picked);
  ASSERT_TRUE(run("settle"));
  EXPECT_TRUE(cell(2)->glows().empty());
  EXPECT_TRUE(cell(3)->glows().empty());
  EXPECT_EQ(cell(3)->currentFrame(), piece);
  EXPECT_EQ(cell(2)->currentFrame(), empty);
}

// The next pair tapped on board 62 a frame or two apart while the first piece still glides is
// played as that piece lands, and a lone tap then still picks: the board locked the taps away and
// the player's second move was lost.
TEST_F(Level14Play, Board62PlaysAPairTappedWhileAPieceGlides) {
  go("zoom62");
  ASSERT_TRUE(run("settle"));
  auto frame = [this](int k) {
    auto c = engine::asClipPtr(level()->timeline().findQuiet("puz62.q" + std::to_string(k)));
    return c ? c->currentFrame() : -1;
  };
  const int piece = frame(7), empty = frame(8);
  ASSERT_NE(piece, empty);
  ASSERT_EQ(frame(3), empty);
  ASSERT_TRUE(run("tap game1.gameMc.puz62.q2\nframes 1\ntap game1.gameMc.puz62.q3\nframes 8"));
  ASSERT_EQ(frame(3), empty) << "the first piece still glides";
  ASSERT_TRUE(run("tap game1.gameMc.puz62.q7\nframes 2\ntap game1.gameMc.puz62.q8\nsettle"));
  for (auto [place, shown] : {std::pair{2, empty}, {3, piece}, {7, empty}, {8, piece}})
    EXPECT_EQ(frame(place), shown) << "place " << place;
  ASSERT_TRUE(run("tap game1.gameMc.puz62.q1\nsettle"));
  EXPECT_FALSE(engine::asClipPtr(level()->timeline().findQuiet("puz62.q1"))->glows().empty());
}

// A socket view left to the map once all its sockets are filled, its reward not yet taken, and
// continued: it comes back finished (sockets filled, its clip at its end, the reward to take), not
// refilled or emptied.
struct Filled {
  int view;
  std::vector<int> items;
  std::string reward;  // the child that hands out the reward
};

class Level14FilledSockets : public Level14Play, public ::testing::WithParamInterface<Filled> {};

TEST_P(Level14FilledSockets, ComeBackFinishedAfterContinue) {
  const Filled& c = GetParam();
  const std::string view = "zoom" + std::to_string(c.view), clip = "game1.gameMc.puz" + std::to_string(c.view);
  const auto key = levels::level14::levelSpec().rewardKey;
  g.app->runtime().dispatch([&] {
    int slot = 1;
    for (int item : c.items) level()->views().strip.putInSlot(slot++, item, key(item));
  });
  go(view);
  ASSERT_TRUE(run("settle"));
  for (int item : c.items) ASSERT_TRUE(run("drag item:" + std::to_string(item) + " to " + clip + "\nsettle"));
  ASSERT_TRUE(run("expect " + clip + " frame 10\nexpect " + clip + "." + c.reward + " visible yes"));
  ASSERT_TRUE(g.continueLevel(14, {.writeRecord = false, .then = "wait 300\nsettle"}));
  ASSERT_TRUE(run("expect game1.gameMc label " + view + "\nexpect " + clip + " frame 10"));
  for (size_t k = 0; k < c.items.size(); ++k) {
    const std::string item = std::to_string(c.items[k]);
    EXPECT_TRUE(run("expect item:" + item + " absent")) << "placed, not back in the strip: " << item;
    EXPECT_TRUE(run("expect " + clip + ".h" + std::to_string(k + 1) + " visible yes")) << "socket " << k + 1;
  }
  // The reward is there to take, and input is on.
  EXPECT_TRUE(run("tap " + clip + "." + c.reward + "\nsettle\nexpect " + clip + "." + c.reward + " visible no"));
}

INSTANTIATE_TEST_SUITE_P(Views, Level14FilledSockets,
                         ::testing::Values(Filled{12, {7, 6, 1, 2}, "mc"}, Filled{31, {28, 29}, "mc"},
                                           Filled{40, {17, 26}, "mc"}, Filled{56, {46, 47, 48}, "mc"},
                                           Filled{58, {49, 38, 50, 40}, "mc"}),
                         [](const auto& info) { return testsupport::caseName("zoom", {info.param.view}); });

// A wrong item let go on a place that takes one is refused in sight and flies home, on the places
// waiting in a stage of their clip (the sun ring's slot, the winch) as on those waiting on frame 1:
// the slot and the winch met every wrong drop with nothing, and a player took them for places
// that take nothing at all.
TEST_F(Level14Play, EveryPlaceThatTakesAnItemRefusesAWrongOne) {
  const int wrong = 38;  // a coin piece, which none of these take
  g.app->runtime().dispatch(
      [&] { level()->views().strip.putInSlot(1, wrong, levels::level14::levelSpec().rewardKey(wrong)); });
  for (const std::string& view : {std::string("zoom51"), std::string("zoom53"), std::string("zoom54")}) {
    SCOPED_TRACE(view);
    const std::string at = "game1.gameMc.puz" + view.substr(4);
    go(view);
    EXPECT_TRUE(run("settle\ndrag item:38 to " + at + "\nexpect " + at + "_refused visible yes\nsettle\n" +
                    "expect item:38 visible yes"));
    go("main8");
    ASSERT_TRUE(run("settle"));
  }
}

// In a room, an item let go on an object that does not take it is refused there, on one whose
// close-up takes other items as on one that takes nothing (a picture, a lock); it flies home and
// the room stays: silence read as "nothing here".
TEST_F(Level14Play, RoomObjectsRefuseAnItemTheyDoNotTake) {
  const int wrong = 38;  // a coin piece, which none of these take
  g.app->runtime().dispatch(
      [&] { level()->views().strip.putInSlot(1, wrong, levels::level14::levelSpec().rewardKey(wrong)); });
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"main8", "zoom51"},  // the sun ring, which takes the orb
      {"main8", "zoom53"},  // the winch, which takes the crank
      {"main5", "zoom60"},  // a carved picture, which takes nothing
      {"main5", "zoom18"},  // a chest opened by its code
  };
  for (const auto& [room, object] : cases) {
    SCOPED_TRACE(object);
    go(room);
    const std::string sign = "game1.gameMc." + object + "_refused";
    EXPECT_TRUE(run("settle\nexpect " + sign + " visible no\ndrag item:38 to game1.gameMc." + object +
                    "\nexpect " + sign + " visible yes\nexpect game1.gameMc label " + room +
                    "\nsettle\nexpect item:38 visible yes"));
  }
}

// A scene shows its close-ups' clips in their state: the flags set, the scene entered, its copy of
// the clip stands where the close-up's would, with what it holds shown.
struct Copy {
  std::string scene;
  std::vector<std::string> flags;
  std::string clip;
  std::string at;                  // "frame N" or "label L"
  std::vector<std::string> shown;  // children of the copy shown
};

class Level14SceneCopies : public Level14Play, public ::testing::WithParamInterface<Copy> {};

TEST_P(Level14SceneCopies, ShowTheirClipsState) {
  const Copy& c = GetParam();
  g.app->runtime().dispatch([&] {
    for (const auto& f : c.flags) save().set(f);
  });
  go(c.scene);
  ASSERT_TRUE(run("settle\nexpect game1.gameMc label " + c.scene));
  const std::string copy = "game1.gameMc." + c.clip;
  EXPECT_TRUE(run("expect " + copy + " " + c.at));
  for (const auto& child : c.shown) EXPECT_TRUE(run("expect " + copy + "." + child + " visible yes")) << child;
  // The copy takes no presses: its hot-spot under it leads into the close-up.
  EXPECT_TRUE(run("tap game1.gameMc.zoom" + c.clip.substr(3) + "\nsettle\nexpect game1.gameMc label zoom" +
                  c.clip.substr(3)));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Level14SceneCopies,
    ::testing::Values(Copy{"main3", {"puzzlesolved4"}, "puz4", "frame 10", {"mc"}},
                      Copy{"main3", {"puzzlesolved5"}, "puz5", "frame 10", {"mc"}},
                      Copy{"main4",
                           {"i7_hit", "i6_hit", "i1_hit", "i2_hit"},
                           "puz12",
                           "frame 10",
                           {"h1", "h2", "h3", "h4", "mc"}},
                      Copy{"main4", {"i7_hit", "i6_hit"}, "puz12", "frame 1", {"h1", "h2"}},
                      Copy{"main6", {"i27_hit"}, "puz28", "frame 10", {"mc"}},
                      Copy{"main8", {"i41_hit"}, "puz51", "label s2", {}},
                      Copy{"main8", {"i41_hit", "clue_seen3"}, "puz51", "label s3", {"mc"}},
                      Copy{"main9", {"puzzlesolved76"}, "puz76", "frame 10", {"mc"}}),
    [](const auto& info) {
      return testsupport::caseName(info.param.scene + " " + info.param.clip + " " + info.param.at);
    });

// An opened chest keeps its code: its wheels stand at the code it opened on, its dial lit where it
// opened (opened, its slots stood blank).
TEST_F(Level14Play, AnOpenedChestKeepsItsCode) {
  struct Case {
    std::string view, flag, symbol;
    std::vector<int> frames;
  };
  for (const Case& c : {Case{"zoom10", "puzzlesolved10", "Wheel", {3, 2, 6, 1}},
                        Case{"zoom45", "puzzlesolved45", "Wheel", {5, 6, 2, 1, 3, 4}},
                        Case{"zoom76", "puzzlesolved76", "Lamp", {2, 2, 2, 2, 2, 2}}}) {
    SCOPED_TRACE(c.view);
    g.app->runtime().dispatch([&] { save().set(c.flag); });
    go(c.view);
    ASSERT_TRUE(run("settle\nexpect game1.gameMc.puz" + c.view.substr(4) + " frame 10"));
    auto* clip = level()->timeline().findQuiet("puz" + c.view.substr(4))->asContainer();
    ASSERT_NE(clip, nullptr);
    std::vector<int> shown;
    for (const auto& child : clip->children())
      if (auto* part = child->asClip();
          part && part->visible() && part->symbol() && part->symbol()->name == c.symbol)
        shown.push_back(part->currentFrame());
    EXPECT_EQ(shown, c.frames);
  }
}

// A close-up shows the neighbours its picture holds at its edge as their room shows them, and takes
// no tap on them: opened chests stood shut and filled sockets empty beside the close-ups next to
// them. Untouched and played through (main9's last door left shut: open, it ends the level).
TEST_F(Level14Play, ACloseUpShowsItsNeighboursAsTheirRoomShowsThem) {
  for (bool done : {false, true}) {
    if (done)
      for (const auto& f : testsupport::doneFlags(levels::level14::levelSpec(), {"bgvar9"})) save().set(f);
    int copies = 0;
    const auto apart = testsupport::neighbourCopiesApart(
        level()->timeline(), "puz", {3, 4, 5, 6, 7, 8, 9}, 95,
        [this](const std::string& label) { return go(label), bool(run("settle")); }, copies);
    EXPECT_EQ(apart, std::vector<std::string>{}) << (done ? "played through" : "untouched");
    EXPECT_GT(copies, 0);
  }
}

// The wheels whose holes take either of their two items fill the free hole wherever the second is
// let go on the wheel, on the hole already filled as well: a player who dropped the second book
// on Room 7's filled first hole took the answer for a refusal.
struct Pair {
  int view, first, second;
};

class Level14EitherHole : public Level14Play, public ::testing::WithParamInterface<Pair> {};

TEST_P(Level14EitherHole, ASecondItemLetGoOnTheFilledHoleFillsTheFreeOne) {
  const auto [view, first, second] = GetParam();
  const auto key = levels::level14::levelSpec().rewardKey;
  g.app->runtime().dispatch([&] {
    level()->views().strip.putInSlot(1, first, key(first));
    level()->views().strip.putInSlot(2, second, key(second));
  });
  const std::string at = "game1.gameMc.puz" + std::to_string(view);
  go("zoom" + std::to_string(view));
  ASSERT_TRUE(run("settle\ndrag item:" + std::to_string(first) + " to " + at + "\nsettle"));
  EXPECT_TRUE(run("drag item:" + std::to_string(second) + " to " + at + ".h1\nframes 3\nexpect " + at +
                  "_refused visible no\nexpect item:" + std::to_string(second) + " absent\nsettle\nexpect " +
                  at + ".h2 visible yes\nexpect " + at + ".mc visible yes"));
}

INSTANTIATE_TEST_SUITE_P(Wheels, Level14EitherHole,
                         ::testing::Values(Pair{48, 23, 31}, Pair{48, 31, 23}, Pair{40, 26, 17}),
                         [](const auto& info) {
                           return testsupport::caseName("zoom", {info.param.view, info.param.first});
                         });

}  // namespace
}  // namespace level14test
