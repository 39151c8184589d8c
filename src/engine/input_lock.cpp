#include "engine/input_lock.h"

namespace engine {

void InputLock::apply(bool locked) {
  locked_ = locked;
  show();
}

void InputLock::hold(bool on) {
  held_ = on;
  show();
}

void InputLock::show() {
  if (auto tl = timeline_.lock()) {
    // Both flags: the timeline neither becomes a target itself nor lets a child become one.
    const bool off = locked();
    tl->setInputEnabled(!off);
    tl->setChildrenInput(!off);
  }
}

}  // namespace engine
