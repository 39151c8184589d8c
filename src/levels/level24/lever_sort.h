#pragma once
// zoom95's lever sorting, without time: eight pieces on a ring of eight places (q9..q16), a
// pick-up lever that puts the ring's first place onto a conveyor (q17..q25), and four drop levers
// that take the piece passing their conveyor place into their pair of slots (q1..q8). The
// controller plays it out in slides; the solver searches it and the tests replay it.
#include <array>
#include <cstddef>

namespace levels::level24 {

class LeverSort {
 public:
  static constexpr int EMPTY = 9;
  static constexpr int PLACES = 25;
  static constexpr int RING = 9;       // the ring's first place: the pick-up place
  static constexpr int RING_END = 16;  // its last
  static constexpr int BELT = 17;      // the conveyor's first place
  static constexpr int BELT_END = 25;  // the last, where a piece nobody caught is gone
  static constexpr int LEVERS = 4;
  using Layout = std::array<int, PLACES + 1>;  // index 0 unused

  LeverSort() : places_(startLayout()) {}
  // Standing idle on `places` (nothing picked up or riding): a search's arrangement.
  explicit LeverSort(const Layout& places) : places_(places) {}

  // The start layout (pieces 1..8 on the ring) and the one to reach (slots 1, 2, 5, 6, 3, 4, 7, 8).
  static const Layout& startLayout();
  static const Layout& finalLayout();

  int at(int place) const { return places_[size_t(place)]; }
  const Layout& layout() const { return places_; }
  void reset();

  // The ring one place on: q9 takes q16's piece, each other place its predecessor's. Refused
  // while a pick-up is under way (its two places are being exchanged).
  bool turn();
  // The pick-up lever: the piece on q9 is taken towards q17. Refused when q9 is empty or a pick-up
  // or ride is already under way (one at a time). `pickedUp` ends the exchange and starts the ride.
  bool pickUp();
  void pickedUp();
  // The place the ride stands on (q17..q25), 0 when none runs; `step` moves it one place on
  // (whatever it carries, nothing once a lever took its piece). At q25 the ride has ended;
  // `clearEnd` then empties q25 and lets the next pick-up come.
  int rideAt() const { return ride_; }
  bool picking() const { return picking_; }
  bool busy() const { return picking_ || ride_ != 0; }
  void step();
  void clearEnd();
  // Drop lever k (1..4): the piece on its conveyor place q<19+k> falls into slot q<4+k>, or q<k>
  // once that one is full. False when the place is empty or both slots are full.
  bool drop(int lever);
  static int leverPlace(int lever) { return 19 + lever; }

  bool solved() const { return places_ == finalLayout(); }
  // How many of the eight pieces ran off the belt's end since the last reset: the board cannot be
  // solved again until a reset brings them back.
  int lost() const;

 private:
  Layout places_{};
  bool picking_ = false;
  int ride_ = 0;
};

}  // namespace levels::level24
