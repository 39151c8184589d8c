#pragma once
// Pieces steered by direction buttons: a click picks a piece, each direction button moves the
// picked piece to the cell its step table names for that direction, when that cell is free. With
// `slide` the piece keeps going in that direction until the next cell is taken or missing (one
// press is one move however far it goes).
#include "engine/puzzles/board.h"

namespace engine::puzzles {

class DirectionBoard : public Board {
 public:
  // steps[c-1][d] is the cell reached from cell c in direction d, 0 for none.
  DirectionBoard(Frames start, Frames goal, std::vector<std::vector<int>> steps, int emptyFrame, bool slide);

  // Picks the piece on `cell`; false (and nothing picked) when the cell is empty.
  bool pick(int cell);
  // Moves the picked piece; false when it cannot move (nothing counted).
  bool press(int direction);
  int picked() const { return picked_; }
  void reset(bool clearMoves = false) override;

 private:
  int next(int cell, int direction) const;

  std::vector<std::vector<int>> steps_;
  int emptyFrame_;
  bool slide_;
  int picked_ = 0;
};

}  // namespace engine::puzzles
