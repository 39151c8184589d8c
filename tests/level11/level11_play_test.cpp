// Level 11 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own (the island trap's routes, steps and failures, main6's gated buttons,
// the countdown ending with the level).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/clip_util.h"
#include "levels/level11/agamecontainer11.h"
#include "levels/level_names.h"
#include "support/neighbour_copies.h"
#include "support/served_game.h"
#include "support/tap_reach.h"

namespace level11test {
namespace {

using levels::level11::Agamecontainer11;

class Level11Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(11));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer11* level() { return dynamic_cast<Agamecontainer11*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  // The alpha of the timeline's child `name` (-1 when there is none).
  double alphaOf(const std::string& name) {
    double a = -1;
    g.app->runtime().dispatch([&] {
      if (auto c = level()->timeline().findQuiet(name)) a = c->alpha();
    });
    return a;
  }
  // The veil over the timeline's child `name` (-1 when there is none).
  double veilOf(const std::string& name) {
    double v = -1;
    g.app->runtime().dispatch([&] {
      if (auto c = level()->timeline().findQuiet(name)) v = c->veil();
    });
    return v;
  }
  testing::AssertionResult tapTiles(const std::vector<int>& tiles) {
    std::string s;
    for (int t : tiles) s += "tap game1.gameMc.island_trap.q" + std::to_string(t) + "\nframes 10\n";
    return run(s + "settle");
  }

  testsupport::ServedGame g;
};

TEST_F(Level11Play, TheIslandJudgesEachWalkAgainstTheRouteShown) {
  const std::vector<int> route1 = {1, 2, 3, 4, 11, 10, 3, 10, 7, 8, 5, 2, 7, 12};
  const std::vector<int> route3 = {1, 2, 7, 10, 3, 4, 3, 2, 3, 10, 11, 10, 7, 12};
  struct Case {
    const char* what;
    int presses;  // of the route button, from none shown
    std::vector<int> taps;
    bool crossed;
    int failures;  // counted by this walk
    bool noWay;    // the catch says that no way is shown yet
  };
  const std::vector<Case> cases = {
      {"no route shown: a possible step fails", 0, {1}, false, 1, true},
      {"route 1 walked whole", 1, route1, true, 0, false},
      {"route 1 short of its last step", 1, {route1.begin(), route1.end() - 1}, false, 0, false},
      {"route 2 shown, route 1 walked: the third step fails", 2, {1, 2, 3}, false, 1, false},
      {"route 3 walked whole", 3, route3, true, 0, false},
      {"a tap far from the man restarts the walk, uncounted", 1, {12}, false, 0, false},
      {"a step back up is a step", 1, {1, 2, 1}, false, 1, false},
  };
  for (const auto& c : cases) {
    go("main7");
    go("main8");
    ASSERT_TRUE(run("settle")) << c.what;
    // The route button cycles through routes 1, 2, 3 and none: press on to the case's route.
    int guard = 0;
    while (level()->islandRoute() != c.presses && guard++ < 4)
      ASSERT_TRUE(run("tap game1.gameMc.island_trap.hit\nsettle")) << c.what;
    ASSERT_EQ(level()->islandRoute(), c.presses) << c.what;
    const int before = save().count("gtrapcount1", 0);
    ASSERT_TRUE(tapTiles(c.taps)) << c.what;
    EXPECT_EQ(save().count("gtrapcount1", 0) - before, c.failures) << c.what;
    const bool crossed = level()->timeline().findQuiet("island_trap.manz")->visible();
    EXPECT_EQ(crossed, c.crossed) << c.what;
    // Across, no step numbers stay on the stones; short of the shore the route shown stays drawn.
    for (int k = 1; k <= 3; ++k) {
      auto route = engine::asClipPtr(level()->timeline().findQuiet("island_trap.stone.i" + std::to_string(k)));
      const bool drawn = route && route->currentFrame() > 1;
      EXPECT_EQ(drawn, !crossed && k == c.presses) << c.what << ": route " << k;
    }
    if (c.taps == std::vector<int>{12}) {
      EXPECT_EQ(level()->islandCell(), levels::level11::ISLAND_START);
    }
    // A catch before any way is shown says why, over the panel; try again takes the word away.
    auto noWay = level()->timeline().findQuiet("noway");
    ASSERT_TRUE(noWay) << c.what;
    EXPECT_EQ(noWay->visible(), c.noWay) << c.what;
    if (c.failures) {
      ASSERT_TRUE(run("expect game1.gameMc.txt visible yes\ntap game1.gameMc.txt.tryagain")) << c.what;
      EXPECT_FALSE(noWay->visible()) << c.what;
    }
  }
  // Each failure is saved; from the third on the skip leads to main9 and saves nothing more.
  ASSERT_GE(save().count("gtrapcount1", 0), 3);
  go("main7");
  go("main8");
  ASSERT_TRUE(
      run("expect game1.gameMc.tskip1 visible yes\ntap game1.gameMc.tskip1\nsettle\nexpect game1.gameMc "
          "label main9"));
  EXPECT_FALSE(save().flag("i28_hit"));
}

// The stones show the route the walk is judged against and no other: route k stands drawn whole once
// its press has played it, and on the press that ends the cycle (no route judged) and on an arrival
// with none chosen, no route stands drawn (route 3 stayed on its last frame, and its walk failed).
TEST_F(Level11Play, TheStonesShowOnlyTheRouteTheWalkIsJudgedAgainst) {
  go("main7");
  go("main8");
  ASSERT_TRUE(run("settle"));
  ASSERT_EQ(level()->islandRoute(), 0);
  auto drawn = [&] {
    // The route children that stand past their first, empty frame.
    std::vector<int> out;
    auto stone = engine::asClipPtr(level()->timeline().findQuiet("island_trap.stone"));
    if (!stone) return out;
    for (int k = 1; k <= 3; ++k)
      if (auto route = engine::asClipPtr(stone->child("i" + std::to_string(k))))
        if (route->currentFrame() > 1) out.push_back(k);
    return out;
  };
  EXPECT_EQ(drawn(), std::vector<int>{});
  for (int press = 1; press <= 5; ++press) {
    ASSERT_TRUE(run("tap game1.gameMc.island_trap.hit\nsettle")) << press;
    const int judged = level()->islandRoute();
    EXPECT_EQ(judged, press % 4) << press;
    EXPECT_EQ(drawn(), judged ? std::vector<int>{judged} : std::vector<int>{}) << "press " << press;
    if (judged) {
      auto route = engine::asClipPtr(level()->timeline().findQuiet("island_trap.stone.i" + std::to_string(judged)));
      ASSERT_TRUE(route);
      EXPECT_EQ(route->currentFrame(), route->totalFrames()) << "route " << judged << " stands whole";
    }
  }
  // Back to none, then away and back: the arrival draws none either.
  for (int press = 6; press <= 8; ++press) ASSERT_TRUE(run("tap game1.gameMc.island_trap.hit\nsettle"));
  ASSERT_EQ(level()->islandRoute(), 0);
  go("main7");
  go("main8");
  ASSERT_TRUE(run("settle"));
  EXPECT_EQ(drawn(), std::vector<int>{});
}

TEST_F(Level11Play, TheGatedButtonsOfMainSixAndItsDoorWaitForTheFifthPiece) {
  struct Case {
    bool pieces;
    const char* press;
    const char* lands;
  };
  // Before the board is full a press stays in main6 and says what it waits for; the door too. Each
  // case comes to main6 afresh, so the buttons a refusal hid stand again.
  const Case cases[] = {{false, "zoom45", "main6"},
                        {false, "zoom42", "main6"},
                        {false, "door", "main6"},
                        {true, "zoom49", "zoom49"},
                        {true, "zoom44", "zoom44"}};
  for (const auto& c : cases) {
    if (c.pieces)
      g.app->runtime().dispatch([&] {
        for (const char* f : {"i15_hit", "i16_hit", "i17_hit", "i18_hit", "i19_hit"}) save().set(f);
      });
    go("main5");
    go("main6");
    // The sign shows for a moment: looked at before anything settles.
    ASSERT_TRUE(run(std::string("settle\ntap game1.gameMc.") + c.press + (c.pieces ? "\nsettle" : ""))) << c.press;
    EXPECT_EQ(level()->timeline().currentLabel(), c.lands) << c.press;
    if (!c.pieces) {
      EXPECT_TRUE(level()->timeline().findQuiet(std::string(c.press) + "_waiting")->visible()) << c.press;
      // A gated button's press hides all four; the door's leaves them.
      const bool gated = std::string(c.press) != "door";
      for (const char* b : {"zoom42", "zoom44", "zoom45", "zoom49"})
        EXPECT_NE(level()->timeline().findQuiet(b)->visible(), gated) << c.press << " " << b;
    }
  }
  // The board walked to its last step on arrival and opened the way.
  EXPECT_TRUE(save().flag("i50_hit"));
}

// A gated button's refusal hides the four and shows the pressed one's sign; after the time every
// refusal's sign stands, the sign goes and the four stand again, each refused again with its own
// sign until the fifth piece is laid on the board in the room, when they lead on.
TEST_F(Level11Play, AGatedButtonsRefusalPassesAndTheFourStandAgain) {
  const int pieces[] = {23, 24, 21, 22, 26};
  g.app->runtime().dispatch([&] {
    int slot = 1;
    for (int f : pieces) {
      save().set("obj" + std::to_string(f) + "_taken");
      level()->views().strip.putInSlot(slot++, f, "obj" + std::to_string(f) + "_taken");
    }
  });
  go("main5");
  go("main6");
  auto shown = [&](const std::string& path) { return level()->timeline().findQuiet(path)->visible(); };
  const char* const four[] = {"zoom42", "zoom44", "zoom45", "zoom49"};
  for (const char* pressed : {"zoom42", "zoom49"}) {
    ASSERT_TRUE(run(std::string("settle\ntap game1.gameMc.") + pressed));
    EXPECT_EQ(level()->timeline().currentLabel(), "main6") << pressed;
    for (const char* b : four) {
      EXPECT_EQ(shown(std::string(b) + "_waiting"), std::string(b) == pressed) << pressed << " " << b;
      EXPECT_FALSE(shown(b)) << pressed << " " << b;
    }
    ASSERT_TRUE(run("wait " + std::to_string(engine::REFUSED_MS + 200)));
    for (const char* b : four) {
      EXPECT_FALSE(shown(std::string(b) + "_waiting")) << pressed << " " << b;
      EXPECT_TRUE(shown(b)) << pressed << " " << b;
    }
  }
  // A refusal's step left pending by a visit does not bring the four back on the next one early.
  ASSERT_TRUE(run("tap game1.gameMc.zoom44\nwait 1500"));
  go("main5");
  go("main6");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.zoom45\nwait 1500"));
  EXPECT_TRUE(shown("zoom45_waiting"));
  EXPECT_FALSE(shown("zoom42"));
  std::string drops = "settle\n";
  for (int f : pieces) drops += "drag item:" + std::to_string(f) + " to game1.gameMc.mn6\nsettle\n";
  ASSERT_TRUE(run(drops));
  ASSERT_TRUE(save().flag("i50_hit"));
  EXPECT_FALSE(shown("zoom45_waiting"));
  for (const char* b : four) EXPECT_TRUE(shown(b)) << b;
  ASSERT_TRUE(run("tap game1.gameMc.zoom42\nsettle"));
  EXPECT_EQ(level()->timeline().currentLabel(), "zoom42");
}

// The ways out of the island's rooms lead where their plates say, Room 7: the island, once
// crossed, leads straight on to Room 9, so no way leads back to Room 8 from there.
TEST_F(Level11Play, TheWaysOfTheIslandsRoomsLeadToRoomSeven) {
  for (const char* view : {"main8", "main9"}) {
    go("main7");
    go(view);
    ASSERT_TRUE(run("settle\nexpect game1.gameMc.main7_to seen yes\ntap game1.gameMc.main7\nsettle")) << view;
    EXPECT_EQ(level()->timeline().currentLabel(), "main7") << view;
  }
  // Crossed, the island sends an arrival on to Room 9.
  g.app->runtime().dispatch([&] { save().set("i28_hit"); });
  go("main8");
  ASSERT_TRUE(run("settle"));
  EXPECT_EQ(level()->timeline().currentLabel(), "main9");
}

TEST_F(Level11Play, HomeDuringTheCountdownLeavesNothingRunning) {
  g.app->runtime().dispatch([&] { save().set("obj9_taken"); });
  go("zoom68");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.challenge_mc visible yes
tap game1.gameMc.challenge_mc.accept_btn
settle
wait 2000
expect game1.gameMc.chtimeText text "03:58"
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn
wait 3000
expect . label Levels
)"));
  EXPECT_EQ(g.map()->hostedLevel(), nullptr);
}

// Each challenge board's first arrival holds its input for the two seconds its offer takes to come:
// words where the offer is to stand say it is coming, and go as it comes; a later arrival, which
// brings no offer, shows none.
TEST_F(Level11Play, AChallengeOfferSaysItIsComingWhileItsWaitHoldsTheBoard) {
  for (const char* view : {"zoom67", "zoom68"}) {
    SCOPED_TRACE(view);
    go(view);
    ASSERT_TRUE(run(R"(
frames 2
expect game1.gameMc.offer_soon seen yes
expect game1.gameMc.challenge_mc visible no
wait 1500
expect game1.gameMc.offer_soon seen yes
wait 700
expect game1.gameMc.offer_soon visible no
expect game1.gameMc.challenge_mc seen yes
)"));
    go("main5");
    go(view);
    ASSERT_TRUE(run(
        "frames 2\nexpect game1.gameMc.offer_soon visible no\nexpect game1.gameMc.challenge_mc visible no"));
  }
}

// A lock or panel waiting for its clue says what it waits for, and a press on it blinks that sign
// rather than going unanswered or reading as wrong; once its clue is known the sign is gone.
TEST_F(Level11Play, APanelWaitingForItsClueSaysSoAndRefusesItsPresses) {
  struct Case {
    const char* view;
    const char* clip;
    const char* press;  // below the clip
    const char* clue;
  };
  const Case cases[] = {{"zoom15", "puz15", "ok", "puzzlesolved1"},
                        {"zoom15", "puz15", "r2", "puzzlesolved1"},
                        {"zoom4", "puz4", "q1", "i40_hit"},
                        {"zoom24", "puz24", "q10", "i7_hit"},
                        {"zoom8", "puz8", "", "i41_hit"}};
  for (const auto& c : cases) {
    const std::string L = "game1.gameMc.";
    const std::string clip = L + c.clip;
    go("main2");
    go(c.view);
    std::string script = "settle\nexpect " + clip + "_unarmed seen yes\n";
    if (*c.press)
      script += "tap " + clip + "." + c.press + "\nexpect " + clip + "_unarmed blinking yes\nexpect " + clip +
                "_refused visible no\nwait " + std::to_string(engine::arms::BLINK_MS + 100) + "\nexpect " +
                clip + "_unarmed blinking no\n";
    ASSERT_TRUE(run(script)) << c.view << " " << c.press;
    // Waiting, the panel stands dimmed, as opaque as ever: at full strength Room 4's dials read as
    // ready to turn, and faded the room showed through them.
    EXPECT_GT(veilOf(c.clip), 0.1) << c.view;
    EXPECT_DOUBLE_EQ(alphaOf(c.clip), 1.0) << c.view;
    g.app->runtime().dispatch([&] { save().set(c.clue); });
    go("main2");
    go(c.view);
    ASSERT_TRUE(run("settle\nexpect " + clip + "_unarmed visible no")) << c.view;
    EXPECT_DOUBLE_EQ(veilOf(c.clip), 0) << c.view;
    EXPECT_DOUBLE_EQ(alphaOf(c.clip), 1.0) << c.view;
    g.app->runtime().dispatch([&] { save().set(c.clue, false); });
  }
}

// Room 4's dial panel, solved, keeps its place in the room to show its code until that code's chest
// is open: its tick says it is done from the solve on, the place still answering a tap.
TEST_F(Level11Play, TheSolvedDialPanelsPlaceBearsItsTickWhileItShowsItsCode) {
  const std::string L = "game1.gameMc.";
  go("main4");
  ASSERT_TRUE(run("settle\nexpect " + L + "zoom15_done visible no\nexpect " + L + "zoom15 tappable yes"));
  g.app->runtime().dispatch([&] { save().set("puzzlesolved15"); });
  go("main2");
  go("main4");
  ASSERT_TRUE(run("settle\nexpect " + L + "zoom15_done seen yes\nexpect " + L + "zoom15 tappable yes"));
}

// A pedestal's close-up shows what still lies on the pedestals beside it, as the room does, and a
// bare pedestal once its item is taken (a first-time player saw Room 2's code piece missing from
// its pedestal up close while it lay there in the room).
TEST_F(Level11Play, ACloseUpShowsTheItemsStillLyingBesideIt) {
  struct Case {
    const char* room;
    const char* view;
    int item;  // lying on a neighbour
  };
  const Case cases[] = {{"main2", "zoom37", 28}, {"main2", "zoom40", 27}, {"main3", "zoom9", 13},
                        {"main3", "zoom21", 8},  {"main3", "zoom21", 15}, {"main3", "zoom22", 13}};
  for (const auto& c : cases) {
    const std::string copy = "game1.gameMc.nb_obj" + std::to_string(c.item);
    go(c.room);
    go(c.view);
    ASSERT_TRUE(run("settle\nexpect " + copy + " seen yes")) << c.view << " item " << c.item;
    g.app->runtime().dispatch([&] { save().set(levels::taken(c.item)); });
    go(c.room);
    go(c.view);
    ASSERT_TRUE(run("settle\nexpect " + copy + " visible no")) << c.view << " item " << c.item;
    g.app->runtime().dispatch([&] { save().set(levels::taken(c.item), false); });
  }
}

// A wrong try, once a lock, panel or board could take the right one, is refused where it was made:
// a wrong press of a press panel, a check of the dials that lights no lamp, a wood piece out of
// the board's order.
TEST_F(Level11Play, AWrongTryIsRefusedInSight) {
  struct Case {
    const char* view;
    const char* clip;
    const char* clue;
    const char* tries;  // script lines below "game1.gameMc."
  };
  const Case cases[] = {{"zoom4", "puz4", "i40_hit", "tap game1.gameMc.puz4.q1"},
                        {"zoom24", "puz24", "i7_hit", "tap game1.gameMc.puz24.q1\ntap game1.gameMc.puz24.q3"},
                        {"zoom15", "puz15", "puzzlesolved1", "tap game1.gameMc.puz15.ok"},
                        {"main6", "mn6", "", "drag item:24 to game1.gameMc.mn6"}};
  g.app->runtime().dispatch([&] {
    save().set("obj24_taken");
    level()->views().strip.putInSlot(1, 24, "obj24_taken");
  });
  for (const auto& c : cases) {
    const std::string sign = std::string("game1.gameMc.") + c.clip + "_refused";
    if (*c.clue) g.app->runtime().dispatch([&] { save().set(c.clue); });
    go("main5");
    go(c.view);
    ASSERT_TRUE(run(std::string("settle\n") + c.tries + "\nexpect " + sign + " visible yes\nwait 2500\nexpect " +
                    sign + " visible no"))
        << c.view;
  }
  EXPECT_FALSE(save().flag("puzzlesolved4"));
  EXPECT_FALSE(save().flag("i15_hit"));
}

// The dial panel keeps its dials as they were turned from one visit to the next, and the room's copy
// of it shows them and the lamps of the combinations found; a panel made afresh (a new game over a
// save that found some) lights the lamps their saved flags name.
TEST_F(Level11Play, TheDialsStayAsTurnedAndTheRoomShowsThem) {
  g.app->runtime().dispatch([&] { save().set("puzzlesolved1"); });
  const std::string p = "game1.gameMc.puz15.";
  go("main4");
  go("zoom15");
  // Dials 2, 1, 3: the first combination; then the second dial on one.
  ASSERT_TRUE(run("settle\ntap " + p + "r1\n2x tap " + p + "r3\ntap " + p + "ok\ntap " + p + "r2\nsettle"));
  ASSERT_TRUE(save().flag(levels::level11::dialCombinations()[0].flag));
  for (const std::string view : {"main4", "zoom15", "main4"}) {
    go(view);
    ASSERT_TRUE(run("settle\nexpect " + p + "n1 frame 2\nexpect " + p + "n2 frame 2\nexpect " + p +
                    "n3 frame 3\nexpect " + p + "s1 frame 2\nexpect " + p + "s2 frame 1\nexpect " + p +
                    "s3 frame 1"))
        << view;
  }
  // A new game: the dials start on their first sign, in the room and up close, the lamps dark.
  g.app->runtime().dispatch([&] {
    save().clear();
    level()->resets();
    save().set("puzzlesolved1");
  });
  go("main5");
  go("main4");
  ASSERT_TRUE(run("settle\nexpect " + p + "n1 frame 1\nexpect " + p + "n2 frame 1"));
  go("zoom15");
  ASSERT_TRUE(run("settle\nexpect " + p + "n1 frame 1\nexpect " + p + "s1 frame 1"));
  // The second combination's flag saved, a panel made afresh lights its lamp alone.
  g.app->runtime().dispatch([&] {
    save().clear();
    level()->resets();
    save().set("puzzlesolved1");
    save().set(levels::level11::dialCombinations()[1].flag);
  });
  go("main5");
  go("main4");
  go("zoom15");
  ASSERT_TRUE(run("settle\nexpect " + p + "s1 frame 1\nexpect " + p + "s2 frame 2\nexpect " + p + "s3 frame 1"));
}

// The dial panel's check that matches none of its combinations stays worded under it until a dial
// turns, after the refusal sign has gone; a check that lights a lamp says nothing of the kind, and
// the words start each visit unsaid.
TEST_F(Level11Play, AWrongCheckOfTheDialsStaysWordedUntilADialTurns) {
  g.app->runtime().dispatch([&] { save().set("puzzlesolved1"); });
  go("main4");
  go("zoom15");
  const std::string words = "game1.gameMc.puz15_wrong";
  ASSERT_TRUE(run("settle\nexpect " + words + " visible no\ntap game1.gameMc.puz15.ok\nexpect " + words +
                  " seen yes\nwait 3000\nexpect game1.gameMc.puz15_refused visible no\nexpect " + words +
                  " seen yes\ntap game1.gameMc.puz15.r1\nexpect " + words + " visible no"));
  // Dials 2, 1, 3: the first combination.
  ASSERT_TRUE(run("tap game1.gameMc.puz15.ok\nexpect " + words + " visible yes\n2x tap game1.gameMc.puz15.r3\n"
                  "tap game1.gameMc.puz15.ok\nexpect " + words + " visible no\nexpect game1.gameMc.puz15.s1 frame 2"));
  ASSERT_TRUE(run("tap game1.gameMc.puz15.r2\ntap game1.gameMc.puz15.ok\nexpect " + words + " visible yes"));
  go("main4");
  go("zoom15");
  ASSERT_TRUE(run("settle\nexpect " + words + " visible no"));
}

// Room 1's fallen log answers a tap with its note for a moment, and the room stays.
TEST_F(Level11Play, TheLogOfRoomOneSaysItHoldsNothing) {
  go("main1");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.log_note visible no\ntap game1.gameMc.log\nexpect game1.gameMc.log_note "
                  "seen yes\nwait 2600\nexpect game1.gameMc.log_note visible no"));
  EXPECT_EQ(level()->timeline().currentLabel(), "main1");
  EXPECT_FALSE(save().flag("i29_hit"));
}

// The last chest, shut until the rings board on it is solved, says so at a tap, long enough to read;
// once the board is solved it opens instead.
TEST_F(Level11Play, TheLastChestSaysItWaitsForTheRingsBoard) {
  go("main9");
  go("zoom58");
  ASSERT_TRUE(run(R"(
settle
tap game1.gameMc.puz58
expect game1.gameMc.puz58_waiting visible yes
wait 1800
expect game1.gameMc.puz58_waiting visible yes
wait 1000
expect game1.gameMc.puz58_waiting visible no
)"));
  g.app->runtime().dispatch([&] { save().set("puzzlesolved74"); });
  go("main9");
  go("zoom58");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.puz58.obj41 visible yes
tap game1.gameMc.puz58
expect game1.gameMc.puz58_waiting visible no
)"));
}

// The last chest says its symbol is the way out only once it stands open with the symbol in it.
TEST_F(Level11Play, TheOpenLastChestNamesItsSymbolTheWayOut) {
  go("main9");
  go("zoom58");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.wayout visible no"));
  g.app->runtime().dispatch([&] { save().set("puzzlesolved74"); });
  go("main9");
  go("zoom58");
  ASSERT_TRUE(run("expect game1.gameMc.wayout visible no\nsettle\nexpect game1.gameMc.wayout seen yes\n"
                  "expect game1.gameMc.puz58.obj41 visible yes"));
}

// The binocular shows the far wall's code long enough to read it before it comes back to the strip.
TEST_F(Level11Play, TheBinocularHoldsTheFarWallsCodeInViewForSeconds) {
  g.app->runtime().dispatch([&] {
    save().set("obj27_taken");
    level()->views().strip.putInSlot(1, 27, "obj27_taken");
  });
  go("main2");
  go("zoom38");
  ASSERT_TRUE(run(R"(
settle
drag item:27 to game1.gameMc.puz38
wait 500
expect game1.gameMc.puz38.clue seen yes
wait 2500
expect game1.gameMc.puz38.clue seen yes
expect item:27 visible no
settle
expect item:27 visible yes
expect game1.gameMc.puz38.clue visible no
)"));
  EXPECT_TRUE(save().flag("i12_hit"));
}

// The token boards count quick taps: a tap a frame or three after the last, while a token still
// glides, is played as it lands, for the place the finger is on (the place a token has just left
// included), so the whole solution tapped so, place by place as a player taps, is as good as tapped
// slowly.
TEST_F(Level11Play, TheTokenBoardsCountQuickTaps) {
  struct Board {
    const char* z;
    const char* solved;
  };
  for (const Board& b : {Board{"66", "puzzlesolved71"}, Board{"67", "puzzlesolved72"}}) {
    SCOPED_TRACE(b.z);
    std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/level11/puz" + b.z + ".solution.walk");
    std::vector<std::string> places;
    for (std::string line; std::getline(in, line);)
      if (line.rfind("tap ", 0) == 0) places.push_back(line.substr(line.rfind('.') + 1));
    ASSERT_GT(places.size(), 10u);
    go("main5");
    go(std::string("zoom") + b.z);
    ASSERT_TRUE(run("settle"));
    if (run("expect game1.gameMc.challenge_mc visible yes")) {
      ASSERT_TRUE(run("tap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
    }
    EXPECT_FALSE(save().flag(b.solved));
    // Where each place stands at rest, on the stage: where a player taps it.
    std::map<std::string, platform::Point> at;
    g.app->runtime().dispatch([&] {
      for (const auto& q : places) {
        auto clip = level()->timeline().findQuiet(std::string("puz") + b.z + "." + q);
        ASSERT_TRUE(clip) << q;
        const platform::Rect box = clip->bounds();
        at[q] = {box.x + box.w / 2, box.y + box.h / 2};
      }
    });
    auto& input = g.app->runtime().input();
    int taps = 0;
    for (const auto& q : places) {
      const platform::Point p = at[q];
      g.app->runtime().dispatch([&] { input.pointerDown(p.x, p.y); });
      ASSERT_TRUE(run("frames 1"));
      g.app->runtime().dispatch([&] { input.pointerUp(p.x, p.y); });
      ASSERT_TRUE(run("frames " + std::to_string(1 + taps++ % 3)));
    }
    // Every tap was made before the first few glides had ended; the board plays them out.
    EXPECT_FALSE(save().flag(b.solved));
    ASSERT_TRUE(run("wait 60000\nsettle"));
    EXPECT_TRUE(save().flag(b.solved));
  }
}

// Every hot-spot of a room takes a tap at its middle: nothing drawn over it (a board on a chest's
// front or on a wall) takes the tap instead. An item lying on a pedestal or in a niche sends a tap
// on it to the close-up it is taken in (the stick stood over its pedestal's hot-spot, a tap on it
// reaching nothing).
TEST_F(Level11Play, EveryHotSpotOfARoomAnswersATapAtItsMiddle) {
  // Item: the close-up it lies in.
  const std::map<std::string, std::string> lying = {
      {"obj1", "zoom1"},   {"obj8", "zoom9"},   {"obj13", "zoom21"}, {"obj15", "zoom22"}, {"obj17", "zoom25"},
      {"obj23", "zoom32"}, {"obj24", "zoom33"}, {"obj27", "zoom37"}, {"obj28", "zoom40"}, {"obj29", "zoom41"},
      {"obj30", "zoom42"}, {"obj31", "zoom43"}, {"obj34", "zoom47"}};
  int items = 0;
  std::string wrong;
  for (int s : {2, 3, 4, 5, 6, 7, 9}) {
    const std::string scene = "main" + std::to_string(s);
    go(scene);
    ASSERT_TRUE(run("settle\nexpect game1.gameMc label " + scene));
    g.app->runtime().dispatch([&] {
      const auto& input = g.app->runtime().input();
      const auto& tl = level()->timeline();
      for (const auto& drawn : tl.children()) {
        const std::string& name = drawn->name();
        const bool spot = name.rfind("zoom", 0) == 0 && name.find('_') == std::string::npos;
        const auto item = lying.find(name);
        if ((!spot && item == lying.end()) || !drawn->visible()) continue;
        auto own = spot ? drawn : tl.findQuiet(item->second);
        if (!own || !own->visible()) continue;
        items += !spot;
        const std::string took = testsupport::tapAtMiddleMisses(input, *drawn, own.get());
        if (!took.empty()) wrong += scene + ": " + name + " takes " + took + ", not " + own->name() + "\n";
      }
    });
  }
  EXPECT_EQ(wrong, "");
  EXPECT_EQ(items, 13);
}

// An item a close-up draws lying on a neighbour takes a tap at its middle into the close-up it is
// taken in, and while it lies only: drawn there taking no tap, it read as broken. Taken, neither it
// nor its spot stands there.
TEST_F(Level11Play, AnItemLyingOnANeighbourLeadsATapToWhereItIsTaken) {
  std::map<int, int> in;  // item: the close-up it is taken in
  for (auto [z, item] : levels::level11::lyingIn()) in[item] = z;
  for (auto [z, item] : levels::level11::lyingBeside()) {
    const std::string view = "zoom" + std::to_string(z), own = "zoom" + std::to_string(in.at(item)),
                      drawn = "nb_obj" + std::to_string(item);
    SCOPED_TRACE(view + " " + drawn);
    save().clear();
    go(view);
    ASSERT_TRUE(run("settle\nexpect game1.gameMc." + drawn + " seen yes"));
    std::string took = "no " + own;
    g.app->runtime().dispatch([&] {
      auto item = level()->timeline().findQuiet(drawn);
      auto spot = level()->timeline().findQuiet(own);
      if (item && spot) took = testsupport::tapAtMiddleMisses(g.app->runtime().input(), *item, spot.get());
    });
    EXPECT_EQ(took, "");
    EXPECT_TRUE(run("tap game1.gameMc." + own + "\nsettle\nexpect game1.gameMc label " + own));
    g.app->runtime().dispatch([&] { save().set(levels::taken(item)); });
    go(view);
    EXPECT_TRUE(run("settle\nexpect game1.gameMc." + drawn + " visible no\nexpect game1.gameMc." + own +
                    " visible no"));
  }
}

// A close-up shows the neighbours its picture holds at its edge as their room shows them, and takes
// no tap on them: opened chests stood shut and filled sockets empty beside the close-ups next to
// them. Untouched and played through (the last chest's copy at zoom56 opens by the level's code).
TEST_F(Level11Play, ACloseUpShowsItsNeighboursAsTheirRoomShowsThem) {
  for (bool done : {false, true}) {
    if (done)
      for (const auto& f : testsupport::doneFlags(levels::level11::levelSpec())) save().set(f);
    int copies = 0;
    const auto apart = testsupport::neighbourCopiesApart(
        level()->timeline(), "puz", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 69,
        [this](const std::string& label) { return go(label), bool(run("settle")); }, copies);
    EXPECT_EQ(apart, std::vector<std::string>{}) << (done ? "played through" : "untouched");
    EXPECT_GT(copies, 0);
  }
}

// Room 6's board sign, the empty-handed's and the holder's, stands clear of the board, its hint and
// its order's words: over them it hid the places it named and the order it spoke of.
TEST_F(Level11Play, TheBoardsSignStandsClearOfTheBoardAndItsWords) {
  go("main6");
  ASSERT_TRUE(run("settle"));
  std::string over;
  g.app->runtime().dispatch([&] {
    const auto& tl = level()->timeline();
    for (const char* sign : {"mn6_waiting", "mn6_held"}) {
      auto s = tl.findQuiet(sign);
      if (!s) {
        over += std::string("no ") + sign + "\n";
        continue;
      }
      s->setVisible(true);
      const platform::Rect box = s->bounds();
      for (const char* drawn : {"mn6", "mcHint_36", "order"}) {
        auto d = tl.findQuiet(drawn);
        if (!d || box.overlaps(d->bounds())) over += std::string(sign) + " over " + drawn + "\n";
      }
      s->setVisible(false);
    }
  });
  EXPECT_EQ(over, "");
}

}  // namespace
}  // namespace level11test
