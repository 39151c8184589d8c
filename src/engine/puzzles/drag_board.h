#pragma once
// Pieces dragged onto places. The board keeps which piece stands on each place (0: none, also the
// goal's "does not matter"); a drop is tried on the places the piece overlaps, the lowest-numbered
// accepting one winning. A place accepts the piece's own place only (`ownPlaceOnly`, with the
// table of own places) or any empty place. A placed piece stays, unless `placedMovable`.
// The goal is the board's goal table (place -> piece) or a goal rule.
// Boards whose cells are the pieces (a cell's picture is dragged to an empty cell, the clip going
// home) use `moveContent` instead, with `emptyFrame` naming the empty picture.
#include "engine/puzzles/board.h"

namespace engine::puzzles {

class DragBoard : public Board {
 public:
  struct Options {
    bool ownPlaceOnly = true;
    bool placedMovable = false;
    int emptyFrame = 0;  // cells-are-pieces boards: the empty picture
  };

  // `ownPlace[k-1]`: the place of piece k (used with `ownPlaceOnly`); `start`/`goal` by place.
  // An empty `ownPlace`: the cells are the pieces (`moveContent`).
  DragBoard(Frames start, Frames goal, std::vector<int> ownPlace, Options options);
  DragBoard(Frames start, Frames goal, std::vector<int> ownPlace)
      : DragBoard(start, goal, ownPlace, Options{}) {}

  int pieces() const { return int(ownPlace_.size()); }
  // The place piece k stands on, 0 when it is off the board.
  int placeOf(int piece) const;
  bool canDrag(int piece) const;
  bool accepts(int place, int piece) const;
  // Drops `piece` on the first accepting place of `overlapped` (lowest number first); returns the
  // place, 0 for a miss (the piece goes home and nothing is counted).
  int drop(int piece, std::vector<int> overlapped);
  // Cells-are-pieces: moves the picture of cell `from` to the first empty cell of `overlapped`
  // (lowest number first, `from` itself skipped); 0 when nothing moved (an empty cell dragged,
  // nothing empty under it).
  int moveContent(int from, std::vector<int> overlapped);
  int emptyFrame() const { return options_.emptyFrame; }

 private:
  std::vector<int> ownPlace_;
  Options options_;
};

}  // namespace engine::puzzles
