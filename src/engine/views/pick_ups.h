#pragma once
// Pick-ups lying in a view. Every armed clip keeps its own item, frame and key in its own
// listener, so a press on one clip never delivers another clip's item.
#include <string>

#include "platform/core/display.h"

namespace engine {

class InventoryStrip;
class LevelApi;

class PickUps {
 public:
  PickUps(LevelApi& level, InventoryStrip& strip) : level_(level), strip_(strip) {}

  // Arms `clip`: a click plays "itemcollect", hides it and flies picture `item` into the strip;
  // the flag `key` is set when it lands. Arming the same clip again replaces its pick-up. With
  // a full strip a click changes nothing and the clip stays armed.
  void arm(const platform::DisplayPtr& clip, int item, const std::string& key);
  void disarm(const platform::DisplayPtr& clip);

  // The names the levels call; each arms its clip independently.
  void object_takenfun(const platform::DisplayPtr& c, int f, const std::string& k) { arm(c, f, k); }
  void object_takenfun2(const platform::DisplayPtr& c, int f, const std::string& k) { arm(c, f, k); }
  void object_takenfun3(const platform::DisplayPtr& c, int f, const std::string& k) { arm(c, f, k); }
  void object_takenfun4(const platform::DisplayPtr& c, int f, const std::string& k) { arm(c, f, k); }
  void object_takenfun5(const platform::DisplayPtr& c, int f, const std::string& k) { arm(c, f, k); }
  void object_takenfun6(const platform::DisplayPtr& c, int f, const std::string& k) { arm(c, f, k); }

 private:
  void take(platform::DisplayObject& clip, int item, const std::string& key);
  LevelApi& level_;
  InventoryStrip& strip_;
};

}  // namespace engine
