/*
 * Moves several clips together and calls back once when the last arrives. Each start() first stops
 * the group before it, whose callback is then not called.
 */
#include "engine/puzzles/motion.h"

#include <vector>

#include "platform/core/runtime.h"

namespace engine::puzzles {

Motion::~Motion() {
  for (auto id : tweens_) api_.runtime().tweens().cancel(id);
}

void Motion::stop() {
  // Arrivals from the stopped group carry the old number and are ignored, so they cannot count
  // down the new one.
  ++generation_;
  for (auto id : tweens_) api_.runtime().tweens().cancel(id);
  tweens_.clear();
  running_ = 0;
}

void Motion::start(std::vector<Part> parts, double seconds, platform::Ease easing,
                   std::function<void()> then) {
  stop();
  std::erase_if(parts, [](const Part& p) { return !p.clip; });
  if (parts.empty() || seconds <= 0) {
    for (const auto& p : parts)
      for (const auto& [prop, value] : p.to) platform::writeProp(*p.clip, prop, value);
    if (then) then();
    return;
  }
  // Set to the full count before the first tween starts, so an early arrival cannot finish the
  // group.
  running_ = int(parts.size());
  std::weak_ptr<int> alive = alive_;
  auto arrived = [this, alive, then, generation = generation_] {
    if (alive.expired() || generation != generation_ || running_ == 0) return;
    if (--running_ > 0) return;
    tweens_.clear();
    if (then) then();
  };
  for (const auto& p : parts)
    tweens_.push_back(api_.runtime().to(api_.owner(), p.clip, seconds, p.to, easing, arrived));
}

}  // namespace engine::puzzles
