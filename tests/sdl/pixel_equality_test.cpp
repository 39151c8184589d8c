// The faster ways of drawing (opaque colour written unblended, hidden parts skipped, only the
// changed areas drawn again) give the picture the plain way gives, to the byte.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/package/package_reader.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/view_catalog.h"
#include "sdl/test_pictures.h"
#include "sdl/test_shapes.h"

namespace {

using platform::OffscreenStage;

// The first pixel where two outputs differ, as "x,y: a vs b"; empty when they are equal.
std::string difference(const OffscreenStage& a, const OffscreenStage& b) {
  SDL_Surface* sa = a.surface();
  SDL_Surface* sb = b.surface();
  SDL_LockSurface(sa);
  SDL_LockSurface(sb);
  std::string out;
  for (int y = 0; y < sa->h && out.empty(); ++y) {
    auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(sa->pixels) + y * sa->pitch);
    auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(sb->pixels) + y * sb->pitch);
    if (std::memcmp(ra, rb, size_t(sa->w) * 4) == 0) continue;
    for (int x = 0; x < sa->w; ++x)
      if (ra[x] != rb[x]) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%d,%d: %08X vs %08X", x, y, ra[x], rb[x]);
        out = buf;
        break;
      }
  }
  SDL_UnlockSurface(sb);
  SDL_UnlockSurface(sa);
  return out;
}

// Four outputs of one tree: the plain way with its text set through the text library, the plain
// way, the fast way from scratch, the fast way redrawing only what changed since its last frame.
struct Outputs {
  OffscreenStage library, plain, fresh, tracked;
  Outputs() {
    library.renderer().setFastPaint(false);
    library.renderer().canvas().setLibraryText(true);
    plain.renderer().setFastPaint(false);
    fresh.renderer().setDamageTracking(false);
  }
  bool ok() const { return library.ok() && plain.ok() && fresh.ok() && tracked.ok(); }
  // Empty when all four agree.
  std::string check(const platform::DisplayObject& root) {
    library.render(root);
    plain.render(root);
    fresh.render(root);
    tracked.render(root);
    std::string d = difference(library, plain);
    if (!d.empty()) return "text set from the glyph store " + d;
    d = difference(plain, fresh);
    if (!d.empty()) return "from scratch " + d;
    d = difference(plain, tracked);
    return d.empty() ? d : "changed areas only " + d;
  }
};

// The level folders of the source tree, one case each, so that a level's views are checked (and
// timed out) on their own.
std::vector<std::string> shippedLevelFolders() {
  std::vector<std::string> out;
  std::error_code ec;
  for (std::filesystem::directory_iterator d(VELLORAN_SOURCE_DIR "/packages", ec), end; !ec && d != end;
       d.increment(ec)) {
    std::string folder = d->path().filename().string();
    if (d->is_directory() && folder.rfind("level", 0) == 0) out.push_back(folder);
  }
  std::sort(out.begin(), out.end());
  return out;
}

class PixelEqualityOfLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(PixelEqualityOfLevel, EveryViewDrawsAlikeAllFourWays) {
  platform::log::setQuiet(true);
  platform::ViewCatalog views(VELLORAN_SOURCE_DIR "/packages", GetParam());
  platform::log::setQuiet(false);
  EXPECT_TRUE(views.problems().empty()) << views.problems().front();
  ASSERT_GT(views.size(), 0u);
  Outputs out;
  ASSERT_TRUE(out.ok());
  int failures = 0;
  for (size_t i = 0; i < views.size() && failures < 5; ++i) {
    ASSERT_TRUE(views.show(i)) << views.name(i);
    // A tick moves what plays, so the next check also sees changes within a view.
    for (int tick = 0; tick < 2; ++tick) {
      std::string d = out.check(views.runtime().stage());
      if (!d.empty()) {
        ADD_FAILURE() << views.name(i) << " tick " << tick << ": " << d;
        ++failures;
        break;
      }
      views.runtime().advance(1000000 / 30);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, PixelEqualityOfLevel, ::testing::ValuesIn(shippedLevelFolders()),
                         [](const auto& info) { return info.param; });

using sdltest::box;

// Rectangles at fractional places, rotated, shaded and see-through, moved, hidden, restacked and removed
// one change at a time.
TEST(PixelEquality, ChangesOfEveryKind) {
  platform::Runtime rt;
  Outputs out;
  ASSERT_TRUE(out.ok());
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> at(-40, 820), size(0.3, 300), unit(0, 1);
  std::vector<std::shared_ptr<platform::Shape>> shapes;
  for (int i = 0; i < 40; ++i) {
    auto s =
        box(at(rng), at(rng) * 0.6, size(rng), size(rng), uint32_t(rng()) & 0xFFFFFF, i % 3 == 0 ? 0.5 : 1);
    if (i % 5 == 0) s->setRotation(at(rng));
    if (i % 7 == 2) {  // on whole pixels
      platform::ShapeDef d = s->def();
      d.w = std::round(d.w) + 1;
      d.h = std::round(d.h) + 1;
      s->setDef(d);
      s->setPosition(std::round(s->x()), std::round(s->y()));
    }
    if (i % 4 == 1) {  // shaded top to bottom
      platform::ShapeDef d = s->def();
      d.shadeTo = uint32_t(rng()) & 0xFFFFFF;
      d.radius = i % 8 == 1 ? 12 : 0;
      s->setDef(d);
    }
    shapes.push_back(s);
    rt.stage().addChild(s);
  }
  // A full-stage backdrop part way up hides what is under it.
  rt.stage().addChildAt(box(0, 0, 800, 480, 0x336699), 10);
  ASSERT_EQ(out.check(rt.stage()), "");
  for (int step = 0; step < 120; ++step) {
    auto& s = shapes[size_t(rng() % shapes.size())];
    switch (step % 6) {
      case 0:
        s->setPosition(at(rng), at(rng) * 0.6);
        break;
      case 1:
        s->setVisible(!s->visible());
        break;
      case 2:
        rt.stage().setChildIndex(s, int(rng() % 40));
        break;
      case 3:
        s->setAlpha(unit(rng));
        break;
      case 4:
        s->setX(step % 12 == 4 ? std::round(s->x()) + 1 : s->x() + unit(rng));
        break;
      case 5:
        if (s->parent())
          s->removeFromParent();
        else
          rt.stage().addChild(s);
        break;
    }
    std::string d = out.check(rt.stage());
    ASSERT_EQ(d, "") << "step " << step;
  }
}

// A shape is kept as drawn, under everything it is drawn with: each change of one of those, on an
// output that drew it before, gives what a new output draws of it.
TEST(PixelEquality, AShapeChangedInAnyWayIsDrawnAnew) {
  platform::Runtime rt;
  auto holder = platform::Container::create();
  rt.stage().addChild(holder);
  auto s = box(100.5, 80.25, 120, 70, 0x88AA44);
  holder->addChild(s);
  using Def = platform::ShapeDef;
  auto edit = [&](void (*change)(Def&)) {
    return [&s, change] {
      Def d = s->def();
      change(d);
      s->setDef(d);
    };
  };
  const struct {
    const char* change;
    std::function<void()> apply;
  } changes[] = {
      {"fill", edit([](Def& d) { d.fill = 0x2244CC; })},
      {"outline", edit([](Def& d) { d.lineWidth = 3; })},
      {"outline colour", edit([](Def& d) { d.line = 0xEE1111; })},
      {"outline width", edit([](Def& d) { d.lineWidth = 5; })},
      {"fill opacity", edit([](Def& d) { d.fillAlpha = 0.5; })},
      {"corners", edit([](Def& d) { d.radius = 14; })},
      {"shade", edit([](Def& d) { d.shadeTo = 0x331100; })},
      {"shade colour", edit([](Def& d) { d.shadeTo = 0x003311; })},
      {"size", edit([](Def& d) {
         d.w = 90;
         d.h = 100;
       })},
      {"ellipse", edit([](Def& d) { d.kind = Def::Kind::Ellipse; })},
      {"polygon", edit([](Def& d) {
         d.kind = Def::Kind::Polygon;
         d.points = {{0, 0}, {80, 10}, {40, 60}};
       })},
      {"polygon point", edit([](Def& d) {
         d.points[2] = {45, 66};
       })},
      {"place", [&] { s->setPosition(130.75, 90.5); }},
      {"whole pixels on", [&] { s->setPosition(131.75, 91.5); }},
      {"turn", [&] { s->setRotation(20); }},
      {"opacity", [&] { s->setAlpha(0.6); }},
      {"holder's opacity", [&] { holder->setAlpha(0.5); }},
      {"holder's scale",
       [&] {
         holder->setScaleX(1.5);
         holder->setScaleY(1.25);
       }},
      {"glow", [&] { holder->glows().push_back(platform::GlowDef{}); }},
      {"inner glow", [&] { holder->glows().back().inner = true; }},
      {"glow colour", [&] { holder->glows().back().colour = 0x00FFFF; }},
  };
  OffscreenStage kept;
  ASSERT_TRUE(kept.ok());
  kept.render(rt.stage());
  for (const auto& c : changes) {
    c.apply();
    kept.invalidate();
    kept.render(rt.stage());
    OffscreenStage fresh;
    fresh.render(rt.stage());
    EXPECT_EQ(difference(kept, fresh), "") << "after the change of " << c.change;
  }
}

// One shape at many places: whole pixels apart it is rasterised once and its pixels moved; a
// different fraction of a pixel, or a place where the output's edge cuts it, must be drawn anew.
TEST(PixelEquality, OneShapeAtManyPlaces) {
  platform::Runtime rt;
  Outputs out;
  ASSERT_TRUE(out.ok());
  const double fractions[] = {0.0, 0.25, 0.5, 0.75, 0.999};
  const struct {
    double x, y;
  } places[] = {{100.3, 60.6}, {140.3, 60.6}, {100.3, 101.6}, {-20.3, 30.6}, {780.3, 460.6}, {300.3, 200.6}};
  std::vector<std::shared_ptr<platform::Shape>> shapes;
  for (auto [x, y] : places)
    for (double f : fractions) {
      auto s = box(x + f, y + f * 0.5, 23.7, 17.2, 0x88AA44, 1);
      platform::ShapeDef d = s->def();
      d.shadeTo = 0x224466;
      d.radius = 5;
      s->setDef(d);
      s->setRotation(17);
      shapes.push_back(s);
      rt.stage().addChild(s);
    }
  // Upright boxes whose corners lie in the same pixels but whose widths cut to different whole
  // pixels (9.95 and 10.05): alike cut to whole pixels, yet not the same shape.
  for (auto [x, w] : {std::pair{100.1, 9.95}, std::pair{200.05, 10.05}, std::pair{300.1, 9.95}}) {
    shapes.push_back(box(x, 400.5, w, 30.5, 0xCC3322, 1));
    rt.stage().addChild(shapes.back());
  }
  ASSERT_EQ(out.check(rt.stage()), "");
  // Moved by whole pixels, then by a fraction, one at a time, the kept pixels from before in use.
  for (size_t i = 0; i < shapes.size(); ++i) {
    auto& s = shapes[i];
    if (i % 2 == 0)
      s->setPosition(s->x() + 3, s->y() - 2);
    else
      s->setPosition(s->x() + 0.375, s->y());
    ASSERT_EQ(out.check(rt.stage()), "") << "shape " << i;
  }
}

// The window's way: the picture kept in a texture of the renderer and copied out each frame, with
// no direct access to pixels.
TEST(PixelEquality, APictureKeptInATexture) {
  platform::Runtime rt;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer);
  {
    platform::StageRenderer window(renderer, "", true);
    OffscreenStage plain;
    plain.renderer().setFastPaint(false);
    std::vector<std::shared_ptr<platform::Shape>> shapes;
    for (int i = 0; i < 12; ++i) {
      shapes.push_back(
          box(20.5 + 60 * i, 30 + 25 * i, 120, 90, 0x203040u * uint32_t(i + 1), i % 3 ? 1 : 0.6));
      rt.stage().addChild(shapes.back());
    }
    for (int step = 0; step < 12; ++step) {
      shapes[size_t(step)]->setPosition(400 - 30 * step, 200.25);
      if (step % 4 == 3) rt.stage().setChildIndex(shapes[size_t(step)], 0);
      window.draw(rt.stage(), 800, 480);
      SDL_RenderPresent(renderer);
      plain.render(rt.stage());
      SDL_LockSurface(surface);
      SDL_LockSurface(plain.surface());
      bool same = true;
      for (int y = 0; y < 480 && same; ++y)
        same = std::memcmp(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                           static_cast<uint8_t*>(plain.surface()->pixels) + y * plain.surface()->pitch,
                           800 * 4) == 0;
      SDL_UnlockSurface(plain.surface());
      SDL_UnlockSurface(surface);
      ASSERT_TRUE(same) << "step " << step;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// A background and layers with alpha, scaled, faded, turned and inside a window, changed one at a
// time: the four ways and the window's (kept in a texture) give the same picture, to the byte.
TEST(PixelEquality, PicturesDrawAlikeEveryWay) {
  const std::string body =
      "symbol Window mask shape=rect w=120 h=90 alpha=0\n"
      "  shape inside picture picture=Layer x=-10 y=-5 w=160 h=120\n"
      "symbol Top\n"
      "  shape back picture picture=Back\n"
      "  shape layer picture picture=Layer x=100.5 y=80.25 opacity=0.7\n"
      "  shape big picture picture=Layer x=300 y=200 w=200 h=150 rot=15\n"
      "  place win Window x=550.5 y=60\n";
  auto parsed = platform::parsePackage(
      sdltest::picturePackageText("Pictures", body,
                                  {{"Back", sdltest::quarterPicture(800, 480, true), true},
                                   {"Layer", sdltest::quarterPicture(64, 48, false, 128)}}));
  ASSERT_TRUE(parsed.ok()) << parsed.error.describe();
  platform::Runtime rt;
  auto root = rt.createDomain(parsed.package)->instantiateRoot();
  rt.stage().addChild(root);
  Outputs out;
  ASSERT_TRUE(out.ok());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer);
  {
    platform::StageRenderer window(renderer, "", true);
    auto windowDiffers = [&] {
      window.draw(rt.stage(), 800, 480);
      SDL_RenderPresent(renderer);
      SDL_LockSurface(surface);
      SDL_LockSurface(out.plain.surface());
      bool same = true;
      for (int y = 0; y < 480 && same; ++y)
        same =
            std::memcmp(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                        static_cast<uint8_t*>(out.plain.surface()->pixels) + y * out.plain.surface()->pitch,
                        800 * 4) == 0;
      SDL_UnlockSurface(out.plain.surface());
      SDL_UnlockSurface(surface);
      return !same;
    };
    ASSERT_EQ(out.check(rt.stage()), "");
    ASSERT_FALSE(windowDiffers());
    auto layer = root->child("layer");
    auto big = root->child("big");
    auto win = root->child("win");
    ASSERT_TRUE(layer && big && win);
    const std::vector<std::function<void()>> steps = {
        [&] { layer->setPosition(140.75, 90.5); },
        [&] { layer->setAlpha(0.3); },
        [&] { big->setRotation(-40); },
        [&] { big->setScaleX(0.5); },
        [&] { win->setPosition(420.25, 300); },
        [&] { root->setChildIndex(layer, 3); },
        [&] { big->setVisible(false); },
        [&] { root->childAt(0)->setAlpha(0.5); },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
      steps[i]();
      ASSERT_EQ(out.check(rt.stage()), "") << "step " << i;
      ASSERT_FALSE(windowDiffers()) << "the window's way, step " << i;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

// A glyph kept wrong in the store shows in the picture: the check above sees text, not only shapes.
TEST(PixelEquality, AGlyphPlantedWrongInTheStoreIsSeen) {
  platform::log::setQuiet(true);
  platform::ViewCatalog views(VELLORAN_SOURCE_DIR "/packages", "level01");
  platform::log::setQuiet(false);
  // The instructions: a page of text.
  size_t inst = 0;
  while (inst < views.size() && views.name(inst).find(" inst") == std::string::npos) ++inst;
  ASSERT_TRUE(inst < views.size() && views.show(inst));
  const platform::DisplayObject& stage = views.runtime().stage();
  Outputs shipped;
  ASSERT_TRUE(shipped.ok());
  ASSERT_EQ(shipped.check(stage), "");
  // On new outputs, the Latin "e" at each size the view's texts used gets one pixel changed before
  // anything is drawn.
  Outputs planted;
  int sizes = 0;
  for (int px = 1; px <= 256; ++px)
    if (shipped.plain.renderer().canvas().glyphs().kept(0, px, 'e')) {
      platform::GlyphStore::Glyph* g = planted.plain.renderer().canvas().glyphs().glyphFor(0, px, 'e');
      ASSERT_TRUE(g && !g->coverage.empty());
      g->coverage[g->coverage.size() / 2] ^= 0x80;
      ++sizes;
    }
  ASSERT_GT(sizes, 0);
  EXPECT_EQ(planted.check(stage).rfind("text set from the glyph store", 0), 0u);
}

// A level's views prepared as it loads (the window's way: one level package on its own, with the
// style library) are the views the level lists, and each first draw after it is the picture the
// plain way draws.
TEST(PixelEquality, ViewsPreparedAsTheLevelLoadsDrawAlike) {
  platform::log::setQuiet(true);
  platform::ViewCatalog listed(VELLORAN_SOURCE_DIR "/packages", "level05");
  auto app = platform::loadPackageFolder(VELLORAN_SOURCE_DIR "/packages/app");
  ASSERT_TRUE(app.ok());
  std::string file;
  for (const auto& e : std::filesystem::directory_iterator(VELLORAN_SOURCE_DIR "/packages/level05"))
    if (e.path().extension() == ".pkg") file = e.path().string();
  auto level = platform::loadPackageFile(file);
  ASSERT_TRUE(level.ok());
  platform::ViewCatalog views(app.package, level.package);
  platform::log::setQuiet(false);
  ASSERT_GT(views.size(), 0u);
  ASSERT_EQ(views.size(), listed.size());
  // The style library alone has no level timeline, so no views.
  EXPECT_EQ(platform::ViewCatalog(app.package, app.package).size(), 0u);
  Outputs out;
  ASSERT_TRUE(out.ok());
  for (size_t i = 0; i < views.size(); ++i)
    if (views.show(i))
      for (OffscreenStage* o : {&out.fresh, &out.tracked})
        o->renderer().prepare(views.runtime().stage(), 800, 480);
  for (size_t i = 0; i < views.size(); ++i) {
    ASSERT_TRUE(views.show(i));
    ASSERT_EQ(out.check(views.runtime().stage()), "") << views.name(i);
  }
}

TEST(PixelEquality, NothingChangedDrawsNothing) {
  platform::Runtime rt;
  rt.stage().addChild(box(10, 10, 50, 50, 0xFF0000));
  OffscreenStage out;
  ASSERT_TRUE(out.ok());
  EXPECT_TRUE(out.render(rt.stage()));
  EXPECT_FALSE(out.render(rt.stage()));
  rt.stage().childAt(0)->setX(11);
  EXPECT_TRUE(out.render(rt.stage()));
  EXPECT_FALSE(out.render(rt.stage()));
}

}  // namespace
