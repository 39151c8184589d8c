#pragma once
// Level 17's content tables, ahead of its scenes: the captions of the 49 item pictures, the twelve
// code locks and four tap panels of its close-ups, the boards of puzzles 63 and 64, the challenge
// row and the labels its timeline answers. The scenes, drops, trap, ending and package are
// still to come, so the level is not in the controller table yet.
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/tap_sequence.h"
#include "engine/challenge/challenge_row.h"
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

// A code lock of close-up zoom<n>: wheels n1..n<k> in clip puz<n>, opened by lock1.
struct LockRow {
  int n = 0;
  engine::arms::CodeLock lock;
  std::vector<int> rewards;  // pick-up pictures its clip hands out once played
  std::vector<int> useUp;    // pictures that leave the strip then
};
const std::vector<LockRow>& lockRows();

// A tap panel of close-up zoom<n>: buttons n1.. of clip puz<n>, progress in loadMc.
struct TapRow {
  int n = 0;
  engine::arms::TapSequence taps;
  std::vector<int> rewards;
  std::vector<int> useUp;
};
const std::vector<TapRow>& tapRows();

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

}  // namespace levels::level17
