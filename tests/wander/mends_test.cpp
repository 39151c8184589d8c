// Faults of today's levels that were mended, found again with the mend reverted in the test:
// level 22's dead end after walking back from main5 once item 14 is placed (before the scenes'
// copies of the clips whose end opens a way held that way), and level 13's ropes that the ladder
// never took (before the ladder waited for them); and a fault of the wanderer's own, level 9's
// ending taken for a stuck game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/testkit/wanderer.h"
#include "engine/agamecontainer.h"
#include "support/served_game.h"
#include "walk_lines.h"

namespace {

using wandertest::linesUpTo;

// Wanders level `n` from `o.prelude`: a dead end must be found, and its walk play back on a fresh
// game with the same fault.
void expectDeadEndThatPlaysBack(int n, const app::WanderOptions& o, const std::string& name) {
  testsupport::ServedGame game;
  ASSERT_TRUE(game.app->bootResult());
  app::Wanderer w(
      game.app->session(), n, [&] { return game.level(); }, o);
  ASSERT_TRUE(game.app->wrap(w.replay(o.prelude)));
  const app::WanderReport r = w.run();
  std::cout << name << ": " << r.summary() << std::endl;
  const app::WanderFinding* found = nullptr;
  for (const auto& f : r.findings)
    if (f.kind == "dead end" && !found) found = &f;
  ASSERT_NE(found, nullptr) << r.details();
  std::cout << found->what << "\n" << found->walk;

  testsupport::ServedGame again;
  ASSERT_TRUE(again.app->bootResult());
  app::Wanderer replayer(
      again.app->session(), n, [&] { return again.level(); }, o);
  EXPECT_TRUE(again.app->wrap(replayer.replay(found->walk))) << found->walk;
}

// Level 22 before its mend: no scene shows the copies of zoom9's, zoom26's, zoom43's and zoom59's
// clips, so a scene whose hot-spot has gone keeps no way on.
void withoutWayCopies(engine::Agamecontainer& level) {
  for (const auto& [label, row] : level.views().rows()) {
    if (label.rfind("main", 0) != 0) continue;
    auto& handler = const_cast<engine::ViewRow&>(row).handler;
    handler = [&level, before = handler] {
      if (before) before();
      for (const char* copy : {"puz9", "puz26", "puz43", "puz59"})
        if (auto c = level.timeline().findQuiet(copy)) c->removeFromParent();
    };
  }
}

// A wander from a point of level `n`'s own walkthrough: its lines as far as the first that starts
// with `last`, then `then`.
app::WanderOptions fromTheRoute(int n, const std::string& last, int states, int search,
                                const std::string& then = "") {
  app::WanderOptions o;
  o.maxStates = states;
  o.searchStates = search;
  o.trace = std::getenv("VELLORAN_WANDER_TRACE") != nullptr;
  const std::string dir = shell::LevelLoader::folderName(n);
  o.baseDir = testsupport::sourcePath("tests/walkthroughs/" + dir);
  o.prelude = "set served yes\n" + linesUpTo(dir + "/play.walk", "include enter.walk") +
              linesUpTo(dir + "/play_served.walk", last) + then;
  return o;
}

// Level 22's own walkthrough as far as item 14 placed on zoom26, which leads on to main4.
app::WanderOptions level22FromItem14() {
  return fromTheRoute(22, "wait-until ${L} label main4", 80, 80);
}

TEST(Mended, Level22DeadEndAfterWalkingBackIsFoundWithTheMendReverted) {
  app::WanderOptions o = level22FromItem14();
  o.onHosted = withoutWayCopies;
  expectDeadEndThatPlaysBack(22, o, "level 22 without the way copies");
}

// The same wander on the level as it stands: no dead end.
TEST(Mended, Level22FromItem14HasNoDeadEnd) {
  testsupport::ServedGame game;
  ASSERT_TRUE(game.app->bootResult());
  const app::WanderOptions o = level22FromItem14();
  app::Wanderer w(
      game.app->session(), 22, [&] { return game.level(); }, o);
  ASSERT_TRUE(game.app->wrap(w.replay(o.prelude)));
  const app::WanderReport r = w.run();
  std::cout << "level 22 as it stands: " << r.summary() << std::endl;
  EXPECT_TRUE(r.findings.empty()) << r.details();
}

// Level 9's last panel answered in one action starts the ending story on main11, which plays for
// minutes: the wander waits it out by its label, as the route does, and the answer reaches the end
// instead of standing "stuck" in a settle of its own lines that the story outlasts.
TEST(Mended, Level09EndingStartedByAPanelAnswerIsWaitedOut) {
  testsupport::ServedGame game;
  ASSERT_TRUE(game.app->bootResult());
  app::WanderOptions o;
  // A few states: the panel's answer is among the first actions tried there.
  o.maxStates = o.searchStates = 3;
  o.trace = std::getenv("VELLORAN_WANDER_TRACE") != nullptr;
  o.baseDir = testsupport::sourcePath("tests/walkthroughs/level09");
  o.prelude = linesUpTo("level09/play.walk", "tap ${L}.zoom80") + "settle\n";
  app::Wanderer w(
      game.app->session(), 9, [&] { return game.level(); }, o);
  ASSERT_TRUE(game.app->wrap(w.replay(o.prelude)));
  const app::WanderReport r = w.run();
  std::cout << "level 9 from its last panel: " << r.summary() << std::endl;
  EXPECT_TRUE(r.findings.empty()) << r.details();
  EXPECT_GT(r.endStates, 0) << "the answer did not reach the end";
}

// Level 13 before its mend: the ladder of iner2 has no stages, so the stick plays it through past
// the ropes' places, and both ropes alone would solve it.
void ladderWithoutStages(engine::Agamecontainer& level) {
  if (auto* row = level.arms().puzzles.row("ladder2")) {
    row->stages.clear();
    row->solved = "i9_hit&i18_hit";
  }
}

// Level 13's own walkthrough as far as the ladder's item view, the stick and both ropes in the strip.
app::WanderOptions level13AtTheLadder() {
  return fromTheRoute(13, "expect ${L}.mcHint_30 seen yes", 60, 60);
}

// Once the stick is in, the ropes never go into the ladder and no way leads to the end. Only a
// region searched to its edge says so: about nine minutes under the sanitizers, so it runs on
// demand.
TEST(Mended, Level13RopesThatNoLadderTakesAreFoundWithTheMendReverted) {
  if (!std::getenv("VELLORAN_WANDER_DEEP")) GTEST_SKIP() << "set VELLORAN_WANDER_DEEP=1 to run it";
  app::WanderOptions o = level13AtTheLadder();
  o.onHosted = ladderWithoutStages;
  expectDeadEndThatPlaysBack(13, o, "level 13 without the ladder's stages");
}

}  // namespace
