#pragma once
// Level 3's controller: its tables on the engine, and what is its own: the staged clips of the
// tools, the stick rack, the scene animations (doors, birds, the looping bird, the man, the
// escape), the two stories and the seven boards on the puzzle kit.
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/cut_scene.h"
#include "engine/arms/puzzle_clip.h"

namespace levels::level03 {

class Agamecontainer3 : public engine::Agamecontainer {
 public:
  Agamecontainer3();
  ~Agamecontainer3() override;

  // Every label the level's table answers (the engine's screens aside).
  std::vector<std::string> tableLabels() const;

 private:
  using Step = engine::arms::PuzzleStep;

  void buildTables();
  void buildClips();
  void buildStaged();
  void buildScenes();
  void buildGates();
  void buildSkippables();
  void buildLabels();

  // A pick-up inside a clip: hidden once taken, armed on the clip's own close-up (copies only
  // show it).
  void armReward(Step& step, int item);
  // The brush goes once both its spots are done; the magnifier once the zoom6 lock is open.
  void showBrush();
  void showMagnifier();
  void escapeEnd();

  engine::arms::CutScene intro_;
  engine::arms::CutScene ending_;
  std::vector<std::string> labels_;
};

}  // namespace levels::level03
