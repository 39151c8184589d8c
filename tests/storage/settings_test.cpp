/*
 * Exercises the settings store from its built-in defaults, through parsing of INI text and direct
 * set calls, to the shipped configuration file. Parsing does not stop at a bad line: it records a
 * warning with the source name and line number, and the setting keeps its earlier value. The tests
 * therefore look at the warnings and the values together, often by comparing the object with a
 * freshly made Settings. That equality has to ignore the warnings, since objects that hold some
 * are expected to equal a new one.
 */
#include "platform/storage/settings.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/log.h"
#include "test_util.h"

namespace {
using platform::Settings;
namespace setting = platform::setting;

// Quiet mode belongs to the logger, not to a Settings object, so it is switched back after each
// test to keep it from leaking into others.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::setQuiet(true); }
  void TearDown() override { platform::log::setQuiet(false); }
};

TEST_F(SettingsTest, DefaultsPointDocumentsAtTheLocalServer) {
  Settings s;
  for (auto key : {setting::LEVELS_BASE, setting::TIME_URL, setting::OFFERS_URL, setting::PROMOTION_FOLDER})
    EXPECT_TRUE(s.get(key).starts_with("http://127.0.0.1:8765/")) << key;
  EXPECT_EQ(s.get(setting::LEVELS_BASE), "http://127.0.0.1:8765/levels/");
  EXPECT_EQ(s.promotionDocumentUrl(), "http://127.0.0.1:8765/promo/newrelease.xml");
  EXPECT_EQ(s.getInt(setting::NET_INACTIVITY_TIMEOUT_MS), 15000);
  EXPECT_EQ(s.supportCopies().size(), 3u);
  EXPECT_EQ(s.pushAuthorisation(), Settings::PushAuthorisation::Authorised);
  EXPECT_EQ(s.get(setting::ANALYTICS_COLLECTOR), "");

  // Every outside page is ours: https on the example domain.
  for (const auto& d : Settings::definitions()) {
    // A Url default must match one of the two prefixes, so an empty default of this kind would
    // fail here as well.
    if (d.kind == Settings::Kind::Url && !d.defaultValue.starts_with("http://127.0.0.1:8765/")) {
      EXPECT_TRUE(d.defaultValue.starts_with("https://velloran.example/")) << d.key;
    }
  }
}

TEST_F(SettingsTest, LinkTablesCoverEveryLevelAndVideoButton) {
  Settings s;
  for (int level = 1; level <= 25; ++level) {
    EXPECT_FALSE(s.walkthroughUrl(level).empty()) << level;
    // The default table has a single gap, the third button of level 8. A count of 0 would make
    // this loop pass without checking anything, which is why two counts are pinned below.
    for (int k = 1; k <= Settings::puzzleVideoCount(level); ++k)
      EXPECT_EQ(s.puzzleVideoUrl(level, k).empty(), level == 8 && k == 3) << level << "." << k;
  }
  EXPECT_EQ(Settings::puzzleVideoCount(13), 8);
  EXPECT_EQ(Settings::puzzleVideoCount(2), 4);
  EXPECT_EQ(s.puzzleVideoUrl(2, 5), "");  // level 2 has four buttons
  EXPECT_EQ(s.walkthroughUrl(0), "");
  EXPECT_EQ(s.walkthroughUrl(26), "");
  EXPECT_EQ(s.puzzleVideoUrl(12, 3), "https://velloran.example/video/level12/puzzle3");
}

TEST_F(SettingsTest, ParsesSectionsCommentsAndLineEndings) {
  Settings s;
  // The text mixes a byte order mark, CRLF and LF endings, an indented key and an empty value. A
  // section name is put before its keys, so "level4" under [walkthrough] becomes
  // walkthrough.level4, and the empty header [] returns to full key names. If the mark were not
  // removed, the first line would no longer start with '#' and would give a warning.
  s.parse(
      "\xEF\xBB\xBF# comment\r\n"
      "server.time_url = http://127.0.0.1:9000/time\r\n"
      "\n"
      "[links]\n"
      "  store_page=https://shop.example/app?id=1#reviews\n"
      "[walkthrough]\n"
      "level4 = https://w.example/4\n"
      "[]\n"
      "net.max_bytes = 2048\n"
      "[puzzle_video]\n"
      "level8.3 =\n",
      "t.ini");
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(s.warnings().empty()) << s.warnings().front();
  EXPECT_EQ(s.get(setting::TIME_URL), "http://127.0.0.1:9000/time");
  EXPECT_EQ(s.get(setting::STORE_PAGE), "https://shop.example/app?id=1#reviews");  // '#' inside a value stays
  EXPECT_EQ(s.walkthroughUrl(4), "https://w.example/4");
  EXPECT_EQ(s.getInt(setting::NET_MAX_BYTES), 2048);
  EXPECT_EQ(s.puzzleVideoUrl(8, 3), "");
}

TEST_F(SettingsTest, BadLinesAreReportedWithTheirLineAndChangeNothing) {
  struct Case {
    const char* line;
    const char* warning;
  };
  // The lines cover broken syntax, an unknown key and values that fail the check for their key. A
  // number must use up the whole value: "12abc" is refused, not read as 12.
  const Case cases[] = {
      {"no equals sign", "t.ini:2: malformed line"},
      {"= value", "t.ini:2: malformed line, the key is empty"},
      {"[broken", "t.ini:2: malformed section header"},
      {"server.nothing = 1", "t.ini:2: unknown key 'server.nothing'"},
      {"server.time_url = ftp://127.0.0.1/time", "t.ini:2: invalid value for server.time_url"},
      {"net.max_bytes = 12abc", "t.ini:2: invalid value for net.max_bytes"},
      {"net.max_bytes = 99999999999", "t.ini:2: invalid value for net.max_bytes"},
      {"push.authorisation = maybe", "t.ini:2: invalid value for push.authorisation"},
      {"mail.support = not-a-mail", "t.ini:2: invalid value for mail.support"},
      {"mail.support = a@b.example?cc=x@y", "t.ini:2: invalid value for mail.support"},
      {"promotion.public_key = abc", "t.ini:2: invalid value for promotion.public_key"},
      {"promotion.package = ../x.pkg", "t.ini:2: invalid value for promotion.package"},
      {"links.portal = https://", "t.ini:2: invalid value for links.portal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Settings s;
    // The leading comment line puts the tested line second, so the expected "t.ini:2:" also proves
    // that comment lines are counted.
    s.parse(std::string("# first line\n") + c.line + "\n", "t.ini");
    ASSERT_EQ(s.warnings().size(), 1u);
    EXPECT_TRUE(s.warnings()[0].starts_with(c.warning)) << s.warnings()[0];
    EXPECT_EQ(s, Settings());
  }

  Settings dup;
  // A repeated key is reported with the line of its first use, yet the later value wins: 6
  // replaces 5.
  dup.parse("clock.offset_ms = 5\nclock.offset_ms = 6\n", "t.ini");
  ASSERT_EQ(dup.warnings().size(), 1u);
  EXPECT_TRUE(dup.warnings()[0].starts_with("t.ini:2: duplicate key clock.offset_ms (first on line 1)"));
  EXPECT_EQ(dup.getInt(setting::CLOCK_OFFSET_MS), 6);

  // Keys under a broken header are not taken for top-level keys.
  Settings after;
  // One warning is for the header and one for the key below it, so the offset stays at its default
  // of 0.
  after.parse("[broken\nclock.offset_ms = 5\n", "t.ini");
  EXPECT_EQ(after.warnings().size(), 2u);
  EXPECT_EQ(after.getInt(setting::CLOCK_OFFSET_MS), 0);
}

// A key of megabytes (a binary file given as settings) is quoted only in part.
TEST_F(SettingsTest, KeysQuotedInWarningsAreCut) {
  const std::string longKey = "server." + std::string(100000, 'k');
  // "links." and 57 letters make 63 bytes, so the two-byte letter fills bytes 64 and 65 and a cut
  // after 64 bytes would split it.
  const std::string longUtf8 = "links." + std::string(57, 'a') + "\xC3\xA9" + std::string(5000, 'b');
  Settings s;
  s.parse(longKey + " = 1\n" + longKey + " = 2\n" + longUtf8 + " = 3\n", "t.ini");
  // Three lines give four warnings, because the repeated key is reported as a duplicate besides
  // being unknown. The entry for the third line is therefore at index 3.
  ASSERT_EQ(s.warnings().size(), 4u);
  for (const std::string& w : s.warnings()) {
    EXPECT_LT(w.size(), 200u) << w.substr(0, 200);
    EXPECT_NE(w.find("bytes)"), std::string::npos) << w.substr(0, 200);
  }
  EXPECT_TRUE(s.warnings()[0].starts_with("t.ini:1: unknown key 'server.kkk")) << s.warnings()[0];
  EXPECT_TRUE(s.warnings()[1].starts_with("t.ini:2: duplicate key server.kkk")) << s.warnings()[1];
  EXPECT_NE(s.warnings()[3].find("links." + std::string(57, 'a') + "..."), std::string::npos)
      << "cut before the two-byte letter, not inside it: " << s.warnings()[3];
}

TEST_F(SettingsTest, PublicKeyFormsAndPushStates) {
  Settings s;
  // A key is accepted as 64 hexadecimal digits or as padded base64 text, and one digit too few is
  // refused.
  EXPECT_TRUE(s.set(setting::PROMOTION_PUBLIC_KEY, std::string(64, 'a')));
  EXPECT_TRUE(s.set(setting::PROMOTION_PUBLIC_KEY, "11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo="));
  EXPECT_FALSE(s.set(setting::PROMOTION_PUBLIC_KEY, std::string(63, 'a')));
  EXPECT_TRUE(s.set(setting::PUSH_AUTHORISATION, "denied"));
  EXPECT_EQ(s.pushAuthorisation(), Settings::PushAuthorisation::Denied);
  EXPECT_TRUE(s.set(setting::PUSH_AUTHORISATION, "undetermined"));
  EXPECT_EQ(s.pushAuthorisation(), Settings::PushAuthorisation::Undetermined);
}

TEST_F(SettingsTest, ShippedFileHasEveryKeyAtItsDefault) {
  const auto file = std::filesystem::path(VELLORAN_SOURCE_DIR) / "config" / "settings.ini";
  Settings s;
  ASSERT_TRUE(s.loadFile(file));
  EXPECT_TRUE(s.warnings().empty()) << s.warnings().front();
  EXPECT_EQ(s, Settings());

  // Equal values could also come from keys missing in the file, so check each key is written there.
  std::set<std::string> written;
  std::string section;
  std::string text = testutil::readText(file);
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    // On a last line without a newline, nl is npos and the length becomes huge, but substr stops
    // at the end of the text.
    std::string line = text.substr(pos, nl - pos);
    pos = nl == std::string::npos ? text.size() : nl + 1;
    if (line.starts_with("["))
      section = line.substr(1, line.find(']') - 1);
    else if (auto eq = line.find('='); eq != std::string::npos && !line.starts_with("#")) {
      // Cuts the spaces before '='. For "a.b = 1", eq is 4, the last non-space before it is at 2,
      // and the first 3 characters give "a.b".
      std::string key = line.substr(0, line.find_last_not_of(' ', eq - 1) + 1);
      written.insert(section.empty() ? key : section + "." + key);
    }
  }
  for (const auto& d : Settings::definitions()) EXPECT_TRUE(written.count(d.key)) << d.key;
}

TEST_F(SettingsTest, MissingFileKeepsDefaults) {
  Settings s;
  EXPECT_FALSE(s.loadFile("/nonexistent/settings.ini"));
  EXPECT_EQ(s, Settings());
}

}  // namespace
