/*
 * Decides which place takes a dropped piece and records it in the board's frames. drop() serves
 * boards with numbered pieces and moveContent() those whose cells are the pieces; both sort the
 * overlapped places, change the frames only on success and count one move.
 */
#include "engine/puzzles/drag_board.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine::puzzles {

DragBoard::DragBoard(Frames start, Frames goal, std::vector<int> ownPlace, Options options)
    : Board(std::move(start), std::move(goal)), ownPlace_(std::move(ownPlace)), options_(options) {
  for (int p : ownPlace_)
    if (options_.ownPlaceOnly && !valid(p))
      platform::log::warn("drag board: a piece's own place is off the board");
}

// A piece's place is not stored but searched for in the frames, so the two cannot disagree.
int DragBoard::placeOf(int piece) const {
  for (int p = 1; p <= places(); ++p)
    if (frame(p) == piece) return p;
  return 0;
}

bool DragBoard::canDrag(int piece) const {
  return piece >= 1 && piece <= pieces() && (options_.placedMovable || placeOf(piece) == 0);
}

// With ownPlaceOnly the piece must lie in 1..pieces(), as it indexes ownPlace_; drop() makes sure
// of this through canDrag().
bool DragBoard::accepts(int place, int piece) const {
  if (!valid(place) || frame(place) != 0) return false;
  return !options_.ownPlaceOnly || ownPlace_[size_t(piece - 1)] == place;
}

int DragBoard::drop(int piece, std::vector<int> overlapped) {
  if (!canDrag(piece)) return 0;
  std::sort(overlapped.begin(), overlapped.end());
  for (int p : overlapped) {
    if (!accepts(p, piece)) continue;
    // An accepting place is empty, so it is never the one being vacated here.
    if (int from = placeOf(piece)) at(from) = 0;
    at(p) = piece;
    countMove();
    return p;
  }
  return 0;
}

int DragBoard::moveContent(int from, std::vector<int> overlapped) {
  if (!valid(from) || frame(from) == options_.emptyFrame) return 0;
  std::sort(overlapped.begin(), overlapped.end());
  for (int p : overlapped) {
    if (p == from || !valid(p) || frame(p) != options_.emptyFrame) continue;
    at(p) = frame(from);
    at(from) = options_.emptyFrame;
    countMove();
    return p;
  }
  return 0;
}

}  // namespace engine::puzzles
