#pragma once
// The real shell and packages with level 1 hosted, plus the two harness hooks the walkthrough
// language asks of the content (input lock and item slots), answered by the hosted level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/testkit/shell_content.h"
#include "app/testkit/test_app.h"
#include "levels/level01/agamecontainer1.h"
#include "platform/core/runtime.h"
#include "shell/map/level_map.h"
#include "shell/shell_app.h"

namespace level01test {

class HookedShell : public app::ShellContent {
 public:
  engine::HostedLevel* level() const {
    auto* a = shellApp();
    return a && a->levelMap() ? a->levelMap()->hostedLevel() : nullptr;
  }
  std::optional<bool> inputUnlocked() const override {
    if (auto* l = level()) return !l->inputLocked();
    return std::nullopt;
  }
  std::optional<std::string> itemSlotPath(const std::string& picture, std::string& why) const override {
    auto* l = level();
    if (!l) {
      why = "no level is hosted";
      return std::nullopt;
    }
    std::string path = l->slotPathForItem(std::atoi(picture.c_str()));
    if (path.empty()) {
      why = "no slot shows item " + picture;
      return std::nullopt;
    }
    return "game1.gameMc." + path;
  }
};

inline app::SessionOptions hookedOptions() {
  app::SessionOptions o;
  o.content = [] { return std::make_unique<HookedShell>(); };
  o.outputDir = std::string(VELLORAN_BINARY_DIR) + "/walkthrough-output";
  o.seed = 1;
  return o;
}

inline std::string walkthroughPath(const std::string& name) {
  return std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/" + name;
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
  Level01Test() : app(hookedOptions()) {}

  void SetUp() override {
    ASSERT_TRUE(app.bootResult());
    ASSERT_TRUE(run(ENTER_LEVEL));
    ASSERT_NE(level(), nullptr);
  }

  levels::level01::Agamecontainer1* level() {
    auto* content = dynamic_cast<HookedShell*>(app.session().content());
    return content ? dynamic_cast<levels::level01::Agamecontainer1*>(content->level()) : nullptr;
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
