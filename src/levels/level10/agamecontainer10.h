#pragma once
// Level 10's controller: its description (levelSpec) on the engine, and what is its own: the caves'
// ends (cave 1's jumps over four moving platforms on main4 are the description's chain, cave 2's
// seven steps over five stones on main8 its stone walk), the path maze of main10..main22; the boards
// of its five skippable puzzles ride on the skip panel.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "levels/level10/level10_data.h"

namespace levels::level10 {

class Agamecontainer10 : public engine::Agamecontainer {
 public:
  Agamecontainer10();
  ~Agamecontainer10() override;

  // Cave 2 as it stands: its stone check and the figure's fall run while main8 shows.
  bool cave2Checking() const { return arms().gaps.testing("main8"); }
  bool cave2Falling() const { return arms().gaps.falling("main8"); }
  int cave2Presses() const { return arms().gaps.presses("main8"); }
  int cave1Presses() const { return arms().jumps.presses("main4"); }

 protected:
  void stopLevelTimers() override;

 private:
  using Step = engine::arms::PuzzleStep;

  // The caves: cave 1's jumps are the description's chain, cave 2's steps its stone walk.
  void main4Handler();
  void main8Handler();
  void cave2Passed();
  // On close-up `label`, the copies of the other views' socket sets show their filled sockets.
  void showNeighbourSockets(const std::string& label);
  // The maze (main10..main22).
  void roomHandler(int room);
  void armRoom(int room);
  void exitPressed(int room, int exit);
  void pathreset();
  void endLevel();

  // Skippable boards.
  void lamps62();

  // A clip's opening, where it held finds, shows itself emptied (`opening_empty`) once all are taken,
  // and on its close-up (`onView`) bears the done seal (`opening_spent`) too.
  void sealOpening(platform::Container& clip, bool onView) const;
  std::map<std::string, std::vector<int>> finds_;  // each clip's finds, by clip name

  int selected73_ = 0;  // the pick on board 73 after the last press
  bool brushStroke_ = false;   // a brush's clip played from its stroke, not shown done on arrival
  bool usedUpOnRoom_ = false;  // Room 6's moon pad took its scroll: its room says so on arrival
  // Room 6's door machine: its lamps lit by the room's close-ups (steps "a2" to "a5" reached), the
  // close-ups it counts that are done, in any order, and as many of those as were done when the room
  // last showed (-1: not shown yet).
  int lampsLit() const;
  int lampsDone() const;
  int lampsSeen_ = -1;
};

}  // namespace levels::level10
