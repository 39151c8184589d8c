#pragma once
// The short forms of the machines level tables list most: a code lock opened by its lock button
// "lock1", a press-in-order panel of buttons q1..q<n> with its progress clip "loadMc", and the rows
// that put either on close-up zoom<n> (its clip puz<n>).
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/arms/tap_sequence.h"

namespace engine::arms {

// A code lock as the levels' tables list it: its solved flag, the frame each wheel must show (one
// wheel per number, wheel 1 first) and its clue flag; the rest as `CodeLock` has it.
CodeLock codeLock(std::string solved, std::vector<int> answer, std::string clue = "");
// A panel of buttons <button>1..<button><buttons> (q1.. unless the level names them otherwise).
TapSequence tapPanel(int buttons, const std::string& answer, const std::string& clue,
                     const std::string& solved, int progressStep = 10, const std::string& button = "q");

// The children of a clip that hand out its `count` reward items: "mc" alone for one item,
// mc1..mc<count> for more.
std::vector<std::string> rewardChildrenOf(size_t count);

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

// The puzzle-clip row of such a lock or panel on close-up zoom<n>: its solved flag, hint, rewards,
// machine and the items its end uses up; where the machine works is left to the level.
PuzzleClip machineClip(const CloseUpLock& l);
PuzzleClip machineClip(const CloseUpTaps& t);

}  // namespace engine::arms
