// Headless drawing: the software surface shows what the display tree holds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/core/clip.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/package/package_builder.h"
#include "platform/package/package_reader.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/kept.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/text_check.h"
#include "sdl/test_shapes.h"

namespace {

using platform::Point;
using platform::ShapeDef;

using sdltest::box;

double area(const std::vector<Point>& p, const std::vector<int>& tri) {
  double a = 0;
  for (size_t i = 0; i < tri.size(); i += 3) {
    Point u = p[tri[i]], v = p[tri[i + 1]], w = p[tri[i + 2]];
    a += std::fabs((v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x)) / 2;
  }
  return a;
}

TEST(Triangulate, CoversConcaveShapesExactly) {
  // An L: 3 x 3 with a 2 x 2 bite out of its top right, in either winding.
  std::vector<Point> l = {{0, 0}, {1, 0}, {1, 2}, {3, 2}, {3, 3}, {0, 3}};
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<int> tri = platform::triangulate(l);
    EXPECT_EQ(tri.size(), (l.size() - 2) * 3);
    EXPECT_DOUBLE_EQ(area(l, tri), 5.0);
    std::reverse(l.begin(), l.end());
  }
  EXPECT_TRUE(platform::triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
  EXPECT_TRUE(platform::triangulate({{0, 0}, {1, 1}}).empty());
}

TEST(Kept, PastTheBudgetTheLongestUnusedGoUntilItFits) {
  platform::KeptCache<int, std::map<int, platform::Kept<int>>> kept;
  std::vector<int> dropped;
  auto drop = [&](int& v) { dropped.push_back(v); };
  for (int k = 0; k < 5; ++k) kept.add(k, k * 10, 100, uint64_t(k));  // 0 oldest .. 4 newest
  kept.find(0, 5);                                                    // 0 used again: now the newest
  kept.add(2, 21, 100, 6);  // replaced: newest, its bytes counted once
  EXPECT_EQ(kept.bytes(), 500u);
  kept.trim(6, 300, drop);
  EXPECT_EQ(dropped, (std::vector<int>{10, 30}));  // 1 and 3, the longest unused
  EXPECT_EQ(kept.bytes(), 300u);
  for (int k : {0, 2, 4}) EXPECT_NE(kept.find(k, 7), nullptr) << k;
  EXPECT_EQ(kept.find(1, 7), nullptr);
  // What the frame itself uses stays, over the budget or not.
  dropped.clear();
  kept.trim(7, 0, drop);
  EXPECT_TRUE(dropped.empty());
  EXPECT_EQ(*kept.find(2, 8), 21);
  kept.trim(8, 100, drop);
  EXPECT_EQ(dropped, (std::vector<int>{0, 40}));
  kept.clear(drop);
  EXPECT_EQ(kept.bytes(), 0u);
  kept.add(9, 90, 50, 9);
  kept.trim(10, 0, drop);
  EXPECT_EQ(dropped.back(), 90);
}

// A frame's recording holds the entries the last frame took and marks them used without a lookup:
// that must keep them as a lookup does, and what is held stays put while others come and go.
TEST(Kept, AnEntryHeldAndUsedStaysAsIfFoundAgain) {
  platform::KeptCache<int, std::map<int, platform::Kept<int>>> kept;
  auto none = [](int&) {};
  for (int k = 0; k < 3; ++k) kept.add(k, k * 10, 100, 1);
  auto* held = kept.findEntry(0, 1);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(*static_cast<const int*>(held->key), 0);
  for (int k = 3; k < 6; ++k) kept.add(k, k * 10, 100, 2);  // the map grows past the held one
  kept.use(*held, 3);
  kept.trim(3, 100, none);  // all but the one used in frame 3 go
  EXPECT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.findEntry(0, 4), held);
  EXPECT_EQ(held->value, 0);
}

TEST(Letterbox, KeepsTheAspectAndMapsBothWays) {
  auto wide = platform::Letterbox::fit(1000, 480, 800, 480);
  EXPECT_DOUBLE_EQ(wide.scale, 1);
  EXPECT_DOUBLE_EQ(wide.offsetX, 100);
  EXPECT_DOUBLE_EQ(wide.offsetY, 0);
  auto tall = platform::Letterbox::fit(400, 600, 800, 480);
  EXPECT_DOUBLE_EQ(tall.scale, 0.5);
  EXPECT_DOUBLE_EQ(tall.offsetY, 180);
  Point s = tall.toStage(200, 300);
  EXPECT_DOUBLE_EQ(s.x, 400);
  EXPECT_DOUBLE_EQ(s.y, 240);
  Point w = tall.toWindow(s);
  EXPECT_DOUBLE_EQ(w.x, 200);
  EXPECT_DOUBLE_EQ(w.y, 300);
}

class Drawing : public testing::Test {
 protected:
  platform::Runtime rt;
  platform::OffscreenStage out;
  void SetUp() override {
    ASSERT_TRUE(out.ok());
    out.renderer().setCaptions(false);
  }
};

TEST_F(Drawing, ShapesLandWhereTheTreePutsThem) {
  auto parent = platform::Container::create();
  parent->setPosition(100, 100);
  parent->addChild(box(0, 0, 50, 50, 0xFF0000));
  auto rotated = box(0, 0, 100, 20, 0x00FF00);
  rotated->setPosition(400, 100);
  rotated->setRotation(90);  // now runs down from (400,100), 20 wide to the left
  auto faded = box(600, 100, 50, 50, 0xFFFFFF);
  faded->setAlpha(0.5);
  auto hidden = box(600, 300, 50, 50, 0x0000FF);
  hidden->setVisible(false);
  auto hitBox = box(100, 300, 50, 50, 0xFF00FF, 0);
  for (auto& o : std::vector<platform::DisplayPtr>{parent, rotated, faded, hidden, hitBox})
    rt.stage().addChild(o);
  out.render(rt.stage());

  EXPECT_EQ(out.pixel(125, 125), 0xFF0000u);
  EXPECT_EQ(out.pixel(175, 125), platform::StageRenderer::BACKGROUND);
  EXPECT_EQ(out.pixel(390, 150), 0x00FF00u);
  EXPECT_EQ(out.pixel(450, 110), platform::StageRenderer::BACKGROUND);
  uint32_t half = out.pixel(625, 125);
  EXPECT_NEAR(double((half >> 16) & 0xFF), (255 + ((platform::StageRenderer::BACKGROUND >> 16) & 0xFF)) / 2.0,
              3);
  EXPECT_EQ(out.pixel(625, 325), platform::StageRenderer::BACKGROUND);
  EXPECT_EQ(out.pixel(125, 325), platform::StageRenderer::BACKGROUND);
}

TEST_F(Drawing, RoundedCornersAndShadesPaint) {
  ShapeDef d;
  d.w = 100;
  d.h = 100;
  d.fill = 0xFF0000;
  d.shadeTo = 0x0000FF;
  d.radius = 20;
  auto s = platform::Shape::create(d);
  s->setPosition(100, 100);
  rt.stage().addChild(s);
  out.render(rt.stage());
  EXPECT_EQ(out.pixel(102, 102), platform::StageRenderer::BACKGROUND) << "the corner is cut";
  uint32_t top = out.pixel(150, 102), bottom = out.pixel(150, 197);
  EXPECT_GT(top >> 16, 0xE0u);
  EXPECT_LT(top & 0xFF, 0x20u);
  EXPECT_LT(bottom >> 16, 0x20u);
  EXPECT_GT(bottom & 0xFF, 0xE0u);
}

// A masked clip is a window: its children show only inside its face.
TEST_F(Drawing, MaskedClipsHideWhatLiesOutsideTheirFace) {
  platform::PackageBuilder b("p");
  ShapeDef face;
  face.w = 100;
  face.h = 100;
  face.fill = 0x000080;
  ShapeDef wide;
  wide.w = 300;
  wide.h = 50;
  wide.fill = 0xFF0000;
  b.symbol("Window").art(face).shape("strip", wide).at(0, 0);
  b.symbol("Window").def().mask = true;
  auto clip = rt.createDomain(b.build())->instantiate("Window");
  clip->setPosition(100, 100);
  rt.stage().addChild(clip);
  out.render(rt.stage());
  EXPECT_EQ(out.pixel(150, 120), 0xFF0000u);
  EXPECT_EQ(out.pixel(150, 170), 0x000080u);
  EXPECT_EQ(out.pixel(250, 120), platform::StageRenderer::BACKGROUND);
}

TEST_F(Drawing, TextAndCaptionsPaintWhenTheFontIsThere) {
  if (!out.renderer().hasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  platform::TextDef t;
  t.text = "Hello";
  t.size = 30;
  t.w = 200;
  t.h = 40;
  t.colour = 0xFFFFFF;
  auto text = platform::TextField::create(t);
  text->setPosition(100, 100);
  rt.stage().addChild(text);
  out.render(rt.stage());
  int lit = 0;
  for (int y = 100; y < 140; ++y)
    for (int x = 100; x < 300; ++x) lit += out.pixel(x, y) != platform::StageRenderer::BACKGROUND;
  EXPECT_GT(lit, 100);
  int outside = 0;
  for (int y = 200; y < 240; ++y)
    for (int x = 100; x < 300; ++x) outside += out.pixel(x, y) != platform::StageRenderer::BACKGROUND;
  EXPECT_EQ(outside, 0);
}

// A text met before (its measure and pictures kept, from other boxes, colours and alignments)
// draws what an output that never saw it draws, to the byte.
TEST(TextKept, DrawsWhatAFreshOutputDraws) {
  platform::OffscreenStage kept;
  ASSERT_TRUE(kept.ok());
  if (!kept.renderer().hasFont()) GTEST_SKIP() << "no text font on this machine";
  using A = platform::TextDef::Align;
  struct Case {
    const char* text;
    double size, w, h;
    A align;
    uint32_t colour;
  };
  const Case cases[] = {
      {"Find the way out of the temple.", 10, 400, 30, A::Left, 0xFFFFFF},    // fits at its size
      {"Find the way out of the temple.", 14, 160, 60, A::Center, 0xFFFFFF},  // wraps
      {"Find the way out of the temple.", 14, 160, 20, A::Left, 0xFFFFFF},    // shrinks onto one line
      {"Find the way out of the temple.", 14, 400, 30, A::Left, 0xFFFFFF},
      {"Find the way out of the temple.", 12, 400, 30, A::Right, 0x20C040},
      {"Find the way out of the temple.", 14, 160, 20, A::Left, 0x20C040},
      {"moon", 14, 22, 14, A::Center, 0xFFFFFF},
      {"moon", 7, 40, 14, A::Center, 0xFFFFFF},
      {"\u0628\u0627\u0628 \u0627\u0644\u0645\u0639\u0628\u062F", 14, 200, 30, A::Left, 0xFFFFFF},
      {"\u0628\u0627\u0628 \u0627\u0644\u0645\u0639\u0628\u062F", 14, 40, 30, A::Left, 0xFFFFFF},
      {"Back", 14, 60, 20, A::Left, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    platform::Runtime rt;
    auto field = platform::TextField::create({c.text, c.size, c.colour, c.align, c.w, c.h});
    field->setPosition(30, 40);
    rt.stage().addChild(field);
    platform::OffscreenStage fresh;
    kept.render(rt.stage());
    fresh.render(rt.stage());
    SDL_Surface* a = kept.surface();
    SDL_Surface* b = fresh.surface();
    bool same = true;
    for (int y = 0; y < a->h && same; ++y)
      same = std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                         static_cast<const uint8_t*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) == 0;
    EXPECT_TRUE(same) << c.text << " size " << c.size << " in " << c.w << "x" << c.h;
  }
}

TEST_F(Drawing, ScreenshotIsAReadablePng) {
  rt.stage().addChild(box(0, 0, 400, 480, 0x336699));
  std::string path = std::string(VELLORAN_BINARY_DIR) + "/drawing-test.png";
  std::filesystem::remove(path);
  ASSERT_TRUE(out.screenshot(rt.stage(), path));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  EXPECT_EQ(s->w, 800);
  EXPECT_EQ(s->h, 480);
  SDL_FreeSurface(s);
  EXPECT_FALSE(out.screenshot(rt.stage(), "/nonexistent-folder/x.png"));
}

TEST_F(Drawing, CaptionsNameTheClipsOnTheirArt) {
  if (!out.renderer().hasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  platform::PackageBuilder b("P");
  ShapeDef art;
  art.w = 200;
  art.h = 100;
  art.fill = 0x000080;
  b.symbol("Box").art(art);
  b.symbol("Holder").place("inner", "Box");
  b.symbol("Top").place("crate", "Box").at(100, 100).place("holder", "Holder").at(100, 250);
  b.root("Top");
  auto domain = rt.createDomain(b.build());
  platform::ClipPtr top;
  rt.dispatch([&] {
    top = domain->instantiateRoot();
    rt.stage().addChild(top);
  });
  auto countNotArt = [&](int top) {
    out.render(rt.stage());
    int n = 0;
    for (int y = top; y < top + 13; ++y)
      for (int x = 100; x < 160; ++x) n += out.pixel(x, y) != 0x000080u;
    return n;
  };
  EXPECT_EQ(countNotArt(100), 0);
  out.renderer().setCaptions(true);
  EXPECT_GT(countNotArt(100), 20);
  // A holder and its child share a corner: the second name goes under the first.
  EXPECT_GT(countNotArt(250), 20);
  EXPECT_GT(countNotArt(263), 20);
}

// A translated clip's words on a plate (a drawn face) wrap inside it with room left at both sides,
// in a language read left to right and in one read right to left, so that no line runs into the
// plate's rim and reads as cut off.
TEST_F(Drawing, WordsOnAPlateKeepClearOfItsSides) {
  if (!out.renderer().hasFont()) GTEST_SKIP() << "no text font on this machine";
  struct Case {
    const char* language;
    const char* text;
    double w, h;
  };
  const Case cases[] = {
      {"english", "On foot, by this door: the boat does not go back.", 110, 96},
      {"arabic", "سيرًا من هذا الباب: القارب لا يعود.", 110, 96},
      {"english", "Not ready: find this item in Room 2, then look at it and tap it.", 220, 50},
      {"arabic", "ليس جاهزًا بعد: ابحث عن هذا الغرض في الغرفة 2، ثم انظر إليه واضغطه.", 220, 50},
      // Held in, it takes a third line, shrunk a little to end within the plate.
      {"arabic", "مغلق حتى توضع الماستان في الحجر المستدير الأدنى.", 240, 50},
  };
  platform::TextCheck textCheck;
  ASSERT_TRUE(textCheck.ok());
  constexpr uint32_t PLATE = 0x2B2116;
  const int X = 100, Y = 100;
  for (const Case& c : cases) {
    char face[160];
    std::snprintf(face, sizeof face, "shape=rect w=%g h=%g fill=#2B2116 line=#D8AE48 linewidth=1", c.w, c.h);
    const std::string text = std::string("package p root=Top\nsymbol Plate languages autoplay=no ") + face +
                             "\nsymbol Top\n  place sign Plate x=100 y=100\ncaption Plate\n  " + c.language +
                             " \"" + c.text + "\"\n";
    platform::ParseResult r = platform::parsePackage(text);
    ASSERT_TRUE(r.ok()) << r.error.describe();
    platform::Runtime rt;
    platform::ClipPtr top;
    rt.dispatch([&] {
      top = rt.createDomain(r.package)->instantiateRoot();
      top->child("sign")->asClip()->goTo(c.language);
      rt.stage().addChild(top);
    });
    out.render(rt.stage());
    // Inside the rim: the words' pixels in all, and those nearer a side than the plate's inset.
    int words = 0, nearSide = 0;
    const int inset = int(platform::Clip::TEXT_INSET_X) - 1;
    for (int y = Y + 2; y < Y + int(c.h) - 2; ++y)
      for (int x = X + 2; x < X + int(c.w) - 2; ++x) {
        if (out.pixel(x, y) == PLATE) continue;
        ++words;
        nearSide += x < X + inset || x >= X + int(c.w) - inset;
      }
    EXPECT_GT(words, 200) << c.language << ": the words are drawn";
    EXPECT_EQ(nearSide, 0) << c.language << " \"" << c.text << "\" on " << c.w << " x " << c.h;
    // Nor do they run past its top or foot, nor shrink out of sight to stay in.
    for (const platform::TextProblem& p : textCheck.check(rt.stage()))
      ADD_FAILURE() << c.language << " \"" << c.text << "\" on " << c.w << " x " << c.h << ": " << p.problem;
  }
}

TEST(Font, MissingFontMeansNoTextAndOneWarning) {
  std::vector<std::string> warnings;
  platform::log::setSink([&](std::string_view level, std::string_view line) {
    if (level == "warn") warnings.emplace_back(line);
  });
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  {
    platform::Canvas c(r, "/nonexistent/font.ttf");
    EXPECT_FALSE(c.hasFont());
    c.clear(0);
    c.drawText("Hello", 20, 0xFFFFFF, 1, platform::Canvas::Align::Left, 100, 50, {});
    c.drawText("Again", 20, 0xFFFFFF, 1, platform::Canvas::Align::Left, 100, 50, {});
  }
  platform::log::setSink(nullptr);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST(Font, FoundInTheUsualPlaces) {
  std::string f = platform::findFontFile();
  if (f.empty()) GTEST_SKIP() << "no DejaVu Sans installed";
  EXPECT_TRUE(std::filesystem::is_regular_file(f));
  EXPECT_EQ(std::filesystem::path(f).filename(), "DejaVuSans.ttf");
}

}  // namespace
