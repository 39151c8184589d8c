// The shaded fill gives the software renderer's own pixels: random polygons (fans of triangles,
// either winding, tiny to larger than the surface, partly outside it, on whole and fractional
// pixels) under random clips.
#include "platform/sdl/shaded_fill.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

TEST(ShadedFill, MatchesTheSoftwareRendererPixelForPixel) {
  constexpr int W = 320, H = 200;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  ASSERT_TRUE(r);
  // A fixed seed replays the same polygons, colours and clips on each run with a given standard
  // library, so a reported round can be reproduced.
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> x(-40, W + 40), y(-40, H + 40), unit(0, 1);
  std::vector<uint32_t> ours(size_t(W) * H);
  int mismatches = 0;
  for (int round = 0; round < 4000 && mismatches < 3; ++round) {
    int n = 3 + int(rng() % 6);
    float cx = x(rng), cy = y(rng);
    // The round number picks the size range: up to about 300, 30 or 3 pixels, with 0.2 as the
    // smallest radius.
    float radius = 0.2f + unit(rng) * (round % 3 == 0 ? 300 : round % 3 == 1 ? 30 : 3);
    bool reverse = rng() % 2;
    std::vector<SDL_Vertex> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      // The jitter stays below 0.5, less than the smallest step between corners (2π/8, about
      // 0.785), so the angles keep their order and `reverse` alone sets the winding.
      float a = 6.2831853f * float(reverse ? n - i : i) / float(n) + unit(rng) * 0.5f;
      SDL_FPoint p{cx + radius * std::cos(a) * (0.5f + unit(rng)), cy + radius * std::sin(a)};
      if (round % 4 == 0) p = {std::round(p.x), std::round(p.y)};
      v[size_t(i)] = {p, {Uint8(rng()), Uint8(rng()), Uint8(rng()), 255}, {0, 0}};
    }
    std::vector<int> idx;
    // Each triangle shares corner 0: n = 5 gives 0,1,2, then 0,2,3, then 0,3,4.
    for (int i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_Rect clip{0, 0, W, H};
    // The clip can pass the surface's edge (99 + 239 > 320), so the fill gets its intersection
    // with the surface.
    if (round % 2) clip = {int(rng() % 100), int(rng() % 60), 40 + int(rng() % 200), 30 + int(rng() % 120)};
    SDL_Rect inside{};
    SDL_Rect all{0, 0, W, H};
    SDL_IntersectRect(&clip, &all, &inside);

    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    // Clearing to all zero bits matches the zero fill of `ours`, so pixels that neither side draws
    // compare equal.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_RenderSetClipRect(r, &clip);
    SDL_RenderGeometry(r, nullptr, v.data(), n, idx.data(), int(idx.size()));
    // The renderer may queue its commands; flushing puts the pixels into the surface before they
    // are read.
    SDL_RenderFlush(r);
    std::fill(ours.begin(), ours.end(), 0u);
    platform::fillShadedTriangles(v.data(), idx.data(), int(idx.size()), inside, ours.data(), W, {0, 0});

    for (int row = 0; row < H; ++row) {
      // The pitch is in bytes and may include padding, hence the byte pointer; `ours` is packed at
      // W pixels a row.
      auto* theirs =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + row * s->pitch);
      if (std::memcmp(theirs, &ours[size_t(row) * W], W * 4) == 0) continue;
      // No bound is needed, as memcmp has just found a difference in this row.
      int col = 0;
      while (theirs[col] == ours[size_t(row) * W + size_t(col)]) ++col;
      ADD_FAILURE() << "round " << round << " pixel " << col << "," << row << ": " << std::hex << theirs[col]
                    << " vs " << ours[size_t(row) * W + size_t(col)];
      ++mismatches;
      break;
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}

}  // namespace
