#pragma once
// Level 15's controller: its description (levelSpec) on the engine, and what is its own: the
// walking trap of main10, the magnet crane of puzzle 81, the lock that waits inside zoom26's clip
// and the magnifier lent to the wood piece of iner4.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/agamecontainer.h"
#include "engine/puzzles/geometric_slide.h"
#include "levels/kit_generation.h"
#include "levels/level15/level15_data.h"
#include "platform/core/geometry.h"

namespace levels::level15 {

class Agamecontainer15 : public engine::Agamecontainer {
 public:
  Agamecontainer15();

  // State the tests look at.
  int trapPresses() const { return counted_; }
  bool trapPolling() const { return poll_.running(); }
  bool craneMoving() const { return slide_.running(); }
  const Bucket81& bucket(int k) const { return buckets_[k == 2 ? 1 : 0]; }

 protected:
  void resets() override;

 private:
  // On a scene, `item` let go from `slot` over the hot-spot of a close-up that takes it opens that
  // close-up; over one that takes only other items, its sign in the room (`zoom<N>_refused`) shows.

  // The walking trap of main10.
  void main10Handler();
  // The men on their first frames; `arm` on arrival (the walk button armed), else a new attempt.
  void gooo(bool arm);
  void walked();
  void singam();
  void startPoll();
  bool overlap(const std::string& a, const std::string& b);

  // The magnet crane of puzzle 81.
  void zoom81Handler();
  void z2listenfun();
  void z2nav(int arrow);
  void z2fic();
  void z2leave();
  void showBuckets81();

  int counted_ = 0;
  std::array<bool, 3> checked_{};  // checks A, B, C of the current attempt
  bool dummy_ = false;             // a failure has been counted since the last press
  bool panelShown_ = false;
  Generation poll_;

  int store_ = 0;
  // The magnet's motion while an arrow is held, on the close-up's own per-frame step.
  engine::puzzles::GeometricSlide slide_{
      [this](std::function<void()> fn) { return views().eachFrameWhileShown(std::move(fn)); },
      [this](uint64_t id) { views().endEachFrame(id); }};
  std::array<Bucket81, 2> buckets_{Bucket81{1}, Bucket81{2}};
  std::optional<platform::Point> magnetHome_;
};

}  // namespace levels::level15
