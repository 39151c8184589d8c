#include "engine/input_lock.h"

namespace engine {

void InputLock::apply(bool locked) {
  locked_ = locked;
  if (auto tl = timeline_.lock()) {
    // Both flags: the timeline neither becomes a target itself nor lets a child become one.
    tl->setInputEnabled(!locked);
    tl->setChildrenInput(!locked);
  }
}

}  // namespace engine
