#pragma once
// Callbacks that outlive what scheduled them: a close left from an earlier deal, the frames of a
// stopped loop, the slide of a board set up again. Each is wrapped under the generation it was
// scheduled in and does nothing once another has begun.
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/clip_util.h"
#include "platform/core/clip.h"

namespace levels {

class Generation {
 public:
  // A new generation: what was scheduled before does nothing; `running` holds until `stop`.
  void next() {
    ++gen_;
    running_ = true;
  }
  void stop() {
    ++gen_;
    running_ = false;
  }
  bool running() const { return running_; }

  // `fn` that runs only while the generation it was wrapped in stands.
  template <class F>
  auto guard(F fn) {
    return [this, gen = gen_, fn = std::move(fn)](auto&&... args) {
      if (gen == gen_) fn(std::forward<decltype(args)>(args)...);
    };
  }
  // A new generation and `fn` guarded under it: a loop started over, the one before it ended.
  template <class F>
  auto afresh(F fn) {
    next();
    return guard(std::move(fn));
  }

 private:
  uint64_t gen_ = 0;
  bool running_ = false;
};

// The clip a puzzle was last set up on, under the generation of that set-up: its callbacks do
// nothing after a new set-up, or once the clip is gone.
class ClipSetUp : public Generation {
 public:
  // A new generation on `clip`; true when it is another clip than the last one (the view entered
  // afresh), false for a set-up again on the same clip (a reset).
  bool begin(platform::Clip& clip) {
    next();
    const bool fresh = clip_.lock().get() != &clip;
    clip_ = engine::shared(clip);
    return fresh;
  }
  platform::ClipPtr clip() const { return clip_.lock(); }

  template <class F>
  auto guard(F fn) {
    return Generation::guard([this, fn = std::move(fn)](auto&&... args) {
      if (!clip_.expired()) fn(std::forward<decltype(args)>(args)...);
    });
  }

 private:
  std::weak_ptr<platform::Clip> clip_;
};

}  // namespace levels
