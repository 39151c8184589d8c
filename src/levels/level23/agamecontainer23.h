#pragma once
// Level 23's controller: its description (levelSpec) on the engine, and what is its own: the maze
// of zoom69, the ball run of zoom71 and the cards of zoom73.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "levels/level23/level23_data.h"

namespace levels::level23 {

class Agamecontainer23 : public engine::Agamecontainer {
 public:
  Agamecontainer23();

  // State the tests look at.
  const MemoryCards& cards() const { return cards_; }
  int mazeSpeed() const { return speed_; }
  const BallRun& ballRun() const { return run_; }

 private:
  // zoom69: the arrows held move the marker on every frame the view is shown; any release stops
  // it; the reset puts it back and slows it for as long as the level is hosted.
  void mazeEntry();
  void mazeFrame();
  void mazeReset();
  // zoom71: the model on the boxes the clip's children stand in, stepped on every frame the view
  // is shown; the children follow it.
  void runSetUp(platform::Clip& puzzle);
  void runFrame();
  void runShow();
  void runArm();
  // zoom73: a set-up (entry or reset) turns every card face down; a press turns one.
  void dealCards(platform::Clip& puzzle);
  void turnCard(const std::string& name);
  void showCards();

  // main1's places and main8's slots: the end of a filling shows the way on (and hides the hint)
  // once every one of them is filled; the scene's rows show it only on arrival.
  void bindWayOn(const std::vector<std::string>& clips, const std::string& all, const std::string& way,
                 const std::string& hint);

  MazeHeld held_;
  int speed_ = MAZE_SPEED;
  double startX_ = 0, startY_ = 0;

  BallRun run_;
  platform::ClipPtr puzzle71_;
  std::vector<std::pair<double, double>> runHomes_;  // each moving child's home, as it stood
  uint64_t runFrame_ = 0;

  MemoryCards cards_;
  platform::ClipPtr puzzle73_;
  uint64_t deal_ = 0;  // generation of the deal: a close left from an earlier one does nothing
};

}  // namespace levels::level23
