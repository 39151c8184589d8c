#pragma once
// The controller of a level whose content is not built yet. It runs the engine's screens on the
// level's placeholder package ("add", "start", "inst", "game", then the first scene "main1"); the
// scene's button `finishBtn` (or the one named) ends the level, which leads to "cong" with the
// completion panel like any level's ending.
#include <string>

#include "engine/agamecontainer.h"

namespace shell {

class PlaceholderLevel : public engine::Agamecontainer {
 public:
  explicit PlaceholderLevel(int level, std::string finishButton = "finishBtn");
  static engine::LevelOptions optionsFor(int level);
  // Strip slots of level N: 34 in levels 1, 5, 9, 10, 15, 18, 19, 21, 22 and 24, 37 in the others.
  static int slotCountFor(int level);
};

}  // namespace shell
