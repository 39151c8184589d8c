/*
 * Turns bytes into padded base64 and back through OpenSSL's block functions, checking the text
 * strictly before the decoder sees it.
 */
#include "platform/core/base64.h"

#include <openssl/evp.h>

namespace platform {

std::string base64Encode(std::string_view bytes) {
  // Four characters for each started group of three bytes, and one more for the NUL that
  // EVP_EncodeBlock writes: 5 bytes need 8 + 1. The resize below drops the NUL.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
  out.resize(n < 0 ? 0 : size_t(n));
  return out;
}

std::optional<std::string> base64Decode(std::string_view text, size_t maxText) {
  // EVP_DecodeBlock takes an int length.
  if (text.size() % 4 != 0 || text.size() > maxText || text.size() > (size_t{1} << 30)) return std::nullopt;
  // EVP_DecodeBlock forgives surrounding blanks; what we read comes in one exact form.
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool alpha =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    // '=' may stand last, or second to last when another '=' follows it.
    bool pad = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
    if (!alpha && !pad) return std::nullopt;
  }
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes.
  size_t pad = 0;
  // "TQ==" decodes to 3 bytes of which 2 are padding, so one byte remains.
  if (!text.empty() && text.back() == '=') ++pad;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++pad;
  if (size_t(n) < pad) return std::nullopt;
  out.resize(size_t(n) - pad);
  return out;
}

}  // namespace platform
