#include "platform/net/digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

#include "platform/core/log.h"

namespace platform {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool verifyDigest(std::string_view bytes, std::string_view expectedHex) {
  if (expectedHex.size() != 64) return false;
  std::array<uint8_t, 32> expected{};
  for (size_t i = 0; i < 32; ++i) {
    int hi = hexValue(expectedHex[2 * i]), lo = hexValue(expectedHex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    expected[i] = uint8_t(hi << 4 | lo);
  }
  auto actual = sha256(bytes);
  return CRYPTO_memcmp(actual.data(), expected.data(), 32) == 0;
}

std::string base64Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
  out.resize(n < 0 ? 0 : size_t(n));
  return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
  if (text.size() % 4 != 0 || text.size() > (1u << 20)) return std::nullopt;
  // EVP_DecodeBlock forgives surrounding blanks; keys and signatures come in one exact form.
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool alpha =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    bool pad = c == '=' && i + 2 >= text.size() && (i + 1 == text.size() || text[i + 1] == '=');
    if (!alpha && !pad) return std::nullopt;
  }
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes.
  size_t pad = 0;
  if (!text.empty() && text.back() == '=') ++pad;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++pad;
  if (size_t(n) < pad) return std::nullopt;
  out.resize(size_t(n) - pad);
  return out;
}

bool verifyEd25519(std::string_view bytes, std::string_view signatureB64, std::string_view publicKeyB64) {
  auto sig = base64Decode(signatureB64);
  auto key = base64Decode(publicKeyB64);
  if (!sig || !key || sig->size() != 64 || key->size() != 32) return false;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                  reinterpret_cast<const unsigned char*>(key->data()), key->size()),
      &EVP_PKEY_free);
  if (!pkey) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(sig->data()), sig->size(),
                          reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == 1;
}

}  // namespace platform
