/*
 * Feeds package text to parsePackage, loadPackageFile and mergePackages and checks either the
 * definitions that come out or the error's line and message. Good input is compared field by
 * field, and the style test also sends it through writePackage and back. Bad input is mostly kept
 * in tables, a row holding a text and a piece of the message it must give. ReaderTest keeps the
 * log quiet while its tests run; the merge and shortcut tests stand outside that fixture. Line
 * numbers count from 1, so moving a line in a test text changes what is expected.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/package/package_layout.h"
#include "platform/package/package_reader.h"
#include "platform/package/package_writer.h"

namespace platform {
namespace {

// Most of these tests provoke errors on purpose, so logging is off for each test and on again
// after it.
class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { log::setQuiet(true); }
  void TearDown() override { log::setQuiet(false); }

  // Uses EXPECT because ASSERT works only in functions returning void. After a failed read the
  // test goes on with whatever package came back, so callers check the pointer before they use it.
  static PackagePtr parseOk(const std::string& text) {
    ParseResult r = parsePackage(text);
    EXPECT_TRUE(r.ok()) << r.error.describe();
    return r.package;
  }
};

// Returns the first placement of that name, or null, so where a name is placed in several spans
// the later ones are not found. The pointer is into s and lasts no longer than its placements.
const PlacementDef* child(const SymbolDef& s, const std::string& name) {
  for (auto& p : s.placements)
    if (p.name == name) return &p;
  return nullptr;
}

// One text covers most of the timeline syntax. A frame line without a number takes the frame after
// the one before it: `add` is 2 and `start` is 3, then `frame 5 game` jumps ahead and zoom23
// becomes 6. The span line uses `game` before the frame that declares it, so labels can be
// resolved only once the whole symbol has been read.
TEST_F(ReaderTest, ReadsTimelineFramesSpansAndPlacements) {
  auto pkg = parseOk(R"(package Cryptwork1 level=1 root=Level1
sound slide tone=520 ms=150
symbol Wheel frames=7 frametext=number ticks=3
symbol Item shape=ellipse w=30 h=20 fill=#00FF00 alpha=0.5
symbol Lock23 frames=24 labels=a1:2
  place q1..q4 Wheel x=30 y=50 dx=60
  place obj15 Item frame=15 stop on=24 noinput
symbol Strip
symbol Level1 autoplay=no   # the level timeline
  frame 1
  frame add
  frame start
    button Home_btn x=10 y=10 w=40 h=40 label="Home \"now\""
    text txtCoins x=700 y=20 size=18 colour=#FFCC00 align=right "0 coins"
  span game..zoom23
    place mcContent Strip x=730 y=60
  frame 5 game
  frame zoom23
    button downbtn2
    place puz23 Lock23 x=250 y=150 sx=2 rot=45 hidden glow=#FF0000 glow=#00FF00,0.5,4,1,inner
      key 6 x=260 visible=no
  sound-at start slide stream loops=3
)");
  ASSERT_TRUE(pkg);
  EXPECT_EQ(pkg->name, "Cryptwork1");
  EXPECT_EQ(pkg->rootSymbol, "Level1");
  EXPECT_EQ(pkg->attributes.at("level"), "1");
  // root is taken out into rootSymbol, while other header words such as level stay among the
  // attributes.
  EXPECT_FALSE(pkg->attributes.count("root"));
  EXPECT_EQ(pkg->sound("slide")->ms, 150);

  const SymbolDef& lvl = *pkg->symbol("Level1");
  EXPECT_FALSE(lvl.autoplay);
  // Level1 gives no frames=, so its length comes from the highest frame mentioned.
  EXPECT_EQ(lvl.totalFrames, 6);
  EXPECT_EQ(lvl.labels, (std::map<std::string, int>{{"add", 2}, {"start", 3}, {"game", 5}, {"zoom23", 6}}));
  const PlacementDef* home = child(lvl, "Home_btn");
  ASSERT_TRUE(home);
  EXPECT_EQ(home->kind, PlacementDef::Kind::Button);
  EXPECT_EQ(home->text.text, "Home \"now\"");
  EXPECT_EQ(home->shape.w, 40);
  // A button's size goes to both its face and its text, so the label has the same box as the
  // button.
  EXPECT_EQ(home->text.w, 40);
  EXPECT_EQ(std::make_pair(home->firstFrame, home->lastFrame), std::make_pair(3, 3));
  const PlacementDef* coins = child(lvl, "txtCoins");
  EXPECT_EQ(coins->text.text, "0 coins");
  EXPECT_EQ(coins->text.colour, 0xFFCC00u);
  EXPECT_EQ(coins->text.align, TextDef::Align::Right);
  // A span written by labels, one of them declared further down.
  const PlacementDef* strip = child(lvl, "mcContent");
  EXPECT_EQ(std::make_pair(strip->firstFrame, strip->lastFrame), std::make_pair(5, 6));
  EXPECT_EQ(strip->line, 16);
  const PlacementDef* down = child(lvl, "downbtn2");
  // downbtn2 is the first child without a position, so it gets cell 0; the children before it gave
  // x and y and used up no cell.
  EXPECT_EQ(std::make_pair(down->x, down->y), gridPosition(0));
  const PlacementDef* puz = child(lvl, "puz23");
  EXPECT_EQ(puz->scaleX, 2);
  // sx alone leaves the other scale at 1.
  EXPECT_EQ(puz->scaleY, 1);
  EXPECT_EQ(puz->rotation, 45);
  EXPECT_FALSE(puz->visible);
  // A repeated glow adds to the list instead of replacing the one before it.
  ASSERT_EQ(puz->glows.size(), 2u);
  EXPECT_EQ(puz->glows[1].colour, 0x00FF00u);
  EXPECT_TRUE(puz->glows[1].inner);
  EXPECT_EQ(puz->glows[1].blur, 4);
  ASSERT_EQ(puz->keyframes.size(), 1u);
  EXPECT_EQ(puz->keyframes[0].frame, 6);
  EXPECT_EQ(puz->keyframes[0].x, 260);
  EXPECT_EQ(puz->keyframes[0].visible, false);
  // A key records just what it names, so the y it left out stays unset and is not read as zero.
  EXPECT_FALSE(puz->keyframes[0].y.has_value());
  ASSERT_EQ(lvl.sounds.size(), 1u);
  EXPECT_EQ(lvl.sounds[0].frame, 3);
  EXPECT_TRUE(lvl.sounds[0].stream);
  EXPECT_EQ(lvl.sounds[0].loops, 3);

  EXPECT_EQ(pkg->symbol("Wheel")->frameTicks, 3);
  EXPECT_EQ(lvl.frameTicks, 1) << "a clip plays at the game's frame rate unless it says otherwise";

  const SymbolDef& lock = *pkg->symbol("Lock23");
  ASSERT_EQ(lock.placements.size(), 5u);
  // dx is added once per name in the range, which puts q1 to q4 at x 30, 90, 150 and 210. With no
  // span given they last for all 24 frames.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lock.placements[i].name, "q" + std::to_string(i + 1));
    EXPECT_EQ(lock.placements[i].x, 30 + 60 * i);
    EXPECT_EQ(lock.placements[i].y, 50);
    EXPECT_EQ(lock.placements[i].lastFrame, 24);
  }
  const PlacementDef* obj = child(lock, "obj15");
  EXPECT_EQ(obj->startFrame, 15);
  EXPECT_TRUE(obj->startStopped);
  EXPECT_FALSE(obj->inputEnabled);
  // on=24 is a span of one frame, whereas frame=15 says where the child's own timeline starts.
  EXPECT_EQ(std::make_pair(obj->firstFrame, obj->lastFrame), std::make_pair(24, 24));
  EXPECT_EQ(pkg->symbol("Wheel")->frameText, SymbolDef::FrameText::Number);
  const auto& art = pkg->symbol("Item")->art;
  ASSERT_TRUE(art);
  EXPECT_EQ(art->kind, ShapeDef::Kind::Ellipse);
  EXPECT_EQ(art->fillAlpha, 0.5);
}

// The word `languages` alone gives Caption its 17 frames, their labels, label text and the
// translated tag. On Board the range, the two shapes and the nameless child make six placements,
// and the zero in `_01` is kept as the range counts up.
TEST_F(ReaderTest, LanguagesRangesAndDefaults) {
  auto pkg = parseOk(R"(package p
symbol Caption languages
symbol Board
  place mcVideo_01..mcVideo_03 Caption
  shape hit rect w=50 h=50 alpha=0
  shape tri poly points=0,0;10,0;5,8 opacity=0.5
  place _ Caption x=1 y=2
)");
  ASSERT_TRUE(pkg);
  EXPECT_EQ(pkg->rootSymbol, "Board");  // the last symbol when root= is absent
  const SymbolDef& cap = *pkg->symbol("Caption");
  EXPECT_EQ(cap.totalFrames, 17);
  EXPECT_EQ(cap.frameText, SymbolDef::FrameText::Label);
  EXPECT_EQ(cap.labels.at("english"), 1);
  EXPECT_EQ(cap.labels.at("vietnamese"), 17);
  EXPECT_EQ(cap.tags, std::vector<std::string>{TRANSLATED_TAG});
  const SymbolDef& b = *pkg->symbol("Board");
  ASSERT_EQ(b.placements.size(), 6u);
  EXPECT_EQ(b.placements[0].name, "mcVideo_01");
  EXPECT_EQ(b.placements[2].name, "mcVideo_03");
  // Unpositioned children fill the grid in order, each in its own cell.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(std::make_pair(b.placements[i].x, b.placements[i].y), gridPosition(i));
  // alpha on a shape belongs to its fill, while opacity belongs to the placement as a whole.
  EXPECT_EQ(b.placements[3].shape.fillAlpha, 0);
  EXPECT_EQ(b.placements[4].shape.points.size(), 3u);
  EXPECT_EQ(b.placements[4].alpha, 0.5);
  // An underscore in place of a name means the child has none.
  EXPECT_EQ(b.placements[5].name, "");
}

TEST_F(ReaderTest, CommentsBlankLinesAndCrlf) {
  auto pkg = parseOk(
      "# leading comment\r\n\r\npackage p   # trailing\r\n\t\r\nsymbol A frames=2 # two\r\n  # inside\r\n");
  ASSERT_TRUE(pkg);
  // Comments, blank lines and carriage returns leave nothing behind: the trailing `# two` does not
  // end up in the frame count.
  EXPECT_EQ(pkg->symbol("A")->totalFrames, 2);
}

struct BadCase {
  const char* what;
  std::string text;
  int line;
  // Matched anywhere in the message, so the wording around it may change.
  const char* messagePart;
};

TEST_F(ReaderTest, MalformedInputsReportTheirLine) {
  // One character over the default limit of 64.
  const std::string longName(65, 'n');
  const BadCase cases[] = {
      {"no header", "symbol A\n", 1, "starts with a 'package' line"},
      {"bad dedent", "package p\nsymbol A\n    place a A2\n  place b A2\n", 4, "indentation"},
      {"indented first line", "  package p\n", 1, "indentation"},
      {"child of a leaf line", "package p\nsound s tone=1 ms=1\n  place a B\n", 3, "takes nothing"},
      {"tab indentation", "package p\nsymbol A\n\tframe x\n", 3, "tab"},
      {"unknown keyword", "package p\nsymbol A\n  plac x A\n", 3, "unknown keyword 'plac'"},
      {"keyword out of place", "package p\nsymbol A\n  symbol B\n", 3, "not allowed"},
      {"unknown attribute", "package p\nsymbol A colour=1\n", 2, "unknown attribute 'colour'"},
      {"unknown word", "package p\nsymbol A\nsymbol B\n  place b A shiny\n", 4, "unknown word 'shiny'"},
      {"unknown symbol", "package p\nsymbol A\n\n  place b Missing\n", 4, "unknown symbol 'Missing'"},
      {"unknown sound", "package p\nsymbol A\n  sound-at 1 boom\n", 3, "unknown sound 'boom'"},
      {"bad number", "package p\nsymbol A\nsymbol B\n  place a A x=1O\n", 4, "bad number '1O'"},
      {"bad frames", "package p\nsymbol A frames=two\n", 2, "bad whole number"},
      {"bad colour", "package p\nsymbol A shape=rect fill=#12345\n", 2, "bad colour"},
      {"duplicate label", "package p\nsymbol A labels=a:1\n  frame 2 a\n", 3,
       "duplicate label 'a' (first on line 2)"},
      {"frames out of order", "package p\nsymbol A\n  frame 3\n  frame 2\n", 4, "written in order"},
      {"label beyond frames", "package p\nsymbol A frames=2\n  frame 3 x\n", 3, "beyond frames=2"},
      {"span outside frames", "package p\nsymbol B\nsymbol A frames=4\n  place b B span=2..5\n", 4,
       "outside"},
      {"span unknown label", "package p\nsymbol B\nsymbol A\n  span x..y\n    place b B\n", 4,
       "unknown label 'x'"},
      {"span backwards", "package p\nsymbol B\nsymbol A frames=4\n  place b B span=3..2\n", 4, "backwards"},
      {"key outside span",
       "package p\nsymbol B\nsymbol A frames=4\n  frame 2\n    place b B\n      key 3 x=1\n", 6,
       "outside the placement's span"},
      {"unterminated string", "package p\nsymbol A\n  text t \"open\n", 3, "unterminated string"},
      {"huge range", "package p\nsymbol B\nsymbol A\n  place q1..q99999999999 B\n", 4,
       "expands to more than"},
      {"range overflow", "package p\nsymbol B\nsymbol A\n  place q1..q9999999999999999999 B\n", 4,
       "bad name range"},
      {"range prefix", "package p\nsymbol B\nsymbol A\n  place a1..b4 B\n", 4, "prefix"},
      {"too long name", "package p\nsymbol " + longName + "\n", 2, "longer than 64"},
      {"bad name", "package p\nsymbol 9lives\n", 2, "bad symbol name"},
      {"duplicate symbol", "package p\nsymbol A\nsymbol A\n", 3, "duplicate symbol"},
      {"recursion", "package p\nsymbol A\n  place b B\nsymbol B\n  place a A\n", 5, "contains itself"},
      {"span inside block", "package p\nsymbol B\nsymbol A\n  frame 1\n    place b B on=1\n", 5,
       "takes its span"},
      {"unknown root", "package p root=Nope\nsymbol A\n", 1, "root symbol 'Nope'"},
      {"two strings", "package p\nsymbol A\n  text t \"a\" \"b\"\n", 3, "more than one string"},
      {"key sets nothing", "package p\nsymbol B\nsymbol A\n  place b B\n    key 1\n", 5, "sets nothing"},
      {"radius on an ellipse", "package p\nsymbol A\n  shape s ellipse radius=4\n", 3, "belongs to rect"},
      {"negative radius", "package p\nsymbol A shape=rect radius=-1\n", 2, "negative radius"},
      {"bad shade", "package p\nsymbol A\n  button b shade=brown\n", 3, "bad colour"},
      {"bold on a shape", "package p\nsymbol A\n  shape s rect bold\n", 3, "unknown word 'bold'"},
      {"use without names", "package p\nuse\n", 2, "one or more"},
      {"use of a string", "package p\nuse \"Door\"\n", 2, "names only"},
      {"used twice", "package p\nuse Door Door\n", 2, "used twice"},
      {"use of a defined symbol", "package p\nsymbol Door\nuse Door\n", 3, "defined here"},
      {"symbol after its use", "package p\nuse Door\nsymbol Door\n", 3, "used from the library"},
      {"use inside a symbol", "package p\nsymbol A\n  use Door\n", 3, "not allowed"},
  };
  for (const BadCase& c : cases) {
    ParseResult r = parsePackage(c.text);
    // ASSERT ends the whole table at the first text that is wrongly accepted, because an accepted
    // text has no error to look at.
    ASSERT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(r.error.line, c.line) << c.what << ": " << r.error.describe();
    EXPECT_NE(r.error.message.find(c.messagePart), std::string::npos) << c.what << ": " << r.error.describe();
  }
}

// Rounded corners, shades, bold text, what a drawing shows and library symbols read, write back and
// read the same.
TEST_F(ReaderTest, StyleSyntaxReadsAndRoundTrips) {
  // The two library names are placed without being defined, which the `use` line allows. Rounded
  // corners and shades appear on the clip's face, the button and the polygon, so each place that
  // takes them is read.
  const std::string text =
      "package p root=A\n"
      "use StDoor StKey\n"
      "symbol A mask shape=rect w=100 h=60 fill=#806040 shade=#402010 radius=8\n"
      "  place door StDoor x=10 y=10\n"
      "  place key StKey x=50 y=10 overlaps shows=\"5 8 . .\"\n"
      "  button b w=80 h=30 radius=6 shade=#102030 label=\"Go\" bold\n"
      "  text t bold \"Title\"\n"
      "  text n fixed \"Dansk\"\n"
      "  shape s poly points=0,0;10,0;5,8 shade=#FFFFFF\n";
  PackagePtr p = parseOk(text);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->uses, (std::vector<std::string>{"StDoor", "StKey"}));
  const SymbolDef& a = *p->symbol("A");
  ASSERT_TRUE(a.art);
  EXPECT_EQ(a.art->radius, 8);
  EXPECT_TRUE(a.mask);
  EXPECT_EQ(a.art->shadeTo, 0x402010u);
  // Checked on both children, so the flag is shown to come from the word `overlaps` on that line
  // and not from a default.
  EXPECT_FALSE(child(a, "door")->mayOverlap);
  EXPECT_TRUE(child(a, "key")->mayOverlap);
  EXPECT_EQ(child(a, "key")->shows, "5 8 . .");
  EXPECT_EQ(child(a, "door")->shows, "");
  EXPECT_EQ(child(a, "b")->shape.radius, 6);
  EXPECT_EQ(child(a, "b")->shape.shadeTo, 0x102030u);
  EXPECT_TRUE(child(a, "b")->text.bold);
  EXPECT_TRUE(child(a, "t")->text.bold);
  EXPECT_FALSE(child(a, "t")->fixedText);
  EXPECT_TRUE(child(a, "n")->fixedText);
  EXPECT_EQ(child(a, "s")->shape.shadeTo, 0xFFFFFFu);
  PackagePtr again = parseOk(writePackage(*p));
  ASSERT_TRUE(again);
  // Compares the second writing with the first instead of with the source text, as the writer need
  // not keep the source's layout. The checks after it catch a field that both writings would drop
  // alike.
  EXPECT_EQ(writePackage(*again), writePackage(*p));
  EXPECT_EQ(again->uses, p->uses);
  EXPECT_EQ(again->symbol("A")->art, a.art);
  EXPECT_TRUE(child(*again->symbol("A"), "n")->fixedText);
  EXPECT_EQ(child(*again->symbol("A"), "key")->shows, "5 8 . .");
  // A used name may be placed but is not defined: the library builds it.
  EXPECT_EQ(p->symbol("StDoor"), nullptr);
}

// Each case lowers one limit and leaves the rest at their defaults. The same text is then read
// without the lowered limit and must pass, which proves that the limit, and no other fault in the
// text, refused it.
TEST_F(ReaderTest, LimitsAreEnforced) {
  struct LimitCase {
    const char* what;
    PackageLimits limits;
    std::string text;
    const char* messagePart;
  };
  // Takes a function that changes one field of a default set of limits, so a case names only what
  // it is about.
  auto with = [](auto set) {
    PackageLimits l;
    set(l);
    return l;
  };
  // Six symbols, S0 to S5, each holding the one before it, nest six deep, past the limit of 4 but
  // within the default.
  std::string chain = "package p\nsymbol S0\n";
  for (int i = 1; i <= 5; ++i)
    chain += "symbol S" + std::to_string(i) + "\n  place c S" + std::to_string(i - 1) + "\n";
  // The last row shows why instances are counted apart from placements: A has ten shapes and B
  // places A ten times, so two short lines already make a hundred shapes on the stage, over the
  // limit of 50. The `placements` and `range` rows use the same text, q1 to q4, against two
  // different limits of 3, and each must be refused with its own message.
  const LimitCase cases[] = {
      {"bytes", with([](PackageLimits& l) { l.maxBytes = 20; }), "package p\nsymbol Abcdefghijklmn\n",
       "over the limit"},
      {"depth", with([](PackageLimits& l) { l.maxDepth = 4; }), chain, "nest deeper than 4"},
      {"symbols", with([](PackageLimits& l) { l.maxSymbols = 2; }),
       "package p\nsymbol A\nsymbol B\nsymbol C\n", "more than 2 symbols"},
      {"placements", with([](PackageLimits& l) { l.maxPlacements = 3; }),
       "package p\nsymbol B\nsymbol A\n  place q1..q4 B\n", "more than 3 placements"},
      {"frames", with([](PackageLimits& l) { l.maxFramesPerSymbol = 100; }),
       "package p\nsymbol A frames=101\n", "outside 1..100"},
      {"frame line", with([](PackageLimits& l) { l.maxFramesPerSymbol = 100; }),
       "package p\nsymbol A\n  frame 101\n", "outside 1..100"},
      {"name", with([](PackageLimits& l) { l.maxNameLength = 4; }), "package p\nsymbol Abcde\n",
       "longer than 4"},
      {"range", with([](PackageLimits& l) { l.maxRangeExpansion = 3; }),
       "package p\nsymbol B\nsymbol A\n  place q1..q4 B\n", "more than 3 names"},
      {"instances", with([](PackageLimits& l) { l.maxInstances = 50; }),
       "package p\nsymbol A\n  shape s1..s10 rect\nsymbol B\n  place a1..a10 A\n", "more than 50 objects"},
  };
  for (const LimitCase& c : cases) {
    ParseResult r = parsePackage(c.text, c.limits);
    ASSERT_FALSE(r.ok()) << c.what;
    EXPECT_NE(r.error.message.find(c.messagePart), std::string::npos) << c.what << ": " << r.error.describe();
    // The same text is fine under the default limits.
    EXPECT_TRUE(parsePackage(c.text).ok()) << c.what;
  }
}

// Cheap mangled inputs must come back as errors or packages, never crash or hang.
TEST_F(ReaderTest, SurvivesMangledInput) {
  // A valid text that uses many kinds of statement, so a small edit can land in the middle of any
  // of them.
  const std::string base = R"(package p root=R
sound s tone=300 ms=20
symbol B frames=3 labels=x:2
symbol R
  frame one
    place b1..b3 B x=1 y=2 dx=3 frame=2 stop
      key 1 x=4 visible=no
  span 1..one
    text t "a \"b\" c"
  sound-at one s
)";
  // The fixed seed makes every run produce the same 3000 texts, so a failure can be repeated. The
  // arithmetic relies on unsigned wraparound.
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 3000; ++round) {
    std::string t = base;
    // Between one and four edits, applied on top of one another.
    int edits = 1 + next() % 4;
    for (int e = 0; e < edits; ++e) {
      // The remainder needs a text that is not empty, which the check at the end of the loop keeps
      // true for the next edit.
      size_t pos = next() % t.size();
      switch (next() % 3) {
        case 0:
          // Any 7-bit value may come up, control characters and zero included.
          t[pos] = static_cast<char>(next() % 128);
          break;
        case 1:
          // Removes one to three characters; near the end erase takes just what is left.
          t.erase(pos, 1 + next() % 3);
          break;
        default:
          // The eight characters to pick from are ones the syntax gives a meaning, such as quotes,
          // dots, tabs and line breaks, so insertions tend to disturb the structure.
          t.insert(pos, 1, " \n\"=.#\t9"[next() % 8]);
          break;
      }
      if (t.empty()) t = "x";
    }
    ParseResult r = parsePackage(t);
    // A refusal must say why; an error with an empty message counts as a failure as well.
    EXPECT_TRUE(r.ok() || !r.error.message.empty());
  }
}

TEST_F(ReaderTest, LoadFileReportsIoErrorsLikeParseErrors) {
  ParseResult missing = loadPackageFile("/nonexistent/dir/none.pkg");
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.error.line, 0);
  EXPECT_NE(missing.error.message.find("cannot read"), std::string::npos);

  // The process id in the name keeps test processes running side by side out of each other's
  // files.
  auto dir = std::filesystem::temp_directory_path() / ("pkgtest_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto path = (dir / "a.pkg").string();
  // The stream is a temporary, destroyed at the end of the statement, so the text is flushed and
  // the file closed before it is loaded.
  std::ofstream(path) << "package p\nsymbol A\n  bogus\n";
  ParseResult bad = loadPackageFile(path);
  EXPECT_EQ(bad.error.line, 3);
  // An error in a loaded file names its path, which text given directly does not have.
  EXPECT_NE(bad.error.message.find(path), std::string::npos);

  std::ofstream(path) << "package p\nsymbol A frames=2\n";
  ParseResult good = loadPackageFile(path);
  ASSERT_TRUE(good.ok()) << good.error.describe();
  EXPECT_EQ(good.package->symbol("A")->totalFrames, 2);

  // The limit on bytes holds for files as well as for text handed over directly.
  PackageLimits tiny;
  tiny.maxBytes = 5;
  EXPECT_NE(loadPackageFile(path, tiny).error.message.find("over the limit"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(PackageMerge, PartsFormOneDomainWithOneRoot) {
  PackageLimits part;
  // Without partial the first text would be refused, as it places Panel, which only the second
  // defines. Such references are left for the merge to settle.
  part.partial = true;
  auto a = parsePackage(
      "package app root=Root\nsymbol Root\n  place game1 Panel\nsound click tone=500 ms=50\n", part);
  auto b = parsePackage("package app\nsymbol Panel frames=2\n", part);
  ASSERT_TRUE(a.ok() && b.ok());
  auto merged = mergePackages({a.package, b.package}, {"a.pkg", "b.pkg"});
  ASSERT_TRUE(merged.ok()) << merged.error.describe();
  // Only the first part names a root, and the merged package takes it over.
  EXPECT_EQ(merged.package->rootSymbol, "Root");
  EXPECT_NE(merged.package->symbol("Panel"), nullptr);
  EXPECT_NE(merged.package->sound("click"), nullptr);

  auto dup = parsePackage("package app\nsymbol Panel\n", part);
  // File names go with packages by position. The second Panel comes from the third part, so the
  // message starts with c.pkg.
  auto clash = mergePackages({a.package, b.package, dup.package}, {"a.pkg", "b.pkg", "c.pkg"});
  ASSERT_FALSE(clash.ok());
  EXPECT_NE(clash.error.message.find("c.pkg: symbol Panel defined twice"), std::string::npos);
  EXPECT_FALSE(mergePackages({b.package, dup.package}, {}).ok());  // no root named
  // A reference no part defines fails on the merge.
  auto dangling = mergePackages({a.package}, {"a.pkg"});
  ASSERT_FALSE(dangling.ok());
  // Merging a single part settles its references too, so what was let through when the part was
  // read is refused here.
  EXPECT_NE(dangling.error.message.find("unknown symbol 'Panel'"), std::string::npos);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The reader skips per-line checks when the whole text is clean and reads short whole numbers by
// hand; both shortcuts must agree with the slow path.
TEST(ReaderShortcuts, ControlCharactersAreFoundMidLineAndAfterCarriageReturns) {
  // The second text ends its lines with carriage returns, which are themselves control characters
  // but allowed there. A check that stopped looking once it met them would miss the one inside the
  // string.
  for (std::string text : {std::string("package p\nsymbol A\n  text t \"a\x01b\"\n"),
                           std::string("package p\r\nsymbol A\r\n  text t \"a\x07\"\r\n")}) {
    auto r = parsePackage(text);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.line, 3);
    EXPECT_NE(r.error.message.find("control character in line"), std::string::npos) << r.error.message;
  }
}

TEST(ReaderShortcuts, NumbersReadAsTheGeneralParserReadsThem) {
  // The values lie on both sides of the short path: plain digits with leading zeros or a sign, 15
  // and 16 digits, and forms such as 1e3 and 2.5 that need the general parser. 1234567890123456 is
  // below 2 to the power 53, so a double holds it exactly and the comparison can be exact. An
  // empty value, a double sign and trailing letters are refused.
  struct Case {
    const char* value;
    bool ok;
    double x;
  };
  for (const Case& c :
       {Case{"007", true, 7}, Case{"-0", true, 0}, Case{"1234567890123456", true, 1234567890123456.0},
        Case{"123456789012345", true, 123456789012345.0}, Case{"1e3", true, 1000}, Case{"2.5", true, 2.5},
        Case{"-12", true, -12}, Case{"+7", true, 7}, Case{"+-7", false, 0}, Case{"7x", false, 0},
        Case{"", false, 0}}) {
    SCOPED_TRACE(c.value);
    auto r = parsePackage(std::string("package p\nsymbol A\n  shape s rect w=10 h=10 x=") + c.value + "\n");
    ASSERT_EQ(r.ok(), c.ok) << r.error.describe();
    // A refused text leaves no placement to look at.
    if (!c.ok) continue;
    const auto& placements = r.package->symbol("A")->placements;
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0].x, c.x);
  }
}

}  // namespace
}  // namespace platform
