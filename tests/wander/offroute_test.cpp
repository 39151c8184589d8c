// Faults planted off the level's route, where no walkthrough goes: each is planted in the level's
// own description as it is applied (engine::Agamecontainer::descriptionHook), so the level's route,
// the wander and the game program that replays a finding all play the planted level. The wanderer
// must report each with a walk that the game program plays whole; the same wander on the level as
// it stands reports nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/agamecontainer.h"
#include "wander_support.h"

namespace {

struct Plant {
  const char* name;
  int level;
  const char* kind;  // the finding it must bring
  std::function<void(engine::LevelSpec&)> plant;
  int states = 120;
  int search = 200;
};

void PrintTo(const Plant& p, std::ostream* os) {
  *os << p.name;
}

engine::Toggle& toggleOf(engine::ViewRow& row, const std::string& path) {
  for (auto& t : row.hideWhen)
    if (t.path == path) return t;
  throw std::out_of_range(row.label + " hides no " + path);
}

// The description of the level being planted; others pass as they are.
std::function<void(engine::LevelSpec&)> onLevel(int n, std::function<void(engine::LevelSpec&)> plant) {
  return [n, plant = std::move(plant)](engine::LevelSpec& spec) {
    if (spec.options.level == n) plant(spec);
  };
}

// The hook set for one case, whatever way it ends.
struct Planted {
  explicit Planted(std::function<void(engine::LevelSpec&)> hook) {
    engine::Agamecontainer::descriptionHook() = std::move(hook);
  }
  ~Planted() { engine::Agamecontainer::descriptionHook() = {}; }
};

app::WanderReport wander(testsupport::ServedGame& game, const Plant& p) {
  auto route = wandertest::routeOf(p.level);
  EXPECT_TRUE(game.app->bootResult());
  EXPECT_TRUE(game.enterLevel(p.level));
  app::WanderOptions o = wandertest::wanderOptions(game.app->session(), p.level, p.states, p.search);
  o.route = std::move(route);
  o.checkStrip = true;
  o.nearRouteFirst = true;
  o.trace = std::getenv("VELLORAN_WANDER_TRACE") != nullptr;
  app::Wanderer w(
      game.app->session(), p.level, [&] { return game.level(); }, o);
  return w.run();
}

class OffTheRoute : public ::testing::TestWithParam<Plant> {};

// Each wanders far enough to meet its plant: 4 to 40 s in an optimised build, about twenty times
// that under the sanitizers, so they run with VELLORAN_WANDER_DEEP=1 (./run wander plants), not in
// every test run.
bool deep() {
  return std::getenv("VELLORAN_WANDER_DEEP") != nullptr;
}

TEST_P(OffTheRoute, IsFoundWithAWalkTheProgramPlays) {
  const Plant& p = GetParam();
  if (!deep()) GTEST_SKIP() << "set VELLORAN_WANDER_DEEP=1 to run it (./run wander plants)";
  Planted planted(onLevel(p.level, p.plant));
  testsupport::ServedGame game;
  const app::WanderReport r = wander(game, p);
  std::cout << p.name << ": " << r.summary() << std::endl;
  const app::WanderFinding* found = nullptr;
  for (const auto& f : r.findings)
    if (f.kind == p.kind && !found) found = &f;
  ASSERT_NE(found, nullptr) << "no " << p.kind << " finding:\n" << r.details();
  std::cout << found->what << "\n" << found->walk;
  EXPECT_TRUE(wandertest::playsInTheProgram(game, found->walk));
}

// The levels planted above, as they stand, at the same bounds.
class AsItStands : public ::testing::TestWithParam<int> {};

TEST_P(AsItStands, FindsNothingAtThePlantsBounds) {
  if (!deep()) GTEST_SKIP() << "set VELLORAN_WANDER_DEEP=1 to run it (./run wander plants)";
  testsupport::ServedGame game;
  const app::WanderReport r = wander(game, Plant{"unplanted", GetParam(), "", {}});
  std::cout << "level " << GetParam() << " as it stands: " << r.summary() << std::endl;
  EXPECT_TRUE(r.findings.empty()) << r.details();
}

INSTANTIATE_TEST_SUITE_P(Plants, AsItStands, ::testing::Values(1, 2, 19), [](const auto& info) {
  return "level" + std::string(info.param < 10 ? "0" : "") + std::to_string(info.param);
});

INSTANTIATE_TEST_SUITE_P(
    Plants, OffTheRoute,
    ::testing::Values(
        // Level 19: main1 hides zoom3 once item 2 is taken, not once both of its items are: item 3,
        // needed at puz4, is left inside for whoever takes item 2 and steps back.
        Plant{"level19HideZoom3", 19, "dead end",
              [](engine::LevelSpec& spec) {
                auto& t = toggleOf(spec.view("main1"), "zoom3");
                t.when = t.when.substr(0, t.when.find('&'));
              }},
        // Level 2: main2 hides zoom4 once the flask is taken, with the note still inside.
        Plant{"level2HideZoom4", 2, "dead end",
              [](engine::LevelSpec& spec) {
                spec.view("main2").hideWhen.push_back({"zoom4", "obj_taken5"});
              },
              200},
        // Level 2: main3's way back to main2 is gone until the flask has freed the lever: whoever
        // enters the vault before (the route never does) is shut in.
        Plant{"level2WayClosesBehind", 2, "dead end",
              [](engine::LevelSpec& spec) {
                spec.view("main3").hideWhen.push_back({"main2", "!i5_hit"});
              },
              120, 200},
        // Level 2: the flask dropped on the stone buttons (the route never does) leaves the strip,
        // and nothing is recorded: a Continue brings it back.
        Plant{"level2ItemLeavesUnrecorded", 2, "strip",
              [](engine::LevelSpec& spec) {
                spec.drops.push_back({.view = "zoom5", .items = {5}, .target = "puz5", .lend = true});
              }},
        // Level 1: the stepping stones' skip, shown after three failures, does nothing.
        Plant{"level1SkipDoesNothing", 1, "skip",
              [](engine::LevelSpec& spec) {
                auto& t = spec.trap("gtrapcount2");
                t.skipPasses = false;
                t.onSkip = [] {};
              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
