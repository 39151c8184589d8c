#pragma once
// Level 12's controller: its description (levelSpec) on the engine, and what is its own: the
// sling-shot trap of main3, the beach trap of main6 and the column board of puzzle 63.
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
  int column63() const { return board63_ ? board63_->column : START_COLUMN_63; }
  const engine::puzzles::RotationGroups* board63() const { return board63_ ? &board63_->rings : nullptr; }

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

  // The beach trap of main6.
  void main6Handler();
  void lastStand(bool allJumped);
  void endtrap();

  // Puzzle 63: the selector slides along the three columns; the turn buttons turn the column it
  // stands at, above or below it, at once.
  void setup63(platform::Clip& clip);
  void press63(int button);

  engine::arms::PuzzleClip door2_;

  int currentk_ = 0, curpot_ = 0;
  bool stoneplaced_ = false;
  std::array<bool, 6> sthit_{};  // by pot number

  std::optional<ColumnBoard63> board63_;
};

}  // namespace levels::level12
