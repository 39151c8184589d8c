// Level 25's tables: every item kind is used by one rule or read in its item view and handed out
// by one clip, every flag the description names is a key of the level's record, the routers, skip
// panels and gates of the five skippable puzzles lead into each other, the boards take the moves
// their puzzles need and refuse what the level refuses, and the ways between views are its own.
#include "levels/level25/level25_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "engine/puzzles/sliding_tiles.h"
#include "levels/level25/agamecontainer25.h"
#include "levels/level_names.h"
#include "platform/package/package_reader.h"
#include "solve_board/solver.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/record_families.h"

namespace level25test {
namespace {

using namespace levels::level25;

TEST(Level25Data, EveryItemKindIsUsedOnceByADropOrReadInItsItemView) {
  const auto spec = levelSpec();
  std::map<int, int> dragged, examined;
  for (const auto& d : spec.drops)
    for (int item : d.items) ++dragged[item];
  for (const auto& s : spec.sockets)
    for (const auto& k : s.sockets)
      for (int item : k.items) ++dragged[item];
  for (const auto& e : spec.examine) ++examined[e.item];
  EXPECT_EQ(dragged.size(), 42u);
  EXPECT_EQ(examined.size(), 11u);
  for (int item = 1; item <= ITEM_COUNT; ++item) {
    EXPECT_EQ(dragged[item] + examined[item], 1) << "item " << item;
    EXPECT_FALSE(strInventoryObject()[size_t(item)].empty()) << "item " << item;
  }
  EXPECT_EQ(strInventoryObject()[GEM], "Gemstone");
  EXPECT_EQ(dragged[GEM], 1);
}

TEST(Level25Data, EveryItemButTheGemIsHandedOutByOneClipOrLiesInOneView) {
  const auto spec = levelSpec();
  std::map<int, std::vector<std::string>> givers;
  for (const auto& [clip, p] : spec.puzzles)
    for (int item : p.rewards) givers[item].push_back(clip);
  for (const auto& [clip, g] : spec.gates)
    for (int item : g.rewards) givers[item].push_back(clip);
  for (const auto& r : spec.views)
    for (const auto& p : r.pickUps) givers[p.item].push_back(r.label);
  EXPECT_TRUE(givers[GEM].empty());
  for (int item = 2; item <= ITEM_COUNT; ++item) {
    ASSERT_EQ(givers[item].size(), 1u) << "item " << item;
  }
  // The clue paper of zoom1 lies there as obj1 and is saved under its name.
  for (const auto& r : spec.views)
    for (const auto& p : r.pickUps)
      if (p.item == 53) {
        EXPECT_EQ(r.label, "zoom1");
        EXPECT_EQ(p.flag, "obj1_taken");
      }
}

// Room 5's way back to room 4 closes for good once the symbol of zoom36 is taken (the hidden
// button `main4`). That strands no one: nothing found in rooms 5 and on is put in rooms 1 to 4,
// and of what rooms 1 to 4 hand out only zoom36's four symbols are put further on, which are all
// in before zoom36 hands out the symbol that closes the way.
TEST(Level25Data, RoomFivesWayBackClosesOnlyOnceNothingBehindItIsStillNeeded) {
  const auto spec = levelSpec();
  auto room = [](const std::string& view) {
    const std::string scene = view.rfind("main", 0) == 0 ? view : sceneOf(view);
    return scene.empty() ? 0 : std::stoi(scene.substr(4));
  };
  std::map<int, int> foundIn, putIn;
  for (const auto& [clip, p] : spec.puzzles)
    for (int item : p.rewards) foundIn[item] = room(p.view);
  for (const auto& [clip, g] : spec.gates)
    for (int item : g.rewards) foundIn[item] = room(g.view);
  for (const auto& r : spec.views)
    for (const auto& p : r.pickUps) foundIn[p.item] = room(r.label);
  for (const auto& d : spec.drops)
    for (int item : d.items) putIn[item] = room(d.view);
  std::set<int> carriedOn;
  for (const auto& s : spec.sockets)
    for (const auto& k : s.sockets)
      for (int item : k.items) putIn[item] = room(s.view);
  for (const auto& [item, to] : putIn) {
    if (item == GEM) continue;  // in the bag from the start
    ASSERT_GT(foundIn[item], 0) << "item " << item;
    ASSERT_GT(to, 0) << "item " << item;
    EXPECT_FALSE(foundIn[item] >= 5 && to <= 4) << "item " << item << " is found past the way back";
    if (foundIn[item] <= 4 && to >= 5) carriedOn.insert(item);
  }
  std::set<int> zoom36;
  for (const auto& s : spec.sockets)
    if (s.view == "zoom36")
      for (const auto& k : s.sockets) zoom36.insert(k.items.begin(), k.items.end());
  EXPECT_EQ(carriedOn, zoom36);
  const auto& gives = spec.puzzles.at("puz36");
  EXPECT_EQ(gives.solved, "puzzlesolved36") << "handed out once every socket is filled";
  EXPECT_EQ(gives.rewards, std::vector<int>{33});
}

TEST(Level25Data, EveryFlagTheDescriptionNamesIsAKeyOfTheRecord) {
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
    EXPECT_TRUE(isKey(p.solved) && isKey(p.clickOpen)) << clip;
    if (p.lock) {
      EXPECT_TRUE(isKey(p.lock->vstr) && isKey(p.lock->cluestr)) << clip;
    }
    if (p.taps) {
      EXPECT_TRUE(isKey(p.taps->solved) && isKey(p.taps->clue)) << clip;
    }
    for (const auto& st : p.stages) EXPECT_TRUE(isKey(st.clickKey)) << clip;
    EXPECT_TRUE(isKey(p.finish.sets)) << clip;
  }
  for (const auto& [clip, g] : spec.gates) EXPECT_TRUE(isKey(g.gate) && isKey(g.solved)) << clip;
  for (const auto& p : spec.skippables) EXPECT_TRUE(isKey(p.solved)) << p.view;
  for (const auto& r : spec.views) {
    for (const auto& p : r.pickUps) EXPECT_TRUE(isKey(p.flag)) << r.label << " " << p.path;
    for (const auto& s : r.sets) EXPECT_TRUE(isKey(s.flag)) << r.label << " " << s.flag;
  }
  // The keys the level leaves unused stay out of its record.
  for (const char* unused : {"puzzlesolved1", "puzzlesolved64", "i17_hit", "obj53_taken", "a_hit4", "new_var6", "p61"})
    EXPECT_FALSE(isKey(unused)) << unused;
}

TEST(Level25Data, EachSkippablePuzzleLeavesThroughItsRouterToItsGate) {
  const auto spec = levelSpec();
  ASSERT_EQ(spec.skippables.size(), 5u);
  for (const auto& p : spec.skippables) {
    SCOPED_TRACE(p.view);
    // Solve, skip and back all lead to the router.
    EXPECT_EQ(spec.nav.fixedBack.at(p.view), p.destination);
    const engine::ViewRow* router = nullptr;
    for (const auto& r : spec.views)
      if (r.label == p.destination) router = &r;
    ASSERT_NE(router, nullptr);
    ASSERT_EQ(router->relays.size(), 2u);
    EXPECT_EQ(router->relays[0].when, p.solved);
    EXPECT_EQ(router->relays[1].when, "");
    EXPECT_EQ(router->relays[1].to, router->back);
    // The router's gate sends the player to this very puzzle while it is unsolved.
    const std::string gate = router->relays[0].to;
    const engine::arms::GateZoom* g = nullptr;
    for (const auto& [clip, row] : spec.gates)
      if (row.view == gate) g = &row;
    ASSERT_NE(g, nullptr) << gate;
    EXPECT_EQ(g->puzzle, p.view);
    EXPECT_EQ(g->solved, p.solved);
    // The gate stands on the scene the router falls back to.
    EXPECT_EQ(sceneOf(gate), router->back);
  }
  EXPECT_EQ(spec.skippables.size(), routers().size());
}

namespace pz = engine::puzzles;

TEST(Level25Data, TheNodeBoardAndTheTilesTakeTheirKnownCounts) {
  auto nodes = nodeBoard66();
  EXPECT_EQ(pz::solve(pz::TokenBoard(nodes.start, nodes.goal, nodes.links, nodes.emptyFrame, nodeOptions66())).moves(), 34);
  auto tiles = tileBoard68();
  EXPECT_EQ(pz::solve(pz::SlidingTiles(tiles.start, tiles.goal, tiles.links, tiles.emptyFrame)).moves(), 36);
}

TEST(Level25Data, TheBeetlePushesOneBoxOntoFloorAndNoMore) {
  // Directions 0..3: up, right, down, left; the beetle starts on cell 44 (row 6, column 4).
  auto board = makeBoxBoard67();
  struct Case {
    const char* what;
    pz::Frames frames;
    int direction;
    pz::Frames after;
  };
  auto at = [](std::initializer_list<std::pair<int, int>> cells) {
    pz::Frames f(48, 2);
    for (auto [c, frame] : cells) f[size_t(c - 1)] = frame;
    return f;
  };
  const Case cases[] = {
      {"a step onto floor", at({{44, 3}}), 0, at({{36, 3}})},
      {"a push of one box", at({{44, 3}, {36, 1}}), 0, at({{36, 3}, {28, 1}})},
      {"two boxes in a row stop it", at({{44, 3}, {36, 1}, {28, 1}}), 0, at({{44, 3}, {36, 1}, {28, 1}})},
      {"a box against the edge stays", at({{44, 3}, {45, 1}, {46, 2}}), 1, at({{45, 3}, {46, 1}})},
      {"the board's edge stops the beetle", at({{48, 3}}), 1, at({{48, 3}})},
      {"a box at the edge cannot go on", at({{47, 3}, {48, 1}}), 1, at({{47, 3}, {48, 1}})},
  };
  for (const auto& c : cases) {
    board.setFrames(c.frames);
    board.press(c.direction);
    EXPECT_EQ(board.frames(), c.after) << c.what;
  }
}

TEST(Level25Data, TheCloseUpsBoxesMoveOnlyOnceTheBeetleIsPressed) {
  // Buttons 1..4 the directions up, right, down, left; 5 the beetle. From cell 44 up, up, right
  // pushes the box of cell 29 onto cell 30; the beetle's cell shows floor.
  struct Case {
    const char* what;
    std::vector<int> presses;
    bool pushed;
    int moves;
  };
  const Case cases[] = {
      {"directions before the beetle do nothing", {1, 1, 2}, false, 0},
      {"the beetle pressed first", {BOX_BUG_BUTTON, 1, 1, 2}, true, 3},
      {"pressed between the moves as well", {BOX_BUG_BUTTON, 1, BOX_BUG_BUTTON, 1, 2}, true, 3},
      {"a refused press takes nothing away", {BOX_BUG_BUTTON, 3, 1, 1, 2}, true, 3},
  };
  for (const auto& c : cases) {
    pz::StateBoard<Boxes67> board(boxShape67());
    for (int k : c.presses) pressBoxes67(board, k);
    EXPECT_EQ(board.frame(29), c.pushed ? 2 : 1) << c.what;
    EXPECT_EQ(board.frame(30), c.pushed ? 1 : 2) << c.what;
    EXPECT_EQ(board.moves(), c.moves) << c.what;
    for (int cell = 1; cell <= board.places(); ++cell)
      EXPECT_NE(board.frame(cell), BOX_BEETLE_FRAME) << c.what;
    // A new board (a reset, an entry) waits for the beetle again.
    board.reset();
    EXPECT_EQ(pressBoxes67(board, 1), pz::Pressed::Nothing) << c.what;
  }
}

TEST(Level25Data, TheExitSlideMovesOnlyInTheWindowsOfItsOccupiedTimedCells) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> pieces;  // {cell, piece}
    int to, chFrame;
    bool allowed;
  };
  const Case cases[] = {
      {"no timed cell held: a free move", {{5, 2}}, 4, 1, true},
      {"onto a piece: never", {{5, 2}, {4, 3}}, 4, 5, false},
      {"cell 8 held, its window open", {{8, 1}}, 9, 5, true},
      {"cell 8 held, its window shut", {{8, 1}}, 9, 9, false},
      {"cells 11 and 17 held, both open", {{11, 1}, {17, 2}}, 12, 31, true},
      {"cells 11 and 17 held, 17's open", {{11, 1}, {17, 2}}, 12, 35, true},
      {"cells 11 and 17 held, none open", {{11, 1}, {17, 2}}, 12, 26, false},
      {"no cell beyond the exit", {{22, 1}}, 0, 36, false},
  };
  for (const auto& c : cases) {
    pz::Frames f(22, 4);
    for (auto [cell, piece] : c.pieces) f[size_t(cell - 1)] = piece;
    auto board = makeExitBoard69(nullptr);
    board.setFrames(f);
    EXPECT_EQ(exitMoveAllowed(board, c.to, c.chFrame), c.allowed) << c.what;
  }
  // A refused press starts the track afresh, the selection kept; the exit's way out does nothing.
  {
    int refusals = 0;
    auto track = makeExitBoard69([] { return 9; }, [&refusals](Refusal) { ++refusals; });
    pz::Frames f(22, 4);
    f[7] = 1;  // the main piece on cell 8, its window (2..8) shut
    track.setFrames(f);
    track.pick(8);
    EXPECT_FALSE(track.press(1));
    EXPECT_EQ(track.frames(), track.start());
    EXPECT_EQ(track.picked(), 8);
    EXPECT_EQ(refusals, 1);
    pz::Frames out(22, 4);
    out[21] = 1;
    track.setFrames(out);
    track.pick(22);
    EXPECT_FALSE(track.press(3));
    EXPECT_EQ(track.frames(), out);
    EXPECT_EQ(refusals, 1);
  }
  // The second and third pieces leave through the exit; the main piece arriving there solves it.
  auto board = makeExitBoard69(nullptr);
  pz::Frames f(22, 4);
  f[20] = 3;
  board.setFrames(f);
  board.pick(21);
  EXPECT_TRUE(board.press(0));
  EXPECT_EQ(board.frame(22), 4);
  f[20] = 1;
  board.setFrames(f);
  board.pick(21);
  board.press(0);
  EXPECT_TRUE(board.solved());
}

TEST(Level25Data, ARefusedPressOfTheExitSlideSaysWhetherTheTrackGoesThatWay) {
  // The track turns at cell 11 (on to 12 rightwards, back to 10 leftwards): the cell drawn under it
  // is cell 18, which it does not reach. A press that way is refused for the way, in a window or not.
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> pieces;  // {cell, piece}
    int picked, direction, chFrame;
    Refusal why;
  };
  const Case cases[] = {
      {"down from cell 11 in its window: no track that way", {{11, 1}}, 11, 2, 29, Refusal::NoWay},
      {"down from cell 11 out of its window", {{11, 1}}, 11, 2, 20, Refusal::NoWay},
      {"onto a piece in a window", {{8, 1}, {9, 2}}, 8, 1, 5, Refusal::Blocked},
      {"onto a piece, no orange cell held", {{2, 1}, {3, 2}}, 2, 0, 0, Refusal::Blocked},
      {"along the track out of every window", {{11, 1}}, 11, 1, 26, Refusal::NotNow},
      {"along the track, 8's window shut", {{8, 1}}, 8, 1, 9, Refusal::NotNow},
  };
  // Directions as the buttons n1..n4 number them less one: 0 up, 1 right, 2 down, 3 left.
  for (const auto& c : cases) {
    std::vector<Refusal> said;
    auto track = makeExitBoard69([&c] { return c.chFrame; }, [&said](Refusal why) { said.push_back(why); });
    pz::Frames f(22, 4);
    for (auto [cell, piece] : c.pieces) f[size_t(cell - 1)] = piece;
    track.setFrames(f);
    track.pick(c.picked);
    EXPECT_FALSE(track.press(c.direction)) << c.what;
    EXPECT_EQ(track.frames(), track.start()) << c.what;
    ASSERT_EQ(said.size(), 1u) << c.what;
    EXPECT_EQ(said[0], c.why) << c.what;
  }
  // A press the window lets through is no refusal at all.
  std::vector<Refusal> said;
  auto track = makeExitBoard69([] { return 30; }, [&said](Refusal why) { said.push_back(why); });
  pz::Frames f(22, 4);
  f[10] = 1;
  track.setFrames(f);
  track.pick(11);
  EXPECT_TRUE(track.press(1));
  EXPECT_EQ(track.frame(12), 1);
  EXPECT_TRUE(said.empty());
}

TEST(Level25Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level25/Cryptwork25.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  Agamecontainer25 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) {
    for (const auto& row : viewRows())
      if (row.label == view) return row.back;
    return std::string();
  };
  // By code: the boards to their routers, the routers to their gates or scenes, the gates to their
  // boards, the close-ups that lead on, the doors and passages, the finale and the final view.
  level.code = {{"zoom4", "main1"},   {"main1", "main2", true}, {"zoom62", "main4"}, {"zoom63", "main4"},
                {"main4", "main5", true}, {"zoom64", "main8"}, {"zoom48", "main8"}, {"main8", "main9", true},
                {"main9", "main7"},   {"zoom61", "main10"},  {"main10", "zoom75", true},
                {"zoom75", "cong", true}};
  for (int z : {56, 57, 58, 59, 60}) level.code.push_back({levels::zoom(z), "main7"});
  for (const Router& r : routers()) {
    level.code.push_back({levels::zoom(r.puzzle), levels::zoom(r.z)});
    level.code.push_back({levels::zoom(r.z), levels::zoom(r.gate)});
    level.code.push_back({levels::zoom(r.z), levels::n("main", r.scene)});
    level.code.push_back({levels::zoom(r.gate), levels::zoom(r.puzzle)});
  }
  // The ways on and back, the open doors' ways through, the gates' and boards' hot-spots.
  std::vector<testsupport::NavEdge> edges = {
      {"main1", "main2", "d1", 12},  {"main2", "main1"}, {"main2", "main3"}, {"main3", "main2"},
      {"main3", "main6"},            {"main6", "main3"}, {"main4", "main2"}, {"main4", "main5", "d2", 12},
      {"main5", "main4", "", 0, "*"}, {"main8", "main5"}, {"main8", "main9", "m8", 12}, {"main9", "main8"},
      {"main9", "main7", "mn9", 12}, {"main7", "main9"}, {"main4", "zoom31", "puz31", 0, "*"},
      {"main5", "zoom50", "puz50", 0, "*"}, {"main1", "zoom65", "", 0, "*"}, {"main3", "zoom66", "", 0, "*"},
      {"main8", "zoom68", "", 0, "*"}};
  for (const auto& row : viewRows()) {
    if (row.back.empty() || row.kind != engine::ViewKind::Zoom) continue;
    edges.push_back({row.back, row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
  for (const Router& r : routers()) edges.push_back({levels::zoom(r.puzzle), levels::zoom(r.z)});
  std::string issues;
  for (const auto& i : testsupport::lintNavigation(level, edges)) issues += i + "\n";
  EXPECT_EQ(issues, "");
}

}  // namespace
}  // namespace level25test

namespace level25test {
namespace {

// Room 1's four-wheel locks (three like chests) were met with nothing that said where their codes
// lie, and a code once found did not say which lock it opens. Each lock's close-up says in words
// where its code lies, the lock bears a sign of its own there, and the code is drawn with the sign
// of the lock it opens; the door zoom4's lock opens bears that lock's sign.
TEST(Level25Data, RoomOnesLocksSayWhereTheirCodesLieTheCodesShowTheirLockAndTheDoorItsLock) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level25/Cryptwork25.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto& pkg = *r.package;
  const std::string timeline = "Level25";  // the level's timeline of scenes and close-ups
  const auto* root = pkg.symbol(timeline);
  ASSERT_TRUE(root);
  struct Lock {
    int zoom;
    const char* object;  // the sign the room and the close-up draw on it
    const char* code;    // as its clue shows it
  };
  for (const Lock& lock :
       {Lock{3, "LockSign3", "4 3 5 2"}, Lock{4, "LockSign4", "2 5 7 6"}, Lock{9, "LockSign9", "3 5 4 2"}}) {
    SCOPED_TRACE(levels::zoom(lock.zoom));
    const auto at = root->labels.find(levels::zoom(lock.zoom));
    ASSERT_NE(at, root->labels.end());
    bool object = false, words = false;
    for (const auto& p : root->placements) {
      if (p.firstFrame > at->second || p.lastFrame < at->second ||
          p.kind != platform::PlacementDef::Kind::Symbol)
        continue;
      object |= p.symbol == lock.object;
      const auto* sym = pkg.symbol(p.symbol);
      const auto* caption = pkg.caption(timeline, p.name, p.symbol);
      if (sym && caption && std::count(sym->tags.begin(), sym->tags.end(), "Word"))
        words |= caption->texts.size() == 17 && !caption->texts.at("english").empty();
    }
    EXPECT_TRUE(object) << "the close-up draws its lock's sign " << lock.object;
    EXPECT_TRUE(words) << "no words on the close-up say where its code lies";
    // Every clip that draws the code draws the lock's picture on the same frames.
    int clues = 0;
    for (const auto& [name, sym] : pkg.symbols)
      for (const auto& text : sym.placements) {
        if (text.kind != platform::PlacementDef::Kind::Text || text.text.text != lock.code) continue;
        ++clues;
        const bool marked = std::any_of(sym.placements.begin(), sym.placements.end(), [&](const auto& p) {
          return p.symbol == lock.object && p.firstFrame <= text.firstFrame && p.lastFrame >= text.lastFrame;
        });
        EXPECT_TRUE(marked) << name << " shows the code without its lock's sign";
      }
    EXPECT_GT(clues, 0) << "no clip shows the code";
  }
  // Room 1's door opens once zoom4's lock has: shut, it bears that lock's sign.
  const auto* door = pkg.symbol("Door1");
  ASSERT_TRUE(door);
  EXPECT_TRUE(std::any_of(door->placements.begin(), door->placements.end(), [&](const auto& p) {
    return p.symbol == "LockSign4" && p.firstFrame == 1 && p.lastFrame == door->totalFrames - 1;
  })) << "the shut door does not show what it waits for";
  // The three signs are three: a code's sign names one lock.
  std::set<std::vector<std::pair<uint32_t, size_t>>> looks;  // each sign's shapes: colour, corners
  for (const char* sign : {"LockSign3", "LockSign4", "LockSign9"}) {
    const auto* sym = pkg.symbol(sign);
    ASSERT_TRUE(sym) << sign;
    std::vector<std::pair<uint32_t, size_t>> shapes;
    for (const auto& p : sym->placements) shapes.emplace_back(p.shape.fill, p.shape.points.size());
    ASSERT_FALSE(shapes.empty()) << sign << " draws nothing";
    looks.insert(shapes);
  }
  EXPECT_EQ(looks.size(), 3u) << "two of room 1's locks bear the same sign";
}

// The block of room 1 takes item 9, the Symbol the painting gives, and turns away the Symbols the
// painting takes (2, 5, 8), which share its icon: item 9 must look apart from them in the bag, and
// the block's hollow must show what it waits for before it is filled.
TEST(Level25Data, TheBlocksSymbolLooksApartFromThePaintingsAndItsHollowShowsIt) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level25/Cryptwork25.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  auto drawnOn = [](const platform::SymbolDef& sym, int f) {
    std::vector<std::tuple<int, std::string, platform::ShapeDef>> out;
    for (const auto& p : sym.placements)
      if (p.firstFrame <= f && f <= p.lastFrame) out.emplace_back(int(p.kind), p.symbol, p.shape);
    return out;
  };
  const auto* item = r.package->symbol("Item");
  ASSERT_TRUE(item);
  for (int other : {2, 5, 8}) EXPECT_NE(drawnOn(*item, 9), drawnOn(*item, other)) << "items 9 and " << other;
  const auto* block = r.package->symbol("Puz2");
  ASSERT_TRUE(block);
  // The colours item 9 draws that item 2 does not: its mark. The empty hollow shows them.
  std::set<uint32_t> mark;
  const auto plain = drawnOn(*item, 2);
  for (const auto& d : drawnOn(*item, 9))
    if (std::find(plain.begin(), plain.end(), d) == plain.end()) mark.insert(std::get<2>(d).fill);
  ASSERT_FALSE(mark.empty());
  const auto hollow = drawnOn(*block, 1);
  EXPECT_TRUE(std::any_of(hollow.begin(), hollow.end(), [&](const auto& d) {
    return std::get<0>(d) == int(platform::PlacementDef::Kind::Shape) && mark.count(std::get<2>(d).fill);
  })) << "the empty hollow shows nothing of the item it takes";
}

// Room 1's hot-spot zoom65 opens the stone disc straight away: drawn as a tablet, it read as a clue
// of its own. Room 3's zoom66 opens the node board so: an empty frame, it bore the board's seal once
// the board was solved, a place the player had done nothing at. Each room draws its board over
// that hot-spot's place.
TEST(Level25Data, TheWaysStraightIntoTheBoardsAreDrawnAsTheirBoards) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level25/Cryptwork25.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto* root = r.package->symbol("Level25");
  ASSERT_TRUE(root);
  const struct {
    const char *scene, *spot, *board;
  } rows[] = {{"main1", "zoom65", "Disc"}, {"main3", "zoom66", "Puz66"}};
  for (const auto& row : rows) {
    const auto at = root->labels.find(row.scene);
    ASSERT_NE(at, root->labels.end());
    const auto on = [&](const auto& p) { return p.firstFrame <= at->second && at->second <= p.lastFrame; };
    const auto spot = std::find_if(root->placements.begin(), root->placements.end(),
                                   [&](const auto& p) { return on(p) && p.name == row.spot; });
    ASSERT_NE(spot, root->placements.end()) << row.scene << " has no hot-spot " << row.spot;
    const auto* place = r.package->symbol(spot->symbol);
    ASSERT_TRUE(place && place->art);
    // The hot-spot's box on the stage (its symbol's face scaled as placed).
    const double x0 = spot->x, y0 = spot->y, x1 = x0 + place->art->w * spot->scaleX,
                 y1 = y0 + place->art->h * spot->scaleY;
    const auto* board = r.package->symbol(row.board);
    ASSERT_TRUE(board && board->art);
    EXPECT_TRUE(std::any_of(root->placements.begin(), root->placements.end(), [&](const auto& p) {
      if (!on(p) || p.symbol != row.board) return false;
      const double w = board->art->w * p.scaleX, h = board->art->h * p.scaleY;
      const double cx = p.x + w / 2, cy = p.y + h / 2;
      // Within the place, and no speck: at least half its shorter side.
      return x0 <= cx && cx <= x1 && y0 <= cy && cy <= y1 && std::min(w, h) >= std::min(x1 - x0, y1 - y0) / 2;
    })) << row.scene << " draws no " << row.board << " over " << row.spot << "'s place";
  }
}

}  // namespace
}  // namespace level25test

namespace level25test {
namespace {

// Room 1's four-wheel locks (three like chests) were met with nothing that said where their codes
// lie, and a code once found did not say which lock it opens. Each lock's close-up says in words
// where its code lies, the lock bears a sign of its own there, and the code is drawn with the sign
// of the lock it opens; the door zoom4's lock opens bears that lock's sign.

}  // namespace
}  // namespace level25test
