#pragma once
// Plays presses on a tap table by its rule, as the engine compares them: the number of the press
// that failed (0 for none) and whether the answer was completed. For the levels' data tests.
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/tap_sequence.h"

namespace testsupport {

inline std::pair<int, bool> tapPresses(const engine::arms::TapSequence& seq,
                                       const std::vector<std::string>& presses) {
  std::string entry;
  std::vector<std::string> pressed;
  for (size_t i = 0; i < presses.size(); ++i) {
    entry += presses[i];
    pressed.push_back(presses[i]);
    if (!engine::arms::TapSequences::matches(seq, entry, pressed)) return {int(i) + 1, false};
  }
  return {0, entry == seq.strs};
}

}  // namespace testsupport
