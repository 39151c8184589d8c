// The map's progress in the saved-state record: defaults, restore, and the migration of the older
// per-level keys into the two lists.
#include "shell/map/map_progress.h"

#include <gtest/gtest.h>

#include "platform/storage/record_read.h"

namespace maptest {
namespace {

namespace amf = platform::amf;

TEST(MapProgressTest, AFreshRecordGetsTheDefaultsAndOnlyNumLevelPlaying) {
  auto rec = amf::Object::make();
  auto p = shell::restoreMapProgress(*rec);
  EXPECT_EQ(p.numLevelPlaying, 1);
  EXPECT_EQ(p.numLevelCompleted, 0);
  EXPECT_EQ(p.isWaitingTimeArr.values(), std::vector<int64_t>{1});
  EXPECT_EQ(p.isAllreadyEnter_level.values(), std::vector<int64_t>{1});
  // Only numLevelPlaying is written back to the record; the default lists exist in the returned
  // progress alone.
  EXPECT_EQ(rec->keys(), std::vector<std::string>{"numLevelPlaying"});
  EXPECT_EQ(shell::countEnteredUpTo23(p), 1);
}

TEST(MapProgressTest, OlderPerLevelKeysMigrateIntoTheLists) {
  struct Case {
    std::vector<int> waitingKeys, enteredKeys;
    std::vector<int64_t> waiting, entered;
  };
  // First case: waiting keys for levels 3 and 7 are appended to the starting 1, 0, giving 1, 0, 3,
  // 7, while the entered list, without keys, stays 1, 0.
  const std::vector<Case> cases = {
      {{3, 7}, {}, {1, 0, 3, 7}, {1, 0}},
      {{}, {2, 25}, {1, 0}, {1, 0, 2, 25}},
      {{}, {}, {1, 0}, {1, 0}},
  };
  for (const auto& c : cases) {
    auto rec = amf::Object::make();
    // This key is what sets the third case apart from a fresh record: with it the lists start as
    // 1, 0, without it as just 1.
    rec->set("numLevelPlaying", 4);
    for (int n : c.waitingKeys) rec->set("isWaitingTimeRemove_level_" + std::to_string(n), true);
    // The value is a string and not true, yet the level still migrates.
    for (int n : c.enteredKeys) rec->set("isAllreadyEnter_level_" + std::to_string(n), "x");
    auto p = shell::restoreMapProgress(*rec);
    EXPECT_EQ(p.numLevelPlaying, 4);
    EXPECT_EQ(p.isWaitingTimeArr.values(), c.waiting);
    EXPECT_EQ(p.isAllreadyEnter_level.values(), c.entered);
    // The migrated lists are the record's own objects: appending shows in the record at once.
    p.isAllreadyEnter_level.add(9);
    EXPECT_EQ(amf::asIntList(*rec, "isAllreadyEnter_level").back(), 9);
  }
}

TEST(MapProgressTest, StoredValuesAreRestoredAndBadOnesKeepTheStartValue) {
  auto rec = amf::Object::make();
  // The text entry is skipped when the values are read and 6.0 counts as 6, so the list reads 1,
  // 4, 6.
  auto list = amf::Array::make({amf::Value(1), amf::Value(4), amf::Value("junk"), amf::Value(6.0)});
  rec->set("numLevelPlaying", 5);
  rec->set("numLevelCompleted", "four");
  rec->set("endTime", 1700000123.75);
  rec->set("isAllWaitingTimeRemoved", true);
  rec->set("isAllreadyEnter_level", list);
  auto p = shell::restoreMapProgress(*rec);
  EXPECT_EQ(p.numLevelPlaying, 5);
  // "four" is not a number, so the count falls back to 0 without spoiling the other fields.
  EXPECT_EQ(p.numLevelCompleted, 0);
  // The fraction is cut off, not rounded: 1700000123.75 would round to 1700000124.
  EXPECT_EQ(p.numLevelEndTime, 1700000123);
  EXPECT_TRUE(p.isAllWaitingTimeRemoved);
  EXPECT_EQ(p.isAllreadyEnter_level.array(), list);
  EXPECT_EQ(p.isAllreadyEnter_level.values(), (std::vector<int64_t>{1, 4, 6}));
  // Level 4 is already listed, so add() refuses the duplicate and returns false.
  EXPECT_FALSE(p.isAllreadyEnter_level.add(4));
  EXPECT_EQ(shell::countEnteredUpTo23(p), 3);
}

}  // namespace
}  // namespace maptest
