// Level 16 hosted by the real shell, downloaded from a storage server of its own: the forest trap
// of main9 played on its art, the platforms held at the frames a case names: the first jump's
// window at its boundary frames, the crossing by seven jumps to the completion, the jump inert under
// the failure panel, and the failures surviving a reload until the skip ends the level; the press
// panel of zoom20 and a panel left just after its winning press; the five gates and the puzzles
// they guard, the passage zoom71 and the way on from main8; the clips in stages, zoom24's stones,
// zoom28's lid and the skull lent to zoom48's clue; the item views; both challenges at their
// limits (zoom66's last move and the one past it, zoom67's last second).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/challenge/challenge_row.h"
#include "levels/level16/agamecontainer16.h"
#include "levels/level16/level16_data.h"
#include "levels/level_names.h"
#include "support/case_names.h"
#include "support/countdown_ticks.h"
#include "support/level_test.h"
#include "support/served_game.h"

namespace level16test {
namespace {

using levels::level16::Agamecontainer16;
using levels::level16::JUMPS;
using levels::level16::jumpWindows;
using levels::level16::PLATFORMS;
using levels::level16::skipRows;

constexpr const char* T = "game1.gameMc.Forest1_trap";

class Level16Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(16));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer16* level() { return dynamic_cast<Agamecontainer16*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  // Includes are read from tests/walkthroughs/.
  testing::AssertionResult run(const std::string& script) {
    return app::TestApp::wrap(
        g.app->walkthrough().runText(script, "<test>", testsupport::walkthroughPath("")));
  }
  // Items handed to the strip as if picked up, in slots 1, 2, ...
  void give(std::initializer_list<int> items) {
    g.app->runtime().dispatch([&] {
      int k = 1;
      for (int item : items)
        level()->views().strip.putInSlot(k++, item, "obj" + std::to_string(item) + "_taken");
    });
  }
  // main9 entered afresh: a new run from the near bank.
  testing::AssertionResult enterTrap() {
    go("main1");
    if (auto r = run("frames 1"); !r) return r;
    go("main9");
    return run("frames 1");
  }
  // The platforms held still at the frames given (index k for s<k>; 0 leaves it moving).
  void hold(const std::array<int, PLATFORMS + 1>& frames) {
    g.app->runtime().dispatch([&] {
      for (int k = 1; k <= PLATFORMS; ++k) {
        if (!frames[size_t(k)]) continue;
        auto s = level()->needClip("Forest1_trap.s" + std::to_string(k));
        s->goTo(frames[size_t(k)]);
        s->stop();
      }
    });
  }
  // Frames inside every window of jump j.
  static std::array<int, PLATFORMS + 1> inside(int jump) {
    std::array<int, PLATFORMS + 1> f{};
    for (const auto& w : jumpWindows(jump)) f[size_t(w.platform)] = w.ranges.front().first;
    return f;
  }
  testing::AssertionResult jump() { return run(std::string("tap ") + T + ".a1"); }
  testsupport::ServedGame g;
};

TEST_F(Level16Play, TheFirstJumpIsJudgedAtItsBoundaryFrames) {
  // s1 has 144 frames: its window 135..144 ends on its last frame.
  const std::pair<int, bool> cases[] = {{134, false}, {135, true}, {144, true}, {1, false}};
  for (auto [frame, lands] : cases) {
    SCOPED_TRACE(frame);
    ASSERT_TRUE(enterTrap());
    const int before = save().count("gtrapcount3", 0);
    hold({0, frame});
    ASSERT_TRUE(jump());
    ASSERT_TRUE(run("wait 600"));
    EXPECT_TRUE(run(std::string("expect ") + T + ".s1.ss.man visible " + (lands ? "yes" : "no")));
    EXPECT_TRUE(run(std::string("expect ") + T + ".txt visible " + (lands ? "no" : "yes")));
    EXPECT_EQ(save().count("gtrapcount3", 0), before + (lands ? 0 : 1));
  }
}

TEST_F(Level16Play, SevenJumpsInTheirWindowsCrossToTheCompletion) {
  ASSERT_TRUE(enterTrap());
  for (int j = 1; j <= JUMPS; ++j) {
    SCOPED_TRACE(j);
    hold(inside(j));
    ASSERT_TRUE(jump());
    EXPECT_EQ(level()->jumps(), j);
    ASSERT_TRUE(run("wait 550"));
    if (j < JUMPS) {
      ASSERT_TRUE(run(std::string("expect ") + T + ".s" + std::to_string(j) + ".ss.man visible yes"));
    }
  }
  EXPECT_TRUE(run(std::string("expect ") + T + ".man2 visible yes"));
  EXPECT_TRUE(run("wait-until game1.gameMc label cong within 1000"));
  EXPECT_EQ(save().count("gtrapcount3", 0), 0);
}

// The two places that count are marked, his and the next, and the jump button lights exactly
// while a press would carry him over: a player watching all six platforms was caught twice.
TEST_F(Level16Play, TheMarksShowHisPlaceTheNextAndTheMomentToPress) {
  ASSERT_TRUE(enterTrap());
  const std::string t = std::string("expect ") + T;
  auto marked = [&](const std::string& his, const std::string& next) {
    std::string script;
    for (const char* mark : {"his0", "s1.his", "s2.his", "s1.next", "s2.next", "s3.next"}) {
      const bool on = mark == his || mark == next;
      script += t + "." + mark + " visible " + (on ? "yes" : "no") + "\n";
    }
    return run(script);
  };
  // Inside the first jump's window the button is lit, a frame before it not.
  const std::pair<int, bool> first[] = {{135, true}, {134, false}, {144, true}, {1, false}};
  for (auto [frame, lit] : first) {
    SCOPED_TRACE(frame);
    hold({0, frame});
    ASSERT_TRUE(run("frames 1"));
    EXPECT_TRUE(run(t + ".now visible " + (lit ? "yes" : "no")));
    EXPECT_TRUE(marked("his0", "s1.next"));
  }
  hold(inside(1));
  ASSERT_TRUE(jump());
  ASSERT_TRUE(run("wait 550"));
  EXPECT_TRUE(marked("s1.his", "s2.next"));
  // The second jump's light needs both platforms in their windows.
  hold(inside(2));
  ASSERT_TRUE(run("frames 1"));
  EXPECT_TRUE(run(t + ".now visible yes"));
  hold({0, 0, 27});
  ASSERT_TRUE(run("frames 1"));
  EXPECT_TRUE(run(t + ".now visible no"));
  // A failure takes every mark away under its panel; try again brings them back on the near bank.
  ASSERT_TRUE(jump());
  ASSERT_TRUE(run("frames 1"));
  EXPECT_TRUE(run(t + ".txt visible yes"));
  EXPECT_TRUE(marked("", ""));
  EXPECT_TRUE(run(t + ".now visible no"));
  ASSERT_TRUE(run(std::string("tap ") + T + ".txt.tryagain\nframes 1"));
  EXPECT_TRUE(marked("his0", "s1.next"));
}

TEST_F(Level16Play, TheFigureOnAPlatformRidesItDownAndUp) {
  ASSERT_TRUE(enterTrap());
  hold(inside(1));
  ASSERT_TRUE(jump());
  ASSERT_TRUE(run("wait 550"));
  ASSERT_TRUE(run(std::string("expect ") + T + ".s1.ss.man visible yes"));
  // The platform's first frame (up) and a frame of its lower half: he stood in the air over it.
  const int frames = level()->needClip("Forest1_trap.s1")->totalFrames();
  double man[2] = {}, foot[2] = {};
  for (int i = 0; i < 2; ++i) {
    hold({0, i == 0 ? 1 : frames / 2 + 1});
    ASSERT_TRUE(run("frames 1"));
    g.app->runtime().dispatch([&] {
      man[i] = level()->need("Forest1_trap.s1.ss.man")->bounds().y;
      const platform::Rect b = level()->need("Forest1_trap.s1")->bounds();
      foot[i] = b.y + b.h;
    });
  }
  EXPECT_GT(foot[1] - foot[0], 10);
  EXPECT_NEAR(man[1] - man[0], foot[1] - foot[0], 0.5);
}

TEST_F(Level16Play, UnderTheFailurePanelTheJumpIsInertUntilTryAgain) {
  ASSERT_TRUE(enterTrap());
  hold({0, 1});
  ASSERT_TRUE(jump());
  ASSERT_TRUE(
      run(std::string("expect ") + T + ".txt visible yes\nexpect " + T + ".txt.lifeCoins text \"∞\""));
  ASSERT_EQ(level()->jumps(), 1);
  // The platforms now stand where the first jump would land, but the press judges nothing.
  hold({0, 135});
  // The press reaches the button itself, as if the panel did not cover it.
  g.app->runtime().dispatch([&] {
    platform::Event click{.type = "click"};
    level()->need("Forest1_trap.a1")->emit(click);
  });
  ASSERT_TRUE(run("wait 600"));
  EXPECT_EQ(level()->jumps(), 1);
  EXPECT_EQ(save().count("gtrapcount3", 0), 1);
  EXPECT_TRUE(run(std::string("expect ") + T + ".s1.ss.man visible no"));
  // Try again: back on the near bank, and the next press is the first jump again.
  ASSERT_TRUE(run(std::string("tap ") + T + ".txt.tryagain\nframes 1"));
  EXPECT_TRUE(run(std::string("expect ") + T + ".txt visible no\nexpect " + T + ".man1 visible yes"));
  EXPECT_EQ(level()->jumps(), 0);
  ASSERT_TRUE(jump());
  ASSERT_TRUE(run("wait 600"));
  EXPECT_TRUE(run(std::string("expect ") + T + ".s1.ss.man visible yes"));
}

TEST_F(Level16Play, FailuresSurviveAReloadAndTheSkipEndsTheLevel) {
  ASSERT_TRUE(enterTrap());
  for (int k = 1; k <= 3; ++k) {
    hold({0, 1});
    ASSERT_TRUE(jump());
    ASSERT_TRUE(run(std::string("tap ") + T + ".txt.tryagain\nframes 1"));
  }
  EXPECT_TRUE(run(std::string("expect ") + T + ".tskip1 visible yes"));
  ASSERT_TRUE(g.continueLevel(16, {.writeRecord = false, .then = "wait 300\nsettle"}));
  EXPECT_TRUE(run("expect game1.gameMc label main9\nexpect save veskel16.conf gtrapcount3 \"3\""));
  EXPECT_EQ(save().count("gtrapcount3", 0), 3);
  EXPECT_TRUE(run(std::string("expect ") + T + ".tskip1 visible yes"));
  ASSERT_TRUE(run(std::string("tap ") + T + ".tskip1"));
  EXPECT_TRUE(run("wait-until game1.gameMc label cong within 1000\nsettle\nexpect save veskel16.conf empty"));
}

TEST_F(Level16Play, ThePanelOfZoom20AnswersOnceItsClueIsSeenAndRestartsOnAMistake) {
  const std::string P = "game1.gameMc.puz20";
  go("zoom20");
  ASSERT_TRUE(run("settle\ntap " + P + ".q1\nsettle\nexpect game1.gameMc.loadMc frame 1"));
  // Seen, zoom19 arms the buttons from the next entry on.
  go("zoom19");
  ASSERT_TRUE(run("settle"));
  go("zoom20");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.mcHint_09 visible yes"));
  const std::pair<int, int> presses[] = {{1, 10}, {3, 20}, {7, 30}, {5, 1}, {3, 1}};
  for (auto [button, frame] : presses) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(run("tap " + P + ".q" + std::to_string(button) + "\nwait 250"));
    EXPECT_TRUE(run("expect game1.gameMc.loadMc frame " + std::to_string(frame)));
  }
  for (int button : {1, 3, 7, 2, 4, 9, 5, 6, 8})
    ASSERT_TRUE(run("tap " + P + ".q" + std::to_string(button) + "\nwait 250"));
  EXPECT_TRUE(save().flag("puzzlesolved20"));
  ASSERT_TRUE(run("settle\nexpect " + P + " frame 10\nexpect game1.gameMc.loadMc frame 90"));
  EXPECT_TRUE(run("tap " + P + ".obj12\nsettle\nexpect item:12 present"));
}

TEST_F(Level16Play, LeavingWithinTheDelayAfterTheWinningPressLeavesInputOn) {
  save().set("puzzlesolved21");
  go("zoom22");
  ASSERT_TRUE(run("settle"));
  for (int button : {6, 1, 5, 4, 3})
    ASSERT_TRUE(run("tap game1.gameMc.puz22.q" + std::to_string(button) + "\nwait 250"));
  ASSERT_TRUE(run("tap game1.gameMc.puz22.q2"));
  go("main6");
  ASSERT_TRUE(run("wait 300"));
  EXPECT_TRUE(save().flag("puzzlesolved22"));
  // Input is on: a hot-spot of the room answers, and the panel shows solved.
  EXPECT_TRUE(
      run("tap game1.gameMc.zoom22\nsettle\nexpect game1.gameMc label zoom22\n"
          "expect game1.gameMc.puz22 frame 10"));
}

TEST_F(Level16Play, EachGateLeadsToItsPuzzleAndPaysOnceTheSkipSolvesIt) {
  const std::string L = "game1.gameMc";
  for (const auto& r : skipRows()) {
    const std::string gate = "zoom" + std::to_string(r.gate), puzzle = "zoom" + std::to_string(r.zoom);
    const std::string clip = L + ".puz" + std::to_string(r.gate);
    const std::string solvedFlag = "puzzlesolved" + std::to_string(r.puzzle);
    const std::string gateFlag = "new_var" + std::to_string(r.gateFlag);
    SCOPED_TRACE(gate);
    if (r.gate == 52) save().set("i8_hit");  // its Knife already in
    // Unsolved, the gate sends the player on to its puzzle; backing out lands in the gate's room.
    go(gate);
    ASSERT_TRUE(run("settle\nexpect " + L + " label " + puzzle));
    const std::string room = levels::level16::sceneOf(gate);
    ASSERT_TRUE(run("tap " + L + ".downbtn2\nsettle\nexpect " + L + " label " + room));
    EXPECT_FALSE(save().flag(gateFlag));
    // Its niche bears no seal of a spot done with until its rewards are all taken.
    ASSERT_TRUE(run("expect " + L + "." + gate + "_done visible no"));
    // The confirmed skip solves it: on through the relay to the gate, whose reward plays once.
    go(puzzle);
    ASSERT_TRUE(run("settle\ntap " + L + ".skip_btn\nsettle\ntap " + L + ".mcSkip.btn1\nsettle"));
    EXPECT_TRUE(save().flag(solvedFlag));
    EXPECT_TRUE(save().flag(gateFlag));
    ASSERT_TRUE(run("expect " + L + " label " + gate + "\nexpect " + clip + " frame 10"));
    for (int item : r.rewards)
      ASSERT_TRUE(run("tap " + clip + ".obj" + std::to_string(item) +
                      "\nsettle\nexpect item:" + std::to_string(item) + " present"));
    // Opened, the gate shows its end at once and sends nobody on; its room seals its niche.
    go(room);
    ASSERT_TRUE(run("settle\nexpect " + L + "." + gate + "_done seen yes"));
    go(gate);
    ASSERT_TRUE(run("settle\nexpect " + L + " label " + gate + "\nexpect " + clip + " frame 10"));
  }
}

TEST_F(Level16Play, Zoom52TakesTheKnifeBeforeItTestsItsPuzzle) {
  const std::string L = "game1.gameMc";
  go("zoom52");
  // Without the Knife the gate waits at "a1" with its hint; no redirect yet.
  ASSERT_TRUE(run("settle\nexpect " + L + " label zoom52\nexpect " + L + ".puz52 frame 1\nexpect " + L +
                  ".mcHint_26 visible yes"));
  save().set("i8_hit");
  go("main8");
  ASSERT_TRUE(run("settle"));
  go("zoom52");
  ASSERT_TRUE(run("settle\nexpect " + L + " label zoom69"));
}

TEST_F(Level16Play, TheDiscOpensThePassageAndTheLastSocketsLeadOnToTheForest) {
  const std::string L = "game1.gameMc";
  go("zoom71");
  ASSERT_TRUE(run("settle\nexpect " + L + " label main2"));
  save().set("puzzlesolved70");
  go("zoom71");
  ASSERT_TRUE(run("settle\nexpect " + L + " label main8"));
  // main8 stays a room until zoom70's sockets are filled, then leads on 200 ms after each arrival.
  ASSERT_TRUE(run("wait 300\nexpect " + L + " label main8"));
  save().set("puzzlesolved64");
  go("main2");
  ASSERT_TRUE(run("settle"));
  go("main8");
  ASSERT_TRUE(run("wait 100\nexpect " + L + " label main8\nwait 150\nexpect " + L + " label main9"));
}

constexpr const char* L = "game1.gameMc";

TEST_F(Level16Play, Zoom31TakesItsItemsStageByStageAndItsLeverLast) {
  give({19, 21});
  go("zoom31");
  const std::string P = std::string(L) + ".puz31";
  // At "a1" only the palm script goes in; then the lever at "a2"; then the lever is pulled.
  ASSERT_TRUE(
      run("settle\ndrag item:21 to " + P + "\nsettle\nexpect " + P + " frame 1\nexpect item:21 present"));
  ASSERT_TRUE(run("drag item:19 to " + P + "\nsettle\nexpect " + P + " frame 4\nexpect item:19 absent"));
  ASSERT_TRUE(run("drag item:21 to " + P + "\nsettle\nexpect " + P + " frame 7\nexpect item:21 absent"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".mcHint_17 visible yes"));
  ASSERT_TRUE(run("tap " + P + "\nsettle\nexpect " + P + " frame 10"));
  EXPECT_TRUE(save().flag("i30_hit"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".mcHint_17 visible no"));
  ASSERT_TRUE(run("tap " + P + ".obj20\nsettle\nexpect item:20 present"));
  // A later entry shows the end at once.
  go("main8");
  ASSERT_TRUE(run("settle"));
  go("zoom31");
  EXPECT_TRUE(run("settle\nexpect " + P + " frame 10\nexpect " + P + ".obj20 visible no"));
}

TEST_F(Level16Play, Zoom37TakesItsSymbolThenItsPanelAnswersOnceZoom38IsSeen) {
  give({27});
  go("zoom37");
  const std::string P = std::string(L) + ".puz37";
  ASSERT_TRUE(run("settle\nexpect " + std::string(L) + ".mcHint_21 visible yes\nexpect " + L +
                  ".mcHint_40 visible no"));
  ASSERT_TRUE(run("drag item:27 to " + P + "\nsettle\nexpect " + P + " frame 4"));
  // Before zoom38 is seen the stones ignore presses.
  ASSERT_TRUE(run("tap " + P + ".q1\nwait 250\nexpect " + std::string(L) + ".loadMc frame 1"));
  go("zoom38");
  ASSERT_TRUE(run("settle"));
  go("zoom37");
  ASSERT_TRUE(run("settle\nexpect " + P + " frame 4\nexpect " + std::string(L) +
                  ".mcHint_21 visible no\nexpect " + L + ".mcHint_40 visible yes"));
  // One stone right several times in one sequence; the sixth right press solves it.
  for (int button : {1, 3, 1, 2, 3, 2})
    ASSERT_TRUE(run("tap " + P + ".q" + std::to_string(button) + "\nwait 250"));
  ASSERT_TRUE(run("settle\nexpect " + P + " frame 10"));
  EXPECT_TRUE(save().flag("puzzlesolved37"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".mcHint_40 visible no"));
  EXPECT_TRUE(run("tap " + P + ".obj28\nsettle\nexpect item:28 present"));
}

TEST_F(Level16Play, Zoom63FillsItsSocketsThenItsStonesGiveTheFireStrickAndTakeThePots) {
  give({32, 36, 41, 45, 22});
  save().set("i44_hit");
  go("zoom63");
  const std::string P = std::string(L) + ".puz63";
  ASSERT_TRUE(run("settle"));
  for (int item : {32, 36, 41})
    ASSERT_TRUE(run("drag item:" + std::to_string(item) + " to " + P + "\nsettle"));
  EXPECT_TRUE(
      run("expect " + P + " frame 1\nexpect " + P + ".q3 visible yes\nexpect " + P + ".q4 visible no"));
  ASSERT_TRUE(run("drag item:45 to " + P + "\nwait 400\nsettle\nexpect " + P + " frame 4"));
  EXPECT_TRUE(save().flag("puzzlesolved63"));
  // s4, s2, s3 right; a wrong s4 starts again; then the five right presses.
  const std::pair<int, int> presses[] = {{4, 10}, {2, 20}, {3, 30}, {4, 1}};
  for (auto [button, frame] : presses) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(run("tap " + P + ".s" + std::to_string(button) + "\nwait 250"));
    EXPECT_TRUE(run(std::string("expect ") + L + ".loadMc frame " + std::to_string(frame)));
  }
  for (int button : {4, 2, 3, 1, 2})
    ASSERT_TRUE(run("tap " + P + ".s" + std::to_string(button) + "\nwait 250"));
  ASSERT_TRUE(run("settle\nexpect " + P + " frame 10\nexpect item:22 absent"));
  EXPECT_TRUE(save().flag("puzzlesolved40"));
  EXPECT_TRUE(run("tap " + P + ".obj47\nsettle\nexpect item:47 present"));
}

// Its sockets full, the stones wait for the pots looked at in the bag: their sign says so, a
// press blinks it and counts nothing, and once the pots are seen the sign goes and presses count.
TEST_F(Level16Play, Zoom63sStonesSayTheyWaitForThePotsUntilTheyAreSeen) {
  give({32, 36, 41, 45});
  go("zoom63");
  const std::string P = std::string(L) + ".puz63";
  const std::string sign = std::string(L) + ".puz63_unarmed";
  ASSERT_TRUE(run("settle\nexpect " + sign + " visible no"));
  for (int item : {32, 36, 41, 45})
    ASSERT_TRUE(run("drag item:" + std::to_string(item) + " to " + P + "\nsettle"));
  ASSERT_TRUE(run("expect " + P + " label a2"));
  EXPECT_TRUE(run("expect " + sign + " seen yes"));
  ASSERT_TRUE(run("tap " + P + ".s4\nframes 2"));
  EXPECT_TRUE(run("expect " + sign + " blinking yes\nexpect " + std::string(L) + ".loadMc frame 1"));
  ASSERT_TRUE(run("wait 2500"));
  g.app->runtime().dispatch([&] { save().set("i44_hit"); });
  ASSERT_TRUE(run("wait 200\nexpect " + sign + " visible no"));
  ASSERT_TRUE(run("tap " + P + ".s4\nwait 250"));
  EXPECT_TRUE(run("expect " + std::string(L) + ".loadMc frame 10"));
}

// Each of zoom63's empty hollows answers a tap with what it takes and the room it lies in, or,
// while the bag holds it, to drag it in; a filled one says nothing more.
TEST_F(Level16Play, Zoom63sHollowsSayWhatEachTakesUntilFilled) {
  struct Hollow {
    int socket, item;
    const char* room;
  };
  const Hollow hollows[] = {{1, 32, "Room 6"}, {2, 36, "Room 6"}, {3, 41, "Room 4"}, {4, 45, "Room 5"}};
  give({32});
  go("zoom63");
  ASSERT_TRUE(run("settle"));
  for (const auto& h : hollows) {
    SCOPED_TRACE(h.socket);
    const std::string patch = std::string(L) + ".takes63_" + std::to_string(h.socket);
    const bool held = h.item == 32;
    ASSERT_TRUE(run("tap " + patch + "\nframes 2"));
    EXPECT_TRUE(run("expect " + patch + (held ? "_held" : "_waiting") + " visible yes\nexpect " + patch +
                    (held ? "_waiting" : "_held") + " visible no"));
    if (!held) {
      EXPECT_TRUE(
          run("expect " + patch + "_waiting text \"It takes this item. Find it in: " + h.room + ".\""));
    }
    ASSERT_TRUE(run("settle"));
  }
  // Let go over its hollow, where the patch lies, the item goes in all the same.
  ASSERT_TRUE(run("drag item:32 to " + std::string(L) + ".takes63_1\nsettle"));
  ASSERT_TRUE(save().flag("f_hit1"));
  ASSERT_TRUE(run(std::string("tap ") + L + ".takes63_1\nframes 2"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".takes63_1_waiting visible no\nexpect " + L +
                  ".takes63_1_held visible no"));
}

// Every place that takes items from the bag says over a refusal which and where each is found, in
// one item's words or in several's, and so does a tap on the skull: Room 5's skull said only that
// something from the bag went there.
TEST_F(Level16Play, APlaceTakingItemsSaysWhichAndWhereEachIsFound) {
  struct Place {
    const char *view, *target, *words;
  };
  const Place places[] = {
      {"zoom7", "puz7", "It takes this item. Find it in: Room 2."},
      {"zoom14", "puz14", "It takes these items. Find them in: Room 1, Room 2."},
      {"zoom48", "puz48", "It takes this item. Find it in: Room 5."},
      {"iner2", "in2", "It takes these items. Find them in: Room 3."},
  };
  give({12});  // taken by none of them
  for (const auto& p : places) {
    SCOPED_TRACE(p.view);
    go(p.view);
    const std::string target = std::string(L) + "." + p.target;
    ASSERT_TRUE(run("settle\ndrag item:12 to " + target + "\nframes 2"));
    EXPECT_TRUE(run("expect " + target + "_refused visible yes\nexpect " + target + "_refused.words text \"" +
                    p.words + "\"\nexpect item:12 present"));
    ASSERT_TRUE(run("settle"));
  }
  ASSERT_TRUE(run("tap " + std::string(L) + ".in2\nframes 2"));
  EXPECT_TRUE(run("expect " + std::string(L) + ".in2_waiting visible yes\nexpect " + std::string(L) +
                  ".in2_waiting text \"It takes these items. Find them in: Room 3.\""));
}

TEST_F(Level16Play, Zoom24sStonesCountOnlyInOrderAndSinkBackAfterThreeSeconds) {
  go("zoom24");
  const std::string P = std::string(L) + ".puz24";
  ASSERT_TRUE(run("settle"));
  // s2 first does nothing; s3 before s2 is ignored, the steps made stay made.
  const std::pair<int, bool> presses[] = {{2, false}, {1, true}, {3, false}, {2, true}, {3, true}};
  for (auto [stone, plays] : presses) {
    SCOPED_TRACE(stone);
    const std::string s = P + ".s" + std::to_string(stone);
    ASSERT_TRUE(run("tap " + s + "\nframes 2"));
    EXPECT_EQ(level()->needClip("puz24.s" + std::to_string(stone))->currentFrame() != 1, plays);
    EXPECT_FALSE(save().flag("puzzlesolved24"));
  }
  ASSERT_TRUE(run("tap " + P + ".s4\nframes 1"));
  EXPECT_TRUE(save().flag("puzzlesolved24"));
  // Each stays down with its digit bared until it comes back: they flashed, looping to frame 1.
  ASSERT_TRUE(run("wait 2000"));
  for (int stone = 1; stone <= 4; ++stone) {
    SCOPED_TRACE(stone);
    auto s = level()->needClip("puz24.s" + std::to_string(stone));
    EXPECT_EQ(s->currentFrame(), s->totalFrames());
    EXPECT_TRUE(run("expect " + P + ".s" + std::to_string(stone) + ".digit visible yes"));
  }
  ASSERT_TRUE(run("wait 1100\nexpect " + P + ".s4 frame 1\nexpect " + P + ".s1 frame 1"));
}

TEST_F(Level16Play, Zoom28sLidLiftsAtAPressAndHoldsTheStar) {
  go("zoom28");
  const std::string P = std::string(L) + ".puz28";
  ASSERT_TRUE(run("settle\nexpect " + P + " frame 1\ntap " + P + "\nsettle\nexpect " + P + " frame 10"));
  EXPECT_TRUE(save().flag("puzzlesolved28"));
  EXPECT_TRUE(run("tap " + P + ".obj17\nsettle\nexpect item:17 present"));
}

TEST_F(Level16Play, Zoom28sChestAnswersATapAnywhereOnItsBody) {
  go("zoom28");
  ASSERT_TRUE(run("settle"));
  // Taps on the chest's body went nowhere; only its padlock's took them.
  std::string missed;
  g.app->runtime().dispatch([&] {
    auto chest = level()->need("puz28");
    ASSERT_TRUE(chest);
    const platform::Rect b = chest->bounds();
    for (double fx : {0.1, 0.3, 0.5, 0.7, 0.9})
      for (double fy : {0.1, 0.4, 0.7, 0.9}) {
        const double x = b.x + b.w * fx, y = b.y + b.h * fy;
        auto* t = g.app->runtime().input().hitTargetAt(x, y);
        bool ours = false;
        for (auto* o = t; o && !ours; o = o->parent()) ours = o == chest.get();
        if (!ours) missed += " (" + std::to_string(int(x)) + "," + std::to_string(int(y)) + ")->" + (t ? t->path() : "none");
      }
  });
  EXPECT_EQ(missed, "");
  // A press and release low on its left side, far from the padlock, lifts the lid.
  g.app->runtime().dispatch([&] {
    const platform::Rect b = level()->need("puz28")->bounds();
    auto& input = g.app->runtime().input();
    input.pointerDown(b.x + b.w * 0.15, b.y + b.h * 0.85);
    input.pointerUp(b.x + b.w * 0.15, b.y + b.h * 0.85);
  });
  EXPECT_TRUE(run("settle\nexpect " + std::string(L) + ".puz28 frame 10"));
  EXPECT_TRUE(save().flag("puzzlesolved28"));
}

// Room 1's niches up close show the next one at their edge: a tap on its slot there leads into
// its close-up, as the room's spot does, and goes with that spot once its item is taken.
TEST_F(Level16Play, ANicheBesideAnotherUpCloseLeadsIntoItsCloseUpUntilItsSpotGoes) {
  const struct {
    const char *from, *beside;
    int taken;
  } cases[] = {{"zoom15", "zoom9", 5}, {"zoom9", "zoom7", 2}, {"zoom7", "zoom9", 5}};
  // zoom15's niche opened: its token board solved, else the niche sends the player there.
  save().set("puzzlesolved71");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    save().set(levels::taken(c.taken), false);
    go(c.from);
    ASSERT_TRUE(run(std::string("settle\nexpect ") + L + " label " + c.from + "\ntap " + L + "." + c.beside +
                    "\nsettle\nexpect " + L + " label " + c.beside));
    save().set(levels::taken(c.taken));
    go(c.from);
    EXPECT_TRUE(run(std::string("settle\nexpect ") + L + "." + c.beside + " tappable no"));
    save().set(levels::taken(c.taken), false);
  }
}

TEST_F(Level16Play, TheSkullIsLentToZoom48sClueUntilLock50TakesIt) {
  give({48});
  for (int k : {43, 44, 49}) save().set("puzzlesolved" + std::to_string(k));
  go("zoom48");
  const std::string P = std::string(L) + ".puz48";
  const std::string LENT = std::string(L) + ".lent48";
  const std::string RULE = std::string(L) + ".rule48";
  // Until the symbol is laid, the niche's rule stands where the laying's words will: how the symbol
  // is made and where; it goes with the laying and stays gone.
  ASSERT_TRUE(run("settle\nexpect " + RULE + " seen yes"));
  // The clue plays; under the niche lock 50's code and the words that the laying counted stand
  // from the laying on, after the skull has come back too, and the clue's last part completes lock
  // 50's clue. The code shows there alone: a second copy lit in the niche for the clip's three
  // seconds read as two messages, both gone too soon.
  ASSERT_TRUE(run("settle\nexpect " + LENT + " visible no\ndrag item:48 to " + P + "\nwait 2000\nexpect " + P +
                  ".clue visible no\nexpect " + LENT + " visible yes\nexpect " + LENT +
                  ".clue text \"3 4 5 2 6\"\nexpect " + LENT + ".counted seen yes"));
  // The words say the symbol is back in the bag: it is, while they stand and the clip still plays.
  EXPECT_TRUE(run("expect item:48 seen yes\nexpect " + P + " frame 9..89"));
  ASSERT_TRUE(run("settle\nexpect " + P + " frame 1\nexpect " + LENT + " visible yes\nexpect " + RULE +
                  " visible no\nexpect item:48 present"));
  EXPECT_TRUE(save().flag("i7_hit"));
  EXPECT_TRUE(save().flag("puzzlesolved45"));
  // A new arrival still shows them.
  go("zoom49");
  ASSERT_TRUE(run("settle"));
  go("zoom48");
  ASSERT_TRUE(run("settle\nexpect " + LENT + " visible yes\nexpect " + RULE + " visible no"));
  // It plays again on every drop; once lock 50 is open the skull stays out and the words go.
  save().set("puzzlesolved50");
  ASSERT_TRUE(run("drag item:48 to " + P + "\nsettle\nexpect item:48 absent\nexpect " + LENT + " visible no"));
}

// Lock 50's sign says what of its four-part clue is still to do, in the order a player met it
// (Room 7's view seen, the symbol laid in Room 4, Room 3's two views last): worded once for all, it
// said "lay this item" after the symbol had been laid, and the laying seemed undone.
TEST_F(Level16Play, Lock50sSignNamesWhatIsStillToDoAndItsPartsCountInAnyOrder) {
  const std::string SIGN = std::string(L) + ".puz50_unarmed";
  const auto shows = [&](const std::string& state) {
    std::string script = "settle\nexpect " + SIGN + " visible yes";
    for (const char* s : {"lay3_7", "seenlay3_7", "lay3", "lay7", "lay", "clue3_7", "clue3", "clue7"})
      script += "\nexpect " + SIGN + "." + s + " visible " + (state == s ? "yes" : "no");
    return run(script);
  };
  ASSERT_TRUE(run("set L game1.gameMc"));
  give({48});
  go("zoom50");
  ASSERT_TRUE(shows("lay3_7"));
  go("zoom49");
  ASSERT_TRUE(run("settle"));
  go("zoom50");
  ASSERT_TRUE(shows("lay3"));
  go("zoom48");
  ASSERT_TRUE(run("settle\ndrag item:48 to ${L}.puz48\nsettle\nexpect item:48 present"));
  EXPECT_FALSE(save().flag("puzzlesolved45"));
  go("zoom50");
  ASSERT_TRUE(shows("clue3"));
  go("zoom43");
  ASSERT_TRUE(run("settle"));
  go("zoom50");
  ASSERT_TRUE(shows("clue3"));
  go("zoom44");
  ASSERT_TRUE(run("settle"));
  EXPECT_TRUE(save().flag("puzzlesolved45"));
  // All four in: no sign, and the code opens the lock.
  go("zoom50");
  ASSERT_TRUE(run("settle\nexpect " + SIGN +
                  " visible no\n2x tap ${L}.puz50.q1\n3x tap ${L}.puz50.q2\n4x tap ${L}.puz50.q3\n"
                  "tap ${L}.puz50.q4\n5x tap ${L}.puz50.q5\ntap ${L}.lock1\nsettle\nexpect ${L}.lock1 frame 2"));
  EXPECT_TRUE(save().flag("puzzlesolved50"));
}

// Once a part of lock 50's clue has shown its code (a panel read, or the symbol laid in Room 4's
// niche), its sign says the code is in hand and names only what is still to do: a player who had
// read 34526 in Room 3 and Room 4 was told its clue lay on a panel in Room 7.
TEST_F(Level16Play, Lock50sSignSaysItsCodeIsInHandOnceAPartHasShownIt) {
  struct Case {
    std::vector<int> seen;  // the clue views seen
    bool laid;
    const char* state;
    const char* words;  // what its English says
  };
  const Case cases[] = {
      {{},
       false,
       "lay3_7",
       "Not ready: lay this item in its place in Room 4; its clue is in Room 3, Room 7."},
      {{44},
       false,
       "seenlay3_7",
       "Not ready: you have its code, but first lay this item in Room 4 and look at the panels with this "
       "chest's sign in Room 3, Room 7."},
      {{43, 44, 49},
       false,
       "lay",
       "Not ready: you have its code, but first lay this item in its place in Room 4."},
      {{43, 44},
       true,
       "clue7",
       "Not ready: you have its code, but first look at the panel with this sign too, in Room 7."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    save().clear();
    for (int z : c.seen) save().set("puzzlesolved" + std::to_string(z));
    if (c.laid) save().set("i7_hit");
    go("main6");
    ASSERT_TRUE(run("frames 1"));
    go("zoom50");
    const std::string sign = std::string(L) + ".puz50_unarmed." + c.state;
    EXPECT_TRUE(run("settle\nexpect " + sign + " visible yes\nexpect " + sign + " text \"" + c.words + "\""));
  }
}

// main6's way into zoom53 stays until item 39 is in, in whichever order lock 54 is opened: opened
// first, the way is still there for the symbol, and the code the symbol then shows bears the seal
// of a place done with; once the symbol is in, the way goes.
TEST_F(Level16Play, Zoom53StaysOnMain6UntilItsOwnSymbolIsInWhateverLock54Does) {
  give({39});
  save().set("i8_hit");
  save().set("puzzlesolved54");
  go("main6");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + ".zoom53 visible yes\ntap " + L + ".zoom53\nsettle\n" +
                  "drag item:39 to " + L + ".puz53\nsettle\nexpect item:39 absent\nexpect " + L +
                  ".puz53.codespent visible yes\ntap " + L + ".downbtn2\nsettle\nexpect " + L +
                  " label main6"));
  EXPECT_TRUE(save().flag("i9_hit"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".zoom53 visible no"));
}

// zoom53's symbol, once in, shows lock 54's code; its way in stays for that code until the lock
// is open, and goes then.
TEST_F(Level16Play, Zoom53sSymbolShowsLock54sCodeUntilThatLockIsOpen) {
  give({39});
  save().set("i8_hit");
  go("main6");
  ASSERT_TRUE(run(std::string("settle\ntap ") + L + ".zoom53\nsettle\ndrag item:39 to " + L +
                  ".puz53\nsettle\nexpect " + L + ".puz53.clue visible yes\nexpect " + L +
                  ".puz53.clue text \"5 6 4 3\"\nexpect " + L + ".puz53.codespent visible no\ntap " + L +
                  ".downbtn2\nsettle\nexpect " + L + ".zoom53 visible yes\ntap " + L +
                  ".zoom53\nsettle\nexpect " + L + ".puz53.clue visible yes"));
  save().set("puzzlesolved54");
  go("main6");
  EXPECT_TRUE(run(std::string("settle\nexpect ") + L + ".zoom53 visible no"));
}

// Room 1's niches show their neighbours at their edges: the shovel let go on zoom7's copy at
// zoom9's edge goes into zoom7, as it does up close there; a player's drop there met with nothing.
TEST_F(Level16Play, TheShovelLetGoOnTheNeighboursNicheGoesInThere) {
  give({1});
  go("zoom9");
  ASSERT_TRUE(run(std::string("settle\nexpect ") + L + ".puz7 visible yes\ndrag item:1 to " + L +
                  ".puz7\nsettle\nexpect " + L + " label zoom7\nexpect item:1 absent\ntap " + L +
                  ".puz7.obj2\nsettle\nexpect item:2 present"));
  EXPECT_TRUE(save().flag("i1_hit"));
}

TEST_F(Level16Play, TheUmbrellaAndTheLeverOpenAtATapAndStayOpen) {
  for (auto [k, flag] : {std::pair<int, const char*>{1, "i40_hit"}, {3, "i42_hit"}}) {
    const std::string P = std::string(L) + ".in" + std::to_string(k), view = "iner" + std::to_string(k);
    SCOPED_TRACE(view);
    go(view);
    ASSERT_TRUE(run("settle\nexpect " + P + " frame 1\ntap " + P + "\nsettle\nexpect " + P + " frame 10"));
    EXPECT_TRUE(save().flag(flag));
    go("main1");
    ASSERT_TRUE(run("settle"));
    go(view);
    EXPECT_TRUE(run("settle\nexpect " + P + " frame 10"));
  }
}

TEST_F(Level16Play, TheSetsShowTheirPiecesAsCollectedAndTheFullSetIsAClue) {
  struct Case {
    int view;
    const char* flag;
    std::string pieces;  // where q1..q5 and the clue the full set shows stand
  };
  const Case cases[] = {{4, "i43_hit", std::string(L) + ".in4."}, {5, "i44_hit", std::string(L) + "."}};
  for (const auto& c : cases) {
    const auto& items = levels::level16::setPieces(c.view);
    const std::string view = "iner" + std::to_string(c.view);
    SCOPED_TRACE(view);
    // Four of five: those four shown, the fifth hidden, no clue.
    for (size_t q = 0; q + 1 < items.size(); ++q) save().set("obj" + std::to_string(items[q]) + "_taken");
    go(view);
    ASSERT_TRUE(run("settle\nexpect " + c.pieces + "q1 visible yes\nexpect " + c.pieces + "q5 visible no\nexpect " +
                    c.pieces + "clue visible no"));
    EXPECT_FALSE(save().flag(c.flag));
    save().set("obj" + std::to_string(items.back()) + "_taken");
    go("main1");
    ASSERT_TRUE(run("settle"));
    go(view);
    ASSERT_TRUE(run("settle\nexpect " + c.pieces + "q5 visible yes\nexpect " + c.pieces + "clue visible yes"));
    EXPECT_TRUE(save().flag(c.flag));
  }
  // iner4's set complete stands on its last frame; a tapped symbol plays with input off a while.
  go("iner4");
  const std::string P = std::string(L) + ".in4";
  ASSERT_TRUE(run("settle\nexpect " + P + " frame 2\ntap " + P + ".q2\nwait 3000"));
  EXPECT_TRUE(level()->inputLocked());
  ASSERT_TRUE(run("wait 400\nexpect " + P + ".q2 frame 1"));
  EXPECT_FALSE(level()->inputLocked());
}

TEST_F(Level16Play, TheSkullTakesTheSecondSkullThenTheSymbolAndGivesItsOwn) {
  give({35, 34});
  go("iner2");
  const std::string P = std::string(L) + ".in2";
  ASSERT_TRUE(run("settle\nexpect " + std::string(L) + ".mcHint_39 visible yes"));
  ASSERT_TRUE(run("drag item:35 to " + P + "\nsettle\nexpect " + P + " frame 1\nexpect item:35 present"));
  ASSERT_TRUE(run("drag item:34 to " + P + "\nsettle\nexpect " + P + " frame 4\nexpect item:34 absent"));
  ASSERT_TRUE(run("drag item:35 to " + P + "\nsettle\nexpect " + P + " frame 10\nexpect item:35 absent"));
  EXPECT_TRUE(run(std::string("expect ") + L + ".mcHint_39 visible no"));
  EXPECT_TRUE(run("tap " + P + ".obj48\nsettle\nexpect item:48 present"));
}

TEST_F(Level16Play, Sg1PlaysItsStoryOnceAndLeadsIntoPlay) {
  save().set("i33_hit", false);
  go("sg1");
  ASSERT_TRUE(run("wait 500\nexpect " + std::string(L) + " label sg1"));
  EXPECT_NE(level()->needClip("stg.stg1")->currentFrame(), 1);
  ASSERT_TRUE(run("wait 2000\nsettle"));
  EXPECT_TRUE(save().flag("i33_hit"));
  EXPECT_TRUE(run("expect " + std::string(L) + " label main1"));
  // Seen, it stands on its end at once.
  go("sg1");
  ASSERT_TRUE(run("frames 2\nexpect " + std::string(L) + ".stg.stg1 frame 40"));
}

TEST_F(Level16Play, Zoom68sRingIsSolvedByPlayInItsFiveSwapsAndLeadsToItsGate) {
  go("zoom68");
  ASSERT_TRUE(run("set L game1.gameMc\nsettle\nexpect ${L}.puz68.b1 frame 7\nexpect ${L}.puz68.b4 frame 4"));
  // A token that is no neighbour of the first only clears the choice, every glow out so that the
  // refusal is seen; a second press on the first does too.
  ASSERT_TRUE(run("tap ${L}.puz68.b1\nsettle"));
  EXPECT_FALSE(level()->need("puz68.b1")->glows().empty()) << "the first token chosen glows";
  ASSERT_TRUE(run("tap ${L}.puz68.b4\nsettle\nexpect ${L}.puz68.b1 frame 7\nexpect ${L}.puz68.b4 frame 4"));
  for (const char* token : {"puz68.b1", "puz68.b4"}) EXPECT_TRUE(level()->need(token)->glows().empty()) << token;
  ASSERT_TRUE(run("tap ${L}.puz68.b2\nsettle\ntap ${L}.puz68.b2\nsettle\nexpect ${L}.puz68.b2 frame 6"));
  // Neighbours swap; the reset puts the start back.
  ASSERT_TRUE(
      run("tap ${L}.puz68.b1\nsettle\ntap ${L}.puz68.b2\nsettle\nexpect ${L}.puz68.b1 frame 6\n"
          "expect ${L}.puz68.b2 frame 7\ntap ${L}.reset_btn\nsettle\nexpect ${L}.puz68.b1 frame 7"));
  EXPECT_FALSE(save().flag("puzzlesolved73"));
  ASSERT_TRUE(run("include level16/puz68.solution.walk\nwait-until ${L} label zoom33 within 3000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved73"));
  EXPECT_TRUE(save().flag("new_var4"));
}

TEST_F(Level16Play, Zoom66sTokensAreSolvedByPlayInTheMoveChallengeAndPay) {
  go("zoom66");
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\nexpect ${L}.challenge_mc visible yes\n"
          "tap ${L}.challenge_mc.accept_btn\nsettle\nexpect save 02-cryptworkle.conf tcoin 25"));
  // The spider on 52 stands at the right edge: the right arrow leaves it there, and the press counts.
  ASSERT_TRUE(
      run("expect ${L}.puz66.q52 frame 2\ntap ${L}.puz66.n2\nsettle\nexpect ${L}.puz66.q52 frame 2\n"
          "expect ${L}.chtimeText text \"14\""));
  // The reset puts the tokens back and keeps the count; the fewest presses then win with one to spare.
  ASSERT_TRUE(
      run("tap ${L}.reset_btn\nsettle\nexpect ${L}.puz66.q68 frame 1\nexpect ${L}.chtimeText text \"14\""));
  ASSERT_TRUE(run(
      "set pace 15\ninclude level16/puz66.solution.walk\nwait-until ${L} label zoom15 within 5000\nsettle\n"
      "expect save 02-cryptworkle.conf tcoin 75"));
  EXPECT_TRUE(save().flag("puzzlesolved71"));
}

// zoom66's arrows move the tokens at once and keep input on: a press a frame after another moves
// them again, and each counts.
TEST_F(Level16Play, Zoom66sArrowsMoveAtOnceAndAPressAFrameLaterMovesAgain) {
  go("zoom66");
  ASSERT_TRUE(run("set L game1.gameMc\nsettle\ntap ${L}.challenge_mc.accept_btn\nsettle"));
  // Down: the spider from 52 to 71 and the pumpkin from 60 to 65; the skull on 68 has no cell below.
  EXPECT_TRUE(
      run("tap ${L}.puz66.n3\nexpect ${L}.puz66.q71 frame 2\nexpect ${L}.puz66.q65 frame 3\n"
          "expect ${L}.puz66.q52 frame 4\nexpect ${L}.puz66.q68 frame 1"));
  // Up, a frame later: all three rise.
  EXPECT_TRUE(
      run("frames 1\ntap ${L}.puz66.n1\nexpect ${L}.puz66.q52 frame 2\nexpect ${L}.puz66.q60 frame 3\n"
          "expect ${L}.puz66.q54 frame 1\nexpect ${L}.chtimeText text \"13\""));
}

// zoom66's move challenge at its limit: presses that move nothing count, the reset keeps the count,
// then the fewest way. Solved on the last allowed press it pays; one press more and the last press
// shows the out-of-moves panel instead, and nothing is paid; the panel stays up over the gate the
// solve leads on to until it is closed.
class Level16Moves : public Level16Play, public ::testing::WithParamInterface<int> {};

TEST_P(Level16Moves, TheLastAllowedPressPaysAndThePressPastItLoses) {
  const int limit = engine::challengeRow(levels::level16::LEVEL)->moves;
  const int wasted = GetParam();
  go("zoom66");
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\ntap ${L}.challenge_mc.accept_btn\nsettle\n"
          "expect save 02-cryptworkle.conf tcoin 25"));
  for (int i = 0; i < wasted; ++i) ASSERT_TRUE(run("tap ${L}.puz66.n2\nsettle"));
  ASSERT_TRUE(run("tap ${L}.reset_btn\nsettle\nexpect ${L}.chtimeText text \"" +
                  std::to_string(limit - wasted) + "\"\nset pace 1\ninclude level16/puz66.solution.walk"));
  const bool lost = wasted + 13 > limit;
  EXPECT_EQ(bool(run("expect ${L}.out_time visible yes")), lost);
  ASSERT_TRUE(run("wait-until ${L} label zoom15 within 5000\nsettle"));
  EXPECT_TRUE(run(std::string("expect save 02-cryptworkle.conf tcoin ") + (lost ? "25" : "75")));
  EXPECT_EQ(bool(run("expect ${L}.out_time visible yes")), lost);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, Level16Moves, ::testing::Values(2, 3),
                         [](const auto& info) { return testsupport::caseName("wasted", {info.param}); });

// zoom67's countdown: the last second shows 00:01, the out-of-time panel comes on the tick that
// shows 00:00, and the rings solved after it pay nothing.
TEST_F(Level16Play, TheRingsCountdownRunsOutAtZeroAndALaterSolvePaysNothing) {
  go("zoom67");
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\ntap ${L}.challenge_mc.accept_btn\nsettle\n"
          "expect save 02-cryptworkle.conf tcoin 25"));
  int at = 0;
  for (const auto& t : testsupport::countdownTicks(engine::challengeRow(levels::level16::LEVEL)->seconds)) {
    at += t.waitMs;
    EXPECT_TRUE(run("wait " + std::to_string(t.waitMs) + "\nexpect ${L}.chtimeText text \"" + t.shows +
                    "\"\nexpect ${L}.out_time visible " + (t.panel ? "yes" : "no")))
        << at << " ms after accepting";
  }
  ASSERT_TRUE(
      run("tap ${L}.out_time.close_btn\nsettle\ninclude level16/puz67.solution.walk\n"
          "wait-until ${L} label zoom32 within 3000\nsettle\nexpect save 02-cryptworkle.conf tcoin 25"));
  EXPECT_TRUE(save().flag("puzzlesolved72"));
}

TEST_F(Level16Play, Zoom65sSymbolsGoOnlyToThePlaceUnderTheirSlotAndTheDiscKeepsItsAngleUntilANewEntry) {
  go("zoom65");
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\nexpect ${L}.puz65.q3 frame 4\nexpect ${L}.puz65.mc.r3 frame 7"));
  const auto angle = [this] { return level()->needClip("puz65.mc")->rotation(); };
  // Under the drawn angle each place stands under its own slot; the symbol goes back up the same way.
  ASSERT_TRUE(
      run("tap ${L}.puz65.q3\nexpect ${L}.puz65.q3 frame 7\nexpect ${L}.puz65.mc.r3 frame 4\n"
          "tap ${L}.puz65.q3\nexpect ${L}.puz65.mc.r3 frame 4\n"
          "tap ${L}.puz65.mc.r3\nexpect ${L}.puz65.q3 frame 4\nexpect ${L}.puz65.mc.r3 frame 7"));
  // One turn: r2 stands under q3 and takes its symbol; q2's place now is the bare angle, so q2
  // keeps its own. The turn holds the puzzle's input until it lands.
  ASSERT_TRUE(run("tap ${L}.puz65.c1\nwait 100"));
  EXPECT_FALSE(level()->need("puz65")->inputEnabled());
  EXPECT_TRUE(level()->need("downbtn2")->inputEnabled()) << "the view's other clips still answer";
  ASSERT_TRUE(
      run("wait 600\ntap ${L}.puz65.q3\nexpect ${L}.puz65.mc.r2 frame 4\ntap ${L}.puz65.q2\nexpect "
          "${L}.puz65.q2 frame 3"));
  EXPECT_DOUBLE_EQ(angle(), 60);
  // The reset puts the symbols back in their slots and leaves the disc turned.
  ASSERT_TRUE(
      run("tap ${L}.reset_btn\nsettle\nexpect ${L}.puz65.q3 frame 4\nexpect ${L}.puz65.mc.r2 frame 7"));
  EXPECT_DOUBLE_EQ(angle(), 60);
  // Left unsolved by the back button: through main12 to main2; a new entry shows the drawn angle.
  ASSERT_TRUE(run("tap ${L}.downbtn2\nsettle\nexpect ${L} label main2\ntap ${L}.zoom65\nsettle"));
  EXPECT_DOUBLE_EQ(angle(), 0);
  EXPECT_FALSE(save().flag("puzzlesolved70"));
  ASSERT_TRUE(run("include level16/puz65.walk\nwait-until ${L} label zoom8 within 3000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved70"));
  EXPECT_TRUE(save().flag("new_var1"));
}

TEST_F(Level16Play, Zoom67sRingsMarkOnlyAMatchAtTheirMeetingPlacesAndTheDiscsTurnWithRingsOneAndTwo) {
  go("zoom67");
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\ntap ${L}.challenge_mc.ignore_btn\nsettle\n"
          "expect ${L}.puz67.l2 frame 1\nexpect ${L}.puz67.c4 frame 2\nexpect ${L}.puz67.r5 frame 5"));
  const auto rotation = [this](const char* disc) {
    return level()->needClip(std::string("puz67.") + disc)->rotation();
  };
  const double m1 = rotation("m1"), m2 = rotation("m2");
  // No match at the start: the check changes nothing.
  ASSERT_TRUE(run("tap ${L}.puz67.ans\nsettle\nexpect ${L}.puz67.c4 frame 2"));
  // Four turns of ring 1 and one of ring 2 bring symbol 2 to l2 and r5: the check marks c4. Each
  // turn holds input until it lands.
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(run("tap ${L}.puz67.f1\nsettle"));
  ASSERT_TRUE(
      run("tap ${L}.puz67.f2\nsettle\nexpect ${L}.puz67.l2 frame 2\n"
          "expect ${L}.puz67.r5 frame 2\ntap ${L}.puz67.ans\nsettle\nexpect ${L}.puz67.c4 frame 7"));
  EXPECT_DOUBLE_EQ(rotation("m1"), m1 + 4 * 30);
  EXPECT_DOUBLE_EQ(rotation("m2"), m2 + 30);
  // Ring 3 carries its mark on and turns no disc.
  ASSERT_TRUE(run("tap ${L}.puz67.f3\nsettle\nexpect ${L}.puz67.c5 frame 7\nexpect ${L}.puz67.c4 frame 4"));
  EXPECT_DOUBLE_EQ(rotation("m1"), m1 + 4 * 30);
  // The reset clears every mark and leaves the discs turned.
  ASSERT_TRUE(run("tap ${L}.reset_btn\nsettle\nexpect ${L}.puz67.c5 frame 5\nexpect ${L}.puz67.c4 frame 2"));
  EXPECT_DOUBLE_EQ(rotation("m2"), m2 + 30);
  // Solved without the challenge: no pay, on through the relay to the gate.
  ASSERT_TRUE(
      run("include level16/puz67.solution.walk\nwait-until ${L} label zoom32 within 3000\nsettle\n"
          "expect save 02-cryptworkle.conf tcoin 50"));
  EXPECT_TRUE(save().flag("puzzlesolved72"));
  EXPECT_TRUE(save().flag("new_var3"));
}

TEST_F(Level16Play, Zoom69sTokensMoveByTheArrowsAndOnlyTheCheckButtonSolvesThem) {
  save().set("i8_hit");
  go("zoom69");
  ASSERT_TRUE(run("set L game1.gameMc\nsettle\nexpect ${L}.puz69.q4 frame 1\nexpect ${L}.puz69.q3 frame 2"));
  // An arrow before any pick moves nothing.
  ASSERT_TRUE(run("tap ${L}.puz69.u1\nsettle\nexpect ${L}.puz69.q4 frame 1\nexpect ${L}.puz69.q3 frame 2"));
  // Refused: a way the table lacks (right from 4) and a taken cell (left from 17 is 24's token); the
  // pressed look shows all the same and goes after 100 ms.
  ASSERT_TRUE(
      run("tap ${L}.puz69.q4\ntap ${L}.puz69.u2\nexpect ${L}.puz69.u2 frame 2\nexpect ${L}.puz69.q4 frame 1\n"
          "wait 200\nexpect ${L}.puz69.u2 frame 1\ntap ${L}.puz69.q17\ntap ${L}.puz69.u4\n"
          "expect ${L}.puz69.q17 frame 1\nexpect ${L}.puz69.q24 frame 1"));
  // A move takes the pick along: 17 up is 0, right is 18, then down to 19 and right to 5.
  ASSERT_TRUE(
      run("tap ${L}.puz69.u2\ntap ${L}.puz69.u3\ntap ${L}.puz69.u2\nexpect ${L}.puz69.q17 frame 2\n"
          "expect ${L}.puz69.q5 frame 1"));
  // The reset lays the start out again and keeps the pick: picked on 12, the token goes up to 13
  // after it without a new pick.
  ASSERT_TRUE(
      run("tap ${L}.puz69.q12\ntap ${L}.reset_btn\nsettle\nexpect ${L}.puz69.q5 frame 2\n"
          "expect ${L}.puz69.q17 frame 1\ntap ${L}.puz69.u1\nexpect ${L}.puz69.q13 frame 1\n"
          "expect ${L}.puz69.q12 frame 2\ntap ${L}.reset_btn\nsettle"));
  // The goal by the solver's presses: nothing happens until crct is tapped.
  ASSERT_TRUE(run("include level16/puz69.solution.walk\nwait 400\nexpect ${L} label zoom69"));
  EXPECT_FALSE(save().flag("puzzlesolved74"));
  ASSERT_TRUE(run("tap ${L}.puz69.crct\nexpect ${L}.puz69.crct frame 2"));
  EXPECT_TRUE(save().flag("puzzlesolved74"));
  ASSERT_TRUE(run("wait-until ${L} label zoom52 within 3000\nsettle"));
  EXPECT_TRUE(save().flag("new_var5"));
}

}  // namespace
}  // namespace level16test
