#pragma once
// Level 2's controller: its tables on the engine, the intro title, and what is its own: the four
// boards on the puzzle kit, the clue readings of the two item views and the vault's exit door.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/agamecontainer.h"
#include "engine/arms/cut_scene.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"

namespace levels::level02 {

class Agamecontainer2 : public engine::Agamecontainer {
 public:
  Agamecontainer2();
  ~Agamecontainer2() override;

  // The boards as they stand (null before their close-up was first set up).
  const engine::puzzles::TokenBoard* board8() const { return board8_ ? &*board8_ : nullptr; }
  const engine::puzzles::SlidingTiles* board9() const { return board9_ ? &*board9_ : nullptr; }
  const engine::puzzles::RotationGroups* board10() const { return board10_ ? &*board10_ : nullptr; }
  const engine::puzzles::SwapBoard* board11() const { return board11_ ? &*board11_ : nullptr; }

  // Every label the level's table answers (the engine's screens aside).
  std::vector<std::string> tableLabels() const;

 private:
  using Step = engine::arms::PuzzleStep;

  void buildTables();
  void buildClips();
  void buildSkippables();
  void buildLabels();

  // A child of the timeline that this view's art must carry; a missing one is logged.
  platform::DisplayPtr need(const std::string& name);
  platform::ClipPtr needClip(const std::string& name);
  void iner2Handler();

  void setup8(platform::Clip& clip);
  void setup9(platform::Clip& clip);
  void setup10(platform::Clip& clip);
  void setup11(platform::Clip& clip);

  engine::arms::CutScene intro_;
  std::vector<std::string> labels_;

  std::optional<engine::puzzles::TokenBoard> board8_;
  std::optional<engine::puzzles::SlidingTiles> board9_;
  std::optional<engine::puzzles::RotationGroups> board10_;
  std::optional<engine::puzzles::SwapBoard> board11_;
  // Declared after the boards they show, so that they go first.
  std::unique_ptr<engine::puzzles::BoardView> view8_, view9_, view10_, view11_;
};

}  // namespace levels::level02
