/*
 * Looks up a run of numbered children of the puzzle clip once, at construction, and keeps them in
 * a list where a missing child stays as a null slot. Showing, arming and disarming skip those
 * slots, so cell k keeps its number whatever is absent.
 */
#include "engine/puzzles/cell_clips.h"

#include "engine/clip_util.h"
#include "platform/core/log.h"

namespace engine::puzzles {

CellClips::CellClips(LevelApi& api, const platform::ClipPtr& puzzle, const std::string& prefix, int count,
                     int first)
    : api_(api) {
  // Sized before the null test, so count() is the requested number even without a puzzle clip.
  cells_.resize(size_t(count));
  if (!puzzle) {
    platform::log::warn("puzzle cells: no puzzle clip for " + prefix);
    return;
  }
  for (int k = 1; k <= count; ++k) {
    // With first 4 and count 3, cells 1..3 are the clips numbered 4, 5 and 6.
    const std::string name = prefix + std::to_string(first + k - 1);
    cells_[size_t(k - 1)] = asClipPtr(puzzle->findQuiet(name));
    if (!cells_[size_t(k - 1)])
      platform::log::warn("puzzle cells: " + puzzle->name() + " has no clip " + name);
  }
}

platform::ClipPtr CellClips::cell(int k) const {
  return k >= 1 && k <= count() ? cells_[size_t(k - 1)] : nullptr;
}

void CellClips::show(const Frames& frames) const {
  for (int k = 1; k <= count() && k <= int(frames.size()); ++k)
    if (auto c = cell(k)) showFrame(*c, frames[size_t(k - 1)]);
}

void CellClips::arm(const std::string& type, const std::string& key, const std::function<void(int)>& fn) {
  for (int k = 1; k <= count(); ++k)
    if (auto c = cell(k)) armButton(api_, c, type, key, [fn, k] { fn(k); });
}

void CellClips::disarm(const std::string& type, const std::string& key) {
  for (int k = 1; k <= count(); ++k)
    if (auto c = cell(k)) disarmButton(c, type, key);
}

std::vector<platform::Point> CellClips::positions() const {
  std::vector<platform::Point> out;
  // A missing cell still adds a default point, keeping index k - 1 for cell k.
  for (const auto& c : cells_) out.push_back(c ? platform::Point{c->x(), c->y()} : platform::Point{});
  return out;
}

}  // namespace engine::puzzles
