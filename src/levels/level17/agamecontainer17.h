#pragma once
// Level 17's controller: its description (levelSpec) on the engine, and what is its own: the
// forest trap of main8, the lent magnifier of zoom54 and the ending that the last pick-up starts.
#include <string>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level17/level17_data.h"

namespace levels::level17 {

class Agamecontainer17 : public engine::Agamecontainer {
 public:
  Agamecontainer17();
  ~Agamecontainer17() override;

  // Jumps made in the trap's current attempt (0 at the start, 5 on the far bank).
  int jumpsMade() const { return countman1_; }

 private:
  using Step = engine::arms::PuzzleStep;

  void main8Handler();
  void startrap();
  void jumpedman();
  void lion();
  void lensEnd(Step& step);
  void landed();

  int countman1_ = 0;
};

}  // namespace levels::level17
