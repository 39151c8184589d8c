#pragma once
// Integrity checks over OpenSSL: SHA-256 for level packages, Ed25519 for the promotion package.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/base64.h"
#include "platform/core/sha256.h"

namespace platform {

// expectedHex: 64 hex digits, either case. Malformed expectations never match. The comparison
// takes the same time wherever the digests differ.
bool verifyDigest(std::string_view bytes, std::string_view expectedHex);

// signatureB64: the 64-byte Ed25519 signature of `bytes`, base64. publicKeyB64: the raw 32-byte
// Ed25519 public key, base64 (not a DER/PEM wrapper). Anything malformed is a failed check.
bool verifyEd25519(std::string_view bytes, std::string_view signatureB64, std::string_view publicKeyB64);

}  // namespace platform
