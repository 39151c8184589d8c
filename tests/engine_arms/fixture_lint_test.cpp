// The machines' fixture package passes the package linter with the engine's anchors.
#include "arms_harness.h"

namespace armstest {
namespace {

TEST(ArmsFixture, PassesTheLinter) {
  testsupport::expectLintClean("arms.pkg", testsupport::engineLintOptions("game", "iner1"));
}

}  // namespace
}  // namespace armstest
