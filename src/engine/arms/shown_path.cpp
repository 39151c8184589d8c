/*
 * Plays chosen clips one after another with input off, then judges stone presses against an
 * answer. `enter` has to run before `show`, because it binds the end-of-clip callbacks through
 * which `played` starts the next clip and finally restores input. `press` then judges one stone at
 * a time; a wrong one clears the entry but keeps the answer.
 */
#include "engine/arms/shown_path.h"

#include "engine/arms/arm_util.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "arms.shownPath";

// A stone's own name, the last part of its path.
std::string nameOf(const std::string& path) {
  const auto dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(dot + 1);
}
}  // namespace

platform::ClipPtr ShownPaths::stone(int k) {
  return k >= 1 && k <= int(path_.stones.size()) ? clipAt(api_, path_.stones[size_t(k - 1)]) : nullptr;
}

void ShownPaths::enter() {
  ++visit_;
  showing_ = false;
  answer_.clear();
  for (size_t i = 0; i < path_.shows.size(); ++i) {
    auto clip = clipAt(api_, path_.shows[i]);
    if (!clip) continue;
    showFrame(*clip, 1);
    // The callback keeps the visit number of this arrival, so a clip that ends after a later
    // arrival fails the check in `played` and cannot advance the new show.
    clip->bindFrame(clip->totalFrames(), KEY, [this, visit = visit_, i](platform::Clip& c) {
      showFrame(c, 1);
      played(visit, int(i));
    });
  }
  attempt(false);
  if (!path_.stonesAfterShow)
    for (int k = 1; k <= int(path_.stones.size()); ++k)
      if (auto s = stone(k)) arm(s, k);
}

// A fresh attempt: no stone pressed, every stone on frame 1. Stones seen only after the show are
// shown and armed when `armed`, else put out of sight.
void ShownPaths::attempt(bool armed) {
  entry_.clear();
  right_ = standing_ = 0;
  for (int k = 1; k <= int(path_.stones.size()); ++k) {
    auto s = stone(k);
    if (!s) continue;
    showFrame(*s, 1);
    if (!path_.stonesAfterShow) continue;
    s->setVisible(armed);
    if (armed)
      arm(s, k);
    else
      disarmButton(s, path_.event, KEY);
  }
}

void ShownPaths::arm(const platform::ClipPtr& s, int k) {
  armButton(api_, s, path_.event, KEY, [this, k] { press(k); });
}

void ShownPaths::show(const std::vector<int>& order, std::vector<int> answer) {
  if (order.empty()) return;
  showing_ = true;
  order_ = order;
  answer_ = std::move(answer);
  at_ = 0;
  api_.enablefalse();
  attempt(false);
  for (int i : order_)
    if (auto clip = clipAt(api_, path_.shows[size_t(i)])) showFrame(*clip, 1);
  if (auto first = clipAt(api_, path_.shows[size_t(order_.front())])) first->playFrom(2);
}

void ShownPaths::played(int visit, int show) {
  if (visit != visit_ || !showing_ || at_ >= order_.size() || order_[at_] != show) return;
  // With order {2, 0}, the end of clip 2 raises `at_` to 1 and starts clip 0, whose end raises it
  // to 2, the length, and closes the show.
  if (++at_ < order_.size()) {
    if (auto next = clipAt(api_, path_.shows[size_t(order_[at_])])) next->playFrom(2);
    return;
  }
  showing_ = false;
  api_.enabletrue();
  if (path_.stonesAfterShow) attempt(true);
  if (path_.onShown) path_.onShown();
}

void ShownPaths::press(int k) {
  setVisible(childAt(api_, path_.figure), false);
  entry_ += nameOf(path_.stones[size_t(k - 1)]);
  bool right = false, done = false;
  if (path_.compare == PathCompare::WholeStones) {
    // `right_` doubles as the index of the stone due: with answer {3, 1}, stone 3 passes at index
    // 0 and stone 1 at index 1 completes the way. An empty answer fails every press.
    right = right_ < int(answer_.size()) && answer_[size_t(right_)] == k;
    done = right && right_ + 1 == int(answer_.size());
  } else {
    std::string joined;
    for (int s : answer_)
      if (s >= 1 && s <= int(path_.stones.size())) joined += nameOf(path_.stones[size_t(s - 1)]);
    right = entry_ == joined.substr(0, entry_.size());
    done = right && entry_.size() == joined.size();
  }
  if (!right) {
    // Cleared before `onWrong` runs, so that callback already sees `right()` and `standing()` at
    // 0.
    attempt(false);
    setVisible(childAt(api_, path_.figure), true);
    if (path_.onWrong) path_.onWrong();
    traps_.fail(path_.failures);
    return;
  }
  // The old stone goes back first, so a stone pressed twice running still ends on frame 2.
  if (standing_)
    if (auto before = stone(standing_)) showFrame(*before, 1);
  if (auto s = stone(k)) showFrame(*s, 2);
  standing_ = k;
  ++right_;
  if (!done) return;
  if (path_.stonesAfterShow)
    for (int s = 1; s <= int(path_.stones.size()); ++s) disarmButton(stone(s), path_.event, KEY);
  if (path_.onDone) path_.onDone();
}

}  // namespace engine::arms
