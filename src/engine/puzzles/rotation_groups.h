#pragma once
// Pictures turned in groups: each button owns an ordered list of places (a 2 by 2 block, a ring, a
// row); one press passes every place's picture to the next place of its list and the last place's
// picture to the first. `reverse` turns the other way (boards with two buttons per ring).
#include "engine/puzzles/board.h"

namespace engine::puzzles {

class RotationGroups : public Board {
 public:
  RotationGroups(Frames start, Frames goal, std::vector<std::vector<int>> groups);

  // Group k (1-based); false for an unknown group.
  bool rotate(int group, bool reverse = false);
  const std::vector<int>& group(int k) const;
  int groupCount() const { return int(groups_.size()); }

 private:
  std::vector<std::vector<int>> groups_;
};

}  // namespace engine::puzzles
