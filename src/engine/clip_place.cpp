/*
 * Tests a place in order: empty passes, then a label by phase or exact frame, then a number.
 */
#include "engine/clip_place.h"

namespace engine {

bool At::holds(const platform::Clip& clip) const {
  if (empty()) return true;
  if (!label.empty()) {
    if (phase) return clip.currentLabel() == label;
    auto f = clip.frameOf(label);
    return f && *f == clip.currentFrame();
  }
  return clip.currentFrame() == frame;
}

}  // namespace engine
