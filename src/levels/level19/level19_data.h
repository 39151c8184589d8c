#pragma once
// Level 19's content as tables: ten rooms of a sunken crypt, 81 close-ups with their code locks,
// press-in-order panels, step clips and gates, nine item views, five skippable puzzles (two of them
// carrying the challenges), the jump trap of main6 and the ending story of main8, in one
// description (`levelSpec`). The trap, the step clips that lead on by code and the endings are the
// level's own (Agamecontainer19).
#include <string>
#include <vector>

#include "engine/arms/machine_rows.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/board_view.h"
#include "engine/views/view_tables.h"

namespace levels::level19 {

inline constexpr int LEVEL = 19;
inline constexpr int SLOT_COUNT = 34;
// Item 46 (taken on zoom73) has a picture but no caption: its entry is "".
inline constexpr int ITEM_COUNT = 46;
inline constexpr int TIMED_SECONDS = 120;
inline constexpr int MOVE_LIMIT = 12;

// The jump trap of main6: the clip, its counters, the man's stands a1..a5 and four hazards.
inline constexpr const char* TRAP = "trap2";
inline constexpr const char* TRAP_FAILURES = "gtrapcount3";
inline constexpr int HAZARDS = 4;
inline constexpr int JUMP_MS = 810;   // a jump's flight, input off
inline constexpr int POLL_MS = 3;     // the hit poll
inline constexpr int PASS_MS = 1000;  // pass or skip to main7

// The ending story's subtitle cues: the frame of `promo` at which `txt<k>` shows.
const std::vector<int>& storyCues();
inline constexpr int STORY_FRAMES = 1100;

// Caption of each item picture frame (index 0 is ""), trailing blanks as the record stores them.
const std::vector<std::string>& strInventoryObject();

// Scene whose back button a close-up returns to ("" for a label that is no close-up).
std::string sceneOf(const std::string& closeUp);

std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();
std::vector<engine::ExamineItem> examineItems();

using LockRow = engine::arms::CloseUpLock;
using TapRow = engine::arms::CloseUpTaps;
// The fifteen code locks (wheels q1.., lock button lock1).
const std::vector<LockRow>& lockRows();
// The two panels armed on their clip's first frame (zoom10, zoom13, zoom20).
const std::vector<TapRow>& tapRows();

// The five skippable puzzles: panel, close-up, solved flag, return target, gate flag, video.
struct SkipRow {
  int k;
  int zoom;
  std::string solved, destination, gateFlag;
  int video;
};
const std::vector<SkipRow>& skipRows();

// zoom91's board: 25 nodes of a 5 by 5 grid whose rows run one way and back, fifteen tokens of a
// first colour (frame 1), nine of a second (2) and one empty node (3); a tapped token slides into
// the empty neighbour. The goal holds the second colour on both diagonals (zeros elsewhere).
engine::puzzles::LinkedLayout slideBoard91();
engine::puzzles::BoardStyle slideStyle91();
inline constexpr int FEWEST_91 = 47;

// zoom92's six nodes and zoom95's eight (a tree): a token pressed, then an empty node linked to
// it, moves there; the goal fixes every node.
engine::puzzles::LinkedLayout tokenBoard92();
engine::puzzles::LinkedLayout tokenBoard95();
engine::puzzles::BoardStyle tokenStyle();
inline constexpr int FEWEST_92 = 5;
inline constexpr int FEWEST_95 = 18;

// Every Boolean key of the record.
std::vector<std::string> booleanKeys();

std::vector<engine::ViewRow> viewRows();

engine::LevelSpec levelSpec();

}  // namespace levels::level19
