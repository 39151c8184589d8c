#pragma once
// The level clock: seconds played, counted once a second while the level is not paused, shown on
// the play bar and saved each counted second. Feeds the completion score.
#include <functional>
#include <string>

#include "engine/level_context.h"
#include "platform/core/scheduler.h"

namespace engine {

class LevelSave;

class LevelClock {
 public:
  LevelClock(const LevelContext& ctx, LevelSave& save) : ctx_(ctx), save_(save) {}
  ~LevelClock() { stop(); }

  // Starts the repeating one-second tick; a running clock is stopped first.
  void start();
  void stop();
  bool running() const { return id_ != 0; }
  platform::TimerId id() const { return id_; }

  // One tick (`timerfun`): nothing while the timeline's `pausevar` is set.
  void timerfun();

  int timeCount = 0;

  // "mm:ss", each part at least two digits, minutes uncapped (6000 s -> "100:00").
  static std::string text(int seconds);
  // Writes the clock text into the play bar's timeText, when it is there.
  void show(const std::string& text) const;

 private:
  const LevelContext& ctx_;
  LevelSave& save_;
  platform::TimerId id_ = 0;
};

// round(1000000 / seconds), halves upward; 0 seconds count as 1.
int scoreFor(int seconds);

}  // namespace engine
