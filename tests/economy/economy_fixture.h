#pragma once
// Boots the real shell on the real application package under a virtual clock, with a storage
// folder that survives restarts, an injected device clock and recording fakes for the services.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "economy/attach.h"
#include "support/shell_support.h"

namespace economytest {

// A device clock far from zero, so a start time of 0 ("no countdown yet") never looks real.
inline constexpr int64_t DEVICE_START_MS = 1'700'000'000'000;
inline constexpr int64_t HOUR_MS = 3'600'000;

using Fakes = testsupport::ShellFakes;
using testsupport::readRecord;

class Content : public testsupport::FakedShellContent {
 public:
  Content(Fakes& fakes, bool houseVideo, std::string settingsFile)
      : FakedShellContent(fakes), houseVideo_(houseVideo), settingsFile_(std::move(settingsFile)) {}

 protected:
  void configure(shell::ShellAppOptions& o, app::AppContext&) override {
    if (houseVideo_) o.adverts = nullptr;
    o.settingsFile = settingsFile_;
  }

 private:
  bool houseVideo_;
  std::string settingsFile_;
};

struct TempDir : testsupport::TempDir {
  TempDir() : testsupport::TempDir("economy") {}
};

struct GameOptions {
  std::string dataDir;
  int64_t deviceStartMs = DEVICE_START_MS;
  // Use the desktop's house video (the real advert stand-in) instead of the recording fake.
  bool houseVideo = false;
  std::string settingsFile;  // empty = the built-in settings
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
    app::SessionOptions o = testsupport::shellSession(go.dataDir, 11);
    o.deviceStartMs = go.deviceStartMs;
    if (go.before) go.before(fakes);
    o.content = [this, house = go.houseVideo, settings = go.settingsFile] {
      return std::make_unique<Content>(fakes, house, settings);
    };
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
    ASSERT_TRUE(testsupport::titleToHub(*app, root()));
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

}  // namespace economytest
