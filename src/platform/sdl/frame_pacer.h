#pragma once
// When the window draws: at most at the game's 30 frames a second, and only when the picture has
// changed (a digest of the draw list, see drawFingerprint) or the window must be repainted.
#include <cstdint>

namespace platform {

class FramePacer {
 public:
  static constexpr int64_t FRAME_MS = 33;  // the game's frame: 30 a second

  // True when a frame is to be drawn now; it then counts as drawn. `repaint`: the window was
  // exposed or resized, so its old picture is gone.
  bool shouldDraw(int64_t nowMs, uint64_t fingerprint, bool repaint);
  // How long the loop may sleep before its next step (the next game frame), from `lastStepMs`.
  static int64_t waitMs(int64_t nowMs, int64_t lastStepMs);
  int64_t framesDrawn() const { return drawn_; }

 private:
  bool any_ = false;
  bool pending_ = false;  // a change seen too soon after the last frame
  int64_t lastDrawMs_ = 0;
  uint64_t lastFingerprint_ = 0;
  int64_t drawn_ = 0;
};

}  // namespace platform
