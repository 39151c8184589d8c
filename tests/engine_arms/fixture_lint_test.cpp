// The machines' fixture package passes the package linter with the engine's anchors.
#include "arms_harness.h"
#include "platform/package/package_lint.h"

namespace armstest {
namespace {

TEST(ArmsFixture, PassesTheLinter) {
  platform::LintOptions opts;
  opts.anchors = {"mcContent", "mcGamePlayUiContainer", "mcHintContainer", "_tween1"};
  opts.playFirst = "game";
  opts.playLast = "iner1";
  auto pkg = enginetest::loadFixture("arms.pkg");
  ASSERT_TRUE(pkg);
  for (const auto& issue : platform::lintPackage(*pkg, opts))
    ADD_FAILURE() << issue.rule << " in " << issue.symbol;
}

}  // namespace
}  // namespace armstest
