#pragma once
// The level's save: one key/value record in memory, written whole to "veskel<N>.conf" in the
// application storage folder. Progress lives in the record under each flag's own name; nothing here
// keeps a field per flag. The record notes when a change has not reached the file yet, so the level
// can write it within the frame: a game killed right after a solve or a pick-up keeps it.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/amf_value.h"

namespace platform {
class Storage;
}

namespace engine {

// One inventory slot as saved: [occupied, visible, picture frame, item name "i<F>"].
struct SlotRecord {
  bool placed = true;
  bool visible = true;
  int frame = 1;
  std::string name;
  bool operator==(const SlotRecord&) const = default;
};

class LevelSave {
 public:
  static constexpr const char* SAVED = "saved";
  static constexpr const char* LABELNAME = "labelname";
  static constexpr const char* TIME_COUNT = "timeCount";
  static constexpr const char* SHOWN_HINTS = "arrShownHint2";
  // Picture frames a slot record may name; anything else makes the record a free slot.
  static constexpr int MAX_ITEM_FRAME = 10000;

  static std::string fileNameFor(int level) { return "veskel" + std::to_string(level) + ".conf"; }

  // `initsharedobj`: reads the file once. A missing, empty or unreadable file leaves an empty record
  // (the storage sets an undecodable file aside before that).
  void open(platform::Storage* storage, int level);
  // Writes the record whole. A failed write keeps the record; the next save writes it again.
  bool saveData();
  // Writes the record when it holds a change the file has not had (the level asks once a frame, so
  // the changes of one frame make one write) and a save. The clock's seconds alone write nothing:
  // they ride along with the next write, as a tick a second would otherwise write a second.
  bool saveIfChanged();
  // Whether saveIfChanged would write now.
  bool wouldSave() const { return unsaved_ && hasSave(); }
  bool unsaved() const { return unsaved_; }
  // Moves each {older name, name now} key of the record to its name now and drops the older one;
  // a flag true under either name stays true, any other value kept under the name now wins.
  // Returns how many older keys were found.
  int renameKeys(const std::vector<std::pair<std::string, std::string>>& renamed);
  // `clean` (`sharedobj.clear()`): a new empty record, written at once.
  void clear();

  const std::string& fileName() const { return file_; }
  // Changes made through data() are not noticed; they reach the file with the next write.
  platform::amf::Object& data() { return *data_; }
  const platform::amf::Object& data() const { return *data_; }

  // A game in progress: `saved` holds "saved".
  bool hasSave() const;
  void markSaved() { put(SAVED, SAVED); }

  // Boolean flags; an absent or non-Boolean value reads false.
  bool flag(std::string_view key) const;
  void set(std::string_view key, bool value = true) { put(key, value); }

  std::string text(std::string_view key, const std::string& fallback = "") const;
  void setText(std::string_view key, const std::string& value) { put(key, value); }

  // Counts kept as decimal text (trap lives, failures); anything else reads `fallback`.
  int count(std::string_view key, int fallback) const;
  void setCount(std::string_view key, int value) { put(key, std::to_string(value)); }
  // A number kept as text, written back as its number's shortest text: a stored number or text
  // that holds one keeps its value, anything else becomes "0"; an absent key stays absent.
  void rewriteAsNumberText(std::string_view key);

  // Seconds played; a missing, negative or non-numeric value reads 0.
  int timeCount() const;
  void setTimeCount(int seconds) { data_->set(TIME_COUNT, seconds); }

  std::string labelname() const { return text(LABELNAME); }
  // A scene or close-up was entered: where play resumes, and the mark that a game exists.
  void recordView(const std::string& label);

  // `inven<k>`; nullopt for a free slot (empty, short, mistyped or out-of-range records included).
  std::optional<SlotRecord> inven(int k) const;
  void setInven(int k, const std::optional<SlotRecord>& rec);

  // Whole-number list (`arrShownHint2`); entries that are not whole numbers are dropped.
  std::vector<int> intList(std::string_view key) const;
  void setIntList(std::string_view key, const std::vector<int>& values);

 private:
  // Sets the key; only a value that differs from the one held counts as a change.
  void put(std::string_view key, platform::amf::Value value);

  platform::Storage* storage_ = nullptr;
  bool unsaved_ = false;
  std::string file_;
  platform::amf::ObjectPtr data_ = platform::amf::Object::make();
};

}  // namespace engine
