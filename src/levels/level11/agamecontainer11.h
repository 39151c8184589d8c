#pragma once
// Level 11's controller: its description (levelSpec) on the engine, and what is its own: the
// island trap of main8, the last chest puz58 (zoom58 and its picture on main9), the lent binocular
// and the ending on the last pick-up.
#include <array>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level11/level11_data.h"

namespace levels::level11 {

class Agamecontainer11 : public engine::Agamecontainer {
 public:
  Agamecontainer11();
  ~Agamecontainer11() override;

  // A new game: the engine's, and the dials main4's copy shows back on their first sign.
  void resets() override;

  // The island trap as it stands: the route shown (0 none), the walk so far, the man's cell.
  int islandRoute() const { return count_; }
  const std::string& islandWalk() const { return stoneSt_; }
  int islandCell() const { return manCell_; }

 private:
  using Step = engine::arms::PuzzleStep;

  // The last chest: zoom58's gate and main9's three-step picture of it.
  void zoom58Handler();
  void main9Handler();
  void iner4Handler();
  void main1Handler();
  void main6Handler();
  void main4Handler();
  void dimDialPanel();
  void boardFilled();
  void landed(int item);
  // On a challenge board's first arrival, while its offer is still to come: the words saying so.
  void offerComing(const char* offeredFlag);

  // The island trap (main8).
  void main8Handler();
  void islandReset();
  void showRoute();
  void clearShownRoute();
  void tapTile(int tile);
  void stepEnded();
  void routeCheck();

  // Island state: kept while the level is loaded, the walk reset on every arrival.
  int count_ = 0;                // route shown last, 0 none
  std::array<bool, 3> shown_{};  // routes shown in the current cycle of the button
  std::string stoneSt_;          // tiles stepped on since the last reset
  int manCell_ = ISLAND_START;   // the man's cell
  double manX_ = 0, manY_ = 0;   // his start position
  int visit_ = 0;                // each arrival on main8; an earlier visit's scripts do nothing
  bool gatedRefused_ = false;    // main6's gated buttons hidden by a refusal on this visit
  std::string noteDue_;          // the room a star door or winch has just sent the player to
  int main6Visit_ = 0;           // each arrival on main6; a refusal's later step of an earlier one does nothing
  // zoom15's dials as last turned (their frames), shown on main4's copy of the panel; the board
  // itself keeps them between arrivals until a new game.
  std::array<int, 3> dials15_{1, 1, 1};
};

}  // namespace levels::level11
