#include "platform/sdl/geometry_fill.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VELLORAN_WIDE_STORES 1
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace platform {

namespace {

#if VELLORAN_WIDE_STORES
// Whether this processor takes the 32-byte instructions (the build itself assumes only 16).
bool wide() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
}

__attribute__((target("avx2"))) void fillWide(uint32_t* at, int n, uint32_t colour) {
  const __m256i eight = _mm256_set1_epi32(int(colour));
  int i = 0;
  for (; i + 8 <= n; i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(at + i), eight);
  for (; i < n; ++i) at[i] = colour;
}
#endif

}  // namespace

void fillLongRun(uint32_t* at, int n, uint32_t colour) {
#if VELLORAN_WIDE_STORES
  if (wide()) return fillWide(at, n, colour);
#endif
  fillNarrow(at, n, colour);
}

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

bool small(int64_t v) {
  return v >= INT32_MIN && v <= INT32_MAX;
}

// a / b and a % b, in 32 bits when both fit (several times quicker).
std::pair<int64_t, int64_t> divide(int64_t a, int64_t b) {  // b > 0
  if (small(a) && small(b)) return {int32_t(a) / int32_t(b), int32_t(a) % int32_t(b)};
  return {a / b, a % b};
}

int64_t floorDiv(int64_t a, int64_t b) {  // b > 0
  const auto [q, r] = divide(a, b);
  return (r != 0 && a < 0) ? q - 1 : q;
}

// A quotient by `m` and its remainder in [0, m), carried from one step to the next (the dividend
// growing by dq * m + dr each time) without dividing.
template <class T>
struct Carried {
  T q = 0, r = 0, dq = 0, dr = 0, m = 1;
  void step() {
    q += dq;
    r += dr;
    if (r >= m) {
      r -= m;
      ++q;
    }
  }
};

// floorDiv(n + k * step, m) for k = 0, 1, 2, ...
struct Quotient : Carried<int64_t> {
  Quotient() = default;
  Quotient(int64_t n, int64_t step, int64_t divisor) {
    q = floorDiv(n, divisor), r = n - q * divisor;
    dq = floorDiv(step, divisor), dr = step - dq * divisor;
    m = divisor;
  }
};

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

uint32_t argb(const SDL_Color& c) {
  return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// One channel along a row: (n + k * dn) / m for k = 0, 1, 2, ..., m the triangle's area, exactly
// (n stays at or above 0 inside the triangle), as a quotient and remainder stepped without
// dividing at each pixel.
struct Channel : Carried<int32_t> {
  int64_t dn;
  // `stepQ` and `stepR`: floorDiv(step, a) and what it leaves.
  Channel(int64_t n, int64_t step, int32_t stepQ, int32_t stepR, int64_t a) : dn(step) {
    const auto [nq, nr] = divide(n, a);
    q = int32_t(nq), r = int32_t(nr), dq = stepQ, dr = stepR, m = int32_t(a);
  }
  uint32_t value() const { return uint32_t(uint8_t(q)); }
  // Pixels from here on that keep this value (at least this one). For a gentle channel only, as
  // is advance().
  int32_t stays() const {
    if (dn > 0) return (m - r + int32_t(dn) - 1) / int32_t(dn);
    if (dn < 0) return r / int32_t(-dn) + 1;
    return INT32_MAX;
  }
  // `k` pixels on, no further than stays() of the channel changing soonest: the remainder moves
  // by less than the area past either end, so the value by one at most.
  void advance(int32_t k) {
    if (dn == 0) return;
    r += k * int32_t(dn);
    if (r >= m) {
      r -= m;
      ++q;
    } else if (r < 0) {
      r += m;
      --q;
    }
  }
  // Changing by much less than one step of the value per pixel: runs of one value are long.
  bool gentle() const { return (dn < 0 ? -dn : dn) * 8 < m; }
};

// A triangle as drawn (or a rectangle: uniform), with its edge functions at the centre of
// pixel (x, y).
struct Part {
  bool uniform = true;
  bool fill = false;  // a rectangle
  uint32_t colour = 0;
  SDL_Color c[3]{};
  int64_t ax[3]{}, ay[3]{}, start[3]{}, area = 1;
  // A shaded one's channels (alpha, red, green, blue): their step across a pixel, its quotient
  // and remainder by the area.
  int64_t dn[4]{};
  int32_t dq[4]{}, dr[4]{};
  int x = 0, y = 0;
};
struct Span {
  int y, from, to, part;
};

// Scratch lists kept from one shape to the next (they only grow).
struct Workspace {
  std::vector<Part> parts;
  std::vector<Span> spans;
  std::vector<int> rowStart, byRow, next;
};

class Raster {
 public:
  Raster(const SDL_Vertex* v, const SDL_Rect& clip, bool pixels, Coverage* out, Workspace& work)
      : v_(v), clip_(clip), pixels_(pixels), out_(*out), parts_(work.parts), spans_(work.spans), work_(work) {
    parts_.clear();
    spans_.clear();
  }

  // The renderer's rectangle fill (what two triangles forming one become): corners cut to whole
  // pixels, at least one pixel each way.
  void rect(float x, float y, float w, float h, const SDL_Color& c) {
    SDL_Rect r{int(x), int(y), std::max(int(w), 1), std::max(int(h), 1)};
    if (!SDL_IntersectRect(&r, &clip_, &r)) return;
    Part part;
    part.colour = argb(c);
    part.fill = true;
    parts_.push_back(part);
    for (int row = r.y; row < r.y + r.h; ++row)
      spans_.push_back({row, r.x, r.x + r.w, int(parts_.size()) - 1});
  }

  void triangle(int k0, int k1, int k2) {
    Part t;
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
    t.area = std::abs(area);
    const int64_t sign = clockwise ? 1 : -1;
    // The three edge functions: steps per pixel across and per row down, and their values at the
    // centre of the first pixel.
    for (int k = 0; k < 3; ++k) {
      const Fixed a = d[(k + 1) % 3], b = d[(k + 2) % 3];
      t.ax[k] = sign * (a.y - b.y) * 2;
      t.ay[k] = sign * (b.x - a.x) * 2;
      t.start[k] = sign * cross(a, b, int64_t(r.x) * 2 + 1, int64_t(r.y) * 2 + 1);
    }
    t.x = r.x, t.y = r.y;
    const int64_t bias[3] = {topLeft(d[1], d[2], clockwise) ? 0 : -1, topLeft(d[2], d[0], clockwise) ? 0 : -1,
                             topLeft(d[0], d[1], clockwise) ? 0 : -1};
    t.uniform = sameColour(v[0]->color, v[1]->color) && sameColour(v[1]->color, v[2]->color);
    t.colour = argb(v[0]->color);
    for (int k = 0; k < 3; ++k) t.c[k] = v[k]->color;
    if (!t.uniform) {
      Uint8 SDL_Color::*const channels[4] = {&SDL_Color::a, &SDL_Color::r, &SDL_Color::g, &SDL_Color::b};
      for (int c = 0; c < 4; ++c) {
        const auto get = channels[c];
        t.dn[c] = t.ax[0] * (t.c[0].*get) + t.ax[1] * (t.c[1].*get) + t.ax[2] * (t.c[2].*get);
        const int64_t q = floorDiv(t.dn[c], t.area);
        t.dq[c] = int32_t(q);
        t.dr[c] = int32_t(t.dn[c] - q * t.area);
      }
    }
    parts_.push_back(t);
    // A pixel is in when every edge function plus its bias is at least 0: per edge, a bound on x,
    // the edge function's quotient by its step across, which is carried from row to row instead
    // of divided again.
    Quotient edge[3];
    int64_t flat[3];  // an upright edge's function
    for (int k = 0; k < 3; ++k) {
      flat[k] = t.start[k] + bias[k];
      if (t.ax[k] != 0) edge[k] = Quotient(t.start[k] + bias[k], t.ay[k], t.ax[k] < 0 ? -t.ax[k] : t.ax[k]);
    }
    for (int y = 0; y < r.h; ++y) {
      int64_t lo = 0, hi = r.w - 1;
      for (int k = 0; k < 3; ++k) {
        if (t.ax[k] > 0)
          lo = std::max(lo, -edge[k].q);
        else if (t.ax[k] < 0)
          hi = std::min(hi, edge[k].q);
        else if (flat[k] < 0)
          hi = -1;
      }
      if (lo <= hi) spans_.push_back({r.y + y, r.x + int(lo), r.x + int(hi) + 1, int(parts_.size()) - 1});
      for (int k = 0; k < 3; ++k)
        if (t.ax[k] != 0)
          edge[k].step();
        else
          flat[k] += t.ay[k];
    }
  }

  // The spans gathered, as rows of runs over the clip, each of one colour unless two triangles
  // overlap (then with the pixels, drawn in order, each over the last).
  void finish() {
    const int h = std::max(clip_.h, 0);
    byRows();
    const std::vector<int>& rowStart = work_.rowStart;
    std::vector<int>& byRow = work_.byRow;
    bool overlap = false;
    for (int y = 0; y < h; ++y) {
      auto first = byRow.begin() + rowStart[size_t(y)], last = byRow.begin() + rowStart[size_t(y) + 1];
      if (last - first > 1)
        std::sort(first, last, [&](int a, int b) { return spans_[size_t(a)].from < spans_[size_t(b)].from; });
      for (auto it = first; it + 1 < last && !overlap; ++it)
        overlap = spans_[size_t(*(it + 1))].from < spans_[size_t(*it)].to;
    }
    const bool literal = pixels_ && overlap;
    if (literal) {
      out_.px.reset(new uint32_t[size_t(clip_.w) * size_t(h)]);
      for (const Span& s : spans_)
        shade(
            s, [&](int from, int to, uint32_t colour) { fillPixels(at(from, s.y), to - from, colour); },
            [&](int x, uint32_t colour) { *at(x, s.y) = colour; });
    }
    out_.rowStart.assign(size_t(h) + 1, 0);
    out_.runs.clear();
    out_.runs.reserve(spans_.size());
    for (int y = 0; y < h; ++y) {
      const int begin = int(out_.runs.size());
      out_.rowStart[size_t(y)] = begin;
      // Runs of one colour (any colour, with the pixels) that meet or overlap become one.
      auto add = [&](int from, int to, uint32_t colour) {
        from -= clip_.x, to -= clip_.x;
        if (literal) colour = 0;
        if (int(out_.runs.size()) > begin && from <= out_.runs.back().to && out_.runs.back().colour == colour)
          out_.runs.back().to = std::max(out_.runs.back().to, to);
        else
          out_.runs.push_back({from, to, colour});
      };
      for (int k = rowStart[size_t(y)]; k < rowStart[size_t(y) + 1]; ++k) {
        const Span& s = spans_[size_t(byRow[size_t(k)])];
        if (literal)
          add(s.from, s.to, 0);
        else
          shade(s, add, [&](int x, uint32_t colour) { add(x, x + 1, colour); });
      }
    }
    out_.rowStart[size_t(h)] = int(out_.runs.size());
  }

  // The spans gathered as steps of one colour, row by row in the order they were drawn.
  void finishWash(Wash& out) {
    const int h = std::max(clip_.h, 0);
    byRows();
    out.at = clip_;
    out.rowStart.assign(size_t(h) + 1, 0);
    out.steps.clear();
    out.steps.reserve(spans_.size());
    for (int y = 0; y < h; ++y) {
      const int begin = int(out.steps.size());
      out.rowStart[size_t(y)] = begin;
      for (int k = work_.rowStart[size_t(y)]; k < work_.rowStart[size_t(y) + 1]; ++k) {
        const Span& s = spans_[size_t(work_.byRow[size_t(k)])];
        const bool fill = parts_[size_t(s.part)].fill;
        // Only stretches that meet end to end join: overlapping ones are blended twice.
        auto add = [&](int from, int to, uint32_t colour) {
          from -= clip_.x, to -= clip_.x;
          if (int(out.steps.size()) > begin && from == out.steps.back().to &&
              out.steps.back().colour == colour && out.steps.back().fill == fill)
            out.steps.back().to = to;
          else
            out.steps.push_back({from, to, colour, fill});
        };
        shade(s, add, [&](int x, uint32_t colour) { add(x, x + 1, colour); });
      }
    }
    out.rowStart[size_t(h)] = int(out.steps.size());
  }

 private:
  // The spans by row (work_.byRow, from work_.rowStart of each), in the order they were made.
  void byRows() {
    const int h = std::max(clip_.h, 0);
    std::vector<int>& rowStart = work_.rowStart;
    rowStart.assign(size_t(h) + 1, 0);
    for (const Span& s : spans_) ++rowStart[size_t(s.y - clip_.y) + 1];
    for (int y = 0; y < h; ++y) rowStart[size_t(y) + 1] += rowStart[size_t(y)];
    std::vector<int>& byRow = work_.byRow;
    byRow.resize(spans_.size());
    std::vector<int>& next = work_.next;
    next.assign(rowStart.begin(), rowStart.end() - 1);
    for (size_t i = 0; i < spans_.size(); ++i) byRow[size_t(next[size_t(spans_[i].y - clip_.y)]++)] = int(i);
  }

  uint32_t* at(int x, int y) {
    return out_.px.get() + size_t(y - clip_.y) * size_t(clip_.w) + size_t(x - clip_.x);
  }

  // The colours of a span: stretches of one colour to `stretch`, or, where the shade changes
  // steeply, pixel by pixel to `pixel`. Each channel is the three vertices' weighted by the edge
  // functions there, over the area, cut to a byte.
  template <class Stretch, class Pixel>
  void shade(const Span& s, Stretch&& stretch, Pixel&& pixel) {
    const Part& t = parts_[size_t(s.part)];
    if (t.uniform) {
      stretch(s.from, s.to, t.colour);
      return;
    }
    int64_t w[3];
    for (int k = 0; k < 3; ++k) w[k] = t.start[k] + (s.y - t.y) * t.ay[k] + (s.from - t.x) * t.ax[k];
    auto channel = [&](Uint8 SDL_Color::*get, int c) {
      return Channel(w[0] * (t.c[0].*get) + w[1] * (t.c[1].*get) + w[2] * (t.c[2].*get), t.dn[c], t.dq[c],
                     t.dr[c], t.area);
    };
    Channel a = channel(&SDL_Color::a, 0), r = channel(&SDL_Color::r, 1), g = channel(&SDL_Color::g, 2),
            b = channel(&SDL_Color::b, 3);
    auto colour = [&] { return a.value() << 24 | r.value() << 16 | g.value() << 8 | b.value(); };
    if (a.gentle() && r.gentle() && g.gentle() && b.gentle()) {
      for (int x = s.from; x < s.to;) {
        const int n = std::min({s.to - x, a.stays(), r.stays(), g.stays(), b.stays()});
        stretch(x, x + n, colour());
        x += n;
        for (Channel* c : {&a, &r, &g, &b}) c->advance(n);
      }
      return;
    }
    for (int x = s.from; x < s.to; ++x) {
      pixel(x, colour());
      a.step(), r.step(), g.step(), b.step();
    }
  }

  const SDL_Vertex* v_;
  SDL_Rect clip_;
  bool pixels_;
  Coverage& out_;
  std::vector<Part>& parts_;
  std::vector<Span>& spans_;
  Workspace& work_;
};

// The renderer's pass over the triangles into `raster`: each is held back until the next shows
// whether the two make a rectangle of one colour (sharing two vertices, their corners on two
// columns and two rows).
void walk(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
          const SDL_Rect& clip, Raster& raster) {
  // The renderer draws nothing of a malformed list.
  bool drawn = vertexCount >= 3 && indexCount % 3 == 0 && clip.w > 0 && clip.h > 0 &&
               std::all_of(indices, indices + indexCount, [&](int k) { return k >= 0 && k < vertexCount; });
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
}

bool beyond(const SDL_Vertex* vertices, int vertexCount) {
  for (int i = 0; i < vertexCount; ++i) {
    const SDL_FPoint& p = vertices[i].position;
    if (!(std::fabs(p.x) < LIMIT && std::fabs(p.y) < LIMIT)) return true;
  }
  return false;
}

thread_local Workspace work;

}  // namespace

bool fillGeometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                  const SDL_Rect& clip, bool shaded, Coverage& out) {
  if (beyond(vertices, vertexCount)) return false;
  out.at = clip;
  out.px.reset();
  Raster raster(vertices, clip, shaded, &out, work);
  walk(vertices, vertexCount, indices, indexCount, clip, raster);
  raster.finish();
  return true;
}

bool washGeometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                  const SDL_Rect& clip, Wash& out) {
  if (beyond(vertices, vertexCount)) return false;
  Coverage none;
  Raster raster(vertices, clip, false, &none, work);
  walk(vertices, vertexCount, indices, indexCount, clip, raster);
  raster.finishWash(out);
  return true;
}

namespace {

// The renderer's blit of a pixel of alpha a (not 0 or 255) over d, every channel at once:
// (s * a >> 8) + (d * (255 - a) >> 8), the source's alpha taken as 255; `add` holds the first
// terms, which never carry into the next channel.
inline uint32_t blitOver(uint32_t d, uint32_t add, uint32_t inv) {
  const uint32_t rb = (((d & 0xFF00FFu) * inv) >> 8) & 0xFF00FFu;
  const uint32_t ag = (((d >> 8) & 0xFF00FFu) * inv) & 0xFF00FF00u;
  return (rb | ag) + add;
}

// x / 255 in each 16-bit half (x at most 255 * 255).
inline uint32_t over255(uint32_t x) {
  return ((x + 0x00010001u + ((x >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
}

// The renderer's blended rectangle fill: d * (255 - a) / 255 plus the colour premultiplied
// (c * a / 255, alpha a), each channel.
inline uint32_t fillOver(uint32_t d, uint32_t add, uint32_t inv) {
  return (over255((d & 0xFF00FFu) * inv) | over255(((d >> 8) & 0xFF00FFu) * inv) << 8) + add;
}

#if VELLORAN_WIDE_STORES
// blitRun and fillRun eight pixels at a time: the same 16-bit lane arithmetic (unpacking and
// packing both work within each half of the register, so the pixels come back in order).
__attribute__((target("avx2"))) int blitOverWide(uint32_t* row, int x, int b, uint32_t add, uint32_t inv) {
  const __m256i zero = _mm256_setzero_si256(), k = _mm256_set1_epi16(short(inv)),
                plus = _mm256_set1_epi32(int(add));
  for (; x + 8 <= b; x += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
    const __m256i lo = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), k), 8);
    const __m256i hi = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), k), 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x),
                        _mm256_add_epi32(_mm256_packus_epi16(lo, hi), plus));
  }
  return x;
}

// x / 255 in each 16-bit lane, as over255.
__attribute__((target("avx2"))) inline __m256i over255Wide(__m256i t, __m256i one) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(t, one), _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) int fillOverWide(uint32_t* row, int x, int b, uint32_t add, uint32_t inv) {
  const __m256i zero = _mm256_setzero_si256(), k = _mm256_set1_epi16(short(inv)), one = _mm256_set1_epi16(1),
                plus = _mm256_set1_epi32(int(add));
  for (; x + 8 <= b; x += 8) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
    const __m256i lo = over255Wide(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), k), one);
    const __m256i hi = over255Wide(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), k), one);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x),
                        _mm256_add_epi32(_mm256_packus_epi16(lo, hi), plus));
  }
  return x;
}
#endif

// Both blends over a run of pixels, four at a time where the processor has the instructions
// (the same arithmetic per channel in 16-bit lanes: d * inv fits one), the rest one by one.
void blitRun(uint32_t* row, int a, int b, uint32_t add, uint32_t inv) {
  int x = a;
#if VELLORAN_WIDE_STORES
  if (b - a >= 16 && wide()) x = blitOverWide(row, x, b, add, inv);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), k = _mm_set1_epi16(short(inv)), plus = _mm_set1_epi32(int(add));
  for (; x + 4 <= b; x += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k), 8);
    const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_add_epi32(_mm_packus_epi16(lo, hi), plus));
  }
#endif
  for (; x < b; ++x) row[x] = blitOver(row[x], add, inv);
}

void fillRun(uint32_t* row, int a, int b, uint32_t add, uint32_t inv) {
  int x = a;
#if VELLORAN_WIDE_STORES
  if (b - a >= 16 && wide()) x = fillOverWide(row, x, b, add, inv);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), k = _mm_set1_epi16(short(inv)), one = _mm_set1_epi16(1),
                plus = _mm_set1_epi32(int(add));
  auto over255 = [&](__m128i t) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
  };
  for (; x + 4 <= b; x += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const __m128i lo = over255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k));
    const __m128i hi = over255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_add_epi32(_mm_packus_epi16(lo, hi), plus));
  }
#endif
  for (; x < b; ++x) row[x] = fillOver(row[x], add, inv);
}

}  // namespace

void blendWash(const Wash& wash, const SDL_Rect& area, void* pixels, int pitch) {
  SDL_Rect d{};
  if (!SDL_IntersectRect(&area, &wash.at, &d)) return;
  const int left = d.x - wash.at.x, right = left + d.w;
  for (int y = d.y; y < d.y + d.h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch) + wash.at.x;
    for (auto [step, last] = wash.row(y - wash.at.y); step != last; ++step) {
      const int a = std::max(step->from, left), b = std::min(step->to, right);
      if (a >= b) continue;
      const uint32_t c = step->colour, alpha = c >> 24, inv = 255 - alpha;
      if (step->fill) {
        const uint32_t add = alpha << 24 | ((c >> 16 & 0xFF) * alpha / 255) << 16 |
                             ((c >> 8 & 0xFF) * alpha / 255) << 8 | (c & 0xFF) * alpha / 255;
        fillRun(row, a, b, add, inv);
      } else if (alpha == 255) {
        fillPixels(row + a, b - a, c);
      } else if (alpha != 0) {
        const uint32_t add = (alpha * 255 >> 8) << 24 | ((c >> 16 & 0xFF) * alpha >> 8) << 16 |
                             ((c >> 8 & 0xFF) * alpha >> 8) << 8 | ((c & 0xFF) * alpha >> 8);
        blitRun(row, a, b, add, inv);
      }
    }
  }
}

}  // namespace platform
