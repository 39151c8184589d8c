/*
 * Models the sliding blocks as frames on a Board, where a block's frame is the number of its
 * top-left cell. push() reads the picked block's cell, walks it on while fits() allows, and stores
 * the final cell before it counts the move, so that a move callback sees the new position.
 */
#include "engine/puzzles/block_slide.h"

namespace engine::puzzles {

namespace {

Frames cellsOf(const BlockSlideLayout& l) {
  Frames f;
  // With 6 columns, row 2 and column 3 give 2 * 6 + 3 + 1 = 16; cellOf() turns 16 back into column
  // 15 % 6 = 3 and row 15 / 6 = 2.
  for (const auto& b : l.blocks) f.push_back(b.row * l.cols + b.col + 1);
  return f;
}

// A 0 matches any frame, so only the target's cell decides.
Frames exitGoal(const BlockSlideLayout& l) {
  Frames g(l.blocks.size(), 0);
  if (l.target >= 1 && l.target <= int(l.blocks.size())) g[size_t(l.target - 1)] = l.exitRow * l.cols + l.exitCol + 1;
  return g;
}

}  // namespace

BlockSlide::BlockSlide(BlockSlideLayout layout) : Board(cellsOf(layout), exitGoal(layout)), layout_(std::move(layout)) {}

bool BlockSlide::pick(int block) {
  if (block < 1 || block > blocks()) return false;
  picked_ = block;
  return true;
}

std::pair<int, int> BlockSlide::cellOf(int block) const {
  const int cell = frame(block) - 1;
  return {cell % layout_.cols, cell / layout_.cols};
}

bool BlockSlide::fits(int block, int col, int row) const {
  const auto& me = layout_.blocks[size_t(block - 1)];
  if (col < 0 || row < 0 || col + me.w > layout_.cols || row + me.h > layout_.rows) return false;
  for (int k = 1; k <= blocks(); ++k) {
    if (k == block) continue;
    const auto& o = layout_.blocks[size_t(k - 1)];
    const auto [oc, orow] = cellOf(k);
    // Touching is no collision: a block at column 1 with width 2 leaves column 3 free, as 3 < 1 +
    // 2 is false.
    if (col < oc + o.w && oc < col + me.w && row < orow + o.h && orow < row + me.h) return false;
  }
  return true;
}

bool BlockSlide::push(int direction) {
  if (!picked_ || direction < 1 || direction > 4) return false;
  static const int dc[4] = {0, 1, 0, -1}, dr[4] = {-1, 0, 1, 0};
  auto [col, row] = cellOf(picked_);
  const int fromCol = col, fromRow = row;
  const bool target = picked_ == layout_.target;
  while (!(target && col == layout_.exitCol && row == layout_.exitRow) &&
         fits(picked_, col + dc[direction - 1], row + dr[direction - 1])) {
    col += dc[direction - 1];
    row += dr[direction - 1];
  }
  Board::at(picked_) = row * layout_.cols + col + 1;
  countMove();
  return col != fromCol || row != fromRow;
}

void BlockSlide::reset(bool clearMoves) {
  picked_ = 0;
  Board::reset(clearMoves);
}

}  // namespace engine::puzzles
