#pragma once
// Drawing primitives over an SDL renderer, in stage coordinates. The same code draws into the
// window and into the software surface of headless runs; only the view matrix differs.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// Finds the text font: the usual DejaVu Sans locations. Empty when none exists.
std::string findFontFile();

class Canvas {
 public:
  // `fontFile` empty = look it up with findFontFile(); when no font can be opened, text is
  // skipped (one warning).
  explicit Canvas(SDL_Renderer* renderer, std::string fontFile = "");
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  // Stage to output pixels (the letterbox in a window, identity headless).
  void setView(const Matrix& m) { view_ = m; }
  const Matrix& view() const { return view_; }

  void clear(uint32_t rgb);
  // Filled polygon (any simple polygon, convex or not) in stage coordinates.
  void fillPolygon(const std::vector<Point>& pts, uint32_t rgb, double alpha);
  // Filled polygon with one colour per point, blended across the triangles.
  void fillShadedPolygon(const std::vector<Point>& pts, const std::vector<uint32_t>& rgb, double alpha);
  // Closed outline of the given width in stage units.
  void strokePolygon(const std::vector<Point>& pts, uint32_t rgb, double alpha, double width);
  // Text laid out in a local box [0,w]x[0,h] mapped to the stage by `m`; vertically centred.
  enum class Align { Left, Center, Right };
  void drawText(const std::string& text, double size, uint32_t rgb, double alpha, Align align, double w,
                double h, const Matrix& m);
  bool hasFont() const { return fontOk_; }
  // Drops cached text pictures not used since the previous call; call once per drawn frame.
  void endFrame();

 private:
  struct TextKey {
    std::string text;
    int size;
    uint32_t rgb;
    auto operator<=>(const TextKey&) const = default;
  };
  struct TextPic {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    bool used = true;
  };
  TTF_Font* font(int px);
  const TextPic* textPicture(const std::string& text, int px, uint32_t rgb);

  SDL_Renderer* renderer_;
  std::string fontFile_;
  bool fontOk_ = false;
  bool ttfStarted_ = false;
  Matrix view_;
  std::map<int, TTF_Font*> fonts_;
  std::map<TextKey, TextPic> texts_;
};

// Ear-clipping triangulation of a simple polygon; returns index triples. Degenerate input gives
// no triangles.
std::vector<int> triangulate(const std::vector<Point>& pts);

}  // namespace platform
