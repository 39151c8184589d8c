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

// Its buttons are q1.. unless `button` names them otherwise (the answer written in those names).
inline engine::arms::CloseUpTaps tapsAt(int k, int buttons, const std::string& answer,
                                        const std::string& clue, int step, int h, std::vector<int> rewards,
                                        std::vector<int> useUp = {}, const std::string& button = "q") {
  auto row = engine::arms::tapsRow(k, solved(k), buttons, answer, clue, step, h ? hint(h) : "",
                                   std::move(rewards), std::move(useUp));
  if (button != "q") row.seq = engine::arms::tapPanel(buttons, answer, clue, solved(k), step, button);
  return row;
}

// The same rows for tables that write a hint's condition clue first: "<clue>&!<solved>", or
// "!<solved>" for a row without a clue.
inline engine::arms::CloseUpLock clueFirst(engine::arms::CloseUpLock row) {
  row.hintWhen = (row.lock.cluestr.empty() ? "" : row.lock.cluestr + "&") + "!" + row.lock.vstr;
  return row;
}

inline engine::arms::CloseUpTaps clueFirst(engine::arms::CloseUpTaps row) {
  row.hintWhen = (row.seq.clue.empty() ? "" : row.seq.clue + "&") + "!" + row.seq.solved;
  return row;
}

}  // namespace levels
