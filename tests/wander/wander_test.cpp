// Every level wandered off its route: the wanderer's findings fail the level's case, and each case
// logs how many states it covered. VELLORAN_WANDER_STATES raises the bound for a deeper local run,
// VELLORAN_WANDER_SEED changes the walks. A finding's walk is played again in the game program: it
// must reproduce.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "wander_support.h"

namespace {

class Wander : public ::testing::TestWithParam<int> {};

TEST_P(Wander, FindsNothingOffTheRoute) {
  const int n = GetParam();
  auto route = wandertest::routeOf(n);
  testsupport::ServedGame game;
  ASSERT_TRUE(game.app->bootResult());
  ASSERT_TRUE(game.enterLevel(n));
  app::WanderOptions o = wandertest::wanderOptions(game.app->session(), n);
  o.route = std::move(route);
  app::Wanderer w(
      game.app->session(), n, [&] { return game.level(); }, o);
  app::WanderReport r = w.run();
  std::cout << "level " << n << ": " << r.summary() << std::endl;
  EXPECT_TRUE(r.findings.empty()) << r.details();
  // Each walk printed plays in the game program as far as its finding.
  for (const auto& f : r.findings) EXPECT_TRUE(wandertest::playsInTheProgram(game, f.walk)) << f.kind;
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

namespace {

// The move counter against the board's own count: a move takes one, a press makes at most one, and
// a reset (the board's count back at its start) gives none back nor takes any.
TEST(WanderMoves, CounterFollowsTheBoardsMoves) {
  using M = app::Wanderer::MoveCount;
  struct Case {
    const char* what;
    M before, now;
    int presses;
    bool fault;
  } cases[] = {
      {"one move for one press", {nullptr, 2, 11}, {nullptr, 3, 10}, 1, false},
      {"a press that moved nothing", {nullptr, 2, 11}, {nullptr, 2, 11}, 1, false},
      {"a reset keeps the moves spent", {nullptr, 3, 10}, {nullptr, 0, 10}, 1, false},
      {"a move counted twice", {nullptr, 2, 11}, {nullptr, 3, 9}, 1, true},
      {"a move not counted", {nullptr, 2, 11}, {nullptr, 3, 11}, 1, true},
      {"two moves for one press", {nullptr, 2, 11}, {nullptr, 4, 9}, 1, true},
      {"a counter given back", {nullptr, 3, 10}, {nullptr, 3, 11}, 1, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(!app::Wanderer::miscounted(c.before, c.now, c.presses).empty(), c.fault) << c.what;
}

}  // namespace
