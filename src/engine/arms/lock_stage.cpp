/*
 * The returned step keeps `locks` by reference, so that object must outlive the clips using it.
 */
#include "engine/arms/lock_stage.h"

#include "engine/arms/arm_util.h"
#include "engine/level_save.h"

namespace engine::arms {

PuzzleStepFn lockStage(CodeLocks& locks, LockStage stage) {
  return [&locks, stage = std::move(stage)](PuzzleStep& step) {
    step.clip.stop();
    step.api.enabletrue();
    step.hideOnView(stage.hint);
    if (step.api.save().flag(stage.lock.vstr)) {
      step.clip.goTo(stage.passTo);
      return;
    }
    if (!step.onView() && !stage.onCopies) return;
    CodeLock l = stage.lock;
    // Only the local copy loses its button name; the stage's row serves later runs unchanged.
    if (!step.onView()) l.Llockname = "";
    locks.openLock(shared(step.clip), l);
  };
}

}  // namespace engine::arms
