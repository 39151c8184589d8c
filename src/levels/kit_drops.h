#pragma once
// Drops and socket sets as the levels' tables write them.
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/puzzle_clip.h"
#include "engine/level_save.h"
#include "engine/views/table_forms.h"
#include "levels/level_names.h"

namespace levels {

// A drop of one item: the item dropped on `target` in `view` sets "i<item>_hit" and plays the
// clip, input off until the clip's end script.
inline engine::DropRule heldDrop(const std::string& view, int item, const std::string& target,
                                 engine::At waitAt, engine::At playFrom) {
  auto r = engine::dropRule(view, {item}, hit(item), target, std::move(waitAt), std::move(playFrom));
  r.lockInput = true;
  return r;
}

// A socket set as the levels' tables write it: socket k of `target` shows "i<k>" and sets
// "<stem><k>", taking items[k - 1], or with `anyOrder` any of the items in the lowest socket still
// empty. The full set plays the clip of that name on the view shown 300 ms later, a scene's copy too.
inline engine::SocketTarget socketSet(const std::string& view, const std::string& target,
                                      const std::string& solvedFlag, const std::string& stem,
                                      const std::vector<int>& items, bool anyOrder, engine::At waitAt,
                                      engine::At playFrom) {
  auto t = engine::socketTarget(view, target, solvedFlag, std::move(waitAt), std::move(playFrom));
  t.copiesByName = true;
  t.delayMs = 300;
  t.sockets = engine::numberedSockets(items, stem, "i");
  if (!anyOrder) return t;
  t.items = items;
  for (auto& s : t.sockets) s.items.clear();
  return t;
}

// A clip that shows a socket set filled elsewhere (a box, a gate): its children i1..i<count> show
// while the flags <stem>1..<stem><count> are set.
inline void showFilled(engine::arms::PuzzleStep& step, const std::string& stem, int count) {
  for (int k = 1; k <= count; ++k)
    if (auto c = step.clip.findQuiet(n("i", k))) c->setVisible(step.api.save().flag(n(stem, k)));
}

}  // namespace levels
