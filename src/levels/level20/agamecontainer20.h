#pragma once
// Level 20's controller. The level has no content of its own yet: its package carries the
// screens every level has and one scene, the vault gate "main1", whose exit door exitBtn leads to
// the end.
#include "engine/agamecontainer.h"

namespace levels::level20 {

inline constexpr int LEVEL = 20;

class Agamecontainer20 : public engine::Agamecontainer {
 public:
  Agamecontainer20();
};

}  // namespace levels::level20
