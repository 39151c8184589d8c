/*
 * Binds the doors of the view just reached and carries the player on once one is open. `bindView`
 * hands each matching door to `bind`, which scripts the clip's first and last frames and arms the
 * tap if the door is still shut. The tap sets the flag and starts the opening; the last frame, or
 * the tap itself on a door without animation, calls `moveOn`.
 */
#include "engine/arms/exit_door.h"

#include "engine/arms/arm_util.h"
#include "engine/conditions.h"
#include "engine/level_save.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "arms.door";
}  // namespace

void ExitDoors::bindView(const std::string& label) {
  for (const auto& door : doors_)
    if (door.view == label) bind(door);
}

void ExitDoors::bind(const ExitDoor& door) {
  auto clip = clipAt(api_, door.clip);
  if (!clip) {
    platform::log::warn("arms: " + door.view + " has no door " + door.clip);
    return;
  }
  const bool animated = !door.open.empty();
  if (animated) {
    // With the flag already set, frame 1 sends the clip on to its last frame, whose script then
    // moves the player on without a tap.
    clip->bindFrame(1, KEY, [this, door](platform::Clip& c) {
      c.stop();
      if (!door.flag.empty() && api_.save().flag(door.flag)) c.goTo(c.totalFrames());
    });
    clip->bindFrame(clip->totalFrames(), KEY + std::string(".end"), [this, door](platform::Clip& c) {
      c.stop();
      api_.enabletrue();
      moveOn(door);
    });
  }
  if (!door.tapped || (!door.flag.empty() && api_.save().flag(door.flag)) ||
      !condHolds(api_.save(), door.when))
    return;
  // The tap handler holds the clip weakly, so an armed button does not keep it alive.
  std::weak_ptr<platform::Clip> weak = clip;
  auto target = door.tap.empty() ? platform::DisplayPtr(clip) : clip->child(door.tap);
  if (!target) platform::log::warn("arms: door " + door.clip + " has no " + door.tap);
  armButton(api_, target, door.event, KEY, [this, door, weak] {
    if (!door.flag.empty()) api_.save().set(door.flag);
    auto c = weak.lock();
    if (!c) return;
    if (door.open.empty()) {
      moveOn(door);
    } else if (!door.open.label.empty()) {
      door.openJumps ? c->goTo(door.open.label) : c->playFrom(door.open.label);
    } else {
      door.openJumps ? c->goTo(door.open.frameOn(*c)) : c->playFrom(door.open.frameOn(*c));
    }
  });
}

void ExitDoors::moveOn(const ExitDoor& door) {
  if (door.recheck && api_.timeline().currentLabel() != door.view) return;
  // Play and sound stop before the delay, and also for a door that leads nowhere.
  if (door.leave) api_.removel();
  if (door.silence) api_.runtime().sound().stopAll();
  if (door.to.empty()) return;
  if (door.delayMs <= 0) {
    api_.timeline().goTo(door.to);
    api_.timeline().stop();
    return;
  }
  LevelApi* a = &api_;
  // The delayed move works on its own copy of the door and compares the label again, since the
  // view can change during the wait.
  ExitDoor d = door;
  api_.later(door.delayMs, "", [a, d](platform::DisplayObject&) {
    if (d.recheck && a->timeline().currentLabel() != d.view) return;
    a->timeline().goTo(d.to);
    a->timeline().stop();
  });
}

}  // namespace engine::arms
