// Level 14's tables: the boards of the four skippable puzzles take the moves their puzzles are
// known to need and move as the level's boards do, the clues in the art answer the locks and panels
// they open, and every flag the description sets or tests is a key of the level's record.
#include "levels/level14/level14_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level14/agamecontainer14.h"
#include "platform/package/package_reader.h"
#include "solve_board/board_catalog.h"
#include "support/board_includes.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/package_text.h"
#include "support/record_families.h"

namespace level14test {
namespace {

using namespace levels::level14;
namespace pz = engine::puzzles;

using testsupport::replayInclude;

TEST(Level14Data, TheBoardsTakeTheMovesTheirPuzzlesNeed) {
  // 61 in exactly the move challenge's limit, 62 and 63 in their known fewest; 64 by a found way.
  const std::pair<const char*, int> fewest[] = {
      {"level14.puz61", MOVES_61}, {"level14.puz62", 40}, {"level14.puz63", 19}};
  for (const auto& [name, moves] : fewest)
    EXPECT_EQ(replayInclude(name), std::make_pair(moves, true)) << name;
  EXPECT_TRUE(replayInclude("level14.puz64").second);
  for (const auto& l : {tokenBoard62(), slideBoard63()})
    EXPECT_TRUE(pz::linksValid(l.links, int(l.start.size())));
}

TEST(Level14Data, TheDirectionBoardsStepBothWays) {
  // Every step of the track of 64 (and of the grid of 61) leads back by the opposite button.
  for (const auto& l : {directionBoard61(), directionBoard64()}) {
    const int cells = int(l.steps.size());
    for (int c = 1; c <= cells; ++c)
      for (int d = 0; d < 4; ++d) {
        const int to = l.steps[size_t(c - 1)][size_t(d)];
        if (!to) continue;
        ASSERT_LE(to, cells);
        EXPECT_EQ(l.steps[size_t(to - 1)][size_t((d + 2) % 4)], c) << "cell " << c << " direction " << d + 1;
      }
  }
}

TEST(Level14Data, APickedPieceStaysPickedAndMovesOneFreeCellPerPress) {
  auto b = makeDirectionBoard(directionBoard61());
  EXPECT_FALSE(b.press(1));  // nothing picked yet
  ASSERT_TRUE(b.pick(1));
  EXPECT_FALSE(b.pick(2));  // an empty cell keeps the piece on cell 1
  EXPECT_EQ(b.picked(), 1);
  EXPECT_FALSE(b.press(0));  // off the board
  EXPECT_TRUE(b.press(1));   // right, to cell 2
  EXPECT_EQ(b.frame(2), 1);
  EXPECT_FALSE(b.press(1));  // cell 3 holds a piece
  EXPECT_EQ(b.picked(), 2);
  EXPECT_TRUE(b.press(2));  // the same piece goes on down
  EXPECT_EQ(b.frame(7), 1);
  // Still lit where it went, and only there: it stays picked through its moves.
  EXPECT_TRUE(b.glowing(7));
  EXPECT_FALSE(b.glowing(1));
  EXPECT_FALSE(b.glowing(2));
  EXPECT_EQ(b.moves(), 2);
}

TEST(Level14Data, ATapOnAPieceOrAFarCellCancelsTheMoveOfPuzzle62) {
  auto l = tokenBoard62();
  pz::TokenBoard b(l.start, l.goal, l.links, l.emptyFrame, tokenOptions62());
  ASSERT_EQ(b.click(7), pz::TokenBoard::Click::Selected);
  EXPECT_NE(b.click(20), pz::TokenBoard::Click::Selected);  // another piece is not picked
  EXPECT_EQ(b.selected(), 0);
  ASSERT_EQ(b.click(7), pz::TokenBoard::Click::Selected);
  EXPECT_NE(b.click(10), pz::TokenBoard::Click::Moved);  // no neighbour of cell 7
  EXPECT_EQ(b.frame(10), l.emptyFrame);
  ASSERT_EQ(b.click(7), pz::TokenBoard::Click::Selected);
  EXPECT_EQ(b.click(8), pz::TokenBoard::Click::Moved);
  EXPECT_EQ(b.selected(), 0);  // a move ends the selection
}

// The clue the art shows once `flag` is set: an item view's paper or bracelet, the gate of puzzle
// 61, a clue close-up's text on the level timeline, or the finished clip of a close-up.
std::string clueShown(const platform::PackageDef& pkg, const std::string& flag) {
  static const std::pair<const char*, const char*> bySymbol[] = {{"inervar1", "BraceletView"},
                                                                 {"inervar3", "Leaflet3"},
                                                                 {"inervar4", "Scroll4"},
                                                                 {"inervar7", "Scroll7"},
                                                                 {"num44_corrected", "Puz44"}};
  for (auto [f, symbol] : bySymbol)
    if (flag == f) return testsupport::textOf(pkg, symbol, "clue");
  const std::string prefix = "puzzlesolved";
  if (flag.rfind(prefix, 0) != 0) return "no clue for " + flag;
  const std::string n = flag.substr(prefix.size());
  if (auto onView = testsupport::textOnLabel(pkg, "Level14", "zoom" + n, "clue"); !onView.empty())
    return onView;
  return testsupport::textOf(pkg, "Puz" + n, "clue");
}

TEST(Level14Data, TheCluesInTheArtAnswerTheLocks) {
  const auto pkg = testsupport::levelPackage("level14/Cryptwork14.pkg");
  ASSERT_TRUE(pkg);
  for (const auto& l : lockRows())
    EXPECT_EQ(clueShown(*pkg, l.lock.cluestr), testsupport::spaced(l.lock.ansarr)) << "lock " << l.n;
  // A panel's answer names its buttons ("n1n4n2n3"); its clue gives their numbers.
  for (const auto& p : tapRows()) {
    std::vector<int> buttons;
    std::istringstream in(p.seq.strs);
    for (int b; in.ignore(1, 'n') && in >> b;) buttons.push_back(b);
    EXPECT_EQ(clueShown(*pkg, p.seq.clue), testsupport::spaced(buttons)) << "panel " << p.n;
  }
}

// The English words of the Word symbol `symbol`; "" when it has none.
std::string englishOf(const platform::PackageDef& pkg, const std::string& symbol) {
  const auto* words = pkg.caption("", "", symbol);
  if (!words) return "";
  const auto english = words->texts.find("english");
  return english == words->texts.end() ? "" : english->second;
}

// "Room N" of the scene a close-up returns to, numbered as the level's rooms table has them.
std::string roomOf(const std::string& closeUp) {
  const auto order = levelSpec().art.at("rooms").at(0);
  const int scene = std::stoi(sceneOf(closeUp).substr(4));
  const auto at = std::find(order.begin(), order.end(), double(scene));
  return "Room " + std::to_string(at - order.begin() + 1);
}

// A code that a solved clip (a drop target, a seal filled, a chest opened) shows for a lock in
// another room says, with the code, which room that lock stands in.
TEST(Level14Data, ACodeASolveShowsForAnotherRoomsLockNamesThatRoom) {
  const auto pkg = testsupport::levelPackage("level14/Cryptwork14.pkg");
  ASSERT_TRUE(pkg);
  const auto spec = levelSpec();
  const std::string prefix = "puzzlesolved";
  int named = 0;
  for (const auto& l : lockRows()) {
    const std::string& clue = l.lock.cluestr;
    if (clue.rfind(prefix, 0) != 0) continue;
    const std::string z = clue.substr(prefix.size());
    if (!spec.puzzles.count("puz" + z) || roomOf("zoom" + z) == roomOf("zoom" + std::to_string(l.n))) continue;
    const auto* clip = pkg->symbol("Puz" + z);
    ASSERT_NE(clip, nullptr) << z;
    const platform::PlacementDef* words = nullptr;
    for (const auto& p : clip->placements)
      if (p.name == "lockroom") words = &p;
    ASSERT_NE(words, nullptr) << "clip " << z << " for lock " << l.n;
    EXPECT_EQ(words->lastFrame, clip->totalFrames) << "shown with the code, on its last frame: " << z;
    EXPECT_NE(englishOf(*pkg, words->symbol).find(roomOf("zoom" + std::to_string(l.n)) + "."), std::string::npos)
        << englishOf(*pkg, words->symbol) << " (lock " << l.n << ")";
    ++named;
  }
  EXPECT_GT(named, 0);
}

// A place that takes one item says at a tap which item it takes and the room that item is found
// in, beside its picture.
TEST(Level14Data, APlaceThatTakesOneItemNamesItAndItsRoom) {
  const auto pkg = testsupport::levelPackage("level14/Cryptwork14.pkg");
  ASSERT_TRUE(pkg);
  const auto spec = levelSpec();
  // Where each item is found: the close-up whose clip hands it out, or where it lies; the palm leaf
  // and the iceberg's diamond in the item views of the chest and the iceberg, found in their rooms.
  std::map<int, std::string> foundIn;
  for (const auto& [clip, p] : spec.puzzles)
    for (int item : p.rewards) foundIn[item] = p.view;
  for (const auto& [clip, g] : spec.gates)
    for (int item : g.rewards) foundIn[item] = g.view;
  for (const auto& r : spec.views)
    for (const auto& p : r.pickUps) foundIn[p.item] = r.label;
  foundIn[51] = foundIn.at(12);
  foundIn[52] = foundIn.at(36);
  for (const auto& d : spec.drops) {
    if (d.items.size() != 1) continue;
    SCOPED_TRACE(d.target);
    const std::string sign = testsupport::symbolOnLabel(*pkg, "Level14", d.view, d.target + "_waiting");
    const std::string words = englishOf(*pkg, sign);
    ASSERT_TRUE(foundIn.count(d.items[0]));
    EXPECT_NE(words.find(roomOf(foundIn.at(d.items[0])) + "."), std::string::npos) << sign << ": " << words;
    // The item drawn beside the words, as the strip shows it.
    const auto* s = pkg->symbol(sign);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(std::any_of(s->placements.begin(), s->placements.end(), [&](const platform::PlacementDef& p) {
      return p.symbol == "Slot" && p.startFrame == d.items[0];
    })) << sign;
  }
}

// An item whose place lies in a room it is not found in, past the next one or across rooms 6 and 7,
// bears on the strip that room's number in a doorway (a number on a plate read as a count); one
// whose place is in its own room bears none.
TEST(Level14Data, AnItemForAnotherRoomBearsThatRoomsDoorway) {
  const auto pkg = testsupport::levelPackage("level14/Cryptwork14.pkg");
  ASSERT_TRUE(pkg);
  const auto* slot = pkg->symbol("Slot");
  ASSERT_NE(slot, nullptr);
  struct Case {
    int item;
    std::string room;  // "" for none
  };
  // The stone of room 7 for room 9; room 6's shield and room 7's mask, each for the other room; the
  // staff of room 7 and the coin piece of room 8, each for its own room.
  for (const Case& c : {Case{33, "9"}, Case{18, "7"}, Case{30, "6"}, Case{26, ""}, Case{40, ""}}) {
    SCOPED_TRACE(c.item);
    std::vector<const platform::PlacementDef*> arches;
    const platform::PlacementDef* number = nullptr;
    for (const auto& p : slot->placements) {
      if (p.firstFrame > c.item || p.lastFrame < c.item) continue;
      if (p.kind == platform::PlacementDef::Kind::Shape && p.shape.kind == platform::ShapeDef::Kind::Polygon)
        arches.push_back(&p);
      if (p.kind == platform::PlacementDef::Kind::Text && !p.text.text.empty() &&
          std::isdigit(static_cast<unsigned char>(p.text.text[0])))
        number = &p;
    }
    EXPECT_EQ(number ? number->text.text : "", c.room);
    if (!number) continue;
    // The number stands inside a shape taller than wide: the doorway.
    const double nx = number->x + number->text.w / 2, ny = number->y + number->text.h / 2;
    EXPECT_TRUE(std::any_of(arches.begin(), arches.end(), [&](const platform::PlacementDef* a) {
      double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
      for (auto [px, py] : a->shape.points) {
        x0 = std::min(x0, a->x + px), x1 = std::max(x1, a->x + px);
        y0 = std::min(y0, a->y + py), y1 = std::max(y1, a->y + py);
      }
      return y1 - y0 > x1 - x0 && x0 < nx && nx < x1 && y0 < ny && ny < y1;
    })) << "no doorway round the number";
  }
}

// The words a shut door of rooms 2 and 5 says at a tap cover no other thing of its room that takes
// a tap or leads on: wide over the door, they stood over the way to Room 4 and the fish picture.
TEST(Level14Data, AShutDoorsWordsCoverNothingElseOfItsRoom) {
  const auto pkg = testsupport::levelPackage("level14/Cryptwork14.pkg");
  ASSERT_TRUE(pkg);
  struct Box {
    double x0, y0, x1, y1;
  };
  for (auto [scene, door] : {std::pair{"main3", "doorbg1"}, {"main5", "doorbg5"}}) {
    SCOPED_TRACE(scene);
    std::optional<Box> words;
    std::vector<std::pair<std::string, Box>> others;
    for (const auto* p : testsupport::placementsOnLabel(*pkg, "Level14", scene)) {
      const std::string& name = p->name;
      if (name == std::string(door) + "_waiting") {
        const auto* sym = pkg->symbol(p->symbol);
        ASSERT_TRUE(sym && sym->art);
        words = Box{p->x, p->y, p->x + sym->art->w * p->scaleX, p->y + sym->art->h * p->scaleY};
      } else if (p->kind == platform::PlacementDef::Kind::Button) {
        others.push_back({name, {p->x, p->y, p->x + p->shape.w, p->y + p->shape.h}});
      } else if (p->symbol == "Place" && name.rfind("zoom", 0) == 0) {
        others.push_back({name, {p->x, p->y, p->x + 100 * p->scaleX, p->y + 100 * p->scaleY}});
      }
    }
    ASSERT_TRUE(words);
    EXPECT_GT(others.size(), 3u);
    for (const auto& [name, b] : others)
      EXPECT_TRUE(words->x1 <= b.x0 || b.x1 <= words->x0 || words->y1 <= b.y0 || b.y1 <= words->y0) << name;
  }
}

TEST(Level14Data, EveryFlagTheDescriptionNamesIsAKeyOfTheRecord) {
  const auto record = testsupport::levelRecord(LEVEL);
  ASSERT_TRUE(record);
  auto families = record->families;
  for (auto& f : testsupport::engineKeyFamilies(SLOT_COUNT)) families.push_back(f);
  auto isKey = [&](const std::string& k) { return testsupport::inFamilies(families, k); };
  const auto spec = levelSpec();
  for (const auto& d : spec.drops) EXPECT_TRUE(isKey(d.flag)) << d.flag;
  for (const auto& s : spec.sockets)
    for (const auto& k : s.sockets) EXPECT_TRUE(isKey(k.flag)) << k.flag;
  for (const auto& [clip, p] : spec.puzzles) {
    for (int item : p.rewards) EXPECT_TRUE(isKey(spec.rewardKey(item))) << clip << " item " << item;
    if (p.lock) {
      EXPECT_TRUE(isKey(p.lock->vstr) && isKey(p.lock->cluestr)) << clip;
    }
    if (p.taps) {
      EXPECT_TRUE(isKey(p.taps->solved) && isKey(p.taps->clue)) << clip;
    }
  }
  for (const auto& [clip, g] : spec.gates) EXPECT_TRUE(isKey(g.gate) && isKey(g.solved)) << clip;
  for (const auto& r : spec.views)
    for (const auto& p : r.pickUps) EXPECT_TRUE(isKey(p.flag)) << r.label << " " << p.path;
}

TEST(Level14Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level14/Cryptwork14.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  Agamecontainer14 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // By code: the trap's end and main1's relay once it is passed, the boards to their gates, the
  // targets that send the player back to their scenes, the last door and the ending.
  level.code = {{"main1", "main3", true}, {"main1", "main2"},   {"zoom61", "zoom44"},
                {"zoom62", "zoom71"},     {"zoom63", "zoom73"}, {"zoom64", "zoom78"},
                {"zoom8", "main3"},       {"zoom23", "main5"},  {"zoom24", "main5"},
                {"zoom35", "main6"},      {"zoom79", "main9"},  {"main9", "main11", true},
                {"main11", "cong", true}};
  // The ways on and back, the open doors' ways through, the gates' hot-spots on their scenes;
  // main8's door stands open a while, saying where to, before its way through.
  std::vector<testsupport::NavEdge> edges = {{"main2", "main3"},
                                             {"main3", "main2"},
                                             {"main3", "main4"},
                                             {"main4", "main3"},
                                             {"main3", "main5", "doorbg1", 12},
                                             {"main5", "main3"},
                                             {"main5", "main6", "doorbg5", 12},
                                             {"main6", "main5"},
                                             {"main6", "main7"},
                                             {"main7", "main6"},
                                             {"main6", "main8", "bgdoor6", 12},
                                             {"main8", "main6"},
                                             {"main8", "main9", "doorbg8", 75},
                                             {"main9", "main8"},
                                             {"main7", "zoom44", "puz44", 0, "*"},
                                             {"main9", "zoom71", "puz71"},
                                             {"main9", "zoom73", "puz73"},
                                             {"main9", "zoom78", "puz78"}};
  for (const auto& row : viewRows()) {
    if (row.back.empty()) continue;
    edges.push_back({row.back, row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
  std::string issues;
  for (const auto& i : testsupport::lintNavigation(level, edges)) issues += i + "\n";
  EXPECT_EQ(issues, "");
}

}  // namespace
}  // namespace level14test
