#pragma once
// Level 17's content as tables: the bridge of main1, the halls main2 to main10 with their doors,
// 95 close-ups, five item views, five skippable puzzles, the forest trap of main8 and the story of
// main11, in one description (`levelSpec`).
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/machine_rows.h"
#include "engine/arms/tap_sequence.h"
#include "engine/challenge/challenge_row.h"
#include "engine/level_description.h"
#include "engine/level_options.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/swap_board.h"

namespace levels::level17 {

inline constexpr int LEVEL = 17;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int ITEM_COUNT = 49;  // pictures 48 and 49 (zoom70's two pick-ups) have no caption

// Save "veskel17.conf", 37 slots, the instructions back to "game", the play bar's texts taken after
// the first view.
engine::LevelOptions options();

// Caption of each item picture frame (index 0 is "").
const std::vector<std::string>& strInventoryObject();

// Scene whose back button each close-up returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

// The twelve code locks of close-ups zoom<n>: wheels n1..n<k> in clip puz<n>, opened by lock1,
// with the items their opening hands out and uses up, and their hint buttons.
const std::vector<engine::arms::CloseUpLock>& lockRows();

// The four press-in-order panels of close-ups zoom<n>: buttons n1.. of clip puz<n>, progress in
// loadMc.
const std::vector<engine::arms::CloseUpTaps>& tapRows();

// Puzzle 63: twelve cells a1..a12 on two rings (button n1 turns a1 a2 a4 a6 a5 a3, n2 turns
// a7 a8 a10 a12 a11 a9); cell k and cell k + 6 exchange when picked one after the other.
engine::puzzles::GroupLayout ringBoard63();
engine::puzzles::Links partners63();
engine::puzzles::RotationGroups board63();

// Puzzle 64: cells n1..n12 in two rows of six; a cell exchanges with a neighbour picked after it,
// any other second pick only clears the selection.
engine::puzzles::LinkedLayout swapBoard64();
engine::puzzles::SwapBoard board64();
inline constexpr int SWAP_BACK_MS_64 = 700;

// The challenges (timed on zoom61, by moves on zoom62: the engine's row, 300 s and one check)
// with the solved flags of the two puzzles that play them.
engine::ChallengeRow challenge();

// Every label the level's timeline answers, in the order of its label table.
const std::vector<std::string>& labelNames();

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
std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level17
