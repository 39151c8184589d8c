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
inline constexpr double CELL_61 = 40;
inline constexpr double FIELD_X_61 = 30, FIELD_Y_61 = 30;  // the field's top left in the puzzle clip

// Puzzle 62: discs n1, n2, n3 turning about their centres; a tap turns the tapped disc +72 degrees
// and a partner -72 (n1 with n3, n2 with n3, n3 with n2) in 0.8 s; a tap on `instal` shrinks n1 to
// 0.8 in 1 s and then checks: goal A, the ring's marks rin<k>.hit<k> on n1's markers r<k+1>; goal B,
// n2's markers h<k> on them.
const std::vector<std::pair<int, int>>& discTurns62();  // per tapped disc: (turned +, turned -)
// Puzzle 62 as the solver plays it: the steps of 72 degrees each disc has turned (n1, n2, n3, mod
// 5); a play test holds the drawn discs to it.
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
// Puzzle 65 as the solver plays it: the pieces' left edges (moved STEP_65 px a frame), the piece
// picked (0 none) and the lamps lit (bit k - 1 lamp k).
inline constexpr int STEP_65 = 5;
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
// frame, one at least for a tap, until a stop would touch), or a zone button pushed while every
// mark lies on its zone; false when it changes nothing.
inline constexpr const char* CONTROLS_65[11] = {"n1", "n2", "n3", "n4", "l1", "l2",
                                                "a1", "a2", "a3", "a4", "a5"};
bool pressSlide65(Slide65& s, int control, int frames = 0);
// Piece k's mark lies on zone z (their boxes overlap).
bool markOn65(const Slide65& s, int piece, int zone);
// The zone every mark lies on (tested 2, 1, 3, 4, 5, the last found kept), 0 none.
int alignedZone65(const Slide65& s);

// Puzzle 63: twelve cells a1..a12 on two rings (button n1 turns a1 a2 a4 a6 a5 a3, n2 turns
// a7 a8 a10 a12 a11 a9); cell k and cell k + 6 exchange when picked one after the other.
engine::puzzles::RotationGroups board63();
// How each pair of puzzle 63 exchanges: its cells to a first pair of marks d<k>, then on to a second
// pair; the art sets the second pair on the partners' homes.
const std::vector<engine::puzzles::ExchangeWay>& ways63();

// Puzzle 64: cells n1..n12 in two rows of six; a cell exchanges with a neighbour picked after it,
// any other second pick only clears the selection.
engine::puzzles::SwapBoard board64();

// The challenges (timed on zoom61, by moves on zoom62: the engine's row, 300 s and one check)
// with the solved flags of the two puzzles that play them.
engine::ChallengeRow challenge();

inline constexpr const char* TRAP = "trap_forest";
// The scenes whose door (clip doorbg<N>, open once bgvar<N> is set) opens of itself once its gate
// is passed.
inline constexpr int DOOR_SCENES[3] = {2, 4, 5};

// Entry rows of the scenes, close-ups and item views.
std::vector<engine::ViewRow> viewRows();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level17
