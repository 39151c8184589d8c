/*
 * Look-up helpers for the panels: a missing base, path or object type makes a write do nothing and
 * a look-up return null.
 */
#include "economy/root_port.h"

namespace economy {

void setText(platform::Container* base, const std::string& path, const std::string& text) {
  if (!base) return;
  if (auto t = std::dynamic_pointer_cast<platform::TextField>(base->findQuiet(path))) t->setText(text);
}

void setText(const platform::DisplayPtr& base, const std::string& path, const std::string& text) {
  setText(base ? base->asContainer() : nullptr, path, text);
}

void showLevelCoins(const platform::ClipPtr& level, int coins) {
  if (!level) return;
  auto field = std::dynamic_pointer_cast<platform::TextField>(level->findQuiet("txtCoins"));
  if (!field) {
    // The level may keep only a weak pointer to another counter; once that field is gone, the
    // write is dropped.
    auto* kept = level->prop<std::weak_ptr<platform::DisplayObject>>("txtCoins");
    field = std::dynamic_pointer_cast<platform::TextField>(kept ? kept->lock() : nullptr);
  }
  if (field) field->setText(std::to_string(coins));
}

platform::Clip* clipAt(platform::Container* base, const std::string& path) {
  if (!base) return nullptr;
  auto d = base->findQuiet(path);
  return d ? d->asClip() : nullptr;
}

bool pressedOn(const platform::Event& ev, const platform::DisplayObject* obj) {
  if (!obj) return false;
  // Climbs through the parents, so a press on a label inside a button counts as a press on the
  // button.
  for (const platform::DisplayObject* d = ev.target; d; d = d->parent())
    if (d == obj) return true;
  return false;
}

}  // namespace economy
