#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "platform/package/package_lint.h"
#include "platform/package/package_reader.h"
#include "support/shown_packages.h"

namespace platform {
namespace {

// What a shipped package must meet beyond the defaults.
const LintOptions SHIPPED = [] {
  LintOptions o;
  o.requireCaptions = true;
  return o;
}();

// Packages that still write words into their art in every language (rule `word`); the rule is on
// for every other package, and each listed one must still break it, so an entry goes once its
// words come from its caption table.
const std::set<std::string> WORDS_STILL_IN_THE_ART = {
    "demo/demo.pkg",
};
// Packages whose clips still draw worded frame labels as their text (rule `frame-label-word`);
// like the list above, each listed one must still break the rule.
const std::set<std::string> FRAME_LABELS_STILL_WORDED = {};

// Every package the game shows (under packages/, and the storage server's own) must read and
// lint cleanly, captions included, also ones added later.
TEST(ShippedPackagesTest, EveryPackageReadsAndLintsClean) {
  const auto shown = testsupport::shownPackages();
  // packages/app/ is one package written as several files; every other file stands alone.
  ParseResult app = loadPackageFolder(shown.appFolder.string());
  ASSERT_TRUE(app.ok()) << app.error.describe();
  LintOptions withLibrary = SHIPPED;
  withLibrary.library = app.package.get();
  int seen = 0, served = 0;
  for (const auto& file : shown.files) {
    ++seen;
    if (file.parent_path().filename() == "content") ++served;
    SCOPED_TRACE(file.string());
    ParseResult r = loadPackageFile(file.string());
    ASSERT_TRUE(r.ok()) << r.error.describe();
    auto level = r.package->attributes.find("level");
    // Every level's hot-spots are drawn as their objects, with no words on them.
    withLibrary.bareHotSpots = level != r.package->attributes.end();
    withLibrary.explicitPositions = withLibrary.bareHotSpots;
    if (withLibrary.bareHotSpots) testsupport::counterRule(withLibrary, *app.package);
    EXPECT_TRUE(!withLibrary.bareHotSpots || !withLibrary.playBar.empty())
        << "the play bar has no box to keep counters clear of";
    const std::string rel = std::filesystem::relative(file, shown.appFolder.parent_path()).generic_string();
    const bool worded = WORDS_STILL_IN_THE_ART.count(rel) > 0;
    withLibrary.wordsFromCaptions = !worded;
    const bool labelled = FRAME_LABELS_STILL_WORDED.count(rel) > 0;
    bool labelWords = false;
    for (auto& issue : lintPackage(*r.package, withLibrary)) {
      if (labelled && issue.rule == std::string(lint_rule::FRAME_LABEL_WORD)) {
        labelWords = true;
        continue;
      }
      ADD_FAILURE() << issue.describe();
    }
    EXPECT_TRUE(!labelled || labelWords)
        << rel << " draws no worded frame label any more: drop it from FRAME_LABELS_STILL_WORDED";
    if (worded) {
      LintOptions words;
      words.layout = false;
      words.wordsFromCaptions = true;
      auto issues = lintPackage(*r.package, words);
      EXPECT_TRUE(
          std::any_of(issues.begin(), issues.end(), [](auto& i) { return i.rule == lint_rule::WORD; }))
          << rel << " writes no word into its art any more: drop it from WORDS_STILL_IN_THE_ART";
    }
  }
  EXPECT_GT(seen, 0) << "no packages found";
  EXPECT_GT(served, 0) << "the storage server's own package was not read";
  // Every word of the shell's and the engine's art comes from the caption table.
  LintOptions appOptions = SHIPPED;
  appOptions.wordsFromCaptions = true;
  for (auto& issue : lintPackage(*app.package, appOptions)) ADD_FAILURE() << "app: " << issue.describe();
}

// The strip's scroll rail stands at the stage's right edge over every play frame: a level's slots
// end left of it, so no slot's edge lies under the rail.
TEST(ShippedPackagesTest, EveryLevelsSlotsStandClearOfTheScrollRail) {
  const auto shown = testsupport::shownPackages();
  ParseResult app = loadPackageFolder(shown.appFolder.string());
  ASSERT_TRUE(app.ok()) << app.error.describe();
  const SymbolDef* ui = app.package->symbol("GamePlayUI");
  ASSERT_TRUE(ui);
  auto rail = std::find_if(ui->placements.begin(), ui->placements.end(),
                           [](const PlacementDef& p) { return p.name == "_mcScrollbar"; });
  ASSERT_NE(rail, ui->placements.end());
  int levels = 0;
  for (const auto& file : shown.files) {
    ParseResult r = loadPackageFile(file.string());
    ASSERT_TRUE(r.ok()) << file << ": " << r.error.describe();
    if (!r.package->attributes.count("level")) continue;
    const SymbolDef* timeline = timelineSymbol(*r.package);
    const SymbolDef* slot = r.package->symbol("Slot");
    if (!timeline || !slot || !slot->art) continue;
    for (const auto& p : timeline->placements) {
      if (p.name != "mcContent") continue;
      ++levels;
      const double right = p.x + shapeBox(*slot->art).right();
      EXPECT_LE(right, rail->x) << file.filename() << ": the slots end at x=" << right
                                << ", under the rail at x=" << rail->x;
    }
  }
  EXPECT_GE(levels, 24) << "the level packages' strips were not found";
}

// Skipping a puzzle costs nothing, so its question says what happens and names no coins, in no
// language: each language's word for coins (its stem) appears nowhere in it.
TEST(ShippedPackagesTest, TheSkipQuestionNamesNoCoins) {
  ParseResult app = loadPackageFolder((std::filesystem::path(VELLORAN_SOURCE_DIR) / "packages/app").string());
  ASSERT_TRUE(app.ok()) << app.error.describe();
  auto it = app.package->captions.find("gameskip.txt1");
  ASSERT_NE(it, app.package->captions.end());
  const std::map<std::string, std::vector<std::string>> coins = {
      {"english", {"coin", "Coin"}},
      {"arabic", {"عملات", "عملة"}},
      {"danish", {"mønt", "Mønt"}},
      {"french", {"pièce", "Pièce"}},
      {"german", {"Münz", "münz"}},
      {"greek", {"νόμισμ", "Νόμισμ"}},
      {"italian", {"monet", "Monet"}},
      {"japanese", {"コイン"}},
      {"korean", {"코인"}},
      {"malay", {"syiling", "Syiling"}},
      {"polish", {"monet", "Monet"}},
      {"portuguese", {"moeda", "Moeda"}},
      {"russian", {"монет", "Монет"}},
      {"spanish", {"moneda", "Moneda"}},
      {"swedish", {"mynt", "Mynt"}},
      {"turkish", {"jeton", "Jeton"}},
      {"vietnamese", {" xu ", "Xu ", " xu?"}},
  };
  ASSERT_EQ(it->second.texts.size(), coins.size());
  for (const auto& [language, text] : it->second.texts) {
    ASSERT_TRUE(coins.count(language)) << language;
    for (const auto& word : coins.at(language))
      EXPECT_TRUE(text.find(word) == std::string::npos) << language << ": \"" << text << "\" speaks of coins";
  }
}

// Every number of the completion panel says what it counts: a caption or the coin's icon stands
// on its row, left of it.
TEST(ShippedPackagesTest, TheCompletionPanelsNumbersCarryTheirLabels) {
  ParseResult app = loadPackageFolder((std::filesystem::path(VELLORAN_SOURCE_DIR) / "packages/app").string());
  ASSERT_TRUE(app.ok()) << app.error.describe();
  const SymbolDef* cong = app.package->symbol("gameCong");
  ASSERT_TRUE(cong);
  auto boxOf = [&](const PlacementDef& p) -> std::pair<double, double> {  // top, bottom
    if (p.kind == PlacementDef::Kind::Symbol)
      if (const SymbolDef* s = app.package->symbol(p.symbol); s && s->art)
        return {p.y, p.y + s->art->h * p.scaleY};
    return {p.y, p.y + p.text.h};
  };
  for (const char* number : {"score", "txtLCoins", "txtCoins", "txtChallenges"}) {
    const PlacementDef* n = nullptr;
    for (const auto& p : cong->placements)
      if (p.name == number) n = &p;
    ASSERT_TRUE(n) << number;
    const auto [top, bottom] = boxOf(*n);
    bool labelled = false;
    for (const auto& p : cong->placements) {
      if (p.kind != PlacementDef::Kind::Symbol || p.x >= n->x || !p.visible) continue;
      const SymbolDef* s = app.package->symbol(p.symbol);
      const bool label = s && (p.symbol == "StIconCoin" ||
                               std::find(s->tags.begin(), s->tags.end(), TRANSLATED_TAG) != s->tags.end());
      const auto [t, b] = boxOf(p);
      if (label && t < bottom && b > top) labelled = true;
    }
    EXPECT_TRUE(labelled) << number << " stands alone on its row";
  }
}

// The download bar says how far a download is: frame P (the percentage) fills P percent of its
// track, frame 1 (nothing in yet) none of it.
TEST(ShippedPackagesTest, TheDownloadBarFillsWithItsPercentage) {
  ParseResult app = loadPackageFolder((std::filesystem::path(VELLORAN_SOURCE_DIR) / "packages/app").string());
  ASSERT_TRUE(app.ok()) << app.error.describe();
  const SymbolDef* bar = app.package->symbol("LoaderBar");
  ASSERT_TRUE(bar && bar->art);
  EXPECT_EQ(bar->totalFrames, 100);
  auto filled = [&](int f) {
    double w = 0;
    for (const auto& p : bar->placements)
      if (p.kind == PlacementDef::Kind::Shape && p.firstFrame <= f && f <= p.lastFrame)
        w = std::max(w, p.shape.w);
    return w / bar->art->w;
  };
  EXPECT_LT(filled(1), 0.02);
  for (int f : {10, 50, 100}) EXPECT_NEAR(filled(f), f / 100.0, 0.03) << "frame " << f;
}

TEST(ShippedPackagesTest, DemoCarriesTheNamesItsWalkthroughUses) {
  ParseResult r = loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/demo/demo.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const PackageDef& p = *r.package;
  ASSERT_EQ(p.rootSymbol, "Demo");
  const SymbolDef& demo = *p.symbol("Demo");
  EXPECT_FALSE(demo.autoplay);
  EXPECT_EQ(demo.labels, (std::map<std::string, int>{{"menu", 1}, {"room", 2}, {"done", 3}}));
  auto on = [&](const std::string& name) -> std::pair<int, int> {
    for (auto& pl : demo.placements)
      if (pl.name == name) return {pl.firstFrame, pl.lastFrame};
    return {0, 0};
  };
  EXPECT_EQ(on("playBtn"), std::make_pair(1, 1));
  for (auto n : {"gem", "chest", "backBtn", "score", "lamp3"}) EXPECT_EQ(on(n), std::make_pair(2, 2)) << n;
  EXPECT_EQ(on("doneText"), std::make_pair(3, 3));
  const SymbolDef& chest = *p.symbol("Chest");
  EXPECT_EQ(chest.labels, (std::map<std::string, int>{{"closed", 1}, {"open", 2}}));
  EXPECT_FALSE(chest.autoplay);
  EXPECT_TRUE(
      lintPackage(p,
                  LintOptions{.anchors = {}, .playFirst = "", .playLast = "", .minFrames = {{"Title", 17}}})
          .empty());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The example in the format's documentation stays valid.
TEST(ShippedPackagesTest, DocumentedExampleReadsAndLintsClean) {
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/docs/package-format.md");
  std::stringstream ss;
  ss << in.rdbuf();
  std::string doc = ss.str();
  size_t section = doc.find("## Example");
  ASSERT_NE(section, std::string::npos);
  size_t start = doc.find("```\n", section);
  size_t end = doc.find("```", start + 4);
  ASSERT_NE(end, std::string::npos);
  ParseResult r = parsePackage(doc.substr(start + 4, end - start - 4));
  ASSERT_TRUE(r.ok()) << r.error.describe();
  LintOptions o;
  o.anchors = {"mcContent"};
  for (auto& issue : lintPackage(*r.package, o)) ADD_FAILURE() << issue.describe();
}

}  // namespace
}  // namespace platform
