// The solver on the level's own board data: the fewest moves of each board, and every generated
// walkthrough include still solves its board in that many moves (a changed board fails here
// instead of leaving a stale solution in the walkthrough).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "levels/board_catalog.h"

namespace {

TEST(BoardSolutions, FewestMovesOfTheFirstLevelsBoards) {
  const std::pair<const char*, int> expected[] = {{"level01.puz65", 22},
                                                  {"level01.puz66", 29},
                                                  {"level01.puz67", 13},
                                                  {"level01.puz68", 7},
                                                  {"level01.puz69", 27}};
  for (const auto& [name, moves] : expected) {
    const auto* board = levels::catalogBoard(name);
    ASSERT_NE(board, nullptr) << name;
    auto s = board->solve({});
    ASSERT_TRUE(s.found) << name << ": " << s.why;
    EXPECT_EQ(s.moves(), moves) << name;
  }
}

TEST(BoardSolutions, GeneratedIncludesReplayOnTheLevelData) {
  int includes = 0;
  for (const auto& board : levels::boardCatalog()) {
    if (board.include.empty()) continue;
    ++includes;
    std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/" + board.include);
    ASSERT_TRUE(in) << board.include << " is missing: velloran-solve " << board.name
                    << " --write tests/walkthroughs";
    std::stringstream text;
    text << in.rdbuf();
    std::string bad;
    auto presses = engine::puzzles::pressesOf(text.str(), board.clip, &bad);
    EXPECT_EQ(bad, "") << board.include;
    auto [moves, solved] = board.replay(presses);
    EXPECT_TRUE(solved) << board.include << " no longer solves " << board.name;
    auto s = board.solve({});
    ASSERT_TRUE(s.found) << board.name;
    EXPECT_EQ(moves, s.moves()) << board.include << " is not a shortest solution any more";
    EXPECT_EQ(text.str(), levels::solutionInclude(board, s)) << board.include << " differs from a fresh run";
  }
  EXPECT_GT(includes, 0);
}

}  // namespace
