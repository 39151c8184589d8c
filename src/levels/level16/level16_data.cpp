#include "levels/level16/level16_data.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/arms/skip_panel.h"
#include "engine/challenge/challenge_row.h"
#include "levels/kit_boards.h"
#include "levels/kit_hides.h"
#include "levels/kit_traps.h"
#include "levels/kit_waiting_signs.h"
#include "levels/level_kit.h"

namespace levels::level16 {

const std::vector<int>& setPieces(int view) {
  // The pieces q1..q5 of iner4 and iner5, by the item whose pick-up shows each.
  static const std::vector<int> four = {11, 40, 42, 43, 44}, five = {26, 22, 23, 24, 25}, none;
  return view == 4 ? four : view == 5 ? five : none;
}

const std::vector<int>& clueViews50() {
  static const std::vector<int> views = {43, 44, 49};
  return views;
}

std::string lockClue50() {
  std::string clue;
  for (int z : clueViews50()) clue += solved(z) + "&";
  return clue + "i7_hit";
}

namespace {

std::string stateOf(bool laid, const std::set<int>& rooms) {
  std::string state = laid ? "clue" : "lay";
  const char* between = "";
  for (int room : rooms) {
    state += between + std::to_string(room);
    between = "_";
  }
  return state;
}

}  // namespace

std::string waitState50(bool laid, const std::vector<ClueView50>& views) {
  std::set<int> all, unseen;
  bool seen = false;
  for (const auto& v : views) {
    all.insert(v.room);
    if (v.seen)
      seen = true;
    else
      unseen.insert(v.room);
  }
  const std::string state = stateOf(laid, unseen);
  return !laid && seen && unseen == all ? "seen" + state : state;
}

std::vector<std::string> waitStates50(const std::vector<int>& rooms) {
  const std::set<int> all(rooms.begin(), rooms.end());
  const std::vector<int> each(all.begin(), all.end());
  std::vector<std::string> out;
  for (unsigned mask = 0; mask < (1u << each.size()); ++mask) {
    std::set<int> left;
    for (size_t i = 0; i < each.size(); ++i)
      if (mask & (1u << i)) left.insert(each[i]);
    out.push_back(stateOf(false, left));
    // Laid with every view seen, the lock is armed and shows no sign.
    if (!left.empty()) out.push_back(stateOf(true, left));
  }
  // A room of two views half seen, nothing laid: the code shown, every room still to visit.
  if (all.size() < rooms.size()) out.push_back("seen" + stateOf(false, all));
  return out;
}

int roomOf(const std::string& scene) {
  if (scene.rfind("main", 0) != 0 || scene.size() == 4) return 0;
  const std::string digits = scene.substr(4);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  return std::stoi(digits);
}

const std::vector<std::pair<int, int>>& codesShown() {
  // Lock 26's clue is lock 25 opened, locks 56's and 58's the symbols laid in zoom55 and zoom57;
  // zoom53's symbol shows lock 54's code, whose clue is zoom52's (no table ties the two).
  static const std::vector<std::pair<int, int>> shown = {{25, 26}, {53, 54}, {55, 56}, {57, 58}};
  return shown;
}

std::string sceneOf(const std::string& closeUp) {
  // The skippable puzzles return through their relay scenes.
  static const std::map<int, std::vector<int>> groups = {
      {1, {1, 2, 3, 4, 7, 9, 11, 12, 15}},
      {2, {5, 6, 8, 10, 13, 14, 16, 17, 18, 71}},
      {3, {19, 24, 30, 34, 39, 43, 44, 46, 47, 63}},
      {4, {21, 26, 36, 37, 40, 48, 56, 64}},
      {5, {29, 32, 33, 35, 41, 45, 51, 54, 61, 62}},
      {6, {22, 28, 42, 50, 53}},
      {7, {20, 25, 38, 49, 55, 57, 60}},
      {8, {23, 27, 31, 52, 58, 59, 70}},
      {11, {66}},
      {12, {65}},
      {13, {67}},
      {14, {68}},
      {15, {69}},
  };
  return engine::sceneOf(groups, closeUp);
}

const std::vector<PlatformWindow>& jumpWindows(int jump) {
  static const std::vector<PlatformWindow> windows[JUMPS] = {
      {{1, {{135, 144}}}},
      {{1, {{40, 97}}}, {2, {{1, 25}, {30, 90}}}},
      {{2, {{45, 80}}}, {3, {{108, 124}, {1, 8}}}},
      {{3, {{50, 70}}}, {4, {{57, 82}}}},
      // Platform 4 is not looked at on the fifth jump.
      {{5, {{1, 15}, {73, 100}}}},
      {{5, {{25, 43}}}, {6, {{1, 10}, {61, 70}}}},
      {{6, {{25, 41}}}},
  };
  static const std::vector<PlatformWindow> none;
  return jump >= 1 && jump <= JUMPS ? windows[jump - 1] : none;
}

bool jumpSucceeds(int jump, const PlatformFrames& frames) {
  const auto& windows = jumpWindows(jump);
  if (windows.empty()) return false;
  return std::all_of(windows.begin(), windows.end(),
                     [&](const PlatformWindow& w) { return inSpans(w.ranges, frames[size_t(w.platform)]); });
}

JumpMarks jumpMarks(int presses, const PlatformFrames& frames, bool failed) {
  if (failed || presses < 0 || presses >= JUMPS) return {};
  return {.his = presses, .next = presses + 1, .now = jumpSucceeds(presses + 1, frames)};
}

engine::arms::TrapLives forestTrap() {
  // Lives never run out; the skip from the third failure ends the level and sets no flag.
  auto t = tryAgainTrap("main9", TRAP, 3, "");
  t.repairFailures = true;
  return t;
}

namespace {

constexpr int JUMP_MS = 500;  // a jump's flight; input is off meanwhile
constexpr double RING_TURN_S_67 = 0.5;
constexpr double DISC_STEP_67 = 30;  // zoom67's discs m1 and m2 turn with rings 1 and 2

// All pieces of item view iner<view> collected.
std::string setComplete(int view) {
  std::vector<std::string> flags;
  for (int item : setPieces(view)) flags.push_back(levels::taken(item));
  return engine::allOf(flags);
}

// The forest trap on the kit's chain of jumps: the figure standing before a jump plays it from
// frame 1, and after JUMP_MS stands on its frame 1 again, hidden, and the next one stands; input
// stays off after the seventh, which lands on the far bank and ends the level.
engine::arms::JumpChain forestChain() {
  const std::string trap = std::string(TRAP) + ".";
  engine::arms::JumpChain c{.view = "main9",
                            .failures = TRAP_FAILURES,
                            .button = trap + "a1",
                            .stand = trap + "man1",
                            .hidden = {trap + "txt", trap + "man2"},
                            .jumpFrom = 1,
                            .jumperRests = true,
                            // Under the failure panel only try again or the skip follow a failure.
                            .blockedBy = trap + "txt",
                            .rewound = {TRAP},
                            // Try again also starts a new run from the near bank.
                            .retry = trap + "txt.tryagain",
                            .endsOnLanding = true};
  for (int j = 1; j <= JUMPS; ++j) {
    const std::string figure = trap + levels::n("s", j, ".ss.man");
    if (j <= PLATFORMS) {
      c.rewound.push_back(figure);
      c.hidden.push_back(figure);
    }
    c.jumps.push_back({.test =
                           [j, trap](engine::LevelApi& api) {
                             PlatformFrames frames{};
                             for (int k = 1; k <= PLATFORMS; ++k)
                               if (auto s = engine::arms::clipAt(api, trap + levels::n("s", k)))
                                 frames[size_t(k)] = s->currentFrame();
                             return jumpSucceeds(j, frames);
                           },
                       .jumper = j == 1 ? trap + "man1" : c.jumps.back().lands,
                       .lands = j < JUMPS ? figure : trap + "man2",
                       .ms = JUMP_MS});
  }
  return c;
}

// The record's slip of an item caption as a player reads it; every other caption as it is.
std::string heldCaption(const std::string& caption) {
  static const std::map<std::string, std::string> spelt = {
      {"Shavel", "Shovel"},   {"Symobl", "Symbol"},         {"Plam Script", "Palm Script"},
      {"lever", "Lever"},     {"Strick", "Stick"},          {"Puzzel piece", "Puzzle piece"},
      {"Fire Strick", "Fire Stick"}};
  auto it = spelt.find(caption);
  return it == spelt.end() ? caption : it->second;
}

// Caption of each item picture frame (index 0 is ""), spelled as the record's captions are stored,
// their slips included.
const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = [] {
    auto c = engine::captionsByGroup(ITEM_COUNT,
                                     {{{1}, "Shavel"},
                                      {{2}, "Umbrella"},
                                      {{3}, "Rod"},
                                      {{4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 26, 27, 28, 29}, "Symobl"},
                                      {{16, 17}, "Star"},
                                      {{18}, "Wheel"},
                                      {{19}, "Plam Script"},
                                      {{20}, "lever"},
                                      {{21, 22, 23, 24, 25}, "Pot"},
                                      {{32}, "Strick"},
                                      {{33, 34}, "Skull"},
                                      {{36}, "Puzzel piece"},
                                      {{37}, "Knife"},
                                      {{47}, "Fire Strick"}});
    // Every other item is a symbol but item 49, which has no caption of its own.
    std::replace(c.begin() + 1, c.end() - 1, std::string(), std::string("Symbol"));
    return c;
  }();
  return captions;
}

// ---------------------------------------------------------------- close-up machines

// The clips a dropped item starts from "a1", and the socket targets.
struct DropClip {
  int zoom = 0;
  int item = 0;
  std::string flag{};
  std::vector<int> rewards{};
  int hint = 0;  // mcHint_<NN>
};
struct SocketClip {
  int zoom = 0;
  std::vector<int> items{};  // socket k takes items[k - 1]
  std::string flag{};        // socket k sets <flag><k>
  int solved = 0;            // puzzlesolved<N> once all are filled
  std::vector<int> rewards{};
  int hint = 0;        // mcHint_<NN>, 0 none
  std::string onTo{};  // where the close-up leads 200 ms after its clip's end ("" stays)
};

// Each lock opens on its code once its clue is in hand; the rewards wait at the clip's end.
const std::vector<engine::arms::CloseUpLock>& lockRows() {
  static const std::vector<engine::arms::CloseUpLock> rows = {
      lockAt(5, {4, 5, 2, 3}, solved(6), 1, {4}),
      lockAt(10, {4, 5, 2, 3}, "i40_hit", 5, {6}, {2}),
      lockAt(25, {2, 3, 5, 4}, solved(24), 12, {}),
      lockAt(26, {4, 3, 2, 5}, solved(25), 13, {15}),
      lockAt(27, {2, 4, 3, 1}, "", 14, {16}),
      lockAt(36, {2, 4, 3, 5}, solved(7), 20, {27}),
      lockAt(41, {4, 2, 5, 3}, "", 22, {31}),
      lockAt(50, {3, 4, 5, 2, 6}, solved(45), 24, {36}, {48}),
      lockAt(54, {5, 6, 4, 3}, "i8_hit", 28, {40}),
      lockAt(56, {4, 5, 3, 2}, "i10_hit", 30, {41}),
      lockAt(58, {3, 5, 2, 4}, "i11_hit", 32, {42}),
      lockAt(60, {4, 2, 3}, solved(59), 33, {43}),
      lockAt(61, {3, 2, 5, 6, 7}, "i42_hit", 37, {44, 45}, {20}),
      lockAt(62, {6, 2, 4, 3, 5}, "i43_hit", 34, {46}, {11, 40, 42, 43, 44}),
  };
  return rows;
}

// The buttons answer once their clue view has been seen.
const std::vector<engine::arms::CloseUpTaps>& tapRows() {
  static const std::vector<engine::arms::CloseUpTaps> rows = [] {
    std::vector<engine::arms::CloseUpTaps> r = {
        tapsAt(20, 9, "q1q3q7q2q4q9q5q6q8", solved(19), 10, 9, {12}),
        tapsAt(22, 6, "q6q1q5q4q3q2", solved(21), 10, 10, {13}),
    };
    for (auto& t : r) {
      // The play after the solve belongs to the close-up: leaving within its 200 ms drops it (the
      // flag stands and the next arrival shows the panel solved), so input is never left locked.
      onCloseUp(t.seq, zoom(t.n));
    }
    return r;
  }();
  return rows;
}

// The clips a dropped item starts from "a1": the item, its flag, the pick-up at the end.
const DropClip DROPS[] = {
    {7, 1, "i1_hit", {2}, 2},   {9, 3, "i2_hit", {5}, 4},    {23, 13, "i3_hit", {14}, 11},
    {53, 39, "i9_hit", {}, 27}, {55, 38, "i10_hit", {}, 29}, {57, 28, "i11_hit", {}, 31},
};

// The socket targets: socket k takes items[k - 1] and shows q<k>; the last fills the set.
const SocketClip SOCKETS[] = {
    {14, {7, 8, 9}, "a_hit", 14, {10}, 6, ""},     {16, {4, 5, 6, 10}, "b_hit", 16, {}, 8, "main3"},
    {29, {16, 17}, "c_hit", 29, {18}, 15, ""},     {30, {12, 14, 15, 18}, "d_hit", 30, {19}, 16, ""},
    {42, {29, 30, 31}, "e_hit", 42, {32}, 23, ""}, {70, {46, 47, 49}, "g_hit", 64, {}, 0, "main8"},
};

std::vector<engine::DropRule> dropRules() {
  std::vector<engine::DropRule> out;
  for (const auto& d : DROPS)
    out.push_back(engine::objecthitRule(zoom(d.zoom), d.item, d.flag, puz(d.zoom), "a1", "a1"));
  // The Knife goes into zoom52's gate at "a1" (the gate then tests its panel); the clips in stages
  // take their items at the label each stage waits at: the skull of iner2 the second skull at "a1",
  // the symbol at "a2". The skull on zoom48 shows its clue whenever it is dropped there; the clip's
  // end lends it back.
  const std::tuple<const char*, int, const char*, const char*, const char*> staged[] = {
      {"zoom52", 37, "i8_hit", "puz52", "a1"}, {"zoom31", 19, "i4_hit", "puz31", "a1"},
      {"zoom31", 21, "i5_hit", "puz31", "a2"}, {"zoom37", 27, "i6_hit", "puz37", "a1"},
      {"iner2", 34, "i12_hit", "in2", "a1"},   {"iner2", 35, "i13_hit", "in2", "a2"},
      {"zoom48", 48, "i7_hit", "puz48", "a1"}};
  for (const auto& [view, item, flag, target, at] : staged)
    out.push_back(engine::objecthitRule(view, item, flag, target, at, at));
  out.back().lend = true;
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  auto target = [&](int z, const std::vector<int>& items, const std::string& flag, int done) {
    out.push_back({.view = zoom(z),
                   .target = puz(z),
                   .sockets = engine::numberedSockets(items, flag),
                   .solvedFlag = solved(done)});
  };
  for (const auto& s : SOCKETS) target(s.zoom, s.items, s.flag, s.solved);
  // zoom63's four sockets, its first stage.
  target(63, {32, 36, 41, 45}, "f_hit", 63);
  return out;
}

void addClips(engine::LevelSpec& spec) {
  using engine::arms::closeUpClip;
  engine::arms::putMachineClips(spec.puzzles, puz, lockRows(), tapRows(),
                                engine::arms::MachinesWork::ClipOnCloseUp);
  for (const auto& d : DROPS)
    spec.puzzles[puz(d.zoom)] = closeUpClip(zoom(d.zoom), d.flag, hint(d.hint), d.rewards);
  for (const auto& s : SOCKETS) {
    auto& p = spec.puzzles[puz(s.zoom)] =
        closeUpClip(zoom(s.zoom), solved(s.solved), s.hint ? hint(s.hint) : "", s.rewards);
    // zoom16's door becomes the passage to main3, zoom70's the way on to the forest.
    p.finish.to = s.onTo;
    p.finish.delayMs = s.onTo.empty() ? 0 : 200;
  }
}

}  // namespace

const std::vector<SkipRow>& skipRows() {
  // Panel numbers run against the close-ups' order (zoom66 is panel 1); each solve or confirmed
  // skip leads through the relay scene to the gate, zoom67's straight to its gate.
  static const std::vector<SkipRow> rows = {
      {2, 65, 70, "main12", 1, 3, 8, 1, {3}},
      {1, 66, 71, "main11", 2, 7, 15, 2, {11}},
      {3, 67, 72, "zoom32", 3, 18, 32, 3, {21}},
      {4, 68, 73, "main14", 4, 19, 33, 4, {22, 23, 24, 25, 26}},
      {5, 69, 74, "main15", 5, 38, 52, 5, {38, 39}},
  };
  return rows;
}

pz::LinkedLayout swapBoard68() {
  return {{7, 6, 5, 4, 3, 2, 1},
          {4, 7, 6, 3, 5, 1, 2},
          {{2, 7}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 1}},
          0};
}

pz::StepLayout tokenBoard66() {
  // The cells by row, top to bottom, and column, left to right; 0 is a hole.
  static const int grid[7][11] = {
      {1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10},           {21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11},
      {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}, {0, 41, 40, 39, 38, 37, 36, 35, 34, 33, 0},
      {42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52}, {62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 71},
      {63, 64, 65, 66, 73, 0, 72, 67, 68, 69, 70}};
  constexpr int CELLS = 73, EMPTY = 4;
  pz::StepLayout l{.start = pz::Frames(CELLS, EMPTY),
                   .goal = pz::Frames(CELLS, EMPTY),
                   .steps = std::vector<std::vector<int>>(CELLS, std::vector<int>(4, 0)),
                   .emptyFrame = EMPTY};
  auto at = [](int r, int c) { return r < 0 || r >= 7 || c < 0 || c >= 11 ? 0 : grid[r][c]; };
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 11; ++c)
      if (const int cell = grid[r][c])
        l.steps[size_t(cell - 1)] = {at(r - 1, c), at(r, c + 1), at(r + 1, c), at(r, c - 1)};
  // The skull (1) on 68, the spider (2) on 52, the pumpkin (3) on 60; the spider goes to 71, the
  // skull to 72, the pumpkin to 73.
  for (auto [cell, token] : {std::pair{68, 1}, {52, 2}, {60, 3}}) l.start[size_t(cell - 1)] = token;
  for (auto [cell, token] : {std::pair{72, 1}, {71, 2}, {73, 3}}) l.goal[size_t(cell - 1)] = token;
  return l;
}

pz::DirectionBoard::Options tokenOptions66() {
  // The pumpkin, the spider, the skull; then the pumpkin, the skull, the spider into a cell freed
  // meanwhile. A press that moves nothing is still a move.
  return {.passes = {{3, 2, 1}, {3, 1, 2}}, .countEveryPress = true};
}

pz::GroupLayout rings67() {
  const pz::Frames ring = {6, 1, 4, 2, 5, 3};
  pz::GroupLayout l{.start = {}, .goal = pz::Frames(18, 0), .groups = {}};
  for (int g = 0; g < 3; ++g) {
    l.start.insert(l.start.end(), ring.begin(), ring.end());
    l.groups.push_back({});
    for (int k = 1; k <= 6; ++k) l.groups.back().push_back(6 * g + k);
  }
  // Only ring 3's marks matter.
  for (int place = 13; place <= 18; ++place) l.goal[size_t(place - 1)] = MARK_67;
  return l;
}

bool check67(pz::Frames& f) {
  // l2, r5 and c4: places 2, 11 and 16. A marked place is never matched again.
  int& c4 = f[15];
  if (c4 < 1 || c4 >= MARK_67 || f[1] != c4 || f[10] != c4) return false;
  c4 = MARK_67;
  return true;
}

pz::StepLayout tokenBoard69() {
  // The cell each arrow (up, right, down, left) leads to from cells 1..33, 0 for none; cell 33
  // leads out to 25 and 29, which have no way back into it.
  constexpr int CELLS = 33, EMPTY = 2;
  pz::StepLayout l{
      .start = pz::Frames(CELLS, EMPTY),
      .goal = pz::Frames(CELLS, EMPTY),
      .steps = {{0, 2, 0, 16},    {0, 3, 0, 1},     {0, 0, 4, 2},     {3, 0, 5, 0},    {4, 0, 6, 19},
                {5, 0, 7, 0},     {6, 0, 0, 8},     {0, 7, 0, 9},     {0, 8, 0, 10},   {0, 9, 0, 11},
                {12, 10, 0, 0},   {13, 0, 11, 0},   {14, 23, 12, 0},  {15, 0, 13, 0},  {0, 16, 14, 0},
                {0, 1, 0, 15},    {0, 18, 0, 24},   {0, 0, 19, 17},   {18, 5, 20, 27}, {19, 0, 0, 21},
                {0, 20, 0, 22},   {23, 21, 0, 0},   {24, 31, 22, 13}, {0, 17, 23, 0},  {0, 26, 0, 32},
                {0, 0, 27, 25},   {26, 19, 28, 33}, {27, 0, 0, 29},   {0, 28, 0, 30},  {31, 29, 0, 0},
                {32, 33, 30, 23}, {0, 25, 31, 0},   {25, 27, 29, 31}},
      .emptyFrame = EMPTY};
  for (int cell : {4, 12, 17, 24}) l.start[size_t(cell - 1)] = 1;
  for (int cell : {1, 5, 9, 13}) l.goal[size_t(cell - 1)] = 1;
  return l;
}

pz::DirectionBoard::Options tokenOptions69() {
  return {.keepSelection = true};
}

namespace {

void addStaged(engine::LevelSpec& spec) {
  using engine::arms::closeUpClip;
  // zoom31: the palm script at "a1", the lever at "a2", the lever pulled at "a3"; its end ("a4")
  // hands out obj20.
  auto& z31 = spec.puzzles["puz31"] = closeUpClip("zoom31", "i30_hit", hint(17), {20});
  z31.stages = {{.label = "a1", .passWhen = "i4_hit", .passTo = "a2"},
                {.label = "a2", .passWhen = "i5_hit", .passTo = "a3"},
                {.label = "a3", .passWhen = "i30_hit", .passTo = "a4", .clickKey = "i30_hit"}};
  // zoom37: the symbol at "a1", then the press panel at "a2" once zoom38 is seen; obj28 at the end.
  auto& z37 = spec.puzzles["puz37"] = closeUpClip("zoom37", solved(37), hint(40), {28});
  z37.stages = {{.label = "a1", .passWhen = "i6_hit", .passTo = "a2"},
                {.label = "a2",
                 .passWhen = solved(37),
                 .passTo = "a3",
                 .taps = engine::arms::tapPanel(3, "q1q3q1q2q3q2", solved(38), solved(37)),
                 .hideHint = hint(21),
                 .showHint = hint(40),
                 .showWhen = solved(38)}};
  // zoom63: four sockets at "a1", the stones pressed in order at "a2" once the pots are seen in
  // iner5; the Fire Strick at the end, and the pots leave the strip.
  auto& z63 = spec.puzzles["puz63"] = closeUpClip("zoom63", solved(40), hint(35), {47});
  z63.stages = {{.label = "a1", .passWhen = solved(63), .passTo = "a2"},
                {.label = "a2",
                 .passWhen = solved(40),
                 .passTo = "a3",
                 .taps = engine::arms::tapPanel(4, "s4s2s3s1s2", "i44_hit", solved(40), 10, "s"),
                 .hideHint = hint(35)}};
  z63.finish.useUp = {22, 23, 24, 25, 26};
  // zoom28's lid lifts at a press, and the umbrella and the lever open at one.
  const std::tuple<const char*, const char*, std::string, std::vector<int>> presses[] = {
      {"puz28", "zoom28", solved(28), {17}},
      {"in1", "iner1", "i40_hit", {}},
      {"in3", "iner3", "i42_hit", {}}};
  for (const auto& [clip, view, flag, rewards] : presses)
    (spec.puzzles[clip] = closeUpClip(view, flag, "", rewards)).clickOpen = flag;
  // zoom24's stones: pressed in order (the level's own, Agamecontainer16); shown done once the
  // lock of zoom25 is open.
  spec.puzzles["puz24"] = closeUpClip("zoom24", solved(25), "");
  // zoom48's skull clue: played on every drop, never shown solved (its end is the level's own).
  spec.puzzles["puz48"] = closeUpClip("zoom48", "", hint(25));
}

void addItemViews(engine::LevelSpec& spec) {
  // The skull: two items at its stages, the symbol inside at the end.
  auto& in2 = spec.puzzles["in2"] = engine::arms::closeUpClip("iner2", "i13_hit", hint(39), {48});
  in2.stages = {{.label = "a1", .passWhen = "i12_hit", .passTo = "a2"},
                {.label = "a2", .passWhen = "i13_hit", .passTo = "a3"}};
  // The five symbols: shown as collected; the full set is the clue of lock 62 (its pieces, pressed,
  // are the level's own).
  spec.puzzles["in4"] = engine::arms::closeUpClip("iner4", "i43_hit", "");
  spec.puzzles["in4"].start = [](engine::arms::PuzzleStep& step) {
    auto& save = step.api.save();
    for (size_t q = 0; q < setPieces(4).size(); ++q)
      if (auto c = step.clip.findQuiet(levels::n("q", int(q) + 1)))
        c->setVisible(save.flag(levels::taken(setPieces(4)[q])));
    if (!engine::condHolds(save, setComplete(4))) return;
    save.set("i43_hit");
    step.clip.goTo(2);
  };
}

// The chosen tokens of zoom68 and zoom69 glow white.
const platform::GlowDef WHITE_GLOW = pz::glowOf(0xFFFFFF, 1, 20, 2);

void addSkippables(engine::LevelSpec& spec) {
  for (const SkipRow& r : skipRows()) {
    GateZoom& g = spec.gates[puz(r.gate)] = {.view = zoom(r.gate),
                                             .puzzle = zoom(r.zoom),
                                             .solved = solved(r.puzzle),
                                             .gate = levels::n("new_var", r.gateFlag)};
    // An opened gate rests on its last frame, its rewards armed there until taken.
    g.opened = "";
    g.rewards = r.rewards;
    // The ways into zoom32, zoom33 and zoom52 stand inside their gates' copies on the rooms, and
    // go once the gate's rewards are taken.
    if (r.gate == 32 || r.gate == 33 || r.gate == 52) g.hotSpot = g.view;
    auto& p = spec.addSkippable(r.k, zoom(r.zoom), puz(r.zoom), solved(r.puzzle), r.to, r.video);
    p.clueToggle = true;
    p.toggleName = "hint1";
    p.hintButton = hint(r.hint);
  }
  // zoom52 takes the Knife at "a1" first; "a2" tests the panel, the reward plays on to the end.
  GateZoom& g52 = spec.gates["puz52"];
  g52.testLabel = "a2";
  g52.releaseAtTest = true;
  g52.hint = hint(26);
  g52.steps["a1"] = waitUntil("i8_hit", "a2");
  g52.steps["a2"] = [](engine::arms::PuzzleStep& step) { step.hideOnView(hint(26)); };
  // zoom66: the tokens step at once and input stays on: a press right after another moves them
  // again.
  spec.skippable(1).board =
      boardOf(pz::directionView, {.cellsArmed = false, .seconds = 0}, tokenBoard66, tokenOptions66());
  // zoom68: the chosen pair glows white; the swap starts 200 ms after the second press. A press
  // on a token that is no neighbour of the first puts every glow out, so the refusal is seen.
  spec.skippable(4).board = [](engine::LevelApi& api) {
    const pz::BoardStyle style{.cells = "b",
                               .moveGlow = WHITE_GLOW,
                               .glowAllMoving = true,
                               .startDelayMs = 200,
                               .selectGlow = WHITE_GLOW,
                               .refusedGlows = false};
    const auto d = swapBoard68();
    return pz::rig(api, pz::swapView, style, d.start, d.goal, d.links, SWAP_OPTIONS_68);
  };
  // zoom67: the rings glide a place on in 0.5 s with input off, the discs turning with rings 1 and
  // 2; only the check button (the controller's) marks, and so only it can solve.
  const pz::BoardStyle rings{.cells = "l",
                             .buttons = "f",
                             .cellsArmed = false,
                             .seconds = RING_TURN_S_67,
                             .moreCells = {{"r", 6}, {"c", 6}},
                             .groupTurns = {{1, {"m1", DISC_STEP_67}}, {2, {"m2", DISC_STEP_67}}}};
  spec.skippable(RINGS_67).board = boardOf(pz::turnView, rings, rings67);
  // zoom69's moves are instant and leave input on. The board is tested only by the check button
  // (the controller's), never after a move, so its own win test never holds. The reset keeps the
  // picked cell, and the arrows still steer it.
  auto& tokens = spec.skippable(TOKENS_69);
  tokens.board = [](engine::LevelApi& api) {
    const pz::BoardStyle style{
        .buttons = "u", .seconds = 0, .selectGlow = WHITE_GLOW, .lockInput = false, .disarmOnSolve = false};
    auto rig = pz::rig(api, pz::directionView, style, tokenBoard69(), tokenOptions69());
    rig.board->goalRule([](const pz::Frames&) { return false; });
    return rig;
  };
  tokens.resetInPlace = true;
  // zoom66's tokens count the moves, zoom67's rings run against the clock.
  spec.movePuzzle = 1;
  spec.timedPuzzle = 3;
}

}  // namespace

std::vector<engine::ViewRow> viewRows() {
  const auto t = [](int k) { return levels::taken(k); };
  const engine::SceneHides hides = {
      {1,
       {hideAll({"zoom1", "zoom2", "zoom3", "zoom4"}, solved(5)), hide("zoom7", t(2)), hide("zoom9", t(5)),
        spotThenItem(11, 7, taken), spotThenItem(12, 8, taken), hide("zoom66", t(11))}},
      {2,
       {spotThenItem(6, 1, taken), spotThenItem(13, 9, taken), hideAll({"zoom17", "zoom18"}, solved(36)),
        hide("zoom5", t(4)), hide("zoom65", t(3)), hide("zoom10", t(6)), hide("zoom14", t(10))}},
      {3,
       {hide("zoom19", solved(20)), hide("zoom24", solved(25)), hide("zoom30", t(19)),
        hide("zoom34", solved(36)), spotThenItem(39, 29, taken), spotThenItem(46, 34, taken),
        spotThenItem(47, 35, taken), hideAll({"zoom43", "zoom44"}, solved(50)), hide("zoom63", t(47))}},
      {4,
       {hide("zoom21", solved(22)), hide("zoom26", t(15)), hide("zoom36", t(27)), hide("zoom37", t(28)),
        spotThenItem(40, 30, taken), hide("zoom48", solved(50)), hide("zoom56", t(41)),
        spotThenItem(64, 49, taken)}},
      {5,
       {hide("zoom29", t(18)), hide("zoom35", solved(36)), hide("zoom41", t(31)), spotThenItem(45, 33, taken),
        hide("zoom54", t(40)), hide("zoom61", engine::allOf({t(44), t(45)})), hide("zoom62", t(46)),
        spotThenItem(51, 37, taken)}},
      // zoom53's symbol, once in, shows lock 54's code: the way in stays until both its symbol is
      // in and lock 54 is open, so neither a lock opened first nor a code still wanted loses it.
      {6,
       {hide("zoom22", t(13)), hide("zoom28", t(17)), hide("zoom42", t(32)), hide("zoom50", t(36)),
        hide("zoom53", engine::allOf({"i9_hit", solved(54)}))}},
      {7,
       {hide("zoom20", t(12)), hide("zoom25", solved(26)), hide("zoom38", solved(37)),
        hide("zoom49", solved(50)), hide("zoom55", solved(56)), hide("zoom57", solved(58)),
        hide("zoom60", t(43))}},
      {8,
       {hide("zoom23", t(14)), hide("zoom31", t(20)), hide("zoom58", t(42)), hide("zoom59", solved(60)),
        hide("zoom27", t(16))}}};
  auto rows = engine::sceneRows(8, hides);
  // Once zoom70's sockets are all filled, every arrival at main8 leads on to the forest.
  engine::rowOf(rows, "main8").relays.push_back({.when = solved(64), .to = "main9", .delayMs = 200});

  rows.push_back({.label = "main9"});

  // The relay scenes main11..main15 of the skippable puzzles, by panel number: a solved puzzle leads
  // to its gate, an unsolved one back to the room that holds the gate.
  for (const SkipRow& r : skipRows())
    rows.push_back({.label = levels::n("main", 10 + r.k),
                    .relays = {{.when = solved(r.puzzle), .to = zoom(r.gate)},
                               {.when = "", .to = sceneOf(zoom(r.gate))}}});
  // The close-ups: their way back, the items lying there, the clue views' flags.
  engine::CloseUpTable table;
  table.zooms = engine::numbers(1, 71);
  table.back = sceneOf;
  table.taken = levels::taken;
  table.lying = {{6, 1},   {11, 7},  {12, 8},  {13, 9},  {39, 29}, {40, 30},
                 {45, 33}, {46, 34}, {47, 35}, {51, 37}, {64, 49}};
  table.addMachines(lockRows(), tapRows());
  // The hints of the drop targets and socket targets show until their clip is done.
  using Machine = engine::CloseUpMachine;
  auto until = [&](int z, const std::string& flag, int h) {
    table.machines.push_back({z, Machine::Kind::Plain, flag, hint(h), "!" + flag});
  };
  for (const auto& d : DROPS) until(d.zoom, d.flag, d.hint);
  for (const auto& s : SOCKETS)
    if (s.hint) until(s.zoom, solved(s.solved), s.hint);
  // The first stages' hints: zoom52's and zoom37's until their item is in, zoom31's until its
  // lever is pulled, zoom63's until its four sockets are filled; zoom48's on every entry.
  until(52, "i8_hit", 26);
  until(37, "i6_hit", 21);
  table.machines.push_back(
      {37, Machine::Kind::Taps, solved(37), hint(40), "i6_hit&" + solved(38) + "&!" + solved(37)});
  until(31, "i30_hit", 17);
  table.machines.push_back({63, Machine::Kind::Taps, solved(40), hint(35), "!" + solved(63)});
  table.machines.push_back({48, Machine::Kind::Plain, "", hint(25), ""});
  for (int z : {1, 2, 3, 4, 17, 18, 19, 21, 34, 35, 38, 43, 44, 49, 59}) table.seen.push_back({z, solved(z)});
  auto zooms = engine::closeUpRows(table);
  // A group of clue views sets its combined flag once all four are seen, in any order.
  seenTogether(zooms, {1, 2, 3, 4}, solved(6));
  seenTogether(zooms, {17, 18, 34, 35}, solved(7));
  for (int m : clueViews50()) engine::rowOf(zooms, zoom(m)).sets.push_back({solved(45), lockClue50()});
  // zoom71 is a passage: on to main8 once the disc is solved, else back to main2.
  engine::rowOf(zooms, "zoom71").relays = {{.when = solved(70), .to = "main8"}, {.when = "", .to = "main2"}};
  rows.insert(rows.end(), zooms.begin(), zooms.end());

  // The item views: iner2's hint until its symbol is out; iner5's pieces shown as collected, the
  // full set the clue of zoom63's stones.
  auto items = engine::itemRows(5);
  engine::rowOf(items, "iner2").hints = {{hint(39), "!i13_hit"}};
  auto& iner5 = engine::rowOf(items, "iner5");
  for (size_t q = 0; q < setPieces(5).size(); ++q)
    iner5.showWhen.push_back({levels::n("q", int(q) + 1), levels::taken(setPieces(5)[q])});
  iner5.sets = {{"i44_hit", setComplete(5)}};
  // Complete, it shows the presses of zoom63's stones, the clue it is.
  iner5.showWhen.push_back({"clue", setComplete(5)});
  iner5.showWhen.push_back({"lockroom", setComplete(5)});
  rows.insert(rows.end(), items.begin(), items.end());

  // The leaving frame: it leaves the level and never becomes the resume point.
  rows.push_back({.label = "main10", .kind = engine::ViewKind::Story});
  return rows;
}

std::vector<std::string> booleanKeys() {
  std::set<std::string> keys;
  for (int k :
       {1,  2,  3,  4,  5,  6,  7,  10, 14, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 34, 35,
        36, 37, 38, 40, 41, 42, 43, 44, 45, 49, 50, 54, 56, 58, 59, 60, 61, 62, 63, 64, 70, 71, 72, 73, 74})
    keys.insert(solved(k));
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 33, 40, 42, 43, 44}) keys.insert(hit(k));
  for (const auto& t : socketTargets())
    for (const auto& socket : t.sockets) keys.insert(socket.flag);
  for (int k = 1; k <= 5; ++k) {
    keys.insert(levels::n("new_var", k));
    keys.insert(levels::n("chall_var", k));
  }
  for (int f = 1; f <= ITEM_COUNT; ++f) keys.insert(levels::taken(f));
  return {keys.begin(), keys.end()};
}

engine::LevelSpec levelSpec() {
  // The instructions lead into the intro story, which leads on into play. The skull leaves the
  // strip once the symbol inside it (taken in iner2) is out.
  engine::LevelSpec spec{.options = {.level = LEVEL,
                                     .slotCount = SLOT_COUNT,
                                     .instBackTarget = "promopg",
                                     .playBarTextsAfterStart = true},
                         .drops = dropRules(),
                         .sockets = socketTargets(),
                         .reconsume = {{"obj48_taken", 33}},
                         .reconsumeOnClose = true,
                         .views = viewRows(),
                         .labels = {{"promopg", engine::ViewKind::Story}, {"sg1", engine::ViewKind::Story}}};
  spec.strip.captions = strInventoryObject();
  // The strip names what a player holds in words they read: the record's slips ("Symobl",
  // "Strick"...) stay in the record, the held item reads as spelt.
  for (auto& caption : spec.strip.captions) caption = heldCaption(caption);
  spec.nav.lastScene = 15;
  // The rooms a player stands in, named Room 1 on: main10 is the picture of leaving the forest, no
  // room, so the clearing after it reads Room 10, not Room 11 after a Room 9.
  spec.art["rooms"] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15}};
  // The clips whose opening shows another lock's code, for the seal the code bears once that lock is
  // open (the controller's) and the package that draws it.
  for (const auto& [z, lock] : codesShown()) spec.art["codesShown"].push_back({double(z), double(lock)});
  spec.rewardKey = levels::taken;
  // The move challenge on zoom66's token board, the timed one on zoom67's rings. A re-entered move
  // challenge counts from 100 and still pays once a solve meets the test.
  auto& row = spec.challenge.emplace(engine::challengeRow(LEVEL).value());
  row.moveSolved = solved(71);
  row.timedSolved = solved(72);
  row.moveNoRewardMs = 300;
  row.timedNoRewardMs = 100;
  row.paysAfterLoss = true;
  // Examined items open their item view instead of being dragged.
  spec.examine = {{2, "iner1", ""}, {33, "iner2", ""}, {20, "iner3", ""}};
  for (int item : setPieces(4)) spec.examine.push_back({item, "iner4", ""});
  for (int item = 22; item <= 26; ++item) spec.examine.push_back({item, "iner5", ""});
  // The item views; iner6 to iner10 are frames nothing leads to.
  for (int k = 6; k <= 10; ++k) spec.labels.push_back({levels::n("iner", k), engine::ViewKind::Item});
  spec.traps.push_back(forestTrap());
  spec.jumps = {forestChain()};
  addClips(spec);
  addStaged(spec);
  addItemViews(spec);
  addSkippables(spec);
  // The signs over the locks and pads still waiting for their clue, in the player's language.
  // Lock 50's sign holds one sign a state (the level's code shows one), each a word of its own.
  levels::translateWaitingSigns(spec, {"puz50"});

  // The intro: no skip button; the English voice from frame 25, heard doubled, its held copy looping
  // until frame 46 stops it.
  spec.stories.push_back(
      {.label = "promopg",
       .story = {.clip = "promo",
                 .seen = "i33_hit",
                 .voiceSound = "pr16start",
                 .voiceLoops = 0,
                 .voiceDoubled = true,
                 .cues = {{.frames = {2}, .subtitles = {"stp1"}}, {.frames = {25}, .voice = true}},
                 .skipButton = "",
                 .next = "game"},
       .language = true});
  // "sg1" tells the same story on a clip of its own, shared seen flag, but nothing leads there.
  spec.stories.push_back(
      {.label = "sg1", .story = {.clip = "stg.stg1", .seen = "i33_hit", .skipButton = "", .next = "game"}});
  return spec;
}

}  // namespace levels::level16
