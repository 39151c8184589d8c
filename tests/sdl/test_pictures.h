#pragma once
// Pictures made for the drawing tests: a surface of four coloured quarters, encoded as a package
// carries it, and a package holding such pictures.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/core/base64.h"
#include "platform/package/package_reader.h"
#include "platform/sdl/png_writer.h"

namespace sdltest {

// Top left, top right, bottom left, bottom right.
inline constexpr uint32_t QUARTERS[4] = {0xC82828, 0x28C828, 0x2828C8, 0xDCDC28};

// w x h pixels in QUARTERS, the right half of `rightAlpha` opacity; null when SDL cannot make it.
inline SDL_Surface* quarterSurface(int w, int h, uint8_t rightAlpha = 255) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool right = x >= w / 2;
      const uint32_t rgb = QUARTERS[(right ? 1 : 0) + (y >= h / 2 ? 2 : 0)];
      static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
          uint32_t(right ? rightAlpha : 255) << 24 | rgb;
    }
  return s;
}

// Encoded as PNG (alpha kept) or JPEG.
inline std::string quarterPicture(int w, int h, bool jpeg = false, uint8_t rightAlpha = 255) {
  SDL_Surface* s = quarterSurface(w, h, rightAlpha);
  std::string out = platform::encodePicture(s, jpeg);
  SDL_FreeSurface(s);
  return out;
}

struct Picture {
  std::string name;
  std::string bytes;
  bool jpeg = false;
};

// `body`: the package's lines after its header; the pictures follow them.
inline std::string picturePackageText(const std::string& name, const std::string& body,
                                      const std::vector<Picture>& pictures) {
  std::string text = "package " + name + " root=Top\n" + body;
  for (const Picture& p : pictures) {
    text += "picture " + p.name + (p.jpeg ? " jpeg\n" : " png\n");
    const std::string data = platform::base64Encode(p.bytes);
    for (size_t at = 0; at < data.size(); at += 76) text += "  " + data.substr(at, 76) + "\n";
  }
  return text;
}

}  // namespace sdltest
