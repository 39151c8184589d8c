#pragma once
// The real shell and packages with level 1 hosted.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/level01/agamecontainer1.h"
#include "platform/core/runtime.h"
#include "support/level_test.h"
#include "support/shell_support.h"

namespace level01test {

// The hosted level behind the game's content.
inline engine::HostedLevel* hostedLevel(app::Session& session) {
  auto* map = testsupport::shippedLevelMap(session);
  return map ? map->hostedLevel() : nullptr;
}

using testsupport::walkthroughPath;

// From a first start to level 1's first scene.
inline const std::string ENTER_LEVEL = testsupport::enterLevelScript("level01");

class Level01Test : public testsupport::HostedLevelTest<levels::level01::Agamecontainer1> {
 protected:
  Level01Test() : HostedLevelTest(ENTER_LEVEL) {}

  // A finger's tap on the middle of what `path` (below the timeline) draws, whether the level
  // takes it or not: the script's tap refuses one while input is off.
  void fingerTap(const std::string& path) {
    app.runtime().dispatch([&] {
      const platform::Rect b = timeline().findQuiet(path)->bounds();
      auto& input = app.runtime().input();
      input.pointerDown(b.x + b.w / 2, b.y + b.h / 2);
      input.pointerUp(b.x + b.w / 2, b.y + b.h / 2);
    });
  }
};

}  // namespace level01test
