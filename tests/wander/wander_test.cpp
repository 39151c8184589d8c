// Every level wandered off its route: the wanderer's findings fail the level's case, and each case
// logs how many states it covered. VELLORAN_WANDER_STATES raises the bound for a deeper local run,
// VELLORAN_WANDER_SEED changes the walks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/testkit/level_visits.h"
#include "app/testkit/wanderer.h"
#include "solve_board/board_catalog.h"
#include "support/served_game.h"

namespace {

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// The catalog's ways through the level's boards that stand on the view shown.
std::vector<std::string> boardWays(app::Session& session, int level, const std::string&) {
  const std::string prefix = shell::LevelLoader::folderName(level) + ".";
  std::vector<std::string> out;
  for (const auto& b : levels::boardCatalog()) {
    if (b.name.rfind(prefix, 0) != 0 || b.include.empty() || b.clip.rfind("${L}.", 0) != 0) continue;
    std::string why;
    auto clip = session.find("game1.gameMc." + b.clip.substr(5), why);
    if (!clip || !session.expectVisible("game1.gameMc." + b.clip.substr(5), true)) continue;
    out.push_back("include " + testsupport::sourcePath("tests/walkthroughs/" + b.include) + "\nsettle\n");
  }
  return out;
}

app::WanderOptions wanderOptions(app::Session& session, int level) {
  app::WanderOptions o;
  o.boards = [&session, level](const std::string& label) { return boardWays(session, level, label); };
  o.seed = uint64_t(envInt("VELLORAN_WANDER_SEED", 1));
  o.maxStates = envInt("VELLORAN_WANDER_STATES", o.maxStates);
  o.searchStates = envInt("VELLORAN_WANDER_SEARCH", o.searchStates);
  o.trace = envInt("VELLORAN_WANDER_TRACE", 0) != 0;
  o.prelude = app::toHubScript() + app::enterLevelScript(level);
  return o;
}

class Wander : public ::testing::TestWithParam<int> {};

// The states the level's full walkthrough passes through, traced on a game of their own.
std::shared_ptr<const app::WanderRoute> routeOf(int n) {
  testsupport::ServedGame game;
  EXPECT_TRUE(game.app->bootResult());
  app::Wanderer tracer(game.app->session(), n, [&] { return game.level(); });
  const std::string file =
      testsupport::sourcePath("tests/walkthroughs/" + shell::LevelLoader::folderName(n) + ".walk");
  auto route = std::make_shared<app::WanderRoute>(tracer.traceRoute(file, {{"served", "yes"}}));
  EXPECT_TRUE(route->ends) << route->failure;
  return route;
}

TEST_P(Wander, FindsNothingOffTheRoute) {
  const int n = GetParam();
  auto route = routeOf(n);
  testsupport::ServedGame game;
  ASSERT_TRUE(game.app->bootResult());
  ASSERT_TRUE(game.enterLevel(n));
  app::WanderOptions o = wanderOptions(game.app->session(), n);
  o.route = std::move(route);
  app::Wanderer w(
      game.app->session(), n, [&] { return game.level(); }, o);
  const app::WanderReport r = w.run();
  std::cout << "level " << n << ": " << r.summary() << std::endl;
  EXPECT_TRUE(r.findings.empty()) << r.details();
}

INSTANTIATE_TEST_SUITE_P(Levels, Wander, ::testing::Range(1, 26), [](const auto& info) {
  return "level" + std::string(info.param < 10 ? "0" : "") + std::to_string(info.param);
});

}  // namespace

namespace {

// Home and Continue make a new instance of the level, often in the freed place of the one before;
// the hook reaches each one all the same.
TEST(WanderHosted, HomeAndContinueHookTheNewInstance) {
  testsupport::ServedGame game;
  ASSERT_TRUE(game.app->bootResult());
  app::WanderOptions o;
  std::weak_ptr<platform::Clip> hooked;
  int calls = 0;
  o.onHosted = [&](engine::Agamecontainer& l) {
    ++calls;
    hooked = l.context().timeline;
  };
  app::Wanderer w(
      game.app->session(), 1, [&] { return game.level(); }, o);
  ASSERT_TRUE(game.app->wrap(w.replay(app::toHubScript() + app::enterLevelScript(1))));
  const std::string homeAndContinue =
      "tap game1.gameMc.mcGamePlayUiContainer.gamePlayUI.Home_btn\nsettle\ntap game1.icon_clip1.a1\n"
      "tap game1.icon_clip2\nwait-until game1.gameMc label start within 10000\n"
      "tap game1.gameMc.btnContinue\nsettle\n";
  for (int round = 2; round <= 4; ++round) {
    ASSERT_TRUE(game.app->wrap(w.replay(homeAndContinue)));
    ASSERT_NE(game.level(), nullptr);
    EXPECT_EQ(calls, round);
    EXPECT_EQ(hooked.lock().get(), game.level()->context().timeline.get());
  }
}

}  // namespace
