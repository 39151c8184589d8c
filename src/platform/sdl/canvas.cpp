/*
 * Draws polygons, text and pictures through an SDL renderer. Shapes become vertices in output
 * pixels and go to submit, which draws them at once or, while a recording list is set, appends an
 * item with its bounds, opacity and digests. Costly results (triangulations, line widths, text
 * fits, textures and the items of whole shapes) are kept in caches that are passed the current
 * frame number. endFrame trims those caches, turns this frame's list of shapes into the last
 * frame's and moves the number on, so it belongs after the frame's drawing.
 */
#include "platform/sdl/canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/core/log.h"
#include "platform/sdl/text_order.h"

namespace platform {

namespace {

SDL_Color toColour(uint32_t rgb, double alpha) {
  // Clamped before the conversion, so an alpha outside 0 to 1 cannot wrap round in eight bits; 0.5
  // becomes 127.5 and rounds to 128.
  auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return {Uint8((rgb >> 16) & 0xFF), Uint8((rgb >> 8) & 0xFF), Uint8(rgb & 0xFF), a};
}

// Shoelace sum, with j trailing i by one and starting at the last point so that the closing edge
// is counted. The sign tells the winding: (0,0), (1,0), (1,1) gives 0.5, and the same points
// reversed give -0.5.
double signedArea(const std::vector<Point>& p) {
  double a = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
  return a / 2;
}

// Twice the signed area of the triangle o, a, b, with the same sign rule as signedArea; zero means
// the three lie on one line.
double cross(Point o, Point a, Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Works for either winding. A point on an edge has a zero among its three values and still counts
// as inside, so a vertex that touches a candidate ear blocks it.
bool insideTriangle(Point p, Point a, Point b, Point c) {
  double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

}  // namespace

// Ear clipping: cuts off one convex corner at a time whose triangle holds no other remaining
// point. The result has three indices into pts per triangle, two triangles for a square. Fewer
// than three points, or an area that is zero or not finite, give an empty list, which the fill
// methods take as nothing to draw.
std::vector<int> triangulate(const std::vector<Point>& pts) {
  std::vector<int> out;
  int n = static_cast<int>(pts.size());
  if (n < 3) return out;
  double area = signedArea(pts);
  if (area == 0 || !std::isfinite(area)) return out;
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = i;
  // Work in counter-clockwise order (positive area) so a convex corner has positive cross product.
  if (area < 0) std::reverse(idx.begin(), idx.end());
  int guard = 0;
  while (idx.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    int m = static_cast<int>(idx.size());
    for (int i = 0; i < m; ++i) {
      int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
      Point a = pts[ia], b = pts[ib], c = pts[ic];
      // A corner that turns inward or runs straight on is no ear; it stays in the ring and is
      // tried again once a neighbour has been cut.
      if (cross(a, b, c) <= 0) continue;
      bool ear = true;
      for (int k : idx) {
        if (k == ia || k == ib || k == ic) continue;
        if (insideTriangle(pts[k], a, b, c)) {
          ear = false;
          break;
        }
      }
      if (!ear) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    // Self-intersecting input: fan the rest rather than loop forever.
    if (!clipped) break;
  }
  // Usually three indices remain here and this adds the closing triangle: a square loses one ear
  // above and gets its second triangle from this line.
  for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
  return out;
}

std::string findFontFile() {
  static const char* const CANDIDATES[] = {
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu/DejaVuSans.ttf",
      "/usr/share/fonts/TTF/DejaVuSans.ttf",
      "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
      "/usr/local/share/fonts/DejaVuSans.ttf",
      "/usr/share/fonts/truetype/DejaVuSans.ttf",
  };
  // With an error code, a path that is missing or cannot be read counts as not found instead of
  // throwing.
  std::error_code ec;
  for (const char* c : CANDIDATES)
    if (std::filesystem::is_regular_file(c, ec)) return c;
  // Some systems keep fonts in a deeper tree; search the common roots once.
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    // A root that does not exist sets ec and yields no entries; constructing the iterator for the
    // next root sets ec afresh.
    std::filesystem::recursive_directory_iterator it(root, ec), end;
    for (; !ec && it != end; it.increment(ec))
      if (it->path().filename() == "DejaVuSans.ttf") return it->path().string();
  }
  return {};
}

namespace {

bool isArabic(uint32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}
bool isHangul(uint32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}
// Takes in the full-width and half-width forms as well, so full-width Latin letters also choose
// the Japanese face.
bool isJapanese(uint32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

std::string firstExisting(std::initializer_list<const char*> paths) {
  std::error_code ec;
  for (const char* p : paths)
    if (std::filesystem::is_regular_file(p, ec)) return p;
  return {};
}

}  // namespace

// The first character that belongs to one of the three tested scripts settles the whole text:
// "ABC" followed by Hangul is Korean, because Latin letters, digits and blanks decide nothing.
// Text without such a character, the empty text included, is Latin. The loop relies on
// nextCodePoint to move i on.
Script scriptOf(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    uint32_t c = nextCodePoint(utf8, i);
    if (isArabic(c)) return Script::Arabic;
    if (isHangul(c)) return Script::Korean;
    // Kana and CJK punctuation are Japanese; ideographs alone are read as Japanese too (no
    // Chinese is drawn, and Korean captions are written in Hangul).
    if (isJapanese(c)) return Script::Japanese;
  }
  return Script::Latin;
}

const FontFiles::Face& FontFiles::forScript(Script s) const {
  switch (s) {
    case Script::Arabic:
      return arabic;
    case Script::Japanese:
      return japanese;
    case Script::Korean:
      return korean;
    case Script::Latin:
      break;
  }
  return latin;
}

// A script whose font is not installed keeps an empty file name, which the constructor reports.
// Japanese and Korean name the same collection and differ in the face index within it.
FontFiles findFontFiles() {
  FontFiles f;
  f.latin.file = firstExisting({"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"});
  if (f.latin.file.empty()) f.latin.file = findFontFile();
  f.arabic.file = firstExisting({"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
                                 "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf"});
  // The collection holds one face per region, Japanese first and Korean second.
  std::string cjk = firstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"});
  f.japanese = {cjk, 0};
  f.korean = {cjk, 1};
  // A file that already serves as the Latin face is left out. With Noto Sans installed, DejaVu
  // Sans becomes a fallback; without it DejaVu Sans is the Latin face and is not listed again.
  for (std::string file :
       {firstExisting({"/usr/share/fonts/truetype/noto/NotoSansMath-Regular.ttf"}), findFontFile()})
    if (!file.empty() && file != f.latin.file) f.fallbacks.push_back({file, 0});
  return f;
}

// The one file stands for every script and there are no fallbacks, so a character it lacks is not
// looked for elsewhere.
FontFiles singleFont(const std::string& file) {
  FontFiles f;
  f.latin = f.arabic = f.japanese = f.korean = {file, 0};
  return f;
}

// The Latin face decides whether text is drawn: without it fontOk_ stays false and layoutText
// returns an empty layout. A missing face for another script only logs a warning. The system's
// fonts are searched only when no file is given.
Canvas::Canvas(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), files_(fontFile.empty() ? findFontFiles() : singleFont(fontFile)) {
  if (files_.latin.file.empty()) {
    log::warn("no text font found (Noto Sans or DejaVu Sans); text is not drawn");
    return;
  }
  if (TTF_Init() != 0) {
    log::warn(std::string("font engine failed to start; text is not drawn: ") + TTF_GetError());
    return;
  }
  // Set before any face is opened, so that the destructor balances TTF_Init even when the Latin
  // face fails below.
  ttfStarted_ = true;
  if (!storeFace(int(Script::Latin))) {
    log::warn("cannot open font " + files_.latin.file + "; text is not drawn");
    return;
  }
  fontOk_ = true;
  for (auto [script, name] :
       {std::pair{Script::Arabic, "Arabic"}, {Script::Japanese, "Japanese"}, {Script::Korean, "Korean"}})
    if (files_.forScript(script).file.empty() || !storeFace(int(script)))
      log::warn(std::string("no font for ") + name + " (install fonts-noto-core and fonts-noto-cjk); " +
                "its texts are not drawn");
}

// The renderer must still exist here, because the textures belong to it. Fonts are closed before
// TTF_Quit, and the files are unmapped after that because open fonts read straight from the mapped
// bytes.
Canvas::~Canvas() {
  texts_.clear([](TextPic& pic) { SDL_DestroyTexture(pic.tex); });
  pictures_.clear(dropPicture);
  for (auto& [px, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
#ifndef _WIN32
  for (auto& [file, m] : mappedFiles_)
    if (m.data) munmap(const_cast<void*>(m.data), m.size);
#endif
}

// Goes to the renderer directly, whether or not items are being recorded.
void Canvas::clear(uint32_t rgb) {
  SDL_Color c = toColour(rgb, 1);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

namespace {

// FNV-1a over eight bytes at a time (the vertex arrays are long), with the tail bytewise; long
// arrays go as four interleaved streams folded together, which do not wait on one another.
struct Digest {
  static constexpr uint64_t PRIME = 1099511628211ull;
  uint64_t value = 14695981039346656037ull;
  static uint64_t step(uint64_t v, uint64_t w) {
    // Multiplication carries changes only towards the high bits; the shift by 29 brings them back
    // down, so the next word meets a well-mixed value.
    v = (v ^ w) * PRIME;
    return v ^ (v >> 29);
  }
  void bytes(const void* p, size_t n) {
    auto* c = static_cast<const unsigned char*>(p);
    // 100 bytes take three rounds of 32 through the four lanes, and the last 4 go one by one. The
    // lanes start from different values so that swapping data between them changes the result.
    if (n >= 64) {
      uint64_t lane[4] = {value, value ^ 0x9E3779B97F4A7C15ull, value ^ 0xC2B2AE3D27D4EB4Full,
                          value ^ 0x165667B19E3779F9ull};
      for (; n >= 32; c += 32, n -= 32)
        for (int k = 0; k < 4; ++k) {
          uint64_t w;
          // Copied rather than read through a cast pointer, since the data need not be aligned to
          // eight bytes.
          std::memcpy(&w, c + 8 * k, 8);
          lane[k] = step(lane[k], w);
        }
      for (uint64_t l : lane) value = step(value, l);
    }
    for (; n >= 8; c += 8, n -= 8) {
      uint64_t w;
      std::memcpy(&w, c, 8);
      value = step(value, w);
    }
    for (; n > 0; ++c, --n) value = (value ^ *c) * PRIME;
  }
};

// The corners of an axis-aligned rectangle when the four vertices are one, in output pixels.
bool axisRect(const std::vector<SDL_Vertex>& v, SDL_FRect& out) {
  if (v.size() != 4) return false;
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (const SDL_Vertex& p : v) {
    x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
  }
  bool corners[4] = {};
  for (const SDL_Vertex& p : v) {
    bool left = p.position.x == x0, right = p.position.x == x1, top = p.position.y == y0,
         bottom = p.position.y == y1;
    if ((!left && !right) || (!top && !bottom)) return false;
    // Right adds 1 and bottom adds 2, so top left is slot 0 and bottom right is slot 3.
    corners[(right ? 1 : 0) + (bottom ? 2 : 0)] = true;
  }
  if (!(corners[0] && corners[1] && corners[2] && corners[3]) || x1 <= x0 || y1 <= y0) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace

// Null lifts the clip but leaves the old rectangle in clip_, so clipped_ has to be tested before
// clip_ is used. While recording, the renderer is left alone and submit copies the clip into the
// item instead.
void Canvas::setClip(const SDL_Rect* r) {
  clipped_ = r != nullptr;
  if (r) clip_ = *r;
  if (!recording_) SDL_RenderSetClipRect(renderer_, r);
}

// Untextured geometry blends by the renderer's own draw mode, which is set here on every such
// call; textures carry a mode of their own, set when they are made.
void Canvas::draw(const DrawItem& item) {
  if (!item.texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, item.texture, item.vertices().data(), int(item.vertices().size()),
                     item.indices().data(), int(item.indices().size()));
}

// While recording, at least one vertex is needed, since the bounds start from the first; the
// callers return early when they have nothing to draw. A direct draw skips the bounds and digests
// entirely.
void Canvas::submit(DrawGeometry&& geometry, SDL_Texture* texture, uint64_t textureId) {
  DrawItem item;
  // Held through a shared pointer to const data, so copying an item into the shape cache or
  // replaying it shares the vertices instead of duplicating them.
  item.geometry = std::make_shared<const DrawGeometry>(std::move(geometry));
  item.texture = texture;
  item.textureId = textureId;
  if (!recording_) {
    draw(item);
    return;
  }
  item.clipped = clipped_;
  item.clip = clip_;
  float x0 = item.vertices()[0].position.x, x1 = x0, y0 = item.vertices()[0].position.y, y1 = y0;
  bool opaque = !item.texture;
  for (const SDL_Vertex& p : item.vertices()) {
    x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
    opaque = opaque && p.color.a == 255;
  }
  if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
    // Nothing sensible to cull against: it may touch the whole output.
    item.box = {-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
  } else {
    // Limited before the conversion, because turning a float beyond int's range into an int is
    // undefined. A pixel is added on either side: x from 10.2 to 20.5 gives 9 to 22, a width of
    // 13.
    auto lo = [](float f) { return int(std::max(-1e6f, std::floor(f))) - 1; };
    auto hi = [](float f) { return int(std::min(1e6f, std::ceil(f))) + 1; };
    item.box = {lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)};
  }
  // The extent keeps the bounds before clipping, while the box is cut down to the clip below. An
  // item wholly outside its clip is not recorded.
  item.extent = item.box;
  if (item.clipped) {
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&item.box, &item.clip, &inside)) return;  // draws nothing
    item.box = inside;
  }
  item.opaque = opaque;
  // cover is filled in only when rect comes out true, so rect must be tested first.
  item.rect = opaque && axisRect(item.vertices(), item.cover);
  const SDL_Color& c0 = item.vertices()[0].color;
  item.shaded =
      opaque && std::any_of(item.vertices().begin(), item.vertices().end(), [&](const SDL_Vertex& v) {
        return v.color.r != c0.r || v.color.g != c0.g || v.color.b != c0.b;
      });
  // One running digest is read twice. After vertices, indices and texture id it is the content;
  // carried on over the clip it becomes the full digest, so the same geometry under another clip
  // shares the first and not the second. The clip rectangle enters only when it applies, so a
  // leftover one changes nothing.
  Digest d;
  d.bytes(item.vertices().data(), item.vertices().size() * sizeof(SDL_Vertex));
  d.bytes(item.indices().data(), item.indices().size() * sizeof(int));
  d.bytes(&item.textureId, sizeof item.textureId);
  item.content = d.value;
  d.bytes(&item.clipped, sizeof item.clipped);
  if (item.clipped) d.bytes(&item.clip, sizeof item.clip);
  item.digest = d.value;
  if (opaque) {
    // Offsets from a whole pixel, in doubles: a float of the output's range less a whole number
    // is exact there, so equal offsets mean a move by whole pixels and nothing else.
    // (gathered first: one pass of the digest over many bytes is several times quicker)
    thread_local std::vector<double> offsets;
    offsets.clear();
    // A square whose left edge moves from x = 10.25 to 15.25 keeps the offset 0.25 and so the same
    // shape value; moved to 15.5 it gets another.
    const double ox = std::floor(double(x0)), oy = std::floor(double(y0));
    for (const SDL_Vertex& p : item.vertices()) {
      uint32_t colour;
      // The colour's 32 bits, read as a whole number, fit a double exactly, so they can sit in the
      // same array as the offsets.
      std::memcpy(&colour, &p.color, sizeof colour);
      offsets.insert(offsets.end(), {double(p.position.x) - ox, double(p.position.y) - oy, double(colour)});
    }
    Digest s;
    s.bytes(offsets.data(), offsets.size() * sizeof(double));
    s.bytes(item.indices().data(), item.indices().size() * sizeof(int));
    item.shape = s.value;
  }
  recording_->push_back(std::move(item));
}

// Works on the points as given, before the view is applied, so a shape that only moves or zooms
// with the view reuses its triangles. The digest merely finds a candidate: the outline is compared
// byte for byte, so two outlines with the same digest cannot swap triangles.
std::vector<int> Canvas::triangles(const std::vector<Point>& pts) {
  Digest d;
  d.bytes(pts.data(), pts.size() * sizeof(Point));
  const size_t bytes = pts.size() * sizeof(Point);
  if (const Triangulated* kept = triangles_.find(d.value, frame_);
      kept && kept->outline.size() == pts.size() && std::memcmp(kept->outline.data(), pts.data(), bytes) == 0)
    return kept->indices;
  Triangulated t{pts, triangulate(pts)};
  const size_t size = sizeof(Kept<Triangulated>) + bytes + t.indices.size() * sizeof(int);
  return triangles_.add(d.value, std::move(t), size, frame_).indices;
}

// Recorded items hold output pixels and their clip, so they may be replayed only under the same
// view and clip; both go into the key as raw bytes. The caller's string is changed in place, and
// keepShape must be given this completed key, since it stores under the key exactly as passed.
void Canvas::completeShapeKey(std::string& key) const {
  auto add = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  add(view_.a), add(view_.b), add(view_.c), add(view_.d), add(view_.tx), add(view_.ty);
  add(clipped_);
  if (clipped_) add(clip_.x), add(clip_.y), add(clip_.w), add(clip_.h);
}

// Everything is turned into integers so that one comparison settles equality. Doubles go by their
// bits: 0.0 and -0.0 count as different, which costs no more than a missed match. The clip packs
// two ints to a word, through uint32_t so that a negative second half does not spread into the
// first: x = 1, y = -1 gives 0x00000001FFFFFFFF.
Canvas::Seen Canvas::seen(const ShapeStamp& st) const {
  auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
  const Matrix &w = st.world, &v = view_;
  return {st.paint,
          bits(w.a),
          bits(w.b),
          bits(w.c),
          bits(w.d),
          bits(w.tx),
          bits(w.ty),
          bits(st.alpha),
          bits(st.scale),
          bits(v.a),
          bits(v.b),
          bits(v.c),
          bits(v.d),
          bits(v.tx),
          bits(v.ty),
          uint64_t(clipped_),
          clipped_ ? uint64_t(uint32_t(clip_.x)) << 32 | uint32_t(clip_.y) : 0,
          clipped_ ? uint64_t(uint32_t(clip_.w)) << 32 | uint32_t(clip_.h) : 0};
}

// The cheapest replay: the nth shape of this frame is compared with the nth of the last, without
// building a key. On failure nothing is pushed, so the caller can go on to replayShape for the
// same position. A shape added or removed earlier in the frame shifts the positions after it, and
// those then usually miss here.
bool Canvas::replaySameShape(const ShapeStamp& stamp) {
  // A paint of 0 marks a shape that cannot be recognised this way. It also keeps real stamps apart
  // from the all-zero Seen that replayShape stores when it gets no stamp.
  if (!recording_ || stamp.paint == 0) return false;
  const size_t at = theseShapes_.size();
  if (at >= lastShapes_.size() || !lastShapes_[at]) return false;
  Seen now = seen(stamp);
  if (now != lastSeen_[at]) return false;
  auto* kept = lastShapes_[at];
  shapes_.use(*kept, frame_);
  theseShapes_.push_back(kept);
  theseSeen_.push_back(now);
  recording_->insert(recording_->end(), kept->value.begin(), kept->value.end());
  return true;
}

// While recording, a call pushes one entry to both lists, even when nothing is found, so that
// positions stay in step. False means that the caller has to draw the shape and then pass the
// completed key to keepShape.
bool Canvas::replayShape(std::string& key, const ShapeStamp* stamp) {
  if (!recording_) return false;
  completeShapeKey(key);
  theseSeen_.push_back(stamp ? seen(*stamp) : Seen{});
  const size_t at = theseShapes_.size();
  auto* kept = at < lastShapes_.size() ? lastShapes_[at] : nullptr;
  // The entry from the same position in the last frame is tried first; when its key matches, one
  // string comparison replaces the lookup.
  if (kept && *static_cast<const std::string*>(kept->key) == key)
    shapes_.use(*kept, frame_);
  else
    kept = shapes_.findEntry(key, frame_);
  theseShapes_.push_back(kept);
  if (!kept) return false;
  recording_->insert(recording_->end(), kept->value.begin(), kept->value.end());
  return true;
}

// `from` is the length of the recording before the shape was drawn; what was appended since is
// kept under the key. A shape that drew nothing is kept as an empty list and later replays as
// nothing.
void Canvas::keepShape(const std::string& key, size_t from) {
  if (!recording_ || from > recording_->size()) return;
  std::vector<DrawItem> items(recording_->begin() + long(from), recording_->end());
  size_t bytes = sizeof(Kept<std::vector<DrawItem>>) + 2 * key.size();
  for (const DrawItem& it : items)
    bytes += sizeof(DrawItem) + it.vertices().size() * sizeof(SDL_Vertex) + it.indices().size() * sizeof(int);
  shapes_.add(key, std::move(items), bytes, frame_);
  // Fills the null that replayShape left for this shape, so that the next frame can match it by
  // position. It assumes the last entry is this shape's: asking for another shape between the two
  // calls would fill the wrong place.
  if (!theseShapes_.empty() && !theseShapes_.back()) theseShapes_.back() = shapes_.findEntry(key, frame_);
}

// Vertex i is point i moved by the view, so the indices found for the untransformed points fit the
// transformed vertices too.
void Canvas::fillPolygon(const std::vector<Point>& pts, uint32_t rgb, double alpha) {
  if (pts.size() < 3 || alpha <= 0) return;
  DrawGeometry g;
  g.vertices.resize(pts.size());
  SDL_Color c = toColour(rgb, alpha);
  for (size_t i = 0; i < pts.size(); ++i) {
    Point p = view_.apply(pts[i]);
    g.vertices[i] = {{float(p.x), float(p.y)}, c, {0, 0}};
  }
  g.indices = triangles(pts);
  if (g.indices.empty()) return;
  submit(std::move(g));
}

// As fillPolygon, but with a colour for each point, which the renderer blends across the
// triangles. A colour list of another length draws nothing.
void Canvas::fillShadedPolygon(const std::vector<Point>& pts, const std::vector<uint32_t>& rgb,
                               double alpha) {
  if (pts.size() < 3 || rgb.size() != pts.size() || alpha <= 0) return;
  DrawGeometry g;
  g.vertices.resize(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    Point p = view_.apply(pts[i]);
    g.vertices[i] = {{float(p.x), float(p.y)}, toColour(rgb[i], alpha), {0, 0}};
  }
  g.indices = triangles(pts);
  if (g.indices.empty()) return;
  submit(std::move(g));
}

// Builds one quad per edge, the edge from the last point back to the first included. The offsets
// are made before the view is applied, so the width scales with the view. Repeated points make
// edges without length, which are skipped because they have no direction to divide by.
void Canvas::strokePolygon(const std::vector<Point>& pts, uint32_t rgb, double alpha, double width) {
  if (pts.size() < 2 || alpha <= 0 || width <= 0) return;
  SDL_Color c = toColour(rgb, alpha);
  DrawGeometry g;
  std::vector<SDL_Vertex>& v = g.vertices;
  std::vector<int>& idx = g.indices;
  double half = width / 2;
  v.reserve(pts.size() * 4);
  idx.reserve(pts.size() * 6);
  for (size_t i = 0; i < pts.size(); ++i) {
    Point a = pts[i], b = pts[(i + 1) % pts.size()];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // For the edge (0,0) to (10,0) with width 2, u is (1,0) and n is (0,1), so the quad spans x
    // from -1 to 11 and y from -1 to 1.
    if (len == 0) continue;
    // Extend each segment by half the width so corners are closed.
    double ux = dx / len * half, uy = dy / len * half, nx = -uy, ny = ux;
    Point q[4] = {{a.x - ux + nx, a.y - uy + ny},
                  {b.x + ux + nx, b.y + uy + ny},
                  {b.x + ux - nx, b.y + uy - ny},
                  {a.x - ux - nx, a.y - uy - ny}};
    int base = int(v.size());
    for (Point p : q) {
      Point w = view_.apply(p);
      v.push_back({{float(w.x), float(w.y)}, c, {0, 0}});
    }
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (idx.empty()) return;
  submit(std::move(g));
}

namespace {
// Face indices: the four scripts, then each fallback twice, left to right and right to left (for
// Arabic, which the shaper must be told).
constexpr int SCRIPT_FACES = 4;
// Fallback 0 has the faces 4 and 5, fallback 1 has 6 and 7, the odd one being right to left.
// Canvas::face undoes it by halving: (7 - 4) / 2 = 1.
int fallbackFace(size_t k, bool rtl) {
  return SCRIPT_FACES + 2 * static_cast<int>(k) + (rtl ? 1 : 0);
}
bool rightToLeft(int face) {
  return face == static_cast<int>(Script::Arabic) || (face >= SCRIPT_FACES && (face - SCRIPT_FACES) % 2 == 1);
}
}  // namespace

// Below SCRIPT_FACES the index is the Script value itself, so a script added to the enum must be
// matched by a change of that constant, or it would collide with the first fallback.
const FontFiles::Face& Canvas::face(int index) const {
  if (index < SCRIPT_FACES) return files_.forScript(static_cast<Script>(index));
  return files_.fallbacks[static_cast<size_t>((index - SCRIPT_FACES) / 2)];
}

// The entry is made before the file is opened, so a file that could not be mapped stays as an
// empty entry and is not tried again. On Windows the result is null, and openFont then opens the
// file by its path.
const Canvas::MappedFile* Canvas::mapped(const std::string& file) {
  auto [it, added] = mappedFiles_.try_emplace(file);
  MappedFile& m = it->second;
#ifndef _WIN32
  // Mapped read-only from the file: the pages are the system's file cache, so only those the
  // glyphs drawn touch take memory, and the system may drop them again.
  if (added) {
    int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // The upper limit is there because openFont hands the size to SDL as an int.
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX) {
      void* p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) m = {p, size_t(st.st_size)};
    }
    // A mapping outlives its descriptor, so the file can be closed right away.
    if (fd >= 0) close(fd);
  }
#else
  (void)added;
#endif
  return m.data ? &m : nullptr;
}

TTF_Font* Canvas::openFont(int faceIndex, int px) {
  const FontFiles::Face& fc = face(faceIndex);
  TTF_Font* f = nullptr;
  // The 1 lets the font close the SDL stream along with itself; the bytes beneath stay with the
  // canvas and must outlast the font.
  if (const MappedFile* m = fc.file.empty() ? nullptr : mapped(fc.file))
    f = TTF_OpenFontIndexRW(SDL_RWFromConstMem(m->data, int(m->size)), 1, px, fc.index);
  else if (!fc.file.empty())
    f = TTF_OpenFontIndex(fc.file.c_str(), px, fc.index);
  if (f && rightToLeft(faceIndex)) {
    // Joined letter forms and right-to-left order come from the shaper.
    if (TTF_SetFontDirection(f, TTF_DIRECTION_RTL) != 0 || TTF_SetFontScriptName(f, "Arab") != 0)
      log::warn("the font engine cannot shape Arabic here; it is drawn unjoined");
  }
  return f;
}

// Fonts are kept per face and pixel size until the destructor; endFrame does not trim them, so the
// number of sizes asked for bounds their number.
TTF_Font* Canvas::font(int faceIndex, int px) {
  auto key = std::pair{faceIndex, px};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = openFont(faceIndex, px);
  fonts_[key] = f;  // a failed size stays null and is not retried
  return f;
}

// Opens a face in the glyph store on first use and is cheap once it is open, so callers test it
// before each use of the store. It fails when the face has no file or the file could not be
// mapped.
bool Canvas::storeFace(int faceIndex) {
  if (glyphs_.hasFace(faceIndex)) return true;
  const FontFiles::Face& fc = face(faceIndex);
  const MappedFile* m = fc.file.empty() ? nullptr : mapped(fc.file);
  return m && glyphs_.open(faceIndex, m->data, m->size, fc.index, rightToLeft(faceIndex));
}

// Blanks and line breaks need no glyph and are skipped. When the face cannot be opened, the other
// characters are all reported, so faceFor passes over it. A character that occurs twice is listed
// twice.
std::vector<uint32_t> Canvas::lacking(int faceIndex, const std::string& text) {
  const bool open = ttfStarted_ && storeFace(faceIndex);
  std::vector<uint32_t> missing;
  for (size_t i = 0; i < text.size();) {
    uint32_t c = nextCodePoint(text, i);
    if (c == ' ' || c == '\n') continue;
    if (!open || !glyphs_.provides(faceIndex, c)) missing.push_back(c);
  }
  return missing;
}

// A text is set in one face throughout, not mixed from several. The script's own face wins if it
// has every character, then the first fallback that does. When none is complete the own face is
// used after all, and missingGlyphs names what it lacks.
int Canvas::faceFor(const std::string& text) {
  const Script script = scriptOf(text);
  const int own = static_cast<int>(script);
  // Every font of the game has the ASCII letters and signs.
  if (!ttfStarted_ || std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
    return own;
  if (lacking(own, text).empty()) return own;
  for (size_t k = 0; k < files_.fallbacks.size(); ++k) {
    const int fb = fallbackFace(k, script == Script::Arabic);
    if (lacking(fb, text).empty()) return fb;
  }
  return own;
}

std::vector<uint32_t> Canvas::missingGlyphs(const std::string& text) {
  return lacking(faceFor(text), text);
}

// The first line takes the full height and each further one a line skip: height 20 and skip 24
// make 68 for three lines. -1 says that the face cannot be used at this size.
int Canvas::linesHeight(int faceIndex, int px, int lines) {
  if (libraryText_) {
    TTF_Font* f = font(faceIndex, px);
    return f ? TTF_FontHeight(f) + (lines - 1) * TTF_FontLineSkip(f) : -1;
  }
  const GlyphStore::Metrics* m = storeFace(faceIndex) ? glyphs_.metrics(faceIndex, px) : nullptr;
  return m ? m->height + (lines - 1) * m->lineSkip : -1;
}

// The colour is part of the key because it is painted into the picture, while alpha is left to the
// vertices, so a fading text needs only one texture. A text that failed to render is found here
// with a null texture and not rendered again.
const Canvas::TextPic* Canvas::textPicture(const std::string& text, int faceIndex, int px, uint32_t rgb,
                                           int wrap, Align align) {
  TextKey key{text, px, rgb, wrap, int(align), faceIndex};
  if (const TextPic* kept = texts_.find(key, frame_)) return kept->tex ? kept : nullptr;
  return keepPicture(key);
}

// The id is a digest of the key and not of the texture's address, so a text rendered again after
// being trimmed keeps its id, and with it the digests that submit computes.
const Canvas::TextPic* Canvas::keepPicture(const TextKey& key) {
  TextPic pic;
  Digest id;
  id.bytes(key.text.data(), key.text.size());
  for (int k : {key.face, key.size, int(key.rgb), key.wrap, key.align}) id.bytes(&k, sizeof k);
  pic.id = id.value;
  SDL_Surface* s = nullptr;
  if (!libraryText_) {
    // The lines are broken at '\n' already, between words.
    if (storeFace(key.face))
      s = glyphs_.render(key.face, key.size, key.text, key.rgb, key.wrap > 0 ? key.align : 0);
  } else if (TTF_Font* f = font(key.face, key.size)) {
    if (key.wrap > 0) {
      TTF_SetFontWrappedAlign(f, key.align == int(Align::Center)  ? TTF_WRAPPED_ALIGN_CENTER
                                 : key.align == int(Align::Right) ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
      // A wrap length of 0 breaks the lines at '\n' only: they were broken between words already.
      s = TTF_RenderUTF8_Blended_Wrapped(f, key.text.c_str(), toColour(key.rgb, 1), 0);
    } else {
      s = TTF_RenderUTF8_Blended(f, key.text.c_str(), toColour(key.rgb, 1));
    }
  }
  if (s) {
    pic.tex = SDL_CreateTextureFromSurface(renderer_, s);
    pic.w = s->w;
    pic.h = s->h;
    SDL_FreeSurface(s);
    if (pic.tex) SDL_SetTextureBlendMode(pic.tex, SDL_BLENDMODE_BLEND);
  }
  const size_t bytes =
      sizeof(TextKey) + key.text.size() + sizeof(TextPic) + size_t(pic.w) * size_t(pic.h) * 4;
  const TextPic& stored = texts_.add(key, pic, bytes, frame_);
  return stored.tex ? &stored : nullptr;
}

// A failed measurement is kept as -1, like any other width, so it is not repeated while the entry
// lasts.
int Canvas::lineWidth(const std::string& text, int faceIndex, int px) {
  LineKey key{text, px, faceIndex};
  if (const int* kept = widths_.find(key, frame_)) return *kept;
  int w = -1, h = 0;
  if (!libraryText_) {
    w = storeFace(faceIndex) ? glyphs_.width(faceIndex, px, text) : -1;
  } else if (TTF_Font* f = font(faceIndex, px); !f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) {
    w = -1;
  }
  widths_.add(key, w, sizeof(Kept<int>) + sizeof(LineKey) + text.size(), frame_);
  return w;
}

// The first size at which the whole text fits is taken. With size 20 and floor 12 the sizes tried
// are 20, 18, 16, 15, 13 and 12. The result at the floor is returned even if it does not fit, with
// `fits` false. The reference points into the cache, so layoutText copies what it needs.
const Canvas::Fit& Canvas::fit(const FitKey& key) {
  if (const Fit* kept = fits_.find(key, frame_)) return *kept;
  const bool rtl = rightToLeft(key.face);
  Fit out;
  // From the text's own size down by steps, each tried whole: wrapped between words, the lines
  // must lie within the box; the least size allowed is taken when none does.
  for (double shrink = 1;; shrink *= 0.9) {
    const int px = std::max(key.floor, static_cast<int>(std::lround(key.size * shrink)));
    const int height = linesHeight(key.face, px, 1);
    if (height < 0) break;
    // Right-to-left lines are measured in the reordered form in which drawText renders them; the
    // lines kept in the fit stay in their original order.
    auto width = [&](const std::string& line) {
      return lineWidth(rtl ? forRightToLeftShaper(line) : line, key.face, px);
    };
    Fit here;
    here.px = px;
    // A box side of 0 or less sets no limit; for the width, 1e9 stands in so that only the text's
    // own breaks split it.
    here.lines = breakLines(key.text, key.boxW > 0 ? key.boxW : 1e9, width);
    for (const std::string& line : here.lines) here.w = std::max(here.w, width(line));
    const int n = int(here.lines.size());
    here.h = linesHeight(key.face, px, n);
    here.fits = (key.boxW <= 0 || here.w <= key.boxW) && (key.boxH <= 0 || here.h <= key.boxH * TextDef::HEIGHT_SLACK);
    out = std::move(here);
    if (out.fits || px <= key.floor) break;
  }
  const size_t bytes = sizeof(Kept<Fit>) + sizeof(FitKey) + 2 * key.text.size() + 32 * out.lines.size();
  return fits_.add(key, std::move(out), bytes, frame_);
}

// Chooses face, size and line breaks in output pixels and returns the block in local units. An
// empty layout comes back when there is no font, no text, or a matrix that flattens everything to
// nothing.
Canvas::TextLayout Canvas::layoutText(const std::string& text, double size, Align align, double w, double h,
                                      const Matrix& m) {
  TextLayout out;
  if (!fontOk_ || text.empty() || size <= 0) return out;
  const Matrix full = view_ * m;
  // The square root of the area factor: doubling both sides gives a determinant of 4 and a scale
  // of 2. Rotation does not change it, and mirroring only flips the sign that fabs removes.
  const double scale = std::sqrt(std::fabs(full.determinant()));
  if (scale <= 0 || !std::isfinite(scale)) return out;
  // Left means the side where reading starts, so Arabic goes to the right; Center and Right are
  // taken as given.
  if (scriptOf(text) == Script::Arabic && align == Align::Left) align = Align::Right;
  const int faceIndex = faceFor(text);
  const double stage = std::sqrt(std::fabs(view_.determinant()));
  const int own = std::clamp(static_cast<int>(std::lround(size * scale)), 1, 256);
  // The floor is the larger of an absolute minimum, scaled by the view, and a share of the text's
  // own size. It is capped at the own size, so text set smaller than the minimum is not enlarged.
  const int floor = std::min(own, std::max(static_cast<int>(std::lround(MIN_TEXT_SIZE * stage)),
                                           static_cast<int>(std::lround(MIN_TEXT_SHARE * own))));
  // Box sides are rounded to whole pixels, so that tiny differences in the matrix still find the
  // same kept fit.
  const FitKey key{text,
                   own,
                   static_cast<int>(std::floor(w * scale + 0.5)),
                   static_cast<int>(std::floor(h * scale + 0.5)),
                   faceIndex,
                   floor};
  const Fit& f = fit(key);
  if (f.px <= 0) return out;
  out.px = f.px;
  out.scale = scale;
  out.lines = f.lines;
  out.fits = f.fits;
  out.align = align;
  out.face = faceIndex;
  // The picture is set at output resolution; back in local units it spans 1/scale per pixel.
  const double tw = f.w / scale, th = f.h / scale;
  double x0 = 0;
  if (align == Align::Center) x0 = (w - tw) / 2;
  if (align == Align::Right) x0 = w - tw;
  out.block = {x0, (h - th) / 2, tw, th};
  return out;
}

// Lays the text out, gets one picture for all its lines and draws that as a quad through the full
// matrix, so turned text is a turned picture and not set anew.
void Canvas::drawText(const std::string& text, double size, uint32_t rgb, double alpha, Align align, double w,
                      double h, const Matrix& m) {
  if (alpha <= 0) return;
  const TextLayout layout = layoutText(text, size, align, w, h, m);
  if (layout.px <= 0) return;
  // Numbers and Latin words inside right-to-left text still read left to right.
  const bool rtl = rightToLeft(layout.face);
  std::string lines;
  for (const std::string& line : layout.lines) {
    // Compares addresses, not contents, so a later line that repeats the first one's words still
    // gets its line break.
    if (&line != &layout.lines.front()) lines += '\n';
    lines += rtl ? forRightToLeftShaper(line) : line;
  }
  const TextPic* pic =
      textPicture(lines, layout.face, layout.px, rgb, layout.lines.size() > 1 ? 1 : 0, layout.align);
  if (!pic) return;
  // Drawn where the layout set the block, at the picture's own size (within a pixel of it).
  const Rect& b = layout.block;
  // The picture's real size may differ slightly from the measured block, so it is aligned once
  // more within the block; stretching it to fit would blur the letters.
  const double tw = pic->w / layout.scale, th = pic->h / layout.scale;
  double x0 = b.x;
  if (layout.align == Align::Center) x0 = b.x + (b.w - tw) / 2;
  if (layout.align == Align::Right) x0 = b.right() - tw;
  const double y0 = b.y + (b.h - th) / 2;
  const Matrix full = view_ * m;
  Point q[4] = {{x0, y0}, {x0 + tw, y0}, {x0 + tw, y0 + th}, {x0, y0 + th}};
  float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // White leaves the colour already painted into the texture unchanged, and the vertex alpha alone
  // fades it.
  SDL_Color c = toColour(0xFFFFFF, alpha);
  DrawGeometry g;
  g.vertices.resize(4);
  for (int i = 0; i < 4; ++i) {
    Point p = full.apply(q[i]);
    g.vertices[i] = {{float(p.x), float(p.y)}, c, {uv[i][0], uv[i][1]}};
  }
  g.indices = {0, 1, 2, 0, 2, 3};
  submit(std::move(g), pic->tex, pic->id);
}

// The pointer is nulled because the entry can stay in the cache until a new picture is stored
// under its key.
void Canvas::dropPicture(PictureTexture& p) {
  if (p.tex) SDL_DestroyTexture(p.tex);
  p.tex = nullptr;
}

namespace {
// The same shared block is equal at once; the bytes are compared only between two different
// blocks. Two nulls are equal, a null and a block are not.
bool sameBytes(const std::shared_ptr<const std::string>& a, const std::shared_ptr<const std::string>& b) {
  return a == b || (a && b && *a == *b);
}
}  // namespace

// Returns a new ARGB surface that the caller must free, or null after logging why. A decoded size
// other than the declared one is refused, because the declared size is what the cache accounting
// and the choice of copies go by.
SDL_Surface* Canvas::decodePicture(const PictureDef& picture) {
  const std::string what = "picture '" + picture.name + "' of " + picture.package;
  const std::string empty;
  const std::string& bytes = picture.bytes ? *picture.bytes : empty;
  // Read as the format the package names, never guessed from the bytes.
  const char* type = picture.format == PictureDef::Format::Png    ? "PNG"
                     : picture.format == PictureDef::Format::Jpeg ? "JPG"
                                                                  : "WEBP";
  ++decodes_;
  SDL_Surface* decoded = nullptr;
  if (!bytes.empty() && bytes.size() < size_t(INT32_MAX))
    decoded = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, type);
  SDL_Surface* out = nullptr;
  if (!decoded) {
    log::warn(what + " does not decode: " + IMG_GetError());
  } else if (decoded->w != picture.width || decoded->h != picture.height) {
    log::warn(what + " decodes to " + std::to_string(decoded->w) + "x" + std::to_string(decoded->h) +
              ", not the " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
              " its header declares");
  } else if (!(out = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0))) {
    log::warn(what + ": " + SDL_GetError());
  }
  if (decoded) SDL_FreeSurface(decoded);
  return out;
}

// The key's size of 0 by 0 marks the picture as decoded; copies have sides of at least 1, so the
// two cannot clash. A picture that fails is kept with a null texture and not decoded again while
// its bytes stay the same, so callers must test tex.
const Canvas::PictureTexture& Canvas::pictureTexture(const PictureDef& picture) {
  const PictureKey key{picture.package, picture.name, 0, 0};
  if (Kept<PictureTexture>* kept = pictures_.findEntry(key, frame_)) {
    if (sameBytes(kept->value.bytes, picture.bytes)) return kept->value;
    // The same name has come with other bytes: the old texture goes before the new one is stored.
    // Since the bytes also enter the id, items drawn from the new picture get other digests.
    dropPicture(kept->value);
  }
  PictureTexture out;
  out.bytes = picture.bytes;
  Digest id;
  id.bytes(picture.package.data(), picture.package.size());
  id.bytes(picture.name.data(), picture.name.size());
  if (picture.bytes) id.bytes(picture.bytes->data(), picture.bytes->size());
  out.id = id.value;
  // Only the texture is kept (the decoded pixels would be a second copy): a copy of another
  // size decodes the picture again, once.
  if (SDL_Surface* pixels = decodePicture(picture)) {
    out.tex = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!out.tex)
      log::warn("picture '" + picture.name + "' of " + picture.package + ": no texture: " + SDL_GetError());
    SDL_FreeSurface(pixels);
  }
  if (out.tex) SDL_SetTextureBlendMode(out.tex, SDL_BLENDMODE_BLEND);
  const size_t size =
      sizeof(PictureTexture) + size_t(std::max(0, picture.width)) * size_t(std::max(0, picture.height)) * 4;
  return pictures_.add(key, std::move(out), size, frame_);
}

// Gives a copy scaled to exactly w by h pixels, or null, upon which drawPicture maps the original
// onto the corners. The original is fetched first, so a picture that does not decode ends here,
// and a request for its own size needs no second texture.
const Canvas::PictureTexture* Canvas::sizedPicture(const PictureDef& picture, int w, int h) {
  const PictureKey key{picture.package, picture.name, w, h};
  if (Kept<PictureTexture>* kept = pictures_.findEntry(key, frame_)) {
    if (sameBytes(kept->value.bytes, picture.bytes)) return kept->value.tex ? &kept->value : nullptr;
    dropPicture(kept->value);
  }
  const PictureTexture& original = pictureTexture(picture);
  if (!original.tex) return nullptr;
  if (w == picture.width && h == picture.height) return &original;
  // Copies past what is kept are not made (a package's faces could ask for any number of large
  // sizes within one frame): the picture is then mapped onto its corners as a turned one is.
  const size_t size = sizeof(PictureTexture) + size_t(w) * size_t(h) * 4;
  if (pictures_.bytes() + size > KEPT_PICTURE_BYTES) return nullptr;
  PictureTexture out;
  out.bytes = picture.bytes;
  Digest id;
  id.bytes(&original.id, sizeof original.id);
  id.bytes(&w, sizeof w);
  id.bytes(&h, sizeof h);
  out.id = id.value;
  SDL_Surface* pixels = decodePicture(picture);
  SDL_Surface* scaled =
      pixels ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  // SDL's linear stretch works between 32-bit surfaces of one format, which is why decodePicture
  // converts to the format used for the copy.
  if (scaled && SDL_SoftStretchLinear(pixels, nullptr, scaled, nullptr) == 0)
    out.tex = SDL_CreateTextureFromSurface(renderer_, scaled);
  else if (pixels)
    log::warn("picture '" + picture.name + "' of " + picture.package + " not scaled: " + SDL_GetError());
  if (scaled) SDL_FreeSurface(scaled);
  if (pixels) SDL_FreeSurface(pixels);
  if (out.tex) SDL_SetTextureBlendMode(out.tex, SDL_BLENDMODE_BLEND);
  const PictureTexture& stored = pictures_.add(key, std::move(out), size, frame_);
  return stored.tex ? &stored : nullptr;
}

// Decodes and uploads at the picture's own size ahead of time, so the first draw finds it in the
// cache; false means that there is no texture to draw.
bool Canvas::preparePicture(const PictureDef& picture) {
  return pictureTexture(picture).tex != nullptr;
}

void Canvas::drawPicture(const PictureDef& picture, double w, double h, const Matrix& m, double alpha,
                         double keep) {
  if (alpha <= 0 || w <= 0 || h <= 0) return;
  const Matrix full = view_ * m;
  Point q[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  const PictureTexture* pic = nullptr;
  // Upright: a copy at its size on the output, drawn one to one from its first corner. Turned,
  // or past any sensible size, the decoded picture mapped onto the corners.
  const double outW = std::fabs(full.a) * w, outH = std::fabs(full.d) * h;
  const bool upright = full.b == 0 && full.c == 0;
  // Sides from half a pixel up round to at least 1, so a copy has no empty side. A picture 100
  // wide under a = 1.5 gets a copy 150 pixels wide.
  const bool copied =
      upright && outW >= 0.5 && outH >= 0.5 && outW <= MAX_PICTURE_SIDE && outH <= MAX_PICTURE_SIDE;
  const int pw = copied ? int(std::lround(outW)) : 0, ph = copied ? int(std::lround(outH)) : 0;
  if (copied) pic = sizedPicture(picture, pw, ph);
  if (pic) {
    const Point at = full.apply({0, 0});
    // A mirrored picture runs backwards from its first corner; the copy itself is not mirrored,
    // only the corners it is laid on.
    const double dx = full.a < 0 ? -pw : pw, dy = full.d < 0 ? -ph : ph;
    q[0] = at, q[1] = {at.x + dx, at.y}, q[2] = {at.x + dx, at.y + dy}, q[3] = {at.x, at.y + dy};
  } else {
    pic = &pictureTexture(picture);
    if (!pic->tex) return;
    for (Point& p : q) p = full.apply(p);
  }
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The picture's colours scaled by the vertices' (white: as painted).
  const uint8_t grey = uint8_t(std::lround(255 * std::clamp(keep, 0.0, 1.0)));
  const SDL_Color c = toColour(uint32_t(grey) << 16 | uint32_t(grey) << 8 | grey, std::min(alpha, 1.0));
  DrawGeometry g;
  g.vertices.resize(4);
  for (int i = 0; i < 4; ++i) g.vertices[i] = {{float(q[i].x), float(q[i].y)}, c, {uv[i][0], uv[i][1]}};
  g.indices = {0, 1, 2, 0, 2, 3};
  submit(std::move(g), pic->tex, pic->id);
}

Canvas::Align toAlign(TextDef::Align a) {
  switch (a) {
    case TextDef::Align::Center:
      return Canvas::Align::Center;
    case TextDef::Align::Right:
      return Canvas::Align::Right;
    default:
      return Canvas::Align::Left;
  }
}

void Canvas::endFrame() {
  texts_.trim(frame_, KEPT_TEXT_BYTES, [](TextPic& p) { SDL_DestroyTexture(p.tex); });
  pictures_.trim(frame_, KEPT_PICTURE_BYTES, dropPicture);
  widths_.trim(frame_, KEPT_WIDTH_BYTES, [](int&) {});
  fits_.trim(frame_, KEPT_FIT_BYTES, [](Fit&) {});
  triangles_.trim(frame_, KEPT_TRIANGLE_BYTES, [](Triangulated&) {});
  // The count before trimming shows whether entries were removed. lastShapes_ holds bare pointers
  // into this cache, so after a removal the whole list is dropped and the next frame finds its
  // shapes by key.
  const size_t shapes = shapes_.size();
  shapes_.trim(frame_, KEPT_SHAPE_ITEM_BYTES, [](std::vector<DrawItem>&) {});
  // Swapped and then cleared, so both lists keep their memory from frame to frame.
  lastShapes_.swap(theseShapes_);
  theseShapes_.clear();
  lastSeen_.swap(theseSeen_);
  theseSeen_.clear();
  if (shapes_.size() != shapes) lastShapes_.clear();
  ++frame_;
}

}  // namespace platform
