/*
 * Builds the whole of the level's content as data: captions, places for items, locks, entry rules
 * of the views, puzzle boards, caves and traps. The small tables come first; viewRows, addClips
 * and addSkippables combine them, and levelSpec runs those in a fixed order and returns one
 * description, which the controller then amends with its callbacks and applies. The parts are tied
 * together by flag names alone: one step saves a flag such as "puzzlesolved24" and another tests
 * the same text, so a renamed flag must change wherever it is spelled. Scenes, close-ups, cells
 * and items count from 1 while vectors count from 0, hence the many "- 1" steps.
 */
#include "levels/level10/level10_data.h"

#include <map>
#include <set>

#include "engine/arms/machine_rows.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "levels/level_kit.h"
#include "platform/core/log.h"

namespace levels::level10 {

// The item number is the index, so the order must not change: 44 entries cover items 1 to 43, with
// index 0 left blank. Item 17 reads "Key" and item 43 "Hammer", the numbers that dropRules uses
// for them.
const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = {
      "",          "Knife",       "Bresh",       "GoldCoin",    "WoodPiece",   "GoldCoin",
      "Scroll",    "PuzzlePiece", "IronPlate",   "PuzzlePiece", "GoldCoin",    "GoldCoin",
      "WoodPiece", "WoodPiece",   "PuzzlePiece", "Shovel",      "Box",         "Key",
      "GoldCoin",  "PuzzlePiece", "Scroll",      "PuzzlePiece", "PuzzlePiece", "Symbol",
      "Scroll",    "Symbol",      "Symbol",      "Scroll",      "Wheel",       "Wheel",
      "Wheel",     "Wheel",       "Wheel",       "Box ",        "Scroll",      "Teeth",
      "Teeth",     "Symbol",      "PuzzlePiece", "PuzzlePiece", "PuzzlePiece", "PuzzlePiece",
      "Scroll ",   "Hammer",
  };
  return captions;
}

// Turns a close-up's label into the scene it lies on; viewRows also hands this function over as
// the way back. Scenes 4 and 8, the two caves, have no group because no close-up lies on them.
std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {1, {1, 2, 3, 6, 8, 12, 13, 17, 19, 21, 24, 26, 29, 30}},
      {2, {5, 7, 9, 15, 16, 20, 22, 25}},
      {3, {4, 10, 11, 14, 18, 23, 27, 28, 31}},
      {5, {32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 62}},
      {6, {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57}},
      {7, {58, 59, 60, 63, 64, 65, 66, 67}},
      {9, {68, 69, 70, 71, 72, 73}},
  };
  // Number 61 is in no group, since that close-up is entered from the item view iner2 and goes
  // back there. It has to be caught before the lookup by number.
  if (closeUp == "zoom61") return "iner2";
  return engine::sceneOf(groups, closeUp);
}

// Each rule names the view, the item it takes, the flag saved and the clip that answers. Item 43
// on main6 is the odd one: its clip rests at "a5", the step that addClips reaches after four other
// conditions hold.
std::vector<engine::DropRule> dropRules() {
  // The single targets, each locking input while it plays.
  std::vector<engine::DropRule> out = {
      engine::dropRule("zoom67", {37}, "i37_hit", "puzz67", atFrame(1), atFrame(2)),
      engine::dropRule("main6", {43}, "i43_hit", "main6_mc", atLabel("a5"), atLabel("a5")),
      engine::dropRule("zoom29", {17}, "i17_hit", "puzz29", atFrame(1), atLabel("a1")),
      engine::dropRule("zoom26", {15}, "i15_hit", "puzz26", atFrame(1), atLabel("a1")),
      engine::dropRule("zoom17", {8}, "i8_hit", "puzz17", atFrame(1), atLabel("a1")),
      engine::dropRule("zoom5", {2}, "i2_hit1", "puzz5", atFrame(1), atLabel("a1")),
      engine::dropRule("zoom3", {2}, "i2_hit", "puzz3", atFrame(1), atLabel("a1")),
      engine::dropRule("zoom2", {1}, "i1_hit", "puzz2", atFrame(1), atLabel("a1")),
  };
  // Each rule here takes one item, so looking at items[0] is enough. Item 2 stands in the rules
  // for zoom5 and zoom3, and both become lent; the other six keep `lend` false. The two uses save
  // different flags, "i2_hit1" and "i2_hit", and the controller tests both together to tell a
  // first use from the second.
  for (auto& d : out) {
    d.lockInput = true;
    // The brush serves twice: each drop hides its slot without closing the gap.
    d.lend = d.items[0] == 2;
  }
  return out;
}

// Builds the places that need several items, one socket for each. Each item put in has its own
// flag, and the full set has another that the gates, hints and scene rows test.
std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  // Sockets i1.. of the items in order; the group's flag is named after its first item. Every
  // target plays on from its second frame: silent, input off until the clip's own end.
  auto group = [&out](const char* view, const char* target, std::vector<int> items, bool phased,
                      engine::Copies copies) {
    engine::SocketTarget t;
    t.view = view;
    t.target = target;
    // Socket names follow the position in the list, flags follow the item. For zoom72 with {38,
    // 39, 40, 41}, item 38 goes into "i1" and item 41 into "i4". Reordering a list therefore moves
    // items to other sockets and, through its first entry, renames the flag of the full set.
    for (size_t k = 0; k < items.size(); ++k)
      t.sockets.push_back({{items[k]}, levels::hit(items[k]), levels::n("i", int(k) + 1)});
    // The pairs of scene and clip path are read again in viewRows, which uses them to show a
    // filled set on the scene.
    t.copies = std::move(copies);
    // With 38 as the first item this gives "i38_hit1", the text that the staged gate of puzz72
    // waits for.
    t.solvedFlag = levels::n("i", items[0], "_hit1");
    // Phased clips wait in their phase "a1", the others on frame 1.
    t.waitAt = phased ? inPhase("a1") : atFrame(1);
    t.playFrom = atFrame(2);
    t.sound = "";
    t.lockInput = true;
    t.completeOnViewOnly = true;
    out.push_back(std::move(t));
  };
  group("zoom72", "puzz72", {38, 39, 40, 41}, true, {{"main9", "puzz72"}});
  group("zoom55", "puzz55", {28, 29, 30, 31, 32}, true, {{"main6", "puzz55"}});
  group("zoom43", "puzz43", {23, 25, 26}, false, {{"main5", "puzz43"}});
  group("iner2", "in2_mc", {7, 9, 14, 19}, true, {});
  group("zoom37", "puzz37", {21, 22}, false, {{"main5", "puzz37"}});
  group("zoom28", "puzz28", {3, 5, 10, 11, 18}, true, {{"main3", "puzz28"}});
  group("zoom23", "puzz23", {4, 12, 13}, false, {{"main3", "puzz23"}});
  return out;
}

// One row holds a lock's whole chain: the flag of its clue, its answer, what it gives and what it
// uses up. Row 15 takes 8, 5, 7, has "open2" as its clue, hands out item 7 and uses up item 6. Its
// hint condition is "open2&!puzzlesolved15", so the hint stands from the clue until the lock is
// solved.
const std::vector<LockRow>& lockRows() {
  auto row = [](int n, std::vector<int> answer, std::string clue, std::vector<int> rewards, int h,
                std::vector<int> useUp = {}) {
    // The answer is moved into the lock, but the clue is passed on unmoved, because the next line
    // still builds the hint condition from it.
    auto l = engine::arms::codeLock(solved(n), std::move(answer), clue);
    return LockRow{n, std::move(l), std::move(rewards), hint(h), clue + "&!" + solved(n), std::move(useUp)};
  };
  // Rows 49 and 65 hand out nothing. The flag of 49 lights a step of main6, and the flag of 65 is
  // the clue of lock 66.
  static const std::vector<LockRow> rows = {
      row(4, {1, 2, 3, 4, 3, 4, 2, 1}, "i2_hit", {3}, 3),
      row(6, {4, 5, 2, 3}, "i2_hit1", {4}, 5),
      row(8, {2, 4, 1, 3}, "puzzlesolved7", {5}, 6),
      row(13, {3, 2, 1, 4}, "open1", {6}, 7),
      row(15, {8, 5, 7}, "open2", {7}, 8, {6}),
      row(18, {8, 5, 10}, "i8_hit", {9}, 9),
      row(25, {5, 4, 3, 6}, "puzzlesolved24", {15}, 10),
      row(33, {2, 4, 1, 3}, "puzzlesolved32", {20}, 12),
      row(36, {8, 6, 10, 4}, "puzzlesolved35", {22}, 14),
      row(40, {4, 2, 5, 3}, "puzzlesolvedin4", {25}, 16, {24}),
      row(42, {3, 1, 2, 1, 3}, "puzzlesolved41", {26}, 17),
      row(45, {6, 2, 4, 6, 3, 8, 2, 8, 2}, "puzzlesolved44", {27}, 18),
      row(49, {2, 1, 3, 3, 3, 3}, "puzzlesolved48", {}, 20),
      row(65, {2, 1, 2, 1, 2, 1, 2, 1, 2}, "puzzlesolvedin9", {}, 23, {35}),
      row(66, {8, 2, 10}, "puzzlesolved65", {37}, 24),
  };
  return rows;
}

// The same chain for panels pressed in order. The answer is the button names joined in press
// order, so repeats count: "q1q1q2q2q2q3" on panel 39 is six presses on three buttons.
const std::vector<TapRow>& tapRows() {
  auto row = [](int n, int buttons, std::string answer, std::string clue, int step, int delay,
                std::vector<int> rewards, int h, std::vector<int> useUp = {}) {
    auto s = engine::arms::tapPanel(buttons, answer, clue, solved(n), step);
    s.solveDelayMs = delay;
    s.view = zoom(n);
    return TapRow{n, std::move(s), std::move(rewards), hint(h), clue + "&!" + solved(n), std::move(useUp)};
  };
  // Row 47 lists no item to use up, although it takes item 27: addClips gives that through moveOn,
  // together with the return to main6.
  static const std::vector<TapRow> rows = {
      row(34, 10, "q2q3q5q6q8q10", "puzzlesolvedin3", 10, 200, {21}, 13, {20}),
      row(39, 3, "q1q1q2q2q2q3", "puzzlesolved38", 10, 250, {24}, 15),
      row(47, 4, "q3q3q4q4q4q4q1q2q2q2", "puzzlesolvedin5", 6, 200, {}, 19),
      row(57, 2, "q1q2q2q1q2", "puzzlesolved56", 12, 200, {}, 21),
  };
  return rows;
}

// Seeing one of these close-ups is itself progress. viewRows makes each save its own solved flag,
// which then serves as a clue: 7 for lock 8, 24 for lock 25, 59 for the box lock of iner6. Taking
// a number out would leave whatever waits for its flag without its clue.
const std::vector<int>& clueViews() {
  static const std::vector<int> v = {7, 9, 10, 11, 12, 14, 24, 32, 38, 41, 44, 48, 56, 59};
  return v;
}

// Pairs of close-up and the item lying on it: {16, 8} is item 8 on zoom16. The scene hides in
// viewRows name the same pairs, taking away both the item's picture and the way in once it is
// taken, so the two lists must agree.
const std::vector<std::pair<int, int>>& lyingItems() {
  static const std::vector<std::pair<int, int>> v = {
      {1, 1},   {16, 8},  {19, 10}, {20, 11}, {21, 12}, {22, 13}, {46, 43}, {50, 28},
      {51, 29}, {52, 30}, {53, 31}, {54, 32}, {68, 38}, {69, 39}, {70, 40}, {71, 41}};
  return v;
}

// Pairs of close-up and a neighbouring item drawn on it, as opposed to the item that lies there.
// Close-up 53 holds item 31 and also draws 30 and 32. An item can appear under several close-ups,
// as 28 does under 48 and 51, and each needs its own pair.
const std::vector<std::pair<int, int>>& lyingBeside() {
  static const std::vector<std::pair<int, int>> v = {
      {2, 1},   {16, 13}, {22, 8},  {24, 12}, {48, 28}, {50, 29}, {51, 28}, {52, 31}, {53, 30},
      {53, 32}, {54, 31}, {68, 39}, {69, 38}, {69, 40}, {70, 39}, {70, 41}, {71, 40}};
  return v;
}

// The controller starts these cycles each time main8 is entered. Stones 1, 3 and 5 pause 1000 ms
// at frame 15 and stones 2 and 4 pause 1500 ms, so two neighbouring stones never share a pause
// length.
std::vector<engine::arms::HazardCycle> stoneCycles() {
  constexpr int PAUSE_FRAME = 15;
  std::vector<engine::arms::HazardCycle> out;
  for (int k = 1; k <= 5; ++k)
    out.push_back(
        {"cave2.i" + std::to_string(k), {{1, 0}, {PAUSE_FRAME, k % 2 ? 1000 : 1500}, {0, 0, 1, false}}});
  return out;
}

// Joins the scene rows with the close-up rows. The scene rows must come first and in order,
// because they are patched by index, main1 at index 0; the close-ups are patched by number in a
// map and appended afterwards.
std::vector<engine::ViewRow> viewRows() {
  // Each entry pairs things on a scene with the flag that removes them. A way in goes when its use
  // is over: for a place with a reward that is often the flag of the item taken, so a player who
  // solved it but left the item can still go back for it.
  static const engine::SceneHides hides = {
      {1,
       {hide("zoom26", "obj_taken16"), hide("zoom24", "puzzlesolved25"),
        hideAll({"obj12", "zoom21"}, "obj_taken12"), hideAll({"obj10", "zoom19"}, "obj_taken10"),
        hide("zoom17", "puzzlesolved18"), hide("zoom13", "obj_taken6"), hide("zoom12", "puzzlesolved13"),
        hide("zoom8", "obj_taken5"), hide("zoom6", "obj_taken4"), hide("zoom3", "puzzlesolved4"),
        hide("zoom2", "obj_taken2"), hideAll({"obj1", "zoom1"}, "obj_taken1")}},
      {2,
       {hide("zoom25", "obj_taken15"), hideAll({"obj13", "zoom22"}, "obj_taken13"),
        hideAll({"obj11", "zoom20"}, "obj_taken11"), hideAll({"obj8", "zoom16"}, "obj_taken8"),
        hide("zoom15", "obj_taken7"), hide("zoom9", "puzzlesolved13"), hide("zoom7", "puzzlesolved8"),
        hide("zoom5", "puzzlesolved6")}},
      {3,
       {hide("zoom28", "obj_taken19"), hide("zoom27", "obj_taken18"), hide("zoom23", "obj_taken14"),
        hide("zoom18", "obj_taken9"), hide("zoom14", "puzzlesolved15"),
        hideAll({"zoom10", "zoom11"}, "puzzlesolved13"), hide("zoom4", "obj_taken3")}},
      {5,
       {hide("zoom43", "i23_hit1"), hide("zoom42", "obj_taken26"), hide("zoom40", "obj_taken25"),
        hide("zoom39", "obj_taken24"), hide("zoom38", "puzzlesolved39"), hide("zoom41", "puzzlesolved42"),
        hide("zoom36", "obj_taken22"), hide("zoom35", "puzzlesolved36"), hide("zoom34", "obj_taken21"),
        hide("zoom33", "obj_taken20"), hide("zoom32", "puzzlesolved33")}},
      {6,
       {hideAll({"obj43", "zoom46"}, "obj_taken43"), hideAll({"zoom56", "zoom57"}, "puzzlesolved57"),
        hide("zoom55", "i28_hit1"), hideAll({"obj28", "zoom50"}, objTaken(28)),
        hideAll({"obj29", "zoom51"}, objTaken(29)), hideAll({"obj30", "zoom52"}, objTaken(30)),
        hideAll({"obj31", "zoom53"}, objTaken(31)), hideAll({"obj32", "zoom54"}, objTaken(32)),
        hide("zoom47", "puzzlesolved47"), hideAll({"zoom48", "zoom49"}, "puzzlesolved49"),
        hide("zoom45", "obj_taken27"), hide("zoom44", "puzzlesolved45")}},
      {7,
       {hide("zoom66", "obj_taken37"), hide("zoom65", "puzzlesolved66"), hide("zoom59", "puzzlesolvedin6")}},
      {9,
       {hideAll({"obj38", "zoom68"}, objTaken(38)), hideAll({"obj39", "zoom69"}, objTaken(39)),
        hideAll({"obj40", "zoom70"}, objTaken(40)), hideAll({"obj41", "zoom71"}, objTaken(41))}}};
  auto rows = engine::sceneRows(22, hides);
  // Index 4 is main5: the way on to main6 depends on "stone", which the end of main5_mc saves.
  // That end also shows the way at once for a player already standing there.
  rows[4].showWhen.push_back({"main6", "stone"});
  rows[8].showWhen.push_back({"main10", "obj_taken42"});
  // A scene's object whose set of holes is full shows its items there (`filled<N>`); the staged
  // gates' copies show theirs themselves.
  for (const auto& t : socketTargets())
    for (const auto& [label, path] : t.copies)
      if (path != "puzz37" && path != "puzz72")
        rows[size_t(std::stoi(label.substr(4)) - 1)].frames.push_back({"filled" + t.view.substr(4), t.solvedFlag});

  // Close-ups.
  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 73);
  t.back = sceneOf;
  t.taken = objTaken;
  t.lying = lyingItems();
  // Turns each clue view into the pair of its number and the flag that seeing it saves.
  for (int z : clueViews()) t.seen.push_back({z, solved(z)});
  t.addMachines(lockRows(), tapRows());
  // Keyed by number so that the lines below can patch a row directly: "zoom61" is cut after four
  // letters and stored under 61. The map also keeps the rows in rising order when they are
  // appended.
  std::map<int, engine::ViewRow> zooms;
  for (auto& r : engine::closeUpRows(t)) zooms[std::stoi(r.label.substr(4))] = std::move(r);
  // zoom61 is entered from the box of an item view and is never a resume point.
  zooms[61].kind = engine::ViewKind::Story;
  // The four clues may be seen in any order, so all four rows carry the same test. Whichever is
  // seen last finds the other three flags set and saves "open1", the clue of lock 13.
  for (int z : {9, 10, 11, 12})
    zooms[z].sets.push_back({"open1", "puzzlesolved9&puzzlesolved10&puzzlesolved11&puzzlesolved12"});
  // "open2" needs both this close-up and the paper of iner1. The same test stands at the end of
  // in1_mc in addClips, so either one may come last.
  zooms[14].sets.push_back({"open2", "puzzlesolved14&puzzlesolvedin1"});
  for (auto& [z, r] : zooms) rows.push_back(std::move(r));
  return rows;
}

// One row for each maze room, read by the controller as: two phases or one, three times in ms, and
// whether a one-phase walk locks input. Room 3 is {true, 700, 750, 500, true}: the first figure
// walks for 700 ms, the second sets off 750 ms after the press, and the next room comes 500 ms
// later, at 1250. The second time must stay above the first, or input would be unlocked after the
// second phase had locked it. One-phase rows leave the second and third times unread.
const std::array<Walk, 13>& mazeWalks() {
  static const std::array<Walk, 13> w = {{
      {false, 1000, 0, 0, true},
      {false, 800, 0, 0, false},
      {true, 700, 750, 500, true},
      {true, 1000, 1100, 600, true},
      {false, 700, 0, 0, true},
      {true, 1000, 1100, 600, true},
      {true, 1000, 1100, 700, true},
      {false, 650, 0, 0, true},
      {false, 700, 0, 0, true},
      {true, 1000, 1100, 500, true},
      {true, 1000, 1100, 700, true},
      {true, 1000, 1100, 700, true},
      {true, 1000, 1100, 700, true},
  }};
  return w;
}

// The neighbour lists are mutual: cell 1 names 2 and 3, and both name 1. A changed link must be
// changed on both sides. Frame 8, also given as the last value, starts on cell 3 and belongs on
// cell 8.
SlideBoard slideBoard61() {
  return {{5, 4, 8, 7, 3, 6, 2, 1},
          {7, 1, 3, 2, 4, 5, 6, 8},
          {{2, 3}, {1, 3, 4, 6}, {1, 2, 5, 7}, {2, 6}, {3, 7}, {2, 4, 7, 8}, {3, 5, 6, 8}, {6, 7}},
          8};
}

// Describes the board of 61 cells and five balls as plain data, so that makeBallBoard62 can build
// the playable board from it and the controller's lamps62 can look up goals and lamps.
BallBoard ballBoard62() {
  // Row n - 1 lists the cells next to cell n in four directions, 0 where there is none. Columns 0
  // and 2 are opposite ways, as are 1 and 3: cell 1 names 7 in column 2 and cell 7 names 1 in
  // column 0. An edit to one side needs its partner on the other.
  static const int arr1[61][4] = {
      {0, 2, 7, 0},    {0, 0, 8, 1},     {0, 4, 10, 0},   {0, 0, 12, 3},   {0, 6, 17, 0},   {0, 7, 0, 5},
      {1, 0, 0, 6},    {2, 9, 18, 0},    {0, 10, 13, 8},  {3, 0, 14, 9},   {0, 12, 15, 0},  {4, 0, 33, 11},
      {9, 14, 0, 0},   {10, 19, 24, 13}, {11, 16, 26, 0}, {0, 0, 27, 15},  {5, 18, 0, 0},   {8, 0, 22, 17},
      {0, 0, 0, 14},   {0, 21, 29, 0},   {0, 0, 30, 20},  {18, 23, 0, 0},  {0, 24, 31, 22}, {14, 0, 0, 23},
      {0, 26, 38, 0},  {15, 0, 0, 25},   {16, 0, 0, 0},   {0, 29, 34, 0},  {20, 0, 0, 28},  {21, 31, 0, 0},
      {23, 0, 36, 30}, {0, 33, 39, 0},   {12, 0, 47, 32}, {28, 35, 54, 0}, {0, 0, 41, 34},  {31, 37, 0, 0},
      {0, 38, 43, 36}, {25, 0, 0, 37},   {32, 40, 0, 0},  {0, 0, 46, 39},  {35, 42, 0, 0},  {0, 0, 58, 41},
      {37, 44, 0, 0},  {0, 45, 52, 43},  {0, 46, 60, 44}, {40, 47, 0, 45}, {33, 0, 0, 46},  {0, 49, 55, 0},
      {0, 0, 56, 48},  {0, 0, 57, 0},    {0, 52, 59, 0},  {44, 0, 0, 51},  {0, 0, 61, 0},   {34, 55, 0, 0},
      {48, 0, 0, 54},  {49, 57, 0, 0},   {50, 58, 0, 56}, {42, 0, 0, 57},  {51, 60, 0, 0},  {45, 61, 0, 59},
      {53, 0, 0, 60},
  };
  BallBoard b;
  // The two fillers differ on purpose: 6 is the empty frame on the board, while 0 in the goal
  // marks a cell that is no ball's target, which lamps62 skips.
  b.start.assign(61, 6);
  b.goal.assign(61, 0);
  // Ball 1 goes from cell 4 to 53, ball 2 from 27 to 19, and so on by position. Cell 27 is both
  // the start of ball 2 and the goal of ball 3, so ball 2 has to leave before ball 3 can come
  // home.
  const int starts[5] = {4, 27, 33, 47, 51}, goals[5] = {53, 19, 27, 6, 50};
  for (int ball = 1; ball <= 5; ++ball) {
    b.start[size_t(starts[ball - 1] - 1)] = ball;
    b.goal[size_t(goals[ball - 1] - 1)] = ball;
  }
  for (const auto& row : arr1) b.steps.push_back({row[0], row[1], row[2], row[3]});
  b.emptyFrame = 6;
  // Indexed by ball, the value being the lamp's number: balls 1 and 2 light "s1" and "s2", but
  // ball 3 lights "s4", ball 4 "s5" and ball 5 "s3".
  b.lamps = {1, 2, 4, 5, 3};
  return b;
}

engine::puzzles::DirectionBoard makeBallBoard62() {
  auto d = ballBoard62();
  engine::puzzles::DirectionBoard::Options o;
  o.passes = {{1, 2, 3, 4, 5}};
  // Fits the way lamps62 works: it turns a lamp on when a ball is home and has no step that turns
  // one off again.
  o.freezeOnGoal = true;
  return engine::puzzles::DirectionBoard(d.start, d.goal, d.steps, d.emptyFrame, o);
}

// The links form a single path through cells 4, 1, 3, 5, 2. Read along it, the start is 3, 5, 4,
// 1, 2 and the goal 5, 4, 1, 2, 3, so four exchanges that carry piece 3 from cell 4 to cell 2
// solve the board.
SwapBoard swapBoard63() {
  return {{5, 2, 4, 3, 1}, {4, 3, 1, 5, 2}, {{3, 4}, {5}, {1, 5}, {1}, {2, 3}}};
}

// One entry for each link of swapBoard63: 1-3, 1-4, 2-5 and 3-5. A link added there needs its
// entry here too.
std::vector<engine::puzzles::ExchangeWay> exchangeWays63() {
  return {{1, 3, "a1", "s1"}, {1, 4, "a2", "s2"}, {2, 5, "a3", "s3"}, {3, 5, "a4", "s4"}};
}

// Start and goal hold the same twelve frames in another order, which they must, since swapping
// cannot make a new frame. The link list is empty, and addSkippables passes only the start and the
// goal on.
SwapBoard swapBoard73() {
  return {{1, 2, 4, 7, 12, 8, 9, 3, 5, 11, 6, 10}, {9, 8, 10, 4, 7, 6, 5, 2, 1, 3, 11, 12}, {}};
}

// A board of 4 by 4 cells whose nine groups are its overlapping 2 by 2 blocks. Frames repeat,
// frame 4 filling four cells, so tiles that look alike can stand in for one another. Start and
// goal hold each frame equally often; turning only moves tiles, so an edit must keep that balance.
TurnBoard turnBoard64() {
  TurnBoard t;
  t.start = {2, 3, 4, 5, 6, 7, 4, 1, 2, 3, 4, 5, 6, 7, 4, 1};
  t.goal = {1, 2, 2, 3, 1, 4, 4, 3, 6, 4, 4, 5, 6, 7, 7, 5};
  for (int k = 1; k <= 9; ++k) {
    // `a` is the block's top left cell. For k = 5, r and c are 1, so a is 6 and the group is {6,
    // 7, 11, 10}; k = 9 gives {11, 12, 16, 15}. The cells are listed round the block rather than
    // row by row, so neighbours in the list also touch on the board.
    const int r = (k - 1) / 3, c = (k - 1) % 3, a = 4 * r + c + 1;
    t.groups.push_back({a, a + 1, a + 5, a + 4});
  }
  return t;
}

// Collects flag names through a set, which drops duplicates and returns them in text order, so
// "puzzlesolved10" comes before "puzzlesolved2". The ranges reach past what is used here: items
// end at 43 and close-ups at 73. The flags of items put in, such as "i17_hit", are not among them.
std::vector<std::string> booleanKeys() {
  std::set<std::string> keys;
  for (int k = 1; k <= 80; ++k) keys.insert(solved(k));
  for (int k = 1; k <= 15; ++k) keys.insert(levels::solvedIn(k));
  for (int k = 1; k <= 55; ++k) keys.insert(objTaken(k));
  for (int k = 1; k <= 25; ++k) keys.insert(levels::n("open", k));
  for (int k = 1; k <= 5; ++k) {
    // These five names are the flags of the gates in addClips, "puzz1_mc" to "puzz5_mc".
    keys.insert(levels::puzz(k) + "_mc");
    keys.insert(levels::n("chall_var", k));
    keys.insert(levels::n("p6", k));
  }
  for (const char* k : {"door", "stone", "goo"}) keys.insert(k);
  return {keys.begin(), keys.end()};
}

namespace {

// Callers assign the result over the clip's entry, so it has to come first: a lock, click or
// finish set on that entry earlier would be lost.
PuzzleClip closeUp(const std::string& view, const std::string& solved, const std::string& hint,
                   std::vector<int> rewards) {
  // The scenes show pictures of the close-ups' clips: their state, nothing to work.
  return {.view = view, .solved = solved, .hint = hint, .rewards = std::move(rewards), .closeUpOnly = true};
}

// Replaces the clip's whole finish, so items to use up must be passed in the same call as the
// scene to go to.
void moveOn(PuzzleClip& p, int ms, const char* scene, std::vector<int> useUp = {}) {
  p.finish = {.useUp = std::move(useUp), .to = scene, .delayMs = ms};
}

// On its scene the way into a spent gate goes once its reward is taken.
engine::arms::PuzzleStepFn spent(const char* spot, int item) {
  // Acts on the scene's copy of the clip and leaves the close-up alone. The closure keeps `spot`
  // as a bare pointer, so callers have to pass a string literal or text that lives as long.
  return [spot, item](Step& step) {
    if (!step.onView() && step.api.save().flag(levels::objTaken(item)))
      engine::setVisible(step.clip.child(spot), false);
  };
}

// Fills the clip and gate tables. Later lines amend entries made by earlier ones, so the order
// counts, and levelSpec reads hints back from these entries afterwards.
void addClips(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  // Must run before the three moveOn calls below, which amend the entries it makes for 49, 47 and
  // 57. Those pads lead back to main6, where their flags carry the door machine forward.
  engine::arms::putMachineClips(puzzles, levels::puzz, lockRows(), tapRows(),
                                engine::arms::MachinesWork::ClipOnCloseUp);
  moveOn(puzzles["puzz49"], 50, "main6");
  moveOn(puzzles["puzz47"], 30, "main6", {27});
  moveOn(puzzles["puzz57"], 30, "main6");
  // The box of iner6 is locked by a code of its own.
  (puzzles["in6_mc"] = closeUp("iner6", "puzzlesolvedin6", hint(29), {34})).lock =
      engine::arms::codeLock("puzzlesolvedin6", {6, 1, 2, 5}, "puzzlesolved59");

  // Receptacles: the drop rules play them; their ends hand out or move on (the brush's return is
  // the level's code).
  auto row = [&puzzles](int n, const char* solved, const char* hint,
                        std::vector<int> rewards) -> PuzzleClip& {
    // Returns the stored entry itself, so moveOn can add a finish to it in the same statement.
    return puzzles[levels::puzz(n)] = closeUp(zoom(n), solved, hint, std::move(rewards));
  };
  row(2, "i1_hit", "mcHint_01", {2});
  row(3, "i2_hit", "mcHint_02", {});
  row(5, "i2_hit1", "mcHint_04", {});
  row(17, "i8_hit", "mcHint_30", {});
  row(26, "i15_hit", "mcHint_11", {16});
  // Once the key is in, the player is taken back to main1, where main1_mc finds "i17_hit" set and
  // opens the door.
  moveOn(row(29, "i17_hit", "", {}), 50, "main1");
  moveOn(row(67, "i37_hit", "", {}), 30, "main7");
  row(23, "i4_hit1", "", {14});
  row(28, "i3_hit1", "", {19});
  moveOn(row(43, "i23_hit1", "", {}), 30, "main5");
  moveOn(row(55, "i28_hit1", "", {}), 30, "main6");
  // Click-to-open clips, and the clue papers of the item views.
  auto clickOpen = [](PuzzleClip& p) -> PuzzleClip& {
    // Copies the solved flag as it stands at this moment, so closeUp must have filled the entry in
    // already.
    p.clickOpen = p.solved;
    p.clickOpenOnCloseUp = true;
    return p;
  };
  clickOpen(row(27, "puzzlesolved27", "", {18}));
  clickOpen(row(35, "puzzlesolved35", "", {}));
  for (int k : {1, 3, 4, 5, 7, 8, 9})
    clickOpen(puzzles[levels::n("in", k) + "_mc"] =
                  closeUp(levels::n("iner", k), levels::solvedIn(k), "", {}));
  // The counterpart of the row of zoom14 in viewRows, for a player who opens this paper after
  // seeing that close-up.
  puzzles["in1_mc"].end = setWhenHolds("open2", "puzzlesolvedin1&puzzlesolved14");
  // The scroll of item 42 leads into the maze, on every opening: open, it holds its picture (the
  // way through) until its arrow is tapped, where a jump 100 ms after the reveal left it unseen.
  puzzles["in8_mc"].end = [](Step& step) {
    auto go = step.clip.findQuiet("go_in");
    if (!go) {
      platform::log::warn("level10: the maze scroll has no go_in arrow; it leads on by itself");
      step.api.goOnLater(100, "iner8", "main10");
      return;
    }
    engine::armButton(step.api, go, "click", "level10.maze_scroll", [&api = step.api] {
      // The label is tested at the tap, so one that arrives after the view has changed leads
      // nowhere.
      if (api.timeline().currentLabel() == "iner8") api.timeline().goTo("main10");
    });
  };

  // Staged gates: sockets at "a1", the puzzle's test at "a2", the reward up to "a3".
  auto staged = [&spec](const char* clip, const char* view, const char* puzzle, const char* solved,
                        const char* gate, std::string full, int delay, int reward) -> GateZoom& {
    // Builds a gate that passes through three labels: it waits for items at "a1", tests the puzzle
    // at "a2" and plays its reward up to "a3". For puzz37 the items are in when "i21_hit1" is set,
    // the puzzle is zoom62 and the reward item 23.
    GateZoom g{.view = view, .puzzle = puzzle, .solved = solved, .gate = gate, .testLabel = "a2"};
    g.opened = "a3";
    g.redirect = GateRedirect::AfterDelay;
    g.redirectDelayMs = delay;
    g.rewards = {reward};
    g.steps["a1"] = [full](Step& step) {
      step.clip.stop();
      // With the sockets already full, as on a later visit, the clip goes straight on to the
      // puzzle's test instead of waiting for items the player no longer has.
      if (step.api.save().flag(full)) step.clip.goTo("a2");
    };
    return spec.gates[clip] = g;
  };
  staged("puzz37", "zoom37", "zoom62", "puzzlesolved62", "puzz2_mc", "i21_hit1", 200, 23).end =
      spent("zoom37", 23);
  staged("puzz72", "zoom72", "zoom73", "puzzlesolved73", "puzz5_mc", "i38_hit1", 200, 42).end =
      spent("zoom72", 42);
  // The box of item 16 sends the player to its tiles once only.
  staged("in2_mc", "iner2", "zoom61", "puzzlesolved61", "puzz1_mc", "i7_hit1", 30, 17).redirectOnce = "goo";
  auto gate = [&spec](const char* clip, const char* view, const char* puzzle, const char* solved,
                      const char* flag, int reward) -> GateZoom& {
    // These gates have no sockets and no redirect: they wait for the puzzle on another close-up to
    // be solved, then hand out their item. The clip's entry is stored and returned, so the lines
    // below can still add a hint, an end and a finish.
    GateZoom g{.view = view, .puzzle = puzzle, .solved = solved, .gate = flag};
    g.opened = "";
    g.redirect = GateRedirect::Never;
    g.rewards = {reward};
    return spec.gates[clip] = g;
  };
  GateZoom& g58 = gate("puzz58", "zoom58", "zoom63", "puzzlesolved63", "puzz3_mc", 33);
  // Its hint shows during the reward and goes when the reward ends.
  g58.hint = "mcHint_22";
  g58.end = spent("zoom58", 33);
  GateZoom& g60 = gate("puzz60", "zoom60", "zoom64", "puzzlesolved64", "puzz4_mc", 35);
  g60.end = spent("zoom60", 35);
  // Item 34 goes at this point because it is needed until then: reading it in iner7 sets the flag
  // that wakes board 64, and this gate waits for that board.
  g60.finish.useUp = {34};

  // The door of main1 opens once the key is in; `door` is saved as it starts to open.
  puzzles["main1_mc"] = {.view = "main1", .solved = "door", .start = [](Step& step) {
                           // Without the key the door stays as it is; the flag comes from the drop
                           // on zoom29.
                           if (!step.api.save().flag("i17_hit")) return;
                           step.api.enablefalse();
                           // Saved before the 200 ms wait and the opening, so the record does not
                           // depend on the animation reaching its end. The stone of main5 works
                           // the other way round and saves at its end.
                           step.api.save().set("door");
                           engine::arms::laterOn(step.api, engine::shared(step.clip), 200,
                                                 [](platform::Clip& c) { c.playFrom("a1"); });
                         }};
  // The stone of main5 moves once the three symbols are in; `stone` is saved at its end.
  puzzles["main5_mc"] = {.view = "main5",
                         .solved = "stone",
                         .start =
                             [](Step& step) {
                               if (!step.api.save().flag("i23_hit1")) return;
                               step.api.enablefalse();
                               step.clip.playFrom(2);
                             },
                         .end =
                             [](Step& step) {
                               step.api.save().set("stone");
                               // The row of main5 shows this way on a later entry; a player who
                               // watched the stone move is already here and needs it shown now.
                               if (step.onView())
                                 engine::setVisible(step.api.timeline().findQuiet("main6"), true);
                             }};
  // The six steps of main6: each shows the next at once while its condition holds.
  PuzzleClip& steps = puzzles["main6_mc"] = {.view = "main6"};
  // Entry k - 1 is what step k waits for. The last one is blank and is not read, since step 6 has
  // nowhere further to go.
  static const char* const when[6] = {"puzzlesolved49", "puzzlesolved57", "puzzlesolved47",
                                      "i28_hit1",       "i43_hit",        ""};
  for (int k = 1; k <= 6; ++k)
    steps.steps[levels::n("a", k)] = [k](Step& step) {
      // Each step stops, then jumps on if its condition holds, so an arriving player sees the clip
      // run through to the first unmet one. With 49 and 57 solved but not 47 it rests at "a3";
      // with only 47 solved it stays at "a1", because a later condition cannot count before the
      // earlier ones.
      step.clip.stop();
      // Gives input back after a step that was reached with input off, such as "a6" after the
      // hammer's drop, which locks it.
      if (k > 1) step.api.enabletrue();
      if (k < 6 && step.api.save().flag(when[k - 1])) step.clip.goTo(levels::n("a", k + 1));
    };
}

// Registers the five boards under the numbers 1 to 5. The controller reaches boards 2 and 5 by
// these numbers to add its own press handling, so they must not be reshuffled. Each board is made
// by a function, which builds it from its table when called.
void addSkippables(engine::LevelSpec& spec) {
  auto add = [&spec](int k, int n, const char* gate, int video) -> engine::arms::SkippablePuzzle& {
    return spec.addSkippable(k, zoom(n), levels::puzz(n), solved(n), gate, video);
  };
  auto& slide = add(1, 61, "iner2", 2);
  slide.board = [](engine::LevelApi& api) {
    pz::BoardStyle style;
    style.moveGlow = pz::glowOf(0x66CCFF, 1, 20, 2);
    style.settleMs = 200;
    return pz::rig(api, pz::slideView, style, slideBoard61());
  };
  slide.winDelayMs = 200;
  auto& balls = add(2, 62, "zoom37", 3);
  balls.board = [](engine::LevelApi& api) {
    pz::BoardStyle style;
    style.seconds = 0;
    style.event = "press";
    style.cellsArmed = false;
    style.lockInput = false;
    return pz::rig(api, pz::directionView, style, makeBallBoard62());
  };
  // Puts the five lamps out, on frame 1, as the board is set up; lamps62 moves a lamp to frame 2
  // when its ball is home.
  balls.setup = [](platform::Clip& clip) {
    for (int s = 1; s <= 5; ++s)
      if (auto lamp = engine::asClipPtr(clip.child(levels::n("s", s)))) lamp->goTo(1);
  };
  // The timed puzzle here and the move puzzle below must match the solved flags for 62 and 63 that
  // levelSpec writes into the challenge row.
  spec.timedPuzzle = balls.k;
  add(3, 63, "zoom58", 4).board = [](engine::LevelApi& api) {
    const auto d = swapBoard63();
    pz::BoardStyle style;
    style.ways = exchangeWays63();
    style.waySeconds = 0.3;
    style.seconds = 0.2;
    style.selectGlow = pz::glowOf(0xFFFFFF, 1, 12, 2);
    style.moveGlow = style.selectGlow;
    style.glowAllMoving = true;
    return pz::rig(api, pz::swapView, style, d.start, d.goal, d.links, SWAP_OPTIONS_63);
  };
  spec.movePuzzle = 3;
  // Dormant until the scroll of iner7 is read; offered again once solved.
  auto& turns = add(4, 64, "zoom60", 5);
  turns.dormantUntil = "puzzlesolvedin7";
  // Uses the board's own start, so the tiles seen while it is dormant are the ones play begins
  // with.
  turns.dormantLayout = turnBoard64().start;
  turns.playableWhenSolved = true;
  turns.board = [](engine::LevelApi& api) {
    return pz::rig(api, pz::turnView, pz::BoardStyle{}, turnBoard64());
  };
  turns.winDelayMs = 200;
  auto& swaps = add(5, 73, "zoom72", 1);
  swaps.board = [](engine::LevelApi& api) {
    const auto d = swapBoard73();
    pz::BoardStyle style;
    style.event = "press";
    style.startDelayMs = 200;
    style.selectGlow = pz::glowOf(0xFFFFFF, 1, 12, 2);
    style.settleMs = 200;
    return pz::rig(api, pz::swapView, style, d.start, d.goal);
  };
  swaps.winDelayMs = 200;
}

// Cave 1 of main4: onto platform 1 in its window of frames, from platform to platform while the
// figure's foot touches the next one, off platform 4 in its window; the press after ends the cave.
engine::arms::JumpChain cave1() {
  // Five jumps in a row: from the ledge to platform 1, three between platforms, and one off
  // platform 4. The first and last are judged by a window of frames, the middle three by touch.
  engine::arms::JumpChain c{.view = "main4",
                            .failures = "gtrapcount2",
                            .button = "cave1.jump",
                            .stand = "cave1.man1",
                            .end = "cave1"};
  for (int k = 1; k <= 4; ++k)
    for (const char* who : {".m1.man", ".man"}) c.hidden.push_back(levels::n("cave1.i", k) + who);
  c.hidden.push_back("cave1.man2");
  // A missed jump shows the man falling into the pit from where he stood: the ledge, then each
  // platform in turn.
  for (int k = 0; k <= 4; ++k) {
    // One fall for each of the five jumps, "cave1.fall0" to "cave1.fall4", in the same order. A
    // jump added to the chain needs its fall here as well.
    c.falls.push_back(levels::n("cave1.fall", k));
    c.hidden.push_back(c.falls.back());
  }
  c.jumps.push_back({.clip = "cave1.i1",
                     .first = CAVE1_FIRST_FROM,
                     .last = CAVE1_FIRST_TO,
                     .jumper = "cave1.man1",
                     .lands = "cave1.i1.m1.man"});
  for (int k = 2; k <= 4; ++k) {
    // For k = 2 the foot on platform 1, "cave1.i1.m1.man.hit", is tested against "cave1.i2.hit".
    // The standing figure then gives way to the jumper "cave1.i1.man", and the man shows again as
    // "cave1.i2.m1.man". The figures concerned are on the hidden list above, so the man is not
    // drawn in several places at once.
    const std::string from = levels::n("cave1.i", k - 1), to = levels::n("cave1.i", k);
    c.jumps.push_back({.shape = from + ".m1.man.hit",
                       .target = to + ".hit",
                       .leaves = from + ".m1.man",
                       .jumper = from + ".man",
                       .lands = to + ".m1.man"});
  }
  c.jumps.push_back({.clip = "cave1.i4",
                     .first = CAVE1_LAST_FROM,
                     .last = CAVE1_LAST_TO,
                     .leaves = "cave1.i4.m1.man",
                     .jumper = "cave1.i4.man",
                     .lands = "cave1.man2",
                     .ms = 400});
  return c;
}

// Cave 2 of main8: seven presses of its one button take the man over the five stones to the far
// side and open the cave; a stone that moves away from under him lets him fall, counted 200 ms (the
// first stone) or 400 ms later.
engine::arms::PlatformGap cave2() {
  engine::arms::PlatformGap g{.view = "main8",
                              .failures = "gtrapcount3",
                              .hero = "cave2.cv2_man",
                              .buttons = {"cave2.btn1"},
                              .testEveryMs = 10,
                              .testAtPress = true,
                              .wrongPressFails = false,
                              .fromStandOnly = false,
                              .again = "txt.tryagain",
                              .end = "cave2"};
  // The man begins at "a7" and then passes "a1" to "a6", so this label has to be put in ahead of
  // the range.
  g.stands.push_back("a7");
  for (const auto& s : levels::range("a", 1, 6)) g.stands.push_back(s);
  // Seven stands leave six passages between them, each due on button 1, the only one there is.
  // Sized from the list, it follows when a stand is added.
  g.due.assign(g.stands.size() - 1, 1);
  // Five supports against seven stands: the near side and the far side are no stones and cannot
  // move away.
  for (int k = 1; k <= 5; ++k) {
    g.supports.push_back(levels::n("cave2.i", k) + ".mc.hit");
    g.reportMs.push_back(k == 1 ? 200 : 400);
  }
  return g;
}

// The failure counter's name is also the trap's key: the controller finds the trap by it, and the
// caves name the same text to report a fall.
engine::arms::TrapLives trap(const char* view, const char* lives, const char* failures) {
  return {.view = view,
          .lives = lives,
          .failures = failures,
          .panel = "txt",
          .tryButton = "tryagain",
          .translated = {"Rlife", "trapouttxt", "tryagain"}};
}

}  // namespace

// Puts the description together. Views come before the lines that add hints to them, and addClips
// comes before the loop that reads the receptacles' hints and flags back from their clips.
engine::LevelSpec levelSpec() {
  engine::LevelSpec spec;
  spec.options.level = LEVEL;
  spec.options.slotCount = SLOT_COUNT;
  // The instructions draw no Home button; their back button is an animated clip re-armed at its end.
  spec.options.homeOnInst = false;
  spec.options.rearmBackOnLastFrame = true;
  spec.options.playBarTextsAfterStart = true;
  spec.strip.captions = strInventoryObject();
  spec.drops = dropRules();
  spec.sockets = socketTargets();
  spec.examine = {{6, "iner1", "main1"},  {16, "iner2", "main1"}, {20, "iner3", "main5"},
                  {24, "iner4", "main5"}, {27, "iner5", "main6"}, {33, "iner6", "main7"},
                  {34, "iner7", "main7"}, {42, "iner8", "main9"}, {35, "iner9", "main7"}};
  // Pairs of a flag and the item that is spent once it is set. The box, item 16, goes when the key
  // inside has been taken, box 33 goes when scroll 34 has been taken from it, and scroll 34 goes
  // when puzzle 64 is solved.
  spec.reconsume = {{"obj_taken17", 16}, {"obj_taken34", 33}, {"puzzlesolved64", 34}};
  spec.reconsumeOnClose = true;
  spec.nav.lastScene = 12;
  // "closeBtn" sounds twice: once as it shows the slot again, once as it leaves.
  spec.nav.closeSounds = 2;
  // A slot hidden by an item view that leads on (iner8 into the maze) stays hidden until a close.
  spec.nav.slotBackOnlyOnClose = true;
  auto& row = spec.challenge.emplace(engine::challengeRow(LEVEL).value());
  row.timedSolved = "puzzlesolved62";
  row.moveSolved = "puzzlesolved63";
  row.moveVideo = "mcVideo_04";

  spec.views = viewRows();
  // Item views: they record nothing; the box lock of iner6 shows its hint once its clue is seen.
  auto items = engine::itemRows(11);
  // Index 5 is iner6. Its hint and the lock's frame follow the flags used by the code lock of
  // in6_mc in addClips.
  items[5].hints.push_back({"mcHint_29", "puzzlesolved59&!puzzlesolvedin6"});
  items[5].frames.push_back({"lock1", "puzzlesolvedin6"});
  spec.views.insert(spec.views.end(), items.begin(), items.end());
  addClips(spec);
  // Receptacles' hints stand until their clip has played.
  for (int z : {2, 3, 5, 17, 26}) {
    // Reads the clip's own hint and flag instead of spelling them again. For zoom2 that gives
    // "mcHint_01" with the condition "!i1_hit".
    const PuzzleClip& p = spec.puzzle(levels::puzz(z));
    spec.view(zoom(z)).hints.push_back({p.hint, "!" + p.solved});
  }
  spec.view("zoom58").hints.push_back({"mcHint_22", "puzzlesolved63&!puzz3_mc"});
  addSkippables(spec);
  spec.traps = {trap("main4", "trapcount2", "gtrapcount2"), trap("main8", "trapcount3", "gtrapcount3"),
                trap("main10", "trapcount1", "gtrapcount1")};
  // Refers to the trap listed last, the one of main10, so a trap added to the list must go in
  // front of it.
  spec.traps.back().skipButton = "bg1.tskip1";
  // The controller attaches the ends of both caves to the first entry of their lists, so cave 1
  // must stay first here and cave 2 first in the next.
  spec.jumps = {cave1()};
  spec.gaps = {cave2()};
  // The maze's ways out: the art draws them, the level's code arms them.
  spec.art["mazeExits"] = {std::vector<double>(MAZE_EXITS.begin(), MAZE_EXITS.end())};
  return spec;
}

}  // namespace levels::level10
