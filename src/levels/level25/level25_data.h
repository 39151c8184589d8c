#pragma once
// Level 25, the last level, as one description (`levelSpec`): nine scenes, the finale main10 and
// the leaving scene main11, 64 close-ups, five skippable puzzles with their routers zoom70..zoom74,
// the final view zoom75, seven item views, fourteen code locks, two press panels, the drops and
// sockets. What is the level's own code (the scorpion, the finale, the dial of zoom22) is its
// class's.
#include <string>
#include <vector>

#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/state_board.h"
#include "engine/puzzles/token_board.h"
#include "engine/views/view_tables.h"
#include "levels/level_machines.h"

namespace levels::level25 {

inline constexpr int LEVEL = 25;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int ITEM_COUNT = 53;
inline constexpr int GEM = 1;  // the Gemstone, in slot 1 at every start of play until the finale takes it
// Room 7's offerings: the items of its five hollows zoom56..zoom60, whose drops lead back to the room
// and open nothing; only zoom61's Symbol begins the finale.
inline const std::vector<int> OFFERINGS = {40, 48, 49, 50, 51};
// The finale's drop of the Gemstone (saved): the gem is used for good.
inline constexpr const char* GEM_GIVEN = "i53_hit";

// Caption of each item picture frame (index 0 is "").
const std::vector<std::string>& strInventoryObject();

// The scene a close-up returns to ("" for a label that is no close-up of a scene).
std::string sceneOf(const std::string& closeUp);

// A skippable puzzle on close-up `puzzle` as its router sees it: the router's label, the puzzle's
// solved flag, the gate it then leads to and the scene it leads to otherwise; then the puzzle's
// panel number, video, hint button and clue toggle, and the gate's flag, rewards and hot-spot.
struct Router {
  int z, puzzle;
  const char* solved;
  int gate, scene;
  int k, video, hint;
  bool clue;
  const char* gateFlag;
  std::vector<int> rewards;
  const char* hotSpot;
};
const std::vector<Router>& routers();
// The condition that every reward of router `r`'s gate is taken: the gate is done with only then,
// though it stands open from its board's solving.
std::string gateEmptied(const Router& r);

// The item views that gather pieces: iner<view> shows each piece found; all found, it sets
// i<all>_hit and stands on its folded paper, where a press reads the clue i<clue>_hit of lock
// zoom<lock>. Once complete, the strip keeps the first piece alone for the set.
struct Gathering {
  int view, all, clue, lock;
  std::vector<int> pieces;
};
const std::vector<Gathering>& gatherings();
// The condition that every piece of `g` is taken.
std::string gathered(const Gathering& g);
// The pieces after the first, taken out of the strip once their set is complete.
std::vector<engine::Reconsume> gatheredPieces();

// zoom22's dial: the positions of r1 (1..6) each confirmed with z1, in order.
inline const std::vector<int> DIAL_CODE = {2, 5, 6, 3, 4};
// The finale's six symbols of stop "a5", in order.
inline const std::vector<std::string> FINALE_SYMBOLS = {"q1", "q2", "q3", "q4", "q5", "q6"};
inline constexpr int FINALE_SYMBOL_COUNT = 17;

// The node board of zoom66: 23 nodes, seven pieces (frames 1..7), 8 empty.
engine::puzzles::LinkedLayout nodeBoard66();
engine::puzzles::TokenBoard::Options nodeOptions66();
// The sliding tiles of zoom68: thirteen places, picture 13 the blank.
engine::puzzles::LinkedLayout tileBoard68();
// The box pushing of zoom67: 48 cells, eight to a row, numbered row by row; frame 1 a box, 2 floor.
// The moves' model marks the cell of the beetle `bug` with frame 3; on the close-up that cell shows
// floor and `bug` stands on it. Directions 1..4 (buttons n1..n4) are up, right, down, left: the
// beetle steps onto floor, or pushes one box onto the floor beyond it.
inline constexpr int BOX_BEETLE_FRAME = 3;
// The moves once the beetle is pressed: the solver's model.
engine::puzzles::DirectionBoard makeBoxBoard67();
// The close-up's board: the directions (buttons 1..4) move nothing until `bug` (button 5) has been
// pressed; a new board (each entry, each reset) waits for that press again. Moves are instant.
struct Boxes67 {
  engine::puzzles::DirectionBoard moves = makeBoxBoard67();
  bool picked = false;
};
inline constexpr int BOX_BUG_BUTTON = 5;
engine::puzzles::StateShape<Boxes67> boxShape67();
// A press of button k as the close-up takes it, its change shown at once (for replays off screen).
engine::puzzles::Pressed pressBoxes67(engine::puzzles::StateBoard<Boxes67>& b, int k);
// The timed cells of the exit slide's track and the frames of `ch` that open each.
struct ExitWindow {
  int cell, from, to;
};
const std::vector<ExitWindow>& exitWindows();
// The exit slide of zoom69: a track of 22 cells; 1 the main piece, 2 and 3 the others, 4 empty.
// Some cells of the track are timed: the frames of `ch` open each. Whether a piece may move from `from` to
// `to` while `ch` shows `chFrame` (0: the solver's model, every window open): onto an empty cell, freely
// while no timed cell holds a piece, else only in a window of an occupied timed cell.
bool exitMoveAllowed(const engine::puzzles::Board& b, int to, int chFrame);
// Why a press started the track afresh: the track does not go that way (it turns there), a piece
// stands on the cell that way, or the way was free but no occupied orange cell's window was open.
enum class Refusal { NoWay, Blocked, NotNow };
Refusal refusalOf(const engine::puzzles::DirectionBoard& b, int cell, int direction);
// `refused` is told of each press that starts the track afresh, and why.
engine::puzzles::DirectionBoard makeExitBoard69(std::function<int()> chFrame,
                                                std::function<void(Refusal)> refused = {});

// Entry rows of the scenes, close-ups, routers, the final view and the item views.
std::vector<engine::ViewRow> viewRows();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level25
