#pragma once
// Level 8's content as tables: twelve scenes of a frozen crypt, 95 close-ups, 13 item views. Items
// travel from close-ups to drop targets and socket rows; fifteen code locks, two button panels
// and two dial sets open the way through five doors and the falling-stone trap of main5 to the
// ending on main10, all in one description (`levelSpec`). Agamecontainer8 adds the trap, the dials
// and the boards' own rules.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/hazard_cycle.h"
#include "engine/arms/hero_path.h"
#include "engine/arms/tap_sequence.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/state_board.h"
#include "engine/views/view_tables.h"

namespace levels::level08 {

inline constexpr int LEVEL = 8;
inline constexpr int SLOT_COUNT = 37;
inline constexpr int ITEM_COUNT = 44;

// Caption of each item picture frame (index 0 is "").
const std::vector<std::string>& strInventoryObject();
// The flag the pick-up of item picture F sets ("" for none).
std::string pickUpFlag(int item);

// Scene whose back button each close-up returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

// A spot of a close-up: its clip, what it is, and what its last frame hands out and takes out of
// the strip.
using SpotKind = engine::arms::CloseUpSpot::Kind;
using SpotRow = engine::arms::CloseUpSpot;
const std::vector<SpotRow>& spotRows();

// The carved codes that give a lock's code (close-up, lock): each bears the seal `clue_done` of a
// place done with once that lock is open, read again after, it looked like a clue still to use.
inline constexpr std::array<std::pair<int, int>, 6> SPENT_CODES = {
    {{51, 38}, {55, 53}, {56, 53}, {65, 72}, {74, 53}, {75, 53}}};
inline constexpr const char* SPENT_CODE_SEAL = "clue_done";
// The close-ups of things only there to dress their room (Room 1's and Room 3's small dial safes):
// a tap on the object, `plain<N>`, says so.
inline constexpr std::array<int, 2> PLAIN_VIEWS = {12, 35};
// Room 8's frozen niche says what melts it while it stands frozen: the tube board.
inline constexpr const char* MELT_SIGN = "melt60";
inline constexpr const char* MELTED = "puzzlesolved64";
// Under the ending's last line, which stays until the story ends: the way on, the skip button.
inline constexpr const char* GO_ON = "inpromo.goon";

// The two press-in-order panels: zoom50 (its clue puzzlesolved91) and zoom58.
engine::arms::TapSequence panel50();
engine::arms::TapSequence panel58();

// zoom42's five dials: the frames that make lock 38's clue; zoom59's dial: the positions to
// confirm in turn.
inline constexpr std::array<int, 5> DIALS42 = {3, 5, 2, 2, 4};
inline constexpr std::array<int, 6> CONFIRMS59 = {4, 1, 6, 2, 5, 8};
// One confirm of zoom59's dial at `position` with the lamps lit so far (index 1..8): the lamps
// after it, and whether the puzzle is solved.
struct Dial59 {
  std::array<bool, 9> lit{};
  bool solved = false;
  void confirm(int position);
};

// Entry rows of the scenes and close-ups (item views are labels of the controller).
std::vector<engine::ViewRow> viewRows();

// The falling-stone trap of main5: the hero walks stands s1..s4, one press of its button a walk;
// in the hero's frames of each walk two stones strike him (tested every 100 ms and as it starts).
engine::arms::HeroPath stonePath();
// Stones 4..6 (their clip "mc2") wait their pause on frame 1, fall once and start over.
std::vector<engine::arms::HazardCycle> stoneCycles();

// Puzzle 61: sixteen cells, pieces of kinds 1..7, frame 8 empty; the one-way link 6 -> 7.
struct TokenBoard61 {
  engine::puzzles::Frames start, goal;  // goal: 0 where the cell does not matter
  engine::puzzles::Links links;
  int emptyFrame;
};
TokenBoard61 tokenBoard61();
inline constexpr int MOVES_61 = 32;
// A lower bound of the moves left: each piece with a target cell still has to travel the links
// to it (one link a move), whatever else stands in the way, and a piece of kind 1 standing on a
// target cell has to move off it.
int movesLeftAtLeast61(const engine::puzzles::Frames& frames);

// Puzzle 62: the ball feeder. Positions q1..q7 turn every 1500 ms; six columns of three cells
// take the colour shown at their own position.
struct Feeder62 {
  static constexpr int EMPTY = 5;
  std::array<int, 7> feed{};                    // q1..q7
  std::array<std::array<int, 3>, 6> columns{};  // filling order: first, second, third
  void restart();
  void turn();
  bool drop(int column);  // false when the column is full
  bool solved() const;
  // Cell clip (q8..q25) of column c's k-th filled place.
  static int cellOf(int column, int k) { return 8 + 3 * column - k; }
};
// The board of the close-up: q1..q25 show it, buttons btn1..btn6 drop into their columns.
engine::puzzles::StateShape<Feeder62> feederShape62();
inline constexpr int FEEDER_MS = 1500;

// Puzzle 64: four tubes of four slots (frame 1 a ball worth 5, 2 a ball worth 10, 3 empty) on a
// turntable. Pours go from tube 1 into 4 and from 2 into 3; the knob moves every tube one place on.
struct Tubes64 {
  static constexpr int EMPTY = 3;
  std::array<std::array<int, 4>, 4> tubes{};  // slot frames, slot 4 the bottom
  void restart();
  void pour(int tube);  // 1 or 2; the others pour nothing
  void turn();
  std::array<int, 4> sums(const std::array<int, 4>& values = {0, 5, 10, 0}) const;
  bool solved() const;
};
// The board of the close-up: the tubes q1..q4 (cells, which glide as the table turns), their slots
// q<t>.a1..a16 shown after them; controls 1 and 2 the pour buttons q1.btn1 and q2.btn2, 3 the knob n1.
engine::puzzles::StateShape<Tubes64> tubeShape64();
bool tubesSolved64(const engine::puzzles::Frames& frames);  // the goal on those frames
inline constexpr int MOVES_64 = 10;
// The slot values the package's frame labels carry: frame f of a slot is labelled "v<value>".
inline constexpr std::array<int, 4> SLOT_VALUES = {0, 5, 10, 0};
// The totals of the tubes' balls, left to right, that solve the board; its art writes each under
// its tube (`total<t>` of the board's symbol).
inline constexpr std::array<int, 4> TUBE_TOTALS64 = {15, 30, 15, 10};

// Every flag the tables set or test.
std::vector<std::string> booleanKeys();

// The saved count of the falling-stone trap's failures.
inline constexpr const char* TRAP_FAILURES_KEY = "gtrapcount1";

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level08
