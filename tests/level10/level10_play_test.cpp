// Level 10 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own (cave 2's check and fall, the maze's failures and resumes, the records a
// Continue accepts).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level10/agamecontainer10.h"
#include "levels/level_names.h"
#include "support/lying_beside.h"
#include "support/package_text.h"
#include "support/served_game.h"

namespace level10test {
namespace {

using levels::level10::Agamecontainer10;

class Level10Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(10));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer10* level() { return dynamic_cast<Agamecontainer10*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  void give(int item) {
    g.app->runtime().dispatch(
        [&] { level()->views().strip.putInSlot(1, item, "obj" + std::to_string(item) + "_taken"); });
  }
  testsupport::ServedGame g;
};

// A close-up draws what still lies on the neighbours its picture shows, and their bare objects
// once it is taken: Room 5's niches and Room 7's pedestals stood bare beside the one looked at
// while their items lay there.
TEST_F(Level10Play, ACloseUpDrawsWhatStillLiesOnTheNeighboursItShows) {
  EXPECT_TRUE(testsupport::drawnWhileLying(
      {{"zoom50", 29}, {"zoom53", 30}, {"zoom53", 32}, {"zoom69", 38}, {"zoom22", 8}, {"zoom2", 1}},
      [this](const std::string& label) { go(label); }, [this](const std::string& s) { return run(s); },
      [this](int item, bool set) {
        g.app->runtime().dispatch([&] { save().set(levels::objTaken(item), set); });
      }));
}

// The block board asleep until the scroll is opened says what wakes it, its controls hidden; the
// scroll opened in its view wakes it, and the sign is gone with the controls back.
TEST_F(Level10Play, TheSleepingBlockBoardSaysWhatWakesItUntilItsScrollIsOpened) {
  go("zoom64");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puzz64_unarmed seen yes\nexpect game1.gameMc.skip_btn visible no"));
  go("iner7");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.in7_mc\nsettle"));
  ASSERT_TRUE(save().flag("puzzlesolvedin7"));
  go("main7");
  go("zoom64");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puzz64_unarmed visible no\nexpect game1.gameMc.skip_btn seen yes"));
}

// The water lock's code is read in Room 3, yet it counts only once the scroll is opened too: the
// lock's sign stays and names the scroll until then, and goes once it is opened.
TEST_F(Level10Play, TheWaterLockWaitsForTheScrollOpenedAfterItsCodeIsRead) {
  go("zoom14");
  ASSERT_TRUE(run("settle"));
  go("main2");
  go("zoom15");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puzz15_unarmed seen yes"));
  ASSERT_FALSE(save().flag("open2"));
  go("iner1");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.in1_mc\nwait 2000"));
  EXPECT_TRUE(save().flag("open2"));
  go("main2");
  go("zoom15");
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.puzz15_unarmed visible no"));
}

// A place that takes one item answers a tap on it with that item's sign, and a drop of another
// with its refusal naming the item (its "held" words once the bag holds it): the plain ball said
// nothing of the hammer that breaks it, the soft ground nothing of the shovel.
TEST_F(Level10Play, APlaceTakingOneItemNamesItAtATapAndARefusal) {
  struct Case {
    const char* view;
    const char* target;
    int right;  // the one it takes
  };
  // A gold coin, which none of them takes, is let go on each; the items they take are given only
  // at each case's end, so the bag never holds one before its own case.
  const int wrong = 3;
  for (const Case& c : {Case{"zoom67", "puzz67", 37}, Case{"zoom2", "puzz2", 1}, Case{"zoom26", "puzz26", 15},
                        Case{"zoom3", "puzz3", 2}, Case{"zoom17", "puzz17", 8}, Case{"zoom37", "puzz37", 21},
                        Case{"zoom72", "puzz72", 38}}) {
    SCOPED_TRACE(c.view);
    go(c.view);
    const std::string t = std::string("game1.gameMc.") + c.target;
    ASSERT_TRUE(run("settle\ntap " + t + "\nexpect " + t + "_waiting seen yes\nexpect " + t +
                    "_held visible no\nwait 3000\nexpect " + t + "_waiting visible no"));
    give(wrong);
    ASSERT_TRUE(run("settle\ndrag item:" + std::to_string(wrong) + " to " + t + "\nexpect " + t +
                    "_refused.words seen yes\nexpect " + t + "_refused.held visible no\nwait 3000"));
    EXPECT_FALSE(save().flag(std::string("i") + std::to_string(c.right) + "_hit"));
    g.app->runtime().dispatch(
        [&] { level()->views().strip.putInSlot(2, c.right, "obj" + std::to_string(c.right) + "_taken"); });
    EXPECT_TRUE(run("settle\ntap " + t + "\nexpect " + t + "_held seen yes\nwait 3000"));
  }
}

// Room 3's moon dial, part filled, names only the room of the tile it still lacks, at a tap and at a
// refusal: with Room 1's two tiles in, it still sent the player to Room 1.
TEST_F(Level10Play, APartFilledDialNamesOnlyTheRoomsOfWhatItLacks) {
  const std::string t = "game1.gameMc.puzz23";
  go("zoom23");
  ASSERT_TRUE(run("settle\ntap " + t + "\nexpect " + t + "_waiting seen yes\nexpect " + t +
                  "_waiting frame 1\nwait 3000"));  // Rooms 1 and 2
  for (int tile : {4, 12}) {                        // both Room 1's
    give(tile);
    ASSERT_TRUE(run("settle\ndrag item:" + std::to_string(tile) + " to " + t +
                    "\nsettle\nexpect item:" + std::to_string(tile) + " absent"));
  }
  EXPECT_TRUE(
      run("tap " + t + "\nexpect " + t + "_waiting seen yes\nexpect " + t + "_waiting frame 3\nwait 3000"));
  give(3);  // a gold coin, which the dial does not take
  EXPECT_TRUE(run("settle\ndrag item:3 to " + t + "\nexpect " + t + "_refused.words seen yes\nexpect " + t +
                  "_refused.words frame 3"));
}

// The hall's door opens of itself once the key is in the lower ring beside it: a tap or the key let go on
// it before says where the key goes; opened, it answers no drop.
TEST_F(Level10Play, TheHallsDoorSaysWhereItsKeyGoesUntilItOpens) {
  go("main1");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.main1_door_waiting visible no\ntap game1.gameMc.main1_door\n"
          "expect game1.gameMc.main1_door_waiting seen yes\nwait 3000\n"
          "expect game1.gameMc.main1_door_waiting visible no"));
  give(17);
  ASSERT_TRUE(
      run("settle\ndrag item:17 to game1.gameMc.main1_door\nexpect game1.gameMc.main1_door_waiting seen yes\n"
          "expect game1.gameMc label main1\nwait 3000"));
  go("zoom29");
  ASSERT_TRUE(
      run("settle\ndrag item:17 to game1.gameMc.puzz29\nwait-until game1.gameMc label main1 within 3000\n"
          "wait 3000"));
  EXPECT_TRUE(save().flag("door"));
  give(1);
  EXPECT_TRUE(
      run("settle\nexpect game1.gameMc.main1_door visible no\ndrag item:1 to game1.gameMc.main1_mc\n"
          "expect game1.gameMc.main1_door_waiting visible no"));
}

// Room 5's dark ball board, entered from the ring above it alone, says so at a tap and names the
// stones that ring takes, until the board is solved; solved, a tap there says nothing more.
TEST_F(Level10Play, TheBallBoardSaysItOpensFromTheRingAboveUntilSolved) {
  go("main5");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.main5_board_waiting visible no\ntap game1.gameMc.main5_board\n"
          "expect game1.gameMc.main5_board_waiting seen yes\nwait 3000\n"
          "expect game1.gameMc.main5_board_waiting visible no"));
  g.app->runtime().dispatch([&] { save().set("puzzlesolved62"); });
  go("main1");
  go("main5");
  EXPECT_TRUE(
      run("settle\ntap game1.gameMc.main5_board\nexpect game1.gameMc.main5_board_waiting visible no\n"
          "expect game1.gameMc label main5"));
}

// Room 7's plain chest says at a tap that its star panel's board opens it, until that is solved.
TEST_F(Level10Play, ThePlainChestSaysItsBoardOpensItUntilSolved) {
  const std::string chest = "game1.gameMc.puzz58";
  go("zoom58");
  ASSERT_TRUE(run("settle\nexpect " + chest + "_waiting visible no\ntap " + chest + "\nexpect " + chest +
                  "_waiting seen yes\nwait 3000\nexpect " + chest + "_waiting visible no"));
  g.app->runtime().dispatch([&] { save().set("puzzlesolved63"); });
  go("main7");
  go("zoom58");
  EXPECT_TRUE(
      run("settle\nexpect " + chest + "_waiting visible no\nexpect game1.gameMc.puzz58.obj33 tappable yes"));
}

// Room 7's sphere niche says at a tap that its board opens it until that board is solved; the plain
// views of Rooms 1 and 3 (the pedestal, the sun box) say at every tap that they hold nothing: each
// looked tappable and answered nothing.
TEST_F(Level10Play, TheShutNicheAndThePlainViewsAnswerATap) {
  struct Case {
    const char *view, *place, *solved;  // solved: the flag that ends the wait, or none
  };
  for (const Case& c : {Case{"zoom60", "puzz60", "puzzlesolved64"}, Case{"zoom30", "plain30", ""},
                        Case{"zoom31", "plain31", ""}}) {
    SCOPED_TRACE(c.view);
    const std::string place = std::string("game1.gameMc.") + c.place;
    go(c.view);
    ASSERT_TRUE(run("settle\nexpect " + place + "_waiting visible no\ntap " + place + "\nexpect " + place +
                    "_waiting seen yes\nwait 3000\nexpect " + place + "_waiting visible no"));
    if (!*c.solved) continue;
    g.app->runtime().dispatch([&] { save().set(c.solved); });
    go("main7");
    go(c.view);
    EXPECT_TRUE(run("settle\nexpect " + place + "_waiting visible no"));
  }
}

// The plain views take nothing, and say so where an item is let go over them: a coin or a disc
// dropped on the eye niche or the sun plaque flew home with nothing said.
TEST_F(Level10Play, ThePlainViewsRefuseADroppedItem) {
  give(3);
  g.app->runtime().dispatch([&] { level()->views().strip.putInSlot(2, 28, "obj28_taken"); });
  for (const char* z : {"30", "31"}) {
    for (int item : {3, 28}) {
      SCOPED_TRACE(std::string("zoom") + z + " item " + std::to_string(item));
      const std::string place = std::string("game1.gameMc.plain") + z;
      go("main5");
      go(std::string("zoom") + z);
      EXPECT_TRUE(run("settle\nexpect " + place + "_refused visible no\ndrag item:" + std::to_string(item) +
                      " to " + place + "\nexpect " + place + "_refused visible yes\nexpect item:" +
                      std::to_string(item) + " present\nwait 3000\nexpect " + place + "_refused visible no"));
    }
  }
}

// Room 6's door machine says at a tap what lights its lamps until four are lit; then, waiting for
// the hammer, it names the hammer instead.
TEST_F(Level10Play, TheDoorMachineSaysWhatLightsItsLampsThenNamesTheHammer) {
  const std::string m = "game1.gameMc.main6_mc";
  go("main6");
  ASSERT_TRUE(run("settle\ntap " + m + "\nexpect " + m + ".lamps_waiting seen yes\nexpect " + m +
                  "_waiting visible no\nwait 3000\nexpect " + m + ".lamps_waiting visible no"));
  g.app->runtime().dispatch([&] {
    for (const char* f : {"puzzlesolved49", "puzzlesolved57", "puzzlesolved47", "i28_hit1"}) save().set(f);
  });
  go("main5");
  go("main6");
  EXPECT_TRUE(run("settle\nexpect " + m + " label a5\ntap " + m + "\nexpect " + m +
                  "_waiting seen yes\nexpect " + m + ".lamps_waiting visible no\nwait 3000"));
}

// The brush works twice: after its first stroke it is back in the bag and the close-up says so;
// after its second, used up, nothing says it is back, and the close-up says it has left the bag.
TEST_F(Level10Play, TheBrushSaysItIsBackAfterItsFirstStrokeOnly) {
  give(2);
  go("zoom3");
  ASSERT_TRUE(
      run("settle\ndrag item:2 to game1.gameMc.puzz3\nwait 1000\n"
          "expect game1.gameMc.brush_back visible yes\nexpect item:2 visible yes\nwait 6000\n"
          "expect game1.gameMc.brush_back visible no"));
  go("main2");
  go("zoom5");
  // Used up, it says so as it goes, its picture on the sign; a later visit says nothing.
  ASSERT_TRUE(
      run("settle\ndrag item:2 to game1.gameMc.puzz5\nwait 1000\nexpect game1.gameMc.brush_back visible no\n"
          "expect game1.gameMc.used_up seen yes\nexpect game1.gameMc.used_up.item frame 2\nexpect item:2 "
          "absent"));
  EXPECT_TRUE(save().flag("i2_hit") && save().flag("i2_hit1"));
  go("main2");
  go("zoom5");
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.used_up visible no"));
}

// The pedestal's first tap opens its press with the coin lying as before: it says the coin is there
// to take until it is taken, and a visit after that says nothing.
TEST_F(Level10Play, ThePedestalOpenedSaysItsCoinIsThereToTake) {
  go("zoom27");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.take_find visible no\ntap game1.gameMc.puzz27\nwait 1000\n"
          "expect game1.gameMc.take_find visible yes\n"
          "tap game1.gameMc.puzz27.obj18\nsettle\nexpect item:18 present"));
  EXPECT_TRUE(save().flag("obj_taken18"));
  go("main3");
  go("zoom27");
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.take_find visible no"));
}

// The tap on the held coin is answered at once: the sign says the pedestal held it and the tap freed
// it, where it came only once the press had opened and the tap read as answered by nothing.
TEST_F(Level10Play, ThePedestalAnswersTheTapThatFreesItsCoinAtOnce) {
  go("zoom27");
  EXPECT_TRUE(run("settle\ntap game1.gameMc.puzz27\nframes 1\nexpect game1.gameMc.take_find seen yes\n"
                  "expect game1.gameMc.puzz27 frame 2..3"));
}

// In Room 3 the pedestal's coin lies on its top, inside the pedestal's box: laid as up close, it
// stood over the top's back edge and floated above the pedestal.
TEST_F(Level10Play, ThePedestalsCoinLiesOnItsTopInTheRoom) {
  g.app->runtime().dispatch([&] { save().set("puzzlesolved27"); });
  go("main3");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puzz27.obj18 visible yes"));
  platform::Rect coin{}, pedestal{};
  g.app->runtime().dispatch([&] {
    coin = level()->timeline().findQuiet("puzz27.obj18")->bounds();
    pedestal = level()->timeline().findQuiet("zoom27")->bounds();
  });
  const double mx = coin.x + coin.w / 2, my = coin.y + coin.h / 2;
  EXPECT_GT(mx, pedestal.x);
  EXPECT_LT(mx, pedestal.x + pedestal.w);
  EXPECT_GT(my, pedestal.y) << "its middle over the top of the pedestal's box";
  EXPECT_LT(coin.y + coin.h, pedestal.y + pedestal.h / 3) << "on the top, not down the column";
}

// The ball broken open shows its hollow with the brush in it, unsealed; the brush taken, the hollow
// shows itself emptied (its gold rim dulled) and bears the done seal, where an empty framed box read
// as a place still to use. The room's copy shows the hollow emptied too.
TEST_F(Level10Play, AnEmptiedOpeningBearsTheDoneSeal) {
  give(1);
  go("zoom2");
  ASSERT_TRUE(run(
      "settle\ndrag item:1 to game1.gameMc.puzz2\nwait 1000\nexpect game1.gameMc.puzz2.opening visible yes\n"
      "expect game1.gameMc.puzz2.obj2 seen yes\nexpect game1.gameMc.puzz2.opening_spent visible no\n"
      "expect game1.gameMc.puzz2.opening_empty visible no\n"
      "tap game1.gameMc.puzz2.obj2\nsettle\nexpect game1.gameMc.puzz2.opening_spent seen yes\n"
      "expect game1.gameMc.puzz2.opening_empty visible yes"));
  EXPECT_TRUE(save().flag("obj_taken2"));
  // The room seals its spot itself: its copy bears no second seal, yet its hollow reads emptied.
  go("main1");
  EXPECT_TRUE(
      run("settle\nexpect game1.gameMc.zoom2_spent seen yes\nexpect game1.gameMc.puzz2.opening_spent visible "
          "no\nexpect game1.gameMc.puzz2.opening_empty visible yes"));
  // Back on the close-up, a later visit shows it so at once.
  go("zoom2");
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.puzz2.opening_empty visible yes\n"
                  "expect game1.gameMc.puzz2.opening_spent seen yes"));
  // A pad that hands out nothing (Room 6's, which lights a lamp) shows its opening empty once solved.
  g.app->runtime().dispatch([&] { save().set("puzzlesolved57"); });
  go("main6");
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.puzz57.opening visible yes\n"
                  "expect game1.gameMc.puzz57.opening_empty visible yes"));
}

// Each stepping stone glows red from the end of its pause until it sinks, and not while it bears a
// man safely: it sank with no warning, and which stone went next could not be read from the screen.
TEST_F(Level10Play, AStoneAboutToSinkGlowsRedUntilItGoes) {
  go("main8");
  for (int k = 1; k <= 5; ++k) {
    const std::string stone = "game1.gameMc.cave2.i" + std::to_string(k);
    SCOPED_TRACE(stone);
    EXPECT_TRUE(run("wait-until " + stone + " frame 2..14 within 4000\nexpect " + stone + ".warn seen no"));
    EXPECT_TRUE(run("wait-until " + stone + " frame 17..26 within 4000\nexpect " + stone + ".warn seen yes"));
    EXPECT_TRUE(run("wait-until " + stone + " frame 29..30 within 4000\nexpect " + stone + ".warn seen no"));
  }
}

// What is done with yet stays drawn as before bears the seal of a place done with, shown by the
// record: Room 7's two boards once solved, each gate once its reward is taken, Room 5's ball board
// once solved; none before.
TEST_F(Level10Play, PlacesDoneWithInTheRoomsBearTheirSeal) {
  struct Case {
    const char* room;
    const char* seal;
    const char* flag;
  };
  const Case cases[] = {{"main7", "zoom63_done", "puzzlesolved63"}, {"main7", "zoom64_done", "puzzlesolved64"},
                        {"main7", "zoom58_done", "obj_taken33"},    {"main7", "zoom60_done", "obj_taken35"},
                        {"main5", "zoom37_done", "obj_taken23"},    {"main9", "zoom72_done", "obj_taken42"},
                        {"main5", "main5_board_done", "puzzlesolved62"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seal);
    go(c.room);
    EXPECT_TRUE(run(std::string("settle\nexpect game1.gameMc.") + c.seal + " visible no"));
    g.app->runtime().dispatch([&] { save().set(c.flag); });
    go("main1");
    go(c.room);
    EXPECT_TRUE(run(std::string("settle\nexpect game1.gameMc.") + c.seal + " seen yes"));
  }
}

// Room 6's moon pad closes onto its room as it takes its scroll: the room says the scroll is used up.
TEST_F(Level10Play, TheMoonPadsScrollIsSaidUsedUpOnItsRoom) {
  give(27);
  g.app->runtime().dispatch([&] { save().set("puzzlesolvedin5"); });
  go("zoom47");
  std::string presses = "settle\n";
  for (const char* q : {"3", "3", "4", "4", "4", "4", "1", "2", "2", "2"})
    presses += std::string("tap game1.gameMc.puzz47.q") + q + "\nwait 100\n";
  ASSERT_TRUE(run(presses +
                  "wait-until game1.gameMc label main6 within 3000\nwait 100\n"
                  "expect game1.gameMc.used_up seen yes\nexpect game1.gameMc.used_up.item frame 27\n"
                  "expect item:27 absent"));
  // A later arrival says nothing.
  go("main5");
  go("main6");
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.used_up visible no"));
}

// The moon pad closes onto its room as it is solved: the room says the door machine counts it, where
// the reward went unseen, whether the lamps before its own are lit (its lamp lights) or not (none
// lights yet); an arrival with nothing new done says nothing.
TEST_F(Level10Play, ARoomsCloseUpTheDoorMachineCountsSaysSoOnItsRoom) {
  struct Case {
    std::vector<const char*> done;  // what is done before the pad
    const char* step;               // the machine's step after it
  };
  const std::string sign = "game1.gameMc.main6_mc.lamp_lit";
  for (const Case& c : {Case{{}, "a1"}, Case{{"puzzlesolved49", "puzzlesolved57"}, "a4"}}) {
    SCOPED_TRACE(c.step);
    g.app->runtime().dispatch([&] {
      for (const char* f : {"puzzlesolved49", "puzzlesolved57", "puzzlesolved47"}) save().set(f, false);
      save().set("puzzlesolvedin5");
      for (const char* f : c.done) save().set(f);
    });
    give(27);
    go("main6");
    ASSERT_TRUE(run("settle\nexpect " + sign + " visible no"));
    go("zoom47");
    std::string presses = "settle\n";
    for (const char* q : {"3", "3", "4", "4", "4", "4", "1", "2", "2", "2"})
      presses += std::string("tap game1.gameMc.puzz47.q") + q + "\nwait 100\n";
    ASSERT_TRUE(run(presses + "wait-until game1.gameMc label main6 within 3000\nwait 100\nexpect " + sign +
                    " seen yes\nexpect game1.gameMc.main6_mc label " + c.step + "\nwait 5500\nexpect " +
                    sign + " visible no"));
    go("main5");
    go("main6");
    EXPECT_TRUE(run("settle\nexpect " + sign + " visible no"));
  }
}

// A jump in cave 1 while the first platform is away is seen: the man falls from the ledge, and
// trying again stands him back on it.
TEST_F(Level10Play, AMissedJumpInCaveOneShowsTheManFalling) {
  go("main4");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.cave1.fall0 visible no
wait-until game1.gameMc.cave1.i1 frame 5..10 within 3000
tap game1.gameMc.cave1.jump
expect game1.gameMc.cave1.man1 visible no
expect game1.gameMc.cave1.fall0 visible yes
wait 1000
expect game1.gameMc.cave1.fall0 frame 10
tap game1.gameMc.txt.tryagain
expect game1.gameMc.cave1.fall0 visible no
expect game1.gameMc.cave1.man1 visible yes
)"));
  EXPECT_EQ(save().count("gtrapcount2", 0), 1);
}

TEST_F(Level10Play, HomeDuringACaveTwoFallLeavesNothingRunning) {
  go("main8");
  ASSERT_TRUE(run(R"(
tap game1.gameMc.cave2.btn1
wait-until game1.gameMc.cave2.cv2_man label a1 within 2000
wait 3000
expect game1.gameMc.txt visible yes
)"));
  EXPECT_TRUE(level()->cave2Checking());
  EXPECT_TRUE(level()->cave2Falling());
  // One fall counts one failure however many reports it schedules.
  EXPECT_EQ(save().count("gtrapcount3", 0), 1);
  // The level is gone after Home: a check or fall left behind would run on freed state.
  ASSERT_TRUE(run(R"(
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn
wait 3000
expect . label Levels
)"));
  EXPECT_EQ(g.map()->hostedLevel(), nullptr);
}

TEST_F(Level10Play, CaveTwoStartsAgainOnEachVisitWithItsFailuresKept) {
  go("main8");
  ASSERT_TRUE(run("tap game1.gameMc.cave2.btn1\nwait-until game1.gameMc.cave2.cv2_man label a1 within 2000"));
  EXPECT_EQ(level()->cave2Presses(), 1);
  g.app->runtime().dispatch([&] { save().setCount("gtrapcount3", 4); });
  go("main7");
  EXPECT_FALSE(level()->cave2Checking());
  go("main8");
  EXPECT_EQ(level()->cave2Presses(), 0);
  EXPECT_TRUE(level()->cave2Checking());
  // Four failures kept: the skip is there at once and passes to main9.
  ASSERT_TRUE(
      run("expect game1.gameMc.tskip1 visible yes\ntap game1.gameMc.tskip1\nwait 200\nexpect game1.gameMc "
          "label main9"));
  EXPECT_FALSE(level()->cave2Checking());
}

TEST_F(Level10Play, TheMazeCountsWrongWaysFromAnyRoomAndResumesInTheRoomLeft) {
  struct Case {
    const char* room;
    const char* wrong;  // a way that leads back to room 1
  };
  const Case cases[] = {{"main10", "bg1.a1"}, {"main16", "bg7.a3"}, {"main21", "bg12.a4"}};
  int failures = 0;
  for (const auto& c : cases) {
    go(c.room);
    ASSERT_TRUE(run(std::string("tap game1.gameMc.") + c.wrong + "\nexpect game1.gameMc label main10\n" +
                    "expect game1.gameMc.txt visible yes\nexpect game1.gameMc.txt.lifeCoins text \"∞\""))
        << c.room;
    EXPECT_EQ(save().count("gtrapcount1", 0), ++failures) << c.room;
    ASSERT_TRUE(run("tap game1.gameMc.txt.tryagain\nexpect game1.gameMc.txt visible no"));
  }
  ASSERT_TRUE(run("expect game1.gameMc.bg1.tskip1 visible yes"));
  // Room 2 takes presses while its figure walks: a wrong way then wins over the walk.
  go("main11");
  ASSERT_TRUE(
      run("tap game1.gameMc.bg2.a5\ntap game1.gameMc.bg2.a1\nwait 1000\nexpect game1.gameMc label main10"));
  // Left in room 9, play resumes there with the panel hidden.
  go("main18");
  ASSERT_TRUE(g.continueLevel(10));
  ASSERT_TRUE(run("settle\nexpect game1.gameMc label main18\nexpect game1.gameMc.txt visible no"));
}

// The ways a maze room's opened hint draws, left to right, and which of them it lights (0: none or
// more than one).
int litWay(const platform::PackageDef& pkg, int room) {
  const auto* hint = pkg.symbol("RoomHint" + std::to_string(room));
  if (!hint) return 0;
  std::vector<std::pair<double, bool>> ways;
  for (const auto& p : hint->placements)
    if (p.kind == platform::PlacementDef::Kind::Shape && p.firstFrame == 2 &&
        p.shape.kind == platform::ShapeDef::Kind::Polygon)
      ways.push_back({p.x, p.shape.fill == 0xF2A33A});
  std::sort(ways.begin(), ways.end());
  int lit = 0;
  for (size_t i = 0; i < ways.size(); ++i)
    if (ways[i].second) lit = lit ? -1 : int(i) + 1;
  return lit > 0 ? lit : 0;
}

// A player who opens each room's hint and takes the way it lights walks the line of thirteen rooms
// to the end, each room saying how far along it stands, so rooms with as many ways never read as
// the same room again.
TEST_F(Level10Play, FollowingEachRoomsHintWalksTheMazeToItsEnd) {
  auto pkg = testsupport::levelPackage("level10/Cryptwork10.pkg");
  ASSERT_TRUE(pkg);
  go("main10");
  for (int room = 1; room <= 13; ++room) {
    const std::string bg = "game1.gameMc.bg" + std::to_string(room);
    const int way = litWay(*pkg, room);
    ASSERT_GT(way, 0) << "room " << room << " lights one way";
    ASSERT_TRUE(run("settle\nexpect game1.gameMc label " + levels::level10::roomLabel(room) + "\nexpect " + bg +
                    ".place text \"" + std::to_string(room) + " / 13\"\ntap " + bg + ".ghint\nexpect " + bg +
                    ".ghint frame 2\ntap " + bg + ".a" + std::to_string(way) + "\nwait 2500"))
        << "room " << room;
  }
  ASSERT_TRUE(run("settle\nexpect game1.gameMc label cong"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
}

// The maze's scroll, opened, holds its picture of the way through until its arrow is tapped, on the
// first opening and on a later one: it went into the maze 100 ms after its reveal, never seen.
TEST_F(Level10Play, TheMazeScrollShowsItsWayUntilItsArrowIsTapped) {
  const std::string scroll = "game1.gameMc.in8_mc";
  for (const std::string& open : {"tap " + scroll + "\n", std::string()}) {
    go("main9");
    go("iner8");
    ASSERT_TRUE(run("settle\n" + open + "wait 1500\nexpect game1.gameMc label iner8\nexpect " + scroll +
                    ".go_in visible yes\nexpect " + scroll + ".go_on seen yes\ntap " + scroll +
                    ".go_in\nsettle\nexpect game1.gameMc label main10"))
        << (open.empty() ? "later opening" : "first opening");
    EXPECT_TRUE(save().flag("puzzlesolvedin8"));
  }
}

// An object on a scene whose set of holes is full shows the items in it, not its empty holes.
TEST_F(Level10Play, AFullSetOfHolesShowsItsItemsOnItsScene) {
  struct Case {
    const char* scene;
    const char* filled;
    const char* full;
  };
  const Case cases[] = {{"main3", "filled23", "i4_hit1"},
                        {"main3", "filled28", "i3_hit1"},
                        {"main5", "filled43", "i23_hit1"},
                        {"main6", "filled55", "i28_hit1"}};
  for (const auto& c : cases) {
    go(c.scene);
    const std::string clip = std::string("game1.gameMc.") + c.filled;
    ASSERT_TRUE(run("settle\nexpect " + clip + " frame 1")) << c.filled;
    g.app->runtime().dispatch([&] { save().set(c.full); });
    go("main1");
    go(c.scene);
    ASSERT_TRUE(run("settle\nexpect " + clip + " frame 2")) << c.filled;
  }
}

// A set partly filled shows the items put in on every copy of it, its neighbours' close-ups too:
// the moon wheel beside the coin wheel looked empty after its first wood piece.
TEST_F(Level10Play, APartlyFilledSetShowsItsItemsOnItsNeighboursCopies) {
  struct Case {
    const char* view;  // a close-up showing the set as its neighbour
    const char* socket;
    const char* flag;
  };
  for (const Case& c : {Case{"zoom28", "puzz23.i1", "i4_hit"}, Case{"zoom23", "puzz28.i2", "i5_hit"},
                        Case{"main3", "puzz23.i1", "i4_hit"}}) {
    SCOPED_TRACE(c.view);
    go("main1");
    ASSERT_TRUE(run("settle"));
    g.app->runtime().dispatch([&] { save().set(c.flag, false); });
    go(c.view);
    ASSERT_TRUE(run(std::string("settle\nexpect game1.gameMc.") + c.socket + " visible no"));
    g.app->runtime().dispatch([&] { save().set(c.flag); });
    go("main1");
    go(c.view);
    EXPECT_TRUE(run(std::string("settle\nexpect game1.gameMc.") + c.socket + " seen yes"));
  }
}

TEST_F(Level10Play, ContinueResumesOnlyAtTheViewsThatRecordThemselves) {
  struct Case {
    const char* saved;
    const char* resumes;
  };
  const Case cases[] = {{"main17", "main17"}, {"zoom40", "zoom40"}, {"zoom61", "main1"},
                        {"iner8", "main1"},   {"cong", "main1"},    {"nowhere", "main1"}};
  for (const auto& c : cases) {
    // A record naming the view, written as the level is left.
    g.app->runtime().dispatch([&] { save().setText("labelname", c.saved); });
    ASSERT_TRUE(g.continueLevel(10)) << c.saved;
    ASSERT_TRUE(run("settle"));
    EXPECT_EQ(level()->timeline().currentLabel(), c.resumes) << c.saved;
  }
}

TEST_F(Level10Play, TheSwapBoardsKeepTheirOwnRules) {
  // zoom73: any two pieces exchange; touching the picked piece again starts the board afresh.
  go("zoom73");
  ASSERT_TRUE(run(R"(
settle
tap game1.gameMc.puzz73.q1
tap game1.gameMc.puzz73.q12
settle
expect game1.gameMc.puzz73.q1 frame 10
expect game1.gameMc.puzz73.q12 frame 1
tap game1.gameMc.puzz73.q5
tap game1.gameMc.puzz73.q5
settle
expect game1.gameMc.puzz73.q1 frame 1
expect game1.gameMc.puzz73.q12 frame 10
)"));
  // zoom63: a second pick without a shared edge cancels and counts nothing.
  go("zoom63");
  ASSERT_TRUE(run(R"(
settle
tap game1.gameMc.challenge_mc.accept_btn
settle
tap game1.gameMc.puzz63.q1
tap game1.gameMc.puzz63.q2
settle
expect game1.gameMc.puzz63.q1 frame 5
expect game1.gameMc.puzz63.q2 frame 2
expect game1.gameMc.chtimeText visible yes
tap game1.gameMc.puzz63.q1
tap game1.gameMc.puzz63.q3
settle
expect game1.gameMc.puzz63.q1 frame 4
expect game1.gameMc.puzz63.q3 frame 5
)"));
  EXPECT_EQ(level()->challenges().challcnt, 4);
}

TEST_F(Level10Play, SavedTrapCountsReadBackAsNumbersAndDamagedOnesAsNone) {
  struct Case {
    const char* stored;
    bool skipShown;
  };
  // Four failures of cave 1 kept as text bring its skip at once; text that is no number reads 0.
  const Case cases[] = {{"4", true}, {"2", false}, {"four", false}, {"", false}};
  for (const auto& c : cases) {
    g.app->runtime().dispatch([&] { save().setText("gtrapcount2", c.stored); });
    ASSERT_TRUE(g.continueLevel(10)) << c.stored;
    ASSERT_TRUE(run("settle"));
    go("main4");
    ASSERT_TRUE(run(std::string("expect game1.gameMc.tskip1 visible ") + (c.skipShown ? "yes" : "no")))
        << c.stored;
    go("main1");
  }
}

}  // namespace
}  // namespace level10test
