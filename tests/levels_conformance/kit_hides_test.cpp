// The hides of an item lying in a scene and its hot-spot, as a scene row applies them.
#include "levels/kit_hides.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::pair<std::string, std::string>>;

Paths hidden(const engine::ViewRow& row) {
  Paths out;
  for (const auto& h : row.hideWhen) out.emplace_back(h.path, h.when);
  return out;
}

TEST(KitHides, BothPathsGoOnTheItemsTakenFlagInTheOrderWritten) {
  const engine::SceneHides hides = {
      {1, {levels::itemThenSpot(47, 77, levels::objTaken), levels::spotThenItem(11, 7, levels::taken)}}};
  const auto rows = engine::sceneRows(1, hides);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(hidden(rows[0]), (Paths{{"obj47", "obj_taken47"},
                                    {"zoom77", "obj_taken47"},
                                    {"zoom11", "obj7_taken"},
                                    {"obj7", "obj7_taken"}}));
}

}  // namespace
