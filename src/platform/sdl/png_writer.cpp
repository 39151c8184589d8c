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

}  // namespace platform
