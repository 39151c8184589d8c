#pragma once
// Tiles on places linked as a graph with one empty place: a tile next to the empty place slides
// into it. `plan` tells where a tile would go without changing anything (so a view can animate the
// slide first); `apply` makes the move; `click` does both.
#include <optional>

#include "engine/puzzles/board.h"

namespace engine::puzzles {

class SlidingTiles : public Board {
 public:
  struct Slide {
    int from;  // the place of the tile that moves
    int to;    // the empty place it moves into
  };

  SlidingTiles(Frames start, Frames goal, Links links, int emptyFrame);

  std::optional<Slide> plan(int place) const;
  // False when the slide is no longer possible (the board changed since it was planned).
  bool apply(const Slide& s);
  std::optional<Slide> click(int place);

  int emptyFrame() const { return emptyFrame_; }
  const Links& links() const { return links_; }

 private:
  Links links_;
  int emptyFrame_;
};

}  // namespace engine::puzzles
