/*
 * Builds the frame handler of a press stage as a closure that owns its copy of the settings. On
 * reaching the stage it first looks at the saved flag, so a stage already passed moves on without
 * arming anything. The press handler and the delayed call each lock a weak pointer before touching
 * the clip, but hold the level API by reference, so that must outlive them.
 */
#include "engine/arms/press_stage.h"

#include <memory>

#include "engine/clip_util.h"
#include "engine/level_save.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "arms.press";

platform::DisplayPtr partOf(platform::Clip& clip, const std::string& button) {
  return button.empty() ? clip.shared_from_this() : clip.child(button);
}

// On to `done` ("" the last frame).
void goOn(platform::Clip& clip, const std::string& done) {
  if (done.empty()) {
    clip.goTo(clip.totalFrames());
  } else {
    clip.goTo(done);
  }
}

// Input off, and the clip on from its stage.
void playOn(LevelApi& api, platform::Clip& clip, const PressStage& stage) {
  api.enablefalse();
  if (stage.nextAtOnce)
    clip.playFrom(clip.currentFrame() + 1);
  else
    clip.play();
}
}  // namespace

PuzzleStepFn pressStage(PressStage stage) {
  return [stage = std::move(stage)](PuzzleStep& step) {
    auto& api = step.api;
    step.clip.stop();
    api.enabletrue();
    if (api.save().flag(stage.flag)) {
      goOn(step.clip, stage.done);
      return;
    }
    if (stage.closeUpOnly && !step.onView()) return;
    // Held weakly: the part pressed is the clip's own, so a strong hold would keep both alive.
    std::weak_ptr<platform::Clip> weak = shared(step.clip);
    armButton(api, partOf(step.clip, stage.button), stage.event, KEY, [&api, weak, stage] {
      auto clip = weak.lock();
      // Tested before the disarm and the flag, so a refused press changes nothing.
      if (!clip || (!stage.needs.empty() && !api.save().flag(stage.needs))) return;
      if (!stage.pressPlaysFrom.empty()) {
        // This branch wins over `pressGoesToDone` and `delayMs`, which are then not read.
        api.save().set(stage.flag);
        clip->playFrom(stage.pressPlaysFrom);
        return;
      }
      // Disarmed before any wait, so a second press cannot start another one during `delayMs`.
      disarmButton(partOf(*clip, stage.button), stage.event, KEY);
      api.save().set(stage.flag);
      if (stage.pressGoesToDone) {
        goOn(*clip, stage.done);
        return;
      }
      if (stage.delayMs <= 0) return playOn(api, *clip, stage);
      api.later(stage.delayMs, "",
                [&api, weak, stage, at = api.timeline().currentLabel()](platform::DisplayObject&) {
                  auto later = weak.lock();
                  if (later && api.timeline().currentLabel() == at) playOn(api, *later, stage);
                });
    });
  };
}

}  // namespace engine::arms
