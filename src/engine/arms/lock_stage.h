#pragma once
// A code lock that stands at a later stage of its puzzle clip (after a drop, a lever): the clip halts
// at the stage's label with input back on; once the lock is open it goes on to the next stage at
// once, else the lock is armed there.
#include <string>

#include "engine/arms/code_lock.h"
#include "engine/arms/puzzle_clip.h"

namespace engine::arms {

struct LockStage {
  CodeLock lock{};       // its `vstr` says the lock is open
  std::string passTo{};  // where an open lock's clip goes on from the stage
  std::string hint{};    // a hint button hidden on the close-up as the clip halts ("" none)
  // The wheels also turn on the scene's copies of the clip (without the lock button); off, the lock
  // is armed on the close-up only.
  bool onCopies = false;
};

// The step of a clip's stage label (`PuzzleClip::steps`) that halts there and arms the lock.
PuzzleStepFn lockStage(CodeLocks& locks, LockStage stage);

}  // namespace engine::arms
