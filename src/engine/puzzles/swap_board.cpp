/*
 * Turns clicks into tile swaps. The first click stores a place in selected_, and a second one on a
 * permitted partner exchanges the two frames and counts one move. Places are numbered from 1, so 0
 * means no selection, and replacing the frames also clears it.
 */
#include "engine/puzzles/swap_board.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"

namespace engine::puzzles {

SwapBoard::SwapBoard(Frames start, Frames goal, Links links)
    : SwapBoard(std::move(start), std::move(goal), std::move(links), Options{}) {}

SwapBoard::SwapBoard(Frames start, Frames goal, Links links, Options options)
    : Board(std::move(start), std::move(goal)), links_(std::move(links)), options_(options) {
  if (!links_.empty() && !linksValid(links_, places()))
    platform::log::warn("swap board: link table is not symmetric");
  // An empty table has to stay empty, because maySwap reads that as any pair allowed. A filled one
  // gets a row per place: 4 rows on a board of 9 places gain 5 empty rows, whose places start no
  // swap.
  if (!links_.empty()) links_.resize(size_t(places()));
}

bool SwapBoard::maySwap(int a, int b) const {
  if (!valid(a) || !valid(b) || a == b) return false;
  if (links_.empty()) return true;
  const auto& row = links_[size_t(a - 1)];
  return std::find(row.begin(), row.end(), b) != row.end();
}

int SwapBoard::wouldSwapWith(int place) const {
  return selected_ != 0 && !spoiled_ && maySwap(selected_, place) ? place : 0;
}

void SwapBoard::drop() {
  selected_ = 0;
  spoiled_ = false;
}

SwapBoard::Click SwapBoard::click(int place) {
  if (!valid(place)) return Click::Dropped;
  if (selected_ == place) {
    if (!options_.sameDrops) {
      spoiled_ = spoiled_ || options_.sameSpoils;
      return Click::Kept;
    }
    drop();
    return Click::Dropped;
  }
  if (spoiled_) {
    drop();
    return Click::Dropped;
  }
  if (selected_ == 0 || !maySwap(selected_, place)) {
    if (selected_ != 0 && !options_.unlinkedSelects) {
      drop();
      return Click::Dropped;
    }
    selected_ = place;
    return Click::Selected;
  }
  // The swap comes before drop, which sets selected_ to 0.
  std::swap(at(selected_), at(place));
  drop();
  countMove();
  return Click::Swapped;
}

void SwapBoard::reset(bool clearMoves) {
  Board::reset(clearMoves);
  drop();
}

void SwapBoard::setFrames(const Frames& frames) {
  Board::setFrames(frames);
  drop();
}

}  // namespace engine::puzzles
