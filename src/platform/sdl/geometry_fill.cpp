#include "platform/sdl/geometry_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

// Beyond this many pixels from the origin the renderer's 32-bit edge products could wrap.
constexpr float LIMIT = 4096;

// Vertices in half pixels, so that pixel centres are whole.
struct Fixed {
  int x, y;
};

int64_t cross(Fixed a, Fixed b, int64_t cx, int64_t cy) {
  return int64_t(b.x - a.x) * (cy - a.y) - int64_t(b.y - a.y) * (cx - a.x);
}

// Whether the edge a-b is a top or left edge: pixels on it belong to this triangle.
bool topLeft(Fixed a, Fixed b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t floorDiv(int64_t a, int64_t b) {  // b > 0
  int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

uint32_t argb(const SDL_Color& c) {
  return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// One channel along a row: (n0 + x * dn) / area for x = 0, 1, 2, ..., exactly, without dividing
// at each step (n stays at or above 0 inside the triangle).
struct Channel {
  int64_t q, r, dq, dr, area;
  Channel(int64_t n, int64_t dn, int64_t a) : q(n / a), r(n % a), dq(floorDiv(dn, a)), area(a) {
    dr = dn - dq * a;
  }
  uint32_t next() {
    auto v = uint32_t(uint8_t(q));
    q += dq;
    r += dr;
    if (r >= area) {
      r -= area;
      ++q;
    }
    return v;
  }
};

class Raster {
 public:
  Raster(const SDL_Vertex* v, const SDL_Rect& clip, bool pixels, Coverage& out)
      : v_(v), clip_(clip), pixels_(pixels), out_(out) {}

  // The renderer's rectangle fill (what two triangles forming one become): corners cut to whole
  // pixels, at least one pixel each way.
  void rect(float x, float y, float w, float h, const SDL_Color& c) {
    SDL_Rect r{int(x), int(y), std::max(int(w), 1), std::max(int(h), 1)};
    if (!SDL_IntersectRect(&r, &clip_, &r)) return;
    const uint32_t colour = argb(c);
    for (int row = r.y; row < r.y + r.h; ++row) {
      spans_.push_back({row, r.x, r.x + r.w});
      if (pixels_) std::fill_n(at(r.x, row), r.w, colour);
    }
  }

  void triangle(int k0, int k1, int k2) {
    const SDL_Vertex* v[3] = {&v_[k0], &v_[k1], &v_[k2]};
    Fixed d[3];
    for (int k = 0; k < 3; ++k) d[k] = {int(v[k]->position.x) * 2, int(v[k]->position.y) * 2};
    int64_t area = cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return;
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    SDL_Rect r{minX / 2, minY / 2, (maxX - minX) / 2, (maxY - minY) / 2};
    if (!SDL_IntersectRect(&r, &clip_, &r)) return;
    const bool clockwise = area > 0;
    area = std::abs(area);
    const int64_t sign = clockwise ? 1 : -1;
    // The three edge functions: steps per pixel across and per row down, and their values at the
    // centre of the first pixel.
    const int64_t ax[3] = {sign * (d[1].y - d[2].y) * 2, sign * (d[2].y - d[0].y) * 2,
                           sign * (d[0].y - d[1].y) * 2};
    const int64_t ay[3] = {sign * (d[2].x - d[1].x) * 2, sign * (d[0].x - d[2].x) * 2,
                           sign * (d[1].x - d[0].x) * 2};
    const int64_t cx = int64_t(r.x) * 2 + 1, cy = int64_t(r.y) * 2 + 1;
    int64_t row[3] = {sign * cross(d[1], d[2], cx, cy), sign * cross(d[2], d[0], cx, cy),
                      sign * cross(d[0], d[1], cx, cy)};
    const int64_t bias[3] = {topLeft(d[1], d[2], clockwise) ? 0 : -1, topLeft(d[2], d[0], clockwise) ? 0 : -1,
                             topLeft(d[0], d[1], clockwise) ? 0 : -1};
    const bool uniform = sameColour(v[0]->color, v[1]->color) && sameColour(v[1]->color, v[2]->color);
    for (int y = 0; y < r.h; ++y) {
      // A pixel is in when every edge function plus its bias is at least 0: per edge, a bound
      // on x.
      int64_t lo = 0, hi = r.w - 1;
      for (int k = 0; k < 3; ++k) {
        const int64_t e = row[k] + bias[k];
        if (ax[k] > 0)
          lo = std::max(lo, -floorDiv(e, ax[k]));
        else if (ax[k] < 0)
          hi = std::min(hi, floorDiv(e, -ax[k]));
        else if (e < 0)
          hi = -1;
      }
      if (lo <= hi) {
        const int from = r.x + int(lo), to = r.x + int(hi) + 1;
        spans_.push_back({r.y + y, from, to});
        if (pixels_) shade(v, row, ax, area, uniform, lo, from, to, r.y + y);
      }
      for (int k = 0; k < 3; ++k) row[k] += ay[k];
    }
  }

  // The spans gathered, as rows of runs over the clip.
  void finish() {
    const int h = std::max(clip_.h, 0);
    out_.rowStart.assign(size_t(h) + 1, 0);
    for (const Span& s : spans_) ++out_.rowStart[size_t(s.y - clip_.y) + 1];
    for (int y = 0; y < h; ++y) out_.rowStart[size_t(y) + 1] += out_.rowStart[size_t(y)];
    std::vector<std::pair<int, int>> sorted(spans_.size());
    std::vector<int> fill(out_.rowStart.begin(), out_.rowStart.end() - 1);
    for (const Span& s : spans_)
      sorted[size_t(fill[size_t(s.y - clip_.y)]++)] = {s.from - clip_.x, s.to - clip_.x};
    out_.runs.clear();
    out_.runs.reserve(sorted.size());
    int begin = 0;
    for (int y = 0; y < h; ++y) {
      const int end = out_.rowStart[size_t(y) + 1];
      auto first = sorted.begin() + begin, last = sorted.begin() + end;
      if (last - first > 1) std::sort(first, last);
      out_.rowStart[size_t(y)] = int(out_.runs.size());
      for (auto it = first; it != last; ++it) {
        if (!out_.runs.empty() && int(out_.runs.size()) > out_.rowStart[size_t(y)] &&
            it->first <= out_.runs.back().second)
          out_.runs.back().second = std::max(out_.runs.back().second, it->second);
        else
          out_.runs.push_back(*it);
      }
      begin = end;
    }
    out_.rowStart[size_t(h)] = int(out_.runs.size());
  }

 private:
  struct Span {
    int y, from, to;
  };

  uint32_t* at(int x, int y) {
    return out_.px.data() + size_t(y - clip_.y) * size_t(clip_.w) + size_t(x - clip_.x);
  }

  // Each channel of the pixels [from, to) of one row: the three vertices' weighted by the edge
  // functions there, over the area, cut to a byte.
  void shade(const SDL_Vertex* const v[3], const int64_t row[3], const int64_t ax[3], int64_t area,
             bool uniform, int64_t lo, int from, int to, int y) {
    uint32_t* px = at(from, y);
    if (uniform) {
      std::fill_n(px, to - from, argb(v[0]->color));
      return;
    }
    const int64_t w[3] = {row[0] + lo * ax[0], row[1] + lo * ax[1], row[2] + lo * ax[2]};
    auto channel = [&](auto get) {
      return Channel(w[0] * get(v[0]->color) + w[1] * get(v[1]->color) + w[2] * get(v[2]->color),
                     ax[0] * get(v[0]->color) + ax[1] * get(v[1]->color) + ax[2] * get(v[2]->color), area);
    };
    Channel a = channel([](const SDL_Color& c) { return int64_t(c.a); });
    Channel r = channel([](const SDL_Color& c) { return int64_t(c.r); });
    Channel g = channel([](const SDL_Color& c) { return int64_t(c.g); });
    Channel b = channel([](const SDL_Color& c) { return int64_t(c.b); });
    for (int x = from; x < to; ++x) *px++ = a.next() << 24 | r.next() << 16 | g.next() << 8 | b.next();
  }

  const SDL_Vertex* v_;
  SDL_Rect clip_;
  bool pixels_;
  Coverage& out_;
  std::vector<Span> spans_;
};

}  // namespace

bool fillGeometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                  const SDL_Rect& clip, bool pixels, Coverage& out) {
  for (int i = 0; i < vertexCount; ++i) {
    const SDL_FPoint& p = vertices[i].position;
    if (!(std::fabs(p.x) < LIMIT && std::fabs(p.y) < LIMIT)) return false;
  }
  out.at = clip;
  out.px.clear();
  if (pixels && clip.w > 0 && clip.h > 0) out.px.assign(size_t(clip.w) * size_t(clip.h), 0);
  Raster raster(vertices, clip, pixels, out);
  // The renderer draws nothing of a malformed list.
  bool drawn = vertexCount >= 3 && indexCount % 3 == 0 && clip.w > 0 && clip.h > 0 &&
               std::all_of(indices, indices + indexCount, [&](int k) { return k >= 0 && k < vertexCount; });
  // Its pass over the triangles: each is held back until the next shows whether the two make a
  // rectangle of one colour (sharing two vertices, their corners on two columns and two rows).
  int prev[3] = {-1, -1, -1};
  for (int i = 0; drawn && i < indexCount; i += 3) {
    const int k0 = indices[i], k1 = indices[i + 1], k2 = indices[i + 2];
    if (prev[0] == -1) {
      prev[0] = k0, prev[1] = k1, prev[2] = k2;
      continue;
    }
    int shared = 0;
    for (int p : prev) shared += (p == k0 || p == k1 || p == k2) ? 1 : 0;
    bool quad = shared == 2;
    int a = -1, b = -1, c = -1, c2 = -1;
    if (quad) {
      auto x = [&](int k) { return vertices[k].position.x; };
      auto y = [&](int k) { return vertices[k].position.y; };
      if (x(k0) <= x(k1) && y(k0) <= y(k1))
        a = (x(k0) <= x(k2) && y(k0) <= y(k2)) ? k0 : k2;
      else
        a = (x(k1) <= x(k2) && y(k1) <= y(k2)) ? k1 : k2;
      if (x(k0) >= x(k1) && y(k0) >= y(k1))
        b = (x(k0) >= x(k2) && y(k0) >= y(k2)) ? k0 : k2;
      else
        b = (x(k1) >= x(k2) && y(k1) >= y(k2)) ? k1 : k2;
      c = (k0 != a && k0 != b) ? k0 : (k1 != a && k1 != b) ? k1 : k2;
      c2 = (prev[0] != a && prev[0] != b) ? prev[0] : (prev[1] != a && prev[1] != b) ? prev[1] : prev[2];
      auto corner = [&](int k) { return (x(a) == x(k) && y(b) == y(k)) || (y(a) == y(k) && x(b) == x(k)); };
      quad = corner(c) && corner(c2);
    }
    if (quad) {
      const SDL_Color& col = vertices[a].color;
      quad = sameColour(col, vertices[b].color) && sameColour(col, vertices[c].color) &&
             sameColour(col, vertices[c2].color);
    }
    if (quad) {
      const float x0 = vertices[a].position.x, y0 = vertices[a].position.y;
      const float w = vertices[b].position.x - x0, h = vertices[b].position.y - y0;
      if (w != 0.0f && h != 0.0f) raster.rect(x0, y0, w, h, vertices[k0].color);
      prev[0] = -1;
    } else {
      raster.triangle(prev[0], prev[1], prev[2]);
      prev[0] = k0, prev[1] = k1, prev[2] = k2;
    }
  }
  if (drawn && prev[0] != -1) raster.triangle(prev[0], prev[1], prev[2]);
  raster.finish();
  return true;
}

}  // namespace platform
