#pragma once
// A way over stones shown, then repeated (`ShownPath`): the level shows the way (clips played one
// after another, input off), then the player presses the stones in the same order. The figure
// stands on the stone last pressed right (that stone on frame 2, the one before back on frame 1);
// a wrong press puts him back at the start and counts a failure on the trap's `TrapLives`. What the
// far side opens stays the level's own (`onDone`).
#include <functional>
#include <string>
#include <vector>

#include "engine/arms/trap_lives.h"
#include "engine/level_api.h"

namespace engine::arms {

enum class PathCompare {
  // Each press against the stone due at its position.
  WholeStones,
  // The pressed stones' names joined must stay a beginning of the answer's names joined, character
  // by character (so "n1" passes where "n10" is due, and the next press then fails).
  JoinedPrefix,
};

struct ShownPath {
  std::string failures{};             // the counter of the trap's `TrapLives`
  std::vector<std::string> stones{};  // stone k (1-based) at stones[k-1], paths below the timeline
  std::string event = "press";        // the stones' pointer event
  std::string figure{};               // hidden at each press, shown again after a wrong one
  std::vector<std::string> shows{};   // the show's clips, each played from frame 2 to its end
  PathCompare compare = PathCompare::WholeStones;
  // The stones are out of sight and take no presses but from the show's end to the next mistake or
  // the far side; off, they take presses from the scene's arrival on.
  bool stonesAfterShow = false;
  std::function<void()> onShown{};  // the show ended: input is back (the stones armed)
  std::function<void()> onWrong{};  // a wrong press, before its failure counts
  std::function<void()> onDone{};   // the whole way pressed
};

class ShownPaths {
 public:
  ShownPaths(LevelApi& api, Traps& traps, ShownPath path)
      : api_(api), traps_(traps), path_(std::move(path)) {}

  // Arrival at the trap's scene: the show's clips on frame 1, no answer yet, a fresh attempt.
  void enter();
  // Plays the show's clips at `order` (0-based) one after another; the attempt after it is judged
  // against `answer` (stone numbers).
  void show(const std::vector<int>& order, std::vector<int> answer);

  bool showing() const { return showing_; }
  int right() const { return right_; }                 // right presses of the attempt
  int standing() const { return standing_; }           // the stone under the figure (0 at his start)
  const std::string& entry() const { return entry_; }  // the pressed stones' names joined

 private:
  platform::ClipPtr stone(int k);
  void attempt(bool armed);
  void arm(const platform::ClipPtr& s, int k);
  void press(int k);
  void played(int visit, int show);

  LevelApi& api_;
  Traps& traps_;
  ShownPath path_;
  std::vector<int> order_, answer_;
  size_t at_ = 0;  // the clip of `order_` playing
  int visit_ = 0;  // arrivals so far: a show's end on an earlier visit is dropped
  bool showing_ = false;
  int right_ = 0, standing_ = 0;
  std::string entry_;
};

}  // namespace engine::arms
