/*
 * Turns clips into dotted paths and paths back into clips, so that delayed steps and listeners
 * need not keep a clip alive. `laterOn` gets its path from `pathBelow`, while the lookups go
 * through `childAt`, which searches the timeline afresh on each call. The functions keep no state
 * of their own; whatever must last sits in the callbacks handed to the level API or bound to a
 * clip.
 */
#include "engine/arms/arm_util.h"

#include <cctype>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/log.h"

namespace engine::arms {

std::string pathBelow(const platform::Clip& timeline, const platform::DisplayObject& obj) {
  std::vector<std::string> names;
  const platform::DisplayObject* at = &obj;
  while (at && at != &timeline) {
    names.push_back(at->name());
    at = at->parent();
  }
  // The climb ran past the topmost parent without meeting the timeline. The timeline itself also
  // gives "", since the loop then gathers no names.
  if (at != &timeline) return "";
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '.';
    path += *it;
  }
  return path;
}

void laterOn(LevelApi& api, const platform::ClipPtr& clip, int ms, std::function<void(platform::Clip&)> fn) {
  if (!clip) return;
  std::string path = pathBelow(api.timeline(), *clip);
  if (!path.empty()) {
    api.later(ms, path, [fn = std::move(fn)](platform::DisplayObject& obj) {
      if (auto* c = obj.asClip()) fn(*c);
    });
    return;
  }
  // An empty path names nothing to look up, so this step ignores the object it is handed and does
  // nothing if the clip has died.
  std::weak_ptr<platform::Clip> weak = clip;
  api.later(ms, "", [weak, fn = std::move(fn)](platform::DisplayObject&) {
    if (auto c = weak.lock()) fn(*c);
  });
}

platform::DisplayPtr childAt(LevelApi& api, const std::string& path) {
  if (path.empty()) return nullptr;
  return api.timeline().findQuiet(path);
}

platform::ClipPtr clipAt(LevelApi& api, const std::string& path) {
  return asClipPtr(childAt(api, path));
}

// With prefix "mcHint_", "mcHint_7b" gives 7, "mcHint_123" gives 12, and "mcHint_" or "mcHint_x"
// gives -1.
int numberAfter(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
  int n = 0;
  size_t i = prefix.size();
  // The two characters after the prefix carry the number; anything after them is not part of it.
  for (; i < name.size() && i < prefix.size() + 2 && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
    n = n * 10 + (name[i] - '0');
  return i == prefix.size() ? -1 : n;
}

bool touching(LevelApi& api, const std::string& a, const std::string& b) {
  auto x = childAt(api, a);
  auto y = childAt(api, b);
  return x && y && platform::hitTestObject(*x, *y);
}

bool standsOn(LevelApi& api, const std::string& path, int frame) {
  auto c = clipAt(api, path);
  return c && c->currentFrame() == frame;
}

void armFlip(LevelApi& api, const platform::ClipPtr& clip, const std::string& event, const std::string& key) {
  if (!clip) return;
  // The listener lives on the clip itself: it holds it weakly.
  armButton(api, clip, event, key, [weak = std::weak_ptr<platform::Clip>(clip)] {
    // A clip on any frame other than 1 goes back to 1.
    if (auto c = weak.lock()) c->goTo(c->currentFrame() == 1 ? 2 : 1);
  });
}

void armTrapEnd(LevelApi& api, const std::string& path, const std::string& key,
                std::function<void()> passed) {
  auto end = clipAt(api, path);
  if (!end) {
    platform::log::warn("arms: " + api.timeline().currentLabel() + " has no " + path);
    return;
  }
  end->stop();
  end->goTo(1);
  end->bindFrame(end->totalFrames(), key, [&api, passed = std::move(passed)](platform::Clip& c) {
    c.stop();
    // Input returns before `passed` runs, so a lock taken inside `passed` is not undone here.
    api.enabletrue();
    if (passed) passed();
  });
}

}  // namespace engine::arms
