#pragma once
// Level 6's content as tables: the cave temple of fifteen halls. Items travel from close-ups to
// sockets and drop targets; sixteen code locks, four tap pads, two platform-jump traps and five
// gates to skippable puzzles lead from main1 to the ending story on main14, all in one description
// (`levelSpec`). Agamecontainer6 adds the traps, the maze, the drawing and the fire.
#include <array>
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/hazard_cycle.h"
#include "engine/arms/platform_gap.h"
#include "engine/arms/tap_sequence.h"
#include "engine/level_description.h"
#include "engine/puzzles/block_maze.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/state_board.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "engine/views/view_tables.h"

namespace levels::level06 {

inline constexpr int LEVEL = 6;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int ITEM_COUNT = 51;

// Caption of each item picture frame (index 0 is "").
const std::vector<std::string>& strInventoryObject();

// Scene whose back button each close-up returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();
std::vector<engine::ExamineItem> examineItems();
std::vector<engine::Reconsume> reconsumeRows();

// The code locks and press-in-order panels of the close-ups.
using LockRow = engine::arms::CloseUpLock;
using TapRow = engine::arms::CloseUpTaps;
const std::vector<LockRow>& lockRows();
const std::vector<TapRow>& tapRows();

// zoom41's lock, a stage of its torch's clip (the level's code arms it): the frame of each wheel.
// The art draws its code on the lock's hint card.
const std::vector<int>& lock41Answer();

// Close-ups that set a flag on entry (clue views), and the four symbol views that together give
// the clue of zoom33's lock.
struct ClueView {
  int z;
  std::string flag;
};
const std::vector<ClueView>& clueViews();
extern const char* const SYMBOLS_SEEN;  // puzzlesolved29 .. 32

// Entry rows of the scenes and close-ups.
std::vector<engine::ViewRow> viewRows();
// {close-up, item}: the items lying loose in each close-up, taken there.
const std::vector<std::pair<int, int>>& lyingIn();
// {close-up, item}: the items each close-up draws lying on the neighbours its picture shows, as
// `nb_obj<item>` till taken (Room 6's coins in the niches beside each other), each over a spot
// `zoom<M>` into the close-up M it is taken in.
const std::vector<std::pair<int, int>>& lyingBeside();

// The platform-jump traps: the button due at each press (1-based count).
inline constexpr std::array<int, 7> TRAP_ORDER = {1, 1, 2, 1, 2, 1, 2};
// Trap 1 (main5) or 2 (main12): the man crossing platforms i1..i6 from his start "a7" by "a1".."a6"
// to the far side "a8". The first counts a wrong press as a failure and stays crossed; the second
// only starts the order again, and tests platform 1 through the whole jump onto and off it.
engine::arms::PlatformGap platformGap(int trap);
// Platform cycles of trap 1 or 2, platforms i1..i6 in `clip`: a wait on frame 1, a hold on frame 15
// for some, a wait after the last frame for some, then back to frame 1.
std::vector<engine::arms::HazardCycle> platformCycles(int trap, const std::string& clip);

// Puzzle 61, the sliding-block maze: walls tested by direction (1 up, 2 right, 3 down, 4 left),
// the goal pairs (block, place), the block step in px.
std::vector<int> mazeWalls(int direction);
const std::vector<std::pair<int, int>>& mazeGoal();
inline constexpr int MAZE_STEP = 5;
// Its recorded way: (block, direction) pairs, each a press on the block and one on the arrow.
const std::vector<std::pair<int, int>>& mazeSolution();
// The maze on the kit: blocks i1..i12, arrows n1..n4, walls h1..h12, places s1..s4.
engine::puzzles::MazeStyle mazeStyle61();

// Puzzle 62, the one-stroke drawing: neighbours of each node and the line of each pair.
const std::vector<std::vector<int>>& drawNeighbours();  // index 1..5
int drawLine(int a, int b);                             // 1..9, 0 for no line
inline constexpr int DRAW_LINES = 9;
// The stroke as it is drawn: nodes q1..q5 light as they are pressed, lines a1..a9 show once
// drawn. A stroke goes on from the node it last reached; a press on no neighbour of it wipes the
// drawing, and so does a line drawn twice. Every line tried is a move.
struct Drawing62 {
  std::array<int, 5> nodes = {1, 1, 1, 1, 1};
  std::array<int, DRAW_LINES> lines = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  bool begun = false, drawn = false;
  int start = 0, last = 0;
};
engine::puzzles::StateShape<Drawing62> drawingShape62();

// Puzzle 63: tokens moved along links into empty places (frame 15).
struct GraphBoard {
  engine::puzzles::Frames start, goal;
  engine::puzzles::Links links;
  int emptyFrame;
};
GraphBoard tokenBoard63();
// A move ends the selection; only the selected piece's place glows.
engine::puzzles::TokenBoard::Options tokenOptions63();
// Puzzle 64: tokens of linked nodes exchanged; an unlinked second press cancels the selection.
GraphBoard swapBoard64();
engine::puzzles::SwapBoard::Options swapOptions64();
inline constexpr int SWAPS_64 = 6;
// Puzzle 65: ten dials, a press on dial k advances dials k..k+2; frames per dial and the answer.
struct DialBoard65 {
  engine::puzzles::Frames start, goal;
  std::vector<int> frames;
  std::vector<std::vector<int>> groups;
};
DialBoard65 dialBoard65();
inline constexpr int PRESSES_65 = 23;
// How boards 63 to 65 show their moves.
engine::puzzles::BoardStyle boardStyle(int puzzle);

// Every flag the tables set or test.
std::vector<std::string> booleanKeys();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level06
