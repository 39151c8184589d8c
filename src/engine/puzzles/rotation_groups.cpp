/*
 * Passes pictures one step along ordered lists of places and keeps an optional swap board on the
 * same arrangement. A turn or reset changes this board first and then hands its frames to the swap
 * board, while a completed exchange travels the other way. Both kinds of move share one move
 * count.
 */
#include "engine/puzzles/rotation_groups.h"

#include "platform/core/log.h"

namespace engine::puzzles {

RotationGroups::RotationGroups(Frames start, Frames goal, std::vector<std::vector<int>> groups)
    : Board(std::move(start), std::move(goal)), groups_(std::move(groups)) {
  // A group with a bad place is emptied, not removed, so later groups keep their numbers.
  for (auto& g : groups_) {
    for (int p : g) {
      if (!valid(p)) {
        platform::log::warn("rotation groups: a group names place " + std::to_string(p) +
                            " outside the board");
        g.clear();
        break;
      }
    }
  }
}

const std::vector<int>& RotationGroups::group(int k) const {
  static const std::vector<int> none;
  return k >= 1 && k <= groupCount() ? groups_[size_t(k - 1)] : none;
}

void RotationGroups::allowExchanges(Links links, SwapBoard::Options options) {
  swaps_.emplace(frames(), goal(), std::move(links), options);
}

SwapBoard::Click RotationGroups::click(int place) {
  if (!swaps_) return SwapBoard::Click::Dropped;
  auto r = swaps_->click(place);
  if (r == SwapBoard::Click::Swapped) {
    Board::setFrames(swaps_->frames());
    countMove();
  }
  return r;
}

void RotationGroups::syncSwaps(bool keepPick) {
  if (!swaps_) return;
  const int pick = swaps_->selected();
  swaps_->setFrames(frames());
  // Putting the selection on new frames ends it; a kept pick is made again on the same place.
  if (keepPick && pick != 0) swaps_->click(pick);
}

void RotationGroups::dropPick() {
  syncSwaps(false);
}

void RotationGroups::reset(bool clearMoves) {
  Board::reset(clearMoves);
  syncSwaps(keepPick_);
}

void RotationGroups::setFrames(const Frames& f) {
  Board::setFrames(f);
  if (swaps_) swaps_->setFrames(frames());
}

bool RotationGroups::canTurn(int k, bool reverse) const {
  // The size test comes first, so the rule is never asked about an unknown or emptied group and
  // rotate can rely on front and back.
  return group(k).size() >= 2 && (!turnWhen_ || turnWhen_(*this, k, reverse));
}

bool RotationGroups::rotate(int k, bool reverse) {
  const auto& g = group(k);
  if (!canTurn(k, reverse)) return false;
  if (!reverse) {
    int last = frame(g.back());
    // Runs from the back so each picture is read before it is overwritten: 1 2 3 4 becomes 4 1 2
    // 3.
    for (size_t i = g.size() - 1; i > 0; --i) at(g[i]) = frame(g[i - 1]);
    at(g.front()) = last;
  } else {
    int first = frame(g.front());
    for (size_t i = 0; i + 1 < g.size(); ++i) at(g[i]) = frame(g[i + 1]);
    at(g.back()) = first;
  }
  syncSwaps(keepPick_);
  countMove();
  return true;
}

}  // namespace engine::puzzles
