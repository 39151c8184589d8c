// zoom95's lever sorting as a model: the ring's turn, one pick-up and ride at a time, the drop
// levers' slots, a missed piece lost, and the sorting that solves it only with its last drop.
#include <gtest/gtest.h>

#include "levels/level24/lever_sort.h"

namespace {

using levels::level24::LeverSort;
constexpr int E = LeverSort::EMPTY;

// Picks up what q9 holds and rides it to `place`.
void rideTo(LeverSort& m, int place) {
  ASSERT_TRUE(m.pickUp());
  m.pickedUp();
  while (m.rideAt() != place) {
    ASSERT_NE(m.rideAt(), LeverSort::BELT_END) << "the ride never reached q" << place;
    m.step();
  }
}

void rideOut(LeverSort& m) {
  while (m.rideAt() != LeverSort::BELT_END) m.step();
  m.clearEnd();
}

TEST(LeverSort, TheRingTurnsTowardsItsFirstPlace) {
  LeverSort m;
  m.turn();
  const int ring[] = {8, 1, 2, 3, 4, 5, 6, 7};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(m.at(LeverSort::RING + k), ring[k]) << "q" << LeverSort::RING + k;
  for (int k = 0; k < 7; ++k) m.turn();
  EXPECT_EQ(m.layout(), LeverSort::startLayout());
}

TEST(LeverSort, OnePickUpAndOneRideAtATime) {
  LeverSort m;
  ASSERT_TRUE(m.pickUp());
  EXPECT_FALSE(m.turn()) << "the ring holds still while its place is exchanged";
  EXPECT_FALSE(m.pickUp());
  m.pickedUp();
  EXPECT_EQ(m.at(LeverSort::RING), E);
  EXPECT_EQ(m.at(LeverSort::BELT), 1);
  EXPECT_TRUE(m.turn()) << "the ring turns during a ride";
  EXPECT_FALSE(m.pickUp()) << "a second piece waits for the ride's end";
  while (m.rideAt() != LeverSort::BELT_END) m.step();
  EXPECT_EQ(m.lost(), 0) << "on the belt's last place the piece is still there";
  m.clearEnd();
  EXPECT_FALSE(m.busy());
  EXPECT_EQ(m.lost(), 1);
  // A piece no lever caught is gone; the ring (turned once) still holds the other seven.
  for (int p = LeverSort::BELT; p <= LeverSort::BELT_END; ++p) EXPECT_EQ(m.at(p), E);
  EXPECT_EQ(m.at(LeverSort::RING), 8);
  for (int k = 0; k < 7; ++k) m.turn();
  EXPECT_EQ(m.at(LeverSort::RING), E) << "the emptied place came round again";
  EXPECT_FALSE(m.pickUp()) << "nothing to pick up";
  m.reset();
  EXPECT_EQ(m.layout(), LeverSort::startLayout());
  EXPECT_FALSE(m.busy());
  EXPECT_EQ(m.lost(), 0) << "the reset brings the lost piece back";
}

// Each lever takes only from its own conveyor place, fills its first slot, then its second, then
// lets the piece ride on.
TEST(LeverSort, DropLeversFillTheirTwoSlots) {
  struct Case {
    int lever, first, second;
  } cases[] = {{1, 5, 1}, {2, 6, 2}, {3, 7, 3}, {4, 8, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lever);
    LeverSort m;
    const int place = LeverSort::leverPlace(c.lever);
    // Too early and too late the lever drops nothing.
    rideTo(m, place - 1);
    EXPECT_FALSE(m.drop(c.lever));
    m.step();
    for (int other = 1; other <= LeverSort::LEVERS; ++other) {
      if (other == c.lever) continue;
      EXPECT_FALSE(m.drop(other)) << "lever " << other;
    }
    ASSERT_TRUE(m.drop(c.lever));
    EXPECT_EQ(m.at(c.first), 1);
    EXPECT_EQ(m.at(place), E);
    EXPECT_FALSE(m.drop(c.lever)) << "the ride carries on empty";
    rideOut(m);

    m.turn();
    rideTo(m, place);
    ASSERT_TRUE(m.drop(c.lever));
    EXPECT_EQ(m.at(c.second), 8);
    rideOut(m);

    m.turn();
    rideTo(m, place + 1);
    EXPECT_FALSE(m.drop(c.lever)) << "after its place the piece is out of reach";
    rideOut(m);
    m.turn();
    rideTo(m, place);
    EXPECT_FALSE(m.drop(c.lever)) << "both slots full";
    EXPECT_EQ(m.at(place), 6);
    rideOut(m);
    EXPECT_EQ(m.at(c.first), 1);
    EXPECT_EQ(m.at(c.second), 8);
    // Caught twice, missed twice (pieces 7 and 6): a piece in a slot is not lost.
    EXPECT_EQ(m.lost(), 2);
  }
}

TEST(LeverSort, SortedOnlyByTheLastDropInTheRightOrder) {
  // Turning once brings 8, then 7, 6, ... to q9; each goes to the lever that wants it next.
  const int leverOf[] = {0, 1, 2, 1, 2, 3, 4, 3, 4};
  LeverSort m;
  for (int piece : {8, 7, 6, 5, 4, 3, 2, 1}) {
    SCOPED_TRACE(piece);
    m.turn();
    ASSERT_EQ(m.at(LeverSort::RING), piece);
    EXPECT_FALSE(m.solved());
    rideTo(m, LeverSort::leverPlace(leverOf[piece]));
    ASSERT_TRUE(m.drop(leverOf[piece]));
    if (piece != 1) rideOut(m);
  }
  EXPECT_TRUE(m.solved()) << "solved as the eighth piece drops, its ride still running empty";

  // A lever given its pieces the other way round leaves them swapped: never solved.
  LeverSort wrong;
  rideTo(wrong, LeverSort::leverPlace(1));
  wrong.drop(1);
  rideOut(wrong);
  EXPECT_EQ(wrong.at(5), 1) << "piece 1 first fills slot q5, where piece 3 belongs";
  EXPECT_NE(wrong.at(5), LeverSort::finalLayout()[5]);
}

}  // namespace
