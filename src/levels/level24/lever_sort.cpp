/*
 * Moves eight pieces between ring, conveyor and slots in one array of places, with no timing of
 * its own. A caller runs pickUp, pickedUp, step up to q25, then clearEnd; busy() blocks another
 * pick-up until that last call, even if drop has emptied the belt.
 */
#include "levels/level24/lever_sort.h"

#include <algorithm>

namespace levels::level24 {

using std::size_t;

constexpr int E = LeverSort::EMPTY;

// q1..q8 the slots, q9..q16 the ring, q17..q25 the conveyor.
const LeverSort::Layout& LeverSort::startLayout() {
  static const Layout l = {0, E, E, E, E, E, E, E, E, 1, 2, 3, 4, 5, 6, 7, 8, E, E, E, E, E, E, E, E, E};
  return l;
}

const LeverSort::Layout& LeverSort::finalLayout() {
  // drop fills q5..q8 first, so lever 1 must catch piece 3 before piece 1. Index 0 matches the
  // start layout because solved() compares whole arrays.
  static const Layout l = {0, 1, 2, 5, 6, 3, 4, 7, 8, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E, E};
  return l;
}

void LeverSort::reset() {
  places_ = startLayout();
  picking_ = false;
  ride_ = 0;
}

bool LeverSort::turn() {
  if (picking_) return false;
  const int last = places_[RING_END];
  // Runs downwards so each place is read before it is overwritten.
  for (int k = RING_END; k > RING; --k) places_[size_t(k)] = places_[size_t(k - 1)];
  places_[RING] = last;
  return true;
}

bool LeverSort::pickUp() {
  if (busy() || places_[RING] == EMPTY) return false;
  picking_ = true;
  return true;
}

void LeverSort::pickedUp() {
  if (!picking_) return;
  picking_ = false;
  places_[BELT] = places_[RING];
  places_[RING] = EMPTY;
  ride_ = BELT;
}

// The ride counts on even when its place is empty.
void LeverSort::step() {
  if (ride_ == 0 || ride_ == BELT_END) return;
  places_[size_t(ride_ + 1)] = places_[size_t(ride_)];
  places_[size_t(ride_)] = EMPTY;
  ++ride_;
}

void LeverSort::clearEnd() {
  if (ride_ != BELT_END) return;
  places_[BELT_END] = EMPTY;
  ride_ = 0;
}

int LeverSort::lost() const {
  int lost = 0;
  for (int piece = 1; piece <= 8; ++piece)
    if (std::find(places_.begin() + 1, places_.end(), piece) == places_.end()) ++lost;
  return lost;
}

bool LeverSort::drop(int lever) {
  if (lever < 1 || lever > LEVERS) return false;
  int& from = places_[size_t(leverPlace(lever))];
  if (from == EMPTY) return false;
  // Lever 2 takes from q21 into q6, then q2.
  int& first = places_[size_t(4 + lever)];
  int& second = places_[size_t(lever)];
  int* into = first == EMPTY ? &first : second == EMPTY ? &second : nullptr;
  if (!into) return false;
  *into = from;
  from = EMPTY;
  return true;
}

}  // namespace levels::level24
