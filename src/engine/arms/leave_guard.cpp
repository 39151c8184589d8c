/*
 * Watched objects are held weakly, so the guard never keeps a destroyed panel alive and simply
 * drops its entry.
 */
#include "engine/arms/leave_guard.h"

namespace engine::arms {

void LeaveGuard::watch(const platform::DisplayPtr& obj, const std::string& label) {
  if (!obj) return;
  for (auto& e : entries_) {
    if (e.obj.lock() == obj) {
      e.label = label;
      return;
    }
  }
  entries_.push_back({obj, label});
}

void LeaveGuard::arrived(const std::string& label) {
  std::vector<Entry> keep;
  for (auto& e : entries_) {
    auto obj = e.obj.lock();
    if (!obj) continue;
    if (e.label == label) {
      keep.push_back(e);
      continue;
    }
    // The hidden panel leaves the list here, so it needs another `watch` when next shown.
    obj->setVisible(false);
  }
  entries_ = std::move(keep);
}

}  // namespace engine::arms
