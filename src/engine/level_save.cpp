#include "engine/level_save.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/storage/record_read.h"
#include "platform/storage/storage.h"

namespace engine {

namespace amf = platform::amf;

void LevelSave::open(platform::Storage* storage, int level) {
  storage_ = storage;
  file_ = fileNameFor(level);
  data_ = amf::Object::make();
  unsaved_ = false;
  if (!storage_) return;
  auto result = storage_->load(file_);
  switch (result.status) {
    case platform::Storage::ReadStatus::Ok:
      data_ = result.record;
      break;
    case platform::Storage::ReadStatus::Missing:
    case platform::Storage::ReadStatus::Empty:
      break;
    case platform::Storage::ReadStatus::Damaged:
      platform::log::warn("engine: " + file_ + " could not be read; set aside, the level starts unplayed");
      break;
    default:
      platform::log::warn("engine: " + file_ + " is unreadable; kept as it is, the level starts unplayed");
      break;
  }
  if (!data_) data_ = amf::Object::make();
}

int LevelSave::renameKeys(const std::vector<std::pair<std::string, std::string>>& renamed) {
  int found = 0;
  for (const auto& [older, now] : renamed) {
    if (!data_->has(older)) continue;
    ++found;
    const amf::Value value = data_->get(older);
    data_->erase(older);
    // A flag once true stays true, whichever name held it.
    const bool olderSet = value.boolValue().value_or(false);
    if (!data_->has(now) || (olderSet && !flag(now))) data_->set(now, value);
  }
  if (found > 0) {
    unsaved_ = true;
    platform::log::info("engine: " + file_ + ": " + std::to_string(found) +
                        " keys of an earlier build renamed");
  }
  return found;
}

bool LevelSave::saveData() {
  // A failed write is not tried again each frame (a full disk would log thirty lines a second): the
  // next change, or the shell's next save, writes the whole record again.
  unsaved_ = false;
  if (!storage_) return false;
  // The storage logs a failed write and keeps the previous file; the record in memory stays.
  return storage_->write(file_, amf::Value(data_));
}

bool LevelSave::saveIfChanged() {
  // A record without a save (the title of a new game, the completion's wipe) holds nothing a
  // continue could use, and its file already holds no save: it waits for the first view or pick-up.
  return wouldSave() && saveData();
}

void LevelSave::put(std::string_view key, amf::Value value) {
  if (data_->has(key) && data_->get(key) == value) return;
  data_->set(key, std::move(value));
  unsaved_ = true;
}

void LevelSave::clear() {
  data_ = amf::Object::make();
  saveData();
}

bool LevelSave::hasSave() const {
  return amf::asString(*data_, SAVED, "") == SAVED;
}

bool LevelSave::flag(std::string_view key) const {
  return amf::asBool(*data_, key, false);
}

std::string LevelSave::text(std::string_view key, const std::string& fallback) const {
  return amf::asString(*data_, key, fallback);
}

void LevelSave::rewriteAsNumberText(std::string_view key) {
  if (!data_->has(key)) return;
  double n = 0;
  const amf::Value& v = data_->get(key);
  if (const std::string* t = v.stringValue()) {
    const char* end = t->data() + t->size();
    auto [ptr, ec] = std::from_chars(t->data(), end, n);
    if (ec != std::errc() || ptr != end || !std::isfinite(n)) n = 0;
  } else if (auto d = v.numberValue(); d && std::isfinite(*d)) {
    n = *d;
  }
  char buf[32];
  auto out = std::to_chars(buf, buf + sizeof buf, n);
  setText(key, std::string(buf, out.ptr));
}

int LevelSave::count(std::string_view key, int fallback) const {
  const amf::Value& v = data_->get(key);
  if (const std::string* s = v.stringValue()) {
    int out = 0;
    const char* end = s->data() + s->size();
    auto [ptr, ec] = std::from_chars(s->data(), end, out);
    if (ec == std::errc() && ptr == end && !s->empty()) return out;
    return fallback;
  }
  // A count written as a number by an older build still reads.
  return int(
      amf::asInt(*data_, key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int LevelSave::timeCount() const {
  return int(amf::asInt(*data_, TIME_COUNT, 0, 0, std::numeric_limits<int>::max()));
}

void LevelSave::recordView(const std::string& label) {
  put(LABELNAME, label);
  markSaved();
}

std::optional<SlotRecord> LevelSave::inven(int k) const {
  auto list = data_->get("inven" + std::to_string(k)).array();
  if (!list || list->size() < 4) return std::nullopt;
  auto placed = list->at(0).boolValue();
  auto visible = list->at(1).boolValue();
  auto frame = amf::wholeNumber(list->at(2));
  const std::string* name = list->at(3).stringValue();
  if (!placed || !visible || !frame || !name) return std::nullopt;
  if (!*placed || *frame < 1 || *frame > MAX_ITEM_FRAME) return std::nullopt;
  return SlotRecord{*placed, *visible, int(*frame), *name};
}

void LevelSave::setInven(int k, const std::optional<SlotRecord>& rec) {
  auto list = amf::Array::make();
  if (rec) {
    list->push(rec->placed);
    list->push(rec->visible);
    list->push(rec->frame);
    list->push(rec->name);
  }
  put("inven" + std::to_string(k), list);
}

std::vector<int> LevelSave::intList(std::string_view key) const {
  std::vector<int> out;
  for (auto v :
       amf::asIntList(*data_, key, {}, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
    out.push_back(int(v));
  }
  return out;
}

void LevelSave::setIntList(std::string_view key, const std::vector<int>& values) {
  auto list = amf::Array::make();
  for (int v : values) list->push(v);
  put(key, list);
}

}  // namespace engine
