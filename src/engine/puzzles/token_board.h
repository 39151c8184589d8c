#pragma once
// Pieces on cells linked as a graph. A click on a piece selects it; a click on a free cell linked
// to the selected one moves the piece there, one cell per move. Any other click drops the
// selection. Cells that have shown the selection keep their highlight until the selection is
// dropped, as the boards draw it. What a move and a press on a second piece do differs between
// boards (Options).
#include "engine/puzzles/board.h"

namespace engine::puzzles {

class TokenBoard : public Board {
 public:
  enum class Click { Selected, Dropped, Moved, Nothing };
  struct Options {
    // After a move the piece stays selected and can go on at once (the diamond board of the first
    // level); false: a move ends the selection (most later token boards).
    bool keepAfterMove = true;
    // A press on another piece while one is selected selects it instead of only dropping the
    // first (one board of the fifteenth level).
    bool switchOnOtherPiece = false;
    // Links that go one way only (boards with arrows between cells): no symmetry check.
    bool oneWay = false;
    // A press on the selected piece keeps it selected instead of dropping it.
    bool samePieceKeeps = false;
    // Cells a kept piece has passed keep their highlight until the selection drops (the first
    // level's board); false: only the piece's cell is highlighted.
    bool highlightTrail = true;
  };

  TokenBoard(Frames start, Frames goal, Links links, int emptyFrame);
  TokenBoard(Frames start, Frames goal, Links links, int emptyFrame, Options options);

  Click click(int cell);
  // The cell a click on `cell` would move the selected piece to, 0 when it would not move one.
  int wouldMoveTo(int cell) const;
  // Places the piece may move to from `cell` right now.
  std::vector<int> freeLinks(int cell) const;

  int selected() const { return selected_; }  // 0 when none
  bool highlighted(int cell) const { return valid(cell) && highlight_[size_t(cell - 1)]; }
  bool glowing(int cell) const override { return highlighted(cell); }
  bool empty(int cell) const { return frame(cell) == emptyFrame_; }
  const Links& links() const { return links_; }
  int emptyFrame() const { return emptyFrame_; }
  const Options& options() const { return options_; }
  void reset(bool clearMoves = false) override;
  void setFrames(const Frames& frames) override;

 private:
  bool linked(int a, int b) const;
  void drop();

  Links links_;
  int emptyFrame_;
  Options options_;
  int selected_ = 0;
  std::vector<bool> highlight_;
};

}  // namespace engine::puzzles
