#pragma once
// A board's generated walkthrough include (tests/walkthroughs/<include>), replayed on the level's
// own board data: the moves it counted, and whether it ended solved (and not before its last press).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "solve_board/board_catalog.h"

namespace testsupport {

inline std::pair<int, bool> replayInclude(const std::string& name) {
  const auto* board = levels::catalogBoard(name);
  EXPECT_TRUE(board) << name;
  if (!board) return {0, false};
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/" + board->include);
  std::stringstream text;
  text << in.rdbuf();
  std::string bad;
  auto presses = levels::catalogPresses(*board, text.str(), &bad);
  EXPECT_EQ(bad, "") << name;
  return board->replay(presses);
}

}  // namespace testsupport
