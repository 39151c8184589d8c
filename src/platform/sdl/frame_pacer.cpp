#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace platform {

bool FramePacer::shouldDraw(int64_t nowMs, uint64_t fingerprint, bool repaint) {
  check_ = false;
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

int64_t FramePacer::sleepMs(int64_t nowMs, int64_t dueInUs, bool busy) const {
  int64_t ms = IDLE_WAKE_MS;
  // Rounded up: woken a little early, the step would find nothing due yet and sleep again.
  if (dueInUs != INT64_MAX) ms = std::min(ms, (std::max<int64_t>(dueInUs, 0) + 999) / 1000);
  if (busy) ms = std::min(ms, FRAME_MS);
  // A clock that went back (lastDrawMs_ ahead of now) waits one frame at most.
  if (pending_ || check_) ms = std::min(ms, std::clamp<int64_t>(lastDrawMs_ + FRAME_MS - nowMs, 0, FRAME_MS));
  return ms;
}

}  // namespace platform
