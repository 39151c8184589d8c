/*
 * Builds small packages, lints them with lintPackage and checks which rules are reported, and at
 * times the names in the messages. A package is either assembled through PackageBuilder and
 * buildDef, or written as text and read by parsePackage. LintOptions decides what is asked for, so
 * tests about one rule switch others off or filter the issues. cleanLevel and options belong
 * together: the level is clean under those options, and the fault table starts from both afresh
 * for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "platform/package/package_builder.h"
#include "platform/package/package_lint.h"
#include "platform/package/package_reader.h"

namespace platform {
namespace {

// A level package that meets every rule; each case below breaks exactly one.
void cleanLevel(PackageBuilder& b) {
  b.level(3).sound("click", 880, 50);
  b.symbol("Strip");
  b.symbol("Hint").tag("HintButton");
  b.symbol("Caption").languages();
  b.symbol("Wheel").frames(8).sound(2, "click");
  // Frame 1 has no label and no hint, since either is a fault in a level. mcContent runs from
  // `game` on frame 3 to the last frame, so it is there throughout play. The two w1 placements
  // share a name but no frame, 3 to 4 and then 5 to 6; a third on frame 4 would clash. mcContent
  // must stay the first placement, because the fault table edits placements[0].
  b.symbol("Timeline")
      .frames(6)
      .label("start", 2)
      .label("game", 3)
      .label("zoom1", 5)
      .autoplay(false)
      .place("mcContent", "Strip")
      .span(3, 6)
      .place("mcHint_01", "Hint")
      .on("zoom1")
      .place("cap", "Caption")
      .on(2)
      .place("w1", "Wheel")
      .span(3, 4)
      .place("w1", "Wheel")
      .span(5, 6)
      .button("zoom1")
      .at(300, 200)
      .on(3)
      .button("fzoom2", "Later")
      .at(300, 300)
      .on(3);
  // The instance names matter here: renaming gameMc or gamecontainer alone is enough to raise
  // LEVEL_ROOT.
  b.symbol("Container").place("gameMc", "Timeline");
  b.symbol("Root").place("gamecontainer", "Container");
  b.root("Root");
}

// What puts a level's clip `Timeline` on the stage, ending a package text.
#define LEVEL_WRAP                    \
  "symbol Container\n"                \
  "  place gameMc Timeline x=0 y=0\n" \
  "symbol Root\n"                     \
  "  place gamecontainer Container x=0 y=0\n"

// Wheel has exactly the 8 frames asked for, so a minimum of 9 fails. With bareHotSpots on, the
// labelled fzoom2 directly on Timeline still passes, while a labelled bzoom4 inside Strip is
// reported.
LintOptions options() {
  LintOptions o;
  o.anchors = {"mcContent"};
  o.minFrames = {{"Wheel", 8}};
  o.bareHotSpots = true;
  return o;
}

std::vector<std::string> rulesOf(const std::vector<LintIssue>& issues) {
  std::vector<std::string> r;
  for (auto& i : issues) r.push_back(i.rule);
  return r;
}

TEST(LintTest, CleanLevelHasNoIssues) {
  PackageBuilder b("Cryptwork3");
  cleanLevel(b);
  auto issues = lintPackage(b.buildDef(), options());
  EXPECT_TRUE(issues.empty()) << issues.front().describe();
}

// A case makes one change to a clean level or to its options, then wants at least one issue and no
// issue of another rule. A new case must therefore be narrow enough to break one rule alone.
// Asking for a symbol by a name cleanLevel used extends that symbol.
TEST(LintTest, EachRuleCatchesItsFault) {
  struct Case {
    const char* rule;
    std::function<void(PackageBuilder&)> breakIt;
    // Faults that lie in what is asked for leave breakIt empty and change the options here; the
    // default lets the other cases omit it.
    std::function<void(LintOptions&)> configure = [](LintOptions&) {};
  };
  // The return type is spelled out because the lambda would otherwise return a copy, and the edit
  // to placements[0] would be lost.
  auto timeline = [](PackageBuilder& b) -> SymbolDef& { return b.symbol("Timeline").def(); };
  const Case cases[] = {
      {lint_rule::SPAN, [&](PackageBuilder& b) { b.symbol("Timeline").place("late", "Strip").span(4, 9); }},
      {lint_rule::SPAN,
       [&](PackageBuilder& b) {
         // The placement spans frames 3 to 4, so a key on frame 1 falls before it.
         KeyframeDef k;
         k.frame = 1;
         k.x = 3;
         b.symbol("Timeline").place("keyed", "Strip").span(3, 4).key(k);
       }},
      {lint_rule::SPAN, [&](PackageBuilder& b) { b.symbol("Wheel").sound(9, "click"); }},
      {lint_rule::LABEL_PER_FRAME, [&](PackageBuilder& b) { b.symbol("Timeline").label("game2", 3); }},
      {lint_rule::SIBLING_NAME, [&](PackageBuilder& b) { b.symbol("Timeline").place("w1", "Strip").on(4); }},
      {lint_rule::UNKNOWN_SYMBOL,
       [&](PackageBuilder& b) { b.symbol("Timeline").place("ghost", "Nowhere").on(3); }},
      {lint_rule::UNKNOWN_SYMBOL, [&](PackageBuilder& b) { b.root("Missing"); }},
      {lint_rule::UNKNOWN_SOUND, [&](PackageBuilder& b) { b.symbol("Strip").sound(1, "boom"); }},
      {lint_rule::RECURSION,
       [&](PackageBuilder& b) {
         b.symbol("Wheel").place("loop", "Strip"), b.symbol("Strip").place("back", "Wheel");
       }},
      {lint_rule::ANCHOR, [&](PackageBuilder& b) { timeline(b).placements[0].firstFrame = 4; }},
      {lint_rule::ANCHOR, [&](PackageBuilder&) {}, [](LintOptions& o) { o.playFirst = "nolabel"; }},
      {lint_rule::LANGUAGE_FRAMES,
       [&](PackageBuilder& b) { b.symbol("Caption").def().labels.erase("greek"); }},
      {lint_rule::LANGUAGE_FRAMES, [&](PackageBuilder& b) { b.symbol("Strip").tag(TRANSLATED_TAG); }},
      {lint_rule::FRAME_MINIMUM, [&](PackageBuilder&) {}, [](LintOptions& o) { o.minFrames["Wheel"] = 9; }},
      {lint_rule::FRAME_MINIMUM, [&](PackageBuilder&) {}, [](LintOptions& o) { o.minFrames["Absent"] = 1; }},
      {lint_rule::LEVEL_ROOT, [&](PackageBuilder& b) { b.symbol("Root").def().placements[0].name = "gc"; }},
      {lint_rule::LEVEL_ROOT,
       [&](PackageBuilder& b) { b.symbol("Container").def().placements[0].name = "game"; }},
      {lint_rule::LEVEL_FIRST_FRAME, [&](PackageBuilder& b) { b.symbol("Timeline").label("intro", 1); }},
      {lint_rule::LEVEL_FIRST_FRAME,
       [&](PackageBuilder& b) { b.symbol("Timeline").place("h", "Hint").on(1); }},
      // A close-up's hot-spot with a word over it, at any depth.
      {lint_rule::HOT_SPOT_LABEL, [&](PackageBuilder& b) { b.symbol("Strip").button("bzoom4", "Chest"); }},
      // A behaviour clip nested inside a plain clip on frame 1 counts too.
      {lint_rule::LEVEL_FIRST_FRAME,
       [&](PackageBuilder& b) {
         // Box carries no tag itself; the HintButton tag is on Hint, one level down, so the lint
         // has to look inside what frame 1 places.
         b.symbol("Box").place("inner", "Hint");
         b.symbol("Timeline").place("box", "Box").on(1);
       }},
  };
  for (const Case& c : cases) {
    PackageBuilder b("Cryptwork3");
    cleanLevel(b);
    c.breakIt(b);
    LintOptions o = options();
    c.configure(o);
    auto issues = lintPackage(b.buildDef(), o);
    // With an empty list the loop below would check nothing and pass, so that is ruled out first.
    ASSERT_FALSE(issues.empty()) << c.rule;
    for (auto& i : issues) EXPECT_EQ(i.rule, c.rule) << i.describe();
  }
}

// Words: what a player reads in the art is a sign or a number, or a name written the same in
// every language on purpose; anything else belongs in the caption table.
TEST(LintTest, WordsInTheArtComeFromTheCaptionTable) {
  // Digits of other scripts, such as U+0663, are no letters, and one letter among signs is enough,
  // as in `on >`. U+00D7, the multiplication sign, sits between accented Latin letters in Unicode,
  // so a plain range check would take it for one.
  struct Case {
    const char* text;
    bool letter;
  } cases[] = {
      {"", false},
      {"50", false},
      {"00:00", false},
      {"+", false},
      {"<", false},
      {"24 :", false},
      {"\u00D7", false},
      {"\u25B6 \u2190", false},
      {"\u0663", false},
      {"X", true},
      {"Home", true},
      {"on >", true},
      {"\u7D9A\u3051\u308B", true},
      {"\u0645\u062A\u0627\u0628\u0639\u0629", true},
      {"\u00C9", true},
      {"\u0416", true},
      {"video +5", true},
  };
  for (const auto& c : cases) EXPECT_EQ(holdsLetter(c.text), c.letter) << c.text;

  // Three words are at fault: `Home`, the button's `continue`, and Marker's label `crown`, which
  // frametext=label draws. `50` and `×` hold no letter, `English` is marked fixed, and Say's
  // labels are translations.
  ParseResult r = parsePackage(R"(package app root=Root
symbol Root
  text coins x=10 y=10 "50"
  text name x=10 y=40 fixed "English"
  text word x=10 y=70 "Home"
  button go x=10 y=100 label="continue"
  button close x=100 y=100 label="×"
  place mark Marker x=200 y=10
symbol Marker frames=2 labels=crown:1 frametext=label shape=rect w=22 h=22
symbol Say languages autoplay=no shape=rect w=90 h=24
)");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  LintOptions o;
  o.layout = false;
  EXPECT_TRUE(lintPackage(*r.package, o).empty()) << "off unless asked for";
  o.wordsFromCaptions = true;
  auto issues = lintPackage(*r.package, o);
  ASSERT_EQ(issues.size(), 3u);
  EXPECT_EQ(issues[0].rule, lint_rule::WORD);
  EXPECT_NE(issues[0].message.find("Home"), std::string::npos) << issues[0].describe();
  EXPECT_NE(issues[1].message.find("continue"), std::string::npos) << issues[1].describe();
  // A frame label drawn as the clip's text is a word too; a translated clip's labels are not.
  EXPECT_EQ(issues[2].rule, lint_rule::FRAME_LABEL_WORD);
  EXPECT_EQ(issues[2].symbol, "Marker");
  EXPECT_NE(issues[2].message.find("crown"), std::string::npos) << issues[2].describe();
}

// Layout: the faults a player sees as clutter, each with the placement that allows it on purpose.
TEST(LintTest, LayoutFindsOverflowOverhangAndPartialOverlap) {
  struct Text {
    const char* name;
    double x, y, w;
    const char* text;
    bool allowed = false;
  };
  // The panel is 300 by 200 and each text box is 24 high. At x 250 a box 120 wide ends at 370,
  // past the edge. Boxes at (10, 10) and (60, 20) share columns 60 to 130 and rows 20 to 34, which
  // is a partial overlap. The button covers 10 to 110 by 10 to 50, and its caption, 20 to 80 by 20
  // to 44, lies wholly inside it.
  struct Case {
    const char* what;
    std::vector<Text> texts;
    size_t issues;
    bool onButton = false;
  };
  const Case cases[] = {
      {"fits", {{"a", 10, 10, 120, "Continue"}, {"b", 10, 40, 120, "Back"}}, 0},
      {"text wider than its box", {{"a", 10, 10, 60, "Continue the game"}}, 1},
      {"CJK counts an em a character", {{"a", 10, 10, 60, "\u7D9A\u3051\u3066\u904A\u3076"}}, 1},
      {"past the panel's right edge", {{"a", 250, 10, 120, "Go"}}, 1},
      {"past the panel, on purpose", {{"a", 250, 10, 120, "Go", true}}, 0},
      {"two captions overlap in part", {{"a", 10, 10, 120, "Gold"}, {"b", 60, 20, 120, "Gems"}}, 1},
      {"overlap on purpose", {{"a", 10, 10, 120, "Gold"}, {"b", 60, 20, 120, "Gems", true}}, 0},
      {"a caption wholly on a button", {{"a", 20, 20, 60, "Go"}}, 0, true},
  };
  for (const Case& c : cases) {
    PackageBuilder b("app");
    ShapeDef face;
    face.w = 300;
    face.h = 200;
    SymbolBuilder& panel = b.symbol("Panel").art(face);
    if (c.onButton) panel.button("btn").at(10, 10).size(100, 40);
    for (auto& t : c.texts)
      panel.text(t.name, t.text).at(t.x, t.y).size(t.w, 24).def().mayOverlap = t.allowed;
    b.symbol("Root").place("panel", "Panel");
    b.root("Root");
    auto issues = lintPackage(b.buildDef());
    // This check can also fail with an empty list, when an issue was expected and none came, so
    // front() needs the guard.
    EXPECT_EQ(issues.size(), c.issues) << c.what << (issues.empty() ? "" : ": " + issues.front().describe());
    for (auto& i : issues) EXPECT_EQ(i.rule, lint_rule::LAYOUT) << c.what;
  }
}

// The package places StDoor and StChest and defines neither. The library has StDoor alone, so
// StChest is the one name reported once there is a library to look in.
TEST(LintTest, UsedSymbolsMustBeInTheLibrary) {
  PackageBuilder lib("app");
  ShapeDef door;
  door.w = 100;
  door.h = 180;
  lib.symbol("StDoor").art(door);
  lib.root("StDoor");
  PackageDef library = lib.buildDef();
  PackageBuilder b("pkg");
  b.symbol("Root").place("door", "StDoor").place("chest", "StChest");
  b.root("Root");
  PackageDef pkg = b.buildDef();
  pkg.uses = {"StDoor", "StChest"};
  EXPECT_TRUE(lintPackage(pkg).empty()) << "without a library, used names stand for themselves";
  LintOptions o;
  o.library = &library;
  auto issues = lintPackage(pkg, o);
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].rule, lint_rule::UNKNOWN_SYMBOL);
  EXPECT_NE(issues[0].message.find("StChest"), std::string::npos);
}

TEST(LintTest, LevelRulesApplyOnlyToLevelPackages) {
  PackageBuilder b("app");
  b.symbol("Hint").tag("HintButton");
  b.symbol("Root").labels({"title"}).place("h", "Hint");
  EXPECT_TRUE(lintPackage(b.buildDef()).empty());
  // The same content is linted again with just the level number added, and what it then lacks is
  // the gamecontainer and gameMc chain.
  b.level(1);
  auto rules = rulesOf(lintPackage(b.buildDef()));
  EXPECT_EQ(rules, std::vector<std::string>{lint_rule::LEVEL_ROOT});
}

// A level's art gives every child its place: a shape left to the reader's grid lands wherever its
// turn falls (a tile's mark off its tile, a flame over a button). Other packages may sketch.
TEST(LintTest, LevelArtPlacesEveryChildItself) {
  // `mark` gives neither x nor y, and `half` gives x but no y. `placed` and `t` are written at 0,0
  // and pass, so a written zero must be told apart from a coordinate left out.
  const char* text = R"(package %s root=Root
symbol Tile frames=2 autoplay=no shape=rect w=50 h=50
  shape placed poly x=0 y=0 points=25,8;42,25;25,42 fill=#B23A3A
  shape mark poly points=25,8;42,25;25,42 fill=#B23A3A
symbol Root
  place t Tile x=0 y=0
  place half Tile x=4
)";
  for (const char* header : {"p level=3", "p"}) {
    char buf[512];
    std::snprintf(buf, sizeof buf, text, header);
    ParseResult r = parsePackage(buf);
    ASSERT_TRUE(r.ok()) << r.error.describe();
    LintOptions o;
    o.layout = false;
    o.explicitPositions = true;
    std::vector<std::string> unplaced;
    for (const auto& issue : lintPackage(*r.package, o))
      if (issue.rule == lint_rule::POSITION)
        unplaced.push_back(issue.message.substr(0, issue.message.find(' ')));
    // The rule is asked for in both rounds, yet the plain package stays quiet. The level's list is
    // compared unsorted, so its order counts too.
    if (std::string(header) == "p")
      EXPECT_TRUE(unplaced.empty());
    else
      EXPECT_EQ(unplaced, (std::vector<std::string>{"'half'", "'mark'"}));
  }
}

// The challenge's countdown and its panel are read in play, under the engine's play bar: neither
// may carry `overlaps`, and neither may run under the bar, not even its top rows.
TEST(LintTest, CountersStandClearOfThePlayBar) {
  // The blank before LEVEL_WRAP is needed: a name joined straight to a string literal is read as a
  // literal suffix, not as a macro. The placeholders take the panel's y, its mark and the
  // counter's y, in that order.
  const char* text = R"(package p level=3
symbol TimePanel autoplay=no shape=rect w=140 h=40 fill=#2B2116
symbol Timeline frames=3 labels=game:2 autoplay=no
  frame 3 zoom1
    place time_pnl TimePanel x=330 y=%d%s
    text chtimeText x=340 y=%d w=120 h=24 "00:00"
)" LEVEL_WRAP;
  struct Case {
    int panelY, textY;
    const char* mark;
    std::vector<std::string> flagged;
  };
  // The bar covers y 0 to 42. A panel at 44 clears it by 2; at 20 the panel covers 20 to 60 and
  // the counter 28 to 52, so both run under it. Each fault is an issue of its own, hence the name
  // listed twice.
  const Case cases[] = {
      {60, 68, "", {}},
      {44, 52, "", {}},
      {20, 28, "", {"time_pnl", "chtimeText"}},  // the lower half of the counter shows, its top does not
      {60, 68, " overlaps", {"time_pnl"}},
      {20, 68, " overlaps", {"time_pnl", "time_pnl"}},  // marked and under the bar: both said
  };
  for (const Case& c : cases) {
    char buf[1024];
    std::snprintf(buf, sizeof buf, text, c.panelY, c.mark, c.textY);
    ParseResult r = parsePackage(buf);
    ASSERT_TRUE(r.ok()) << r.error.describe();
    LintOptions o;
    o.counters = {"chtimeText", "time_pnl"};
    o.playBar = {0, 0, 800, 42};
    // The message opens with the name in quotes: in `'time_pnl'` the closing quote is at index 9,
    // so 8 characters are taken from index 1.
    std::vector<std::string> flagged;
    for (const auto& issue : lintPackage(*r.package, o))
      if (issue.rule == lint_rule::COUNTER)
        flagged.push_back(issue.message.substr(1, issue.message.find('\'', 1) - 1));
    std::sort(flagged.begin(), flagged.end());
    auto want = c.flagged;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(flagged, want) << "panel at y " << c.panelY << c.mark;
  }
}

// Ways on one view must tell themselves apart: by their sign, the word drawn on them, or their
// face; ways stacked on one box show one at a time.
TEST(LintTest, TwoWaysOnOneViewThatLookTheSameAreFound) {
  // The second button is indented by four spaces, so it belongs to the frame line above it: frame
  // 3 when view is empty, or the `frame 4` line that view inserts. Room4 and Room5 are drawn
  // alike, so it is the symbol's name that tells them apart.
  const char* text = R"(package p level=3
symbol Word autoplay=no shape=rect w=50 h=20 fill=#B07A2E
symbol Room4 autoplay=no shape=rect w=50 h=20 fill=#B07A2E
symbol Room5 autoplay=no shape=rect w=50 h=20 fill=#B07A2E
symbol Timeline frames=4 labels=game:2 autoplay=no
  frame 3 main1
    button %s x=100 y=400 w=90 h=36 label="%s"
    place _ %s x=120 y=408 noinput
%s    button %s x=%d y=400 w=90 h=36 label="%s"
    place _ %s x=%d y=408 noinput
)" LEVEL_WRAP;
  struct Case {
    const char *first, *firstSign, *firstWord, *second;
    int x;
    const char *secondSign, *secondWord, *view;  // view: "" the first's, else its frame line
    bool flagged;
  };
  const Case cases[] = {
      {"main4", "", "Word", "main5", 300, "", "Word", "", true},
      {"downbtn2", "", "Word", "bmain1", 300, "", "Word", "", true},
      {"main4", "", "Word", "fzoom3", 300, "", "Word", "", false},  // a hot-spot, no way
      {"main4", "←", "Word", "main5", 300, "→", "Word", "", false},
      {"main4", "←", "Room4", "main5", 300, "←", "Room5", "", false},
      {"main4", "", "Word", "main5", 100, "", "Word", "", false},  // stacked: one shows at a time
      {"main4", "", "Word", "main5", 300, "", "Word", "  frame 4 main2\n", false},
  };
  for (const Case& c : cases) {
    char buf[2048];
    // The second sign moves with its button, 20 in from the left edge, as 120 is to 100 on the
    // first.
    std::snprintf(buf, sizeof buf, text, c.first, c.firstSign, c.firstWord, c.view, c.second, c.x,
                  c.secondSign, c.secondWord, c.x + 20);
    ParseResult r = parsePackage(buf);
    ASSERT_TRUE(r.ok()) << r.error.describe();
    LintOptions o;
    auto issues = lintPackage(*r.package, o);
    const bool flagged =
        std::any_of(issues.begin(), issues.end(), [](auto& i) { return i.rule == lint_rule::WAY_LOOK; });
    EXPECT_EQ(flagged, c.flagged) << c.first << " " << c.second << " at " << c.x << " " << c.view;
  }
}

// Ways, hint buttons and other buttons of the play frames stand clear of the play bar, the strip
// and what else the engine draws over play; ways and clues never carry `overlaps`.
TEST(LintTest, ButtonsStandClearOfTheBarsAndWaysAndCluesAreNeverArt) {
  // Home_btn lies under the bar at y 10 to 40, and playagain, at y 430 to 470, cuts into the
  // plate. Neither may be reported, since `start` and `cong` are not play frames; the cases that
  // flag nothing prove it.
  const char* text = R"(package p level=3
symbol Hint autoplay=no shape=ellipse w=44 h=44 fill=#D8AE48
symbol Strip autoplay=no
symbol Timeline frames=4 autoplay=no
  frame 2 start
    button Home_btn x=10 y=10 w=90 h=30 label="⌂"
  frame 3 game
    %s
    place mcContent Strip x=735 y=50
  frame 4 cong
    button playagain x=300 y=430 w=200 h=40 label="↻"
)" LEVEL_WRAP;
  struct Case {
    const char* line;
    const char* flagged;  // "" none
  };
  // Areas are x, y, width and height, so the plate covers 290 to 510 by 442 to 472, and main2 at
  // 480 to 590 by 438 to 474 cuts into it. mcHint_03 and zoom3 place the same clip at the same
  // spot with different results, so the instance name decides.
  const Case cases[] = {
      {"button main2 x=600 y=420 w=90 h=40 label=\"→\"", ""},
      {"button main2 x=480 y=438 w=110 h=36 label=\"→\"", "the item-name plate"},
      {"button main2 x=700 y=300 w=90 h=40 label=\"→\"", "the strip"},
      {"place mcHint_03 Hint x=500 y=20", "the play bar"},
      {"place mcHint_03 Hint x=700 y=100", "the strip"},
      {"place mcHint_03 Hint x=600 y=100", ""},
      {"place zoom3 Hint x=700 y=100", ""},  // a hot-spot on the wall is art
      {"button main2 x=600 y=420 w=90 h=40 label=\"→\" overlaps", "may not carry overlaps"},
      {"text clue x=200 y=200 w=100 h=30 overlaps \"4\"", "may not carry overlaps"},
      {"text hint x=200 y=200 w=100 h=30 overlaps \"4\"", ""},
  };
  for (const Case& c : cases) {
    char buf[2048];
    std::snprintf(buf, sizeof buf, text, c.line);
    ParseResult r = parsePackage(buf);
    ASSERT_TRUE(r.ok()) << r.error.describe() << "\n" << c.line;
    LintOptions o;
    o.layout = false;
    o.counters = {"chtimeText", "time_pnl"};
    o.playBar = {0, 0, 800, 42};
    o.covers = {{"the item-name plate", {290, 442, 220, 30}}};
    o.strip = "mcContent";
    // All counter messages are joined, so an empty text proves there were none.
    std::string said;
    for (const auto& issue : lintPackage(*r.package, o))
      if (issue.rule == lint_rule::COUNTER) said += issue.message + "\n";
    if (*c.flagged)
      EXPECT_NE(said.find(c.flagged), std::string::npos) << c.line << ": " << said;
    else
      EXPECT_EQ(said, "") << c.line;
  }
}

// The pieces, 2 to 3 and 4 to 6, leave no gap from `game` on frame 2 to the last frame, so the
// anchor counts as present throughout play.
TEST(LintTest, AnchorMayBePlacedInPiecesThatCoverThePlayFrames) {
  PackageBuilder b("app");
  b.symbol("Strip");
  b.symbol("Root")
      .frames(6)
      .label("game", 2)
      .place("bar", "Strip")
      .span(2, 3)
      .place("bar", "Strip")
      .span(4, 6);
  LintOptions o;
  o.anchors = {"bar"};
  EXPECT_TRUE(lintPackage(b.buildDef(), o).empty());
  o.playFirst = "";  // from frame 1, where bar is absent
  auto issues = lintPackage(b.buildDef(), o);
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_NE(issues[0].message.find("frame 1"), std::string::npos);
}

}  // namespace
}  // namespace platform
