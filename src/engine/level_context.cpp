/*
 * Keeps a level's controls findable by name on its timeline and wires its buttons to handlers.
 * Publishing stores only a weak reference, so a lookup locks it and gives null once the object is
 * gone. Handlers are registered under the context's owner, and disarming needs the same type and
 * key as arming.
 */
#include "engine/level_context.h"

#include "platform/core/log.h"

namespace engine {

void LevelContext::publish(const std::string& name, const platform::DisplayPtr& obj) const {
  if (!timeline) return;
  timeline->setProp(name, std::weak_ptr<platform::DisplayObject>(obj));
}

platform::DisplayPtr LevelContext::control(const std::string& name) const {
  if (!timeline) return nullptr;
  auto* w = timeline->prop<std::weak_ptr<platform::DisplayObject>>(name);
  return w ? w->lock() : nullptr;
}

platform::DisplayPtr LevelContext::controlOrChild(const std::string& name) const {
  // A published control that has since been destroyed also falls through to the timeline's child.
  if (auto c = control(name)) return c;
  return timeline ? timeline->child(name) : nullptr;
}

std::shared_ptr<platform::Domain> LevelContext::levelDomain() const {
  if (!timeline) return nullptr;
  // The second test matters: a property that is present but holds a null pointer still falls back
  // to the timeline's domain.
  if (auto* d = timeline->prop<std::shared_ptr<platform::Domain>>(PROP_SND_AD); d && *d) return *d;
  return timeline->domain();
}

void LevelContext::toLanguageFrame(const platform::DisplayPtr& obj) const {
  if (!obj || !root) return;
  if (auto* clip = obj->asClip()) clip->goTo(root->languge());
}

void arm(const LevelContext& ctx, const platform::DisplayPtr& obj, const std::string& type,
         const std::string& key, std::function<void()> fn) {
  if (!obj) return;
  obj->setHandCursor(true);
  obj->on(
      type, key, [fn = std::move(fn)](platform::Event&) { fn(); }, ctx.owner);
}

void disarm(const platform::DisplayPtr& obj, const std::string& type, const std::string& key) {
  if (obj) obj->off(type, key);
}

void armStopped(const LevelContext& ctx, const platform::DisplayPtr& obj, const std::string& type,
                const std::string& key, std::function<void()> fn) {
  if (!obj) return;
  if (auto* clip = obj->asClip()) clip->stop();
  if (auto* box = obj->asContainer()) box->setChildrenInput(false);
  arm(ctx, obj, type, key, std::move(fn));
}

}  // namespace engine
