#pragma once
// A clip halted on a stage until one press on a part of its own (a lever's ring, a handle): the
// stage stops the clip and gives input back; once `flag` is set the clip goes on to `done` at
// once, else a press on `button` sets `flag`, takes input away and plays the clip on.
#include <string>

#include "engine/arms/puzzle_clip.h"

namespace engine::arms {

struct PressStage {
  std::string flag{};
  std::string button = "hit";   // the clip's child that is pressed ("" the clip itself)
  std::string done{};           // the label gone to once `flag` is set ("" the last frame)
  bool closeUpOnly = false;     // the press is armed on the close-up only; a scene's copy just halts
  std::string event = "click";  // the pointer event the part answers ("press": as it goes down)
  // The press shows the next frame at once and plays on from there; off, the clip plays on and the
  // next frame shows with the next frame of play.
  bool nextAtOnce = false;
  // The press sends the clip on to `done` at once and leaves input on (a switch thrown); off, it
  // takes input away and plays the clip on.
  bool pressGoesToDone = false;
  // A flag the press needs first: a press before it is set does nothing and the part stays armed.
  std::string needs{};
  // The clip plays on this long after the press, and only if the timeline still stands where it
  // stood at the press; input stays on until then.
  int delayMs = 0;
  // The press plays the clip from this label and leaves input on, the part still armed (a switch
  // whose throw is drawn); "" as above.
  std::string pressPlaysFrom{};
};

// The step of `stage` for `PuzzleClip::steps`, bound to the stage's frame label.
PuzzleStepFn pressStage(PressStage stage);

}  // namespace engine::arms
