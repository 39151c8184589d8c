#pragma once
// Level 14's controller: its description (levelSpec) on the engine, and what is its own: the
// mountain trap of main1, the lever panel of zoom51, the dial of zoom76, and the skip panel that
// zoom63 puts back above its challenge panels.
#include <cstdint>

#include "engine/agamecontainer.h"
#include "levels/level14/level14_data.h"
#include "levels/level_kit.h"

namespace levels::level14 {

class Agamecontainer14 : public engine::Agamecontainer {
 public:
  Agamecontainer14();

  // State the tests look at.
  bool trapLooping() const { return loop_.running(); }
  // The runtime's timer of the latest overlap loop (0 before the first).
  uint64_t trapLoopTimer() const { return loopTimer_; }
  bool fallCounted() const { return dummy_; }
  // The dial's lights, by position 1..6.
  bool dialLit(int k) const;

 protected:
  void resets() override;

 private:
  // The mountain trap.
  void main1Handler();
  void mvherofun(int button);
  void herofun(int stage);
  void diefun();
  void fall();
  void tryagain1();
  void leaveTrap(int after);

  // The dial of zoom76.
  void startpuz76(Step& step);
  void clkfun();
  void puz76z3fun();

  // The climb so far: the presses that counted, the button last pressed, the stages passed.
  struct Climb {
    int presses = 0, button = 0;
    bool passed[9] = {};
  };
  Climb climb_;
  bool dummy_ = false;
  uint64_t loopTimer_ = 0;
  Generation loop_;  // the overlap loop: a stopped loop's ticks do nothing
};

}  // namespace levels::level14
