#pragma once
// The boards of the built levels, as their data defines them, for the solver program and the tests
// that replay its generated walkthrough includes against the same data.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solve_board/solver.h"

namespace levels {

// How a board's walkthrough solution is found, and so what its tests can check.
enum class Search {
  Shortest,         // the fewest moves, searched again by the tests and compared
  ShortestOffline,  // the fewest moves, too long a search for the tests: they replay the include
  AnyWay,           // beyond an exact search's reach: a way found best first (not the fewest)
  InStages,         // beyond an exact search's reach: a way found stage by stage (not the fewest)
  AnyWayOffline,    // a way found best first, too long a search for the tests: they replay the include
};

struct CatalogBoard {
  std::string name;     // "level01.puz65"
  std::string clip;     // the puzzle clip's walkthrough path, "${L}.puz65"
  bool animated;        // each press is followed by `after` (moves that play for a while, or a pace)
  std::string include;  // the generated include under tests/walkthroughs ("" none)
  Search search = Search::Shortest;
  std::string cells = "q";              // the cells (a drag board's pieces) its lines name
  std::string buttons = "n";            // the buttons its lines name
  std::string targets = "mchit";        // the places a drag board's lines drop on
  // What waits out an animated board's move: "settle", or a wait where the move runs on steps of
  // its own each frame, which settle does not see (level 22's sliding blocks). Boards whose moves
  // are instant and whose presses must hold at any pace take the walkthrough's: PACE.
  std::string after = "settle";
  engine::puzzles::SolveLimits limits;  // the program's bounds for this board
  std::function<engine::puzzles::Solution(const engine::puzzles::SolveLimits&)> solve;
  // Plays presses on a fresh board of the data: the moves it counted, and whether it ended solved
  // (and was not solved before the last press).
  std::function<std::pair<int, bool>(const std::vector<engine::puzzles::Press>&)> replay;
  // Boards whose controls are no cells and buttons of the clip (a pour button inside a tube):
  // the walkthrough line of a press, and the press of such a line (nullopt: not one of its lines).
  std::function<std::string(const engine::puzzles::Press&)> line;
  std::function<std::optional<engine::puzzles::Press>(const std::string&)> pressOf;
  // Boards whose lines depend on the presses before them (a pick the level asks before every
  // move although the board keeps it): all the lines of a way at once, in place of `line`.
  std::function<std::vector<std::string>(const std::vector<engine::puzzles::Press>&)> lines;
};

// The wait between the presses of an instant board, the frames the including walkthrough sets
// as `pace` (a player's half second, or one frame to press as fast as the screen allows).
inline constexpr const char* PACE = "frames ${pace}";

const std::vector<CatalogBoard>& boardCatalog();
const CatalogBoard* catalogBoard(const std::string& name);

// The presses of an include's text (comments, blank lines and the board's `after` skipped); a line of another
// form ends the reading with `bad` set to it.
std::vector<engine::puzzles::Press> catalogPresses(const CatalogBoard& board, const std::string& text,
                                                   std::string* bad = nullptr);

// The text of a generated include: a header naming the board and its move count, then the lines.
std::string solutionInclude(const CatalogBoard& board, const engine::puzzles::Solution& s);

}  // namespace levels
