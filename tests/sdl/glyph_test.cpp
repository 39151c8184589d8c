#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/package/package_reader.h"
#include "platform/sdl/canvas.h"

namespace {

namespace fs = std::filesystem;
using platform::Canvas;
using platform::Script;

struct Shown {
  std::string where;
  std::string text;
};

// Every text the shipped packages can put on the screen: each caption in each language, and the
// texts and button labels written into the art.
std::vector<Shown> shippedTexts() {
  fs::path root = fs::path(VELLORAN_SOURCE_DIR) / "packages";
  std::vector<platform::PackagePtr> pkgs;
  auto add = [&](const platform::ParseResult& r, const std::string& what) {
    EXPECT_TRUE(r.ok()) << what << ": " << r.error.describe();
    if (r.ok()) pkgs.push_back(r.package);
  };
  add(platform::loadPackageFolder((root / "app").string()), "app");
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ".pkg" && e.path().parent_path() != root / "app")
      add(platform::loadPackageFile(e.path().string()), e.path().string());
  std::vector<Shown> out;
  for (auto& pkg : pkgs) {
    for (auto& [key, c] : pkg->captions)
      for (auto& [lang, text] : c.texts) out.push_back({pkg->name + " " + key + " " + lang, text});
    for (auto& [name, s] : pkg->symbols)
      for (auto& p : s.placements)
        if (!p.text.text.empty()) out.push_back({pkg->name + " " + name + "." + p.name, p.text.text});
  }
  return out;
}

std::string hex(uint32_t c) {
  char b[16];
  std::snprintf(b, sizeof b, "U+%04X", c);
  return b;
}

class Glyphs : public testing::Test {
 protected:
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  int lit() {
    int n = 0;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
      auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                    y * surface->pitch);
      for (int x = 0; x < surface->w; ++x) n += (row[x] & 0xFFFFFF) != 0;
    }
    SDL_UnlockSurface(surface);
    return n;
  }
};

TEST_F(Glyphs, EveryShippedTextIsDrawnWithGlyphsItsFontHas) {
  Canvas canvas(renderer);
  ASSERT_TRUE(canvas.hasFont()) << "the game's fonts are missing (./run installs them)";
  std::vector<Shown> texts = shippedTexts();
  std::set<Script> scripts;
  for (const Shown& s : texts) {
    scripts.insert(platform::scriptOf(s.text));
    std::vector<uint32_t> missing = canvas.missingGlyphs(s.text);
    std::string list;
    for (uint32_t c : missing) list += " " + hex(c);
    EXPECT_TRUE(missing.empty()) << s.where << " \"" << s.text << "\" lacks" << list;
    canvas.clear(0);
    canvas.drawText(s.text, 16, 0xFFFFFF, 1, Canvas::Align::Left, 400, 120, {});
    EXPECT_GT(lit(), 0) << s.where << " \"" << s.text << "\" drew nothing";
  }
  // The captions reach every script the picker offers.
  EXPECT_EQ(scripts, (std::set<Script>{Script::Latin, Script::Arabic, Script::Japanese, Script::Korean}));
}

TEST_F(Glyphs, ScriptsPickTheirFontAndArabicRunsRightToLeft) {
  struct Row {
    const char* text;
    Script script;
  };
  const Row rows[] = {{"Tiếp tục", Script::Latin},  {"Продолжить", Script::Latin},
                      {"Συνέχεια", Script::Latin},  {"متابعة", Script::Arabic},
                      {"続ける", Script::Japanese}, {"新しいゲーム", Script::Japanese},
                      {"계속", Script::Korean},     {"", Script::Latin}};
  for (const Row& r : rows) EXPECT_EQ(platform::scriptOf(r.text), r.script) << r.text;

  Canvas canvas(renderer);
  ASSERT_TRUE(canvas.hasFont());
  // A glyph no font of the game has is reported, not drawn as a box unnoticed.
  EXPECT_EQ(canvas.missingGlyphs("a\xF0\x9F\x9B\xB8"), std::vector<uint32_t>{0x1F6F8});
  // Left-aligned Arabic hugs the box's right edge, as the reader expects.
  // Lit columns and rows of a text drawn left-aligned into a box `w` wide at the corner.
  struct Extent {
    int left = 1000, right = -1, top = 1000, bottom = -1;
  };
  auto extent = [&](const char* text, double w) {
    canvas.clear(0);
    canvas.drawText(text, 16, 0xFFFFFF, 1, Canvas::Align::Left, w, 120, {});
    Extent e;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
      auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                    y * surface->pitch);
      for (int x = 0; x < surface->w; ++x)
        if (row[x] & 0xFFFFFF) {
          e.left = std::min(e.left, x), e.right = std::max(e.right, x);
          e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
        }
    }
    SDL_UnlockSurface(surface);
    return e;
  };
  // Left-aligned Arabic hugs the box's right edge, as its reader expects; Latin the left one.
  Extent arabic = extent("متابعة", 400), latin = extent("Continue", 400);
  EXPECT_GT(arabic.left, 200);
  EXPECT_GT(arabic.right, 390);
  EXPECT_LT(latin.left, 10);
  EXPECT_LT(latin.right, 200);
  // A sentence longer than its box wraps onto more lines instead of running out of it.
  Extent oneLine = extent("Start a new game or continue?", 400);
  Extent wrapped = extent("Start a new game or continue?", 120);
  EXPECT_GT(oneLine.right, 125);
  EXPECT_LE(wrapped.right, 122);
  EXPECT_GT(wrapped.bottom - wrapped.top, 2 * (oneLine.bottom - oneLine.top));
}

}  // namespace
