#pragma once
// Level 7's controller: its description (levelSpec) on the engine, and what is its own: the
// stepping-stone memory trap of main3, the eight-wheel lock of zoom46 and the insects' hand-over to
// puzzle 62.
#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/arms/shown_path.h"
#include "levels/level07/level07_data.h"

namespace levels::level07 {

class Agamecontainer7 : public engine::Agamecontainer {
 public:
  Agamecontainer7();
  ~Agamecontainer7() override;

  // The trap as it stands: right presses of the attempt, the stone under the figure (0 none).
  int trapRight() const { return stones_.right(); }
  int trapStone() const { return stones_.standing(); }

 private:
  using Step = engine::arms::PuzzleStep;

  // The stepping stones of main3.
  engine::arms::ShownPath stonePath();
  void main3Handler();

  engine::arms::ShownPaths stones_;
};

}  // namespace levels::level07
