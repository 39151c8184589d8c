/*
 * Pushes one clip forward frame by frame until it overlaps an obstacle or runs out of steps.
 * slide() stores the run and starts the per-frame call of step(); both step() and cancel() end it
 * through stop(), and a non-zero id_ marks it as running.
 */
#include "engine/puzzles/geometric_slide.h"

#include "platform/core/input.h"

namespace engine::puzzles {

bool GeometricSlide::slide(const platform::DisplayPtr& mover, double dx, double dy,
                           std::vector<platform::DisplayPtr> obstacles, Done done, int maxSteps) {
  if (running() || !mover || (dx == 0 && dy == 0)) return false;
  mover_ = mover;
  dx_ = dx;
  dy_ = dy;
  obstacles_ = std::move(obstacles);
  done_ = std::move(done);
  steps_ = 0;
  maxSteps_ = maxSteps;
  id_ = start_([this] { step(); });
  return id_ != 0;
}

bool GeometricSlide::slideToward(const platform::DisplayPtr& mover, int direction, double step,
                                 std::vector<platform::DisplayPtr> obstacles, Done done) {
  // Indexed by direction less one, with y growing downwards: direction 1 and a step of 5 give (0,
  // -5).
  static const double dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
  if (direction < 1 || direction > 4) return false;
  return slide(mover, dx[direction - 1] * step, dy[direction - 1] * step, std::move(obstacles),
               std::move(done));
}

void GeometricSlide::step() {
  if (!mover_) return;
  mover_->setPosition(mover_->x() + dx_, mover_->y() + dy_);
  ++steps_;
  bool hit = false;
  // The mover itself is skipped, so a caller may pass all its blocks as obstacles.
  for (const auto& o : obstacles_)
    if (o && o.get() != mover_.get() && platform::hitTestObject(*mover_, *o)) hit = true;
  if (!hit && steps_ < maxSteps_) return;
  if (hit) {
    // Back out of the overlap: the clip ends touching-close, never inside the obstacle.
    mover_->setPosition(mover_->x() - dx_, mover_->y() - dy_);
    // The step taken back is not counted: an overlap on the fourth step reports 3, one on the
    // first reports 0.
    --steps_;
  }
  // Taken out before stop() clears it. The callback then finds nothing running and may start the
  // next slide.
  auto done = std::move(done_);
  int steps = steps_;
  stop();
  if (done) done(true, steps);
}

void GeometricSlide::cancel() {
  if (!running()) return;
  auto done = std::move(done_);
  int steps = steps_;
  stop();
  if (done) done(false, steps);
}

void GeometricSlide::stop() {
  if (id_ != 0 && end_) end_(id_);
  id_ = 0;
  mover_.reset();
  obstacles_.clear();
  done_ = nullptr;
}

}  // namespace engine::puzzles
