#pragma once
// What a level's art must carry, read from the engine's tables of a constructed controller (not
// from the level's own data functions), as JSON for the art generators under packages/. Objects
// print with sorted keys and two-space indents, so the same level always prints the same text.
#include <string>

namespace engine {
class Agamecontainer;
}

namespace describe_level {

// The controller is not hosted: only its constructor has run. Skippable boards are made once
// from their rigs to read their cells.
std::string levelSpecJson(engine::Agamecontainer& level);

}  // namespace describe_level
