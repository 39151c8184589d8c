// Level 7 hosted by the real shell on its real package: the behaviour that is the level's own (the
// stepping stones, the drops, the gates that send the player on, the eight-wheel lock, the box, the
// rings' move challenge, the views without a way back after a restart) and the walkthrough's save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level07/agamecontainer7.h"
#include "levels/level07/level07_data.h"
#include "solve_board/solver.h"
#include "support/level_smoke.h"
#include "support/level_test.h"
#include "support/shell_support.h"
#include "support/tap_reach.h"

namespace level07test {
namespace {

using levels::level07::Agamecontainer7;

const std::string ENTER_LEVEL = testsupport::enterLevelScript("level07");

// The map stands on the icons' second page since the level was entered.
constexpr const char* CONTINUE = R"(
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn
settle
tap game1.icon_clip1.a7
tap game1.icon_clip2
wait-until game1.gameMc label start within 6000
tap game1.gameMc.btnContinue
settle
)";

class Level07Test : public testsupport::HostedLevelTest<Agamecontainer7> {
 protected:
  Level07Test() : HostedLevelTest(ENTER_LEVEL, "set L game1.gameMc\n") {}

  void give(int slot, int item) {
    app.runtime().dispatch(
        [&] { level()->views().strip.putInSlot(slot, item, "obj" + std::to_string(item) + "_taken"); });
  }
  bool inStrip(int item) { return bool(run("expect item:" + std::to_string(item) + " visible yes")); }
};

// The stones after the walk is shown: the whole path passes; the stone under the figure and
// "stone1" where "stone10" is due are failures.
TEST_F(Level07Test, TheStonesPassOnTheWholePathAndFailOnAnyOtherStone) {
  struct Case {
    std::vector<int> presses;
    bool passes;
  };
  const std::vector<Case> cases = {
      {{3, 2, 5, 1, 4, 6, 9, 8, 10}, true},
      {{3, 3}, false},
      {{3, 2, 5, 1, 4, 6, 9, 8, 1}, false},
      {{2}, false},
  };
  int failures = 0;
  for (const auto& c : cases) {
    go("main3");
    ASSERT_TRUE(run("settle\nexpect ${L}.snow1_trap.stone3 visible no\ntap ${L}.snow1_trap.strt\nsettle"));
    for (size_t i = 0; i < c.presses.size(); ++i) {
      ASSERT_TRUE(run("tap ${L}.snow1_trap.stone" + std::to_string(c.presses[i])));
      if (i + 1 < c.presses.size()) {
        EXPECT_EQ(level()->trapStone(), c.presses[i]);
      }
    }
    if (c.passes) {
      ASSERT_TRUE(run("wait 150\nexpect ${L} label main3\nwait 100\nexpect ${L} label main4"));
      continue;
    }
    ++failures;
    ASSERT_TRUE(
        run("expect ${L}.snow1_trap.txt visible yes\nexpect ${L}.snow1_trap.txt.lifeCoins text \"∞\""));
    EXPECT_EQ(level()->trapRight(), 0);
    EXPECT_EQ(save().count("gtrapcount1", 0), failures);
    EXPECT_EQ(run("expect ${L}.snow1_trap.tskip1 visible yes"), failures >= 3);
  }
  EXPECT_EQ(save().text("trapcount1", "absent"), "absent")
      << "lives never change: the level never writes them";
}

// A restored record: the failures' text brings the trap skip back on main3, and a damaged count
// reads as its new-game value.
TEST_F(Level07Test, AContinuedGameRestoresTheTrapsFailuresAndTheSkipPasses) {
  go("main3");
  ASSERT_TRUE(run("settle"));
  save().setText("gtrapcount1", "3");
  ASSERT_TRUE(
      run(std::string(CONTINUE) + "expect ${L} label main3\nexpect ${L}.snow1_trap.tskip1 visible yes"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 3);
  ASSERT_TRUE(run(
      "tap ${L}.snow1_trap.tskip1\nwait 250\nexpect ${L} label main3\nwait 100\nexpect ${L} label main4"));
  go("main3");
  save().setText("gtrapcount1", "many");
  ASSERT_TRUE(run(std::string(CONTINUE) + "expect ${L}.snow1_trap.tskip1 visible no"));
  EXPECT_EQ(save().count("gtrapcount1", -1), 0);
}

// Each of the nineteen targets takes its own item on its own close-up.
TEST_F(Level07Test, EveryDropTargetTakesItsItemOnItsView) {
  struct Case {
    const char* view;
    int item;
    const char* target;
    const char* flag;
  };
  const std::vector<Case> cases = {
      {"zoom8", 5, "puz8", "i5_hit"},          {"zoom15", 10, "puz15", "i10_hit"},
      {"zoom18", 11, "puz18", "i11_hit"},      {"zoom19", 13, "puz19", "i13_hit"},
      {"zoom23", 17, "puz23", "i17_hit"},      {"zoom36", 25, "puz36", "i25_hit"},
      {"zoom44", 32, "puz44", "i32_hit"},      {"zoom47", 33, "puz47", "i33_hit"},
      {"zoom58", 9, "puz58", "i9_hit"},        {"iner2", 27, "box", "i27_hit"},
      {"zoom22", 16, "puz22", "i16_hit"},      {"zoom6", 2, "puz6", "symbol_hit1"},
      {"zoom13", 8, "puz13", "insect_hit3"},   {"zoom20", 14, "puz20", "yellow_hit1"},
      {"zoom21", 12, "puz21", "circle_hit1"},  {"zoom24", 23, "puz24", "stick_hit1"},
      {"zoom30", 39, "puz30", "diamond_hit1"}, {"zoom45", 30, "puz45", "coin_hit1"},
      {"zoom56", 37, "puz56", "obj_hit1"},
  };
  for (const auto& c : cases) {
    go("main1");
    give(1, c.item);
    go(c.view);
    ASSERT_TRUE(run("settle\ndrag item:" + std::to_string(c.item) + " to ${L}." + c.target + "\nsettle"))
        << c.view;
    EXPECT_TRUE(save().flag(c.flag)) << c.view;
    EXPECT_FALSE(inStrip(c.item)) << c.view;
  }
}

// What a target refuses: another item, its item on another view (the scene's copy), a target not
// waiting, a drop beside it, a filled socket; an insect only goes into its own socket.
TEST_F(Level07Test, TargetsRefuseWhatIsNotTheirsAndTheInsectsKeepToTheirOwnSockets) {
  give(1, 9);
  go("zoom8");
  ASSERT_TRUE(run("drag item:9 to ${L}.puz8"));
  EXPECT_FALSE(save().flag("i5_hit"));
  go("main1");
  ASSERT_TRUE(run("drag item:9 to ${L}.puz58"));
  EXPECT_FALSE(save().flag("i9_hit")) << "the crypt door's copy on main1 takes nothing";
  give(2, 5);
  go("zoom8");
  ASSERT_TRUE(run("drag item:5 to ${L}.downbtn2"));
  EXPECT_FALSE(save().flag("i5_hit")) << "beside the altar";
  EXPECT_TRUE(inStrip(5) && inStrip(9));
  // zoom36 stands at its second stage once the lever is in: it takes no second lever.
  save().set("i25_hit");
  give(3, 25);
  go("zoom36");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz36 label a2\ndrag item:25 to ${L}.puz36\nsettle"));
  EXPECT_TRUE(inStrip(25));
  // The insects: item 6 goes to socket 2 whatever is placed; a filled socket refuses its insect.
  give(4, 6);
  go("zoom13");
  ASSERT_TRUE(
      run("drag item:6 to ${L}.puz13\nexpect ${L}.puz13.i2 visible yes\nexpect ${L}.puz13.i1 visible no"));
  EXPECT_TRUE(save().flag("insect_hit2"));
  EXPECT_FALSE(save().flag("insect_hit1"));
  save().set("insect_hit1");
  give(4, 7);
  go("main1");
  go("zoom13");
  ASSERT_TRUE(run("drag item:7 to ${L}.puz13"));
  EXPECT_TRUE(inStrip(7));
  EXPECT_FALSE(save().flag("puzzlesolved76"));
}

// The insects in, zoom13 sends the player to puzzle 62 until it is solved, then gives the key;
// the lever in, main4's copy of zoom22's clip stops at frame 16 without moving the player.
TEST_F(Level07Test, TheGatesSendThePlayerOnFromTheirMiddleFrameUntilTheirPuzzleIsSolved) {
  for (const char* f : {"insect_hit1", "insect_hit2", "insect_hit3", "puzzlesolved76"}) save().set(f);
  go("zoom13");
  ASSERT_TRUE(run("settle\nexpect ${L} label zoom62"));
  go("main1");
  ASSERT_TRUE(run("wait 300\nexpect ${L} label main1\nexpect ${L}.puz13 frame 2"));
  save().set("puzzlesolved62");
  go("zoom13");
  ASSERT_TRUE(
      run("settle\nexpect ${L} label zoom13\nexpect ${L}.puz13 frame 10\ntap ${L}.puz13.obj9\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved13"));
  EXPECT_TRUE(save().flag("obj9_taken"));

  save().set("i16_hit");
  go("main4");
  ASSERT_TRUE(run("wait 500\nexpect ${L} label main4\nexpect ${L}.puz22 frame 16"));
  go("zoom22");
  ASSERT_TRUE(run("settle\nexpect ${L} label zoom63"));
}

// Each gate, its board won, shows its reward on its first frame back, there to take.
TEST_F(Level07Test, AGateWhoseBoardIsWonShowsItsRewardAtOnce) {
  struct Case {
    int gate;
    std::vector<const char*> flags;
    int reward;
  };
  const std::vector<Case> cases = {
      {10, {"puzzlesolved61"}, 7},
      {13, {"insect_hit1", "insect_hit2", "insect_hit3", "puzzlesolved76", "puzzlesolved62"}, 9},
      {22, {"i16_hit", "puzzlesolved63"}, 17},
      {55, {"puzzlesolved64"}, 37},
  };
  for (const Case& c : cases) {
    for (const char* f : c.flags) save().set(f);
    go("zoom" + std::to_string(c.gate));
    const std::string reward = "${L}.puz" + std::to_string(c.gate) + ".obj" + std::to_string(c.reward);
    ASSERT_TRUE(run("frames 2\nexpect " + reward + " seen yes\ntap " + reward + "\nsettle")) << c.gate;
    EXPECT_TRUE(save().flag("obj" + std::to_string(c.reward) + "_taken")) << c.gate;
  }
}

// The rings' board answers a turn its rule refuses (its path's orange end holds a coloured piece,
// as n5's does at the start) with its sign, and a turn it allows with none.
TEST_F(Level07Test, ARefusedTurnOfTheRingsSaysWhy) {
  go("zoom63");
  ASSERT_TRUE(run("wait 2200\nsettle\ntap ${L}.challenge_mc.ignore_btn\nsettle"));
  ASSERT_TRUE(run("expect ${L}.puz63.refused visible no\ntap ${L}.puz63.n5\nexpect ${L}.puz63.refused seen yes"));
  ASSERT_TRUE(run("wait 2600\nexpect ${L}.puz63.refused visible no"));
  ASSERT_TRUE(run("tap ${L}.puz63.n1\nsettle\nexpect ${L}.puz63.refused visible no"));
}

// The rooms' objects drawn like those that open answer a tap and a drop: the boards entered from
// another close-up and the crack that nothing is ever done at, and the boards whose gate takes items
// first, as long as it waits for them.
TEST_F(Level07Test, TheObjectsOnlyDrawnInTheRoomsAnswerATapAndADrop) {
  std::vector<levels::level07::RoomPlace> places = levels::level07::decorations();
  for (const auto& b : levels::level07::idleBoards()) places.push_back(b);
  give(1, 10);
  for (const auto& p : places) {
    const std::string at = std::string("${L}.") + p.place;
    go(p.view);
    ASSERT_TRUE(run("settle\ntap " + at + "\nexpect " + at + "_waiting seen yes\nwait 2600")) << p.place;
    ASSERT_TRUE(run("drag item:10 to " + at + "\nexpect " + at + "_refused seen yes\nexpect item:10 present"))
        << p.place;
    if (!*p.until) continue;
    save().set(p.until);
    go(p.view);
    ASSERT_TRUE(run("settle\ntap " + at + "\nexpect " + at + "_waiting visible no")) << p.place;
  }
}

// zoom46's eight wheels stand still before the clue paper is read, and start from frame 1 on every
// showing after.
TEST_F(Level07Test, TheEightWheelLockIsInertBeforeItsClue) {
  go("zoom46");
  ASSERT_TRUE(run("settle\ntap ${L}.puz46.q1\nexpect ${L}.puz46.q1 frame 1"));
  save().set("puzzlesolved37");
  go("main7");
  go("zoom46");
  ASSERT_TRUE(run("settle\n2x tap ${L}.puz46.q1\nexpect ${L}.puz46.q1 frame 3"));
  go("main7");
  go("zoom46");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz46.q1 frame 1"));
}

// A chest in the room: its dials are set up close, where the code is tried, so a tap on them opens
// the close-up; until its clue is seen the room's copy looks as dim as the close-up's lock.
TEST_F(Level07Test, TheRoomsChestsOpenTheirCloseUpAndLookUnarmedUntilTheirClue) {
  go("main1");
  ASSERT_TRUE(run("settle\nexpect ${L}.puz5.q1 tappable no\ntap ${L}.zoom5\nexpect ${L} label zoom5"));
  // The share of its colours the chest shows.
  auto lit = [&](const char* clip) { return 1 - level()->timeline().findQuiet(clip)->veil(); };
  const double shut = lit("puz5");
  go("main1");
  ASSERT_TRUE(run("settle"));
  EXPECT_DOUBLE_EQ(lit("puz5"), shut) << "the room's copy, clue unseen";
  save().set("puzzlesolved4");
  go("zoom5");
  ASSERT_TRUE(run("settle"));
  const double armed = lit("puz5");
  EXPECT_GT(armed, shut);
  go("main1");
  ASSERT_TRUE(run("settle"));
  EXPECT_DOUBLE_EQ(lit("puz5"), armed) << "the room's copy, clue seen";
}

// The diamond taken from the box, the empty box leaves the strip when the view closes, and at the
// next start of play when the player quit inside the view.
TEST_F(Level07Test, TheEmptyBoxLeavesTheStripOnCloseAndAfterAQuitInsideItsView) {
  for (bool quit : {false, true}) {
    save().set("i27_hit", false);
    save().set("obj39_taken", false);
    go("main5");
    give(1, levels::level07::BOX);
    give(2, 27);
    ASSERT_TRUE(
        run("settle\ntap item:18\nexpect ${L} label iner2\ndrag item:27 to ${L}.box\nsettle\n"
            "tap ${L}.box.obj39\nsettle"));
    EXPECT_TRUE(save().flag("obj39_taken"));
    if (quit) {
      ASSERT_TRUE(run(CONTINUE));
      EXPECT_FALSE(inStrip(18)) << "consumed at the start of play";
    } else {
      ASSERT_TRUE(run("tap ${L}.closeBtn\nexpect ${L} label main5"));
      EXPECT_FALSE(inStrip(18)) << "consumed on close";
    }
    EXPECT_TRUE(inStrip(39));
  }
}

// Continued on zoom66 or zoom67, whose way back the restart lost: zoom66 backs onto main1; zoom67
// onto the clue paper's view, whose close leads to its fallback main7.
TEST_F(Level07Test, TheCloseUpsWithoutAWayBackAfterARestartLeadToTheirFallbacks) {
  go("zoom66");
  ASSERT_TRUE(
      run(std::string(CONTINUE) + "expect ${L} label zoom66\ntap ${L}.downbtn2\nexpect ${L} label main1"));
  give(1, levels::level07::CLUE_PAPER);
  go("zoom67");
  ASSERT_TRUE(run(std::string(CONTINUE) +
                  "expect ${L} label zoom67\ntap ${L}.downbtn2\nexpect ${L} label iner3\ntap ${L}.closeBtn\n"
                  "expect ${L} label main7"));
}

// The rings' move challenge: a refused turn costs no move; a solve with the thirteenth turn pays,
// a fourteenth turn loses the challenge.
TEST_F(Level07Test, TheRingsMoveChallengePaysOnTheThirteenthTurnAndTheFourteenthLosesIt) {
  // A first turn after which the shortest way left is twelve: thirteen turns in all.
  auto d = levels::level07::ringBoard63();
  std::vector<engine::puzzles::Press> way;
  int first = 0;
  for (int k = 1; k <= 8 && !first; ++k) {
    engine::puzzles::RotationGroups b(d.start, d.goal, d.rings);
    b.turnWhen(levels::level07::ringRule63());
    if (!b.rotate(k)) continue;
    engine::puzzles::RotationGroups after(b.frames(), d.goal, d.rings);
    after.turnWhen(levels::level07::ringRule63());
    auto s = engine::puzzles::solve(after);
    if (s.found && s.moves() == 12) first = k, way = s.presses;
  }
  ASSERT_NE(first, 0);
  go("zoom63");
  ASSERT_TRUE(run("settle\ntap ${L}.challenge_mc.accept_btn\nsettle\nexpect ${L}.chtimeText text \"13\""));
  ASSERT_TRUE(run("tap ${L}.puz63.n5\nsettle\nexpect ${L}.chtimeText text \"13\""));
  ASSERT_TRUE(
      run("tap ${L}.puz63.n" + std::to_string(first) + "\nsettle\nexpect ${L}.chtimeText text \"12\""));
  for (const auto& p : way) ASSERT_TRUE(run("tap ${L}.puz63.n" + std::to_string(p.k) + "\nsettle"));
  ASSERT_TRUE(run("wait-until ${L} label zoom22 within 6000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved63"));
  EXPECT_FALSE(save().flag("chall_var5"));
  EXPECT_TRUE(run("expect save 02-cryptworkle.conf tcoin 75")) << "50, less the entry, plus the reward";
}

TEST_F(Level07Test, TheRingsFourteenthTurnLosesTheMoveChallenge) {
  go("zoom63");
  ASSERT_TRUE(run("settle\ntap ${L}.challenge_mc.accept_btn\nsettle"));
  for (int turn = 1; turn <= 13; ++turn)
    ASSERT_TRUE(run(turn % 2 ? "tap ${L}.puz63.n1\nsettle" : "tap ${L}.puz63.n6\nsettle")) << turn;
  EXPECT_FALSE(save().flag("chall_var5"));
  ASSERT_TRUE(run("expect ${L}.chtimeText text \"0\"\ntap ${L}.puz63.n6\nsettle"));
  EXPECT_TRUE(save().flag("chall_var5"));
  ASSERT_TRUE(run("expect ${L}.skip_btn visible yes"));
}

// A board entered by a hot-spot on the close-up it leads back to shows done there once skipped, as
// once solved: the spot hidden, its seal shown. Board 64's challenge is declined first.
TEST_F(Level07Test, ABoardSkippedShowsDoneOnTheCloseUpItLeadsBackTo) {
  struct Case {
    int board;
    std::string back;
    bool offered;
  };
  for (const Case& c : std::vector<Case>{{61, "zoom10", false}, {64, "zoom55", true}, {65, "zoom46", false}}) {
    const std::string spot = "${L}.zoom" + std::to_string(c.board);
    go(c.back);
    ASSERT_TRUE(run("settle\nexpect " + spot + " visible yes\nexpect " + spot + "_spent visible no")) << c.board;
    go("zoom" + std::to_string(c.board));
    if (c.offered) {
      ASSERT_TRUE(run("wait 2200\nsettle\ntap ${L}.challenge_mc.ignore_btn\nsettle")) << c.board;
    }
    ASSERT_TRUE(run("settle\ntap ${L}.skip_btn\nsettle\ntap ${L}.mcSkip.btn1\nsettle")) << c.board;
    ASSERT_TRUE(run("wait-until ${L} label " + c.back + " within 3000\nsettle\nexpect " + spot +
                    " visible no\nexpect " + spot + "_spent visible yes"))
        << c.board;
  }
}

// A close-up entered from another close-up leads back to it: the seal of the chest returns to the
// chest (it landed in the room before the chest's), the clue paper's torn edge to the paper.
TEST_F(Level07Test, BackFromACloseUpEnteredFromAnotherReturnsThere) {
  save().set("puzzlesolved37");
  go("zoom46");
  ASSERT_TRUE(run("settle\ntap ${L}.zoom65\nexpect ${L} label zoom65\nsettle\ntap ${L}.downbtn2\nsettle\n"
                  "expect ${L} label zoom46"));
  ASSERT_TRUE(run("tap ${L}.downbtn2\nsettle\nexpect ${L} label main7"));
}

// The clue paper's scrap opens at a press on its words as on the scrap itself.
TEST_F(Level07Test, TheScrapOpensAtItsTapToOpenPlate) {
  give(1, levels::level07::CLUE_PAPER);
  go("main7");
  ASSERT_TRUE(run("settle\ntap item:31\nexpect ${L} label iner3\nexpect ${L}.tapsign seen yes"));
  std::string took;
  app.runtime().dispatch([&] {
    const auto& tl = level()->timeline();
    took = testsupport::tapAtMiddleMisses(app.runtime().input(), *tl.findQuiet("tapsign"),
                                          tl.findQuiet("zoom67").get());
  });
  EXPECT_EQ(took, "");
}

// Board 64 is played by quick taps: a pair tapped while the last move still glides is played as
// it lands, each move for the places under the finger at rest.
TEST_F(Level07Test, TheTokenBoardKeepsAMoveTappedWhileAnotherGlides) {
  go("zoom64");
  ASSERT_TRUE(run("wait 2200\nsettle\ntap ${L}.challenge_mc.ignore_btn\nsettle"));
  // The first tap lights the token it picks.
  ASSERT_TRUE(run("tap ${L}.puz64.q5"));
  size_t glows = 0;
  app.runtime().dispatch([&] { glows = level()->timeline().findQuiet("puz64.q5")->glows().size(); });
  EXPECT_GT(glows, 0u) << "the picked token shows no glow";
  ASSERT_TRUE(run("tap ${L}.puz64.q5\nsettle"));
  for (const int gap : {1, 3}) {
    ASSERT_TRUE(run("tap ${L}.puz64.q5\ntap ${L}.puz64.q6\nwait 300\nframes " + std::to_string(gap) +
                    "\ntap ${L}.puz64.q9\ntap ${L}.puz64.q8\nsettle"))
        << gap;
    ASSERT_TRUE(run("expect ${L}.puz64.q6 frame 4\nexpect ${L}.puz64.q5 frame 11\n"
                    "expect ${L}.puz64.q8 frame 10\nexpect ${L}.puz64.q9 frame 11"))
        << gap;
    // And back, for the next gap.
    ASSERT_TRUE(run("tap ${L}.puz64.q6\ntap ${L}.puz64.q5\nsettle\ntap ${L}.puz64.q8\ntap ${L}.puz64.q9\n"
                    "settle\nexpect ${L}.puz64.q5 frame 4\nexpect ${L}.puz64.q9 frame 10"))
        << gap;
  }
}

// The strict smoke test with the flags the level's code keeps besides its tables.
TEST(Level07Smoke, VisitsEveryLabelWithoutMissingArt) {
  testsupport::LevelSmokeOptions o;
  o.solvedFlags = {"puzzlesolved3",  "puzzlesolved7",  "puzzlesolved10", "puzzlesolved11", "puzzlesolved13",
                   "puzzlesolved28", "puzzlesolved37", "puzzlesolved55", "puzzlesolved58", "puzzlesolved61",
                   "puzzlesolved62", "puzzlesolved63", "puzzlesolved64", "puzzlesolved65", "i27_hit"};
  o.itemCount = levels::level07::ITEM_COUNT;
  testsupport::smokeEnteredLevel<Agamecontainer7>(ENTER_LEVEL, o);
}

}  // namespace
}  // namespace level07test
