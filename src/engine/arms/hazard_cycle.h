#pragma once
// Timed hazard cycles of a trap scene: spikes that rise and rest, platforms that sink and come back,
// stones that fall, fish that leap. Each clip halts on a few of its frames, waits there and moves
// on. Every wait belongs to the arrival at the view that started the cycle: a wait that ends after
// the view was left, or on a later arrival, does nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/level_api.h"

namespace engine::arms {

// One halt of a cycle: the clip stops on `frame` (0: its last), waits `waitMs` (0: moves on at
// once) and then plays on from `then` (0: the frame after the halt), or only goes there when
// `play` is off (a frame that halts again, such as frame 1).
struct HazardStop {
  int frame = 1;
  int waitMs = 0;
  int then = 0;
  bool play = true;
};

struct HazardCycle {
  std::string clip{};  // dotted path below the timeline
  std::vector<HazardStop> stops{};
};

class HazardCycles {
 public:
  // `arrivals` counts the timeline's arrivals at labels (a wait compares it).
  HazardCycles(LevelApi& api, std::function<int()> arrivals) : api_(api), arrivals_(std::move(arrivals)) {}

  // Binds the cycle's halts on its clip and starts it at its halt on frame 1 (the clip goes there,
  // or, standing there, halts at once); a cycle without one plays from frame 1. A missing clip is
  // logged and skipped.
  void start(const HazardCycle& cycle);

 private:
  void halt(platform::Clip& clip, const HazardStop& stop, int arrival, const std::string& view);
  LevelApi& api_;
  std::function<int()> arrivals_;
};

}  // namespace engine::arms
