#pragma once
// Ed25519 signing of the promotion package with the server's key file (PEM, PKCS#8).
#include <optional>
#include <string>
#include <string_view>

namespace storage_server {

struct Signed {
  std::string signature;  // base64 of the 64-byte signature
  std::string publicKey;  // base64 of the raw 32-byte public key
};

std::optional<Signed> signEd25519(std::string_view bytes, const std::string& pemKeyFile, std::string& error);

}  // namespace storage_server
