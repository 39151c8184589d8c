#pragma once
// Pictures turned in groups: each button owns an ordered list of places (a 2 by 2 block, a ring, a
// row); one press passes every place's picture to the next place of its list and the last place's
// picture to the first. `reverse` turns the other way (boards with two buttons per ring).
// A board can take a second move kind on the same arrangement: exchanges of two pictures picked
// one after the other (`allowExchanges`), with the swap board's selection rules.
#include <functional>
#include <optional>

#include "engine/puzzles/board.h"
#include "engine/puzzles/swap_board.h"

namespace engine::puzzles {

class RotationGroups : public Board {
 public:
  RotationGroups(Frames start, Frames goal, std::vector<std::vector<int>> groups);

  // Exchanges by picking two places: any two when `links` is empty, otherwise linked ones only.
  void allowExchanges(Links links = {}, SwapBoard::Options options = {});
  bool exchanges() const { return bool(swaps_); }

  // A rule that refuses some turns (a ring that turns only while its gate place shows a plain
  // picture): a refused turn changes nothing and counts no move.
  using TurnRule = std::function<bool(const RotationGroups&, int group, bool reverse)>;
  void turnWhen(TurnRule rule) { turnWhen_ = std::move(rule); }
  bool canTurn(int group, bool reverse = false) const;

  // A half-made exchange survives a turn and a reset (a ring whose first pick waits while the ring
  // turns under it): the place picked first stays picked, and the exchange then swaps the
  // pictures both places show at the second pick, so no picture is lost or doubled.
  void keepPickOnTurn(bool keep = true) { keepPick_ = keep; }
  // Ends a half-made exchange (a press elsewhere that cancels it).
  void dropPick();

  // Group k (1-based); false for an unknown group or a refused turn. A turn drops a half-made
  // exchange unless `keepPickOnTurn`.
  bool rotate(int group, bool reverse = false);
  // A press on a place for an exchange; Swapped when two pictures changed places.
  SwapBoard::Click click(int place);
  int wouldSwapWith(int place) const { return swaps_ ? swaps_->wouldSwapWith(place) : 0; }
  int selected() const { return swaps_ ? swaps_->selected() : 0; }
  bool glowing(int place) const override { return swaps_ && swaps_->glowing(place); }
  bool partnerOfSelected(int place) const override { return swaps_ && swaps_->partnerOfSelected(place); }
  const std::vector<int>& group(int k) const;
  int groupCount() const { return int(groups_.size()); }
  void reset(bool clearMoves = false) override;
  void setFrames(const Frames& frames) override;

 private:
  std::vector<std::vector<int>> groups_;
  std::optional<SwapBoard> swaps_;  // the exchange selection, kept on this board's frames
  TurnRule turnWhen_;
  bool keepPick_ = false;

  // The exchange selection put on this board's frames, the pick kept where the board keeps it.
  void syncSwaps(bool keepPick);
};

}  // namespace engine::puzzles
