#pragma once
// The short forms of the machines level tables list most: a wheel lock opened by its lock button
// "lock1", a press-in-order panel of buttons q1..q<n> with its progress clip "loadMc", and the rows
// that put either on close-up zoom<n> (its clip puz<n>).
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/tap_sequence.h"

namespace engine::arms {

// One wheel per answer frame.
CodeLock wheelLock(const std::string& solved, std::vector<int> answer, const std::string& clue = "");
TapSequence tapPanel(int buttons, const std::string& answer, const std::string& clue,
                     const std::string& solved, int progressStep = 10);

// The items the clip hands out at its end, its hint button and the condition that shows it on
// entry, and the strip items the solve uses up.
struct CloseUpLock {
  int n = 0;
  CodeLock lock{};
  std::vector<int> rewards{};
  std::string hint{};
  std::string hintWhen{};
  std::vector<int> useUp{};
};
struct CloseUpTaps {
  int n = 0;
  TapSequence seq{};
  std::vector<int> rewards{};
  std::string hint{};
  std::string hintWhen{};
  std::vector<int> useUp{};
};

}  // namespace engine::arms
