#pragma once
// A press-in-order panel that lives on its close-up: its presses leave input on, and the play
// after the solve belongs to that close-up (dropped once it is left), input going off as it starts.
#include <string>

#include "engine/arms/tap_sequence.h"

namespace levels {

inline void onCloseUp(engine::arms::TapSequence& seq, const std::string& closeUp) {
  seq.view = closeUp;
  seq.lockInput = false;
  seq.lockOnPlay = true;
}

}  // namespace levels
