// Level 13 hosted by the real shell, downloaded from a storage server of its own: its path trap, as
// a table of presses (the frog's button and the stones) and what they leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/puzzles/rotation_groups.h"
#include "levels/level13/agamecontainer13.h"
#include "levels/level13/level13_data.h"
#include "levels/level_names.h"
#include "support/case_names.h"
#include "support/served_game.h"
#include "support/tap_reach.h"

namespace level13test {
namespace {

using levels::level13::Agamecontainer13;

constexpr int HIT = 0;    // a press of the frog's button in a case's presses
constexpr int BANK = -1;  // a press of the frog waiting on the bank

struct Presses {
  const char* why;
  std::vector<int> presses;  // stones 1..10, HIT or BANK
  int route;                 // the route asked for afterwards (0 none)
  int failures;
  bool doorArmed;
};

class Level13Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(13));
    ASSERT_NE(level(), nullptr);
    g.app->runtime().dispatch([&] { level()->timeline().goTo("main8"); });
    ASSERT_TRUE(run("settle"));
  }
  Agamecontainer13* level() { return dynamic_cast<Agamecontainer13*>(g.level()); }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult press(int p) {
    const std::string trap = "game1.gameMc.eqypth_trap.";
    if (p == HIT) return run("tap " + trap + "hit\nsettle");
    if (p == BANK) return run("tap " + trap + "frogbank\nsettle");
    // A wrong step shows the life panel over the stones: it is closed before the next press.
    auto r = run("tap " + trap + "n" + std::to_string(p));
    if (r && level()->sharedobj.count("gtrapcount1", 0) > failures_) {
      failures_ = level()->sharedobj.count("gtrapcount1", 0);
      return run("tap " + trap + "txt.tarv");
    }
    return r;
  }
  testsupport::ServedGame g;
  int failures_ = 0;
};

class Level13Trap : public Level13Play, public ::testing::WithParamInterface<Presses> {};

TEST_P(Level13Trap, Presses) {
  const Presses& c = GetParam();
  for (int p : c.presses) ASSERT_TRUE(press(p)) << c.why;
  EXPECT_EQ(level()->route(), c.route) << c.why;
  EXPECT_EQ(level()->sharedobj.count("gtrapcount1", 0), c.failures) << c.why;
  EXPECT_EQ(level()->doorArmed(), c.doorArmed) << c.why;
  EXPECT_TRUE(
      run(std::string("expect game1.gameMc.eqypth_trap.tskip1 visible ") + (c.failures >= 3 ? "yes" : "no")))
      << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Level13Trap,
    ::testing::Values(
        Presses{"a stone before any route is wrong", {5}, 0, 1, false},
        Presses{"route 1 repeated arms the door", {HIT, 1, 2, 4, 6, 5, 8, 6, 8}, 1, 0, true},
        Presses{"the fourth showing is route 1 again", {HIT, HIT, HIT, HIT}, 1, 0, false},
        Presses{"the frog on the bank shows the routes as its badge does", {BANK, HIT, BANK}, 3, 0, false},
        Presses{"route 1 shown from the bank arms the door", {BANK, 1, 2, 4, 6, 5, 8, 6, 8}, 1, 0, true},
        Presses{"after route 3 the count starts again", {HIT, HIT, HIT, 1, 3, 2, 6, 4, 7, 10, 8}, 0, 0, true},
        Presses{
            "seven stones of route 2 are not yet the route", {HIT, HIT, 1, 3, 4, 7, 3, 6, 10}, 2, 0, false},
        Presses{"n1 passes where n10 is due, and the next stone fails",
                {HIT, HIT, 1, 3, 4, 7, 3, 6, 1, 9},
                2,
                1,
                false},
        Presses{
            "a stone past the route's end disarms the door", {HIT, 1, 2, 4, 6, 5, 8, 6, 8, 2}, 1, 1, false},
        Presses{"a new showing keeps the door armed", {HIT, 1, 2, 4, 6, 5, 8, 6, 8, HIT}, 2, 0, true},
        Presses{"three failures bring the skip", {2, 2, 2}, 0, 3, false}),
    [](const auto& info) { return testsupport::caseName(info.param.why); });

TEST_F(Level13Play, TheDoorPassesTheTrapAndLeadsToMainNine) {
  for (int p : {HIT, 1, 2, 4, 6, 5, 8, 6, 8}) ASSERT_TRUE(press(p));
  ASSERT_TRUE(run("tap game1.gameMc.eqypth_trap.doorg\nexpect game1.gameMc.eqypth_trap.doorg frame 2"));
  EXPECT_TRUE(level()->sharedobj.flag("puzzlesolved70"));
  EXPECT_TRUE(run("wait-until game1.gameMc label main9 within 1000"));
}

// The slide board's goal stands beside it, clear of it, while it is played: on its blue button
// alone it showed only while held.
TEST_F(Level13Play, TheSlideBoardsGoalStandsBesideItWhilePlayed) {
  go("zoom87");
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.goal seen yes\nexpect game1.gameMc.puz87 seen yes"));
}

// A sliding board's tile dragged onto the gap slides there, as a tap on it does. Board 63 carries a
// challenge: its board waits until the offer is answered.
TEST_F(Level13Play, ASlidingTileFollowsADrag) {
  struct Case {
    const char* view;
    const char* board;
    int tile, gap, picture;
    bool offer;
  };
  const Case cases[] = {{"zoom87", "puz87", 1, 4, 6, false}, {"zoom63", "puz63", 4, 3, 4, true}};
  for (const auto& c : cases) {
    go(c.view);
    ASSERT_TRUE(run("settle")) << c.view;
    if (c.offer) {
      ASSERT_TRUE(run("tap game1.gameMc.challenge_mc.ignore_btn\nsettle")) << c.view;
    }
    const std::string q = std::string("game1.gameMc.") + c.board + ".q";
    const std::string tile = q + std::to_string(c.tile), gap = q + std::to_string(c.gap);
    EXPECT_TRUE(run("drag " + tile + " to " + gap + "\nsettle\nexpect " + gap + " frame " +
                    std::to_string(c.picture)))
        << c.view;
  }
}

// The bug board turns on phase by phase: a bug in the last phase's place shows again, settled in, on
// a return to the close-up and on the room's copy, while the place beside it stays empty.
TEST_F(Level13Play, ABugInTheLastPhaseShowsOnEveryReturn) {
  g.app->runtime().dispatch([&] {
    for (int k = 1; k <= 7; ++k) level()->sharedobj.set(levels::hit(k));
  });
  for (const char* view : {"zoom6", "main1", "zoom6"}) {
    go(view);
    EXPECT_TRUE(run("settle\nexpect game1.gameMc.puz6 frame s4..s4\nexpect game1.gameMc.puz6.i1 visible yes\n"
                    "expect game1.gameMc.puz6.i1 frame 6\nexpect game1.gameMc.puz6.i2 frame 1"))
        << view;
  }
}

// A door dial takes its key only at the keyhole drawn on it. Its clip stands far wider than the
// hole: let go over the dial's face beside the hole, the key goes home and the dial stays shut;
// over the hole, it goes in.
TEST_F(Level13Play, ADoorDialTakesItsKeyOnlyAtItsKeyhole) {
  struct Case {
    const char* view;
    int key;
    std::string dial;
    const char* flag;
  };
  auto& input = g.app->runtime().input();
  for (const Case& c : {Case{"zoom51", 44, "puz51", "i44_hit"}, Case{"zoom77", 50, "puz77", "i50_hit"}}) {
    go(c.view);
    g.app->runtime().dispatch(
        [&] { level()->views().strip.putInSlot(1, c.key, levels::level13::pickUpFlag(c.key)); });
    ASSERT_TRUE(run("settle"));
    const platform::Rect hole = level()->need(c.dial + ".slot")->bounds();
    const double y = hole.y + hole.h / 2;
    // Beside the hole on the dial's face as its close-up renders it, then over the hole.
    for (const double x : {hole.x - 90, hole.x + hole.w / 2}) {
      ASSERT_TRUE(run("press item:" + std::to_string(c.key) + "\nframes 2"));
      g.app->runtime().dispatch([&] { input.pointerMove(x, y); });
      ASSERT_TRUE(run("frames 2"));
      g.app->runtime().dispatch([&] { input.pointerUp(x, y); });
      ASSERT_TRUE(run("settle"));
      const bool overHole = x > hole.x;
      EXPECT_EQ(level()->sharedobj.flag(c.flag), overHole) << c.view << " at x " << x;
      EXPECT_EQ(bool(run("expect item:" + std::to_string(c.key) + " present")), !overHole) << c.view;
    }
  }
}

// A place that takes one item answers a tap with that item and the room it is found in; while the
// bag holds the item, with the sign to drag it there. Room 4's moon ring showed only the filled bucket's
// faint badge, which read as water for the sand; room 2's star niche and figure door and room 3's door met a
// tap with nothing, and room 6's rings hid their slot's item under a plain plate.
TEST_F(Level13Play, APlaceTakingOneItemNamesItAndItsRoomAtATap) {
  struct Case {
    const char* view;
    std::string place;
    int item;
  };
  for (const Case& c : {Case{"zoom10", "puz10", 30}, Case{"zoom37", "puz37", 58}, Case{"zoom51", "puz51", 44},
                        Case{"main2", "ladderbg2", 55}, Case{"main2", "maindoor2", 56},
                        Case{"zoom44", "puz44", 21}, Case{"zoom68", "puz68", 45}, Case{"zoom71", "puz71", 43},
                        Case{"zoom77", "puz77", 50}, Case{"zoom83", "puz83", 52}}) {
    for (const bool held : {false, true}) {
      go(c.view);
      if (held)
        g.app->runtime().dispatch(
            [&] { level()->views().strip.putInSlot(1, c.item, levels::level13::pickUpFlag(c.item)); });
      const std::string at = "game1.gameMc." + c.place;
      const std::string shown = at + (held ? "_held" : "_waiting");
      const std::string other = at + (held ? "_waiting" : "_held");
      EXPECT_TRUE(run("settle\ntap " + at + "\nframes 2\nexpect " + shown + " seen yes\nexpect " + other +
                      " visible no"))
          << c.view << (held ? " holding the item" : "");
      EXPECT_EQ(level()->timeline().currentLabel(), c.view);
    }
  }
}

// A part made into something in the bag (the face and the beard go into the mould, the knife onto
// the stick, a rope onto the broken ladder, the key into the box) says so with that item drawn,
// let go on a place that does not take it and tapped in the bag, where it opens no view.
TEST_F(Level13Play, APartMadeInTheBagSaysWhatItGoesOnto) {
  struct Case {
    int item;
    const char* view;  // where it goes
  };
  for (const Case& c : {Case{13, "iner4"}, Case{20, "iner4"}, Case{22, "iner1"}, Case{9, "iner2"},
                        Case{41, "iner5"}}) {
    go("main2");
    g.app->runtime().dispatch(
        [&] { level()->views().strip.putInSlot(1, c.item, levels::level13::pickUpFlag(c.item)); });
    const std::string sign = std::string("game1.gameMc.") + c.view + "_onto";
    const std::string item = "item:" + std::to_string(c.item);
    EXPECT_TRUE(run("settle\ndrag " + item + " to game1.gameMc.maindoor2\nframes 2\nexpect " + sign +
                    " seen yes\nexpect game1.gameMc.maindoor2_refused visible no\nwait 3000\nexpect " + sign +
                    " visible no"))
        << c.item;
    EXPECT_TRUE(run("tap " + item + "\nframes 2\nexpect " + sign + " seen yes")) << c.item << " tapped";
    EXPECT_EQ(level()->timeline().currentLabel(), "main2");
    g.app->runtime().dispatch([&] { level()->views().strip.visiblefalse(c.item); });
  }
}

// The plain close-ups' objects hold nothing, and the doors of rooms 5 and 7 open from their dials: a
// tap on one says that nothing is there, or which key opens it, a moment, and the view stays.
TEST_F(Level13Play, APlaceThatAnswersNothingElseSaysWhatItIs) {
  struct Panel {
    const char* scene;
    std::string panel;
  };
  for (const Panel& c : {// The plain close-ups' objects, which hold nothing and take nothing.
                         Panel{"zoom14", "plain14"}, Panel{"zoom38", "plain38"}, Panel{"zoom88", "plain88"},
                         Panel{"zoom95", "plain95"},
                         // The doors whose dials elsewhere in their rooms take their keys, still shut.
                         Panel{"main5", "maindoor5"}, Panel{"main7", "door7"}}) {
    go(c.scene);
    const std::string at = "game1.gameMc." + c.panel;
    EXPECT_TRUE(run("settle\nexpect " + at + "_waiting visible no\ntap " + at + "\nframes 2\nexpect " + at +
                    "_waiting seen yes\nwait 2600\nexpect " + at + "_waiting visible no"))
        << c.panel;
    EXPECT_EQ(level()->timeline().currentLabel(), c.scene) << c.panel;
  }
}

// A board's panel in its room leads to the gate it is played through: the gate shows what it still
// waits for (room 3's carrier its two pieces) or leads into the board, and once both pieces are in,
// on into the carrier at once. Once the gate has handed out all it holds, the panel takes no tap and
// its seal says it is done with.
TEST_F(Level13Play, ABoardsPanelLeadsToItsGateUntilTheGateIsEmptied) {
  struct Case {
    const char* scene;
    int board, gate;
    std::vector<std::string> before;  // flags set first
    const char* leadsTo;
  };
  const Case cases[] = {{"main3", 61, 28, {}, "zoom28"},
                        {"main3", 61, 28, {"i32_hit", "i33_hit"}, "zoom61"},
                        {"main3", 62, 29, {}, "zoom29"},
                        {"main4", 63, 39, {}, "zoom39"},
                        {"main4", 64, 43, {}, "zoom43"},
                        {"main5", 87, 48, {"obj_taken48"}, "zoom48"},
                        {"main7", 65, 75, {}, "zoom75"},
                        {"main9", 66, 79, {}, "zoom79"},
                        {"main9", 86, 80, {}, "zoom80"}};
  for (const Case& c : cases) {
    const std::string panel = "game1.gameMc.board" + std::to_string(c.board);
    g.app->runtime().dispatch([&] {
      for (const auto& f : c.before) level()->sharedobj.set(f);
    });
    go("main8");
    go(c.scene);
    EXPECT_TRUE(run("settle\nexpect " + panel + "_spent visible no\ntap " + panel + "\nsettle")) << c.board;
    EXPECT_EQ(level()->timeline().currentLabel(), c.leadsTo) << c.board;
    // Emptied: every item the gate hands out taken.
    g.app->runtime().dispatch([&] {
      for (int item : level()->arms().puzzles.gates().at(levels::puz(c.gate)).rewards)
        level()->sharedobj.set(levels::level13::pickUpFlag(item));
    });
    go("main8");
    go(c.scene);
    EXPECT_TRUE(run("settle\nexpect " + panel + " tappable no\nexpect " + panel + "_spent seen yes")) << c.board;
    g.app->runtime().dispatch([&] { level()->sharedobj.clear(); });
  }
}

// What lies on a pick-up beside a close-up, at its edge, shows there until it is taken: room 1's
// stick and room 4's bucket were drawn on no close-up but their own. So does what lies on a
// pedestal from its room, over the pedestal's sign: room 5's second handle was drawn only up close.
// A tap on a find beside a close-up leads into the close-up it lies on, where it is taken (a tap
// there did nothing and said nothing), as long as it lies there.
TEST_F(Level13Play, AFindBesideACloseUpShowsThereUntilTaken) {
  struct Case {
    const char* view;
    int beside;  // the pick-up's close-up
    int item;
  };
  for (const Case& c : {Case{"zoom11", 12, 10}, Case{"zoom13", 12, 10}, Case{"zoom38", 40, 30},
                        Case{"zoom45", 40, 30}, Case{"zoom2", 1, 1}, Case{"main4", 40, 30},
                        Case{"main4", 45, 35}, Case{"main5", 50, 38}}) {
    const std::string find = "game1.gameMc.obj" + std::to_string(c.item);
    for (const bool taken : {false, true}) {
      g.app->runtime().dispatch(
          [&] { level()->sharedobj.set("obj_taken" + std::to_string(c.beside), taken); });
      go("main8");
      go(c.view);
      EXPECT_TRUE(run("settle\nexpect " + find + (taken ? " visible no" : " seen yes")))
          << c.view << (taken ? " once taken" : "");
      if (std::string(c.view).starts_with("main")) continue;
      const std::string way = "game1.gameMc.zoom" + std::to_string(c.beside);
      EXPECT_TRUE(run(taken ? "expect " + way + " tappable no" : "tap " + way + "\nsettle")) << c.view;
      if (!taken) {
        EXPECT_EQ(level()->timeline().currentLabel(), "zoom" + std::to_string(c.beside)) << c.view;
      }
    }
  }
}

// A door dial that has taken its key shows it in its keyhole from its room, and not before: the key
// left the bag, a door across the room opened, and the room said nothing of which place took it.
TEST_F(Level13Play, ADoorDialShowsItsKeyFromTheRoomOnceItTookIt) {
  for (const auto& [scene, dial] : {std::pair{"main5", 51}, std::pair{"main7", 77}}) {
    const std::string key = "game1.gameMc.key" + std::to_string(dial);
    for (const bool taken : {false, true}) {
      g.app->runtime().dispatch([&] { level()->sharedobj.set(levels::solved(dial), taken); });
      go("main8");
      go(scene);
      EXPECT_TRUE(run("settle\nexpect " + key + (taken ? " seen yes" : " visible no")))
          << dial << (taken ? " with its key" : " without");
    }
  }
}

// Room 3's sun ring holds the mould until its four bugs are in: the card of what the mould makes
// in the bag shows there only once the ring hands it out, where over the empty ring it read as the
// ring's own.
TEST_F(Level13Play, TheMouldsCardShowsOnceTheRingHandsItOut) {
  for (const bool filled : {false, true}) {
    g.app->runtime().dispatch([&] {
      for (int k : {15, 16, 24, 25}) level()->sharedobj.set(levels::hit(k), filled);
    });
    go("main8");
    go("zoom25");
    EXPECT_TRUE(
        run(std::string("settle\nexpect game1.gameMc.puz25.recipe ") + (filled ? "seen yes" : "visible no")))
        << (filled ? "the ring filled" : "the ring empty");
  }
}

// Failures kept as text bring the skip when there are three or more and the trap is not passed;
// text that is no number reads 0.
TEST_F(Level13Play, SavedFailuresReadBackAsNumbersAndBringTheSkip) {
  struct Case {
    const char* stored;
    bool passed;
    bool skipShown;
  };
  const Case cases[] = {{"4", false, true}, {"2", false, false}, {"four", false, false}, {"4", true, false}};
  for (const auto& c : cases) {
    g.app->runtime().dispatch([&] {
      level()->sharedobj.setText("gtrapcount1", c.stored);
      if (c.passed) level()->sharedobj.set("puzzlesolved70");
    });
    ASSERT_TRUE(g.continueLevel(13, {.then = "settle"})) << c.stored;
    go("main8");
    EXPECT_TRUE(run(std::string("settle\nexpect game1.gameMc.eqypth_trap.tskip1 visible ") +
                    (c.skipShown ? "yes" : "no")))
        << c.stored << (c.passed ? " passed" : "");
  }
}

// The title once a record exists: Continue resumes the recorded view without the intro; Play asks
// first, and its question's Continue resumes too while its Play starts over through the
// instructions with the record cleared.
TEST_F(Level13Play, TheTitleOffersContinueOnceARecordExists) {
  struct Case {
    const char* presses;
    const char* lands;
    bool keepsRecord;
  };
  const Case cases[] = {
      {"btnContinue", "main5", true},
      {"btnPlay\nexpect ${L}.mc_Indication visible yes\ntap ${L}.mc_Indication.btnContinue", "main5", true},
      {"btnPlay\ntap ${L}.mc_Indication.btnPlay", "inst", false}};
  for (const auto& c : cases) {
    go("main5");
    g.app->runtime().dispatch([&] {
      level()->sharedobj.set("puzzlesolved51");
      level()->sharedobj.saveData();
    });
    ASSERT_TRUE(run(std::string(R"(
set L game1.gameMc
settle
tap ${L}.mcGamePlayUiContainer.gamePlayUI.Home_btn
settle
expect . label Levels
tap game1.icon_clip1.a13
tap game1.icon_clip2
wait-until ${L} label start within 10000
expect ${L}.btnContinue visible yes
tap ${L}.)") + c.presses +
                    "\nsettle\nexpect ${L} label " + c.lands + "\nexpect ${L}.mc_Indication visible no"))
        << c.presses;
    EXPECT_EQ(level()->sharedobj.flag("puzzlesolved51"), c.keepsRecord) << c.presses;
  }
  ASSERT_TRUE(run("tap ${L}.backbtn\nexpect ${L} label stpromo\nwait-until ${L} label main1 within 10000"));
}

// A scene entered with a spot solved and its reward not taken shows the reward on its copy of the
// clip, and it is taken there; main5's panel, whose copy the scene only sets to its state, shows
// its diamonds without giving them. A spot still shut shows nothing on its copy.
struct SceneCopy {
  const char* scene;
  std::vector<std::string> flags;
  int view;
  std::vector<std::pair<std::string, std::string>> rewards;  // the copy's child and its taken flag
  bool takeable = true;
};

class Level13SceneCopies : public Level13Play, public ::testing::WithParamInterface<SceneCopy> {};

TEST_P(Level13SceneCopies, ShowTheSpotsStateAndGiveItsReward) {
  const SceneCopy& c = GetParam();
  const std::string copy = "game1.gameMc.puz" + std::to_string(c.view);
  g.app->runtime().dispatch([&] {
    for (const auto& f : c.flags) level()->sharedobj.set(f);
  });
  go(c.scene);
  ASSERT_TRUE(run(std::string("settle\nexpect game1.gameMc label ") + c.scene));
  if (c.flags.empty()) {
    EXPECT_TRUE(run("expect " + copy + " frame 1"));
    for (const auto& [child, flag] : c.rewards) EXPECT_TRUE(run("expect " + copy + "." + child + " seen no"));
    return;
  }
  ASSERT_TRUE(run("expect " + copy + " frame 10"));
  for (const auto& [child, flag] : c.rewards) {
    EXPECT_TRUE(run("expect " + copy + "." + child + " seen yes")) << child;
    EXPECT_TRUE(run("expect " + copy + "." + child + " tappable " + (c.takeable ? "yes" : "no"))) << child;
    if (!c.takeable) continue;
    EXPECT_TRUE(run("tap " + copy + "." + child + "\nsettle\nexpect " + copy + "." + child + " visible no"));
    EXPECT_TRUE(level()->sharedobj.flag(flag)) << child;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Level13SceneCopies,
    ::testing::Values(
        SceneCopy{"main1", {"puzzlesolved4"}, 4, {{"mc", "obj_taken4"}}},
        SceneCopy{"main1", {}, 4, {{"mc", "obj_taken4"}}},
        SceneCopy{"main2", {"puzzlesolved20"}, 20, {{"mc", "obj_taken20"}}},
        SceneCopy{"main2", {"i17_hit", "i23_hit"}, 19, {{"mc1", "obj_taken19"}, {"mc2", "obj_taken19a"}}},
        SceneCopy{"main3", {"puzzlesolved33"}, 33, {{"mc1", "obj_taken33"}, {"mc2", "obj_taken33a"}}},
        SceneCopy{"main3", {"puzzlesolved62", "puzzlesolved29"}, 29, {{"mc", "obj_taken29"}}},
        SceneCopy{"main4", {"i58_hit"}, 37, {{"mc", "obj_taken37"}}},
        SceneCopy{"main4", {"i31_hit", "i27_hit"}, 42, {{"mc1", "obj_taken42"}, {"mc2", "obj_taken42a"}}},
        SceneCopy{"main6", {"i36_hit", "i37_hit", "i39_hit", "i40_hit"}, 70, {{"mc", "obj_taken70"}}},
        SceneCopy{"main9", {"puzzlesolved82"}, 82, {{"mc", "obj_taken82"}}},
        SceneCopy{"main5", {"puzzlesolved52"}, 52, {{"mc1", ""}, {"mc2", ""}}, false}),
    [](const auto& info) {
      const SceneCopy& c = info.param;
      return testsupport::caseName(std::string(c.scene) + " puz" + std::to_string(c.view) +
                                   (c.flags.empty() ? " shut" : ""));
    });

// A close-up shows the neighbours its picture holds at its edge as they stand, taking no tap there,
// as the room's copies do: room 4's pedestals drew the eye chest shut once open, room 6's medallions
// drew a filled medallion empty, and room 3's gate of two pieces stood empty beside its
// neighbours once its board was solved.
TEST_F(Level13Play, ACloseUpShowsItsNeighboursAsTheyStand) {
  struct Case {
    const char* scene;
    const char* view;
    std::vector<const char*> flags;
    const char* neighbour;
    int frame;
  } cases[] = {
      {"main4", "zoom38", {"puzzlesolved35"}, "puz35", 10},
      {"main4", "zoom40", {"puzzlesolved35"}, "puz35", 10},
      {"main6", "zoom70", {"i43_hit", "puzzlesolved71"}, "puz71", 10},
      {"main4", "zoom38", {}, "puz35", 1},
      {"main3", "zoom27", {"puzzlesolved61", "puzzlesolved28"}, "puz28", 20},
      {"main3", "zoom29", {"puzzlesolved61", "puzzlesolved28"}, "puz28", 20},
  };
  for (const auto& c : cases) {
    g.app->runtime().dispatch([&] {
      for (const char* f :
           {"puzzlesolved35", "i43_hit", "puzzlesolved71", "puzzlesolved61", "puzzlesolved28"})
        level()->sharedobj.set(f, false);
      for (const char* f : c.flags) level()->sharedobj.set(f);
    });
    go(c.scene);
    go(c.view);
    const std::string nb = std::string("game1.gameMc.") + c.neighbour;
    EXPECT_TRUE(run("settle\nexpect game1.gameMc label " + std::string(c.view) + "\nexpect " + nb +
                    " visible yes\nexpect " + nb + " frame " + std::to_string(c.frame) + "\nexpect " + nb +
                    " tappable no"))
        << c.view << " " << c.neighbour << " " << c.frame;
  }
}

// Room 2's door refuses a bug let go anywhere on it with its words clear of the plates of the room's
// ways, Room 1's and Room 3's beside it: over them, the words covered "Room 3".
TEST_F(Level13Play, RoomTwosDoorRefusesClearOfTheWaysPlates) {
  g.app->runtime().dispatch([&] {
    level()->sharedobj.set("bgvar2");
    level()->views().strip.putInSlot(1, 1, levels::level13::pickUpFlag(1));
  });
  go("main2");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.doorbg2.dmain3_to seen yes\n"
                  "expect game1.gameMc.bmain1_to seen yes"));
  platform::Rect door;
  g.app->runtime().dispatch([&] { door = level()->timeline().findQuiet("maindoor2")->bounds(); });
  for (const double fy : {0.05, 0.3, 0.5, 0.95}) {
    for (const double fx : {0.05, 0.5, 0.95}) {
      g.app->runtime().dispatch([&] {
        auto slot = level()->views().strip.slot(level()->views().strip.slotWithItem(1));
        ASSERT_TRUE(slot);
        const platform::Rect from = slot->bounds();
        auto& in = g.app->runtime().input();
        const double x = door.x + door.w * fx, y = door.y + door.h * fy;
        in.pointerDown(from.x + from.w / 2, from.y + from.h / 2);
        in.pointerMove(x, y);
        in.pointerUp(x, y);
      });
      ASSERT_TRUE(run("frames 2\nexpect game1.gameMc.maindoor2_refused seen yes")) << fx << "," << fy;
      g.app->runtime().dispatch([&] {
        auto& tl = level()->timeline();
        const platform::Rect words = tl.findQuiet("maindoor2_refused.words")->bounds();
        for (const char* plate : {"doorbg2.dmain3_to", "bmain1_to"})
          EXPECT_FALSE(words.overlaps(tl.findQuiet(plate)->bounds())) << plate << " at " << fx << "," << fy;
      });
      ASSERT_TRUE(run("wait 2600"));
    }
  }
}

// Room 2 shows what lies in its niches until it is taken (its second rope went unseen from the room),
// and its ladder's niche and its door, tapped before their items, say they wait for one clear of
// them: over them, the words hid the niche they spoke of and the door's hollow.
TEST_F(Level13Play, RoomTwoShowsItsFindsAndWhatItsPlacesWaitForBesideThem) {
  go("main2");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.obj14 seen yes\nexpect game1.gameMc.obj18 seen yes"));
  for (const std::string target : {"ladderbg2", "maindoor2"}) {
    ASSERT_TRUE(run("tap game1.gameMc." + target + "\nexpect game1.gameMc." + target + "_waiting seen yes"))
        << target;
    g.app->runtime().dispatch([&] {
      const platform::Rect words = level()->timeline().findQuiet(target + "_waiting")->bounds();
      const platform::Rect place = level()->timeline().findQuiet(target)->bounds();
      EXPECT_TRUE(words.y >= place.y + place.h || words.y + words.h <= place.y ||
                  words.x >= place.x + place.w || words.x + words.w <= place.x)
          << target << ": " << words.x << "," << words.y << " over " << place.x << "," << place.y << " "
          << place.w << "x" << place.h;
    });
    ASSERT_TRUE(run("wait 2500"));
  }
  g.app->runtime().dispatch([&] { level()->sharedobj.set("obj_taken23"); });
  go("main1");
  go("main2");
  EXPECT_TRUE(
      run("settle\nexpect game1.gameMc.obj18 visible no\nexpect game1.gameMc.zoom23 visible no\n"
          "expect game1.gameMc.obj14 seen yes"));
}

// Room 9 lets no one back over the pond, and says so where a way back would stand: a player looked
// for one.
TEST_F(Level13Play, RoomNineSaysItHasNoWayBack) {
  go("main9");
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.oneway seen yes\nexpect game1.gameMc.main8 visible no"));
}

// The ending's pictures follow its words: the king's eyes lit, the stair opening in the floor, the
// stair climbing to the light, the last stone pushed aside, the desert and the sand closing over the
// crypt. The words ran under one still picture of a rising sun.
TEST_F(Level13Play, TheEndingsPicturesFollowItsWords) {
  struct Case {
    int frame;
    std::vector<const char*> shown, hidden;
  } cases[] = {{150, {"crypt", "king"}, {"crack", "hole", "sky"}},
               {400, {"king", "crack"}, {"hole"}},
               {700, {"hole"}, {"king", "light"}},
               {1000, {"light"}, {"hole", "warm"}},
               {1200, {"light", "warm"}, {"stone"}},
               {1500, {"stone", "day"}, {"light", "sky"}},
               {1700, {"sky", "sun", "dunes"}, {"crypt", "mound"}},
               {1850, {"sky", "mound"}, {"crypt"}}};
  go("main11");
  ASSERT_TRUE(run("wait 200"));
  for (const auto& c : cases) {
    g.app->runtime().dispatch([&] {
      auto clip = std::dynamic_pointer_cast<platform::Clip>(level()->timeline().findQuiet("gpr"));
      ASSERT_NE(clip, nullptr);
      clip->goTo(c.frame);
      clip->stop();
    });
    std::string script;
    for (const char* s : c.shown) script += std::string("expect game1.gameMc.gpr.") + s + " visible yes\n";
    for (const char* s : c.hidden) script += std::string("expect game1.gameMc.gpr.") + s + " visible no\n";
    EXPECT_TRUE(run(script)) << "frame " << c.frame;
  }
}

// Each hot-spot of a scene lies over its own object: a tap on the middle of an object's painting,
// or of the scene's copy of its close-up's clip, reaches that object's hot-spot, not a neighbour's
// laid over it, nor a copy that answers nothing.
TEST_F(Level13Play, ATapOnEachObjectOfASceneOpensItsOwnCloseUp) {
  std::string wrong;
  for (int s : {1, 2, 3, 4, 5, 6, 7, 9}) {
    const std::string scene = "main" + std::to_string(s);
    go(scene);
    ASSERT_TRUE(run("settle\nexpect game1.gameMc label " + scene));
    g.app->runtime().dispatch([&] {
      const auto& input = g.app->runtime().input();
      const auto& tl = level()->timeline();
      for (const auto& drawn : tl.children()) {
        const std::string& name = drawn->name();
        std::string z;
        if (name.rfind("art_zoom", 0) == 0)
          z = name.substr(8);
        else if (name.rfind("puz", 0) == 0)
          z = name.substr(3);
        else
          continue;
        auto own = tl.findQuiet("zoom" + z);
        if (!own) own = tl.findQuiet("puz" + z + ".zoom" + z);
        if (!own || !own->visible()) continue;
        const std::string took = testsupport::tapAtMiddleMisses(input, *drawn, own.get());
        if (!took.empty()) wrong += scene + ": " + name + " takes " + took + ", not zoom" + z + "\n";
      }
    });
  }
  EXPECT_EQ(wrong, "");
}

// Continue resumes on the view the record names only where that view records itself: a scene or a
// close-up; the intro, the item views, the ending's label and a name the level does not know resume
// on main1.
TEST_F(Level13Play, ContinueResumesOnlyAtTheViewsThatRecordThemselves) {
  const std::pair<const char*, const char*> cases[] = {
      {"main5", "main5"}, {"zoom63", "zoom63"}, {"zoom28", "zoom28"}, {"stpromo", "main1"},
      {"iner2", "main1"}, {"cong", "main1"},    {"nowhere", "main1"}};
  for (const auto& [saved, resumes] : cases) {
    g.app->runtime().dispatch([&, saved = saved] { level()->sharedobj.setText("labelname", saved); });
    ASSERT_TRUE(g.continueLevel(13, {.then = "settle"})) << saved;
    EXPECT_EQ(level()->timeline().currentLabel(), resumes) << saved;
  }
}

// zoom61's carrier: a reset lays the pictures out afresh and leaves the carrier at its height and
// turn; leaving and coming back finds it where the art places it, the pictures at their start.
// While the carrier moves the board drops presses: its buttons are shaded exactly as long, for each
// of its movements, and a press that moves nothing leaves them unshaded.
TEST_F(Level13Play, TheCarrierBoardShadesItsButtonsWhileItCannotMove) {
  struct Case {
    const char* control;
    bool moves;
  };
  const Case cases[] = {{"scorp", true}, {"l2", true}, {"rot", true}, {"l1", true}, {"l1", false}};
  go("zoom61");
  ASSERT_TRUE(run("settle"));
  const std::string puz = "game1.gameMc.puz61.";
  // The carrier starts at the top: l1 first moves it only after l2 took it down; the second l1 there
  // hits the upper stop.
  for (const auto& c : cases) {
    ASSERT_TRUE(run("expect " + puz + "moving visible no")) << c.control;
    ASSERT_TRUE(run("tap " + puz + c.control + "\nframes 6")) << c.control;
    EXPECT_EQ(level()->inputLocked(), c.moves) << c.control;
    EXPECT_TRUE(run("expect " + puz + "moving " + (c.moves ? "seen yes" : "visible no"))) << c.control;
    ASSERT_TRUE(run("settle")) << c.control;
    EXPECT_TRUE(run("expect " + puz + "moving visible no")) << c.control;
  }
}

TEST_F(Level13Play, TheCarrierKeepsItsPlaceOnResetAndNotOnReentry) {
  go("zoom61");
  const std::string puz = "game1.gameMc.puz61.";
  ASSERT_TRUE(run("settle\ntap " + puz + "scorp\nsettle\ntap " + puz + "l2\nsettle\ntap " + puz +
                  "l2\nsettle\ntap " + puz + "rot\nsettle"));
  const auto start = levels::level13::carrierStart61();
  EXPECT_EQ(level()->carrier().pictures[10], 1) << "the upper pocket took q1's piece";
  EXPECT_TRUE(run("expect " + puz + "scorp.q11 frame 1\nexpect " + puz + "q1 frame 6"));
  ASSERT_TRUE(run("tap game1.gameMc.reset_btn\nsettle"));
  EXPECT_EQ(level()->carrier().pictures, start.pictures);
  EXPECT_EQ(level()->carrier().height, 2);
  EXPECT_TRUE(level()->carrier().turned);
  EXPECT_TRUE(run("expect " + puz + "scorp.q11 frame 6\nexpect " + puz + "q1 frame 1"));
  go("main3");
  ASSERT_TRUE(run("settle"));
  go("zoom61");
  ASSERT_TRUE(run("settle"));
  EXPECT_EQ(level()->carrier(), start);
}

// iner2 examines item 11; item 54 dropped there is used up and the strip closes the gap it leaves.
// Closing the view shows item 11 again in the slot it moved to, whichever side of it 54 lay.
struct Compaction {
  int slot11, slot54, filler;  // the slots of items 11, 54 and 12 (0: not given)
  int after;                   // item 11's slot once the view is closed
};

class Level13Compaction : public Level13Play, public ::testing::WithParamInterface<Compaction> {
 protected:
  void give(int slot, int item) {
    if (slot == 0) return;
    g.app->runtime().dispatch(
        [&] { level()->views().strip.putInSlot(slot, item, levels::level13::pickUpFlag(item)); });
  }
};

TEST_P(Level13Compaction, ClosingTheViewShowsItsItemWhereTheStripMovedIt) {
  const Compaction& c = GetParam();
  go("main1");
  give(c.slot11, 11);
  give(c.slot54, 54);
  give(c.filler, 12);
  ASSERT_TRUE(run(
      "settle\ntap item:11\nexpect game1.gameMc label iner2\ndrag item:54 to game1.gameMc.ladder2\nsettle"));
  EXPECT_EQ(level()->views().strip.slotWithItem(54), 0) << "used up";
  ASSERT_TRUE(run("tap game1.gameMc.closeBtn\nsettle\nexpect game1.gameMc label main1"));
  EXPECT_EQ(level()->views().strip.slotWithItem(11), c.after);
  EXPECT_TRUE(run("expect item:11 visible yes"));
}

INSTANTIATE_TEST_SUITE_P(Table, Level13Compaction,
                         ::testing::Values(Compaction{2, 1, 0, 1}, Compaction{1, 2, 0, 1},
                                           Compaction{3, 1, 2, 2}, Compaction{1, 3, 2, 1}),
                         [](const auto& info) {
                           const Compaction& c = info.param;
                           std::string name =
                               "i11at" + std::to_string(c.slot11) + "_i54at" + std::to_string(c.slot54);
                           if (c.filler) name += "_i12at" + std::to_string(c.filler);
                           return name;
                         });

// zoom66's move challenge allows 18 shifts. Nine shifts of the first column bring the board back
// to its start, so the challenge's counts can be reached by play: a solve on the 18th shift pays,
// 18 shifts without a solve keep the challenge on, and a 19th shows the panel without paying.
struct Shifts {
  const char* why;
  std::vector<int> presses;  // the buttons n1..n6
  bool paid;
  bool lost;
};

class Level13Moves : public Level13Play, public ::testing::WithParamInterface<Shifts> {};

std::vector<int> firstColumnTimes(int times, std::vector<int> then = {}) {
  std::vector<int> presses(size_t(times), 1);
  presses.insert(presses.end(), then.begin(), then.end());
  return presses;
}

// A way to the goal in nine shifts: after nine more shifts of the first column, the 18th solves.
const std::vector<int> NINE_SHIFTS = {1, 2, 4, 6, 2, 6, 3, 3, 4};

TEST(Level13Shifts, TheCasesReachWhatTheyAreMeantTo) {
  const auto l = levels::level13::shiftBoard66();
  auto after = [&](const std::vector<int>& presses) {
    engine::puzzles::RotationGroups b(l.start, l.goal, l.groups);
    for (int k : presses) EXPECT_TRUE(b.rotate(k));
    return b.frames();
  };
  EXPECT_EQ(after(firstColumnTimes(9)), l.start);
  EXPECT_EQ(after(firstColumnTimes(9, NINE_SHIFTS)), l.goal);
  EXPECT_EQ(levels::level13::MOVES_66, 18);
}

TEST_P(Level13Moves, TheMoveChallengeCountsEveryShift) {
  const Shifts& c = GetParam();
  go("zoom66");
  ASSERT_TRUE(run("wait 3100\ntap game1.gameMc.challenge_mc.accept_btn\nsettle"));
  const int coins = level()->root().totalCoins();
  for (int k : c.presses)
    ASSERT_TRUE(run("tap game1.gameMc.puz66.n" + std::to_string(k) + "\nsettle")) << c.why;
  EXPECT_TRUE(run(std::string("expect game1.gameMc.out_time visible ") + (c.lost ? "yes" : "no"))) << c.why;
  EXPECT_EQ(level()->sharedobj.flag("puzzlesolved66"), c.paid) << c.why;
  ASSERT_TRUE(run("wait 1500"));
  EXPECT_EQ(level()->root().totalCoins(), coins + (c.paid ? 50 : 0)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, Level13Moves,
    ::testing::Values(Shifts{"a solve on the 18th shift pays", firstColumnTimes(9, NINE_SHIFTS), true, false},
                      Shifts{"18 shifts without a solve", firstColumnTimes(18), false, false},
                      Shifts{"a 19th shift loses the challenge", firstColumnTimes(19), false, true}),
    [](const auto& info) { return testsupport::caseName(info.param.why); });

}  // namespace
}  // namespace level13test
