#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/package/package_reader.h"
#include "platform/sdl/canvas.h"
#include "support/shown_packages.h"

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
  const auto shown = testsupport::shownPackages();
  std::vector<platform::PackagePtr> pkgs;
  auto add = [&](const platform::ParseResult& r, const std::string& what) {
    EXPECT_TRUE(r.ok()) << what << ": " << r.error.describe();
    if (r.ok()) pkgs.push_back(r.package);
  };
  add(platform::loadPackageFolder(shown.appFolder.string()), "app");
  for (const auto& file : shown.files) add(platform::loadPackageFile(file.string()), file.string());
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

// The string literals of a C++ source (comments skipped, raw strings read whole).
std::vector<std::string> literals(const std::string& src) {
  std::vector<std::string> out;
  for (size_t i = 0; i < src.size(); ++i) {
    if (src.compare(i, 2, "//") == 0) {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
    } else if (src.compare(i, 2, "/*") == 0) {
      i = src.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (src[i] == '\'') {
      while (++i < src.size() && src[i] != '\'')
        if (src[i] == '\\') ++i;
    } else if (src.compare(i, 2, "R\"") == 0) {
      size_t open = src.find('(', i + 2);
      if (open == std::string::npos) break;
      std::string end = ")" + src.substr(i + 2, open - i - 2) + "\"";
      size_t close = src.find(end, open);
      if (close == std::string::npos) break;
      out.push_back(src.substr(open + 1, close - open - 1));
      i = close + end.size() - 1;
    } else if (src[i] == '"') {
      std::string text;
      while (++i < src.size() && src[i] != '"') {
        if (src[i] == '\\') text += src[i++];
        text += src[i];
      }
      out.push_back(text);
    }
  }
  return out;
}

// The texts the code itself writes: every string literal of the game's sources with a character
// beyond ASCII (a sign such as "∞" that a text font may lack; ASCII every font of the game has).
std::vector<Shown> codeTexts() {
  std::vector<Shown> out;
  for (auto& e : fs::recursive_directory_iterator(fs::path(VELLORAN_SOURCE_DIR) / "src")) {
    auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::string& text : literals(src))
      if (std::any_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; }))
        out.push_back({e.path().filename().string(), text});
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
    surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
  }
  void TearDown() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  std::vector<uint32_t> pixels() {
    std::vector<uint32_t> px;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
      auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                    y * surface->pitch);
      px.insert(px.end(), row, row + surface->w);
    }
    SDL_UnlockSurface(surface);
    return px;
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

TEST_F(Glyphs, EveryShippedAndWrittenTextIsDrawnWithGlyphsItsFontHas) {
  Canvas canvas(renderer);
  ASSERT_TRUE(canvas.hasFont()) << "the game's fonts are missing (./run installs them)";
  std::vector<Shown> texts = shippedTexts(), written = codeTexts();
  // The life count of the traps, at least, is written by the code.
  EXPECT_TRUE(std::any_of(written.begin(), written.end(), [](const Shown& s) { return s.text == "∞"; }));
  texts.insert(texts.end(), written.begin(), written.end());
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

// The glyph store sets every text as the text library did: the same size, the same lines, the same
// pixels, on one line and wrapped, in every script and alignment.
TEST_F(Glyphs, EveryShippedTextIsSetAsTheTextLibrarySetsIt) {
  Canvas store(renderer), library(renderer);
  library.setLibraryText(true);
  ASSERT_TRUE(store.hasFont());
  std::set<std::string> texts;
  for (const Shown& s : shippedTexts()) texts.insert(s.text);
  for (const Shown& s : codeTexts()) texts.insert(s.text);
  auto picture = [&](Canvas& c, const std::string& text, double size, Canvas::Align align) {
    c.clear(0);
    c.drawText(text, size, 0xFFEEDD, 1, align, 240, 120, {});
    return pixels();
  };
  int failures = 0;
  const Canvas::Align aligns[] = {Canvas::Align::Left, Canvas::Align::Center, Canvas::Align::Right};
  size_t k = 0;
  for (const std::string& text : texts) {
    const Canvas::Align align = aligns[k++ % 3];
    for (double size : {13.0, 21.0}) {
      const auto a = store.layoutText(text, size, align, 240, 120, {});
      const auto b = library.layoutText(text, size, align, 240, 120, {});
      const bool same = a.px == b.px && a.lines == b.lines && a.block.x == b.block.x &&
                        a.block.w == b.block.w && a.block.h == b.block.h &&
                        picture(store, text, size, align) == picture(library, text, size, align);
      EXPECT_TRUE(same) << "\"" << text << "\" at " << size;
      if (!same && ++failures >= 10) return;
    }
  }
}

// Lines of one text reach above the ascent by different heights (a fallback face whose ascent is
// tight, Arabic letters with their marks, the signs "◀" and "▶"): each line is lowered by its own
// reach only, as the text library sets them, and not by the tallest line's.
TEST_F(Glyphs, EachWrappedLineIsLoweredByItsOwnReachOnly) {
  Canvas store(renderer), library(renderer);
  library.setLibraryText(true);
  const std::string texts[] = {
      "كل سهم يحرك الكرات بالدور (الحمراء، الزرقاء، الخضراء، الصفراء، البيضاء) خطوة على خطوطها. تبقى "
      "الكرة إن كان طريقها مشغولًا، وتدخل مكانًا تركته للتو كرة قبلها. الكرة في حلقتها تبقى فيها.",
      "اصعد: انقر ◀ و▶ بالتناوب بسرعة، قبل أن يتدحرج حجر.",
      "بسرعة، قبل أن يتدحرج\nحجر.",
  };
  auto picture = [&](Canvas& c, const std::string& text, double size, Canvas::Align align) {
    c.clear(0);
    c.drawText(text, size, 0xFFEEDD, 1, align, 240, 120, {});
    return pixels();
  };
  for (const std::string& text : texts)
    for (double size : {13.0, 17.0, 21.0})
      for (Canvas::Align align : {Canvas::Align::Right, Canvas::Align::Center}) {
        const auto a = store.layoutText(text, size, align, 240, 120, {});
        ASSERT_GT(a.lines.size(), 1u) << text << " at " << size;
        EXPECT_EQ(a.lines, library.layoutText(text, size, align, 240, 120, {}).lines);
        EXPECT_TRUE(picture(store, text, size, align) == picture(library, text, size, align))
            << "\"" << text << "\" at " << size << " aligned " << int(align);
      }
}

// A window resized again and again asks for ever new sizes: the store keeps a budget of them, the
// least recently used going first, and a size it dropped is set again as it was.
TEST_F(Glyphs, TheStoreKeepsABudgetOfSizesAndSetsADroppedOneAgain) {
  Canvas canvas(renderer);
  ASSERT_TRUE(canvas.hasFont());
  auto& store = canvas.glyphs();
  const std::string text = "Tap to look closer";
  const int first = store.width(0, 10, text);
  ASSERT_GT(first, 0);
  const size_t budget = platform::GlyphStore::MAX_SIZES_PER_FACE;
  for (int px = 11; px < 11 + int(budget) + 20; ++px) {
    store.width(0, 12, text);  // a size used throughout stays
    ASSERT_GT(store.width(0, px, text), 0);
    EXPECT_LE(store.sizesKept(0), budget);
  }
  const size_t loads = store.loads();
  EXPECT_GT(store.width(0, 12, text), 0);
  EXPECT_EQ(store.loads(), loads) << "the size in use was dropped";
  EXPECT_EQ(store.width(0, 10, text), first);
  EXPECT_GT(store.loads(), loads) << "the first size was never dropped";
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

TEST_F(Glyphs, DigitsInsideArabicKeepTheirOrder) {
  Canvas canvas(renderer);
  ASSERT_TRUE(canvas.hasFont());
  auto picture = [&](const std::string& text) {
    canvas.clear(0);
    canvas.drawText(text, 24, 0xFFFFFF, 1, Canvas::Align::Left, 400, 120, {});
    return pixels();
  };
  // The mean column of the pixels where two pictures differ.
  auto whereDiffer = [&](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    double sum = 0;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) sum += double(i % size_t(surface->w)), ++n;
    return n ? sum / n : -1.0;
  };
  // Against "…11" the title "…21" differs where its "2" is, against "…22" where its "1" is.
  const std::string title = "المستوى ";
  const auto level21 = picture(title + "21");
  const double two = whereDiffer(level21, picture(title + "11"));
  const double one = whereDiffer(level21, picture(title + "22"));
  ASSERT_GE(two, 0);
  ASSERT_GE(one, 0);
  EXPECT_LT(two, one) << "\"21\" in an Arabic caption is drawn as \"12\"";
}

}  // namespace
