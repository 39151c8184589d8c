#include "levels/level21/level21_data.h"

#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "levels/kit_boards.h"
#include "levels/kit_story.h"
#include "levels/kit_traps.h"

namespace levels::level21 {

// ---------------------------------------------------------------- locks and panels

const std::vector<LockRow>& lockRows() {
  static const std::vector<LockRow> rows = [] {
    std::vector<LockRow> r = {
        lockAt(2, {5, 3, 2, 4}, solved(1), 1, {1}),
        lockAt(4, {2, 4, 3}, solved(3), 2, {2}),
        lockAt(5, {2, 2, 4, 4}, solvedIn(1), 3, {}, {1, 2}),
        lockAt(6, {6, 8, 4, 2}, solved(5), 4, {3}),
        lockAt(10, {2, 3, 5, 4}, solvedIn(2), 5, {7}, {3, 4, 5, 6}),
        lockAt(13, {8, 6}, solved(12), 7, {8}),
        lockAt(21, {2, 4, 5, 3}, solvedIn(3), 12, {16}, {15}),
        lockAt(27, {3, 5, 2, 5, 4}, "", 17, {20}),
        lockAt(28, {2, 3, 4, 5}, solvedIn(5), 18, {21, 22}, {20}),
        lockAt(31, {3, 4, 5, 6, 2}, "i23_hit1", 20, {25, 26}),
        lockAt(32, {2, 3, 5, 4}, solvedIn(6), 21, {27}, {21, 22, 25, 26}),
        lockAt(33, {4, 2, 4, 2, 4, 4, 2, 2}, solvedIn(7), 22, {28}, {27}),
        lockAt(35, {8, 9, 10, 7, 5}, solvedIn(8), 24, {30}, {29}),
        lockAt(36, {4, 2, 3, 5}, solvedIn(9), 25, {31}, {30}),
        lockAt(40, {6, 5, 4, 3, 2}, "open1", 27, {32}),
        lockAt(43, {5, 7, 3, 1}, "open2", 28, {33}),
        lockAt(49, {3, 4, 2, 1}, "open3", 32, {36}),
        lockAt(51, {5, 2, 4, 3}, solvedIn(12), 33, {38}, {36, 37}),
        lockAt(68, {6, 5, 4, 3}, "open4", 42, {48}),
        lockAt(70, {5, 2, 4, 3}, "i48_hit", 44, {49}),
        lockAt(74, {1, 4, 3, 2}, solved(73), 46, {51}),
        lockAt(76, {3, 2, 4}, solved(75), 47, {52}),
        lockAt(79, {3, 4, 5, 2}, solved(78), 49, {54}),
    };
    // Lock 27 waits for no clue (its code is on Room 3's wall): its hint shows once its symbol is
    // placed, until it is open.
    for (auto& l : r)
      if (l.n == 27) l.hintWhen = "i19_hit&!" + solved(27);
    return r;
  }();
  return rows;
}

namespace {

// Caption of each of the 57 item picture frames (index 0 is ""), trailing blanks as stored.
const std::vector<std::string>& strInventoryObject() {
  static const std::vector<engine::CaptionGroup> groups = {
      {{1, 2}, "Statue"},
      {{3, 4, 5, 6, 8, 9, 10, 17, 19, 21, 22, 25, 26, 28, 32, 33, 36, 37, 43, 44, 45, 47, 48, 49, 51, 54, 57},
       "Symbol"},
      {{50}, "Symbol "},
      {{7, 18}, "Key"},
      {{12}, "key"},
      {{11, 13, 14}, "Ball"},
      {{15, 35, 55, 56}, "Scroll"},
      {{34}, "Scroll "},
      {{16, 29, 38, 39, 41}, "Wood Piece"},
      {{20, 27, 30}, "Clue Paper"},
      {{23, 24, 40, 46}, "Diamond"},
      {{42}, "Diamond "},
      {{31}, "Lever"},
      {{52}, "Book"},
      {{53}, "Box"},
  };
  static const auto captions = engine::captionsByGroup(57, groups);
  return captions;
}

// The close-ups of each scene, by scene number.
const std::map<int, std::vector<int>> SCENES = {
    {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {2, {13, 16, 18, 21, 22, 24, 27}},
    {3, {12, 14, 15, 17, 19, 20, 23, 25, 26, 61}},
    {4, {28, 29, 31, 33, 35, 37, 38, 40, 46, 62, 81}},
    {5, {30, 32, 34, 36, 39, 41, 63}},
    {6, {42, 43, 44, 45, 48, 50, 55, 58, 59, 64}},
    {7, {47, 49, 51, 52, 53, 54, 56, 57, 60, 82}},
    {8, {65, 67, 69, 71, 73, 75, 77, 79}},
    {10, {66, 68, 70, 72, 74, 76, 78, 80, 83, 85}},
};

// The close-ups where an item lies: {zoom, item}.
const std::vector<std::pair<int, int>> LYING = {{7, 4},   {8, 5},   {9, 6},   {18, 13}, {19, 14},
                                                {50, 37}, {53, 41}, {57, 44}, {58, 45}};

// The close-ups whose clips each scene shows a copy of, by scene number: the copy lies on the
// hot-spot's object and shows the clip's state there.
const std::map<int, std::vector<int>> COPIES = {
    {1, {2, 4, 5, 6, 10}},         {2, {13, 16, 21, 22, 27}}, {3, {14, 15, 17, 20, 23}},
    {4, {28, 31, 33, 35, 37, 40}}, {5, {30, 32, 36}},         {6, {43, 44, 55, 59}},
    {7, {49, 51, 54, 56, 60}},     {8, {65, 67, 69, 77, 79}}, {10, {66, 68, 70, 72, 74, 76, 80}},
};

// The seven press panels (q1.., loadMc).
const std::vector<engine::arms::CloseUpTaps>& tapRows() {
  static const auto rows = [] {
    std::vector<engine::arms::CloseUpTaps> r = {
        tapsAt(14, 5, "q1q2q3q4q5", "", 12, 8, {9}),
        tapsAt(22, 4, "q1q2q3q4", solvedIn(4), 15, 13, {17}, {16}),
        tapsAt(55, 3, "q1q2q2q3q3q3", "i38_hit1", 10, 36, {42, 56}),
        tapsAt(56, 8, "q1q2q3q4", solvedIn(13), 15, 37, {43}, {56}),
        tapsAt(65, 4, "q1q2q3q4", "", 15, 0, {47}),
        tapsAt(72, 4, "q4q3q2q1", solved(71), 15, 45, {50}),
        tapsAt(77, 8, "q1q2q2q1q4q4q3q3", solvedIn(14), 8, 48, {53}, {52}),
    };
    // Panels 14 and 22 leave input on between presses; the others lock it for each press.
    for (auto& t : r) t.seq.lockInput = !(t.n == 14 || t.n == 22);
    return r;
  }();
  return rows;
}

// ---------------------------------------------------------------- drops and sockets

std::vector<engine::DropRule> dropRules() {
  std::vector<engine::DropRule> out;
  for (auto [z, item] : {std::pair{11, 7}, {17, 11}, {23, 17}, {27, 19}, {37, 31}, {66, 47}, {69, 48}})
    out.push_back(engine::dropRule(zoom(z), {item}, hit(item), puzz(z), atFrame(1), atLabel("a1")));
  // zoom24 takes either key at each of its two steps.
  for (auto [flag, stage] : {std::pair{"i12_hit", "a1"}, {"i18_hit", "a2"}})
    out.push_back(engine::dropRule("zoom24", {12, 18}, flag, "puzz24", atLabel(stage), atLabel(stage)));
  for (auto& r : out) r.lockInput = true;
  return out;
}

// The socket sets: socket k takes item k, and the set is done under "i<first item>_hit1".
std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  auto target = [&out](int z, std::vector<int> items, engine::At wait, engine::At from) {
    auto& t = out.emplace_back(engine::socketTarget(zoom(z), puzz(z), n("i", items[0], "_hit1"), wait, from));
    t.sockets = engine::socketsOf(items, false, hit, "i");
    t.lockInput = true;
    t.sound = "";
    t.copiesByName = true;
  };
  target(16, {8, 9, 10}, atFrame(1), atFrame(2));
  target(20, {13, 14}, inPhase("a1"), atLabel("a1"));
  target(30, {23, 24}, inPhase("a1"), atLabel("a1"));
  target(44, {28, 32, 33}, atFrame(1), atFrame(2));
  target(54, {38, 39, 41}, atFrame(1), atFrame(2));
  target(59, {43, 44, 45}, atFrame(1), atFrame(2));
  target(60, {40, 42, 46}, atFrame(1), atFrame(2));
  target(80, {49, 50, 51, 54, 57}, inPhase("a1"), atLabel("a1"));
  return out;
}

// The clips of the single drops and socket sets: {close-up, done flag, hint, rewards at the end}.
const std::vector<std::tuple<int, std::string, int, std::vector<int>>> PLAYED = {
    {11, "i7_hit", 0, {}},      {16, "i8_hit1", 9, {11}},  {17, "i11_hit", 10, {12}},
    {20, "i13_hit1", 11, {15}}, {23, "i17_hit", 14, {18}}, {30, "i23_hit1", 19, {}},
    {44, "i28_hit1", 29, {34}}, {54, "i38_hit1", 35, {}},  {59, "i43_hit1", 38, {46}},
    {60, "i40_hit1", 39, {}},   {66, "i47_hit", 40, {}},   {69, "i48_hit", 43, {}},
    {80, "i49_hit1", 50, {55}}};

// The items each item view opens for; those of several items are the sets laid out piece by piece.
const std::vector<std::pair<int, std::vector<int>>> ITEM_VIEWS = {
    {1, {1, 2}}, {2, {3, 4, 5, 6}}, {3, {15}},  {4, {16}},  {5, {20}},  {6, {21, 22, 25, 26}},
    {7, {27}},   {8, {29}},         {9, {30}},  {10, {34}}, {11, {35}}, {12, {36, 37}},
    {13, {56}},  {14, {52}},        {15, {53}}, {16, {55}}};

std::vector<engine::ExamineItem> examineItems() {
  std::vector<engine::ExamineItem> out;
  for (const auto& [k, items] : ITEM_VIEWS)
    for (int item : items) out.push_back({item, n("iner", k), "main1"});
  return out;
}

}  // namespace

const std::vector<std::pair<int, std::string>>& doneMarks() {
  static const auto rows = [] {
    using engine::allOf;
    std::vector<std::pair<int, std::string>> r = {{11, "i7_hit"},
                                                  {24, allOf({"i12_hit", "i18_hit"})},
                                                  {60, "i40_hit1"},
                                                  {26, objTaken(19)},
                                                  {29, allOf({objTaken(23), objTaken(24)})},
                                                  {34, objTaken(29)},
                                                  {45, objTaken(35)},
                                                  {46, "puzz5_mc"},
                                                  {52, allOf({objTaken(39), objTaken(40)})}};
    // The carriage's solve ends play at the final door beside it: its place is never seen done.
    for (int z : {61, 62, 63, 64, 81, 82}) r.push_back({z, solved(z)});
    return r;
  }();
  return rows;
}

std::string sceneOf(const std::string& closeUp) {
  return engine::sceneOf(SCENES, closeUp);
}

pz::LinkedLayout slideBoard61() {
  // A ring of four round the hub, cell 5, which meets all four.
  return {{2, 1, 1, 2, 3}, {1, 2, 2, 1, 3}, {{2, 3, 5}, {1, 4, 5}, {1, 5, 4}, {2, 5, 3}, {1, 2, 4, 3}}, 3};
}

pz::LinkedLayout slideBoard62() {
  return {{12, 15, 14, 13, 16, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
          engine::numbers(1, 16),
          pz::gridLinksAcrossFirst(4, 4),
          16};
}

pz::LinkedLayout swapBoard63() {
  return {{1, 3, 4, 2, 4, 3, 2, 1, 2, 3, 1, 4, 3, 1, 4, 2},
          {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4},
          pz::gridLinksAcrossFirst(4, 4),
          0};
}

pz::LinkedLayout swapBoard64() {
  // Board 64 also links the top and bottom cell of each column.
  auto links = pz::gridLinksAcrossFirst(5, 5);
  for (int c = 1; c <= 5; ++c) {
    links[size_t(c - 1)].push_back(c + 20);
    links[size_t(c + 19)].push_back(c);
  }
  pz::Frames goal;
  for (int r = 0; r < 5; ++r)
    for (int c = 1; c <= 5; ++c) goal.push_back(c);
  return {{1, 5, 3, 4, 2, 4, 3, 5, 2, 1, 2, 3, 5, 1, 4, 3, 1, 4, 2, 5, 5, 3, 1, 4, 2}, goal, links, 0};
}

pz::LinkedLayout swapBoard81() {
  return {{15, 11, 12, 13, 10, 5, 1, 3, 6, 4, 7, 2, 9, 8, 14},
          engine::numbers(1, 15),
          pz::gridLinksAcrossFirst(3, 5),
          0};
}

// ---------------------------------------------------------------- the carriage

Carriage Carriage::start() {
  return {{5, 2, 7, 4, 3, 6, 1, 1, 5, 3, 6, 2, 4, 7, 7, 7}, 0, false};
}

bool Carriage::solved() const {
  for (int k = 0; k < 7; ++k)
    if (faces[size_t(k)] != k + 1 || faces[size_t(k + 7)] != k + 1) return false;
  return true;
}

int Carriage::sensorSlot(int s) const {
  // The two holders stand one slot apart over column `stop` and `stop + 1`... of the seven columns
  // the track's eight stops reach; upright the sensors meet the upper run, turned the lower, and
  // a turn puts sensor 1 on the right.
  const int column = stop - 1 + (turned ? (s == 1 ? 1 : 0) : (s == 1 ? 0 : 1));
  if (column < 0 || column > 6) return 0;
  return turned ? 8 + column : 1 + column;
}

bool Carriage::move(char m) {
  if (m == 'l' || m == 'r') {
    const int to = stop + (m == 'l' ? -1 : 1);
    if (to < 0 || to >= STOPS) return false;
    stop = to;
  } else if (m == 't') {
    turned = !turned;
  } else if (m == 'x') {
    for (int s = 1; s <= 2; ++s)
      if (int slot = sensorSlot(s)) std::swap(faces[size_t(slot - 1)], faces[size_t(13 + s)]);
  } else {
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- view rows

std::vector<engine::ViewRow> viewRows() {
  using engine::allOf;
  // What empties each hot-spot: an item taken ({zoom, item}), a puzzle solved ({zoom, puzzle}) or
  // both items of a pair. Each hot-spot goes with the item lying there and the scene's copy of its clip.
  std::map<int, std::string> when;
  for (auto [z, item] :
       {std::pair{2, 1}, {4, 2},   {6, 3},   {7, 4},   {8, 5},   {9, 6},   {10, 7},  {13, 8},  {14, 9},
        {15, 10},        {16, 11}, {17, 12}, {18, 13}, {19, 14}, {20, 15}, {21, 16}, {22, 17}, {23, 18},
        {27, 20},        {32, 27}, {33, 28}, {35, 30}, {36, 31}, {40, 32}, {43, 33}, {44, 34}, {49, 36},
        {50, 37},        {51, 38}, {53, 41}, {56, 43}, {57, 44}, {58, 45}, {59, 46}, {65, 47}, {68, 48},
        {70, 49},        {72, 50}, {74, 51}, {76, 52}, {77, 53}, {79, 54}, {80, 55}})
    when[z] = objTaken(item);
  for (auto [z, k] : {std::pair{1, 2}, {3, 4},   {5, 6},   {12, 13}, {25, 61}, {30, 31}, {37, 40},
                      {38, 40},        {39, 40}, {41, 43}, {42, 43}, {47, 49}, {48, 49}, {54, 55},
                      {66, 68},        {67, 68}, {69, 70}, {71, 72}, {73, 74}, {75, 76}, {78, 79}})
    when[z] = solved(k);
  when[28] = allOf({objTaken(21), objTaken(22)});
  when[31] = allOf({objTaken(25), objTaken(26)});
  when[55] = allOf({objTaken(42), objTaken(56)});
  const auto hides = engine::hidesByCloseUp({when.begin(), when.end()}, SCENES, LYING, COPIES, puzz);
  auto rows = engine::sceneRows(11, hides);

  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 83);
  t.zooms.push_back(85);
  t.back = sceneOf;
  t.taken = objTaken;
  t.lying = LYING;
  for (int z : {1, 3, 12, 25, 38, 39, 41, 42, 47, 48, 71, 73, 75, 78}) t.seen.push_back({z, solved(z)});
  t.addMachines(lockRows(), tapRows());
  auto zooms = engine::closeUpRows(t);
  auto row = [&zooms](int z) -> engine::ViewRow& { return engine::rowOf(zooms, zoom(z)); };
  // Clues made of several sightings: whichever comes last sets the lock's clue.
  for (int z : {38, 39}) row(z).sets.push_back({"open1", allOf({solved(37), solved(38), solved(39)})});
  for (int z : {41, 42}) row(z).sets.push_back({"open2", allOf({solved(41), solved(42)})});
  for (int z : {47, 48}) row(z).sets.push_back({"open3", allOf({solved(47), solved(48)})});
  // Hints of the clips that are no lock or panel: the drops' and sockets' until done.
  for (const auto& [z, flag, h, rewards] : PLAYED)
    if (h) row(z).hints.push_back({hint(h), "!" + flag});
  for (const auto& [z, h, when] : {std::tuple{24, 15, "!i18_hit"}, {37, 26, "!i31_hit"}, {67, 41, "i47_hit"}})
    row(z).hints.push_back({hint(h), when});
  rows.insert(rows.end(), zooms.begin(), zooms.end());

  // Item views: the set views show each piece once its item is taken and give their clue once all
  // are; the papers read on sight give theirs at once.
  auto items = engine::itemRows(
      16, {{4, solvedIn(4)}, {5, solvedIn(5)}, {7, solvedIn(7)}, {8, solvedIn(8)}, {9, solvedIn(9)}});
  for (const auto& [k, pieces] : ITEM_VIEWS) {
    if (pieces.size() < 2) continue;
    engine::ViewRow& r = items[size_t(k - 1)];
    std::vector<std::string> flags;
    for (size_t p = 0; p < pieces.size(); ++p) {
      engine::showWhile(r, n("i", int(p) + 1), objTaken(pieces[p]));
      flags.push_back(objTaken(pieces[p]));
    }
    r.sets.push_back({solvedIn(k), allOf(flags)});
    // The code the whole set spells shows only once every piece is in.
    engine::showWhile(r, "clue", solvedIn(k));
  }
  rows.insert(rows.end(), items.begin(), items.end());
  return rows;
}

namespace {

void addClips(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  // Lock 27's row is the clip's own (below): the level arms that lock at its second stage.
  engine::arms::putMachineClips(puzzles, puzz, lockRows(), tapRows());
  for (const auto& [k, flag, h, rewards] : PLAYED)
    putClip(puzzles, puzz(k), k, flag, h ? hint(h) : "", rewards);
  // The passages: once done, every visit leads on 30 ms after the clip's end.
  puzzles[puzz(11)].finish = {.to = "main1", .delayMs = 30};
  // The keys' clips of zoom11 and zoom24 stand on no scene: main1 and main2 show the doors.
  puzzles[puzz(11)].noSceneCopy = true;
  puzzles[puzz(60)].finish = {.to = "main9", .delayMs = 30};
  // Item 47 and the marks of zoom67 together give lock 68 its clue.
  puzzles[puzz(66)].end = setWhenHolds("open4", "i47_hit&" + solved(67));
  // The click-open box of zoom15.
  PuzzleClip& p15 = putClip(puzzles, puzz(15), 15, solved(15), "", {10});
  p15.clickOpen = solved(15);
  p15.clickOpenOnCloseUp = true;
  // The two keys of zoom24, either first; its last frame leads back to main2.
  PuzzleClip& p24 = putClip(puzzles, puzz(24), 24, "", hint(15));
  p24.noSceneCopy = true;
  p24.stages = {{.label = "a1", .passWhen = "i12_hit", .passTo = "a2", .keepLock = true},
                {.label = "a2", .passWhen = "i18_hit", .passTo = "a3"}};
  p24.finish = {.to = "main2", .delayMs = 30};
  // zoom27: the symbol, then a lock of five wheels with no clue flag (armed by the level at "a2"),
  // then the clue paper on its last frame.
  putClip(puzzles, puzz(27), 27, "", hint(17), {20}).stages = {
      {.label = "a1", .passWhen = "i19_hit", .passTo = "a2", .keepLock = true}};
  // zoom37: the lever, then one press opens it; its end may complete the clue of lock 40.
  PuzzleClip& p37 = putClip(puzzles, puzz(37), 37, "", hint(26));
  p37.stages = {
      {.label = "a1", .passWhen = "i31_hit", .passTo = "a2", .keepLock = true},
      {.label = "a2", .passWhen = solved(37), .passTo = "a3", .clickKey = solved(37), .hideHint = hint(26)}};
  p37.end = setWhenHolds("open1", engine::allOf({solved(37), solved(38), solved(39)}));
  // The doors of main1, main2 and main4: open once their flag is set, opening when their condition
  // first holds on their scene (the flag set and input locked as it starts).
  const std::vector<std::tuple<int, std::string, std::string>> doors = {
      {1, "door1", "i7_hit"}, {2, "door2", "i12_hit&i18_hit"}, {4, "door3", solved(81)}};
  for (const auto& [s, doorFlag, doorWhen] : doors)
    puzzles[n("main", s, "_mc")] = {
        .view = n("main", s), .solved = doorFlag, .opensWhen = doorWhen, .lockAsItOpens = true};
  // The item views' clue clips: one press opens them and gives their clue.
  for (int k : {3, 10, 11, 13, 14, 15, 16}) {
    PuzzleClip& p = putClueClip(puzzles, n("in", k, "_mc"), n("iner", k), solvedIn(k));
    if (k == 15) {
      p.rewards = {57};
      p.rewardChildren = {"obj57"};
    }
  }
}

void addGates(engine::LevelSpec& spec) {
  // Close-up, the puzzle behind it, its gate flag, rewards and the items its end uses up.
  const std::tuple<int, int, const char*, std::vector<int>, std::vector<int>> rows[] = {
      {26, 61, "puzz1_mc", {19}, {}}, {29, 62, "puzz2_mc", {23, 24}, {}},
      {34, 63, "puzz3_mc", {29}, {}}, {45, 64, "puzz4_mc", {35}, {34}},
      {46, 81, "puzz5_mc", {}, {35}}, {52, 82, "puzz6_mc", {39, 40}, {}},
      {85, 83, "puzz7_mc", {}, {55}}};
  for (const auto& [z, puzzle, flag, rewards, useUp] : rows) {
    GateZoom& g = spec.gates[puzz(z)] = gateAt(z, puzzle, flag, GateFlagAt::RewardStart, rewards, useUp);
    g.hotSpot = rewards.empty() ? "" : zoom(z);
  }
  spec.gate(puzz(46)).finish.to = "main4";
  spec.gate(puzz(46)).finish.delayMs = 30;
  // The gate of zoom46 stands on no scene: main4 shows the door it opens.
  spec.gate(puzz(46)).noSceneCopy = true;
  // The final door: opens on zoom85 or main10 once the carriage is solved; its end uses up the
  // scroll and ends play, and main11 follows 50 ms later from either view.
  spec.gate(puzz(85)).end = [](Step& step) {
    if (!step.api.save().flag(solved(83))) return;
    step.api.enablefalse();
    endPlayLater(step.api, 50, "main11");
  };
}

void addSkippables(engine::LevelSpec& spec) {
  struct Row {
    int k, z, video, hintNo;
    const char* gate;
    const char* clue;
    double seconds;                // a board's move
    pz::LinkedLayout (*layout)();  // none: the level's own code (82 and 83)
  };
  // The fifteen tiles glide in 0.4 s: a player tapping a planned run every 0.45 s ran ahead of
  // 0.8 s glides, and a tap on a tile still gliding from an earlier one hit no place at rest.
  static const Row rows[] = {{1, 61, 4, 53, "zoom26", "puzzlesolved25", 0.8, slideBoard61},
                             {2, 62, 5, 54, "zoom29", "", 0.4, slideBoard62},
                             {3, 63, 6, 23, "zoom34", "", 0.6, swapBoard63},
                             {4, 64, 7, 30, "zoom45", "puzzlesolvedin10", 0.8, swapBoard64},
                             {5, 81, 1, 52, "zoom46", "puzzlesolvedin11", 0.7, swapBoard81},
                             {6, 82, 2, 34, "zoom52", "", 0, nullptr},
                             {7, 83, 3, 51, "zoom85", "puzzlesolvedin16", 0, nullptr}};
  for (const Row& r : rows) {
    auto& p = spec.addSkippable(r.k, zoom(r.z), puzz(r.z), solved(r.z), r.gate, r.video);
    p.cells = "n";
    p.hintButton = hint(r.hintNo);
    p.winDelayMs = 200;
    p.confirmDelayMs = 200;
    p.lockDuringDelay = true;
    if (*r.clue) p.dormantUntil = r.clue;
    if (!r.layout) continue;
    // A tap while tiles glide is played as they land, for the place tapped (with the glide's input
    // lock a player tapping a planned run on the 15-puzzle lost every tap under 1.4 s apart); a
    // tap moves its tile at once, as ever.
    pz::BoardStyle style = pz::quickTapsStyle();
    style.startDelayMs = 0;
    style.cells = "n";
    style.seconds = r.seconds;
    style.selectGlow = pz::glowOf(0xFFFFFF, 1, r.z == 61 || r.z == 62 ? 6 : 5, 2);
    style.moveGlow = style.selectGlow;
    if (r.z == 64) style.easing = platform::ease::elasticOut;
    // The boards that wait for a clue show their start meanwhile, and stay playable once solved.
    if (*r.clue) {
      p.dormantLayout = r.layout().start;
      p.playableWhenSolved = true;
    }
    // The ring of five's controller reports its moves and its solve to the move challenge itself.
    if (r.z == 61 || r.z == 62)
      p.board = boardOf(pz::slideView, style, r.layout);
    else
      p.board = boardOf(pz::swapView, style, r.layout,
                        pz::SwapBoard::Options{.unlinkedSelects = false, .sameDrops = false});
  }
  spec.timedPuzzle = 2;
}

}  // namespace

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec{.options = {.level = LEVEL, .slotCount = SLOT_COUNT},
                         .strip = {.captions = strInventoryObject()},
                         .drops = dropRules(),
                         .sockets = socketTargets(),
                         .examine = examineItems(),
                         // The emptied box leaves the strip once its symbol is taken.
                         .reconsume = {{objTaken(57), 53}},
                         .reconsumeOnClose = true,
                         .nav = {.lastScene = 11, .closeSounds = 2},
                         .challenge = engine::challengeRow(LEVEL).value(),
                         .views = viewRows()};
  auto& ch = *spec.challenge;
  ch.timedSolved = solved(62);
  ch.moveSolved = solved(61);
  ch.moveNeeds = solved(25);
  ch.languageBeforeGate = true;
  ch.timedNoRewardMs = 200;
  // A re-entered move challenge counts from 100 and still pays once back within five; the
  // controller lets only the first solve report, and none after the moves ran out.
  ch.paysAfterLoss = true;
  // The art lays each copy on its hot-spot's object: scene, then the close-ups it shows copies of.
  for (const auto& [scene, zooms] : COPIES) {
    std::vector<double> row = {double(scene)};
    row.insert(row.end(), zooms.begin(), zooms.end());
    spec.art["copies"].push_back(row);
  }
  // The rooms are named in the order a player meets them: Room 7's diamonds lead on to the trap's
  // hall (main9), past it main10, and main8 opens from there; named by their scenes, the player
  // stepped from Room 7 into Room 9 and met Room 8 last.
  spec.art["rooms"] = {{1, 2, 3, 4, 5, 6, 7, 9, 10, 8}};
  // The ticks the art draws on the places done with that stay open to a tap (their close-ups).
  for (const auto& [z, flag] : doneMarks()) spec.art["done"].push_back({double(z)});
  addClips(spec);
  addGates(spec);
  addSkippables(spec);

  auto& trap =
      spec.traps.emplace_back(tarvTrap("main9", "trap2", {"tryagain", "Rlife", "trapouttxt"}, solved(80)));
  trap.startLives = 5;
  trap.tryButton = "tryagain";

  engine::StoryRow ending{.label = "main11"};
  ending.story.clip = "promo";
  ending.story.seen = "puzzlesolvedmain11";
  ending.story.voiceClip = "mc";
  ending.story.cues =
      subtitleCues({130, 305, 458, 608, 795, 1200, 1508, 1786, 2030, 2479, 2838, 2930}, "txt");
  spec.stories.push_back(ending);
  spec.language = {{"main11", {"promoskip"}}};
  return spec;
}

}  // namespace levels::level21
