// Strict smoke test of levels 2 and 20 (tests/support/level_smoke.h): each is hosted by the real
// shell, every label of its table is visited (in a new game and again with its puzzles recorded as
// solved), and any child that the level's code or the engine looks up in the level's art and does
// not find fails the test. The packages also pass the linter with the engine's anchors and the
// level's view tables.
#include "support/level_smoke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level02/agamecontainer2.h"
#include "levels/level02/level02_data.h"
#include "levels/level20/agamecontainer20.h"
#include "served_game.h"

namespace level02test {
namespace {

constexpr const char* TO_HUB = R"(
wait-until . label Title within 20000
tap Titlecontinue
tap langPicker.l1
tap Titlecontinue
expect . label Levels
)";

bool contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(LevelSmoke, Level2VisitsEveryLabelWithoutMissingArt) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  ASSERT_TRUE(g.app->runScript(TO_HUB));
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
  for (const auto& label : level->tableLabels()) EXPECT_TRUE(contains(result.labels, label)) << label;
  for (const auto& flag : solved) EXPECT_TRUE(contains(result.solvedWith, flag)) << flag;
}

TEST(LevelSmoke, Level20VisitsItsSceneWithoutMissingArt) {
  ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  ASSERT_TRUE(g.app->runScript(TO_HUB));
  ASSERT_TRUE(g.app->runScript(R"(
4x tap game1.L2
tap game1.icon_clip1.a20
tap game1.icon_clip2
wait-until game1.gameMc label start within 10000
tap game1.gameMc.btnPlay
tap game1.gameMc.backbtn
settle
)"));
  auto* level = dynamic_cast<levels::level20::Agamecontainer20*>(g.map()->hostedLevel());
  ASSERT_TRUE(level);
  const auto result = testsupport::smokeHostedLevel(*g.app, *level);
  EXPECT_TRUE(contains(result.labels, "main1"));
}

// The smoke test's filter itself: a missing child of the level's art counts, the application's
// panels do not.
TEST(LevelSmoke, OnlyTheLevelsOwnArtCounts) {
  EXPECT_TRUE(testsupport::aboutLevelArt("find: no puz9.q5 under root.game1.gameMc"));
  EXPECT_TRUE(testsupport::aboutLevelArt("level02: zoom7 has no puz7"));
  EXPECT_FALSE(testsupport::aboutLevelArt("move: no label english in root.game1.gameMc.infoMsg.yes"));
  EXPECT_FALSE(testsupport::aboutLevelArt("http: http://127.0.0.1:1/time failed"));
}

}  // namespace
}  // namespace level02test
