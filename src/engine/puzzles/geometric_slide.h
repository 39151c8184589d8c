#pragma once
// A display helper for boards whose pieces slide freely (blocks pushed until they meet a wall or
// another block): moves a clip by a fixed step each frame until it overlaps one of the obstacles,
// takes the last step back, and calls back. Runs on a view-scoped per-frame step, so leaving the
// view ends it (without a callback: the view's set-up lays the board out again).
#include <functional>
#include <vector>

#include "platform/core/clip.h"

namespace engine::puzzles {

class GeometricSlide {
 public:
  // How a per-frame step is started and ended (the level passes its view-scoped form,
  // Views::eachFrameWhileShown / endEachFrame).
  using StartEachFrame = std::function<uint64_t(std::function<void()>)>;
  using EndEachFrame = std::function<void(uint64_t)>;
  // `arrived`: true when the clip met an obstacle (or went `maxSteps`), false when cancelled.
  using Done = std::function<void(bool arrived, int steps)>;

  GeometricSlide(StartEachFrame start, EndEachFrame end) : start_(std::move(start)), end_(std::move(end)) {}
  ~GeometricSlide() { stop(); }
  GeometricSlide(const GeometricSlide&) = delete;
  GeometricSlide& operator=(const GeometricSlide&) = delete;

  // False (and nothing started) when a slide is running or the clip is missing.
  bool slide(const platform::DisplayPtr& mover, double dx, double dy,
             std::vector<platform::DisplayPtr> obstacles, Done done, int maxSteps = 1000);
  // The same toward direction button `direction` of a board (1 up, 2 right, 3 down, 4 left), `step`
  // pixels a frame; false for any other direction.
  bool slideToward(const platform::DisplayPtr& mover, int direction, double step,
                   std::vector<platform::DisplayPtr> obstacles, Done done);
  void cancel();
  bool running() const { return id_ != 0; }

 private:
  void step();
  void stop();

  StartEachFrame start_;
  EndEachFrame end_;
  uint64_t id_ = 0;
  platform::DisplayPtr mover_;
  double dx_ = 0, dy_ = 0;
  std::vector<platform::DisplayPtr> obstacles_;
  Done done_;
  int steps_ = 0, maxSteps_ = 0;
};

}  // namespace engine::puzzles
