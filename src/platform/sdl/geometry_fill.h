#pragma once
// Opaque, untextured geometry rasterised exactly as the software renderer draws it with blending
// off (SDL_RenderGeometry on a software surface): consecutive triangles that make an axis-aligned
// rectangle of one colour become that rectangle's fill, other triangles have their vertices cut to
// whole pixels, sample pixel centres and share edges by the top-left rule, and a shaded triangle
// interpolates each channel and cuts it to its byte. Only the rows a triangle crosses are visited,
// each as one run worked out from the edges, instead of every pixel of its bounding box. The
// drawing code keeps opaque shapes as these runs; a test holds them to the renderer's own output.
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// What a shape covers inside `at`, row by row.
struct Coverage {
  SDL_Rect at{};
  // Row y's runs are runs[rowStart[y] .. rowStart[y + 1]): [from, to) in `at` coordinates, in
  // order, neither overlapping nor touching.
  std::vector<int> rowStart;
  std::vector<std::pair<int, int>> runs;
  // ARGB8888 over `at`, row after row (only where the runs say); empty unless asked for.
  std::vector<uint32_t> px;
  std::pair<const std::pair<int, int>*, const std::pair<int, int>*> row(int y) const {
    return {runs.data() + rowStart[size_t(y)], runs.data() + rowStart[size_t(y) + 1]};
  }
};

// Rasterises the triangles `indices` (three per triangle) of `vertices` (output pixels, every
// vertex fully opaque) inside `clip`, which must lie within the output; `pixels` also writes their
// colours (for geometry of more than one colour). False, with `out` unspecified, when a coordinate
// lies beyond what the renderer's integer arithmetic holds (the caller lets the renderer draw it).
bool fillGeometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                  const SDL_Rect& clip, bool pixels, Coverage& out);

}  // namespace platform
