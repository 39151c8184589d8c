// Our fixture packages pass the package linter, with the engine's anchors over the play frames.
#include "engine_harness.h"
#include "platform/package/package_lint.h"

namespace enginetest {
namespace {

TEST(EngineFixtures, PassTheLinter) {
  platform::LintOptions level;
  level.anchors = {"mcContent", "mcGamePlayUiContainer", "mcHintContainer", "_tween1"};
  level.playFirst = "game";
  level.playLast = "iner1";
  platform::LintOptions app;
  app.minFrames = {{"gameskip", 2}, {"MoreGames", 2}};
  for (auto [file, opts] : {std::pair{"level.pkg", level}, std::pair{"app_ui.pkg", app}}) {
    auto pkg = loadFixture(file);
    ASSERT_TRUE(pkg) << file;
    for (const auto& issue : platform::lintPackage(*pkg, opts)) {
      ADD_FAILURE() << file << ": " << issue.rule << " in " << issue.symbol;
    }
  }
}

}  // namespace
}  // namespace enginetest
