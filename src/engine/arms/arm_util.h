#pragma once
// Small helpers the level machines share: arming a clip for one kind of pointer event under the
// level's ownership, finding a clip's path below the level timeline, and frame helpers.
#include <functional>
#include <memory>
#include <string>

#include "engine/level_api.h"
#include "platform/core/clip.h"

namespace engine::arms {

// Gives `obj` the hand cursor and one listener for `type` ("press" or "click") under `key`,
// owned by the level (so it is dropped when the level is left). Arming again replaces.
void armButton(LevelApi& api, const platform::DisplayPtr& obj, const std::string& type,
               const std::string& key, std::function<void()> fn);
// Removes that listener and the hand cursor.
void disarmButton(const platform::DisplayPtr& obj, const std::string& type, const std::string& key);

// Dotted instance names from below the level timeline down to `obj` ("puz7", "puz11.obj7");
// "" when `obj` is not inside the timeline.
std::string pathBelow(const platform::Clip& timeline, const platform::DisplayObject& obj);

// A delayed step on a clip that finds the clip again by its path below the timeline when it fires
// (so it acts on the view shown then and does nothing where that view lacks it). A clip outside the
// timeline is kept by a weak reference instead.
void laterOn(LevelApi& api, const platform::ClipPtr& clip, int ms, std::function<void(platform::Clip&)> fn);

// The level timeline's child at a dotted path, or nullptr (no log: art may be optional).
platform::DisplayPtr childAt(LevelApi& api, const std::string& path);
platform::ClipPtr clipAt(LevelApi& api, const std::string& path);
platform::ClipPtr asClipPtr(const platform::DisplayPtr& obj);
// The owning pointer of a clip a frame script or a step was handed.
inline platform::ClipPtr shared(platform::Clip& clip) {
  return std::static_pointer_cast<platform::Clip>(clip.shared_from_this());
}

// Do the children at two dotted paths below the timeline overlap (a trap's blade and the man it
// strikes)? False when either is missing.
bool touching(LevelApi& api, const std::string& a, const std::string& b);
// Does the clip at `path` stand on `frame`? False when it is missing.
bool standsOn(LevelApi& api, const std::string& path, int frame);

// Stops a clip on a frame (number) or a label; false when the label is missing.
void showFrame(platform::Clip& clip, int frame);
bool showLabel(platform::Clip& clip, const std::string& label);
void setVisible(const platform::DisplayPtr& obj, bool v);

// The two-digit number after a fixed prefix of an instance name ("mcHint_03" -> 3); -1 when missing.
int numberAfter(const std::string& name, const std::string& prefix);

}  // namespace engine::arms
