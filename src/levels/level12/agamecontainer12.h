#pragma once
// Level 12's controller: its description (levelSpec) on the engine, and what is its own: the
// sling-shot trap of main3 and the beach trap of main6.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/puzzles/rotation_groups.h"
#include "levels/level12/level12_data.h"

namespace levels::level12 {

class Agamecontainer12 : public engine::Agamecontainer {
 public:
  Agamecontainer12();
  ~Agamecontainer12() override;

  // State the tests look at.
  int beachSteps() const { return arms().heroes.presses("main6"); }
  bool potHit(int pot) const { return sthit_[size_t(pot)]; }
  bool stoneLoaded() const { return stoneplaced_; }
  int column63() const;
  const engine::puzzles::RotationGroups* board63() const;

 protected:
  void resets() override;

 private:
  using Step = engine::arms::PuzzleStep;

  // The sling-shot trap of main3.
  void main3Handler();
  void kfun(int stone);
  void selectpot(int pot);
  void aimed(int pot);
  void potBroken(int pot);
  void funz();
  void finaltrap();
  void armTrapButtons(bool armed);
  void slingWords();

  // A tap in the bag on the blank paper (item frame 21), which opens no view.
  static constexpr int BLANK_PAPER = 21;
  static constexpr double TAP_SLACK = 30;  // px a tap may move its slot: the drag centres it
  void letGo(int item, platform::DisplayObject& slot);

  // The stick's view: the iron on the stick makes the hammer, which takes the stick's slot.
  static constexpr int STICK = 5;
  static constexpr int HAMMER = 9;
  static constexpr const char* HAMMER_TAKEN = "obj9_taken";
  void madeHammer(Step& step);

  // The rooms' plates of codes whose locks are open.
  void spentCodePlates();

  // The beach trap of main6.
  void main6Handler();
  void lastStand(bool allJumped);
  void endtrap();

  engine::arms::PuzzleClip door2_;

  int curpot_ = 0;
  bool stoneplaced_ = false;
  std::array<bool, 6> sthit_{};  // by pot number
};

}  // namespace levels::level12
