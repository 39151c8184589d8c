#include "platform/sdl/canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/log.h"

namespace platform {

namespace {

SDL_Color toColour(uint32_t rgb, double alpha) {
  auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return {Uint8((rgb >> 16) & 0xFF), Uint8((rgb >> 8) & 0xFF), Uint8(rgb & 0xFF), a};
}

double signedArea(const std::vector<Point>& p) {
  double a = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
  return a / 2;
}

double cross(Point o, Point a, Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool insideTriangle(Point p, Point a, Point b, Point c) {
  double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

}  // namespace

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
  std::error_code ec;
  for (const char* c : CANDIDATES)
    if (std::filesystem::is_regular_file(c, ec)) return c;
  // Some systems keep fonts in a deeper tree; search the common roots once.
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    std::filesystem::recursive_directory_iterator it(root, ec), end;
    for (; !ec && it != end; it.increment(ec))
      if (it->path().filename() == "DejaVuSans.ttf") return it->path().string();
  }
  return {};
}

Canvas::Canvas(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
  if (fontFile_.empty()) fontFile_ = findFontFile();
  if (fontFile_.empty()) {
    log::warn("no DejaVu Sans font found; text is not drawn");
    return;
  }
  if (TTF_Init() != 0) {
    log::warn(std::string("font engine failed to start; text is not drawn: ") + TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  TTF_Font* probe = TTF_OpenFont(fontFile_.c_str(), 12);
  if (!probe) {
    log::warn("cannot open font " + fontFile_ + "; text is not drawn");
    return;
  }
  fonts_[12] = probe;
  fontOk_ = true;
}

Canvas::~Canvas() {
  for (auto& [k, pic] : texts_) SDL_DestroyTexture(pic.tex);
  for (auto& [px, f] : fonts_) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

void Canvas::clear(uint32_t rgb) {
  SDL_Color c = toColour(rgb, 1);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void Canvas::fillPolygon(const std::vector<Point>& pts, uint32_t rgb, double alpha) {
  if (pts.size() < 3 || alpha <= 0) return;
  std::vector<SDL_Vertex> v(pts.size());
  SDL_Color c = toColour(rgb, alpha);
  for (size_t i = 0; i < pts.size(); ++i) {
    Point p = view_.apply(pts[i]);
    v[i] = {{float(p.x), float(p.y)}, c, {0, 0}};
  }
  std::vector<int> tri = triangulate(pts);
  if (tri.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), tri.data(), int(tri.size()));
}

void Canvas::fillShadedPolygon(const std::vector<Point>& pts, const std::vector<uint32_t>& rgb,
                               double alpha) {
  if (pts.size() < 3 || rgb.size() != pts.size() || alpha <= 0) return;
  std::vector<SDL_Vertex> v(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    Point p = view_.apply(pts[i]);
    v[i] = {{float(p.x), float(p.y)}, toColour(rgb[i], alpha), {0, 0}};
  }
  std::vector<int> tri = triangulate(pts);
  if (tri.empty()) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), tri.data(), int(tri.size()));
}

void Canvas::strokePolygon(const std::vector<Point>& pts, uint32_t rgb, double alpha, double width) {
  if (pts.size() < 2 || alpha <= 0 || width <= 0) return;
  SDL_Color c = toColour(rgb, alpha);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  double half = width / 2;
  for (size_t i = 0; i < pts.size(); ++i) {
    Point a = pts[i], b = pts[(i + 1) % pts.size()];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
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
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

TTF_Font* Canvas::font(int px) {
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), px);
  fonts_[px] = f;  // a failed size stays null and is not retried
  return f;
}

const Canvas::TextPic* Canvas::textPicture(const std::string& text, int px, uint32_t rgb) {
  TextKey key{text, px, rgb};
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.used = true;
    return it->second.tex ? &it->second : nullptr;
  }
  TextPic pic;
  if (TTF_Font* f = font(px)) {
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), toColour(rgb, 1))) {
      pic.tex = SDL_CreateTextureFromSurface(renderer_, s);
      pic.w = s->w;
      pic.h = s->h;
      SDL_FreeSurface(s);
      if (pic.tex) SDL_SetTextureBlendMode(pic.tex, SDL_BLENDMODE_BLEND);
    }
  }
  auto& stored = texts_[key] = pic;
  return stored.tex ? &stored : nullptr;
}

void Canvas::drawText(const std::string& text, double size, uint32_t rgb, double alpha, Align align, double w,
                      double h, const Matrix& m) {
  if (!fontOk_ || text.empty() || alpha <= 0 || size <= 0) return;
  Matrix full = view_ * m;
  double scale = std::sqrt(std::fabs(full.determinant()));
  if (scale <= 0 || !std::isfinite(scale)) return;
  int px = std::clamp(static_cast<int>(std::lround(size * scale)), 4, 256);
  const TextPic* pic = textPicture(text, px, rgb);
  if (!pic) return;
  // The picture was rendered at output resolution; back in local units it spans size/px per pixel.
  double tw = pic->w * size / px, th = pic->h * size / px;
  double x0 = 0;
  if (align == Align::Center) x0 = (w - tw) / 2;
  if (align == Align::Right) x0 = w - tw;
  double y0 = (h - th) / 2;
  Point q[4] = {{x0, y0}, {x0 + tw, y0}, {x0 + tw, y0 + th}, {x0, y0 + th}};
  float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Color c = toColour(0xFFFFFF, alpha);
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    Point p = full.apply(q[i]);
    v[i] = {{float(p.x), float(p.y)}, c, {uv[i][0], uv[i][1]}};
  }
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, pic->tex, v, 4, idx, 6);
}

void Canvas::endFrame() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (!it->second.used) {
      SDL_DestroyTexture(it->second.tex);
      it = texts_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace platform
