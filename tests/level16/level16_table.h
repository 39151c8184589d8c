#pragma once
// Level 16's line in the program is still the placeholder (the way to its end is not all there
// yet): its tests host its controller and serve its package, tests/fixtures/level16/, themselves.
#include <memory>

#include "levels/level16/agamecontainer16.h"
#include "support/served_game.h"
#include "support/shell_support.h"

namespace level16test {

inline testsupport::HostedLevel level16Hosted() {
  return {.level = 16,
          .controller = [] { return std::make_unique<levels::level16::Agamecontainer16>(); },
          .package = testsupport::sourcePath("tests/fixtures/level16/Cryptwork16.pkg")};
}

}  // namespace level16test
