#pragma once
// A filled rectangle at a place, for the drawing tests.
#include <memory>

#include "platform/core/display.h"

namespace sdltest {

inline std::shared_ptr<platform::Shape> box(double x, double y, double w, double h, uint32_t fill,
                                            double fillAlpha = 1) {
  platform::ShapeDef d;
  d.w = w;
  d.h = h;
  d.fill = fill;
  d.fillAlpha = fillAlpha;
  auto s = platform::Shape::create(d);
  s->setPosition(x, y);
  return s;
}

}  // namespace sdltest
