#include "engine/arms/close_up_spots.h"

namespace engine::arms {

PuzzleClip spotClip(const CloseUpSpot& s) {
  PuzzleClip p{.view = "zoom" + std::to_string(s.n), .solved = s.solved, .hint = s.hint};
  p.rewards = s.rewards;
  p.closeUpOnly = true;
  p.finish.useUp = s.useUp;
  if (s.kind == CloseUpSpot::Kind::Lock) p.lock = s.lock;
  if (s.kind == CloseUpSpot::Kind::Taps) p.taps = s.taps;
  if (s.kind == CloseUpSpot::Kind::ClickOpen) p.clickOpen = s.solved;
  return p;
}

}  // namespace engine::arms
