#pragma once
// Level 5's controller: its tables on the engine, and what is its own: the ends of its clips (the
// one-time jumps, the clues made of two flags, the ending on zoom60), the socket gate of zoom31,
// the boards of the five skippable puzzles and the ending story.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/cut_scene.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/token_board.h"

namespace levels::level05 {

class Agamecontainer5 : public engine::Agamecontainer {
 public:
  Agamecontainer5();
  ~Agamecontainer5() override;

  // Every label the level's table answers (the engine's screens aside).
  std::vector<std::string> tableLabels() const;
  const engine::arms::CutScene& story() const { return story_; }

 private:
  using Step = engine::arms::PuzzleStep;

  void buildTables();
  void buildClips();
  void buildGates();
  void buildSkippables();
  void buildLabels();

  void setFlagWhenBoth(const std::string& flag, const std::string& a, const std::string& b);
  void setupToken(platform::Clip& clip);
  void setupTurn(int puzzle, platform::Clip& clip);
  void setupTiles(platform::Clip& clip);

  std::vector<std::string> labels_;
  engine::arms::CutScene story_;

  std::optional<engine::puzzles::TokenBoard> board91_;
  std::optional<engine::puzzles::RotationGroups> board92_, board93_, board94_;
  std::optional<engine::puzzles::SlidingTiles> board95_;
  // Views before boards' destruction order: a view refers to its board.
  std::unique_ptr<engine::puzzles::BoardView> view91_, view92_, view93_, view94_, view95_;
};

}  // namespace levels::level05
