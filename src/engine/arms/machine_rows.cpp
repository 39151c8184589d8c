#include "engine/arms/machine_rows.h"

namespace engine::arms {

CodeLock wheelLock(const std::string& solved, std::vector<int> answer, const std::string& clue) {
  CodeLock l;
  l.num = int(answer.size());
  l.vstr = solved;
  l.ansarr = std::move(answer);
  l.cluestr = clue;
  l.Llockname = "lock1";
  return l;
}

TapSequence tapPanel(int buttons, const std::string& answer, const std::string& clue,
                     const std::string& solved, int progressStep) {
  TapSequence s;
  for (int b = 1; b <= buttons; ++b) s.buttons.push_back("q" + std::to_string(b));
  s.strs = answer;
  s.clue = clue;
  s.solved = solved;
  s.progress = "loadMc";
  s.progressStep = progressStep;
  return s;
}

}  // namespace engine::arms
