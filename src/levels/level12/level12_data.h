#pragma once
// Level 12's content as tables: nine scenes of a sunken temple, 63 close-ups, eleven item views.
// Items travel from close-ups to drop targets and socket rows; fifteen code locks and four tap
// panels open the way through seven doors, the sling-shot trap of main3 and the beach trap of
// main6 to the story on main9, all in one description (`levelSpec`). Agamecontainer12 adds the two
// traps.
#include <string>
#include <vector>

#include "engine/arms/close_up_spots.h"
#include "engine/arms/hazard_cycle.h"
#include "engine/arms/hero_path.h"
#include "engine/arms/tap_sequence.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/state_board.h"
#include "engine/views/view_tables.h"

namespace levels::level12 {

inline constexpr int LEVEL = 12;
inline constexpr int ITEM_COUNT = 46;

// Caption of each item picture frame (index 0 is "").
const std::vector<std::string>& strInventoryObject();

// Scene whose back button each close-up returns to ("" for labels that are no close-up).
std::string sceneOf(const std::string& closeUp);

std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();

// The close-ups whose clip `puz<n>` is a puzzle: what solves it, what its last frame takes out of
// the strip and hands out.
using SpotKind = engine::arms::CloseUpSpot::Kind;
using SpotRow = engine::arms::CloseUpSpot;
const std::vector<SpotRow>& spotRows();

// The gates in front of the skippable puzzles (zoom11's diamond plate is a gate of its own).
struct GateRow {
  int n = 0;         // gate close-up and clip
  int puzzle = 0;    // skippable puzzle 61..66
  std::string gate;  // the gate flag
  std::vector<int> rewards;
  std::vector<int> useUp;
};
const std::vector<GateRow>& gateRows();

// The boards of the skippable puzzles.
engine::puzzles::LinkedLayout slideBoard61();  // one hole (picture 6)
engine::puzzles::GroupLayout ringBoard62();
engine::puzzles::GroupLayout ringBoard63();   // rings 1..3 above the selector, 4..6 below
inline constexpr double COLUMN_DX_63 = 85.1;  // the columns' spacing, which the selector slides by
inline constexpr int START_COLUMN_63 = 1;     // where the art puts the selector
// Puzzle 63 as its four buttons play it: n1 and n2 slide the selector one column towards larger or
// smaller x (never past the ends), n3 and n4 turn the selected column's ring above or below it.
struct ColumnBoard63 {
  engine::puzzles::RotationGroups rings;
  int column = START_COLUMN_63;
  ColumnBoard63();
  // False when the press moved nothing (the selector at its end, an unknown button).
  bool press(int button);
};
// The board of the close-up: rings q1..q14; the buttons are its controls n1..n4.
engine::puzzles::StateShape<ColumnBoard63> columnShape63();
// The column the art shows the selector at.
int selectorColumn63(engine::LevelApi& api);
engine::puzzles::GroupLayout ringBoard64();
engine::puzzles::LinkedLayout tokenBoard65();  // two holes (picture 8)
engine::puzzles::GroupLayout ringBoard66();
inline constexpr int MOVES_61 = 13;  // the fewest moves of puzzle 61, the move challenge's limit

// Room 1's places that hold nothing and take nothing: its boards' bare niches (the boards are
// entered through their gates) and the rope and sand on its floor. A tap on one says so.
inline constexpr const char* PLAIN_1[4] = {"plain61", "plain62", "plainrope", "plainsand"};

// Entry rows of the scenes, close-ups and item views.
std::vector<engine::ViewRow> viewRows();

// The sling-shot trap: the pot each pot must follow (0: none), and the aiming label of each pot.
inline constexpr int POT_AFTER[6] = {0, 4, 3, 0, 0, 0};
inline constexpr const char* AIM_LABEL[6] = {"", "s4", "s2", "s5", "s3", "s6"};
inline constexpr int SHOT_MS = 600;
// The sling trap's spikes spk1..spk3 wait their pause on frame 1 and rise again.
std::vector<engine::arms::HazardCycle> spikeCycles();
// The beach trap of main6: the hero's seven jumps over stands s1..s8, each with its due button of
// btn1 and btn2; the fish strike him in the frames of jumps 3, 5 and 7 (tested 300 ms after each
// press). The fish leap after their pause on frame 1 and after their last.
engine::arms::HeroPath beachPath();
std::vector<engine::arms::HazardCycle> fishCycles();

// The story's subtitle frames: at each the subtitle `txt` of that stretch of the story turns to the
// language shown.
inline constexpr int STORY_CUES[19] = {3,    286,  320,  360,  706,  899,  1142, 1169, 1201, 1324,
                                       1493, 1751, 1890, 2081, 2311, 2500, 2741, 3074, 3154};

// Every flag the tables set or test, and every flag the record holds.
std::vector<std::string> booleanKeys();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level12
