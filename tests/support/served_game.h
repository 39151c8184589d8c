#pragma once
// The game as the program runs it (the shell on the shipped packages, headless, virtual clock),
// talking to a storage server of its own on a free loopback port through a settings file of its
// own, so levels 10 to 25 download and verify as they do for a player. Any level's test plays its
// walkthrough through it; the server stops with it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/testkit/level_visits.h"
#include "app/testkit/shell_content.h"
#include "app/testkit/test_settings.h"
#include "engine/agamecontainer.h"
#include "platform/net/digest.h"
#include "platform/net/package_digests.h"
#include "shell/map/level_loader.h"
#include "storage_server.h"
#include "support/record_watch.h"
#include "support/server_support.h"
#include "support/shell_support.h"

namespace testsupport {

// A level whose line in the program is still the placeholder, as its tests host it: its
// controller, and its package, served in place of the program's placeholder and accepted by its
// own digest.
struct HostedLevel {
  int level = 0;
  engine::LevelFactory controller{};
  std::string package{};  // path of the package file
};

class ServedGame {
 public:
  explicit ServedGame(std::optional<HostedLevel> hosted = std::nullopt) {
    std::error_code ec;
    // The folder the server serves: the program's packages, the hosted level's in its place.
    const auto stamp = std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this));
    servedDir_ = std::filesystem::temp_directory_path() / ("velloran-served-root-" + stamp);
    std::filesystem::create_directories(servedDir_ / "levels", ec);
    for (const auto& e : std::filesystem::directory_iterator(std::string(VELLORAN_BINARY_DIR) + "/levels", ec))
      std::filesystem::copy_file(e.path(), servedDir_ / "levels" / e.path().filename(), ec);
    std::function<std::optional<std::string>(int)> digestOf;
    if (hosted) {
      controllers_ = shell::defaultControllerTable();
      (*controllers_)[size_t(hosted->level)] = hosted->controller;
      const auto served = servedDir_ / "levels" / shell::LevelLoader::packageName(hosted->level);
      std::filesystem::copy_file(hosted->package, served, std::filesystem::copy_options::overwrite_existing, ec);
      EXPECT_FALSE(ec) << hosted->package << ": " << ec.message();
      std::ifstream in(hosted->package, std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      const std::string digest = platform::sha256Hex(bytes);
      digestOf = [level = hosted->level, digest](int n) -> std::optional<std::string> {
        if (n == level) return digest;
        auto d = platform::builtinPackageDigest(n);
        if (!d) return std::nullopt;
        return std::string(*d);
      };
    }
    const int port = startStorageServer(server, {}, {}, {}, servedDir_.string());
    EXPECT_NE(port, 0) << server.error();
    settingsDir_ = std::filesystem::temp_directory_path() /
                   ("velloran-served-" + std::to_string(::getpid()) + "-" + std::to_string(port));
    const auto file = app::writeSettingsWithStorageAt("127.0.0.1:" + std::to_string(port), settingsDir_);
    EXPECT_FALSE(file.empty());
    app::SessionOptions o = shippedGameSession();
    o.settingsFile = file.string();
    if (controllers_)
      o.content = [t = *controllers_, digestOf] { return std::make_unique<app::ShellContent>(t, digestOf); };
    app = std::make_unique<app::TestApp>(std::move(o));
  }
  ~ServedGame() {
    app.reset();
    server.stop();
    std::error_code ec;
    std::filesystem::remove_all(settingsDir_, ec);
    std::filesystem::remove_all(servedDir_, ec);
  }
  ServedGame(const ServedGame&) = delete;
  ServedGame& operator=(const ServedGame&) = delete;

  shell::LevelMap* map() const { return shippedLevelMap(app->session()); }
  engine::Agamecontainer* level() const {
    return map() ? dynamic_cast<engine::Agamecontainer*>(map()->hostedLevel()) : nullptr;
  }
  int requestsFor(const std::string& path) const { return int(requestLines(server, path).size()); }

  // tests/walkthroughs/levelNN.walk with `served` set and `params`, from a first start, its
  // level's record watched (record_watch.h; with no `params` it is the full play).
  ::testing::AssertionResult playWalkthrough(int n, const std::map<std::string, std::string>& params = {}) {
    app->walkthrough().setParam("served", "yes");
    for (const auto& [k, v] : params) app->walkthrough().setParam(k, v);
    const std::string name = shell::LevelLoader::folderName(n);
    RecordWatch watch(*app);
    if (auto r = app->runScriptFile(sourcePath("tests/walkthroughs/" + name + ".walk")); !r) return r;
    if (auto issues = recordIssues(watch, params.empty() ? n : 0, controllers_ ? *controllers_ : shell::defaultControllerTable()); !issues.empty())
      return ::testing::AssertionFailure() << "the record of " << name << ":\n" << issues;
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

  storage_server::Server server;
  std::unique_ptr<app::TestApp> app;

 private:
  std::optional<shell::ControllerTable> controllers_;
  std::filesystem::path settingsDir_;
  std::filesystem::path servedDir_;
};

}  // namespace testsupport
