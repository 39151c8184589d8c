#pragma once
// A level hosted by the real shell on its real package, entered by a script, for the tests of a
// level's own behaviour.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "platform/core/runtime.h"
#include "platform/storage/amf3.h"
#include "support/shell_support.h"

namespace testsupport {

inline std::string walkthroughPath(const std::string& name) {
  return sourcePath("tests/walkthroughs/" + name);
}

// Plays a level's whole walkthrough and reads the save file its completion leaves behind, which
// must hold an empty record.
inline void playToTheEndLeavingAnEmptySave(const std::string& walk, const std::string& file) {
  app::TestApp t(shippedGameSession());
  ASSERT_TRUE(t.bootResult());
  ASSERT_TRUE(t.runScriptFile(walkthroughPath(walk)));
  std::ifstream in(t.dataDir() + "/" + file, std::ios::binary);
  ASSERT_TRUE(in);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto r = platform::amf::decode(bytes);
  ASSERT_TRUE(r.ok()) << r.error;
  auto obj = r.value.object();
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->size(), 0u) << "the completion wipes the level's record";
}

// `Controller` is the level's controller class; `enter` takes a first start to the level, and
// `prelude` goes before every script the test runs (variables such as ${L}).
template <class Controller>
class HostedLevelTest : public ::testing::Test {
 protected:
  HostedLevelTest(std::string enter, std::string prelude = "")
      : app(shippedGameSession()), enter_(std::move(enter)), prelude_(std::move(prelude)) {}

  void SetUp() override {
    ASSERT_TRUE(app.bootResult());
    ASSERT_TRUE(run(enter_));
    ASSERT_NE(level(), nullptr);
  }

  Controller* level() {
    auto* map = shippedLevelMap(app.session());
    return map ? dynamic_cast<Controller*>(map->hostedLevel()) : nullptr;
  }
  engine::LevelSave& save() { return level()->sharedobj; }
  platform::Clip& timeline() { return level()->timeline(); }
  // A move of the level timeline, as a button or a behaviour would make it.
  void go(const std::string& label) {
    app.runtime().dispatch([&] { timeline().goTo(label); });
  }
  // Script text whose includes resolve from the walkthrough folder.
  testing::AssertionResult run(const std::string& script) {
    return app::TestApp::wrap(app.walkthrough().runText(prelude_ + script, "<test>", walkthroughPath("")));
  }

  app::TestApp app;

 private:
  std::string enter_, prelude_;
};

}  // namespace testsupport
