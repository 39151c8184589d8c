#pragma once
// Lock and panel rows as the levels' tables write them: close-up zoom<k>, solved under
// "puzzlesolved<k>", its hint button "mcHint_<h>" (none for 0).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/machine_rows.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level_names.h"

namespace levels {

inline engine::arms::CloseUpLock lockAt(int k, std::vector<int> answer, const std::string& clue, int h,
                                        std::vector<int> rewards, std::vector<int> useUp = {}) {
  return engine::arms::lockRow(k, solved(k), std::move(answer), clue, h ? hint(h) : "", std::move(rewards),
                               std::move(useUp));
}

inline engine::arms::CloseUpTaps tapsAt(int k, int buttons, const std::string& answer,
                                        const std::string& clue, int step, int h, std::vector<int> rewards,
                                        std::vector<int> useUp = {}) {
  return engine::arms::tapsRow(k, solved(k), buttons, answer, clue, step, h ? hint(h) : "",
                               std::move(rewards), std::move(useUp));
}

// The clip `clip` of close-up zoom<k> put among `puzzles`: solved under `flag`, its hint button
// `hint` ("" none) and its rewards handed out at its end; the machine it holds works on the
// close-up only, the scenes' copies just showing its state.
inline engine::arms::PuzzleClip& putClip(std::map<std::string, engine::arms::PuzzleClip>& puzzles,
                                         const std::string& clip, int k, const std::string& flag,
                                         const std::string& hint, std::vector<int> rewards = {}) {
  engine::arms::PuzzleClip& p = puzzles[clip] =
      engine::arms::puzzleClip(zoom(k), flag, hint, std::move(rewards));
  p.machineCloseUpOnly = true;
  return p;
}

}  // namespace levels
