#pragma once
// Blocks on a grid that slide until they meet something (the model of a sliding-block board whose
// art moves its blocks freely, level 22's zoom95): a press picks a block, which stays picked; each
// direction press with a block picked is a move, also one that cannot move it; the block slides
// cell by cell until the board's edge or another block stops it, and the target block stops on
// the exit the moment it comes there, passing through or not. Solved once the target stands on
// the exit. Places are the blocks: place k shows block k's top-left cell (row * cols + col + 1).
#include <utility>
#include <vector>

#include "engine/puzzles/board.h"

namespace engine::puzzles {

struct SlideBlock {
  int col = 0, row = 0;  // top-left cell at the start, from 0
  int w = 1, h = 1;      // in cells
};
struct BlockSlideLayout {
  int cols = 0, rows = 0;
  std::vector<SlideBlock> blocks;  // block k is blocks[k - 1]
  int target = 1;                  // the block to lead out
  int exitCol = 0, exitRow = 0;    // where the target's top-left stands once out
};

class BlockSlide : public Board {
 public:
  explicit BlockSlide(BlockSlideLayout layout);

  // A press on block k: it becomes the picked block (false for no block).
  bool pick(int block);
  int picked() const { return picked_; }
  // A direction press, 1..4 (up, right, down, left): a move when a block is picked; true when the
  // block moved.
  bool push(int direction);
  // Block k's top-left cell now.
  std::pair<int, int> cellOf(int block) const;
  const BlockSlideLayout& layout() const { return layout_; }
  int blocks() const { return int(layout_.blocks.size()); }
  void reset(bool clearMoves = false) override;

 private:
  bool fits(int block, int col, int row) const;
  BlockSlideLayout layout_;
  int picked_ = 0;
};

}  // namespace engine::puzzles
