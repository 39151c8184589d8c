#pragma once
// Level 6's controller: its description (levelSpec) on the engine, and what is its own: the two
// platform-jump traps of main5 and main12, the fire of main9, the lock of zoom41's torch, the marks
// of zoom42, the maze of zoom61, the drawing of zoom62, the hooks of the boards of zoom63 and
// zoom65 and the intro's end.
#include <array>
#include <map>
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
  int trapCount(int trap) const { return traps_[size_t(trap - 1)].count; }
  bool trapFalling(int trap) const { return traps_[size_t(trap - 1)].falling; }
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

  void armReward(Step& step, int item, const std::string& key);

  // The fire of main9.
  void main9Handler();

  // The traps.
  struct TrapState {
    int n = 1;
    std::string scene, clip, man, failures, panel, skip;
    int checkMs = 3, fallStep = 2;
    int count = 0;
    bool qs = false, falling = false;
    int visit = 0;
    uint64_t check = 0, fall = 0;
    bool homeKnown = false;
    double homeX = 0, homeY = 0;
  };
  void trapEnter(int trap);
  void trapPress(int trap, int button);
  void trapCheck(int trap);
  void trapFall(int trap);
  void trapReset(int trap);
  void trapPassed(int trap);
  bool trapAlive(int trap, int visit);
  platform::ClipPtr trapPart(int trap, const std::string& name);
  void armArrows(int trap, bool on);

  // Puzzle 61: the sliding-block maze, on the kit.
  const engine::puzzles::BlockMaze* maze();
  // Puzzles 63 to 65: kit boards.
  void check65();
  // zoom42's eight marks.
  void mark42(int n);

  std::array<TrapState, 2> traps_;

  bool v1_ = false;  // puzzle 65's symbols have played once (for the controller's life)
};

}  // namespace levels::level06
