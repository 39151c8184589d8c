/*
 * Arming stores the item and key in the clip's click listener; a click runs take, which asks the
 * strip for room before it changes the clip.
 */
#include "engine/views/pick_ups.h"

#include "engine/level_api.h"
#include "engine/level_save.h"
#include "engine/views/inventory_strip.h"

namespace engine {

namespace {
constexpr const char* KEY = "engine.pickup";
}

void PickUps::arm(const platform::DisplayPtr& clip, int item, const std::string& key) {
  if (!clip) return;
  clip->setHandCursor(true);
  if (auto* box = clip->asContainer()) box->setChildrenInput(false);
  // Held weakly so the listener does not keep its own clip alive; a click that finds it gone does
  // nothing.
  std::weak_ptr<platform::DisplayObject> weak = clip;
  clip->on(
      "click", KEY,
      [this, weak, item, key](platform::Event&) {
        if (auto c = weak.lock()) take(*c, item, key);
      },
      level_.owner());
}

void PickUps::disarm(const platform::DisplayPtr& clip) {
  if (!clip) return;
  clip->off("click", KEY);
  clip->setHandCursor(false);
}

void PickUps::take(platform::DisplayObject& clip, int item, const std::string& key) {
  auto& strip = strip_;
  // A full strip refuses before anything is touched: the clip stays armed and visible.
  if (strip.checkEmpyplace() == 0) return;
  level_.playsound("itemcollect");
  clip.setVisible(false);
  // Dropped before the strip gets the item, so another click cannot take it twice.
  clip.off("click", KEY);
  clip.setHandCursor(false);
  strip.clickFunction(item, key);
}

}  // namespace engine
