#pragma once
// Level 16's controller: its description (levelSpec) on the engine, and what is its own: the forest
// trap of main9 (seven jumps judged by the platforms' frames), the intro voice stopped mid-story and
// the leaving frame main10.
#include "engine/agamecontainer.h"
#include "levels/level16/level16_data.h"

namespace levels::level16 {

class Agamecontainer16 : public engine::Agamecontainer {
 public:
  Agamecontainer16();

  // Jumps pressed in the current run of the trap (0..7).
  int jumps() const { return count_; }

 private:
  void main9Handler();
  void trapfunc();
  void clickfun();
  void crossed();
  // Play stops and the level ends on "cong" shortly after.
  void endLater();
  // The figure standing before jump j (1..7): man1 on the near bank, then s<j-1>.ss.man.
  std::string figureBefore(int jump) const;

  int count_ = 0;
};

}  // namespace levels::level16
