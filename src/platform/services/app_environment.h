#pragma once
// What the shell asks of the host application: who it is, the lifecycle signals, the device clock
// and a random source that a seed makes repeatable.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/signal.h"

namespace platform {

class AppEnvironment {
 public:
  // Milliseconds since the Unix epoch.
  using ClockSource = std::function<int64_t()>;

  // Without a seed the random source is seeded from the system; without a clock the system clock
  // is used.
  AppEnvironment(std::string applicationId, std::string version, std::optional<uint64_t> seed = std::nullopt,
                 ClockSource clock = nullptr);

  const std::string& applicationId() const { return applicationId_; }
  const std::string& version() const { return version_; }

  // Lifecycle. The front end calls these; the shell listens to the signals.
  void activate() { activated.emit(); }
  void deactivate() { deactivated.emit(); }
  void backKey() { backKeyPressed.emit(); }
  void requestQuit();
  bool quitRequested() const { return quitRequested_; }

  Signal<> activated;
  Signal<> deactivated;
  Signal<> backKeyPressed;
  Signal<> quitting;  // emitted once, on the first quit request

  // The device clock: the source plus an offset, so tests and scripts can move it either way.
  int64_t nowMs() const;
  void setClockOffsetMs(int64_t offset) { clockOffsetMs_ = offset; }
  void shiftClockMs(int64_t delta) { clockOffsetMs_ += delta; }
  int64_t clockOffsetMs() const { return clockOffsetMs_; }

  // Uniform in [0, 1).
  double random();
  // Uniform over the whole numbers from a to b, both included (the bounds may come in either order).
  int64_t uniformInt(int64_t a, int64_t b);
  uint64_t seed() const { return seed_; }

  static int64_t systemClockMs();

 private:
  std::string applicationId_;
  std::string version_;
  bool quitRequested_ = false;
  ClockSource clock_;
  int64_t clockOffsetMs_ = 0;
  uint64_t seed_;
  std::mt19937_64 rng_;
};

// Reads "--seed N" (or "--seed=N") from the command line. A missing value or one that is not a
// whole number is logged and ignored.
std::optional<uint64_t> seedFromArguments(const std::vector<std::string_view>& args);

}  // namespace platform
