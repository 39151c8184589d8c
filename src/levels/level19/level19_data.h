#pragma once
// Level 19's content as tables: ten rooms of a sunken crypt, 81 close-ups with their code locks,
// press-in-order panels, step clips and gates, nine item views, five skippable puzzles (two of them
// carrying the challenges), the jump trap of main6 and the ending story of main8, in one
// description (`levelSpec`). The trap, the step clips that lead on by code and the endings are the
// level's own (Agamecontainer19).
#include <array>
#include <utility>

#include "engine/level_description.h"
#include "engine/puzzles/direction_board.h"
#include "levels/level_kit.h"

namespace levels::level19 {

inline constexpr int LEVEL = 19;
inline constexpr int SLOT_COUNT = 34;
// Item 46 (taken on zoom73) has a picture but no caption: its entry is "".
inline constexpr int ITEM_COUNT = 46;

// The jump trap of main6: the clip, its counters, the man's stands a1..a5 and four hazards.
inline constexpr const char* TRAP = "trap2";
inline constexpr const char* TRAP_FAILURES = "gtrapcount3";
// The stick, which goes in on main5 only.
inline constexpr int STICK = 45;
// main5's doorway from main3, which says for a moment, on the arrival that zoom91's solve or skip
// moves the player on to, that its door opened.
inline constexpr const char* CAME_THROUGH = "main5_camethrough";
inline constexpr int CAME_THROUGH_MS = 3000;
// The gates whose first opening moves the player on by code, the flag that marks it done, and the
// doorway sign ({label, sign}) the arrival shows: main5's from main3, main6's from main5.
struct LeadOn {
  const char* gate;
  const char* flag;
  std::pair<const char*, const char*> sign;
};
inline constexpr std::array<LeadOn, 2> LEADS_ON = {{{"puz24", "puzzlesolved23", {"main5", CAME_THROUGH}},
                                                    {"puz48", "puzzlesolved37", {"main6", "main6_camethrough"}}}};
// The words over the trap's far doorway, shown from a pass or a skip until the move into main7.
inline constexpr const char* TRAP_WAY_ON = "main6_toroom7";
// main3's doorway back to Room 2, which says, on the arrival zoom10's solve moves the player on to,
// that Room 2's eye panel (zoom76) still holds a code unseen, while it does: its sight sets
// puzzlesolved<CLUE_LEFT_SEEN>.
// The same doorway's words that the pad's move brought the player through, shown on that arrival
// for CAME_THROUGH_MS (over CLUE_LEFT's when both show).
inline constexpr const char* PAD_CAME_THROUGH = "main3_camethrough";
inline constexpr const char* CLUE_LEFT = "main3_clueleft";
inline constexpr int CLUE_LEFT_MS = 6000;
inline constexpr int CLUE_LEFT_SEEN = 96;
// The seal on Room 1's wall code once the lock it opens (zoom3's) is open: read again, the open
// lock's code looked like a clue still to use.
inline constexpr const char* WALL_CODE_DONE = "code3_done";
inline constexpr int WALL_CODE_LOCK = 3;

// The eye scroll's view (iner6), whose code Room 2's eye disc gives too: the seal of a place done
// with on it while the lock it opens (zoom41's) is open.
inline constexpr const char* SECOND_CLUE_VIEW = "iner6";
inline constexpr const char* SECOND_CLUE_DONE = "cp6_done";
inline constexpr int SECOND_CLUE_LOCK = 41;

// The press panel whose progress bar goes once it is solved: it stood full over the chest it
// opens.
inline constexpr int PROGRESS_GOES = 10;
// The close-ups whose object holds nothing and takes nothing (Room 3's dark star wheel, the trap's
// sun, Room 9's leaf): each object's place `plain<N>` answers a tap with its sign.
inline constexpr std::array<int, 3> PLAIN = {24, 39, 71};
// The boards played behind a ball door elsewhere, each by the scene that shows its screen: the
// screen's place `board<N>` answers a tap with the door's room.
inline constexpr std::array<std::pair<const char*, int>, 2> DOOR_BOARDS = {{{"main5", 93}, {"main7", 94}}};
// The gates on their own close-ups (puz<N> on zoom<N>): shut, a tap on one says which board opens it
// and where that is played (`puz<N>_waiting`).
inline constexpr std::array<int, 4> SHUT_GATES = {47, 54, 58, 63};
// The wave carving of zoom46, a clue seen and nothing else: its place `wave46` says so at a tap.
inline constexpr int WAVE = 46;
// The sign of zoom73's stone (item 46), which nothing uses, shown while the stone lies there.
inline constexpr const char* UNUSED_STONE = "stone46_unused";

// The ending story's subtitle cues: the frame of `promo` at which `txt<k>` shows.
const std::vector<int>& storyCues();

// Caption of each item picture frame (index 0 is ""), trailing blanks as the record stores them.
const std::vector<std::string>& strInventoryObject();

// Scene whose back button a close-up returns to ("" for a label that is no close-up).
std::string sceneOf(const std::string& closeUp);

std::vector<engine::SocketTarget> socketTargets();

// The fifteen code locks (wheels q1.., lock button lock1).
const std::vector<LockRow>& lockRows();
// The two panels armed on their clip's first frame (zoom10, zoom13, zoom20).
const std::vector<TapRow>& tapRows();

// zoom91's board: 25 nodes of a 5 by 5 grid whose rows run one way and back, fifteen tokens of a
// first colour (frame 1), nine of a second (2) and one empty node (3); a tapped token slides into
// the empty neighbour. The goal holds the second colour on both diagonals (zeros elsewhere).
engine::puzzles::LinkedLayout slideBoard91();
inline constexpr int FEWEST_91 = 47;

// zoom92's six nodes and zoom95's eight (a tree): a token pressed, then an empty node linked to
// it, moves there; the goal fixes every node.
engine::puzzles::LinkedLayout tokenBoard92();
engine::puzzles::LinkedLayout tokenBoard95();
inline constexpr int FEWEST_92 = 5;
inline constexpr int FEWEST_95 = 18;

// Every Boolean key of the record.
std::vector<std::string> booleanKeys();

std::vector<engine::ViewRow> viewRows();

engine::LevelSpec levelSpec();

// zoom94: two tokens on 24 cells a1..a24 (frame 1 a token, 2 the goal token, 3 empty) joined by
// a step table (up, right, down, left; 0 none); a picked token offers arrows n1..n4 toward empty
// neighbours and slides the chosen way a cell every 300 ms until the next cell is missing or taken.
// Solved once the goal token stands on cell 11.
const std::vector<std::vector<int>>& steps94();
engine::puzzles::DirectionBoard arrowBoard94();
inline constexpr int CELLS_94 = 24;
inline constexpr int EMPTY_94 = 3;
inline constexpr int GOAL_CELL_94 = 11;
inline constexpr const char* SOLVED_94 = "puzzlesolved88";
// Each cell's place on the drawn grid of 8 columns and 5 rows (from 0); the art takes it from the
// description (artTables).
const std::vector<std::pair<int, int>>& grid94();

// zoom93, the claw: ten tiles q1..q10 of three kinds (frames 1 to 3) in a row under the claw
// `scorp`, whose slots q11 (left) and q12 (right) hold a piece each. The arrows l1 and l2 step the
// claw a stop to the left or the right (55 px) until the board's marker hit1 or hit2 touches it; a
// tap on the claw drops it and each of its grips, scorp.hit1 and scorp.hit2, trades its slot's
// piece with the tile under it. The art lays the tiles one stop apart, so that at stop s (0 at
// home, on the left) the grips lie over tiles s + 1 and s + 2. Solved when the row reads 1, 1, 1,
// 1, 3, 3, 2, 2, 2, 2; pieces are only traded, so the other two of the third kind sit in the claw.
inline constexpr int TILES_93 = 10;
inline constexpr int STOPS_93 = 9;
inline constexpr int FEWEST_93 = 27;  // presses from the start layout at the fewest
inline constexpr const char* SOLVED_93 = "puzzlesolved86";
// The claw's places in the puzzle clip's coordinates: home (raised) and dropped, and one step.
struct ClawGeometry93 {
  double homeX = -222.6, upY = 111.95, downY = 26, step = 55;
};
inline constexpr ClawGeometry93 CLAW_93{};
struct Claw93 {
  std::array<int, TILES_93 + 2> pieces{};  // q1..q10, then the slots q11 and q12
  int stop = 0;
  bool solved() const;
  bool operator==(const Claw93&) const = default;
};
// The controls: l1 a step left, l2 a step right, scorp the drop.
enum class Press93 { Left = 1, Right = 2, Drop = 3 };
inline constexpr const char* CONTROLS_93[3] = {"l1", "l2", "scorp"};
Claw93 clawStart93();
// One press; false when it does nothing (a step against the end of the travel).
bool pressClaw93(Claw93& c, Press93 p);

}  // namespace levels::level19
