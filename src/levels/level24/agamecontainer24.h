#pragma once
// Level 24's controller: its description (levelSpec) on the engine, and what is its own: the
// needle trap of main5, the lock of zoom10's second stage, the Crowbar and the Cross, which
// serve twice and leave the strip only after their second use, and the sectors of zoom91's ring.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level24/level24_data.h"

namespace levels::level24 {

class Agamecontainer24 : public engine::Agamecontainer {
 public:
  Agamecontainer24();
  ~Agamecontainer24() override;

  // State the tests look at.
  int trapPresses() const { return snCount_; }
  bool needlesMoving() const { return moving_; }
  // 0 the needles move down, 1 up.
  int needleDirection() const { return cunt_; }

 protected:
  void resets() override;

 private:
  using Step = engine::arms::PuzzleStep;

  // The needle trap.
  void main5Handler();
  void snakeFunct();
  void snakeFunct1();
  void snArrwFun();
  void stepStart(int k);
  void stepTest(int k, int test);
  void stepEnd(int k);
  void funSn();
  void leaveTrap(int ms);
  void stopNeedles();

  // Items that serve twice: shown again after the first use, gone after the second.
  void secondUse(int item, bool bothDone);

  // zoom91's sectors.
  void setUp91(platform::Clip& ring);
  void openSector91(int k);
  void closeSectors91();
  void armSector91(int k);
  void pick91(int place);

  int snCount_ = 0;
  bool snClick_ = false;
  int cunt_ = 0;
  bool moving_ = false;
  bool passed_ = false;
  uint64_t loop_ = 0;  // generation of the needle loop: a stopped loop's frames do nothing

  std::weak_ptr<platform::Clip> ring91_;  // the clip the sectors were set up on
  std::array<bool, 4> opened91_{};        // sectors opened on it since the view was entered
};

}  // namespace levels::level24
