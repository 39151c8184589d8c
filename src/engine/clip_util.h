#pragma once
// Small clip helpers the level machines and the puzzle kit share: arming a clip for one kind of
// pointer event under the level's ownership, and frame and visibility helpers.
#include <functional>
#include <memory>
#include <string>

#include "engine/level_api.h"
#include "platform/core/clip.h"

namespace engine {

// The signs the art draws beside a target or clip, by the name they take after it:
// `<name>_refused`, shown for REFUSED_MS when a drop or an entry there is refused (long enough
// to be read, not only glimpsed), `<name>_unarmed`, shown while it waits for its clue, and
// `<name>_waiting`, shown for REFUSED_MS at a tap on a target still waiting for its item or on a
// door still shut, and `<name>_held`, shown in place of `<name>_waiting` while the bag holds an
// item the target waits for. The art kit names them so too.
inline constexpr const char* REFUSED_SIGN = "_refused";
inline constexpr int REFUSED_MS = 2500;
inline constexpr const char* UNARMED_SIGN = "_unarmed";
// `<name>_where`: the sign of where a panel's code is shown, once its clue is known and until the
// panel is solved (the `_unarmed` sign that said so goes with the wait): a player who saw the clue
// and forgot it was left with a lock that said nothing.
inline constexpr const char* WHERE_SIGN = "_where";
// The veil (DisplayObject::veil) over a panel and its button while they wait for their clue:
// dimmed, whole and opaque over the room, their digits and signs still read.
inline constexpr double UNARMED_VEIL = 0.4;
// The alpha of a level's own control faded while it has nothing to do.
inline constexpr double UNARMED_ALPHA = 0.55;
inline constexpr const char* WAITING_SIGN = "_waiting";
inline constexpr const char* HELD_SIGN = "_held";
// The sign a view draws for an item that leaves the bag after its use, `used_up`, its child `item`
// a strip picture put on that item's frame: a scroll or a brush gone with no word read as lost.
inline constexpr const char* USED_UP_SIGN = "used_up";
inline constexpr const char* USED_UP_ITEM = "item";

// Gives `obj` the hand cursor and one listener for `type` ("press" or "click") under `key`,
// owned by the level (so it is dropped when the level is left). Arming again replaces.
void armButton(LevelApi& api, const platform::DisplayPtr& obj, const std::string& type,
               const std::string& key, std::function<void()> fn);
// Removes that listener and the hand cursor.
void disarmButton(const platform::DisplayPtr& obj, const std::string& type, const std::string& key);

platform::ClipPtr asClipPtr(const platform::DisplayPtr& obj);
// The owning pointer of a clip a frame script or a step was handed.
inline platform::ClipPtr shared(platform::Clip& clip) {
  return std::static_pointer_cast<platform::Clip>(clip.shared_from_this());
}

// Stops a clip on a frame (number) or a label; false when the label is missing.
void showFrame(platform::Clip& clip, int frame);
// The same on a clip looked up by path, which may be missing (nothing then).
inline void showFrame(const platform::ClipPtr& clip, int frame) {
  if (clip) showFrame(*clip, frame);
}
bool showLabel(platform::Clip& clip, const std::string& label);
void setVisible(const platform::DisplayPtr& obj, bool v);
// Shows `sign` (which may be missing: nothing then) for `ms`; a sign already up stays, for `ms` from now.
void showSignFor(LevelApi& api, const platform::DisplayPtr& sign, int ms);
// Shows the view's USED_UP_SIGN, where it draws one, for REFUSED_MS with item `item`'s picture.
void showUsedUp(LevelApi& api, int item);

}  // namespace engine
