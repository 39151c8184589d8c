// Level 9 hosted by the real shell on its real package: the behaviour that is the level's own
// (the fire path, the blade bridge, main8's passage, restoring a damaged record) and its strict
// smoke test with the flags its code keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fields/languages.h"
#include "levels/level09/agamecontainer9.h"
#include "levels/level09/level09_data.h"
#include "platform/sdl/text_check.h"
#include "support/level_smoke.h"
#include "support/level_test.h"
#include "support/package_text.h"
#include "support/shell_support.h"

namespace level09test {
namespace {

using levels::level09::Agamecontainer9;
using testsupport::walkthroughPath;

const std::string ENTER_LEVEL =
    testsupport::enterLevelScript("level09", "wait-until game1.gameMc label main1 within 10000\nsettle\n");

constexpr const char* CONTINUE = R"(
tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn
settle
include level09/reenter.walk
tap game1.gameMc.btnContinue
settle
)";

class Level09Test : public testsupport::HostedLevelTest<Agamecontainer9> {
 protected:
  Level09Test() : HostedLevelTest(ENTER_LEVEL) {}
};

// The fire path's hint toggle, opened, reads whole in every language: its words show only after a
// press, so no screen as first reached sets them.
TEST_F(Level09Test, TheFirePathsOpenHintReadsWholeInEveryLanguage) {
  platform::TextCheck check;
  if (!check.ok()) GTEST_SKIP() << "no text font on this machine";
  save().set("obj_taken31");
  // The fire path's toggle and the blade bridge's, each with its own words.
  const std::pair<std::string, std::string> toggles[] = {{"main5", "ghint"}, {"main10", "main10_mc.ghint"}};
  for (const auto& [scene, toggle] : toggles) {
    go(scene);
    ASSERT_TRUE(
        run("settle\ntap game1.gameMc." + toggle + "\nsettle\nexpect game1.gameMc." + toggle + " frame 2\n"));
    // Opened, its words stand below the play bar, which is drawn over the scene.
    auto home = timeline().findQuiet("mcGamePlayUiContainer.gamePlayUI.Home_btn");
    auto opened = timeline().findQuiet(toggle + ".ghinttxt");
    ASSERT_NE(home, nullptr);
    ASSERT_NE(opened, nullptr) << scene;
    EXPECT_GE(opened->bounds().y, home->bounds().bottom()) << scene;
    for (const auto key : shell::LANGUAGE_KEYS) {
      auto words = timeline().findQuiet(toggle + ".ghinttxt");
      ASSERT_NE(words, nullptr) << scene;
      ASSERT_NE(words->asClip(), nullptr) << scene;
      app.runtime().dispatch([&] { words->asClip()->goTo(std::string(key)); });
      for (const auto& p : check.check(app.runtime().stage()))
        EXPECT_EQ(p.path.find("ghinttxt"), std::string::npos)
            << scene << " " << key << ": \"" << p.text << "\" " << p.problem;
    }
  }
}

TEST_F(Level09Test, TheFirePathFailsWithoutCountingAndASavedCheckpointCannotStep) {
  save().set("obj_taken31");
  go("main5");
  // A step while the fire burns: the panel with endless lives, nothing counted.
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.main3 visible no
wait-until game1.gameMc.s1 frame 20..40 within 3000
tap game1.gameMc.n1
expect game1.gameMc.txt visible yes
expect game1.gameMc.txt.lifeCoins text "∞"
expect game1.gameMc.q1 frame 2
)"));
  EXPECT_EQ(save().count("pathtrap", 0), 0);
  // Walk into spot 5: its checkpoint is saved; continued, the walker stands there but cannot step
  // until the walk from spot 1 has set the step flags again.
  ASSERT_TRUE(run(R"(
tap game1.gameMc.txt.tryagain
wait-until game1.gameMc.s1 frame 1..8 within 3000
tap game1.gameMc.n1
wait 600
wait-until game1.gameMc.s1 frame 1..8 within 3000
tap game1.gameMc.n1
wait 600
wait-until game1.gameMc.s1 frame 1..8 within 3000
tap game1.gameMc.n4
wait 600
expect game1.gameMc.q5 frame 2
)"));
  EXPECT_TRUE(save().flag("puzzlesolved85"));
  ASSERT_TRUE(run(std::string(CONTINUE) + R"(
expect game1.gameMc label main5
expect game1.gameMc.q5 frame 2
wait-until game1.gameMc.s1 frame 1..8 within 3000
tap game1.gameMc.n2
expect game1.gameMc.txt visible yes
tap game1.gameMc.txt.tryagain
expect game1.gameMc.q1 frame 2
)"));
}

// A far stone's panel covers itself again as the walker leaves the stone: open, a tap on it led into
// its close-up, and back from there the walker stood on that stone without a step.
TEST_F(Level09Test, AFarStonesPanelClosesAsTheWalkerLeavesIt) {
  save().set("obj_taken31");
  go("main5");
  const std::string step = "wait-until game1.gameMc.s1 frame 1..8 within 3000\ntap game1.gameMc.";
  ASSERT_TRUE(run("settle\n" + step + "n1\nwait 600\n" + step + "n1\nwait 600\n" + step +
                  "n4\nwait 600\nexpect game1.gameMc.q5 frame 2\nexpect game1.gameMc.zoom47 tappable yes\n" +
                  step +
                  "n2\nwait 600\nexpect game1.gameMc.q3 frame 2\nexpect game1.gameMc.tip1 visible yes\n"
                  "expect game1.gameMc.zoom47 tappable no\n"));
}

// The fire path defused stands green for good: each return to it says the fire is out, a while;
// burning, or over, it says nothing of the kind.
TEST_F(Level09Test, TheDefusedFirePathSaysTheFireIsOut) {
  save().set("obj_taken31");
  go("main5");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.fireout visible no\n"));
  save().set("i32_hit");
  go("main3");
  go("main5");
  ASSERT_TRUE(
      run("wait 200\nexpect game1.gameMc.fireout seen yes\nexpect game1.gameMc.fireout text "
          "\"The fire is out: the lamps stay green now, so every step counts.\"\n"));
  // Over the flames it speaks of, clear of the fireplace, where it read as the fireplace's fire.
  EXPECT_FALSE(timeline().findQuiet("fireout")->bounds().overlaps(timeline().findQuiet("zoom64")->bounds()));
  ASSERT_TRUE(run("wait 4500\nexpect game1.gameMc.fireout visible no\n"));
  save().set("door1");
  go("main3");
  go("main5");
  EXPECT_TRUE(run("settle\nexpect game1.gameMc.fireout visible no\n"));
}

// What the player reads the fire path by: the fire drawn only on the frames a step fails on, and a
// stone the walker has left bare of its walk's mark, after a step and after a try again.
TEST_F(Level09Test, TheFireBurnsExactlyWhenAStepFailsAndAStoneLeftIsBare) {
  save().set("obj_taken31");
  go("main5");
  ASSERT_TRUE(run(R"(
settle
wait-until game1.gameMc.s1 frame 2..8 within 3000
expect game1.gameMc.s1.fire visible no
expect game1.gameMc.s2.fire visible no
tap game1.gameMc.n1
wait 600
expect game1.gameMc.txt visible no
expect game1.gameMc.q2 frame 2
expect game1.gameMc.q1.mc.step visible no
wait-until game1.gameMc.s1 frame 17..40 within 3000
expect game1.gameMc.s1.fire visible yes
expect game1.gameMc.s2.fire visible yes
tap game1.gameMc.n1
expect game1.gameMc.txt visible yes
tap game1.gameMc.txt.tryagain
expect game1.gameMc.q1 frame 2
expect game1.gameMc.q1.mc.step visible no
)"));
}

// The fire's lamp is lit again, large, in the middle of the arrows and with them, keeping the
// fire's time: green only on frames a press counts on (amber on its last ones), red while the fire
// burns.
TEST_F(Level09Test, TheArrowsLampKeepsTheFiresTime) {
  go("main5");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.n1 visible no\nexpect game1.gameMc.padlamp visible no\n"))
      << "asleep, no arrows and no lamp";
  save().set("obj_taken31");
  go("main6");
  go("main5");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.padlamp seen yes\n"));
  platform::Rect cross;
  for (int k = 1; k <= 4; ++k) cross = cross.united(timeline().findQuiet("n" + std::to_string(k))->bounds());
  auto lamp = timeline().findQuiet("padlamp")->asClip();
  ASSERT_NE(lamp, nullptr);
  EXPECT_TRUE(lamp->bounds().contains(cross.x + cross.w / 2, cross.y + cross.h / 2));
  auto fire = timeline().findQuiet("s1")->asClip();
  ASSERT_NE(fire, nullptr);
  int greens = 0;
  for (int f = 1; f <= fire->totalFrames(); ++f) {
    app.runtime().dispatch([&] {
      fire->stop();
      fire->goTo(f);
    });
    ASSERT_TRUE(run("frames 1\n"));
    std::vector<uint32_t> lit;
    for (const auto& c : lamp->children())
      if (auto shape = std::dynamic_pointer_cast<platform::Shape>(c); shape && shape->visible())
        lit.push_back(shape->def().fill);
    ASSERT_EQ(lit.size(), 1u) << "frame " << f;
    const bool counts = f <= levels::level09::PATH_SAFE_LAST;
    if (lit[0] == 0x3FC08E) ++greens;
    EXPECT_TRUE(counts ? lit[0] != 0xB23A3A : lit[0] == 0xB23A3A) << "frame " << f << std::hex << " " << lit[0];
  }
  EXPECT_GT(greens, 0);
}

// The arrows' lamp stays green long enough to press by eye: timed on the running fire, its green
// stands at least 0.6 s of every cycle, and a press while it is green walks.
TEST_F(Level09Test, TheArrowsLampStaysGreenLongEnoughToPressByEye) {
  save().set("obj_taken31");
  go("main6");
  go("main5");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.padlamp seen yes\n"));
  auto lamp = timeline().findQuiet("padlamp")->asClip();
  ASSERT_NE(lamp, nullptr);
  auto green = [&lamp] {
    for (const auto& c : lamp->children())
      if (auto shape = std::dynamic_pointer_cast<platform::Shape>(c); shape && shape->visible())
        return shape->def().fill == 0x3FC08E;
    return false;
  };
  constexpr int STEP_MS = 10;
  int run_ms = 0, longest = 0, cycles = 0;
  bool was = green();
  for (int t = 0; t < 7000 && cycles < 2; t += STEP_MS) {
    ASSERT_TRUE(run("wait " + std::to_string(STEP_MS) + "\n"));
    const bool now = green();
    if (now && was) run_ms += STEP_MS;
    if (!now && was) {
      longest = std::max(longest, run_ms);
      ++cycles;
    }
    if (now && !was) run_ms = 0;
    was = now;
  }
  ASSERT_EQ(cycles, 2) << "the lamp never turned green and back";
  EXPECT_GE(longest, 600);
  ASSERT_TRUE(run("wait-until game1.gameMc.s1 frame 1..2 within 4000\ntap game1.gameMc.n1\nwait 600\n"
                  "expect game1.gameMc.q2 frame 2\nexpect game1.gameMc.txt visible no\n"));
}

// A raised blade warns for its last half second before it drops on the ledges it spans, and
// never while it is down or long before.
TEST_F(Level09Test, ARaisedBladeWarnsHalfASecondBeforeItDrops) {
  go("main10");
  ASSERT_TRUE(run("settle\n"));
  auto blade = timeline().findQuiet("main10_mc.l1")->asClip();
  auto man = timeline().findQuiet("main10_mc.man");
  ASSERT_NE(blade, nullptr);
  const int frames = blade->totalFrames();
  std::vector<bool> down, warns;
  for (int f = 1; f <= frames; ++f) {
    app.runtime().dispatch([&] {
      blade->stop();
      blade->goTo(f);
    });
    down.push_back(timeline().findQuiet("main10_mc.l1.hit")->bounds().overlaps(man->bounds()));
    auto warn = timeline().findQuiet("main10_mc.l1.warn");
    warns.push_back(warn && warn->visible());
  }
  constexpr int HALF_SECOND = 15;
  for (int f = 0; f < frames; ++f) {
    // Frames from f until the blade next stands down.
    int until = 0;
    while (until < frames && !down[size_t((f + until) % frames)]) ++until;
    const bool due = !down[size_t(f)] && until <= HALF_SECOND;
    EXPECT_EQ(warns[size_t(f)], due) << "frame " << f + 1 << ", down in " << until;
  }
}

// The gold dials open on their code alone: the urn beside them draws it, as the dials must stand,
// in its close-up and in the room, where it stays once the urn's ball is taken and its close-up
// is gone.
TEST_F(Level09Test, TheUrnBesideTheGoldDialsDrawsTheirCode) {
  const struct {
    const char* view;
    const char* dial;
    bool ballTaken;
  } places[] = {{"zoom24", "dial", false}, {"main3", "urncode", true}};
  for (const auto& at : places) {
    if (at.ballTaken) save().set("obj_taken21");
    go(at.view);
    std::string script = "settle\n";
    if (at.ballTaken) script += "expect game1.gameMc.zoom24 visible no\n";
    for (std::size_t k = 0; k < levels::level09::DIALS23.size(); ++k) {
      const std::string dial = std::string("game1.gameMc.") + at.dial + std::to_string(k + 1);
      script += "expect " + dial + " frame " + std::to_string(levels::level09::DIALS23[k]) + "\nexpect " +
                dial + " seen yes\n";
    }
    ASSERT_TRUE(run(script)) << at.view << (at.ballTaken ? " with its ball taken" : "");
  }
}

// Room 3's wave switches say what a tap on them does, under them and clear of them: taken for a
// lock, their code went unread.
TEST_F(Level09Test, TheWaveSwitchesSayATapShowsTheirDigits) {
  go("zoom28");
  std::string script =
      "settle\nexpect game1.gameMc.rule28 seen yes\n"
      "expect game1.gameMc.rule28 text \"Tap each switch: it flips up and shows its digit of a "
      "code.\"\n";
  for (int k = 1; k <= 4; ++k)
    script += "expect game1.gameMc.puzz28.q" + std::to_string(k) + " tappable yes\n";
  script += "tap game1.gameMc.puzz28.q3\nexpect game1.gameMc.puzz28.q3.digit seen yes\n";
  EXPECT_TRUE(run(script));
}

// The lever set in its slot does not drag: while it waits its words say a tap pulls it, and a tap
// does, opening the wall.
TEST_F(Level09Test, ThePlacedLeverSaysATapPullsIt) {
  save().set("i19_hit");
  go("zoom22");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.puzz22 frame 5\nexpect game1.gameMc.puzz22.pullwords seen yes\n"
          "tap game1.gameMc.puzz22\nwait-until game1.gameMc label main1 within 5000\n"));
  EXPECT_TRUE(save().flag("puzzlesolved22"));
}

// An Open pressed before the code can open says so, for as long as a player reads it: the chests
// still waiting for their clue blink their sign of what they wait for (no refusal: it read as a
// wrong code), and the gold dials set wrong show the lock's refusal.
TEST_F(Level09Test, AnOpenThatCannotOpenSaysWhy) {
  for (const char* n : {"11", "15"}) {
    go(std::string("zoom") + n);
    const std::string clip = std::string("game1.gameMc.puzz") + n;
    ASSERT_TRUE(run("settle\nexpect " + clip + "_unarmed seen yes\ntap game1.gameMc.lock1\nexpect " + clip +
                    "_unarmed blinking yes\nexpect " + clip + "_refused visible no"))
        << n;
  }
  go("zoom23");
  const std::string sign = "game1.gameMc.puzz23_refused";
  ASSERT_TRUE(run("settle\nexpect " + sign + " visible no\ntap game1.gameMc.lock1\nexpect " + sign +
                  " seen yes\nwait 2000\nexpect " + sign + " visible yes\nwait 1000\nexpect " + sign +
                  " visible no"));
  EXPECT_FALSE(save().flag("puzzlesolved23"));
}

// Each gold dial turns at a press on it as at one on its button: the big numbered discs read as the
// buttons. Three presses in all, on a dial or its button, show their sum on each.
TEST_F(Level09Test, AGoldDialTurnsAtAPressOnItAsOnItsButton) {
  go("zoom23");
  const std::string clip = "game1.gameMc.puzz23.";
  ASSERT_TRUE(run("settle\ntap " + clip + "c1\nsettle\nexpect " + clip + "c1 frame 2\ntap " + clip +
                  "b1\nsettle\nexpect " + clip + "c1 frame 3\ntap " + clip + "c3\nsettle\nexpect " + clip +
                  "c3 frame 2\nexpect " + clip + "c2 frame 1\n"));
  EXPECT_FALSE(save().flag("puzzlesolved23"));
}

// The ball door says what it takes before a ball is in: its hint is there from the start, and
// opens on the door's own card.
TEST_F(Level09Test, TheBallDoorShowsItsHintBeforeAnyBall) {
  go("zoom40");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.mcHint_18 seen yes\ntap game1.gameMc.mcHint_18\nsettle\n"
          "expect game1.gameMc.mcHintContainer frame 18"));
}

// The tile wheel asleep until its scroll is read says what wakes it, and says nothing once awake;
// awake, it says its rule and goal under its goal card, clear of the board, the goal, the way back
// and the challenge's countdown.
TEST_F(Level09Test, TheSleepingTileWheelSaysWhatWakesIt) {
  go("zoom64");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puzz64_unarmed seen yes\nexpect game1.gameMc.rule visible no\n"));
  save().set("puzzlesolvedin5");
  go("main5");
  go("zoom64");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.puzz64_unarmed visible no\nexpect game1.gameMc.rule seen yes\n"));
  const auto rule = timeline().findQuiet("rule")->bounds();
  for (const char* other : {"puzz64", "goal", "downbtn2", "time_pnl", "chtimeText", "skip_btn", "mcVideo_06"}) {
    auto o = timeline().findQuiet(other);
    ASSERT_NE(o, nullptr) << other;
    EXPECT_FALSE(rule.overlaps(o->bounds())) << other;
  }
}

// Each wheel of sockets bears its sign on a plate beside it, seen whole: drawn high on the wheel's
// face, it stood behind the top socket of the wheel's copy.
TEST_F(Level09Test, EachSocketWheelsSignStandsClearOfItsSockets) {
  for (const auto& [scene, wheels] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"main1", {"zoom7", "zoom20", "zoom21"}}, {"main5", {"zoom45"}}}) {
    go(scene);
    for (const auto& wheel : wheels)
      EXPECT_TRUE(run("settle\nexpect game1.gameMc." + wheel + "_mark seen yes\n")) << wheel;
  }
}

// The code the brush reveals on Room 4's moon seal stands on a code plate over the seal, bearing
// the moon of its lock and that lock's room, once the brush is in; before, the plate shows nothing.
TEST_F(Level09Test, TheRevealedCodesStandOnAPlateOnceRevealed) {
  // The brush's code on the moon wheel, the wave switches' once all are up, Room 6's star niche's
  // once board 81 has opened it.
  const struct {
    const char *view, *plate, *flag, *code, *back;
  } plates[] = {{"zoom35", "code35", "i26_hit", "1221 2111", "main4"},
                {"zoom28", "code28", "puzzlesolved28", "8672", "main3"},
                {"zoom57", "code57", "puzzlesolved81", "10 · 8 · 6 · 9", "main6"}};
  for (const auto& p : plates) {
    const std::string plate = std::string("game1.gameMc.") + p.plate;
    go(p.view);
    ASSERT_TRUE(run("settle\nexpect " + plate + " visible no\n")) << p.plate;
    save().set(p.flag);
    go(p.back);
    go(p.view);
    ASSERT_TRUE(run("settle\nexpect " + plate + " seen yes\nexpect " + plate + ".clue text \"" + p.code +
                    "\"\n" + "screenshot l9-" + p.plate + ".png\n"))
        << p.plate;
    auto code = timeline().findQuiet(std::string(p.plate) + ".clue");
    ASSERT_NE(code, nullptr);
    // Large enough to read: the code's line stands at least 40 px high on the stage (on the seal's
    // face it stood 15).
    EXPECT_GE(code->bounds().h, 40) << p.plate;
  }
}

// Item 25's paper, opened, says what its four numbered stones are: the eye lock's places.
TEST_F(Level09Test, TheEyeLocksPaperSaysWhatItsStonesAre) {
  ASSERT_TRUE(give(25, "obj_taken25"));
  go("iner4");
  ASSERT_TRUE(
      run("settle\ntap game1.gameMc.in4_mc\nwait-until game1.gameMc.in4_mc frame 10 within 3000\n"
          "expect game1.gameMc.in4_mc.use seen yes\nexpect game1.gameMc.in4_mc.use text "
          "\"The eye lock's code: one digit on each eye box, in this order.\"\nscreenshot l9-iner4.png\n"));
}

// What a niche hands out stands in its middle as large as the close-up's other items: at the
// niche's left edge, 20 px across, it was missed.
TEST_F(Level09Test, ANichesRewardStandsInItsMiddleLargeEnoughToSee) {
  const struct {
    const char *solved, *back, *view, *niche, *item;
  } niches[] = {{"puzzlesolved61", "main1", "zoom8", "puzz8", "obj8"},
                {"puzzlesolved62", "main4", "zoom39", "puzz39", "obj29"},
                {"puzzlesolved64", "main5", "zoom46", "puzz46", "obj31"},
                {"puzzlesolved83", "main9", "zoom77", "puzz77", "obj49"}};
  for (const auto& n : niches) {
    save().set(n.solved);
    go(n.back);
    go(n.view);
    const std::string item = std::string(n.niche) + "." + n.item;
    ASSERT_TRUE(run("settle\nexpect game1.gameMc." + item + " seen yes\n")) << n.view;
    auto niche = timeline().findQuiet(n.niche);
    auto prize = timeline().findQuiet(item);
    ASSERT_TRUE(niche && prize) << n.view;
    const auto nb = niche->bounds(), pb = prize->bounds();
    EXPECT_GE(pb.h, 40) << n.view;
    EXPECT_NEAR(pb.x + pb.w / 2, nb.x + nb.w / 2, 12) << n.view;
  }
}

// Room 1's moon dial, up close, names at a tap the lever it takes (its held form once the lever is in
// the bag); the wooden door, shut until the lever is pulled, says at a tap that it opens later.
TEST_F(Level09Test, TheMoonDialNamesItsLeverAndTheShutDoorSaysSo) {
  ASSERT_TRUE(run(R"(
settle
tap game1.gameMc.main1_mc
expect game1.gameMc.main1_mc_waiting seen yes
screenshot l9-door-shut.png
wait 3000
expect game1.gameMc.main1_mc_waiting visible no
tap game1.gameMc.zoom22
wait 1000
settle
expect game1.gameMc label zoom22
tap game1.gameMc.puzz22
expect game1.gameMc.puzz22_waiting seen yes
screenshot l9-dial-takes.png
)"));
  // Open, the door leads on at a tap.
  save().set("puzzlesolved22");
  go("main2");
  go("main1");
  EXPECT_TRUE(run("settle\ntap game1.gameMc.main1_mc.main3\nsettle\nexpect game1.gameMc label main3\n"));
}

// The single-item places of the level name at a tap what they take and where it is found: Room 4's
// empty moon wheel said nothing, and players tried its brush on the sand drifts.
TEST_F(Level09Test, ThePlacesOfOneItemNameItAndItsRoom) {
  const struct {
    const char *view, *place, *room;
  } places[] = {{"zoom22", "puzz22", "Room 1"}, {"zoom35", "puzz35", "Room 4"}};
  for (const auto& p : places) {
    go(p.view);
    const std::string sign = std::string("game1.gameMc.") + p.place + "_waiting";
    EXPECT_TRUE(run(std::string("settle\ntap game1.gameMc.") + p.place + "\nexpect " + sign +
                    " seen yes\nexpect " + sign + " text \"It takes this item. Find it in: " + p.room +
                    ".\"\n"))
        << p.place;
  }
  // A wrong item dropped on the moon wheel is refused with the same words.
  go("zoom35");
  ASSERT_TRUE(give(19, "obj_taken19"));
  EXPECT_TRUE(
      run("settle\ndrag item:19 to game1.gameMc.puzz35\nexpect game1.gameMc.puzz35_refused seen yes\n"
          "expect game1.gameMc.puzz35_refused.words text \"It takes this item. Find it in: Room 4.\"\n"));
}

// A set of holes refuses an item of another set with the items it takes and their rooms: the
// wheels of Room 1 take a kind each, and a bare disc at Room 3's ring door read as "not yet".
TEST_F(Level09Test, ASetRefusesAnotherSetsItemNamingTheItemsItTakes) {
  const struct {
    const char *view, *set;
    int item;
    const char* words;
  } drops[] = {{"zoom7", "puzz7", 9, "It takes these items. Find them in: Room 1, Room 2."},
               {"zoom20", "puzz20", 1, "It takes these items. Find them in: Room 1, Room 2."},
               {"zoom21", "puzz21", 7, "It takes these items. Find them in: Room 1, Room 2."},
               {"zoom40", "puzz40", 20, "It takes these items. Find them in: Room 3, Room 4."}};
  for (const auto& d : drops) {
    go(d.view);
    ASSERT_TRUE(give(d.item, "obj_taken" + std::to_string(d.item))) << d.set;
    const std::string refused = std::string("game1.gameMc.") + d.set + "_refused";
    EXPECT_TRUE(run("settle\ndrag item:" + std::to_string(d.item) + " to game1.gameMc." + d.set +
                    "\nexpect " + refused + " seen yes\nexpect " + refused + ".words text \"" + d.words +
                    "\"\nwait 3000\n"))
        << d.set;
  }
}

// The fire path asleep (its arrows not out before item 31 is taken) answers a tap on any stone,
// the walker's included, with what wakes it; awake, a tap on a stone shows nothing.
TEST_F(Level09Test, TheSleepingFirePathSaysWhatWakesIt) {
  go("main5");
  // At the arrival, before any tap, the sign says what wakes the path; it goes a while later.
  ASSERT_TRUE(run(
      "wait 200\nexpect game1.gameMc.q1_waiting seen yes\nscreenshot l9-path-asleep-arrival.png\n"
      "wait 4100\nexpect game1.gameMc.q1_waiting visible no\nsettle\nexpect game1.gameMc.n1 visible no\n"));
  for (const char* stone : {"q1", "q3", "q6"}) {
    const std::string sign = std::string("game1.gameMc.") + stone + "_waiting";
    EXPECT_TRUE(run("tap game1.gameMc." + std::string(stone) + "\nexpect " + sign +
                    " seen yes\nwait 3000\nexpect " + sign + " visible no\n"))
        << stone;
  }
  ASSERT_TRUE(run("tap game1.gameMc.q1\nscreenshot l9-path-asleep.png\nwait 3000\n"));
  save().set("obj_taken31");
  go("main3");
  go("main5");
  EXPECT_TRUE(
      run("settle\nexpect game1.gameMc.n1 visible yes\nexpect game1.gameMc.q1_waiting visible no\ntap "
          "game1.gameMc.q1\n"
          "expect game1.gameMc.q1_waiting visible no\n"));
}

// Room 1's window once its scroll is taken (its copy's hot-spot hidden) and Room 9's sand drift
// answer a tap on themselves: the room stays and the place says it holds nothing.
TEST_F(Level09Test, ASpentWindowAndTheSandDriftSayTheyHoldNothing) {
  save().set("obj_taken8");
  const struct {
    const char* room;
    const char* place;
  } places[] = {{"main1", "plain8"}, {"main9", "plainsand"}};
  for (const auto& p : places) {
    go("main2");
    go(p.room);
    const std::string place = std::string("game1.gameMc.") + p.place;
    EXPECT_TRUE(run("settle\ntap " + place + "\nexpect " + place +
                    "_waiting seen yes\nexpect game1.gameMc label " + p.room + "\nwait 3000\nexpect " +
                    place + "_waiting visible no\n"))
        << p.place;
  }
}

// Room 4's sand drifts looked made for the brush: a tap on either, and the brush let go on it,
// name the moon disc it is for, the brush kept, the sign clear of the strip.
TEST_F(Level09Test, RoomFoursSandDriftsNameTheDiscTheBrushIsFor) {
  go("main4");
  ASSERT_TRUE(give(26, "obj_taken26"));
  const std::string words = "Only sand here. The brush is for the moon disc on this room's wall.";
  for (const char* drift : {"plainsand4", "plainsand4crate"}) {
    const std::string place = std::string("game1.gameMc.") + drift;
    EXPECT_TRUE(run("settle\ntap " + place + "\nexpect " + place + "_waiting seen yes\nexpect " + place +
                    "_waiting text \"" + words +
                    "\"\nexpect game1.gameMc label main4\nwait 3500\n"
                    "drag item:26 to " +
                    place + "\nexpect " + place + "_refused seen yes\nexpect " + place + "_refused text \"" +
                    words + "\"\nexpect item:26 present\n"))
        << drift;
    auto sign = timeline().findQuiet(std::string(drift) + "_refused");
    ASSERT_NE(sign, nullptr) << drift;
    EXPECT_LE(sign->bounds().right(), level()->views().strip.left() + 0.5) << drift << ": under the strip";
    ASSERT_TRUE(run("wait 3500\n"));
  }
}

// Room 5's name plate stands apart from every part of the fire path, awake: lying against its
// first stone, corner to corner, the plate and the path read as one.
TEST_F(Level09Test, RoomFivesPlateStandsApartFromTheFirePath) {
  save().set("obj_taken31");
  go("main5");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.roomname seen yes\nexpect game1.gameMc.n1 visible yes\n"));
  const platform::Rect plate = timeline().findQuiet("roomname")->bounds();
  auto gap = [&plate](const platform::Rect& b) {
    const double dx = std::max({0.0, b.x - plate.right(), plate.x - b.right()});
    const double dy = std::max({0.0, b.y - plate.bottom(), plate.y - b.bottom()});
    return std::hypot(dx, dy);
  };
  for (const char* part :
       {"q1", "q2", "q3", "q4", "q5", "q6", "n1", "n2", "n3", "n4", "ghint", "rules", "s1", "s2"}) {
    auto p = timeline().findQuiet(part);
    ASSERT_NE(p, nullptr) << part;
    EXPECT_GE(gap(p->bounds()), 12) << part;
  }
}

// The far stones' covered panels say at a tap what they wait for while they wait, and only then.
TEST_F(Level09Test, TheCoveredPanelsOfTheFarStonesSayWhatTheyWaitFor) {
  save().set("obj_taken31");
  const struct {
    const char* tip;
    const char* flag;
  } covers[] = {{"tip2", "obj_taken32"}, {"tip3", "i32_hit"}};
  for (const auto& c : covers) {
    go("main3");
    go("main5");
    const std::string tap =
        std::string("settle\ntap game1.gameMc.") + c.tip + "\nexpect game1.gameMc." + c.tip + "_waiting ";
    EXPECT_TRUE(run(tap + "seen yes\nwait 3000\n")) << c.tip << " waiting";
    save().set(c.flag);
    go("main3");
    go("main5");
    EXPECT_TRUE(run(tap + "visible no\n")) << c.tip << " with " << c.flag;
  }
}

// The fire path's rules stand on a card shown at a tap on its button, not over the room: the way
// back's plate stays seen and tappable; a tap on the card or the button again puts it away.
TEST_F(Level09Test, TheFirePathsRulesComeOnACardAtATap) {
  go("main5");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.firerule visible no
expect game1.gameMc.firewords visible no
expect game1.gameMc.main3 tappable yes
tap game1.gameMc.rules
expect game1.gameMc.firerule seen yes
expect game1.gameMc.firewords seen yes
screenshot l9-rule-card.png
tap game1.gameMc.firewords
expect game1.gameMc.firerule visible no
expect game1.gameMc.firewords visible no
tap game1.gameMc.rules
expect game1.gameMc.firewords seen yes
tap game1.gameMc.rules
expect game1.gameMc.firewords visible no
)"));
}

// Room 4's lock counts the code its four clue close-ups share only once the scroll found in Room 4 is
// opened in the bag: its sign says so after they are read, and goes once the scroll is open.
TEST_F(Level09Test, TheSharedCodesSignAsksForTheScrollStillUnopened) {
  auto pkg = testsupport::levelPackage("level09/Cryptwork9.pkg");
  ASSERT_TRUE(pkg);
  const std::string words = testsupport::unarmedWords(*pkg, "Level9", "zoom34", "puzz34");
  EXPECT_NE(words.find("open this item in your bag (found in this room)"), std::string::npos) << words;
  EXPECT_TRUE(waitsOnlyFor("zoom34", "puzz34", "zoom30",
                           {"puzzlesolved30", "puzzlesolved31", "puzzlesolved32", "puzzlesolved33"},
                           "puzzlesolvedin4"));
}

// A first start in Arabic: the words the level's views draw of their own read in the player's
// language from the first arrival.
std::string inArabic(std::string script) {
  return script.replace(script.find("langPicker.l1"), 13, "langPicker.l2");
}
class Level09ArabicTest : public testsupport::HostedLevelTest<Agamecontainer9> {
 protected:
  Level09ArabicTest() : HostedLevelTest(inArabic(ENTER_LEVEL)) {}
};

TEST_F(Level09ArabicTest, TheWaitingSignsAndTheFirePlateReadInThePlayersLanguage) {
  save().set("i19_hit");  // the lever set in its slot, waiting for its tap
  for (const auto& [view, sign] :
       std::vector<std::pair<std::string, std::string>>{{"zoom11", "puzz11_unarmed"},
                                                        {"zoom64", "puzz64_unarmed"},
                                                        {"main5", "firewords"},
                                                        {"main5", "firerule"},
                                                        {"zoom22", "puzz22.pullwords"},
                                                        {"zoom81", "rule"},
                                                        {"zoom83", "rule"}}) {
    go(view);
    EXPECT_TRUE(run("settle\nexpect game1.gameMc." + sign + " label arabic")) << view;
  }
}

TEST_F(Level09Test, TheBladeBridgeCountsFallsBringsItsSkipAndEndsItsCheckOnLeaving) {
  save().setCount("gtrapcount1", 2);
  go("main10");
  ASSERT_TRUE(run(R"(
settle
expect game1.gameMc.main10_mc.tskip1 visible no
expect game1.gameMc.main10_mc.txt.Rlife visible no
wait-until game1.gameMc.main10_mc.l1 frame 16..18 within 4000
tap game1.gameMc.main10_mc.jump2
wait 1000
expect game1.gameMc.main10_mc.man label a1
tap game1.gameMc.main10_mc.jump1
wait-until game1.gameMc.main10_mc.l1 frame 1..10 within 4000
wait 100
expect game1.gameMc.main10_mc.txt visible yes
expect game1.gameMc.main10_mc.man label a1
expect game1.gameMc.main10_mc.tskip1 visible yes
)"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 3);
  EXPECT_TRUE(level()->jumpCheckRunning());
  go("main9");
  ASSERT_TRUE(run("wait 10"));
  EXPECT_FALSE(level()->jumpCheckRunning());
  go("main10");
  ASSERT_TRUE(
      run("settle\nexpect game1.gameMc.main10_mc.tskip1 visible yes\ntap game1.gameMc.main10_mc.tskip1\n"
          "wait 150\nexpect game1.gameMc label main9"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 3) << "the skip costs nothing";
}

// Behind the fall's panel the bridge stands still: no blade moves and a hop press takes no hop,
// until the try button sets both going again.
TEST_F(Level09Test, TheBladeBridgeStandsStillBehindItsFallsPanel) {
  go("main10");
  ASSERT_TRUE(run(R"(
settle
wait-until game1.gameMc.main10_mc.l1 frame 16..18 within 4000
tap game1.gameMc.main10_mc.jump1
wait-until game1.gameMc.main10_mc.l1 frame 1..10 within 4000
wait 100
expect game1.gameMc.main10_mc.txt visible yes
)"));
  auto blades = [this] {
    std::vector<int> frames;
    for (int k = 1; k <= 6; ++k)
      frames.push_back(timeline().findQuiet("main10_mc.l" + std::to_string(k))->asClip()->currentFrame());
    return frames;
  };
  const auto still = blades();
  ASSERT_TRUE(
      run("tap game1.gameMc.main10_mc.jump1\nwait 1000\nexpect game1.gameMc.main10_mc.man label a1\n"
          "expect game1.gameMc.main10_mc.man frame 1\n"));
  EXPECT_EQ(blades(), still);
  ASSERT_TRUE(run("tap game1.gameMc.main10_mc.txt.tryagain\nwait 500\n"));
  EXPECT_NE(blades(), still);
}

TEST_F(Level09Test, TheBladeThatCountsForTheNextHopIsMarkedOnEveryStand) {
  // Each blade spans two ledges: only the one that refuses the next hop wears its halo.
  auto halos = [](int ahead) {
    std::string lines;
    for (int k = 1; k <= 6; ++k)
      lines += "expect game1.gameMc.main10_mc.l" + std::to_string(k) + ".next visible " +
               (k == ahead ? "yes" : "no") + "\n";
    return lines;
  };
  go("main10");
  ASSERT_TRUE(run("settle\n" + halos(1))) << "on entry";
  ASSERT_TRUE(
      run("wait-until game1.gameMc.main10_mc.l1 frame 16..18 within 4000\ntap game1.gameMc.main10_mc.jump1\n"
          "wait 950\nexpect game1.gameMc.main10_mc.man label a2\n" +
          halos(2)))
      << "after a landing";
  ASSERT_TRUE(
      run("wait-until game1.gameMc.main10_mc.l1 frame 1..10 within 4000\nwait 100\n"
          "expect game1.gameMc.main10_mc.txt visible yes\nexpect game1.gameMc.main10_mc.man label a1\n" +
          halos(1)))
      << "after a fall";
}

// Solved, the ring board bears its seal and the words of the door it opened while it waits, long
// enough to read, to send the player on, and its object in Room 3 bears one from then on: its
// passage alone left the player unsure it was done and what it gave.
TEST_F(Level09Test, TheRingBoardSolvedBearsItsSealUpCloseAndInRoomThree) {
  go("main3");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.zoom63_done visible no\n"));
  go("zoom63");
  // Its solution without the last settle, which would wait out the passage.
  std::ifstream in(walkthroughPath("level09/puzz63.solution.walk"));
  std::string line, moves;
  while (std::getline(in, line))
    if (line.rfind("tap ", 0) == 0) moves += (moves.empty() ? "" : "settle\n") + line + "\n";
  ASSERT_FALSE(moves.empty());
  ASSERT_TRUE(run("set L game1.gameMc\nsettle\nexpect ${L}.puzz63.done visible no\nexpect ${L}.puzz63.opened visible no\n" +
                  moves +
                  "wait 800\nexpect ${L} label zoom63\nexpect ${L}.puzz63.done seen yes\n"
                  "expect ${L}.puzz63.opened seen yes\nwait 1000\nexpect ${L} label zoom63\n"
                  "wait-until ${L} label zoom40 within 3000\n"));
  go("main3");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.zoom63_done seen yes\n"));
}

// The button due on each ledge wears a halo, and a press that takes no hop says why: the other
// button is due there, or the blade ahead is down. Refused in silence, the press read as dead.
TEST_F(Level09Test, APressThatTakesNoHopSaysWhyAndTheDueButtonIsMarked) {
  const std::string J = "game1.gameMc.main10_mc.";
  auto due = [&J](int button) {
    return "expect " + J + "due1 visible " + (button == 1 ? "yes" : "no") + "\nexpect " + J + "due2 visible " +
           (button == 2 ? "yes" : "no") + "\n";
  };
  auto says = [&J](const std::string& sign) {
    std::string lines;
    for (const char* s : {"hopdue1", "hopdue2", "bladedown"})
      lines += "expect " + J + s + (s == sign ? " seen yes\n" : " visible no\n");
    return lines;
  };
  go("main10");
  ASSERT_TRUE(run("settle\nwait-until " + J + "l1 frame 1..10 within 4000\n" + due(1) + says("")));
  ASSERT_TRUE(run("tap " + J + "jump2\n" + says("hopdue1") + "expect " + J + "man label a1\n"))
      << "the other button on the first ledge";
  ASSERT_TRUE(run("tap " + J + "jump1\n" + says("bladedown") + "expect " + J + "man label a1\n"))
      << "the due button under the blade ahead";
  ASSERT_TRUE(run("wait 2600\n" + says(""))) << "the sign goes";
  ASSERT_TRUE(run("wait-until " + J + "l1 frame 16..18 within 4000\ntap " + J + "jump1\nwait 950\nexpect " + J +
                  "man label a2\n" + due(1) + "tap " + J + "jump2\n" + says("hopdue1")));
  ASSERT_TRUE(run("wait-until " + J + "l2 frame 16..18 within 4000\ntap " + J + "jump1\nwait 950\nexpect " + J +
                  "man label a3\n" + due(2) + says("") + "tap " + J + "jump1\n" + says("hopdue2")))
      << "the third ledge wants button 2";
}

// While he hops input is off and a button reaches nothing: a press then, a frame or two after the
// hop's own or late in it, says to wait for the landing, neither counts nor changes the hop, and
// its sign goes in its time. The press that set him off says nothing.
TEST_F(Level09Test, AButtonPressedWhileHeHopsSaysToWaitAndLeavesTheHopAsItWas) {
  const std::string J = "game1.gameMc.main10_mc.";
  go("main10");
  auto pressDuringHop = [this](const char* button) {
    app.runtime().dispatch([&] {
      const platform::Rect b = timeline().findQuiet(std::string("main10_mc.") + button)->bounds();
      auto& input = app.runtime().input();
      input.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
      input.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    });
  };
  for (const auto& [gap, button] : {std::pair{"frames 2", "jump1"}, std::pair{"wait 600", "jump2"}}) {
    SCOPED_TRACE(std::string(gap) + " " + button);
    ASSERT_TRUE(run("settle\nwait-until " + J + "l1 frame 16..18 within 4000\ntap " + J + "jump1\nframes 1\n" +
                    "expect " + J + "hopwait visible no\n" + gap + "\n"));
    auto man = engine::asClipPtr(timeline().findQuiet("main10_mc.man"));
    ASSERT_NE(man, nullptr);
    ASSERT_TRUE(man->isPlaying()) << "mid-hop";
    const int frame = man->currentFrame();
    pressDuringHop(button);
    ASSERT_TRUE(run("frames 1\nexpect " + J + "hopwait seen yes\nexpect " + J + "hopdue1 visible no\n"));
    EXPECT_GE(man->currentFrame(), frame) << "the hop plays on";
    ASSERT_TRUE(run("wait 1000\nexpect " + J + "man label a2\nexpect " + J + "txt visible no\n"))
        << "it lands on the next ledge, no further";
    ASSERT_TRUE(run("wait 1600\nexpect " + J + "hopwait visible no\n"));
    go("main8");
    go("main10");
  }
}

// A tap on a slot still waiting for its item says what it takes and where it is found, on the
// star slot of Room 6 as on the lever slot of Room 1.
TEST_F(Level09Test, ATapOnASlotWaitingForItsItemSaysWhatItTakes) {
  for (const char* slot : {"22", "60"}) {
    go(std::string("zoom") + slot);
    const std::string clip = std::string("game1.gameMc.puzz") + slot;
    EXPECT_TRUE(run("settle\nexpect " + clip + "_waiting visible no\ntap " + clip + "\nexpect " + clip +
                    "_waiting seen yes\n"))
        << slot;
  }
}

// The ring board's swaps happen where the rings meet: each pair buttons 3 and 4 swap faces the
// other across the gap, each on its own ring. Spread round the rings, a swap looked unrelated to
// the rings touching.
TEST_F(Level09Test, TheRingBoardsSwapsFaceEachOtherWhereTheRingsMeet) {
  go("zoom63");
  ASSERT_TRUE(run("settle\n"));
  const auto groups = levels::level09::ringBoard63().groups;
  ASSERT_EQ(groups.size(), 4u);
  auto centre = [this](int q) {
    auto ball = timeline().findQuiet("puzz63.q" + std::to_string(q));
    EXPECT_NE(ball, nullptr) << q;
    const platform::Rect b = ball ? ball->bounds() : platform::Rect{};
    return std::make_pair(b.x + b.w / 2, b.w);
  };
  auto centreY = [this](int q) {
    auto ball = timeline().findQuiet("puzz63.q" + std::to_string(q));
    return ball ? ball->bounds().y + ball->bounds().h / 2 : 0.0;
  };
  for (size_t g = 2; g < groups.size(); ++g) {
    ASSERT_EQ(groups[g].size(), 2u);
    const int a = groups[g][0], b = groups[g][1];
    const auto [ax, size] = centre(a);
    const auto [bx, _] = centre(b);
    const double gap = std::hypot(ax - bx, centreY(a) - centreY(b));
    EXPECT_LT(gap, 3 * size) << "button " << g + 1 << " swaps balls " << a << " and " << b << " far apart";
    // Each between its own ring's centre and the other ring's: on the sides that face each other.
    auto ringCentreX = [&](int q) {
      double x = 0;
      const auto& ring = groups[q <= 13 ? 0 : 1];
      for (int k : ring) x += centre(k).first;
      return x / double(ring.size());
    };
    const double left = ringCentreX(1), right = ringCentreX(14);
    for (int q : {a, b}) EXPECT_TRUE(centre(q).first > left && centre(q).first < right) << "ball " << q;
  }
}

// What an opened lock hands out lies clear of its wheels' windows: laid low on its face, the first
// item covered the first wheel.
TEST_F(Level09Test, AnOpenedLocksItemsLieClearOfItsWheels) {
  for (const auto& lock : levels::level09::lockRows()) {
    const std::string view = "zoom" + std::to_string(lock.n), clip = "puzz" + std::to_string(lock.n);
    go(view);
    ASSERT_TRUE(run("settle\n")) << view;
    auto puzz = timeline().findQuiet(clip);
    ASSERT_NE(puzz, nullptr) << view;
    std::vector<platform::Rect> wheels;
    for (size_t k = 1; k <= size_t(lock.lock.num); ++k)
      if (auto q = timeline().findQuiet(clip + ".q" + std::to_string(k))) wheels.push_back(q->bounds());
    ASSERT_EQ(wheels.size(), size_t(lock.lock.num)) << view;
    app.runtime().dispatch([&] {
      puzz->asClip()->goTo(10);
      puzz->asClip()->stop();
    });
    for (int item : lock.rewards) {
      auto obj = timeline().findQuiet(clip + ".obj" + std::to_string(item));
      ASSERT_NE(obj, nullptr) << view << " item " << item;
      for (size_t k = 0; k < wheels.size(); ++k)
        EXPECT_FALSE(obj->bounds().overlaps(wheels[k])) << view << ": item " << item << " over wheel " << k + 1;
    }
  }
}

// A blade is drawn over the ledge it crushes: down, what is seen of it covers the figure standing
// on the ledge past it and leaves the figure on the ledge it refuses the hop from uncovered. Drawn
// across both, it read as striking the first.
TEST_F(Level09Test, EachBladeIsDrawnOverTheLedgeItCrushes) {
  go("main10");
  ASSERT_TRUE(run("settle\n"));
  auto man = timeline().findQuiet("main10_mc.man");
  ASSERT_NE(man, nullptr);
  auto manOn = [&](int stand) {
    app.runtime().dispatch([&] {
      man->asClip()->goTo("a" + std::to_string(stand));
      man->asClip()->stop();
    });
    return man->bounds();
  };
  for (int k = 1; k <= 6; ++k) {
    const std::string blade = "main10_mc.l" + std::to_string(k);
    auto clip = timeline().findQuiet(blade);
    ASSERT_NE(clip, nullptr) << blade;
    app.runtime().dispatch([&] {
      clip->asClip()->goTo(1);
      clip->asClip()->stop();
    });
    auto drawn = timeline().findQuiet(blade + ".blade");
    auto reach = timeline().findQuiet(blade + ".hit");
    ASSERT_NE(drawn, nullptr) << blade;
    ASSERT_NE(reach, nullptr) << blade;
    const platform::Rect behind = manOn(k), past = manOn(k + 1);
    // The reach refuses the hop from ledge k and crushes the figure on ledge k + 1.
    EXPECT_TRUE(reach->bounds().overlaps(behind)) << blade;
    EXPECT_TRUE(reach->bounds().overlaps(past)) << blade;
    EXPECT_TRUE(drawn->bounds().overlaps(past)) << blade << " drawn over the ledge it crushes";
    EXPECT_FALSE(drawn->bounds().overlaps(behind)) << blade << " drawn over the ledge behind it";
    // Nothing but the drawn blade shows its reach: the reach itself is unseen.
    EXPECT_TRUE(run("expect game1.gameMc." + blade + ".hit seen no\n")) << blade;
  }
}

// A player following the rule crosses: on each ledge, the lit button, pressed as soon as the blade
// ahead has dropped and risen again.
TEST_F(Level09Test, HopsPressedAsTheRuleSaysCrossTheBridge) {
  go("main10");
  ASSERT_TRUE(run("settle\n"));
  const std::string J = "main10_mc.";
  auto man = timeline().findQuiet(J + "man");
  ASSERT_NE(man, nullptr);
  for (int stand = 1; stand <= 7; ++stand) {
    ASSERT_TRUE(run("expect game1.gameMc." + J + "man label a" + std::to_string(stand) + "\n")) << stand;
    if (stand <= 6) {
      auto ahead = timeline().findQuiet(J + "l" + std::to_string(stand) + ".hit");
      ASSERT_NE(ahead, nullptr);
      bool wasDown = false;
      int waited = 0;
      for (; waited < 4000; waited += 10) {
        const bool down = ahead->bounds().overlaps(man->bounds());
        if (wasDown && !down) break;
        wasDown = wasDown || down;
        ASSERT_TRUE(run("wait 10\n"));
      }
      ASSERT_LT(waited, 4000) << "the blade ahead of ledge " << stand << " never dropped and rose";
    }
    auto lit = timeline().findQuiet(J + "due2");
    ASSERT_NE(lit, nullptr);
    const std::string button = lit->visible() ? "jump2" : "jump1";
    ASSERT_TRUE(run("tap game1.gameMc." + J + button + "\nwait 950\nexpect game1.gameMc." + J +
                    "txt visible no\n"))
        << "hop from ledge " << stand;
  }
  ASSERT_TRUE(run("expect game1.gameMc." + J + "man label a8\n"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
}

// Raised, every blade (and the halo of the one ahead) stands clear under the play bar, never
// beneath it, where it read as cut off and its top could not be seen.
TEST_F(Level09Test, ARaisedBladeStandsClearOfThePlayBar) {
  go("main10");
  ASSERT_TRUE(run("settle\n"));
  auto bar = timeline().findQuiet("mcGamePlayUiContainer");
  ASSERT_NE(bar, nullptr);
  const auto* ui = bar->asContainer();
  ASSERT_NE(ui, nullptr);
  for (int k = 1; k <= 6; ++k) {
    const std::string blade = "main10_mc.l" + std::to_string(k);
    ASSERT_TRUE(run("wait-until game1.gameMc." + blade + " frame 16..90 within 4000\n")) << blade;
    for (const char* part : {".hit", ".next"}) {
      auto shape = timeline().findQuiet(blade + part);
      ASSERT_NE(shape, nullptr) << blade << part;
      // Along its top edge, nothing of the play bar stands in front of it.
      const platform::Rect b = shape->bounds();
      for (double fx : {0.1, 0.5, 0.9}) {
        auto* hit = app.runtime().input().leafAt(b.x + b.w * fx, b.y + 1);
        EXPECT_FALSE(hit && ui->contains(hit)) << blade << part << " under " << hit->path();
      }
    }
  }
}

TEST_F(Level09Test, TheFinishedWorkOfMain8PassesOnAtEveryEntry) {
  save().set("i39_hit1");
  for (int visit = 0; visit < 2; ++visit) {
    go("main8");
    ASSERT_TRUE(run("wait-until game1.gameMc label main10 within 3000")) << visit;
  }
}

TEST_F(Level09Test, ThePieceBoardListensOnlyWhileItsCloseUpIsShown) {
  go("zoom62");
  ASSERT_TRUE(run("settle\ndrag game1.gameMc.puzz62.mc3 to game1.gameMc.puzz62.mchit5\nsettle"));
  EXPECT_TRUE(level()->pieceBoardListening());
  EXPECT_TRUE(run("expect game1.gameMc.puzz62.mchit5 frame 2")) << "a piece on another's place goes home";
  go("main4");
  EXPECT_FALSE(level()->pieceBoardListening());
  // Back on the close-up, the board starts again with every place empty.
  go("zoom62");
  ASSERT_TRUE(
      run("settle\ndrag game1.gameMc.puzz62.mc3 to game1.gameMc.puzz62.mchit3\nsettle\n"
          "expect game1.gameMc.puzz62.mchit3 frame 1"));
  EXPECT_TRUE(level()->pieceBoardListening());
}

TEST_F(Level09Test, ADamagedRecordResumesOnAViewThatRecordsItself) {
  struct Case {
    const char* labelname;
    const char* resumes;
  };
  const Case cases[] = {
      {"main12", "main1"}, {"iner3", "main1"}, {"cong", "main1"}, {"zoom9", "zoom9"}, {"nowhere", "main1"}};
  for (const Case& c : cases) {
    go("main2");
    save().setText("labelname", c.labelname);
    save().setText("gtrapcount1", "three");
    ASSERT_TRUE(run(std::string(CONTINUE) + "expect game1.gameMc label " + c.resumes)) << c.labelname;
    EXPECT_EQ(save().count("gtrapcount1", -1), 0) << c.labelname;
  }
}

TEST(Level09Smoke, VisitsEveryLabelWithoutMissingArt) {
  testsupport::LevelSmokeOptions o;
  // The flags the level's code keeps besides its tables.
  o.solvedFlags = {"puzzlesolved22", "puzzlesolved23", "puzzlesolved28", "puzzlesolved61",
                   "puzzlesolved62", "puzzlesolved63", "puzzlesolved64", "puzzlesolved81",
                   "puzzlesolved83", "puzz1_mc",       "puzz2_mc",       "puzz3_mc",
                   "puzz4_mc",       "puzz5_mc",       "puzz7_mc",       "i19_hit",
                   "i24_hit1",       "i39_hit1",       "door1",          "obj_taken31",
                   "obj_taken33",    "i32_hit",        "clue_seen7",     "puzzlesolvedmain11"};
  o.itemCount = levels::level09::ITEM_COUNT;
  testsupport::smokeEnteredLevel<Agamecontainer9>(ENTER_LEVEL, o);
}

}  // namespace
}  // namespace level09test
