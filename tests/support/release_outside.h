#pragma once
// A drag let go where the level never hears it: the held item lagged behind the pointer (as it can
// in a window), so the release lands on the shell's layer over the strip or the play bar, outside
// the level timeline. For levels whose drops are heard on their timeline only.
#include <gtest/gtest.h>

#include <string>

#include "support/served_game.h"

namespace testsupport {

// Presses `item` in the strip, then lets it go over `over` (a path below the level timeline, such
// as a slot of the strip) as the release reaches it with the held item left behind: from what lies
// there under the item. The release must reach nothing of the level.
inline testing::AssertionResult letGoOutsideTheLevel(ServedGame& g, int item, const std::string& over) {
  auto r = g.app->runScript("press item:" + std::to_string(item) + "\nframes 2");
  if (!r) return r;
  auto* level = g.level();
  auto& rt = g.app->runtime();
  auto spot = level->timeline().findQuiet(over);
  auto held = level->views().strip.slot(level->views().drops.held());
  if (!spot || !held) return testing::AssertionFailure() << "nothing at " << over << " or nothing held";
  const platform::Rect box = spot->bounds();
  const double x = box.x + box.w / 2, y = box.y + box.h / 2;
  bool reachedLevel = false;
  // The pointer reaches the spot; the item stays where the last move left it.
  rt.dispatch([&] {
    held->setVisible(false);
    platform::DisplayObject* target = rt.input().hitTargetAt(x, y);
    held->setVisible(true);
    for (auto* o = target; o; o = o->parent()) reachedLevel = reachedLevel || o == &level->timeline();
    if (reachedLevel) return;
    platform::Event ev;
    ev.type = "release";
    ev.target = target;
    ev.stage = &rt.stage();
    ev.stageX = x;
    ev.stageY = y;
    for (auto* o = target; o; o = o->parent()) o->emit(ev);
  });
  if (reachedLevel) return testing::AssertionFailure() << "a release over " << over << " reaches the level";
  return testing::AssertionSuccess();
}

// `item` let go outside the level over the strip ends its drag: nothing is held, its caption goes,
// and the lift-off over its `target` after puts nothing in (no `flag`); a drag onto the target
// then does.
inline testing::AssertionResult letGoOutsideTheLevelGoesHome(ServedGame& g, int item,
                                                             const std::string& target,
                                                             const std::string& flag) {
  if (auto r = letGoOutsideTheLevel(g, item, "mcContent"); !r) return r;
  auto* level = g.level();
  if (level->views().drops.held() != 0) return testing::AssertionFailure() << "the item is still held";
  auto caption = level->context().controlAs<platform::TextField>("txtObject");
  if (caption && !caption->text().empty())
    return testing::AssertionFailure() << "its caption still shows: " << caption->text();
  const std::string item_ = "item:" + std::to_string(item), at = "game1.gameMc." + target;
  if (auto r = g.app->runScript("release " + at + "\nsettle\nexpect " + item_ + " present"); !r) return r;
  if (level->sharedobj.flag(flag)) return testing::AssertionFailure() << "the lift-off put it in";
  if (auto r = g.app->runScript("drag " + item_ + " to " + at + "\nsettle\nexpect " + item_ + " absent"); !r)
    return r;
  if (!level->sharedobj.flag(flag))
    return testing::AssertionFailure() << "a drag onto " << target << " left " << flag;
  return testing::AssertionSuccess();
}

}  // namespace testsupport
