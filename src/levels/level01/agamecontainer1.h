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
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/token_board.h"

namespace levels::level01 {

class Agamecontainer1 : public engine::Agamecontainer {
 public:
  Agamecontainer1();
  ~Agamecontainer1() override;

  void LanguageFun() override;
  void stopLevelTimers() override;

  // The boards as they stand (tests look at them).
  const engine::puzzles::TokenBoard* board65() const { return board65_ ? &*board65_ : nullptr; }
  const engine::puzzles::SlidingTiles* board68() const { return board68_ ? &*board68_ : nullptr; }
  int spikeCell() const { return str1_; }
  int stone() const { return stone_; }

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
  void clikfn(int arrow);
  bool anyStrike();
  bool manOn(int cell);
  bool strikes(int pair);
  void startPoll();
  void stopPoll();
  void exit_fun1();
  void passSpikes(bool atSixth);
  void ghintfun();
  void setCells(const std::vector<int>& frames);
  void armSpike(int k, bool lastFrame);

  // Stepping stones (main5).
  void main5Handler();
  void flrtrap_fun();
  void flr_fun(int k);
  void bladeTest(int blade, int at);
  void trap_resetfun();

  // Board puzzles.
  void setup65(platform::Clip& clip);
  void click65(int cell);
  void setup66(platform::Clip& clip);
  void click66(int button);
  void setup67(platform::Clip& clip);
  void rotatefun(int button);
  void setupSlide(int puzzle, platform::Clip& clip);
  void slideClick(int puzzle, int place);
  void afterSlide(int puzzle);

  engine::arms::CutScene ending_;

  std::optional<engine::puzzles::TokenBoard> board65_;
  std::optional<engine::puzzles::CyclingButtons> board66_;
  std::optional<engine::puzzles::RotationGroups> board67_;
  std::optional<engine::puzzles::SlidingTiles> board68_, board69_;
  int pendingSlides_ = 0;  // slides of the move in progress still running

  int str1_ = 1;      // the man's cell on main2
  bool gk_ = false;   // a failure was counted since the man last moved
  uint64_t fs1_ = 0;  // the 50 ms poll
  int stone_ = 0;     // the stone the man stands on (0: the ledge)
  bool stonesLive_ = false;
  bool v_[5] = {};  // lamps lit on the dial panel of zoom15
};

}  // namespace levels::level01
