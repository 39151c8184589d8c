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

}  // namespace engine::arms
