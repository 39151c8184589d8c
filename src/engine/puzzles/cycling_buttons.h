#pragma once
// Buttons that each step through their own pictures: a press shows the next frame, the last frame
// wraps to frame 1. The buttons are independent of each other.
#include "engine/puzzles/board.h"

namespace engine::puzzles {

class CyclingButtons : public Board {
 public:
  // `frameCounts[k-1]`: how many pictures button k has (its clip's frame count).
  CyclingButtons(Frames start, Frames goal, std::vector<int> frameCounts);

  bool press(int button);
  int frameCount(int button) const;

 private:
  std::vector<int> counts_;
};

}  // namespace engine::puzzles
