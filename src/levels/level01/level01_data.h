#pragma once
// Level 1's content as tables: saved keys and their new-game values, item captions, drops and
// sockets, examined items, code locks, tap sequences, scene rows and the boards of its five
// skippable puzzles, all in one description (`levelSpec`). Agamecontainer1 adds only the level's own
// behaviour (traps, dials, the move challenge on board 68).
#include <string>
#include <utility>
#include <vector>

#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/walker.h"
#include "engine/views/view_tables.h"

namespace levels::level01 {

inline constexpr int LEVEL = 1;
inline constexpr int SLOT_COUNT = 34;
inline constexpr int ITEM_COUNT = 46;
inline constexpr int MOVE_CHALLENGE_MOVES = 8;

// Caption of each item picture frame (index 0 is "").
const std::vector<std::string>& strInventoryObject();

std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();
std::vector<engine::ExamineItem> examineItems();

// What each scene hides on arrival: the child paths with the condition that hides them.
std::vector<engine::ViewRow> sceneRows();
// main7's tally: {close-up, flag of what it gives up}, ring zk and fire firk for the k-th.
const std::vector<std::pair<std::string, std::string>>& tally7();

// Back target of every close-up.
std::string backFrameOf(const std::string& zoom);

// Boards of the skippable puzzles.
engine::puzzles::LinkedLayout pieceBoard65();
engine::puzzles::Frames cyclingStart66();
constexpr int CYCLING_FRAMES66 = 3;  // pictures of each button of puz66 (its clips' frame count)
engine::puzzles::GroupLayout blockBoard67();
engine::puzzles::LinkedLayout slideBoard68();
engine::puzzles::LinkedLayout slideBoard69();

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
