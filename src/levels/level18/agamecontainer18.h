#pragma once
// Level 18's controller: its description (levelSpec) on the engine, and what is its own: the
// stone-jump trap of main9, the lamp panels of zoom46 and zoom71, and the ending on the second
// Magic Stick.
#include "engine/agamecontainer.h"
#include "levels/level18/level18_data.h"
#include "levels/level_kit.h"

namespace levels::level18 {

class Agamecontainer18 : public engine::Agamecontainer {
 public:
  Agamecontainer18();

  // State the tests look at.
  int trapStep() const { return countman1_; }
  bool lampMark(int k) const { return k >= 1 && k <= 4 && var_[k - 1]; }

 private:
  // The stone-jump trap.
  void main9Handler();
  void onet();
  void fun1();
  void jumpedman();
  void tskipfun2();

  // zoom46: a press lights its button's count of lamps.
  void strt(int button);
  // zoom71: twelve lamps, four buttons each lighting one and marking itself; all four marks give
  // the clue of lock 72.
  void lt(int button);

  int countman1_ = 0;
  // The lamp marks of zoom71 live in memory only: neither saved nor cleared by a new game.
  bool var_[4] = {};
};

}  // namespace levels::level18
