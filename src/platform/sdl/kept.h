#pragma once
// What the drawing keeps from one frame to the next (rasterised shapes, text pictures) stays
// while it fits a budget, so that a view shown again, or art that several views share, is not
// rasterised again. Past the budget the longest unused go first, never what the current frame
// uses, until it fits again: the oldest are at hand, so a frame drops about what it added, and
// costs little more for it than any other.
#include <cstddef>
#include <cstdint>
#include <utility>

namespace platform {

// `Map` maps keys to Kept<Value>; its entries must stay where they are while kept (std::map and
// std::unordered_map keep them in place).
template <class Value>
struct Kept {
  Value value;
  size_t bytes = 0;
  uint64_t lastUsed = 0;  // frame
  // Neighbours in the order of use, and the entry's own key (in the map's entry).
  Kept* older = nullptr;
  Kept* newer = nullptr;
  const void* key = nullptr;
};

template <class Value, class Map>
class KeptCache {
  using Key = typename Map::key_type;
  using Entry = Kept<Value>;

 public:
  KeptCache() = default;
  KeptCache(const KeptCache&) = delete;
  KeptCache& operator=(const KeptCache&) = delete;

  // The value kept under `key`, marked as used in `frame`; null when none.
  template <class K>
  Value* find(const K& key, uint64_t frame) {
    Entry* e = findEntry(key, frame);
    return e ? &e->value : nullptr;
  }
  // The same, as its entry: it stays where it is (its key at `*static_cast<const Key*>(e->key)`)
  // until trim() or clear() drops something, so a caller may hold it that long and use() it.
  template <class K>
  Entry* findEntry(const K& key, uint64_t frame) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    use(it->second, frame);
    return &it->second;
  }
  // Marks a held entry as used in `frame`, as find() does.
  void use(Entry& e, uint64_t frame) {
    e.lastUsed = frame;
    if (&e != newest_) {
      unlink(e);
      linkNewest(e);
    }
  }
  size_t size() const { return map_.size(); }
  template <class K>
  Value& add(const K& key, Value value, size_t bytes, uint64_t frame) {
    auto [it, added] = map_.try_emplace(key);
    Entry& e = it->second;
    if (!added) unlink(e);
    total_ += bytes - e.bytes;
    e.value = std::move(value);
    e.bytes = bytes;
    e.lastUsed = frame;
    e.key = &it->first;
    linkNewest(e);
    return e.value;
  }
  // Drops the least recently used, none used in `frame`, while more than `budget` bytes are kept;
  // `drop` is called on each before it goes. Only what goes is visited (going through every entry
  // to sort them by use costs a millisecond over some thousands).
  template <class Drop>
  void trim(uint64_t frame, size_t budget, Drop&& drop) {
    while (total_ > budget && oldest_ && oldest_->lastUsed != frame) {
      Entry& e = *oldest_;
      unlink(e);
      total_ -= e.bytes;
      drop(e.value);
      map_.erase(map_.find(*static_cast<const Key*>(e.key)));  // (the key lies in what goes)
    }
  }
  template <class Drop>
  void clear(Drop&& drop) {
    for (auto& entry : map_) drop(entry.second.value);
    map_.clear();
    oldest_ = newest_ = nullptr;
    total_ = 0;
  }
  size_t bytes() const { return total_; }

 private:
  void unlink(Entry& e) {
    (e.older ? e.older->newer : oldest_) = e.newer;
    (e.newer ? e.newer->older : newest_) = e.older;
    e.older = e.newer = nullptr;
  }
  void linkNewest(Entry& e) {
    e.older = newest_;
    e.newer = nullptr;
    (newest_ ? newest_->newer : oldest_) = &e;
    newest_ = &e;
  }

  Map map_;
  Entry* oldest_ = nullptr;
  Entry* newest_ = nullptr;
  size_t total_ = 0;
};

}  // namespace platform
