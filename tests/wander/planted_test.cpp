// Faults planted in level 2's tables, each one the wanderer must report with a walk that plays
// back: a way removed from a scene, a hide rule that hides a drop's target before its drop, and a
// drop that gives nothing for its item.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>

#include "app/testkit/level_visits.h"
#include "app/testkit/wanderer.h"
#include "engine/agamecontainer.h"
#include "support/served_game.h"
#include "walk_lines.h"

namespace {

constexpr int LEVEL = 2;

// The level's tables as the engine holds them, for a test to break on purpose.
engine::ViewRow& rowOf(engine::Agamecontainer& level, const std::string& label) {
  return const_cast<engine::ViewRow&>(level.views().rows().at(label));
}
engine::DropRule& ruleOf(engine::Agamecontainer& level, const std::string& flag) {
  for (auto& r : level.views().drops.rules)
    if (r.flag == flag) return r;
  throw std::out_of_range("no drop rule sets " + flag);
}

struct Plant {
  const char* name;
  const char* kind;  // the finding it must bring
  std::function<void(engine::Agamecontainer&)> plant;
  // The wander sets out after the level's own walkthrough up to this line (none: from its first
  // scene), with this bound of states.
  const char* upTo = nullptr;
  int states = 60;
};

app::WanderOptions plantedOptions(const Plant& p) {
  app::WanderOptions o;
  o.maxStates = p.states;
  o.searchStates = p.states;
  o.baseDir = testsupport::sourcePath("tests/walkthroughs/level02");
  o.trace = std::getenv("VELLORAN_WANDER_TRACE") != nullptr;
  o.prelude = p.upTo ? wandertest::linesUpTo("level02/play.walk", p.upTo)
                     : app::toHubScript() + app::enterLevelScript(LEVEL);
  o.onHosted = p.plant;
  return o;
}

void PrintTo(const Plant& p, std::ostream* os) {
  *os << p.name;
}

class Planted : public ::testing::TestWithParam<Plant> {};

TEST_P(Planted, IsFoundWithAWalkThatPlaysBack) {
  const Plant& p = GetParam();
  testsupport::ServedGame game;
  ASSERT_TRUE(game.app->bootResult());
  const app::WanderOptions o = plantedOptions(p);
  app::Wanderer w(
      game.app->session(), LEVEL, [&] { return game.level(); }, o);
  ASSERT_TRUE(game.app->wrap(w.replay(o.prelude)));
  const app::WanderReport r = w.run();
  std::cout << p.name << ": " << r.summary() << std::endl;
  const app::WanderFinding* found = nullptr;
  for (const auto& f : r.findings)
    if (f.kind == p.kind && !found) found = &f;
  ASSERT_NE(found, nullptr) << "no " << p.kind << " finding:\n" << r.details();

  // The walk plays back whole on a fresh game with the same fault.
  testsupport::ServedGame again;
  ASSERT_TRUE(again.app->bootResult());
  app::Wanderer replayer(
      again.app->session(), LEVEL, [&] { return again.level(); }, o);
  EXPECT_TRUE(again.app->wrap(replayer.replay(found->walk))) << found->walk;
}

INSTANTIATE_TEST_SUITE_P(
    Level2, Planted,
    ::testing::Values(
        // The vault's way back to the library hidden for good: whoever enters it early is shut in.
        Plant{"wayRemoved", "dead end",
              [](engine::Agamecontainer& l) {
                rowOf(l, "main3").hideWhen.push_back({"main2", ""});
              }},
        // The rusted lever hidden until the flask that frees it has been dropped on it.
        Plant{"targetHidden", "item",
              [](engine::Agamecontainer& l) {
                rowOf(l, "zoom3").hideWhen.push_back({"puz3", "!i5_hit"});
              }},
        // The flask used up on the lever, which neither moves nor records anything.
        Plant{"dropForNothing", "drop",
              [](engine::Agamecontainer& l) {
                auto& r = ruleOf(l, "i5_hit");
                r.flag.clear();
                r.playFrom = {};
                r.lockInput = false;
              }},
        // The tile slide's moves each reported twice to its move challenge, which is accepted.
        Plant{"moveCountedTwice", "counter",
              [](engine::Agamecontainer& l) {
                auto& p = const_cast<engine::arms::SkippablePuzzle&>(*l.arms().skip.puzzleOnView("zoom9"));
                p.onBoardMove = [once = p.onBoardMove] {
                  once();
                  once();
                };
              },
              "include offer.walk", 20}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
