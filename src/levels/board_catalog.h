#pragma once
// The boards of the built levels, as their data defines them, for the solver program and the tests
// that replay its generated walkthrough includes against the same data.
#include <functional>
#include <string>
#include <vector>

#include "engine/puzzles/solver.h"

namespace levels {

struct CatalogBoard {
  std::string name;     // "level01.puz65"
  std::string clip;     // the puzzle clip's walkthrough path, "${L}.puz65"
  bool animated;        // moves play for a while: each press is followed by "settle"
  std::string include;  // the generated include under tests/walkthroughs ("" none)
  bool shortest = true;  // the search finds the fewest moves (false: a staged search's way)
  std::function<engine::puzzles::Solution(const engine::puzzles::SolveLimits&)> solve;
  // Plays presses on a fresh board of the data: the moves it counted, and whether it ended solved
  // (and was not solved before the last press).
  std::function<std::pair<int, bool>(const std::vector<engine::puzzles::Press>&)> replay;
};

const std::vector<CatalogBoard>& boardCatalog();
const CatalogBoard* catalogBoard(const std::string& name);

// The text of a generated include: a header naming the board and its move count, then the lines.
std::string solutionInclude(const CatalogBoard& board, const engine::puzzles::Solution& s);

}  // namespace levels
