// Strict smoke test of level 3 (tests/support/level_smoke.h): hosted by the real shell after its
// intro, every label of its table is visited in a new game and again with every flag of its save
// record set, and any child that its code or the engine looks up in its art and does not find
// fails the test. The package also passes the linter with the engine's anchors and the view tables.
#include "support/level_smoke.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "level03_harness.h"
#include "levels/level03/level03_data.h"

namespace level03test {
namespace {

TEST_F(Level03Test, VisitsEveryLabelWithoutMissingArt) {
  ASSERT_EQ(level()->options().slotCount, levels::level03::SLOT_COUNT);
  testsupport::LevelSmokeOptions o;
  // Every flag the record can hold, those kept in code included.
  o.solvedFlags = levels::level03::booleanKeys();
  o.itemCount = levels::level03::ITEM_COUNT;
  testsupport::smokeHostedLevel(app, *level(), o);
}

}  // namespace
}  // namespace level03test
