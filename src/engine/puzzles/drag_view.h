#pragma once
// The display side of a drag board: pieces `<pieces>k` dragged by the pointer, places
// `<places>p`, home markers `<homes>k` (or each piece's position at set-up). On release the places
// the piece's box overlaps are offered to the board; a placed piece shows `placedFrame` and its
// place `filledFrame`, and glides to its marker (or stays on the place, `stayOnPlace`); a miss, or
// the pointer leaving the window, glides it home. The win test follows each drop after `settleMs`.
// With `cellsArePieces` the cells `<places>k` are what is dragged: a drop moves the cell's picture
// to the empty cell under it (its drop marker `hitChild` when named) and the cell glides home.
// A piece let go where it was taken, a tap, shows the board's child `tapSign` where one is named.
#include <functional>
#include <memory>
#include <optional>

#include "engine/level_api.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/cell_clips.h"
#include "engine/puzzles/drag_board.h"
#include "platform/core/tween.h"

namespace engine::puzzles {

struct DragStyle {
  std::string pieces = "mc", places = "mchit", homes = "w";  // homes "": positions at set-up
  int pieceFrame = 1, placedFrame = 2;                       // 0: the piece's frame is left alone
  int emptyFrame = 2, filledFrame = 1;                       // frames of a place; 0: left alone
  bool stayOnPlace = false;
  bool cellsArePieces = false;
  std::string hitChild;         // the drop area of a cell ("" the cell itself)
  bool testAfterGlide = false;  // the win test waits for the glide home (then `settleMs`)
  double seconds = 0.5;
  platform::Ease easing = platform::ease::quadOut;
  int settleMs = 0;
  // The board's child shown for REFUSED_MS at a tap on a piece ("" none): a board that moves only by
  // drags says so where a tap met with nothing read as a board that does not move.
  std::string tapSign = "";
};

class DragView {
 public:
  DragView(LevelApi& api, DragBoard& board, DragStyle style);
  ~DragView();
  DragView(const DragView&) = delete;
  DragView& operator=(const DragView&) = delete;

  void attach(const platform::ClipPtr& puzzle);
  void detach();
  void onSolved(std::function<void()> fn) { onSolved_ = std::move(fn); }
  void onDrop(std::function<void(int piece, int place)> fn) { onDrop_ = std::move(fn); }
  int held() const { return held_; }

 private:
  void down(int piece);
  void release(bool left);
  void glide(int piece, platform::Point to, std::function<void()> done = {});
  void winTest();
  platform::DisplayPtr dropArea(const platform::ClipPtr& clip) const;
  platform::Point homeOf(int piece) const;
  void show();
  bool tapped() const;

  LevelApi& api_;
  DragBoard& board_;
  DragStyle style_;
  std::optional<CellClips> pieces_, places_, homes_;
  std::vector<platform::Point> start_;
  platform::DisplayPtr tapSign_;
  platform::Point pressedAt_;
  int held_ = 0;
  std::function<void()> onSolved_;
  std::function<void(int, int)> onDrop_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// A drag board made from `args` with the view that drags its pieces (a skippable puzzle's `board`).
template <class... Args>
BoardRig dragRig(LevelApi& api, DragStyle style, Args&&... args) {
  auto board = std::make_unique<DragBoard>(std::forward<Args>(args)...);
  BoardRig r;
  r.drag = std::make_unique<DragView>(api, *board, std::move(style));
  r.board = std::move(board);
  return r;
}

}  // namespace engine::puzzles
