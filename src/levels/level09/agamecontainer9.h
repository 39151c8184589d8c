#pragma once
// Level 9's controller: its description (levelSpec) on the engine, and what is its own: the path trap of
// main5, the entry and the way on of the jump trap of main10 (a landing hero path), the finished
// work of main8 and the ending; the boards of its six skippable puzzles ride on the skip panel, the
// dials of zoom23 and the switches of zoom28 on their clips.
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level09/level09_data.h"

namespace levels::level09 {

class Agamecontainer9 : public engine::Agamecontainer {
 public:
  Agamecontainer9();
  ~Agamecontainer9() override;

  // The path trap as it stands: the walker's spot and the step flags.
  int pathSpot() const { return spot_; }
  bool pathArmedFlags(int k) const { return k == 1 ? var1_ : var2_; }
  // The jump trap: whether its check loop runs.
  bool jumpCheckRunning() const { return arms().heroes.testing("main10"); }
  // The piece board of zoom62 with its release listeners.
  bool pieceBoardListening() const { return arms().skip.board(2) != nullptr; }

 protected:
  void resets() override;
  void sharedfun() override;
  void stopLevelTimers() override;

 private:
  using Step = engine::arms::PuzzleStep;

  // main8's finished work.
  void main8Handler();

  // The path trap of main5.
  void main5Handler();
  void placeWalker();
  void showRuleCard(bool shown);
  // The four arrows and their lamp.
  void showArrows(bool shown);
  void showSpot(int spot, int frame);
  void arrow(int k);

  // The jump trap of main10.
  void main10Handler();
  void markBladeAhead(int stand);
  // Hides the signs under the ledges; `wait`: the one answering a press made during a hop too.
  void hideHopSigns(bool wait);

  // Path trap: the walker's spot, the step flags (memory only), the checkpoints in memory, the
  // step under way, and the visit its arrival belongs to.
  int spot_ = 1;
  bool var1_ = false, var2_ = false;
  bool at85_ = false, at86_ = false;
  bool stepping_ = false;
  int pathVisit_ = 0;
};

}  // namespace levels::level09
