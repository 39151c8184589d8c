// Faults of today's levels that were mended, found again with the mend reverted in the test:
// level 22's dead end after walking back from main5 once item 14 is placed (before the scenes'
// copies of the clips whose end opens a way held that way).
#include <gtest/gtest.h>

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

app::WanderOptions level22FromItem14() {
  app::WanderOptions o;
  o.maxStates = 80;
  o.searchStates = 80;
  o.trace = std::getenv("VELLORAN_WANDER_TRACE") != nullptr;
  o.baseDir = testsupport::sourcePath("tests/walkthroughs/level22");
  // Level 22's own walkthrough as far as item 14 placed on zoom26, which leads on to main4.
  o.prelude = "set served yes\n" + linesUpTo("level22/play.walk", "include enter.walk") +
              linesUpTo("level22/play_served.walk", "wait-until ${L} label main4");
  return o;
}

TEST(Mended, Level22DeadEndAfterWalkingBackIsFoundWithTheMendReverted) {
  testsupport::ServedGame game;
  ASSERT_TRUE(game.app->bootResult());
  app::WanderOptions o = level22FromItem14();
  o.onHosted = withoutWayCopies;
  app::Wanderer w(
      game.app->session(), 22, [&] { return game.level(); }, o);
  ASSERT_TRUE(game.app->wrap(w.replay(o.prelude)));
  const app::WanderReport r = w.run();
  std::cout << "level 22 without the way copies: " << r.summary() << std::endl;
  const app::WanderFinding* found = nullptr;
  for (const auto& f : r.findings)
    if (f.kind == "dead end" && !found) found = &f;
  ASSERT_NE(found, nullptr) << r.details();
  std::cout << found->what << "\n" << found->walk;

  testsupport::ServedGame again;
  ASSERT_TRUE(again.app->bootResult());
  app::Wanderer replayer(
      again.app->session(), 22, [&] { return again.level(); }, o);
  EXPECT_TRUE(again.app->wrap(replayer.replay(found->walk))) << found->walk;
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

}  // namespace
