#include "engine/arms/machine_rows.h"

namespace engine::arms {

CodeLock codeLock(std::string solved, std::vector<int> answer, std::string clue) {
  CodeLock l;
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

std::vector<std::string> rewardChildrenOf(size_t count) {
  if (count == 1) return {"mc"};
  std::vector<std::string> c;
  for (size_t i = 1; i <= count; ++i) c.push_back("mc" + std::to_string(i));
  return c;
}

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

}  // namespace engine::arms
