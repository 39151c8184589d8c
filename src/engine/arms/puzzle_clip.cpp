/*
 * Drives puzzle clips and gates by hanging handlers on their frames. `bindView` looks up every
 * registered row on the timeline and binds those found; from then on the clip's own movement runs
 * the code: the frame 1 handler picks between the solved, resumed and armed states, steps and
 * stages run at their labels, and the last-frame handler hands out rewards and calls `finish`.
 * Progress lives in the saved flags, not in these objects, so an arrival rebuilds the state from
 * them. Handlers make a short-lived `PuzzleStep`, whose `onView` tells the close-up from a scene's
 * copy.
 */
#include "engine/arms/puzzle_clip.h"

#include "engine/arms/arm_util.h"
#include "engine/conditions.h"
#include "engine/level_save.h"
#include "platform/core/log.h"

namespace engine::arms {

namespace {
constexpr const char* START_KEY = "arms.puzzle.start";
constexpr const char* END_KEY = "arms.puzzle.end";
constexpr const char* STEP_KEY = "arms.puzzle.step.";
constexpr const char* TOGGLE_KEY = "arms.puzzle.toggle";
}  // namespace

bool PuzzleStep::onView() const {
  return !view_.empty() && api.timeline().currentLabel() == view_;
}

void PuzzleStep::goToFromView(const std::string& label) const {
  if (!onView()) return;
  api.timeline().goTo(label);
  api.timeline().stop();
}

void PuzzleStep::goToFromViewLater(int ms, const std::string& label, bool holdTaps) const {
  // The step is a local of a frame handler and is gone when the wait ends, so the callback takes a
  // copy of the view and a pointer to the API instead of `this`.
  std::string view = view_;
  LevelApi* a = &api;
  // Only a move that can come holds input: a scene's copy reaching its end moves nobody.
  const bool due = holdTaps && onView();
  // Covers the wait and the time after it: `ms` 1000 asks for 1500. At the move the callback asks
  // for a fresh 500, so a late callback still gets the full time.
  if (due) api.holdInput(ms + MOVE_ON_HOLD_MS);
  api.later(ms, "", [a, view, label, due](platform::DisplayObject&) {
    if (a->timeline().currentLabel() != view) {
      if (due) a->holdInput(0);  // the close-up left by code meanwhile: no move, no hold
      return;
    }
    a->timeline().goTo(label);
    a->timeline().stop();
    if (due) a->holdInput(MOVE_ON_HOLD_MS);
  });
}

void PuzzleStep::hideOnView(const std::string& name) const {
  if (name.empty() || !onView()) return;
  setVisible(api.timeline().child(name), false);
}

void PuzzleClips::bindSteps(const platform::ClipPtr& clip, const std::string& view,
                            const std::map<std::string, PuzzleStepFn>& steps,
                            const std::map<int, PuzzleStepFn>& frameSteps) {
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
  for (const auto& [frame, fn] : frameSteps) {
    if (frame < 1 || frame > clip->totalFrames()) {
      platform::log::warn("arms: " + clip->path() + " has no step frame " + std::to_string(frame));
      continue;
    }
    clip->bindFrame(frame, STEP_KEY + std::to_string(frame), [this, view, fn = fn](platform::Clip& c) {
      PuzzleStep step(api_, c, view);
      if (fn) fn(step);
    });
  }
}

PuzzleClip& PuzzleClips::add(const std::string& clip, PuzzleClip spec) {
  // A second row under the same name replaces the first. `std::map` keeps its nodes in place, so a
  // caller can go on filling the returned row while others are added; `bind` copies it, so a later
  // change reaches a clip only when it is bound again.
  return rows_[clip] = std::move(spec);
}

PuzzleClip puzzleClip(const std::string& view, const std::string& solved, const std::string& hint,
                      std::vector<int> rewards) {
  PuzzleClip p;
  p.view = view;
  p.solved = solved;
  p.hint = hint;
  p.rewards = std::move(rewards);
  return p;
}

PuzzleClip closeUpClip(const std::string& view, const std::string& solved, const std::string& hint,
                       std::vector<int> rewards) {
  PuzzleClip p = puzzleClip(view, solved, hint, std::move(rewards));
  p.closeUpOnly = true;
  return p;
}

PuzzleClip puzzleClip(const LockRow& row) {
  PuzzleClip p = puzzleClip(row.view, row.lock.vstr, row.hint,
                            row.reward ? std::vector<int>{row.reward} : std::vector<int>{});
  p.lock = row.lock;
  return p;
}

PuzzleClip puzzleClip(const TapRow& row) {
  PuzzleClip p = puzzleClip(row.view, row.seq.solved, row.hint);
  p.taps = row.seq;
  return p;
}

PuzzleClip& PuzzleClips::add(const std::string& clip, const std::string& view, const std::string& solved,
                             const std::string& hint, std::vector<int> rewards) {
  return add(clip, puzzleClip(view, solved, hint, std::move(rewards)));
}

PuzzleClip& PuzzleClips::add(const LockRow& row) {
  return add(row.clip, puzzleClip(row));
}

PuzzleClip& PuzzleClips::add(const TapRow& row) {
  return add(row.clip, puzzleClip(row));
}

GateZoom& PuzzleClips::addGate(const std::string& clip, GateZoom gate) {
  return gates_[clip] = std::move(gate);
}

GateZoom& PuzzleClips::addGate(const std::string& clip, const std::string& view, const std::string& puzzle,
                               const std::string& solved, const std::string& gate, std::vector<int> rewards) {
  return addGate(
      clip, {.view = view, .puzzle = puzzle, .solved = solved, .gate = gate, .rewards = std::move(rewards)});
}

const PuzzleClip* PuzzleClips::row(const std::string& clip) const {
  auto it = rows_.find(clip);
  return it == rows_.end() ? nullptr : &it->second;
}

PuzzleClip* PuzzleClips::row(const std::string& clip) {
  auto it = rows_.find(clip);
  return it == rows_.end() ? nullptr : &it->second;
}

void PuzzleClips::bindView(const std::string& label) {
  auto& tl = api_.timeline();
  auto found = [&](const std::string& name, const std::string& view) {
    auto c = asClipPtr(tl.child(name));
    // A row of another view may well be absent here, so only a clip missing from its own close-up
    // is logged; either way the null result skips the binding.
    if (!c && view == label) platform::log::warn("arms: " + label + " has no puzzle clip " + name);
    return c;
  };
  for (const auto& [name, gate] : gates_)
    if (auto c = found(name, gate.view)) bindGate(c, gate);
  for (const auto& [name, spec] : rows_)
    if (auto c = found(name, spec.view)) bind(c, spec);
}

std::string PuzzleClips::rewardFlag(const std::vector<int>& items, const std::vector<std::string>& keys,
                                    size_t i) const {
  // With items {3, 5} and keys {"", "ring"}, item 3 falls back to `rewardKey` and item 5 uses
  // "ring"; a key list shorter than the items is allowed.
  return i < keys.size() && !keys[i].empty() ? keys[i] : rewardKey(items[i]);
}

void PuzzleClips::armRewards(PuzzleStep& step, const std::vector<int>& items, bool closeUpOnly,
                             const std::vector<std::string>& children, const std::vector<std::string>& keys) {
  for (size_t i = 0; i < items.size(); ++i) {
    const int item = items[i];
    const std::string name =
        i < children.size() && !children[i].empty() ? children[i] : "obj" + std::to_string(item);
    auto obj = step.clip.child(name);
    if (!obj) {
      if (step.onView()) platform::log::warn("arms: " + step.clip.path() + " has no reward " + name);
      continue;
    }
    const std::string key = rewardFlag(items, keys, i);
    const bool taken = api_.save().flag(key);
    // A taken reward is hidden on close-up and copy alike. One not taken is shown but left unarmed
    // on a copy under `closeUpOnly`; otherwise it goes to `armPickUp`.
    if (taken || (closeUpOnly && !step.onView())) {
      obj->setVisible(!taken);
    } else if (armPickUp) {
      armPickUp(obj, item, key);
    }
  }
}

void PuzzleClips::bind(const platform::ClipPtr& clip, const PuzzleClip& spec) {
  if (!clip) return;
  clip->bindFrame(1, START_KEY, [this, spec](platform::Clip& c) {
    c.stop();
    // Tested ahead of `resumeWhen`, so a solved clip is never resumed part-way; both returns also
    // skip all arming and `start`.
    if (!spec.solved.empty() && condHolds(api_.save(), spec.solved)) {
      c.goTo(c.totalFrames());
      return;
    }
    if (!spec.resumeWhen.empty() && api_.save().flag(spec.resumeWhen)) {
      c.goTo(spec.resumeAt);
      return;
    }
    PuzzleStep step(api_, c, spec.view);
    if (spec.releaseAtStart) api_.enabletrue();
    if ((!spec.closeUpOnly && !spec.machineCloseUpOnly) || step.onView()) {
      auto self = std::static_pointer_cast<platform::Clip>(c.shared_from_this());
      if (spec.lock) {
        CodeLock l = *spec.lock;
        // Blanked in a local copy, so the stored row still names the button for the close-up.
        if (!step.onView()) l.Llockname = "";
        locks_.openLock(self, l);
      }
      if (spec.taps) taps_.arm(self, *spec.taps);
    }
    if (!spec.clickOpen.empty() && (!spec.clickOpenOnCloseUp || step.onView()))
      Click_Movefun(api_, std::static_pointer_cast<platform::Clip>(c.shared_from_this()), spec.clickOpen,
                    spec.clickOpenLabel, spec.clickOpenSound);
    if (!spec.opensWhen.empty() && condHolds(api_.save(), spec.opensWhen)) {
      if (spec.lockAsItOpens) api_.enablefalse();
      // Saved before the clip plays, so leaving midway counts as solved and the next arrival jumps
      // to the end. `solved` is set as a flag here, so a row with `opensWhen` needs a plain flag
      // name in it, not a condition. There is no return, so `start` still runs on a clip that is
      // opening.
      api_.save().set(spec.solved);
      c.playFrom(2);
    }
    if (spec.start) spec.start(step);
  });
  // Also runs when frame 1 jumps here for a solved clip, so what it does must bear repeating;
  // `useUpUntil` and `once` can guard parts of `finish` against that.
  clip->bindFrame(clip->totalFrames(), END_KEY, [this, spec](platform::Clip& c) {
    if (spec.releaseAtEnd) api_.enabletrue();
    if (spec.stopAtEnd) c.stop();
    PuzzleStep step(api_, c, spec.view);
    step.hideOnView(spec.hint);
    armRewards(step, spec.rewards, spec.closeUpOnly, spec.rewardChildren, spec.rewardKeys);
    if (spec.end) spec.end(step);
    finish(step, spec.finish);
  });
  bindSteps(clip, spec.view, spec.steps, spec.frameSteps);
  for (const auto& stage : spec.stages) {
    if (!clip->bindFrame(stage.label, STEP_KEY + stage.label,
                         [this, stage, view = spec.view](platform::Clip& c) { enterStage(c, stage, view); }))
      platform::log::warn("arms: " + clip->path() + " has no stage " + stage.label);
  }
}

void PuzzleClips::finish(PuzzleStep& step, const ClipEnd& e) {
  auto& save = api_.save();
  if (e.useUpUntil.empty() || !save.flag(e.useUpUntil))
    for (int item : e.useUp)
      if (useUp) useUp(item);
  if (e.once) {
    // The flag is both the guard and the result: the first instance to end sets it and moves, the
    // next finds it set and returns. With `sets` empty there is no guard. `delayMs` is not read in
    // this branch.
    if (!e.sets.empty() && save.flag(e.sets)) return;
    if (!e.sets.empty()) save.set(e.sets);
    if (!e.to.empty()) api_.timeline().goTo(e.to);
    return;
  }
  if (!e.sets.empty()) save.set(e.sets);
  if (e.to.empty()) return;
  if (e.delayMs > 0) {
    step.goToFromViewLater(e.delayMs, e.to);
  } else {
    step.goToFromView(e.to);
  }
}

void PuzzleClips::enterStage(platform::Clip& c, const ClipStage& stage, const std::string& view) {
  if (!stage.keepLock) api_.enabletrue();
  c.stop();
  PuzzleStep step(api_, c, view);
  step.hideOnView(stage.hideHint);
  if (!stage.showHint.empty() && step.onView() && condHolds(api_.save(), stage.showWhen))
    setVisible(api_.timeline().child(stage.showHint), true);
  // The hints above are settled first, so they apply even when the stage is passed. Passing
  // returns before any press, panel or lock is armed.
  if (!stage.passWhen.empty() && condHolds(api_.save(), stage.passWhen)) {
    c.goTo(stage.passTo);
    return;
  }
  auto self = std::static_pointer_cast<platform::Clip>(c.shared_from_this());
  if (!stage.clickKey.empty()) {
    auto part = stage.clickButton.empty() ? platform::DisplayPtr(self) : c.child(stage.clickButton);
    if (part) {
      Click_Movefun(api_, self, part, stage.clickKey, stage.label, "slide");
    } else if (step.onView()) {
      platform::log::warn("arms: " + c.path() + " has no button " + stage.clickButton + " at " + stage.label);
    }
  }
  if (stage.taps) taps_.arm(self, *stage.taps);
  // A lock and a toggle work on the close-up only.
  if (!step.onView()) return;
  if (stage.lock) {
    if (auto button = asClipPtr(api_.timeline().findQuiet(stage.lock->Llockname))) {
      button->setVisible(true);
      button->goTo(1);
    }
    locks_.openLock(self, *stage.lock);
  }
  if (!stage.toggle.empty()) armFlip(api_, asClipPtr(c.child(stage.toggle)), "click", TOGGLE_KEY);
}

void PuzzleClips::bindGate(const platform::ClipPtr& clip, const GateZoom& gate) {
  if (!clip) return;
  const bool staged = !gate.testLabel.empty() || gate.testFrame > 0;
  clip->bindFrame(1, START_KEY, [this, gate, staged](platform::Clip& c) {
    c.stop();
    if (api_.save().flag(gate.gate)) {
      // A clip without the `opened` label falls back to its last frame, where rewards not yet
      // taken are armed again.
      if (gate.opened.empty() || !c.hasLabel(gate.opened)) {
        c.goTo(c.totalFrames());
      } else {
        c.goTo(gate.opened);
      }
      c.stop();
      return;
    }
    if (!staged) gateTest(c, gate, false);
  });
  if (staged) {
    auto test = [this, gate](platform::Clip& c) {
      c.stop();
      if (gate.releaseAtTest) api_.enabletrue();
      gateTest(c, gate, true);
    };
    if (!gate.testLabel.empty()) {
      if (!clip->bindFrame(gate.testLabel, START_KEY + std::string(".test"), test))
        platform::log::warn("arms: gate " + clip->path() + " has no test label " + gate.testLabel);
    } else {
      clip->bindFrame(gate.testFrame, START_KEY + std::string(".test"), test);
    }
  }
  clip->bindFrame(clip->totalFrames(), END_KEY, [this, gate](platform::Clip& c) {
    api_.enabletrue();
    c.stop();
    // Under `RewardEnd` a reward left midway is not recorded, so the gate tests and plays it again
    // next time; under `RewardStart` it is `gateTest` that sets the flag.
    if (gate.flagAt == GateFlagAt::RewardEnd) api_.save().set(gate.gate);
    PuzzleStep step(api_, c, gate.view);
    step.hideOnView(gate.hint);
    armRewards(step, gate.rewards, false, gate.rewardChildren, gate.rewardKeys);
    if (!gate.hotSpot.empty()) {
      // Starts true, so a gate with no rewards hides its hot-spot at once. With two rewards and
      // only one taken, the hot-spot stays.
      bool allTaken = true;
      for (size_t i = 0; i < gate.rewards.size(); ++i)
        allTaken = allTaken && api_.save().flag(rewardFlag(gate.rewards, gate.rewardKeys, i));
      if (allTaken) setVisible(c.child(gate.hotSpot), false);
    }
    if (gate.end) gate.end(step);
    finish(step, gate.finish);
  });
  bindSteps(clip, gate.view, gate.steps, {});
}

// A solved puzzle plays the reward on copies as well as on the close-up; only the redirect to the
// puzzle is held to the close-up.
void PuzzleClips::gateTest(platform::Clip& c, const GateZoom& gate, bool staged) {
  auto& save = api_.save();
  if (save.flag(gate.solved)) {
    if (gate.lockDuringReward) api_.enablefalse();
    if (gate.flagAt == GateFlagAt::RewardStart) save.set(gate.gate);
    // First match wins: `rewardAtOnce`, then `rewardLabel`, then the test stage, then
    // `rewardFrom`, so a staged gate never reads `rewardFrom`.
    if (gate.rewardAtOnce) {
      c.goTo(c.totalFrames());
    } else if (!gate.rewardLabel.empty()) {
      c.playFrom(gate.rewardLabel);
    } else if (staged) {
      c.play();  // the reward follows the test stage
    } else {
      c.playFrom(gate.rewardFrom);
    }
    return;
  }
  PuzzleStep step(api_, c, gate.view);
  if (!gate.redirectOnce.empty()) {
    // The close-up is checked before the flag is set, so a scene copy cannot spend the one
    // redirect.
    if (save.flag(gate.redirectOnce) || !step.onView()) return;
    save.set(gate.redirectOnce);
  }
  switch (gate.redirect) {
    case GateRedirect::Immediately:
      step.goToFromView(gate.puzzle);
      break;
    case GateRedirect::AfterDelay:
      // Checked now as well as after the wait: the delayed call compares only the label shown at
      // that time, so a wait begun by a scene copy could otherwise move a player who had opened
      // the close-up meanwhile.
      if (step.onView()) step.goToFromViewLater(gate.redirectDelayMs, gate.puzzle);
      break;
    case GateRedirect::AfterFlag:
      if (save.flag(gate.redirectFlag)) step.goToFromView(gate.puzzle);
      break;
    case GateRedirect::Never:
      break;
  }
}

}  // namespace engine::arms
