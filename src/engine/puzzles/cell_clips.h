#pragma once
// The clips that show a board: the children `<prefix>1` .. `<prefix>N` of a puzzle clip, one per
// place, each standing on the frame of its place. Clicks are armed under the level's ownership, so
// leaving the level drops them.
#include <functional>
#include <string>
#include <vector>

#include "engine/level_api.h"
#include "engine/puzzles/board.h"
#include "platform/core/clip.h"

namespace engine::puzzles {

class CellClips {
 public:
  // Missing children are logged once here and skipped afterwards.
  // The prefix may be a path below the puzzle clip ("q2.a"); `first` numbers the first clip.
  CellClips(LevelApi& api, const platform::ClipPtr& puzzle, const std::string& prefix, int count,
            int first = 1);

  // The clips of another run follow these as cells count + 1, ... (places named by several
  // prefixes, as rings named by ring).
  void append(const CellClips& more) { cells_.insert(cells_.end(), more.cells_.begin(), more.cells_.end()); }

  int count() const { return int(cells_.size()); }
  platform::ClipPtr cell(int k) const;  // 1-based; null when missing
  // Puts every present cell on its frame and stops it.
  void show(const Frames& frames) const;
  // Arms a click on every cell (arming again replaces); `fn` receives the cell number.
  void arm(const std::string& type, const std::string& key, const std::function<void(int)>& fn);
  void disarm(const std::string& type, const std::string& key);
  // Each cell's position now, for slides that return the clips home afterwards.
  std::vector<platform::Point> positions() const;

 private:
  LevelApi& api_;
  std::vector<platform::ClipPtr> cells_;
};

}  // namespace engine::puzzles
