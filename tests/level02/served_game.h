#pragma once
// The game as the program runs it (the shell on the shipped packages, headless, virtual clock),
// talking to a real storage server on a free loopback port through a settings file of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/testkit/shell_content.h"
#include "app/testkit/test_app.h"
#include "app/testkit/test_settings.h"
#include "shell/map/level_map.h"
#include "storage_server.h"

namespace level02test {

inline std::string sourcePath(const std::string& rel) {
  return std::string(VELLORAN_SOURCE_DIR) + "/" + rel;
}

class ServedGame {
 public:
  ServedGame() {
    storage_server::Options so;
    so.root = VELLORAN_BINARY_DIR;
    so.echo = false;
    const int port = server.start(so);
    EXPECT_NE(port, 0) << server.error();
    settingsDir_ = std::filesystem::temp_directory_path() / ("velloran-level02-" + std::to_string(port));
    const auto file = app::writeSettingsWithStorageAt("127.0.0.1:" + std::to_string(port), settingsDir_);
    EXPECT_FALSE(file.empty());

    app::SessionOptions o;
    o.settingsFile = file.string();
    o.outputDir = std::string(VELLORAN_BINARY_DIR) + "/walkthrough-output";
    o.seed = 1;
    app = std::make_unique<app::TestApp>(std::move(o));
  }
  ~ServedGame() {
    app.reset();
    server.stop();
    std::error_code ec;
    std::filesystem::remove_all(settingsDir_, ec);
  }

  shell::LevelMap* map() const {
    auto* content = dynamic_cast<app::ShellContent*>(app->session().content());
    return content && content->shellApp() ? content->shellApp()->levelMap() : nullptr;
  }
  int requestsFor(const std::string& path) const {
    int n = 0;
    for (const auto& line : server.logLines())
      if (line.find(" GET " + path) != std::string::npos) ++n;
    return n;
  }

  storage_server::Server server;
  std::unique_ptr<app::TestApp> app;

 private:
  std::filesystem::path settingsDir_;
};

}  // namespace level02test
