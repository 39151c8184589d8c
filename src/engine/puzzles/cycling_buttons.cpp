/*
 * Steps buttons through their own numbers of pictures, where one press may advance a whole group.
 * The constructors bring the count and group lists to one entry per place, which the later
 * indexing relies on.
 */
#include "engine/puzzles/cycling_buttons.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine::puzzles {

CyclingButtons::CyclingButtons(Frames start, Frames goal, std::vector<int> frameCounts)
    : Board(std::move(start), std::move(goal)), counts_(std::move(frameCounts)) {
  if (int(counts_.size()) != places()) {
    platform::log::warn("cycling buttons: frame counts do not match the buttons");
    // An added count of 1 makes every step of that button land on frame 1.
    counts_.resize(size_t(places()), 1);
  }
}

CyclingButtons::CyclingButtons(Frames start, Frames goal, std::vector<int> frameCounts,
                               std::vector<std::vector<int>> advances)
    : CyclingButtons(std::move(start), std::move(goal), std::move(frameCounts)) {
  advances_ = std::move(advances);
  if (int(advances_.size()) != places()) {
    platform::log::warn("cycling buttons: groups do not match the buttons");
    // An added group is empty: pressing that button changes no frame but still counts a move.
    advances_.resize(size_t(places()));
  }
  // Repeated numbers stay, so a button listed twice in a group steps twice per press.
  for (auto& g : advances_)
    std::erase_if(g, [this](int b) {
      if (valid(b)) return false;
      platform::log::warn("cycling buttons: a group names no button " + std::to_string(b));
      return true;
    });
}

std::vector<int> CyclingButtons::advanced(int button) const {
  if (!valid(button)) return {};
  if (advances_.empty()) return {button};
  return advances_[size_t(button - 1)];
}

int CyclingButtons::widestGroup() const {
  size_t n = 1;
  for (const auto& g : advances_) n = std::max(n, g.size());
  return int(n);
}

int CyclingButtons::frameCount(int button) const {
  return valid(button) ? counts_[size_t(button - 1)] : 0;
}

bool CyclingButtons::press(int button) {
  if (!valid(button)) return false;
  for (int k : advanced(button)) {
    int& f = at(k);
    // With 3 frames, 2 goes to 3 and 3 to 1; a frame above the count also returns to 1.
    f = f >= frameCount(k) ? 1 : f + 1;
  }
  countMove();
  return true;
}

}  // namespace engine::puzzles
