#pragma once
// Shortest solutions of kit boards: a search over arrangements (breadth-first, from both ends
// when the board has one exact goal and its moves can be undone, or A* with a lower bound),
// bounded in states and time, or on request any solution found best first; then the presses that play the
// found moves on the board itself, printed as walkthrough lines.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/puzzles/board.h"

namespace engine::puzzles {

class TokenBoard;
class SlidingTiles;
class RotationGroups;
class SwapBoard;
class CyclingButtons;
class DirectionBoard;
class Walker;
class DragBoard;
class BlockSlide;

struct SolveLimits {
  size_t maxStates = 4'000'000;
  // Generous: the states bound is what ends a search; a clock only guards against a runaway one
  // (a tight clock made results depend on how loaded the machine was).
  std::chrono::milliseconds maxTime{240'000};
  // False: any solution, found best first toward the goal (the estimate times `weight`), for
  // boards whose shortest solution lies beyond an exact search's reach.
  bool shortest = true;
  int weight = 3;
};

// A press as the board's view takes it: on a cell, or on a button (group, direction); with `to`,
// a drag of piece (or cell) k onto place `to`; with `hold`, the control held down that many frames
// (a lever that works while held), then let go.
struct Press {
  bool button = false;
  int k = 0;
  int to = 0;
  int hold = 0;
  bool operator==(const Press&) const = default;
};

struct Solution {
  bool found = false;
  std::vector<Frames> path;    // the arrangement after each move
  std::vector<Press> presses;  // the presses that play those moves from the start
  size_t states = 0;           // arrangements looked at
  bool shortest = true;        // proven the fewest moves (false: a found way, maybe longer)
  std::string why;             // when not found: out of states, out of time, no way

  int moves() const { return int(path.size()); }
};

using Expand = std::function<void(const Frames&, const std::function<void(const Frames&)>&)>;

struct SearchSpec {
  Expand next;
  Expand prev;                              // the moves undone; empty: search from the start only
  std::function<int(const Frames&)> bound;  // a lower bound of moves left (A*); empty: none
  // The estimate a search for any way goes best first by (empty: the places still wrong).
  std::function<int(const Frames&)> guide;
};

// The arrangement path from `start` to the first arrangement meeting `goal`.
Solution searchFrames(const Board& board, const SearchSpec& spec, const SolveLimits& limits);

Solution solve(const TokenBoard& b, const SolveLimits& limits = {});
// A token board too large for one search (pieces that all have to pass each other), solved in
// stages: stage k brings the goal's pictures onto the places of stages 1..k (the other places do
// not matter), breadth first from where stage k - 1 ended. Each stage's part of the way is a
// shortest one; the whole way need not be. Boards of up to 16 places and 15 pictures.
Solution solveInStages(const TokenBoard& b, const std::vector<std::vector<int>>& stages,
                       const SolveLimits& limits = {});
Solution solve(const SlidingTiles& b, const SolveLimits& limits = {});
Solution solve(const RotationGroups& b, const SolveLimits& limits = {});
Solution solve(const SwapBoard& b, const SolveLimits& limits = {});
Solution solve(const CyclingButtons& b, const SolveLimits& limits = {});
Solution solve(const DirectionBoard& b, const SolveLimits& limits = {});
Solution solve(const Walker& b, const SolveLimits& limits = {});
Solution solve(const DragBoard& b, const SolveLimits& limits = {});
Solution solve(const BlockSlide& b, const SolveLimits& limits = {});

// One press on a board as its view makes it (the solver and the views share these).
void pressBoard(TokenBoard& b, Press p);
void pressBoard(SlidingTiles& b, Press p);
void pressBoard(RotationGroups& b, Press p);
void pressBoard(SwapBoard& b, Press p);
void pressBoard(CyclingButtons& b, Press p);
void pressBoard(DirectionBoard& b, Press p);
void pressBoard(Walker& b, Press p);
void pressBoard(DragBoard& b, Press p);
void pressBoard(BlockSlide& b, Press p);

// Walkthrough lines: "tap <clip>.<cells>k" or "tap <clip>.<buttons>k" per press,
// "drag <clip>.<cells>k to <clip>.<targets>to" per drag, and a held press as `heldLines` writes it.
std::vector<std::string> walkthroughLines(const std::vector<Press>& presses, const std::string& clipPath,
                                          const std::string& cells = "q", const std::string& buttons = "n",
                                          const std::string& targets = "mchit");
// The lines of one press given by its tap line "tap <path>": that line, or for a press held `hold`
// frames "press <path>", "frames <hold>", "release <path>".
std::vector<std::string> heldLines(const std::string& tapLine, int hold);
// Reads one press at lines[i]: a held press's three lines give its tap line, `hold` their frames and
// leave `i` on their last line; any other line is given back as it is, with `hold` 0.
std::string tapLineAt(const std::vector<std::string>& lines, size_t& i, int& hold);

// The presses of walkthrough lines written by `walkthroughLines` (comments, blank lines and
// "settle" skipped);
// a line of another form ends the reading with `bad` set to it.
std::vector<Press> pressesOf(const std::string& text, const std::string& clipPath, std::string* bad = nullptr,
                             const std::string& cells = "q", const std::string& buttons = "n",
                             const std::string& targets = "mchit");

}  // namespace engine::puzzles
