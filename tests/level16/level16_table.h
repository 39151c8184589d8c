#pragma once
// Level 16's line in the program is still the placeholder (the way to its end is not all there
// yet), so its tests host its controller through a table of their own.
#include <memory>

#include "levels/level16/agamecontainer16.h"
#include "shell/map/controller_table.h"

namespace level16test {

inline shell::ControllerTable level16Table() {
  auto t = shell::defaultControllerTable();
  t[16] = [] { return std::make_unique<levels::level16::Agamecontainer16>(); };
  return t;
}

}  // namespace level16test
