#pragma once
// Press-in-order panels (`TapSequence`), armed on a puzzle clip by its first-frame behaviour, on the
// close-up and on the scene's copy alike. The comparison, delays and looks are per-level options.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/level_api.h"
#include "platform/core/clip.h"

namespace engine::arms {

enum class TapCompare {
  // The last character of the entry so far against the answer's character at the same position
  // (a press past the end never matches): the rule most levels' panels are written against.
  LastCharacter,
  // Each pressed button's whole instance name against the answer list's entry at its position.
  WholeNames,
};

struct TapSequence {
  std::vector<std::string> buttons{};  // children of the clip: q1 .. q<n>
  std::string strs{};                  // LastCharacter: the answer, names joined ("q4q1q3q2")
  std::vector<std::string> names{};    // WholeNames: the answer, one button name per press
  TapCompare compare = TapCompare::LastCharacter;
  std::string clue{};       // clue flag read at every press; "" for none
  std::string solved{};     // solved flag set and saved on the full answer
  int buttonDelayMs = 200;  // pressed buttons return to their first frame after this
  int wrongDelayMs = -1;    // the same after a wrong press (-1: `buttonDelayMs`)
  int solveDelayMs = 200;   // pause between the full answer and the clip playing on
  std::string sound = "click";
  int pressedFrame = 2;   // the button's pressed look
  bool lockInput = true;  // each press locks and releases input; the solve keeps it locked
  bool keepLit = false;   // right presses stay on their pressed frame until a mistake
  bool disarmOnSolve = false;
  std::string progress{};            // progress clip below the timeline ("loadMc"); "" for none
  int progressStep = 10;             // frames the progress clip advances per right press
  std::vector<std::string> lamps{};  // children of the clip lit (frame 2) one per right press
  // Lamp i lights once `lampAt[i]` right presses are in (panels with fewer lamps than presses);
  // empty: one lamp per press.
  std::vector<int> lampAt{};
  std::string playFrom{};            // where the clip plays on after the solve: a label; "" = frame 2
  std::function<void()> onSolved{};  // runs when the answer is complete, before the solve delay
  // The delayed play after the solve belongs to this close-up: when it is no longer shown the play
  // is dropped (the solved flag stays) and a scene copy of the same name never plays. "" = the clip
  // of that name wherever it stands then (most panels).
  std::string view{};
  bool lockOnPlay = false;  // input goes off as the clip starts playing on
  bool playOnSolve = true;  // false: the solve only sets its flag (the level moves on itself)
  bool keepEntry = false;   // the entry so far survives leaving the close-up and coming back
};

class TapSequences {
 public:
  explicit TapSequences(LevelApi& api) : api_(api) {}

  // Arms `clip`'s buttons for one sequence from its start: entry "", progress 0, buttons on frame 1.
  void arm(const platform::ClipPtr& clip, const TapSequence& seq);
  // Disarms the buttons of a clip armed earlier (a panel released by a separate lever arms later).
  void disarm(const platform::ClipPtr& clip, const TapSequence& seq);

  // The rule a press is judged by, for tables and tests: does `entry` (after the press) still match?
  static bool matches(const TapSequence& seq, const std::string& entry,
                      const std::vector<std::string>& pressed);

  // The presses of the answer on each armed panel still unsolved and on the stage, from an empty
  // entry. Test players enter answers so.
  struct Entry {
    std::string solved;
    std::vector<platform::DisplayPtr> presses;
  };
  std::vector<Entry> entries() const;

 private:
  struct State;
  void press(const std::shared_ptr<State>& st, const std::string& name);
  // Lets the buttons up `ms` after `pressed` went down (those no later press holds or lights).
  void resetButtonsLater(const std::shared_ptr<State>& st, const std::string& pressed, int ms);
  static void showLamps(const State& st, platform::Clip& clip);
  LevelApi& api_;
  std::map<std::string, std::shared_ptr<State>> kept_;  // by solved flag, for `keepEntry`
  std::vector<std::weak_ptr<State>> armed_;
};

}  // namespace engine::arms
