#pragma once
// Exit doors (`ExitDoor`): the clip that leads out of a view once the way is open. Its first frame
// shows the open door (its last frame) once `flag` is set; a tap on the door, or on one of its
// children, opens it and plays it from `open`; its last frame moves the player on after a delay,
// optionally as the level's ending (play stops first). A door without an animation (`open` empty)
// moves on at the tap.
#include <string>
#include <vector>

#include "engine/clip_place.h"
#include "engine/level_api.h"

namespace engine::arms {

struct ExitDoor {
  std::string view{};  // the label the door stands on
  std::string clip{};  // below the timeline
  std::string flag{};  // the door is open: set by the tap, or by the puzzle that opens it ("" none)
  // The tap: armed while `when` holds and the door is still shut; `tap` names the child of the
  // door that takes it ("" the door itself). `tapped = false`: the door has no tap of its own, its
  // flag is set elsewhere (a drop, a puzzle) and an arrival with it set moves on.
  bool tapped = true;
  std::string when{};
  std::string tap{};
  std::string event = "click";
  At open = atFrame(2);
  bool openJumps = false;  // goTo instead of playFrom (a door whose open picture is its last frame)
  std::string to{};        // where the open door leads
  int delayMs = 0;
  // Doors most levels have move on only while their view is still shown; the ending doors of some
  // levels move on whatever the player did during the delay.
  bool recheck = true;
  bool leave = false;    // the level's ending: play stops (`removel`) before the move
  bool silence = false;  // every sound stops with it (an ending whose story brings its own voice)
};

class ExitDoors {
 public:
  explicit ExitDoors(LevelApi& api) : api_(api) {}

  void add(ExitDoor door) { doors_.push_back(std::move(door)); }
  const std::vector<ExitDoor>& doors() const { return doors_; }
  // Every arrival: the doors of the view shown are bound.
  void bindView(const std::string& label);

 private:
  void bind(const ExitDoor& door);
  void moveOn(const ExitDoor& door);
  LevelApi& api_;
  std::vector<ExitDoor> doors_;
};

}  // namespace engine::arms
