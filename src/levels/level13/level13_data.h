#pragma once
// Level 13's content as tables: twelve scenes of a buried crypt, 95 close-ups and ten item views.
// Bugs, gems, wings, bricks and handles travel from close-ups to sockets and workbenches; eleven
// code locks and two press-in-order panels open the way through the doors of main2, main5 and
// main7, the path trap of main8 and the two diamond sockets of main9 to the story on main11, all in
// one description (`levelSpec`). Agamecontainer13 adds the path trap.
#include <map>
#include <string>
#include <vector>

#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/drag_board.h"

namespace levels::level13 {

inline constexpr int LEVEL = 13;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int ITEM_COUNT = 59;

// Caption of each item picture frame (index 0 is ""), as the record stores them.
const std::vector<std::string>& strInventoryObject();
// The flag the pick-up of item picture F sets ("" for the frames no pick-up yields).
std::string pickUpFlag(int item);

// Scene whose back button each close-up returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

// A code lock: close-up number, its answer (wheel n1 first), clue flag, hint button, the item its
// clip hands out and the item it uses up (0 none).
struct LockRow {
  int n = 0;
  std::vector<int> answer;
  std::string clue;
  std::string hint;
  int reward = 0;
  int useUp = 0;
};
const std::vector<LockRow>& lockRows();

// The two press-in-order panels (buttons n1..n<buttons>).
struct TapRow {
  int n = 0;
  int buttons = 0;
  std::string answer;
  std::string clue;
  std::string hint;
};
const std::vector<TapRow>& tapRows();

// The path trap of main8: its three routes (stones n1..n10 joined in the order the frog shows).
inline constexpr const char* ROUTES[3] = {"n1n2n4n6n5n8n6n8", "n1n3n4n7n3n6n10n9", "n1n3n2n6n4n7n10n8"};
inline constexpr int STONES = 10;
// The stones of a route, in order.
std::vector<int> routeStones(int route);

// The frames of the ending story at which its subtitles dia2..dia10 turn to the language shown.
inline constexpr int ENDING_CUES[9] = {96, 307, 573, 929, 1149, 1389, 1651, 1685, 1813};
inline constexpr int INTRO_CUE = 26;

// The boards of the skippable puzzles the puzzle kit plays.
engine::puzzles::LinkedLayout slideBoard63();  // six cells in a ring, one empty (picture 6)
// Puzzle 62: pieces 1..8 dragged from q9..q16 into the empty cells q1..q8 (picture 9: empty).
inline constexpr int EMPTY_62 = 9;
engine::puzzles::Frames dragStart62();
engine::puzzles::Frames dragGoal62();
engine::puzzles::GroupLayout ringBoard64();
// Puzzle 65: pieces mc1..mc6 each onto its own place mchit<k>; the lamps l1..l4 light as these
// groups of places are filled.
inline constexpr int PIECES_65 = 6;
inline const std::vector<std::vector<int>> LAMPS_65 = {{2, 5}, {3, 5}, {6}, {1, 4}};
engine::puzzles::DragBoard dragBoard65();
// The lamps (1..4) that the filled places of puzzle 65 light.
std::vector<int> lampsLit65(const engine::puzzles::Board& board);    // three rings (n1..n3) and two pairs turned by a cell
// The cells that turn puzzle 64's two pairs: {cell, group}, q2 or q6 the first, q7 or q11 the second.
inline const std::map<int, int> PAIR_CELLS_64 = {{2, 4}, {6, 4}, {7, 5}, {11, 5}};
engine::puzzles::GroupLayout shiftBoard66();   // n1..n3 shift the columns, n4..n6 the rows
engine::puzzles::GroupLayout ringBoard86();    // seven columns both ways and the middle row
engine::puzzles::LinkedLayout slideBoard87();  // nine cells, one empty (picture 9)
inline constexpr int MOVES_66 = 18;            // the move challenge's limit

// Every flag the record holds.
std::vector<std::string> booleanKeys();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level13
