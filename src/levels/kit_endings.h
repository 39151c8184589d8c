#pragma once
// The last move of a level's ending: play stops at once, and the view that ends it follows.
#include <cstdint>
#include <string>

#include "engine/level_api.h"

namespace levels {

// Stops play (`removel`) at once and goes to `to` after `ms`, wherever the player stands by then
// (nothing once the level is gone).
inline uint64_t endPlayLater(engine::LevelApi& api, int ms, const std::string& to) {
  api.removel();
  return api.goToLater(ms, to);
}

}  // namespace levels
