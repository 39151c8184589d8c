// A package's pictures on the stage: placed, scaled, faded, veiled and clipped like any face,
// decoded once (ahead of the first frame when asked) and kept by package and name.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/package/package_reader.h"
#include "platform/sdl/stage_renderer.h"
#include "sdl/test_pictures.h"

namespace {

using platform::OffscreenStage;
using platform::StageRenderer;
using sdltest::QUARTERS;

uint32_t blend(uint32_t over, uint32_t under, double a) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    double o = (over >> shift) & 0xFF, u = (under >> shift) & 0xFF;
    out |= uint32_t(o * a + u * (1 - a) + 0.5) << shift;
  }
  return out;
}

// Each channel within `by` of the other's.
bool near(uint32_t a, uint32_t b, int by = 3) {
  for (int shift : {16, 8, 0})
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > by) return false;
  return true;
}

std::string hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06X", v);
  return buf;
}

platform::PackagePtr parse(const std::string& text) {
  platform::ParseResult r = platform::parsePackage(text);
  EXPECT_TRUE(r.ok()) << r.error.describe();
  return r.package;
}

// The root clip of `pkg`, on a stage of its own.
struct Shown {
  platform::Runtime rt;
  explicit Shown(const platform::PackagePtr& pkg) {
    if (pkg) rt.stage().addChild(rt.createDomain(pkg)->instantiateRoot());
  }
};

TEST(PictureDrawing, APictureIsPlacedScaledFadedAndClippedLikeAnyFace) {
  // Q: 40 x 30, opaque. L: the same with its right half half see-through (a layer).
  const std::string body =
      "symbol Window mask shape=rect w=30 h=30 alpha=0\n"
      "  shape inside picture picture=Q x=0 y=0 w=80 h=60\n"
      "symbol Top\n"
      "  shape big picture picture=Q x=100 y=50 w=80 h=60\n"
      "  shape faded picture picture=Q x=300 y=50 opacity=0.5\n"
      "  place win Window x=500 y=50\n"
      "  shape white rect x=100 y=200 w=40 h=30 fill=#FFFFFF\n"
      "  shape layer picture picture=L x=100 y=200\n"
      "  place turned Window x=600 y=300 sx=2 sy=2\n"
      "  shape quarter picture picture=Q x=400 y=300 w=80 h=60 rot=90\n"
      "  shape wide picture picture=Q x=0 y=400 w=5000 h=60\n";
  auto pkg = parse(sdltest::picturePackageText(
      "Pics", body,
      {{"Q", sdltest::quarterPicture(40, 30)}, {"L", sdltest::quarterPicture(40, 30, false, 128)}}));
  ASSERT_TRUE(pkg);
  Shown shown(pkg);
  OffscreenStage out;
  ASSERT_TRUE(out.ok());
  out.render(shown.rt.stage());
  const uint32_t bg = StageRenderer::BACKGROUND;
  const struct {
    const char* what;
    int x, y;
    uint32_t want;
  } spots[] = {
      {"scaled, top left", 110, 60, QUARTERS[0]},
      {"scaled, top right", 170, 60, QUARTERS[1]},
      {"scaled, bottom left", 110, 100, QUARTERS[2]},
      {"scaled, bottom right", 170, 100, QUARTERS[3]},
      {"left of it", 97, 60, bg},
      {"right of its scaled edge", 183, 60, bg},
      {"below its scaled edge", 110, 113, bg},
      {"faded, its own size", 305, 55, blend(QUARTERS[0], bg, 0.5)},
      {"faded, bottom right", 335, 75, blend(QUARTERS[3], bg, 0.5)},
      {"past its own size", 345, 55, bg},
      {"inside the window", 510, 60, QUARTERS[0]},
      {"inside the window, right", 527, 60, QUARTERS[0]},
      {"past the window's right", 540, 60, bg},
      {"past the window's bottom", 510, 90, bg},
      {"a layer's opaque half", 105, 205, QUARTERS[0]},
      {"a layer's see-through half", 130, 205, blend(QUARTERS[1], 0xFFFFFF, 128 / 255.0)},
      {"a scaled window's picture", 610, 310, QUARTERS[0]},
      {"a scaled window's edge", 665, 310, bg},
      {"turned a quarter, top left", 390, 310, QUARTERS[0]},
      {"turned a quarter, top right", 390, 350, QUARTERS[1]},
      {"turned a quarter, bottom left", 350, 310, QUARTERS[2]},
      {"past the size it is copied at", 20, 410, QUARTERS[0]},
      {"past the size it is copied at, lower half", 20, 450, QUARTERS[2]},
  };
  for (const auto& s : spots)
    EXPECT_TRUE(near(out.pixel(s.x, s.y), s.want)) << s.what << " at " << s.x << "," << s.y << ": "
                                                   << hex(out.pixel(s.x, s.y)) << ", want " << hex(s.want);
}

TEST(PictureDrawing, EachPictureIsDecodedOnceAndAheadOfTheFirstFrameWhenPrepared) {
  const std::string body =
      "symbol Top\n"
      "  shape back picture picture=Back w=800 h=480\n"
      "  shape tile picture picture=Tile x=20 y=20\n"
      "  shape again picture picture=Tile x=200 y=20 w=80 h=60\n";
  const std::string text = sdltest::picturePackageText(
      "Hall", body,
      {{"Back", sdltest::quarterPicture(160, 96, true), true}, {"Tile", sdltest::quarterPicture(40, 30)}});
  auto pkg = parse(text);
  ASSERT_TRUE(pkg);
  Shown shown(pkg);
  OffscreenStage out;
  ASSERT_TRUE(out.ok());
  platform::Canvas& canvas = out.renderer().canvas();
  EXPECT_EQ(out.renderer().preparePictures(*pkg), 2u);
  EXPECT_EQ(canvas.picturesDecoded(), 2u);
  for (int frame = 0; frame < 3; ++frame) {
    shown.rt.stage().childAt(0)->setX(frame * 3);
    out.render(shown.rt.stage());
  }
  // Each decoded, and the two drawn scaled decoded once more for their copies at their size on
  // the output; the frames after the first drew from what was kept.
  EXPECT_EQ(canvas.picturesDecoded(), 4u);
  EXPECT_EQ(canvas.keptPictures(), 4u);
  EXPECT_TRUE(near(out.pixel(30, 30), QUARTERS[0]));

  // The same package read again: the same pictures, nothing decoded again.
  auto reread = parse(text);
  Shown second(reread);
  out.render(second.rt.stage());
  EXPECT_EQ(canvas.picturesDecoded(), 4u);

  // The package of the same name brought other bytes under the same names (an update): its own
  // pictures are drawn, not the kept ones.
  auto updated = parse(sdltest::picturePackageText("Hall", body,
                                                   {{"Back", sdltest::quarterPicture(160, 96, true), true},
                                                    {"Tile", sdltest::quarterPicture(40, 30, false, 0)}}));
  Shown third(updated);
  out.render(third.rt.stage());
  EXPECT_EQ(canvas.picturesDecoded(), 6u) << "the new tile and its copy alone";
  // The new tile's right half is clear: the background's top left shows through it.
  EXPECT_TRUE(near(out.pixel(50, 30), QUARTERS[0], 10)) << hex(out.pixel(50, 30));
}

// A veil over a clip darkens all it paints, its face, its outline, its shaded fill, its pictures
// (a layer's see-through half too) and its texts, to the share of their colours it keeps, and
// leaves them as opaque as they were: the wall behind shows through none of it. Lifted and laid
// again, by changed areas only, the output is what a fresh one draws of the same tree.
TEST(PictureDrawing, AVeilDarkensAllAClipPaintsAndLetsNothingThrough) {
  const std::string body =
      "symbol Panel\n"
      "  shape face rect x=0 y=0 w=60 h=40 fill=#C08040 line=#F0D080 linewidth=4\n"
      "  shape drum rect x=0 y=60 w=60 h=40 fill=#FF0000 shade=#0000FF\n"
      "  shape pic picture picture=Q x=100 y=0\n"
      "  shape layer picture picture=L x=100 y=60\n"
      "  shape plate rect x=160 y=0 w=60 h=40 fill=#000000\n"
      "  text digit x=160 y=0 w=60 h=40 size=30 bold colour=#FFFFFF \"8\"\n"
      "symbol Top\n"
      "  shape wall rect x=0 y=0 w=800 h=480 fill=#FFFFFF\n"
      "  place panel Panel x=100 y=100\n"
      "  shape beside rect x=500 y=100 w=40 h=40 fill=#C08040\n";
  auto pkg = parse(sdltest::picturePackageText(
      "Veiled", body,
      {{"Q", sdltest::quarterPicture(40, 30)}, {"L", sdltest::quarterPicture(40, 30, false, 128)}}));
  ASSERT_TRUE(pkg);
  Shown shown(pkg);
  auto top = shown.rt.stage().childAt(0)->asContainer();
  ASSERT_TRUE(top);
  auto panel = top->child("panel");
  ASSERT_TRUE(panel);
  OffscreenStage out;
  ASSERT_TRUE(out.ok());
  const double keep = 0.6;
  auto dark = [keep](uint32_t rgb) { return blend(rgb, 0x000000, keep); };
  // The brightest channel of the digit's black plate: white unveiled, a veiled white at most.
  auto brightest = [&] {
    uint32_t most = 0;
    for (int y = 100; y < 140; ++y)
      for (int x = 260; x < 320; ++x) {
        const uint32_t p = out.pixel(x, y);
        most = std::max({most, p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF});
      }
    return most;
  };
  // The drum's fill at a row: red at its top (stage y 160), blue at its bottom (200).
  auto shaded = [](int y) { return blend(0x0000FF, 0xFF0000, (y + 0.5 - 160) / 40); };
  const struct {
    const char* what;
    int x, y;
    uint32_t plain;  // unveiled; veiled, it keeps `keep` of it
  } spots[] = {
      {"the face", 130, 120, 0xC08040},
      {"its outline", 101, 120, 0xF0D080},
      {"the shaded fill near its top", 130, 165, shaded(165)},
      {"the shaded fill near its bottom", 130, 195, shaded(195)},
      {"a picture", 205, 105, QUARTERS[0]},
      {"a layer's opaque half", 205, 165, QUARTERS[0]},
      {"a layer's see-through half, over the wall", 230, 165, blend(QUARTERS[1], 0xFFFFFF, 128 / 255.0)},
  };
  auto check = [&](bool veiled) {
    for (const auto& s : spots) {
      // The see-through half keeps the wall under it as it was; what the layer paints darkens.
      const uint32_t want = !veiled ? s.plain
                            : s.plain == spots[6].plain
                                ? blend(dark(QUARTERS[1]), 0xFFFFFF, 128 / 255.0)
                                : dark(s.plain);
      EXPECT_TRUE(near(out.pixel(s.x, s.y), want, 4))
          << s.what << (veiled ? " veiled" : "") << ": " << hex(out.pixel(s.x, s.y)) << ", want " << hex(want);
    }
    EXPECT_EQ(out.pixel(520, 120), 0xC08040u) << "beside the panel nothing is veiled";
    EXPECT_EQ(out.pixel(120, 230), 0xFFFFFFu) << "below it the wall stays bare";
    EXPECT_EQ(panel->alpha(), 1.0);
    if (out.renderer().hasFont()) {
      if (veiled)
        EXPECT_LE(brightest(), uint32_t(255 * keep + 2));
      else
        EXPECT_EQ(brightest(), 255u);
    }
  };
  panel->setVeil(1 - keep);
  out.render(shown.rt.stage());
  check(true);
  for (bool veiled : {false, true, false}) {
    panel->setVeil(veiled ? 1 - keep : 0);
    EXPECT_TRUE(out.render(shown.rt.stage())) << "the veil " << (veiled ? "laid again" : "lifted");
    check(veiled);
    OffscreenStage fresh;
    ASSERT_TRUE(fresh.ok());
    fresh.render(shown.rt.stage());
    int differ = 0;
    for (int y = 0; y < int(platform::Stage::HEIGHT); ++y)
      for (int x = 0; x < int(platform::Stage::WIDTH); ++x) differ += out.pixel(x, y) != fresh.pixel(x, y);
    EXPECT_EQ(differ, 0) << "pixels the changed areas left as they were";
  }
}

// A picture whose header reads but whose data is cut short: the package reads (its bounds hold),
// the picture does not decode, and that is logged with its name once, drawing nothing.
TEST(PictureDrawing, APictureThatDoesNotDecodeIsLoggedByNameAndDrawsNothing) {
  std::ifstream in(VELLORAN_SOURCE_DIR "/tests/fixtures/pictures/truncated.pkg");
  std::stringstream text;
  text << in.rdbuf();
  auto pkg = parse(text.str());
  ASSERT_TRUE(pkg);
  Shown shown(pkg);
  std::vector<std::string> lines;
  platform::log::setSink([&](std::string_view, std::string_view line) { lines.emplace_back(line); });
  OffscreenStage out;
  EXPECT_EQ(out.renderer().preparePictures(*pkg), 0u);
  out.render(shown.rt.stage());
  out.invalidate();
  out.render(shown.rt.stage());
  platform::log::setSink(nullptr);
  int named = 0;
  for (const std::string& l : lines)
    named += l.find("picture 'Tile' of PictureTruncated does not decode") != std::string::npos;
  EXPECT_EQ(named, 1);
  EXPECT_EQ(out.pixel(12, 22), StageRenderer::BACKGROUND);
}

}  // namespace
