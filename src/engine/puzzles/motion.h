#pragma once
// Clips that move together in one time and one easing (pieces gliding to their places, a knob
// turning with them): `then` runs once, when the last of them has arrived. A new start, `stop()` or
// the end of the object drops what still moves, and its `then` never runs. Board views glide by
// it, and so does a level whose board is no kit board (level 8's turntable of tubes).
#include <functional>
#include <memory>
#include <vector>

#include "engine/level_api.h"
#include "platform/core/tween.h"

namespace engine::puzzles {

class Motion {
 public:
  struct Part {
    platform::DisplayPtr clip;
    platform::TweenTargets to;  // end values: x and y for a glide, rotation for a turn, ...
  };

  explicit Motion(LevelApi& api) : api_(api) {}
  ~Motion();
  Motion(const Motion&) = delete;
  Motion& operator=(const Motion&) = delete;

  // Starts every part from where it stands; with no part (or no time) `then` runs at once, the
  // parts put at their ends.
  void start(std::vector<Part> parts, double seconds, platform::Ease easing, std::function<void()> then);
  // Drops what still moves, where it stands.
  void stop();
  bool busy() const { return running_ > 0; }

 private:
  LevelApi& api_;
  std::vector<platform::TweenId> tweens_;
  int running_ = 0;
  int generation_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::puzzles
