// Level 2's tables: each board's recorded way through solves it from its start (and the start is
// not already solved), the move puzzle is solved within its challenge limit, and the clues the
// player reads give the answers the locks expect.
#include "levels/level02/level02_data.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/arms/tap_sequence.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level02/agamecontainer2.h"
#include "platform/package/package_reader.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/package_text.h"

namespace level02test {
namespace {

using namespace levels::level02;

TEST(Level02Data, EveryBoardIsSolvedByItsRecordedWay) {
  {
    auto d = pieceBoard8();
    engine::puzzles::TokenBoard b(d.start, d.goal, d.links, d.emptyFrame, pieceOptions8());
    EXPECT_FALSE(b.solved());
    for (int c : d.solution) b.click(c);
    EXPECT_TRUE(b.solved());
  }
  {
    auto d = tileBoard9();
    engine::puzzles::SlidingTiles b(d.start, d.goal, d.links, d.emptyFrame);
    EXPECT_FALSE(b.solved());
    for (int p : d.solution) EXPECT_TRUE(b.click(p)) << p;
    EXPECT_TRUE(b.solved());
    EXPECT_LE(b.moves(), challengeRowOfLevel().moves);
  }
  {
    auto d = ringBoard10();
    engine::puzzles::RotationGroups b(d.start, d.goal, d.groups);
    EXPECT_FALSE(b.solved());
    for (int g : d.solution) EXPECT_TRUE(b.rotate(g));
    EXPECT_TRUE(b.solved());
  }
  {
    auto d = swapBoard11();
    engine::puzzles::SwapBoard b(d.start, d.goal);
    EXPECT_FALSE(b.solved());
    for (int p : d.solution) b.click(p);
    EXPECT_TRUE(b.solved());
  }
}

TEST(Level02Data, TheCluesInTheArtAnswerTheLocks) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level02/Cryptwork2.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  auto textOf = [&](const char* symbol, const char* name) -> std::string {
    for (const auto& p : r.package->symbol(symbol)->placements)
      if (p.name == name) return p.text.text;
    return "";
  };
  // The paper shows the wheel code; wheels of 7 frames show 1 to 6.
  std::string code;
  for (int d : wheelLock().ansarr) {
    EXPECT_GE(d, 1);
    EXPECT_LE(d, 6);
    code += (code.empty() ? "" : " ") + std::to_string(d);
  }
  EXPECT_EQ(textOf("Paper", "code"), code);

  // The note's second page names the stones in the order the sequence wants.
  const auto seq = stoneButtons();
  std::string order, entry;
  std::vector<std::string> pressed;
  for (size_t i = 0; i + 1 < seq.strs.size(); i += 2) {
    order += (order.empty() ? "" : " ") + seq.strs.substr(i + 1, 1);
    pressed.push_back(seq.strs.substr(i, 2));
    entry += pressed.back();
    EXPECT_TRUE(engine::arms::TapSequences::matches(seq, entry, pressed));
  }
  bool onSecondPage = false;
  for (const auto& p : r.package->symbol("NotePages")->placements)
    if (p.name == "words" && p.text.text == order) onSecondPage = p.firstFrame == 2;
  EXPECT_TRUE(onSecondPage) << order;
}

// Level 2's ways between its views: three scenes in a row, each close-up button from its own
// scene. The exit door on main3 is no button; it leads to the completion by code once open.
TEST(Level02Data, NavigationTakesOnlyTheAllowedEdgesAndStrandsNobody) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level02/Cryptwork2.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto rows = viewRows();
  auto backOf = [rows](const std::string& view) {
    for (const auto& row : rows)
      if (row.label == view) return row.back;
    return std::string();
  };
  levels::level02::Agamecontainer2 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = backOf;
  level.code = {{"zoom7", "main3"}, {"main3", "cong", true}};
  for (const auto& s : levelSpec().skippables) level.code.push_back({s.view, s.destination});

  std::vector<testsupport::NavEdge> edges = {
      {"main1", "main2"}, {"main2", "main1"}, {"main2", "main3"}, {"main3", "main2"}};
  testsupport::addCloseUpEdges(edges, rows);
  EXPECT_EQ(testsupport::navigationIssues(level, edges), "");
  bool gated = false;
  for (const auto& b : testsupport::navButtons(level))
    gated = gated || (b.from == "main1" && b.to == "zoom8" && b.shownWhen == "!puzzlesolved8");
  EXPECT_TRUE(gated) << "the listing reads the view rows' conditions";
}

// The symbols a placement shows on frame `frame` of `symbol`, to the bottom: those hidden until the
// engine shows them (a socket's stone before it is in) count as not shown.
void shownOn(const platform::PackageDef& pkg, const std::string& symbol, int frame,
             std::set<std::string>& seen) {
  const auto* s = pkg.symbol(symbol);
  if (!s) return;
  for (const auto& p : s->placements) {
    if (p.kind != platform::PlacementDef::Kind::Symbol || !p.visible || frame < p.firstFrame ||
        frame > p.lastFrame)
      continue;
    seen.insert(p.symbol);
    shownOn(pkg, p.symbol, p.startFrame.value_or(1), seen);
  }
}

// The swap board sleeps until the winch of room 3 is wound: its sign sends the player there.
TEST(Level02Data, TheSleepingSwapBoardsSignNamesTheWinchsRoom) {
  auto pkg = testsupport::levelPackage("level02/Cryptwork2.pkg");
  ASSERT_TRUE(pkg);
  const auto sym = testsupport::symbolOnLabel(*pkg, "Level2", "zoom11", "puz11_unarmed");
  const auto words = pkg->captions.find(sym);
  ASSERT_NE(words, pkg->captions.end()) << "no words for the sign " << sym;
  EXPECT_NE(words->second.texts.at("english").find("winch in Room 3."), std::string::npos)
      << words->second.texts.at("english");
}

// The hall shows its close-ups' clips as they stand: the lock's copy draws its drums while the lock
// is shut and not once it stands open (its close-up's wheels alike), and the hall behind the title
// shows the same copies where the room shows them, so nothing changes before it is touched.
TEST(Level02Data, TheHallShowsTheLockAsItsCloseUpDoes) {
  auto pkg = testsupport::levelPackage("level02/Cryptwork2.pkg");
  ASSERT_TRUE(pkg);
  // What of `symbol`'s own placements frame `frame` draws: its wheels, or its drum-shaped shapes.
  auto drums = [&](const std::string& symbol, int frame) {
    int n = 0;
    for (const auto& p : pkg->symbol(symbol)->placements)
      if (frame >= p.firstFrame && frame <= p.lastFrame && p.visible &&
          (p.symbol == "Wheel" || (p.kind == platform::PlacementDef::Kind::Shape && p.shape.w == 44 && p.shape.h == 50)))
        ++n;
    return n;
  };
  for (const char* symbol : {"Lock2", "Lock2Copy"}) {
    SCOPED_TRACE(symbol);
    const int last = pkg->symbol(symbol)->totalFrames;
    EXPECT_EQ(drums(symbol, 1), 4) << "shut";
    EXPECT_EQ(drums(symbol, last), 0) << "open";
  }
  auto where = [](const platform::PlacementDef& p) {
    return p.symbol + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(p.scaleX);
  };
  std::vector<std::string> room, title;
  std::set<std::string> copies;
  for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level2", "main1"))
    if (p->name.rfind("puz", 0) == 0) {
      room.push_back(where(*p));
      copies.insert(p->symbol);
    }
  for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level2", "start"))
    if (copies.count(p->symbol)) title.push_back(where(*p));
  EXPECT_FALSE(room.empty());
  EXPECT_EQ(title, room);
}

// The four seal stones each fit one socket of the vault's seal: the player must tell them apart,
// and the seal, in its close-up, on the vault's wall and beside the window board up close, must
// stand empty until a stone is put in.
TEST(Level02Data, SealStonesTellApartAndTheSealShowsEmptyUntilFilled) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level02/Cryptwork2.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto& pkg = *r.package;
  // What the strip's slot draws for an item: its pictures, shapes and words on the item's frame.
  auto drawn = [&](int item) {
    std::string d;
    for (const auto& p : pkg.symbol("Slot")->placements)
      if (item >= p.firstFrame && item <= p.lastFrame)
        d += p.symbol + "|" + std::to_string(p.shape.fill) + "|" + p.text.text + ";";
    return d;
  };
  const std::vector<int> stones = {SEAL_A, SEAL_B, SEAL_C, SEAL_D};
  for (size_t i = 0; i < stones.size(); ++i)
    for (size_t j = i + 1; j < stones.size(); ++j)
      EXPECT_NE(drawn(stones[i]), drawn(stones[j]))
          << "stones " << stones[i] << " and " << stones[j] << " look alike";

  // The seal's clip as the close-up and the vault's scene show it on its first frame.
  const auto* top = pkg.symbol("Level2");
  ASSERT_TRUE(top);
  std::vector<std::string> seals;
  for (const auto& p : top->placements)
    if (p.name == "puz7") seals.push_back(p.symbol);
  ASSERT_EQ(seals.size(), 3u) << "the seal in its close-up, on the vault's wall and beside the window board";
  for (const auto& seal : seals) {
    std::set<std::string> seen;
    shownOn(pkg, seal, 1, seen);
    EXPECT_FALSE(seen.count("Item") || seen.count("StIconStone"))
        << seal << " shows a stone before any is in";
  }
}

// The rusted lever takes the oil flask: until it is oiled, its close-up shows where the flask goes
// (the flask itself, faint, in its place), and once oiled the place is gone with the rust.
TEST(Level02Data, TheLeverShowsWhereTheFlaskGoesUntilOiled) {
  auto pkg = testsupport::levelPackage("level02/Cryptwork2.pkg");
  ASSERT_TRUE(pkg);
  std::string lever;
  for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level2", "zoom3"))
    if (p->name == "puz3") lever = p->symbol;
  ASSERT_FALSE(lever.empty());
  const auto* sym = pkg->symbol(lever);
  ASSERT_TRUE(sym);
  auto faintFlask = [&](int frame) {
    for (const auto& p : sym->placements)
      if (frame >= p.firstFrame && frame <= p.lastFrame && p.symbol == "Item" && p.startFrame == OIL_FLASK &&
          p.alpha < 1)
        return true;
    return false;
  };
  EXPECT_TRUE(faintFlask(1)) << lever << " shows no place for the flask";
  EXPECT_FALSE(faintFlask(2)) << lever << " still waits for the flask once oiled";
  // The drop that oils it is the one the place is drawn for.
  bool oils = false;
  for (const auto& d : dropRules())
    oils = oils || (d.view == "zoom3" && d.target == "puz3" && d.items == std::vector<int>{OIL_FLASK});
  EXPECT_TRUE(oils);
}

}  // namespace
}  // namespace level02test
