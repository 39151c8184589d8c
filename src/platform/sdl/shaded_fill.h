#pragma once
// Opaque triangles with a colour per vertex, filled exactly as the software renderer fills them
// unblended (vertices cut to whole pixels, pixel centres sampled, the top-left rule on shared
// edges, each channel interpolated and cut to its byte), without its per-pixel divisions through
// a call. The drawing code uses it to rasterise shaded shapes into the pixels it keeps; a test
// holds it to the renderer's own output.
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>

namespace platform {

// Fills the triangles `indices` (three per triangle) of `vertices` (output pixels) into an
// ARGB8888 buffer whose first pixel is output pixel `origin`, `pitch` pixels a row, drawing only
// inside `clip` (which the buffer must hold).
void fillShadedTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount, const SDL_Rect& clip,
                         uint32_t* pixels, int pitch, SDL_Point origin);

}  // namespace platform
