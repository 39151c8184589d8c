#pragma once
// A chain of jumps over moving platforms: one button, each press the next jump. A jump starts only
// when its test holds at the press (a clip within a window of its frames, or the figure's foot
// touching the next platform): the figure standing hides, the jumper shows and plays his jump from
// frame 2, and after `ms` the next figure stands. A missed jump counts a failure on the trap's
// `TrapLives`; the press after the last jump ends the chain, its clip sent to its last frame.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/arms/trap_lives.h"
#include "engine/level_api.h"

namespace engine::arms {

struct Jump {
  // The test: `clip` stands within frames first..last, or (no clip) `shape` touches `target`.
  std::string clip{};
  int first = 0, last = 0;
  std::string shape{}, target{};
  std::function<bool(LevelApi&)> test{};  // with it, the test in place of the two above
  std::string leaves{};                   // hidden as the jump starts ("" none)
  std::string jumper{};                   // shown, plays from frame 2
  std::string lands{};  // after `ms`, while the view is still shown: the jumper hidden, this standing
  int ms = 500;
};

struct JumpChain {
  std::string view{};      // the trap's scene (dotted paths below are from its timeline)
  std::string failures{};  // the counter of its `TrapLives`
  std::string button{};
  std::string stand{};                // standing on frame 1 at the start
  std::vector<std::string> hidden{};  // hidden at the start
  std::vector<Jump> jumps{};
  std::string end{};                   // sent to its last frame by the press after the last jump
  int jumpFrom = 2;                    // the jumper's frame his jump plays from
  bool jumperRests = false;            // a jumper that has landed goes back to his frame 1, hidden
  std::string blockedBy{};             // while it is shown, a press does nothing (a failure panel)
  std::vector<std::string> rewound{};  // put on frame 1 at the start, before anything else
  std::string retry{};                 // armed by `enter`: a press starts a fresh attempt (try again)
  // The last jump's landing ends the chain: input stays off and `onEnd` runs (no end clip then).
  bool endsOnLanding = false;
  // The end's last frame, once it has stopped there and input is back on (or the last landing, with
  // `endsOnLanding`): the chain passed. With it, `enter` stands the end on its frame 1 first
  // (`armTrapEnd`).
  std::function<void()> onEnd{};
  // What a trap of another form asks for; the defaults leave the chain as described above.
  std::string event = "click";  // the button's event
  // A miss starts the attempt over. A miss at the first jump holds input `firstMissHoldMs` first
  // (the figure getting up), then starts over if the view still stands.
  bool missRestarts = false;
  int firstMissHoldMs = 0;
  // Input comes back after each jump even when the view was left meanwhile, so no lock outlives it.
  bool inputBackAnywhere = false;
  // Run as the last jump starts; with it the presses after the last do nothing (`end` unused).
  std::function<void()> onLast{};
  // The figure falling at a missed jump k (entry k - 1; "" or none: nothing drawn): the figure
  // standing hides, it shows and plays from frame 2, so a miss is seen as a fall and not only
  // read on the life panel. List it in `hidden` too, so the next attempt puts it away.
  std::vector<std::string> falls{};
};

class JumpChains {
 public:
  JumpChains(LevelApi& api, Traps& traps) : api_(api), traps_(traps) {}

  void add(const JumpChain& chain) { chains_[chain.view] = {chain, 0}; }
  // A fresh attempt: the figures as at the start, the button armed.
  void start(const std::string& view);
  // Arrival at the chain's scene: its end armed (with `onEnd`), then a fresh attempt.
  void enter(const std::string& view);
  // Presses of the attempt so far (missed ones too).
  int presses(const std::string& view) const;

 private:
  struct State {
    JumpChain chain;
    int presses = 0;
  };
  void press(State& s);
  bool holds(const Jump& j);
  void jump(const State& s, const Jump& j);
  platform::DisplayPtr find(const std::string& path);

  LevelApi& api_;
  Traps& traps_;
  std::map<std::string, State> chains_;
};

}  // namespace engine::arms
