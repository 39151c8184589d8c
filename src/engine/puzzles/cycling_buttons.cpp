#include "engine/puzzles/cycling_buttons.h"

#include "platform/core/log.h"

namespace engine::puzzles {

CyclingButtons::CyclingButtons(Frames start, Frames goal, std::vector<int> frameCounts)
    : Board(std::move(start), std::move(goal)), counts_(std::move(frameCounts)) {
  if (int(counts_.size()) != places()) {
    platform::log::warn("cycling buttons: frame counts do not match the buttons");
    counts_.resize(size_t(places()), 1);
  }
}

int CyclingButtons::frameCount(int button) const {
  return valid(button) ? counts_[size_t(button - 1)] : 0;
}

bool CyclingButtons::press(int button) {
  if (!valid(button)) return false;
  int& f = at(button);
  f = f >= frameCount(button) ? 1 : f + 1;
  countMove();
  return true;
}

}  // namespace engine::puzzles
