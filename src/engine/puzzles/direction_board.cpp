#include "engine/puzzles/direction_board.h"

#include "platform/core/log.h"

namespace engine::puzzles {

DirectionBoard::DirectionBoard(Frames start, Frames goal, std::vector<std::vector<int>> steps, int emptyFrame,
                               bool slide)
    : Board(std::move(start), std::move(goal)),
      steps_(std::move(steps)),
      emptyFrame_(emptyFrame),
      slide_(slide) {
  if (int(steps_.size()) != places()) {
    platform::log::warn("direction board: step table does not match the cells");
    steps_.resize(size_t(places()));
  }
}

int DirectionBoard::next(int cell, int direction) const {
  const auto& row = steps_[size_t(cell - 1)];
  if (direction < 0 || direction >= int(row.size())) return 0;
  int n = row[size_t(direction)];
  return valid(n) && frame(n) == emptyFrame_ ? n : 0;
}

bool DirectionBoard::pick(int cell) {
  picked_ = valid(cell) && frame(cell) != emptyFrame_ ? cell : 0;
  return picked_ != 0;
}

bool DirectionBoard::press(int direction) {
  if (picked_ == 0) return false;
  int to = next(picked_, direction);
  if (to == 0) return false;
  // A wrapping row of free cells must not spin forever: no slide is longer than the board.
  for (int steps = 1; slide_ && steps < places(); ++steps) {
    int further = next(to, direction);
    if (further == 0) break;
    to = further;
  }
  at(to) = frame(picked_);
  at(picked_) = emptyFrame_;
  picked_ = to;
  countMove();
  return true;
}

void DirectionBoard::reset(bool clearMoves) {
  Board::reset(clearMoves);
  picked_ = 0;
}

}  // namespace engine::puzzles
