#pragma once
// Defaults shared by the reader, the writer and PackageBuilder, so a package written without
// positions or sizes means the same thing whichever of them produced it.
#include "platform/package/package_model.h"

namespace platform {

inline constexpr double STAGE_WIDTH = 800, STAGE_HEIGHT = 480;
inline constexpr int GRID_COLUMNS = 8, GRID_ROWS = 6;

// Position of the index-th child laid out automatically inside a symbol: an 8 x 6 grid of
// 100 x 80 cells over the stage, wrapping after 48 children.
inline std::pair<double, double> gridPosition(int index) {
  int cell = index % (GRID_COLUMNS * GRID_ROWS);
  return {10.0 + (cell % GRID_COLUMNS) * (STAGE_WIDTH / GRID_COLUMNS),
          10.0 + (cell / GRID_COLUMNS) * (STAGE_HEIGHT / GRID_ROWS)};
}

inline ShapeDef defaultButtonFace() {
  ShapeDef s;
  s.w = 80;
  s.h = 40;
  s.fill = 0x3060A0;
  return s;
}

// A button's caption always fills its face.
inline TextDef defaultButtonCaption(const ShapeDef& face) {
  TextDef t;
  t.align = TextDef::Align::Center;
  t.w = face.w;
  t.h = face.h;
  return t;
}

}  // namespace platform
