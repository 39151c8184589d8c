/*
 * Moves pieces between linked cells by rewriting frames: a cell is free when it shows emptyFrame_,
 * and any other frame counts as a piece. A click first looks at whether the cell is occupied, then
 * at the selection, then at the link. Cells are numbered from 1, while links_ and highlight_ are
 * indexed from 0. Whatever replaces the frames must also drop the selection, which would otherwise
 * point at a cell whose content has changed.
 */
#include "engine/puzzles/token_board.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine::puzzles {

TokenBoard::TokenBoard(Frames start, Frames goal, Links links, int emptyFrame)
    : TokenBoard(std::move(start), std::move(goal), std::move(links), emptyFrame, Options{}) {}

TokenBoard::TokenBoard(Frames start, Frames goal, Links links, int emptyFrame, Options options)
    : Board(std::move(start), std::move(goal)),
      links_(std::move(links)),
      emptyFrame_(emptyFrame),
      options_(options) {
  if (options_.oneWay ? !linksInRange(links_, places()) : !linksValid(links_, places()))
    platform::log::warn(options_.oneWay ? "token board: link table names places outside the board"
                                        : "token board: link table is not symmetric");
  // One row per cell lets linked and freeLinks index by any valid cell without a size check.
  links_.resize(size_t(places()));
  highlight_.assign(size_t(places()), false);
}

bool TokenBoard::linked(int a, int b) const {
  if (!valid(a)) return false;
  const auto& row = links_[size_t(a - 1)];
  return std::find(row.begin(), row.end(), b) != row.end();
}

void TokenBoard::drop() {
  selected_ = 0;
  std::fill(highlight_.begin(), highlight_.end(), false);
}

std::vector<int> TokenBoard::freeLinks(int cell) const {
  std::vector<int> out;
  if (!valid(cell)) return out;
  for (int q : links_[size_t(cell - 1)])
    if (valid(q) && empty(q)) out.push_back(q);
  return out;
}

int TokenBoard::wouldMoveTo(int cell) const {
  return valid(cell) && empty(cell) && selected_ != 0 && linked(selected_, cell) ? cell : 0;
}

TokenBoard::Click TokenBoard::click(int cell) {
  if (!valid(cell)) return Click::Nothing;
  if (!empty(cell)) {
    if (selected_ == cell && options_.samePieceKeeps) return Click::Selected;
    // A piece pressed with nothing selected is always picked up; pressed during a selection, it is
    // picked up only if it is another piece and the option allows it.
    if (selected_ == 0 || (options_.switchOnOtherPiece && selected_ != cell)) {
      drop();
      selected_ = cell;
      highlight_[size_t(cell - 1)] = true;
      return Click::Selected;
    }
    drop();
    return Click::Dropped;
  }
  if (selected_ == 0) {
    drop();
    return Click::Nothing;
  }
  if (!linked(selected_, cell)) {
    drop();
    return Click::Dropped;
  }
  // The piece's frame is copied before its old cell is emptied; the other way round, the empty
  // frame would be copied and the piece lost.
  at(cell) = frame(selected_);
  at(selected_) = emptyFrame_;
  if (options_.keepAfterMove) {
    // With the trail on, a piece going from 1 to 2 to 3 leaves all three cells highlighted.
    if (!options_.highlightTrail) std::fill(highlight_.begin(), highlight_.end(), false);
    selected_ = cell;
    highlight_[size_t(cell - 1)] = true;
  } else {
    drop();
  }
  countMove();
  return Click::Moved;
}

void TokenBoard::reset(bool clearMoves) {
  Board::reset(clearMoves);
  drop();
}

void TokenBoard::setFrames(const Frames& frames) {
  Board::setFrames(frames);
  drop();
}

}  // namespace engine::puzzles
