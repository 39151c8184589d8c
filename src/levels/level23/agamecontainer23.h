#pragma once
// Level 23's controller: its description (levelSpec) on the engine, and what is its own: the maze
// of zoom69, the ball run of zoom71 and the cards of zoom73.
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "levels/level23/level23_data.h"
#include "levels/level_kit.h"

namespace levels::level23 {

class Agamecontainer23 : public engine::Agamecontainer {
 public:
  Agamecontainer23();

 private:
  // zoom69: the arrows held move the marker on every frame the view is shown; any release stops
  // it, though a quick tap still moves it its few frames first; the reset puts it back and slows
  // it for as long as the level is hosted.
  void mazeEntry();
  void mazeFrame();
  void mazeReset();
  // zoom71: the model on the boxes the clip's children stand in, stepped on every frame the view
  // is shown; the children follow it.
  void runSetUp(platform::Clip& puzzle);
  void runFrame();
  platform::DisplayPtr runPart(const std::string& name);
  void runShow();
  void runArm();
  void runPick(int block);  // block 0: none
  // The sign over the board that a ball met a block and everything went back: shown a moment at
  // that reset (the balls and blocks jump home at once), gone at the next release.
  void runResetSign(bool shown);
  // zoom73: a set-up (entry or reset) turns every card face down; a press turns one.
  void dealCards(platform::Clip& puzzle);
  void turnCard(const std::string& name);
  void showCards();

  // main1's places and main8's slots: the end of a filling shows the way on (and hides the hint)
  // once every one of them is filled; the scene's rows show it only on arrival.
  // An item let go on a place that takes none (room 5's star ring, up close or in the room) is
  // refused with that place's sign, where it flew home with nothing said.
  void refuseOnBare(platform::DisplayObject& slot);
  // A close-up showing a room's disc at its edge (zoom2 main1's, zoom52 main8's): it shows what is
  // in it as in the room, and with `takes` takes there what the room's takes.
  void thingAtEdge(const std::string& view, const std::string& room, const std::string& thing, bool takes);
  // iner2: once the Lever it gives is taken, the Gear is spent, and its view closes with it.
  void spendGearOnceItGave();

  void bindWayOn(const std::vector<std::string>& clips, const std::string& all, const std::string& way,
                 const std::string& hint);

  MazeHeld held_;
  int tapFrames_ = 0;  // frames a press still moves the marker once released
  bool released_ = false;
  int speed_ = MAZE_SPEED;
  double startX_ = 0, startY_ = 0;

  BallRun run_;
  ClipSetUp run71_;                                  // a reset stills the steps of the set-up before it
  std::vector<std::pair<double, double>> runHomes_;  // each moving child's home, as it stood
  int runResets_ = 0;                                // the resets signed, so a later one keeps its sign

  MemoryCards cards_;
  ClipSetUp deal_;  // a close left from an earlier deal does nothing
  int wrongPair_ = 0;  // the wrong pair whose close is pending (counted), 0 when none
  int wrongPairs_ = 0;

  bool doorCarried_ = false;  // zoom11's open door was the last view: main3 shows its card
};

}  // namespace levels::level23
