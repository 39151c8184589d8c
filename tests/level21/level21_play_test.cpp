// Level 21 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own, as tables: the walking trap's presses and failures, the move challenge
// of the ring of five, zoom24's two keys, the countdown of the fifteen tiles and the carriage's reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/testkit/level_visits.h"
#include "engine/level_save.h"
#include "levels/level21/agamecontainer21.h"
#include "levels/level21/level21_data.h"
#include "support/case_names.h"
#include "support/served_game.h"
#include "support/sleeping_boards.h"

namespace level21test {
namespace {

using levels::level21::Agamecontainer21;
using levels::level21::Carriage;

class Level21Play : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(21));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer21* level() { return dynamic_cast<Agamecontainer21*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  // One failure: a press while the first hazard sweeps across the first step.
  testing::AssertionResult failOnce() {
    return run(
        "wait-until game1.gameMc.trap2.s1 frame 85..95 within 8000\ntap game1.gameMc.trap2.jump\nframes 3\n"
        "expect game1.gameMc.trap2.txt visible yes\nexpect game1.gameMc.trap2.man label a1");
  }
  testsupport::ServedGame g;
};

// The boards asleep until a clue: close-up, clip, the flag that wakes it.
const std::vector<testsupport::Sleeper> SLEEPERS = {
    {"zoom61", "puzz61", "puzzlesolved25"}, {"zoom64", "puzz64", "puzzlesolvedin10"},
    {"zoom81", "puzz81", "puzzlesolvedin11"}, {"zoom83", "puzz83", "puzzlesolvedin16"}};

// A board asleep until its clue says so on its sign, and says nothing once its clue wakes it.
TEST_F(Level21Play, ASleepingBoardSaysWhatWakesItUntilItWakes) {
  EXPECT_TRUE(testsupport::sleepersWakeAtTheirClue(g, SLEEPERS, "l21"));
}

// A first start in Arabic: the signs of the sleeping boards read in the player's language.
TEST(Level21Arabic, TheSleepingBoardsSignsReadInThePlayersLanguage) {
  EXPECT_TRUE(testsupport::sleeperSignsReadInArabic(21, SLEEPERS, "l21"));
}

// The walking trap's rule stands on its own plate in the hall, in the player's language.
TEST(Level21Arabic, TheTrapsRuleReadsInThePlayersLanguage) {
  testsupport::ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  ASSERT_TRUE(g.app->runScript(app::toHubScript(2)));
  ASSERT_TRUE(g.app->runScript(app::enterLevelScript(21)));
  g.app->runtime().dispatch([&] { g.level()->timeline().goTo("main9"); });
  EXPECT_TRUE(g.app->runScript(
      "settle\nexpect game1.gameMc.trap2.rule seen yes\nexpect game1.gameMc.trap2.rule label arabic"));
}

TEST_F(Level21Play, NoHazardStrikesBeforeTheFirstPress) {
  go("main9");
  // Two full rounds of every hazard with the man at the start: nothing is counted.
  ASSERT_TRUE(run("frames 330"));
  EXPECT_EQ(level()->trapPresses(), 0);
  EXPECT_TRUE(run("expect game1.gameMc.trap2.txt visible no"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 0);
}

TEST_F(Level21Play, AStrikeCountsOneFailurePerAttemptAndTheSkipComesAtTheThird) {
  go("main9");
  ASSERT_TRUE(failOnce());
  // The man stands in the hazard's path as it sweeps on: still one failure.
  ASSERT_TRUE(run("frames 20"));
  EXPECT_EQ(save().count("gtrapcount1", 0), 1);
  EXPECT_TRUE(run("expect game1.gameMc.trap2.tskip1 visible no"));
  for (int k = 2; k <= 3; ++k) {
    ASSERT_TRUE(run("tap game1.gameMc.trap2.txt.tryagain\nsettle"));
    EXPECT_EQ(level()->trapPresses(), 0);
    ASSERT_TRUE(failOnce());
    EXPECT_EQ(save().count("gtrapcount1", 0), k);
  }
  EXPECT_TRUE(run("expect game1.gameMc.trap2.tskip1 visible yes"));
  // Entered again, the skip shows from the start; it passes the trap at once, free.
  go("main10");
  ASSERT_TRUE(run("frames 2"));
  go("main9");
  ASSERT_TRUE(run("frames 2\nexpect game1.gameMc.trap2.tskip1 visible yes\ntap game1.gameMc.trap2.tskip1"));
  EXPECT_TRUE(save().flag("puzzlesolved80"));
  EXPECT_FALSE(level()->trapPolling());
  EXPECT_TRUE(run("wait-until game1.gameMc label main10 within 1000"));
}

// A blade is drawn over the stop it crushes: down, what is seen of it covers the man standing on
// the stop past its step and leaves him uncovered on the stop he steps from, which its unseen reach
// still strikes; no two blades are drawn over one stop. Drawn across both stops, the blades
// overlapped and each stop stood under two.
TEST_F(Level21Play, EachBladeIsDrawnOverTheStopItCrushes) {
  go("main9");
  ASSERT_TRUE(run("settle"));
  auto& tl = level()->timeline();
  auto man = tl.findQuiet("trap2.man");
  auto body = tl.findQuiet("trap2.man.body");
  ASSERT_NE(man, nullptr);
  ASSERT_NE(body, nullptr);
  auto manOn = [&](int stand) {
    g.app->runtime().dispatch([&] {
      man->asClip()->goTo("a" + std::to_string(stand));
      man->asClip()->stop();
    });
    return body->bounds();
  };
  std::vector<platform::Rect> drawn;
  for (int j = 1; j <= 4; ++j) {
    const std::string hazard = "trap2.s" + std::to_string(j);
    auto clip = tl.findQuiet(hazard);
    ASSERT_NE(clip, nullptr) << hazard;
    // Frame 90 of each round: every blade down across its step.
    g.app->runtime().dispatch([&] {
      clip->asClip()->goTo(90 + 18 * (j - 1));
      clip->asClip()->stop();
    });
    auto blade = tl.findQuiet(hazard + ".ss.blade");
    auto reach = tl.findQuiet(hazard + ".ss.hit");
    ASSERT_NE(blade, nullptr) << hazard << " draws no blade of its own";
    ASSERT_NE(reach, nullptr) << hazard;
    const platform::Rect from = manOn(j), to = manOn(j + 1);
    EXPECT_TRUE(reach->bounds().overlaps(from)) << hazard << " strikes a press made on its first stop";
    EXPECT_TRUE(reach->bounds().overlaps(to)) << hazard << " crushes the man on the stop past it";
    EXPECT_TRUE(blade->bounds().overlaps(to)) << hazard << " drawn over the stop it crushes";
    EXPECT_FALSE(blade->bounds().overlaps(from)) << hazard << " drawn over the stop he steps from";
    for (size_t k = 0; k < drawn.size(); ++k)
      EXPECT_FALSE(blade->bounds().overlaps(drawn[k])) << hazard << " drawn over blade " << k + 1;
    drawn.push_back(blade->bounds());
  }
}

TEST_F(Level21Play, NothingOfTheTrapOutlivesHome) {
  go("main9");
  ASSERT_TRUE(run(
      "frames 5\ntap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn\nsettle\nexpect . label Levels"));
  EXPECT_EQ(g.level(), nullptr);
  ASSERT_TRUE(run("frames 60"));
}

// zoom24 takes its two keys in either order: the flags follow the lock's stages, not the keys (the
// first key dropped sets `i12_hit`, the second `i18_hit`), and the second opens the door of main2.
class Level21Keys : public Level21Play, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Level21Keys, TheSecondDoorTakesItsKeysInEitherOrder) {
  const auto [first, second] = GetParam();
  go("zoom24");
  ASSERT_TRUE(run("frames 2\nsettle"));
  int slot = 5;
  for (int item : {first, second})
    g.app->runtime().dispatch([this, item, k = slot++] {
      ASSERT_TRUE(level()->views().strip.putInSlot(k, item, "obj_taken" + std::to_string(item)));
    });
  ASSERT_TRUE(run("settle\ndrag item:" + std::to_string(first) + " to game1.gameMc.puzz24\nsettle"));
  EXPECT_TRUE(save().flag("i12_hit"));
  EXPECT_FALSE(save().flag("i18_hit"));
  EXPECT_FALSE(save().flag("door2"));
  EXPECT_TRUE(run("expect game1.gameMc label zoom24\nexpect item:" + std::to_string(first) + " absent"));
  ASSERT_TRUE(run("drag item:" + std::to_string(second) + " to game1.gameMc.puzz24\nsettle"));
  EXPECT_TRUE(save().flag("i12_hit") && save().flag("i18_hit"));
  EXPECT_TRUE(save().flag("door2"));
  EXPECT_TRUE(run("expect game1.gameMc label main2\nexpect game1.gameMc.main2_mc frame 12\nexpect item:" +
                  std::to_string(second) + " absent"));
}

INSTANTIATE_TEST_SUITE_P(Orders, Level21Keys, ::testing::Values(std::pair{12, 18}, std::pair{18, 12}),
                         [](const auto& info) {
                           return testsupport::caseName("items", {info.param.first, info.param.second});
                         });

// The ring of five with the move challenge accepted: `before` presses of its cells, then (when
// `reenter`) the close-up left and entered again, which sets the count to 100, then `presses`;
// whether the challenge paid and whether its moves ran out. "15" slides a tile and back.
struct MoveCase {
  const char* name;
  std::string before;
  bool reenter;
  std::string presses;
  bool paid;
  bool ranOut;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += s;
  return out;
}

class Level21Moves : public Level21Play, public ::testing::WithParamInterface<MoveCase> {
 protected:
  testing::AssertionResult press(const std::string& cells) {
    std::string script;
    for (char c : cells) script += std::string("tap game1.gameMc.puzz61.n") + c + "\nsettle\n";
    return run(script);
  }
};

TEST_P(Level21Moves, TheChallengePaysOnceWithinItsCount) {
  const MoveCase& c = GetParam();
  save().set("puzzlesolved25");
  go("zoom61");
  ASSERT_TRUE(
      run("frames 2\nexpect game1.gameMc.challenge_mc visible yes\nwait 600\n"
          "tap game1.gameMc.challenge_mc.accept_btn\nsettle"));
  ASSERT_TRUE(press(c.before));
  if (c.reenter) {
    ASSERT_TRUE(run("wait 300\nsettle"));
    go("zoom26");
    ASSERT_TRUE(run("frames 2"));
    go("zoom61");
    ASSERT_TRUE(run("frames 2\nsettle"));
    EXPECT_EQ(level()->challenges().challcnt, 100);
  }
  ASSERT_TRUE(press(c.presses));
  EXPECT_TRUE(save().flag("puzzlesolved61"));
  EXPECT_TRUE(run("wait-until game1.gameMc label zoom26 within 5000\nsettle"));
  EXPECT_EQ(save().flag("chall_var5"), c.ranOut);
  EXPECT_TRUE(run(std::string("expect save 02-cryptworkle.conf tcoin ") + (c.paid ? "75" : "25")));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Level21Moves,
    ::testing::Values(
        // The fewest moves win on the fifth; a slide undone on the way loses at the sixth.
        MoveCase{"FifthMove", "", false, "12435", true, false},
        MoveCase{"LostAtTheSixth", "", false, "1512435", false, true},
        // Entered again, the count stands at 100: the solve pays after 95 counted moves, not before.
        MoveCase{"ReenteredAfter95", "", true, repeat("15", 45) + "12435", true, false},
        MoveCase{"ReenteredAfter93", "", true, repeat("15", 44) + "12435", false, false},
        // Lost, then entered again: the count is back in range after 95 moves, but no pay.
        MoveCase{"LostThenReentered", "151515", true, repeat("15", 45) + "12435", false, true}),
    testsupport::CaseName());

// A replay of the solved ring, even one that brings a re-entered count down to five, pays nothing:
// the challenge pays only on the solve that first sets the flag.
TEST_F(Level21Moves, AReplayNeverPays) {
  save().set("puzzlesolved25");
  go("zoom61");
  ASSERT_TRUE(run("wait 600\ntap game1.gameMc.challenge_mc.accept_btn\nsettle"));
  go("zoom26");
  ASSERT_TRUE(run("frames 2"));
  go("zoom61");
  ASSERT_TRUE(run("frames 2\nsettle"));
  // Solved in five from 100: not in range, no pay, on to the gate.
  ASSERT_TRUE(press("12435"));
  ASSERT_TRUE(run("wait-until game1.gameMc label zoom26 within 5000\nsettle"));
  go("zoom61");
  ASSERT_TRUE(run("frames 2\nsettle"));
  ASSERT_TRUE(press(repeat("15", 45) + "12435"));
  ASSERT_TRUE(run("wait-until game1.gameMc label zoom26 within 5000\nsettle"));
  EXPECT_FALSE(save().flag("chall_var5"));
  EXPECT_TRUE(run("expect save 02-cryptworkle.conf tcoin 25"));
}

// The fifteen tiles with the timed challenge accepted: the clock reads 03:59 after a second; the
// board is played to its last slide, the clock brought on to `shown`, and the last slide made.
struct ClockCase {
  const char* name;
  int secondsLeft;  // set on the countdown before its next tick
  const char* shown;
  bool paid;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.name;
}

class Level21Clock : public Level21Play, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Level21Clock, TheSolvePaysWhileASecondIsShown) {
  const ClockCase& c = GetParam();
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/level21/puzz62.solution.walk");
  ASSERT_TRUE(in);
  std::vector<std::string> taps;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("tap ", 0) != 0) continue;
    line.replace(line.find("${L}"), 4, "game1.gameMc");
    taps.push_back(line);
  }
  ASSERT_FALSE(taps.empty());
  go("zoom62");
  ASSERT_TRUE(
      run("wait 600\ntap game1.gameMc.challenge_mc.accept_btn\nsettle\nwait 1000\n"
          "expect game1.gameMc.chtimeText text \"03:59\""));
  std::string script;
  for (size_t k = 0; k + 1 < taps.size(); ++k) script += taps[k] + "\nsettle\n";
  ASSERT_TRUE(run(script));
  ASSERT_FALSE(save().flag("puzzlesolved62"));
  ASSERT_GT(level()->challenges().chtimeCount, c.secondsLeft);
  g.app->runtime().dispatch([&] { level()->challenges().chtimeCount = c.secondsLeft; });
  // The next tick shows it (a tick is a second: within 90 frames).
  const std::string shown = std::string("expect game1.gameMc.chtimeText text \"") + c.shown + "\"";
  for (int f = 0; f < 90 && !run(shown); ++f) ASSERT_TRUE(run("frames 1"));
  ASSERT_TRUE(run(shown));
  // Out of time, the note stands over the board's corner: a player closes it to make the slide.
  if (!c.paid) {
    ASSERT_TRUE(run("expect game1.gameMc.out_time seen yes\ntap game1.gameMc.out_time.close_btn\nsettle"));
  }
  ASSERT_TRUE(run(taps.back() + "\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved62"));
  EXPECT_TRUE(run("wait-until game1.gameMc label zoom29 within 5000\nsettle"));
  EXPECT_TRUE(run(std::string("expect save 02-cryptworkle.conf tcoin ") + (c.paid ? "75" : "25")));
}

INSTANTIATE_TEST_SUITE_P(Clock, Level21Clock,
                         ::testing::Values(ClockCase{"OneSecondLeft", 2, "00:01", true},
                                           ClockCase{"OutOfTime", 1, "00:00", false}),
                         testsupport::CaseName());

// Every tile board says its own rule under it, asleep or awake: the sliding boards said none, and
// the kit's slide rule a player had met elsewhere spoke of grooves they do not draw.
TEST_F(Level21Play, EveryTileBoardSaysItsRuleUnderIt) {
  for (const auto& s : SLEEPERS) save().set(s.clue);
  // The gear release and the carriage's board, too, whose goal and moves were found only by trying.
  for (const char* z : {"zoom61", "zoom62", "zoom63", "zoom64", "zoom81", "zoom82", "zoom83"}) {
    SCOPED_TRACE(z);
    go(z);
    // The challenge offers of the sliding boards stand over them first.
    const std::string offer = std::string(z) == "zoom61" || std::string(z) == "zoom62"
                                  ? "wait 600\ntap game1.gameMc.challenge_mc.ignore_btn\n"
                                  : "";
    EXPECT_TRUE(run(offer + "settle\nexpect game1.gameMc.rule seen yes"));
    auto rule = level()->timeline().findQuiet("rule");
    auto board = level()->timeline().findQuiet("puzz" + std::string(z).substr(4));
    ASSERT_NE(rule, nullptr);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(rule->bounds().overlaps(board->bounds())) << "the rule stands over its board";
    go("main1");
  }
}

// Room 3's eye panel shows the ring board's goal, which is no board: a tap on it says so and where
// the board is, where taps and drags on it met with nothing.
TEST_F(Level21Play, TheEyePanelsGoalSaysAtATapThatItIsOnlyTheGoal) {
  go("zoom25");
  EXPECT_TRUE(
      run("settle\nexpect game1.gameMc.goal25_waiting seen no\ntap game1.gameMc.goal25\nframes 3\n"
          "expect game1.gameMc.goal25_waiting seen yes\nwait 3000\nexpect game1.gameMc.goal25_waiting seen no"));
}

// A player who taps faster than the tiles glide loses no tap: a tap while a tile glides is played
// as it lands. With the glide's input lock, taps under 1.4 s apart were lost on the fifteen tiles.
// Each solution is tapped as a player who plans ahead: in runs of three 0.2 s apart (the tiles a run
// taps stand at rest while the tile before them glides, as a player sees them), or the whole
// solution at a steady 0.45 s, where 0.8 s glides fell ever further behind until a tap met the tile
// of its place still gliding from the tap before.
struct TapPace {
  const char* name;
  int z;
  const char* gate;
  const char* clue;  // set before ("" none)
  int waitMs;        // between taps
  int run;           // taps before the board is let settle (0: never)
};

class Level21Taps : public Level21Play, public ::testing::WithParamInterface<TapPace> {};

TEST_P(Level21Taps, TapsMadeWhileTilesGlideArePlayedInTurn) {
  const TapPace& b = GetParam();
  save().set("puzz1_mc");  // zoom26's reward played: the solve of 61 leads straight to the gate
  const std::string z = std::to_string(b.z);
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/level21/puzz" + z +
                   ".solution.walk");
  ASSERT_TRUE(in);
  std::string script;
  int taps = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("tap ", 0) != 0) continue;
    line.replace(line.find("${L}"), 4, "game1.gameMc");
    const bool settle = b.run > 0 && ++taps % b.run == 0;
    script += line + (settle ? "\nsettle\n" : "\nwait " + std::to_string(b.waitMs) + "\n");
  }
  if (*b.clue) save().set(b.clue);
  go("zoom" + z);
  ASSERT_TRUE(run("wait 600\ntap game1.gameMc.challenge_mc.ignore_btn\nsettle"));
  ASSERT_TRUE(run(script));
  EXPECT_TRUE(run(std::string("wait-until game1.gameMc label ") + b.gate + " within 10000\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved" + z));
}

INSTANTIATE_TEST_SUITE_P(Paces, Level21Taps,
                         ::testing::Values(TapPace{"RingInRuns", 61, "zoom26", "puzzlesolved25", 200, 3},
                                           TapPace{"FifteenInRuns", 62, "zoom29", "", 200, 3},
                                           TapPace{"FifteenSteady", 62, "zoom29", "", 450, 0}),
                         testsupport::CaseName());

// The carriage of zoom83 moved, turned and lifted, then reset: the faces come back, the carriage
// keeps its place and its turn.
class Level21Carriage : public Level21Play, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level21Carriage, AResetRestoresTheFacesOnly) {
  save().set("puzzlesolvedin16");
  go("zoom83");
  ASSERT_TRUE(run("frames 2\nsettle"));
  std::string script;
  for (const char* m = GetParam(); *m; ++m) {
    const char* control = *m == 'l' ? "l1" : *m == 'r' ? "l2" : *m == 't' ? "rot" : "scorp";
    script += std::string("tap game1.gameMc.puzz83.") + control + "\nsettle\n";
  }
  ASSERT_TRUE(run(script));
  const Carriage moved = level()->carriage();
  auto scorp = std::dynamic_pointer_cast<platform::Clip>(level()->timeline().findQuiet("puzz83.scorp"));
  ASSERT_NE(scorp, nullptr);
  const double x = scorp->x(), rotation = scorp->rotation();
  ASSERT_TRUE(run("tap game1.gameMc.reset_btn\nsettle"));
  const Carriage& after = level()->carriage();
  EXPECT_EQ(after.faces, Carriage::start().faces);
  EXPECT_EQ(after.stop, moved.stop);
  EXPECT_EQ(after.turned, moved.turned);
  EXPECT_DOUBLE_EQ(scorp->x(), x);
  EXPECT_DOUBLE_EQ(scorp->rotation(), rotation);
  // The carriage goes on from where it stands.
  ASSERT_TRUE(run("tap game1.gameMc.puzz83.l2\nsettle"));
  EXPECT_EQ(level()->carriage().stop, std::min(moved.stop + 1, Carriage::STOPS - 1));
}

INSTANTIATE_TEST_SUITE_P(Moves, Level21Carriage, ::testing::Values("rx", "rtx", "rrtrx", "rrrrrrrrx"),
                         testsupport::CaseName());

// The carriage's presses made while it still moves, a frame or two apart, at a steady pace shorter
// than a move, or 1.2 s apart (shorter than a lift): each is kept and played as it comes to rest, so
// the run ends as its model says, the carriage at rest on the stop and the turn it names.
class Level21CarriagePace : public Level21Play, public ::testing::WithParamInterface<int> {};

// The carriage's board awake, and its carriage.
std::shared_ptr<platform::Clip> awakeCarriage(Level21Play& t) {
  t.save().set("puzzlesolvedin16");
  t.go("zoom83");
  if (!t.run("frames 2\nsettle")) return nullptr;
  return std::dynamic_pointer_cast<platform::Clip>(t.level()->timeline().findQuiet("puzz83.scorp"));
}

TEST_P(Level21CarriagePace, PressesMadeWhileItMovesArePlayedInTurn) {
  auto scorp = awakeCarriage(*this);
  ASSERT_NE(scorp, nullptr);
  const double x0 = scorp->x(), y0 = scorp->y();
  const std::string moves = "rxrtxrl";
  Carriage model = Carriage::start();
  std::string script;
  for (char m : moves) {
    model.move(m);
    const char* control = m == 'l' ? "l1" : m == 'r' ? "l2" : m == 't' ? "rot" : "scorp";
    script += std::string("tap game1.gameMc.puzz83.") + control + "\nframes " + std::to_string(GetParam()) + "\n";
  }
  ASSERT_TRUE(run(script + "settle"));
  const Carriage& now = level()->carriage();
  EXPECT_EQ(now.stop, model.stop);
  EXPECT_EQ(now.turned, model.turned);
  EXPECT_EQ(now.faces, model.faces);
  EXPECT_NEAR(scorp->x(), x0 + 63 * model.stop, 0.01);
  EXPECT_NEAR(scorp->y(), model.turned ? 168.0 : y0, 0.01);
  EXPECT_NEAR(std::abs(scorp->rotation()), model.turned ? 180.0 : 0.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Paces, Level21CarriagePace, ::testing::Values(1, 3, 10, 36),
                         [](const auto& info) { return "Every" + std::to_string(info.param) + "Frames"; });

// A reset pressed while the carriage glides puts it at rest on the stop it was gliding to.
TEST_F(Level21Play, AResetInMidMoveLeavesTheCarriageAtRest) {
  auto scorp = awakeCarriage(*this);
  ASSERT_NE(scorp, nullptr);
  const double x0 = scorp->x();
  ASSERT_TRUE(run("tap game1.gameMc.puzz83.l2\nframes 5\ntap game1.gameMc.reset_btn\nsettle"));
  EXPECT_EQ(level()->carriage().stop, 1);
  EXPECT_NEAR(scorp->x(), x0 + 63, 0.01);
  ASSERT_TRUE(run("tap game1.gameMc.puzz83.l2\nsettle"));
  EXPECT_NEAR(scorp->x(), x0 + 126, 0.01);
}

// zoom67's stones open nothing there: until its four are pressed its words are not shown, and the
// press that completes them, among others, shows them at once, naming what they give. Pressed as
// its plate shows, with nothing shown, the panel was taken for a broken lock.
TEST_F(Level21Play, TheFourStonesSayWhatTheyGiveOncePressed) {
  go("zoom67");
  ASSERT_TRUE(run("frames 2\nsettle\nexpect game1.gameMc.marks67_done seen no"));
  for (int b : {3, 1, 4, 5}) ASSERT_TRUE(run("tap game1.gameMc.puzz67.b" + std::to_string(b) + "\nsettle")) << b;
  ASSERT_TRUE(run("expect game1.gameMc.marks67_done seen no"));
  ASSERT_TRUE(run("tap game1.gameMc.puzz67.b8\nsettle"));
  EXPECT_TRUE(save().flag("puzzlesolved67"));
  EXPECT_TRUE(run("expect game1.gameMc.marks67_done seen yes"));
  // And on coming back.
  go("main8");
  ASSERT_TRUE(run("settle"));
  go("zoom67");
  EXPECT_TRUE(run("frames 2\nsettle\nexpect game1.gameMc.marks67_done seen yes"));
}

// Room 3's two wall codes hang on the bare wall, frames and all: clear of every object's hot-spot,
// of the ticks and spent seals drawn on them, and of the way out. Flush against the red ball's
// niche, the eye code read as drawn over it.
TEST_F(Level21Play, RoomThreesWallCodesStandClearOfItsObjects) {
  for (const char* flag : {"puzz1_mc", "obj_taken14", "puzzlesolved61", "obj_taken19"}) save().set(flag);
  go("main3");
  ASSERT_TRUE(run("settle\nexpect game1.gameMc.code27 seen yes\nexpect game1.gameMc.code14 seen yes"));
  auto& tl = level()->timeline();
  std::vector<std::string> objects = {"main2"};
  for (int z : {12, 14, 15, 17, 19, 20, 23, 25, 26, 61})
    for (const char* part : {"", "_spent", "_done"}) objects.push_back("zoom" + std::to_string(z) + part);
  for (const char* code : {"code14_frame", "code27_frame"}) {
    auto plate = tl.findQuiet(code);
    ASSERT_NE(plate, nullptr) << code;
    for (const auto& o : objects) {
      if (auto thing = tl.findQuiet(o)) {
        EXPECT_FALSE(plate->bounds().overlaps(thing->bounds())) << code << " over " << o;
      }
    }
  }
}

// ---------------------------------------------------------------- what the art shows of the state

TEST_F(Level21Play, ASetViewShowsItsCodeOnlyOnceEveryPieceIsIn) {
  struct SetView {
    const char* label;
    std::vector<int> pieces;
    const char* flag;
  };
  const SetView views[] = {{"iner1", {1, 2}, "puzzlesolvedin1"},
                           {"iner2", {3, 4, 5, 6}, "puzzlesolvedin2"},
                           {"iner6", {21, 22, 25, 26}, "puzzlesolvedin6"},
                           {"iner12", {36, 37}, "puzzlesolvedin12"}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.label);
    for (size_t k = 0; k + 1 < v.pieces.size(); ++k) save().set("obj_taken" + std::to_string(v.pieces[k]));
    go(v.label);
    EXPECT_TRUE(run("frames 2\nexpect game1.gameMc.clue seen no"));
    EXPECT_FALSE(save().flag(v.flag));
    go("main1");
    save().set("obj_taken" + std::to_string(v.pieces.back()));
    go(v.label);
    EXPECT_TRUE(run("frames 2\nexpect game1.gameMc.clue seen yes"));
    EXPECT_TRUE(save().flag(v.flag));
    go("main1");
  }
}

TEST_F(Level21Play, AScenesCopyShowsItsClipsStateAndGoesWithItsHotSpot) {
  struct Copy {
    const char* scene;
    const char* clip;
    const char* solved;
    int reward;
  };
  // A lock, the box opened by a press and two socket sets, each with the item it hands out.
  const Copy copies[] = {{"main1", "puzz2", "puzzlesolved2", 1},
                         {"main3", "puzz15", "puzzlesolved15", 10},
                         {"main2", "puzz16", "i8_hit1", 11},
                         {"main10", "puzz80", "i49_hit1", 55}};
  for (const auto& c : copies) {
    SCOPED_TRACE(c.clip);
    const std::string copy = std::string("game1.gameMc.") + c.clip;
    const std::string reward = copy + ".obj" + std::to_string(c.reward);
    go(c.scene);
    EXPECT_TRUE(run("frames 3\nexpect " + copy + " frame 1\nexpect " + reward + " visible no"));
    go("main5");
    save().set(c.solved);
    go(c.scene);
    EXPECT_TRUE(run("frames 3\nexpect " + copy + " frame 10\nexpect " + reward + " visible yes"));
    go("main5");
    save().set("obj_taken" + std::to_string(c.reward));
    go(c.scene);
    EXPECT_TRUE(run("frames 3\nexpect " + copy + " visible no"));
    go("main5");
  }
}

// A lock or panel waiting for its clue is dimmed with a sign over it saying where the clue lies,
// and a press of its lock button there blinks that sign; once the clue is in, the sign is gone
// and the lock and its button look as live as the lock takes its code.
TEST_F(Level21Play, AWaitingLockSaysWhatItWaitsForAndLooksLiveOnceItsClueIsIn) {
  struct Waiting {
    const char* view;
    const char* clip;
    const char* clue;
    bool lock;  // a code lock with its button (else a press-in-order panel)
  };
  const Waiting rows[] = {{"zoom36", "puzz36", "puzzlesolvedin9", true},
                          {"zoom40", "puzz40", "open1", true},
                          {"zoom43", "puzz43", "open2", true},
                          {"zoom55", "puzz55", "i38_hit1", false},
                          // Room 9's sun chest, whose clue the level makes of two rooms' sightings.
                          {"zoom68", "puzz68", "open4", true}};
  // The share of its colours the timeline's child shows.
  auto lit = [this](const std::string& name) {
    auto c = level()->timeline().child(name);
    return c ? 1 - c->veil() : -1.0;
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.view);
    const std::string clip = std::string("game1.gameMc.") + r.clip;
    go(r.view);
    ASSERT_TRUE(run("settle\nexpect " + clip + "_unarmed seen yes"));
    EXPECT_LT(lit(r.clip), 1.0);
    if (r.lock) {
      EXPECT_LT(lit("lock1"), 1.0);
      EXPECT_TRUE(run("tap game1.gameMc.lock1\nexpect " + clip + "_unarmed blinking yes\nexpect " + clip +
                      "_refused visible no"));
    }
    save().set(r.clue);
    go("main1");
    go(r.view);
    ASSERT_TRUE(run("settle\nexpect " + clip + "_unarmed visible no"));
    EXPECT_EQ(lit(r.clip), 1.0);
    if (r.lock) {
      EXPECT_EQ(lit("lock1"), 1.0);
    }
    go("main1");
  }
}

// A lock opens on its own code and on no other code its room shows for a lock of as many wheels:
// the first player's Room 1 codes seemed to open each other's chests. Locks of two rooms given one
// code (10 and 32, 51 and 70) never stand in one room.
TEST_F(Level21Play, EachLockOpensOnItsOwnCodeAloneAmongItsRoomsLocks) {
  using levels::level21::lockRows;
  using levels::level21::sceneOf;
  const auto zoom = [](int n) { return "zoom" + std::to_string(n); };
  auto enter = [&](const engine::arms::CloseUpLock& l, const std::vector<int>& code) {
    const auto& lock = l.lock;
    g.app->runtime().dispatch([&] {
      for (size_t k = 0; k < code.size(); ++k) {
        const auto wheel = level()->timeline().findAs<platform::Clip>("puzz" + std::to_string(l.n) + "." +
                                                                      lock.Curname + std::to_string(k + 1));
        ASSERT_TRUE(wheel);
        wheel->goTo(code[k]);
      }
    });
    EXPECT_TRUE(run("tap game1.gameMc." + lock.Llockname + "\nsettle"));
    return save().flag(lock.vstr);
  };
  for (const auto& l : lockRows()) {
    SCOPED_TRACE(l.n);
    // Its clue seen (lock 27: its symbol set in).
    save().set(l.lock.cluestr.empty() ? "i19_hit" : l.lock.cluestr);
    go(zoom(l.n));
    ASSERT_TRUE(run("settle"));
    for (const auto& other : lockRows())
      if (other.n != l.n && sceneOf(zoom(other.n)) == sceneOf(zoom(l.n))) {
        ASSERT_NE(other.lock.ansarr, l.lock.ansarr) << other.n;
        if (other.lock.ansarr.size() == l.lock.ansarr.size()) {
          EXPECT_FALSE(enter(l, other.lock.ansarr)) << other.n;
        }
      }
    EXPECT_TRUE(enter(l, l.lock.ansarr));
    go(sceneOf(zoom(l.n)));
    ASSERT_TRUE(run("settle"));
  }
}

// A place done with that stays open to a tap bears its tick from the arrival after its business
// is done, never before; lock 27's code shows on Room 3's wall once the gate giving its symbol opens.
TEST_F(Level21Play, APlaceDoneWithBearsItsTickOnceDone) {
  const auto& marks = levels::level21::doneMarks();
  auto shown = [&](const std::string& scene, const std::string& mark, bool yes) {
    go(scene == "main1" ? "main3" : "main1");
    go(scene);
    return run(std::string("settle\nexpect game1.gameMc.") + mark + (yes ? " seen yes" : " visible no"));
  };
  for (const auto& [z, when] : marks) {
    const std::string spot = "zoom" + std::to_string(z);
    EXPECT_TRUE(shown(levels::level21::sceneOf(spot), spot + "_done", false)) << spot;
  }
  EXPECT_TRUE(shown("main3", "code27", false));
  EXPECT_TRUE(shown("main3", "code27_frame", false));
  for (const auto& [z, when] : marks) {
    const std::string spot = "zoom" + std::to_string(z);
    for (size_t at = 0, amp; at <= when.size(); at = amp + 1) {
      amp = std::min(when.find('&', at), when.size());
      save().set(when.substr(at, amp - at));
    }
    EXPECT_TRUE(shown(levels::level21::sceneOf(spot), spot + "_done", true)) << spot;
  }
  save().set("puzz1_mc");
  EXPECT_TRUE(shown("main3", "code27", true));
  // Its frame lies under it, where the plate covers the frame's middle.
  EXPECT_TRUE(run("expect game1.gameMc.code27_frame visible yes"));
}

// A door that opens of itself once its keys or its board are done says, at a tap while still shut,
// what opens it, long enough to read; once open, a tap takes the way through it.
TEST_F(Level21Play, AShutDoorSaysWhatOpensItAtATap) {
  struct Door {
    const char* scene;
    const char* flag;  // set as the door opens
    const char* beyond;
  };
  for (const Door& d : {Door{"main1", "door1", "main2"}, Door{"main2", "door2", "main4"},
                        Door{"main4", "door3", "main7"}}) {
    SCOPED_TRACE(d.scene);
    const std::string door = std::string("game1.gameMc.") + d.scene + "_mc";
    go(d.scene);
    ASSERT_TRUE(run("settle\ntap " + door + "\nexpect " + door + "_waiting visible yes\nwait 2000\nexpect " + door +
                    "_waiting visible yes\nwait 700\nexpect " + door + "_waiting visible no"));
    g.app->runtime().dispatch([&] { save().set(d.flag); });
    go("main3");
    go(d.scene);
    ASSERT_TRUE(run("settle\ntap " + door + "\nsettle\nexpect game1.gameMc label " + d.beyond));
    go("main1");
  }
}

// Room 8's eight stones give lock 68 its clue only through the four its plate names, in any order:
// the stones the plate draws are those the level counts, the others leave the clue unset, and the
// way back through the room sets it once the symbol lies in Room 10's slot.
TEST_F(Level21Play, TheStonesRoomEightsPlateNamesAreTheOnesThatGiveLockSixtyEightItsClue) {
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/packages/level21/Cryptwork21.pkg");
  std::string line, shown;
  bool onZoom67 = false;
  while (std::getline(in, line)) {
    if (line.rfind("  frame ", 0) == 0) onZoom67 = line == "  frame zoom67";
    const auto at = line.find("shows=\"");
    if (onZoom67 && line.find("place order Order67 ") != std::string::npos && at != std::string::npos)
      shown = line.substr(at + 7, line.find('"', at + 7) - at - 7);
  }
  ASSERT_EQ(shown.size(), 4u) << "zoom67 draws no plate of four stones";
  std::string others;
  for (char b = '1'; b <= '8'; ++b)
    if (shown.find(b) == std::string::npos) others += b;
  auto press = [&](const std::string& stones) {
    go("zoom67");
    for (char b : stones) ASSERT_TRUE(run(std::string("settle\ntap game1.gameMc.puzz67.b") + b));
    ASSERT_TRUE(run(std::string("settle\nexpect game1.gameMc.puzz67.q1 frame ") + stones.back()));
    go("main8");
    ASSERT_TRUE(run("settle"));
  };
  save().set("i47_hit");
  press(others);
  EXPECT_FALSE(save().flag("puzzlesolved67"));
  EXPECT_FALSE(save().flag("open4"));
  // Backwards, each twice, after the others: order and repeats are free.
  std::string backwards(shown.rbegin(), shown.rend());
  press(backwards + backwards);
  EXPECT_TRUE(save().flag("puzzlesolved67"));
  EXPECT_TRUE(save().flag("open4"));
}

}  // namespace
}  // namespace level21test
