#include "levels/level04/level04_data.h"

#include <algorithm>
#include <map>

#include "engine/agamecontainer.h"
#include "engine/arms/code_lock.h"
#include "engine/arms/machine_rows.h"
#include "engine/challenge/challenge_row.h"
#include "engine/level_description.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/kit_waiting_signs.h"
#include "levels/level_kit.h"

namespace levels::level04 {

using LockRow = engine::arms::CloseUpLock;
using TapRow = engine::arms::CloseUpTaps;

const char* const I34 = "i42_hit&puzzlesolved25&puzzlesolved26&puzzlesolved27&puzzlesolved28";

namespace {

std::vector<std::pair<std::string, std::string>> renamedKeys() {
  std::vector<std::pair<std::string, std::string>> out;
  for (int k = 1; k <= 50; ++k) out.emplace_back(levels::objTaken(k), levels::taken(k));
  return out;
}

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = {
      "",       "Symbol",    "Symbol",    "Symbol",    "Symbol",    "Symbol",    "Diamond", "Piece",
      "Piece",  "Magnifier", "Piece",     "Piece",     "Diamond",   "Diamond",   "Symbol",  "Cluepaper",
      "Book",   "Magnifier", "Lever",     "Lever",     "Diamond",   "Symbol",    "Symbol",  "Symbol",
      "Hammer", "Cluepaper", "Diamond",   "Piece",     "Piece",     "Symbol",    "Leaf",    "Symbol",
      "Symbol", "Symbol",    "Cluepaper", "Cluepaper", "Cluepaper", "Magnifier", "Symbol",  "Chisel",
      "Symbol", "Symbol",    "Symbol",    "Piece",     "Piece",
  };
  return captions;
}

// The single drops: close-up, item, flag, the rewards its clip hands out and its hint button.
struct Drop {
  int z, item;
  const char* flag;
  std::vector<int> rewards;
  const char* hint;
};
const std::vector<Drop>& drops() {
  static const std::vector<Drop> rows = {
      {18, 38, "i1_hit", {10, 11}, ""},      {21, 14, "i2_hit", {12}, ""},
      {39, 39, "i3_hit", {}, "mcHint_22"},   {41, 20, "i4_hit", {21}, ""},
      {42, 21, "i5_hit", {38}, ""},          {45, 29, "i6_hit", {}, ""},
      {47, 24, "i7_hit", {25}, "mcHint_23"}, {49, 32, "i10_hit", {}, ""},
      {50, 23, "i8_hit", {29}, ""},          {53, 30, "i9_hit", {22}, ""},
      {54, 26, "i11_hit", {32}, ""},
  };
  return rows;
}

std::vector<engine::DropRule> dropRules() {
  // Each target waits at "a1" and plays on from there.
  std::vector<engine::DropRule> out;
  for (const Drop& d : drops())
    out.push_back(engine::objecthitRule(zoom(d.z), d.item, d.flag, levels::puz(d.z), "a1", "a1"));
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  // Group letter, close-up, items of the sockets q1.., the scene showing a copy.
  struct Group {
    char letter;
    int z;
    std::vector<int> items;
    const char* scene;
  };
  static const std::vector<Group> groups = {
      {'a', 7, {3, 2, 4, 5, 1}, "main1"}, {'b', 24, {12, 6, 13}, "main3"},  {'c', 35, {9, 17, 37}, "main4"},
      {'d', 46, {22, 31}, "main7"},       {'e', 60, {41, 33, 42}, "main9"}, {'f', 33, {18, 19}, "main4"},
      {'g', 43, {7, 8, 10, 11}, "main5"}, {'h', 56, {27, 28}, "main8"},     {'i', 63, {43, 44}, "main9"},
  };
  std::vector<engine::SocketTarget> out;
  for (const Group& g : groups) {
    engine::SocketTarget t;
    t.view = zoom(g.z);
    t.target = levels::puz(g.z);
    t.sockets = engine::numberedSockets(g.items, std::string(1, g.letter) + "_hit");
    t.copies = {{g.scene, t.target}};
    t.solvedFlag = levels::solved(g.z);
    // The completion plays the close-up's clip; it acts only while that close-up is shown.
    t.completeOnViewOnly = true;
    out.push_back(std::move(t));
  }
  return out;
}

std::vector<engine::ExamineItem> examineItems() {
  return {{36, "iner1", "main2"}, {35, "iner2", "main1"}, {15, "iner3", "main3"},
          {16, "iner4", "main3"}, {25, "iner5", "main7"}, {34, "iner6", "main9"}};
}

const std::vector<int>& clueViews() {
  static const std::vector<int> v = {3, 4, 11, 12, 9, 19, 16, 36, 25, 26, 27, 28, 31, 55, 64};
  return v;
}

engine::puzzles::BoardStyle boardStyle(int puzzle) {
  engine::puzzles::BoardStyle s;
  s.seconds = 0.3;
  s.settleMs = 200;
  switch (puzzle) {
    case 67:  // the sliding piece glows
      s.moveGlow = engine::puzzles::glowOf(0x66CCFF, 1, 20, 2);
      s.settleMs = 100;
      break;
    case 69:
      s.selectGlow = engine::puzzles::glowOf(0x33FFFF, 1, 20, 2);
      break;
    default:
      s.selectGlow = engine::puzzles::glowOf(0xFFFFFF, 1, 20, 2);
      break;
  }
  return s;
}

}  // namespace

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 67}},
      {2, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 34}},
      {3, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 68}},
      {4, {31, 32, 33, 35, 36, 37, 52}},
      {5, {38, 39, 40, 41, 42, 43, 66, 69}},
      {7, {44, 45, 46, 47, 48, 49, 65}},
      {8, {50, 51, 53, 54, 55, 56, 70}},
      {9, {57, 58, 59, 60, 61, 62, 63, 64, 71}},
  };
  return engine::sceneOf(groups, closeUp);
}

// Room 7's lock altar waits for its tile, then for its code's painting: its sign names the tile
// while it is missing, and its Open button stands dimmed till both are there, as the panels waiting
// for their clue do; bright, it read as ready before the wheels had come.
void showAltarWaiting(engine::LevelApi& api) {
  auto& tl = api.timeline();
  const bool tile = api.save().flag("i10_hit");
  engine::setVisible(tl.findQuiet("puz49" + std::string(engine::UNARMED_SIGN)), !tile);
  if (auto open = tl.findQuiet("lock1"))
    open->setVeil(tile && api.save().flag("puzzlesolved55") ? 0 : engine::UNARMED_VEIL);
}

const std::vector<LockRow>& lockRows() {
  auto lock = [](int n, std::vector<int> answer, const std::string& clue) {
    return engine::arms::codeLock(levels::solved(n), std::move(answer), clue);
  };
  static const std::vector<LockRow> rows = {
      {5, lock(5, {4, 2, 1, 3}, "puzzlesolved1"), {3}, "mcHint_03", "puzzlesolved1"},
      {6, lock(6, {4, 3, 5, 2}, "puzzlesolved9"), {4}, "mcHint_04", "puzzlesolved9"},
      {8, lock(8, {4, 2, 5, 3}, "puzzlesolved19"), {35}, "mcHint_05", "puzzlesolved19"},
      {17, lock(17, {3, 4, 5, 8}, "i35_hit"), {9}, "mcHint_07", "i35_hit"},
      {20, lock(20, {5, 4, 6, 3}, "i41_hit"), {}, "mcHint_08", "i41_hit"},
      {29, lock(29, {6, 7, 5, 4}, "i34_hit"), {}, "mcHint_10", "i34_hit"},
      {32, lock(32, {8, 3, 2, 5, 4, 6, 1, 7}, "i43_hit"), {17}, "mcHint_12", "i43_hit"},
      // zoom37's lock reads the answer table of number 35 and needs no clue.
      {37, lock(37, {1, 3, 2, 4}, ""), {19}, "mcHint_13", ""},
      {48, lock(48, {4, 2, 5}, "i44_hit"), {26}, "mcHint_14", "i44_hit"},
      {49, lock(49, {8, 2, 4, 6}, "puzzlesolved55"), {27, 28}, "mcHint_15", "puzzlesolved55"},
      {51, lock(51, {4, 2, 6, 5}, "i6_hit"), {30}, "mcHint_16", "i6_hit"},
      {57, lock(57, {5, 4, 2, 3}, "puzzlesolved64"), {33}, "mcHint_18", "puzzlesolved64"},
      {61, lock(61, {5, 2, 3, 4}, "puzzlesolved60"), {34}, "mcHint_24", "puzzlesolved60"},
      {62, lock(62, {8, 9, 3, 5, 6}, "i45_hit"), {43, 44}, "mcHint_19", "i45_hit"},
  };
  return rows;
}

const std::vector<TapRow>& tapRows() {
  auto tap = [](int n, int buttons, const std::string& answer, const std::string& clue) {
    return engine::arms::tapPanel(buttons, answer, clue, levels::solved(n));
  };
  static const std::vector<TapRow> rows = {
      {15, tap(15, 8, "q1q3q5", "i3_hit"), {7, 8}, "mcHint_06", "i3_hit"},
      {23, tap(23, 8, "q4q6q5q3q2", "puzzlesolved20"), {14}, "mcHint_25", "!puzzlesolved23"},
      {30, tap(30, 12, "q5q2q7q10q12q4q3", "puzzlesolved31"), {16}, "mcHint_11", "puzzlesolved31"},
  };
  return rows;
}

const std::vector<std::pair<int, int>>& lyingItems() {
  static const std::vector<std::pair<int, int>> rows = {{10, 36}, {13, 5},  {14, 6},  {38, 39}, {44, 23},
                                                        {52, 37}, {58, 41}, {59, 42}, {65, 31}};
  return rows;
}

const std::vector<Decoration>& decorations() {
  static const std::vector<Decoration> rows = {
      {1, "decor_left"}, {1, "decor_right"}, {2, "decor_left"}, {3, "decor_left"}, {4, "decor_left"},
      {4, "decor_right"}, {5, "decor_left"}, {7, "decor_left"}, {8, "decor_left"}, {9, "decor_left"}};
  return rows;
}

std::vector<engine::ViewRow> viewRows() {
  static const engine::SceneHides hides = {
      {1,
       {hide("zoom1", "obj1_taken"), hide("zoom67", "obj2_taken"),
        hideAll({"zoom3", "zoom4"}, "puzzlesolved5"), hide("zoom5", "obj3_taken"),
        hide("zoom6", "obj4_taken"), hide("zoom8", "obj35_taken")}},
      {2,
       {hideAll({"zoom11", "zoom12"}, "puzzlesolved5"), hide("zoom9", "puzzlesolved6"),
        hideAll({"zoom13", "obj5"}, "obj5_taken"), hideAll({"zoom10", "obj36"}, "obj36_taken"),
        hideAll({"zoom14", "obj6"}, "obj6_taken"), hide("zoom17", "obj9_taken"),
        hide("zoom16", "puzzlesolved17"), hide("zoom15", "obj7_taken&obj8_taken"),
        hide("zoom18", "obj10_taken&obj11_taken")}},
      {3,
       {hide("zoom19", "puzzlesolved8"), hide("zoom20", "puzzlesolved23"), hide("zoom21", "obj12_taken"),
        hide("zoom68", "obj13_taken"), hide("zoom23", "obj14_taken"), hide("zoom24", "obj15_taken"),
        hideAll({"zoom25", "zoom26", "zoom27", "zoom28"}, "puzzlesolved29"), hide("zoom30", "obj16_taken")}},
      {4,
       {hide("zoom31", "puzzlesolved30"), hide("zoom32", "obj17_taken"), hide("zoom35", "obj18_taken"),
        hide("zoom37", "obj19_taken"), hide("zoom36", "puzzlesolved17"),
        hideAll({"zoom52", "obj37"}, "obj37_taken")}},
      {5,
       {hideAll({"zoom38", "obj39"}, "obj39_taken"), hide("zoom39", "puzzlesolved15"),
        hide("zoom40", "obj20_taken"), hide("zoom41", "obj21_taken"), hide("zoom42", "obj38_taken")}},
      {7,
       {hideAll({"zoom44", "obj23"}, "obj23_taken"), hide("zoom45", "puzzlesolved51"),
        hide("zoom46", "obj24_taken"), hide("zoom47", "obj25_taken"), hide("zoom48", "obj26_taken"),
        hideAll({"zoom65", "obj31"}, "obj31_taken"), hide("zoom49", "obj27_taken&obj28_taken")}},
      {8,
       {hide("zoom50", "obj29_taken"), hide("zoom51", "obj30_taken"), hide("zoom53", "obj22_taken"),
        hide("zoom54", "obj32_taken"), hide("zoom55", "puzzlesolved49")}},
      {9,
       {hide("zoom57", "obj33_taken"), hideAll({"zoom58", "obj41"}, "obj41_taken"),
        hideAll({"zoom59", "obj42"}, "obj42_taken"), hide("zoom61", "obj34_taken"),
        hide("zoom64", "puzzlesolved57"), hide("zoom60", "puzzlesolved61"),
        hide("zoom62", "obj43_taken&obj44_taken")}}};
  auto rows = engine::sceneRows(10, hides);
  // Pick-ups lying in close-ups (item, flag); hints by condition.
  engine::CloseUpTable t;
  for (int z = 1; z <= 71; ++z) t.zooms.push_back(z);
  t.back = sceneOf;
  t.lying = lyingItems();
  t.taken = levels::taken;
  using Machine = engine::CloseUpMachine;
  t.machines = {{.zoom = 1, .kind = Machine::Kind::Plain, .hint = "mcHint_01", .hintWhen = "!i30_hit"},
                {.zoom = 2, .kind = Machine::Kind::Plain, .hint = "mcHint_02", .hintWhen = "new_var1"},
                {.zoom = 22, .kind = Machine::Kind::Plain, .hint = "mcHint_09", .hintWhen = "new_var2"},
                {.zoom = 39, .kind = Machine::Kind::Plain, .hint = "mcHint_22", .hintWhen = "!i3_hit"},
                {.zoom = 47, .kind = Machine::Kind::Plain, .hint = "mcHint_23", .hintWhen = "!i7_hit"},
                {.zoom = 56, .kind = Machine::Kind::Plain, .hint = "mcHint_17", .hintWhen = ""}};
  t.addMachines(lockRows(), tapRows());
  t.tapsOtherwise = {};
  for (int z : clueViews()) t.seen.push_back({z, levels::solved(z)});
  auto zooms = engine::closeUpRows(t);
  // Clues made of several visits (and a paper read).
  for (auto& r : zooms) {
    const int z = std::atoi(r.label.c_str() + 4);
    if (z == 3 || z == 4 || z == 11 || z == 12)
      r.sets.push_back({"puzzlesolved1", "puzzlesolved3&puzzlesolved4&puzzlesolved11&puzzlesolved12"});
    if (z == 16 || z == 36) r.sets.push_back({"i35_hit", "puzzlesolved16&puzzlesolved36"});
    if (z >= 25 && z <= 28) r.sets.push_back({"i34_hit", I34});
  }
  rows.insert(rows.end(), zooms.begin(), zooms.end());
  return rows;
}

const std::array<std::array<int, 4>, 11>& trapMoves() {
  static const std::array<std::array<int, 4>, 11> t = {{{0, 0, 0, 0},
                                                        {3, 9, 0, 0},
                                                        {5, 0, 0, 9},
                                                        {6, 4, 1, 0},
                                                        {7, 5, 9, 3},
                                                        {8, 0, 2, 4},
                                                        {0, 7, 3, 0},
                                                        {10, 8, 4, 6},
                                                        {0, 0, 5, 7},
                                                        {4, 2, 0, 1},
                                                        {0, 0, 0, 0}}};
  return t;
}

const std::vector<engine::arms::HazardCycle>& spikeCycles() {
  // Waits on frame 1, on the resting frame and after the last frame (-1: none, on from frame 2).
  struct Timing {
    int first, rest, after;
  };
  static const Timing timings[8] = {{200, 800, 0},  {0, 800, 200}, {0, 2000, -1}, {0, 2000, 0},
                                    {500, 1000, 0}, {0, 2000, 0},  {0, 800, 0},   {0, 1000, 0}};
  static const std::vector<engine::arms::HazardCycle> cycles = [] {
    std::vector<engine::arms::HazardCycle> out;
    for (int k = 1; k <= 8; ++k) {
      const Timing t = timings[k - 1];
      const engine::arms::HazardStop end =
          t.after < 0 ? engine::arms::HazardStop{0, 0, 2} : engine::arms::HazardStop{0, t.after, 1, false};
      out.push_back({levels::n("q", k), {{1, t.first}, {SPIKE_REST, t.rest}, end}});
    }
    return out;
  }();
  return cycles;
}

engine::puzzles::BoardRig corridorBoard(engine::LevelApi& api) {
  pz::Frames start(TRAP_EXIT, 1), goal(TRAP_EXIT, 0);
  start[TRAP_START - 1] = 2;
  goal[TRAP_EXIT - 1] = 2;
  std::vector<std::vector<int>> steps;
  for (int c = 1; c <= TRAP_EXIT; ++c)
    steps.emplace_back(trapMoves()[size_t(c)].begin(), trapMoves()[size_t(c)].end());
  pz::BoardStyle style;
  style.cells = "a";
  style.event = "press";
  style.cellsArmed = false;
  style.seconds = 0;
  return pz::rig(api, pz::directionView, style, start, goal, steps, 1, false);
}

GraphBoard slideBoard67() {
  return {{1, 2, 3, 4, 5, 6, 7},
          {6, 5, 3, 7, 2, 1, 4},
          {{2, 5}, {1, 3, 5, 6, 4}, {2, 6}, {2, 5, 6}, {1, 2, 4, 6, 7}, {3, 2, 4, 5, 7}, {5, 6}},
          7,
          // Found by a breadth-first search over the board (tests/level04): eleven is the least.
          {6, 4, 5, 7, 6, 2, 1, 5, 6, 2, 4}};
}

GraphBoard tokenBoard70() {
  return {{5, 2, 4, 3, 1, 6, 6, 6, 6, 6},
          {3, 4, 5, 1, 2, 6, 6, 6, 6, 6},
          {{6}, {7}, {8}, {9}, {10}, {1, 7}, {2, 6, 8}, {7, 3, 9}, {8, 4, 10}, {9, 5}},
          6,
          // 24 moves, each a press on the token and one on where it goes (the kit's search).
          {1, 6, 2,  7, 7, 8,  8, 9, 3, 8, 8,  7, 7, 2, 6, 7, 7, 8,  8, 3, 9,  10, 4, 9,
           9, 8, 10, 9, 5, 10, 8, 7, 9, 8, 10, 9, 9, 4, 8, 9, 9, 10, 7, 6, 10, 5,  6, 1}};
}

GraphBoard swapBoard69() {
  // The goal shown is one arrangement of the row sets (any order in a row solves it): shown as the
  // start, the board read as solved before a swap.
  return {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
          {6, 8, 9, 10, 2, 4, 7, 11, 1, 3, 5, 12},
          {{2, 5},
           {1, 3, 6},
           {2, 4, 7},
           {3, 8},
           {1, 6, 9},
           {2, 7, 10, 5},
           {3, 8, 11, 6},
           {4, 7, 12},
           {5, 10},
           {6, 11, 9},
           {10, 7, 12},
           {8, 11}},
          0,
          // Nine swaps (an A* search over the row sets, tests/level04).
          {5, 9, 4, 8, 1, 5, 6, 7, 3, 7, 7, 11, 5, 6, 6, 10, 2, 6}};
}

const std::vector<std::vector<int>>& rowSets69() {
  static const std::vector<std::vector<int>> rows = {{6, 8, 9, 10}, {2, 4, 7, 11}, {1, 3, 5, 12}};
  return rows;
}

bool rowSetsHold69(const engine::puzzles::Frames& frames) {
  if (frames.size() != 12) return false;
  for (size_t r = 0; r < 3; ++r) {
    std::vector<int> row(frames.begin() + long(4 * r), frames.begin() + long(4 * r + 4));
    std::sort(row.begin(), row.end());
    if (row != rowSets69()[r]) return false;
  }
  return true;
}

RingBoard68 ringBoard68() {
  return {{1, 8, 2, 7, 3, 6, 4, 5, 5, 4, 6, 3, 7, 2, 8, 1},
          {{1, 3, 5, 7, 9, 11, 13, 15}, {16, 14, 12, 10, 8, 6, 4, 2}}};
}

void Rings68::restart() {
  tiles = ringBoard68().start;
  presses = 0;
}

bool Rings68::turn(int ring) {
  const auto rings = ringBoard68().rings;
  if (ring < 1 || ring > int(rings.size())) return false;
  const auto& r = rings[size_t(ring - 1)];
  engine::puzzles::Frames next = tiles;
  for (size_t i = 0; i < r.size(); ++i) next[size_t(r[(i + 1) % r.size()] - 1)] = tiles[size_t(r[i] - 1)];
  tiles = std::move(next);
  return true;
}

bool Rings68::press(int tile) {
  const int value = due();
  const bool pair = tile >= 1 && tile < int(tiles.size()) && tiles[size_t(tile - 1)] == value &&
                    tiles[size_t(tile)] == value;
  if (!pair) {
    restart();
    return false;
  }
  tiles[size_t(tile - 1)] = CLEARED_68;
  tiles[size_t(tile)] = CLEARED_68;
  ++presses;
  return true;
}

bool Rings68::solved() const {
  return std::all_of(tiles.begin(), tiles.end(), [](int f) { return f == CLEARED_68; });
}

engine::puzzles::StateShape<Rings68> ringShape68() {
  namespace pz = engine::puzzles;
  Rings68 start;
  start.restart();
  return {start, pz::Frames(16, CLEARED_68), [](const Rings68& r) { return r.tiles; },
          [](Rings68& r, bool button, int k) {
            if (button) return r.turn(k) ? pz::Pressed::Shown : pz::Pressed::Nothing;
            r.press(k);
            return pz::Pressed::Shown;
          }};
}

engine::puzzles::StateShape<Cards71> cardShape71(std::function<bool(int card)> matches) {
  namespace pz = engine::puzzles;
  // A taken card shows taken, the selected one picked (CARD_PICKED), the others open.
  auto frames = [](const Cards71& c) {
    pz::Frames f;
    for (size_t i = 0; i < c.taken.size(); ++i)
      f.push_back(c.taken[i] ? 2 : c.selected == int(i + 1) ? CARD_PICKED_71 : 1);
    return f;
  };
  return {Cards71{}, pz::Frames(16, 2), frames, [matches](Cards71& c, bool button, int k) {
            if (!button) {
              // Shown at the tap: a pick that looked like nothing read as a tap the board missed.
              c.selected = (c.selected == 0 && !c.taken[size_t(k - 1)]) ? k : 0;
              return pz::Pressed::Shown;
            }
            if (c.selected == 0) return pz::Pressed::Nothing;
            const int card = c.selected;
            c.selected = 0;
            if (!matches(card)) {
              c = Cards71{};  // a wrong check starts the whole puzzle again
            } else {
              c.taken[size_t(card - 1)] = true;
              ++c.matched;
            }
            return pz::Pressed::Shown;
          }};
}

const std::vector<std::array<int, 3>>& cardMarkers71() {
  static const std::vector<std::array<int, 3>> m = {
      {17, 21, 18}, {19, 27, 18}, {19, 21, 18}, {19, 28, 20}, {21, 26, 18}, {21, 27, 18},
      {21, 27, 20}, {21, 28, 26}, {21, 28, 22}, {23, 25, 18}, {23, 26, 18}, {23, 26, 20},
      {23, 27, 20}, {23, 27, 22}, {23, 28, 22}, {23, 28, 24},
  };
  return m;
}

const std::vector<std::array<int, 3>>& targets71() {
  static const std::vector<std::array<int, 3>> t = {
      {2, 2, 9}, {4, 2, 5}, {1, 9, 6}, {1, 2, 8},  {2, 10, 5}, {1, 1, 5},  {3, 2, 6},  {1, 10, 6},
      {2, 2, 7}, {3, 2, 5}, {1, 2, 7}, {2, 10, 6}, {1, 9, 5},  {3, 10, 5}, {1, 10, 7}, {2, 9, 5},
  };
  return t;
}

const std::vector<int>& markerFrames71() {
  static const std::vector<int> f = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 5};
  return f;
}

namespace {

constexpr const char* KEY = "level04";

void addClips(engine::LevelSpec& spec) {
  // Locks, pads and their rewards work on the close-ups; the scenes show pictures of them.
  auto row = [&spec](int n, const std::string& solved, const std::string& hint,
                     std::vector<int> rewards) -> PuzzleClip& {
    return spec.puzzles[levels::puz(n)] =
               engine::arms::closeUpClip(levels::zoom(n), solved, hint, std::move(rewards));
  };
  for (const LockRow& l : lockRows()) {
    if (l.n == 49) continue;  // its lock stands at a later stage of the clip (the level's code)
    row(l.n, l.lock.vstr, l.hint, l.rewards).lock = l.lock;
  }
  for (const TapRow& t : tapRows()) {
    PuzzleClip& p = row(t.n, t.seq.solved, t.hint, t.rewards);
    p.taps = t.seq;
    p.releaseAtStart = true;
  }
  // Used clue papers leave the strip once the lock they explain has opened.
  spec.puzzle("puz20").finish.useUp = {35};
  spec.puzzle("puz48").finish.useUp = {25};
  spec.puzzle("puz62").finish.useUp = {34};
  spec.puzzle("puz29").finish = {.useUp = {15}, .sets = "i33_hit", .to = "main4", .delayMs = 200};

  // Single drops: the clip waits at "a1" until its item arrives (zoom49's has its lock too).
  for (const Drop& d : drops())
    if (d.z != 49) row(d.z, d.flag, d.hint, d.rewards);

  // Socket groups: the drops play them on; their end hands out the reward or moves on.
  row(24, "puzzlesolved24", "", {15});
  row(35, "puzzlesolved35", "", {18});
  row(46, "puzzlesolved46", "", {24});
  row(60, "puzzlesolved60", "", {});
  row(7, "puzzlesolved7", "", {}).finish = {.sets = "i31_hit", .to = "main3", .delayMs = 200};

  // zoom1's six wheels (a board of the description's `boards`).
  row(1, "i30_hit", "mcHint_01", {1});
  // zoom40's casket opens with one press.
  row(40, "puzzlesolved40", "", {20}).clickOpen = "puzzlesolved40";
  spec.puzzle("puz40").clickOpenOnCloseUp = true;

  // The lever gate of zoom33: the levers in, the handle pulled, then on to main5.
  {
    PuzzleClip& p = row(33, "i36_hit", "", {});
    // Its levers in, it stands at the handle again on every showing until the handle is pulled.
    p.steps["a1"] = [](Step& step) {
      step.clip.stop();
      if (step.api.save().flag("puzzlesolved33")) step.clip.goTo("a2");
    };
    p.steps["a2"] = [](Step& step) {
      auto& api = step.api;
      step.clip.stop();
      if (api.save().flag("i37_hit")) {
        step.clip.playFrom("a2");
        return;
      }
      // The handle holds its clip weakly: a handle left unpulled keeps no level alive once it is gone.
      engine::armButton(api, step.clip.child("hit1"), "click", KEY,
                        [&api, weak = std::weak_ptr<platform::Clip>(engine::shared(step.clip))] {
                          auto c = weak.lock();
                          if (!c) return;
                          api.save().set("i37_hit");
                          api.enablefalse();
                          c->playFrom(c->currentFrame() + 1);
                        });
    };
    p.finish = {.sets = "i36_hit", .to = "main5", .delayMs = 200};
  }
  // zoom49: a drop, then a four-wheel lock at "a2" (the level's code), then open with its pieces
  // at "a3".
  for (const auto& l : lockRows())
    if (l.n == 49)
      row(49, "puzzlesolved49", "mcHint_15", l.rewards).start = [clue = l.lock.cluestr](Step& step) {
        auto& api = step.api;
        // Open pressed before the altar holds its symbol, or before the code's painting is seen,
        // cannot open it: the altar shows its refusal sign rather than nothing.
        if (step.onView()) {
          engine::armButton(api, engine::arms::childAt(api, "lock1"), "click", "level04.altar", [&api, clue] {
            if (!api.save().flag("i10_hit") || !api.save().flag(clue)) engine::arms::showRefused(api, "puz49");
          });
          showAltarWaiting(api);
        }
        if (api.save().flag("i10_hit")) step.clip.goTo("a2");
      };

  // Gates 1 and 2 send the player to their puzzle until it is solved, then play their reward once.
  spec.gates["puz2"] = {.view = "zoom2",
                        .puzzle = "zoom67",
                        .solved = "puzzlesolved70",
                        .gate = "new_var1",
                        .hint = "mcHint_02",
                        .finish = {.useUp = {36}},
                        .rewards = {2}};
  spec.gates["puz22"] = {.view = "zoom22",
                         .puzzle = "zoom68",
                         .solved = "puzzlesolved71",
                         .gate = "new_var2",
                         .hint = "mcHint_09",
                         .rewards = {13}};
  // Gates 3 to 5 take their pieces first and test their puzzle at "a2", 400 ms on; their "a3" is
  // their last frame, where the passage leads on (again on every later visit).
  auto staged = [&spec](int n, const char* puzzle, const char* solved, const char* gate) -> GateZoom& {
    GateZoom g{.view = levels::zoom(n), .puzzle = puzzle, .solved = solved, .gate = gate, .testLabel = "a2"};
    g.opened = "a3";
    g.redirect = GateRedirect::AfterDelay;
    g.redirectDelayMs = 400;
    // Its pieces all in, the gate stands at its test again on every showing until it has opened.
    g.steps["a1"] = [n, gate = std::string(gate)](Step& step) {
      auto& save = step.api.save();
      if (save.flag(levels::solved(n)) && !save.flag(gate)) step.clip.goTo("a2");
    };
    return spec.gates[levels::puz(n)] = g;
  };
  auto passage = [](const char* flag, const char* scene) {
    return [flag, scene](Step& step) {
      step.clip.stop();
      step.api.enabletrue();
      step.api.save().set(flag);
      step.goToFromView(scene);
    };
  };
  staged(43, "zoom69", "puzzlesolved72", "new_var3").end = passage("i38_hit", "main6");
  staged(56, "zoom70", "puzzlesolved73", "new_var4").end = passage("i46_hit", "main9");
  // The last gate ends play (the level's code).
  staged(63, "zoom71", "puzzlesolved74", "new_var5");

  // The item views: one press unfolds the paper and gives its clue.
  static const std::pair<int, const char*> papers[] = {
      {1, "i40_hit"}, {2, "i41_hit"}, {3, "i42_hit"}, {4, "i43_hit"}, {5, "i44_hit"}};
  for (const auto& [k, flag] : papers)
    spec.puzzles[levels::n("in", k)] = {.view = levels::n("iner", k), .solved = flag, .clickOpen = flag};
  // The paper of item 15 read completes zoom29's clue once the four tablets are seen (as they do).
  spec.puzzle("in3").end = setWhenHolds("i34_hit", I34);
}

void addSkippables(engine::LevelSpec& spec) {
  auto add = [&spec](int k, int n, const char* solved, const char* gate,
                     int video) -> engine::arms::SkippablePuzzle& {
    return spec.addSkippable(k, levels::zoom(n), levels::puz(n), solved, gate, video);
  };
  // Boards 68 and 71 are set up by the level's code.
  add(1, 68, "puzzlesolved71", "zoom22", 2);
  auto& slide = add(2, 67, "puzzlesolved70", "zoom2", 1);
  slide.dormantUntil = "i40_hit";
  slide.dormantLayout = slideBoard67().start;
  slide.board = [](engine::LevelApi& api) {
    auto d = slideBoard67();
    return pz::rig(api, pz::slideView, boardStyle(67), d.start, d.goal, d.links, d.emptyFrame);
  };
  spec.movePuzzle = slide.k;
  add(3, 69, "puzzlesolved72", "zoom43", 3).board = [](engine::LevelApi& api) {
    auto d = swapBoard69();
    auto r = pz::rig(api, pz::swapView, boardStyle(69), d.start, d.goal, d.links,
                     pz::SwapBoard::Options{.unlinkedSelects = false});
    r.board->goalRule(rowSetsHold69);
    return r;
  };
  spec.timedPuzzle = 3;
  auto& tokens = add(4, 70, "puzzlesolved73", "zoom56", 4);
  tokens.board = [](engine::LevelApi& api) {
    auto d = tokenBoard70();
    return pz::rig(api, pz::tokenView, boardStyle(70), d.start, d.goal, d.links, d.emptyFrame,
                   pz::TokenBoard::Options{.keepAfterMove = false});
  };
  tokens.winDelayMs = 0;
  add(5, 71, "puzzlesolved74", "zoom63", 5);
}

// zoom1's wheels a1..a6 with 8, 8, 9, 9, 9 and 8 pictures; the target is each wheel's top picture.
// Solved, the clip plays on to hand out its reward.
engine::arms::ClipBoard wheels1() {
  return {.view = "zoom1",
          .clip = "puz1",
          .skipWhen = "i30_hit",
          .board =
              [](engine::LevelApi& api, platform::Clip&) {
                pz::BoardStyle style;
                style.cells = "a";
                style.seconds = 0;
                return pz::rig(api, pz::cycleView, style, pz::Frames(6, 1), pz::Frames{8, 8, 9, 9, 9, 8},
                               std::vector<int>{8, 8, 9, 9, 9, 8});
              },
          .solved = "i30_hit",
          .onSolved = [](engine::LevelApi&, platform::Clip& clip) { clip.playFrom(2); }};
}

}  // namespace

engine::LevelSpec levelSpec() {
  // The instructions draw no Home button of their own.
  engine::LevelSpec spec{
      .options = {
          .level = LEVEL, .slotCount = SLOT_COUNT, .homeOnInst = false, .renamedKeys = renamedKeys()}};
  spec.strip.captions = strInventoryObject();
  spec.drops = dropRules();
  spec.sockets = socketTargets();
  spec.examine = examineItems();
  spec.nav.lastScene = 10;
  spec.nav.closeSounds = 1;
  spec.challenge = engine::challengeRow(LEVEL).value();
  spec.challenge->timedSolved = "puzzlesolved72";
  spec.challenge->moveSolved = "puzzlesolved70";
  spec.challenge->moveNeeds = "i40_hit";
  spec.challenge->solveStopsCountdown = false;
  spec.challenge->moveVideo = "mcVideo_01";
  spec.rewardKey = levels::taken;

  spec.views = viewRows();
  for (int k = 1; k <= 6; ++k) spec.labels.push_back({levels::n("iner", k), engine::ViewKind::Item});
  addClips(spec);
  addSkippables(spec);

  spec.language = {{"main6", {"txt.traptxt", "txt.Rlife", "txt.tryagain", "tskip1"}},
                   {"main10", {"promoskip"}}};
  levels::translateWaitingSigns(spec);
  // The ending: play stops first (also when a saved game continues here), then the story.
  engine::StoryRow ending{.label = "main10", .stopsPlay = true, .language = true};
  ending.story.clip = "pr1";
  ending.story.seen = "i28_hit";
  ending.story.voiceClip = "pr_snd.mc";
  ending.story.cues = {{{2}, {"pt1"}}, {{56}, {"pt2"}}, {{203}, {"pt3"}}};
  ending.story.next = "cong";
  spec.stories.push_back(ending);

  // The spike corridor of main6 (its game is the level's code).
  spec.traps.push_back({.view = "main6",
                        .lives = "trapcount1",
                        .failures = "gtrapcount1",
                        .panel = "txt",
                        .tryButton = "tryagain",
                        .translated = {"traptxt", "Rlife", "tryagain"},
                        .repairFailures = true,
                        .repairLives = true});
  spec.boards = {wheels1()};
  return spec;
}

}  // namespace levels::level04
