#pragma once
// The size a picture's header declares, read from its first bytes without decoding it, so that a
// picture too large to decode is refused before anything allocates for it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/package/package_model.h"

namespace platform {

struct PictureSize {
  uint32_t width = 0, height = 0;
};

// Null when `bytes` do not start as a picture of `format` should (its signature, a header cut
// short, a size of zero).
std::optional<PictureSize> pictureHeaderSize(std::string_view bytes, PictureDef::Format format);

}  // namespace platform
