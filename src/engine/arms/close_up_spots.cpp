/*
 * Maps one close-up row to a puzzle clip row: common fields are copied for every kind, then `kind`
 * decides which opening data goes along.
 */
#include "engine/arms/close_up_spots.h"

namespace engine::arms {

PuzzleClip spotClip(const CloseUpSpot& s) {
  PuzzleClip p{.view = "zoom" + std::to_string(s.n), .solved = s.solved, .hint = s.hint};
  p.rewards = s.rewards;
  p.rewardChildren = s.rewardChildren;
  // Exactly one of these two is true, so `copiesHandOut` alone picks the mode.
  p.closeUpOnly = !s.copiesHandOut;
  p.machineCloseUpOnly = s.copiesHandOut;
  p.finish.useUp = s.useUp;
  p.finish.useUpUntil = s.useUpUntil;
  if (s.kind == CloseUpSpot::Kind::Lock) p.lock = s.lock;
  if (s.kind == CloseUpSpot::Kind::Taps) p.taps = s.taps;
  if (s.kind == CloseUpSpot::Kind::ClickOpen) {
    p.clickOpen = s.solved;
    p.clickOpenLabel = s.clickLabel;
    p.clickOpenSound = s.clickSound;
    p.clickOpenOnCloseUp = s.clickOnCloseUp;
  }
  return p;
}

}  // namespace engine::arms
