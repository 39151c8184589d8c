/*
 * Loads a private key from a PEM file, signs the whole message in one call and derives the public
 * key from that same key, so the returned pair matches. Failures set the error text and return
 * nullopt.
 */
#include "signing.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <memory>

#include "platform/net/digest.h"

namespace storage_server {

std::optional<Signed> signEd25519(std::string_view bytes, const std::string& pemKeyFile, std::string& error) {
  std::unique_ptr<FILE, decltype(&fclose)> f(fopen(pemKeyFile.c_str(), "r"), &fclose);
  if (!f) {
    error = "cannot open signing key " + pemKeyFile;
    return std::nullopt;
  }
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      PEM_read_PrivateKey(f.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
  // PEM also carries other key types, such as RSA, so a successful parse is not enough.
  if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
    error = "signing key is not an Ed25519 private key";
    return std::nullopt;
  }
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  std::string sig(64, '\0');
  // Goes in as the buffer's capacity and comes back as the bytes written.
  size_t sigLen = sig.size();
  // The digest argument is null because Ed25519 does its own hashing; it also takes the message in
  // one piece, hence no update step.
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &sigLen,
                     reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != 1) {
    error = "signing failed";
    return std::nullopt;
  }
  sig.resize(sigLen);
  std::string pub(32, '\0');
  size_t pubLen = pub.size();
  if (EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char*>(pub.data()), &pubLen) != 1) {
    error = "cannot read the public key";
    return std::nullopt;
  }
  pub.resize(pubLen);
  return Signed{platform::base64Encode(sig), platform::base64Encode(pub)};
}

}  // namespace storage_server
