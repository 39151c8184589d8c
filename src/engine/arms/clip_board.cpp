/*
 * Moves each board between two maps: `rigs_` for those set up on a view, `kept_` for those waiting
 * between arrivals. `arrived` retires the rigs of other views, then `bindView` takes a waiting rig
 * back or makes one, wires its callbacks and attaches it to the clip. Rows are matched to rigs by
 * clip name.
 */
#include "engine/arms/clip_board.h"

#include "engine/arms/code_lock.h"

#include "engine/clip_util.h"
#include "engine/conditions.h"
#include "engine/level_save.h"
#include "platform/core/log.h"

namespace engine::arms {

void ClipBoards::arrived(const std::string& label) {
  for (auto it = rigs_.begin(); it != rigs_.end();) {
    if (it->second.first == label) {
      ++it;
      continue;
    }
    // No press may reach a board that is gone, should its clips be shown again.
    if (auto& view = it->second.second.view) view->disarm();
    if (kept(it->first)) kept_[it->first] = std::move(it->second.second);
    it = rigs_.erase(it);
  }
}

bool ClipBoards::kept(const std::string& clip) const {
  for (const ClipBoard& b : rows_)
    if (b.clip == clip && b.keep) return true;
  return false;
}

// Drops kept boards even while on show; the others stay until an arrival replaces them.
void ClipBoards::resets() {
  kept_.clear();
  for (auto it = rigs_.begin(); it != rigs_.end();) {
    if (!kept(it->first)) {
      ++it;
      continue;
    }
    if (auto& view = it->second.second.view) view->disarm();
    it = rigs_.erase(it);
  }
}

void ClipBoards::bindView(const std::string& label) {
  for (const ClipBoard& b : rows_) {
    if (b.view != label) continue;
    // Arriving again at the same label leaves its rig in place, so it is retired here, ahead of
    // the `skipWhen` test: a board just solved for good goes too.
    if (auto it = rigs_.find(b.clip); it != rigs_.end()) {
      if (auto& view = it->second.second.view) view->disarm();
      if (b.keep) kept_[b.clip] = std::move(it->second.second);
      rigs_.erase(it);
    }
    if (!b.skipWhen.empty() && condHolds(api_.save(), b.skipWhen)) continue;
    auto clip = asClipPtr(api_.timeline().findQuiet(b.clip));
    if (!clip) {
      platform::log::warn("clip board: " + label + " has no clip " + b.clip);
      continue;
    }
    auto was = kept_.find(b.clip);
    puzzles::BoardRig made = was != kept_.end() ? std::move(was->second) : b.board(api_, *clip);
    if (was != kept_.end()) kept_.erase(was);
    puzzles::BoardRig& rig = (rigs_[b.clip] = {label, std::move(made)}).second;
    if (!rig.view) continue;
    std::weak_ptr<platform::Clip> weak = clip;
    // If the clip has died, the flag is still set and only `onSolved` is skipped.
    rig.view->onSolved([this, solved = b.solved, then = b.onSolved, weak] {
      if (!solved.empty()) api_.save().set(solved);
      if (auto c = weak.lock(); c && then) then(api_, *c);
    });
    if (b.onPress)
      rig.view->onPressed([this, fn = b.onPress, board = rig.board.get()](bool button, int k) {
        fn(api_, *board, button, k);
      });
    // Read once per binding: a flag set later while the view stays up does not arm the board by
    // itself.
    const bool armed = b.armWhen.empty() || condHolds(api_.save(), b.armWhen);
    rig.view->attach(clip, armed);
    // A board still asleep refuses each press with the sign its art draws (`<clip>_refused`), so
    // a press reads as refused rather than as a dead panel; a board solved for good stays quiet.
    if (!armed && (b.solved.empty() || !api_.save().flag(b.solved)))
      rig.view->armRefusal([this, name = b.clip] { showRefused(api_, name); });
  }
}

// The pointer is good only until its entry is erased by an arrival, a rebinding or a reset. A
// board waiting in `kept_` gives null.
puzzles::BoardRig* ClipBoards::rig(const std::string& clip) {
  auto it = rigs_.find(clip);
  return it == rigs_.end() ? nullptr : &it->second.second;
}

}  // namespace engine::arms
