/*
 * Checks bytes against an expected SHA-256 digest or an Ed25519 signature. Both checks first
 * decode the expected text and test its size, and answer false when it does not fit, so callers
 * need no separate error path.
 */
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
    // The pair "aF" gives 10 << 4 | 15, which is 175.
    expected[i] = uint8_t(hi << 4 | lo);
  }
  auto actual = sha256(bytes);
  return CRYPTO_memcmp(actual.data(), expected.data(), 32) == 0;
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
  // No digest is named because Ed25519 does its own hashing; the message is handed over whole in
  // one EVP_DigestVerify call.
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  // OpenSSL returns 1 for a match, 0 for a mismatch and other values for errors, so only 1 counts.
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(sig->data()), sig->size(),
                          reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == 1;
}

}  // namespace platform
