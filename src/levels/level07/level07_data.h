#pragma once
// Level 7 as one description (`levelSpec`): twelve scenes, close-ups 1 to 58 and 61 to 67, three
// item views, the stepping-stone trap of main3, five skippable puzzles and the four diamonds of
// zoom56 that open the exit. Agamecontainer7 adds the trap's walk, the eight-wheel lock of zoom46
// and the hand-over of the insects to puzzle 62.
#include <string>
#include <vector>

#include "engine/arms/machine_rows.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/views/view_tables.h"

namespace levels::level07 {

inline constexpr int LEVEL = 7;
inline constexpr int ITEM_COUNT = 40;

// Item pictures used by name in the code.
inline constexpr int BOX = 18;
inline constexpr int CLUE_PAPER = 31;

// Where each close-up's back button leads ("" for labels that are no close-up of a scene).
std::string backOf(const std::string& closeUp);

// The code locks and tap panels of the close-ups: hint, the items their clips hand out at their end
// and the item the end takes out of the strip.
using LockRow = engine::arms::CloseUpLock;
using TapRow = engine::arms::CloseUpTaps;
const std::vector<LockRow>& lockRows();
const std::vector<TapRow>& tapRows();
// Entry rows of the scenes and close-ups.
std::vector<engine::ViewRow> viewRows();

// The skippable puzzles: panel number, close-up, solved flag, where a solve leads, video, and
// whether a hot-spot on the close-up it leads back to is the way in (the others are entered by code).
struct SkipRow {
  int k;
  int n;
  const char* destination;
  int video;
  bool spotOnDestination = false;
};
const std::vector<SkipRow>& skipRows();

// The stepping stones: the answer, and the order the demonstration walks the path stones in.
extern const char* const FROG_STRS;
const std::vector<int>& frogPath();       // 3, 2, 5, 1, 4, 6, 9, 8, 10
const std::vector<int>& demonstration();  // the first eight of them
// The stone a press is judged right for after `right` right presses, by its whole name (0 when
// the path is complete).
int nextStone(int right);

// Boards of the skippable puzzles 61 to 64.
engine::puzzles::StepLayout directionBoard61();  // one picked piece, arrows n1..n4
engine::puzzles::StepLayout tokenGrid62();       // every token moves (passes C, B, A then C, A, B)
const std::vector<std::vector<int>>& passes62();
struct RingBoardData {
  engine::puzzles::Frames start, goal;
  std::vector<std::vector<int>> rings;  // ring k: the places button n<k> turns, in turning order
};
RingBoardData ringBoard63();
// A ring turns only while the place about to wrap round (its last; turned back, its first) shows a
// plain piece.
engine::puzzles::RotationGroups::TurnRule ringRule63();
engine::puzzles::LinkedLayout tokenGraph64();
// Its shortest way is out of reach of a search (ten pieces that all pass each other on a line
// with four free places): the stages its way is found in, the places filled one by one from both
// ends of the line (an order whose stages each stay within two million arrangements).
const std::vector<std::vector<int>>& stages64();

inline constexpr int MOVES_61 = 26;
inline constexpr int MOVES_62 = 12;
inline constexpr int MOVES_63 = 12;
inline constexpr int CHALLENGE_MOVES = 13;

// The objects of the rooms that are only drawn there (the boards entered from another close-up,
// the crack of zoom66), {view, place}: a tap or a drop on each says nothing is done there. And the
// boards played through a gate that takes items first, {view, place, the gate's flag of its items
// in}: a tap on each says what the gate takes, until it is in.
struct RoomPlace {
  const char* view;
  const char* place;
  const char* until = "";
};
const std::vector<RoomPlace>& decorations();
const std::vector<RoomPlace>& idleBoards();

// Every flag the tables and the code set or test.
std::vector<std::string> booleanKeys();

// The stepping-stone trap of main3: its clip, the saved count of its failures.
inline constexpr const char* TRAP = "snow1_trap";
inline constexpr const char* TRAP_FAILURES_KEY = "gtrapcount1";
inline std::string trapPath(const std::string& child) {
  return std::string(TRAP) + "." + child;
}

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level07
