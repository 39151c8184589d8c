// Strict smoke test of level 2 (tests/support/level_smoke.h) after its title story, with the clue
// readings its own code keeps recorded besides its tables' flags: hosted by the real shell, every
// label of its table is visited (in a new game and again with its puzzles recorded as solved), and
// any child that the level's code or the engine looks up in the level's art and does not find
// fails the test. Every registered level's plain smoke test is the conformance suite's
// (tests/levels_conformance/).
#include "support/level_smoke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level02/agamecontainer2.h"
#include "levels/level02/level02_data.h"

namespace level02test {
namespace {

using testsupport::ServedGame;

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(LevelSmoke, Level2VisitsEveryLabelWithoutMissingArt) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  ASSERT_TRUE(g.toHub());
  ASSERT_TRUE(g.app->runScript(R"(
tap game1.icon_clip1.a2
tap game1.icon_clip2
wait-until game1.gameMc label start within 6000
tap game1.gameMc.btnPlay
tap game1.gameMc.backbtn
tap game1.gameMc.promoskip
wait-until game1.gameMc label main1 within 3000
settle
)"));
  auto* level = dynamic_cast<levels::level02::Agamecontainer2*>(g.map()->hostedLevel());
  ASSERT_TRUE(level);
  ASSERT_EQ(level->options().slotCount, levels::level02::SLOT_COUNT);

  testsupport::LevelSmokeOptions o;
  // Every puzzle, drop and clue recorded, the clue readings the level's own code keeps included.
  const std::vector<std::string> solved = {
      "i4_read", "puzzlesolved2", "i5_hit",        "i7_read",       "puzzlesolved5",  "i6_hit",
      "i8_hit",  "puzzlesolved7", "puzzlesolved8", "puzzlesolved9", "puzzlesolved10", "puzzlesolved11"};
  o.solvedFlags = solved;
  o.itemCount = levels::level02::ITEM_COUNT;
  const auto result = testsupport::smokeHostedLevel(*g.app, *level, o);
  for (const auto& flag : solved) EXPECT_TRUE(contains(result.solvedWith, flag)) << flag;
}

}  // namespace
}  // namespace level02test
