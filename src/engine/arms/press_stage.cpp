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
}  // namespace

PuzzleStepFn pressStage(PressStage stage) {
  return [stage = std::move(stage)](PuzzleStep& step) {
    auto& api = step.api;
    step.clip.stop();
    api.enabletrue();
    if (api.save().flag(stage.flag)) {
      if (stage.done.empty()) {
        step.clip.goTo(step.clip.totalFrames());
      } else {
        step.clip.goTo(stage.done);
      }
      return;
    }
    if (stage.closeUpOnly && !step.onView()) return;
    // Held weakly: the part pressed is the clip's own, so a strong hold would keep both alive.
    std::weak_ptr<platform::Clip> weak = shared(step.clip);
    armButton(api, partOf(step.clip, stage.button), stage.event, KEY, [&api, weak, stage] {
      auto clip = weak.lock();
      if (!clip) return;
      disarmButton(partOf(*clip, stage.button), stage.event, KEY);
      api.save().set(stage.flag);
      api.enablefalse();
      if (stage.nextAtOnce)
        clip->playFrom(clip->currentFrame() + 1);
      else
        clip->play();
    });
  };
}

}  // namespace engine::arms
