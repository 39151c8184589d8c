/*
 * Rasterises triangles with integer edge functions, one for each side. Corners are cut to whole
 * pixels and doubled, so a pixel centre is an odd whole number and no rounding enters the inside
 * test. The three edge values at a pixel add up to the doubled area, so they also serve as the
 * weights of the corner colours, and they are stepped by additions across and down the clipped
 * box.
 */
#include "platform/sdl/shaded_fill.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// Vertices in half pixels, so that pixel centres are whole.
constexpr int SUB = 1;

struct Fixed {
  int x, y;
};

// Twice the signed area of a, b and the point; with y pointing down, a positive value means
// clockwise on screen.
int64_t cross(Fixed a, Fixed b, int cx, int cy) {
  return int64_t(b.x - a.x) * int64_t(cy - a.y) - int64_t(b.y - a.y) * int64_t(cx - a.x);
}

// Whether the edge a-b is a top or left edge: pixels on it belong to this triangle.
bool topLeft(Fixed a, Fixed b, bool clockwise) {
  // Going clockwise, a top edge runs right and a left edge runs up; the other winding reverses
  // both.
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

}  // namespace

void fillShadedTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount, const SDL_Rect& clip,
                         uint32_t* pixels, int pitch, SDL_Point origin) {
  for (int t = 0; t + 2 < indexCount; t += 3) {
    const SDL_Vertex* v[3] = {&vertices[indices[t]], &vertices[indices[t + 1]], &vertices[indices[t + 2]]};
    Fixed d[3];
    for (int k = 0; k < 3; ++k) d[k] = {int(v[k]->position.x) << SUB, int(v[k]->position.y) << SUB};
    int area = int(cross(d[0], d[1], d[2].x, d[2].y));
    // A triangle without area covers no pixel, and the colour division below needs a divisor other
    // than zero.
    if (area == 0) continue;
    int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    SDL_Rect r{minX >> SUB, minY >> SUB, (maxX - minX) >> SUB, (maxY - minY) >> SUB};
    if (!SDL_IntersectRect(&r, &clip, &r)) continue;
    const bool clockwise = area > 0;
    area = std::abs(area);
    const int sign = clockwise ? 1 : -1;
    // Steps of the three edge functions per pixel across and per row down.
    const int ax0 = sign * ((d[1].y - d[2].y) << SUB), ax1 = sign * ((d[2].y - d[0].y) << SUB),
              ax2 = sign * ((d[0].y - d[1].y) << SUB);
    const int dy0 = sign * ((d[2].x - d[1].x) << SUB), dy1 = sign * ((d[0].x - d[2].x) << SUB),
              dy2 = sign * ((d[1].x - d[0].x) << SUB);
    const int cx = (r.x << SUB) + (1 << SUB) / 2, cy = (r.y << SUB) + (1 << SUB) / 2;
    int row0 = sign * int(cross(d[1], d[2], cx, cy)), row1 = sign * int(cross(d[2], d[0], cx, cy)),
        row2 = sign * int(cross(d[0], d[1], cx, cy));
    // The bias turns an edge value of exactly 0 into a miss on edges that are neither top nor
    // left. For corners (0,0), (4,0), (0,4), pixel (3,0) has its centre on the slanted edge and is
    // left out.
    const int b0 = topLeft(d[1], d[2], clockwise) ? 0 : -1, b1 = topLeft(d[2], d[0], clockwise) ? 0 : -1,
              b2 = topLeft(d[0], d[1], clockwise) ? 0 : -1;
    const SDL_Color c0 = v[0]->color, c1 = v[1]->color, c2 = v[2]->color;
    for (int y = 0; y < r.h; ++y, row0 += dy0, row1 += dy1, row2 += dy2) {
      int w0 = row0, w1 = row1, w2 = row2;
      uint32_t* out = pixels + size_t(r.y + y - origin.y) * size_t(pitch) + (r.x - origin.x);
      for (int x = 0; x < r.w; ++x, w0 += ax0, w1 += ax1, w2 += ax2) {
        if (w0 + b0 < 0 || w1 + b1 < 0 || w2 + b2 < 0) continue;
        // Weights are used without the bias. In that same triangle pixel (0,0) has weights 48, 8
        // and 8 of 64, so a channel of 255 at the first corner and 0 elsewhere gives 191.
        auto channel = [&](uint8_t a, uint8_t b, uint8_t c) {
          return uint32_t(uint8_t((int64_t(w0) * a + int64_t(w1) * b + int64_t(w2) * c) / area));
        };
        out[x] = channel(c0.a, c1.a, c2.a) << 24 | channel(c0.r, c1.r, c2.r) << 16 |
                 channel(c0.g, c1.g, c2.g) << 8 | channel(c0.b, c1.b, c2.b);
      }
    }
  }
}

}  // namespace platform
