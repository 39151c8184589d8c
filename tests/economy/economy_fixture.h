#pragma once
// Boots the real shell on the real application package under a virtual clock, with a storage
// folder that survives restarts, an injected device clock and recording fakes for the services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/testkit/test_app.h"
#include "economy/attach.h"
#include "platform/net/fake_http.h"
#include "platform/services/recording_services.h"
#include "platform/storage/amf3.h"
#include "shell/shell_app.h"

namespace economytest {

// A device clock far from zero, so a start time of 0 ("no countdown yet") never looks real.
inline constexpr int64_t DEVICE_START_MS = 1'700'000'000'000;
inline constexpr int64_t HOUR_MS = 3'600'000;

struct Fakes {
  platform::FakeHttp http;
  platform::RecordingAdverts adverts;
  platform::RecordingAnalytics analytics;
  platform::RecordingPush push;
  platform::RecordingReachability reachability;
};

class Content : public app::AppContent {
 public:
  Content(Fakes& fakes, bool houseVideo) : fakes_(fakes), houseVideo_(houseVideo) {}
  bool boot(app::AppContext& ctx) override {
    shell::ShellAppOptions o;
    o.runtime = &ctx.runtime;
    o.env = &ctx.environment;
    o.links = &ctx.links;
    o.dataDir = ctx.dataDir;
    o.packagesDir = ctx.packagesDir;
    o.http = &fakes_.http;
    o.adverts = houseVideo_ ? nullptr : &fakes_.adverts;
    o.analytics = &fakes_.analytics;
    o.push = &fakes_.push;
    o.reachability = &fakes_.reachability;
    app_ = std::make_unique<shell::ShellApp>(o);
    return app_->boot();
  }
  platform::DisplayObject* root() override {
    return app_ && app_->root() ? app_->root()->rootClip() : nullptr;
  }
  shell::ShellApp* shellApp() const { return app_.get(); }

 private:
  Fakes& fakes_;
  bool houseVideo_;
  std::unique_ptr<shell::ShellApp> app_;
};

// A fresh temporary folder, removed at the end of the test.
struct TempDir {
  TempDir() {
    path = (std::filesystem::temp_directory_path() /
            ("velloran-economy-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             std::to_string(reinterpret_cast<uintptr_t>(this))))
               .string();
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

struct GameOptions {
  std::string dataDir;
  int64_t deviceStartMs = DEVICE_START_MS;
  // Use the desktop's house video (the real advert stand-in) instead of the recording fake.
  bool houseVideo = false;
  // Adjusts the fakes before the game boots.
  std::function<void(Fakes&)> before;
};

inline GameOptions at(std::string dataDir, int64_t deviceStartMs = DEVICE_START_MS) {
  GameOptions o;
  o.dataDir = std::move(dataDir);
  o.deviceStartMs = deviceStartMs;
  return o;
}

// One start of the game.
struct Game {
  explicit Game(GameOptions go = {}) {
    app::SessionOptions o;
    o.dataDir = go.dataDir;
    o.seed = 11;
    o.deviceStartMs = go.deviceStartMs;
    o.packagesDir = std::string(VELLORAN_SOURCE_DIR) + "/packages";
    if (go.before) go.before(fakes);
    o.content = [this, house = go.houseVideo] { return std::make_unique<Content>(fakes, house); };
    app = std::make_unique<app::TestApp>(std::move(o));
  }
  shell::ShellApp& shellApp() { return *dynamic_cast<Content*>(app->session().content())->shellApp(); }
  shell::ShellRoot& root() { return *shellApp().root(); }
  shell::ShellFields& f() { return root().f; }
  economy::Economy& eco() { return *shellApp().economy()->economy(); }
  platform::AppEnvironment& env() { return app->session().environment(); }
  std::string file() const { return app->dataDir() + "/" + shell::SAVED_STATE_FILE; }

  void toTitle() { app->advanceMs(16000); }
  // Title to the level hub (through the language page on a first run), then the level map's own
  // arrival step when the map does not take it itself.
  void toHub() {
    toTitle();
    arriveAtHub();
  }
  void arriveAtHub() {
    ASSERT_TRUE(app->tap("Titlecontinue"));
    if (root().currentFrame() == 11) {
      ASSERT_TRUE(app->tap("Titlecontinue"));
    }
    ASSERT_EQ(root().currentFrame(), 10);
    if (!f().GiftInterval && !f().isGiftBoxAvaiable) root().InitDailyBonus();
  }
  // Puts a stand-in level timeline on screen, as the map does when it hosts a level.
  platform::ClipPtr hostLevel() {
    auto level = root().appDomain()->instantiate("GameHub");
    level->setName("levelStandIn");
    level->setVisible(false);
    root().rootClip()->addChild(level);
    root().currentGameMc = level;
    return level;
  }
  int coins() { return f().totalCoins; }

  Fakes fakes;
  std::unique_ptr<app::TestApp> app;
};

inline platform::amf::ObjectPtr readRecord(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  auto r = platform::amf::decode(bytes);
  return r.ok() ? r.value.object() : nullptr;
}

}  // namespace economytest
