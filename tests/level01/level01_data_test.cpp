// Level 1's tables against each other, against the puzzle kit and against the level's package: its
// boards, its close-ups and the ways between its views. What every level's tables must hold (flags
// of the record, the names the art must carry) is the conformance suite's (tests/levels_conformance/).
#include "levels/level01/level01_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/token_board.h"
#include "levels/level01/agamecontainer1.h"
#include "platform/package/package_reader.h"
#include "support/nav_lint.h"
#include "support/package_text.h"

using namespace levels::level01;

namespace {

const platform::PackageDef& package() {
  static platform::PackagePtr pkg = [] {
    auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level01/Cryptwork1.pkg");
    EXPECT_TRUE(r.ok()) << r.error.describe();
    return r.package;
  }();
  return *pkg;
}

const platform::SymbolDef& timeline() {
  return *package().symbol("Level1");
}

// The symbol placed as `path` ("puz22", "puz11.obj7") on the timeline frame of `label`; null when
// the art has no such child there.
const platform::SymbolDef* childOn(const std::string& label, const std::string& path) {
  const platform::SymbolDef* at = &timeline();
  auto it = at->labels.find(label);
  if (it == at->labels.end()) return nullptr;
  int frame = it->second;
  size_t start = 0;
  while (true) {
    size_t dot = path.find('.', start);
    std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    const platform::PlacementDef* found = nullptr;
    for (const auto& p : at->placements)
      if (p.name == name && (frame == 0 || (frame >= p.firstFrame && frame <= p.lastFrame))) found = &p;
    if (!found) return nullptr;
    // Shapes, texts, buttons and the style library's clips end a path: nothing inside them is named.
    if (found->kind != platform::PlacementDef::Kind::Symbol || package().usesSymbol(found->symbol))
      return dot == std::string::npos ? at : nullptr;
    at = package().symbol(found->symbol);
    if (!at) return nullptr;
    if (dot == std::string::npos) return at;
    start = dot + 1;
    frame = 0;  // inside a clip: any frame of its own timeline
  }
}

bool has(const std::string& label, const std::string& path) {
  return childOn(label, path) != nullptr;
}

// Every flag the tables name is held against the record by the level conformance test
// (tests/levels_conformance/); the count of drops is the level's own.
TEST(Level01Data, TheTablesHoldTwelveDropsAndTwentySevenSockets) {
  size_t sockets = 0;
  for (const auto& t : socketTargets()) sockets += t.sockets.size();
  EXPECT_EQ(dropRules().size(), 12u);
  EXPECT_EQ(sockets, 27u);
}

TEST(Level01Data, CaptionsByPictureFrame) {
  const auto& c = strInventoryObject();
  ASSERT_EQ(c.size(), size_t(ITEM_COUNT + 1));
  EXPECT_EQ(c[0], "");
  EXPECT_EQ(c[16], "Belt");
  EXPECT_EQ(c[42], "Key");
  for (int f = 1; f <= ITEM_COUNT; ++f) EXPECT_FALSE(c[size_t(f)].empty()) << f;
  for (const auto& e : examineItems()) EXPECT_EQ(c[size_t(e.item)], "CluePaper") << e.item;
}

TEST(Level01Data, EveryCloseUpHasItsSceneAndTheArtHasTheLabels) {
  for (int k = 1; k <= 69; ++k) {
    std::string z = "zoom" + std::to_string(k);
    std::string back = backFrameOf(z);
    EXPECT_FALSE(back.empty()) << z;
    EXPECT_TRUE(timeline().labels.count(z)) << z;
    EXPECT_TRUE(has(z, "downbtn2")) << z;
  }
  for (const char* l : {"add", "start", "inst", "game", "cong", "main10", "iner9"})
    EXPECT_TRUE(timeline().labels.count(l)) << l;
  EXPECT_EQ(backFrameOf("zoom40"), "main3");
  EXPECT_EQ(backFrameOf("zoom64"), "main5");
  EXPECT_EQ(backFrameOf("zoom41"), "main6");
}

TEST(Level01Data, SkippableBoardsSolveThroughTheKit) {
  auto b68 = slideBoard68();
  engine::puzzles::SlidingTiles t68(b68.start, b68.goal, b68.links, b68.emptyFrame);
  for (int p : {1, 3, 5, 4, 2, 3, 5}) ASSERT_TRUE(t68.click(p));
  EXPECT_TRUE(t68.solved());
  EXPECT_LE(t68.moves(), MOVE_CHALLENGE_MOVES) << "the move challenge can be won";

  auto b67 = blockBoard67();
  engine::puzzles::RotationGroups r67(b67.start, b67.goal, b67.groups);
  for (int g : {1, 4, 7, 7, 3, 6, 7, 4, 7, 2, 7, 5, 4}) r67.rotate(g);
  EXPECT_TRUE(r67.solved());

  auto b65 = pieceBoard65();
  EXPECT_TRUE(engine::puzzles::linksValid(b65.links, 13));
  EXPECT_TRUE(engine::puzzles::linksValid(slideBoard69().links, 6));
  EXPECT_EQ(cyclingStart66().size(), 28u);

  // The boards' cells exist in the art with enough frames for their pictures.
  for (int k = 1; k <= 13; ++k) EXPECT_TRUE(has("zoom65", "puz65.q" + std::to_string(k))) << k;
  for (int k = 1; k <= 28; ++k) EXPECT_TRUE(has("zoom66", "puz66.q" + std::to_string(k))) << k;
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(has("zoom67", "puz67.q" + std::to_string(k))) << k;
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(has("zoom67", "puz67.n" + std::to_string(k))) << k;
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(has("zoom68", "puz68.q" + std::to_string(k))) << k;
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(has("zoom69", "puz69.q" + std::to_string(k))) << k;
}

// A scene's copy of a socket set is drawn small on its object: its empty hollows stand bare, since
// the faint item the close-up shows in each read there as one already set (the pedestal of room 1
// seemed to hold its fourth coin before it was put in).
TEST(Level01Data, SceneCopiesOfSocketSetsDrawNoItemInAnEmptyHollow) {
  int copies = 0;
  for (const auto& t : socketTargets()) {
    for (int scene = 1; scene <= 9; ++scene) {
      const auto label = "main" + std::to_string(scene);
      const auto* p = childOn(label, t.target);
      if (!p) continue;
      const auto sym = testsupport::symbolOnLabel(package(), "Level1", label, t.target);
      const auto* copy = package().symbol(sym);
      ASSERT_TRUE(copy) << sym;
      ++copies;
      for (const auto& pl : copy->placements) {
        if (pl.firstFrame != 1 || pl.kind != platform::PlacementDef::Kind::Symbol) continue;
        if (!pl.name.empty() && pl.name != "_") continue;
        EXPECT_FALSE(pl.alpha < 1 && pl.symbol.rfind("StIcon", 0) == 0)
            << sym << " on " << label << " draws a faint " << pl.symbol << " (line " << pl.line << ")";
      }
    }
  }
  EXPECT_GT(copies, 0);
}

// The three-wheel lock of room 6 has a clue on screen (its room's tablet): its hint card says the
// code is shown in the room the player stands in, and no longer gives the code away.
TEST(Level01Data, TheThreeWheelLocksHintCardPointsToItsTabletNotItsCode) {
  const auto lock = levelSpec().puzzles.at("puz33").lock;
  ASSERT_TRUE(lock);
  const std::string code = testsupport::spaced(lock->ansarr);
  EXPECT_EQ(testsupport::clueOnLabel(package(), "Level1", "zoom34"), code);
  const auto words = package().captions.find("HintWord9");
  ASSERT_NE(words, package().captions.end());
  EXPECT_EQ(words->second.texts.at("english").find(code), std::string::npos) << words->second.texts.at("english");
  EXPECT_NE(words->second.texts.at("english").find("in this room"), std::string::npos) << words->second.texts.at("english");
  const auto* pics = package().symbol("HintPics");
  ASSERT_TRUE(pics);
  for (const auto& pl : pics->placements) {
    if (pl.firstFrame > 9 || 9 > pl.lastFrame) continue;
    EXPECT_NE(pl.text.text, code) << "line " << pl.line;
  }
}

// A set of holes answers a tap with a sign picturing one item for each hole it fills: Room 1's coin
// wheel showed one coin for its four holes and read as a wheel taking a single coin. The winch's
// signs follow its stages, each naming what it takes next.
TEST(Level01Data, ASetsSignPicturesAnItemForEachOfItsHoles) {
  int sets = 0;
  for (const auto& t : socketTargets()) {
    if (t.sockets.size() < 2 || t.target == "puz22") continue;
    SCOPED_TRACE(t.target);
    const auto sym = testsupport::symbolOnLabel(package(), "Level1", t.view, t.target + "_waiting");
    ASSERT_FALSE(sym.empty()) << "no sign at a tap on " << t.view;
    const auto* sign = package().symbol(sym);
    ASSERT_TRUE(sign);
    size_t pictured = 0;
    for (const auto& p : sign->placements) pictured += p.symbol == "Slot";
    EXPECT_EQ(pictured, t.sockets.size());
    ++sets;
  }
  EXPECT_GT(sets, 0);
}

// Room 6's chest sleeps until a button of the star panel of its room is pressed: its hint card
// names that panel as the player sees it, by its star ("a button of the display" named nothing).
TEST(Level01Data, TheSleepingChestsHintCardNamesTheStarPanel) {
  const auto hint = levels::level01::levelSpec().puzzles.at("puz35").hint;
  ASSERT_EQ(hint.rfind("mcHint_", 0), 0u) << hint;
  const auto words = package().captions.find("HintWord" + std::to_string(std::stoi(hint.substr(7))));
  ASSERT_NE(words, package().captions.end());
  const std::string english = words->second.texts.at("english");
  EXPECT_NE(english.find("star panel"), std::string::npos) << english;
  EXPECT_EQ(english.find("display"), std::string::npos) << english;
}

// The sleeping move puzzle's sign names the rooms its four note pieces are found in: one in room 3,
// three in room 4.
TEST(Level01Data, TheSleepingMovePuzzlesSignNamesTheRoomsOfItsNotePieces) {
  auto pkg = testsupport::levelPackage("level01/Cryptwork1.pkg");
  ASSERT_TRUE(pkg);
  const auto sym = testsupport::symbolOnLabel(*pkg, "Level1", "zoom68", "puz68_unarmed");
  const auto words = pkg->captions.find(sym);
  ASSERT_NE(words, pkg->captions.end()) << "no words for the sign " << sym;
  EXPECT_NE(words->second.texts.at("english").find("find them in Room 3, Room 4,"), std::string::npos)
      << words->second.texts.at("english");
}

}  // namespace

namespace {

// What shows a scene's button: the scene rows hide it while all their conditions hold.
std::string shownWhen(const std::string& view, const std::string& name) {
  std::string out;
  for (const auto& row : sceneRows()) {
    if (row.label != view) continue;
    for (const auto& h : row.hideWhen) {
      if (h.path != name) continue;
      std::stringstream all(h.when);
      for (std::string c; std::getline(all, c, '&');)
        out += (out.empty() ? "" : " or ") + (c[0] == '!' ? c.substr(1) : "!" + c);
    }
  }
  return out;
}

// Level 1's ways between its views: every close-up button leads from its own scene, the scenes
// lead to their neighbours, and the two doors that first lead on by code (zoom7, zoom10) bring a
// button on once they are open.
std::vector<testsupport::NavEdge> allowedEdges() {
  std::vector<testsupport::NavEdge> edges = {
      {"main1", "main2", "", 0, "i38_hit"},
      {"main2", "main1"},
      {"main2", "main3", "", 0, "i37_hit"},
      {"main3", "main2"},
      {"main3", "main4"},
      {"main4", "main3"},
      {"main5", "main4"},
      {"main6", "main5"},
      {"main7", "main6"},
      {"main8", "main7"},
      {"main9", "main8"},
  };
  for (int k = 1; k <= 69; ++k) {
    const std::string zoom = "zoom" + std::to_string(k);
    edges.push_back({backFrameOf(zoom), zoom, "", 0, "*"});
    edges.push_back({zoom, backFrameOf(zoom)});
  }
  return edges;
}

testsupport::NavLevel navLevel(const platform::PackageDef& pkg) {
  testsupport::NavLevel l;
  l.package = &pkg;
  l.timeline = "Level1";
  levels::level01::Agamecontainer1 controller;
  l.options = controller.views().nav.options;
  l.backOf = backFrameOf;
  l.shownWhen = shownWhen;
  // The moves the level makes by code between views.
  l.code = {{"zoom7", "main2", true}, {"zoom10", "main3", true}, {"zoom40", "main5"},
            {"main5", "main6"},       {"zoom41", "main7"},       {"zoom49", "main8"},
            {"zoom56", "main9"},      {"main9", "main10", true}, {"main10", "cong", true}};
  return l;
}

std::string text(const std::vector<std::string>& issues) {
  std::string out;
  for (const auto& i : issues) out += i + "\n";
  return out;
}

}  // namespace

TEST(Level01Data, NavigationTakesOnlyTheAllowedEdgesAndStrandsNobody) {
  // The listing sees the buttons, where they sit and what shows them.
  const auto buttons = testsupport::navButtons(navLevel(package()));
  auto listed = [&](const std::string& from, const std::string& to, const std::string& name,
                    const std::string& shown) {
    for (const auto& b : buttons)
      if (b.from == from && b.to == to && b.name == name && b.via.empty() && b.shownWhen == shown)
        return true;
    return false;
  };
  EXPECT_TRUE(listed("main1", "main2", "main2", "i38_hit"));
  EXPECT_TRUE(listed("main1", "zoom65", "zoom65", "!obj_taken4"));
  EXPECT_TRUE(listed("zoom67", "main3", "downbtn2", ""));
  const auto issues = testsupport::lintNavigation(navLevel(package()), allowedEdges());
  EXPECT_TRUE(issues.empty()) << text(issues);
}

// The lint on altered copies of the package: a forward button past a locked door, and a way back
// whose way forward happens once.
TEST(Level01Data, NavigationLintCatchesABypassAndAStrandedWayBack) {
  struct Case {
    const char* what;
    std::string from, to;  // the package text replaced
    std::string expected;  // part of the issue reported
  };
  const Case cases[] = {
      {"an extra forward button", "    place zoom7 ",
       "    button main3 x=300 y=420 w=80 h=50\n    place zoom7 ",
       "main1 -> main3 by main3 is not an allowed edge"},
      {"a way back without a way forward",
       "    button main2 x=562 y=178 w=115 h=182 label=\"\" fillalpha=0.01\n",
       "", "main2 -> main1 by main1 has no way back to main2"},
  };
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/packages/level01/Cryptwork1.pkg");
  const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string altered = original;
    const auto at = altered.find(c.from);
    ASSERT_NE(at, std::string::npos);
    altered.replace(at, c.from.size(), c.to);
    auto r = platform::parsePackage(altered);
    ASSERT_TRUE(r.ok()) << r.error.describe();
    const auto issues = testsupport::lintNavigation(navLevel(*r.package), allowedEdges());
    ASSERT_EQ(issues.size(), 1u) << text(issues);
    EXPECT_NE(issues[0].find(c.expected), std::string::npos) << issues[0];
  }
}
