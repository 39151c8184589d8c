// Every entry of the map's controller table, hosted as the player reaches it: picked on the hub,
// its package read from packages/ or downloaded from a real storage server and checked against the
// built-in digest, its controller made by the table. Each passes the strict smoke test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "shell/map/controller_table.h"
#include "support/level_smoke.h"

namespace levelssmoke {
namespace {

std::vector<int> tableEntries() {
  const auto table = shell::defaultControllerTable();
  std::vector<int> out;
  for (int n = 0; n < int(table.size()); ++n)
    if (table[n]) out.push_back(n);
  return out;
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, VisitsEveryLabelWithoutMissingArt) {
  const int n = GetParam();
  testsupport::SmokeGame g;
  ASSERT_TRUE(g.app->bootResult());
  ASSERT_TRUE(g.enterLevel(n));
  auto* level = g.level();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->levelNumber(), n);
  const auto made = shell::defaultControllerTable()[n]();
  const auto& hosted = *level;
  const auto& fromTable = *made;
  EXPECT_EQ(typeid(hosted), typeid(fromTable)) << "the map hosts the table's controller";
  const std::string pkg = "/levels/" + shell::LevelLoader::packageName(n);
  EXPECT_EQ(g.requestsFor(pkg), shell::LevelLoader::isBundled(n) ? 0 : 1);

  testsupport::LevelSmokeOptions o;
  const auto result = testsupport::smokeHostedLevel(*g.app, *level, o);
  EXPECT_NE(std::find(result.labels.begin(), result.labels.end(), "main1"), result.labels.end());
}

INSTANTIATE_TEST_SUITE_P(ControllerTable, EveryLevel, ::testing::ValuesIn(tableEntries()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "level" + std::string(info.param < 10 ? "0" : "") +
                                  std::to_string(info.param);
                         });

// The filter of the smoke test: a missing child of the level's art counts, the application's
// panels and the other subsystems do not.
TEST(LevelArtFilter, CountsTheLevelsArtOnly) {
  struct Case {
    const char* line;
    bool counts;
  } cases[] = {
      {"find: no puz9.q5 under root.game1.gameMc", true},
      {"level02: zoom7 has no puz7", true},
      {"level14: main3 has no door", true},
      {"sliding tiles: neighbour table is not symmetric", true},
      {"sound: no sound creak in package Cryptwork7", true},
      {"instantiate: root.game1.gameMc.zoom3 names unknown symbol Lid", true},
      {"move: no label english in root.game1.gameMc.infoMsg.yes", false},
      {"find: no txt under root.game1.gameMc.mcGamePlayUiContainer.gamePlayUI", false},
      {"find: no closeBtn under root.updatePop", false},
      {"sound: no sound click in package app", false},
      {"levelmap: something", false},
      {"http: http://127.0.0.1:1/time failed", false},
  };
  for (const auto& c : cases) EXPECT_EQ(testsupport::aboutLevelArt(c.line), c.counts) << c.line;
}

}  // namespace
}  // namespace levelssmoke
