// Our fixture packages pass the package linter, with the engine's anchors over the play frames.
#include "engine_harness.h"

namespace enginetest {
namespace {

TEST(EngineFixtures, PassTheLinter) {
  platform::LintOptions app;
  app.minFrames = {{"gameskip", 2}, {"MoreGames", 2}};
  for (auto [file, opts] : {std::pair{"level.pkg", testsupport::engineLintOptions("game", "iner1")},
                            std::pair{"app_ui.pkg", app}}) {
    ASSERT_NO_FATAL_FAILURE(testsupport::expectLintClean(file, opts));
  }
}

}  // namespace
}  // namespace enginetest
