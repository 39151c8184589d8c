/*
 * Counts unpaused seconds through a repeating runtime interval, passing each new count to the save
 * and the play bar. start begins with stop, so two intervals never run together.
 */
#include "engine/level_clock.h"

#include <algorithm>

#include "engine/level_save.h"
#include "platform/core/display.h"

namespace engine {

void LevelClock::start() {
  stop();
  if (!ctx_.runtime) return;
  id_ = ctx_.runtime->interval(ctx_.owner, 1000, [this] { timerfun(); });
}

void LevelClock::stop() {
  if (id_ != 0 && ctx_.runtime) ctx_.runtime->clear(id_);
  // Zero marks the clock as stopped, making a second stop harmless.
  id_ = 0;
}

void LevelClock::timerfun() {
  if (ctx_.flag(PROP_PAUSEVAR)) return;
  ++timeCount;
  save_.setTimeCount(timeCount);
  show(text(timeCount));
}

std::string LevelClock::text(int seconds) {
  seconds = std::max(seconds, 0);
  auto two = [](int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
  };
  return two(seconds / 60) + ":" + two(seconds % 60);
}

void LevelClock::show(const std::string& t) const {
  if (auto field = ctx_.controlAs<platform::TextField>("timeText")) field->setText(t);
}

int scoreFor(int seconds) {
  const int64_t s = std::max(seconds, 1);
  // Adding s before dividing by 2s rounds halves up: 128 seconds is 7812.5 and gives 7813.
  return int((2000000LL + s) / (2 * s));
}

}  // namespace engine
