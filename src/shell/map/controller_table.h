#pragma once
// The controller table `_gameMc`: entry N makes the controller of level N (Agamecontainer<N>);
// entry 0 stays empty. One explicit line per level, so nothing depends on static registration.
#include <array>

#include "engine/host.h"

namespace shell {

using ControllerTable = std::array<engine::LevelFactory, 26>;

ControllerTable defaultControllerTable();

// Levels whose entry is still the placeholder controller.
bool isPlaceholderLevel(int level);

}  // namespace shell
