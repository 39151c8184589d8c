#pragma once
// Level 11's content as tables: saved keys, item captions, examined items, the 31 drops and four
// socket targets, the gated buttons of main6, the view rows, puzzle clips, gates and boards, all in
// one description (`levelSpec`). Agamecontainer11 adds the island trap, the dial panel and the last
// chest.
#include <array>
#include <string>
#include <vector>

#include "engine/arms/close_up_spots.h"
#include "engine/arms/tap_sequence.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/views/view_tables.h"

namespace levels::level11 {

inline constexpr int LEVEL = 11;
inline constexpr int ITEM_COUNT = 41;
// Close-ups zoom1 to zoom69.
inline constexpr int CLOSE_UPS = 69;
// A filled socket target plays on this long after its last drop.
inline constexpr int SOCKET_COMPLETION_MS = 200;
// The ending scene follows the pick-up of the last item after this long.
inline constexpr int ENDING_DELAY_MS = 100;
// The failures of the island trap, kept as decimal text.
inline constexpr const char* TRAP_FAILURES_KEY = "gtrapcount1";
// The tick the art draws on Room 4 over the dial panel's place, shown once the panel is solved.
inline constexpr const char* DIALS_DONE_SEAL = "zoom15_done";

// Every Boolean key a new game clears and a Continue restores (absent reads false).
std::vector<std::string> booleanKeys();

// Caption of each item picture frame (index 0 is ""), as stored ("Symobl", "Whood piece").
const std::vector<std::string>& strInventoryObject();

// Items 3, 6, 11, 28 to 31, 32 and 37 open iner1 .. iner6 (all four symbols share iner4).
std::vector<engine::ExamineItem> examineItems();

// The drops in the order they are tried: single, stepped, lent; then the socket targets.
std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();

// The code locks (play label "a1", wheels "q", "slide", button `lock1`) and the press-in-order
// panels of zoom4 and zoom24 (one character compared per press, progress in `loadMc` ten frames a
// right press): each with its hint button (shown while the clue is set and the machine shut), the
// examined items it takes away and the items its clip hands out at its end.
using LockRow = engine::arms::CloseUpSpot;
using TapRow = engine::arms::CloseUpSpot;
const std::vector<LockRow>& lockRows();

// main6's four buttons that lead on only once the wood pieces are in (`i50_hit`); until then a
// press hides all four and shows the pressed one's waiting sign.
inline constexpr const char* GATE_FLAG = "i50_hit";
const std::vector<std::string>& gatedButtons();

// Scene each close-up's back button returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

const std::vector<TapRow>& tapRows();

// The dial panel of zoom15: the three settings of dials n1..n3 (four signs each) that light s1..s3,
// the flag each finding writes and the clue view that shows it.
struct DialCombination {
  std::array<int, 3> frames;
  const char* flag;
  int clueView;
};
inline constexpr int DIAL_SIGNS = 4;
const std::array<DialCombination, 3>& dialCombinations();

// Entry rows of the scenes and close-ups.
std::vector<engine::ViewRow> viewRows();
// {close-up, item}: the items lying on a close-up, taken there.
const std::vector<std::pair<int, int>>& lyingIn();
// {close-up, item}: the items each close-up draws lying on the pedestals and niches its picture
// shows beside its own, as `nb_obj<item>` till taken.
const std::vector<std::pair<int, int>>& lyingBeside();

// The close-ups whose last item moves the player on to another room at once, the room, and the words
// that room shows over itself on that arrival (what moved them there, unseen).
struct ArrivalNote {
  const char* clip;
  const char* room;
  const char* note;
};
inline constexpr std::array<ArrivalNote, 2> ARRIVAL_NOTES = {
    {{"puz11", "main4", "stars_note"}, {"puz29", "main6", "winch_note"}}};

// The island trap of main8: the grid (0 no tile, 99 the start cell, k the tile q<k>) and the three
// routes the button shows, each the tile names stepped on from the start cell.
inline constexpr int ISLAND_START = 99;
const std::array<std::array<int, 5>, 5>& islandGrid();
const std::array<std::string, 3>& islandRoutes();
// The man's frame for a step: ISLAND_TOP_DIRECTION .. ISLAND_DOWN_DIRECTION.
inline constexpr int ISLAND_TOP = 1, ISLAND_LEFT = 2, ISLAND_RIGHT = 3, ISLAND_DOWN = 4;
// The step rule: from the man's cell to tile `to`; 0 when not possible, else the direction. The
// differences are signed: a step up or to the left is as good as one down or to the right.
int islandStep(int from, int to);

// The skippable puzzles' boards: the turn boards' button k shifts group k's places, each picture to
// the next.
engine::puzzles::GroupLayout turnBoard65();
engine::puzzles::GroupLayout turnBoard68();
engine::puzzles::GroupLayout turnBoard69();
engine::puzzles::LinkedLayout tokenBoard66();
engine::puzzles::LinkedLayout tokenBoard67();
// The fewest presses each board needs from its start.
inline constexpr int MOVES_65 = 12, MOVES_67 = 11;

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level11
