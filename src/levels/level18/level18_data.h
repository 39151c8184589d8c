#pragma once
// Level 18's content as tables: twelve scenes with three doors, close-ups zoom1 to zoom83, eleven
// item views, the stone-jump trap of main9 and the two Magic Sticks behind the last door, in one
// description (`levelSpec`).
#include <string>
#include <vector>

#include "engine/level_description.h"
#include "engine/puzzles/token_board.h"

namespace levels::level18 {

inline constexpr int LEVEL = 18;
inline constexpr int SLOT_COUNT = 34;
// The two Magic Sticks behind the last door: taking both ends the level.
inline constexpr int STICK_A = 55;
inline constexpr int STICK_B = 56;
// With both sticks taken play stops and the congratulations follow (at the last door's last frame
// or as the second stick lands).
void endOnBothSticks(engine::LevelApi& api);

// {close-up, item}: the items lying in close-ups, each taken there.
const std::vector<std::pair<int, int>>& lyingIn();
// The close-up item `item` lies in (lyingIn), 0 for none.
int closeUpLyingIn(int item);

// {close-up, item}: the item lying on a neighbour each close-up shows at its edge, drawn there as
// `obj<item>` till it is taken, over a spot `zoom<N>` leading into the close-up N it lies in (the
// controller hides both then).
const std::vector<std::pair<int, int>>& lyingBeside();

// The boards whose own objects stand in their rooms, each played through its gate there: the
// object bears `idle<N>`, whose sign `idle<N>_waiting` says so at a tap.
const std::vector<int>& boardsInRooms();

// Scene whose back button each close-up returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

// The boards of the six skippable puzzles.
// 61: fifteen tiles and the gap (picture 16) on a 4 by 4 board.
engine::puzzles::LinkedLayout slideBoard61();
// 63: four tokens (pictures 1 to 4) on a 3 by 3 board, empty cells picture 5; only the corners
// count (zeros in the goal).
engine::puzzles::LinkedLayout tokenBoard63();
// Its moves: a move ends the selection, only the piece's cell is lit (the solver plays the same).
engine::puzzles::TokenBoard::Options tokenOptions63();
// 64 and 82: groups of four places turned one step by their buttons.
engine::puzzles::GroupLayout ringBoard64();
engine::puzzles::GroupLayout ringBoard82();
// 81: two rings of eight, neighbours on a ring exchanged; 83: two rows of four, neighbours in a
// row or a column exchanged.
engine::puzzles::LinkedLayout swapBoard81();
engine::puzzles::LinkedLayout swapBoard83();
// The move challenge of puzzle 63 allows this many moves.
inline constexpr int MOVES_63 = 11;

// The 24 code locks, each opened by its close-up's `lock1`.
const std::vector<engine::arms::CloseUpLock>& lockRows();

// Entry rows of the scenes, close-ups and item views.
std::vector<engine::ViewRow> viewRows();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level18
