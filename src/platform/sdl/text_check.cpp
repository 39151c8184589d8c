#include "platform/sdl/text_check.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>

#include "platform/core/clip.h"
#include "platform/core/draw_walk.h"
#include "platform/sdl/canvas.h"

namespace platform {

namespace {

// Faces this opaque hide what lies under them; thinner ones are tints a text may lie across.
constexpr double PLATE_OPACITY = 0.5;
// Room for rounding: a block within this of an edge is inside it.
constexpr double SLACK = 1;
// A text drawn at under this scale is part of a miniature (a scene's copy of a close-up), a
// picture rather than something to read.
constexpr double MINIATURE = 0.5;
// A face over this share of the stage is a screen or a panel opened over what lies below, which
// it may cover in part.
constexpr double OVER = 0.25;

std::string pathOf(const DisplayObject& obj, const DisplayObject& root) {
  std::string path;
  for (const DisplayObject* o = &obj; o && o != &root; o = o->parent())
    path = (o->name().empty() ? std::string("_") : o->name()) + (path.empty() ? "" : "." + path);
  return path.empty() ? "(root)" : path;
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.right() <= outer.right() + SLACK &&
         inner.bottom() <= outer.bottom() + SLACK;
}

bool descends(const DisplayObject* o, const DisplayObject* from) {
  for (; o; o = o->parent())
    if (o == from) return true;
  return false;
}

std::string pixels(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

class Checker : public DrawVisitor {
 public:
  Checker(Canvas& canvas, const DisplayObject& root, std::vector<TextProblem>& out)
      : canvas_(canvas), root_(root), out_(out) {}

  void beginObject(const DisplayObject& obj, const Matrix& world, double) override {
    const Clip* clip = obj.asClip();
    if (!clip || !clip->symbol() || !clip->symbol()->mask || !clip->art()) return;
    Rect r = world.mapRect(shapeBox(*clip->art()));
    if (!masks_.empty()) {
      const Rect& o = masks_.back().rect;
      const double l = std::max(r.x, o.x), t = std::max(r.y, o.y);
      r = {l, t, std::max(0.0, std::min(r.right(), o.right()) - l),
           std::max(0.0, std::min(r.bottom(), o.bottom()) - t)};
    }
    masks_.push_back({&obj, r});
  }
  void endObject(const DisplayObject& obj) override {
    if (!masks_.empty() && masks_.back().owner == &obj) masks_.pop_back();
  }

  void shape(const DisplayObject& obj, const ShapeDef& def, const Matrix& world, double alpha) override {
    if (alpha * def.fillAlpha < PLATE_OPACITY) return;
    Rect r = world.mapRect(shapeBox(def));
    if (!masks_.empty()) {
      const Rect& m = masks_.back().rect;
      if (!r.overlaps(m)) return;
    }
    faces_.push_back({&obj, r, texts_.size()});
  }

  void text(const DisplayObject& obj, const TextDef& def, const Matrix& world, double alpha) override {
    if (alpha < 0.05 || def.text.empty()) return;
    const Clip* clip = obj.asClip();
    // Frame numbers are a debugging aid, drawn only with the instance names.
    if (clip && clip->symbol() && clip->symbol()->frameText == SymbolDef::FrameText::Number) return;
    if (std::sqrt(std::fabs(world.determinant())) < MINIATURE) return;
    const Canvas::TextLayout l =
        canvas_.layoutText(def.text, def.size, toAlign(def.align), def.w, def.h, world);
    if (l.px <= 0) return;
    const Rect block = world.mapRect(l.block);
    const Rect stage{0, 0, Stage::WIDTH, Stage::HEIGHT};
    // Out of sight: past the stage, or outside the window it is shown through (a page of a strip).
    if (!block.overlaps(stage) || (!masks_.empty() && !block.overlaps(masks_.back().rect))) return;
    const size_t index = texts_.size();
    auto report = [&](const std::string& problem) {
      pending_.push_back({index, {pathOf(obj, root_), def.text, problem}});
    };
    if (l.px < Canvas::MIN_TEXT_SIZE - 0.5)
      report("drawn " + std::to_string(l.px) + " px high, under " + pixels(Canvas::MIN_TEXT_SIZE));
    if (!l.fits)
      report("runs past its box (" + pixels(l.block.w) + " x " + pixels(l.block.h) + " in " + pixels(def.w) +
             " x " + pixels(def.h) + ")");
    const double cx = block.x + block.w / 2, cy = block.y + block.h / 2;
    const Face* plate = nullptr;
    for (auto it = faces_.rbegin(); it != faces_.rend() && !plate; ++it)
      if (it->rect.contains(cx, cy)) plate = &*it;
    // (a text too big for its own face is told once, by its box)
    if (plate && !inside(block, plate->rect) && (plate->owner != &obj || l.fits))
      report("runs past its plate " + pathOf(*plate->owner, root_));
    else if (!plate && !inside(block, stage))
      report("runs off the stage");
    if (!masks_.empty() && !inside(block, masks_.back().rect))
      report("is cut by the window of " + pathOf(*masks_.back().owner, root_));
    texts_.push_back({&obj, block, def.text});
  }

  // The problems found, but of texts that faces drawn after them hide whole (the level over the
  // map, a panel opened over a screen); with those of texts that such faces cover in part, past
  // the screens and panels that may lie over what is below.
  void finish() {
    constexpr int COLUMNS = 12, ROWS = 3;
    std::vector<bool> hidden(texts_.size());
    std::vector<const Face*> over;
    for (size_t i = 0; i < texts_.size(); ++i) {
      const Text& t = texts_[i];
      // The faces drawn after the text and not part of it, found once rather than at each point:
      // walking up from every face is what costs on a crowded screen.
      over.clear();
      for (const Face& f : faces_)
        if (f.textsBefore > i && !descends(f.owner, t.owner)) over.push_back(&f);
      const Face* first = nullptr;
      int under = 0, underSmall = 0;
      for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c) {
          const double x = t.block.x + t.block.w * (c + 0.5) / COLUMNS,
                       y = t.block.y + t.block.h * (r + 0.5) / ROWS;
          bool any = false, small = false;
          for (const Face* fp : over) {
            const Face& f = *fp;
            if (!f.rect.contains(x, y)) continue;
            any = true;
            if (f.rect.w * f.rect.h < OVER * Stage::WIDTH * Stage::HEIGHT) {
              small = true;
              if (!first) first = &f;
            }
          }
          under += any, underSmall += small;
        }
      hidden[i] = under == COLUMNS * ROWS;
      if (!hidden[i] && underSmall > 0)
        pending_.push_back(
            {i, {pathOf(*t.owner, root_), t.text, "covered in part by " + pathOf(*first->owner, root_)}});
    }
    for (auto& [i, p] : pending_)
      if (!hidden[i]) out_.push_back(std::move(p));
  }

  void shown(std::vector<TextProblem>& out) const {
    for (const Text& t : texts_) out.push_back({pathOf(*t.owner, root_), t.text, ""});
  }

 private:
  struct Mask {
    const DisplayObject* owner;
    Rect rect;
  };
  struct Face {
    const DisplayObject* owner;
    Rect rect;
    size_t textsBefore;  // texts drawn before it
  };
  struct Text {
    const DisplayObject* owner;
    Rect block;
    std::string text;
  };
  Canvas& canvas_;
  const DisplayObject& root_;
  std::vector<TextProblem>& out_;
  std::vector<Mask> masks_;
  std::vector<Face> faces_;
  std::vector<Text> texts_;
  std::vector<std::pair<size_t, TextProblem>> pending_;  // by text
};

}  // namespace

TextCheck::TextCheck() {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (renderer_) canvas_ = std::make_unique<Canvas>(renderer_);
}

TextCheck::~TextCheck() {
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool TextCheck::ok() const {
  return canvas_ && canvas_->hasFont();
}

std::vector<TextProblem> TextCheck::check(const DisplayObject& root, std::vector<TextProblem>* shown) {
  std::vector<TextProblem> out;
  if (!ok()) return out;
  Checker c(*canvas_, root, out);
  walkDrawList(root, c);
  c.finish();
  if (shown) c.shown(*shown);
  canvas_->endFrame();
  return out;
}

}  // namespace platform
