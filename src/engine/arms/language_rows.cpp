/*
 * Keeps, for each label, the objects that must show the player's language, and sends them to their
 * language frame when `apply` is called for that label. Paths are resolved afresh on each call, so
 * rows can be added before their objects exist.
 */
#include "engine/arms/language_rows.h"

namespace engine::arms {

platform::DisplayPtr resolvePath(LevelApi& api, const std::string& path) {
  if (path.empty()) return nullptr;
  // "mcSkip.txt1" is first sought whole below the timeline; failing that, "mcSkip" is taken as a
  // control and "txt1" is sought inside it.
  if (auto obj = api.timeline().findQuiet(path)) return obj;
  size_t dot = path.find('.');
  auto head = api.control(path.substr(0, dot));
  if (!head || dot == std::string::npos) return head;
  auto* box = head->asContainer();
  return box ? box->findQuiet(path.substr(dot + 1)) : nullptr;
}

bool LanguageRows::hasRow(const std::string& label, const LanguageRow& row) const {
  auto it = rows_.find(label);
  if (it == rows_.end()) return false;
  for (const auto& r : it->second) {
    if (r.path == row.path && r.whileClip == row.whileClip && r.onFrame == row.onFrame) return true;
  }
  return false;
}

void LanguageRows::addRow(const std::string& label, const LanguageRow& row) {
  // Adding the same row twice has no effect; rows that differ only in their condition are both
  // kept.
  if (!hasRow(label, row)) rows_[label].push_back(row);
}

void LanguageRows::add(const std::string& label, const std::vector<std::string>& paths) {
  for (const auto& p : paths) addRow(label, LanguageRow{p, "", 0});
}

void LanguageRows::addSkipRows(const std::string& label) {
  addRow(label, LanguageRow{"skip_btn", "", 0});
  for (const char* n : {"mcSkip.txt1", "mcSkip.btn1", "mcSkip.btn2"})
    addRow(label, LanguageRow{n, "mcSkip", 2});
}

void LanguageRows::addEverywhere(const std::vector<std::string>& paths) {
  everywhere_.insert(everywhere_.end(), paths.begin(), paths.end());
}

void LanguageRows::apply(const std::string& label) {
  // These come first and also apply to labels that have no rows.
  for (const auto& p : everywhere_) api_.toLanguageFrame(resolvePath(api_, p));
  auto it = rows_.find(label);
  if (it == rows_.end()) return;
  for (const auto& row : it->second) {
    if (!row.whileClip.empty()) {
      auto holder = resolvePath(api_, row.whileClip);
      auto* clip = holder ? holder->asClip() : nullptr;
      // A conditional row is skipped when its clip is absent or on another frame at this moment;
      // nothing here waits for the frame.
      if (!clip || clip->currentFrame() != row.onFrame) continue;
    }
    api_.toLanguageFrame(resolvePath(api_, row.path));
  }
}

size_t LanguageRows::rowCount(const std::string& label) const {
  auto it = rows_.find(label);
  return it == rows_.end() ? 0 : it->second.size();
}

}  // namespace engine::arms
