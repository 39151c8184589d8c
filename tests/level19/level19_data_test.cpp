// Level 19's tables: the captions as the record spells them, the socket families (the star's
// symbols in any order, each other family's items in their own sockets), every flag the
// description names a key of the level's record, and the ways between views the level's own.
#include "levels/level19/level19_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/puzzles/token_board.h"
#include "levels/level19/agamecontainer19.h"
#include "platform/package/package_reader.h"
#include "solve_board/board_catalog.h"
#include "support/board_includes.h"
#include "support/level_tables.h"
#include "support/nav_lint.h"
#include "support/package_text.h"
#include "support/record_families.h"
#include "support/clue_room.h"

namespace level19test {
namespace {

using namespace levels::level19;

TEST(Level19Data, CaptionsKeepTheirTrailingBlanksAndItem46HasNone) {
  const auto& c = strInventoryObject();
  ASSERT_EQ(c.size(), size_t(ITEM_COUNT + 1));
  const std::pair<int, const char*> rows[] = {{0, ""},           {1, "Symbol "}, {2, "Symbol"}, {9, "Tusk "},
                                              {13, "Clue"},      {38, "Box"},    {43, "Key"},   {45, "Stick"},
                                              {44, "WoodPiece"}, {46, ""}};
  for (auto [frame, caption] : rows) EXPECT_EQ(c[size_t(frame)], caption) << frame;
}

// Which socket a drop fills: the first free one that takes the item (the star takes any of its
// four symbols; the other families only their own item).
std::string socketFor(const engine::SocketTarget& t, int item, const std::vector<std::string>& filled) {
  for (const auto& s : t.sockets) {
    const auto& items = s.items.empty() ? t.items : s.items;
    if (std::find(items.begin(), items.end(), item) == items.end()) continue;
    if (std::find(filled.begin(), filled.end(), s.flag) != filled.end()) continue;
    return s.flag;
  }
  return "";
}

TEST(Level19Data, TheStarTakesItsSymbolsInAnyOrderTheOtherFamiliesTheirOwnItems) {
  const auto targets = socketTargets();
  auto target = [&](const std::string& clip) {
    return *std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return t.target == clip; });
  };
  const auto star = target("puz57");
  std::vector<std::string> filled;
  for (int item : {39, 34, 37, 35}) filled.push_back(socketFor(star, item, filled));
  EXPECT_EQ(filled, (std::vector<std::string>{"star_hit1", "star_hit2", "star_hit3", "star_hit4"}));
  // Symbol 2 goes into round socket 2 and leaves socket 1 free; a ball only into its own socket.
  EXPECT_EQ(socketFor(target("puz4"), 2, {}), "round_hit2");
  EXPECT_EQ(socketFor(target("puz48"), 33, {}), "iron_hit4");
  EXPECT_EQ(socketFor(target("puz48"), 33, {"iron_hit4"}), "");
  EXPECT_EQ(socketFor(target("cp9"), 35, {}), "") << "the Box takes only its three symbols";
  // Each family completes 300 ms after its last socket, with "slide", and locks no input.
  for (const auto& t : targets) {
    EXPECT_EQ(t.delayMs, 300) << t.target;
    EXPECT_EQ(t.sound, "slide") << t.target;
    EXPECT_FALSE(t.lockInput) << t.target;
  }
}

TEST(Level19Data, TheTokenSlideIsAGridOfOrthogonalNeighboursWithItsGoalOnTheDiagonals) {
  const auto l = slideBoard91();
  ASSERT_EQ(l.start.size(), 25u);
  EXPECT_TRUE(engine::puzzles::linksValid(l.links, 25));
  // Rows run one way and back: node n stands at row (n-1)/5, its column mirrored on odd rows.
  auto at = [](int n) {
    const int r = (n - 1) / 5, c = (n - 1) % 5;
    return std::make_pair(r, r % 2 ? 4 - c : c);
  };
  for (int n = 1; n <= 25; ++n)
    for (int m : l.links[size_t(n - 1)]) {
      auto [r1, c1] = at(n);
      auto [r2, c2] = at(m);
      EXPECT_EQ(std::abs(r1 - r2) + std::abs(c1 - c2), 1) << n << "-" << m;
    }
  for (int n = 1; n <= 25; ++n) {
    auto [r, c] = at(n);
    EXPECT_EQ(l.goal[size_t(n - 1)], r == c || r + c == 4 ? 2 : 0) << n;
  }
}

TEST(Level19Data, TheBoardsIncludesSolveThemInTheirCounts) {
  using testsupport::replayInclude;
  EXPECT_EQ(replayInclude("level19.puz92"), std::make_pair(FEWEST_92, true));
  EXPECT_EQ(replayInclude("level19.puz95"), std::make_pair(FEWEST_95, true));
  // The arrow board from its start in the ten moves the close-up's board allows at the fewest.
  EXPECT_EQ(replayInclude("level19.puz94"), std::make_pair(10, true));
  // The claw in its fewest presses, steps and drops alike: some 30 s of its 120.
  EXPECT_EQ(replayInclude("level19.puz93"), std::make_pair(FEWEST_93, true));
  // 91's 47 fewest lie beyond an exact search: a found way, not shorter than the fewest.
  const auto slide = replayInclude("level19.puz91");
  EXPECT_TRUE(slide.second);
  EXPECT_GE(slide.first, FEWEST_91);
  for (const auto& l : {tokenBoard92(), tokenBoard95()})
    EXPECT_TRUE(engine::puzzles::linksValid(l.links, int(l.start.size())));
}

// The presses the two token boards refuse, each from the start layout: {presses, selected after,
// moved}. zoom92: node 2 empty and linked to 1, node 5 empty and not linked to 1.
TEST(Level19Data, TheTokenBoardsRefusePressesThatAreNoMove) {
  namespace pz = engine::puzzles;
  using Click = pz::TokenBoard::Click;
  struct Row {
    std::vector<int> presses;
    int selected;
    Click last;
  };
  const Row rows[] = {
      {{2}, 0, Click::Nothing},         // an empty node with nothing selected
      {{1, 1}, 0, Click::Dropped},      // the selected token again
      {{1, 3}, 0, Click::Dropped},      // another token: dropped, not selected
      {{1, 3, 3}, 3, Click::Selected},  // which a fresh press selects
      {{1, 5}, 0, Click::Dropped},      // an empty node not linked to the token
      {{1, 2}, 0, Click::Moved},
  };
  for (const auto& r : rows) {
    auto d = tokenBoard92();
    pz::TokenBoard b(d.start, d.goal, d.links, d.emptyFrame, {.keepAfterMove = false});
    Click last = Click::Nothing;
    for (int p : r.presses) last = b.click(p);
    EXPECT_EQ(last, r.last) << r.presses.size();
    EXPECT_EQ(b.selected(), r.selected) << r.presses.size();
    const bool moved = r.last == Click::Moved;
    EXPECT_EQ(b.frames() == d.start, !moved);
    if (!moved && r.selected == 0) {
      for (int c = 1; c <= 6; ++c) EXPECT_FALSE(b.highlighted(c)) << c;
    }
  }
}

TEST(Level19Data, EveryFlagTheDescriptionNamesIsAKeyOfTheRecord) {
  const auto record = testsupport::levelRecord(LEVEL);
  ASSERT_TRUE(record);
  auto families = record->families;
  for (auto& f : testsupport::engineKeyFamilies(SLOT_COUNT)) families.push_back(f);
  for (const auto& k : booleanKeys()) EXPECT_TRUE(testsupport::inFamilies(families, k)) << k;
  const auto spec = levelSpec();
  for (const auto& d : spec.drops) EXPECT_TRUE(testsupport::inFamilies(families, d.flag)) << d.flag;
  for (const auto& [clip, g] : spec.gates) EXPECT_TRUE(testsupport::inFamilies(families, g.gate)) << clip;
}

// The code the art shows where the flag `clue` is set: on the view whose arrival sets it (or in
// what that view places), else in the clip whose end sets it, else in the clip it opens (a clip
// that only follows the flag, as zoom75's does, shows no code). Its signs one space apart, however
// the art groups them (zoom12's fourteen stand in fours).
std::string clueShown(const platform::PackageDef& pkg, const engine::LevelSpec& spec, const std::string& clue) {
  auto signs = [](const std::string& text) {
    std::string out;
    for (char c : text)
      if (c != ' ') out += out.empty() ? std::string(1, c) : std::string(" ") + c;
    return out;
  };
  for (const auto& r : spec.views)
    for (const auto& s : r.sets)
      if (s.flag == clue) return signs(testsupport::clueOnLabel(pkg, "Level19", r.label));
  for (bool byEnd : {true, false})
    for (const auto& [name, p] : spec.puzzles)
      if ((byEnd ? p.finish.sets : p.clickOpen) == clue)
        return signs(
            testsupport::textOf(pkg, testsupport::symbolOnLabel(pkg, "Level19", p.view, name), "clue"));
  return "";
}

TEST(Level19Data, TheCluesInTheArtAnswerTheLocksAndPanels) {
  const auto pkg = testsupport::levelPackage("level19/Cryptwork19.pkg");
  ASSERT_TRUE(pkg);
  const auto spec = levelSpec();
  for (const auto& l : lockRows()) {
    if (l.lock.cluestr.empty()) continue;
    EXPECT_EQ(clueShown(*pkg, spec, l.lock.cluestr), testsupport::spaced(l.lock.ansarr)) << "lock " << l.n;
  }
  // A panel's clue numbers its buttons in the order it takes them, the panels inside the step
  // clips of zoom19 and zoom30 included.
  std::vector<std::pair<std::string, engine::arms::TapSequence>> panels;
  for (const auto& t : tapRows()) panels.emplace_back("panel " + std::to_string(t.n), t.seq);
  for (const auto& [name, p] : spec.puzzles)
    for (const auto& st : p.stages)
      if (st.taps) panels.emplace_back(name + " at " + st.label, *st.taps);
  ASSERT_EQ(panels.size(), tapRows().size() + 2);
  for (const auto& [what, seq] : panels)
    EXPECT_EQ(clueShown(*pkg, spec, seq.clue), testsupport::spaced(testsupport::tapButtons(seq.strs))) << what;
}

TEST(Level19Data, TheWaysBetweenViewsAreTheLevelsOwn) {
  const auto r =
      platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level19/Cryptwork19.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  Agamecontainer19 controller;
  auto level = testsupport::navLevelOf(*r.package, controller);
  level.backOf = [](const std::string& view) { return sceneOf(view); };
  // By code: the first openings that lead on, the skippable puzzles to their gates, the gates that
  // send the player to their puzzle, the trap, the door's story and the two endings.
  level.code = {{"zoom5", "main2", true},  {"zoom10", "main3", true}, {"zoom23", "main5", true},
                {"zoom91", "main5"},       {"zoom92", "zoom47"},      {"zoom93", "zoom48"},
                {"zoom94", "zoom54"},      {"zoom95", "zoom58"},      {"zoom48", "zoom93"},
                {"zoom48", "main6", true}, {"main6", "main7"},        {"zoom62", "main8"},
                {"main8", "cong"},         {"zoom70", "zoom94"},      {"zoom70", "cong"},
                {"main10", "cong"},        {"zoom64", "main10", true}};
  // The ways on and back, the forward ways inside the clips that open them, the gates' hot-spots.
  std::vector<testsupport::NavEdge> edges = {{"main2", "main1"},
                                             {"main3", "main2"},
                                             {"main3", "main4"},
                                             {"main4", "main3"},
                                             {"main5", "main3"},
                                             {"main5", "main4"},
                                             {"main6", "main5"},
                                             {"main7", "main9"},
                                             {"main9", "main7"},
                                             {"main9", "main10"},
                                             {"main10", "main9"},
                                             {"main1", "main2", "puz5", 75, "*"},
                                             {"zoom5", "main2", "puz5", 75, "*"},
                                             {"main2", "main3", "puz11", 10, "*"},
                                             {"zoom11", "main3", "puz11", 10, "*"},
                                             {"main3", "main5", "puz24", 2, "*"},
                                             {"zoom23", "main5", "puz24", 2, "*"},
                                             {"main5", "main6", "puz48", 20, "*"},
                                             {"zoom48", "main6", "puz48", 20, "*"},
                                             {"main5", "zoom47", "puz47", 0, "*"},
                                             {"main7", "zoom54", "puz54", 0, "*"},
                                             {"main7", "zoom58", "puz58", 0, "*"},
                                             {"main9", "zoom63", "puz63", 0, "*"}};
  for (const auto& row : viewRows()) {
    if (row.back.empty()) continue;
    edges.push_back({row.back, row.label, "", 0, "*"});
    edges.push_back({row.label, row.back});
  }
  std::string issues;
  for (const auto& i : testsupport::lintNavigation(level, edges)) issues += i + "\n";
  EXPECT_EQ(issues, "");
}

// The arrow board's step table is the drawn grid's: each neighbour one cell away in its direction
// (where the cell's arrow lies), and the way back leads home.
TEST(Level19Data, TheArrowBoardsStepsAreItsGrid) {
  const auto& steps = levels::level19::steps94();
  const auto& grid = levels::level19::grid94();
  ASSERT_EQ(int(steps.size()), levels::level19::CELLS_94);
  ASSERT_EQ(grid.size(), steps.size());
  const int dc[4] = {0, 1, 0, -1}, dr[4] = {-1, 0, 1, 0};
  for (int c = 1; c <= levels::level19::CELLS_94; ++c)
    for (int d = 0; d < 4; ++d) {
      const int t = steps[size_t(c - 1)][size_t(d)];
      const auto [col, row] = grid[size_t(c - 1)];
      const std::pair<int, int> there{col + dc[d], row + dr[d]};
      const auto it = std::find(grid.begin(), grid.end(), there);
      EXPECT_EQ(t, it == grid.end() ? 0 : int(it - grid.begin()) + 1) << c << " way " << d + 1;
      if (t) {
        EXPECT_EQ(steps[size_t(t - 1)][size_t((d + 2) % 4)], c) << c << " way " << d + 1;
      }
    }
}

// Each board asleep until its clue names, on its sign, the room its level's tables set that clue in
// (the room of the item whose view holds it, where that is an item's).
TEST(Level19Data, EachSleepingBoardsSignNamesTheRoomOfItsClue) {
  const auto pkg = testsupport::levelPackage("level19/Cryptwork19.pkg");
  ASSERT_TRUE(pkg);
  std::string faults;
  Agamecontainer19 controller;
  for (const auto& f : testsupport::sleepingBoardSignFaults(controller, *pkg, "Level19", testsupport::ClueRooms(controller)))
    faults += f + "\n";
  EXPECT_EQ(faults, "");
}

// A clue paper that opens at a tap in its item view shows, shut, that it opens: a fold and its seal
// drawn across the sheet, not an icon in its middle, which read as all the paper held.
TEST(Level19Data, EachPaperThatOpensAtATapIsDrawnFoldedShut) {
  const auto pkg = testsupport::levelPackage("level19/Cryptwork19.pkg");
  ASSERT_TRUE(pkg);
  int papers = 0;
  for (const auto& [name, p] : levelSpec().puzzles) {
    if (p.clickOpen.empty()) continue;
    ++papers;
    const auto* sym = pkg->symbol(testsupport::symbolOnLabel(*pkg, "Level19", p.view, name));
    ASSERT_TRUE(sym && sym->art) << name;
    double x0 = sym->art->w, y0 = sym->art->h, x1 = 0, y1 = 0;
    for (const auto& d : sym->placements) {
      if (d.kind != platform::PlacementDef::Kind::Shape || d.firstFrame > 1 || d.lastFrame < 1) continue;
      x0 = std::min(x0, d.x), y0 = std::min(y0, d.y);
      x1 = std::max(x1, d.x + d.shape.w), y1 = std::max(y1, d.y + d.shape.h);
    }
    EXPECT_GE(x1 - x0, sym->art->w / 2) << name << " on " << p.view;
    EXPECT_GE(y1 - y0, sym->art->h / 2) << name << " on " << p.view;
  }
  EXPECT_EQ(papers, 5);
}

// A hint says what is left to do where it shows: zoom19's second, shown once the chain is in, the
// order of its two buttons and where that is shown; zoom91's, shown only while the board sleeps
// with its goal button hidden, what wakes it (the sealed paper of the item found in its room), not
// that button; zoom92's, shown asleep and awake, both; zoom30's, shown before and after its two
// gems are in, both steps, naming them as its picture shows them (gems, never wood); zoom42's, the
// rooms of the two pieces of the picture its code is on.
TEST(Level19Data, EachHintSaysWhatIsLeftToDoWhereItShows) {
  const auto pkg = testsupport::levelPackage("level19/Cryptwork19.pkg");
  ASSERT_TRUE(pkg);
  Agamecontainer19 controller;
  const testsupport::ClueRooms rooms(controller);
  struct Row {
    int hint;
    std::vector<std::string> says;
    std::vector<int> rooms;
  };
  const Row rows[] = {
      {37, {"order"}, {rooms.ofView("zoom18")}},
      {31, {"sealed paper"}, {rooms.ofItem(15)}},
      {32, {"wave carving", "goal button"}, {rooms.ofView("zoom46")}},
      {16, {"gems", "order"}, {rooms.ofItem(17), rooms.ofItem(18), rooms.ofView("zoom29")}},
      {23, {"wood pieces"}, {rooms.ofItem(27), rooms.ofItem(28)}},
  };
  for (const auto& r : rows) {
    const auto words = pkg->captions.find("HintWord" + std::to_string(r.hint));
    ASSERT_NE(words, pkg->captions.end()) << r.hint;
    const std::string& english = words->second.texts.at("english");
    for (const auto& w : r.says) EXPECT_NE(english.find(w), std::string::npos) << r.hint << ": " << english;
    for (int room : r.rooms) {
      ASSERT_NE(room, 0) << r.hint;
      EXPECT_TRUE(testsupport::namesRoom(english, "Room ", room)) << r.hint << ": " << english << " (Room " << room << ")";
    }
    EXPECT_EQ(words->second.texts.size(), 17u) << r.hint;
  }
  EXPECT_EQ(pkg->captions.at("HintWord31").texts.at("english").find("goal button"), std::string::npos)
      << "zoom91's hint shows only while its goal button is hidden";
  EXPECT_EQ(pkg->captions.at("HintWord16").texts.at("english").find("wood"), std::string::npos)
      << "zoom30's hint pictures the two gems it takes";
}

}  // namespace
}  // namespace level19test
