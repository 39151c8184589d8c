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
//
// The level registers its rows by clip name (`add`, `addGate`); on every arrival the engine binds
// each row whose clip stands on the view shown, close-up and scene copies alike.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/arms/code_lock.h"
#include "engine/arms/tap_sequence.h"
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
  // The same after `ms`, if the timeline then still stands on the close-up. With `holdTaps`, called
  // on the close-up, input is held for the wait and MOVE_ON_HOLD_MS after the move: a tap aimed at
  // the close-up (its door seen open) as the move comes must not take what lies at its place in the
  // room arrived in.
  void goToFromViewLater(int ms, const std::string& label, bool holdTaps = false) const;
  static constexpr int MOVE_ON_HOLD_MS = 500;
  // A child of the close-up (the timeline), hidden from the close-up only.
  void hideOnView(const std::string& name) const;

  LevelApi& api;
  platform::Clip& clip;

 private:
  std::string view_;
};
using PuzzleStepFn = std::function<void(PuzzleStep&)>;

// A stage a stepped clip halts at (its label): input back on (unless `keepLock`), the clip stops;
// while `passWhen` holds it goes on to `passTo` at once, else it arms what passes it: a press on
// the clip (or on its child `clickButton`) that sets `clickKey` and plays on from the stage, or a
// press-in-order panel. On the
// close-up `hideHint` is hidden and `showHint` shown while `showWhen` holds.
struct ClipStage {
  std::string label{};
  std::string passWhen{};
  std::string passTo{};
  bool keepLock = false;
  std::string clickKey{};
  // The child of the clip that takes that press (a lever, a button drawn on it); "" the clip itself.
  std::string clickButton{};
  std::optional<TapSequence> taps{};
  std::string hideHint{};
  std::string showHint{}, showWhen{};
  // A code lock armed at the stage on the close-up only, its lock button shown there on frame 1
  // (a lock that comes to light once the clip has played to it).
  std::optional<CodeLock> lock{};
  // A child of two frames that a press at the stage flips on the close-up (a clue shown and hidden).
  std::string toggle{};
};

// What a last frame does after the row's own `end`: strip items used up (hidden from the strip),
// a flag set, and the move on, from the close-up only, at once or after `delayMs` if the close-up is
// still shown. With `once` the move happens from whichever instance ends first, close-up or scene
// copy, and only while `sets` is still clear (a door that first opens the way to the next scene).
struct ClipEnd {
  std::vector<int> useUp{};
  // ... only while this flag is clear (a reward still lying in the clip: once it is taken, what its
  // solve used up is not taken out of the strip again).
  std::string useUpUntil{};
  std::string sets{};
  std::string to{};
  int delayMs = 0;
  bool once = false;
};

struct PuzzleClip {
  std::string view{};    // the close-up's own label
  std::string solved{};  // a flag or a condition (allOf of a board's sockets): while it holds, the first
                         // frame jumps to the last frame
  std::string hint{};    // hint button hidden at the last frame (close-up only)
  PuzzleStepFn start{};  // first frame of an unsolved clip: set-up and arming
  PuzzleStepFn end{};    // last frame, after input is released: reward, moves
  ClipEnd finish{};      // last frame, after `end`
  std::map<std::string, PuzzleStepFn> steps{};  // by frame label of the clip
  std::map<int, PuzzleStepFn> frameSteps{};     // by frame number (clips whose stages carry no label)
  bool releaseAtEnd = true;                     // the last frame turns input back on
  bool stopAtEnd = true;
  // The machine the clip carries, armed at its start before `start` runs: a code lock (on a scene
  // copy without its lock button) or a press-in-order panel.
  std::optional<CodeLock> lock{};
  std::optional<TapSequence> taps{};
  // Items `obj<k>` inside the clip handed out at its last frame: hidden once `obj_taken<k>` is set,
  // else armed as pick-ups.
  std::vector<int> rewards{};
  // The children that hand out `rewards`, one per item ("" or missing: `obj<k>`).
  std::vector<std::string> rewardChildren{};
  // The saved flag of each reward, one per item ("" or missing: `PuzzleClips::rewardKey`), for a
  // level whose one item picture is handed out by two clips under two flags.
  std::vector<std::string> rewardKeys{};
  // Where the machine and the rewards work. Default: on the scene copies as on the close-up (the
  // shipped levels, whose small copies can be worked and picked from). `true`: only on the close-up,
  // a copy just shows its state (levels whose scene shows a picture of the close-up's clip).
  bool closeUpOnly = false;
  // Only the machine stays on the close-up: a scene copy carries no wheels or buttons, but its
  // rewards are handed out there as on the close-up (levels whose copies show sockets and rewards).
  bool machineCloseUpOnly = false;
  bool releaseAtStart = false;  // input back on at the start (panels entered from a locked move)
  // A click-open clip (a clue paper read): armed at its start, a click sets this flag, sounds
  // `clickOpenSound` and plays the clip on from `clickOpenLabel`.
  std::string clickOpen{};
  std::string clickOpenLabel = "a1", clickOpenSound = "slide";
  // The click-open is armed on the close-up only: a scene's picture of the clip does not open.
  bool clickOpenOnCloseUp = false;
  // A stepped clip: its stages, and the stage an unsolved clip resumes at once `resumeWhen` is set.
  std::vector<ClipStage> stages{};
  std::string resumeWhen{}, resumeAt{};
  // A clip that opens by itself (a door once its puzzle is solved): at the start of an unsolved
  // clip, before `start`, while this holds, its `solved` flag is set and it plays on from frame 2,
  // with input off first under `lockAsItOpens` (its last frame hands input back).
  std::string opensWhen{};
  bool lockAsItOpens = false;
  // The close-up's scene shows no copy of the clip (what it opens stands there instead, a door);
  // every other clip of a close-up is drawn on its scene too, where its rows bind it.
  bool noSceneCopy = false;
  // A clip the level's own code arms only once this flag is set (a dial whose buttons turn it from
  // then on): until then it is shown faded, as a lock waiting for its clue is.
  std::string armedBy{};
};

// The flag a clip waits for before it takes presses: its lock's or panel's clue, else `armedBy`.
inline const std::string& armingClue(const PuzzleClip& p) {
  if (p.lock) return p.lock->cluestr;
  if (p.taps) return p.taps->clue;
  return p.armedBy;
}

// A code lock or a press-in-order panel as level tables list them: close-up, clip, the machine, and
// the reward item and hint button of the clip's last frame.
struct LockRow {
  std::string view{};
  std::string clip{};
  CodeLock lock{};
  int reward = 0;
  std::string hint{};
};
struct TapRow {
  std::string view{};
  std::string clip{};
  TapSequence seq{};
  std::string hint{};
};

// A clip's row as `PuzzleClips::add` makes it (for a level description that lists its rows).
PuzzleClip puzzleClip(const std::string& view, const std::string& solved, const std::string& hint,
                      std::vector<int> rewards = {});
// The same row for a clip that works on its close-up only (its scenes show a picture of it).
PuzzleClip closeUpClip(const std::string& view, const std::string& solved, const std::string& hint,
                       std::vector<int> rewards = {});
PuzzleClip puzzleClip(const LockRow& row);
PuzzleClip puzzleClip(const TapRow& row);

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
  // The reward plays under the input lock (false: with input on, for levels whose gates let the
  // player go on while it plays).
  bool lockDuringReward = true;
  std::string opened = "a2";  // what an opened gate shows at once: a label, "" for the last frame
  int rewardFrom = 2;         // a staged gate plays on from its test stage instead
  std::string rewardLabel{};  // a label to play the reward from instead
  // A puzzle solved elsewhere hands its reward over at once: the gate goes straight to its last
  // frame, where the reward is taken, rather than playing its opening first. Played slowly, the
  // opening showed an empty gate to a player who had just won its board, and who left it so.
  bool rewardAtOnce = false;
  // Where the gate test runs: frame 1 (default), or a later stage of the clip, for gates that take
  // their sockets first and test the puzzle once those have played (label, or frame number).
  std::string testLabel{};
  int testFrame = 0;
  // Input back on as the clip reaches its test stage (gates whose drop locked input on the way).
  bool releaseAtTest = false;
  GateRedirect redirect = GateRedirect::Immediately;
  int redirectDelayMs = 0;
  std::string redirectFlag{};
  // The redirect happens once: it sets this flag, and a set flag leaves the player on the gate.
  std::string redirectOnce{};
  std::string hint{};
  PuzzleStepFn end{};  // the reward at the last frame
  ClipEnd finish{};    // after `end`
  std::map<std::string, PuzzleStepFn> steps{};
  std::vector<int> rewards{};  // as PuzzleClip::rewards
  std::vector<std::string> rewardChildren{};
  std::vector<std::string> rewardKeys{};
  // The clip's child that leads into the gate from its scene (a hot-spot named after the view):
  // hidden at the last frame once every reward is taken, so no way leads into an empty gate.
  std::string hotSpot{};
  bool noSceneCopy = false;  // as PuzzleClip::noSceneCopy
};

class PuzzleClips {
 public:
  PuzzleClips(LevelApi& api, CodeLocks& locks, TapSequences& taps) : api_(api), locks_(locks), taps_(taps) {}

  // How a reward pick-up is armed (the views' pick-ups; set by the controller).
  std::function<void(const platform::DisplayPtr&, int item, const std::string& key)> armPickUp{};
  // How an item is used up (hidden from the strip; set by the controller).
  std::function<void(int item)> useUp{};
  // The saved flag of reward item k: "obj_taken<k>" by default; some levels name it "obj<k>_taken".
  std::function<std::string(int item)> rewardKey = [](int k) { return "obj_taken" + std::to_string(k); };

  // The level's rows by clip name; a clip has one row, a puzzle or a gate.
  PuzzleClip& add(const std::string& clip, PuzzleClip spec);
  // The common row: a clip on its close-up with its solved flag, hint button and rewards.
  PuzzleClip& add(const std::string& clip, const std::string& view, const std::string& solved,
                  const std::string& hint, std::vector<int> rewards = {});
  // A lock's or a panel's row: its clip, solved by the machine.
  PuzzleClip& add(const LockRow& row);
  PuzzleClip& add(const TapRow& row);
  GateZoom& addGate(const std::string& clip, GateZoom gate);
  // The common gate: its close-up, the puzzle it sends to, the puzzle's solved flag, the gate flag
  // and the rewards.
  GateZoom& addGate(const std::string& clip, const std::string& view, const std::string& puzzle,
                    const std::string& solved, const std::string& gate, std::vector<int> rewards = {});
  const PuzzleClip* row(const std::string& clip) const;
  PuzzleClip* row(const std::string& clip);
  const std::map<std::string, PuzzleClip>& rows() const { return rows_; }
  const std::map<std::string, GateZoom>& gates() const { return gates_; }
  // Every arrival: binds each row whose clip is a child of the timeline now (a row whose clip is
  // missing on its own close-up is logged).
  void bindView(const std::string& label);

  // Binds the protocol to one instance (the close-up's clip or the scene's copy).
  void bind(const platform::ClipPtr& clip, const PuzzleClip& spec);
  // Binds a gate to one instance.
  void bindGate(const platform::ClipPtr& clip, const GateZoom& gate);
  // Hands out the items `obj<k>` of a clip (see PuzzleClip::rewards).
  void armRewards(PuzzleStep& step, const std::vector<int>& items, bool closeUpOnly,
                  const std::vector<std::string>& children = {}, const std::vector<std::string>& keys = {});
  // The saved flag of the i-th of `items`: its entry of `keys`, else `rewardKey`.
  std::string rewardFlag(const std::vector<int>& items, const std::vector<std::string>& keys, size_t i) const;

 private:
  void bindSteps(const platform::ClipPtr& clip, const std::string& view,
                 const std::map<std::string, PuzzleStepFn>& steps,
                 const std::map<int, PuzzleStepFn>& frameSteps);
  void gateTest(platform::Clip& c, const GateZoom& gate, bool staged);
  void enterStage(platform::Clip& c, const ClipStage& stage, const std::string& view);
  void finish(PuzzleStep& step, const ClipEnd& e);
  LevelApi& api_;
  CodeLocks& locks_;
  TapSequences& taps_;
  std::map<std::string, PuzzleClip> rows_;
  std::map<std::string, GateZoom> gates_;
};

}  // namespace engine::arms
