#include "engine/puzzles/board.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine::puzzles {

Board::Board(Frames start, Frames goal) : start_(std::move(start)), goal_(std::move(goal)), frames_(start_) {
  if (goal_.size() != start_.size()) {
    platform::log::warn("puzzle board: goal has " + std::to_string(goal_.size()) + " places, start " +
                        std::to_string(start_.size()));
    goal_.resize(start_.size(), 0);
  }
}

int Board::frame(int place) const {
  return valid(place) ? frames_[size_t(place - 1)] : 0;
}

void Board::reset(bool clearMoves) {
  frames_ = start_;
  if (clearMoves) moves_ = 0;
}

void Board::countMove() {
  ++moves_;
  if (onMove_) onMove_(moves_);
}

bool linksValid(const Links& links, int count) {
  if (int(links.size()) != count) return false;
  for (int p = 1; p <= count; ++p) {
    for (int q : links[size_t(p - 1)]) {
      if (q < 1 || q > count || q == p) return false;
      const auto& back = links[size_t(q - 1)];
      if (std::find(back.begin(), back.end(), p) == back.end()) return false;
    }
  }
  return true;
}

}  // namespace engine::puzzles
