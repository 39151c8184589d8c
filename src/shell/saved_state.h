#pragma once
// The shell's saved-state record "02-cryptworkle.conf": one AMF 3 object written whole after every
// change. The record read at start is the record every later save writes, so keys this shell does
// not know (foreign keys, keys of older versions) travel along unchanged. The level map works on
// the very same object (its sharedobj2).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fields/shell_fields.h"
#include "platform/storage/amf_value.h"

namespace platform {
class Storage;
}

namespace shell {

inline constexpr const char* SAVED_STATE_FILE = "02-cryptworkle.conf";
// The record's language key again, alone: a record that is lost does not take the language with it,
// so what the player is told about it, and the fresh game, still speak it.
inline constexpr const char* LANGUAGE_FILE = "language.txt";

// How the file looked when it was opened on frame 2.
enum class OpenOutcome {
  Created,      // no file: an empty one was created, start values apply
  Restored,     // a record with `tcoin`: its values were restored
  WrittenBack,  // a record without `tcoin`: taken as read and written back with tcoin = 50
  // Empty, damaged or not a record: start values apply, the next save rewrites it. A file that could
  // not be read at all is kept and not written this session (the storage refuses it).
  Unreadable,
};

class SavedState {
 public:
  explicit SavedState(platform::Storage& storage);

  // A fresh record holding only `data` = {} (frame 2, step 1 of the opening).
  void reset();
  // Reads the file into the record (frame 2). The restore into fields is restoreInto().
  OpenOutcome open();
  // Puts `coins` under `tcoin` and writes the whole record atomically. Returns false (logged) when
  // the write failed; the record in memory is unaffected and the next save writes it whole again.
  bool save(int coins);
  // The file as the last successful save left it is also reachable through the storage folder.

  const platform::amf::ObjectPtr& record() const { return record_; }
  platform::amf::Object& obj() { return *record_; }
  void set(std::string_view key, platform::amf::Value v) { record_->set(key, std::move(v)); }
  bool has(std::string_view key) const { return record_->has(key); }

  int saveCount() const { return saveCount_; }
  // The language key the language file held when the record was opened ("" for none or no key).
  const std::string& keptLanguage() const { return keptLanguage_; }

 private:
  platform::Storage& storage_;
  platform::amf::ObjectPtr record_;
  int saveCount_ = 0;
  std::string keptLanguage_;  // what the language file holds
  void keepLanguage();
};

// The restore: copies every key the shell reads into its field, type- and range-checked (a bad
// value keeps the start value; the key itself stays in the record until the shell writes that
// field). Builds `arrWalkthroughEnabled` from the older per-level keys when the list is missing and
// puts it into the record.
void restoreFields(platform::amf::Object& record, ShellFields& f);

// Older saves kept one key per level ("<prefix><N>"); the list form starts with `start` and appends
// every N in [1, maxN], rising, whose key is present (whatever its value). The level map builds its
// own lists the same way.
std::vector<int> migrateLegacyList(const platform::amf::Object& record, std::string_view prefix, int maxN,
                                   std::vector<int> start);

platform::amf::ArrayPtr toAmfList(const std::vector<int>& values);

}  // namespace shell
