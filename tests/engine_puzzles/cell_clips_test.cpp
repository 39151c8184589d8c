// The clips that show a board: frames shown, clicks reported by cell, missing cells skipped.
#include "engine/puzzles/cell_clips.h"

#include <gtest/gtest.h>

#include "board_level.h"
#include "platform/core/runtime.h"
#include "platform/package/package_builder.h"

namespace {

// Emits a synthetic click straight on the cell, with the cell as its own target, so no pointer
// position or hit test is involved. The cell must not be null.
void click(const platform::ClipPtr& cell) {
  platform::Event ev;
  ev.type = "click";
  ev.target = cell.get();
  cell->emit(ev);
}

TEST(CellClips, ShowsFramesAndReportsClicksByCell) {
  platform::PackageBuilder b("board");
  b.symbol("Cell").frames(5).autoplay(false);
  auto& board = b.symbol("Board").autoplay(false);
  board.place("q1", "Cell");
  board.place("q2", "Cell");
  board.place("q4", "Cell");  // q3 is missing from this art
  platform::Runtime rt;
  auto domain = rt.createDomain(b.build());
  auto puzzle = domain->instantiate("Board");
  puzzletest::BoardLevel level(rt, puzzle);

  // Cells are looked up as "q" plus a number from 1 to 4. With no q3 on the board, cell(3) is
  // null, and the calls below must pass over it.
  engine::puzzles::CellClips cells(level, puzzle, "q", 4);
  EXPECT_EQ(cells.cell(3), nullptr);
  // Entry k - 1 of the list belongs to cell k, so the 2 meant for the missing q3 is dropped and q4
  // still gets 4, not 2.
  cells.show({3, 5, 2, 4});
  EXPECT_EQ(cells.cell(1)->currentFrame(), 3);
  EXPECT_EQ(cells.cell(2)->currentFrame(), 5);
  EXPECT_EQ(cells.cell(4)->currentFrame(), 4);
  EXPECT_FALSE(cells.cell(1)->isPlaying());

  std::vector<int> clicked;
  cells.arm("click", "test", [&](int k) { clicked.push_back(k); });
  cells.arm("click", "test", [&](int k) { clicked.push_back(k); });  // arming again replaces
  click(cells.cell(2));
  click(cells.cell(4));
  // Had the second arm added a handler instead of replacing the first, this would read 2, 2, 4, 4.
  EXPECT_EQ(clicked, (std::vector<int>{2, 4}));
  cells.disarm("click", "test");
  click(cells.cell(1));
  EXPECT_EQ(clicked.size(), 2u);
}

}  // namespace
