#pragma once
// Item views whose clip hands out its clue on one press.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/puzzle_clip.h"

namespace levels {

// The clip `clip` of item view `view` put among `puzzles`: a press opens it and sets `flag`, which
// is also its solved flag (an opened clue stays open on the next visit); `rewards` are handed out
// at its end. It replaces whatever entry the clip had.
inline engine::arms::PuzzleClip& putClueClip(std::map<std::string, engine::arms::PuzzleClip>& puzzles,
                                             const std::string& clip, const std::string& view,
                                             const std::string& flag, std::vector<int> rewards = {}) {
  engine::arms::PuzzleClip& p = puzzles[clip] = engine::arms::puzzleClip(view, flag, "", std::move(rewards));
  p.clickOpen = flag;
  return p;
}

}  // namespace levels
