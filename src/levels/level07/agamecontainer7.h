#pragma once
// Level 7's controller: its tables on the engine, and what is its own: the stepping-stone memory
// trap of main3, the lever-and-press clip of zoom36, the eight-wheel lock of zoom46 and the boards
// of the skippable puzzles 61 to 64.
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level07/level07_data.h"

namespace levels::level07 {

class Agamecontainer7 : public engine::Agamecontainer {
 public:
  Agamecontainer7();
  ~Agamecontainer7() override;

  // Every label the level's table answers (the engine's screens aside).
  std::vector<std::string> tableLabels() const;

  // The trap as it stands: right presses of the attempt, the stone under the figure (0 none).
  int trapRight() const { return right_; }
  int trapStone() const { return onStone_; }

 private:
  using Step = engine::arms::PuzzleStep;

  void buildTables();
  void buildClips();
  void buildGates();
  void buildSkippables();
  void buildLabels();

  void armReward(Step& step, int item);

  // The stepping stones of main3.
  void main3Handler();
  void bgnmov1();
  void man_function();
  void man_fun(int stone);
  void hideStones();

  std::vector<std::string> labels_;

  int right_ = 0;    // right presses of the attempt
  int onStone_ = 0;  // the stone the figure stands on
  int trapVisit_ = 0;
};

}  // namespace levels::level07
