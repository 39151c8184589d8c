#pragma once
// Level 12's controller: its tables on the engine, and what is its own: the sling-shot trap of
// main3 and the beach trap of main6.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/cut_scene.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/puzzles/rotation_groups.h"
#include "levels/level12/level12_data.h"

namespace levels::level12 {

class Agamecontainer12 : public engine::Agamecontainer {
 public:
  Agamecontainer12();
  ~Agamecontainer12() override;

  // Every label the level's table answers (the engine's screens aside).
  std::vector<std::string> tableLabels() const;

  // State the tests look at.
  int beachSteps() const { return clkcount_; }
  bool potHit(int pot) const { return sthit_[size_t(pot)]; }
  bool stoneLoaded() const { return stoneplaced_; }
  int column63() const;
  const engine::puzzles::RotationGroups* board63() const;

 protected:
  void resets() override;

 private:
  using Step = engine::arms::PuzzleStep;

  void buildTables();
  void buildClips();
  void buildDoors();
  void buildItemViews();
  void buildSkippables();
  void buildLabels();

  // The sling-shot trap of main3.
  void main3Handler();
  void kfun(int stone);
  void selectpot(int pot);
  void aimed(int pot);
  void potBroken(int pot);
  void funz();
  void finaltrap();
  void spike(int k);
  void armTrapButtons(bool armed);

  // The beach trap of main6.
  void main6Handler();
  void mvherofun(int button);
  void herofun(int stand);
  void checkFish();
  void endtrap();
  void fish(int k);

  // Puzzle 63: the column the selector stands at, by its place in the art.
  int selectorColumn63();

  std::vector<std::string> labels_;
  engine::arms::CutScene story_;
  engine::arms::PuzzleClip door2_;

  int currentk_ = 0, curpot_ = 0;
  bool stoneplaced_ = false;
  std::array<bool, 6> sthit_{};  // by pot number

  int clkcount_ = 0, curbtn_ = 0;
  std::array<int, 8> go_{};  // jump k started (1..7)
};

}  // namespace levels::level12
