#pragma once
// The ticks worth checking on a timed challenge's countdown accepted just now, each after the one
// before: the full time held for a second, the first tick, the last second, the out-of-time panel on
// the tick that shows 00:00, and the clock stopped a tick later. For the levels' play tests.
#include <cstdio>
#include <string>
#include <vector>

namespace testsupport {

struct CountdownTick {
  int waitMs;
  std::string shows;
  bool panel;  // the out-of-time panel is up
};

inline std::vector<CountdownTick> countdownTicks(int seconds) {
  auto clock = [](int s) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
    return std::string(buf);
  };
  return {{0, clock(seconds), false},
          {999, clock(seconds), false},
          {1, clock(seconds - 1), false},
          {(seconds - 2) * 1000, "00:01", false},
          {1000, "00:00", true},
          {1000, "00:00", true}};
}

}  // namespace testsupport
