#pragma once
// The short forms of the machines level tables list most: a code lock opened by its lock button
// "lock1", a press-in-order panel of buttons q1..q<n> with its progress clip "loadMc", and the rows
// that put either on close-up zoom<n> (its clip puz<n>).
#include <functional>
#include <map>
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

// The rows of a lock and of a panel on close-up zoom<n> solved under `solved`, their hint shown
// while a right answer would open them: unsolved, and their clue (where they have one) known.
CloseUpLock lockRow(int n, const std::string& solved, std::vector<int> answer, const std::string& clue,
                    std::string hint, std::vector<int> rewards, std::vector<int> useUp = {});
CloseUpTaps tapsRow(int n, const std::string& solved, int buttons, const std::string& answer,
                    const std::string& clue, int progressStep, std::string hint, std::vector<int> rewards,
                    std::vector<int> useUp = {});

// The puzzle-clip row of such a lock or panel on close-up zoom<n>: its solved flag, hint, rewards,
// machine and the items its end uses up; where the machine works is left to the level.
PuzzleClip machineClip(const CloseUpLock& l);
PuzzleClip machineClip(const CloseUpTaps& t);

// Where the clip rows of `putMachineClips` work: the machine alone on the close-up (a scene's copy
// still hands out the rewards), or the whole clip (a scene shows only a picture of it).
enum class MachinesWork { MachineOnCloseUp, ClipOnCloseUp };

// The clip rows of every lock and panel, each under `clip(n)`, their machines working on the
// close-up only (the scenes' copies just show their state); the panels release their buttons as
// their clip starts.
void putMachineClips(std::map<std::string, PuzzleClip>& puzzles, const std::function<std::string(int)>& clip,
                     const std::vector<CloseUpLock>& locks, const std::vector<CloseUpTaps>& taps,
                     MachinesWork where = MachinesWork::MachineOnCloseUp);

}  // namespace engine::arms
