#pragma once
// Level 2's controller: its description (levelSpec) on the engine, and what is its own: reading the
// note's second page, the winch winding at a pace the eye follows, and the winch's hint.
#include "engine/agamecontainer.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"

namespace levels::level02 {

class Agamecontainer2 : public engine::Agamecontainer {
 public:
  Agamecontainer2();
  ~Agamecontainer2() override;

  // The boards as they stand (null before their close-up was first set up).
  const engine::puzzles::TokenBoard* board8() const {
    return arms().skip.boardOf<engine::puzzles::TokenBoard>(1);
  }
  const engine::puzzles::SlidingTiles* board9() const {
    return arms().skip.boardOf<engine::puzzles::SlidingTiles>(2);
  }
  const engine::puzzles::RotationGroups* board10() const {
    return arms().skip.boardOf<engine::puzzles::RotationGroups>(3);
  }
  const engine::puzzles::SwapBoard* board11() const {
    return arms().skip.boardOf<engine::puzzles::SwapBoard>(4);
  }

 private:
  void iner2Handler();
  // One frame of the winch's wind after a pause, then the next, up to its last frame.
  void windStep();
  // The winch's hint, shown in the vault and on the winch until it is wound.
  void showWinchHint();
  // The winch's signs on the frame of what it takes now: the gear, then the crank.
  void showWinchSigns();
};

}  // namespace levels::level02
