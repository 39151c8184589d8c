#pragma once
// The puzzle-clip protocol shared by every close-up: the first frame shows the solved clip by
// jumping to the last frame, the last frame releases input and hands out the reward, the hint
// button is hidden only on the close-up itself, and labelled steps ("a1".."a6", "s1", "p1", ...)
// run as the clip reaches them. A scene shows a copy of the same clip under the same name and binds
// it too (possibly with other steps); every step that moves the level timeline runs only on the
// close-up's own label, so the copy behaves the same but never moves the timeline.
//
// Gates (`GateZoom`) are puzzle clips of this kind that send the player to a skippable puzzle until
// it is solved and then play their reward once (`GateFlag`).
#include <functional>
#include <map>
#include <string>

#include "engine/level_api.h"
#include "platform/core/clip.h"

namespace engine::arms {

// What a step of a puzzle clip gets.
class PuzzleStep {
 public:
  PuzzleStep(LevelApi& api, platform::Clip& clip, const std::string& view)
      : api(api), clip(clip), view_(view) {}
  // The timeline stands on the close-up's own label (not on a scene showing the copy).
  bool onView() const;
  // Moves the level timeline to `label` and stops there, from the close-up only.
  void goToFromView(const std::string& label) const;
  // The same after `ms`, if the timeline then still stands on the close-up.
  void goToFromViewLater(int ms, const std::string& label) const;
  // A child of the close-up (the timeline), hidden from the close-up only.
  void hideOnView(const std::string& name) const;

  LevelApi& api;
  platform::Clip& clip;

 private:
  std::string view_;
};
using PuzzleStepFn = std::function<void(PuzzleStep&)>;

struct PuzzleClip {
  std::string view{};                           // the close-up's own label
  std::string solved{};                         // when set, the first frame jumps to the last frame
  std::string hint{};                           // hint button hidden at the last frame (close-up only)
  PuzzleStepFn start{};                         // first frame of an unsolved clip: set-up and arming
  PuzzleStepFn end{};                           // last frame, after input is released: reward, moves
  std::map<std::string, PuzzleStepFn> steps{};  // by frame label of the clip
  bool releaseAtEnd = true;                     // the last frame turns input back on
  bool stopAtEnd = true;
};

enum class GateRedirect {
  Immediately,  // an unsolved puzzle sends the player on at once
  AfterDelay,   // after `redirectDelayMs`, if the gate is still shown
  AfterFlag,    // only once `redirectFlag` is set (a dormant puzzle)
  Never,
};
enum class GateFlagAt { RewardStart, RewardEnd };

struct GateZoom {
  std::string view{};    // the gate's own label ("zoom4")
  std::string puzzle{};  // the skippable puzzle's label ("zoom65")
  std::string solved{};  // the puzzle's solved flag
  std::string gate{};    // the gate flag: the reward has played (or started)
  GateFlagAt flagAt = GateFlagAt::RewardStart;
  std::string opened = "a2";  // what an opened gate shows at once: a label, "" for the last frame
  int rewardFrom = 2;
  GateRedirect redirect = GateRedirect::Immediately;
  int redirectDelayMs = 0;
  std::string redirectFlag{};
  std::string hint{};
  PuzzleStepFn end{};  // the reward at the last frame
  std::map<std::string, PuzzleStepFn> steps{};
};

class PuzzleClips {
 public:
  explicit PuzzleClips(LevelApi& api) : api_(api) {}

  // Binds the protocol to one instance (the close-up's clip or the scene's copy).
  void bind(const platform::ClipPtr& clip, const PuzzleClip& spec);
  // Binds a gate to one instance.
  void bindGate(const platform::ClipPtr& clip, const GateZoom& gate);

 private:
  void bindSteps(const platform::ClipPtr& clip, const std::string& view,
                 const std::map<std::string, PuzzleStepFn>& steps);
  LevelApi& api_;
};

}  // namespace engine::arms
