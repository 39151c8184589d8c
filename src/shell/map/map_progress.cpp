/*
 * Restores the level map's progress from the saved-state record and answers membership questions
 * on its level lists. restoreMapProgress starts from the defaults and overlays what the record
 * holds; each list goes through restoreList, so that the map and the record share one array. The
 * counters are plain copies, so a later change to one reaches the record only when a caller sets
 * its key again.
 */
#include "shell/map/map_progress.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/storage/record_read.h"
#include "shell/saved_state.h"

namespace shell {

namespace amf = platform::amf;

bool LevelList::contains(int64_t n) const {
  for (const auto& v : list_->dense) {
    if (auto w = amf::wholeNumber(v); w && *w == n) return true;
  }
  return false;
}

bool LevelList::add(int64_t n) {
  if (contains(n)) return false;
  list_->push(n);
  return true;
}

std::vector<int64_t> LevelList::values() const {
  std::vector<int64_t> out;
  for (const auto& v : list_->dense) {
    if (auto w = amf::wholeNumber(v)) out.push_back(*w);
  }
  return out;
}

MapProgress MapProgress::defaults() {
  MapProgress p;
  p.isWaitingTimeArr.push(1);
  p.isAllreadyEnter_level.push(1);
  return p;
}

namespace {

constexpr int64_t I32_MAX = std::numeric_limits<int32_t>::max();

// The stored list itself when the key holds one; otherwise the default list extended by the older
// per-level keys, put into the record under `key`.
LevelList restoreList(amf::Object& record, const std::string& key, const std::string& legacyPrefix,
                      const LevelList& fallback) {
  if (auto a = record.get(key).array()) return LevelList(a);
  const auto defaults = fallback.values();
  std::vector<int> start(defaults.begin(), defaults.end());
  // With the default [1] the migration starts from [1, 0]. Its result is put into the record
  // below, so the next restore finds an array and no longer consults the older keys.
  start.push_back(0);
  LevelList list(toAmfList(migrateLegacyList(record, legacyPrefix, MAP_LEVEL_COUNT, std::move(start))));
  record.set(key, list.array());
  return list;
}

}  // namespace

MapProgress restoreMapProgress(amf::Object& record) {
  MapProgress p = MapProgress::defaults();
  // numLevelPlaying marks a record that already holds progress. Without it no other key is read,
  // and the two default lists stay outside the record.
  if (!record.has("numLevelPlaying")) {
    record.set("numLevelPlaying", p.numLevelPlaying);
    return p;
  }
  if (record.has("endTime")) {
    double t = amf::asNumber(record, "endTime", 0);
    // Seconds since 1970; anything negative or absurd keeps the start value.
    if (t >= 0 && t < 1e15) p.numLevelEndTime = int64_t(std::trunc(t));
  }
  // The bounds 0 to I32_MAX keep the cast to int from losing bits.
  p.numLevelPlaying = int(amf::asInt(record, "numLevelPlaying", p.numLevelPlaying, 0, I32_MAX));
  p.numLevelCompleted = int(amf::asInt(record, "numLevelCompleted", p.numLevelCompleted, 0, I32_MAX));
  p.isAllWaitingTimeRemoved = amf::asBool(record, "isAllWaitingTimeRemoved", p.isAllWaitingTimeRemoved);
  p.isWaitingTimeArr = restoreList(record, "isWaitingTimeArr", "isWaitingTimeRemove_level_",
                                   MapProgress::defaults().isWaitingTimeArr);
  p.isAllreadyEnter_level = restoreList(record, "isAllreadyEnter_level", "isAllreadyEnter_level_",
                                        MapProgress::defaults().isAllreadyEnter_level);
  return p;
}

int countEnteredUpTo23(const MapProgress& p) {
  int count = 0;
  for (int n = 1; n <= 23; ++n) count += p.isAllreadyEnter_level.contains(n) ? 1 : 0;
  return count;
}

}  // namespace shell
