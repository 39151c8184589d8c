#pragma once
// Tiles exchanged two at a time: a click selects a tile, a click on another tile swaps the two
// (when the board has a link table, only linked tiles swap). What an unlinked second click and a
// second click on the selected tile do differs between boards (Options).
#include "engine/puzzles/board.h"

namespace engine::puzzles {

class SwapBoard : public Board {
 public:
  enum class Click { Selected, Dropped, Swapped, Kept };
  struct Options {
    // An unlinked second click selects the tile pressed (true) or only clears the selection
    // (false: most linked swap boards of the later levels).
    bool unlinkedSelects = true;
    // A second click on the selected tile drops it (true) or keeps it selected (false).
    bool sameDrops = true;
    // With `sameDrops` false: the kept tile's pair is spoiled, so the next click on another tile
    // makes a pair that is refused, whatever tile it hits, and nothing stays selected (a board
    // that judges a pair by every click made since the last one ended).
    bool sameSpoils = false;
  };

  // Empty `links`: any two tiles may swap.
  SwapBoard(Frames start, Frames goal, Links links = {});
  SwapBoard(Frames start, Frames goal, Links links, Options options);

  Click click(int place);
  // The tile a click on `place` would swap the selection with, 0 when it would not swap.
  int wouldSwapWith(int place) const;
  bool maySwap(int a, int b) const;
  int selected() const { return selected_; }
  bool glowing(int place) const override { return place != 0 && place == selected_; }
  bool partnerOfSelected(int place) const override { return wouldSwapWith(place) != 0; }
  const Links& links() const { return links_; }
  const Options& options() const { return options_; }
  void reset(bool clearMoves = false) override;
  void setFrames(const Frames& frames) override;

 private:
  Links links_;
  Options options_;
  int selected_ = 0;
  bool spoiled_ = false;  // the selection was clicked again (`sameSpoils`)

  void drop();
};

}  // namespace engine::puzzles
