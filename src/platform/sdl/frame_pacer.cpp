#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace platform {

bool FramePacer::shouldDraw(int64_t nowMs, uint64_t fingerprint, bool repaint) {
  bool changed = !any_ || repaint || pending_ || fingerprint != lastFingerprint_;
  if (!changed) return false;
  if (any_ && nowMs - lastDrawMs_ < FRAME_MS) {
    pending_ = true;
    return false;
  }
  any_ = true;
  pending_ = false;
  lastDrawMs_ = nowMs;
  lastFingerprint_ = fingerprint;
  ++drawn_;
  return true;
}

int64_t FramePacer::waitMs(int64_t nowMs, int64_t lastStepMs) {
  return std::clamp<int64_t>(lastStepMs + FRAME_MS - nowMs, 0, FRAME_MS);
}

}  // namespace platform
