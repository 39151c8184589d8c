#pragma once
// Level 1's controller: its tables on the engine, and the behaviour that is its own (the dials of
// zoom15 and zoom63, the switch of the second gate, the stepped clips, the five board puzzles on
// the puzzle kit, the spike grid of main2 and the stepping stones of main5).
#include <memory>
#include <optional>
#include <string>

#include "engine/agamecontainer.h"
#include "engine/arms/cut_scene.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/arms/skip_panel.h"
#include "engine/arms/trap_lives.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/token_board.h"
#include "engine/puzzles/walker.h"

namespace levels::level01 {

class Agamecontainer1 : public engine::Agamecontainer {
 public:
  Agamecontainer1();
  ~Agamecontainer1() override;

  void LanguageFun() override;

  // The boards as they stand (tests look at them).
  const engine::puzzles::TokenBoard* board65() const { return board65_ ? &*board65_ : nullptr; }
  const engine::puzzles::SlidingTiles* board68() const { return board68_ ? &*board68_ : nullptr; }
  int spikeCell() const { return spikes_ ? spikes_->picked() : 1; }
  int stone() const { return stones_ ? stones_->at() : 0; }

 private:
  using Step = engine::arms::PuzzleStep;

  void buildTables();
  void buildClipSpecs();
  void buildSkippables();
  void buildTraps();
  void buildLabels();

  platform::ClipPtr clipNamed(const std::string& name);
  // Children the view's art must carry: a missing one is logged.
  platform::DisplayPtr required(const std::string& name);
  platform::ClipPtr requiredClip(const std::string& name);
  void showChild(const std::string& name, bool visible);

  // Spike grid (main2).
  void main2Handler();
  void startfun();
  bool anyStrike();
  bool manOn(int cell);
  bool strikes(int pair);
  void startPoll();
  void exit_fun1();
  void passSpikes(bool atSixth);
  void ghintfun();
  void armSpike(int k, bool lastFrame);

  // Stepping stones (main5).
  void main5Handler();
  void flrtrap_fun();
  void bladeTest(int blade, int at);
  void trap_resetfun();

  // Board puzzles.
  void setup65(platform::Clip& clip);
  void setup66(platform::Clip& clip);
  void setup67(platform::Clip& clip);
  void setupSlide(int puzzle, platform::Clip& clip);

  engine::arms::CutScene ending_;

  std::optional<engine::puzzles::TokenBoard> board65_;
  std::optional<engine::puzzles::CyclingButtons> board66_;
  std::optional<engine::puzzles::RotationGroups> board67_;
  std::optional<engine::puzzles::SlidingTiles> board68_, board69_;
  std::optional<engine::puzzles::DirectionBoard> spikes_;  // the man on the grid of main2
  std::optional<engine::puzzles::Walker> stones_;          // the man on the stones of main5
  // Declared after the boards they show, so that they go first.
  std::unique_ptr<engine::puzzles::BoardView> view65_, view66_, view67_, view68_, view69_, spikeView_,
      stoneView_;

  bool gk_ = false;  // a failure was counted since the man last moved
  bool stonesLive_ = false;
  bool v_[5] = {};  // lamps lit on the dial panel of zoom15
};

}  // namespace levels::level01
