// Level 19 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own, as tables: the jump trap's failures (one per step, however long the
// hit lasts), the second way out's redirect from zoom70 to the arrow board, and the ending story's
// subtitle cues, the arrow board's offers, withdrawals and cancelled moves, and the claw's trades
// on the drawn board against its model, its ends, its own input lock and its reset; the Box leaving
// the strip once its Key is out, at any item view's close and at the start of play; each lock
// waiting for its clue saying where it lies, and a wrong code saying so.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/arms/puzzle_clip.h"
#include "levels/level19/agamecontainer19.h"
#include "levels/level19/level19_data.h"
#include "support/case_names.h"
#include "support/release_outside.h"
#include "support/served_game.h"
#include "support/sleeping_boards.h"
#include "support/solution_taps.h"

namespace level19test {
namespace {

using levels::level19::Agamecontainer19;

class Level19Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(19));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer19* level() { return dynamic_cast<Agamecontainer19*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  int failures() { return save().count(levels::level19::TRAP_FAILURES, 0); }
  // Items handed to the strip as if picked up, in slots 1, 2, ...
  void give(std::initializer_list<int> items) {
    g.app->runtime().dispatch([&] {
      int k = 1;
      for (int item : items)
        level()->views().strip.putInSlot(k++, item, "obj" + std::to_string(item) + "_taken");
    });
  }
  bool inStrip(int item) { return bool(run("expect item:" + std::to_string(item) + " visible yes")); }
  // A fresh game on zoom10 with its clue known (and Room 2's eye panel seen, if `seen`), and the
  // script that presses its answer; the move into main3 follows.
  std::string padSolvedOnZoom10(bool seen) {
    save().clear();
    save().set(levels::solved(9));
    if (seen) save().set(levels::solved(levels::level19::CLUE_LEFT_SEEN));
    go("zoom10");
    std::string presses = "set L game1.gameMc\nsettle\n";
    for (const char* q : {"q1", "q2", "q3", "q4", "q7", "q8"})
      presses += std::string("tap ${L}.puz10.") + q + "\nwait 250\n";
    return presses;
  }
  testsupport::ServedGame g;
};

// The boards asleep until a clue: close-up, clip, the flag that wakes it.
const std::vector<testsupport::Sleeper> SLEEPERS = {
    {"zoom91", "puz91", "puzzlesolved92"}, {"zoom92", "puz92", "puzzlesolved46"}};

// A board asleep until its clue says so on its sign, and says nothing once its clue wakes it.
TEST_F(Level19Play, ASleepingBoardSaysWhatWakesItUntilItWakes) {
  EXPECT_TRUE(testsupport::sleepersWakeAtTheirClue(g, SLEEPERS, "l19"));
}

// A first start in Arabic: the signs of the sleeping boards read in the player's language.
TEST(Level19Arabic, TheSleepingBoardsSignsReadInThePlayersLanguage) {
  EXPECT_TRUE(testsupport::sleeperSignsReadInArabic(19, SLEEPERS, "l19"));
}

// Every lock and pad waiting for its clue stands dimmed with its sign saying where that clue lies,
// seen while it waits and gone once the clue is known: a faded panel alone read as one locked for
// good.
TEST_F(Level19Play, EveryLockWaitingForItsClueSaysSoUntilItIsKnown) {
  int checked = 0;
  for (const auto& [clip, row] : level()->arms().puzzles.rows()) {
    const std::string clue = engine::arms::armingClue(row);
    if (clue.empty() || row.view.rfind("zoom", 0) != 0) continue;
    SCOPED_TRACE(row.view + " " + clip);
    const std::string sign = "expect game1.gameMc." + clip + "_unarmed ";
    go("main1");
    go(row.view);
    ASSERT_TRUE(run("settle\n" + sign + "seen yes"));
    save().set(clue);
    go("main1");
    go(row.view);
    ASSERT_TRUE(run("settle\n" + sign + "visible no"));
    save().set(clue, false);
    ++checked;
  }
  EXPECT_EQ(checked, 17) << "the locks and pads armed by a clue";
}

// A wrong code tried on a lock's button says so; the button bears its word, so it reads as the
// thing to press.
TEST_F(Level19Play, AWrongCodeOnALocksButtonShowsItsRefusal) {
  save().set("puzzlesolved1");
  go("zoom2");
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\nexpect ${L}.puz2_refused visible no\ntap ${L}.lock1\n"
          "expect ${L}.puz2_refused seen yes\nwait 2600\nexpect ${L}.puz2_refused visible no\nexpect ${L}.puz2 frame 1"));
}

// Every lock of the level, its clue known, answers a wrong code on its button with its refusal on
// its close-up, and stays shut: on Room 3's moon lock a wrong code went unanswered.
TEST_F(Level19Play, EveryLockAnswersAWrongCodeWithItsRefusal) {
  for (const auto& row : levels::level19::lockRows()) {
    const std::string clip = levels::puz(row.n), view = levels::zoom(row.n);
    SCOPED_TRACE(view);
    save().clear();
    if (!row.lock.cluestr.empty()) save().set(row.lock.cluestr);
    go("main1");
    go(view);
    const std::string sign = "${L}." + clip + "_refused";
    ASSERT_TRUE(run("set L game1.gameMc\nsettle\nexpect " + sign + " visible no\ntap ${L}." + clip + ".q1\nsettle\ntap ${L}.lock1\nexpect " + sign +
                    " seen yes\nwait 2600\nexpect " + sign + " visible no\ntap ${L}.lock1\nexpect " + sign + " seen yes\nsettle\ntap ${L}." + clip + ".q2\nsettle\ntap ${L}.lock1\nexpect " + sign + " seen yes"));
    EXPECT_FALSE(save().flag(row.lock.vstr));
  }
}

// The man stands on the first stand while the first blade sweeps over him: the hit, seen on many
// 3 ms polls, counts one failure; after the try button a fresh attempt counts its own.
TEST_F(Level19Play, AHitCountsOneFailurePerStep) {
  go("main6");
  ASSERT_TRUE(run("frames 1"));
  for (int attempt = 1; attempt <= 3; ++attempt) {
    ASSERT_TRUE(
        run("wait-until game1.gameMc.trap2.s1 frame 2..10 within 4000\n"
            "tap game1.gameMc.trap2.jump\nframes 3\n"
            "expect game1.gameMc.trap2.txt visible yes"));
    // The blade stays over him for many polls; the count does not grow.
    ASSERT_TRUE(run("wait 200"));
    EXPECT_EQ(failures(), attempt);
    EXPECT_TRUE(
        run(std::string("expect game1.gameMc.trap2.tskip1 visible ") + (attempt >= 3 ? "yes" : "no")));
    ASSERT_TRUE(
        run("tap game1.gameMc.trap2.txt.try_btn\nframes 1\nexpect game1.gameMc.trap2.txt visible no"));
    EXPECT_EQ(level()->jumps(), 0);
  }
  EXPECT_FALSE(save().flag("puzzlesolved80"));
}

// The frames of hazard j's loop on which the art shows each of its lamp's colours, read from the
// package ("symbol Hazard<j>", its lamp's spans by colour).
std::map<std::string, std::set<int>> lampFrames(int j) {
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/packages/level19/Cryptwork19.pkg");
  const std::map<std::string, std::string> colours = {
      {"fill=#3FC08E", "green"}, {"fill=#E8A33A", "amber"}, {"fill=#B23A3A", "red"}};
  std::map<std::string, std::set<int>> frames;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("symbol ", 0) == 0) inside = line.rfind("symbol Hazard" + std::to_string(j) + " ", 0) == 0;
    const auto span = line.find("span=");
    if (!inside || span == std::string::npos) continue;
    for (const auto& [fill, colour] : colours)
      if (line.find(fill) != std::string::npos) {
        const std::string range = line.substr(span + 5);
        const int a = std::stoi(range), b = std::stoi(range.substr(range.find("..") + 2));
        for (int f = a; f <= b; ++f) frames[colour].insert(f);
      }
  }
  return frames;
}

// Each crusher's lamp on the pillar a jump over its gap starts from says when to press: a jump
// pressed on any frame of its green clears the gap, one pressed on its red or amber is struck. With
// the crusher hidden in the ceiling until a frame before it fell, the first player could not time
// the jumps.
TEST_F(Level19Play, ACrushersLampIsGreenExactlyWhileAJumpPressedNowClearsIt) {
  for (int j = 1; j <= 4; ++j) {
    const auto lamp = lampFrames(j);
    ASSERT_EQ(lamp.size(), 3u) << "hazard " << j << "'s lamp shows green, amber and red";
    size_t all = 0;
    for (const auto& [colour, frames] : lamp) all += frames.size();
    ASSERT_EQ(all, 90u) << "hazard " << j << "'s lamp shows one colour on each frame of its loop";
    if (j > 1) {
      EXPECT_EQ(lamp, lampFrames(1)) << "the crushers fall together, their lamps alike";
      continue;
    }
    for (int f = 1; f <= 90; ++f) {
      const bool green = lamp.at("green").count(f) > 0;
      go("main5");
      go("main6");
      const int before = failures();
      // Frame 1 is caught as the loop comes back to it.
      ASSERT_TRUE(run(std::string("set L game1.gameMc\nwait-until ${L}.trap2.s1 frame ") + (f == 1 ? "2..90" : "1") +
                      " within 4000\nwait-until ${L}.trap2.s1 frame " + std::to_string(f) +
                      " within 4000\ntap ${L}.trap2.jump\nwait 1200"));
      EXPECT_EQ(failures() == before, green) << "a jump pressed on frame " << f << ", the lamp "
                                             << (green ? "green" : lamp.at("red").count(f) ? "red" : "amber");
    }
  }
}

// Passed or skipped, the trap moves the player on into main7 a second later, through its far
// doorway, which takes no tap: meanwhile the words over it say where to, and the move follows.
TEST_F(Level19Play, TheTrapsWayOnSaysWhereToUntilTheMove) {
  const std::string sign = std::string("${L}.") + levels::level19::TRAP_WAY_ON;
  const std::string jumps = "include " + std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/level19/jumps.walk\n";
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "passed");
    if (skip) save().setCount(levels::level19::TRAP_FAILURES, 3);
    go("main5");
    go("main6");
    ASSERT_TRUE(run("set L game1.gameMc\nframes 1\nexpect " + sign + " visible no\n" +
                    (skip ? "tap ${L}.trap2.tskip1\n" : jumps) + "frames 2\nexpect " + sign + " seen yes\nexpect " +
                    sign + " text \"The door to Room 7 opens.\"\nexpect ${L} label main6\n"
                    "wait-until ${L} label main7 within 1500"));
    EXPECT_EQ(save().flag("puzzlesolved80"), !skip);
    save().set("puzzlesolved80", false);
  }
}

// On the last pillar the trap says that a last Jump passes it, until it does; a showing of the trap
// after a crossing left midway says the man starts again from the first pillar, one with no jump
// made says nothing: on the last pillar the first player tapped the arch and the wall, and a
// close-up opened from the trap put the man back with no word.
TEST_F(Level19Play, TheTrapSaysWhatTheLastJumpDoesAndThatLeavingStartsItAgain) {
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/level19/jumps.walk");
  std::string jumps((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string pass = "tap ${L}.trap2.jump\n";
  ASSERT_GT(jumps.size(), pass.size());
  ASSERT_EQ(jumps.substr(jumps.size() - pass.size()), pass);
  const std::string four = jumps.substr(0, jumps.size() - pass.size());
  const std::string last = "${L}.trap2.lastjump", again = "${L}.trap2.again";
  go("main5");
  go("main6");
  ASSERT_TRUE(run("set L game1.gameMc\nframes 1\nexpect " + last + " visible no\nexpect " + again + " visible no\n" +
                  four + "expect " + last + " seen yes\nexpect " + last +
                  " text \"Last pillar: one more Jump takes him through the arch.\""));
  go("zoom39");
  go("main6");
  ASSERT_TRUE(run("frames 1\nexpect ${L}.trap2.man label a1\nexpect " + again + " seen yes\nexpect " + again +
                  " text \"Left midway, the crossing starts again from the first pillar.\"\nexpect " + last +
                  " visible no\nwait 3200\nexpect " + again + " visible no"));
  go("zoom39");
  go("main6");
  ASSERT_TRUE(run("frames 1\nexpect " + again + " visible no\n" + four + pass + "frames 2\nexpect " + last +
                  " visible no\nwait-until ${L} label main7 within 1500"));
  EXPECT_TRUE(save().flag("puzzlesolved80"));
}

// The jump button bears its word beside the walker, and still jumps at a tap: the walker alone on
// a plate read as a picture, not a button.
TEST_F(Level19Play, TheJumpButtonSaysJump) {
  go("main6");
  ASSERT_TRUE(
      run("set L game1.gameMc\nframes 1\nexpect ${L}.trap2.jumpword seen yes\n"
          "expect ${L}.trap2.jumpword text \"Jump\"\n"
          "wait-until ${L}.trap2.s1 frame 26..50 within 4000\ntap ${L}.trap2.jump\nwait 900\n"
          "expect ${L}.trap2.man label a2"));
  EXPECT_EQ(level()->jumps(), 1);
}

// zoom70 with main3 seen: without the arrow board solved it sends the player there 40 ms after
// its test frame; with it solved the clip plays on to the level's end, without the story.
struct Redirect {
  bool arrowBoardSolved;
  const char* to;
};

class Level19Redirect : public Level19Play, public ::testing::WithParamInterface<Redirect> {};

TEST_P(Level19Redirect, Zoom70LeadsOnAfterItsDelay) {
  save().set("puzzlesolved70");
  if (GetParam().arrowBoardSolved) save().set("puzzlesolved88");
  go("zoom70");
  ASSERT_TRUE(run("frames 1\nexpect game1.gameMc label zoom70"));
  EXPECT_TRUE(run(std::string("wait-until game1.gameMc label ") + GetParam().to + " within 3000"));
}

INSTANTIATE_TEST_SUITE_P(Ways, Level19Redirect,
                         ::testing::Values(Redirect{false, "zoom94"}, Redirect{true, "cong"}),
                         [](const auto& info) {
                           return testsupport::caseName(std::string("to ") + info.param.to);
                         });

TEST_F(Level19Play, TheRedirectWaitsItsFortyMilliseconds) {
  save().set("puzzlesolved70");
  go("zoom70");
  // From the test frame, 40 ms: still there one frame (33 ms) later, gone within the next two.
  ASSERT_TRUE(
      run("wait-until game1.gameMc.puz70 label s2 within 1000\nframes 1\nexpect game1.gameMc label zoom70\n"
          "wait-until game1.gameMc label zoom94 within 70"));
}

// The story on main8: each subtitle comes in at its own cue frame of `promo`, not before.
TEST_F(Level19Play, EachSubtitleComesInAtItsCue) {
  go("main8");
  ASSERT_TRUE(run("frames 1"));
  const auto& cues = levels::level19::storyCues();
  for (size_t k = 0; k < cues.size(); ++k) {
    const std::string txt = "game1.gameMc.promo.txt" + std::to_string(k + 1);
    const int cue = cues[k];
    EXPECT_TRUE(run("wait-until game1.gameMc.promo frame " + std::to_string(cue - 2) + ".." +
                    std::to_string(cue - 1) + " within 60000\nexpect " + txt + " visible no"))
        << "before cue " << k + 1;
    EXPECT_TRUE(run("wait-until game1.gameMc.promo frame " + std::to_string(cue) + ".." +
                    std::to_string(cue + 2) + " within 1000\nexpect " + txt + " visible yes"))
        << "cue " << k + 1;
  }
}

// zoom94 with its offer declined: a token picked offers arrows only toward empty neighbours; a
// second press withdraws them; a token hemmed in offers none; a reset between an arrow press and the
// first slide step cancels the move (nothing slides, nothing is counted); the goal only on cell 11.
TEST_F(Level19Play, TheArrowBoardOffersSlidesAndCancels) {
  go("zoom94");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  auto shown = [this](int cell, int d) {
    auto a = level()->need("puz94.a" + std::to_string(cell) + ".n" + std::to_string(d));
    return a && a->visible();
  };
  auto frame = [this](int cell) {
    return level()->needClip("puz94.a" + std::to_string(cell))->currentFrame();
  };
  struct Offer {
    int cell;
    bool arrows[4];  // up, right, down, left
  };
  // Cell 4 (token) has 5 (token) on its right: arrows down and left only. Cell 5: none at all.
  for (const Offer& o : {Offer{4, {false, false, true, true}}, Offer{5, {false, false, false, false}}}) {
    ASSERT_TRUE(run("tap game1.gameMc.puz94.a" + std::to_string(o.cell) + "\nsettle"));
    for (int d = 1; d <= 4; ++d) EXPECT_EQ(shown(o.cell, d), o.arrows[d - 1]) << o.cell << " " << d;
    ASSERT_TRUE(run("tap game1.gameMc.puz94.a" + std::to_string(o.cell) + "\nsettle"));
    for (int d = 1; d <= 4; ++d) EXPECT_FALSE(shown(o.cell, d)) << "withdrawn " << o.cell << " " << d;
  }
  // The reset right after the arrow press: the token stays, the counter too.
  const int moves = level()->challenges().challcnt;
  ASSERT_TRUE(
      run("tap game1.gameMc.puz94.a4\nsettle\ntap game1.gameMc.puz94.a4.n4\nwait 100\n"
          "tap game1.gameMc.reset_btn\nsettle"));
  EXPECT_EQ(frame(4), 1);
  EXPECT_EQ(frame(3), levels::level19::EMPTY_94);
  EXPECT_EQ(level()->challenges().challcnt, moves);
  // Played through, a slide of several cells: cell 4 left to 3, then down from 3 all the way to 15.
  ASSERT_TRUE(
      run("tap game1.gameMc.puz94.a4\nsettle\ntap game1.gameMc.puz94.a4.n4\nsettle\n"
          "tap game1.gameMc.puz94.a3\nsettle\ntap game1.gameMc.puz94.a3.n3\nsettle"));
  EXPECT_EQ(frame(15), 1);
  EXPECT_EQ(frame(7), levels::level19::EMPTY_94);
  EXPECT_FALSE(level()->inputLocked());
  EXPECT_FALSE(save().flag(levels::level19::SOLVED_94));
}

// The claw as the package shows it: the tiles' and slots' frames, and the stop its x stands at.
levels::level19::Claw93 shownClaw(Agamecontainer19& level) {
  using namespace levels::level19;
  Claw93 c;
  for (int k = 1; k <= TILES_93 + 2; ++k) {
    auto clip =
        level.needClip(k <= TILES_93 ? "puz93.q" + std::to_string(k) : "puz93.scorp.q" + std::to_string(k));
    c.pieces[size_t(k - 1)] = clip ? clip->currentFrame() : 0;
  }
  auto scorp = level.need("puz93.scorp");
  c.stop = scorp ? int(std::lround((scorp->x() - CLAW_93.homeX) / CLAW_93.step)) : -1;
  return c;
}

// On the drawn board every press does what the model the solver searches says: both ends of the
// travel refuse a further step, a drop trades the two tiles under the grips at every stop, two
// drops in a row undo each other, and a tap while the claw moves does nothing.
TEST_F(Level19Play, TheClawTradesOnTheArtAsItsModelSays) {
  using namespace levels::level19;
  go("zoom93");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  Claw93 model = clawStart93();
  ASSERT_EQ(shownClaw(*level()), model);
  auto press = [&](Press93 p) {
    pressClaw93(model, p);
    ASSERT_TRUE(run(std::string("tap game1.gameMc.puz93.") + CONTROLS_93[int(p) - 1] + "\nsettle"));
    const Claw93 shown = shownClaw(*level());
    EXPECT_EQ(shown.pieces, model.pieces) << "after " << CONTROLS_93[int(p) - 1] << " at stop " << model.stop;
    EXPECT_EQ(shown.stop, model.stop);
    auto scorp = level()->need("puz93.scorp");
    EXPECT_NEAR(scorp->y(), CLAW_93.upY, 0.01);
  };
  press(Press93::Left);  // at home: refused
  for (int stop = 0; stop < STOPS_93; ++stop) {
    press(Press93::Drop);
    if (stop == 3) {
      press(Press93::Drop);
      press(Press93::Drop);
    }
    press(Press93::Right);  // refused at the last stop
  }
  press(Press93::Left);
  // A drop under way: the arrows and the claw take no tap until the claw is back up.
  ASSERT_TRUE(
      run("tap game1.gameMc.puz93.scorp\nwait 300\ntap game1.gameMc.puz93.l1\n"
          "tap game1.gameMc.puz93.scorp\nsettle"));
  pressClaw93(model, Press93::Drop);
  EXPECT_EQ(shownClaw(*level()), model);
  EXPECT_FALSE(level()->inputLocked());
  EXPECT_FALSE(save().flag(SOLVED_93));
}

// The board takes no tap while the claw moves, and shows it: both arrows stand faded from a press
// until the claw rests (a quick run of arrows, lost unseen, once left it two stops short), a press
// meanwhile says the carriage still moves, and an arrow towards an end the claw stands at stays
// faded. Presses a few frames apart count once.
class Level19ClawQuick : public Level19Play, public ::testing::WithParamInterface<int> {};

TEST_P(Level19ClawQuick, AnArrowShowsFadedWhileItsPressWouldDoNothing) {
  using namespace levels::level19;
  const int apart = GetParam();
  go("zoom93");
  ASSERT_TRUE(run("settle\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  auto alphaOf = [&](const char* arrow) { return level()->need(std::string("puz93.") + arrow)->alpha(); };
  EXPECT_LT(alphaOf("l1"), 1) << "at home, the left end";
  EXPECT_EQ(alphaOf("l2"), 1);
  for (const char* control : {"l2", "scorp"}) {
    const Claw93 before = shownClaw(*level());
    Claw93 model = before;
    pressClaw93(model, control[0] == 'l' ? Press93::Right : Press93::Drop);
    const std::string again = std::string("tap game1.gameMc.puz93.") + control + "\nframes " + std::to_string(apart) + "\n";
    ASSERT_TRUE(run(again + "frames 1"));
    ASSERT_TRUE(level()->clawMoving93());
    EXPECT_LT(alphaOf("l1"), 1) << control << ": moving";
    EXPECT_LT(alphaOf("l2"), 1) << control << ": moving";
    // A press meanwhile is answered: the carriage still moves.
    ASSERT_TRUE(run("expect game1.gameMc.puz93_wait visible no\n" + again +
                    "expect game1.gameMc.puz93_wait seen yes\n" + again + "settle"));
    EXPECT_EQ(shownClaw(*level()), model) << control << ": one press taken of three";
    EXPECT_EQ(alphaOf("l1"), 1) << control << ": at rest";
    EXPECT_EQ(alphaOf("l2"), 1) << control << ": at rest";
  }
  // At the right end its arrow stays faded and a press on it does nothing; the other takes taps.
  while (shownClaw(*level()).stop < STOPS_93 - 1) ASSERT_TRUE(run("tap game1.gameMc.puz93.l2\nsettle"));
  EXPECT_LT(alphaOf("l2"), 1);
  EXPECT_EQ(alphaOf("l1"), 1);
  ASSERT_TRUE(run("tap game1.gameMc.puz93.l2\nexpect game1.gameMc.puz93_wait visible no\nsettle"));
  EXPECT_EQ(shownClaw(*level()).stop, STOPS_93 - 1);
}

INSTANTIATE_TEST_SUITE_P(FramesApart, Level19ClawQuick, ::testing::Values(1, 2, 3), [](const auto& info) {
  return testsupport::caseName(std::to_string(info.param) + " frames");
});

// A lock that uses up items as it opens says so, the last of them pictured on the sign, and they
// leave the bag: the tablet's five pieces went at once with no word, and the player took them for
// lost.
TEST_F(Level19Play, ALockThatUsesUpItemsSaysSoAsTheyLeave) {
  int checked = 0;
  for (const auto& [clip, row] : level()->arms().puzzles.rows()) {
    if (!row.lock || row.finish.useUp.empty()) continue;
    SCOPED_TRACE(row.view + " " + clip);
    const auto& lock = *row.lock;
    if (!lock.cluestr.empty()) save().set(lock.cluestr);
    go("main1");
    g.app->runtime().dispatch([&] {
      int k = 1;
      for (int item : row.finish.useUp)
        level()->views().strip.putInSlot(k++, item, "obj" + std::to_string(item) + "_taken");
    });
    go(row.view);
    std::string taps = "set L game1.gameMc\nsettle\nexpect ${L}.used_up visible no\n";
    for (size_t k = 0; k < lock.ansarr.size(); ++k)
      for (int t = 1; t < lock.ansarr[k]; ++t)
        taps += "tap ${L}." + clip + "." + lock.Curname + std::to_string(k + 1) + "\n";
    auto opening = level()->needClip(clip);
    ASSERT_TRUE(opening);
    ASSERT_TRUE(run(taps + "tap ${L}." + lock.Llockname + "\nwait-until ${L}." + clip + " frame " +
                    std::to_string(opening->totalFrames()) + " within 5000\nframes 1"));
    EXPECT_TRUE(run("expect ${L}.used_up seen yes\nexpect ${L}.used_up.item frame " +
                    std::to_string(row.finish.useUp.back())));
    for (int item : row.finish.useUp) EXPECT_FALSE(inStrip(item)) << item;
    EXPECT_TRUE(run("settle\nexpect ${L}.used_up visible no"));
    ++checked;
  }
  EXPECT_EQ(checked, 6);
}

// A reset, or leaving and coming back, while the claw steps or drops: the motion stops, the start
// layout shows with the claw at home, the board takes taps again, and nothing of the old motion
// (its trade, its end) reaches the fresh layout.
struct ClawBreak {
  const char* control;
  int afterMs;  // into the motion: 300 stepping or dropping, 1500 raised halfway after the trade
  bool leave;
};

class Level19ClawBreak : public Level19Play, public ::testing::WithParamInterface<ClawBreak> {};

TEST_P(Level19ClawBreak, StartsAfreshWithTheClawAtHome) {
  using namespace levels::level19;
  const ClawBreak& b = GetParam();
  go("zoom93");
  ASSERT_TRUE(
      run("settle\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle\n"
          "tap game1.gameMc.puz93.l2\nsettle\ntap game1.gameMc.puz93.scorp\nsettle"));
  ASSERT_NE(shownClaw(*level()), clawStart93());
  ASSERT_TRUE(
      run(std::string("tap game1.gameMc.puz93.") + b.control + "\nwait " + std::to_string(b.afterMs)));
  ASSERT_TRUE(level()->clawMoving93());
  if (b.leave) {
    ASSERT_TRUE(run("tap game1.gameMc.downbtn2\nsettle\nexpect game1.gameMc label main5"));
    go("zoom93");
    ASSERT_TRUE(run("frames 1"));
  } else {
    ASSERT_TRUE(run("tap game1.gameMc.reset_btn\nframes 1"));
  }
  EXPECT_FALSE(level()->clawMoving93());
  EXPECT_EQ(shownClaw(*level()), clawStart93());
  // Long past the end of the old motion: still the start, the claw still raised at home.
  ASSERT_TRUE(run("wait 2500\nsettle"));
  EXPECT_EQ(shownClaw(*level()), clawStart93());
  EXPECT_NEAR(level()->need("puz93.scorp")->y(), CLAW_93.upY, 0.01);
  ASSERT_TRUE(run("tap game1.gameMc.puz93.l2\nsettle"));
  EXPECT_EQ(shownClaw(*level()).stop, 1);
}

INSTANTIATE_TEST_SUITE_P(Breaks, Level19ClawBreak,
                         ::testing::Values(ClawBreak{"l2", 300, false}, ClawBreak{"scorp", 300, false},
                                           ClawBreak{"scorp", 1500, false}, ClawBreak{"scorp", 300, true},
                                           ClawBreak{"scorp", 1500, true}),
                         [](const auto& info) {
                           const ClawBreak& b = info.param;
                           return testsupport::caseName(std::string(b.control) + " " +
                                                        std::to_string(b.afterMs) + "ms " +
                                                        (b.leave ? "left" : "reset"));
                         });

// The Box (38) holds the Key (43). With the Key taken elsewhere and the Box still in the strip, the
// Box leaves at the close of any item view (a wood piece's, iner5), or at the next start of play;
// with the Key not taken it stays either way. The strip closes the gap.
struct BoxCase {
  const char* name;
  bool keyTaken;
  bool byContinue;  // else by closing iner5
};

class Level19Box : public Level19Play, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(Level19Box, LeavesTheStripOnceItsKeyIsOut) {
  const BoxCase& c = GetParam();
  go("main1");
  ASSERT_TRUE(run("set L game1.gameMc\nsettle"));
  give({38, 22});
  if (c.keyTaken) g.app->runtime().dispatch([&] { save().set("obj43_taken"); });
  if (c.byContinue) {
    ASSERT_TRUE(g.continueLevel(19, {.writeRecord = false, .then = "wait 300\nsettle"}));
  } else {
    ASSERT_TRUE(
        run("tap item:22\nsettle\nexpect ${L} label iner5\ntap ${L}.closeBtn\nsettle\n"
            "expect ${L} label main1"));
  }
  EXPECT_EQ(inStrip(38), !c.keyTaken);
  EXPECT_TRUE(inStrip(22));
  EXPECT_TRUE(run("expect strip count " + std::to_string(c.keyTaken ? 1 : 2)));
}

INSTANTIATE_TEST_SUITE_P(Cases, Level19Box,
                         ::testing::Values(BoxCase{"keyTakenClosingAView", true, false},
                                           BoxCase{"keyTakenAtTheStartOfPlay", true, true},
                                           BoxCase{"keyInsideClosingAView", false, false},
                                           BoxCase{"keyInsideAtTheStartOfPlay", false, true}),
                         testsupport::CaseName());

// A challenge left running and continued from a scene: the new game's counters stand at their
// starts (120 s, 12 moves), as a controller is made. Entering the challenge's close-up again then
// spoils it (no time left, moves counted from 100): no countdown runs and no offer comes again.
struct RunningCase {
  const char* zoom;
  const char* play;    // what is done after accepting
  int seconds, moves;  // the counters once the close-up is entered again
};

class Level19Running : public Level19Play, public ::testing::WithParamInterface<RunningCase> {};

TEST_P(Level19Running, AContinueNeverResumesIt) {
  const RunningCase& c = GetParam();
  go(c.zoom);
  ASSERT_TRUE(
      run(std::string("set L game1.gameMc\nsettle\ntap ${L}.challenge_mc.accept_btn\nsettle\n") + c.play));
  EXPECT_TRUE(level()->challenges().chtimeCount < 120 || level()->challenges().challcnt < 12);
  go("main1");
  ASSERT_TRUE(run("settle"));
  ASSERT_TRUE(g.continueLevel(19, {.writeRecord = false, .then = "wait 300\nsettle\nexpect ${L} label main1"}));
  EXPECT_EQ(level()->challenges().chtimeCount, 120);
  EXPECT_EQ(level()->challenges().challcnt, 12);
  go(c.zoom);
  ASSERT_TRUE(
      run("settle\nwait 2000\nexpect ${L}.chtimeText visible no\nexpect ${L}.challenge_mc visible no"));
  EXPECT_EQ(level()->challenges().chtimeCount, c.seconds);
  EXPECT_EQ(level()->challenges().challcnt, c.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Challenges, Level19Running,
    ::testing::Values(RunningCase{"zoom93", "wait 3000", 0, 12},
                      RunningCase{"zoom94", "tap ${L}.puz94.a4\nsettle\ntap ${L}.puz94.a4.n4\nsettle", 120,
                                  100}),
    [](const ::testing::TestParamInfo<RunningCase>& info) { return std::string(info.param.zoom); });

// The stick goes in on main5, whose copy of the clip hands out the plank and takes the room's hint
// away; the close-up keeps its own.
TEST_F(Level19Play, Zoom38KeepsItsHintOnceTheStickIsIn) {
  go("main5");
  give({45});
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\nexpect ${L}.puz38 frame 1\n"
          "drag item:45 to ${L}.puz38\nwait-until ${L}.puz38 frame 10 within 4000\nsettle\n"
          "tap ${L}.zoom38\nsettle\nexpect ${L} label zoom38"));
  ASSERT_TRUE(save().flag("i45_hit"));
  EXPECT_TRUE(run("expect ${L}.mcHint_40 visible yes"));
}

// Let go in a room over an object whose close-up takes it, that close-up opens with the item
// still held in the strip, where it then goes in; over one whose close-up has its item already,
// nothing opens.
TEST_F(Level19Play, ADropInTheRoomOverItsObjectOpensTheCloseUpThatTakesIt) {
  go("main1");
  give({1, 4});
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\ndrag item:1 to ${L}.zoom4\nsettle\nexpect ${L} label zoom4\n"
          "expect item:1 visible yes\ndrag item:1 to ${L}.puz4\nexpect ${L}.puz4.i1 visible yes"));
  EXPECT_TRUE(save().flag("round_hit1"));
  go("main1");
  save().set("i4_hit");
  EXPECT_TRUE(
      run("settle\ndrag item:4 to ${L}.zoom5\nsettle\nexpect ${L} label main1\nexpect item:4 visible yes"));
}

// zoom38 shows the stick's clip, which takes the stick in the room only: let go over it there, the
// room opens and the stick goes in, as it does let go in the room; once it is in, the close-up stays.
// Led into the room with the stick back in the bag, a player read it as refused.
TEST_F(Level19Play, TheStickLetGoOnZoom38GoesInInTheRoom) {
  go("zoom38");
  give({45});
  ASSERT_TRUE(run(
      "set L game1.gameMc\nsettle\ndrag item:45 to ${L}.puz38\nwait-until ${L}.puz38 frame 10 within 4000\n"
      "settle\nexpect ${L} label main5\nexpect item:45 absent"));
  EXPECT_TRUE(save().flag("i45_hit"));
  go("zoom38");
  give({45});
  EXPECT_TRUE(run("settle\ndrag item:45 to ${L}.puz38\nsettle\nexpect ${L} label zoom38"));
}

// A drag let go where the level does not hear it (over the strip, the stick left behind the
// pointer) ends there: the stick goes home untaken, its name goes, and the lift-off after puts
// nothing in; the next drag over its hole does. Held on, drawn halfway with its name, it read as
// frozen.
TEST_F(Level19Play, AStickLetGoOutsideTheLevelGoesHome) {
  go("main5");
  give({45, 1});
  ASSERT_TRUE(run("settle"));
  EXPECT_TRUE(testsupport::letGoOutsideTheLevelGoesHome(g, 45, "puz38", "i45_hit"));
}

// Room 1's code hangs on its lock's shelf on the kit's code plate, the lock's room under it (alone
// on the wall it read as an overlay), and bears the seal of a place done with exactly while the
// lock it opens is open, following the record while the room shows: read again after, it looked
// like a clue still to use. Its digits run unbroken, one to a wheel: no gap the lock does not have.
TEST_F(Level19Play, TheWallCodeReadsAsSpentOnceItsLockIsOpen) {
  const std::string seal = std::string("${L}.") + levels::level19::WALL_CODE_DONE;
  go("main1");
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\nexpect ${L}.code3 seen yes\nexpect ${L}.code3.clue text \"1331333\"\n"
          "expect ${L}.code3.lockroom seen yes\nexpect " +
          seal + " visible no"));
  save().set(levels::solved(levels::level19::WALL_CODE_LOCK));
  EXPECT_TRUE(run("wait 300\nexpect " + seal + " visible yes"));
  go("main2");
  go("main1");
  EXPECT_TRUE(run("settle\nexpect " + seal + " visible yes"));
}

// zoom10's bar fills on the right presses, stands full on the last, then goes as the chest opens
// and stays gone on later visits (left full under the opening lid it read as still to fill);
// zoom13's bar, over no opening chest, is left as it was.
TEST_F(Level19Play, Zoom10sBarGoesOnceItsChestOpens) {
  save().set(levels::solved(9));
  save().set(levels::solved(70));  // no jump on to main3: the close-up stays
  go("zoom10");
  std::string presses = "set L game1.gameMc\nsettle\n";
  for (const char* q : {"q1", "q2", "q3", "q4", "q7"})
    presses += std::string("tap ${L}.puz10.") + q + "\nwait 250\n";
  ASSERT_TRUE(run(presses + "expect ${L}.loadMc visible yes\nexpect ${L}.loadMc frame 50\ntap ${L}.puz10.q8\n"
                            "expect ${L}.loadMc seen yes\nexpect ${L}.loadMc frame 70"));
  EXPECT_TRUE(run("settle\nexpect ${L} label zoom10\nexpect ${L}.loadMc visible no"));
  go("main2");
  go("zoom10");
  EXPECT_TRUE(run("settle\nexpect ${L}.loadMc visible no\nexpect ${L}.loadMc frame 70"));
  save().set(levels::solved(13));
  go("zoom13");
  EXPECT_TRUE(run("settle\nexpect ${L}.loadMc visible yes\nexpect ${L}.loadMc frame 70"));
}

// The token slide moves the player on into main5 through a door they do not see open: arriving,
// the doorway from main3 says it opened, on that arrival alone, whether the board was solved by play
// or skipped; a later visit shows nothing.
class Level19CameThrough : public Level19Play, public ::testing::WithParamInterface<bool> {};

TEST_P(Level19CameThrough, TheTokenSlidesWayOnSaysItsDoorOpened) {
  const std::string sign = std::string("${L}.") + levels::level19::CAME_THROUGH;
  save().set("puzzlesolved92");
  go("zoom91");
  ASSERT_TRUE(run("set L game1.gameMc\nsettle\nexpect ${L} label zoom91"));
  if (GetParam()) {
    // The solver's way, each move left to glide, the last one's settling left out: the move on
    // follows it by a moment.
    std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/level19/puz91.solution.walk");
    std::string moves((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(moves.size() > 9 && moves.compare(moves.size() - 7, 7, "settle\n") == 0);
    ASSERT_TRUE(run(moves.substr(0, moves.size() - 7)));
  } else {
    ASSERT_TRUE(run("tap ${L}.skip_btn\nsettle\ntap ${L}.mcSkip.btn1"));
  }
  ASSERT_TRUE(run("wait-until ${L} label main5 within 3000\nexpect " + sign +
                  " visible yes\nwait 3200\nexpect " + sign + " visible no"));
  EXPECT_TRUE(save().flag("puzzlesolved82"));
  EXPECT_TRUE(run("tap ${L}.main3\nsettle\ntap ${L}.puz24.main5\nsettle\nexpect ${L} label main5\nexpect " +
                  sign + " visible no"));
}

INSTANTIATE_TEST_SUITE_P(Ways, Level19CameThrough, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? "solved" : "skipped";
                         });

// zoom23's door and zoom48's ball door move the player on the first time they open, too soon to be
// seen open: arriving, the doorway they came through says so on that arrival alone; a later opening
// of the same close-up moves nobody and the room says nothing.
TEST_F(Level19Play, AGateThatMovesThePlayerOnSaysSoAtTheDoorwayTheyArriveBy) {
  struct Case {
    const char* view;
    std::vector<std::string> flags;  // the gate open, its board done
    const char* text;
  };
  const Case cases[] = {{"zoom23", {"puz2_var2", levels::solved(82)}, "The door to Room 5 opens."},
                        {"zoom48",
                         {levels::solved(48), "puz4_var4", levels::solved(86), "iron_hit1", "iron_hit2", "iron_hit3",
                          "iron_hit4"},
                         "The door to Room 6 opens."}};
  for (size_t k = 0; k < std::size(cases); ++k) {
    const auto& c = cases[k];
    const auto& lead = levels::level19::LEADS_ON[k];
    SCOPED_TRACE(c.view);
    save().clear();
    for (const auto& f : c.flags) save().set(f);
    const std::string sign = std::string("${L}.") + lead.sign.second;
    go(c.view);
    ASSERT_TRUE(run(std::string("set L game1.gameMc\nwait-until ${L} label ") + lead.sign.first +
                    " within 5000\nexpect " + sign + " seen yes\nexpect " + sign + " text \"" + c.text +
                    "\"\nwait 3200\nexpect " + sign + " visible no"));
    EXPECT_TRUE(save().flag(lead.flag));
    go(c.view);
    EXPECT_TRUE(run(std::string("settle\nexpect ${L} label ") + c.view));
    go(lead.sign.first);
    EXPECT_TRUE(run("settle\nexpect " + sign + " visible no"));
  }
}

// zoom10's pad moves the player on into main3 while they look at Room 2: arriving, the doorway back
// there says its eye panel's code is still unseen, on that arrival alone and only while it is; the
// first player, moved on before reading it, walked back for it much later.
TEST_F(Level19Play, ThePadsMoveOnSaysRoom2sEyePanelIsUnreadWhileItIs) {
  const std::string sign = std::string("${L}.") + levels::level19::CLUE_LEFT;
  for (bool seen : {false, true}) {
    SCOPED_TRACE(seen ? "eye panel seen" : "eye panel unseen");
    const std::string presses = padSolvedOnZoom10(seen);
    ASSERT_TRUE(run(presses + "wait-until ${L} label main3 within 5000\nexpect " + sign +
                    (seen ? " visible no"
                          : " seen yes\nexpect " + sign +
                                " text \"The code on the eye panel is still unseen. It is in Room 2.\"")));
    EXPECT_TRUE(run("wait 6200\nexpect " + sign +
                    " visible no\ntap ${L}.main2\nsettle\ntap ${L}.puz11.main3\nsettle\n"
                    "expect ${L} label main3\nexpect " +
                    sign + " visible no"));
  }
}

// The pad's move into main3 says so at the doorway the player came through, the eye panel's words
// or not, and a tap made as it happens does not take main3's way on to Room 4, at the place of
// Room 2's door: the first player, tapping that door, found himself in Room 4.
TEST_F(Level19Play, ThePadsMoveOnSaysWhereThePlayerCameInAndTakesNoTapAsItHappens) {
  const std::string came = std::string("${L}.") + levels::level19::PAD_CAME_THROUGH;
  for (bool seen : {false, true}) {
    SCOPED_TRACE(seen ? "eye panel seen" : "eye panel unseen");
    const std::string presses = padSolvedOnZoom10(seen);
    ASSERT_TRUE(run(presses + "wait-until ${L} label main3 within 5000\nexpect ${L}.main4 tappable no\nexpect " +
                    came + " seen yes\nexpect " + came + " text \"The door to Room 3 opens.\""));
    EXPECT_TRUE(run("wait 600\nexpect ${L}.main4 tappable yes\nexpect ${L} label main3\nwait 3000\nexpect " + came +
                    " visible no"));
  }
}

// The knife opens Room 1's door and the player is moved on into Room 2 by itself: a tap aimed at
// the open doorway as the move comes does not open Room 2's chest, at the doorway's place.
TEST_F(Level19Play, TheDoorsMoveOnTakesNoTapAsItHappens) {
  give({4});
  go("zoom5");
  ASSERT_TRUE(run("set L game1.gameMc\nsettle\ndrag item:4 to ${L}.puz5\nwait-until ${L} label main2 within 5000\n"
                  "expect ${L}.zoom7 tappable no"));
  EXPECT_TRUE(run("wait 600\nexpect ${L}.zoom7 tappable yes\nexpect ${L} label main2"));
}

// The token slide takes quick taps: its whole solution tapped on the places, a frame to three
// apart, most taps while a token still glides, solves the board once the glides have played out;
// each tap let go at once, or held a few frames as a finger is. A burst tapped so was lost to the
// glide's input lock.
class Level19QuickTaps : public Level19Play, public ::testing::WithParamInterface<int> {};

TEST_P(Level19QuickTaps, TheTokenSlideCountsQuickTaps) {
  save().set("puzzlesolved92");
  go("zoom91");
  ASSERT_TRUE(run("set L game1.gameMc\nsettle\nexpect ${L} label zoom91"));
  int taps = 0;
  ASSERT_TRUE(testsupport::tapSolutionAtPlaces(
      g, "puz91", 25, "tests/walkthroughs/level19/puz91.solution.walk", GetParam(),
      [](int i) { return "frames " + std::to_string(1 + i % 3); }, taps));
  ASSERT_GT(taps, 40);
  EXPECT_FALSE(save().flag("puzzlesolved82"));
  ASSERT_TRUE(run("wait 60000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved82"));
}

INSTANTIATE_TEST_SUITE_P(Held, Level19QuickTaps, ::testing::Values(0, 3),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "frames" + std::to_string(i.param);
                         });

// zoom91 and zoom92 sleep until their clue with all four controls hidden, the clue toggle too;
// the first entry after the clue shows them.
TEST_F(Level19Play, ASleepingBoardShowsNoClueToggle) {
  for (auto [zoom, clue] : {std::pair{"zoom91", "puzzlesolved92"}, {"zoom92", "puzzlesolved46"}}) {
    SCOPED_TRACE(zoom);
    go(zoom);
    ASSERT_TRUE(run(std::string("set L game1.gameMc\nsettle\nexpect ${L} label ") + zoom));
    for (const char* c : {"hint", "skip_btn", "reset_btn"})
      EXPECT_TRUE(run(std::string("expect ${L}.") + c + " visible no")) << c;
    save().set(clue);
    go("main5");
    go(zoom);
    ASSERT_TRUE(run("settle\nexpect ${L}.hint visible yes\ntap ${L}.hint\nexpect ${L}.hint frame 2"));
  }
}

// A place whose item can be taken in another room too shows, once the item is taken anywhere, a
// seal that says only "Already taken": Room 10's boxes, their items taken in Room 7, read as
// boxes the player had used. A place whose item is its own keeps the bare seal.
TEST_F(Level19Play, ASealOverAnItemTakenElsewhereSaysOnlyWhatIsTrueOfItsPlace) {
  // Words: "" for a bare seal. An item also had in another room names that room: "Already taken"
  // over Room 10's boxes read as taken there by a player who had taken their tokens in Room 7.
  struct Case {
    const char* scene;
    const char* spot;
    const char* taken;
    const char* words;
  };
  for (const Case& c : {Case{"main10", "zoom66", "obj41_taken", "Taken here or in Room 7"},
                        Case{"main10", "zoom65", "obj40_taken", "Taken here or in Room 7"},
                        Case{"main10", "zoom69", "obj43_taken", "Already taken"},
                        Case{"main7", "zoom59", "obj42_taken", "Taken here or in Room 10"},
                        Case{"main7", "zoom55", "obj36_taken", ""}}) {
    SCOPED_TRACE(c.spot);
    const std::string seal = std::string("${L}.") + c.spot + "_spent";
    go(c.scene);
    ASSERT_TRUE(run("set L game1.gameMc\nsettle\nexpect " + seal + " visible no"));
    save().set(c.taken);
    go("main9");
    go(c.scene);
    ASSERT_TRUE(run("settle\nexpect " + seal + " seen yes"));
    if (*c.words)
      EXPECT_TRUE(
          run("expect " + seal + ".words seen yes\nexpect " + seal + ".words text \"" + c.words + "\""));
    else
      EXPECT_TRUE(run("expect " + seal + ".words visible no"));
  }
}

// With everything taken, the seals' words on each room lie clear of each other and all read: Room
// 10's two shelves of boxes bore them over each other.
TEST_F(Level19Play, TheSealsWordsLieClearOfEachOther) {
  for (int item : {36, 37, 38, 39, 40, 41, 42, 43}) save().set("obj" + std::to_string(item) + "_taken");
  for (const char* scene : {"main7", "main10"}) {
    SCOPED_TRACE(scene);
    go("main9");
    go(scene);
    ASSERT_TRUE(run("settle"));
    std::vector<std::pair<std::string, platform::Rect>> words;
    for (int z = 1; z <= 76; ++z) {
      const std::string path = levels::zoom(z) + "_spent.words";
      auto w = level()->timeline().findQuiet(path);
      if (!w || !run("expect game1.gameMc." + path + " seen yes")) continue;
      words.emplace_back(path, w->bounds());
    }
    EXPECT_GE(words.size(), 2u);
    for (size_t a = 0; a < words.size(); ++a)
      for (size_t b = a + 1; b < words.size(); ++b) {
        const auto &p = words[a].second, &q = words[b].second;
        EXPECT_FALSE(p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h)
            << words[a].first << " meets " << words[b].first;
      }
  }
}

// Room 10's seals on its niches, all taken, bear their words beside or under the niches, clear of
// every object of the room: over the niches they hid what the niches show.
TEST_F(Level19Play, Room10sSealWordsLieClearOfItsObjects) {
  for (int item : {40, 41, 42, 43}) save().set("obj" + std::to_string(item) + "_taken");
  go("main9");
  go("main10");
  ASSERT_TRUE(run("settle"));
  auto& tl = level()->timeline();
  for (int z : {65, 66, 67}) {
    const std::string path = levels::zoom(z) + "_spent.words";
    SCOPED_TRACE(path);
    ASSERT_TRUE(run("expect game1.gameMc." + path + " seen yes"));
    const platform::Rect p = tl.findQuiet(path)->bounds();
    for (int o = 1; o <= 76; ++o)
      if (auto spot = tl.findQuiet(levels::zoom(o))) {
        const platform::Rect q = spot->bounds();
        EXPECT_FALSE(p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h)
            << "over " << levels::zoom(o);
      }
  }
}

// An object that holds nothing and takes nothing answers a tap on its close-up with its sign, on
// every visit: Room 9's leaf, met with nothing, read as a slot still to fill.
TEST_F(Level19Play, AnObjectThatHoldsNothingSaysSoAtATap) {
  for (int z : levels::level19::PLAIN) {
    const std::string place = "${L}.plain" + std::to_string(z);
    SCOPED_TRACE(place);
    go(levels::zoom(z));
    ASSERT_TRUE(run("set L game1.gameMc\nsettle\nexpect " + place + "_waiting visible no"));
    EXPECT_TRUE(run("tap " + place + "\nexpect " + place + "_waiting seen yes\nexpect " + place +
                    "_waiting text \"Nothing lies here, and nothing goes in.\"\nwait 3000\nexpect " + place +
                    "_waiting visible no"));
  }
  // An item let go on it, up close or over the object in its room, is refused with the same words.
  give({41});
  for (auto [view, place] : {std::pair{"zoom71", "plain71"}, {"main9", "zoom71"}}) {
    SCOPED_TRACE(view);
    go(view);
    EXPECT_TRUE(run(std::string("settle\ndrag item:41 to ${L}.") + place + "\nexpect ${L}." + place +
                    "_refused seen yes\nexpect item:41 present"));
  }
}

// A board's screen in a room whose board is played behind a ball door elsewhere answers a tap
// with that door's room, the door named as it is drawn: met with nothing, the moon screens of
// Rooms 5 and 7 read as broken, and "the ball door" sent the player to a wheel with two holes.
TEST_F(Level19Play, ABoardsScreenSaysWhichBallDoorLeadsToIt) {
  for (auto [scene, z] : levels::level19::DOOR_BOARDS) {
    const std::string place = "${L}.board" + std::to_string(z);
    SCOPED_TRACE(place);
    go(scene);
    ASSERT_TRUE(run("set L game1.gameMc\nsettle\nexpect ${L}.zoom" + std::to_string(z) + " visible no"));
    EXPECT_TRUE(run("tap " + place + "\nexpect " + place + "_waiting seen yes\nexpect " + place +
                    "_waiting text \"This board is played behind the door with four round slots in Room " +
                    (z == 93 ? "5" : "10") + ".\"\nexpect ${L} label " + scene));
  }
}

// Room 5's ball door answers a tap on its hollows, and a drop of another item, with the balls it
// takes and their room: drawn only, its circles said nothing at a tap.
TEST_F(Level19Play, TheBallDoorSaysWhatItsHollowsTake) {
  const std::string words = "text \"It takes these items. Find them in: Room 5.\"";
  go("zoom48");
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\nexpect ${L}.puz48_waiting visible no\ntap ${L}.puz48.hollows\n"
          "expect ${L}.puz48_waiting seen yes\nexpect ${L}.puz48_waiting " +
          words + "\nexpect ${L} label zoom48"));
  give({41});
  EXPECT_TRUE(
      run("settle\ndrag item:41 to ${L}.puz48.hollows\nexpect ${L}.puz48_refused seen yes\n"
          "expect ${L}.puz48_refused.words " +
          words + "\nexpect item:41 present"));
}

// Room 7's wheel of four holes refuses a token it does not take with the plain diamonds it takes
// and their room, or, with one in the bag, with the word to drag it there: the bare refusal in
// every hole sent the player trying each token of the bag on each.
TEST_F(Level19Play, TheWheelsRefusalSaysWhatItTakes) {
  go("zoom57");
  give({41});
  ASSERT_TRUE(run("set L game1.gameMc\nsettle\ndrag item:41 to ${L}.puz57\nexpect ${L}.puz57_refused seen yes\n"
                  "expect ${L}.puz57_refused.words text \"It takes these items. Find them in: Room 7.\"\n"
                  "expect ${L}.puz57_refused.held visible no\nexpect item:41 present\nwait 2600"));
  give({41, 34});
  EXPECT_TRUE(run("settle\ndrag item:41 to ${L}.puz57\nexpect ${L}.puz57_refused.held seen yes\n"
                  "expect ${L}.puz57_refused.words visible no\nexpect item:41 present"));
}

// A gate shut until its board is solved answers a tap on its lid with the room that board is
// played in; once open it says nothing. Room 7's top gate, its board behind Room 10's ball door,
// read as a grey plate that did nothing.
TEST_F(Level19Play, AShutGateSaysWhereItsBoardIsPlayed) {
  const std::map<int, std::pair<const char*, const char*>> rooms = {{47, {"5", "puz3_var3"}},
                                                                    {54, {"10", "puz1_var1"}},
                                                                    {58, {"7", "puz5_var5"}},
                                                                    {63, {"5", "puz4_var4"}}};
  ASSERT_EQ(rooms.size(), levels::level19::SHUT_GATES.size());
  for (int z : levels::level19::SHUT_GATES) {
    const std::string gate = "${L}." + levels::puz(z);
    SCOPED_TRACE(gate);
    const auto& [room, open] = rooms.at(z);
    go(levels::zoom(z));
    ASSERT_TRUE(run("set L game1.gameMc\nsettle\ntap " + gate + ".shut\nexpect " + gate +
                    "_waiting seen yes\nexpect " + gate +
                    "_waiting text \"Shut: it opens once its board is solved. That board is played in Room " +
                    room + ".\""));
    save().set(open);
    go("main1");
    go(levels::zoom(z));
    EXPECT_TRUE(run("settle\nexpect " + gate + " frame 10\nexpect " + gate + "_waiting visible no"));
  }
}

// The wave carving is a clue seen, which wakes Room 5's board: a tap on it says so, where it met
// nothing and the player took the flooded wheel for something still to turn.
TEST_F(Level19Play, TheWaveCarvingSaysWhatSeeingItWakes) {
  go(levels::zoom(levels::level19::WAVE));
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\ntap ${L}.wave46\nexpect ${L}.wave46_waiting seen yes\n"
          "expect ${L}.wave46_waiting text \"Nothing to take or put here: seeing this wave wakes the board "
          "in Room 5.\""));
  EXPECT_TRUE(save().flag("puzzlesolved46"));
}

// zoom73's stone, which nothing in the level uses, says so while it lies there, and the words go
// with it once it is taken.
TEST_F(Level19Play, TheUnusedStoneSaysNothingUsesItWhileItLiesThere) {
  const std::string sign = std::string("${L}.") + levels::level19::UNUSED_STONE;
  go("zoom73");
  ASSERT_TRUE(run("set L game1.gameMc\nsettle\nexpect " + sign + " seen yes\nexpect " + sign +
                  " text \"Nothing in these vaults uses this stone.\"\ntap ${L}.obj46\nsettle\nexpect " +
                  sign + " visible no\nexpect item:46 present"));
  go("main5");
  go("zoom73");
  EXPECT_TRUE(run("settle\nexpect " + sign + " visible no"));
}

// The two dark star wheels say what lights them while dark, and say nothing once lit: Room 10's,
// silent, was hunted for a use. Room 5's says how its board is reached: the balls in the door, which
// "the board behind this room's door" alone left unsaid.
TEST_F(Level19Play, ADarkStarWheelSaysWhatLightsIt) {
  const struct {
    int z;
    const char *lights, *words;
  } wheels[] = {
      {61, "puz4_var4",
       "Lights once the board behind this room's door is solved: put four balls in its round slots."},
      {72, "puzzlesolved88",
       "Lights once the board behind this room's door with four round slots is solved."}};
  for (auto [z, lights, words] : wheels) {
    const std::string sign = "${L}." + levels::puz(z) + ".lit" + std::to_string(z);
    SCOPED_TRACE(sign);
    go(levels::zoom(z));
    ASSERT_TRUE(run("set L game1.gameMc\nsettle\nexpect " + sign + " seen yes\nexpect " + sign + " text \"" +
                    words + "\""));
    save().set(lights);
    go("main1");
    go(levels::zoom(z));
    EXPECT_TRUE(run("settle\nexpect ${L}." + levels::puz(z) + " frame 2\nexpect " + sign + " visible no"));
  }
}

// Room 4's one doorway leads back to Room 3, while Room 5 has one into Room 4: under it Room 4 says
// that the way to Room 5 is the door in Room 3, and its doorway still leads there.
TEST_F(Level19Play, Room4SaysWhereTheWayToRoom5Is) {
  go("main4");
  ASSERT_TRUE(
      run("set L game1.gameMc\nsettle\nexpect ${L}.main4_toroom5 seen yes\n"
          "expect ${L}.main4_toroom5 text \"To Room 5: through the door in Room 3.\"\n"
          "tap ${L}.main3\nsettle\nexpect ${L} label main3"));
}

// A code names the room of the lock it opens beside its sign, and so does the gem lit once the wood
// picture is whole: two eye locks of Room 5 told apart by their signs alone were confused.
TEST_F(Level19Play, ACodeAndTheLitGemNameTheRoomOfTheirLock) {
  struct Case {
    const char* view;
    const char* flag;  // what shows the code or lights the gem; none for a code always shown
    const char* plate;
  };
  for (const Case& c :
       {Case{"zoom76", "", "${L}.lockroom"}, Case{"zoom75", "puzzlesolved97", "${L}.puz75.lockroom"}}) {
    SCOPED_TRACE(c.view);
    if (*c.flag) {
      go(c.view);
      ASSERT_TRUE(run(std::string("set L game1.gameMc\nsettle\nexpect ") + c.plate + " visible no"));
      save().set(c.flag);
      go("main1");
    }
    go(c.view);
    EXPECT_TRUE(run(std::string("set L game1.gameMc\nsettle\nexpect ") + c.plate + " seen yes"));
  }
}

// The eye lock whose code lies in Room 4's eye chest says, while it waits, that its clue is inside a
// chest there: "its clue is in Room 4" sent the first player to the code on Room 4's wall, another
// lock's. The one whose code Room 2's eye disc shows names the disc: "in Room 2" left the first
// player ten minutes there before looking at it. Once the clue is seen the sign goes.
TEST_F(Level19Play, TheLockWhoseClueAnObjectHoldsNamesIt) {
  struct Case {
    const char* view;
    std::string seen;
    const char* text;
  };
  const Case cases[] = {{"zoom45", levels::solved(43), "Not ready: its clue is inside a chest in Room 4."},
                        {"zoom41", levels::solved(levels::level19::CLUE_LEFT_SEEN),
                         "Not ready: its clue is on the eye disc in Room 2: look at it closely."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    const std::string sign = std::string("game1.gameMc.puz") + (c.view + 4) + "_unarmed";
    save().clear();
    go("main1");
    go(c.view);
    EXPECT_TRUE(run("settle\nexpect " + sign + " seen yes\nexpect " + sign + " text \"" + c.text + "\""));
    save().set(c.seen);
    go("main1");
    go(c.view);
    EXPECT_TRUE(run("settle\nexpect " + sign + " visible no"));
  }
}

// The eye scroll gives the code Room 2's eye disc gives: won after that lock was opened by the
// disc's code, it must read as done with (its seal on), and as a clue still to use while the lock
// is shut.
TEST_F(Level19Play, TheEyeScrollReadsAsDoneWithOnceItsLockIsOpen) {
  const std::string seal = std::string("${L}.") + levels::level19::SECOND_CLUE_DONE;
  for (bool open : {false, true}) {
    SCOPED_TRACE(open ? "lock open" : "lock shut");
    save().clear();
    go("main5");
    ASSERT_TRUE(run("set L game1.gameMc\nsettle"));
    if (open) g.app->runtime().dispatch([&] { save().set(levels::solved(levels::level19::SECOND_CLUE_LOCK)); });
    give({26});
    ASSERT_TRUE(run("tap item:26\nsettle\nexpect ${L} label " + std::string(levels::level19::SECOND_CLUE_VIEW) +
                    "\nexpect " + seal + (open ? " seen yes" : " visible no")));
  }
}

// What a first player had to guess is said where it is met: what catches the man in the trap, the
// carriage board's rule, and that Room 7's key door is the way out.
TEST_F(Level19Play, TheTrapTheCarriageBoardAndTheExitSayWhatTheyAre) {
  const struct {
    const char* view;
    const char* words;
    const char* text;
  } cases[] = {
      {"main6", "trap2.rule",
       "Jump while the lamp on his pillar is green. Jump on amber or red, and the crusher ahead catches him."},
      {"zoom93", "rule93",
       "Tap the carriage: its two balls trade places with the two above it. \u25c0 \u25b6 move it along its rail."},
      {"main7", "exit62", "Way out of the vaults"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    go(c.view);
    EXPECT_TRUE(run(std::string("set L game1.gameMc\nsettle\nexpect ${L}.") + c.words + " seen yes\nexpect ${L}." +
                    c.words + " text \"" + c.text + "\""));
  }
}

}  // namespace
}  // namespace level19test
