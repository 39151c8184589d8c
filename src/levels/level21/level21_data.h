#pragma once
// Level 21, the clockwork crypt, as one description (`levelSpec`): eleven scenes (main9 the walking
// trap, main11 the ending video), 84 close-ups, sixteen item views, 23 code locks, seven press
// panels, the drops and sockets, seven skippable puzzles and both challenges. What is the level's
// own code (the trap, the gear release, the carriage, the clue buttons of zoom67) is its class's.
#include <string>
#include <utility>
#include <vector>

#include "engine/level_description.h"
#include "levels/level_kit.h"

namespace levels::level21 {

inline constexpr int LEVEL = 21;
inline constexpr int SLOT_COUNT = 34;
inline constexpr int MOVE_LIMIT = 5;

// The scene a close-up returns to ("" for a label that is no close-up).
std::string sceneOf(const std::string& closeUp);

// The places of the scenes done with that stay open to a tap (a knocker whose keys are in, the
// diamonds' seal, a gate emptied or opened, a board solved or skipped), by close-up, with the
// condition under which each bears its tick `zoom<N>_done`.
const std::vector<std::pair<int, std::string>>& doneMarks();

// The 23 code locks (wheels q1.., lock1); the controller arms lock 27 at its clip's second stage.
const std::vector<LockRow>& lockRows();

// The five tile boards: 61 and 62 slide into the blank, 63, 64 and 81 exchange neighbours.
engine::puzzles::LinkedLayout slideBoard61();
engine::puzzles::LinkedLayout slideBoard62();
engine::puzzles::LinkedLayout swapBoard63();
engine::puzzles::LinkedLayout swapBoard64();
engine::puzzles::LinkedLayout swapBoard81();

// The carriage puzzle of zoom83: fourteen slots in two runs of seven above and below a track, a
// carriage of two holders that runs along it in steps, turns and exchanges its holders' faces with
// the slots its sensors stand over.
struct Carriage {
  // Faces of slots q1..q14 and of the holders q15, q16.
  std::vector<int> faces;
  int stop = 0;         // the carriage's place on the track, 0 .. STOPS - 1
  bool turned = false;  // upside down: sensors and holders change sides, the lift goes down
  static constexpr int STOPS = 8;
  static Carriage start();
  bool solved() const;
  // The moves: 'l' left, 'r' right (false at the track's end), 't' turn, 'x' the lift's exchange.
  bool move(char m);
  // The slot (1..14) sensor `s` (1 or 2) stands over at the lift, 0 for none.
  int sensorSlot(int s) const;
};

// Entry rows of the scenes, close-ups and item views.
std::vector<engine::ViewRow> viewRows();

// The whole level: its tables and the engine's rows built from them.
engine::LevelSpec levelSpec();

}  // namespace levels::level21
