#pragma once
// What the wander tests share: the boards' ways, the level's route traced on a game of its own, the
// options from the environment, and a finding's walk played by the game program itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/testkit/app_factory.h"
#include "app/testkit/level_visits.h"
#include "app/testkit/program.h"
#include "app/testkit/test_settings.h"
#include "app/testkit/wanderer.h"
#include "solve_board/board_catalog.h"
#include "support/served_game.h"

namespace wandertest {

inline int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// Boards of a shape of the level's own, which the solver's catalog holds no solver for: the part of
// the board that stands while it is unsolved, and the walkthrough include that plays a way through
// it from its start. Without one the wander could not pass such a board, and every state short of it
// that has done what the route does after it would look shut in.
struct OwnBoardWay {
  int level;
  const char* standing;  // below the level's timeline
  const char* include;   // under tests/walkthroughs
};
inline constexpr OwnBoardWay OWN_BOARD_WAYS[] = {{11, "puz15.ok", "level11/dials15.walk"}};

// The ways through the level's boards that stand on the view shown: the catalog's and the level's own.
inline std::vector<std::string> boardWays(app::Session& session, int level, const std::string&) {
  const std::string prefix = shell::LevelLoader::folderName(level) + ".";
  std::vector<std::pair<std::string, std::string>> ways;  // what stands, the include
  for (const auto& b : levels::boardCatalog())
    if (b.name.rfind(prefix, 0) == 0 && !b.include.empty() && b.clip.rfind("${L}.", 0) == 0)
      ways.emplace_back(b.clip.substr(5), b.include);
  for (const auto& w : OWN_BOARD_WAYS)
    if (w.level == level) ways.emplace_back(w.standing, w.include);
  std::vector<std::string> out;
  for (const auto& [standing, include] : ways) {
    std::string why;
    auto clip = session.find("game1.gameMc." + standing, why);
    if (!clip || !session.expectVisible("game1.gameMc." + standing, true)) continue;
    // No settle of its own after it: the wander settles after every action, waiting out a story the
    // way starts by its label.
    out.push_back("include " + testsupport::sourcePath("tests/walkthroughs/" + include) + "\n");
  }
  return out;
}

// The options of a wander of level `level` from its first scene, its bounds from the environment
// (VELLORAN_WANDER_STATES, _SEARCH, _SEED, _TRACE, _PROGRESS) over `states` and `search`.
inline app::WanderOptions wanderOptions(app::Session& session, int level, int states = 0, int search = 0) {
  app::WanderOptions o;
  o.boards = [&session, level](const std::string& label) { return boardWays(session, level, label); };
  o.seed = uint64_t(envInt("VELLORAN_WANDER_SEED", 1));
  o.maxStates = envInt("VELLORAN_WANDER_STATES", states ? states : o.maxStates);
  o.searchStates = envInt("VELLORAN_WANDER_SEARCH", search ? search : o.searchStates);
  o.trace = envInt("VELLORAN_WANDER_TRACE", 0) != 0;
  if (envInt("VELLORAN_WANDER_PROGRESS", 0) != 0)
    o.progress = [](const std::string& line) { std::cerr << line << std::endl; };
  o.prelude = app::toHubScript() + app::enterLevelScript(level);
  return o;
}

// The states the level's full walkthrough passes through, traced on a game of their own.
inline std::shared_ptr<const app::WanderRoute> routeOf(int n) {
  testsupport::ServedGame game;
  EXPECT_TRUE(game.app->bootResult());
  app::Wanderer tracer(game.app->session(), n, [&] { return game.level(); });
  const std::string file =
      testsupport::sourcePath("tests/walkthroughs/" + shell::LevelLoader::folderName(n) + ".walk");
  auto route = std::make_shared<app::WanderRoute>(tracer.traceRoute(file, {{"served", "yes"}}));
  EXPECT_TRUE(route->ends) << route->failure;
  if (envInt("VELLORAN_WANDER_TRACE", 0) != 0)
    for (const auto& [step, lines] : route->walk)
      std::cerr << "route #" << step << " " << route->steps[size_t(step)].label << ": "
                << lines.substr(0, lines.find('\n')) << std::endl;
  return route;
}

// Plays `walk` in the game program as `velloran --headless --online --seed 1 --script FILE --param
// served=yes` would (the test games' seed), on a fresh data folder, against `game`'s storage server: whether
// it played whole (the program's own words when it did not).
inline ::testing::AssertionResult playsInTheProgram(testsupport::ServedGame& game, const std::string& walk) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("velloran-walk-" + std::to_string(::getpid()) + "-" +
                                                    std::to_string(game.server.port()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path settings =
      app::writeSettingsWithStorageAt("127.0.0.1:" + std::to_string(game.server.port()), dir / "settings");
  const fs::path file = dir / "finding.walk";
  std::ofstream(file) << walk;
  std::ostringstream out, err;
  const int code =
      app::runProgram({"--headless", "--online", "--settings", settings.string(), "--seed", "1", "--data",
                       (dir / "data").string(), "--script", file.string(), "--param", "served=yes"},
                      app::makeAppContent, out, err);
  fs::remove_all(dir);
  if (code == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the program exited " << code << ": " << err.str() << "\n" << walk;
}

}  // namespace wandertest
