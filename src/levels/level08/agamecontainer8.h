#pragma once
// Level 8's controller: its description (levelSpec) on the engine, and what is its own: the
// falling-stone trap of main5, the dial sets of zoom42 and zoom59, the lock of zoom15, the items the
// rewards take out of the strip, the clue papers of iner10, and the boards of the skippable puzzles
// 62 (the ball feeder) and 64 (the tubes).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/motion.h"
#include "levels/level08/level08_data.h"
#include "platform/core/runtime.h"

namespace levels::level08 {

class Agamecontainer8 : public engine::Agamecontainer {
 public:
  Agamecontainer8();
  ~Agamecontainer8() override;

  // State the tests look at.
  // The trap's poll and the feeder's timer run (they end with their view).
  bool trapPolling() { return trapPoll_ && runtime().timers().active(trapPoll_); }
  bool feederTurning() { return feederTimer_ && runtime().timers().active(feederTimer_); }
  int trapPresses() const { return clkcount_; }
  const Feeder62& feeder() const { return feeder_; }
  const Tubes64& tubes() const { return tubes_; }

 protected:
  void resets() override;
  void stopLevelTimers() override;

 private:
  using Step = engine::arms::PuzzleStep;

  // The level's own hooks, hung on its description.
  void buildClips(engine::LevelSpec& spec);
  void buildSkippables(engine::LevelSpec& spec);
  void buildLabels(engine::LevelSpec& spec);

  void consume(const std::vector<int>& items);

  // zoom42's dials and zoom59's dial with its confirm button.
  void zoom42Handler();
  void press42(int dial);
  void setup59(Step& step);
  void turn59();
  void confirm59();

  // The item views that join pieces.
  void iner10Handler();

  // The falling-stone trap of main5.
  void main5Handler();
  void mvherofun();
  void herofun(int point);
  void diefun();
  void hit();
  void stopit();
  void cycleStone(int k);

  // The skippable puzzles.
  void setup62(platform::Clip& clip);
  void helloFun();
  void ballmove(int column);
  void showFeeder();
  void setup64(platform::Clip& clip);
  void pour64(int tube);
  void turn64();
  void check64();
  void showTubes();

  // The trap run: walks made, presses of the move button, the 100 ms poll (0 when none).
  std::array<int, 4> go_{};
  int clkcount_ = 0;
  uint64_t trapPoll_ = 0;

  std::optional<engine::puzzles::CyclingButtons> dials42_;
  Dial59 dial59_;

  Feeder62 feeder_;
  uint64_t feederTimer_ = 0;
  bool won62_ = false;

  Tubes64 tubes_;
  std::array<platform::Point, 4> tubeHome_{};
  engine::puzzles::Motion tubesTurning_{*this};  // the turntable's turn: the tubes and the knob
  bool won64_ = false;
};

}  // namespace levels::level08
