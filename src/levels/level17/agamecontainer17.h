#pragma once
// Level 17's controller: its description (levelSpec) on the engine, and what is its own: the
// forest trap of main8, the lent magnifier of zoom54, the ending that the last pick-up starts, and
// zoom61's blocks, which slide freely over the art, zoom62's discs and zoom65's lever slide.
#include <memory>
#include <string>

#include "engine/agamecontainer.h"
#include "engine/puzzles/geometric_slide.h"
#include "engine/puzzles/homed_tokens.h"
#include "engine/puzzles/motion.h"
#include "levels/level17/level17_data.h"

namespace levels::level17 {

class Agamecontainer17 : public engine::Agamecontainer {
 public:
  Agamecontainer17();

  // Jumps made in the trap's current attempt (0 at the start, 5 on the far bank).
  int jumpsMade() const { return arms().jumps.presses("main8"); }
  // zoom61's picked block (0 for none).
  int pickedBlock() const { return picked61_; }
  // zoom62's checks run so far in this visit (each a tap on `instal` whose shrink ended).
  int checks62() const { return checks62_; }

 private:
  void setUp61(platform::Clip& puzzle);
  void pick61(int block);
  void push61(int direction);
  void slid61();
  void setUp62();
  void turn62(int disc);
  void shrink62();
  void check62();
  void setUp65(platform::Clip& puzzle);
  void pick65(int piece);
  void step65();
  void stopStep65();
  void align65();
  void push65(int button);

  engine::puzzles::HomedTokens blocks61_;
  engine::puzzles::GeometricSlide slide61_;
  int picked61_ = 0;
  // The discs' turn, n1's shrink before the check and its spring back after.
  engine::puzzles::Motion turn62_{*this}, shrink62_{*this}, grow62_{*this};
  int checks62_ = 0;
  engine::puzzles::HomedTokens pieces65_;
  int picked65_ = 0, lever65_ = 0, zone65_ = 0;
  uint64_t step65_ = 0;
  // A step made since the lever's last press.
  bool stepped65_ = false;
};

}  // namespace levels::level17
