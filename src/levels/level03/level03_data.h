#pragma once
// Level 3's content as tables: the cliff temple of seven rooms (main1 to main7), an intro story on
// main10 and the ending story on main8. Sixteen wheel locks, six press-in-order panels, four socket
// groups, staged clips for the tools, six gates of the seven skippable boards and the final gate
// that leads to the escape, all in one description (`levelSpec`) that Agamecontainer3 applies with
// its own hooks.
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/tap_sequence.h"
#include "engine/challenge/challenge_row.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/board_view.h"
#include "engine/views/view_tables.h"

namespace levels::level03 {

inline constexpr int LEVEL = 3;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int ITEM_COUNT = 42;

// Item pictures that code names (the rest are only in the tables).
enum Item : int {
  BRUSH = 1,
  MAGNIFIER = 2,
  CHISEL = 3,
  SHOWEL = 4,
  SCROLL_ZOOM6 = 9,
  STONE_A = 10,
  STONE_B = 11,
  FIRESTICK = 17,
  SCROLL_ZOOM24 = 20,
  BOX = 23,
  CLUEPAPER = 24,
  SCROLL_ZOOM34 = 26,
  SCROLL_ZOOM35 = 27,
  WOOD_PIECE = 29,
  SCROLL_ZOOM39 = 30,
  STICK_A = 33,
  BUTTON = 34,
  WOOD_A = 37,
  WOOD_B = 38,
  STICK_B = 39,
  STICK_C = 40,
  STICK_D = 41,
  FIRE_STICK = 42,
};

// Caption of each item picture frame (index 0 is ""), as stored: "showel", "firestick" and
// "fire stick" included.
const std::vector<std::string>& strInventoryObject();

// The 32 drop rules in the order they are tried (socket groups apart), and the four socket groups.
std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();

// The wheel locks of the close-ups: each hint shows while its clue is set.
using LockRow = engine::arms::CloseUpLock;
const std::vector<LockRow>& lockRows();

// A press-in-order panel of close-up zoom<n>: reward item (0 none), the clue item its solve uses up
// and the scene a solve in the close-up returns to ("" stays).
struct TapRow {
  int n;
  engine::arms::TapSequence seq;
  int presses;
  const char* hint;
  int reward;
  int consumed;
  const char* back;
};
const std::vector<TapRow>& tapRows();

// The scene each close-up zoom1..zoom56 belongs to (its back target).
std::string sceneOf(int zoom);

// {close-up, item}: the items each close-up draws lying in the niches its picture shows whole at
// its edge, as `nb_obj<item>` till taken (room 1's eye niches, room 6's stick niches).
const std::vector<std::pair<int, int>>& lyingBeside();

// Gates of the skippable puzzles: clip, its close-up, the puzzle it guards, the gate flag, its
// reward item (0 none), the item it uses up (0 none).
struct GateRow {
  const char* clip;
  const char* view;
  const char* puzzle;
  const char* solved;
  const char* gate;
  int reward;
  int consumed;
};
const std::vector<GateRow>& gateRows();

// Skippable puzzles: panel number, close-up, clip, solved flag, where a solve leads (its gate),
// video, back target, hint button, clue flag that wakes it ("" none).
struct SkipRow {
  int k;
  const char* view;
  const char* clip;
  const char* solved;
  const char* destination;
  int video;
  const char* back;
  const char* hint;
  const char* dormantUntil;
};
const std::vector<SkipRow>& skipRows();

engine::ChallengeRow challengeRowOfLevel();

// Entry rows of the scenes and close-ups (back targets, hidden hot-spots, hints, pick-ups).
std::vector<engine::ViewRow> viewRows();

// The seven boards: start and goal pictures by place (1-based), with their moves (group k: the
// places button n<k> turns, in list order).
struct SwapBoardData {
  engine::puzzles::Frames start, goal;
};
engine::puzzles::LinkedLayout slideBoard61();
engine::puzzles::StepLayout directionBoard62();
engine::puzzles::LinkedLayout slideBoard63();
SwapBoardData swapBoard64();
engine::puzzles::GroupLayout shiftBoard65();
// The 18 presses (button numbers) that take board 65 from its start to its goal.
std::vector<int> shiftPresses65();
engine::puzzles::GroupLayout ringBoard66();
SwapBoardData swapBoard67();
// How each board shows its moves (slides, glows, delays).
engine::puzzles::BoardStyle boardStyle(int puzzle);

// Every flag the level's tables and code set or test.
std::vector<std::string> booleanKeys();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level03
