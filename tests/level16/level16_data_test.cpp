// Level 16's own tables: the forest trap's jump windows judged at their boundary frames, zoom66's
// three tokens in a line, the flags
// the scene tables test belonging to the record, and the controller's hooks finding their rows;
// its package (served by its tests until the level is in the program) against its tables and the
// package lint.
#include "levels/level16/level16_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

#include "engine/puzzles/direction_board.h"
#include "levels/level16/agamecontainer16.h"
#include "platform/package/package_reader.h"
#include "engine/arms/puzzle_clip.h"
#include "support/clue_room.h"
#include "support/level_smoke.h"
#include "support/level_tables.h"
#include "support/package_text.h"
#include "support/record_families.h"

namespace level16test {
namespace {

using namespace levels::level16;

// Frames of s1..s6; platforms a case does not name stand where every window of its jump holds, so
// that only the named platform decides.
struct JumpCase {
  int jump;
  int platform;
  int frame;
  bool succeeds;
};

PlatformFrames insideAll(int jump) {
  PlatformFrames f{};
  for (const auto& w : jumpWindows(jump)) f[size_t(w.platform)] = w.ranges.front().first;
  return f;
}

TEST(Level16Trap, EachJumpIsJudgedByItsPlatformsWindowsBothEndsIncluded) {
  const JumpCase cases[] = {
      {1, 1, 134, false}, {1, 1, 135, true}, {1, 1, 144, true}, {1, 1, 145, false}, {2, 1, 39, false},
      {2, 1, 40, true},   {2, 1, 97, true},  {2, 1, 98, false}, {2, 2, 25, true},   {2, 2, 26, false},
      {2, 2, 29, false},  {2, 2, 30, true},  {2, 2, 90, true},  {2, 2, 91, false},  {3, 2, 44, false},
      {3, 2, 80, true},   {3, 3, 8, true},   {3, 3, 9, false},  {3, 3, 107, false}, {3, 3, 108, true},
      {3, 3, 124, true},  {4, 3, 49, false}, {4, 3, 70, true},  {4, 4, 56, false},  {4, 4, 57, true},
      {4, 4, 82, true},   {4, 4, 83, false}, {5, 5, 15, true},  {5, 5, 16, false},  {5, 5, 72, false},
      {5, 5, 73, true},   {5, 5, 100, true}, {6, 5, 24, false}, {6, 5, 43, true},   {6, 6, 10, true},
      {6, 6, 11, false},  {6, 6, 60, false}, {6, 6, 61, true},  {6, 6, 70, true},   {7, 6, 24, false},
      {7, 6, 25, true},   {7, 6, 41, true},  {7, 6, 42, false},
  };
  for (const auto& c : cases) {
    auto f = insideAll(c.jump);
    f[size_t(c.platform)] = c.frame;
    EXPECT_EQ(jumpSucceeds(c.jump, f), c.succeeds)
        << "jump " << c.jump << ", s" << c.platform << " at " << c.frame;
  }
}

TEST(Level16Trap, TheFifthJumpIgnoresThePlatformItLeaves) {
  for (int s4 : {0, 1, 50, 82, 200}) {
    auto f = insideAll(5);
    f[4] = s4;
    EXPECT_TRUE(jumpSucceeds(5, f)) << s4;
  }
  // Any jump past the seventh, or before the first, is never a success.
  EXPECT_FALSE(jumpSucceeds(0, insideAll(1)));
  EXPECT_FALSE(jumpSucceeds(8, insideAll(7)));
}

// A jump that one platform decides is open for as long as that platform stands in its window:
// the window's frames, each shown for its swing's ticks of the game's 30 a second. Shorter than
// about half a second, a player pressing when the button lights came too late.
TEST(Level16Trap, AWindowOfOnePlatformStaysOpenLongEnoughToPressByEye) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level16/Cryptwork16.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  int judged = 0;
  for (int j = 1; j <= JUMPS; ++j) {
    const auto& windows = jumpWindows(j);
    if (windows.size() != 1) continue;
    const auto* swing = r.package->symbol("Swing" + std::to_string(windows.front().platform));
    ASSERT_NE(swing, nullptr) << "jump " << j;
    for (const auto& [first, last] : windows.front().ranges) {
      ++judged;
      const double seconds = double(last - first + 1) * swing->frameTicks / 30.0;
      EXPECT_GE(seconds, 0.6) << "jump " << j << ", s" << windows.front().platform << " at " << first << ".." << last;
    }
  }
  EXPECT_GT(judged, 0);
}

// The marks stand over the place he is on and the one his next jump goes to, and the button lights
// exactly on the frames that jump would succeed at; none while the failure panel stands or once
// the far bank is reached.
TEST(Level16Trap, TheMarksFollowHimAndLightTheButtonOnlyWhenTheNextJumpHolds) {
  struct MarkCase {
    int presses;
    int jump;   // the frames: inside this jump's windows (0: every platform on frame 1)
    int moved;  // then this platform moved out of them (0 none)
    bool failed;
    JumpMarks want;
  };
  const MarkCase cases[] = {
      {0, 1, 0, false, {0, 1, true}},    {0, 1, 1, false, {0, 1, false}},  {0, 2, 0, false, {0, 1, false}},
      {1, 2, 0, false, {1, 2, true}},    {1, 2, 2, false, {1, 2, false}},  {1, 1, 0, false, {1, 2, false}},
      {4, 5, 0, false, {4, 5, true}},    {4, 5, 4, false, {4, 5, true}},   {4, 5, 5, false, {4, 5, false}},
      {6, 7, 0, false, {6, 7, true}},    {6, 7, 6, false, {6, 7, false}},  {3, 4, 0, true, {}},
      {7, 7, 0, false, {}},              {0, 1, 0, true, {}},
  };
  for (const auto& c : cases) {
    auto f = insideAll(c.jump);
    // Frame 1000 lies outside every window of every platform.
    if (c.moved) f[size_t(c.moved)] = 1000;
    EXPECT_EQ(jumpMarks(c.presses, f, c.failed), c.want)
        << c.presses << " presses, frames of jump " << c.jump << ", s" << c.moved << " moved";
    // The light is the judgement itself.
    if (!c.failed && c.presses < JUMPS) {
      EXPECT_EQ(jumpMarks(c.presses, f, false).now, jumpSucceeds(c.presses + 1, f));
    }
  }
}

// The flags of a condition: "a&!b" names a and b.
std::vector<std::string> flagsOf(const std::string& condition) {
  std::vector<std::string> out;
  std::stringstream in(condition);
  std::string part;
  while (std::getline(in, part, '&')) {
    if (!part.empty() && part.front() == '!') part.erase(0, 1);
    if (!part.empty()) out.push_back(part);
  }
  return out;
}

// zoom66's tokens on a free stretch of the third row (cells 22 to 25, rightward), the three of them
// in a line toward the free cell 25: only with the frame-1 token in front, the frame-2 token behind
// it and the frame-3 token last does one press leave the last one behind, one empty cell before it.
TEST(Level16Boards, OfThreeTokensInALineOnlyOneOrderLeavesTheLastBehind) {
  constexpr int RIGHT = 1;
  const engine::puzzles::StepLayout l = tokenBoard66();
  ASSERT_EQ(l.steps[21][RIGHT], 23);
  ASSERT_EQ(l.steps[22][RIGHT], 24);
  ASSERT_EQ(l.steps[23][RIGHT], 25);
  std::array<int, 3> order = {1, 2, 3};  // the frames on 22, 23 and 24
  do {
    engine::puzzles::Frames start(l.start.size(), l.emptyFrame);
    for (int k = 0; k < 3; ++k) start[size_t(21 + k)] = order[size_t(k)];
    engine::puzzles::DirectionBoard b(start, l.goal, l.steps, l.emptyFrame, tokenOptions66());
    ASSERT_TRUE(b.press(RIGHT));
    const bool leftBehind = order == std::array<int, 3>{3, 2, 1};
    const std::string at =
        "order " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
    if (leftBehind) {
      EXPECT_EQ(b.frame(22), 3) << at;
      EXPECT_TRUE(b.empty(23)) << at;
      EXPECT_EQ(b.frame(24), 2) << at;
      EXPECT_EQ(b.frame(25), 1) << at;
    } else {
      EXPECT_TRUE(b.empty(22)) << at;
      for (int k = 0; k < 3; ++k) EXPECT_EQ(b.frame(23 + k), order[size_t(k)]) << at;
    }
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(Level16Data, EveryFlagItsTablesNameIsAKeyOfItsRecord) {
  auto families = testsupport::engineKeyFamilies(SLOT_COUNT);
  const auto record = testsupport::levelRecord(LEVEL);
  ASSERT_TRUE(record);
  families.insert(families.end(), record->families.begin(), record->families.end());
  for (const auto& key : booleanKeys()) EXPECT_TRUE(testsupport::inFamilies(families, key)) << key;
  for (const auto& row : viewRows()) {
    std::vector<std::string> conditions;
    for (const auto& h : row.hideWhen) conditions.push_back(h.when);
    for (const auto& r : row.relays) conditions.push_back(r.when);
    for (const auto& c : conditions)
      for (const auto& flag : flagsOf(c))
        EXPECT_TRUE(testsupport::inFamilies(families, flag)) << row.label << ": " << flag;
  }
  const auto trap = forestTrap();
  for (const auto& key : {trap.failures, trap.lives})
    EXPECT_TRUE(testsupport::inFamilies(families, key)) << key;
}

TEST(Level16Data, TheControllersHooksFindTheirRows) {
  // A hook on a label or trap the description lacks throws as the controller is made.
  EXPECT_NO_THROW({ Agamecontainer16 level; });
}

// A press panel's progress clip is full on the last right press of its own answer, where the panel
// opens (one pip a press, the engine showing frame step * k after k of them), and says in words
// what it counts: a bar of nine empty cells under panels of five or six presses said nothing.
TEST(Level16Package, EachPressPanelsProgressCountsThePressesOfItsOwnAnswer) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level16/Cryptwork16.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto* timeline = r.package->symbol("Level16");
  ASSERT_NE(timeline, nullptr);
  const auto spec = levelSpec();
  int panels = 0;
  for (const auto& [clip, row] : spec.puzzles) {
    std::vector<engine::arms::TapSequence> taps;
    if (row.taps) taps.push_back(*row.taps);
    for (const auto& stage : row.stages)
      if (stage.taps) taps.push_back(*stage.taps);
    for (const auto& t : taps) {
      if (t.progress.empty()) continue;
      ++panels;
      const int frame = timeline->labels.at(row.view);
      const platform::PlacementDef* bar = nullptr;
      for (const auto& p : timeline->placements)
        if (p.name == t.progress && p.firstFrame <= frame && frame <= p.lastFrame) bar = &p;
      ASSERT_NE(bar, nullptr) << row.view;
      const auto* sym = r.package->symbol(bar->symbol);
      ASSERT_NE(sym, nullptr) << bar->symbol;
      size_t presses = 0;
      for (const auto& b : t.buttons)
        for (size_t at = t.strs.find(b); at != std::string::npos; at = t.strs.find(b, at + b.size())) ++presses;
      EXPECT_EQ(sym->totalFrames, int(presses) * t.progressStep) << row.view << " (" << t.strs << ")";
      bool worded = false;
      for (const auto& p : sym->placements) {
        const auto* child = r.package->symbol(p.symbol);
        worded = worded || (child && std::find(child->tags.begin(), child->tags.end(), "Word") != child->tags.end());
      }
      EXPECT_TRUE(worded) << row.view << "'s progress bar says nothing of what it counts";
    }
  }
  EXPECT_GT(panels, 0);
}

TEST(Level16Package, CarriesEveryNameItsTablesUseAndPassesTheLint) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level16/Cryptwork16.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  Agamecontainer16 level;
  std::string issues;
  for (const auto& i :
       engine::lintViewTables(*r.package, level.views(), level.options().slotCount, &level.arms()))
    issues += i.describe() + "\n";
  for (const auto& i : testsupport::machineArtIssues(*r.package, level)) issues += i + "\n";
  EXPECT_EQ(issues, "");
  testsupport::lintLevel(*r.package, level, 0);
}

// A player holding an item reads its name as spelt; the record's slips stay in the record's table.
TEST(Level16Data, TheStripSpellsTheRecordsSlipsAndKeepsEveryOtherCaption) {
  const auto captions = levelSpec().strip.captions;
  const std::map<int, std::string> spelt = {{1, "Shovel"},        {4, "Symbol"},       {19, "Palm Script"},
                                            {20, "Lever"},         {32, "Stick"},       {36, "Puzzle piece"},
                                            {47, "Fire Stick"},    {29, "Symbol"},      {12, "Symbol"},
                                            {2, "Umbrella"},       {49, ""}};
  for (const auto& [f, want] : spelt) EXPECT_EQ(captions.at(size_t(f)), want) << f;
  for (const auto& c : captions)
    for (const char* slip : {"Symobl", "Strick", "Shavel", "Plam", "Puzzel"})
      EXPECT_EQ(c.find(slip), std::string::npos) << c;
}

// Lock 50's sign state: what is still to lay, then the unseen views' rooms, each once and in order;
// "seen" before it where, nothing laid and every room still to visit, a view has shown the code.
TEST(Level16Data, Lock50sWaitingStateNamesTheLayingAndTheRoomsStillUnseen) {
  using V = levels::level16::ClueView50;
  struct Case {
    bool laid;
    std::vector<V> views;  // room, seen
    const char* state;
  } cases[] = {{false, {{7, false}, {3, false}, {3, false}}, "lay3_7"},
               {false, {{3, false}, {3, true}, {7, true}}, "lay3"},
               {false, {{3, true}, {3, true}, {7, true}}, "lay"},
               {false, {{3, true}, {3, false}, {7, false}}, "seenlay3_7"},
               {false, {{3, false}, {3, false}, {7, true}}, "lay3"},
               {true, {{3, false}, {3, true}, {7, false}}, "clue3_7"},
               {true, {{3, false}, {3, false}, {7, false}}, "clue3_7"},
               {true, {{3, true}, {3, true}, {7, false}}, "clue7"},
               {true, {{3, false}, {3, false}, {7, true}}, "clue3"}};
  for (const auto& c : cases) EXPECT_EQ(levels::level16::waitState50(c.laid, c.views), c.state);
  // The states shown: every laying state, and every clue state but the armed one (nothing left).
  const auto states = levels::level16::waitStates50({3, 3, 7});
  EXPECT_EQ(
      std::set<std::string>(states.begin(), states.end()),
      (std::set<std::string>{"lay", "lay3", "lay7", "lay3_7", "seenlay3_7", "clue3", "clue7", "clue3_7"}));
  EXPECT_EQ(states.size(), 8u);
  EXPECT_EQ(levels::level16::roomOf("main7"), 7);
  EXPECT_EQ(levels::level16::roomOf("main12"), 12);
  EXPECT_EQ(levels::level16::roomOf("zoom7"), 0);
  EXPECT_EQ(levels::level16::roomOf("main"), 0);
}

// Every lock and pad that waits for its clue draws over it on its close-up the sign of what it
// waits for, worded in every language and naming every room the clue is gathered from; a clue an
// item's view gives draws that item, and one given at a tap in that view says to tap.
TEST(Level16Package, EveryPanelWaitingForItsClueSaysWhatItWaitsFor) {
  auto r = platform::loadPackageFile(std::string(VELLORAN_SOURCE_DIR) + "/packages/level16/Cryptwork16.pkg");
  ASSERT_TRUE(r.ok()) << r.error.describe();
  const auto& pkg = *r.package;
  struct Want {
    std::vector<int> rooms;
    int item = 0;  // the item whose view gives the clue, 0 for a clue seen in a room
    bool tap = false;
    // Lock 50 in a state where a part of its clue has shown the code: the sign says it is in hand.
    bool codeShown = false;
  };
  // A lock whose clue is an item laid elsewhere draws that item; lock 50's sign holds one sign a
  // state of its clue (waitState50), "lay" ones drawing the symbol to lay in Room 4.
  const std::map<std::string, Want> wants = {
      {"puz10", {{1}, 2, true}},
      {"puz61", {{8}, 20, true}},
      {"puz62", {{1}, 11}},
      {"puz25", {{3}}},
      {"puz26", {{7}}},
      {"puz36", {{2, 3, 5}}},
      {"puz54", {{8}, 37}},
      {"puz56", {{7}, 38}},
      {"puz58", {{7}, 28}},
      {"puz50.lay3_7", {{3, 4, 7}, 48}},
      {"puz50.lay3", {{3, 4}, 48, false, true}},
      {"puz50.lay7", {{4, 7}, 48, false, true}},
      {"puz50.lay", {{4}, 48, false, true}},
      {"puz50.seenlay3_7", {{3, 4, 7}, 48, false, true}},
      {"puz50.clue3_7", {{3, 7}, 0, false, true}},
      {"puz50.clue3", {{3}, 0, false, true}},
      {"puz50.clue7", {{7}, 0, false, true}},
  };
  std::set<std::string> waiting;
  std::vector<std::pair<std::string, std::string>> signs;  // (name, symbol)
  for (const auto& [name, clip] : levelSpec().puzzles) {
    if (engine::arms::armingClue(clip).empty()) continue;
    waiting.insert(name);
    const std::string sign = testsupport::symbolOnLabel(pkg, "Level16", clip.view, name + "_unarmed");
    if (name != "puz50") {
      signs.push_back({name, sign});
      continue;
    }
    // Every state lock 50's code may show is a sign of its own.
    const auto* held = pkg.symbol(sign);
    ASSERT_TRUE(held) << "puz50's sign";
    for (const auto& state : levels::level16::waitStates50({3, 3, 7})) {
      const auto at = std::find_if(held->placements.begin(), held->placements.end(),
                                   [&](const auto& p) { return p.name == state; });
      ASSERT_NE(at, held->placements.end()) << "puz50's sign shows no " << state;
      signs.push_back({"puz50." + state, at->symbol});
      waiting.insert("puz50." + state);
    }
  }
  for (const auto& [name, sign] : signs) {
    const auto* words = sign.empty() ? nullptr : pkg.caption("", "", sign);
    ASSERT_TRUE(words) << name << " waits without saying for what";
    EXPECT_EQ(words->texts.size(), 17u) << sign;
    const auto w = wants.find(name);
    if (w == wants.end()) continue;
    const std::string& english = words->texts.at("english");
    for (int room : w->second.rooms) EXPECT_TRUE(testsupport::namesRoom(english, "Room ", room)) << name << ": " << english;
    bool drawn = false;
    for (const auto& p : pkg.symbol(sign)->placements) drawn = drawn || (p.symbol == "Slot" && p.startFrame == w->second.item);
    EXPECT_EQ(drawn, w->second.item != 0) << name << " draws the item whose view gives its clue";
    EXPECT_EQ(english.find("tap") != std::string::npos, w->second.tap) << name << ": " << english;
    EXPECT_EQ(english.find("you have its code") != std::string::npos, w->second.codeShown)
        << name << ": " << english;
  }
  for (const auto& [name, _] : wants) EXPECT_TRUE(waiting.count(name)) << name << " does not wait for its clue";
}

}  // namespace
}  // namespace level16test
