#pragma once
// Level 25's controller: its description (levelSpec) on the engine, and what is its own: the
// Gemstone in slot 1 at every start of play, the doors of main1 and main4, main8's passage, the
// dial of zoom22, the stone disc of zoom65, the scorpion of main5, the finale of main10 and the
// scene main11 that leaves the level.
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "levels/level25/level25_data.h"
#include "levels/level_kit.h"

namespace levels::level25 {

class Agamecontainer25 : public engine::Agamecontainer {
 public:
  Agamecontainer25();
  ~Agamecontainer25() override;

  // The finale's polls (jump at "a3", catch at "a6") acting now; the views end them on leaving.
  bool jumpPolling() const { return jump_.running(); }
  bool catchPolling() const { return catch_.running(); }

 protected:
  void inerwindowfun() override;
  // On each arrival: a room reached by a way from another room takes no tap for a moment.
  void arrived();
  // Home on main10 stops the finale's jump and catch polls first.
  void stopLevelTimers() override;

 private:
  // zoom22 at "a2": the dial r1 with its button b1 and enter button z1.
  void puz22a2(Step& step);
  void dialEnter();
  // Under zoom22: what the hollow takes (the knob not yet in), or the dial's words.
  void showDialWords(bool knobIn);
  // The progress bar of the close-up shown full: its panel has opened.
  void fillBar();

  // The stone disc of zoom65.
  void layOut65(platform::Clip& puz);
  void tap65(int stone);
  // The socket stack stone `stone` would move to now (0: the rule holds it), and the glow on each
  // stone that would move.
  int slotFor65(int stone);
  void showMovable65();

  // The scorpion of main5.
  void main5Handler();
  void walk();

  // The finale of main10.
  void main10Handler();
  void promoStop(int k, platform::Clip& promo);
  void promoSkip();
  void symbolPressed(int q);

  // The dial's steps accepted so far; they outlive a new game, not the controller.
  bool dial_[5] = {};
  std::vector<std::string> entered_;  // the symbols entered at "a5"
  bool replaying_ = false;            // a wrong symbol was pressed: the stretch replays to "a5"
  // The running polls; a stopped poll's checks do nothing.
  Generation jump_, catch_;
  // Set once the finale's last stop has been reached on this arrival (its last frame stays shown).
  bool finaleOver_ = false;
  // zoom48's "a3" sends the player to main8: that arrival alone is carried on through m8.
  bool carryOnM8_ = false;
  // A door's move on is under way: input is held until the next room shows.
  bool doorMoving_ = false;
  std::string lastLabel_;  // the view shown before this one
};

}  // namespace levels::level25
