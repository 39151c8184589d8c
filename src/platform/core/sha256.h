#pragma once
// SHA-256 over OpenSSL: the level packages' checks and the saves' digests both stand on it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

std::array<uint8_t, 32> sha256(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);  // 64 lower-case hex digits

}  // namespace platform
