// A headless session stays off the network unless it names a settings file or asks for it, so
// what listens on the default storage port never changes a test or a script's result.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/testkit/test_app.h"
#include "app/testkit/test_settings.h"
#include "platform/core/log.h"
#include "support/server_support.h"

namespace {

namespace fs = std::filesystem;

TEST(HeadlessNetwork, OfflineUnlessTheSessionNamesSettingsOrAsksForIt) {
  storage_server::Server server;
  // A port of 0 means that the server did not start. The port also goes into the folder's name
  // below.
  const int port = testsupport::startStorageServer(server);
  ASSERT_NE(port, 0) << server.error();
  const fs::path dir = fs::temp_directory_path() / ("velloran-offline-" + std::to_string(port));
  const fs::path settings = app::writeSettingsWithStorageAt("127.0.0.1:" + std::to_string(port), dir);
  ASSERT_FALSE(settings.empty());

  // With `online` unset, naming a settings file decides whether the session goes online. An
  // explicit false wins over the file, as the last row shows.
  const struct {
    const char* what;
    bool namesSettings;
    std::optional<bool> online;
    bool reachesServer;
  } cases[] = {
      {"no settings file", false, std::nullopt, false},
      {"a settings file", true, std::nullopt, true},
      {"a settings file, offline asked", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> offlineLines;
    // The sink refers to `offlineLines`, which lives for one pass of the loop, so it must be
    // removed before the pass ends.
    platform::log::setSink([&](std::string_view, std::string_view line) {
      if (line.find("offline run, no request for") != std::string_view::npos) offlineLines.emplace_back(line);
    });
    // The server keeps its request lines from case to case, so only growth beyond this count
    // belongs to the current one.
    const size_t before = testsupport::requestLines(server, "/").size();
    {
      // The app lives in an inner block and is gone before the sink is removed and the requests
      // are counted.
      app::SessionOptions o;
      o.seed = 1;
      if (c.namesSettings) o.settingsFile = settings.string();
      o.online = c.online;
      app::TestApp t(std::move(o));
      ASSERT_TRUE(t.bootResult());
      t.advanceMs(16000);
    }
    platform::log::setSink(nullptr);
    EXPECT_EQ(testsupport::requestLines(server, "/").size() > before, c.reachesServer);
    // An offline run logs exactly one such line, and a run that reaches the server logs none.
    EXPECT_EQ(offlineLines.size(), c.reachesServer ? 0u : 1u) << "the start-up's requests fail as offline";
  }
  server.stop();
  std::error_code ec;
  // The error code overload keeps a failed clean-up from throwing.
  fs::remove_all(dir, ec);
}

}  // namespace
