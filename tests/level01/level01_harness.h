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
inline const char* ENTER_LEVEL = R"(
wait-until . label Title within 20000
tap Titlecontinue
tap langPicker.l1
tap Titlecontinue
include level01/enter.walk
tap game1.gameMc.btnPlay
tap game1.gameMc.backbtn
settle
expect game1.gameMc label main1
)";

class Level01Test : public testsupport::HostedLevelTest<levels::level01::Agamecontainer1> {
 protected:
  Level01Test() : HostedLevelTest(ENTER_LEVEL) {}
};

}  // namespace level01test
