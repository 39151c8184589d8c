#pragma once
// Panels that belong to the label that showed them: hidden as soon as the timeline arrives at any
// other label, so a panel left open can never act over a later view.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/display.h"

namespace engine::arms {

class LeaveGuard {
 public:
  // `obj` is hidden at the next arrival at a label other than `label`.
  void watch(const platform::DisplayPtr& obj, const std::string& label);
  void arrived(const std::string& label);

 private:
  struct Entry {
    std::weak_ptr<platform::DisplayObject> obj;
    std::string label;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine::arms
