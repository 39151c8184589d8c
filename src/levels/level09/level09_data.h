#pragma once
// Level 9's content as tables: the sunken crypt of twelve halls. Items travel from close-ups into
// socket clips and slots; fourteen code locks, five tap panels, the dials of zoom23 and the
// switches of zoom28 open the way; the path trap of main5 and the jump trap of main10 guard the
// passages; six skippable puzzles wait behind their gates; all in one description (`levelSpec`).
// Agamecontainer9 adds the traps, the dials, the switches and the ending.
#include <array>
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/hero_path.h"
#include "engine/arms/machine_rows.h"
#include "engine/arms/tap_sequence.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/views/view_tables.h"

namespace levels::level09 {

inline constexpr int LEVEL = 9;
inline constexpr int SLOT_COUNT = 34;
inline constexpr int ITEM_COUNT = 56;

// Caption of each item picture frame (index 0 is ""); trailing blanks are the level's own.
const std::vector<std::string>& strInventoryObject();

// The scene a close-up's back button returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

// The six single drops and the nine socket targets.
std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();
std::vector<engine::ExamineItem> examineItems();

// The code locks and press-in-order panels: a puzzle clip `puzz<n>` on close-up `zoom<n>` with what
// its end hands out and takes away.
using LockRow = engine::arms::CloseUpLock;
using TapRow = engine::arms::CloseUpTaps;
const std::vector<LockRow>& lockRows();
const std::vector<TapRow>& tapRows();

// Socket and single-drop clips: hint hidden at the end, rewards handed out.
struct DropClipRow {
  int n;
  std::string solved;  // the completion flag (single drops: the drop flag)
  std::string hint;
  std::vector<int> rewards;
};
const std::vector<DropClipRow>& dropClipRows();

// The gates of the skippable puzzles that only wait (all but zoom40's).
struct GateRow {
  int n;             // gate close-up and clip
  int puzzle;        // the skippable puzzle's close-up
  std::string flag;  // GateFlag
  std::vector<int> rewards;
  std::vector<int> consumed;
};
const std::vector<GateRow>& gateRows();

// The dials of zoom23: frame each dial must show and the frames of each dial.
inline constexpr std::array<int, 3> DIALS23 = {8, 6, 7};
inline constexpr std::array<int, 3> DIAL_FRAMES23 = {10, 10, 10};

// Close-ups entered for their clue: entering one sets puzzlesolved<n>.
const std::vector<int>& clueViews();
// The five flags whose last sets open1, the clue of zoom34's lock.
extern const char* const OPEN1;

// Entry rows of the scenes and close-ups.
std::vector<engine::ViewRow> viewRows();

// The path trap of main5: step rows tried in order for a press on arrow 1..4.
struct PathStep {
  int arrow;
  int needs;  // 0 none, 1 var1, 2 var2
  int from, to;
  int walkFrame;     // frame the spot's walk clip goes to first (0: it keeps its frame)
  std::string walk;  // the walk clip under the spot left ("q1.mc", "q3.mc.mc1")
  int sets;          // step flag set at the press: 1 var1, 2 var2, 0 none
};
const std::vector<PathStep>& pathSteps();
// The step the table takes, or nullptr (a failure). `var1`, `var2`: the step flags.
const PathStep* pathStep(int arrow, int spot, bool var1, bool var2);
inline constexpr int PATH_SAFE_LAST = 15;  // s1 frames 1..15 let a step count
inline constexpr int PATH_STEP_MS = 500;

// The jump trap of main10: the figure's stands "a1".."a8", seven jumps by the buttons 1, 1, 2, 1,
// 2, 1, 2; the blade of each of the first six refuses its jump while it touches the figure, and
// fells the figure standing past it.
engine::arms::HeroPath jumpPath();

// Boards of the skippable puzzles.
using GraphBoard = engine::puzzles::LinkedLayout;
GraphBoard slideBoard61();  // five cells, four tiles
GraphBoard slideBoard64();  // 21 cells: a hub, a chain, five spokes, an outer chain
GraphBoard swapBoard81();   // 3 by 3 picture swapped by neighbours
inline constexpr int MOVES_61 = 17;
inline constexpr int PRESSES_63 = 31;
// The ring board's seal and the words of what it opened stand this long once it is solved, before
// its passage sends the player on.
inline constexpr int RING_SEAL_MS = 2500;

using RingBoard63 = engine::puzzles::GroupLayout;
RingBoard63 ringBoard63();

struct TokenBoard83 {
  engine::puzzles::Frames start, goal;
  std::vector<std::vector<int>> steps;  // cell reached by n1..n4, 0 for none
  int emptyFrame;
  std::vector<std::vector<int>> passes;
};
TokenBoard83 tokenBoard83();

// Puzzle 62: nine pieces, each onto its own place.
inline constexpr int PIECES_62 = 9;

// The trap counters: the path trap's counts nothing.
inline constexpr const char* PATH_TRAP = "pathtrap";
inline constexpr const char* JUMP_TRAP = "gtrapcount1";

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level09
