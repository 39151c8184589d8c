#pragma once
// Tiles exchanged two at a time: a click selects a tile, a click on another tile swaps the two
// (when the board has a link table, only linked tiles swap; an unlinked second click selects that
// tile instead), a second click on the selected tile drops it.
#include "engine/puzzles/board.h"

namespace engine::puzzles {

class SwapBoard : public Board {
 public:
  enum class Click { Selected, Dropped, Swapped };

  // Empty `links`: any two tiles may swap.
  SwapBoard(Frames start, Frames goal, Links links = {});

  Click click(int place);
  int selected() const { return selected_; }
  void reset(bool clearMoves = false) override;

 private:
  bool mayswap(int a, int b) const;

  Links links_;
  int selected_ = 0;
};

}  // namespace engine::puzzles
