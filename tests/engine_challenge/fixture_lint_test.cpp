// The challenge fixture passes the package linter with the engine's anchors over its play frames.
#include "support/engine_support.h"

namespace challengetest {
namespace {

TEST(ChallengeFixture, PassesTheLinter) {
  auto opts = testsupport::engineLintOptions("game", "zoom11");
  opts.minFrames = {{"CoinAnim", 2}};
  testsupport::expectLintClean("challenge.pkg", opts);
}

}  // namespace
}  // namespace challengetest
