#pragma once
// A story's subtitles as the levels' tables give them: the cue frames in order, cue k showing the
// clip "<prefix>k" ("txt1", "dia2", ...), counted from `first` (a story whose first subtitle is
// another story's).
#include <string>
#include <vector>

#include "engine/arms/cut_scene.h"
#include "levels/level_names.h"

namespace levels {

inline std::vector<engine::arms::SubtitleCue> subtitleCues(const std::vector<int>& frames,
                                                           const std::string& prefix, int first = 1) {
  std::vector<engine::arms::SubtitleCue> cues;
  for (size_t k = 0; k < frames.size(); ++k) cues.push_back({{frames[k]}, {n(prefix, first + int(k))}});
  return cues;
}

}  // namespace levels
