#include "platform/sdl/glyph_store.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// 26.6 fixed point to whole pixels, as the engine rounds.
long floor64(long v) {
  return (v & -64) / 64;
}
long ceil64(long v) {
  return ((v + 63) & -64) / 64;
}

FT_Library lib(void* p) {
  return static_cast<FT_Library>(p);
}

}  // namespace

struct GlyphStore::Size {
  FT_Face face = nullptr;
  FT_Size size = nullptr;
  hb_font_t* shaper = nullptr;  // advances from the kept glyphs, the rest from the engine's face
  hb_font_t* engine = nullptr;
  bool rtl = false;
  Metrics metrics;
  std::unordered_map<uint32_t, std::unique_ptr<Glyph>> glyphs;  // by glyph index; null = none
  GlyphStore* store = nullptr;
  uint64_t used = 0;  // when it was last asked for: the least recently used size goes first
  ~Size() {
    if (shaper) hb_font_destroy(shaper);
    if (engine) hb_font_destroy(engine);
    if (size) FT_Done_Size(size);
  }
};

struct GlyphStore::Face {
  FT_Face face = nullptr;
  bool rtl = false;
  std::map<int, std::unique_ptr<Size>> sizes;  // null = the size cannot be set
  ~Face() {
    sizes.clear();
    if (face) FT_Done_Face(face);
  }
};

GlyphStore::GlyphStore() {
  FT_Library l = nullptr;
  if (FT_Init_FreeType(&l) == 0) library_ = l;
}

GlyphStore::~GlyphStore() {
  faces_.clear();
  if (buffer_) hb_buffer_destroy(static_cast<hb_buffer_t*>(buffer_));
  if (library_) FT_Done_FreeType(lib(library_));
}

bool GlyphStore::open(int id, const void* data, size_t size, long index, bool rtl) {
  if (!library_ || !data) return false;
  FT_Face f = nullptr;
  if (FT_New_Memory_Face(lib(library_), static_cast<const FT_Byte*>(data), FT_Long(size), index, &f) != 0)
    return false;
  if (!FT_IS_SCALABLE(f)) {
    FT_Done_Face(f);
    return false;
  }
  auto face = std::make_unique<Face>();
  face->face = f;
  face->rtl = rtl;
  faces_[id] = std::move(face);
  return true;
}

bool GlyphStore::provides(int face, uint32_t codePoint) const {
  auto it = faces_.find(face);
  return it != faces_.end() && FT_Get_Char_Index(it->second->face, codePoint) != 0;
}

GlyphStore::Size* GlyphStore::size(int faceId, int px) {
  auto fit = faces_.find(faceId);
  if (fit == faces_.end() || px <= 0) return nullptr;
  Face& fc = *fit->second;
  if (auto kept = fc.sizes.find(px); kept != fc.sizes.end()) {
    if (kept->second) {
      kept->second->used = ++uses_;
      FT_Activate_Size(kept->second->size);
    }
    return kept->second.get();
  }
  // Sizes come and go with the window's scale: past the budget the least recently used one goes,
  // with its glyphs, so a window resized again and again holds no more than the budget.
  if (fc.sizes.size() >= MAX_SIZES_PER_FACE) {
    auto oldest = fc.sizes.begin();
    for (auto i = fc.sizes.begin(); i != fc.sizes.end(); ++i)
      if (!i->second || (oldest->second && i->second->used < oldest->second->used)) oldest = i;
    fc.sizes.erase(oldest);
  }
  auto it = fc.sizes.try_emplace(px).first;
  auto s = std::make_unique<Size>();
  s->face = fc.face;
  s->rtl = fc.rtl;
  s->store = this;
  s->used = ++uses_;
  if (FT_New_Size(fc.face, &s->size) != 0) return nullptr;
  FT_Activate_Size(s->size);
  if (FT_Set_Char_Size(fc.face, 0, px * 64, 0, 0) != 0) return nullptr;
  const FT_Fixed scale = fc.face->size->metrics.y_scale;
  s->metrics.ascent = int(ceil64(FT_MulFix(fc.face->ascender, scale)));
  s->metrics.height = int(ceil64(FT_MulFix(fc.face->ascender - fc.face->descender, scale)));
  s->metrics.lineSkip = int(ceil64(FT_MulFix(fc.face->height, scale)));
  s->engine = hb_ft_font_create_referenced(fc.face);
  hb_ft_font_set_load_flags(s->engine, FT_LOAD_DEFAULT);
  s->shaper = hb_font_create_sub_font(s->engine);
  // The shaper's advances are the kept glyphs' own: a glyph is loaded once for its measure and its
  // picture both.
  static hb_font_funcs_t* const funcs = [] {
    hb_font_funcs_t* f = hb_font_funcs_create();
    auto advance = [](hb_font_t*, void* size, hb_codepoint_t index, void*) -> hb_position_t {
      auto* s = static_cast<Size*>(size);
      const Glyph* g = s->store->glyph(*s, index);
      return g ? hb_position_t(g->advance) : 0;
    };
    hb_font_funcs_set_glyph_h_advance_func(f, advance, nullptr, nullptr);
    hb_font_funcs_make_immutable(f);
    return f;
  }();
  hb_font_set_funcs(s->shaper, funcs, s.get(), nullptr);
  it->second = std::move(s);
  return it->second.get();
}

const GlyphStore::Metrics* GlyphStore::metrics(int face, int px) {
  Size* s = size(face, px);
  return s ? &s->metrics : nullptr;
}

const GlyphStore::Glyph* GlyphStore::glyph(Size& s, uint32_t index) {
  auto [it, added] = s.glyphs.try_emplace(index);
  if (!added) return it->second.get();
  FT_Activate_Size(s.size);
  if (FT_Load_Glyph(s.face, index, FT_LOAD_DEFAULT) != 0) return nullptr;
  FT_GlyphSlot slot = s.face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
    return nullptr;
  ++loads_;
  auto g = std::make_unique<Glyph>();
  g->left = slot->bitmap_left;
  g->top = slot->bitmap_top;
  g->w = int(slot->bitmap.width);
  g->rows = int(slot->bitmap.rows);
  g->advance = slot->advance.x;
  g->coverage.resize(size_t(g->w) * size_t(g->rows));
  for (int y = 0; y < g->rows; ++y)
    std::memcpy(g->coverage.data() + size_t(y) * size_t(g->w),
                slot->bitmap.buffer + long(y) * slot->bitmap.pitch, size_t(g->w));
  it->second = std::move(g);
  return it->second.get();
}

GlyphStore::Glyph* GlyphStore::glyphFor(int face, int px, uint32_t codePoint) {
  auto fit = faces_.find(face);
  if (fit == faces_.end()) return nullptr;
  const FT_UInt index = FT_Get_Char_Index(fit->second->face, codePoint);
  Size* s = index ? size(face, px) : nullptr;
  return s ? const_cast<Glyph*>(glyph(*s, index)) : nullptr;
}

GlyphStore::Glyph* GlyphStore::kept(int face, int px, uint32_t codePoint) {
  auto fit = faces_.find(face);
  if (fit == faces_.end()) return nullptr;
  auto sit = fit->second->sizes.find(px);
  if (sit == fit->second->sizes.end() || !sit->second) return nullptr;
  auto git = sit->second->glyphs.find(FT_Get_Char_Index(fit->second->face, codePoint));
  return git == sit->second->glyphs.end() ? nullptr : git->second.get();
}

bool GlyphStore::shape(Size& s, const std::string& utf8, Line& out) {
  FT_Activate_Size(s.size);
  // Direction and script as the text library set them: Arabic faces right to left in Arabic
  // script, the others left to right in no script (so a script's own features, such as the
  // Hangul kerning, stay off as they were).
  if (!buffer_) buffer_ = hb_buffer_create();
  hb_buffer_t* buf = static_cast<hb_buffer_t*>(buffer_);
  hb_buffer_clear_contents(buf);
  hb_buffer_set_direction(buf, s.rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  if (s.rtl) hb_buffer_set_script(buf, hb_script_from_string("Arab", -1));
  hb_buffer_add_utf8(buf, utf8.data(), int(utf8.size()), 0, -1);
  hb_shape(s.shaper, buf, nullptr, 0);
  unsigned n = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, nullptr);
  long x = 0, y = 0;
  out = {};
  for (unsigned i = 0; i < n; ++i) {
    const Glyph* g = glyph(s, info[i].codepoint);
    const long gx = x + pos[i].x_offset, gy = y + pos[i].y_offset;
    x += pos[i].x_advance;
    y += pos[i].y_advance;
    if (!g) continue;
    Placed p{g, gx, int(floor64(-gy))};
    const int x0 = int(floor64(gx)) + g->left, x1 = x0 + g->w;
    out.minX = std::min(out.minX, x0);
    out.maxX = std::max(out.maxX, x1);
    out.glyphs.push_back(p);
  }
  out.maxX = std::max(out.maxX, int(floor64(x)));
  return true;
}

size_t GlyphStore::sizesKept(int face) const {
  auto fit = faces_.find(face);
  return fit == faces_.end() ? 0 : fit->second->sizes.size();
}

int GlyphStore::width(int face, int px, const std::string& utf8) {
  Size* s = size(face, px);
  Line line;
  if (!s || !shape(*s, utf8, line)) return -1;
  return line.maxX - line.minX;
}

SDL_Surface* GlyphStore::render(int face, int px, const std::string& utf8, uint32_t rgb, int align) {
  Size* s = size(face, px);
  if (!s) return nullptr;
  std::vector<Line> lines;
  int w = 0;
  for (size_t at = 0;;) {
    const size_t end = std::min(utf8.find('\n', at), utf8.size());
    lines.emplace_back();
    if (!shape(*s, utf8.substr(at, end - at), lines.back())) return nullptr;
    w = std::max(w, lines.back().maxX - lines.back().minX);
    if (end >= utf8.size()) break;
    at = end + 1;
  }
  const Metrics& m = s->metrics;
  // Each line's height is grown where a glyph reaches past it, and the lines are as tall as the
  // tallest; each line is lowered by its own reach above the ascent only, so a line with a tall
  // glyph does not push the others down.
  std::vector<int> tops(lines.size(), 0);
  int tallest = m.height;
  for (size_t k = 0; k < lines.size(); ++k) {
    int lineBottom = m.height;
    for (const Placed& p : lines[k].glyphs) {
      const int y = m.ascent + p.y - p.glyph->top;
      tops[k] = std::min(tops[k], y);
      lineBottom = std::max(lineBottom, y + p.glyph->rows);
    }
    tallest = std::max(tallest, lineBottom - tops[k]);
  }
  const int h = tallest + int(lines.size() - 1) * m.lineSkip;
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const uint32_t colour = rgb & 0xFFFFFF;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + long(y) * out->pitch);
    std::fill(row, row + w, colour);
  }
  for (size_t k = 0; k < lines.size(); ++k) {
    const Line& line = lines[k];
    const int lw = line.maxX - line.minX;
    long shift = 0;
    if (align == 1) shift = long(w / 2 - lw / 2) * 64;  // each half cut to whole pixels
    if (align == 2) shift = long(w - lw) * 64;
    const int y0 = int(k) * m.lineSkip + m.ascent - tops[k];
    for (const Placed& p : line.glyphs) {
      const Glyph& g = *p.glyph;
      for (int gy = 0; gy < g.rows; ++gy) {
        const int y = y0 + p.y - g.top + gy;
        if (y < 0 || y >= h) continue;
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + long(y) * out->pitch);
        const uint8_t* src = g.coverage.data() + size_t(gy) * size_t(g.w);
        for (int gx = 0; gx < g.w; ++gx) {
          const int x = int(floor64(p.x64 + shift)) - line.minX + g.left + gx;
          if (x < 0 || x >= w || !src[gx]) continue;
          row[x] |= uint32_t(src[gx]) << 24;
        }
      }
    }
  }
  return out;
}

}  // namespace platform
