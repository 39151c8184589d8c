#pragma once
// Level 3's controller: its tables on the engine, and what is its own: the staged clips of the
// tools, the stick rack, the scene animations (doors, birds, the looping bird, the man, the
// escape), the two stories and the seven boards on the puzzle kit.
#include <optional>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/cut_scene.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"

namespace levels::level03 {

class Agamecontainer3 : public engine::Agamecontainer {
 public:
  Agamecontainer3();
  ~Agamecontainer3() override;

  // Every label the level's table answers (the engine's screens aside).
  std::vector<std::string> tableLabels() const;
  // The direction board as it stands (null before its close-up was first set up).
  const engine::puzzles::DirectionBoard* board62() const { return board62_ ? &*board62_ : nullptr; }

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
  // The boards' set-ups (entry and reset).
  void setup61(platform::Clip& clip);
  void setup62(platform::Clip& clip);
  void setup63(platform::Clip& clip);
  void setupSwap(int k, platform::Clip& clip);
  void setupTurn(int k, platform::Clip& clip);

  engine::arms::CutScene intro_;
  engine::arms::CutScene ending_;
  std::vector<std::string> labels_;

  std::optional<engine::puzzles::SlidingTiles> board61_, board63_;
  std::optional<engine::puzzles::DirectionBoard> board62_;
  std::optional<engine::puzzles::SwapBoard> board64_, board67_;
  std::optional<engine::puzzles::RotationGroups> board65_, board66_;
  std::weak_ptr<platform::Clip> clip62_;  // the clip board 62 was laid out on
  // Declared after the boards they show, so that they go first.
  std::unique_ptr<engine::puzzles::BoardView> view61_, view62_, view63_, view64_, view65_, view66_, view67_;
};

}  // namespace levels::level03
