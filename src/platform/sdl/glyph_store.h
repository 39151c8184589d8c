#pragma once
// The game's own text setting over the font engine and shaper: each glyph is loaded, hinted and
// rendered once per face and size and kept, and both the measure of a line and its picture are
// made from those kept glyphs. One engine face per font face serves every size (a size object each,
// made once), so a new size costs no file opening. Lines are set and measured as the text library
// set them, so every caption breaks and draws as it did through it.
#include <SDL_surface.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class GlyphStore {
 public:
  GlyphStore();
  ~GlyphStore();
  GlyphStore(const GlyphStore&) = delete;
  GlyphStore& operator=(const GlyphStore&) = delete;
  bool ok() const { return library_ != nullptr; }

  // Opens face `index` of the font bytes at `data` (kept alive by the caller) as face number
  // `id`; `rtl` shapes its texts right to left in Arabic script. False (the face stays closed)
  // when the engine cannot read it.
  bool open(int id, const void* data, size_t size, long index, bool rtl);
  bool hasFace(int id) const { return faces_.count(id) > 0; }
  // Whether the face has a glyph for the code point.
  bool provides(int face, uint32_t codePoint) const;

  // A size's vertical measures, in pixels (as the text library gives them).
  struct Metrics {
    int ascent = 0, height = 0, lineSkip = 0;
  };
  // Null when the face is not open or the size cannot be set.
  const Metrics* metrics(int face, int px);
  // The width of `utf8` on one line in pixels, -1 when it cannot be set.
  int width(int face, int px, const std::string& utf8);
  // The picture of `utf8` in colour `rgb`, each pixel that colour at the glyphs' coverage; its
  // lines broken at '\n' and each aligned in the widest one's width (0 left, 1 centre, 2 right).
  // Null when it cannot be set. The caller frees it.
  SDL_Surface* render(int face, int px, const std::string& utf8, uint32_t rgb, int align);

  // One kept glyph: its coverage (one byte a pixel, `w` to a row) and where it stands from the pen.
  struct Glyph {
    int left = 0, top = 0, w = 0, rows = 0;
    long advance = 0;  // in 1/64 pixel
    std::vector<uint8_t> coverage;
  };
  // The kept glyph for `codePoint` at the size (loaded now if it was not); null when the face has
  // none. Writable so that a check can plant a wrong glyph and see it drawn.
  Glyph* glyphFor(int face, int px, uint32_t codePoint);
  // The glyph for `codePoint` at the size when it is kept already, else null (nothing is loaded).
  Glyph* kept(int face, int px, uint32_t codePoint);
  // Glyphs loaded from the font engine so far (each once per face and size).
  size_t loads() const { return loads_; }
  // Sizes kept for one face: a glyph of a size dropped past it is loaded again when asked for.
  static constexpr size_t MAX_SIZES_PER_FACE = 64;
  size_t sizesKept(int face) const;

 private:
  struct Size;
  struct Face;
  struct Placed {
    const Glyph* glyph;
    long x64;  // the glyph's pen position from the line's origin, in 1/64 pixel
    int y;     // and how far below the line's baseline it stands, in whole pixels
  };
  struct Line {
    std::vector<Placed> glyphs;
    int minX = 0, maxX = 0;  // what the glyphs cover, the pen's start and end included
  };
  Size* size(int face, int px);
  const Glyph* glyph(Size& s, uint32_t index);
  bool shape(Size& s, const std::string& utf8, Line& out);

  void* library_ = nullptr;  // FT_Library
  void* buffer_ = nullptr;   // the shaper's buffer (hb_buffer_t), reused
  std::map<int, std::unique_ptr<Face>> faces_;
  size_t loads_ = 0;
  uint64_t uses_ = 0;
};

}  // namespace platform
