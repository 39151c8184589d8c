// The solver on the levels' own board data: the fewest moves of the boards whose count is known,
// and every generated walkthrough include still solves its board in that many moves (a changed
// board fails here instead of leaving a stale solution in the walkthrough). One case per board,
// each board searched once, so the long searches run side by side.
#include "solve_board/board_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

#include "support/case_names.h"

namespace {

// The fewest moves the boards are known to need, checked against the search.
const std::map<std::string, int> fewest = {{"level01.puz65", 22},
                                           {"level01.puz66", 29},
                                           {"level01.puz67", 13},
                                           {"level01.puz68", 7},
                                           {"level01.puz69", 27},
                                           {"level16.puz66", 13},
                                           {"level16.puz67", 26},
                                           {"level16.puz68", 5},
                                           {"level16.puz69", 11},
                                           {"level24.puz93", 10},
                                           {"level24.puz95", 16}};

// The fewest moves of the boards whose exact search only the program runs.
const std::map<std::string, int> offlineFewest = {{"level03.puz65", 18}, {"level03.puz66", 23},
                                                  {"level05.puz93", 23}, {"level09.puzz63", 31},
                                                  {"level10.puzz73", 9}, {"level12.puz64", 25},
                                                  {"level14.puz62", 40}, {"level22.puz93", 15},
                                                  {"level22.puz94", 58}, {"level24.puz92", 100}, {"level25.puz67", 23}};

std::vector<std::string> boardNames() {
  std::vector<std::string> names;
  for (const auto& b : levels::boardCatalog()) names.push_back(b.name);
  return names;
}

// The board's walkthrough include, read into `text`; false when there is none.
bool readInclude(const levels::CatalogBoard& board, std::stringstream& text) {
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/" + board.include);
  if (!in) return false;
  text << in.rdbuf();
  return true;
}

class BoardSolution : public ::testing::TestWithParam<std::string> {};

TEST_P(BoardSolution, SolvedAndItsIncludeReplaysOnTheLevelData) {
  const auto* board = levels::catalogBoard(GetParam());
  ASSERT_NE(board, nullptr);
  if (board->search == levels::Search::AnyWayOffline || board->search == levels::Search::InStages ||
      board->search == levels::Search::ShortestOffline) {
    // A search too long for a test (a minute and more under the sanitizers): the include, which
    // the program's own run wrote, solves the board in the moves it states. No quick search runs
    // here: the replay already shows the board solvable, and a best-first search of a large board
    // (four blocks on a maze) takes longer than the test's limit in a Debug build.
    std::stringstream text;
    ASSERT_TRUE(readInclude(*board, text)) << board->include << " is missing: velloran-solve " << board->name
                                           << " --write tests/walkthroughs";
    std::string bad;
    auto [included, solved] = board->replay(levels::catalogPresses(*board, text.str(), &bad));
    EXPECT_EQ(bad, "") << board->include;
    EXPECT_TRUE(solved) << board->include << " no longer solves " << board->name;
    if (board->search != levels::Search::ShortestOffline) {
      EXPECT_NE(text.str().find(": " + std::to_string(included) + " moves, found "), std::string::npos)
          << board->include << " does not state its moves";
      return;
    }
    // The program's exact run is replaced by the count it printed, held to the known fewest.
    auto it = offlineFewest.find(board->name);
    ASSERT_NE(it, offlineFewest.end()) << board->name << " needs its fewest moves stated here";
    EXPECT_EQ(included, it->second) << board->include << " is not a shortest solution any more";
    EXPECT_NE(text.str().find(": " + std::to_string(included) + " moves, the fewest there are."),
              std::string::npos)
        << board->include << " was not written by an exact search";
    return;
  }
  // The board's own bounds (a search for any way names its weight there).
  engine::puzzles::SolveLimits limits = board->limits;
  // Bounded by states, not by a clock that a loaded machine would run out (the test's own limit
  // is 300 s).
  limits.maxTime = std::max<std::chrono::milliseconds>(limits.maxTime, std::chrono::seconds(240));
  auto s = board->solve(limits);
  ASSERT_TRUE(s.found) << s.why;
  auto [moves, solved] = board->replay(s.presses);
  EXPECT_TRUE(solved);
  EXPECT_EQ(moves, s.moves());
  if (auto it = fewest.find(board->name); it != fewest.end()) {
    EXPECT_EQ(board->search, levels::Search::Shortest);
    EXPECT_EQ(s.moves(), it->second);
  }
  if (board->include.empty()) return;

  std::stringstream text;
  ASSERT_TRUE(readInclude(*board, text)) << board->include << " is missing: velloran-solve " << board->name
                                         << " --write tests/walkthroughs";
  std::string bad;
  auto presses = levels::catalogPresses(*board, text.str(), &bad);
  EXPECT_EQ(bad, "") << board->include;
  auto [included, stillSolves] = board->replay(presses);
  EXPECT_TRUE(stillSolves) << board->include << " no longer solves " << board->name;
  EXPECT_EQ(included, s.moves()) << board->include << " is not a shortest solution any more";
  EXPECT_EQ(text.str(), levels::solutionInclude(*board, s)) << board->include << " differs from a fresh run";
}

INSTANTIATE_TEST_SUITE_P(Catalog, BoardSolution, ::testing::ValuesIn(boardNames()), testsupport::CaseName());

TEST(BoardSolutions, EveryBoardWithAKnownCountIsInTheCatalog) {
  for (const auto* table : {&fewest, &offlineFewest})
    for (const auto& [name, moves] : *table) EXPECT_NE(levels::catalogBoard(name), nullptr) << name;
}

}  // namespace
