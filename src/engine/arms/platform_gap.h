#pragma once
// A gap crossed on sinking platforms (or stepping stones): the hero stands on labels of his clip in
// order, and each press of the button due plays him on to the next. While he stands on a platform,
// its support (a clip of the platform that sinks or moves and comes back) must lie under him, else
// he falls: he sinks a few pixels a frame for a while, then stands at the start again and a failure
// counts on the trap's `TrapLives`; or, with `reportMs`, he sinks on until a fresh attempt and the
// failure counts a while after the fall starts. The platforms' own cycles are `HazardCycle`s; what
// the far side opens stays the level's own.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/arms/trap_lives.h"
#include "engine/level_api.h"

namespace engine::arms {

struct PlatformGap {
  std::string view{};      // the trap's scene
  std::string failures{};  // the counter of its `TrapLives`
  std::string hero{};      // the hero's clip (dotted path below the timeline)
  // His stands in order, the start first and the far side last; the ones between are the platforms.
  std::vector<std::string> stands{};
  std::vector<std::string> buttons{};   // button b (1-based) of the presses (paths below the timeline)
  std::vector<int> due{};               // the button due for press k at due[k-1]
  std::vector<std::string> supports{};  // support of platform k (stand k + 1), under the timeline
  // Frames of his clip in which a platform's support is tested besides its stand (a jump onto and
  // off it): {first, last, platform}.
  struct Window {
    int first = 0, last = 0, platform = 0;
  };
  std::vector<Window> windows{};
  int testEveryMs = 3;
  bool testAtPress = false;  // the supports are tested first at each press too
  // A wrong press is a failure (he is put back at once); off, it only starts the order again.
  bool wrongPressFails = true;
  // A press counts only while he stands on the stand it leaves, and plays him on from where he
  // stands; off, the press plays him from that stand's label.
  bool fromStandOnly = true;
  int sinkPx = 2;                 // the fall: pixels a frame
  int fallMs = 400;               // and its length
  std::string passed{};           // once set, he stands on the far side at each entry (the gap stays crossed)
  std::function<void()> onFar{};  // he reached the far side
  std::function<void()> onFailure{};  // after a failure put him back at the start
  // Set: a fall leaves him sinking (presses go on, but none onto the far side) until `again` or the
  // scene ends, and every test that sees him off platform k reports a failure reportMs[k-1] later,
  // one counting per press.
  std::vector<int> reportMs{};
  std::string again{};  // a fresh attempt, no failure: he stands at the start again ("" none)
  // Set: the far side ends only the tests, and the press after it sends this clip to its last frame.
  std::string end{};
  // The end's last frame, once it has stopped there and input is back on: the gap passed. With it,
  // `enter` stands the end on its frame 1 first (`armTrapEnd`).
  std::function<void()> onEnd{};
};

class PlatformGaps {
 public:
  PlatformGaps(LevelApi& api, Traps& traps, std::function<int()> arrivals)
      : api_(api), traps_(traps), arrivals_(std::move(arrivals)) {}

  void add(const PlatformGap& gap);
  // Arrival at the gap's scene: its end armed (with `onEnd`), a fresh attempt, the buttons armed
  // (unless crossed), the tests started.
  void enter(const std::string& view);
  // Every arrival at a label: the tests and a fall end with the scene they ran on.
  void arrived();
  // He stands on the far side (his last stand reached, or the trap skipped): the gap is crossed,
  // its `passed` flag set, its presses and tests end, then `onFar`.
  void far(const std::string& view);
  // No more presses or tests; the buttons hidden.
  void stop(const std::string& view);
  // The tests and a fall end; the buttons stay.
  void halt(const std::string& view);

  // Due presses of this attempt, whether the tests run and whether he is falling.
  int presses(const std::string& view) const;
  bool testing(const std::string& view) const;
  bool falling(const std::string& view) const;

 private:
  struct State {
    PlatformGap gap;
    int presses = 0, visit = 0;
    bool failed = false, falling = false;
    uint64_t poll = 0, sink = 0;
    bool homeKnown = false;
    double homeX = 0, homeY = 0;
  };
  State* find(const std::string& view);
  const State* find(const std::string& view) const;
  platform::ClipPtr hero(const State& s);
  void arm(State& s, bool on);
  void press(State& s, int button);
  void test(State& s);
  void fall(State& s);
  void fallOn(State& s, int platform);
  void report(State& s);
  void reset(State& s);
  void again(State& s);
  bool shown(const State& s) const { return api_.timeline().currentLabel() == s.gap.view; }
  void endTimers(State& s);

  LevelApi& api_;
  Traps& traps_;
  std::function<int()> arrivals_;
  std::map<std::string, State> gaps_;
};

}  // namespace engine::arms
