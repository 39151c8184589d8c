// Level 15 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own, the walking trap of main10 and the magnet crane of puzzle 81, as tables
// of presses, the wood piece read under the magnifier, the plaque that takes its symbol first and
// main2's way on once its door is open, its socket views continued once filled, and the scenes'
// copies of the close-ups' clips.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "levels/level15/agamecontainer15.h"
#include "levels/level15/level15_data.h"
#include "levels/level_names.h"
#include "support/case_names.h"
#include "support/lying_beside.h"
#include "support/neighbour_copies.h"
#include "support/served_game.h"
#include "support/sleeping_boards.h"
#include "support/solution_taps.h"
#include "support/tap_reach.h"

namespace level15test {
namespace {

using levels::level15::Agamecontainer15;

class Level15Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(15));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer15* level() { return dynamic_cast<Agamecontainer15*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  testsupport::ServedGame g;
};

// The boards asleep until a clue: close-up, clip, the flag that wakes it.
const std::vector<testsupport::Sleeper> SLEEPERS = {
    {"zoom64", "puzz64", "puzzlesolvedin6"}, {"zoom81", "puzz81", "puzzlesolvedin8"}};

// A board asleep until its clue says so on its sign, and says nothing once its clue wakes it.
TEST_F(Level15Play, ASleepingBoardSaysWhatWakesItUntilItWakes) {
  EXPECT_TRUE(testsupport::sleepersWakeAtTheirClue(g, SLEEPERS, "l15"));
}

// A first start in Arabic: the signs of the sleeping boards read in the player's language.
TEST(Level15Arabic, TheSleepingBoardsSignsReadInThePlayersLanguage) {
  EXPECT_TRUE(testsupport::sleeperSignsReadInArabic(15, SLEEPERS, "l15"));
}

// The chest of zoom29 waits for the wood piece looked at under the magnifier: while it waits its
// sign says so (with the two items), a press on its button is refused in sight, and the wood piece's
// view shows where the magnifier goes; dragged there, it shows the code long enough to read, and the
// chest then takes its code.
TEST_F(Level15Play, TheWoodPieceUnderTheMagnifierGivesTheChestItsCode) {
  const std::string L = "game1.gameMc";
  g.app->runtime().dispatch([&] { save().set("puzzlesolved28"); });
  go("zoom28");
  ASSERT_TRUE(run("settle\ntap " + L + ".puzz28.obj19\nsettle\nexpect item:19 present"));
  go("zoom76");
  ASSERT_TRUE(run("settle\ntap " + L + ".obj46\nsettle\nexpect item:46 present"));
  go("zoom29");
  EXPECT_TRUE(run("settle\nexpect " + L + ".puzz29_unarmed seen yes\nexpect " + L + ".mcHint_18 visible no"));
  EXPECT_TRUE(run("tap " + L + ".lock1\nframes 2\nexpect " + L + ".puzz29_unarmed blinking yes\nexpect " + L +
                  ".puzz29_refused visible no"))
      << "a press on the waiting chest says it waits, not that its code is wrong";
  ASSERT_TRUE(run("tap item:19\nexpect " + L + " label iner4\nexpect " + L + ".in4_mc frame 1"));
  EXPECT_TRUE(run("expect " + L + ".in4_mc.clue visible no"));
  EXPECT_TRUE(run("drag item:46 to " + L + ".in4_mc\nwait 500\nexpect " + L + ".in4_mc.clue seen yes\nwait 2500\nexpect " +
                  L + ".in4_mc.clue seen yes\nexpect " + L + ".in4_mc.clue text \"4 2 6 3 5\""))
      << "the code shows three seconds and more";
  EXPECT_TRUE(run("settle\nexpect " + L + ".in4_mc frame 1\nexpect item:46 present\ntap " + L +
                  ".closeBtn\nsettle\nexpect " + L + " label zoom29\nexpect " + L + ".puzz29_unarmed visible no\nexpect " +
                  L + ".mcHint_18 visible yes"));
  EXPECT_TRUE(run("3x tap " + L + ".puzz29.q1\ntap " + L + ".puzz29.q2\n5x tap " + L + ".puzz29.q3\n2x tap " + L +
                  ".puzz29.q4\n4x tap " + L + ".puzz29.q5\ntap " + L + ".lock1\nsettle\nexpect " + L +
                  ".puzz29 frame 10\nexpect item:19 absent\nexpect item:46 absent"));
}

// zoom26's plaque takes its symbol first: until then its hollow shows that symbol and no lock
// button (nor a lock's sign) stands there with nothing to try; once the symbol is in, the button
// comes with the lock, and while the stone's code is unread the sign says where it is; once read,
// the sign is gone, and a word of where that code is stands until the lock opens.
TEST_F(Level15Play, ThePlaqueShowsItsSymbolFirstAndItsButtonWithItsLock) {
  const std::string L = "game1.gameMc";
  go("zoom25");
  ASSERT_TRUE(run("settle\ntap " + L + ".obj17\nsettle\nexpect item:17 present"));
  go("zoom26");
  EXPECT_TRUE(run("settle\nexpect " + L + ".puzz26 label a1\nexpect " + L + ".lock1 visible no\nexpect " + L +
                  ".puzz26_unarmed visible no"));
  EXPECT_TRUE(run("drag item:17 to " + L + ".puzz26\nsettle\nexpect " + L + ".puzz26 label a2\nexpect " + L +
                  ".lock1 seen yes\nexpect " + L + ".puzz26_unarmed seen yes"));
  go("main3");
  go("zoom26");
  EXPECT_TRUE(run("settle\nexpect " + L + ".puzz26 label a2\nexpect " + L + ".lock1 seen yes\nexpect " + L +
                  ".puzz26_unarmed seen yes\nexpect " + L + ".puzz26_where visible no"));
  g.app->runtime().dispatch([&] { save().set("puzzlesolvedin3"); });
  go("main3");
  go("zoom26");
  EXPECT_TRUE(run("settle\nexpect " + L + ".puzz26 label a2\nexpect " + L + ".puzz26_unarmed visible no\nexpect " + L +
                  ".mcHint_16 visible yes\nexpect " + L + ".puzz26_where seen yes"));
  EXPECT_TRUE(run("tap " + L + ".puzz26.q1\n2x tap " + L + ".puzz26.q2\n2x tap " + L + ".puzz26.q3\ntap " + L +
                  ".lock1\nsettle\nexpect " + L + ".puzz26_where visible no"));
}

// main2's look-alike tiles each go to their own hollow: another's, dropped there, is refused in
// sight long enough to read and stays in the strip; its own goes in.
TEST_F(Level15Play, ALookAlikeTileInAnothersHollowIsRefusedInSight) {
  const std::string L = "game1.gameMc";
  g.app->runtime().dispatch([&] {
    save().set("puzzlesolved2");
    save().set("puzzlesolved4");
  });
  go("zoom2");
  ASSERT_TRUE(run("settle\ntap " + L + ".puzz2.obj1\nsettle\nexpect item:1 present"));
  go("zoom4");
  ASSERT_TRUE(run("settle\ntap " + L + ".puzz4.obj3\nsettle\nexpect item:3 present"));
  go("zoom3");
  EXPECT_TRUE(run("settle\ndrag item:3 to " + L + ".puzz3\nframes 2\nexpect " + L + ".puzz3_refused seen yes\nwait 2000\n"
                  "expect " + L + ".puzz3_refused seen yes\nsettle\nexpect item:3 present\nexpect " + L +
                  ".puzz3 frame 1"));
  EXPECT_TRUE(run("drag item:1 to " + L + ".puzz3\nsettle\nexpect item:1 absent\nexpect " + L + ".puzz3 frame 10"));
  bool in = false;
  g.app->runtime().dispatch([&] { in = save().flag("i1_hit"); });
  EXPECT_TRUE(in);
}

// An item let go in a room over an object: where that object's close-up takes it, the close-up
// opens and the item waits in the strip to go in there; where it takes other items, the room shows
// that object's refusal sign where the item was let go; under main7's grate, nothing answers, as
// nothing does a tap there.
struct RoomDrop {
  const char* scene;
  int item;
  const char* over;      // the hot-spot let go over
  const char* lands;     // the label shown after
  const char* refused;   // the room's sign shown, or ""
};
const RoomDrop ROOM_DROPS[] = {
    {"main2", 1, "zoom3", "zoom3", ""},               // the tile onto its own hollow
    {"main2", 1, "zoom5", "main2", "zoom5_refused"},  // onto a board of other tiles' sockets
    {"main2", 3, "zoom5", "zoom5", ""},               // onto the board that takes it
    {"main2", 3, "zoom7", "main2", "zoom7_refused"},  // onto the pedestal that takes the knife
    {"main7", 30, "zoom45", "main7", ""},             // the key onto its niche behind the grate
};

TEST_F(Level15Play, AnItemLetGoOnAnObjectInItsRoomIsTakenUpCloseOrRefused) {
  const std::string L = "game1.gameMc";
  g.app->runtime().dispatch([&] {
    save().set("puzzlesolved2");
    save().set("puzzlesolved4");
    save().set("puzzlesolved43");
  });
  go("zoom2");
  ASSERT_TRUE(run("settle\ntap " + L + ".puzz2.obj1\nsettle\nexpect item:1 present"));
  go("zoom4");
  ASSERT_TRUE(run("settle\ntap " + L + ".puzz4.obj3\nsettle\nexpect item:3 present"));
  go("zoom44");
  ASSERT_TRUE(run("settle\ntap " + L + ".puzz44.obj30\nsettle\nexpect item:30 present"));
  for (const RoomDrop& c : ROOM_DROPS) {
    SCOPED_TRACE(std::string(c.scene) + " item " + std::to_string(c.item) + " over " + c.over);
    go(c.scene);
    ASSERT_TRUE(run("settle\nexpect " + L + " label " + c.scene));
    EXPECT_TRUE(run("drag item:" + std::to_string(c.item) + " to " + L + "." + c.over + "\nframes 3\nexpect " + L +
                    " label " + c.lands + "\nexpect item:" + std::to_string(c.item) + " present"));
    if (*c.refused) {
      EXPECT_TRUE(run("expect " + L + "." + c.refused + " seen yes"));
    }
    for (const char* other : {"zoom5_refused", "zoom7_refused", "zoom45_refused"}) {
      if (std::string(other) != c.refused && std::string(c.lands) == c.scene) {
        EXPECT_TRUE(run("expect " + L + "." + other + " visible no")) << other;
      }
    }
    run("settle\nwait 2600\nsettle");
  }
  // The grate gone with the lever in, the key's niche opens as every other object does.
  g.app->runtime().dispatch([&] { save().set("i27_hit"); });
  go("main6");
  go("main7");
  EXPECT_TRUE(run("settle\nexpect " + L + ".hit1 visible no\ndrag item:30 to " + L + ".zoom45\nframes 3\nexpect " + L +
                  " label zoom45"));
}

// main2's door, once open, first leads on by itself; a later visit keeps a way on to main3 beside
// the open door, named as every room's ways are, which a closed door never shows.
TEST_F(Level15Play, RoomTwoRevisitedKeepsItsWayOnOnceTheDoorIsOpen) {
  const std::string L = "game1.gameMc";
  go("main2");
  EXPECT_TRUE(run("settle\nexpect " + L + ".main3 visible no\nexpect " + L + ".main3_to visible no"));
  g.app->runtime().dispatch([&] { save().set("puzzlesolved10"); });
  go("main3");
  go("main2");
  ASSERT_TRUE(run("wait-until " + L + " label main3 within 3000\nsettle\ntap " + L + ".main2\nsettle\nexpect " + L +
                  " label main2"));
  EXPECT_TRUE(run("expect " + L + ".main2_mc frame 75\nexpect " + L + ".main3 seen yes\nexpect " + L +
                  ".main3_to seen yes"));
  EXPECT_TRUE(run("tap " + L + ".main3\nsettle\nexpect " + L + " label main3"));
}


// Room 3's cupboard says it held nothing as it opens, and only then: back in the room, and after
// Continue, it stands open with its seal and without the words, which read as news on every arrival.
TEST_F(Level15Play, TheCupboardSaysItHeldNothingOnlyAsItOpens) {
  const std::string c = "game1.gameMc.main3_mc";
  go("main3");
  ASSERT_TRUE(run("settle\ntap " + c + "\nsettle\nexpect " + c + " frame 24\nexpect " + c + ".emptywords seen yes"));
  const std::string open = "expect game1.gameMc label main3\nexpect " + c + " frame 24\nexpect " + c +
                           ".done seen yes\nexpect " + c + ".emptywords visible no";
  go("main4");
  go("main3");
  EXPECT_TRUE(run("settle\n" + open)) << "entered again";
  ASSERT_TRUE(g.continueLevel(15, {.then = "wait 300\nsettle"}));
  EXPECT_TRUE(run(open)) << "continued";
}
// The trap's presses: 'w' a walk while both blades of the man's place stand up, 'x' a walk while
// the first is down, 't' the failure panel's try again, 's' the skip.
struct Walks {
  std::string presses;
  int steps;        // walk presses counted in the attempt at the end
  int failures;     // counted failures
  bool panel;       // the failure panel shows at the end
  bool skipShown;   // the trap's skip shows at the end
  bool passed;      // the bell was rung
  const char* why;
};

class Level15Trap : public Level15Play, public ::testing::WithParamInterface<Walks> {};

TEST_P(Level15Trap, Walks) {
  const Walks& c = GetParam();
  go("main10");
  ASSERT_TRUE(run("settle"));
  int place = 1;
  for (char p : c.presses) {
    const std::string blade = "game1.gameMc.trap2.b" + std::to_string(place);
    if (p == 'w') {
      ASSERT_TRUE(run("wait-until " + blade + " frame 2..12 within 3000\ntap game1.gameMc.trap2.walking\nsettle"));
      ++place;
    } else if (p == 'x') {
      ASSERT_TRUE(run("wait-until " + blade + " frame 28..34 within 3000\ntap game1.gameMc.trap2.walking"));
    } else if (p == 't') {
      ASSERT_TRUE(run("tap game1.gameMc.trap2.txt.tryagain"));
      place = 1;
    } else if (p == 's') {
      ASSERT_TRUE(run("tap game1.gameMc.trap2.tskip1\nwait-until game1.gameMc label main7 within 3000"));
    }
  }
  if (place == 4) {
    ASSERT_TRUE(run("tap game1.gameMc.trap2.stopbell\nwait-until game1.gameMc label main7 within 3000"));
  }
  EXPECT_EQ(save().count("gtrapcount1", 0), c.failures) << c.why;
  EXPECT_EQ(save().flag("puzzlesolved78"), c.passed) << c.why;
  EXPECT_EQ(save().count("trapcount1", 5), 5) << "the lives never go down: " << c.why;
  if (level()->timeline().currentLabel() != "main10") return;
  EXPECT_EQ(level()->trapPresses(), c.steps) << c.why;
  EXPECT_TRUE(run(std::string("expect game1.gameMc.trap2.txt visible ") + (c.panel ? "yes" : "no"))) << c.why;
  EXPECT_TRUE(run(std::string("expect game1.gameMc.trap2.tskip1 visible ") + (c.skipShown ? "yes" : "no")))
      << c.why;
  if (c.panel) {
    EXPECT_TRUE(run("expect game1.gameMc.trap2.txt.lifeCoins text \"∞\""));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Level15Trap,
    ::testing::Values(Walks{"www", 3, 0, false, false, true, "three safe steps and the bell"},
                      Walks{"x", 1, 1, true, false, false, "a blade down: a counted failure"},
                      Walks{"wx", 2, 1, true, false, false, "the second place's blade"},
                      Walks{"xtxt", 0, 2, false, false, false, "try again resets the walk"},
                      Walks{"xtxtx", 1, 3, true, true, false, "the third failure brings the skip"},
                      Walks{"xtxtxs", 0, 3, false, false, false, "the skip leaves the trap unpassed"}),
    [](const auto& info) { return testsupport::caseName(info.param.why); });

// The lamp by the walk button says when to walk: a walk on green (frames 1 to 33 of its 60, more
// than half the blades' beat) always passes, at every place, and one on red once a blade is down
// (its frames 42 to 56) is caught.
struct LampWalk {
  int from, to;  // the lamp's frames the walk waits for
  bool caught;
  const char* why;
};

class Level15Lamp : public Level15Play, public ::testing::WithParamInterface<LampWalk> {};

TEST_P(Level15Lamp, WalksAsItsLightSays) {
  const LampWalk& c = GetParam();
  go("main10");
  ASSERT_TRUE(run("settle"));
  const std::string wait = "wait-until game1.gameMc.trap2.lamp frame " + std::to_string(c.from) + ".." +
                           std::to_string(c.to) + " within 3000\ntap game1.gameMc.trap2.walking\n";
  for (int place = 1; place <= 3; ++place) {
    ASSERT_TRUE(run(wait + "settle")) << c.why;
    if (c.caught) {
      EXPECT_TRUE(run("expect game1.gameMc.trap2.txt visible yes")) << c.why << " at place " << place;
      return;
    }
    EXPECT_TRUE(run("expect game1.gameMc.trap2.txt visible no\nexpect game1.gameMc.trap2.man" +
                    std::to_string(place + 1) + " visible yes"))
        << c.why << " at place " << place;
    // The walk button takes presses again a moment after the man arrives: a press before then
    // would wait and land at another moment of the blades.
    ASSERT_TRUE(run("wait 400"));
  }
  EXPECT_TRUE(run("expect game1.gameMc.trap2 frame 2")) << c.why << ": the bell";
}

INSTANTIATE_TEST_SUITE_P(Light, Level15Lamp,
                         ::testing::Values(LampWalk{1, 3, false, "green as it lights"},
                                           LampWalk{16, 18, false, "green midway"},
                                           LampWalk{31, 33, false, "green before it turns"},
                                           LampWalk{42, 44, true, "red as a blade comes down"},
                                           LampWalk{49, 51, true, "red midway"},
                                           LampWalk{54, 56, true, "red as the blade rises"}),
                         [](const auto& info) { return testsupport::caseName(info.param.why); });

// The skip comes back on the next visit while the trap is unpassed, and never after the bell.
TEST_F(Level15Play, TheSkipShowsOnArrivalUntilTheBellIsRung) {
  g.app->runtime().dispatch([&] { save().setText("gtrapcount1", "3"); });
  go("main10");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.trap2.tskip1 visible yes"));
  for (int k = 1; k <= 3; ++k)
    ASSERT_TRUE(run("wait-until game1.gameMc.trap2.b" + std::to_string(k) +
                    " frame 2..12 within 3000\ntap game1.gameMc.trap2.walking\nsettle"));
  ASSERT_TRUE(run("tap game1.gameMc.trap2.stopbell\nwait-until game1.gameMc label main7 within 3000"));
  EXPECT_FALSE(level()->trapPolling()) << "the poll ends with the trap's scene";
  go("main10");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.trap2.tskip1 visible no\nexpect game1.gameMc.trap2.man1 visible yes"));
  EXPECT_EQ(level()->trapPresses(), 0) << "every arrival starts the walk again";
}

// The crane: what a lift and a drop do where the magnet stands.
TEST_F(Level15Play, TheCraneLiftsOnlyUnderItsGripAndDropsOnlyOverABucket) {
  g.app->runtime().dispatch([&] { save().set("puzzlesolvedin8"); });
  go("zoom81");
  ASSERT_TRUE(run("settle"));
  const std::string c = "game1.gameMc.puzz81";
  // Over nothing: the lift takes nothing.
  ASSERT_TRUE(run("tap " + c + ".b1\nexpect " + c + ".magnet.m1 frame 13"));
  // Down over piece 3 (x 128): lifted; over no bucket the drop keeps it.
  ASSERT_TRUE(run("press " + c + ".n3\nframes 14\nrelease " + c + ".n3\npress " + c + ".n4\nframes 5\nrelease " + c +
                  ".n4\ntap " + c + ".b1\nexpect " + c + ".magnet.m1 frame 3\nexpect " + c + ".q3 frame 13\ntap " + c +
                  ".b2\nexpect " + c + ".magnet.m1 frame 3"));
  // A second lift with a loaded magnet takes nothing more.
  ASSERT_TRUE(run("tap " + c + ".b1\nexpect " + c + ".magnet.m1 frame 3"));
  // Over bucket 2 a wrong piece: shown there, and the bucket's record stays empty.
  ASSERT_TRUE(run("press " + c + ".n1\nframes 24\nrelease " + c + ".n1\npress " + c + ".n2\nframes 25\nrelease " + c +
                  ".n2\ntap " + c + ".b2\nexpect " + c + ".q14 frame 3\nexpect " + c + ".magnet.m1 frame 13"));
  for (bool got : level()->bucket(2).got) EXPECT_FALSE(got);
  // Held up until the wall: the motion ends with the magnet clear of it.
  ASSERT_TRUE(run("press " + c + ".n1\nframes 40\nrelease " + c + ".n1\nexpect " + c + ".magnet visible yes"));
  EXPECT_FALSE(level()->craneMoving());
  EXPECT_FALSE(save().flag("puzzlesolved81"));
}

// The boards played by taps take them at a player's pace and faster, in order: the whole solution
// tapped a gap apart, most taps while a piece still glides, solves the board once the glides have
// played out (under the glide's input lock such taps were lost, and the next pick paired the wrong
// tiles on Room 5's swap board, sent the tokens after them to the wrong rings on Room 8's token
// board); each tap let go at once or held a few frames.
TEST_F(Level15Play, ItsTappedBoardsTakeQuickTapsInOrder) {
  const std::string L = "game1.gameMc";
  const struct {
    const char *view, *clip;
    int cells;
    const char* walk;
    const char* gap;
    int taps;
    const char* solved;
  } boards[] = {
      {"zoom62", "puzz62", 9, "tests/walkthroughs/level15/puzz62.solution.walk", "wait 600", 12,
       "puzzlesolved62"},
      {"zoom82", "puzz82", 20, "tests/walkthroughs/level15/puzz82.solution.walk", "wait 250", 39,
       "puzzlesolved82"},
  };
  for (const auto& b : boards)
    for (int held : {0, 4}) {
      SCOPED_TRACE(std::string(b.view) + " held " + std::to_string(held));
      go(b.view);
      ASSERT_TRUE(run("settle"));
      if (auto offer = level()->timeline().findQuiet("challenge_mc"); offer && offer->visible()) {
        ASSERT_TRUE(run("wait 600\ntap " + L + ".challenge_mc.ignore_btn\nsettle"));
      }
      ASSERT_TRUE(run("tap " + L + ".reset_btn\nsettle"));
      int taps = 0;
      const std::string gap = b.gap;
      ASSERT_TRUE(testsupport::tapSolutionAtPlaces(
          g, b.clip, b.cells, b.walk, held, [&gap](int) { return gap; }, taps));
      ASSERT_EQ(taps, b.taps);
      ASSERT_TRUE(run("wait 3000\nsettle"));
      EXPECT_TRUE(save().flag(b.solved));
      g.app->runtime().dispatch([&] { save().set(b.solved, false); });
    }
}

// Let down onto the floor over a piece of the floor row, the magnet lifts that piece, not the one
// above it; each bucket shows the pieces its record holds, and a wrong piece empties it.
TEST_F(Level15Play, TheCraneLiftsFromTheFloorAndItsBucketsShowWhatTheyHold) {
  g.app->runtime().dispatch([&] { save().set("puzzlesolvedin8"); });
  go("zoom81");
  ASSERT_TRUE(run("settle"));
  const std::string c = "game1.gameMc.puzz81";
  // Over piece 9 (x 128, the floor row), held down until the floor stops it.
  ASSERT_TRUE(run("press " + c + ".n4\nframes 5\nrelease " + c + ".n4\npress " + c + ".n3\nframes 40\nrelease " + c +
                  ".n3\ntap " + c + ".b1\nexpect " + c + ".magnet.m1 frame 9\nexpect " + c + ".q9 frame 13\nexpect " + c +
                  ".q3 frame 3"));
  EXPECT_FALSE(level()->craneMoving());
  // Into bucket 2, which wants it: shown there at its place, the second.
  ASSERT_TRUE(run("press " + c + ".n1\nframes 40\nrelease " + c + ".n1\npress " + c + ".n2\nframes 25\nrelease " + c +
                  ".n2\ntap " + c + ".b2\nsettle\nexpect " + c + ".in22 frame 9\nexpect " + c + ".in21 frame 13"));
  EXPECT_TRUE(level()->bucket(2).got[1]);
  // Piece 3 up from the row above the floor and into bucket 2, which does not want it: emptied.
  ASSERT_TRUE(run("press " + c + ".n3\nframes 32\nrelease " + c + ".n3\npress " + c + ".n4\nframes 25\nrelease " + c +
                  ".n4\ntap " + c + ".b1\nexpect " + c + ".magnet.m1 frame 3\npress " + c + ".n1\nframes 40\nrelease " +
                  c + ".n1\npress " + c + ".n2\nframes 25\nrelease " + c + ".n2\ntap " + c + ".b2\nsettle\nexpect " + c +
                  ".in22 frame 13"));
  for (bool got : level()->bucket(2).got) EXPECT_FALSE(got);
}

// A socket close-up left to the map once all its sockets are filled, and continued: the view comes
// back finished, its sockets shown filled and its clip at its end, not refilled or emptied, and
// input is on. (zoom75, the last, leaves for main9 by itself 30 ms after its clip.)
struct Filled {
  int view;
  std::vector<int> items;
  int endFrame;  // the frame the finished clip stands on
};

class Level15FilledSockets : public Level15Play, public ::testing::WithParamInterface<Filled> {};

TEST_P(Level15FilledSockets, ComeBackFinishedAfterContinue) {
  const Filled& c = GetParam();
  const std::string view = "zoom" + std::to_string(c.view), clip = "game1.gameMc.puzz" + std::to_string(c.view);
  g.app->runtime().dispatch([&] {
    int slot = 1;
    for (int item : c.items) level()->views().strip.putInSlot(slot++, item, levels::objTaken(item));
  });
  go(view);
  ASSERT_TRUE(run("settle"));
  for (int item : c.items) ASSERT_TRUE(run("drag item:" + std::to_string(item) + " to " + clip + "\nsettle"));
  const std::string done = levels::hit(c.items.front()) + "1";
  ASSERT_TRUE(save().flag(done));
  ASSERT_TRUE(g.continueLevel(15, {.writeRecord = false, .then = "wait 300\nsettle"}));
  ASSERT_TRUE(run("expect game1.gameMc label " + view + "\nexpect " + clip + " frame " + std::to_string(c.endFrame)));
  EXPECT_TRUE(save().flag(done));
  for (size_t k = 0; k < c.items.size(); ++k) {
    const std::string item = std::to_string(c.items[k]);
    EXPECT_TRUE(save().flag(levels::hit(c.items[k]))) << item;
    EXPECT_TRUE(run("expect item:" + item + " absent")) << "placed, not back in the strip: " << item;
    EXPECT_TRUE(run("expect " + clip + ".i" + std::to_string(k + 1) + " visible yes")) << "socket " << k + 1;
  }
  EXPECT_TRUE(run("tap game1.gameMc.downbtn2\nsettle\nexpect game1.gameMc label " + levels::level15::sceneOf(view)));
}

INSTANTIATE_TEST_SUITE_P(Views, Level15FilledSockets,
                         ::testing::Values(Filled{5, {2, 3}, 10}, Filled{30, {15, 18, 20}, 10},
                                           Filled{35, {10, 13, 14, 21, 23, 24}, 2}, Filled{54, {35, 36}, 10},
                                           Filled{57, {37, 38}, 10}),
                         [](const auto& info) { return testsupport::caseName("zoom", {info.param.view}); });

// A scene shows its close-ups' clips in their state: the flags set, the scene entered, its copy of
// the clip stands where the close-up's would, with what it holds shown; main7's chest opens there
// by itself once the wood piece is in.
struct Copy {
  std::string scene;
  std::vector<std::string> flags;
  int view;
  std::string at;                  // "frame N" or "label L"
  std::vector<std::string> shown;  // children of the copy shown
};

class Level15SceneCopies : public Level15Play, public ::testing::WithParamInterface<Copy> {};

TEST_P(Level15SceneCopies, ShowTheirClipsState) {
  const Copy& c = GetParam();
  const std::string n = std::to_string(c.view), copy = "game1.gameMc.puzz" + n;
  g.app->runtime().dispatch([&] {
    for (const auto& f : c.flags) save().set(f);
  });
  go(c.scene);
  ASSERT_TRUE(run("settle\nexpect game1.gameMc label " + c.scene));
  EXPECT_TRUE(run("expect " + copy + " " + c.at));
  for (const auto& child : c.shown) EXPECT_TRUE(run("expect " + copy + "." + child + " visible yes")) << child;
  // The copy takes no presses: its hot-spot under it leads into the close-up.
  EXPECT_TRUE(run("tap game1.gameMc.zoom" + n + "\nsettle\nexpect game1.gameMc label zoom" + n));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Level15SceneCopies,
    ::testing::Values(
        Copy{"main2", {"i2_hit", "i3_hit", "i2_hit1"}, 5, "frame 10", {"i1", "i2", "obj4"}},
        Copy{"main2", {"i2_hit"}, 5, "frame 1", {"i1"}},
        Copy{"main4",
             {"i10_hit", "i13_hit", "i14_hit", "i21_hit", "i23_hit", "i24_hit", "i10_hit1"},
             35,
             "label a2",
             {"i1", "i2", "i3", "i4", "i5", "i6"}},
        Copy{"main7", {"puzzlesolved43"}, 44, "frame 10", {"obj30"}},
        Copy{"main7", {"puzzlesolved63", "puzz3_mc"}, 46, "label a2", {}},
        Copy{"main8", {"i35_hit", "i36_hit", "i35_hit1"}, 54, "frame 10", {"i1", "i2", "obj37"}}),
    [](const auto& info) {
      const Copy& c = info.param;
      return testsupport::caseName(c.scene + " puzz" + std::to_string(c.view) + " " + c.at);
    });

// A close-up draws what still lies on the neighbours its picture shows, and their bare objects once
// it is taken: Room 8's eye pedestal stood bare beside the waves pedestal up close while its tile
// lay there. A tap on an item drawn so leads into the close-up it is taken in.
TEST_F(Level15Play, ACloseUpDrawsWhatStillLiesOnTheNeighboursItShows) {
  EXPECT_TRUE(testsupport::drawnWhileLying(
      {{"zoom73", 45}, {"zoom73", 43}, {"zoom74", 44}, {"zoom29", 17}, {"zoom12", 46}},
      [this](const std::string& label) { go(label); }, [this](const std::string& s) { return run(s); },
      [this](int item, bool set) { g.app->runtime().dispatch([&] { save().set(levels::objTaken(item), set); }); }));
  std::map<int, int> in;  // item: the close-up it is taken in
  for (auto [z, item] : levels::level15::lyingIn()) in[item] = z;
  for (auto [z, item] : levels::level15::lyingBeside()) {
    const std::string own = "zoom" + std::to_string(in.at(item));
    SCOPED_TRACE("zoom" + std::to_string(z) + " nb_obj" + std::to_string(item));
    go("main1");
    go("zoom" + std::to_string(z));
    ASSERT_TRUE(run("settle"));
    std::string took = "no " + own;
    g.app->runtime().dispatch([&] {
      auto drawn = level()->timeline().findQuiet("nb_obj" + std::to_string(item));
      auto spot = level()->timeline().findQuiet(own);
      if (drawn && spot) took = testsupport::tapAtMiddleMisses(g.app->runtime().input(), *drawn, spot.get());
    });
    EXPECT_EQ(took, "");
    EXPECT_TRUE(run("tap game1.gameMc." + own + "\nsettle\nexpect game1.gameMc label " + own));
  }
}

// A close-up shows the neighbours its picture holds at its edge as their room shows them, and takes
// no tap on them: opened chests stood shut and filled sockets empty beside the close-ups next to
// them. Untouched and played through (main9's exit door left shut, the symbol that opens it out:
// open, it ends the level).
TEST_F(Level15Play, ACloseUpShowsItsNeighboursAsTheirRoomShowsThem) {
  for (bool done : {false, true}) {
    if (done)
      for (const auto& f : testsupport::doneFlags(levels::level15::levelSpec(), {"door9", "i43_hit1"}))
        save().set(f);
    int copies = 0;
    const auto apart = testsupport::neighbourCopiesApart(
        level()->timeline(), "puzz", {2, 3, 4, 5, 6, 7, 8, 9}, 82,
        [this](const std::string& label) { return go(label), bool(run("settle")); }, copies);
    EXPECT_EQ(apart, std::vector<std::string>{}) << (done ? "played through" : "untouched");
    EXPECT_GT(copies, 0);
  }
}

}  // namespace
}  // namespace level15test
