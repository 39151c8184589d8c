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
  // A hold keeps input off whatever the lock says meanwhile: a view's own release on arrival (a
  // stage entered, a handler's enabletrue) must not cut short the moment after a move by code.
  void hold(bool on);
  bool locked() const { return locked_ || held_; }

 private:
  void apply(bool locked);
  void show();
  std::weak_ptr<platform::Clip> timeline_;
  bool locked_ = false;
  bool held_ = false;
};

}  // namespace engine
