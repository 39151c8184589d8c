/*
 * Renders display trees offscreen one at a time, shrinks each into the next cell of a page surface
 * with its caption below, and saves full pages as PNG files. A page is created when a picture is
 * added and none is open, and released once written. Callers must end with finish(), since the
 * destructor frees a partly filled page without saving it.
 */
#include "platform/sdl/contact_sheet.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/png_writer.h"
#include "platform/sdl/stage_renderer.h"

namespace platform {

namespace {
constexpr int THUMB_W = int(Stage::WIDTH * ContactSheet::SCALE);
constexpr int THUMB_H = int(Stage::HEIGHT * ContactSheet::SCALE);
constexpr int CELL_W = THUMB_W + ContactSheet::GAP;
constexpr int CELL_H = THUMB_H + ContactSheet::CAPTION_H + ContactSheet::GAP;
// The extra GAP gives the right edge the margin the left has: 3 * 408 + 8 = 1232 pixels wide.
constexpr int PAGE_W = ContactSheet::COLUMNS * CELL_W + ContactSheet::GAP;
constexpr int PAGE_H = ContactSheet::ROWS * CELL_H + ContactSheet::GAP;
constexpr uint32_t PAGE_COLOUR = 0x202020;
constexpr uint32_t CAPTION_COLOUR = 0xF0F0F0;
constexpr double CAPTION_SIZE = 15;
}  // namespace

ContactSheet::ContactSheet(std::string prefix)
    : prefix_(std::move(prefix)), stage_(std::make_unique<OffscreenStage>()) {}

// Users go before what they use: the canvas points to the renderer, which draws into the page's
// surface.
ContactSheet::~ContactSheet() {
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (page_) SDL_FreeSurface(page_);
}

bool ContactSheet::ok() const {
  return stage_->ok();
}

bool ContactSheet::newPage() {
  if (page_) return true;
  page_ = SDL_CreateRGBSurfaceWithFormat(0, PAGE_W, PAGE_H, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = page_ ? SDL_CreateSoftwareRenderer(page_) : nullptr;
  if (!renderer_) {
    log::warn(std::string("contact sheet: cannot make a page: ") + SDL_GetError());
    return false;
  }
  canvas_ = std::make_unique<Canvas>(renderer_);
  canvas_->clear(PAGE_COLOUR);
  onPage_ = 0;
  return true;
}

bool ContactSheet::add(const DisplayObject& root, const std::string& caption) {
  if (!ok() || !newPage()) return false;
  stage_->render(root);
  // Cells fill left to right, then down: onPage_ 4 gives column 1, row 1, so x = 8 + 408 = 416 and
  // y = 8 + 274 = 282.
  const int col = onPage_ % COLUMNS, row = onPage_ / COLUMNS;
  const int x = GAP + col * CELL_W, y = GAP + row * CELL_H;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, stage_->surface());
  if (!tex) {
    log::warn(std::string("contact sheet: cannot copy a picture: ") + SDL_GetError());
    return false;
  }
  SDL_Rect dst{x, y, THUMB_W, THUMB_H};
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  SDL_RenderCopy(renderer_, tex, nullptr, &dst);
  SDL_DestroyTexture(tex);
  canvas_->drawText(caption, CAPTION_SIZE, CAPTION_COLOUR, 1.0, Canvas::Align::Left, THUMB_W, CAPTION_H,
                    Matrix{1, 0, 0, 1, double(x), double(y + THUMB_H)});
  canvas_->endFrame();
  ++onPage_;
  ++pictures_;
  if (onPage_ == COLUMNS * ROWS) return writePage();
  return true;
}

bool ContactSheet::writePage() {
  SDL_RenderPresent(renderer_);
  // Numbered by pages saved so far, so a failed save leaves its number to the next page.
  const int n = int(written_.size()) + 1;
  const std::string path = prefix_ + (n < 10 ? "-0" : "-") + std::to_string(n) + ".png";
  const bool saved = savePng(page_, path);
  if (saved) written_.push_back(path);
  // Released even when saving failed; the null page_ makes the next add() start a fresh page.
  canvas_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(page_);
  renderer_ = nullptr;
  page_ = nullptr;
  onPage_ = 0;
  return saved;
}

bool ContactSheet::finish() {
  if (!page_ || onPage_ == 0) return true;
  return writePage();
}

}  // namespace platform
