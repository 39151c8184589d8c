#pragma once
// Level 8's controller: its description (levelSpec) on the engine, and what is its own: the
// falling-stone trap of main5, the spade's comings and goings and the boards of the skippable
// puzzles 62 (the ball feeder) and 64 (the tubes).
#include <array>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level08/level08_data.h"
#include "platform/core/runtime.h"

namespace levels::level08 {

class Agamecontainer8 : public engine::Agamecontainer {
 public:
  Agamecontainer8();
  ~Agamecontainer8() override;

  // State the tests look at.
  // The trap's poll and the feeder's timer run (they end with their view).
  bool trapPolling() const { return arms().heroes.testing("main5"); }
  bool feederTurning() { return feederTimer_ && runtime().timers().active(feederTimer_); }
  int trapPresses() const { return arms().heroes.presses("main5"); }

 protected:
  void stopLevelTimers() override;

 private:
  using Step = engine::arms::PuzzleStep;

  // The level's own hooks, hung on its description.
  void buildClips(engine::LevelSpec& spec);
  void buildSkippables(engine::LevelSpec& spec);
  void buildLabels(engine::LevelSpec& spec);

  // The falling-stone trap of main5.
  void main5Handler();
  void lastStand(bool allWalked);
  void stopit();

  // The skippable puzzles.
  void turnFeeder();  // the feeder's clock

  uint64_t feederTimer_ = 0;
};

}  // namespace levels::level08
