#include "levels/level24/lever_sort.h"

namespace levels::level24 {

using std::size_t;

namespace {

LeverSort::Layout layoutOf(const std::array<int, 8>& slots, const std::array<int, 8>& ring) {
  LeverSort::Layout l;
  l.fill(LeverSort::EMPTY);
  l[0] = 0;
  for (size_t k = 0; k < 8; ++k) {
    l[1 + k] = slots[k];
    l[size_t(LeverSort::RING) + k] = ring[k];
  }
  return l;
}

}  // namespace

const LeverSort::Layout& LeverSort::startLayout() {
  static const Layout l =
      layoutOf({EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY}, {1, 2, 3, 4, 5, 6, 7, 8});
  return l;
}

const LeverSort::Layout& LeverSort::finalLayout() {
  static const Layout l =
      layoutOf({1, 2, 5, 6, 3, 4, 7, 8}, {EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY});
  return l;
}

LeverSort::LeverSort() {
  reset();
}

void LeverSort::reset() {
  places_ = startLayout();
  picking_ = false;
  ride_ = 0;
}

bool LeverSort::turn() {
  if (picking_) return false;
  const int last = places_[RING_END];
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

bool LeverSort::drop(int lever) {
  if (lever < 1 || lever > LEVERS) return false;
  int& from = places_[size_t(leverPlace(lever))];
  if (from == EMPTY) return false;
  int& first = places_[size_t(4 + lever)];
  int& second = places_[size_t(lever)];
  int* into = first == EMPTY ? &first : second == EMPTY ? &second : nullptr;
  if (!into) return false;
  *into = from;
  from = EMPTY;
  return true;
}

}  // namespace levels::level24
