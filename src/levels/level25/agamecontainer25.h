#pragma once
// Level 25's controller: its description (levelSpec) on the engine, and what is its own: the
// Gemstone in slot 1 at every start of play, the doors of main1 and main4, main8's passage, the
// dial of zoom22 and the scene main11 that leaves the level.
#include <string>

#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level25/level25_data.h"

namespace levels::level25 {

class Agamecontainer25 : public engine::Agamecontainer {
 public:
  Agamecontainer25();
  ~Agamecontainer25() override;

  // The dial's steps accepted so far (1..5); they outlive a new game, not the controller.
  bool dialStep(int k) const { return k >= 1 && k <= 5 && dial_[k - 1]; }

 protected:
  void inerwindowfun() override;

 private:
  using Step = engine::arms::PuzzleStep;

  // A door that leads on to `to` on the first arrival after `when` holds: `flag` marks it done.
  void doorStart(Step& step, const std::string& scene, const std::string& when, const std::string& flag,
                 const std::string& to);
  // zoom22 at "a2": the dial r1 with its button b1 and enter button z1.
  void puz22a2(Step& step);
  void dialEnter();
  void main11Handler();

  bool dial_[5] = {};
  // zoom48's "a3" sends the player to main8: that arrival alone is carried on through m8.
  bool carryOnM8_ = false;
};

}  // namespace levels::level25
