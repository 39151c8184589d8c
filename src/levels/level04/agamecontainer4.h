#pragma once
// Level 4's controller: its description (levelSpec) on the engine, and what is its own: the spike
// corridor of main6, the wheel panel of zoom1, the lock of zoom49, the Book's rule, the end of play
// at the last gate, the boards of puzzles 68 and 71 and the card check of zoom71.
#include <array>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/direction_board.h"
#include "levels/level04/level04_data.h"

namespace levels::level04 {

class Agamecontainer4 : public engine::Agamecontainer {
 public:
  Agamecontainer4();
  ~Agamecontainer4() override;

  // The trap as it stands: the token's cell and whether its check runs.
  int trapCell() const { return corridor() ? corridor()->picked() : TRAP_START; }
  bool trapRunning() const { return trapCheck_ != 0; }

 protected:
  void resets() override;
  void stopLevelTimers() override;

 private:
  using Step = engine::arms::PuzzleStep;

  // The spike corridor of main6.
  void main6Handler();
  void startTrap();
  void checkTrap();
  void stopTrapCheck();

  // zoom71's targets, and whether a card's markers show them.
  void show71Target();
  bool matches71(int card);

  // Trap state: the token's board and the running 50 ms check (0 when none).
  engine::puzzles::DirectionBoard* corridor() const {
    return dynamic_cast<engine::puzzles::DirectionBoard*>(corridor_.board.get());
  }
  engine::puzzles::BoardRig corridor_;
  // Room 3's water chest has just used up its paper on its way to Room 4.
  bool paperLeft_ = false;
  uint64_t trapCheck_ = 0;
};

}  // namespace levels::level04
