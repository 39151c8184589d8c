#pragma once
// Level 10's controller: its description (levelSpec) on the engine, and what is its own: cave 1's
// try button and end (its jumps over four moving platforms on main4 are the description's chain),
// cave 2 (seven steps over five stones on main8), the path maze of main10..main22; the boards of its
// five skippable puzzles ride on the skip panel.
#include <array>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "levels/level10/level10_data.h"

namespace levels::level10 {

class Agamecontainer10 : public engine::Agamecontainer {
 public:
  Agamecontainer10();
  ~Agamecontainer10() override;

  // Cave 2 as it stands: its stone check and the figure's fall run. Both are scoped to main8's
  // view: leaving it ends them.
  bool cave2Checking() { return check2_ != 0 && timeline().currentLabel() == "main8"; }
  bool cave2Falling() { return fall2_ != 0 && timeline().currentLabel() == "main8"; }
  int cave2Presses() const { return cveCount_; }
  int cave1Presses() const { return arms().jumps.presses("main4"); }

 protected:
  void resets() override;
  void stopLevelTimers() override;

 private:
  using Step = engine::arms::PuzzleStep;

  // A move `ms` later that happens only while the timeline still shows `from`.
  void moveLater(int ms, const std::string& from, const std::string& to);

  // Cave 1 (main4): its jumps are the description's chain.
  void main4Handler();
  // Cave 2 (main8).
  void main8Handler();
  void startcave2();
  void arrwClick();
  void fun1cv();
  void startFall();
  void stopCave2();
  void cveReset(int visit, int attempt);
  void tick();
  // The maze (main10..main22).
  void roomHandler(int room);
  void armRoom(int room);
  void exitPressed(int room, int exit);
  void pathreset();
  void endLevel();

  // Skippable boards.
  void lamps62();

  int cveCount_ = 0;
  bool tolvek_ = false;
  uint64_t check2_ = 0, fall2_ = 0;
  double manX_ = 0, manY_ = 0;
  int visit2_ = 0;    // each arrival on main8; reports of an earlier visit do nothing
  int attempt2_ = 0;  // each try again; reports of an earlier attempt do nothing

  int selected73_ = 0;  // the pick on board 73 after the last press
};

}  // namespace levels::level10
