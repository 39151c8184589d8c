#pragma once
// A hero path trap: the hero stands on labels s1..s<n> of his clip; a press of the button due
// makes him jump from stand k (his clip plays from p<k>) to the next, and hazards strike him in
// windows of his clip's frames. A strike puts him back on s1 and counts a failure on the trap's
// `TrapLives`. What the last stand opens, and any rule of one stand, stay the level's own.
// A landing path (`landMs`) reads the stand from the hero's label instead: a due press jumps at
// once, and the jump lands on the next stand after `landMs`; its guards refuse a jump while they
// touch him and strike him on the stand past them.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/arms/trap_lives.h"
#include "engine/level_api.h"

namespace engine::arms {

// Frames `first`..`last` of the hero's clip in which the clips at `hazards` (dotted paths below
// the timeline) strike him.
struct HazardWindow {
  int first = 0, last = 0;
  std::vector<std::string> hazards{};
};

struct HeroPath {
  std::string view{};        // the trap's scene
  std::string failures{};    // the counter of its `TrapLives`
  std::string hero{};        // the hero's clip (dotted path below the timeline)
  std::string body = "hit";  // "": the hero's whole clip
  int stands = 0;            // s1..s<stands>; jump k (k < stands) plays from p<k>
  std::string standLabel = "s", jumpLabel = "p";
  std::vector<std::string> buttons{};  // button b (1-based) of the presses
  std::vector<int> due{};              // the button due for jump k at due[k-1]; empty: any button
  std::vector<HazardWindow> windows{};
  bool shapes = false;            // strikes by the shapes themselves rather than their boxes
  int testEveryMs = 0;            // the windows tested this often while the scene is shown (0: not)
  int testAfterPressMs = 0;       // and once, this long after each press (0: not)
  bool testOnJump = false;        // and as each jump starts
  bool onwardWhenJumped = false;  // on a stand he has already jumped from, he goes on to the next
  std::function<void(bool allJumped)> onLast{};  // he stands on the last stand
  std::function<void(int stand)> onStay{};       // he stands on stand k and no jump starts
  // A landing path's press that takes no jump from stand k: `wrongButton`, not the button due
  // there; else the guard ahead touches him. Met with nothing, such a press read as a dead button.
  std::function<void(int stand, bool wrongButton)> onRefused{};
  // A landing path: a press on the last stand is `onLast`, a landing on stand k `onStay`, the
  // landing on the last stand ends the timed tests.
  int landMs = 0;
  // Guard k (1-based): refuses jump k while it touches the hero, and strikes him standing on
  // stand k + 1 (or jumping from it) once a button was pressed since the last reset.
  std::vector<std::string> guards{};
  std::string again{};  // a button that puts him back on s1, no press counted ("" none)
  // The trap's life panel (dotted path, "" none): from a strike until `again` its buttons take no
  // press and the clips `still` stand still, so nothing moves on behind the panel.
  std::string panel{};
  std::vector<std::string> still{};
};

class HeroPaths {
 public:
  HeroPaths(LevelApi& api, Traps& traps, std::function<int()> arrivals)
      : api_(api), traps_(traps), arrivals_(std::move(arrivals)) {}

  void add(const HeroPath& path);
  // Arrival at the path's scene: a fresh attempt, its buttons armed, its tests started (a landing
  // path's hero back on s1 and its buttons shown).
  void enter(const std::string& view);
  // No more timed tests of the windows (the path is won).
  void stopTests(const std::string& view);
  // Every arrival at a label: the timed tests end with the scene they ran on.
  void arrived();
  // The path's buttons no longer answer (the trap is over).
  void disarm(const std::string& view);

  // Due presses so far on this attempt, and whether jump k has started.
  int presses(const std::string& view) const;
  bool jumped(const std::string& view, int jump) const;
  bool testing(const std::string& view) const;

 private:
  struct State {
    HeroPath path;
    int presses = 0, button = 0;
    bool pressed = false;  // any press since the last reset
    std::vector<bool> jumped;
    uint64_t poll = 0, landing = 0;
  };
  State* find(const std::string& view);
  const State* find(const std::string& view) const;
  platform::ClipPtr hero(const State& s);
  void press(State& s, int button);
  void leap(State& s, int button);
  void land(State& s, int stand);
  int standOf(const State& s, const platform::Clip& hero) const;
  bool touches(const State& s, platform::Clip& hero, const std::string& hazard);
  void stand(State& s, int k);
  void test(State& s);
  void struck(State& s, platform::Clip& hero);
  void standStill(const State& s, bool still);
  bool shown(const State& s, int arrival) const;

  LevelApi& api_;
  Traps& traps_;
  std::function<int()> arrivals_;
  std::map<std::string, State> paths_;
};

}  // namespace engine::arms
