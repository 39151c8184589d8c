// Strict smoke test of level 10 (tests/support/level_smoke.h), downloaded from a storage server:
// every label of its table visited in a new game and again with every flag of the level recorded
// (those its own code keeps included: the door, the stone, the gates, the item views' clues); any
// child the level's code or the engine looks up in its art and does not find fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level10/agamecontainer10.h"
#include "levels/level10/level10_data.h"
#include "support/level_smoke.h"
#include "support/served_game.h"

namespace level10test {
namespace {

TEST(Level10Smoke, VisitsEveryLabelWithEveryFlagWithoutMissingArt) {
  testsupport::ServedGame g;
  ASSERT_TRUE(g.app->bootResult());
  ASSERT_TRUE(g.enterLevel(10));
  auto* level = dynamic_cast<levels::level10::Agamecontainer10*>(g.map()->hostedLevel());
  ASSERT_TRUE(level);
  ASSERT_EQ(level->options().slotCount, levels::level10::SLOT_COUNT);

  testsupport::LevelSmokeOptions o;
  o.solvedFlags = levels::level10::booleanKeys();
  o.itemCount = levels::level10::ITEM_COUNT;
  const auto result = testsupport::smokeHostedLevel(*g.app, *level, o);
  EXPECT_FALSE(result.solvedWith.empty());
}

}  // namespace
}  // namespace level10test
