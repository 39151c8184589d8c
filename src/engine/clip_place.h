#pragma once
// Places on a clip's timeline, as the view tables and the level machines name them.
#include <string>
#include <utility>

#include "platform/core/clip.h"

namespace engine {

// A place on a clip's timeline: a frame number or a label. Empty = anywhere / nowhere.
struct At {
  int frame = 0;
  std::string label{};
  // Waiting tests only: the clip's current phase (the last label at or before the playhead) must
  // be `label`, instead of the playhead standing on the label's own frame.
  bool phase = false;

  static constexpr int LAST = -1;  // `frame` value: the clip's last frame, whatever its length

  bool empty() const { return frame == 0 && label.empty(); }
  // The frame number on `clip` (0 for a label).
  int frameOn(const platform::Clip& clip) const { return frame == LAST ? clip.totalFrames() : frame; }
  // The clip stands here (always true when empty).
  bool holds(const platform::Clip& clip) const;
};
inline At atFrame(int f) {
  return At{f, "", false};
}
inline At atLabel(std::string l) {
  return At{0, std::move(l), false};
}
inline At atLast() {
  return At{At::LAST, "", false};
}
inline At inPhase(std::string l) {
  return At{0, std::move(l), true};
}

}  // namespace engine
