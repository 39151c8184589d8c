/*
 * Checks that package definitions survive the trip to text and back, and that the builder and the
 * reader fill in the same defaults. Definitions come from a builder, from inline text or from the
 * demo package; writePackage turns them into text, parsePackage reads that, and the results are
 * compared with ==. Parsed definitions first pass through withoutLines, while built ones are
 * compared as they are, so the builder has to leave the fields cleared there at zero and false.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/package/package_builder.h"
#include "platform/package/package_reader.h"
#include "platform/package/package_writer.h"

namespace platform {
namespace {

// Source lines are the only thing a round trip may change.
PackageDef withoutLines(PackageDef p) {
  // The parameter is a copy, so clearing through these references leaves the caller's package as
  // it was.
  for (auto& [n, s] : p.sounds) s.line = 0;
  for (auto& [n, s] : p.symbols) {
    s.line = 0;
    for (auto& pl : s.placements) {
      pl.line = 0;
      pl.autoPlaced = false;  // how the source gave the place, not the place itself
    }
  }
  for (auto& [k, c] : p.captions) c.line = 0;
  return p;
}

// Gathers values that text easily damages: an attribute with a space and a #, a caption with
// quotes and a line break, an unnamed placement, fractions such as 0.1 that have no exact binary
// form. A field left at its default here would compare equal even if the writer dropped it, so a
// new field needs a value of its own.
PackageDef fixture() {
  PackageBuilder b("Cryptwork7");
  b.level(7).attr("note", "two words #1");
  b.sound("click", 880, 60, SoundDef::Wave::Square, 0.25).sound("hum", 110.5, 900);
  b.symbol("Caption").languages();
  ShapeDef tri;
  tri.kind = ShapeDef::Kind::Polygon;
  tri.points = {{0, 0}, {10.25, 0}, {5, 8}};
  tri.fill = 0x112233;
  tri.line = 0xFFFFFF;
  tri.lineWidth = 2;
  ShapeDef hit;
  hit.w = 55;
  hit.fillAlpha = 0;
  b.symbol("Item").art(tri).className("Symbol2copy16_844").tag("VideoButton").tag("HiddenAtStart");
  b.symbol("Wheel").frames(10).frameText(SymbolDef::FrameText::Number).sound(3, "click", true, 4);
  KeyframeDef k1;
  k1.frame = 2;
  k1.x = 0.1;
  k1.visible = false;
  KeyframeDef k2;
  k2.frame = 4;
  k2.rotation = -90;
  k2.scaleX = 1.5;
  k2.alpha = 0.3;
  GlowDef g;
  g.colour = 0x00FF00;
  g.inner = true;
  g.blur = 3;
  // The key for frame 4 goes in before the one for frame 2, so key order is put to the test too.
  b.symbol("Level")
      .labels({"start", "game", "zoom1", "zoom2"})
      .frames(6)
      .autoplay(false)
      .place("q1", "Wheel")
      .at(10, 20)
      .scale(2, 0.5)
      .rotation(33)
      .alpha(0.75)
      .startAt(3, true)
      .key(k2)
      .key(k1)
      .place("", "Item")
      .span(2, 4)
      .hidden()
      .noInput()
      .noChildInput()
      .hand()
      .glow(g)
      .glow(GlowDef{})
      .button("Home_btn", "Go \"home\"\nnow")
      .at(1, 2)
      .size(60, 30)
      .on("start")
      .text("txtCoins", "12")
      .at(700, 20)
      .size(90, 20)
      .span("game", "zoom2")
      .shape("hitbox", hit)
      .on(5)
      .shape("tri", tri);
  // These indexes follow the chain above: 0 is q1, 1 the unnamed Item, 2 the button, 3 txtCoins. A
  // placement inserted before them would shift the edits onto its neighbour.
  b.symbol("Level").def().placements[2].text.align = TextDef::Align::Right;
  b.symbol("Level").def().placements[3].text.colour = 0xFF00FF;
  b.symbol("Level").def().placements[3].text.size = 22;
  b.symbol("Level").def().placements[2].shape.fill = 0x010203;
  b.symbol("Level").def().placements[2].shape.fillAlpha = 0.5;
  return b.buildDef();
}

TEST(WriterTest, BuilderPackageRoundTripsThroughText) {
  PackageDef original = fixture();
  std::string text = writePackage(original);
  ParseResult r = parsePackage(text);
  ASSERT_TRUE(r.ok()) << r.error.describe() << "\n" << text;
  EXPECT_TRUE(withoutLines(*r.package) == original) << text << "\n----\n" << writePackage(*r.package);
  // Writing the read package again gives the same text.
  EXPECT_EQ(writePackage(*r.package), text);
}

TEST(WriterTest, ParsedPackageRoundTrips) {
  log::setQuiet(true);
  ParseResult first = parsePackage(R"(package p root=B
symbol A frames=3 labels=a:2 ticks=2
  place x1..x3 A2 dx=10
  frame 2
    text t "hello"
symbol A2
symbol B
  place a A
  button b
)");
  // Restored before the first ASSERT, which returns from the test when it fails and would leave
  // later tests quiet.
  log::setQuiet(false);
  ASSERT_TRUE(first.ok()) << first.error.describe();
  ParseResult second = parsePackage(writePackage(*first.package));
  ASSERT_TRUE(second.ok()) << second.error.describe();
  EXPECT_TRUE(withoutLines(*second.package) == withoutLines(*first.package));
  // The comparison above would still hold if both reads lost ticks=2, so the value is checked on
  // its own.
  EXPECT_EQ(second.package->symbol("A")->frameTicks, 2);

  ParseResult demo = loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/demo/demo.pkg");
  ASSERT_TRUE(demo.ok()) << demo.error.describe();
  ParseResult again = parsePackage(writePackage(*demo.package));
  ASSERT_TRUE(again.ok()) << again.error.describe();
  EXPECT_TRUE(withoutLines(*again.package) == withoutLines(*demo.package));
}

TEST(BuilderTest, DefaultsMatchTheReader) {
  PackageBuilder b("p");
  b.symbol("A").frames(3);
  b.symbol("R").label("x", 4).place("a", "A").button("b");
  PackageDef d = b.buildDef();
  EXPECT_EQ(d.rootSymbol, "R");
  const SymbolDef& r = d.symbols.at("R");
  // R has no frames() call; its label at 4 alone gives it four frames.
  EXPECT_EQ(r.totalFrames, 4);
  EXPECT_EQ(r.placements[0].lastFrame, 4);  // spans every frame, including those added after it

  ParseResult parsed =
      parsePackage("package p\nsymbol A frames=3\nsymbol R labels=x:4\n  place a A\n  button b\n");
  ASSERT_TRUE(parsed.ok());
  EXPECT_TRUE(withoutLines(*parsed.package) == d);
}

}  // namespace
}  // namespace platform
