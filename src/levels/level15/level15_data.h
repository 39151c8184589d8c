#pragma once
// Level 15's content as tables: eleven scenes of a deep crypt (the walking trap on main10, the
// ending video on main11), 82 close-ups and eight item views. Items travel from close-ups to their
// targets; thirteen code locks, five tap orders and six gates open the way through six skippable
// puzzles (sliding tiles, a swap board, symbols dragged onto a frame, linked rings, a magnet crane
// and a token board) to the exit door on main9, all in one description (`levelSpec`).
// Agamecontainer15 adds the trap, the crane and the lock that waits inside zoom26's clip.
#include <string>
#include <utility>
#include <vector>

#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/drag_board.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"

namespace levels::level15 {

inline constexpr int LEVEL = 15;
inline constexpr int SLOT_COUNT = 34;
inline constexpr int ITEM_COUNT = 47;

// Scene whose back button each close-up returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

// The boards of the skippable puzzles.
engine::puzzles::LinkedLayout slideBoard61();  // eleven places, one blank (picture 4)
inline constexpr int MOVES_62 = 6;             // the move challenge's limit, and the fewest swaps
engine::puzzles::GroupLayout ringBoard64();    // six rings of eight and seven links, by button
inline constexpr int SECONDS_64 = 180;
engine::puzzles::LinkedLayout tokenBoard82();  // twenty cells, five tokens (empty: 6)

// Puzzle 63: symbol k on place k (1..12), places 13..20 empty (13); the goal frame around an empty
// centre holds kinds A, B and C in one of four quarter-turns.
inline constexpr int EMPTY_63 = 13;
engine::puzzles::Frames dragStart63();
// Places 13..20 read clockwise from the top left corner, and the kinds they want in the first
// arrangement; the others are its turns by two places.
inline constexpr int RING_63[8] = {13, 14, 15, 17, 20, 19, 18, 16};
inline constexpr char RING_KINDS_63[8] = {'A', 'B', 'B', 'B', 'A', 'A', 'C', 'A'};
// The kind each symbol belongs to: 'A', 'B', 'C', or 0 for none.
char kindOf63(int symbol);
bool dragGoal63(const engine::puzzles::Frames& f);

// The kit boards of puzzles 62, 63 and 82 as the level plays them (its rigs and the solver's
// catalog make them here).
engine::puzzles::SwapBoard makeSwapBoard62();
engine::puzzles::DragBoard makeDragBoard63();
engine::puzzles::TokenBoard makeTokenBoard82();

// Puzzle 81: the crane. Each bucket wants its own four pieces; a wrong piece clears its record.
// One bucket's record: which of its pieces it has received since it was last cleared, and
// whether it has been complete (kept until the puzzle starts again).
struct Bucket81 {
  int bucket = 1;
  std::vector<bool> got = std::vector<bool>(4, false);
  bool complete = false;
  void receive(int piece);
  // The piece that its record's place i stands for.
  int wanted(size_t i) const;
};

// {close-up, item}: the items lying on a close-up, taken there.
const std::vector<std::pair<int, int>>& lyingIn();
// {close-up, item}: the items each close-up draws lying on the pedestals and niches its picture
// shows beside its own, as `nb_obj<item>` till taken, each over a spot into where it is taken.
const std::vector<std::pair<int, int>>& lyingBeside();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level15
