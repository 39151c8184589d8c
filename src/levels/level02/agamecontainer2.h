#pragma once
// Level 2's controller: its tables on the engine, the intro title, and what is its own: the four
// boards' wins, the clue reading of the note and the vault's exit door.
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/cut_scene.h"
#include "engine/arms/puzzle_clip.h"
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
  const engine::puzzles::TokenBoard* board8() const {
    return arms().skip.boardOf<engine::puzzles::TokenBoard>(1);
  }
  const engine::puzzles::SlidingTiles* board9() const {
    return arms().skip.boardOf<engine::puzzles::SlidingTiles>(2);
  }
  const engine::puzzles::RotationGroups* board10() const {
    return arms().skip.boardOf<engine::puzzles::RotationGroups>(3);
  }
  const engine::puzzles::SwapBoard* board11() const {
    return arms().skip.boardOf<engine::puzzles::SwapBoard>(4);
  }

  // Every label the level's table answers (the engine's screens aside).
  std::vector<std::string> tableLabels() const;

 private:
  using Step = engine::arms::PuzzleStep;

  void buildTables();
  void buildClips();
  void buildSkippables();
  void buildLabels();

  void iner2Handler();

  engine::arms::CutScene intro_;
  std::vector<std::string> labels_;
};

}  // namespace levels::level02
