#pragma once
// Draws the display tree: shapes, text, glows, and with --show-names the instance names and frame
// numbers of the debugging view. The window and the headless screenshots use this same code.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/display.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/geometry_fill.h"
#include "platform/sdl/kept.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class StageRenderer {
 public:
  static constexpr uint32_t BACKGROUND = 0x14161C;

  // `retained`: the output does not keep its pixels between frames (a window's), so the picture is
  // kept in a texture of the renderer's and copied out each frame.
  explicit StageRenderer(SDL_Renderer* renderer, std::string fontFile = "", bool retained = false);
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;
  void setBackground(uint32_t rgb) { background_ = rgb; }
  // Debug captions (each named clip's instance name, small), off unless asked for (--show-names).
  void setCaptions(bool on) { captions_ = on; }
  bool hasFont() const { return canvas_.hasFont(); }
  // What it draws with (for checks that set its text the text library's way, or plant a glyph).
  Canvas& canvas() { return canvas_; }

  // Draws the 800 x 480 stage area fitted into the output (outW x outH pixels) with its aspect
  // kept, black around it. Only the areas that changed since the last draw are drawn again (the
  // old and new boxes of what moved, appeared, vanished or changed); the picture is the same as a
  // draw from scratch, to the byte. Does not present. False when no pixel changed.
  bool draw(const DisplayObject& root, int outW, int outH);
  // Makes what a frame of `root` needs and keeps it (its shapes cut and rasterised, its texts
  // set), drawing nothing: its first draw then takes no longer than the ones after. For views
  // to come (a level's, when it loads); what is kept stays within the kept caches' sizes.
  void prepare(const DisplayObject& root, int outW, int outH);
  // Decodes every picture of `pkg` into the kept textures (those kept already stay), whichever
  // views show them; how many are ready. One that does not decode is logged with its name.
  size_t preparePictures(const PackageDef& pkg);
  // The output areas the last draw wrote (the whole output when it drew from scratch).
  const std::vector<SDL_Rect>& lastChanged() const { return changed_; }
  // What the last frame was made of: every primitive, and those of them drawn from a picture (text
  // and images) or as an opaque shape, so a view whose art grows shows where.
  struct Primitives {
    size_t all = 0, pictures = 0, opaque = 0;
  };
  Primitives lastPrimitives() const;
  // The next draw starts from scratch (the output lost its picture).
  void invalidate() { valid_ = false; }
  // Off: every draw from scratch. On by default.
  void setDamageTracking(bool on) { damageTracking_ = on; }
  // Off: every primitive drawn blended, one after the other, under nothing hidden: the plain way
  // the picture is defined, which the faster one must match. On by default.
  void setFastPaint(bool on) { fastPaint_ = on; }
  // The pixels the renderer draws into, when they may be written directly (headless): opaque
  // shapes are then rasterised once and their pixels copied for as long as they stay the same.
  void setDirectSurface(SDL_Surface* s) { direct_ = s; }

 private:
  // The primitives of a frame of `root` on an output of outW x outH pixels.
  void recordFrame(const DisplayObject& root, int outW, int outH, std::vector<DrawItem>& items);
  // Kept pixels are for one output size: they are dropped when it changes.
  void keepFor(int outW, int outH);
  // What a drawn or prepared frame ends with: the kept caches trimmed to their sizes.
  void endFrame();
  // The output areas where `now` differs from the last frame drawn.
  std::vector<SDL_Rect> changedAreas(const std::vector<DrawItem>& now, const SDL_Rect& output) const;
  // Draws what `items` show inside `area` (output pixels), starting at the topmost item that
  // hides the whole area; opaque colour written without blending.
  void paintArea(const std::vector<DrawItem>& items, const SDL_Rect& area, const SDL_Rect& output);
  // An opaque shape's runs, rasterised on first use, and how far they move to lie under `item`
  // (the same shape kept from another place, whole pixels away).
  struct Placed {
    const Coverage* cover = nullptr;
    int dx = 0, dy = 0;
  };
  Placed pixelsOf(const DrawItem& item, const SDL_Rect& output);
  // What an opaque shape is kept under: its shape alone (whatever whole pixels it is moved by)
  // where it lies wholly inside the output and is rasterised here, else its vertices as they are.
  uint64_t keptKey(const DrawItem& item, const SDL_Rect& output) const;
  // A translucent shape's steps of blending, worked out on first use; null when the renderer
  // must blend it itself.
  const Wash* washOf(const DrawItem& item, const SDL_Rect& output);
  // Rasterises `item` over `at` with the renderer itself (on a scratch surface); false when
  // there is none.
  bool rasterise(const DrawItem& item, const SDL_Rect& at, Coverage& out);
  void paintPlain(const std::vector<DrawItem>& items);

  Canvas canvas_;
  uint32_t background_ = BACKGROUND;
  bool captions_ = false;
  bool retained_;
  bool damageTracking_ = true;
  bool fastPaint_ = true;
  SDL_Texture* target_ = nullptr;
  int targetW_ = 0, targetH_ = 0;
  std::vector<DrawItem> drawn_;  // the last frame
  std::vector<SDL_Rect> changed_;
  int drawnW_ = 0, drawnH_ = 0;
  int keptW_ = 0, keptH_ = 0;  // the output size the kept pixels are for
  bool valid_ = false;
  SDL_Surface* direct_ = nullptr;
  // Rasterised shapes are kept up to this many bytes (a few thousand shapes).
  static constexpr size_t KEPT_SHAPE_BYTES = 8 << 20;
  KeptCache<Coverage, std::unordered_map<uint64_t, Kept<Coverage>>> pixels_;  // by keptKey()
  // Translucent shapes' steps, kept the same way.
  static constexpr size_t KEPT_WASH_BYTES = 4 << 20;
  KeptCache<Wash, std::unordered_map<uint64_t, Kept<Wash>>> washes_;  // by DrawItem::content
  uint64_t frame_ = 1;                                                // draws so far
  std::vector<char> looked_;        // per primitive of the frame drawn: its kept pixels or steps taken
  SDL_Surface* scratch_ = nullptr;  // where they are rasterised
  SDL_Renderer* scratchRenderer_ = nullptr;
};

// Headless drawing target: a software surface (800 x 480 unless told), no display needed.
class OffscreenStage {
 public:
  OffscreenStage() : OffscreenStage(int(Stage::WIDTH), int(Stage::HEIGHT)) {}
  OffscreenStage(int w, int h);
  ~OffscreenStage();
  OffscreenStage(const OffscreenStage&) = delete;
  OffscreenStage& operator=(const OffscreenStage&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  StageRenderer& renderer() { return *stageRenderer_; }
  // False when no pixel changed.
  bool render(const DisplayObject& root);
  // The next render draws the whole stage again, as the first one does.
  void invalidate() {
    if (stageRenderer_) stageRenderer_->invalidate();
  }
  SDL_Surface* surface() const { return surface_; }
  // Renders and writes a PNG; false (logged) on failure.
  bool screenshot(const DisplayObject& root, const std::string& path);
  // 0xRRGGBB of a stage pixel of the last render (for tests); 0 outside.
  uint32_t pixel(int x, int y) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<StageRenderer> stageRenderer_;
};

}  // namespace platform
