#pragma once
// Level 16's controller: its description (levelSpec) on the engine, and what is its own: the forest
// trap's entry and end on main9, the intro voice stopped mid-story and the leaving frame
// main10, zoom24's stones pressed in order, the skull lent to zoom48's clue, the disc of zoom65 and
// the check buttons of zoom67 and zoom69.
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/puzzles/motion.h"
#include "levels/level16/level16_data.h"

namespace levels::level16 {

class Agamecontainer16 : public engine::Agamecontainer {
 public:
  Agamecontainer16();

  // Jumps pressed in the current run of the trap (0..7).
  int jumps() const { return arms().jumps.presses("main9"); }

  static constexpr int PRESSED_LOOK = 2;
  static constexpr int STONES = 4;
  static constexpr int STONE_MS = 3000;  // a pressed stone sinks back after this
  static constexpr int PIECE_MS = 3200;  // a tapped symbol of iner4 plays this long
 private:
  // Play stops and the level ends on "cong" shortly after.
  void endLater();

  // zoom24: the stones armed on the clip's start; a press counts only in order (s1, s2, s3, s4), and
  // a press out of order changes nothing.
  void armStones(platform::Clip& clip);
  void pressStone(int k);
  // zoom65: the slots, the disc's places and the turn button armed at each set-up (the disc keeps
  // its angle; a new arrival puts it back on its drawn angle).
  void armDisc(platform::Clip& clip);
  void turnDisc();
  // The puzzle clip's own input, the other clips of the view untouched.
  void discInput(bool on);
  // Slot k's symbol onto the disc's places (the goal checked), or place k's back to the slots: onto
  // the first empty one of 2..6 that overlaps the zone of k (at most one).
  void moveSymbol(int k, bool ontoDisc);
  void checkDisc();
  // zoom67: the check button armed at each set-up; a tap marks c4 when it matches, and the last
  // mark solves the rings.
  void armCheck67(platform::Clip& clip);
  // zoom69: the check button armed at each set-up; a tap tests the board. It and the arrows show
  // their pressed look (`pressed` on PRESSED_LOOK) until CHECK_LOOK_MS puts `back` on frame 1.
  void armCheck69(platform::Clip& clip);
  // zoom63's stones' own hint button, shown exactly while its stones wait.
  void showStonesHint63();
  // Room 2's spot over the Room 3 plate of the full wheel: shown and armed once the wheel is full,
  // a tap on it leading on as a tap on the wheel does.
  void armWay16();
  // The socket targets a close-up shows at its edge (copies under the target's name): each
  // socket's item shown exactly while it is filled, as in the room.
  void showNeighbourSockets();
  // A neighbour's spot up close (Room 1's niches, the package's) leading into its close-up, shown
  // while the room shows that close-up's spot.
  void showNeighbourSpots();
  // zoom48's code and "counted" words, shown once the skull's symbol has been laid there until lock
  // 50 opens.
  void showLent48();
  // Lock 50's waiting sign on the state of its clue's four parts (waitState50).
  void showWait50();
  void pressedLook(const std::string& pressed, const std::vector<std::string>& back);
  // zoom37's stones wait for zoom38's sight once its symbol is in, until they are solved: their
  // sign (which a refused press blinks) shown exactly then.
  void showWait37();
  // Room 2's words on its door to Room 8 ("opens once the disc is set"), shown until it is open.
  void showWay8Words();
  // The forest trap's marks on every frame of main9 (jumpMarks'): his place, the next, and the jump
  // button lit while a press would succeed.
  void showJumpMarks();
  // zoom63's stones wait for iner5's pots once its hollows are full, until they are solved: their
  // sign (which a refused press blinks) shown exactly then.
  void showWait63();
  // zoom31's sign of what its hollows take: the first's row shown while that hollow waits.
  void showTakes31();

 public:
  static bool stonesWait37(const engine::LevelSave& save);
  static bool stonesWait63(const engine::LevelSave& save);
  // The dotted path of the trap's mark `kind` ("his" or "next") over place k (0 the near bank,
  // 1..6 a platform, 7 the far bank).
  static std::string jumpMark(int k, const std::string& kind);
  // The passage zoom71 leads on to Room 8.
  static bool way8Open(const engine::LevelSave& save);
  // A gate done with, as a condition over the save: its puzzle's reward played (its gate flag) and
  // every item it hands out taken.
  static std::string gateDone(const SkipRow& gate);

 private:

  // iner4's set complete: each symbol, tapped, plays with input off for PIECE_MS.
  void armPieces(platform::Clip& clip);

  // The stones of the order made so far (0..3): kept in memory, across leaving and a new game,
  // until the fourth stone completes the order.
  int stonesMade_ = 0;
  // The level's socket targets (their views, clips and sockets), for showNeighbourSockets.
  std::vector<engine::SocketTarget> sockets_;
  // The disc's quarter turn, input back on once it stands.
  engine::puzzles::Motion discTurn_{*this};
};

}  // namespace levels::level16
