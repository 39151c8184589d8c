/*
 * Keeps the shell's saved record in memory and moves it between the storage folder, the record
 * object and the typed shell fields. open() replaces the record with what the file holds or leaves
 * a fresh one, restoreFields() copies checked values out of it, and save() puts the balance in and
 * writes the whole record back. Setters on the record change memory only, so nothing reaches the
 * disk before a save. After a successful save the language key is also copied to a small file of
 * its own, which open() reads before the record.
 */
#include "shell/saved_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/storage/record_read.h"
#include "platform/storage/storage.h"

namespace shell {

namespace amf = platform::amf;

SavedState::SavedState(platform::Storage& storage) : storage_(storage) {
  reset();
}

// Makes a new object instead of clearing the old one, so a pointer copied from record() before a
// reset() or open() still refers to the former record.
void SavedState::reset() {
  record_ = amf::Object::make();
  record_->set("data", amf::Object::make());
}

OpenOutcome SavedState::open() {
  reset();
  platform::OpenedFile::Status status;
  // The language file is read before the record, so keptLanguage() is set whichever way the switch
  // below returns.
  auto kept = storage_.readPlain(LANGUAGE_FILE, 64, status);
  std::string key = kept ? std::string(kept->begin(), kept->end()) : std::string();
  while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
  keptLanguage_ = isLanguageKey(key) ? key : std::string();
  auto res = storage_.load(SAVED_STATE_FILE);
  using RS = platform::Storage::ReadStatus;
  // Only Ok replaces the fresh record; the other statuses leave the one reset() made.
  switch (res.status) {
    case RS::Missing:
      // The file exists from the first start on, even when that start ends before any save.
      if (!storage_.writeBytes(SAVED_STATE_FILE, {}))
        platform::log::warn("saved state: could not create the file");
      return OpenOutcome::Created;
    case RS::Ok:
      record_ = res.record;
      if (record_->has("tcoin")) return OpenOutcome::Restored;
      platform::log::info("saved state: record without tcoin, writing it back");
      save(START_COINS);
      return OpenOutcome::WrittenBack;
    case RS::Damaged:
      platform::log::warn("saved state: unreadable record set aside, using start values");
      return OpenOutcome::Unreadable;
    case RS::Unreadable:
    case RS::NotAFile:
      platform::log::warn(
          "saved state: the file cannot be read; it is kept, using start values without saving");
      return OpenOutcome::Unreadable;
    case RS::Empty:
    case RS::BadName:
      platform::log::info("saved state: no usable record, using start values");
      return OpenOutcome::Unreadable;
  }
  return OpenOutcome::Unreadable;
}

// The balance is set before the write so that it goes out with the rest. saveCount_ counts
// attempts, failed ones included.
bool SavedState::save(int coins) {
  record_->set("tcoin", coins);
  ++saveCount_;
  bool ok = storage_.write(SAVED_STATE_FILE, amf::Value(record_));
  if (!ok) platform::log::warn("saved state: write failed; the record stays in memory");
  if (ok) keepLanguage();
  return ok;
}

void SavedState::keepLanguage() {
  const std::string language = amf::asString(*record_, "languge", "");
  // An unchanged language ends here, so ordinary saves write one file and not two. keptLanguage_
  // changes only after a good write, so a failed copy is tried again at the next save.
  if (!isLanguageKey(language) || language == keptLanguage_) return;
  const std::string text = language + "\n";
  // A copy, made again from the record when missing: its failure is no trouble of its own.
  if (storage_.writeBytes(LANGUAGE_FILE, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                          platform::Storage::Holds::Cache))
    keptLanguage_ = language;
}

std::vector<int> migrateLegacyList(const amf::Object& record, std::string_view prefix, int maxN,
                                   std::vector<int> start) {
  // With start {0} and the keys for 2 and 5 present, the result is {0, 2, 5}.
  for (int n = 1; n <= maxN; ++n) {
    if (record.has(std::string(prefix) + std::to_string(n))) start.push_back(n);
  }
  return start;
}

amf::ArrayPtr toAmfList(const std::vector<int>& values) {
  auto a = amf::Array::make();
  for (int v : values) a->push(v);
  return a;
}

namespace {

std::vector<int> toInts(const std::vector<std::int64_t>& in) {
  return {in.begin(), in.end()};
}

}  // namespace

// The fallback of a read is usually the field's present value, so f must hold the start values on
// entry. The balance is clamped while still a double, because converting a huge double to an
// integer is undefined: -7.9 truncates to -7 and reaches boundedCoins() as -1.
void restoreFields(amf::Object& r, ShellFields& f) {
  constexpr std::int64_t I32_MIN = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t I32_MAX = std::numeric_limits<std::int32_t>::max();

  // An edited or foreign balance beyond the range reads as the nearer bound; a non-number keeps 50.
  if (double stored = amf::asNumber(r, "tcoin", std::nan("")); std::isfinite(stored))
    f.totalCoins = boundedCoins(std::int64_t(std::clamp(std::trunc(stored), -1.0, double(MAX_COINS) + 1)));
  f.SessionNumber = int(amf::asInt(r, "SessionNumber", f.SessionNumber, 0, MAX_SESSION_NUMBER));
  f.count_var = amf::asBool(r, "count_var", f.count_var);

  std::vector<std::string> keys(LANGUAGE_KEYS.begin(), LANGUAGE_KEYS.end());
  f.languge = amf::asStringIn(r, "languge", keys, f.languge);
  std::string s = amf::asString(r, "str", f.str);
  // A text that is no picker position clears str instead of leaving its start value.
  f.str = isPickerPosition(s) ? s : std::string();

  f.Rate_Now = amf::asBool(r, "Rate_Now", f.Rate_Now);
  f.IsUpdateClicked = amf::asBool(r, "IsUpdateClicked", f.IsUpdateClicked);
  f.isGiftBoxAvaiable = amf::asBool(r, "isGiftBoxAvaiable", f.isGiftBoxAvaiable);
  f.GofferTimeFinish = amf::asBool(r, "GofferTimeFinish", f.GofferTimeFinish);
  f.GsaveTime = amf::asNumber(r, "GsaveTime", f.GsaveTime);
  double left = amf::asNumber(r, "GtaotalRtime", f.GtaotalRtime);
  if (left >= 0 && left <= GIFT_WAIT_SECONDS) f.GtaotalRtime = left;
  f.RewardStance = int(amf::asInt(r, "RewardStance", 1, 1, 7));

  // Slot N is claimed only when it holds the whole number 1; the list is padded to all its slots.
  if (auto v = r.get("_LevelBonusClaimed").array()) {
    // The loop starts at 1, so element 0 stays 0 whatever the file holds: [5, 1, 2] gives 0, 1, 0
    // and then zeros. A longer list is cut.
    std::vector<int> claimed(LEVEL_BONUS_SLOTS, 0);
    for (size_t i = 1; i < v->dense.size() && i < claimed.size(); ++i) {
      auto n = amf::wholeNumber(v->dense[i]);
      claimed[i] = (n && *n == 1) ? 1 : 0;
    }
    f._LevelBonusClaimed = claimed;
  }

  // The type decides, not the presence: a value here that is no list is rebuilt from the older
  // keys too.
  if (r.get("arrWalkthroughEnabled").isArray()) {
    f.arrWalkthroughEnabled = toInts(amf::asIntList(r, "arrWalkthroughEnabled", {}, I32_MIN, I32_MAX));
  } else {
    f.arrWalkthroughEnabled =
        migrateLegacyList(r, "isWalkthroughEnabled_level_id_", LEGACY_WALKTHROUGH_LEVELS, {0});
    // Changes memory only; once a save has written it, later starts take the branch above.
    r.set("arrWalkthroughEnabled", toAmfList(f.arrWalkthroughEnabled));
  }

  for (int l = 1; l <= LEVEL_COUNT; ++l) {
    for (int p = 1; p <= PUZZLE_VIDEOS_PER_LEVEL; ++p) {
      std::string key = puzzleVideoKey(l, p);
      if (r.has(key)) f.puzzleVideoFlags[key] = amf::asBool(r, key, false);
    }
  }

  f.isQuorrelCompleted = amf::asBool(r, "isQuorrelCompleted", f.isQuorrelCompleted);
  f.isFernwickCompleted = amf::asBool(r, "isFernwickCompleted", f.isFernwickCompleted);
  f.isFernwickOpened = amf::asBool(r, "isFernwickOpened", f.isFernwickOpened);
  f.isZembrelOpened = amf::asBool(r, "isZembrelOpened", f.isZembrelOpened);
  f.LastClickProm = double(amf::asInt(r, "LastClickProm", std::int64_t(f.LastClickProm), 0, 4));
}

}  // namespace shell
