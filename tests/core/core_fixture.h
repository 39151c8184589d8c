/*
 * Builders that fill in definitions and display objects in one call, so a test can lay out a scene
 * in a few lines, plus a guard object that redirects the log for its lifetime. The functions are
 * inline because several test sources include this header.
 */
#pragma once
// Small in-memory packages and a log catcher for the runtime tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace coretest {

using namespace platform;

inline PlacementDef placeSymbol(const std::string& name, const std::string& symbol, int first = 1,
                                int last = 1) {
  PlacementDef p;
  p.kind = PlacementDef::Kind::Symbol;
  p.name = name;
  p.symbol = symbol;
  p.firstFrame = first;
  p.lastFrame = last;
  return p;
}

inline ShapeDef rect(double w, double h, double fillAlpha = 1.0) {
  ShapeDef s;
  s.kind = ShapeDef::Kind::Rect;
  s.w = w;
  s.h = h;
  s.fillAlpha = fillAlpha;
  return s;
}

inline std::shared_ptr<Shape> shapeAt(const std::string& name, double x, double y, const ShapeDef& def) {
  auto s = Shape::create(def);
  s->setName(name);
  s->setPosition(x, y);
  return s;
}

// The rectangle is an unnamed child at the container's own origin, so x and y give its top left
// corner in the parent.
inline std::shared_ptr<Container> boxAt(const std::string& name, double x, double y, double w, double h) {
  auto c = Container::create();
  c->setName(name);
  c->setPosition(x, y);
  c->addChild(Shape::create(rect(w, h)));
  return c;
}

// Collects warnings while alive.
struct LogCatcher {
  std::vector<std::string> warnings;
  LogCatcher() {
    log::setQuiet(true);
    // The sink holds this object's address, so a catcher must stay where it was built. The
    // destructor clears the sink instead of restoring an earlier one, so nested catchers would not
    // work.
    log::setSink([this](std::string_view level, std::string_view line) {
      if (level == "warn") warnings.emplace_back(line);
    });
  }
  ~LogCatcher() {
    log::setSink(nullptr);
    log::setQuiet(false);
  }
  bool saw(const std::string& part) const {
    for (auto& w : warnings)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace coretest
