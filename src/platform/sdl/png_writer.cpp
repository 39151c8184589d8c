/*
 * Encodes SDL surfaces through SDL_image, either to a file that appears under its final name only
 * once fully written, or to a string in memory. Both report failure by their result: false, or an
 * empty string.
 */
#include "platform/sdl/png_writer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "platform/core/log.h"

namespace platform {

bool savePng(SDL_Surface* surface, const std::string& path) {
  if (!surface || path.empty()) {
    log::warn("screenshot: nothing to write");
    return false;
  }
  std::string tmp = path + ".tmp";
  if (IMG_SavePNG(surface, tmp.c_str()) != 0) {
    log::warn("screenshot " + path + ": " + IMG_GetError());
    std::remove(tmp.c_str());
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    log::warn("screenshot " + path + ": cannot rename the temporary file");
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

std::string encodePicture(SDL_Surface* surface, bool jpeg) {
  if (!surface) return "";
  // Room for the surface uncompressed and its headers: encoders never write more than that much.
  std::string out(size_t(surface->w) * size_t(surface->h) * 4 + (64u << 10), '\0');
  SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
  if (!rw) return "";
  // The 0 keeps the stream open after encoding, because its write position is the encoded length.
  // It has to be read before the close, and the buffer is then cut down to it.
  const int failed = jpeg ? IMG_SaveJPG_RW(surface, rw, 0, 90) : IMG_SavePNG_RW(surface, rw, 0);
  const Sint64 size = SDL_RWtell(rw);
  SDL_RWclose(rw);
  if (failed != 0 || size <= 0) return "";
  out.resize(size_t(size));
  return out;
}

}  // namespace platform
