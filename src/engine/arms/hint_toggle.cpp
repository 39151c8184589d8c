/*
 * Turns a two-frame hint clip over at each press, going by the frame it stands on rather than by a
 * state of its own.
 */
#include "engine/arms/hint_toggle.h"

#include "engine/arms/arm_util.h"
#include "platform/core/log.h"

namespace engine::arms {

void armHintToggle(LevelApi& api, const std::string& path, const std::string& text, const std::string& key) {
  auto toggle = clipAt(api, path);
  if (!toggle) {
    platform::log::warn("arms: no hint toggle " + path);
    return;
  }
  showFrame(*toggle, 1);
  armButton(api, toggle, "press", key, [&api, path, text] {
    auto t = clipAt(api, path);
    if (!t) return;
    if (t->currentFrame() == 1) {
      showFrame(*t, 2);
      // The text is looked up only after the switch to frame 2.
      api.toLanguageFrame(t->child(text));
    } else {
      showFrame(*t, 1);
    }
  });
}

}  // namespace engine::arms
