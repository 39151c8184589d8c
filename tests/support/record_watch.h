#pragma once
// The keys each hosted level's save record held while a script played, gathered after every frame
// (the completion wipes the file, so reading it at the end would show nothing), and what is wrong
// with them: a key outside the level's record (tests/support/record_families.h), and after a full
// play of a level's walkthrough a key it must write that it never wrote, or a flag its tables test
// that no table sets and play never wrote (a condition that can never hold). Whoever plays a
// walkthrough watches its record, so each walkthrough is played once for all of it.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "app/testkit/test_app.h"
#include "engine/agamecontainer.h"
#include "platform/core/runtime.h"
#include "shell/map/controller_table.h"
#include "shell/map/level_loader.h"
#include "support/level_tables.h"
#include "support/record_families.h"
#include "support/shell_support.h"

namespace testsupport {

// Tested flags that nothing sets in the tables nor in a full play, known and reported: each must
// still be so (the entry goes once the level sets it or stops testing it). Level 6 uses item 1 up
// again once obj4_taken is set, a key no pick-up of the level writes. Level 19's zoom64 shows its
// clip solved once puzzlesolved64 is set, which nothing in the level sets. Level 24's tablet of
// zoom74 would open on puzzlesolved46, which nothing in the level sets either.
inline const std::set<std::pair<int, std::string>>& neverSetKnown() {
  static const std::set<std::pair<int, std::string>> known = [] {
    std::set<std::pair<int, std::string>> k = {
        {6, "obj4_taken"}, {19, "puzzlesolved64"}, {24, "puzzlesolved46"}};
    return k;
  }();
  return known;
}

class RecordWatch {
 public:
  struct Seen {
    std::set<std::string> keys;
    std::set<std::string> flags;  // those of the keys that held a Boolean
    const platform::amf::Object* record = nullptr;
    size_t size = 0;
  };

  explicit RecordWatch(app::TestApp& app) : app_(app) {
    id_ = app_.runtime().onEnterFrame(this, [this] { gather(); });
  }
  ~RecordWatch() { app_.runtime().removeEnterFrame(id_); }
  RecordWatch(const RecordWatch&) = delete;
  RecordWatch& operator=(const RecordWatch&) = delete;

  // By level number, the levels hosted while the watch lived.
  const std::map<int, Seen>& levels() const { return levels_; }
  const std::set<std::string>& keysOf(int level) const {
    static const std::set<std::string> none;
    auto it = levels_.find(level);
    return it == levels_.end() ? none : it->second.keys;
  }

 private:
  void gather() {
    auto* map = shippedLevelMap(app_.session());
    auto* level = map ? dynamic_cast<engine::Agamecontainer*>(map->hostedLevel()) : nullptr;
    if (!level) return;
    auto& seen = levels_[level->levelNumber()];
    // Keys only come between wipes, and a wipe makes a new record: read it again only on a change.
    const auto& data = level->sharedobj.data();
    if (&data == seen.record && data.size() == seen.size) return;
    seen.record = &data;
    seen.size = data.size();
    for (const auto& k : data.keys()) {
      seen.keys.insert(k);
      if (data.get(k).isBool()) seen.flags.insert(k);
    }
  }

  app::TestApp& app_;
  platform::EnterFrameId id_{};
  std::map<int, Seen> levels_;
};

// What is wrong with what `watch` saw, an issue a line ("" when nothing is). `fullPlay`: the level
// whose walkthrough played to its end as written (no variant), 0 for none.
inline std::string recordIssues(const RecordWatch& watch, int fullPlay = 0) {
  std::string issues;
  for (const auto& [n, seen] : watch.levels()) {
    const std::string name = shell::LevelLoader::folderName(n);
    const auto made = shell::defaultControllerTable()[size_t(n)]();
    const auto* tables = dynamic_cast<const engine::Agamecontainer*>(made.get());
    if (!tables) continue;
    const auto record = levelRecord(n);
    if (!record && !shell::isPlaceholderLevel(n)) {
      issues += name + ": its record is not described in tests/support/record_families.h\n";
      continue;
    }
    auto families = engineKeyFamilies(tables->options().slotCount);
    if (record) families.insert(families.end(), record->families.begin(), record->families.end());
    for (const auto& k : seen.keys)
      if (!inFamilies(families, k)) issues += name + " wrote " + k + ", which its record does not hold\n";
    if (n != fullPlay || !record) continue;
    for (const auto& k : record->written)
      if (!seen.keys.count(k)) issues += name + " never wrote " + k + "\n";
    const auto set = setFlags(*tables);
    for (const auto& f : testedFlags(*tables)) {
      const bool never = !set.count(f) && !seen.keys.count(f);
      const bool known = neverSetKnown().count({n, f}) > 0;
      if (never && !known) issues += name + " tests " + f + ", which no table sets and play never wrote\n";
      if (!never && known) issues += name + " sets " + f + " now: drop it from neverSetKnown\n";
    }
  }
  return issues;
}

}  // namespace testsupport
