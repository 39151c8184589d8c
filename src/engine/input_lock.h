#pragma once
// The level's input lock: one on/off state over the level timeline and everything inside it.
// Not a counter: any release undoes every earlier lock.
#include <memory>

#include "platform/core/clip.h"

namespace engine {

class InputLock {
 public:
  void attach(const platform::ClipPtr& timeline) { timeline_ = timeline; }
  void enablefalse() { apply(true); }
  void enabletrue() { apply(false); }
  bool locked() const { return locked_; }

 private:
  void apply(bool locked);
  std::weak_ptr<platform::Clip> timeline_;
  bool locked_ = false;
};

}  // namespace engine
