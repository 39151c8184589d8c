#pragma once
#include <string>

struct SDL_Surface;

namespace platform {

// Writes the surface as PNG through a temporary file and a rename, so a reader never sees half a
// picture. Returns false (and logs) on failure.
bool savePng(SDL_Surface* surface, const std::string& path);

// The surface encoded in memory as a picture a package carries: PNG (lossless, alpha kept) or
// JPEG (quality 90, opaque). Empty on failure or for another format.
std::string encodePicture(SDL_Surface* surface, bool jpeg);

}  // namespace platform
