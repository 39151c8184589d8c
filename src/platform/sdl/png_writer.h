#pragma once
#include <string>

struct SDL_Surface;

namespace platform {

// Writes the surface as PNG through a temporary file and a rename, so a reader never sees half a
// picture. Returns false (and logs) on failure.
bool savePng(SDL_Surface* surface, const std::string& path);

}  // namespace platform
