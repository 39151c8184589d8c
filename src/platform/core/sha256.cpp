/*
 * Hashes bytes in one call through OpenSSL's EVP interface, and builds the hex form from that same
 * result.
 */
#include "platform/core/sha256.h"

#include <openssl/evp.h>

#include "platform/core/log.h"

namespace platform {

std::array<uint8_t, 32> sha256(std::string_view bytes) {
  std::array<uint8_t, 32> out{};
  unsigned int len = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &len, EVP_sha256(), nullptr) != 1 || len != 32) {
    log::warn("sha256: digest failed");
    out.fill(0);
  }
  return out;
}

std::string sha256Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  auto d = sha256(bytes);
  std::string hex;
  hex.reserve(64);
  for (uint8_t b : d) {
    // High nibble first: byte 0x3c gives "3c", and a leading zero is kept, as in "0a".
    hex.push_back(digits[b >> 4]);
    hex.push_back(digits[b & 15]);
  }
  return hex;
}

}  // namespace platform
