// Level 21's tables: the boards take the moves their puzzles need and refuse what the level
// refuses, the carriage's track stops, turns and exchanges as its art does, every flag the
// description names is a key of the level's record, and the ways between views are the level's own.
#include "levels/level21/level21_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <queue>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/arms/puzzle_clip.h"
#include "levels/level21/agamecontainer21.h"
#include "platform/package/package_reader.h"
#include "support/board_includes.h"
#include "support/clue_room.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/record_families.h"
#include "support/room_numbers.h"

namespace level21test {
namespace {

using namespace levels::level21;
namespace pz = engine::puzzles;
using testsupport::replayInclude;

TEST(Level21Data, TheBoardsTakeTheMovesTheirPuzzlesNeed) {
  // The ring of five in exactly the move challenge's limit; the others by the ways found for them.
  EXPECT_EQ(replayInclude("level21.puzz61"), std::make_pair(MOVE_LIMIT, true));
  for (const char* name : {"level21.puzz62", "level21.puzz63", "level21.puzz64", "level21.puzz81"})
    EXPECT_TRUE(replayInclude(name).second) << name;
  for (const auto& l : {slideBoard61(), slideBoard62(), swapBoard63(), swapBoard64(), swapBoard81()})
    EXPECT_TRUE(pz::linksValid(l.links, int(l.start.size())));
}

TEST(Level21Data, TheSlidingBoardRefusesTheBlankAndTilesWithoutABlankNeighbour) {
  auto l = slideBoard61();
  pz::SlidingTiles b(l.start, l.goal, l.links, l.emptyFrame);
  EXPECT_FALSE(b.click(5));  // the blank itself
  // Around the hub every outer tile meets the blank; after one slide the hub holds a tile, and
  // the outer tile across the ring from the blank has no blank neighbour.
  ASSERT_TRUE(b.click(1));
  EXPECT_EQ(b.frame(5), 2);
  EXPECT_FALSE(b.click(4));  // cell 4 meets 2, 5 and 3; the blank is on cell 1
  EXPECT_TRUE(b.click(2));
}

TEST(Level21Data, TheSwapBoardsExchangeNeighboursOnly) {
  auto l = swapBoard64();
  pz::SwapBoard b(l.start, l.goal, l.links, {.unlinkedSelects = false, .sameDrops = false});
  // Cell 1 meets 2, 6 and, over the column's ends, 21.
  EXPECT_EQ(l.links[0], (pz::Links::value_type{2, 6, 21}));
  ASSERT_EQ(b.click(1), pz::SwapBoard::Click::Selected);
  EXPECT_EQ(b.click(1), pz::SwapBoard::Click::Kept);  // the first pick again: nothing
  EXPECT_EQ(b.selected(), 1);
  EXPECT_NE(b.click(3), pz::SwapBoard::Click::Swapped);  // no neighbour: the pair is cancelled
  EXPECT_EQ(b.selected(), 0);
  EXPECT_EQ(b.frame(1), 1);
  ASSERT_EQ(b.click(1), pz::SwapBoard::Click::Selected);
  EXPECT_EQ(b.click(21), pz::SwapBoard::Click::Swapped);
  EXPECT_EQ(b.frame(1), 5);
  EXPECT_EQ(b.frame(21), 1);
}

TEST(Level21Data, TheCarriageStopsAtTheTracksEndsTurnsAndExchanges) {
  Carriage c = Carriage::start();
  EXPECT_FALSE(c.move('l'));  // at the left stop
  EXPECT_EQ(c.stop, 0);
  // Upright at the left stop only the second sensor stands over a slot: the first of the upper run.
  EXPECT_EQ(c.sensorSlot(1), 0);
  EXPECT_EQ(c.sensorSlot(2), 1);
  ASSERT_TRUE(c.move('x'));
  EXPECT_EQ(c.faces[0], 7);
  EXPECT_EQ(c.faces[15], 5);
  // Turned, the sensors change sides and meet the lower run.
  ASSERT_TRUE(c.move('r'));
  ASSERT_TRUE(c.move('t'));
  EXPECT_EQ(c.sensorSlot(1), 9);
  EXPECT_EQ(c.sensorSlot(2), 8);
  // Two turns bring it upright; a lift twice at one place changes nothing.
  ASSERT_TRUE(c.move('t'));
  const auto before = c.faces;
  c.move('x');
  c.move('x');
  EXPECT_EQ(c.faces, before);
  while (c.move('r')) {
  }
  EXPECT_EQ(c.stop, Carriage::STOPS - 1);
  EXPECT_EQ(c.sensorSlot(1), 7);
  EXPECT_EQ(c.sensorSlot(2), 0);
  EXPECT_FALSE(Carriage::start().solved());
}

TEST(Level21Data, EveryFlagTheDescriptionNamesIsAKeyOfTheRecord) {
  const auto record = testsupport::levelRecord(LEVEL);
  ASSERT_TRUE(record);
  auto families = record->families;
  for (auto& f : testsupport::engineKeyFamilies(SLOT_COUNT)) families.push_back(f);
  auto isKey = [&](const std::string& k) { return k.empty() || testsupport::inFamilies(families, k); };
  const auto spec = levelSpec();
  for (const auto& d : spec.drops) EXPECT_TRUE(isKey(d.flag)) << d.flag;
  for (const auto& s : spec.sockets) {
    EXPECT_TRUE(isKey(s.solvedFlag)) << s.solvedFlag;
    for (const auto& k : s.sockets) EXPECT_TRUE(isKey(k.flag)) << k.flag;
  }
  for (const auto& [clip, p] : spec.puzzles) {
    EXPECT_TRUE(isKey(p.solved)) << clip;
    if (p.lock) {
      EXPECT_TRUE(isKey(p.lock->vstr) && isKey(p.lock->cluestr)) << clip;
    }
    if (p.taps) {
      EXPECT_TRUE(isKey(p.taps->solved) && isKey(p.taps->clue)) << clip;
    }
  }
  for (const auto& [clip, g] : spec.gates) EXPECT_TRUE(isKey(g.gate) && isKey(g.solved)) << clip;
  for (const auto& r : spec.views) {
    for (const auto& p : r.pickUps) EXPECT_TRUE(isKey(p.flag)) << r.label << " " << p.path;
    for (const auto& s : r.sets) EXPECT_TRUE(isKey(s.flag)) << r.label << " " << s.flag;
  }
}

TEST(Level21Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level21/Cryptwork21.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  Agamecontainer21 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // By code: the boards to their gates, the passages of zoom11, zoom24, zoom46 and zoom60, the
  // trap's end, the final door and the ending.
  level.code = {{"zoom61", "zoom26"}, {"zoom62", "zoom29"}, {"zoom63", "zoom34"}, {"zoom64", "zoom45"},
                {"zoom81", "zoom46"}, {"zoom82", "zoom52"}, {"zoom83", "zoom85"}, {"zoom11", "main1"},
                {"zoom24", "main2"},  {"zoom46", "main4"},  {"zoom60", "main9"},  {"main9", "main10", true},
                {"zoom85", "main11", true}, {"main10", "main11", true}, {"main11", "cong", true}};
  // The ways on and back, the open doors' ways through, the gates' hot-spots on their scenes.
  std::vector<testsupport::NavEdge> edges = {
      {"main1", "main2", "main1_mc", 12}, {"main2", "main1"}, {"main2", "main3"},  {"main3", "main2"},
      {"main2", "main4", "main2_mc", 12}, {"main4", "main2"}, {"main4", "main5"},  {"main5", "main4"},
      {"main4", "main6"},                 {"main6", "main4"}, {"main4", "main7", "main4_mc", 12},
      {"main7", "main4"},                 {"main8", "main10"}, {"main10", "main8"}};
  for (int z : {26, 29, 34, 45, 52}) {
    const std::string gate = "zoom" + std::to_string(z);
    edges.push_back({sceneOf(gate), gate, "puzz" + std::to_string(z), 0, "*"});
  }
  edges.push_back({"main10", "zoom85", "puzz85", 0, "*"});
  for (const auto& row : viewRows()) {
    if (row.back.empty()) continue;
    edges.push_back({row.back, row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
  std::string issues;
  for (const auto& i : testsupport::lintNavigation(level, edges)) issues += i + "\n";
  EXPECT_EQ(issues, "");
}

// Each board asleep until its clue names, on its sign, the room its level's tables set that clue in
// (the room of the item whose view holds it, where that is an item's).
TEST(Level21Data, EachSleepingBoardsSignNamesTheRoomOfItsClue) {
  const auto pkg = testsupport::levelPackage("level21/Cryptwork21.pkg");
  ASSERT_TRUE(pkg);
  std::string faults;
  Agamecontainer21 controller;
  for (const auto& f : testsupport::sleepingBoardSignFaults(controller, *pkg, "Level21", testsupport::ClueRooms(controller)))
    faults += f + "\n";
  EXPECT_EQ(faults, "");
}

// Every place of a room the player is done with says so: one the room hides bears the spent seal,
// one left open to a tap (a knocker whose keys are in, a board solved, a gate emptied) its tick,
// shown once its business is done. The final door and the carriage beside it end play.
TEST(Level21Data, EveryPlaceDoneWithBearsItsTick) {
  const auto pkg = testsupport::levelPackage("level21/Cryptwork21.pkg");
  ASSERT_TRUE(pkg);
  const auto* tl = platform::timelineSymbol(*pkg);
  ASSERT_TRUE(tl);
  const auto rows = viewRows();
  auto placedOn = [&](const std::string& label, const std::string& name) {
    const int f = tl->labels.at(label);
    return std::ranges::any_of(tl->placements, [&](const auto& p) {
      return p.name == name && p.firstFrame <= f && f <= p.lastFrame;
    });
  };
  auto zoom = [](int z) { return "zoom" + std::to_string(z); };
  auto has = [](const std::vector<engine::Toggle>& ts, const std::string& path) {
    return std::ranges::any_of(ts, [&](const auto& t) { return t.path == path; });
  };
  std::string faults;
  for (const auto& spot : rows) {
    if (spot.kind != engine::ViewKind::Zoom || spot.label == "zoom85" || spot.label == "zoom83") continue;
    const auto scene = std::ranges::find_if(rows, [&](const auto& r) { return r.label == spot.back; });
    ASSERT_NE(scene, rows.end()) << spot.label;
    const bool hidden = has(scene->hideWhen, spot.label);
    const bool ticked =
        std::ranges::any_of(doneMarks(), [&](const auto& d) { return spot.label == zoom(d.first); });
    const std::string mark = spot.label + (hidden ? "_spent" : "_done");
    if ((!hidden && !ticked) || !placedOn(scene->label, mark))
      faults += scene->label + " " + spot.label + " has no " + mark + "\n";
  }
  EXPECT_EQ(faults, "");
}

// The two codes no clue view gives stand on plates on Room 3's wall (WallCode27: the wardrobe's
// lock in Room 2, armed once its symbol is in; WallCode14: Room 3's own moon panel). Their "?" cards
// send the player to that wall, not give the code: the wardrobe's names Room 3, the moon panel's
// says the plate is on this room's wall, where "shown elsewhere" would send the player away.
TEST(Level21Data, TheWallCodesHintsSendThePlayerToTheWall) {
  const auto pkg = testsupport::levelPackage("level21/Cryptwork21.pkg");
  ASSERT_TRUE(pkg);
  const auto* pics = pkg->symbol("HintPics");
  ASSERT_TRUE(pics);
  auto bare = [](std::string t) {
    std::erase_if(t, [](unsigned char c) { return std::isspace(c); });
    return t;
  };
  struct Case {
    int hint;
    const char* plate;
    const char* english;
  };
  for (const Case& c :
       {Case{17, "WallCode27", "This code is shown elsewhere. Look in: Room 3."},
        Case{8, "WallCode14", "Its code stands on this room's wall, on the plate bearing its sign."}}) {
    SCOPED_TRACE(c.plate);
    const auto* plate = pkg->symbol(c.plate);
    ASSERT_TRUE(plate);
    const auto code =
        std::ranges::find_if(plate->placements, [](const auto& pl) { return pl.name == "clue"; });
    ASSERT_NE(code, plate->placements.end());
    ASSERT_FALSE(bare(code->text.text).empty());
    for (const auto& pl : pics->placements) {
      if (pl.firstFrame <= c.hint && c.hint <= pl.lastFrame) {
        EXPECT_NE(bare(pl.text.text), bare(code->text.text)) << "hint " << c.hint << " gives the code";
      }
    }
    const auto words = pkg->captions.find("HintWord" + std::to_string(c.hint));
    ASSERT_NE(words, pkg->captions.end());
    EXPECT_EQ(words->second.texts.at("english"), c.english);
  }
  // Under each code, where its lock stands: Room 3's own moon panel "in this room", not "Room 3",
  // which read on Room 3's wall as a way that was broken; the wardrobe's lock in Room 2.
  auto places = [&](const char* plate, const std::string& sym) {
    return std::ranges::any_of(pkg->symbol(plate)->placements,
                               [&](const auto& pl) { return pl.symbol == sym; });
  };
  EXPECT_TRUE(places("WallCode14", "HereWords"));
  EXPECT_FALSE(places("WallCode14", "WordRoom3"));
  EXPECT_TRUE(places("WallCode27", "WordRoom2"));
  // The wardrobe's plate is the one Room 3's wall shows.
  const auto row = std::ranges::find_if(lockRows(), [](const auto& l) { return l.n == 27; });
  ASSERT_NE(row, lockRows().end());
  const auto* plate = pkg->symbol("WallCode27");
  EXPECT_TRUE(std::ranges::any_of(plate->placements, [&](const auto& pl) {
    return bare(pl.text.text) == bare(testsupport::spaced(row->lock.ansarr));
  }));
}

// A lock's code that a paper, a set or an opened place shows stands on a plate of its own that
// names, under it, the room of the lock it opens, unless it is read in that very room: Room 2's
// paper showed Room 4's sun lock's code alone, and nothing said where it went.
TEST(Level21Data, ACodeShownAwayFromItsLockNamesItsLocksRoom) {
  const auto pkg = testsupport::levelPackage("level21/Cryptwork21.pkg");
  ASSERT_TRUE(pkg);
  Agamecontainer21 controller;
  const testsupport::ClueRooms rooms(controller);
  auto bare = [](std::string t) {
    std::erase_if(t, [](unsigned char c) { return std::isspace(c) || c == 0xC2 || c == 0xB7; });
    return t;
  };
  std::string faults;
  int shown = 0;
  for (const auto& [name, sym] : pkg->symbols) {
    const bool paper = name.rfind("Paper", 0) == 0, opened = name.rfind("Puz", 0) == 0;
    if ((!paper && !opened) || name.ends_with("Copy")) continue;
    // Where an opened place shows a code: the room of that place; a paper is read wherever it is carried.
    const int readIn = opened ? rooms.ofView("zoom" + name.substr(3)) : 0;
    auto names = [&](int room) {
      return std::ranges::any_of(sym.placements, [&](const auto& pl) { return pl.name == "lockroom"; }) &&
             std::ranges::any_of(sym.placements, [&](const auto& pl) {
               return pl.symbol == "WordRoom" + std::to_string(room);
             });
    };
    for (const auto& pl : sym.placements) {
      if (pl.name != "clue") continue;
      // The locks with that code (two of the level's share one): the plate holds for one of them.
      bool lockCode = false, held = false;
      for (const auto& l : lockRows()) {
        if (bare(testsupport::spaced(l.lock.ansarr)) != bare(pl.text.text)) continue;
        lockCode = true;
        const int room = rooms.ofView("zoom" + std::to_string(l.n));
        held = held || room == readIn || names(room);
      }
      shown += lockCode;
      if (lockCode && !held)
        faults += name + " shows the code " + pl.text.text + " and not its lock's room\n";
    }
  }
  EXPECT_GT(shown, 3);
  EXPECT_EQ(faults, "");
}

// The green tiles of Room 1's set, of Room 4's and of Room 6's and 7's are drawn apart in the bag,
// each set's with a mark of its own: alike, a player holding three of two sets took the Room 4
// set's count of two for a fault. Room 6's two scrolls alike, the one that wakes Room 4's tile board
// was taken for the one already read, the goal of Room 6's.
TEST(Level21Data, LikePiecesOfTwoSetsAreDrawnApart) {
  const auto pkg = testsupport::levelPackage("level21/Cryptwork21.pkg");
  ASSERT_TRUE(pkg);
  const auto* item = pkg->symbol("Item");
  ASSERT_TRUE(item);
  auto drawn = [&](int frame) {
    std::vector<std::pair<std::string, platform::ShapeDef>> out;
    for (const auto& pl : item->placements)
      if (pl.firstFrame <= frame && frame <= pl.lastFrame) out.emplace_back(pl.symbol, pl.shape);
    return out;
  };
  // One piece of each set: Room 1's (item 3), Room 4's (21), Room 6's and 7's (36); the scrolls 34
  // and 35.
  for (auto [a, b] : {std::pair{3, 21}, std::pair{3, 36}, std::pair{21, 36}, std::pair{34, 35}}) {
    ASSERT_FALSE(drawn(a).empty());
    EXPECT_NE(drawn(a), drawn(b)) << "items " << a << " and " << b << " look alike";
  }
}

// The pedestal's lock waits for the lever set and pulled as well as for its two halves seen: its
// sign names the lever, drawn beside it, and the room it is pulled in, not only the halves' rooms.
TEST(Level21Data, ThePedestalsSignNamesTheLeverItWaitsFor) {
  const auto pkg = testsupport::levelPackage("level21/Cryptwork21.pkg");
  ASSERT_TRUE(pkg);
  const auto sym = testsupport::symbolOnLabel(*pkg, "Level21", "zoom40", "puzz40_unarmed");
  const auto words = pkg->captions.find(sym);
  ASSERT_NE(words, pkg->captions.end()) << "no words for the sign " << sym;
  const std::string english = words->second.texts.at("english");
  EXPECT_NE(english.find("set this item in Room 4 and press it"), std::string::npos) << english;
  const auto* sign = pkg->symbol(sym);
  ASSERT_TRUE(sign);
  const auto lever = [](const auto& pl) { return pl.symbol == "Slot" && pl.startFrame == 31; };
  EXPECT_TRUE(std::ranges::any_of(sign->placements, lever)) << sym << " does not draw the lever";
}

// The lines of each frame of the level timeline, by label, as the package writes them.
std::map<std::string, std::vector<std::string>> timelineFrames() {
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/packages/level21/Cryptwork21.pkg");
  std::map<std::string, std::vector<std::string>> frames;
  std::string line, label;
  while (std::getline(in, line)) {
    if (line.rfind("symbol ", 0) == 0) label.clear();
    if (line.rfind("  frame ", 0) == 0) label = line.substr(8);
    else if (!label.empty()) frames[label].push_back(line);
  }
  return frames;
}

// A code split among the clue views of two rooms: each share stands with where its lock is (its
// room, or this room) and the rooms holding the rest, so "57--" in Room 5 and "--31" in Room 6
// read as halves of one lock's code.
TEST(Level21Data, EachShareOfASplitCodeNamesItsLocksRoomAndTheRoomsOfTheRest) {
  Agamecontainer21 controller;
  const testsupport::ClueRooms rooms(controller);
  const auto frames = timelineFrames();
  auto has = [](const std::vector<std::string>& lines, const std::string& part) {
    return std::ranges::any_of(lines, [&](const auto& l) { return l.find(part) != std::string::npos; });
  };
  int shares = 0;
  for (const auto& [clip, p] : controller.arms().puzzles.rows()) {
    const std::string& clue = engine::arms::armingClue(p);
    if (clue.empty()) continue;
    // The close-ups setting the clue that show a share of its code (a view showing it whole, as
    // zoom38 and zoom39 do lock 40's, gives none).
    std::vector<std::string> setters;
    for (const auto& [label, row] : controller.views().rows())
      if (label.rfind("zoom", 0) == 0 && std::ranges::any_of(row.sets, [&](const auto& f) { return f.flag == clue; }) &&
          frames.count(label) && has(frames.at(label), " shows=\""))
        setters.push_back(label);
    if (setters.size() < 2) continue;
    const int lockRoom = rooms.ofView(p.view);
    for (const auto& view : setters) {
      SCOPED_TRACE(view + " of " + clip);
      ++shares;
      const auto& lines = frames.at(view);
      ASSERT_TRUE(has(lines, "text clue "));
      const int here = rooms.ofView(view);
      EXPECT_TRUE(has(lines, "shape lockroom "));
      EXPECT_TRUE(has(lines, lockRoom == here ? "place _ HereWords " : "place _ WordRoom" + std::to_string(lockRoom) + " "));
      std::set<int> rest;
      for (const auto& other : setters)
        if (other != view && rooms.ofView(other) != here) rest.insert(rooms.ofView(other));
      EXPECT_EQ(std::ranges::count_if(lines, [](const auto& l) { return l.find("shape restroom ") != std::string::npos; }),
                std::ptrdiff_t(rest.size()));
      for (int r : rest) EXPECT_TRUE(has(lines, "place _ WordRoom" + std::to_string(r) + " ")) << r;
    }
  }
  EXPECT_GE(shares, 4);  // locks 43 and 49, two shares each
}

// The places an item goes in Room 1 (the key's knocker) and Room 4 (the lever's socket) are lit
// while they wait, a glowing rim round the hollow, and lit no more once it is filled: dark and
// with the item faint in them, they read as carving.
TEST(Level21Data, AnItemsPlaceIsLitWhileItWaits) {
  const auto pkg = testsupport::levelPackage("level21/Cryptwork21.pkg");
  ASSERT_TRUE(pkg);
  for (const char* clip : {"Puz11", "Puz37", "Puz27", "Puz17"}) {
    SCOPED_TRACE(clip);
    const auto* sym = pkg->symbol(clip);
    ASSERT_TRUE(sym);
    const auto rim = std::ranges::find_if(sym->placements, [](const auto& pl) {
      return pl.kind == platform::PlacementDef::Kind::Shape && !pl.glows.empty();
    });
    ASSERT_NE(rim, sym->placements.end()) << "no lit rim";
    EXPECT_EQ(rim->firstFrame, 1);
    EXPECT_EQ(rim->lastFrame, 1);  // the item laid in from frame 2 on
  }
}

// The rooms are named in the order a player meets them, so that every way on reads as the next
// room: Room 7's diamonds lead into the trap's hall, the trap on to main10, and main8 opens from
// there last. Named by their scenes, the player stepped from Room 7 into Room 9.
TEST(Level21Data, TheRoomsAreNamedInTheOrderAPlayerMeetsThem) {
  Agamecontainer21 controller;
  auto room = [&](const std::string& scene) { return testsupport::shownRoom(controller, std::stoi(scene.substr(4))); };
  auto spec = levelSpec();
  const std::string trapHall = spec.puzzles.at("puzz60").finish.to;
  ASSERT_EQ(trapHall, "main9");
  struct Move {
    std::string from, to;
  };
  for (const Move& m : {Move{sceneOf("zoom60"), trapHall}, Move{trapHall, "main10"}, Move{"main10", "main8"}}) {
    EXPECT_EQ(room(m.to), room(m.from) + 1) << m.from << " to " << m.to;
  }
  std::set<int> numbers;
  for (int s = 1; s <= 10; ++s) numbers.insert(testsupport::shownRoom(controller, s));
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The art follows: main10's way to main8 is worded with main8's number.
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/packages/level21/Cryptwork21.pkg");
  std::string line, way;
  while (std::getline(in, line))
    if (line.find("place main8_to WayPlate_WordRoom") != std::string::npos) way = line;
  EXPECT_NE(way.find("WordRoom" + std::to_string(room("main8")) + "_"), std::string::npos) << way;
}

}  // namespace
}  // namespace level21test

namespace level21test {
namespace {

// The carriage's way, best first on its model: the moves so far plus three times the slots still
// wrong, ties to the fewer moves, then to the earlier found (the way the walkthrough plays).
std::string searchCarriage() {
  // A state packed in 52 bits: three a face, then the stop and the turn.
  auto key = [](const Carriage& c) {
    uint64_t k = 0;
    for (int f : c.faces) k = k << 3 | uint64_t(f);
    return k << 4 | uint64_t(c.stop) << 1 | uint64_t(c.turned);
  };
  auto wrong = [](const Carriage& c) {
    int n = 0;
    for (int k = 0; k < 7; ++k) n += (c.faces[size_t(k)] != k + 1) + (c.faces[size_t(k + 7)] != k + 1);
    return n;
  };
  struct Node {
    int f, g;
    long order;
    Carriage c;
    bool operator>(const Node& o) const { return std::tie(f, g, order) > std::tie(o.f, o.g, o.order); }
  };
  std::priority_queue<Node, std::vector<Node>, std::greater<>> open;
  std::unordered_map<uint64_t, std::pair<uint64_t, char>> parent;
  std::unordered_map<uint64_t, int> best;
  long order = 0;
  const Carriage start = Carriage::start();
  open.push({3 * wrong(start), 0, order++, start});
  best[key(start)] = 0;
  for (int expanded = 0; !open.empty() && expanded < 2'000'000; ++expanded) {
    Node n = open.top();
    open.pop();
    if (n.c.solved()) {
      std::string way;
      for (uint64_t s = key(n.c); s != key(start);) {
        const auto& [from, m] = parent.at(s);
        way.insert(way.begin(), m);
        s = from;
      }
      return way;
    }
    for (char m : {'l', 'r', 't', 'x'}) {
      Carriage next = n.c;
      if (!next.move(m)) continue;
      const uint64_t k = key(next);
      auto it = best.find(k);
      if (it != best.end() && it->second <= n.g + 1) continue;
      best[k] = n.g + 1;
      parent[k] = {key(n.c), m};
      open.push({n.g + 1 + 3 * wrong(next), n.g + 1, order++, next});
    }
  }
  return "";
}

// The moves of the walkthrough's include: l1, l2, rot and scorp as l, r, t and x.
std::string includedWay() {
  std::ifstream in(std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs/level21/puzz83.solution.walk");
  std::string line, way;
  const std::map<std::string, char> moves = {{"l1", 'l'}, {"l2", 'r'}, {"rot", 't'}, {"scorp", 'x'}};
  while (std::getline(in, line)) {
    const auto dot = line.rfind("puzz83.");
    if (line.rfind("tap ", 0) == 0 && dot != std::string::npos) way += moves.at(line.substr(dot + 7));
  }
  return way;
}

TEST(Level21Data, TheCarriagePlaysTheWaySearchedOnItsModel) {
  const std::string way = includedWay();
  Carriage c = Carriage::start();
  for (char m : way) ASSERT_TRUE(c.move(m)) << m;
  EXPECT_TRUE(c.solved());
  EXPECT_EQ(searchCarriage(), way);
}

}  // namespace
}  // namespace level21test
