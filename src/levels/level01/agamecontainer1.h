#pragma once
// Level 1's controller: its description (levelSpec) on the engine, and the behaviour that is its
// own (the dials of zoom15 and zoom63, the move challenge on board 68, the spike grid of main2 and
// the stepping stones of main5).
#include <string>

#include "engine/agamecontainer.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/walker.h"

namespace levels::level01 {

class Agamecontainer1 : public engine::Agamecontainer {
 public:
  Agamecontainer1();
  ~Agamecontainer1() override;

  // The state tests look at.
  const engine::puzzles::SlidingTiles* board68() const {
    return arms().skip.boardOf<engine::puzzles::SlidingTiles>(4);
  }
  int spikeCell() const { return spikeBoard() ? spikeBoard()->picked() : 1; }
  int stone() const {
    auto* w = dynamic_cast<const engine::puzzles::Walker*>(stones_.board.get());
    return w ? w->at() : 0;
  }

 private:
  using Step = engine::arms::PuzzleStep;

  // The dial panels of zoom15 and zoom63.
  void dials15(Step& step);
  void dial63(Step& step);

  // Spike grid (main2).
  void main2Handler();
  void startfun();
  bool anyStrike();
  bool manOn(int cell);
  bool strikes(int spike, int cell, const std::string& man);
  void strikeSoon();
  void startPoll();
  void exit_fun1();
  void passSpikes(bool atSixth);
  void armSpike(int k, bool lastFrame);
  void showSpikeWorks(bool shown);

  // Stepping stones (main5).
  void main5Handler();
  void showWinchSigns();
  void flrtrap_fun();
  void bladeTest(int blade, int at);
  void standAcross();

  engine::puzzles::DirectionBoard* spikeBoard() const {
    return dynamic_cast<engine::puzzles::DirectionBoard*>(spikes_.board.get());
  }
  engine::puzzles::BoardRig spikes_;  // the man on the grid of main2
  engine::puzzles::BoardRig stones_;  // the man on the stones of main5

  bool gk_ = false;  // a failure was counted since the man last moved
  bool stonesLive_ = false;
  bool v_[5] = {};  // lamps lit on the dial panel of zoom15
};

}  // namespace levels::level01
