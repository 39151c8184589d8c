#pragma once
// Level 14's content as tables: the mountain path of main1, the halls main3 to main9 with their
// doors, 95 close-ups, thirteen item views, four skippable boards and the story of main11, in one
// description (`levelSpec`).
#include "engine/level_description.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level_kit.h"

namespace levels::level14 {

inline constexpr int LEVEL = 14;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int ITEM_COUNT = 53;

// Scene whose back button each close-up returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

// The boards of the four skippable puzzles.
// 61 and 64: a picked piece steered one cell per press by n1..n4 (up, right, down, left); picture
// 5 is an empty cell.
engine::puzzles::StepLayout directionBoard61();
engine::puzzles::StepLayout directionBoard64();
engine::puzzles::DirectionBoard::Options directionOptions();
engine::puzzles::DirectionBoard makeDirectionBoard(const engine::puzzles::StepLayout& l);
// 62: a tapped piece moves into a free neighbour (picture 3 is empty); 63: the sliding picture,
// gap picture 9.
engine::puzzles::LinkedLayout tokenBoard62();
engine::puzzles::TokenBoard::Options tokenOptions62();
// 62's look: the kit's board of quick taps, its gliding piece lit while it moves.
engine::puzzles::BoardStyle tokenStyle62();
engine::puzzles::LinkedLayout slideBoard63();
// The fewest moves of puzzle 61: the move challenge's limit.
inline constexpr int MOVES_61 = 17;

// The twelve code locks (wheels n1.., the close-up's lock1), and the five press-in-order panels
// and the lever panel of zoom51 (buttons n1..).
const std::vector<engine::arms::CloseUpLock>& lockRows();
const std::vector<engine::arms::CloseUpTaps>& tapRows();

// Entry rows of the scenes, close-ups and item views.
std::vector<engine::ViewRow> viewRows();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level14
