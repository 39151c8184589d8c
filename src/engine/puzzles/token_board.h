#pragma once
// Pieces on cells linked as a graph. A click on a piece selects it; a click on a free cell linked
// to the selected one moves the piece there, one cell per move, and the piece stays selected so it
// can go on at once. Any other click drops the selection. Cells that have shown the selection keep
// their highlight until the selection is dropped, as the boards draw it.
#include "engine/puzzles/board.h"

namespace engine::puzzles {

class TokenBoard : public Board {
 public:
  enum class Click { Selected, Dropped, Moved, Nothing };

  TokenBoard(Frames start, Frames goal, Links links, int emptyFrame);

  Click click(int cell);
  // Places the piece may move to from `cell` right now.
  std::vector<int> freeLinks(int cell) const;

  int selected() const { return selected_; }  // 0 when none
  bool highlighted(int cell) const { return valid(cell) && highlight_[size_t(cell - 1)]; }
  bool empty(int cell) const { return frame(cell) == emptyFrame_; }
  const Links& links() const { return links_; }
  int emptyFrame() const { return emptyFrame_; }
  void reset(bool clearMoves = false) override;

 private:
  bool linked(int a, int b) const;
  void drop();

  Links links_;
  int emptyFrame_;
  int selected_ = 0;
  std::vector<bool> highlight_;
};

}  // namespace engine::puzzles
