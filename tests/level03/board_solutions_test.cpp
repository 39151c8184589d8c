// Level 3's seven boards against their walkthrough includes: each include, made by velloran-solve,
// solves its board from the level's own data in the moves the close-ups promise (61 in 12 slides,
// 62 in 24 steps, 64 in 5 exchanges, 67 in 13, 65 by its 18 presses) and, for 63 and 66, in the
// fewest the search found. That each is a shortest solution is held by the catalog's own test
// (tests/level01/board_solutions_test.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "solve_board/board_catalog.h"

namespace {

TEST(Level03Boards, EveryIncludeSolvesItsBoardInItsCount) {
  const std::map<std::string, int> count = {
      {"level03.puz61", 12}, {"level03.puz62", 24}, {"level03.puz63", 41}, {"level03.puz64", 5},
      {"level03.puz65", 18}, {"level03.puz66", 23}, {"level03.puz67", 13}};
  int boards = 0;
  for (const auto& board : levels::boardCatalog()) {
    if (board.name.rfind("level03.", 0) != 0) continue;
    ++boards;
    SCOPED_TRACE(board.name);
    ASSERT_TRUE(count.count(board.name));
    std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/" + board.include);
    ASSERT_TRUE(in) << board.include << " is missing: velloran-solve " << board.name
                    << " --write tests/walkthroughs";
    std::stringstream text;
    text << in.rdbuf();
    std::string bad;
    const auto presses = engine::puzzles::pressesOf(text.str(), board.clip, &bad);
    EXPECT_EQ(bad, "");
    auto [moves, solved] = board.replay(presses);
    EXPECT_TRUE(solved) << board.include << " no longer solves the board";
    EXPECT_EQ(moves, count.at(board.name));
  }
  EXPECT_EQ(boards, 7) << "every board of the level is in the catalog";
}

}  // namespace
