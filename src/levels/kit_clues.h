#pragma once
// Item views whose clip hands out its clue on one press, and clues made of several sightings.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/puzzle_clip.h"
#include "engine/conditions.h"
#include "engine/level_description.h"
#include "levels/level_names.h"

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

// A clue made of several sightings: on each close-up zoom<k> of `members` among `rows`, `flag` is set
// on an arrival once every one of them has been seen ("puzzlesolved<k>"), in whatever order.
inline void seenTogether(std::vector<engine::ViewRow>& rows, const std::vector<int>& members,
                         const std::string& flag) {
  std::vector<std::string> seen;
  for (int m : members) seen.push_back(solved(m));
  for (int m : members) engine::rowOf(rows, zoom(m)).sets.push_back({flag, engine::allOf(seen)});
}

}  // namespace levels
