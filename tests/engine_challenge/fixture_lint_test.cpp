// The challenge fixture passes the package linter with the engine's anchors over its play frames.
#include "engine/engine_harness.h"
#include "platform/package/package_lint.h"

namespace challengetest {
namespace {

TEST(ChallengeFixture, PassesTheLinter) {
  platform::LintOptions opts;
  opts.anchors = {"mcContent", "mcGamePlayUiContainer", "mcHintContainer", "_tween1"};
  opts.playFirst = "game";
  opts.playLast = "zoom11";
  opts.minFrames = {{"CoinAnim", 2}};
  auto pkg = enginetest::loadFixture("challenge.pkg");
  ASSERT_TRUE(pkg);
  for (const auto& issue : platform::lintPackage(*pkg, opts))
    ADD_FAILURE() << issue.rule << " in " << issue.symbol;
}

}  // namespace
}  // namespace challengetest
