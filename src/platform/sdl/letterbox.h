#pragma once
// The fixed design stage scaled to fit a window with its aspect kept; the rest is black bars.
#include <algorithm>

#include "platform/core/geometry.h"

namespace platform {

struct Letterbox {
  double scale = 1, offsetX = 0, offsetY = 0;

  static Letterbox fit(int windowW, int windowH, double stageW, double stageH) {
    Letterbox l;
    if (windowW <= 0 || windowH <= 0 || stageW <= 0 || stageH <= 0) return l;
    l.scale = std::min(windowW / stageW, windowH / stageH);
    l.offsetX = (windowW - stageW * l.scale) / 2;
    l.offsetY = (windowH - stageH * l.scale) / 2;
    return l;
  }
  Point toStage(double wx, double wy) const { return {(wx - offsetX) / scale, (wy - offsetY) / scale}; }
  Point toWindow(Point p) const { return {p.x * scale + offsetX, p.y * scale + offsetY}; }
  Matrix matrix() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
};

}  // namespace platform
