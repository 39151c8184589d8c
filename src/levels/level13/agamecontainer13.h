#pragma once
// Level 13's controller: its description (levelSpec) on the engine, and what is its own: the path
// trap of main8, where the player repeats the frog's route across ten stones, and zoom61's
// carrier, which moves its clips by the model of level13_data (Carrier61).
#include "engine/agamecontainer.h"
#include "engine/arms/shown_path.h"
#include "levels/level13/level13_data.h"
#include "levels/level_kit.h"

namespace levels::level13 {

class Agamecontainer13 : public engine::Agamecontainer {
 public:
  Agamecontainer13();

  // State the tests look at: the route asked for (0 none yet) and the stones entered so far.
  int route() const { return frogCount_; }
  const std::string& entered() const { return stones_.entry(); }
  bool doorArmed() const { return doorArmed_; }
  // The carrier puzzle as it stands on zoom61.
  const Carrier61& carrier() const { return carrier_; }

 private:
  engine::arms::ShownPath stonePath();
  void main8Handler();
  void resetMan();
  void hitfun();
  void armDoor(bool armed);
  void pass();
  void setUp61(platform::Clip& puzzle);
  void press61(Press61 p);
  void show61();
  // The shade over the carrier board's buttons while it moves; still61 lifts it and the input lock.
  void shade61(bool moving);
  void still61();

  int frogCount_ = 0;
  engine::arms::ShownPaths stones_;
  bool doorArmed_ = false;
  Carrier61 carrier_ = carrierStart61();
  std::weak_ptr<platform::Clip> puz61_;
  engine::puzzles::Motion motion61_{*this};
};

}  // namespace levels::level13
