#pragma once
// Draws the display tree: shapes, text, glows, and with --show-names the instance names and frame
// numbers of the debugging view. The window and the headless screenshots use this same code.
#include <memory>
#include <string>

#include "platform/core/display.h"
#include "platform/sdl/canvas.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class StageRenderer {
 public:
  static constexpr uint32_t BACKGROUND = 0x14161C;

  explicit StageRenderer(SDL_Renderer* renderer, std::string fontFile = "");
  void setBackground(uint32_t rgb) { background_ = rgb; }
  // Debug captions (each named clip's instance name, small), off unless asked for (--show-names).
  void setCaptions(bool on) { captions_ = on; }
  bool hasFont() const { return canvas_.hasFont(); }

  // Clears the output (outW x outH pixels) to black, then draws the 800 x 480 stage area fitted
  // into it with its aspect kept. Does not present.
  void draw(const DisplayObject& root, int outW, int outH);

 private:
  Canvas canvas_;
  uint32_t background_ = BACKGROUND;
  bool captions_ = false;
};

// Headless drawing target: an 800 x 480 software surface, no display needed.
class OffscreenStage {
 public:
  OffscreenStage();
  ~OffscreenStage();
  OffscreenStage(const OffscreenStage&) = delete;
  OffscreenStage& operator=(const OffscreenStage&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  StageRenderer& renderer() { return *stageRenderer_; }
  void render(const DisplayObject& root);
  // The next render draws the whole stage again, as the first one does.
  void invalidate() {}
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
