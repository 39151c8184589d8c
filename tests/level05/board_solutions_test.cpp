// Level 5's boards in the solver's catalog: each is solved in the fewest moves its puzzle is known
// to need, and the move challenge's board fits its limit. The generated includes are replayed
// against the data with every other level's (tests/level01/board_solutions_test.cpp).
#include <gtest/gtest.h>

#include <map>

#include "levels/board_catalog.h"
#include "levels/level05/level05_data.h"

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

}  // namespace
