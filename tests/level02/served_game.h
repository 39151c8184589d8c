#pragma once
// The game as the program runs it (the shell on the shipped packages, headless, virtual clock),
// talking to a real storage server on a free loopback port through a settings file of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/testkit/test_settings.h"
#include "storage_server.h"
#include "support/server_support.h"
#include "support/shell_support.h"

namespace level02test {

using testsupport::sourcePath;

class ServedGame {
 public:
  ServedGame() {
    const int port = testsupport::startStorageServer(server);
    EXPECT_NE(port, 0) << server.error();
    settingsDir_ = std::filesystem::temp_directory_path() / ("velloran-level02-" + std::to_string(port));
    const auto file = app::writeSettingsWithStorageAt("127.0.0.1:" + std::to_string(port), settingsDir_);
    EXPECT_FALSE(file.empty());

    app::SessionOptions o = testsupport::shippedGameSession();
    o.settingsFile = file.string();
    app = std::make_unique<app::TestApp>(std::move(o));
  }
  ~ServedGame() {
    app.reset();
    server.stop();
    std::error_code ec;
    std::filesystem::remove_all(settingsDir_, ec);
  }

  shell::LevelMap* map() const { return testsupport::shippedLevelMap(app->session()); }
  int requestsFor(const std::string& path) const {
    return int(testsupport::requestLines(server, path).size());
  }

  storage_server::Server server;
  std::unique_ptr<app::TestApp> app;

 private:
  std::filesystem::path settingsDir_;
};

}  // namespace level02test
