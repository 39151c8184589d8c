#pragma once
// Level 13's content as tables: twelve scenes of a buried crypt, 95 close-ups and ten item views.
// Bugs, gems, wings, bricks and handles travel from close-ups to sockets and workbenches; eleven
// code locks and two press-in-order panels open the way through the doors of main2, main5 and
// main7, the path trap of main8 and the two diamond sockets of main9 to the story on main11, all in
// one description (`levelSpec`). Agamecontainer13 adds the path trap.
#include <array>
#include <map>

#include "engine/level_description.h"
#include "engine/puzzles/drag_board.h"

namespace levels::level13 {

inline constexpr int LEVEL = 13;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int ITEM_COUNT = 59;

// The flag the pick-up of item picture F sets ("" for the frames no pick-up yields).
std::string pickUpFlag(int item);

// Scene whose back button each close-up returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

// The close-ups' own clips puz<n>: the code locks (wheels n1..), the two press-in-order panels
// (buttons n1..), the press-to-open clips and the drop targets and socket boards.
using Spot = engine::arms::CloseUpSpot;
const std::vector<Spot>& spotRows();

// The path trap of main8: its three routes, the stones n1..n10 in the order the frog shows them.
inline const std::vector<int> ROUTES[3] = {
    {1, 2, 4, 6, 5, 8, 6, 8}, {1, 3, 4, 7, 3, 6, 10, 9}, {1, 3, 2, 6, 4, 7, 10, 8}};
inline constexpr int STONES = 10;

// The boards of the skippable puzzles the puzzle kit plays.
// The child of the drag boards 62 and 65 shown a while at a tap on a piece: they take only drags.
inline constexpr const char* TAP_WORDS = "tapwords";
engine::puzzles::LinkedLayout slideBoard63();  // six cells in a ring, one empty (picture 6)
// Puzzle 62: pieces 1..8 dragged from q9..q16 into the empty cells q1..q8 (picture 9: empty).
inline constexpr int EMPTY_62 = 9;
engine::puzzles::Frames dragStart62();
engine::puzzles::Frames dragGoal62();
engine::puzzles::GroupLayout ringBoard64();  // three rings (n1..n3) and two pairs turned by a cell
// Puzzle 65: pieces mc1..mc6 each onto its own place mchit<k>; the lamps l1..l4 light as these
// groups of places are filled.
inline constexpr int PIECES_65 = 6;
inline const std::vector<std::vector<int>> LAMPS_65 = {{2, 5}, {3, 5}, {6}, {1, 4}};
engine::puzzles::DragBoard dragBoard65();
// The lamps (1..4) that the filled places of puzzle 65 light.
std::vector<int> lampsLit65(const engine::puzzles::Board& board);
// The cells that turn puzzle 64's two pairs: {cell, group}, q2 or q6 the first, q7 or q11 the second.
inline const std::map<int, int> PAIR_CELLS_64 = {{2, 4}, {6, 4}, {7, 5}, {11, 5}};
engine::puzzles::GroupLayout shiftBoard66();   // n1..n3 shift the columns, n4..n6 the rows
engine::puzzles::GroupLayout ringBoard86();    // seven columns both ways and the middle row
engine::puzzles::LinkedLayout slideBoard87();  // nine cells, one empty (picture 9)
inline constexpr int MOVES_66 = 18;            // the move challenge's limit

// Puzzle 61: five pieces (pictures 1..5, 6 empty) carried from q1..q5 (the left column, top
// down) to q6..q10 (the right column) by the carrier `scorp`, whose two pockets q11 and q12 stand
// one above the other on its left side. It steps between heights (85 px apart, the upper stop at
// height 0), turns by half a turn (the pockets then face right, in the other order) and docks
// sideways, where each pocket exchanges pictures with the cell its marker overlaps.
inline constexpr int EMPTY_61 = 6;
inline constexpr int HEIGHTS_61 = 4;
inline constexpr int CELLS_61 = 10;
// The carrier's geometry in the puzzle clip's coordinates, which the art draws and the model's
// reach is measured on: rest and dock x, the y of height 0, the step, the pocket markers' offsets
// from the carrier's pivot (upright) and their size, the cells' centres and size.
struct Geometry61 {
  double restX = -113, dockX = -172, dockTurnedX = -40;
  double topY = 60, step = 85;
  double pocketDx = -30, pocketDy1 = -42, pocketDy2 = 43, marker = 20;
  double leftX = -202, rightX = -10, rowY = 18, cell = 40;
};
inline constexpr Geometry61 GEOMETRY_61{};
struct Carrier61 {
  std::array<int, CELLS_61 + 2> pictures{};  // q1..q10, then the pockets q11 and q12
  int height = 0;
  bool turned = false;
  bool solved() const;
  bool operator==(const Carrier61&) const = default;
};
// The controls: l1 up, l2 down, rot the turn, scorp the dock.
enum class Press61 { Up = 1, Down = 2, Turn = 3, Dock = 4 };
inline constexpr const char* CONTROLS_61[4] = {"l1", "l2", "rot", "scorp"};
// The start pictures with the carrier where it stands (a reset leaves the carrier in place).
Carrier61 carrierStart61(int height = 0, bool turned = false);
// The cell (1..10, 0 none) each pocket's marker overlaps with the carrier docked.
std::array<int, 2> carrierReach61(int height, bool turned);
// One press; false when it does nothing (a step against a stop).
bool pressCarrier61(Carrier61& c, Press61 p);

// The description's art rows the controller reads too: the plain close-ups (one row of their
// numbers) and the finds drawn beside a close-up ({close-up, pick-up close-up, item} rows).
inline constexpr const char* PLAIN_ART = "plain";
inline constexpr const char* FINDS_BESIDE_ART = "findsBeside";
// The door dials of main5 and main7, each opening its room's door once it takes its key; the
// description's art rows {dial, key item}, and the room draws the key in its dial as key<dial>.
inline constexpr int DIALS[] = {51, 77};
inline constexpr const char* DIALS_ART = "keyholes";

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level13
