#pragma once
// Level 19's controller: its description (levelSpec) on the engine, and what is its own: the jump
// trap of main6 (one jump per press over four moving hazards, a 3 ms hit poll), the door of zoom62
// that stops play before the ending story, the second way out through puz70, and the drag release
// heard on the level timeline only.
#include <cstdint>

#include "engine/agamecontainer.h"
#include "levels/level19/level19_data.h"

namespace levels::level19 {

class Agamecontainer19 : public engine::Agamecontainer {
 public:
  Agamecontainer19();

  // Jump presses of the current attempt (0: not started).
  int jumps() const { return counttrap2_; }

 private:
  void main6Handler();
  void rattrap();
  void walk();
  void walk1();
  void fun12();
  // Play stops; `to` follows after `ms` whatever view then stands (never once the level is gone).
  void endLater(int ms, const std::string& to);

  int counttrap2_ = 0;
  bool tolvek_ = false;
  // The poll of the current showing of main6; a pass or a skip stills it.
  uint64_t pollGen_ = 0;
  bool polling_ = false;
};

}  // namespace levels::level19
