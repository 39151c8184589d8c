// Scene rows from a level's hide table, and the scene a close-up returns to from its group.
#include "engine/scene_rows.h"

#include <gtest/gtest.h>

#include "engine/level_api.h"

namespace enginetest {
namespace {

// The table names scene 3 before scene 1 and leaves scene 2 out, so two orders can be told apart:
// rows come by scene number, while the hides within a row keep the order they were written in.
TEST(SceneRows, EverySceneWithItsHidesInTableOrder) {
  using engine::hide;
  const auto rows = engine::sceneRows(
      3, {{3, {hide("zoom9", "a")}}, {1, {engine::hideAll({"puz2", "zoom2"}, "b&c"), hide("zoom1", "d")}}});
  ASSERT_EQ(rows.size(), 3u) << "a scene without hides still has its row";
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].label, "main" + std::to_string(i + 1));
    EXPECT_EQ(rows[i].kind, engine::ViewKind::Scene);
  }
  // Scene 1 has two entries but three hides, because hideAll's two paths each become a hide of
  // their own.
  const auto& h = rows[0].hideWhen;
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0].path, "puz2");
  EXPECT_EQ(h[1].path, "zoom2");
  EXPECT_EQ(h[1].when, "b&c") << "every path of an entry hides on its condition";
  EXPECT_EQ(h[2].path, "zoom1");
  EXPECT_EQ(h[2].when, "d");
  EXPECT_TRUE(rows[1].hideWhen.empty());
  ASSERT_EQ(rows[2].hideWhen.size(), 1u);
  EXPECT_EQ(rows[2].hideWhen[0].path, "zoom9");
  EXPECT_TRUE(engine::sceneRows(0, {{1, {hide("zoom1", "a")}}}).empty())
      << "hides of no listed scene make no row";
}

TEST(SceneRows, CloseUpReturnsToTheSceneOfItsGroup) {
  // Keys are scene numbers and values the close-ups shown from them. Close-up 1 is listed, so
  // "zoom1x" would find "main1" if only its leading digits were read.
  const std::map<int, std::vector<int>> groups = {{1, {1, 12}}, {4, {2}}};
  EXPECT_EQ(engine::sceneOf(groups, "zoom12"), "main1");
  EXPECT_EQ(engine::sceneOf(groups, "zoom2"), "main4");
  EXPECT_EQ(engine::sceneOf(groups, "zoom3"), "");
  EXPECT_EQ(engine::sceneOf(groups, "zoom1x"), "") << "the whole label is compared";
  EXPECT_EQ(engine::sceneOf(groups, "iner1"), "");
  EXPECT_EQ(engine::numbers(3, 5), (std::vector<int>{3, 4, 5}));
  EXPECT_TRUE(engine::numbers(2, 1).empty());
}

}  // namespace
}  // namespace enginetest
