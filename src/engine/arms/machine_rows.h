#pragma once
// The short forms of the machines level tables list most: a wheel lock opened by its lock button
// "lock1", and a press-in-order panel of buttons q1..q<n> with its progress clip "loadMc".
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/tap_sequence.h"

namespace engine::arms {

// One wheel per answer frame.
CodeLock wheelLock(const std::string& solved, std::vector<int> answer, const std::string& clue = "");
TapSequence tapPanel(int buttons, const std::string& answer, const std::string& clue,
                     const std::string& solved, int progressStep = 10);

}  // namespace engine::arms
