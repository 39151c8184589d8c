#pragma once
// Opaque, untextured geometry rasterised exactly as the software renderer draws it with blending
// off (SDL_RenderGeometry on a software surface): consecutive triangles that make an axis-aligned
// rectangle of one colour become that rectangle's fill, other triangles have their vertices cut to
// whole pixels, sample pixel centres and share edges by the top-left rule, and a shaded triangle
// interpolates each channel and cuts it to its byte. Only the rows a triangle crosses are visited,
// each as one run worked out from the edges, instead of every pixel of its bounding box, and a
// gentle shade is kept as stretches of one colour. The
// drawing code keeps opaque shapes as these runs; a test holds them to the renderer's own output.
#include <SDL_rect.h>
#include <SDL_render.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// What a shape covers inside `at`, row by row.
struct Coverage {
  // [from, to) in `at` coordinates, all of `colour` (ARGB8888) unless the pixels are kept.
  struct Run {
    int from, to;
    uint32_t colour;
  };
  SDL_Rect at{};
  // Row y's runs are runs[rowStart[y] .. rowStart[y + 1]), in order, not overlapping.
  std::vector<int> rowStart;
  std::vector<Run> runs;
  // When set, the runs' pixels (ARGB8888 over `at`, row after row, set only where the runs
  // say) in place of their colours: a shade that changes steeply across a row, or triangles
  // drawn one over another.
  std::unique_ptr<uint32_t[]> px;
  std::pair<const Run*, const Run*> row(int y) const {
    return {runs.data() + rowStart[size_t(y)], runs.data() + rowStart[size_t(y) + 1]};
  }
};

// Writes `colour` to the `n` pixels from `at`, sixteen bytes at a store, where the compiler on its
// own (without its loop vectoriser, as optimised builds here are) would write four.
inline void fillNarrow(uint32_t* at, int n, uint32_t colour) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(int(colour));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(at + i), four);
#endif
  for (; i < n; ++i) at[i] = colour;
}

// The same for a long run: thirty-two bytes at a store where the processor has them (a core of a
// busy machine writes about as many stores a second whatever their width).
void fillLongRun(uint32_t* at, int n, uint32_t colour);

// Either of them. Inline: most runs of a busy picture are a few pixels long, where a call costs
// more than the stores.
inline void fillPixels(uint32_t* at, int n, uint32_t colour) {
  if (n >= 32)
    fillLongRun(at, n, colour);
  else
    fillNarrow(at, n, colour);
}

// Rasterises the triangles `indices` (three per triangle) of `vertices` (output pixels, every
// vertex fully opaque) inside `clip`, which must lie within the output. `shaded`: its vertices are
// not all of one colour (else the first one's colour is every run's). False, with `out` unspecified, when a
// coordinate lies beyond what the renderer's integer arithmetic holds (the caller lets the renderer draw it).
bool fillGeometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                  const SDL_Rect& clip, bool shaded, Coverage& out);

// What translucent geometry blends over the picture inside `at`, as the renderer blends it with
// blending on: each triangle's pixels blitted over what lies below, each rectangle (two triangles
// of one colour) filled over it, one after the other.
struct Wash {
  // [from, to) in `at` coordinates, of `colour` (ARGB8888, its alpha the weight); `fill`: blended
  // the way the renderer fills a rectangle, else the way it blits a triangle's pixels.
  struct Step {
    int from, to;
    uint32_t colour;
    bool fill;
  };
  SDL_Rect at{};
  // Row y's steps are steps[rowStart[y] .. rowStart[y + 1]), in the order they are blended (two
  // may cover the same pixels, which are then blended twice).
  std::vector<int> rowStart;
  std::vector<Step> steps;
  std::pair<const Step*, const Step*> row(int y) const {
    return {steps.data() + rowStart[size_t(y)], steps.data() + rowStart[size_t(y) + 1]};
  }
};

// As fillGeometry, for vertices of any alpha drawn blended; false when a coordinate lies beyond
// the renderer's arithmetic.
bool washGeometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                  const SDL_Rect& clip, Wash& out);
// Blends the steps of `wash` inside `area` into ARGB8888 `pixels` (`pitch` bytes a row, output
// pixel (0, 0) first), to the byte what the renderer writes.
void blendWash(const Wash& wash, const SDL_Rect& area, void* pixels, int pitch);

}  // namespace platform
