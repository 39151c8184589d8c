#pragma once
// A walk over stepping stones on one button: each press takes the figure from the label he stands
// on to the next (his clip plays from it and halts on the next), the press after the far side ends
// the walk (its clip sent to its last frame). On each stand but the far side a stone's standing area
// must stay under him: a check every few milliseconds sees whether it has moved away, and then he
// falls (down a few pixels each frame) and a while later the trap's `TrapLives` counts a failure,
// once for each press however many checks saw him off. The checks, the fall and the failure reports
// run only while the view is shown on the arrival that started them.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/arms/trap_lives.h"
#include "engine/level_api.h"

namespace engine::arms {

struct StoneWalk {
  std::string view{};      // the trap's scene (dotted paths below are from its timeline)
  std::string failures{};  // the counter of its `TrapLives`
  std::string button{};    // each press the next step
  std::string again{};     // a fresh attempt: the figure back where he stood on arrival ("" none)
  std::string figure{};    // the walking clip
  std::string start{};     // his label before the first press
  // Stand k's label (k = 1..n; the last is the far side), the standing area that must stay under him
  // there (k < n) and how long after the fall starts its failure is reported.
  std::vector<std::string> stands{};
  std::vector<std::string> stones{};
  std::vector<int> reportMs{};
  std::string end{};  // sent to its last frame by the press after the far side
  int checkEveryMs = 10;
  double fallStep = 2;
};

class StoneWalks {
 public:
  StoneWalks(LevelApi& api, Traps& traps, std::function<int()> arrivals)
      : api_(api), traps_(traps), arrivals_(std::move(arrivals)) {}

  void add(const StoneWalk& walk) { walks_[walk.view] = {walk}; }
  // Arrival at the walk's scene: a fresh attempt, its buttons armed, its check started.
  void enter(const std::string& view);
  // The check and the fall end (the walk is passed or skipped, the level left).
  void stop(const std::string& view);
  // Every arrival at a label: checks and falls end with the scene they ran on.
  void arrived();

  // Presses of the attempt so far; whether the check runs and the figure falls on the view shown.
  int presses(const std::string& view) const;
  bool checking(const std::string& view) const;
  bool falling(const std::string& view) const;

 private:
  struct State {
    StoneWalk walk;
    int presses = 0;
    bool counted = false;  // this press's fall has been counted
    int attempt = 0;       // each try again; reports of an earlier one do nothing
    double x = 0, y = 0;   // where the figure stood on arrival
    uint64_t check = 0, fall = 0;
  };
  State* find(const std::string& view);
  const State* find(const std::string& view) const;
  platform::ClipPtr figure(const State& s);
  bool shown(const State& s) const { return api_.timeline().currentLabel() == s.walk.view; }
  void press(State& s);
  void test(State& s);
  void report(State& s);
  void again(State& s);
  void endFall(State& s);

  LevelApi& api_;
  Traps& traps_;
  std::function<int()> arrivals_;
  std::map<std::string, State> walks_;
};

}  // namespace engine::arms
