#pragma once
// Level 6's controller: its description (levelSpec) on the engine, and what is its own: the entries
// of the two platform gaps of main5 and main12, the fire of main9, the lock of zoom41's torch, the marks
// of zoom42, the maze of zoom61, the drawing of zoom62, the hooks of the boards of zoom63 and
// zoom65 and the intro's end.
#include <memory>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level06/level06_data.h"

namespace levels::level06 {

class Agamecontainer6 : public engine::Agamecontainer {
 public:
  Agamecontainer6();
  ~Agamecontainer6() override;

  // The traps as they stand (1: main5, 2: main12): the presses of the attempt, a fall under way.
  int trapCount(int trap) const { return arms().gaps.presses(trap == 1 ? "main5" : "main12"); }
  bool trapFalling(int trap) const { return arms().gaps.falling(trap == 1 ? "main5" : "main12"); }
  // The maze's selected block (0 none) and whether its per-frame routine runs.
  int mazeSelected() { return maze() ? maze()->selected() : 0; }
  bool mazeRunning() { return maze() && maze()->running(); }
  // The drawing's lines drawn so far.
  int linesDrawn() const;

 private:
  using Step = engine::arms::PuzzleStep;

  // The hooks of the skippable puzzles and traps, and of the labels, hung on the description.
  void buildSkippables(engine::LevelSpec& spec);
  void buildLabels(engine::LevelSpec& spec);

  // The fire of main9.
  void main9Handler();

  // The gaps of main5 and main12 (1, 2) as each entry finds them.
  void trapEnter(int trap);

  // Puzzle 61: the sliding-block maze, on the kit.
  const engine::puzzles::BlockMaze* maze();
  // Puzzles 63 to 65: kit boards.
  void check65();
  // zoom42's eight marks.
  void mark42(int n);
  // The cup pedestal's signs on the stage of what it takes next.
  void showTorch41Signs();

  bool v1_ = false;  // puzzle 65's symbols have played once (for the controller's life)
};

}  // namespace levels::level06
