#pragma once
// A trap's hint toggle: a clip of two pictures, shut on frame 1 and open on frame 2, where its text
// shows in the player's language. Each press turns it over.
#include <string>

#include "engine/level_api.h"

namespace engine::arms {

// Shuts the toggle at `path` (below the timeline) and arms it; `text` is its child shown open.
void armHintToggle(LevelApi& api, const std::string& path, const std::string& text, const std::string& key);

}  // namespace engine::arms
