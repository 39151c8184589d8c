#pragma once
// Level 10's content as tables: the crypt of the wheels, served by the storage server. Nine scenes
// (two of them caves), a path maze of thirteen rooms, 73 close-ups with sixteen code locks, four tap
// pads, socket clips and three gates, nine item views and five skippable puzzles, all in one
// description (`levelSpec`). Agamecontainer10 adds the caves, the maze and the boards' own rules.
#include <array>
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/hazard_cycle.h"
#include "engine/arms/machine_rows.h"
#include "engine/arms/tap_sequence.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/swap_board.h"
#include "engine/views/view_tables.h"

namespace levels::level10 {

inline constexpr int LEVEL = 10;
inline constexpr int SLOT_COUNT = 34;
inline constexpr int ITEM_COUNT = 43;
// The strip's constant: its column scrolls by (height - 800) over the bar.
inline constexpr int SCROLL_HEIGHT = 800;

// Caption of each item picture frame (index 0 is ""), trailing blanks kept.
const std::vector<std::string>& strInventoryObject();

// Scene each close-up's back button returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();

// The code locks and tap panels of the close-ups (the box lock of iner6 is no close-up's).
using LockRow = engine::arms::CloseUpLock;
using TapRow = engine::arms::CloseUpTaps;
const std::vector<LockRow>& lockRows();
const std::vector<TapRow>& tapRows();

// Close-ups entered for their clue: entering one sets `puzzlesolved<n>`.
const std::vector<int>& clueViews();
// Items lying in view on a close-up: close-up -> item.
const std::vector<std::pair<int, int>>& lyingItems();
// {close-up, item}: the items each close-up draws lying on the neighbours its picture shows, as
// `nb_obj<item>` till taken (Room 5's niches and Room 7's pedestals side by side).
const std::vector<std::pair<int, int>>& lyingBeside();

// Entry rows of the scenes and close-ups (maze rooms and caves included).
std::vector<engine::ViewRow> viewRows();

// The path maze: exits of room k (1..13), the right one is the highest.
inline constexpr std::array<int, 13> MAZE_EXITS = {5, 5, 3, 4, 5, 5, 5, 3, 4, 5, 5, 5, 3};
// Walk of room k: one phase (delay) or two (first, second from the press, third from the second).
struct Walk {
  bool twoPhase;
  int first, second, third;
  bool locks;  // one-phase walks lock input, except room 2's
};
const std::array<Walk, 13>& mazeWalks();
inline std::string roomLabel(int room) {
  return "main" + std::to_string(room + 9);
}

// Cave 1: the windows of platform frames in which the first and the fifth jump land.
inline constexpr int CAVE1_FIRST_FROM = 18, CAVE1_FIRST_TO = 25;
inline constexpr int CAVE1_LAST_FROM = 16, CAVE1_LAST_TO = 25;
// Cave 2: the stones i1..i5 pause on their frame 15, stones 1, 3, 5 for 1000 ms and 2, 4 for
// 1500 ms, and start over after their last frame.
std::vector<engine::arms::HazardCycle> stoneCycles();

// The skippable puzzles' boards.
using SlideBoard = engine::puzzles::LinkedLayout;
SlideBoard slideBoard61();
// Puzzle 62: five balls (frames 1..5) on 61 cells, frame 6 empty; arr1 steps by n1..n4.
struct BallBoard {
  engine::puzzles::Frames start, goal;
  std::vector<std::vector<int>> steps;  // steps[c-1][d] for directions n1..n4
  int emptyFrame;
  std::array<int, 5> lamps;  // lamp of ball b (s<k>)
};
BallBoard ballBoard62();
// The board itself: every ball moves on each press, in order, and a ball on its goal stays there.
engine::puzzles::DirectionBoard makeBallBoard62();
struct SwapBoard {
  engine::puzzles::Frames start, goal;
  engine::puzzles::Links links;  // empty: any two
};
SwapBoard swapBoard63();
// The marks each pair of puzzle 63 passes as it exchanges (first pick, second pick).
std::vector<engine::puzzles::ExchangeWay> exchangeWays63();
// A pick without a shared edge cancels both and counts nothing; a second press keeps the pick.
inline constexpr engine::puzzles::SwapBoard::Options SWAP_OPTIONS_63{.unlinkedSelects = false,
                                                                     .sameDrops = false};
SwapBoard swapBoard73();
// Knob k turns the cells of group k, each picture to the next.
using TurnBoard = engine::puzzles::GroupLayout;
TurnBoard turnBoard64();
// The fewest moves each board needs from its start.
inline constexpr int MOVES_61 = 20, MOVES_62 = 31, MOVES_63 = 4, MOVES_73 = 9;

// The level's flag families and the flags of its own code (those the engine's tables name are
// read from the tables).
std::vector<std::string> booleanKeys();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level10
