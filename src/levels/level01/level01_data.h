#pragma once
// Level 1's content as tables: saved keys and their new-game values, item captions, drops and
// sockets, examined items, code locks, tap sequences, scene rows and the boards of its five
// skippable puzzles, all in one description (`levelSpec`). Agamecontainer1 adds only the level's own
// behaviour (traps, dials, the switch of the second gate, the move challenge on board 68).
#include <string>
#include <vector>

#include "engine/arms/exit_door.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/walker.h"
#include "engine/views/view_tables.h"

namespace levels::level01 {

inline constexpr int LEVEL = 1;
inline constexpr int SLOT_COUNT = 34;
inline constexpr int ITEM_COUNT = 46;
inline constexpr int TIMED_CHALLENGE_SECONDS = 300;
inline constexpr int MOVE_CHALLENGE_MOVES = 8;

// Every Boolean key a new game clears and a Continue restores (absent reads false).
std::vector<std::string> booleanKeys();

// Caption of each item picture frame (index 0 is "").
const std::vector<std::string>& strInventoryObject();

std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();
std::vector<engine::ExamineItem> examineItems();

// The code locks (each also on its scene under the same name) and the press-in-order panels.
std::vector<engine::arms::LockRow> codeLocks();
std::vector<engine::arms::TapRow> tapSequences();

// What each scene hides on arrival: the child paths with the condition that hides them.
std::vector<engine::ViewRow> sceneRows();

// Back target of every close-up.
std::string backFrameOf(const std::string& zoom);

// The entry rows of every scene, close-up and item view: the scene rows' hides, and on the
// close-ups their loose items, visit flags, hint buttons shown once their clue is known and the
// lock buttons and progress clips that show their puzzle's state.
std::vector<engine::ViewRow> viewRows();
// The four dials of zoom19 (all on 5), opened by the view's lock1 once zoom12 was seen.
engine::arms::CodeLock dialLock19();
// The doors of main5 (its handle opens it onto main6) and main9 (opened by the last drop, it
// leads into the ending).
std::vector<engine::arms::ExitDoor> exitDoors();

// Boards of the skippable puzzles.
engine::puzzles::LinkedLayout pieceBoard65();
engine::puzzles::Frames cyclingStart66();
constexpr int CYCLING_FRAMES66 = 3;  // pictures of each button of puz66 (its clips' frame count)
engine::puzzles::GroupLayout blockBoard67();
engine::puzzles::LinkedLayout slideBoard68();
engine::puzzles::LinkedLayout slideBoard69();
// How each board puzzle (65 to 69) shows its moves.
engine::puzzles::BoardStyle boardStyle(int puzzle);

// The spike grid of main2: the man (frame 2) steered by the arrows n1..n4 over the cells q1..q9.
struct SpikeGrid {
  engine::puzzles::Frames start, goal, passed;  // passed: the man on the far cell
  std::vector<std::vector<int>> steps;          // the cell each arrow reaches (0: none)
  int emptyFrame, manStart, manEnd;
};
SpikeGrid spikeGrid();
engine::puzzles::BoardStyle spikeStyle();

// The stepping stones of main5: the man enters on stone 1 and must reach stone 7.
struct SteppingStones {
  int stones;
  engine::puzzles::Links links;
  std::vector<int> entries;
  int goal;
  engine::puzzles::Walker::Options options;
};
SteppingStones steppingStones();
engine::puzzles::BoardStyle stoneStyle();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level01
