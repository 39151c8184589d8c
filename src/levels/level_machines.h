#pragma once
// Lock and panel rows as the levels' tables write them: close-up zoom<k>, solved under
// "puzzlesolved<k>", its hint button "mcHint_<h>" (none for 0).
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/machine_rows.h"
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

// The same rows where the hint waits for the clue before the lock ("<clue>&!puzzlesolved<k>", the
// clue never empty), the wheels or buttons named <letter>1.. .
inline engine::arms::CloseUpLock cluedLockAt(const std::string& letter, int k, std::vector<int> answer,
                                             const std::string& clue, int h, std::vector<int> rewards,
                                             std::vector<int> useUp = {}) {
  auto l = lockAt(k, std::move(answer), clue, h, std::move(rewards), std::move(useUp));
  l.lock.Curname = letter;
  l.hintWhen = clue + "&!" + solved(k);
  return l;
}

inline engine::arms::CloseUpTaps cluedTapsAt(const std::string& letter, int k, int buttons,
                                             const std::string& answer, const std::string& clue, int step,
                                             int h, std::vector<int> rewards, std::vector<int> useUp = {}) {
  return {k,
          engine::arms::tapPanel(buttons, answer, clue, solved(k), step, letter),
          std::move(rewards),
          h ? hint(h) : "",
          clue + "&!" + solved(k),
          std::move(useUp)};
}

}  // namespace levels
