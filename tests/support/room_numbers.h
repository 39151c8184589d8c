#pragma once
// The room number a player reads for a scene: a level whose description numbers its rooms apart
// from its scene labels (its art table "rooms": the scene numbers a player stands in, in the order
// met) names them Room 1 on; any other level names each room by its scene's number.
#include <string>

#include "engine/agamecontainer.h"

namespace testsupport {

// 0 for a scene the level's rooms table leaves out: no room a player stands in.
inline int shownRoom(const engine::Agamecontainer& level, int scene) {
  const auto& tables = level.artTables();
  const auto rooms = tables.find("rooms");
  if (rooms == tables.end() || rooms->second.empty()) return scene;
  const auto& order = rooms->second.front();
  for (size_t k = 0; k < order.size(); ++k)
    if (int(order[k]) == scene) return int(k) + 1;
  return 0;
}

}  // namespace testsupport
