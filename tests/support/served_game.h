#pragma once
// The game as the program runs it (the shell on the shipped packages, headless, virtual clock),
// talking to a storage server of its own on a free loopback port through a settings file of its
// own, so levels 10 to 25 download and verify as they do for a player. Any level's test plays its
// walkthrough through it; the server stops with it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/testkit/level_visits.h"
#include "app/testkit/test_settings.h"
#include "engine/agamecontainer.h"
#include "engine/level_save.h"
#include "shell/map/level_loader.h"
#include "storage_server.h"
#include "support/clue_watch.h"
#include "support/record_watch.h"
#include "support/server_support.h"
#include "support/shell_support.h"

namespace testsupport {

// How ServedGame::continueLevel comes back. `writeRecord`: the hosted level's record is written
// first (a test that set it by hand wants it kept); without, the title finds only what the level
// itself recorded. `then`: script lines played once Continue is pressed.
struct Comeback {
  bool writeRecord = true;
  std::string then;
};

class ServedGame {
 public:
  ServedGame() {
    const int port = startStorageServer(server);
    EXPECT_NE(port, 0) << server.error();
    settingsDir_ = std::filesystem::temp_directory_path() /
                   ("velloran-served-" + std::to_string(::getpid()) + "-" + std::to_string(port));
    const auto file = app::writeSettingsWithStorageAt("127.0.0.1:" + std::to_string(port), settingsDir_);
    EXPECT_FALSE(file.empty());
    app::SessionOptions o = shippedGameSession();
    o.settingsFile = file.string();
    app = std::make_unique<app::TestApp>(std::move(o));
  }
  ~ServedGame() {
    app.reset();
    server.stop();
    std::error_code ec;
    std::filesystem::remove_all(settingsDir_, ec);
  }
  ServedGame(const ServedGame&) = delete;
  ServedGame& operator=(const ServedGame&) = delete;

  shell::LevelMap* map() const { return shippedLevelMap(app->session()); }
  engine::Agamecontainer* level() const {
    return map() ? dynamic_cast<engine::Agamecontainer*>(map()->hostedLevel()) : nullptr;
  }
  int requestsFor(const std::string& path) const { return int(requestLines(server, path).size()); }
  // How many times the sound `name` was started in the game's session (the recorded sound).
  int timesPlayed(const std::string& name) const {
    const auto names = app->sound()->played();
    return int(std::count(names.begin(), names.end(), name));
  }

  // tests/walkthroughs/levelNN.walk with `served` set and `params`, from a first start, its
  // level's record watched (record_watch.h; with no `params` it is the full play).
  ::testing::AssertionResult playWalkthrough(int n, const std::map<std::string, std::string>& params = {}) {
    app->walkthrough().setParam("served", "yes");
    for (const auto& [k, v] : params) app->walkthrough().setParam(k, v);
    const std::string name = shell::LevelLoader::folderName(n);
    RecordWatch watch(*app);
    // The full play (no parameters) opens every lock on a code seen before.
    std::optional<ClueWatch> clues;
    if (params.empty()) clues.emplace(*app, n);
    if (auto r = app->runScriptFile(sourcePath("tests/walkthroughs/" + name + ".walk")); !r) return r;
    if (auto issues = recordIssues(watch, params.empty() ? n : 0); !issues.empty())
      return ::testing::AssertionFailure() << "the record of " << name << ":\n" << issues;
    if (auto issues = clues ? clues->issues() : ""; !issues.empty())
      return ::testing::AssertionFailure() << "the clues of " << name << ":\n" << issues;
    return ::testing::AssertionSuccess();
  }

  // From a first start through the language page onto the hub (the server's offers document names
  // this build's version, so no update notice comes up).
  ::testing::AssertionResult toHub() { return app->runScript(app::toHubScript()); }

  // From a first start through the hub's pages and the level's title and instructions into its
  // first scene; a level's intro plays through.
  ::testing::AssertionResult enterLevel(int n) {
    if (auto r = toHub(); !r) return r;
    return app->runScript(app::enterLevelScript(n));
  }

  // Home to the map, into level n again (the map keeps its page) and Continue on its title.
  ::testing::AssertionResult continueLevel(int n, const Comeback& how = {}) {
    if (how.writeRecord)
      app->runtime().dispatch([&] {
        if (auto* l = level()) l->sharedobj.saveData();
      });
    return app->runScript(
        "tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn\nsettle\nexpect . label Levels\n"
        "tap game1.icon_clip1.a" + std::to_string(n) +
        "\ntap game1.icon_clip2\nwait-until game1.gameMc label start within 10000\ntap game1.gameMc.btnContinue\n" +
        how.then);
  }

  storage_server::Server server;
  std::unique_ptr<app::TestApp> app;

 private:
  std::filesystem::path settingsDir_;
};

}  // namespace testsupport
