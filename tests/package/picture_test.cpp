// Pictures carried in a package: read from their base64 lines, sized from their headers, held to
// their bounds before anything decodes them, and shown by the faces that name them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/base64.h"
#include "platform/core/log.h"
#include "platform/package/package_reader.h"
#include "platform/package/package_writer.h"

namespace platform {
namespace {

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string and no error here, so the failure shows in the test that parses it.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string fixture(const char* name) {
  return readFile(std::string(VELLORAN_FIXTURES_DIR) + "/pictures/" + name);
}

// Writes the low n bytes of v, highest first, and drops anything above them: 800 is 0x320, so four
// bytes come out as 00 00 03 20.
std::string bigEndian(uint32_t v, int n) {
  std::string out;
  for (int k = n - 1; k >= 0; --k) out += char((v >> (8 * k)) & 0xFF);
  return out;
}
// The same bytes with the lowest first: 800 in two bytes is 20 03.
std::string littleEndian(uint32_t v, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += char((v >> (8 * k)) & 0xFF);
  return out;
}

// The first bytes of each format, as far as the reader looks (it decodes nothing).
std::string pngHeader(uint32_t w, uint32_t h) {
  // The chunk length 13 is width and height at 4 bytes each plus the 5 bytes after them. Those 5
  // contain zeros, so the string needs an explicit length or it would end at the first one. `CRC!`
  // stands where the checksum goes; the reader accepts it, so the checksum is not verified.
  return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(w, 4) + bigEndian(h, 4) +
         std::string("\x08\x06\x00\x00\x00", 5) + "CRC!" + "more image data";
}
// A segment's length counts its own two bytes: 16 for the 14 bytes of JFIF data, 5 for `abc`. The
// FF C4 table has a marker close to the frame markers C0 and C2 but holds no size, so it must be
// stepped over by its length. In the frame itself the height comes before the width.
std::string jpegHeader(uint32_t w, uint32_t h, char frame = '\xC0') {
  std::string app0 =
      std::string("\xFF\xE0", 2) + bigEndian(16, 2) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14);
  std::string table = std::string("\xFF\xC4", 2) + bigEndian(5, 2) + "abc";  // a segment to skip
  return std::string("\xFF\xD8", 2) + app0 + table + "\xFF" + frame + bigEndian(17, 2) + "\x08" +
         bigEndian(h, 2) + bigEndian(w, 2) + std::string(12, '\x01');
}
// The three kinds store the size differently. `VP8 ` has it as plain 16-bit values after the start
// code 9D 01 2A. `VP8L` packs width minus one into the low 14 bits and height minus one above
// them, so 300 by 200 is 299 | 199 << 14. The extended kind has both, less one, in three bytes
// each. The chunk name must be four characters, blank included.
std::string webpHeader(const char* chunk, uint32_t w, uint32_t h) {
  std::string body;
  if (std::string(chunk) == "VP8 ")
    body = std::string("\x10\x20\x30\x9D\x01\x2A", 6) + littleEndian(w, 2) + littleEndian(h, 2);
  else if (std::string(chunk) == "VP8L")
    body = "\x2F" + littleEndian((w - 1) | (h - 1) << 14, 4) + std::string(5, '\0');
  else
    body = std::string(4, '\0') + littleEndian(w - 1, 3) + littleEndian(h - 1, 3);
  // The outer size counts what follows it: 4 bytes of `WEBP`, 4 of chunk name, 4 of chunk size and
  // the body, hence body plus 12.
  return "RIFF" + littleEndian(uint32_t(body.size() + 12), 4) + "WEBP" + chunk +
         littleEndian(uint32_t(body.size()), 4) + body;
}

// A package whose root shows picture Pic (given as `format`, holding `bytes`) at x=5 y=6.
std::string withPicture(const std::string& bytes, const char* format = "png", const std::string& face = "") {
  std::string data = base64Encode(bytes);
  std::string text = "package P root=Top\nsymbol Top\n  shape p picture picture=Pic x=5 y=6" + face + "\n";
  text += std::string("picture Pic ") + format + "\n";
  for (size_t at = 0; at < data.size(); at += 60) text += "  " + data.substr(at, 60) + "\n";
  return text;
}

// Keeps expected failures out of the test output. Logging is switched back on afterwards whatever
// its state was before.
ParseResult quietParse(const std::string& text, const PackageLimits& limits = {}) {
  log::setQuiet(true);
  ParseResult r = parsePackage(text, limits);
  log::setQuiet(false);
  return r;
}

TEST(PictureTest, AFaceShowsThePackagesPictureAtItsOwnSizeUnlessItGivesOne) {
  ParseResult r = parsePackage(fixture("small.pkg"));
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const PictureDef* tile = r.package->picture("Tile");
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->package, "PictureSmall");
  EXPECT_EQ(tile->format, PictureDef::Format::Png);
  EXPECT_EQ(tile->width, 8);
  EXPECT_EQ(tile->height, 6);
  ASSERT_TRUE(tile->bytes);
  EXPECT_EQ(tile->bytes->substr(1, 3), "PNG");
  const PlacementDef& back = r.package->symbol("Top")->placements.at(0);
  EXPECT_EQ(back.shape.kind, ShapeDef::Kind::Picture);
  EXPECT_EQ(back.shape.picture.def.get(), tile) << "the face shares the package's picture";
  EXPECT_EQ(back.shape.w, 8);
  EXPECT_EQ(back.shape.h, 6);

  // A size of its own, and a clip's face that is a picture.
  ParseResult sized = parsePackage(withPicture(pngHeader(30, 20), "png", " w=60 h=15") +
                                   "symbol Card shape=picture picture=Pic\n");
  ASSERT_TRUE(sized.ok()) << sized.error.describe();
  EXPECT_EQ(sized.package->symbol("Top")->placements[0].shape.w, 60);
  EXPECT_EQ(sized.package->symbol("Top")->placements[0].shape.h, 15);
  const auto& card = sized.package->symbol("Card")->art;
  ASSERT_TRUE(card);
  EXPECT_EQ(card->kind, ShapeDef::Kind::Picture);
  // Card gives no size, so it takes the 30 pixels of the picture's header, while the placement
  // above keeps its own 60 by 15.
  EXPECT_EQ(card->w, 30);
  EXPECT_EQ(card->picture->name, "Pic");
}

TEST(PictureTest, EachFormatIsSizedFromItsHeader) {
  const struct {
    const char* name;
    const char* format;
    std::string bytes;
    int w, h;
  } cases[] = {
      {"png", "png", pngHeader(800, 480), 800, 480},
      {"baseline jpeg after other segments", "jpeg", jpegHeader(640, 360), 640, 360},
      {"progressive jpeg", "jpeg", jpegHeader(1024, 768, '\xC2'), 1024, 768},
      {"lossy webp", "webp", webpHeader("VP8 ", 800, 480), 800, 480},
      {"lossless webp", "webp", webpHeader("VP8L", 300, 200), 300, 200},
      {"extended webp", "webp", webpHeader("VP8X", 1600, 960), 1600, 960},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParseResult r = parsePackage(withPicture(c.bytes, c.format));
    ASSERT_TRUE(r.ok()) << r.error.describe();
    EXPECT_EQ(r.package->picture("Pic")->width, c.w);
    EXPECT_EQ(r.package->picture("Pic")->height, c.h);
    // The stored bytes are the whole decoded data, including what follows the header, not just the
    // part that was looked at.
    EXPECT_EQ(*r.package->picture("Pic")->bytes, c.bytes);
  }
}

// Each bound, and each way a picture's lines can be wrong, fails the whole read with a message
// naming the picture (and the line it starts on).
TEST(PictureTest, APicturePastABoundOrMalformedIsRefusedWithItsMessage) {
  PackageLimits small;
  small.maxPictureBytes = 40;
  PackageLimits twoMiB;
  twoMiB.maxPackagePictureBytes = 2u << 20;
  // A pixel counts as 4 bytes decoded, so each picture takes 600 x 600 x 4 = 1440000. One fits in
  // the 2097152 allowed and two do not, which is why the message names the second, Other.
  const std::string twoPictures =
      withPicture(pngHeader(600, 600)) + "picture Other png\n  " + base64Encode(pngHeader(600, 600)) + "\n";
  // Each text is made to reach its own check. The 3000 by 3000 jpeg is within 4096 on both sides,
  // so only its 36000000 decoded bytes stop it. The png cut to 20 bytes keeps the signature, chunk
  // length, name and width but loses the height.
  const struct {
    const char* name;
    std::string text;
    PackageLimits limits;
    std::string message;
  } cases[] = {
      {"bytes", withPicture(pngHeader(8, 6) + std::string(40, 'x')), small,
       "picture 'Pic' is more than 40 bytes"},
      {"width",
       withPicture(pngHeader(5000, 10)),
       {},
       "picture 'Pic' is 5000 pixels wide, over the limit of 4096"},
      {"height",
       withPicture(pngHeader(10, 4097)),
       {},
       "picture 'Pic' is 4097 pixels high, over the limit of 4096"},
      {"decoded size",
       withPicture(jpegHeader(3000, 3000), "jpeg"),
       {},
       "picture 'Pic' takes 36000000 bytes decoded, over the limit of 8388608"},
      {"header claiming a huge size",
       fixture("huge.pkg"),
       {},
       "picture 'Tile' is 100000 pixels wide, over the limit of 4096"},
      {"the package's pictures together", twoPictures, twoMiB,
       "the package's pictures take more than 2097152 bytes decoded (at picture 'Other')"},
      {"another format than named",
       withPicture(pngHeader(8, 6), "jpeg"),
       {},
       "picture 'Pic' does not start as a jpeg picture does"},
      {"header cut short",
       withPicture(pngHeader(8, 6).substr(0, 20)),
       {},
       "picture 'Pic' does not start as a png picture does"},
      {"jpeg with no frame before its scan",
       withPicture(std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), "jpeg"),
       {},
       "picture 'Pic' does not start as a jpeg picture does"},
      {"no size", withPicture(pngHeader(0, 6)), {}, "picture 'Pic' does not start as a png picture does"},
      {"not base64",
       "package P\npicture Pic png\n  iVBOR#w0K\n",
       {},
       "picture 'Pic': its data is not base64"},
      {"no data", "package P\npicture Pic png\nsymbol Top\n", {}, "picture 'Pic' has no data"},
      {"unknown format",
       "package P\npicture Pic gif\n  AAAA\n",
       {},
       "bad picture format 'gif' (want png, jpeg or webp)"},
      {"twice", withPicture(pngHeader(8, 6)) + "picture Pic png\n  AAAA\n", {}, "duplicate picture 'Pic'"},
      {"unknown picture",
       "package P\nsymbol Top\n  shape p picture picture=Nope\n",
       {},
       "unknown picture 'Nope'"},
      {"a face without a picture",
       "package P\nsymbol Top\n  shape p picture w=4\n",
       {},
       "a picture shape wants picture=NAME"},
      {"a picture on a rect",
       withPicture(pngHeader(8, 6)) + "symbol S\n  shape q rect picture=Pic\n",
       {},
       "unknown attribute 'picture' for shape"},
      {"a fill on a picture",
       withPicture(pngHeader(8, 6), "png", " fill=#FF0000"),
       {},
       "unknown attribute 'fill' for shape"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParseResult r = quietParse(c.text, c.limits);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.message, c.message);
  }
  // The line is the picture's own.
  ParseResult r = quietParse(withPicture(pngHeader(5000, 10)));
  EXPECT_EQ(r.error.line, 4);
}

// Covers a size given on the face and a picture, Back, that no face shows, which must still be
// written out. Comparing the two written texts shows that a second pass changes nothing.
TEST(PictureTest, APackageWithPicturesWritesAndReadsBackTheSame) {
  ParseResult first =
      parsePackage(withPicture(pngHeader(8, 6), "png", " w=16") + "symbol Card shape=picture picture=Pic\n" +
                   "picture Back jpeg\n  " + base64Encode(jpegHeader(800, 480)) + "\n");
  ASSERT_TRUE(first.ok()) << first.error.describe();
  const std::string text = writePackage(*first.package);
  ParseResult again = parsePackage(text);
  ASSERT_TRUE(again.ok()) << again.error.describe() << "\n" << text;
  EXPECT_EQ(writePackage(*again.package), text);
  EXPECT_TRUE(again.package->pictures == first.package->pictures);
  EXPECT_EQ(again.package->symbol("Top")->placements[0].shape,
            first.package->symbol("Top")->placements[0].shape);
  EXPECT_EQ(again.package->picture("Back")->width, 800);
}

// One domain in several files: a face in one part shows a picture another part carries.
TEST(PictureTest, AFacesPictureMayComeFromAnotherPartOfAFolder) {
  // A partial read accepts a name that this text does not define, leaving it to the merge; without
  // it the unknown picture would fail the read.
  PackageLimits partial;
  partial.partial = true;
  ParseResult faces =
      parsePackage("package App root=Top\nsymbol Top\n  shape p picture picture=Pic x=1 y=2\n", partial);
  ParseResult pictures = parsePackage("package AppPictures\npicture Pic png\n  " +
                                          base64Encode(pngHeader(12, 7)) + "\nsymbol After\n  shape q rect\n",
                                      partial);
  ASSERT_TRUE(faces.ok() && pictures.ok()) << faces.error.describe() << pictures.error.describe();
  ParseResult merged = mergePackages({faces.package, pictures.package}, {"faces.pkg", "pictures.pkg"});
  ASSERT_TRUE(merged.ok()) << merged.error.describe();
  const ShapeDef& face = merged.package->symbol("Top")->placements[0].shape;
  ASSERT_TRUE(face.picture);
  // The merged picture belongs to the merged domain, App, though it was read from AppPictures. The
  // face had no size when its part was read, so the merge has to fill in 12 by 7.
  EXPECT_EQ(face.picture->package, "App");
  EXPECT_EQ(face.w, 12);
  EXPECT_EQ(face.h, 7);
  // The picture's lines ended where the next statement began.
  EXPECT_TRUE(merged.package->symbol("After"));
  log::setQuiet(true);
  ParseResult again =
      parsePackage("package More\npicture Pic png\n  " + base64Encode(pngHeader(2, 2)) + "\n", partial);
  // Names are matched to packages by position, so the clash is reported against `c`, the part that
  // brought the second Pic.
  ParseResult twice = mergePackages({faces.package, pictures.package, again.package}, {"a", "b", "c"});
  log::setQuiet(false);
  EXPECT_EQ(twice.error.message, "c: picture Pic given twice");
}

}  // namespace
}  // namespace platform
