#pragma once
// The real shell and packages with level 1 hosted.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/level01/agamecontainer1.h"
#include "platform/core/runtime.h"
#include "support/shell_support.h"

namespace level01test {

// The hosted level behind the game's content.
inline engine::HostedLevel* hostedLevel(app::Session& session) {
  auto* map = testsupport::shippedLevelMap(session);
  return map ? map->hostedLevel() : nullptr;
}

inline std::string walkthroughPath(const std::string& name) {
  return testsupport::sourcePath("tests/walkthroughs/" + name);
}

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

class Level01Test : public ::testing::Test {
 protected:
  Level01Test() : app(testsupport::shippedGameSession()) {}

  void SetUp() override {
    ASSERT_TRUE(app.bootResult());
    ASSERT_TRUE(run(ENTER_LEVEL));
    ASSERT_NE(level(), nullptr);
  }

  levels::level01::Agamecontainer1* level() {
    return dynamic_cast<levels::level01::Agamecontainer1*>(hostedLevel(app.session()));
  }
  engine::LevelSave& save() { return level()->sharedobj; }
  platform::Clip& timeline() { return level()->timeline(); }
  // A move of the level timeline, as a button or a behaviour would make it.
  void go(const std::string& label) {
    app.runtime().dispatch([&] { timeline().goTo(label); });
  }
  // Script text whose includes resolve from the walkthrough folder.
  testing::AssertionResult run(const std::string& script) {
    return app::TestApp::wrap(app.walkthrough().runText(script, "<test>", walkthroughPath("")));
  }

  app::TestApp app;
};

}  // namespace level01test
