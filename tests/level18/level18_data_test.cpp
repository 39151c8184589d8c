// Level 18's tables: the boards of the six skippable puzzles are solved by their recorded ways (the
// move challenge's within its limit) and move as the level's boards do, every flag the description
// sets or tests is a key of the level's record, and every flag a table waits for is set somewhere;
// the package draws every code, order and goal where the player meets its clue.
#include "levels/level18/level18_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level18/agamecontainer18.h"
#include "platform/package/package_reader.h"
#include "support/board_includes.h"
#include "support/clue_room.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/package_text.h"
#include "support/record_families.h"

namespace level18test {
namespace {

using namespace levels::level18;
namespace pz = engine::puzzles;

TEST(Level18Data, TheBoardsAreSolvedByTheirRecordedWays) {
  // The move challenge can be won: puzzle 63's recorded way, the fewest, fits its 11 moves.
  const auto [moves63, solved63] = testsupport::replayInclude("level18.puzz63");
  EXPECT_TRUE(solved63);
  EXPECT_LE(moves63, MOVES_63);
  for (const char* name :
       {"level18.puzz61", "level18.puzz64", "level18.puzz81", "level18.puzz82", "level18.puzz83"})
    EXPECT_TRUE(testsupport::replayInclude(name).second) << name;
  for (const auto& l : {slideBoard61(), tokenBoard63(), swapBoard81(), swapBoard83()})
    EXPECT_TRUE(pz::linksValid(l.links, int(l.start.size())));
}

TEST(Level18Data, TheSwapBoardsExchangeNeighboursOnly) {
  using Click = pz::SwapBoard::Click;
  // 81: a neighbour on the ring swaps (q8 and q1 close the ring); another token, or one on the
  // other ring, only clears the choice.
  auto r = swapBoard81();
  pz::SwapBoard rings(r.start, r.goal, r.links, {.unlinkedSelects = false});
  ASSERT_EQ(rings.click(8), Click::Selected);
  EXPECT_EQ(rings.click(1), Click::Swapped);
  EXPECT_EQ(rings.frame(1), r.start[7]);
  for (int other : {4, 10}) {
    ASSERT_EQ(rings.click(2), Click::Selected);
    EXPECT_NE(rings.click(other), Click::Swapped) << other;
    EXPECT_EQ(rings.selected(), 0) << other;
  }
  // 83: no exchange across the end of a row (q4, q5) or on a diagonal (q1, q6).
  auto g = swapBoard83();
  pz::SwapBoard rows(g.start, g.goal, g.links, {.unlinkedSelects = false});
  for (auto [a, b] : {std::pair{4, 5}, std::pair{1, 6}}) {
    ASSERT_EQ(rows.click(a), Click::Selected);
    EXPECT_NE(rows.click(b), Click::Swapped) << a << "-" << b;
  }
  ASSERT_EQ(rows.click(1), Click::Selected);
  EXPECT_EQ(rows.click(5), Click::Swapped);  // a column
}

TEST(Level18Data, EveryFlagTheDescriptionNamesIsAKeyOfTheRecord) {
  const auto record = testsupport::levelRecord(LEVEL);
  ASSERT_TRUE(record);
  auto families = record->families;
  for (auto& f : testsupport::engineKeyFamilies(SLOT_COUNT)) families.push_back(f);
  Agamecontainer18 level;
  for (const auto& [flag, where] : testsupport::namedFlags(level))
    EXPECT_TRUE(testsupport::inFamilies(families, flag)) << flag << " (" << where << ")";
}

TEST(Level18Data, EveryFlagATableWaitsForIsSetByOne) {
  // Besides the tables, the rewards of the clips and gates set their pick-ups' flags; what is left
  // is set by the level's own code: the doors as they open, the Book's second press, the three
  // click-opens' shared clue, the fourth lamp button of zoom46 and the lamps of zoom71.
  Agamecontainer18 level;
  auto set = testsupport::setFlags(level);
  const auto spec = levelSpec();
  for (const auto& [clip, p] : spec.puzzles)
    for (int item : p.rewards) set.insert("obj_taken" + std::to_string(item));
  for (const auto& [clip, g] : spec.gates)
    for (int item : g.rewards) set.insert("obj_taken" + std::to_string(item));
  std::set<std::string> unset;
  for (const auto& f : testsupport::testedFlags(level))
    if (!set.count(f)) unset.insert(f);
  std::string list;
  for (const auto& f : unset) list += f + " ";
  EXPECT_EQ(list, "door1 door2 door3 open4 open5 open7 puzzlesolved46 ");
}

// The ways between views as the package draws them: the ways on and back between the scenes, the
// doors of main1 and main5 leading on from their open frames, the gates' hot-spots and the ways
// into the boards, the close-ups' backs, and on the final door the way into its board at its test
// stage and the way to main11 on its last frame. Every other move is code: main9 is entered only
// from zoom67, main10 only across the trap.
TEST(Level18Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level18/Cryptwork18.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  Agamecontainer18 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // By code: the boards back to their gates once solved, the final door into its board while it is
  // open, zoom67's open lock on to the trap at every visit; once: the first moves of the socket
  // clips, the trap's crossing, the final door and the ending.
  level.code = {{"zoom61", "zoom5"},        {"zoom63", "zoom26"},      {"zoom64", "zoom43"},
                {"zoom83", "zoom51"},       {"zoom81", "zoom60"},      {"zoom82", "zoom75"},
                {"zoom75", "zoom82"},       {"zoom67", "main9"},       {"zoom17", "main1", true},
                {"zoom36", "main3", true},  {"zoom48", "main5", true}, {"main9", "main10", true},
                {"zoom75", "main11", true}, {"main11", "cong", true}};
  std::vector<testsupport::NavEdge> edges = {{"main1", "main2"},
                                             {"main2", "main1"},
                                             {"main3", "main1"},
                                             {"main3", "main4"},
                                             {"main4", "main3"},
                                             {"main4", "main5"},
                                             {"main5", "main4"},
                                             {"main5", "main6"},
                                             {"main6", "main5"},
                                             {"main7", "main5"},
                                             {"main7", "main8"},
                                             {"main8", "main7"},
                                             {"main9", "main7"},
                                             {"main11", "main10"},
                                             {"main1", "main3", "main1_mc", 12, "*"},
                                             {"main5", "main7", "main5_mc", 12, "*"},
                                             {"main10", "zoom75", "puzz75", 0, "*"},
                                             {"zoom75", "zoom82", "puzz75", 10, "*"},
                                             {"zoom75", "main11", "puzz75", 20, "*"}};
  // The gates: their hot-spots on the scenes, and on the close-up the way into the board.
  for (auto [gate, board] :
       std::initializer_list<std::pair<int, int>>{{5, 61}, {26, 63}, {43, 64}, {51, 83}, {60, 81}}) {
    const std::string z = "zoom" + std::to_string(gate), clip = "puzz" + std::to_string(gate);
    edges.push_back({sceneOf(z), z, clip, 0, "*"});
    edges.push_back({z, "zoom" + std::to_string(board), clip, 1, "*"});
  }
  // An item lying on a neighbour at a close-up's edge leads into the close-up it is taken in.
  for (auto [z, item] : lyingBeside()) {
    const std::string to = "zoom" + std::to_string(closeUpLyingIn(item));
    edges.push_back({"zoom" + std::to_string(z), to, "", 0, "*"});
  }
  testsupport::addCloseUpEdges(edges, viewRows());
  EXPECT_EQ(testsupport::navigationIssues(level, edges), "");
}

const platform::PackageDef& package() {
  static const platform::PackagePtr pkg = testsupport::levelPackage("level18/Cryptwork18.pkg");
  return *pkg;
}
// The placement `name` on the timeline's frame `label`, or null.
const platform::PlacementDef* placedOn(const std::string& label, const std::string& name) {
  for (const auto* p : testsupport::placementsOnLabel(package(), "Level18", label))
    if (p->name == name) return p;
  return nullptr;
}
std::string symbolOn(const std::string& label, const std::string& name) {
  return testsupport::symbolOnLabel(package(), "Level18", label, name);
}
const engine::arms::CloseUpLock& lock(int n) {
  for (const auto& l : lockRows())
    if (l.n == n) return l;
  throw std::runtime_error("no lock " + std::to_string(n));
}
// The text a wheel symbol shows on frame f.
std::string wheelShows(const std::string& wheel, int f) {
  const auto* s = package().symbol(wheel);
  if (!s) return "no " + wheel;
  for (const auto& p : s->placements)
    if (p.kind == platform::PlacementDef::Kind::Text && p.firstFrame <= f && f <= p.lastFrame)
      return p.text.text;
  return "";
}
std::string placedSymbol(const std::string& parent, const std::string& name) {
  const auto* s = package().symbol(parent);
  if (s)
    for (const auto& p : s->placements)
      if (p.name == name) return p.symbol;
  return "";
}

TEST(Level18Data, EachItemViewsPaperShowsTheCodeItsOpeningIsTheClueOf) {
  using testsupport::spaced;
  using testsupport::textOf;
  // The opened papers of the item views, each the clue flag `puzzlesolvedin<K>` of one lock.
  const std::pair<int, int> papers[] = {{1, 3}, {2, 4}, {3, 7}, {4, 16}, {7, 44}, {10, 74}};
  for (auto [k, n] : papers) {
    const std::string view = "iner" + std::to_string(k), clip = "in" + std::to_string(k) + "_mc";
    ASSERT_EQ(lock(n).lock.cluestr, "puzzlesolvedin" + std::to_string(k));
    EXPECT_EQ(textOf(package(), symbolOn(view, clip), "clue"), spaced(lock(n).lock.ansarr)) << view;
  }
  // iner6's paper gives the order of sequence 34's numbered stones.
  EXPECT_EQ(textOf(package(), symbolOn("iner6", "in6_mc"), "clue"), "1 2 3 4 5 6");
  // Lock 57's clue is three openings together: each shows its own third, in its place.
  const std::string thirds[] = {textOf(package(), "Puz54", "clue"), textOf(package(), "Puz55", "clue"),
                                textOf(package(), symbolOn("iner9", "in9_mc"), "clue")};
  std::string whole = thirds[0];
  for (const auto& t : thirds) {
    ASSERT_EQ(t.size(), whole.size()) << t;
    for (size_t i = 0; i < t.size(); ++i)
      if (t[i] != '-' && t[i] != ' ') whole[i] = t[i];
  }
  EXPECT_EQ(whole, spaced(lock(57).lock.ansarr)) << thirds[0] << " | " << thirds[1] << " | " << thirds[2];
  for (const auto& t : thirds) EXPECT_NE(t, whole) << "each shows a part only";
}

// What a player reads before a panel takes it: the symbols' tablet shows lock 30's code exactly
// when the lock takes it, all four symbols in (its dashes before); board 63's goal stands on its
// close-up while it sleeps and in the window whose sight wakes it.
TEST(Level18Data, ACodeOrGoalReadsWhereTheBoardOrLockWaitingForItIsMet) {
  auto rows = viewRows();
  const auto& tablet = engine::rowOf(rows, "iner5");
  auto toggled = [](const std::vector<engine::Toggle>& list, const std::string& path) {
    for (const auto& t : list)
      if (t.path == path) return t.when;
    return std::string("never");
  };
  EXPECT_EQ(toggled(tablet.showWhen, "tablet5.clue"), lock(30).lock.cluestr);
  EXPECT_EQ(toggled(tablet.hideWhen, "tablet5.wait"), lock(30).lock.cluestr);
  const std::string tabletSym = symbolOn("iner5", "tablet5");
  EXPECT_EQ(testsupport::textOf(package(), tabletSym, "clue"), testsupport::spaced(lock(30).lock.ansarr));
  EXPECT_EQ(testsupport::textOf(package(), tabletSym, "wait"), "- - - -");

  const auto spec = levelSpec();
  const auto& board = spec.skippables[1];
  ASSERT_EQ(board.view, "zoom63");
  ASSERT_EQ(board.dormantUntil, "puzzlesolved25");
  const std::string goal = placedSymbol(symbolOn("zoom63", "hint"), "goal");
  ASSERT_FALSE(goal.empty()) << "the clue toggle's goal plate";
  EXPECT_EQ(symbolOn("zoom63", "goal"), goal) << "asleep, the board shows its goal beside it";
  EXPECT_EQ(symbolOn("zoom25", "goal63"), goal) << "the window that wakes the board shows it too";
}

// {item: the scenes it is handed out or lies in}.
std::map<int, std::set<std::string>> foundIn(const engine::LevelSpec& spec) {
  std::map<int, std::set<std::string>> found;
  auto handsOut = [&](const std::string& view, const std::vector<int>& items) {
    for (int i : items) found[i].insert(sceneOf(view));
  };
  for (const auto& [_, p] : spec.puzzles) handsOut(p.view, p.rewards);
  for (const auto& [_, g] : spec.gates) handsOut(g.view, g.rewards);
  for (const auto& r : spec.views)
    for (const auto& p : r.pickUps) found[p.item].insert(sceneOf(r.label));
  return found;
}

std::string englishOf(const std::string& key) {
  const auto words = package().captions.find(key);
  return words == package().captions.end() ? "no caption " + key : words->second.texts.at("english");
}

// A lock or board waiting for its clue says where: a lock whose clue lies in an item's view names
// the room that item is found in (not the lock's own); a sleeping board names what wakes it, the
// Book of zoom83's second page (not the finding of a Book already read once); and the symbols' tablet shows
// each symbol taken in its place, not an empty square.
TEST(Level18Data, WhatWaitsForItsClueNamesWhereItIs) {
  const auto spec = levelSpec();
  const auto found = foundIn(spec);
  // The views that one item opens (the tablet opens for any of its four symbols).
  std::map<std::string, std::vector<int>> itemOf;
  for (const auto& e : spec.examine) itemOf[e.view].push_back(e.item);
  int checked = 0;
  for (const auto& l : lockRows()) {
    const std::string prefix = "puzzlesolvedin";
    if (l.lock.cluestr.rfind(prefix, 0) != 0) continue;
    const auto& items = itemOf.at("iner" + l.lock.cluestr.substr(prefix.size()));
    if (items.size() != 1) continue;
    const int item = items.front();
    ASSERT_EQ(found.at(item).size(), 1u) << item;
    // The room named whole ("Room 1", not the start of "Room 12"), wherever the words put it.
    const int room = std::stoi(found.at(item).begin()->substr(4));
    const std::string n = std::to_string(l.n);
    const std::string said = englishOf(symbolOn("zoom" + n, "puzz" + n + "_unarmed"));
    EXPECT_TRUE(testsupport::namesRoom(said, "Room ", room)) << "lock " << l.n << ", item " << item << ": " << said;
    ++checked;
  }
  EXPECT_EQ(checked, 7) << "the locks whose clue is in an item of its own";
  const std::map<std::string, std::string> asleep = {
      {"zoom63", "Room 3."}, {"zoom83", "has a second page: look at it again and turn the page."}};
  for (const auto& p : spec.skippables) {
    if (p.dormantUntil.empty()) continue;
    ASSERT_TRUE(asleep.count(p.view)) << p.view;
    const std::string said = englishOf(symbolOn(p.view, p.clip + "_unarmed"));
    EXPECT_NE(said.find(asleep.at(p.view)), std::string::npos) << p.view << ": " << said;
  }
  EXPECT_NE(englishOf(symbolOn("zoom83", "puzz83_unarmed")).find("Room 6"), std::string::npos)
      << "the Book lies in Room 6";
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(symbolOn("iner5", "i" + std::to_string(k)), "Item") << "symbol place " << k << " draws its symbol";
}

// A socket's or target's hint says where its items are found: every room one of them is handed
// out or lies in, not the first item's room alone.
TEST(Level18Data, EverySocketHintNamesEachRoomItsItemsAreFoundIn) {
  const auto spec = levelSpec();
  const auto found = foundIn(spec);
  std::vector<std::pair<std::string, std::vector<int>>> targets;
  for (const auto& t : spec.sockets) {
    std::vector<int> items = t.items;
    if (items.empty())
      for (const auto& k : t.sockets) items.insert(items.end(), k.items.begin(), k.items.end());
    targets.push_back({t.target, items});
  }
  for (const auto& d : spec.drops) targets.push_back({d.target, d.items});
  int checked = 0;
  for (const auto& [target, items] : targets) {
    const std::string& hint = spec.puzzles.count(target) ? spec.puzzles.at(target).hint : "";
    if (hint.empty()) continue;
    const auto words = package().captions.find("HintWord" + std::to_string(std::stoi(hint.substr(7))));
    ASSERT_NE(words, package().captions.end()) << target << ": no words for " << hint;
    const std::string english = words->second.texts.at("english");
    for (int i : items)
      for (const auto& scene : found.count(i) ? found.at(i) : std::set<std::string>{}) {
        const std::string room = "Room " + scene.substr(4);
        EXPECT_TRUE(english.find(room + ",") != std::string::npos ||
                    english.find(room + ".") != std::string::npos)
            << target << " takes item " << i << " found in " << room << ": \"" << english << "\"";
      }
    ++checked;
  }
  EXPECT_GT(checked, 10) << "the sockets and targets with a hint";
}

TEST(Level18Data, TheLampCluesAgreeWithTheWheels) {
  // zoom46's buttons light 5, 8, 7 and 3 lamps: lock 47's wheels, starting at 1 as every lock's do,
  // show one more on its answer frames 6, 9, 8 and 4, as the panel's rule says.
  const int counts[] = {5, 8, 7, 3};
  const auto& l47 = lock(47);
  for (size_t i = 0; i < l47.lock.ansarr.size(); ++i)
    EXPECT_EQ(wheelShows(placedSymbol("Puz47", "q" + std::to_string(i + 1)), l47.lock.ansarr[i]),
              std::to_string(counts[i] + 1))
        << "wheel " << i + 1;
  for (const auto& l : lockRows())
    EXPECT_EQ(wheelShows(placedSymbol("Puz" + std::to_string(l.n), "q1"), 1), "1")
        << "lock " << l.n << " starts at 1";
  // zoom71's buttons each light one lamp (b1 l12, b2 l8, b3 l10, b4 l1), which shows that wheel of
  // lock 72 as its wheels show it.
  const std::pair<int, int> lit[] = {{1, 12}, {2, 8}, {3, 10}, {4, 1}};
  for (auto [b, l] : lit) {
    const std::string lamp = placedSymbol("Puz71", "l" + std::to_string(l));
    const int value = lock(72).lock.ansarr[b - 1];
    EXPECT_EQ(testsupport::textOf(package(), lamp, "clue"), std::to_string(value)) << "l" << l;
    EXPECT_EQ(wheelShows(placedSymbol("Puz72", "q" + std::to_string(b)), value), std::to_string(value));
  }
  // Every lamp of both panels is dark on frame 1 and lit on frame 2.
  auto brightness = [](uint32_t c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF); };
  for (const auto& [parent, count] : {std::pair<std::string, int>{"Puz46", 8}, {"Puz71", 12}})
    for (int l = 1; l <= count; ++l) {
      const auto* s = package().symbol(placedSymbol(parent, "l" + std::to_string(l)));
      ASSERT_TRUE(s && s->art) << parent << ".l" << l;
      ASSERT_EQ(s->totalFrames, 2);
      uint32_t lit2 = s->art->fill;
      for (const auto& p : s->placements)
        if (p.kind == platform::PlacementDef::Kind::Shape && p.firstFrame == 2) lit2 = p.shape.fill;
      EXPECT_LT(brightness(s->art->fill) + 150, brightness(lit2)) << parent << ".l" << l;
    }
}

TEST(Level18Data, EveryBoardHasItsGoalOnItsClueToggle) {
  const std::map<std::string, std::vector<int>> goals = {
      {"zoom61", slideBoard61().goal}, {"zoom63", tokenBoard63().goal}, {"zoom64", ringBoard64().goal},
      {"zoom81", swapBoard81().goal},  {"zoom82", ringBoard82().goal},  {"zoom83", swapBoard83().goal}};
  const auto spec = levelSpec();
  ASSERT_EQ(spec.skippables.size(), goals.size());
  for (const auto& p : spec.skippables) {
    EXPECT_TRUE(p.clueToggle) << p.view;
    const auto* s = package().symbol(symbolOn(p.view, p.toggleName));
    ASSERT_TRUE(s) << p.view << " has no " << p.toggleName;
    EXPECT_EQ(s->totalFrames, 2);
    // Frame 2 shows the goal plate: piece g<i> is cell i on its goal frame; a cell the goal leaves
    // open (0) is a bare hollow, no piece.
    const platform::PlacementDef* plate = nullptr;
    for (const auto& c : s->placements)
      if (c.name == "goal" && c.firstFrame <= 2 && c.lastFrame >= 2) plate = &c;
    ASSERT_TRUE(plate) << p.view << ": no goal plate on its toggle's frame 2";
    const auto* g = package().symbol(plate->symbol);
    ASSERT_TRUE(g) << plate->symbol;
    const std::string cell = "Tile" + p.view.substr(4);
    const std::vector<int> goal = goals.at(p.view);
    std::vector<int> drawn(goal.size(), 0);
    for (const auto& c : g->placements) {
      if (c.symbol != cell || c.name.size() < 2 || c.name[0] != 'g') continue;
      const size_t i = std::stoul(c.name.substr(1)) - 1;
      ASSERT_LT(i, drawn.size()) << p.view << ": " << c.name;
      drawn[i] = c.startFrame.value_or(0);
    }
    EXPECT_EQ(drawn, goal) << p.view;
  }
  // zoom63's hint button stands with its controls.
  EXPECT_EQ(spec.skippables[1].view, "zoom63");
  EXPECT_EQ(spec.skippables[1].hintButton, "mcHint_41");
  EXPECT_EQ(symbolOn("zoom63", "mcHint_41"), "Hint");
}

// An altar whose item is taken, a chest opened, a pedestal filled: each stays drawn once the room
// takes its tap away, and bears the seal of one done with.
TEST(Level18Data, EverySpotARoomHidesIsMarkedSpent) {
  EXPECT_EQ(testsupport::unmarkedSpentSpots(package(), "Level18", viewRows()), std::vector<std::string>{});
}

// An item lying on an object in its room lies over that object's hot-spot, so a tap on the item
// opens the close-up it is taken in: Room 2's star, drawn over the pedestal's head, stood above
// the hot-spot, and a tap on it did nothing.
TEST(Level18Data, AnItemLyingInItsRoomLiesOverTheHotSpotThatOpensItsCloseUp) {
  const std::pair<int, int> lying[] = {{27, 24}, {28, 25}, {29, 26}, {45, 38},
                                       {49, 40}, {58, 46}, {65, 49}, {73, 53}};
  for (auto [z, item] : lying) {
    const std::string scene = sceneOf("zoom" + std::to_string(z));
    const platform::PlacementDef *spot = nullptr, *drawn = nullptr;
    for (const auto* p : testsupport::placementsOnLabel(package(), "Level18", scene)) {
      if (p->name == "zoom" + std::to_string(z)) spot = p;
      if (p->name == "obj" + std::to_string(item)) drawn = p;
    }
    ASSERT_TRUE(spot && drawn) << scene << ": zoom" << z << ", obj" << item;
    // A hot-spot is a Place of 100 x 100 scaled over its box; an item 46 px square scaled.
    const double right = spot->x + 100 * spot->scaleX, foot = spot->y + 100 * spot->scaleY;
    EXPECT_TRUE(spot->x <= drawn->x && drawn->x + 46 * drawn->scaleX <= right + 0.5 && spot->y <= drawn->y &&
                drawn->y + 46 * drawn->scaleY <= foot + 0.5)
        << scene << ": obj" << item << " at " << drawn->x << "," << drawn->y << " off zoom" << z << " at "
        << spot->x << "," << spot->y;
  }
}

// The items a close-up draws lying on the neighbours at its edge are those the controller hides
// once taken (lyingBeside), and no others: one drawn and never hidden would stay after it was taken.
// Each lies over a spot leading into the close-up it is taken in: Room 4's star beside a pedestal
// took no tap, and the first player took it for one that could not be taken.
TEST(Level18Data, TheItemsLyingOnANeighbourACloseUpDrawsAreThoseItHidesOnceTaken) {
  const std::map<int, int> own(lyingIn().begin(), lyingIn().end());
  std::vector<std::pair<int, int>> drawn;
  for (int z = 1; z <= 83; ++z) {
    const auto placed = testsupport::placementsOnLabel(package(), "Level18", "zoom" + std::to_string(z));
    for (const auto* p : placed)
      if (p->symbol == "Item" && p->name.rfind("obj", 0) == 0) {
        const int item = std::stoi(p->name.substr(3));
        if (own.count(z) && own.at(z) == item) continue;
        drawn.push_back({z, item});
        const std::string to = "zoom" + std::to_string(closeUpLyingIn(item));
        const auto spot =
            std::find_if(placed.begin(), placed.end(), [&](const auto* q) { return q->name == to; });
        ASSERT_NE(spot, placed.end()) << "zoom" << z << ": item " << item << " leads nowhere";
        // Over the whole item (46 px at its scale), and taking the tap.
        EXPECT_TRUE((*spot)->inputEnabled) << to << " on zoom" << z;
        EXPECT_LE((*spot)->x, p->x) << to << " on zoom" << z;
        EXPECT_LE((*spot)->y, p->y) << to << " on zoom" << z;
        EXPECT_GE((*spot)->x + 100 * (*spot)->scaleX, p->x + 46 * p->scaleX - 0.5) << to << " on zoom" << z;
        EXPECT_GE((*spot)->y + 100 * (*spot)->scaleY, p->y + 46 * p->scaleY - 0.5) << to << " on zoom" << z;
      }
  }
  EXPECT_EQ(drawn, lyingBeside());
}

// main9's stones lie under the way back's doorway: the water under them, over the way in the
// trap, takes their taps (the jump's words answer it), where a player's taps on stone 1 led back to
// Room 7.
TEST(Level18Data, Main9sWaterTakesTheStonesTapsFromTheWayBack) {
  const auto placed = testsupport::placementsOnLabel(package(), "Level18", "main9");
  const auto at = [&](const std::string& name) {
    return std::find_if(placed.begin(), placed.end(), [&](const auto* p) { return p->name == name; });
  };
  ASSERT_NE(at("main7"), placed.end());
  ASSERT_NE(at("trap1"), placed.end());
  EXPECT_LT(at("main7"), at("trap1")) << "the trap lies over the way back";
  const auto* way = *at("main7");
  const auto* traps = package().symbol((*at("trap1"))->symbol);
  ASSERT_NE(traps, nullptr);
  const auto& ps = traps->placements;
  const auto water = std::find_if(ps.begin(), ps.end(), [](const auto& p) { return p.name == "water"; });
  ASSERT_NE(water, ps.end());
  EXPECT_TRUE(water->inputEnabled);
  const double x0 = water->x, y0 = water->y, x1 = x0 + 100 * water->scaleX, y1 = y0 + 100 * water->scaleY;
  EXPECT_LE(x0, way->x);
  EXPECT_GE(x1, way->x + way->shape.w);
  EXPECT_LT(y0, way->y + way->shape.h) << "over the doorway's foot";
  int stones = 0;
  for (auto p = ps.begin(); p != ps.end(); ++p) {
    if (p->name.size() != 2 || p->name[0] != 's') continue;
    ++stones;
    EXPECT_GT(p, water) << p->name << " drawn over the water";
    EXPECT_TRUE(x0 <= p->x && p->x < x1 && y0 <= p->y && p->y < y1) << p->name << " off the water";
  }
  EXPECT_EQ(stones, 6);
}

// A board's own object in its room, whose way in is its gate, answers a tap: its spot and the
// sign it shows stand on its scene, over the board's place there, on no other scene.
TEST(Level18Data, ABoardsObjectInItsRoomSaysWhereItIsPlayed) {
  for (int z = 61; z <= 83; ++z) {
    const std::string idle = "idle" + std::to_string(z);
    const bool room = std::count(boardsInRooms().begin(), boardsInRooms().end(), z) > 0;
    for (int s = 1; s <= 12; ++s) {
      const std::string scene = "main" + std::to_string(s);
      const auto find = [&](const std::string& name) { return placedOn(scene, name); };
      const auto* spot = find(idle);
      const auto* sign = find(idle + "_waiting");
      if (!room || scene != sceneOf("zoom" + std::to_string(z))) {
        EXPECT_EQ(spot, nullptr) << idle << " on " << scene;
        continue;
      }
      ASSERT_NE(spot, nullptr) << idle << " on " << scene;
      ASSERT_NE(sign, nullptr) << idle << "_waiting on " << scene;
      EXPECT_TRUE(spot->inputEnabled);
      EXPECT_FALSE(sign->visible) << "shown only at a tap";
      const auto* board = find("zoom" + std::to_string(z));
      ASSERT_NE(board, nullptr) << "zoom" << z << " on " << scene;
      EXPECT_EQ(std::make_pair(spot->x, spot->y), std::make_pair(board->x, board->y)) << idle;
      EXPECT_NE(englishOf(sign->symbol).find("in this room"), std::string::npos) << englishOf(sign->symbol);
    }
  }
}

// Each pedestal or niche a room shows for a drop shows, while it waits, a hollow with the mark of
// the item it takes (a plain block in the room read as one that takes nothing); room 3's block,
// which only takes its symbol before the player is back in the room, shows no way opening.
TEST(Level18Data, TheRoomsDropPlacesShowWhatTheyTakeAndOpenNoWayThatIsNot) {
  for (const auto& d : levelSpec().drops) {
    const auto* copy = package().symbol("Puz" + d.target.substr(4) + "Copy");
    ASSERT_TRUE(copy) << d.target;
    const bool waits = std::any_of(copy->placements.begin(), copy->placements.end(),
                                   [](const auto& p) { return p.firstFrame == 1 && p.lastFrame == 1; });
    EXPECT_TRUE(waits) << d.target << "'s copy shows nothing while it waits";
  }
  const auto* block = package().symbol("Puz36");
  ASSERT_TRUE(block);
  for (const auto& p : block->placements)
    EXPECT_FALSE(p.kind == platform::PlacementDef::Kind::Shape && p.firstFrame == 2 && p.lastFrame == 9)
        << "puzz36 draws a way opening";
}

// The two doors that open in play say, while shut, what opens them (a tap on one did nothing), and
// say it in the player's language; open, they say nothing.
TEST(Level18Data, AShutDoorSaysWhatOpensIt) {
  const auto spec = levelSpec();
  for (const std::string scene : {"main1", "main5"}) {
    const auto* door = package().symbol(symbolOn(scene, scene + "_mc"));
    ASSERT_TRUE(door) << scene;
    const auto sign = std::find_if(door->placements.begin(), door->placements.end(),
                                   [](const auto& p) { return p.name == "shut"; });
    ASSERT_NE(sign, door->placements.end()) << scene << "'s door says nothing while shut";
    EXPECT_EQ(sign->firstFrame, 1);
    EXPECT_EQ(sign->lastFrame, 1);
    EXPECT_TRUE(package().captions.count(sign->symbol)) << sign->symbol;
    const bool translated = std::any_of(spec.language.begin(), spec.language.end(), [&](const auto& row) {
      return row.first == scene && std::count(row.second.begin(), row.second.end(), scene + "_mc.shut");
    });
    EXPECT_TRUE(translated) << scene;
  }
}

// zoom34's bar fills a step at each right press: full at the last one, not short of it.
TEST(Level18Data, ThePressPanelsBarIsFullAtItsLastPress) {
  const auto spec = levelSpec();
  const auto& taps = spec.puzzles.at("puzz34").taps;
  ASSERT_TRUE(taps);
  const auto* bar = package().symbol(symbolOn("zoom34", taps->progress));
  ASSERT_TRUE(bar);
  const int presses = int(std::count(taps->strs.begin(), taps->strs.end(), 'q'));
  EXPECT_EQ(bar->totalFrames, presses * taps->progressStep);
}

// Every lock's wheels stand at their full size and apart, however many it has: shrunk into one
// row, lock 37's twelve stood too close to turn the one meant.
TEST(Level18Data, EveryLocksWheelsAreFullSizeAndApart) {
  for (const auto& l : lockRows()) {
    const auto* lock = package().symbol("Puz" + std::to_string(l.n));
    ASSERT_TRUE(lock) << l.n;
    std::vector<const platform::PlacementDef*> wheels;
    for (const auto& p : lock->placements)
      if (p.name.size() > 1 && p.name[0] == 'q' && std::isdigit(static_cast<unsigned char>(p.name[1])))
        wheels.push_back(&p);
    EXPECT_EQ(wheels.size(), l.lock.ansarr.size()) << l.n;
    for (const auto* a : wheels) {
      const auto* face = package().symbol(a->symbol);
      ASSERT_TRUE(face && face->art) << a->symbol;
      EXPECT_GE(a->scaleX, 1.0) << l.n << "." << a->name;
      for (const auto* b : wheels) {
        if (a == b) continue;
        EXPECT_TRUE(std::abs(a->x - b->x) >= face->art->w || std::abs(a->y - b->y) >= face->art->h)
            << l.n << ": " << a->name << " on " << b->name;
      }
    }
  }
}

// The sliding board's gate reads as the board it opens: up close its way in, and in the room its
// copy, show board 61's tiles in their start layout, each in its tile's colour, the empty place dark.
TEST(Level18Data, TheSlidingBoardsGateShowsTheBoardAsItStarts) {
  const auto* tile = package().symbol("Tile61");
  ASSERT_TRUE(tile && tile->art);
  const uint32_t backing = tile->art->fill;
  // The face of tile frame f: its first shape's fill (the empty place's dark).
  auto face = [&](int f) {
    for (const auto& p : tile->placements)
      if (p.kind == platform::PlacementDef::Kind::Shape && p.firstFrame <= f && f <= p.lastFrame)
        return p.shape.fill;
    return backing;
  };
  std::vector<uint32_t> start;
  for (int f : slideBoard61().start) start.push_back(face(f));
  for (const char* gate : {"Puz5", "Puz5Copy"}) {
    const auto* clip = package().symbol(gate);
    ASSERT_TRUE(clip) << gate;
    std::vector<uint32_t> shown;
    for (const auto& p : clip->placements)
      if (p.kind == platform::PlacementDef::Kind::Shape && p.name.empty() && p.firstFrame == 1 &&
          p.shape.fill != backing)
        shown.push_back(p.shape.fill);
    EXPECT_EQ(shown, start) << gate;
  }
}

// Where an item's mark tells it from its like, the mark reads as its shape: under each place of the
// symbols' tablet, whole and 24 px at least, where the faint brown octagon was lost on the dark; on
// the hint cards 22 px at least, where at the bag's 16 px the octagon read as the circle.
TEST(Level18Data, TheSymbolsMarksReadAsTheirShapesOnTheTabletAndTheHintCards) {
  using Kind = platform::PlacementDef::Kind;
  auto width = [](const platform::ShapeDef& s) {
    if (s.kind != platform::ShapeDef::Kind::Polygon) return s.w;
    double lo = 1e9, hi = -1e9;
    for (auto [x, y] : s.points) lo = std::min(lo, x), hi = std::max(hi, x);
    return hi - lo;
  };
  auto isMark = [](const platform::PlacementDef& p) {
    return p.kind == Kind::Shape && p.shape.line == 0xFFFFFF && p.shape.lineWidth > 0;
  };
  const auto* slot = package().symbol("Slot");
  ASSERT_TRUE(slot);
  const auto tablet = testsupport::placementsOnLabel(package(), "Level18", "iner5");
  for (int item = 23; item <= 26; ++item) {
    const platform::PlacementDef* mark = nullptr;
    for (const auto& p : slot->placements)
      if (p.firstFrame == item && isMark(p)) mark = &p;
    ASSERT_TRUE(mark) << "item " << item << " bears a mark in the bag";
    int under = 0;
    for (const auto* p : tablet)
      if (isMark(*p) && p->shape.kind == mark->shape.kind && p->shape.fill == mark->shape.fill &&
          p->shape.points.size() == mark->shape.points.size() && p->alpha == 1 && width(p->shape) >= 24)
        ++under;
    EXPECT_EQ(under, 1) << "item " << item << "'s mark under its place";
  }
  const auto* cards = package().symbol("HintPics");
  ASSERT_TRUE(cards);
  int marks = 0;
  for (const auto& p : cards->placements)
    if (isMark(p)) {
      ++marks;
      EXPECT_GE(width(p.shape), 22) << "hint " << p.firstFrame;
    }
  EXPECT_GT(marks, 0);
}

}  // namespace
}  // namespace level18test
