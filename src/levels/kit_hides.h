#pragma once
// A scene's hide for an item lying there and the hot-spot that shows it close: once the item is
// taken, neither is left to tap. A level names the pair in the order its record lists the paths.
#include <string>

#include "engine/views/table_forms.h"
#include "levels/level_names.h"

namespace levels {

// The flag of item k taken, as the level spells it (`taken` or `objTaken`).
using TakenFlag = std::string (*)(int);

// obj<item>, then zoom<z>.
inline engine::SceneHide itemThenSpot(int item, int z, TakenFlag taken) {
  return engine::hideAll({n("obj", item), zoom(z)}, taken(item));
}

// zoom<z>, then obj<item>.
inline engine::SceneHide spotThenItem(int z, int item, TakenFlag taken) {
  return engine::hideAll({zoom(z), n("obj", item)}, taken(item));
}

}  // namespace levels
