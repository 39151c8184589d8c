#include "levels/level20/agamecontainer20.h"

#include "levels/level_kit.h"
#include "platform/core/log.h"

namespace levels::level20 {

namespace {

constexpr const char* KEY = "level20";

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = 37;
  return o;
}

}  // namespace

Agamecontainer20::Agamecontainer20() : Agamecontainer(levelOptions()) {
  views().nav.options.lastScene = 1;
  addLabel("main1", engine::ViewKind::Scene, [this] {
    auto exit = timeline().findQuiet("exitBtn");
    if (!exit) {
      platform::log::warn("level20: main1 has no exitBtn");
      return;
    }
    engine::arms::armButton(*this, exit, "click", KEY, [this] {
      removel();
      timeline().goTo("cong");
    });
  });
}

}  // namespace levels::level20
