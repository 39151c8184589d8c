#pragma once
// What the drawing keeps from one frame to the next (rasterised shapes, text pictures) stays
// while it fits a budget, so that a view shown again, or art that several views share, is not
// rasterised again. Past the budget the longest unused go first (down to three quarters of it, so
// that this seldom happens), never what the current frame uses.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// `Map` maps keys to Kept<Value>.
template <class Value>
struct Kept {
  Value value;
  size_t bytes = 0;
  uint64_t lastUsed = 0;  // frame
};

template <class Value, class Map>
class KeptCache {
 public:
  // The value kept under `key`, marked as used in `frame`; null when none.
  template <class Key>
  Value* find(const Key& key, uint64_t frame) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    it->second.lastUsed = frame;
    return &it->second.value;
  }
  template <class Key>
  Value& add(const Key& key, Value value, size_t bytes, uint64_t frame) {
    auto& entry = map_[key];
    total_ += bytes - entry.bytes;
    entry = {std::move(value), bytes, frame};
    return entry.value;
  }
  // Drops the least recently used, none used in `frame`, while more than `budget` bytes are kept;
  // `drop` is called on each before it goes.
  template <class Drop>
  void trim(uint64_t frame, size_t budget, Drop&& drop) {
    if (total_ <= budget) return;
    std::vector<typename Map::iterator> old;
    for (auto it = map_.begin(); it != map_.end(); ++it)
      if (it->second.lastUsed != frame) old.push_back(it);
    std::sort(old.begin(), old.end(),
              [](const auto& a, const auto& b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
      if (total_ <= budget / 4 * 3) break;
      total_ -= it->second.bytes;
      drop(it->second.value);
      map_.erase(it);
    }
  }
  template <class Drop>
  void clear(Drop&& drop) {
    for (auto& entry : map_) drop(entry.second.value);
    map_.clear();
    total_ = 0;
  }
  size_t bytes() const { return total_; }

 private:
  Map map_;
  size_t total_ = 0;
};

}  // namespace platform
