#pragma once
// Level 24's controller: its description (levelSpec) on the engine, and what is its own: the
// needle trap of main5, the lock of zoom10's second stage, the Crowbar and the Cross, which
// serve twice and leave the strip only after their second use, the sectors of zoom91's ring and the
// lever sorting of zoom95.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/agamecontainer.h"
#include "levels/level24/level24_data.h"
#include "levels/level24/lever_sort.h"
#include "levels/level_kit.h"

namespace levels::level24 {

class Agamecontainer24 : public engine::Agamecontainer {
 public:
  Agamecontainer24();
  ~Agamecontainer24() override;

  // State the tests look at.
  int trapPresses() const { return snCount_; }
  bool needlesMoving() const { return loop_.running(); }
  const LeverSort& leverSort() const { return sort95_; }

 protected:
  void resets() override;
  void inerwindowfun() override;

 private:
  // The needle trap.
  void main5Handler();
  void snakeFunct();
  void snArrwFun();
  void stepTest(int k, int test);
  void stepEnd(int k);
  void leaveTrap(int ms);
  // The arrow drawn held down while the trap takes no press.
  void holdArrow(bool held);

  // The Crowbar's and the Cross's badges in the strip: the uses they have left, the use whose
  // clip is `ending` (its flag set just after) counted as done.
  void showUsesLeft(const std::string& ending = "");
  // Room 1's middle chest, open, shows its Stick's tick where the Stick lay while it is held.
  void showFoundInChest();
  // Room 1's third niche and middle chest, which give one Stick: each hot-spot or its tick.
  void showRoom1Stick();
  // Room 9's press panel shares its Sword's key with room 4's moon seal: its tick says where that
  // Sword came from unless the panel's own solve gave it.
  void showRoom9Sword();
  // Room 5's words on its keepsake, while it lies in the niche.
  void showKeepsake5();
  // The words on a keepsake shut in a box, once the box is open and until it is taken.
  void showShutKeepsakes();
  // Each gate's tick on its room's copy, shown once the gate's rewards are taken.
  void showGateTicks();
  // The Lever let go on its socket up close goes in.
  void letGoElsewhere(int item, platform::DisplayObject& slot);

  // zoom91's sectors.
  void setUp91(platform::Clip& ring);
  void openSector91(int k);
  void closeSectors91();
  void armSector91(int k);
  // zoom95's lever sorting: the model, played out in slides of the places' clips.
  void zpuz95(platform::Clip& puzzle);
  void showPlaces95();
  // The words that a lost ball is gone until the reset, while one is.
  void showLost95();
  void pullLever95(int k);
  // The places `moves` (from, to) slide to their targets' homes; `then` moves the model on.
  void slide95(const std::vector<std::pair<int, int>>& moves, double seconds, std::function<void()> then);
  void rideStep95();
  // Place k's clip slides to `to`, then `then` runs (while the ride's view stands).
  void glide95(int k, std::pair<double, double> to, double seconds, platform::Ease easing,
               std::function<void()> then);
  void checkfunz95();
  void armControls95(bool on);
  platform::DisplayPtr place95(int k);
  // `fn` that runs only in the ride of the set-up it was made in, while its view is shown.
  std::function<void()> onRide95(std::function<void()> fn);


  int snCount_ = 0;
  int cunt_ = 0;  // 0 the needles move down, 1 up
  bool passed_ = false;
  // The needle loop, running once the needles move: a stopped loop's frames do nothing.
  Generation loop_;

  ClipSetUp ring91_;                // the clip the sectors were set up on
  std::array<bool, 4> opened91_{};  // sectors opened on it since the view was entered
  LeverSort sort95_;
  // The board's clip; a new set-up or a reset drops the old one's pick-up and ride steps.
  ClipSetUp board95_;
  std::vector<std::pair<double, double>> homes95_;  // q1..q25 as laid out at the set-up
  engine::puzzles::Motion slide95_{*this};
  std::map<std::string, std::vector<int>> gateRewards_;  // each gate's clip and its rewards
};

}  // namespace levels::level24
