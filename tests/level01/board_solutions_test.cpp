// The solver on the level's own board data: the fewest moves of each board, and every generated
// walkthrough include still solves its board in that many moves (a changed board fails here
// instead of leaving a stale solution in the walkthrough).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "levels/board_catalog.h"

namespace {

// Every board of the built levels is solved, its presses replay on the data, and the first
// level's boards take the fewest moves they are known to need.
TEST(BoardSolutions, EveryBoardSolvedAndTheFirstLevelsInTheirFewestMoves) {
  const std::map<std::string, int> fewest = {{"level01.puz65", 22},
                                             {"level01.puz66", 29},
                                             {"level01.puz67", 13},
                                             {"level01.puz68", 7},
                                             {"level01.puz69", 27}};
  int checked = 0;
  for (const auto& board : levels::boardCatalog()) {
    // A board whose exact search is too long for a test is shown solvable by the quick search;
    // its include is held to its fewest moves below.
    // The board's own bounds (a search for any way names its weight there).
    engine::puzzles::SolveLimits limits = board.limits;
    limits.shortest = board.search != levels::Search::ShortestOffline;
    auto s = board.solve(limits);
    ASSERT_TRUE(s.found) << board.name << ": " << s.why;
    auto [moves, solved] = board.replay(s.presses);
    EXPECT_TRUE(solved) << board.name;
    EXPECT_EQ(moves, s.moves()) << board.name;
    if (auto it = fewest.find(board.name); it != fewest.end() && board.search == levels::Search::Shortest) {
      EXPECT_EQ(s.moves(), it->second) << board.name;
      ++checked;
    }
  }
  EXPECT_EQ(checked, int(fewest.size())) << "a board of the first level is missing from the catalog";
}

TEST(BoardSolutions, GeneratedIncludesReplayOnTheLevelData) {
  // The fewest moves of the boards whose exact search only the program runs.
  const std::map<std::string, int> offlineFewest = {
      {"level03.puz65", 18}, {"level03.puz66", 23}, {"level10.puzz73", 9}};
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
    auto presses = levels::catalogPresses(board, text.str(), &bad);
    EXPECT_EQ(bad, "") << board.include;
    auto [moves, solved] = board.replay(presses);
    EXPECT_TRUE(solved) << board.include << " no longer solves " << board.name;
    if (board.search == levels::Search::ShortestOffline) {
      // The program's exact run is replaced by the count it printed, held to the known fewest.
      auto it = offlineFewest.find(board.name);
      ASSERT_NE(it, offlineFewest.end()) << board.name << " needs its fewest moves stated here";
      EXPECT_EQ(moves, it->second) << board.include << " is not a shortest solution any more";
      EXPECT_NE(text.str().find(": " + std::to_string(moves) + " moves, the fewest there are."),
                std::string::npos)
          << board.include << " was not written by an exact search";
      continue;
    }
    auto s = board.solve(board.limits);
    ASSERT_TRUE(s.found) << board.name;
    EXPECT_EQ(moves, s.moves()) << board.include << " is not a shortest solution any more";
    EXPECT_EQ(text.str(), levels::solutionInclude(board, s)) << board.include << " differs from a fresh run";
  }
  EXPECT_GT(includes, 0);
}

}  // namespace
