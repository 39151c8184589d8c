#pragma once
// Lock and panel rows as the levels' tables write them: close-up zoom<k>, solved under
// "puzzlesolved<k>", its hint button "mcHint_<h>" (none for 0).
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

// A gate on close-up zoom<view> in front of the skippable puzzle zoom<puzzle> (solved under
// "puzzlesolved<puzzle>"): once opened it rests on its last frame and never sends the player on;
// its reward hands out `rewards` and uses up `useUp`, `gate` set as `flagAt` says.
inline engine::arms::GateZoom gateAt(int view, int puzzle, const std::string& gate,
                                     engine::arms::GateFlagAt flagAt, std::vector<int> rewards,
                                     std::vector<int> useUp = {}) {
  engine::arms::GateZoom g{
      .view = zoom(view), .puzzle = zoom(puzzle), .solved = solved(puzzle), .gate = gate, .flagAt = flagAt};
  g.opened = "";
  g.redirect = engine::arms::GateRedirect::Never;
  g.rewards = std::move(rewards);
  g.finish.useUp = std::move(useUp);
  return g;
}

}  // namespace levels
