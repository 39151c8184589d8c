#pragma once
// A plain list of handlers. Connecting or disconnecting from inside a handler is safe: an emit
// runs the handlers that were connected when it began and skips those removed meanwhile.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

template <typename... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  Id connect(Handler handler) {
    Id id = ++lastId_;
    slots_.push_back(std::make_shared<Slot>(Slot{id, std::move(handler), true}));
    return id;
  }

  void disconnect(Id id) {
    std::erase_if(slots_, [&](const std::shared_ptr<Slot>& s) {
      if (s->id != id) return false;
      s->live = false;
      return true;
    });
  }

  void emit(Args... args) {
    auto snapshot = slots_;
    for (const auto& s : snapshot) {
      if (s->live && s->handler) s->handler(args...);
    }
  }

  size_t size() const { return slots_.size(); }

 private:
  struct Slot {
    Id id;
    Handler handler;
    bool live;
  };
  std::vector<std::shared_ptr<Slot>> slots_;
  Id lastId_ = 0;
};

}  // namespace platform
