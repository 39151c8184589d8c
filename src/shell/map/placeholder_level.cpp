/*
 * Sets up a level controller whose one scene, main1, waits for a click on the finish button and
 * then sends the timeline to cong.
 */
#include "shell/map/placeholder_level.h"

#include <algorithm>
#include <array>

namespace shell {

int PlaceholderLevel::slotCountFor(int level) {
  constexpr std::array<int, 10> SHORT_STRIPS = {1, 5, 9, 10, 15, 18, 19, 21, 22, 24};
  return std::find(SHORT_STRIPS.begin(), SHORT_STRIPS.end(), level) != SHORT_STRIPS.end() ? 34 : 37;
}

engine::LevelOptions PlaceholderLevel::optionsFor(int level) {
  engine::LevelOptions o;
  o.level = level;
  o.slotCount = slotCountFor(level);
  return o;
}

PlaceholderLevel::PlaceholderLevel(int level, std::string finishButton) : Agamecontainer(optionsFor(level)) {
  // The scene callback can run after the constructor has returned, so it holds its own copy of the
  // button name.
  addLabel("main1", engine::ViewKind::Scene, [this, finishButton] {
    engine::arm(context(), timeline().child(finishButton), "click", "placeholder", [this] {
      removel();
      timeline().goTo("cong");
    });
  });
}

}  // namespace shell
