#pragma once
// A drop of one item as the levels' tables write it: the item dropped on `target` in `view` sets
// "i<item>_hit" and plays the clip, input off until the clip's end script.
#include <string>
#include <utility>

#include "engine/views/table_forms.h"
#include "levels/level_names.h"

namespace levels {

inline engine::DropRule heldDrop(const std::string& view, int item, const std::string& target,
                                 engine::At waitAt, engine::At playFrom) {
  auto r = engine::dropRule(view, {item}, hit(item), target, std::move(waitAt), std::move(playFrom));
  r.lockInput = true;
  return r;
}

}  // namespace levels
