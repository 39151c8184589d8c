#pragma once
// Level 7's controller: its description (levelSpec) on the engine, and what is its own: the
// stepping-stone memory trap of main3, the eight-wheel lock of zoom46 and the insects' hand-over to
// puzzle 62.
#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level07/level07_data.h"

namespace levels::level07 {

class Agamecontainer7 : public engine::Agamecontainer {
 public:
  Agamecontainer7();
  ~Agamecontainer7() override;

  // The trap as it stands: right presses of the attempt, the stone under the figure (0 none).
  int trapRight() const { return right_; }
  int trapStone() const { return onStone_; }

 private:
  using Step = engine::arms::PuzzleStep;

  // The stepping stones of main3.
  void main3Handler();
  void bgnmov1();
  void man_function();
  void man_fun(int stone);
  void hideStones();

  int right_ = 0;    // right presses of the attempt
  int onStone_ = 0;  // the stone the figure stands on
  int trapVisit_ = 0;
};

}  // namespace levels::level07
