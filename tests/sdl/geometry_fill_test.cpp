// The geometry fill gives the software renderer's own pixels: random geometry of the kinds the
// drawing code makes (polygon fans, rectangles as two triangles, strokes as runs of quads, soups of
// shared vertices), in one colour or shaded, either winding, tiny to larger than the surface,
// partly outside it, on whole and fractional pixels, with repeated vertices, under random clips;
// opaque, and translucent over a picture.
#include "platform/sdl/geometry_fill.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct Geometry {
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
};

enum class Kind { Fan, Rect, Strokes, Soup };

Geometry make(Kind kind, std::mt19937& rng, bool shaded, int w, int h) {
  std::uniform_real_distribution<float> x(-40, float(w) + 40), y(-40, float(h) + 40), unit(0, 1);
  const SDL_Color one{Uint8(rng()), Uint8(rng()), Uint8(rng()), 255};
  auto colour = [&] { return shaded ? SDL_Color{Uint8(rng()), Uint8(rng()), Uint8(rng()), 255} : one; };
  const bool whole = rng() % 4 == 0;
  auto point = [&](float px, float py) {
    return whole ? SDL_FPoint{std::round(px), std::round(py)} : SDL_FPoint{px, py};
  };
  const float cx = x(rng), cy = y(rng);
  const float radius = 0.2f + unit(rng) * (rng() % 3 == 0 ? 300.f : rng() % 2 ? 30.f : 3.f);
  Geometry g;
  switch (kind) {
    case Kind::Fan: {
      const int n = 3 + int(rng() % 12);
      const bool reverse = rng() % 2;
      for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * float(reverse ? n - i : i) / float(n) + unit(rng) * 0.5f;
        g.v.push_back({point(cx + radius * std::cos(a) * (0.5f + unit(rng)), cy + radius * std::sin(a)),
                       colour(),
                       {0, 0}});
      }
      for (int i = 1; i + 1 < n; ++i) g.idx.insert(g.idx.end(), {0, i, i + 1});
      break;
    }
    case Kind::Rect: {
      // Axis-aligned, sometimes thinner than a pixel, sometimes with two corners in one place,
      // with the corners and triangles in any order.
      float rw = unit(rng) * radius * (rng() % 5 == 0 ? 0 : 1), rh = unit(rng) * radius;
      if (rng() % 6 == 0) rh = 0.4f;
      SDL_FPoint c[4] = {point(cx, cy), point(cx + rw, cy), point(cx + rw, cy + rh), point(cx, cy + rh)};
      int order[4] = {0, 1, 2, 3};
      std::shuffle(order, order + 4, rng);
      for (int k : order) g.v.push_back({c[k], colour(), {0, 0}});
      const int pairs[3][6] = {{0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}, {2, 0, 1, 3, 2, 0}};
      const auto& p = pairs[rng() % 3];
      g.idx.assign(p, p + 6);
      if (rng() % 8 == 0) g.idx[size_t(rng() % 6)] = g.idx[size_t(rng() % 6)];
      break;
    }
    case Kind::Strokes: {
      const int n = 2 + int(rng() % 6);
      const float width = 0.5f + unit(rng) * 6;
      std::vector<SDL_FPoint> pts;
      for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * float(i) / float(n);
        pts.push_back(point(cx + radius * std::cos(a), cy + radius * std::sin(a)));
        if (rng() % 3 == 0) pts.back().x = pts[size_t(std::max(i - 1, 0))].x;  // an upright segment
      }
      for (int i = 0; i < n; ++i) {
        SDL_FPoint a = pts[size_t(i)], b = pts[size_t((i + 1) % n)];
        float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len == 0) continue;
        float nx = -dy / len * width / 2, ny = dx / len * width / 2;
        int base = int(g.v.size());
        for (SDL_FPoint q : {SDL_FPoint{a.x + nx, a.y + ny}, SDL_FPoint{b.x + nx, b.y + ny},
                             SDL_FPoint{b.x - nx, b.y - ny}, SDL_FPoint{a.x - nx, a.y - ny}})
          g.v.push_back({q, colour(), {0, 0}});
        g.idx.insert(g.idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      }
      break;
    }
    case Kind::Soup: {
      const int n = 3 + int(rng() % 8);
      for (int i = 0; i < n; ++i)
        g.v.push_back({point(cx + (unit(rng) - 0.5f) * radius * 2, cy + (unit(rng) - 0.5f) * radius * 2),
                       colour(),
                       {0, 0}});
      const int t = 1 + int(rng() % 6);
      for (int i = 0; i < 3 * t; ++i) g.idx.push_back(int(rng() % unsigned(n)));
      break;
    }
  }
  // Half the shaded ones change colour slowly from top to bottom, as a shaded fill does: long
  // stretches of one colour along a row.
  if (shaded && rng() % 2) {
    float top = 1e9f, bottom = -1e9f;
    for (const SDL_Vertex& p : g.v)
      top = std::min(top, p.position.y), bottom = std::max(bottom, p.position.y);
    const int spread = 1 + int(rng() % 40);
    for (SDL_Vertex& p : g.v) {
      const int d = bottom > top ? int(std::lround((p.position.y - top) / (bottom - top) * spread)) : 0;
      p.color = {Uint8(std::min(255, one.r + d)), Uint8(std::max(0, one.g - d)), one.b, 255};
    }
  }
  return g;
}
const char* const KIND_NAMES[] = {"fan", "rect", "strokes", "soup"};

// Round `round` of a random test: its kind (in turn), one colour or shaded, the geometry, and now
// and then a clip (`inside`: the clip within the w x h surface).
struct Case {
  Kind kind;
  bool shaded;
  Geometry g;
  SDL_Rect clip, inside;
};
Case makeCase(int round, std::mt19937& rng, int w, int h) {
  Case c{Kind(round % 4), round % 8 >= 4, {}, {0, 0, w, h}, {}};
  c.g = make(c.kind, rng, c.shaded, w, h);
  if (round % 3 == 0)
    c.clip = {int(rng() % 100), int(rng() % 60), 40 + int(rng() % 200), 30 + int(rng() % 120)};
  const SDL_Rect all{0, 0, w, h};
  SDL_IntersectRect(&c.clip, &all, &c.inside);
  return c;
}

// A software renderer over a surface of its own.
struct Target {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  Target(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
  ~Target() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

// The renderer's surface against our picture of it (as wide as the surface); a failure names the
// first pixel that differs.
bool samePixels(const SDL_Surface* s, const std::vector<uint32_t>& ours, const std::string& what, int round) {
  const size_t w = size_t(s->w);
  for (int row = 0; row < s->h; ++row) {
    auto* theirs = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + row * s->pitch);
    const uint32_t* mine = &ours[size_t(row) * w];
    if (std::memcmp(theirs, mine, w * 4) == 0) continue;
    int col = 0;
    while (theirs[col] == mine[col]) ++col;
    ADD_FAILURE() << "round " << round << " (" << what << ") pixel " << col << "," << row << ": " << std::hex
                  << theirs[col] << " vs " << mine[col];
    return false;
  }
  return true;
}

TEST(GeometryFill, MatchesTheSoftwareRendererPixelForPixel) {
  constexpr int W = 320, H = 200;
  Target target(W, H);
  SDL_Surface* s = target.surface;
  SDL_Renderer* r = target.renderer;
  ASSERT_TRUE(r);
  std::mt19937 rng(5);
  std::vector<uint32_t> ours(size_t(W) * H);
  int mismatches = 0;
  for (int round = 0; round < 8000 && mismatches < 3; ++round) {
    auto [kind, shaded, g, clip, inside] = makeCase(round, rng, W, H);

    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_RenderSetClipRect(r, &clip);
    SDL_RenderGeometry(r, nullptr, g.v.data(), int(g.v.size()), g.idx.data(), int(g.idx.size()));
    SDL_RenderFlush(r);

    platform::Coverage cover;
    ASSERT_TRUE(platform::fillGeometry(g.v.data(), int(g.v.size()), g.idx.data(), int(g.idx.size()), inside,
                                       shaded, cover));
    std::fill(ours.begin(), ours.end(), 0u);
    for (int y = 0; y < cover.at.h; ++y) {
      int end = -1;
      for (auto [run, last] = cover.row(y); run != last; ++run) {
        ASSERT_LE(end, run->from) << "runs of row " << y << " overlap or are out of order";
        ASSERT_TRUE(run->from >= 0 && run->to <= cover.at.w && run->from < run->to);
        end = run->to;
        for (int x = run->from; x < run->to; ++x)
          ours[size_t(cover.at.y + y) * W + size_t(cover.at.x + x)] =
              cover.px ? cover.px[size_t(y) * size_t(cover.at.w) + size_t(x)] : run->colour;
      }
    }

    if (!samePixels(s, ours, std::string(KIND_NAMES[int(kind)]) + (shaded ? ", shaded" : ""), round))
      ++mismatches;
  }
}

// Translucent geometry blended over a random picture: the steps give the renderer's bytes, its
// triangles blitted one by one (overlapping strokes blended twice) and its rectangles filled.
TEST(GeometryFill, WashBlendsAsTheSoftwareRendererDoes) {
  constexpr int W = 320, H = 200;
  Target target(W, H);
  SDL_Surface* s = target.surface;
  SDL_Renderer* r = target.renderer;
  ASSERT_TRUE(r);
  std::mt19937 rng(11);
  std::vector<uint32_t> below(size_t(W) * H), ours(size_t(W) * H);
  int mismatches = 0;
  for (int round = 0; round < 4000 && mismatches < 3; ++round) {
    auto [kind, shaded, g, clip, inside] = makeCase(round, rng, W, H);
    const SDL_Rect all{0, 0, W, H};
    // One alpha for the whole shape, as the drawing gives, now and then fully clear or opaque.
    const int pick = int(rng() % 16);
    const Uint8 alpha = pick == 0 ? 0 : pick == 1 ? 255 : Uint8(1 + rng() % 254);
    for (SDL_Vertex& p : g.v) p.color.a = alpha;
    for (uint32_t& p : below) p = uint32_t(rng());
    std::memcpy(s->pixels, below.data(), below.size() * 4);
    ours = below;

    SDL_RenderSetClipRect(r, &clip);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, g.v.data(), int(g.v.size()), g.idx.data(), int(g.idx.size()));
    SDL_RenderFlush(r);

    platform::Wash wash;
    ASSERT_TRUE(
        platform::washGeometry(g.v.data(), int(g.v.size()), g.idx.data(), int(g.idx.size()), all, wash));
    platform::blendWash(wash, inside, ours.data(), W * 4);

    if (!samePixels(s, ours,
                    std::string(KIND_NAMES[int(kind)]) + (shaded ? ", shaded" : "") + ", alpha " +
                        std::to_string(alpha),
                    round))
      ++mismatches;
  }
}

// Past the coordinates the renderer's arithmetic holds, the caller is told to let it draw.
TEST(GeometryFill, FarCoordinatesAreLeftToTheRenderer) {
  SDL_Vertex v[3] = {{{0, 0}, {1, 2, 3, 255}, {0, 0}},
                     {{5000, 0}, {1, 2, 3, 255}, {0, 0}},
                     {{0, 10}, {1, 2, 3, 255}, {0, 0}}};
  int idx[3] = {0, 1, 2};
  platform::Coverage cover;
  EXPECT_FALSE(platform::fillGeometry(v, 3, idx, 3, {0, 0, 100, 100}, false, cover));
  v[1].position.x = NAN;
  EXPECT_FALSE(platform::fillGeometry(v, 3, idx, 3, {0, 0, 100, 100}, false, cover));
}

}  // namespace
