/*
 * Runs clips that halt on chosen frames, wait and move on. `start` binds one script per halt and
 * sets the clip going; each script calls `halt`, which stops the clip and moves it at once or
 * after a timeout.
 */
#include "engine/arms/hazard_cycle.h"

#include "engine/arms/arm_util.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "arms.hazard";
}

void HazardCycles::halt(platform::Clip& clip, const HazardStop& stop, int arrival, const std::string& view) {
  clip.stop();
  const int last = stop.frame == 0 ? clip.totalFrames() : stop.frame;
  // A halt on frame 5 with `then` 0 moves on to frame 6.
  const int to = stop.then == 0 ? last + 1 : stop.then;
  auto move = [to, play = stop.play](platform::Clip& c) {
    if (play)
      c.playFrom(to);
    else
      c.goTo(to);
  };
  if (stop.waitMs <= 0) {
    move(clip);
    return;
  }
  std::weak_ptr<platform::Clip> weak = shared(clip);
  api_.runtime().timeout(api_.owner(), stop.waitMs, [this, weak, move, arrival, view] {
    auto c = weak.lock();
    // The label alone would let an old wait act after the player left and came back; the arrival
    // count tells the two visits apart.
    if (!c || c->destroyed() || arrivals_() != arrival || api_.timeline().currentLabel() != view) return;
    move(*c);
  });
}

void HazardCycles::start(const HazardCycle& cycle) {
  auto clip = clipAt(api_, cycle.clip);
  if (!clip) {
    platform::log::warn("arms: no hazard clip " + cycle.clip);
    return;
  }
  const int arrival = arrivals_();
  const std::string view = api_.timeline().currentLabel();
  // Each script copies its halt, because the frame may run long after `cycle` is gone.
  auto script = [this, arrival, view](const HazardStop& stop) {
    return [this, stop, arrival, view](platform::Clip& c) { halt(c, stop, arrival, view); };
  };
  const HazardStop* first = nullptr;
  for (const HazardStop& stop : cycle.stops) {
    const int frame = stop.frame == 0 ? clip->totalFrames() : stop.frame;
    // The halt on frame 1 is kept aside until the others are bound; if two resolve to frame 1, the
    // later one counts.
    if (frame == 1)
      first = &stop;
    else
      clip->bindFrame(frame, KEY, script(stop));
  }
  // The halt on frame 1 is bound last: run at once, it may move the clip on.
  if (!first) {
    clip->playFrom(1);
  } else if (clip->currentFrame() == 1) {
    clip->bindAndRun(1, KEY, script(*first));
  } else {
    clip->bindFrame(1, KEY, script(*first));
    clip->goTo(1);
  }
}

}  // namespace engine::arms
