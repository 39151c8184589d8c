#pragma once
// Standard base64 (RFC 4648, with padding, no line breaks): keys and signatures of the network
// documents, and the pictures a package carries in its text.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string base64Encode(std::string_view bytes);
// Only the one exact form decodes (no blanks, padding only at the end); text longer than
// `maxText` characters is refused before anything is decoded.
std::optional<std::string> base64Decode(std::string_view text, size_t maxText = size_t{1} << 20);

}  // namespace platform
