#pragma once
// Level 16's content as tables: eight rooms of a forest crypt, the relay scenes that lead back from
// its five skippable puzzles to their gates, the intro story on "promopg" and the forest trap of
// main9 whose crossing ends the level, in one description (`levelSpec`). The trap is a chain of
// jumps, each judged by the platforms' frames at the press (`jumpSucceeds`).
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/trap_lives.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/swap_board.h"
#include "levels/kit_trap_moves.h"

namespace levels::level16 {

inline constexpr int LEVEL = 16;
inline constexpr int SLOT_COUNT = 37;
// Item 49 (taken in zoom64) has a picture but no caption of its own: its entry is "".
inline constexpr int ITEM_COUNT = 49;

// The forest trap: seven jumps over the platforms s1..s6, each judged at the press by the frames
// the platforms stand at (both ends of a range included).
inline constexpr int JUMPS = 7;
inline constexpr int PLATFORMS = 6;
inline constexpr const char* TRAP = "Forest1_trap";
inline constexpr const char* TRAP_FAILURES = "gtrapcount3";
// One platform's test: its frame inside any of the ranges.
struct PlatformWindow {
  int platform = 0;  // 1..6
  std::vector<FrameSpan> ranges;
};
// The windows of jump j (1..7), every platform's test must hold.
const std::vector<PlatformWindow>& jumpWindows(int jump);
// Frames of s1..s6 at the press, by platform number (index 0 unused).
using PlatformFrames = std::array<int, PLATFORMS + 1>;
bool jumpSucceeds(int jump, const PlatformFrames& frames);
// What the trap marks while a run stands, after `presses` presses of it: the place he stands on
// (0 the near bank, 1..6 a platform), the place his next jump goes to (7 the far bank), and
// whether that jump would succeed at these frames (the jump button lit). Nothing is marked (-1,
// false) once the run is over or while the failure panel stands.
struct JumpMarks {
  int his = -1, next = -1;
  bool now = false;
  bool operator==(const JumpMarks&) const = default;
};
JumpMarks jumpMarks(int presses, const PlatformFrames& frames, bool failed);

engine::arms::TrapLives forestTrap();

// The five skippable puzzles and the gates they guard: panel number, close-up, solved flag
// (puzzlesolved<N>), where a solve or a confirmed skip leads, video, hint button, the gate close-up
// with its gate flag (new_var<K>) and the rewards it hands out once its puzzle is solved.
struct SkipRow {
  int k = 0, zoom = 0, puzzle = 0;
  const char* to = "";
  int video = 0, hint = 0, gate = 0, gateFlag = 0;
  std::vector<int> rewards{};
};
const std::vector<SkipRow>& skipRows();

// zoom68: seven tokens b1..b7 on a ring, two neighbours swapped at a time; a second press on a
// token that is no neighbour of the first only clears the choice.
engine::puzzles::LinkedLayout swapBoard68();
inline constexpr engine::puzzles::SwapBoard::Options SWAP_OPTIONS_68{.unlinkedSelects = false};

// zoom66: three tokens (frames 1 to 3, 4 an empty cell) on 73 cells of a 7 x 11 grid with holes,
// every token pushed one cell by each arrow n1..n4 (up, right, down, left), in two passes.
engine::puzzles::StepLayout tokenBoard66();
engine::puzzles::DirectionBoard::Options tokenOptions66();

// zoom67: three rings of six symbols (frames 1 to 6), places 1-6 ring 1 (l1..l6), 7-12 ring 2
// (r1..r6), 13-18 ring 3 (c1..c6), each turned one place on by its button f1..f3. The check button
// ans marks (frame 7) ring 3's symbol at c4 when l2 and r5 show it too; solved when all of ring 3
// is marked.
engine::puzzles::GroupLayout rings67();
// The check on frames of that board: true when it marked c4.
bool check67(engine::puzzles::Frames& frames);
inline constexpr int RINGS_67 = 3;  // the skip panel number of zoom67
inline constexpr int MARK_67 = 7;

// zoom69: four alike tokens (frame 1; 2 an empty cell) on 33 cells laid as three nested square
// rings and a centre, a picked token moved one cell by each arrow u1..u4 (up, right, down, left)
// along its directed step table; the picked cell outlives a reset. Solved only when the check
// button crct finds tokens on cells 1, 5, 9 and 13.
engine::puzzles::StepLayout tokenBoard69();
engine::puzzles::DirectionBoard::Options tokenOptions69();
inline constexpr int TOKENS_69 = 5;  // the skip panel number of zoom69

// The pieces q1..q5 of item view iner<view> (4 or 5), by the item whose pick-up shows each.
const std::vector<int>& setPieces(int view);

// Lock 50's clue: the three clue views seen and the skull's clue played on zoom48, in any order.
std::string lockClue50();
// Those three clue views, in order.
const std::vector<int>& clueViews50();
// One of those views as lock 50's sign counts it: its room, and whether it has been seen.
struct ClueView50 {
  int room = 0;
  bool seen = false;
};
// The state lock 50's waiting sign shows, the name of its child of `puz50_unarmed`: "lay" while the
// skull's symbol is still to lay on zoom48, else "clue", then the rooms (in order, each once) of
// the clue views still unseen, joined by "_" ("lay3_7", "clue7", "lay"). Every part shows the code:
// with nothing laid and every room still to visit, "seen" goes before it once a view of a room has
// been seen all the same (the other view of that room unseen), so its sign can say the code is in
// hand as every other state's does.
std::string waitState50(bool laid, const std::vector<ClueView50>& views);
// Every state that sign may show, for `rooms` the rooms of all three views.
std::vector<std::string> waitStates50(const std::vector<int>& rooms);
// The room a scene label main<N> is, N; 0 for any other label.
int roomOf(const std::string& scene);
// The close-ups whose clip, once opened, shows the code of another close-up's lock: {clip's close-up,
// the lock's}. Zoom53's symbol may be laid after lock 54 opened; its code then reads as spent.
const std::vector<std::pair<int, int>>& codesShown();

// The scene (or relay scene) each close-up returns to; "" for any other label.
std::string sceneOf(const std::string& closeUp);

// Scenes, the leaving frame, the relay scenes and the trap's scene.
std::vector<engine::ViewRow> viewRows();

// Every flag the tables set or test, and every flag the record holds.
std::vector<std::string> booleanKeys();

engine::LevelSpec levelSpec();

}  // namespace levels::level16
