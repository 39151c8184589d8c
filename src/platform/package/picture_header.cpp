/*
 * Reads the width and height out of a PNG, JPEG or WebP header without decoding the picture. The
 * caller's format alone picks the parser, so PNG bytes passed in as JPEG give null rather than
 * being recognised. The byte readers check no bounds; the parsers compare the buffer's size before
 * they read through them. A zero width or height is refused in one place, after the parser has
 * returned.
 */
#include "platform/package/picture_header.h"

namespace platform {
namespace {

uint32_t byteAt(std::string_view b, size_t i) {
  // Without the cast, a byte of 0x80 or more could be negative as a char and would fill the upper
  // bits once widened.
  return static_cast<unsigned char>(b[i]);
}
uint32_t bigEndian32(std::string_view b, size_t i) {
  return byteAt(b, i) << 24 | byteAt(b, i + 1) << 16 | byteAt(b, i + 2) << 8 | byteAt(b, i + 3);
}
uint32_t bigEndian16(std::string_view b, size_t i) {
  return byteAt(b, i) << 8 | byteAt(b, i + 1);
}
uint32_t littleEndian(std::string_view b, size_t i, int n) {
  uint32_t v = 0;
  // Goes from the highest byte down: bytes 34 12 with n = 2 give 0x12, then 0x1234.
  for (int k = n - 1; k >= 0; --k) v = v << 8 | byteAt(b, i + size_t(k));
  return v;
}

// The signature, then the IHDR chunk, which must come first.
std::optional<PictureSize> pngSize(std::string_view b) {
  static constexpr std::string_view SIGNATURE("\x89PNG\r\n\x1a\n", 8);
  if (b.size() < 24 || b.substr(0, 8) != SIGNATURE || b.substr(12, 4) != "IHDR") return std::nullopt;
  return PictureSize{bigEndian32(b, 16), bigEndian32(b, 20)};
}

// Segments up to the first start of frame, which holds the size; the scan before it is what
// declares none.
std::optional<PictureSize> jpegSize(std::string_view b) {
  if (b.size() < 4 || byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8) return std::nullopt;
  size_t i = 2;
  while (i + 1 < b.size()) {
    if (byteAt(b, i) != 0xFF) return std::nullopt;
    const uint32_t marker = byteAt(b, i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    i += 2;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;           // the end or the scan first
    if (i + 2 > b.size()) return std::nullopt;
    // The length counts its own two bytes, so anything below 2 is malformed, and adding it to i
    // lands on the next marker.
    const uint32_t length = bigEndian16(b, i);
    if (length < 2) return std::nullopt;
    const bool startOfFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (length < 7 || i + 7 > b.size()) return std::nullopt;
      // After the length come one byte of precision, then the height, then the width, so the width
      // is the later of the two reads.
      return PictureSize{bigEndian16(b, i + 5), bigEndian16(b, i + 3)};
    }
    i += length;
  }
  return std::nullopt;
}

// RIFF, then the first chunk: lossy (VP8), lossless (VP8L) or extended (VP8X, the canvas size).
std::optional<PictureSize> webpSize(std::string_view b) {
  if (b.size() < 30 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WEBP") return std::nullopt;
  const std::string_view chunk = b.substr(12, 4);
  if (chunk == "VP8 ") {
    if (byteAt(b, 23) != 0x9D || byteAt(b, 24) != 0x01 || byteAt(b, 25) != 0x2A) return std::nullopt;
    return PictureSize{littleEndian(b, 26, 2) & 0x3FFF, littleEndian(b, 28, 2) & 0x3FFF};
  }
  if (chunk == "VP8L") {
    if (byteAt(b, 20) != 0x2F) return std::nullopt;
    const uint32_t bits = littleEndian(b, 21, 4);
    // Both sides are stored less one in 14 bits: a width of 100 is held as 99.
    return PictureSize{(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
  }
  if (chunk == "VP8X") return PictureSize{littleEndian(b, 24, 3) + 1, littleEndian(b, 27, 3) + 1};
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> pictureHeaderSize(std::string_view bytes, PictureDef::Format format) {
  std::optional<PictureSize> s;
  switch (format) {
    case PictureDef::Format::Png:
      s = pngSize(bytes);
      break;
    case PictureDef::Format::Jpeg:
      s = jpegSize(bytes);
      break;
    case PictureDef::Format::Webp:
      s = webpSize(bytes);
      break;
  }
  if (s && (s->width == 0 || s->height == 0)) return std::nullopt;
  return s;
}

}  // namespace platform
