#pragma once
// The rows of `LanguageFun`: per label, the translated clips sent to the current language's frame.
// The rows every level shares (skip panels, challenge panels) are generated once from the puzzle
// tables; a level adds its own rows. Paths are dotted instance names below the level timeline; a
// first name that is not a child is looked up among the controls published on the timeline.
#include <map>
#include <string>
#include <vector>

#include "engine/level_api.h"

namespace engine::arms {

struct LanguageRow {
  std::string path{};
  // Applied only while this clip (same path rules) stands on `onFrame` (a panel's confirm page).
  std::string whileClip{};
  int onFrame = 0;
};

class LanguageRows {
 public:
  explicit LanguageRows(LevelApi& api) : api_(api) {}

  void add(const std::string& label, const std::vector<std::string>& paths);
  void addRow(const std::string& label, const LanguageRow& row);
  // A skippable puzzle's close-up: its skip button, and the panel's captions on its confirm page.
  void addSkipRows(const std::string& label);

  // Rows applied on every label (the play bar's captions, which stay on screen through play).
  void addEverywhere(const std::vector<std::string>& paths);

  // Sends every row of `label` to the language frame (nothing for a label without rows).
  void apply(const std::string& label);
  size_t rowCount(const std::string& label) const;

 private:
  bool hasRow(const std::string& label, const LanguageRow& row) const;
  LevelApi& api_;
  std::map<std::string, std::vector<LanguageRow>> rows_;
  std::vector<std::string> everywhere_;
};

// A path below the timeline, falling back to a published control for its first name.
platform::DisplayPtr resolvePath(LevelApi& api, const std::string& path);

}  // namespace engine::arms
