// Level 5's boards in the solver's catalog: each is solved in the fewest moves its puzzle is known
// to need (91 in 20, 92 in 8, 93 in 23, 94 in 16, 95 in 26), and the move challenge's board fits
// its limit. The generated includes are replayed
// against the data with every other level's (tests/level01/board_solutions_test.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "levels/level05/level05_data.h"
#include "solve_board/board_catalog.h"

namespace {

TEST(Level05BoardSolutions, EachBoardTakesItsFewestMoves) {
  const std::map<std::string, int> fewest = {
      {"level05.puz91", 20}, {"level05.puz92", 8}, {"level05.puz94", 16}, {"level05.puz95", 26}};
  for (const auto& [name, moves] : fewest) {
    const auto* board = levels::catalogBoard(name);
    ASSERT_NE(board, nullptr) << name << " is missing from the catalog";
    auto s = board->solve({});
    ASSERT_TRUE(s.found) << name << ": " << s.why;
    EXPECT_EQ(s.moves(), moves) << name;
    auto [played, solved] = board->replay(s.presses);
    EXPECT_TRUE(solved) << name;
    EXPECT_EQ(played, moves) << name;
  }
  EXPECT_LE(fewest.at("level05.puz92"), levels::level05::MOVE_CHALLENGE_MOVES);
}

// puz93's exact search is the program's (too long for a test): its include plays the board in
// the 23 moves it needs at the fewest.
TEST(Level05BoardSolutions, Puzzle93sIncludeTakesItsFewest23Moves) {
  const auto* board = levels::catalogBoard("level05.puz93");
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->search, levels::Search::ShortestOffline);
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/" + board->include);
  ASSERT_TRUE(in) << board->include;
  std::stringstream text;
  text << in.rdbuf();
  auto [moves, solved] = board->replay(engine::puzzles::pressesOf(text.str(), board->clip, nullptr));
  EXPECT_TRUE(solved);
  EXPECT_EQ(moves, 23);
}

}  // namespace
