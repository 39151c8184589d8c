#pragma once
// Level 2's content as tables: the sunken archive of three rooms (hall main1, library main2,
// vault main3). Four seal pieces open the vault door; the wheel lock, the stone buttons, the
// drops and the four boards on the puzzle kit hand them out. All of it is one description
// (`levelSpec`); Agamecontainer2 adds only the reading of the note.
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/tap_sequence.h"
#include "engine/challenge/challenge_row.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/token_board.h"
#include "engine/views/view_tables.h"

namespace levels::level02 {

inline constexpr int LEVEL = 2;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int ITEM_COUNT = 9;

// Item pictures.
enum Item : int {
  SEAL_A = 1,  // behind the wheel lock
  SEAL_B = 2,  // the piece board's reward
  SEAL_C = 3,  // the tile slide's reward
  CLUE_PAPER = 4,
  OIL_FLASK = 5,
  GEAR = 6,
  NOTE = 7,
  CRANK = 8,
  SEAL_D = 9,  // the turning rings' reward
};

// The two challenges (the move challenge on the tile slide, the timed one on the rings).
engine::ChallengeRow challengeRowOfLevel();

// Caption of each item picture frame (index 0 is "").
const std::vector<std::string>& strInventoryObject();

std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();

engine::arms::CodeLock wheelLock();
engine::arms::TapSequence stoneButtons();

// Entry rows of the scenes and close-ups (back targets, rewards lying in scenes, hint buttons).
std::vector<engine::ViewRow> viewRows();

// Boards of the four skippable puzzles, with one shortest way through each (cell or button
// numbers as the player presses them), which the tests play.
struct TokenBoardData {
  engine::puzzles::Frames start, goal;
  engine::puzzles::Links links;
  int emptyFrame;
  std::vector<int> solution;
};
struct RotationBoardData {
  engine::puzzles::Frames start, goal;
  std::vector<std::vector<int>> groups;
  std::vector<int> solution;
};
struct SwapBoardData {
  engine::puzzles::Frames start, goal;
  std::vector<int> solution;
};
// How each board shows its moves (puz8 to puz11).
engine::puzzles::BoardStyle boardStyle(int puzzle);
TokenBoardData pieceBoard8();
engine::puzzles::TokenBoard::Options pieceOptions8();
TokenBoardData tileBoard9();
RotationBoardData ringBoard10();
SwapBoardData swapBoard11();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level02
