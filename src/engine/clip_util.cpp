/*
 * Arms and disarms clips as buttons, stops them on a frame or label, and shows signs for a limited
 * time. The helpers that take pointers do nothing on a null one. showUsedUp sets the item picture
 * first, then leaves the timing to showSignFor.
 */
#include "engine/clip_util.h"

namespace engine {

void armButton(LevelApi& api, const platform::DisplayPtr& obj, const std::string& type,
               const std::string& key, std::function<void()> fn) {
  if (!obj) return;
  obj->setHandCursor(true);
  obj->on(
      type, key, [fn = std::move(fn)](platform::Event&) { fn(); }, api.owner());
}

void disarmButton(const platform::DisplayPtr& obj, const std::string& type, const std::string& key) {
  if (!obj) return;
  obj->off(type, key);
  obj->setHandCursor(false);
}

platform::ClipPtr asClipPtr(const platform::DisplayPtr& obj) {
  return std::dynamic_pointer_cast<platform::Clip>(obj);
}

void showFrame(platform::Clip& clip, int frame) {
  clip.goTo(frame);
  clip.stop();
}

bool showLabel(platform::Clip& clip, const std::string& label) {
  bool ok = clip.goTo(label);
  // Stops the clip even when the label was not found; only the result tells the caller.
  clip.stop();
  return ok;
}

void setVisible(const platform::DisplayPtr& obj, bool v) {
  if (obj) obj->setVisible(v);
}

void showSignFor(LevelApi& api, const platform::DisplayPtr& sign, int ms) {
  if (!sign) return;
  // Shown again while it stands, its time starts again: the first showing's close cut the second
  // one short, a refusal read for a moment only.
  static constexpr const char* SHOWING = "engine.signShowing";
  // The count lives on the sign, so separate calls share it. Shown twice, it reads 2: the first
  // timer carries 1 and leaves the sign up, the second matches and hides it.
  const int showing = sign->propOr<int>(SHOWING, 0) + 1;
  sign->setProp(SHOWING, showing);
  sign->setVisible(true);
  // Weak, so a waiting timer does not keep a removed sign alive.
  std::weak_ptr<platform::DisplayObject> weak = sign;
  api.later(ms, "", [weak, showing](platform::DisplayObject&) {
    auto s = weak.lock();
    if (s && s->propOr<int>(SHOWING, 0) == showing) s->setVisible(false);
  });
}

void showUsedUp(LevelApi& api, int item) {
  auto sign = api.timeline().findQuiet(USED_UP_SIGN);
  auto* box = sign ? sign->asContainer() : nullptr;
  if (!box) return;
  if (auto picture = asClipPtr(box->findQuiet(USED_UP_ITEM))) showFrame(*picture, item);
  showSignFor(api, sign, REFUSED_MS);
}

}  // namespace engine
