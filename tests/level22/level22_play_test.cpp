// Level 22 hosted by the real shell, downloaded from a storage server of its own: the behaviour
// that is the level's own, as tables: the block slide's move challenge, where every arrow press
// with a block picked counts, one against a wall too, and the gate of zoom58, which sends the
// player on to its board while that is unsolved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/level_save.h"
#include "levels/level22/agamecontainer22.h"
#include "support/served_game.h"

namespace level22test {
namespace {

using levels::level22::Agamecontainer22;

constexpr const char* L = "game1.gameMc";

class Level22Play : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(22));
    ASSERT_NE(level(), nullptr);
  }
  Agamecontainer22* level() { return dynamic_cast<Agamecontainer22*>(g.level()); }
  engine::LevelSave& save() { return level()->sharedobj; }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  testsupport::ServedGame g;
};

// A block picked and pushed: a slide runs on the board's own frames, so each push waits it out.
std::string push(int block, int direction) {
  const std::string at = std::string(L) + ".puz95.";
  return "tap " + at + "q" + std::to_string(block) + "\nsettle\ntap " + at + "n" + std::to_string(direction) +
         "\nwait 1400\n";
}

struct MoveCase {
  int wallPushes;  // pushes of block 8 against the right wall before the way out
  bool paid;
};

class Level22Moves : public Level22Play, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Level22Moves, TheChallengePaysOnlyWithinEightPresses) {
  go("zoom95");
  ASSERT_TRUE(run(std::string("frames 2\nexpect ") + L + ".challenge_mc visible yes\ntap " + L +
                  ".challenge_mc.accept_btn\nsettle\nexpect save 02-cryptworkle.conf tcoin 25"));
  std::string script;
  // Block 8 stands against the right wall: the push moves nothing, and counts.
  for (int k = 0; k < GetParam().wallPushes; ++k) script += push(8, 2);
  // The six moves of the way out: the red block leaves by the right wall of its row.
  for (auto [block, direction] :
       std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {6, 3}, {7, 3}, {8, 1}, {4, 2}})
    script += push(block, direction);
  ASSERT_TRUE(run(script));
  EXPECT_TRUE(save().flag("puzzlesolved90"));
  EXPECT_TRUE(run(std::string("wait-until ") + L + " label zoom69 within 5000\nsettle"));
  EXPECT_TRUE(run(std::string("expect save 02-cryptworkle.conf tcoin ") + (GetParam().paid ? "75" : "25")));
}

// Six moves; six and two against the wall (the eighth press the last that pays); one more lost.
INSTANTIATE_TEST_SUITE_P(Presses, Level22Moves,
                         ::testing::Values(MoveCase{0, true}, MoveCase{2, true}, MoveCase{3, false}));

struct GateCase {
  bool boardSolved;
  const char* standsOn;  // the label the player ends on
  int frame;             // the frame the gate's clip ends on (0: it went with its view)
};

class Level22Gate : public Level22Play, public ::testing::WithParamInterface<GateCase> {};

TEST_P(Level22Gate, TheDiamondsInSendThePlayerToTheBoardUntilItIsSolved) {
  save().set("puzzlesolved58");
  if (GetParam().boardSolved) save().set("puzzlesolved88");
  go("zoom58");
  std::string script = std::string("wait 500\nexpect ") + L + " label " + GetParam().standsOn;
  if (GetParam().frame)
    script += std::string("\nexpect ") + L + ".puz58 frame " + std::to_string(GetParam().frame);
  EXPECT_TRUE(run(script));
}

// Unsolved, on to zoom94 at once from the gate's "s2"; solved, the gate opens to its star.
INSTANTIATE_TEST_SUITE_P(Board, Level22Gate,
                         ::testing::Values(GateCase{false, "zoom94", 0}, GateCase{true, "zoom58", 20}));

}  // namespace
}  // namespace level22test
