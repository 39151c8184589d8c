#pragma once
// Level 5 as one description (`levelSpec`): saved keys, item captions, examined items, drops and
// sockets, view rows, puzzle clips, gates, boards and the ending story. It has no class of its own:
// the engine applies the description, and the few ends of its own (the one-time jumps, the clues
// made of two flags, the ending on zoom60) are steps of its clips.
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/tap_sequence.h"
#include "engine/level_description.h"
#include "engine/puzzles/board.h"
#include "engine/puzzles/board_view.h"
#include "engine/views/view_tables.h"

namespace levels::level05 {

inline constexpr int LEVEL = 5;
inline constexpr int SLOT_COUNT = 34;
inline constexpr int ITEM_COUNT = 40;
inline constexpr int TIMED_CHALLENGE_SECONDS = 120;
inline constexpr int MOVE_CHALLENGE_MOVES = 11;
// A press-in-order panel's stone pressed wrong, or before its clue, stays down this long.
inline constexpr int PRESS_SHOWN_MS = 600;
// A filled socket group starts its target this long after the last drop.
inline constexpr int SOCKET_COMPLETION_MS = 300;

// Every Boolean key a new game clears and a Continue restores (absent reads false).
std::vector<std::string> booleanKeys();

// Caption of each item picture frame (index 0 is ""), one per item from 1 to 40.
const std::vector<std::string>& strInventoryObject();

std::vector<engine::ExamineItem> examineItems();
// Item 28 leaves the strip for good once item 29 is taken.
std::vector<engine::Reconsume> reconsumed();

std::vector<engine::DropRule> dropRules();
std::vector<engine::SocketTarget> socketTargets();

// The three boards whose buttons turn groups of pieces: puz92 (the move challenge), puz93, puz94.
// Each group is button n<k>'s pieces, in the order they pass pictures on.
engine::puzzles::GroupLayout rotationBoard(int puzzle);

// The boards whose pieces move into an empty place: the tokens of puz91 and the tiles of puz95.
engine::puzzles::LinkedLayout tokenBoard91();
engine::puzzles::LinkedLayout slidingTiles95();
// How they look: the token board selects with a white glow and waits 200 ms before its 0.5 s
// glides; the sliding tiles glide at once and are tested 100 ms after each move.
engine::puzzles::BoardStyle tokenStyle91();
engine::puzzles::BoardStyle tileStyle95();

// Scene whose back button a close-up returns to ("" for a label that is no close-up); the
// skippable puzzles return to theirs ("zoom95" to the item view "iner5").
std::string sceneOf(const std::string& closeUp);

// The code locks and press-in-order panels of the close-ups.
using LockRow = engine::arms::CloseUpLock;
using TapRow = engine::arms::CloseUpTaps;
const std::vector<LockRow>& lockRows();
const std::vector<TapRow>& tapRows();

// Clips a dropped item or a filled socket group plays: the close-up, the flag that shows them
// played, the hint button their end hides and the items they hand out.
struct PlayedRow {
  int n;
  std::string flag, hint;
  std::vector<int> rewards;
};
const std::vector<PlayedRow>& playedRows();

// The one-time moves a clip's end makes from its close-up: guard flag, delay, scene.
struct JumpRow {
  int n;
  std::string guard;
  int delayMs;
  std::string to;
};
const std::vector<JumpRow>& jumpRows();

// The five skippable puzzles: panel number, close-up, solved flag, gate (destination), gate flag,
// video number, the gate's reward item.
struct SkipRow {
  int k;
  int zoom;
  std::string solved, gate, gateFlag;
  int video;
  int reward;
};
const std::vector<SkipRow>& skipRows();

// The objects of its room each close-up shows at its edges that take a tap there into their own
// close-up, as their spots in the room do (the art places a `zoom<m>` over each): {close-up, [m]}.
const std::vector<std::pair<int, std::vector<int>>>& spotsBeside();

// Entry rows of the scenes, close-ups and item views (the ending story's label included).
std::vector<engine::ViewRow> viewRows();

// The ending story's subtitle cues: the frame of the story clip at which each `txt<k>` is shown.
const std::vector<int>& storyCues();
inline constexpr int STORY_FRAMES = 4100;

// The whole level: every table above and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level05
