/*
 * Turns short table rows into full puzzle-clip rows. `lockRow` and `tapsRow` build the machine
 * through `codeLock` and `tapPanel`, `machineClip` converts such a row to a `PuzzleClip`, and
 * `putMachineClips` stores the results in the level's map. Nothing here touches a running clip.
 */
#include "engine/arms/machine_rows.h"

namespace engine::arms {

CodeLock codeLock(std::string solved, std::vector<int> answer, std::string clue) {
  CodeLock l;
  // The wheel count follows the answer, so {3, 1, 4} makes three wheels.
  l.num = int(answer.size());
  l.vstr = std::move(solved);
  l.ansarr = std::move(answer);
  l.cluestr = std::move(clue);
  return l;
}

TapSequence tapPanel(int buttons, const std::string& answer, const std::string& clue,
                     const std::string& solved, int progressStep, const std::string& button) {
  TapSequence s;
  for (int b = 1; b <= buttons; ++b) s.buttons.push_back(button + std::to_string(b));
  s.strs = answer;
  s.clue = clue;
  s.solved = solved;
  s.progress = "loadMc";
  s.progressStep = progressStep;
  return s;
}

namespace {

// Solved flag "a" with clue "b" gives "!a&b"; an empty clue gives just "!a", with no dangling "&".
std::string hintWhen(const std::string& solved, const std::string& clue) {
  return "!" + solved + (clue.empty() ? "" : "&" + clue);
}

}  // namespace

CloseUpLock lockRow(int n, const std::string& solved, std::vector<int> answer, const std::string& clue,
                    std::string hint, std::vector<int> rewards, std::vector<int> useUp) {
  // The values follow the field order of `CloseUpLock`; `hint` and `hintWhen` are both strings, so
  // swapping them would still compile.
  return {n,
          codeLock(solved, std::move(answer), clue),
          std::move(rewards),
          std::move(hint),
          hintWhen(solved, clue),
          std::move(useUp)};
}

CloseUpTaps tapsRow(int n, const std::string& solved, int buttons, const std::string& answer,
                    const std::string& clue, int progressStep, std::string hint, std::vector<int> rewards,
                    std::vector<int> useUp) {
  return {n,
          tapPanel(buttons, answer, clue, solved, progressStep),
          std::move(rewards),
          std::move(hint),
          hintWhen(solved, clue),
          std::move(useUp)};
}

// The row's `hintWhen` is not carried into the clip; a caller wanting that condition reads it from
// the row.
PuzzleClip machineClip(const CloseUpLock& l) {
  PuzzleClip p{.view = "zoom" + std::to_string(l.n), .solved = l.lock.vstr, .hint = l.hint};
  p.rewards = l.rewards;
  p.lock = l.lock;
  p.finish.useUp = l.useUp;
  return p;
}

PuzzleClip machineClip(const CloseUpTaps& t) {
  PuzzleClip p{.view = "zoom" + std::to_string(t.n), .solved = t.seq.solved, .hint = t.hint};
  p.rewards = t.rewards;
  p.taps = t.seq;
  p.finish.useUp = t.useUp;
  return p;
}

void putMachineClips(std::map<std::string, PuzzleClip>& puzzles, const std::function<std::string(int)>& clip,
                     const std::vector<CloseUpLock>& locks, const std::vector<CloseUpTaps>& taps,
                     MachinesWork where) {
  // Returns the clip it was given, so the panels' loop can set `releaseAtStart` in the same
  // statement.
  auto onCloseUp = [where](PuzzleClip& p) -> PuzzleClip& {
    (where == MachinesWork::ClipOnCloseUp ? p.closeUpOnly : p.machineCloseUpOnly) = true;
    return p;
  };
  for (const CloseUpLock& l : locks) onCloseUp(puzzles[clip(l.n)] = machineClip(l));
  // Assignment replaces an existing entry, so a panel whose key equals a lock's wins, being stored
  // later.
  for (const CloseUpTaps& t : taps) onCloseUp(puzzles[clip(t.n)] = machineClip(t)).releaseAtStart = true;
}

}  // namespace engine::arms
