#pragma once
// Walkthrough lines taken from a level's own walkthrough files, for a wander that sets out from a
// point of its route.
#include <fstream>
#include <string>

#include "support/served_game.h"

namespace wandertest {

// The lines of a walkthrough file up to and including the first that starts with `last`.
inline std::string linesUpTo(const std::string& file, const std::string& last) {
  std::ifstream in(testsupport::sourcePath("tests/walkthroughs/" + file));
  std::string out, line;
  while (std::getline(in, line)) {
    out += line + "\n";
    if (line.rfind(last, 0) == 0) break;
  }
  return out;
}

}  // namespace wandertest
