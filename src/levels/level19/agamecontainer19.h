#pragma once
// Level 19's controller: its description (levelSpec) on the engine, and what is its own: the jump
// trap of main6 (one jump per press over four moving hazards, a 3 ms hit poll), the door of zoom62
// that stops play before the ending story, the second way out through puz70, and the drag release
// heard on the level timeline only, zoom93's claw and zoom94's arrow board.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/agamecontainer.h"
#include "engine/puzzles/motion.h"
#include "levels/level19/level19_data.h"

namespace levels::level19 {

class Agamecontainer19 : public engine::Agamecontainer {
 public:
  Agamecontainer19();

  // Jump presses of the current attempt (0: not started).
  int jumps() const { return counttrap2_; }
  // zoom93's claw is stepping or dropping (its board takes no taps meanwhile).
  bool clawMoving93() const { return moving93_; }

 private:
  void main6Handler();
  void rattrap();
  void walk();
  void fun12();
  bool hazardHits(int j);
  // Passed or skipped: the poll stills and main7 follows a second later.
  void leaveTrap();
  void setUp93(platform::Clip& puzzle);
  // The tiles and the claw's slots as its model holds them.
  void show93();
  void press93(Press93 p);
  // The claw has come to rest: its arrows take taps again.
  void rest93();
  // An arrow that would do nothing (the claw moving, or at the end it points to) shows faded.
  void showEnds93();
  void check93();
  void setUp94();
  void cell94(int cell);
  void arrow94(int direction);
  // One cell of the slide; a reset or a new arrival since it was planned stops it.
  void slide94(uint64_t move, int direction);
  void hideArrows94();

  // The sign the next arrival shows, when it is on that label: set by a solve that moves the
  // player on by code (the token slide's, zoom10's pad), forgotten at any arrival.
  struct ArrivalSign {
    std::string label, sign;
    int ms = 0;
    // A second sign shown with it, CAME_THROUGH_MS ("" for none).
    std::string also{};
  };
  ArrivalSign arrival_;
  int counttrap2_ = 0;
  bool tolvek_ = false;
  // A jump of the current attempt was made and the trap neither passed nor restarted since.
  bool midway_ = false;
  // The poll of the current showing of main6; a pass or a skip stills it.
  Generation poll_;
  // The claw's clip of the current set-up, its pieces and stop, its motion and the board's own
  // input lock.
  std::weak_ptr<platform::Clip> puz93_;
  Claw93 claw93_;
  engine::puzzles::Motion motion93_{*this};
  bool moving93_ = false;
  // zoom94's picked cell (0 for none), and the presses on tokens since its arrows were last
  // withdrawn (the second withdraws them).
  int sel94_ = 0, offer94_ = 0;
  // Each set-up starts a new generation: a slide planned before it never runs.
  uint64_t move94_ = 0;
};

}  // namespace levels::level19
