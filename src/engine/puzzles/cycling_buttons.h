#pragma once
// Buttons that each step through their own pictures: a press shows the next frame, the last frame
// wraps to frame 1. The buttons are independent of each other, unless each press advances a group
// of them (`advances`: button k's press steps every button of its group, a dial panel whose dial
// turns its neighbours along).
#include "engine/puzzles/board.h"

namespace engine::puzzles {

class CyclingButtons : public Board {
 public:
  // `frameCounts[k-1]`: how many pictures button k has (its clip's frame count).
  CyclingButtons(Frames start, Frames goal, std::vector<int> frameCounts);
  // `advances[k-1]`: the buttons a press on button k steps (each once).
  CyclingButtons(Frames start, Frames goal, std::vector<int> frameCounts,
                 std::vector<std::vector<int>> advances);

  bool press(int button);
  int frameCount(int button) const;
  // The buttons a press on `button` steps (itself alone when no groups were given).
  std::vector<int> advanced(int button) const;
  bool grouped() const { return !advances_.empty(); }
  // The largest group (1 when none).
  int widestGroup() const;

 private:
  std::vector<int> counts_;
  std::vector<std::vector<int>> advances_;
};

}  // namespace engine::puzzles
