#include "engine/arms/puzzle_clip.h"

#include "engine/arms/arm_util.h"
#include "engine/level_save.h"
#include "platform/core/log.h"

namespace engine::arms {

namespace {
constexpr const char* START_KEY = "arms.puzzle.start";
constexpr const char* END_KEY = "arms.puzzle.end";
constexpr const char* STEP_KEY = "arms.puzzle.step.";
}  // namespace

bool PuzzleStep::onView() const {
  return !view_.empty() && api.timeline().currentLabel() == view_;
}

void PuzzleStep::goToFromView(const std::string& label) const {
  if (!onView()) return;
  api.timeline().goTo(label);
  api.timeline().stop();
}

void PuzzleStep::goToFromViewLater(int ms, const std::string& label) const {
  std::string view = view_;
  LevelApi* a = &api;
  api.later(ms, "", [a, view, label](platform::DisplayObject&) {
    if (a->timeline().currentLabel() != view) return;
    a->timeline().goTo(label);
    a->timeline().stop();
  });
}

void PuzzleStep::hideOnView(const std::string& name) const {
  if (name.empty() || !onView()) return;
  setVisible(api.timeline().child(name), false);
}

void PuzzleClips::bindSteps(const platform::ClipPtr& clip, const std::string& view,
                            const std::map<std::string, PuzzleStepFn>& steps) {
  for (const auto& [label, fn] : steps) {
    if (!clip->hasLabel(label)) {
      platform::log::warn("arms: " + clip->path() + " has no step label " + label);
      continue;
    }
    clip->bindFrame(label, STEP_KEY + label, [this, view, fn = fn](platform::Clip& c) {
      PuzzleStep step(api_, c, view);
      if (fn) fn(step);
    });
  }
}

void PuzzleClips::bind(const platform::ClipPtr& clip, const PuzzleClip& spec) {
  if (!clip) return;
  clip->bindFrame(1, START_KEY, [this, spec](platform::Clip& c) {
    c.stop();
    if (!spec.solved.empty() && api_.save().flag(spec.solved)) {
      c.goTo(c.totalFrames());
      return;
    }
    PuzzleStep step(api_, c, spec.view);
    if (spec.start) spec.start(step);
  });
  clip->bindFrame(clip->totalFrames(), END_KEY, [this, spec](platform::Clip& c) {
    if (spec.releaseAtEnd) api_.enabletrue();
    if (spec.stopAtEnd) c.stop();
    PuzzleStep step(api_, c, spec.view);
    step.hideOnView(spec.hint);
    if (spec.end) spec.end(step);
  });
  bindSteps(clip, spec.view, spec.steps);
}

void PuzzleClips::bindGate(const platform::ClipPtr& clip, const GateZoom& gate) {
  if (!clip) return;
  clip->bindFrame(1, START_KEY, [this, gate](platform::Clip& c) {
    c.stop();
    auto& save = api_.save();
    if (save.flag(gate.gate)) {
      if (gate.opened.empty() || !c.hasLabel(gate.opened)) {
        c.goTo(c.totalFrames());
      } else {
        c.goTo(gate.opened);
      }
      c.stop();
      return;
    }
    if (save.flag(gate.solved)) {
      api_.enablefalse();
      if (gate.flagAt == GateFlagAt::RewardStart) save.set(gate.gate);
      c.playFrom(gate.rewardFrom);
      return;
    }
    PuzzleStep step(api_, c, gate.view);
    switch (gate.redirect) {
      case GateRedirect::Immediately:
        step.goToFromView(gate.puzzle);
        break;
      case GateRedirect::AfterDelay:
        if (step.onView()) step.goToFromViewLater(gate.redirectDelayMs, gate.puzzle);
        break;
      case GateRedirect::AfterFlag:
        if (save.flag(gate.redirectFlag)) step.goToFromView(gate.puzzle);
        break;
      case GateRedirect::Never:
        break;
    }
  });
  clip->bindFrame(clip->totalFrames(), END_KEY, [this, gate](platform::Clip& c) {
    api_.enabletrue();
    c.stop();
    if (gate.flagAt == GateFlagAt::RewardEnd) api_.save().set(gate.gate);
    PuzzleStep step(api_, c, gate.view);
    step.hideOnView(gate.hint);
    if (gate.end) gate.end(step);
  });
  bindSteps(clip, gate.view, gate.steps);
}

}  // namespace engine::arms
