#include "platform/sdl/stage_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/core/clip.h"
#include "platform/core/draw_walk.h"
#include "platform/core/log.h"
#include "platform/sdl/geometry_fill.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/png_writer.h"

namespace platform {

namespace {

constexpr double CAPTION_SIZE = 9;
constexpr uint32_t CAPTION_COLOUR = 0xE8E8E8;

// Quarter circles at the corners of a w x h box, `segments` steps each.
std::vector<Point> roundedBox(double w, double h, double r, int segments) {
  r = std::min({r, w / 2, h / 2});
  std::vector<Point> pts;
  const Point centres[4] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= segments; ++i) {
      double t = M_PI / 2 * (c - 1) + M_PI / 2 * i / segments;
      pts.push_back({centres[c].x + r * std::cos(t), centres[c].y + r * std::sin(t)});
    }
  return pts;
}

std::vector<Point> localOutline(const ShapeDef& def, double pixelsPerUnit) {
  std::vector<Point> local;
  switch (def.kind) {
    case ShapeDef::Kind::Picture:
    case ShapeDef::Kind::Rect:
      if (def.radius > 0)
        return roundedBox(def.w, def.h, def.radius, std::clamp(int(def.radius * pixelsPerUnit / 3), 2, 12));
      local = {{0, 0}, {def.w, 0}, {def.w, def.h}, {0, def.h}};
      break;
    case ShapeDef::Kind::Ellipse: {
      double rx = def.w / 2, ry = def.h / 2;
      int n = std::clamp(static_cast<int>(std::max(rx, ry) * pixelsPerUnit * 1.5), 24, 128);
      for (int i = 0; i < n; ++i) {
        double t = 2 * M_PI * i / n;
        local.push_back({rx + rx * std::cos(t), ry + ry * std::sin(t)});
      }
      break;
    }
    case ShapeDef::Kind::Polygon:
      for (auto& [x, y] : def.points) local.push_back({x, y});
      break;
  }
  return local;
}

uint32_t mix(uint32_t a, uint32_t b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    out |= uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

// `rgb` with each channel kept at `keep` of itself: under a veil (DisplayObject::veil).
uint32_t darkened(uint32_t rgb, double keep) {
  return keep >= 1 ? rgb : mix(0x000000, rgb, keep);
}

// Vertex colours of a shaded fill: `fill` at the shape's top, `shadeTo` at its bottom.
std::vector<uint32_t> shadeColours(const ShapeDef& def, const std::vector<Point>& local) {
  double top = local.front().y, bottom = top;
  for (Point p : local) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<uint32_t> out;
  out.reserve(local.size());
  for (Point p : local)
    out.push_back(mix(def.fill, *def.shadeTo, bottom > top ? (p.y - top) / (bottom - top) : 0));
  return out;
}

// Each point moved `by` stage units away from the outline's centre (towards it when negative).
std::vector<Point> offsetOutline(const std::vector<Point>& pts, double by) {
  Point c;
  for (Point p : pts) {
    c.x += p.x / pts.size();
    c.y += p.y / pts.size();
  }
  std::vector<Point> out;
  out.reserve(pts.size());
  for (Point p : pts) {
    double dx = p.x - c.x, dy = p.y - c.y, len = std::hypot(dx, dy);
    if (len == 0) {
      out.push_back(p);
      continue;
    }
    double k = std::max(0.0, len + by) / len;
    out.push_back({c.x + dx * k, c.y + dy * k});
  }
  return out;
}

std::vector<Point> boxPoints(const Rect& r) {
  return {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
}

bool showsFrameNumber(const DisplayObject& obj) {
  const Clip* c = obj.asClip();
  return c && c->symbol() && c->symbol()->frameText == SymbolDef::FrameText::Number;
}

class Painter : public DrawVisitor {
 public:
  Painter(Canvas& c, bool captions, double outputScale, SDL_Rect stageClip)
      : canvas_(c), captions_(captions), scale_(outputScale), stageClip_(stageClip) {}

  void beginObject(const DisplayObject& obj, const Matrix& world, double) override {
    if (!obj.glows().empty()) glowing_.push_back(&obj);
    if (obj.veil() > 0) {
      veils_.push_back({&obj, keep_});
      keep_ *= 1 - obj.veil();
    }
    const Clip* clip = obj.asClip();
    if (clip && clip->symbol() && clip->symbol()->mask && clip->art()) pushMask(obj, world, *clip->art());
  }

  void endObject(const DisplayObject& obj) override {
    if (!glowing_.empty() && glowing_.back() == &obj) glowing_.pop_back();
    if (!veils_.empty() && veils_.back().owner == &obj) {
      keep_ = veils_.back().keep;
      veils_.pop_back();
    }
    if (!masks_.empty() && masks_.back().owner == &obj) {
      masks_.pop_back();
      applyMask();
    }
    const Clip* clip = obj.asClip();
    // The content's top clip sits at the corner and would only add noise.
    bool top = obj.parent() && obj.parent()->parent() == nullptr;
    if (!captions_ || !clip || obj.name().empty() || top) return;
    double alpha = chainAlpha(obj);
    if (alpha <= 0) return;
    Rect b = obj.bounds();
    if (b.empty()) return;
    double w = std::max(b.w - 4, 20.0), h = CAPTION_SIZE + 4;
    // Clips that share a corner (a holder and its first child) stack their names instead of
    // writing them over one another.
    double y = b.y + 1;
    auto taken = [&](double top) {
      return std::any_of(captionSpots_.begin(), captionSpots_.end(), [&](const Rect& r) {
        return r.x < b.x + 2 + w && b.x + 2 < r.right() && r.y < top + h && top < r.bottom();
      });
    };
    for (int tries = 0; tries < 4 && taken(y); ++tries) y += h;
    captionSpots_.push_back({b.x + 2, y, std::min(w, obj.name().size() * CAPTION_SIZE * 0.62), h});
    Matrix at{1, 0, 0, 1, b.x + 2, y};
    Matrix shadow{1, 0, 0, 1, b.x + 3, y + 1};
    canvas_.drawText(obj.name(), CAPTION_SIZE, 0x000000, 0.8, Canvas::Align::Left, w, h, shadow);
    canvas_.drawText(obj.name(), CAPTION_SIZE, CAPTION_COLOUR, 0.9, Canvas::Align::Left, w, h, at);
  }

  void shape(const DisplayObject& obj, const ShapeDef& def, const Matrix& world, double alpha) override {
    if (alpha <= 0) return;
    if (def.kind == ShapeDef::Kind::Picture) {
      // One textured primitive, kept as a texture: nothing to outline, cut or keep here.
      if (def.picture) canvas_.drawPicture(*def.picture.def, def.w, def.h, world, alpha, keep_);
      return;
    }
    // Glows around a shape and a veil over it come from its ancestors, which its stamp does not
    // speak for.
    Canvas::ShapeStamp stamp{glowing_.empty() && keep_ >= 1 ? obj.paintStamp() : 0, world, alpha, scale_};
    if (canvas_.replaySameShape(stamp)) return;
    shapeKey(def, world, alpha);
    if (canvas_.replayShape(key_, &stamp)) return;
    const size_t from = canvas_.recorded();
    paintShape(def, world, alpha);
    canvas_.keepShape(key_, from);
  }

  void paintShape(const ShapeDef& def, const Matrix& world, double alpha) {
    std::vector<Point> local = localOutline(def, std::sqrt(std::fabs(world.determinant())) * scale_);
    if (local.empty()) return;
    std::vector<Point> pts = local;
    for (Point& p : pts) p = world.apply(p);
    bool painted = def.fillAlpha > 0;
    // Glows follow the painted outline: rings pushed outwards under the fill, a band inside over it.
    if (painted)
      for (const DisplayObject* g : glowing_)
        for (const GlowDef& glow : g->glows()) {
          if (glow.inner) continue;
          double reach = std::max(2.0, glow.blur);
          for (int ring = 3; ring >= 1; --ring)
            canvas_.fillPolygon(offsetOutline(pts, reach * ring / 3), darkened(glow.colour, keep_),
                                alpha * glow.alpha * std::min(1.0, glow.strength / 2) * 0.35);
        }
    if (def.shadeTo && painted) {
      std::vector<uint32_t> colours = shadeColours(def, local);
      for (uint32_t& c : colours) c = darkened(c, keep_);
      canvas_.fillShadedPolygon(pts, colours, alpha * def.fillAlpha);
    } else {
      canvas_.fillPolygon(pts, darkened(def.fill, keep_), alpha * def.fillAlpha);
    }
    if (painted)
      for (const DisplayObject* g : glowing_)
        for (const GlowDef& glow : g->glows())
          if (glow.inner)
            canvas_.strokePolygon(offsetOutline(pts, -std::max(1.0, glow.blur / 4)), darkened(glow.colour, keep_),
                                  alpha * glow.alpha, std::max(2.0, glow.blur / 2));
    if (def.lineWidth > 0) {
      double w = def.lineWidth * std::sqrt(std::fabs(world.determinant()));
      canvas_.strokePolygon(pts, darkened(def.line, keep_), alpha, std::max(w, 1.0 / scale_));
    }
  }

  void text(const DisplayObject& obj, const TextDef& def, const Matrix& world, double alpha) override {
    if (alpha <= 0) return;
    // Frame numbers are a debugging aid like the instance names; the player sees the art.
    if (!captions_ && showsFrameNumber(obj)) return;
    const uint32_t colour = darkened(def.colour, keep_);
    canvas_.drawText(def.text, def.size, colour, alpha, toAlign(def.align), def.w, def.h, world);
    // Bold: the same text again a hair to the right.
    if (def.bold)
      canvas_.drawText(def.text, def.size, colour, alpha, toAlign(def.align), def.w, def.h,
                       world * Matrix{1, 0, 0, 1, std::max(0.6, def.size / 18), 0});
  }

 private:
  struct Mask {
    const DisplayObject* owner;
    SDL_Rect rect;
  };
  struct Veil {
    const DisplayObject* owner;
    double keep;  // keep_ outside it
  };
  // The face's box on the output, inside any mask around it.
  void pushMask(const DisplayObject& obj, const Matrix& world, const ShapeDef& face) {
    Rect box = shapeBox(face);
    Matrix out = canvas_.view() * world;
    Point a = out.apply({box.x, box.y}), b = out.apply({box.right(), box.bottom()});
    SDL_Rect r{int(std::floor(std::min(a.x, b.x))), int(std::floor(std::min(a.y, b.y))), 0, 0};
    r.w = int(std::ceil(std::max(a.x, b.x))) - r.x;
    r.h = int(std::ceil(std::max(a.y, b.y))) - r.y;
    SDL_Rect outer = masks_.empty() ? stageClip_ : masks_.back().rect;
    SDL_Rect both{};
    if (!SDL_IntersectRect(&r, &outer, &both)) both = {outer.x, outer.y, 0, 0};
    masks_.push_back({&obj, both});
    applyMask();
  }
  void applyMask() {
    SDL_Rect r = masks_.empty() ? stageClip_ : masks_.back().rect;
    canvas_.setClip(&r);
  }

  // Writes into key_ every byte that decides what paintShape records: the shape, where and how opaque, the
  // output's scale, and the glows around it.
  void shapeKey(const ShapeDef& def, const Matrix& world, double alpha) {
    std::string& k = key_;
    k.clear();
    auto add = [&k](const auto& v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); };
    add(def.kind), add(def.w), add(def.h), add(def.fill), add(def.line), add(def.lineWidth),
        add(def.fillAlpha);
    add(def.radius), add(def.shadeTo.has_value()), add(def.shadeTo.value_or(0));
    add(def.points.size());
    for (const auto& [x, y] : def.points) add(x), add(y);
    add(world.a), add(world.b), add(world.c), add(world.d), add(world.tx), add(world.ty), add(alpha),
        add(scale_), add(keep_);
    for (const DisplayObject* g : glowing_)
      for (const GlowDef& glow : g->glows())
        add(glow.colour), add(glow.alpha), add(glow.blur), add(glow.strength), add(glow.inner);
  }

  static double chainAlpha(const DisplayObject& obj) {
    double a = 1;
    for (const DisplayObject* o = &obj; o; o = o->parent()) a *= o->alpha();
    return a;
  }
  Canvas& canvas_;
  bool captions_;
  double scale_;
  std::vector<const DisplayObject*> glowing_;
  std::vector<Veil> veils_;
  double keep_ = 1;  // the share of its colours a primitive keeps under the veils around it
  SDL_Rect stageClip_;
  std::vector<Mask> masks_;
  std::vector<Rect> captionSpots_;  // names drawn so far this frame
  std::string key_;                 // the shape's key, written anew for each (its room kept)
};

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, std::string fontFile, bool retained)
    : canvas_(renderer, std::move(fontFile)), retained_(retained) {}

StageRenderer::~StageRenderer() {
  if (target_) SDL_DestroyTexture(target_);
  if (scratchRenderer_) SDL_DestroyRenderer(scratchRenderer_);
  if (scratch_) SDL_FreeSurface(scratch_);
}

uint64_t StageRenderer::keptKey(const DrawItem& it, const SDL_Rect& output) const {
  // Inside the output (so not cut by it) every coordinate is at least 1, where cutting to whole
  // pixels moves with the shape, and below the rasteriser's limit when the output is; the clip
  // the runs are made in is then the shape's own extent, which moves with it too.
  const bool movable = direct_ && direct_->format->format == SDL_PIXELFORMAT_ARGB8888 && output.w <= 4096 &&
                       output.h <= 4096 && it.extent.x >= output.x && it.extent.y >= output.y &&
                       it.extent.x + it.extent.w <= output.x + output.w &&
                       it.extent.y + it.extent.h <= output.y + output.h;
  // (the two kinds of key are told apart by their lowest bit)
  return movable ? it.shape | 1 : it.content & ~uint64_t(1);
}

namespace {

// A shade kept as runs of one colour can come in runs of a pixel or two (a gradient across the
// row): its pixels are then kept instead, so that a row is copied in one go rather than filled a
// few pixels at a time, where they take at most twice the room of the runs (the kept shapes of a
// level's views must stay within their budget, or its first frames rasterise them again).
void withPixelsWhenShaded(Coverage& cv) {
  const size_t w = size_t(cv.at.w), h = size_t(cv.at.h);
  if (cv.px || h == 0 || cv.runs.size() <= 2 * h || w * h * 4 > 2 * cv.runs.size() * sizeof(Coverage::Run))
    return;
  cv.px.reset(new uint32_t[w * h]);
  std::vector<Coverage::Run> runs;
  runs.reserve(h);
  for (size_t y = 0; y < h; ++y) {
    const size_t begin = runs.size();
    uint32_t* row = cv.px.get() + y * w;
    for (auto [run, last] = cv.row(int(y)); run != last; ++run) {
      fillPixels(row + run->from, run->to - run->from, run->colour);
      if (runs.size() > begin && runs.back().to == run->from)
        runs.back().to = run->to;
      else
        runs.push_back({run->from, run->to, 0});
    }
    cv.rowStart[y] = int(begin);
  }
  cv.rowStart[h] = int(runs.size());
  cv.runs = std::move(runs);
}

}  // namespace

StageRenderer::Placed StageRenderer::pixelsOf(const DrawItem& it, const SDL_Rect& output) {
  const uint64_t key = keptKey(it, output);
  const bool movable = key & 1;
  auto placed = [&](const Coverage* cv) {
    return movable ? Placed{cv, it.extent.x - cv->at.x, it.extent.y - cv->at.y} : Placed{cv, 0, 0};
  };
  if (const Coverage* kept = pixels_.find(key, frame_)) return placed(kept);
  Coverage cover;
  SDL_Rect at{};
  if (!SDL_IntersectRect(&it.extent, &output, &at)) return {};
  // The runs are worked out directly where the renderer's own arithmetic can be followed, else
  // the renderer draws the shape once on a scratch surface.
  const bool own = direct_->format->format == SDL_PIXELFORMAT_ARGB8888 &&
                   fillGeometry(it.vertices().data(), int(it.vertices().size()), it.indices().data(),
                                int(it.indices().size()), at, it.shaded, cover);
  if (!own && !rasterise(it, at, cover)) return {};
  if (own) withPixelsWhenShaded(cover);
  const size_t bytes = sizeof(Coverage) + cover.runs.size() * sizeof(Coverage::Run) +
                       cover.rowStart.size() * sizeof(int) +
                       (cover.px ? size_t(cover.at.w) * size_t(cover.at.h) * 4 : 0);
  return placed(&pixels_.add(key, std::move(cover), bytes, frame_));
}

const Wash* StageRenderer::washOf(const DrawItem& it, const SDL_Rect& output) {
  if (const Wash* kept = washes_.find(it.content, frame_)) return kept;
  Wash wash;
  SDL_Rect at{};
  if (!SDL_IntersectRect(&it.extent, &output, &at) || direct_->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      !washGeometry(it.vertices().data(), int(it.vertices().size()), it.indices().data(),
                    int(it.indices().size()), at, wash))
    return nullptr;
  const size_t bytes =
      sizeof(Wash) + wash.steps.size() * sizeof(Wash::Step) + wash.rowStart.size() * sizeof(int);
  return &washes_.add(it.content, std::move(wash), bytes, frame_);
}

bool StageRenderer::rasterise(const DrawItem& it, const SDL_Rect& at, Coverage& out) {
  const SDL_Rect output{0, 0, direct_->w, direct_->h};
  if (!scratch_ || scratch_->w != output.w || scratch_->h != output.h) {
    if (scratchRenderer_) SDL_DestroyRenderer(scratchRenderer_);
    if (scratch_) SDL_FreeSurface(scratch_);
    scratchRenderer_ = nullptr;
    scratch_ = SDL_CreateRGBSurfaceWithFormat(0, output.w, output.h, 32, direct_->format->format);
    if (scratch_) scratchRenderer_ = SDL_CreateSoftwareRenderer(scratch_);
    if (!scratchRenderer_) return false;
  }
  // The same rasteriser on a clear surface: where the shape reaches, its opaque colour; elsewhere
  // nothing (alpha 0).
  SDL_Renderer* sr = scratchRenderer_;
  SDL_RenderSetClipRect(sr, &at);
  SDL_SetRenderDrawBlendMode(sr, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sr, 0, 0, 0, 0);
  SDL_RenderFillRect(sr, &at);
  SDL_RenderGeometry(sr, nullptr, it.vertices().data(), int(it.vertices().size()), it.indices().data(),
                     int(it.indices().size()));
  SDL_RenderFlush(sr);
  out.at = at;
  out.px.reset(new uint32_t[size_t(at.w) * size_t(at.h)]);
  for (int y = 0; y < at.h; ++y)
    std::memcpy(&out.px[size_t(y) * size_t(at.w)],
                static_cast<const uint8_t*>(scratch_->pixels) + (at.y + y) * scratch_->pitch + at.x * 4,
                size_t(at.w) * 4);
  out.rowStart.assign(size_t(at.h) + 1, 0);
  out.runs.clear();
  for (int y = 0; y < at.h; ++y) {
    const uint32_t* row = &out.px[size_t(y) * size_t(at.w)];
    for (int x = 0; x < at.w;) {
      if (!(row[x] >> 24)) {
        ++x;
        continue;
      }
      int from = x;
      while (x < at.w && (row[x] >> 24)) ++x;
      out.runs.push_back({from, x, 0});
    }
    out.rowStart[size_t(y) + 1] = int(out.runs.size());
  }
  return true;
}

namespace {

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

bool whole(const SDL_FRect& r) {
  return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.w == std::floor(r.w) &&
         r.h == std::floor(r.h) && std::fabs(r.x) < 1e6f && std::fabs(r.y) < 1e6f && r.w < 1e6f && r.h < 1e6f;
}

long area(const SDL_Rect& r) {
  return long(r.w) * r.h;
}

// An opaque shape is rasterised once and then copied, unless a plain fill draws it (a rectangle
// on whole pixels). Small ones too: the renderer's own triangles cost far more than their few
// pixels (on a busy view, 64 knobs and marks of up to 48 triangles each took half of every frame).
bool keepsPixels(const DrawItem& it) {
  return it.opaque && !(it.rect && !it.shaded && whole(it.cover));
}

// Translucent untextured shapes are blended from their kept steps.
bool washes(const DrawItem& it) {
  return !it.opaque && !it.texture;
}

// The areas to redraw, few and not overlapping much: rectangles whose union costs little more
// than the two apart are merged, and past a handful everything becomes one.
std::vector<SDL_Rect> mergeAreas(std::vector<SDL_Rect> rects) {
  constexpr size_t MOST = 8;
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i)
      for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
        SDL_Rect u = unite(rects[i], rects[j]);
        if (overlaps(rects[i], rects[j]) || area(u) <= (area(rects[i]) + area(rects[j])) * 5 / 4) {
          rects[i] = u;
          rects.erase(rects.begin() + long(j));
          merged = true;
        }
      }
  }
  if (rects.size() > MOST) {
    SDL_Rect all = rects[0];
    for (const SDL_Rect& r : rects) all = unite(all, r);
    rects = {all};
  }
  return rects;
}

}  // namespace

std::vector<SDL_Rect> StageRenderer::changedAreas(const std::vector<DrawItem>& now,
                                                  const SDL_Rect& output) const {
  // Items of the last frame by digest, in drawing order. An item drawn again unchanged and in the
  // same order relative to the others leaves its pixels as they are; everything else, gone, new or
  // moved past another, marks its box. (Sorted by digest, then by order: a frame of a drag makes
  // no map of queues, a few allocations each for every item.)
  std::vector<std::pair<uint64_t, size_t>> before(drawn_.size());
  for (size_t i = 0; i < drawn_.size(); ++i) before[i] = {drawn_[i].digest, i};
  std::sort(before.begin(), before.end());
  std::vector<size_t> taken(before.size(), 0);  // at a digest's first entry: how many were matched
  std::vector<char> kept(drawn_.size(), 0);
  std::vector<SDL_Rect> touched;
  long latest = -1;
  for (const DrawItem& item : now) {
    const auto first = std::lower_bound(before.begin(), before.end(), std::make_pair(item.digest, size_t(0)));
    const size_t at = size_t(first - before.begin()), next = at + (first != before.end() ? taken[at] : 0);
    if (next >= before.size() || before[next].first != item.digest) {
      touched.push_back(item.box);
      continue;
    }
    ++taken[at];
    const size_t old = before[next].second;
    kept[old] = 1;
    if (long(old) < latest)
      touched.push_back(item.box);
    else
      latest = long(old);
  }
  for (size_t i = 0; i < drawn_.size(); ++i)
    if (!kept[i]) touched.push_back(drawn_[i].box);
  std::vector<SDL_Rect> inside;
  for (const SDL_Rect& r : touched) {
    SDL_Rect c{};
    if (SDL_IntersectRect(&r, &output, &c)) inside.push_back(c);
  }
  return mergeAreas(std::move(inside));
}

void StageRenderer::paintArea(const std::vector<DrawItem>& items, const SDL_Rect& area,
                              const SDL_Rect& output) {
  SDL_Renderer* r = canvas_.renderer();
  // The topmost opaque rectangle over the whole area hides everything drawn before it.
  size_t start = 0;
  bool covered = false;
  for (size_t i = items.size(); i-- > 0;) {
    const DrawItem& it = items[i];
    if (!it.rect) continue;
    if (it.clipped && !(it.clip.x <= area.x && it.clip.y <= area.y &&
                        it.clip.x + it.clip.w >= area.x + area.w && it.clip.y + it.clip.h >= area.y + area.h))
      continue;
    if (it.cover.x <= float(area.x) && it.cover.y <= float(area.y) &&
        it.cover.x + it.cover.w >= float(area.x + area.w) &&
        it.cover.y + it.cover.h >= float(area.y + area.h)) {
      start = i;
      covered = true;
      break;
    }
  }
  if (!covered) {
    SDL_RenderSetClipRect(r, &area);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderFillRect(r, &area);
  }
  for (size_t i = start; i < items.size(); ++i) {
    const DrawItem& it = items[i];
    if (!overlaps(it.box, area)) continue;
    SDL_Rect clip = area;
    if (it.clipped && !SDL_IntersectRect(&it.clip, &area, &clip)) continue;
    if (direct_ && keepsPixels(it))
      if (const Placed p = (looked_[i] = 1, pixelsOf(it, output)); p.cover) {
        const Coverage& cv = *p.cover;
        const SDL_Rect at{cv.at.x + p.dx, cv.at.y + p.dy, cv.at.w, cv.at.h};
        SDL_Rect d{};
        if (!SDL_IntersectRect(&clip, &at, &d)) continue;
        SDL_RenderFlush(r);  // what lies below is drawn first
        const int left = d.x - at.x, right = left + d.w;
        for (int y = d.y; y < d.y + d.h; ++y) {
          auto* row =
              reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(direct_->pixels) + y * direct_->pitch) + at.x;
          const uint32_t* from = cv.px.get() + size_t(y - at.y) * size_t(at.w);
          for (auto [run, last] = cv.row(y - at.y); run != last; ++run) {
            const int a = std::max(run->from, left), b = std::min(run->to, right);
            if (a >= b) continue;
            if (!cv.px)
              fillPixels(row + a, b - a, run->colour);
            else
              std::memcpy(row + a, from + a, size_t(b - a) * 4);
          }
        }
        continue;
      }
    if (direct_ && washes(it))
      if (const Wash* w = (looked_[i] = 1, washOf(it, output))) {
        SDL_RenderFlush(r);
        blendWash(*w, clip, direct_->pixels, direct_->pitch);
        continue;
      }
    if (direct_ && it.rect && !it.shaded && whole(it.cover)) {
      // A rectangle on whole pixels covers exactly the pixels inside it: a plain fill.
      SDL_Rect inside{int(it.cover.x), int(it.cover.y), int(it.cover.w), int(it.cover.h)}, d{};
      if (!SDL_IntersectRect(&inside, &clip, &d)) continue;
      SDL_RenderFlush(r);
      const SDL_Color& c = it.vertices()[0].color;
      // Plain stores: the surface's own fill streams past the cache, twice as slow for a picture
      // that is read again at once.
      const uint32_t colour = SDL_MapRGBA(direct_->format, c.r, c.g, c.b, c.a);
      for (int y = d.y; y < d.y + d.h; ++y)
        fillPixels(
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(direct_->pixels) + y * direct_->pitch) + d.x,
            d.w, colour);
      continue;
    }
    SDL_RenderSetClipRect(r, &clip);
    // Opaque colour replaces what is below, which is what blending it would give, only sooner.
    if (!it.texture) SDL_SetRenderDrawBlendMode(r, it.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, it.texture, it.vertices().data(), int(it.vertices().size()), it.indices().data(),
                       int(it.indices().size()));
  }
  SDL_RenderSetClipRect(r, nullptr);
}

void StageRenderer::paintPlain(const std::vector<DrawItem>& items) {
  SDL_Renderer* r = canvas_.renderer();
  SDL_RenderSetClipRect(r, nullptr);
  canvas_.clear(0x000000);
  for (const DrawItem& it : items) {
    SDL_RenderSetClipRect(r, it.clipped ? &it.clip : nullptr);
    canvas_.draw(it);
  }
  SDL_RenderSetClipRect(r, nullptr);
}

StageRenderer::Primitives StageRenderer::lastPrimitives() const {
  Primitives p;
  p.all = drawn_.size();
  for (const DrawItem& it : drawn_) {
    if (it.texture) ++p.pictures;
    if (it.opaque) ++p.opaque;
  }
  return p;
}

void StageRenderer::recordFrame(const DisplayObject& root, int outW, int outH, std::vector<DrawItem>& items) {
  Letterbox box = Letterbox::fit(outW, outH, Stage::WIDTH, Stage::HEIGHT);
  canvas_.record(&items);
  canvas_.setView(box.matrix());
  canvas_.setClip(nullptr);
  canvas_.fillPolygon(boxPoints({0, 0, Stage::WIDTH, Stage::HEIGHT}), background_, 1);
  // Keep drawing inside the stage area; the bars stay black.
  SDL_Rect clip{int(std::lround(box.offsetX)), int(std::lround(box.offsetY)),
                int(std::lround(Stage::WIDTH * box.scale)), int(std::lround(Stage::HEIGHT * box.scale))};
  canvas_.setClip(&clip);
  Painter painter(canvas_, captions_, box.scale, clip);
  walkDrawList(root, painter);
  canvas_.setClip(nullptr);
  canvas_.record(nullptr);
}

size_t StageRenderer::preparePictures(const PackageDef& pkg) {
  size_t decoded = 0;
  for (const auto& [name, picture] : pkg.pictures)
    if (picture && canvas_.preparePicture(*picture.def)) ++decoded;
  return decoded;
}

void StageRenderer::prepare(const DisplayObject& root, int outW, int outH) {
  std::vector<DrawItem> items;
  recordFrame(root, outW, outH, items);
  if (!fastPaint_ || !direct_) return endFrame();
  keepFor(outW, outH);
  const SDL_Rect output{0, 0, outW, outH};
  for (const DrawItem& it : items) {
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&it.box, &output, &inside)) continue;
    if (keepsPixels(it))
      pixelsOf(it, output);
    else if (washes(it))
      washOf(it, output);
  }
  endFrame();
}

bool StageRenderer::draw(const DisplayObject& root, int outW, int outH) {
  SDL_Renderer* r = canvas_.renderer();
  std::vector<DrawItem> items;
  items.reserve(drawn_.size());  // a frame is mostly the last one again
  recordFrame(root, outW, outH, items);

  // Made again only when the size changes: without one, every frame is drawn from scratch.
  if (retained_ && (outW != targetW_ || outH != targetH_)) {
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW, outH);
    if (!target_) log::warn(std::string("cannot keep the picture between frames: ") + SDL_GetError());
    // Copied over the window's back buffer, whose old content must not show through.
    if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    targetW_ = outW, targetH_ = outH;
    valid_ = false;
  }
  if (retained_ && target_) SDL_SetRenderTarget(r, target_);
  const SDL_Rect output{0, 0, outW, outH};
  bool fresh = !valid_ || outW != drawnW_ || outH != drawnH_ || !damageTracking_ || (retained_ && !target_);
  keepFor(outW, outH);
  looked_.assign(items.size(), 0);
  if (!fastPaint_) {
    paintPlain(items);
    changed_ = {output};
  } else {
    changed_ = fresh ? std::vector<SDL_Rect>{output} : changedAreas(items, output);
    for (const SDL_Rect& a : changed_) paintArea(items, a, output);
  }
  const bool changed = !changed_.empty();
  if (retained_ && target_) {
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderCopy(r, target_, nullptr, nullptr);
  }
  // The shapes of this frame stay kept (those drawn over or outside the changed areas too; those
  // the painting took are marked already).
  for (size_t i = 0; i < items.size(); ++i)
    if (looked_[i])
      continue;
    else if (keepsPixels(items[i]))
      pixels_.find(keptKey(items[i], output), frame_);
    else if (washes(items[i]))
      washes_.find(items[i].content, frame_);
  endFrame();
  drawn_ = std::move(items);
  drawnW_ = outW, drawnH_ = outH;
  valid_ = true;
  return changed;
}

void StageRenderer::keepFor(int outW, int outH) {
  if (outW == keptW_ && outH == keptH_) return;
  pixels_.clear([](Coverage&) {});
  washes_.clear([](Wash&) {});
  keptW_ = outW, keptH_ = outH;
}

void StageRenderer::endFrame() {
  pixels_.trim(frame_, KEPT_SHAPE_BYTES, [](Coverage&) {});
  washes_.trim(frame_, KEPT_WASH_BYTES, [](Wash&) {});
  ++frame_;
  canvas_.endFrame();
}

OffscreenStage::OffscreenStage(int w, int h) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    log::warn(std::string("cannot create the drawing surface: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    log::warn(std::string("cannot create the software renderer: ") + SDL_GetError());
    return;
  }
  stageRenderer_ = std::make_unique<StageRenderer>(renderer_);
  stageRenderer_->setDirectSurface(surface_);
}

OffscreenStage::~OffscreenStage() {
  stageRenderer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenStage::render(const DisplayObject& root) {
  if (!ok()) return false;
  bool changed = stageRenderer_->draw(root, surface_->w, surface_->h);
  SDL_RenderPresent(renderer_);
  return changed;
}

bool OffscreenStage::screenshot(const DisplayObject& root, const std::string& path) {
  if (!ok()) return false;
  render(root);
  return savePng(surface_, path);
}

uint32_t OffscreenStage::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  SDL_LockSurface(surface_);
  auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
  SDL_UnlockSurface(surface_);
  return v & 0xFFFFFF;
}

}  // namespace platform
