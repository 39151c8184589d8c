#pragma once
// A code lock as the levels' tables list it: its solved flag, the frame each wheel must show (one
// wheel per number, wheel 1 first) and its clue flag; the rest as `CodeLock` has it.
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/code_lock.h"

namespace engine::arms {

inline CodeLock codeLock(std::string solved, std::vector<int> answer, std::string clue = "") {
  CodeLock l;
  l.num = int(answer.size());
  l.vstr = std::move(solved);
  l.ansarr = std::move(answer);
  l.cluestr = std::move(clue);
  return l;
}

}  // namespace engine::arms
