#pragma once
// Level 24, the crypt of statues, as one description (`levelSpec`): ten scenes (main5 the needle
// trap, main8 the ending cut-scene), 76 close-ups, six item views, fourteen code locks, four press
// panels, the drops and sockets, five skippable puzzles and both challenges. What is the level's
// own code (the needle trap, the items that serve twice) is its class's.
#include <string>
#include <vector>

#include "engine/level_description.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/views/view_tables.h"
#include "levels/level_machines.h"

namespace levels::level24 {

inline constexpr int LEVEL = 24;
inline constexpr int SLOT_COUNT = 34;
inline constexpr int ITEM_COUNT = 46;
// The caption of the items no place takes.
inline constexpr const char* KEEPSAKE = "Keepsake (not needed)";
inline constexpr int TIMED_SECONDS = 300;
inline constexpr int MOVE_LIMIT = 20;

// Caption of each item picture frame (index 0 is ""), trailing blanks as stored.
const std::vector<std::string>& strInventoryObject();

// The scene a close-up returns to ("" for a label that is no close-up).
std::string sceneOf(const std::string& closeUp);

// The lock of puz10's stage "s2".
engine::arms::CodeLock stagedLock10();

// The subtitle cues of the ending: the frame each cue runs on (cue k shows txt<k>).
const std::vector<int>& endingCueFrames();

// zoom91's ring: twelve pictures on a ring of twelve places, four sectors of three places
// (sector k is opened by the clip's n<k> and shown by its a<k>). The clip's n5 turns the whole ring
// one place on; any two places of the sectors opened exchange their pictures, a first pick waiting
// over turns.
engine::puzzles::RotationGroups makeSectorRing91();
// The places of sectors 1..4.
const std::vector<std::vector<int>>& sectors91();

// zoom92's maze: four blocks from the corners to the centre square, one cell per press along the
// passages (up, right, down, left), only into empty cells.
engine::puzzles::StepLayout mazeBoard92();
engine::puzzles::DirectionBoard makeMazeBoard92();

// zoom93's board: twelve tiles of four colours in four rows of three; n1..n4 turn the rows
// towards their third place, n5..n7 the columns 3, 2, 1 towards their bottom.
engine::puzzles::GroupLayout turnBoard93();

// zoom94's rings: pieces 1..24 on three rings of eight (n1..n3 turn them forward by one place)
// and three bridges of two places (n4..n6 exchange their ends).
engine::puzzles::GroupLayout ringBoard94();

// Entry rows of the scenes, close-ups and item views.
std::vector<engine::ViewRow> viewRows();

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level24
