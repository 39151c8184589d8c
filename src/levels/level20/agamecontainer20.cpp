#include "levels/level20/agamecontainer20.h"

#include "engine/level_description.h"

namespace levels::level20 {

namespace {

// The level as its tables: the vault gate, the one room a player stands in (the art's "rooms"
// row, as no close-up leads back to it), and its exit, which ends the level at a tap.
engine::LevelSpec levelSpec() {
  engine::LevelSpec spec{.options = {.level = LEVEL, .slotCount = 37}};
  spec.nav.lastScene = 1;
  spec.views = {engine::ViewRow{.label = "main1"}};
  spec.art["rooms"] = {{1}};
  engine::arms::ExitDoor exit{.view = "main1", .clip = "exitBtn", .to = "cong"};
  exit.open = {};
  exit.leave = true;
  spec.doors.push_back(exit);
  return spec;
}

}  // namespace

Agamecontainer20::Agamecontainer20() : Agamecontainer(levelSpec()) {}

}  // namespace levels::level20
