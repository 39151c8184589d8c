#pragma once
// Small helpers the level machines share: finding a clip's path below the level timeline, delayed
// steps on clips, and the clip helpers of engine/clip_util.h under the machines' own names.
#include <functional>
#include <memory>
#include <string>

#include "engine/clip_util.h"
#include "engine/level_api.h"
#include "platform/core/clip.h"

namespace engine::arms {

using engine::armButton;
using engine::asClipPtr;
using engine::disarmButton;
using engine::setVisible;
using engine::shared;
using engine::showFrame;
using engine::showLabel;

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

// Do the children at two dotted paths below the timeline overlap (a trap's blade and the man it
// strikes)? False when either is missing.
bool touching(LevelApi& api, const std::string& a, const std::string& b);
// Does the clip at `path` stand on `frame`? False when it is missing.
bool standsOn(LevelApi& api, const std::string& path, int frame);
// A clue of two pictures: each `event` on the clip sends it to its other frame (1 or 2). A missing
// clip is skipped.
void armFlip(LevelApi& api, const platform::ClipPtr& clip, const std::string& event, const std::string& key);
// The clip at `path` that ends a trap: stopped on frame 1, its last frame stops it, turns input back
// on and runs `passed`. A missing clip is logged.
void armTrapEnd(LevelApi& api, const std::string& path, const std::string& key, std::function<void()> passed);

// The two-digit number after a fixed prefix of an instance name ("mcHint_03" -> 3); -1 when missing.
int numberAfter(const std::string& name, const std::string& prefix);

}  // namespace engine::arms
