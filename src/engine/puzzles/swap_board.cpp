#include "engine/puzzles/swap_board.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace engine::puzzles {

SwapBoard::SwapBoard(Frames start, Frames goal, Links links)
    : Board(std::move(start), std::move(goal)), links_(std::move(links)) {
  if (!links_.empty() && !linksValid(links_, places()))
    platform::log::warn("swap board: link table is not symmetric");
  if (!links_.empty()) links_.resize(size_t(places()));
}

bool SwapBoard::mayswap(int a, int b) const {
  if (links_.empty()) return true;
  const auto& row = links_[size_t(a - 1)];
  return std::find(row.begin(), row.end(), b) != row.end();
}

SwapBoard::Click SwapBoard::click(int place) {
  if (!valid(place)) return Click::Dropped;
  if (selected_ == place) {
    selected_ = 0;
    return Click::Dropped;
  }
  if (selected_ == 0 || !mayswap(selected_, place)) {
    selected_ = place;
    return Click::Selected;
  }
  std::swap(at(selected_), at(place));
  selected_ = 0;
  countMove();
  return Click::Swapped;
}

void SwapBoard::reset(bool clearMoves) {
  Board::reset(clearMoves);
  selected_ = 0;
}

}  // namespace engine::puzzles
