/*
 * Feeds small package texts holding a caption table through the parser and checks three outcomes:
 * what running clips display, which line and message a bad table is refused with, and what the
 * linter reports. The tests get their text from one shared prefix plus a table of their own. A
 * caption keyed by placement, such as Panel.ok, serves that one clip, while one keyed by symbol,
 * such as Cap, serves placements that have none.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/clip.h"
#include "platform/core/domain.h"
#include "platform/core/runtime.h"
#include "platform/package/package_lint.h"
#include "platform/package/package_reader.h"
#include "platform/package/package_writer.h"

namespace platform {
namespace {

// Two placements of one translated symbol: `ok` has a caption of its own, `other` falls back to
// the symbol's entry.
std::string panel(const std::string& table) {
  return "package p root=Panel\n"
         "symbol Cap languages autoplay=no\n"
         "symbol Plain\n"
         "symbol Panel\n"
         "  place ok Cap\n"
         "  place other Cap\n"
         "  place face Plain\n" +
         table;
}

// Key Cap with prefix a gives the line caption Cap, then one indented line per entry of
// LANGUAGE_KEYS, such as english "a english". The language is part of each text, so a caption
// shown on the wrong frame would not match.
std::string allLanguages(const std::string& key, const std::string& prefix) {
  std::string t = "caption " + key + "\n";
  for (const char* l : LANGUAGE_KEYS) t += std::string("  ") + l + " \"" + prefix + " " + l + "\"\n";
  return t;
}

TEST(CaptionTest, ClipsShowTheirCaptionOnEachLanguageFrame) {
  // Cap gets just two languages on purpose: the korean row needs a language that is missing for
  // other but present for ok.
  std::string text =
      panel(allLanguages("Panel.ok", "OK") + "caption Cap\n  english \"Any\"\n  arabic \"أي\"\n");
  ParseResult r = parsePackage(text);
  ASSERT_TRUE(r.ok()) << r.error.describe();
  // The writer keeps the table: the text reads back to the same package.
  ParseResult again = parsePackage(writePackage(*r.package));
  ASSERT_TRUE(again.ok()) << again.error.describe();
  EXPECT_EQ(again.package->captions.size(), 2u);
  EXPECT_EQ(again.package->captions.at("Panel.ok").texts, r.package->captions.at("Panel.ok").texts);

  Runtime rt;
  ClipPtr root;
  rt.dispatch([&] { root = rt.createDomain(r.package)->instantiateRoot(); });
  ASSERT_TRUE(root);
  Clip* ok = root->child("ok")->asClip();
  Clip* other = root->child("other")->asClip();
  ASSERT_TRUE(ok && other);
  struct Row {
    const char* language;
    const char* ok;
    const char* other;
  };
  // A language the table lacks shows the frame's key, as an untranslated clip does.
  const Row rows[] = {
      {"english", "OK english", "Any"}, {"arabic", "OK arabic", "أي"}, {"korean", "OK korean", "korean"}};
  for (const Row& row : rows) {
    rt.dispatch([&] {
      ok->goTo(row.language);
      other->goTo(row.language);
    });
    EXPECT_EQ(ok->frameText(), row.ok);
    EXPECT_EQ(other->frameText(), row.other);
  }
}

TEST(CaptionTest, BadTablesAreRejectedWithTheirLine) {
  struct Case {
    const char* what;
    std::string table;
    int line;
    const char* messagePart;
  };
  const Case cases[] = {
      {"unknown language", "caption Cap\n  klingon \"x\"\n", 9, "unknown language key"},
      {"language twice", "caption Cap\n  english \"a\"\n  english \"b\"\n", 10, "given twice"},
      {"no string", "caption Cap\n  english a\n", 9, "a caption line is"},
      {"duplicate key", "caption Cap\ncaption Cap\n", 9, "duplicate caption"},
      {"unknown symbol", "caption Nope\n", 8, "unknown symbol 'Nope'"},
      {"no such placement", "caption Panel.gone\n", 8, "places no clip 'gone'"},
      {"not translated", "caption Panel.face\n", 8, "not a translated clip"},
      {"bad key", "caption Panel.\n", 8, "bad instance name"},
      {"nested too deep", "caption Cap\n  english \"a\"\n    french \"b\"\n", 10, "takes nothing"},
  };
  for (const Case& c : cases) {
    ParseResult r = parsePackage(panel(c.table));
    ASSERT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(r.error.line, c.line) << c.what << ": " << r.error.describe();
    EXPECT_NE(r.error.message.find(c.messagePart), std::string::npos) << c.what << ": " << r.error.describe();
  }
}

TEST(CaptionTest, LintWantsEveryTranslatedClipCaptionedInEveryLanguage) {
  LintOptions o;
  o.requireCaptions = true;
  struct Case {
    const char* what;
    std::string table;
    size_t issues;
  };
  std::string half = "caption Panel.other\n  english \"Hi\"\n  german \"\"\n";
  // Issues count per placement, not per language: half lacks many languages and leaves german
  // empty, yet adds one issue. An empty table gives two, for ok and other, as face is not
  // translated.
  const Case cases[] = {
      {"complete", allLanguages("Panel.ok", "a") + allLanguages("Panel.other", "b"), 0},
      {"symbol entry covers both", allLanguages("Cap", "a"), 0},
      {"one placement uncaptioned", allLanguages("Panel.ok", "a"), 1},
      {"languages missing or empty", allLanguages("Panel.ok", "a") + half, 1},
      {"nothing at all", "", 2},
  };
  for (const Case& c : cases) {
    ParseResult r = parsePackage(panel(c.table));
    ASSERT_TRUE(r.ok()) << c.what << ": " << r.error.describe();
    auto issues = lintPackage(*r.package, o);
    EXPECT_EQ(issues.size(), c.issues) << c.what;
    // Checking the rule keeps an issue of another kind from making up the expected count.
    for (auto& i : issues) EXPECT_EQ(i.rule, lint_rule::CAPTION) << i.describe();
    EXPECT_TRUE(lintPackage(*r.package).empty()) << c.what << ": captions are only asked of shipped packages";
  }
  // The message names what is missing.
  auto issues = lintPackage(*parsePackage(panel(allLanguages("Panel.ok", "a") + half)).package, o);
  // Stops the test here on a wrong count, since the lines below index the first issue.
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_NE(issues[0].message.find("german"), std::string::npos) << issues[0].describe();
  EXPECT_NE(issues[0].message.find("vietnamese"), std::string::npos) << issues[0].describe();
}

}  // namespace
}  // namespace platform
