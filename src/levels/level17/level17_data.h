#pragma once
// Level 17's content as tables: the bridge of main1, the halls main2 to main10 with their doors,
// 95 close-ups, five item views, five skippable puzzles, the forest trap of main8 and the story of
// main11, in one description (`levelSpec`).
#include <array>
#include <string>
#include <vector>

#include "engine/level_description.h"
#include "engine/puzzles/block_slide.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/swap_board.h"
#include "levels/level_kit.h"

namespace levels::level17 {

inline constexpr int LEVEL = 17;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int ITEM_COUNT = 49;  // pictures 48 and 49 (zoom70's two pick-ups) have no caption

// Scene whose back button each close-up returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

// The twelve code locks of close-ups zoom<n>: wheels n1..n<k> in clip puz<n>, opened by lock1,
// with the items their opening hands out and uses up, and their hint buttons.
const std::vector<engine::arms::CloseUpLock>& lockRows();

// The four press-in-order panels of close-ups zoom<n>: buttons n1.. of clip puz<n>, progress in
// loadMc.
const std::vector<engine::arms::CloseUpTaps>& tapRows();

// Puzzle 61: eleven blocks n1..n11 on a field of 5 x 5 cells of 40 px inside the walls h1..h4, each
// press on a direction slides the picked block 5 px a frame until it meets a wall or a block;
// solved once n4 rests on mark a1, n11 on a2 and n10 on a3. The model of the drawn layout (the
// solver's, and the art's positions).
engine::puzzles::BlockSlideLayout blockLayout61();
inline constexpr int BLOCKS_61 = 11;
inline constexpr double SLIDE_STEP_61 = 5;
inline constexpr double CELL_61 = 40;
inline constexpr double FIELD_X_61 = 30, FIELD_Y_61 = 30;  // the field's top left in the puzzle clip
// The goal's blocks and their marks, tested by overlap at the end of each slide.
const std::vector<std::pair<std::string, std::string>>& marks61();

// Puzzle 62: discs n1, n2, n3 turning about their centres; a tap turns the tapped disc +72 degrees
// and a partner -72 (n1 with n3, n2 with n3, n3 with n2) in 0.8 s; a tap on `instal` shrinks n1 to
// 0.8 in 1 s and then checks: goal A, the ring's marks rin<k>.hit<k> on n1's markers r<k+1>; goal B,
// n2's markers h<k> on them.
const std::vector<std::pair<int, int>>& discTurns62();  // per tapped disc: (turned +, turned -)
inline constexpr double DISC_STEP_62 = 72;
inline constexpr double DISC_TURN_S_62 = 0.8;
inline constexpr double DISC_GLOW_ALPHA_62 = 2;
inline constexpr double CHECK_S_62 = 1;
inline constexpr double CHECK_SCALE_62 = 0.8;
inline constexpr int GOAL_A_MS_62 = 200;
// Puzzle 62 as the solver plays it: the steps of 72 degrees each disc has turned (n1, n2, n3, mod
// 5). The art lines the ring's marks up with n1 GOAL_A_TURNS_62 steps on (goal A, solved without a
// reward) and n2's markers with n1's while n2 stands GOAL_B_AHEAD_62 step ahead of it (goal B,
// the move challenge's); a play test holds the drawn discs to it.
inline constexpr int GOAL_A_TURNS_62 = 2, GOAL_B_AHEAD_62 = 1;
struct Discs62 {
  std::array<int, 3> turns{};
  int goal = 0;  // 0 none met yet, 1 goal A, 2 goal B
  bool operator==(const Discs62&) const = default;
};
enum class Press62 { N1 = 1, N2 = 2, N3 = 3, Check = 4 };
inline constexpr const char* CONTROLS_62[4] = {"n1", "n2", "n3", "instal"};
// A press: a disc's turn (its partner turns back), or the check; false when it changes nothing
// (a check that meets no goal, any press once a goal is met).
bool pressDiscs62(Discs62& d, Press62 p);

// Puzzle 65: pieces n1..n4 slid 5 px a frame while a lever is held (l1 left, l2 right), until a
// piece's right edge meets the stop h1 or its left edge h2; zone k's button a<k> answers while the
// four marks g1 lie on hit<k> (tested 2, 1, 3, 4, 5) and lights lamp o<k>; five lamps solve it.
inline constexpr int PIECES_65 = 4;
inline constexpr int ZONES_65 = 5;
inline constexpr int ZONE_ORDER_65[5] = {2, 1, 3, 4, 5};
inline constexpr int LAMPS_MS_65 = 200;
// Puzzle 65 as drawn (the art's positions, in the puzzle clip) and as the solver plays it.
struct Box65 {
  int x, y, w, h;
};
inline constexpr int STEP_65 = 5;
inline constexpr Box65 PIECE_65{0, 0, 50, 24};  // a piece; its home is pieceHome65
inline constexpr Box65 LEFT_EDGE_65{0, 0, 4, 24}, RIGHT_EDGE_65{46, 0, 4, 24}, MARK_65{23, 0, 4, 24};
inline constexpr Box65 STOP_RIGHT_65{350, 40, 8, 150}, STOP_LEFT_65{20, 40, 8, 150};  // h1, h2
inline Box65 pieceHome65(int k) {
  return {60 + 30 * k, 30 + 34 * k, PIECE_65.w, PIECE_65.h};
}
inline Box65 zone65(int k) {
  return {20 + 60 * k, 34, 8, 160};
}
// The pieces' left edges, the piece picked (0 none) and the lamps lit (bit k - 1 lamp k).
struct Slide65 {
  std::array<int, PIECES_65> x{};
  int picked = 0;
  int lamps = 0;
  bool operator==(const Slide65&) const = default;
  bool solved() const { return lamps == (1 << ZONES_65) - 1; }
};
Slide65 slideStart65();
// The controls n1..n4 (pick), l1, l2 (levers, held) and a1..a5 (zone buttons), press k + 1 being
// CONTROLS_65[k]. A press: a pick, a lever held `frames` frames (the picked piece slides a step a
// frame until a stop would touch), or a zone button pushed while every mark lies on its zone; false
// when it changes nothing.
inline constexpr const char* CONTROLS_65[11] = {"n1", "n2", "n3", "n4", "l1", "l2",
                                                "a1", "a2", "a3", "a4", "a5"};
bool pressSlide65(Slide65& s, int control, int frames = 0);
// Piece k's mark lies on zone z (their boxes overlap).
bool markOn65(const Slide65& s, int piece, int zone);
// The zone every mark lies on (tested 2, 1, 3, 4, 5, the last found kept), 0 none.
int alignedZone65(const Slide65& s);

// Puzzle 63: twelve cells a1..a12 on two rings (button n1 turns a1 a2 a4 a6 a5 a3, n2 turns
// a7 a8 a10 a12 a11 a9); cell k and cell k + 6 exchange when picked one after the other.
engine::puzzles::GroupLayout ringBoard63();
engine::puzzles::RotationGroups board63();
// How each pair of puzzle 63 exchanges: its cells to a first pair of marks d<k> (0.7 s), then on to
// a second pair in a time and easing of the pair's own; the art sets the second pair on the
// partners' homes, so the cells stand back home with their pictures exchanged without a jump.
inline constexpr double WAY_SECONDS_63 = 0.7;
const std::vector<engine::puzzles::ExchangeWay>& ways63();

// Puzzle 64: cells n1..n12 in two rows of six; a cell exchanges with a neighbour picked after it,
// any other second pick only clears the selection.
engine::puzzles::LinkedLayout swapBoard64();
engine::puzzles::SwapBoard board64();
inline constexpr int SWAP_BACK_MS_64 = 700;

// The challenges (timed on zoom61, by moves on zoom62: the engine's row, 300 s and one check)
// with the solved flags of the two puzzles that play them.
engine::ChallengeRow challenge();

// The forest trap of main8: the figure crosses four stones to the far bank in five jumps, each
// tested at its press by the overlap of the hit area it leaves from and the one it jumps to.
struct TrapJump {
  std::string from;    // hit area left
  std::string to;      // hit area reached
  std::string leaves;  // figure that jumps (plays from frame 2)
  std::string lands;   // figure shown after `ms` ("" the far bank's man2)
  int ms = 400;
};
const std::vector<TrapJump>& trapJumps();
inline constexpr const char* TRAP = "trap_forest";
inline constexpr int TRAP_FIRST_MISS_MS = 500;
inline constexpr int TRAP_CROSSED_MS = 600;
inline constexpr int TRAP_SKIP_MS = 200;

// Entry rows of the scenes, close-ups and item views.
std::vector<engine::ViewRow> viewRows();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level17
