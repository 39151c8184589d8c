/*
 * Checks hashing, base64 and Ed25519 verification against fixed vectors and against files in the
 * source tree. The storage server's signing code also signs a package that the game's verifier
 * must accept, so both sides have to agree on the encoding and on the exact bytes signed. The last
 * test ties the built-in digest table to the level packages and to their copies in the build
 * directory.
 */
#include "platform/net/digest.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "net_test_support.h"
#include "platform/net/package_digests.h"
#include "signing.h"

namespace {

using namespace platform;

std::string fromHex(std::string_view hex) {
  std::string out;
  // A lone last digit is dropped: "abc" gives the single byte 0xab, since 3 < 3 ends the loop.
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(Digest, Sha256KnownVectorsAndVerification) {
  EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string good = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  std::string upper = good;
  for (auto& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(verifyDigest("abc", good));
  EXPECT_TRUE(verifyDigest("abc", upper));
  EXPECT_FALSE(verifyDigest("abd", good));
  // One digit short or one digit long must fail, so comparing only the shared prefix would not do.
  EXPECT_FALSE(verifyDigest("abc", good.substr(0, 63)));
  EXPECT_FALSE(verifyDigest("abc", good + "0"));
  EXPECT_FALSE(verifyDigest("abc", "zz" + good.substr(2)));
  EXPECT_FALSE(verifyDigest("abc", ""));
}

TEST(Digest, Base64RoundTripAndRejects) {
  // Lengths 0 to 3 cover each padding case: "f" needs two '=', "fo" one and "foo" none. The
  // explicit length 3 keeps the leading NUL, where a C string would end.
  for (std::string s : {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
                        std::string("\0\xff\x10", 3)}) {
    EXPECT_EQ(base64Decode(base64Encode(s)), s);
  }
  EXPECT_EQ(base64Encode("foob"), "Zm9vYg==");
  // In turn: a length that is no multiple of four, a character outside the alphabet, and a newline
  // in place of the second '='.
  for (const char* bad : {"Zm9", "Zm9v!A==", "Zm9vYg=\n"}) EXPECT_FALSE(base64Decode(bad)) << bad;
}

TEST(Digest, Ed25519ChecksTheReferenceVectorAndRejectsTampering) {
  // RFC 8032, section 7.1, test 2 (one-byte message 0x72).
  const std::string key =
      base64Encode(fromHex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c"));
  const std::string sig =
      base64Encode(fromHex("92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
                           "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00"));
  EXPECT_TRUE(verifyEd25519("\x72", sig, key));
  EXPECT_FALSE(verifyEd25519("\x73", sig, key));
  EXPECT_FALSE(verifyEd25519("", sig, key));
  std::string badSig = base64Decode(sig).value();
  // The bit is flipped in the decoded bytes and the result encoded again, so the text stays valid
  // base64 and the refusal has to come from the signature check.
  badSig[10] ^= 1;
  EXPECT_FALSE(verifyEd25519("\x72", base64Encode(badSig), key));
  EXPECT_FALSE(verifyEd25519("\x72", sig, base64Encode(std::string(32, '\x01'))));
  EXPECT_FALSE(verifyEd25519("\x72", "not base64", key));
  EXPECT_FALSE(verifyEd25519("\x72", sig, base64Encode("short key")));
}

TEST(Digest, ServerSignatureOfThePromotionPackageVerifies) {
  const std::string dir = nettest::contentDir();
  const std::string pkg = nettest::readAll(dir + "/NewlyReleased-Land.pkg");
  std::string error;
  auto s = storage_server::signEd25519(pkg, dir + "/dev-signing-key.pem", error);
  ASSERT_TRUE(s) << error;
  EXPECT_TRUE(verifyEd25519(pkg, s->signature, s->publicKey));
  EXPECT_FALSE(verifyEd25519(pkg + "\n", s->signature, s->publicKey));
}

TEST(Digest, BuiltinTableMatchesTheShippedLevelPackages) {
  namespace fs = std::filesystem;
  for (int n = 10; n <= 25; ++n) {
    SCOPED_TRACE(n);
    char dir[16];
    std::snprintf(dir, sizeof dir, "level%02d", n);
    fs::path source =
        fs::path(VELLORAN_SOURCE_DIR) / "packages" / dir / ("Cryptwork" + std::to_string(n) + ".pkg");
    auto digest = builtinPackageDigest(n);
    // Table and source tree must agree both ways: a level without a package file may not have a
    // digest, and one with a file must have it.
    if (!fs::exists(source)) {
      EXPECT_FALSE(digest);
      continue;
    }
    ASSERT_TRUE(digest);
    const std::string bytes = nettest::readAll(source);
    EXPECT_TRUE(verifyDigest(bytes, *digest));
    fs::path served = fs::path(VELLORAN_BINARY_DIR) / "levels" / source.filename();
    EXPECT_EQ(nettest::readAll(served), bytes);
  }
  EXPECT_FALSE(builtinPackageDigest(9));
  EXPECT_FALSE(builtinPackageDigest(0));
}

}  // namespace
