#pragma once
// A close-up's own clip `puz<n>` as the level tables list it: a code lock, a press-in-order panel,
// a target the drops or socket rows solve, or a clip opened by a press on it; what its end hands
// out and takes out of the strip, and its hint button. One row gives both the clip's puzzle row and
// the close-up's machine (its hint, lock button or progress clip).
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/arms/tap_sequence.h"

namespace engine::arms {

struct CloseUpSpot {
  enum class Kind { Lock, Taps, Drop, Sockets, ClickOpen };
  int n = 0;
  Kind kind = Kind::Lock;
  std::string solved{};        // done: the first frame shows the last
  std::vector<int> rewards{};  // pick-ups obj<k> inside the clip
  std::vector<int> useUp{};    // items taken out of the strip at the last frame
  std::string hint{};          // hint button hidden at the last frame
  std::string hintWhen{};      // ... and shown on arrival while this holds
  CodeLock lock{};             // Kind::Lock
  TapSequence taps{};          // Kind::Taps
  // The children that hand out `rewards`, one per item ("" or missing: `obj<k>`).
  std::vector<std::string> rewardChildren{};
  // `useUp` goes out of the strip only while this flag is clear (the reward not taken yet).
  std::string useUpUntil{};
  // A scene's copy hands out the rewards as the close-up does; only the machine stays there.
  bool copiesHandOut = false;
  // Kind::ClickOpen: the label the press plays on from, its sound, and whether a scene's copy stays
  // shut.
  std::string clickLabel = "a1", clickSound = "slide";
  bool clickOnCloseUp = false;
};

// The clip's row: it works on the close-up only (a scene's copy shows its state, or with
// `copiesHandOut` hands out the rewards too), by its lock, its panel or a press; drop and socket
// targets are solved by their rows.
PuzzleClip spotClip(const CloseUpSpot& s);

}  // namespace engine::arms
