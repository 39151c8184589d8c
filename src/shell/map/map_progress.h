#pragma once
// The level map's progress as it lives in the shell's saved-state record: the highest completed
// level, the level counted as open, the two level lists and the last completion time. The two
// lists are the very list objects the record holds, so an element added here is in the record at
// once and reaches the file with the next write of the record by any part of the shell.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/amf_value.h"

namespace shell {

inline constexpr int MAP_LEVEL_COUNT = 25;

// A progress list held by the record. Entries that are not whole numbers are kept (they travel
// with the file) but never match a level.
class LevelList {
 public:
  LevelList() : list_(platform::amf::Array::make()) {}
  explicit LevelList(platform::amf::ArrayPtr list)
      : list_(list ? std::move(list) : platform::amf::Array::make()) {}

  bool contains(int64_t n) const;
  // Appends n when absent; returns whether it was appended.
  bool add(int64_t n);
  void push(int64_t n) { list_->push(n); }
  std::vector<int64_t> values() const;
  const platform::amf::ArrayPtr& array() const { return list_; }

 private:
  platform::amf::ArrayPtr list_;
};

struct MapProgress {
  int numTotalLevels = MAP_LEVEL_COUNT;
  int numLevelPlaying = 1;
  int numLevelCompleted = 0;
  LevelList isWaitingTimeArr;
  LevelList isAllreadyEnter_level;
  int64_t numLevelEndTime = 0;
  bool isAllWaitingTimeRemoved = false;
  bool isRandFin = false;

  // The defaults of a fresh map: both lists [1] (not yet among the record's keys).
  static MapProgress defaults();
};

// The map's first frame: restores the progress from `record` when it holds numLevelPlaying
// (retriveDatas, with the migration of the older per-level keys into the two lists), otherwise
// puts numLevelPlaying = 1 into the record. Nothing is written to the file here.
MapProgress restoreMapProgress(platform::amf::Object& record);

// Levels 1..23 completed at least once (gCount3).
int countEnteredUpTo23(const MapProgress& p);

}  // namespace shell
