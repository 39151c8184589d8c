#pragma once
// Level 3's controller: its description (levelSpec) on the engine, and what is its own: the brush
// and the magnifier that come back to the strip, the insect door's panel, the gates' rewards and
// the escape that ends play.
#include "engine/agamecontainer.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level03/level03_data.h"

namespace levels::level03 {

class Agamecontainer3 : public engine::Agamecontainer {
 public:
  Agamecontainer3();
  ~Agamecontainer3() override;

 private:
  using Step = engine::arms::PuzzleStep;

  // A pick-up inside a clip: hidden once taken, armed on the clip's own close-up (copies only
  // show it).
  void armReward(Step& step, int item);
  // A tool back in the strip while `kept`, else used up with the engine's sign.
  void showTool(int item, bool kept);
  // The brush goes once both its spots are done; the magnifier once the zoom6 lock is open.
  void showBrush();
  void showMagnifier();
  void insectPanel(Step& step);
  // The insect door's words while its filled sockets are its buttons (`pressing`): how they are
  // pressed, and where the scroll of their order lies until it is `read`, then where it is read.
  void doorSigns(bool pressing, bool read = false);
  void gateEnd(Step& step, const GateRow& g);
  void escapeEnd();
};

}  // namespace levels::level03
