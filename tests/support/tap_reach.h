#pragma once
// What a tap at the middle of a drawn object reaches, for the tests that hold each object of a room
// to answering for itself.
#include <string>

#include "platform/core/input.h"

namespace testsupport {

// "" when `own` (or what it holds) takes a tap at the middle of `drawn`'s bounds; else the path of
// the first named object that takes it, or "nothing".
inline std::string tapAtMiddleMisses(const platform::InputRouter& input, const platform::DisplayObject& drawn,
                                     const platform::DisplayObject* own) {
  const platform::Rect b = drawn.bounds();
  std::string took = "nothing";
  for (platform::DisplayObject* t = input.hitTargetAt(b.x + b.w / 2, b.y + b.h / 2); t; t = t->parent()) {
    if (t == own) return "";
    if (took == "nothing" && !t->name().empty()) took = t->path();
  }
  return took;
}

}  // namespace testsupport
