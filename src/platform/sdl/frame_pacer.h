#pragma once
// When the window draws and wakes: it draws at most at the game's 30 frames a second, and only when
// the picture has changed (a digest of the draw list, see drawFingerprint) or the window must be
// repainted; between steps it sleeps until the next thing that is due.
#include <cstdint>

namespace platform {

class FramePacer {
 public:
  static constexpr int64_t FRAME_MS = 33;  // the game's frame: 30 a second
  // The longest sleep with nothing due: the game's clock is brought up to real time at least this
  // often, so a long idle spell is never run through as one long catch-up.
  static constexpr int64_t IDLE_WAKE_MS = 2000;

  // True when a frame is to be drawn now; it then counts as drawn. `repaint`: the window was
  // exposed or resized, so its old picture is gone.
  bool shouldDraw(int64_t nowMs, uint64_t fingerprint, bool repaint);
  // Whether a frame may be drawn at `nowMs` (none drawn yet, or the last one a frame ago).
  bool frameOpen(int64_t nowMs) const {
    return !any_ || nowMs - lastDrawMs_ >= FRAME_MS || nowMs < lastDrawMs_;
  }
  // A step within a frame already drawn (a burst of pointer moves): whether the picture changed is
  // asked once, at the frame's end, instead of digesting the draw list at every event.
  void checkAtFrameEnd() { check_ = true; }
  // How long the loop may sleep after a step at `nowMs`, unless an event comes first: until the
  // game's next due moment, `dueInUs` from now (INT64_MAX: nothing is due), the end of the frame
  // when a change is waiting to be drawn or to be looked for, one frame while `busy` (network work polled
  // each frame); IDLE_WAKE_MS at most. 0: step again at once.
  int64_t sleepMs(int64_t nowMs, int64_t dueInUs, bool busy) const;
  int64_t framesDrawn() const { return drawn_; }

 private:
  bool any_ = false;
  bool pending_ = false;  // a change seen too soon after the last frame
  bool check_ = false;    // a step too soon after the last frame may have changed it
  int64_t lastDrawMs_ = 0;
  uint64_t lastFingerprint_ = 0;
  int64_t drawn_ = 0;
};

}  // namespace platform
