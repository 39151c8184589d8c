#pragma once
// What the stone-jump traps do with their figures and waits: a figure stood still on its first
// frame, shown or hidden; and a wait that gives input back when it ends and goes on only if the
// player still stands in the trap's scene.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/clip_util.h"
#include "engine/level_api.h"

namespace levels {

// A missing figure (a scene drawn without it) is skipped.
inline void standStill(const platform::ClipPtr& figure, bool shown) {
  engine::showFrame(figure, 1);
  engine::setVisible(figure, shown);
}

// Input comes back even when the player has left meanwhile, so no lock outlives the trap.
inline uint64_t inputBackLater(engine::LevelApi& api, int ms, std::string view, std::function<void()> then) {
  return api.later(ms, "", [&api, view = std::move(view), then = std::move(then)](platform::DisplayObject&) {
    api.enabletrue();
    if (api.timeline().currentLabel() == view) then();
  });
}

// Frames `first` to `last` of a clip, both included: when a trap's hazard strikes or a jump lands.
struct FrameSpan {
  int first = 0, last = 0;
};

inline bool inSpans(const std::vector<FrameSpan>& spans, int frame) {
  return std::any_of(spans.begin(), spans.end(),
                     [frame](const FrameSpan& s) { return frame >= s.first && frame <= s.last; });
}

}  // namespace levels
