#pragma once
// Level 4's content as tables: the temple of nine halls and the spike corridor. Items travel from
// close-ups to sockets and drop targets; fourteen code locks, three tap pads, five passages and
// five gates to skippable puzzles lead from main1 to the ending story on main10, all in one
// description (`levelSpec`). The trap, the wheels of zoom1 and the boards' own rules are
// Agamecontainer4's code.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/hazard_cycle.h"
#include "engine/arms/tap_sequence.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/state_board.h"
#include "engine/views/view_tables.h"

namespace levels::level04 {

inline constexpr int LEVEL = 4;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int ITEM_COUNT = 44;

// Scene whose back button each close-up returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

// The code locks and tap pads of the close-ups.
const std::vector<engine::arms::CloseUpLock>& lockRows();
const std::vector<engine::arms::CloseUpTaps>& tapRows();
// Room 7's lock altar on its close-up: its sign while it waits for its tile, its Open button faded
// till the tile is in and its code's painting seen.
void showAltarWaiting(engine::LevelApi& api);

// The clue of zoom29's lock: the paper of item 15 read and the four tablets of main3 seen.
extern const char* const I34;

// Entry rows of the scenes and close-ups.
std::vector<engine::ViewRow> viewRows();

// The spike corridor: cell reached from each cell (1..10) by the arrows n1..n4, 0 for a wall.
const std::array<std::array<int, 4>, 11>& trapMoves();
inline constexpr int TRAP_START = 9;
inline constexpr int TRAP_EXIT = 10;
inline constexpr int SPIKE_REST = 25;
// The spikes q1..q8: each waits on frame 1 before it rises and on its resting frame, then after its
// last frame goes back to frame 1 (spike 3 plays on from frame 2 at once).
const std::vector<engine::arms::HazardCycle>& spikeCycles();
// The corridor as a board: the token (frame 2) on cells a1..a10 from TRAP_START, steered by the
// arrows alone; the exit is its goal.
engine::puzzles::BoardRig corridorBoard(engine::LevelApi& api);

// Boards of the skippable puzzles, with a way through each that the tests play.
struct GraphBoard {
  engine::puzzles::Frames start, goal;
  engine::puzzles::Links links;
  int emptyFrame;
  std::vector<int> solution;  // places pressed
};
GraphBoard slideBoard67();  // one empty place on a graph of seven
GraphBoard tokenBoard70();  // tokens moved along a lane into bays (press token, then target)
GraphBoard swapBoard69();   // neighbours swapped (press one, then the other); goal by row sets, its
                            // `goal` one arrangement of them
// Puzzle 69's goal: the pictures each row of four must hold, in any order.
const std::vector<std::vector<int>>& rowSets69();
bool rowSetsHold69(const engine::puzzles::Frames& frames);
inline constexpr int MOVES_67 = 11;
// The plain close-ups, whose object holds nothing and takes nothing: a tap on it says so (the
// package draws the sign of each, plain<N>_waiting).
inline constexpr std::array<int, 2> PLAIN_VIEWS = {34, 66};
// The things that dress the rooms (jars, fallen sun discs), each a hot-spot of its scene that says at
// a tap that it is only decoration (the package draws the sign of each, <name>_waiting).
struct Decoration {
  int scene;
  const char* name;
};
const std::vector<Decoration>& decorations();
// The close-ups where an item lies, with the item: once it is taken, a tap on its object says that
// nothing more lies there (the package's empty<N> and its sign).
const std::vector<std::pair<int, int>>& lyingItems();

// Puzzle 68: sixteen tiles in two rings; pairs of equal values cleared in the order 1 to 8.
struct RingBoard68 {
  engine::puzzles::Frames start;
  std::vector<std::vector<int>> rings;  // tile numbers, in the order a turn passes pictures on
};
RingBoard68 ringBoard68();
inline constexpr int CLEARED_68 = 9;
// Its rules, shared by the close-up and the tests: a turn passes every picture of a ring to the
// next tile of its list; a press on tile k clears k and k + 1 when both show the value due (the
// presses so far plus one), else everything starts again. Tile 16 has no partner: a wrong press.
struct Rings68 {
  engine::puzzles::Frames tiles;
  int presses = 0;
  void restart();
  bool turn(int ring);   // false for no such ring
  bool press(int tile);  // true when the pair was cleared
  int due() const { return presses + 1; }
  bool solved() const;
};
// The board of the close-up: tiles q1..q16, ring buttons n1 and n2.
engine::puzzles::StateShape<Rings68> ringShape68();

// Puzzle 71: the markers next to each card (compared with targets s0, s1, s2) and the sixteen
// target triples in the order they are shown. The values are the markers' frame labels.
const std::vector<std::array<int, 3>>& cardMarkers71();  // card 1..16 -> marker clip numbers
const std::vector<std::array<int, 3>>& targets71();      // 16 triples of frame numbers
// The marker frames the art gives each marker clip q17..q28 (index 0 = q17).
const std::vector<int>& markerFrames71();
// Its play: a press on a card not yet taken selects it, shown picked at once (any press while one is
// selected clears the selection); the check (button 1, glowbtn) takes the selected card when
// `matches` says its markers show the targets now shown, and starts everything again when they do
// not.
// A card's frames: 1 open, 2 taken, CARD_PICKED_71 selected.
inline constexpr int CARD_PICKED_71 = 3;
struct Cards71 {
  std::array<bool, 16> taken{};
  int matched = 0;
  int selected = 0;
};
engine::puzzles::StateShape<Cards71> cardShape71(std::function<bool(int card)> matches);

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level04
