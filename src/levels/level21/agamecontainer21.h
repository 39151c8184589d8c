#pragma once
// Level 21's controller: its description (levelSpec) on the engine, and what is its own: the
// walking trap of main9, the gear release of zoom82, the carriage of zoom83 and the clue buttons of
// zoom67.
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/puzzles/motion.h"
#include "levels/level21/level21_data.h"
#include "levels/level_kit.h"

namespace levels::level21 {

class Agamecontainer21 : public engine::Agamecontainer {
 public:
  Agamecontainer21();
  ~Agamecontainer21() override;

  // State the tests look at.
  int trapPresses() const { return counttrap2_; }
  bool trapPolling() const { return poll_.running(); }
  const Carriage& carriage() const { return carriage_; }

 protected:
  void resets() override;

 private:
  // The walking trap.
  void main9Handler();
  void bngng();
  void passTrap();

  // The gear release.
  void initfun(platform::Clip& puzzle);
  void gearOut(int k);

  // The carriage.
  void bngngg(platform::Clip& puzzle);
  void showCarriage();
  void carriageMove(char m);
  // The next press kept while the carriage moved, played now it is at rest.
  void playQueued83();

  int counttrap2_ = 0;
  bool struck_ = false;  // this attempt has counted its failure
  Generation poll_;      // a stopped poll's ticks do nothing
  bool gearsOut_[4] = {};
  Carriage carriage_ = Carriage::start();
  bool marks_[4] = {};
  engine::puzzles::Motion motion83_{*this};
  std::vector<char> queued83_;  // presses made while the carriage moved, in order
  struct Rest {
    double x = 0, y = 0, rotation = 0;
  } rest83_;  // where the carriage comes to rest once its move ends
};

}  // namespace levels::level21
