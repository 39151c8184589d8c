#pragma once
// The engine tests' small fixture level on the fixture packages under tests/fixtures/engine/,
// hosted by the shared host doubles.
#include <string>
#include <vector>

#include "support/engine_support.h"

namespace enginetest {

using testsupport::FakeHost;
using testsupport::FakeRoot;
using testsupport::fixturePath;
using testsupport::loadFixture;

// The fixture level's content: views that record the resume point, buttons between them, an
// item view, a story label and an ending.
class FixtureLevel : public engine::Agamecontainer {
 public:
  explicit FixtureLevel(engine::LevelOptions opts = defaults()) : Agamecontainer(std::move(opts)) {
    using engine::ViewKind;
    addLabel("main1", ViewKind::Scene, [this] {
      go("toMain2", "main2");
      go("toZoom1", "zoom1");
    });
    addLabel("main2", ViewKind::Scene, [this] { go("toMain1", "main1"); });
    addLabel("zoom1", ViewKind::Zoom, [this] {
      go("downbtn2", "main1");
      go("toIner1", "iner1");
      engine::arm(context(), timeline().child("finish"), "click", "fixture", [this] {
        removel();
        timeline().goTo("cong");
      });
    });
    addLabel("iner1", ViewKind::Item, [this] { go("closeBtn", "zoom1"); });
    addLabel("intro", ViewKind::Story, [this] { go("skipIntro", "game"); });
  }
  static engine::LevelOptions defaults() {
    engine::LevelOptions o;
    o.level = 1;
    o.slotCount = 34;
    return o;
  }
  void resets() override {
    Agamecontainer::resets();
    ++resetsCalls;
  }
  void sharedfun() override {
    Agamecontainer::sharedfun();
    ++sharedfunCalls;
  }
  int resetsCalls = 0, sharedfunCalls = 0;

 private:
  void go(const char* button, const char* label) {
    std::string to = label;
    engine::arm(context(), timeline().child(button), "click", "fixture", [this, to] { timeline().goTo(to); });
  }
};

class EngineTest : public testsupport::HostedLevelTest {
 protected:
  EngineTest() : HostedLevelTest("engine", "level.pkg") {}

  FixtureLevel& start(engine::LevelOptions opts = FixtureLevel::defaults()) {
    auto level = std::make_unique<FixtureLevel>(std::move(opts));
    FixtureLevel* raw = level.get();
    host->host(std::move(level));
    return *raw;
  }
  FixtureLevel& level() { return static_cast<FixtureLevel&>(*host->controller); }

  std::string text(const std::string& control) {
    auto t = std::dynamic_pointer_cast<platform::TextField>(host->controller->control(control));
    return t ? t->text() : "<none>";
  }
  bool shown(const std::string& control) {
    auto c = host->controller->control(control);
    return c && c->visible();
  }

  // The level file as it is on disk now.
  platform::amf::ObjectPtr fileRecord(const std::string& name = "veskel1.conf") {
    platform::Storage probe(dir);
    auto r = probe.read(name);
    return r ? *r : nullptr;
  }
  bool fileExists(const std::string& name = "veskel1.conf") { return std::filesystem::exists(dir / name); }
  void writeRaw(const std::vector<uint8_t>& bytes, const std::string& name = "veskel1.conf") {
    std::FILE* f = std::fopen((dir / name).c_str(), "wb");
    ASSERT_TRUE(f);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  void writeRecord(const platform::amf::ObjectPtr& rec, const std::string& name = "veskel1.conf") {
    auto e = platform::amf::encode(platform::amf::Value(rec));
    ASSERT_TRUE(e.ok()) << e.error;
    writeRaw(e.bytes, name);
  }

  // Plays from the title through the instructions into the first scene of a new game.
  void newGameToFirstScene() {
    ASSERT_NO_FATAL_FAILURE(pressPlay());
    ASSERT_EQ(label(), "inst");
    ASSERT_TRUE(tap("backbtn"));
  }
};

}  // namespace enginetest
