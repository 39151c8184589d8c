#pragma once
// A close-up's neighbour shown as it stands: the copy of its clip the close-up places where its
// picture shows the neighbour stands on the frame the room's copy stands on, unsolved and once the
// flag that finishes the clip is set (the flag changing how it stands), and takes no tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/clip.h"
#include "support/served_game.h"

namespace testsupport {

struct NeighbourCopy {
  const char* view;  // the close-up showing the neighbour
  const char* clip;  // the neighbour's clip, named as in its room
  const char* room;  // the room its copy stands in
  const char* flag;  // the flag that finishes it
};

inline testing::AssertionResult neighbourStandsAsInItsRoom(ServedGame& g, const NeighbourCopy& c) {
  auto frame = [&] {
    auto clip = std::dynamic_pointer_cast<platform::Clip>(g.level()->timeline().findQuiet(c.clip));
    return clip ? clip->currentFrame() : 0;
  };
  auto go = [&](const std::string& label) {
    g.app->runtime().dispatch([&] { g.level()->timeline().goTo(label); });
    return g.app->runScript("settle");
  };
  const std::string at = std::string(c.view) + " " + c.clip;
  int frames[2] = {0, 0};
  for (bool done : {false, true}) {
    g.level()->sharedobj.set(c.flag, done);
    if (auto r = go(c.room); !r) return r << " (" << c.room << ")";
    frames[done] = frame();
    if (auto r = go(c.view); !r) return r << " (" << at << ")";
    if (frame() != frames[done])
      return testing::AssertionFailure() << at << (done ? " done" : " undone") << ": frame " << frame()
                                         << ", its room's copy's " << frames[done];
    const std::string path = "game1.gameMc." + std::string(c.clip);
    if (auto r = g.app->runScript("expect " + path + " visible yes\nexpect " + path + " tappable no"); !r)
      return r << " (" << at << ")";
  }
  g.level()->sharedobj.set(c.flag, false);
  if (frames[0] == frames[1])
    return testing::AssertionFailure()
           << c.clip << ": its flag leaves its room's copy on frame " << frames[0];
  return testing::AssertionSuccess();
}

}  // namespace testsupport
