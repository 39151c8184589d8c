#include "levels/level11/level11_data.h"

#include <cstdlib>
#include <map>

#include "engine/arms/code_lock.h"
#include "engine/arms/machine_rows.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/state_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level_kit.h"

namespace levels::level11 {

namespace {

// Targets that take several items, one socket each, in socket order.
struct Group {
  char letter;  // socket flags "<letter>_hit<n>"
  int z;        // close-up and clip number; also the solved flag's number
  std::vector<int> items;
};

const std::vector<Group>& groups() {
  // Tried in this order: the stars, the anchors, the wheels, the symbols.
  static const std::vector<Group> g = {
      {'a', 11, {4, 7, 8, 9}},
      {'d', 28, {12, 16, 18}},
      {'c', 57, {38, 39, 40}},
      {'b', 49, {33, 34, 35}},
  };
  return g;
}

// Close-up, item, flag: each target waits at "a1" and plays on from there.
struct Single {
  int z;
  int item;
  int flag;  // i<flag>_hit
};
const Single SINGLES[] = {{2, 1, 1},   {3, 2, 2},    {7, 5, 3},    {17, 10, 4},
                          {23, 14, 7}, {29, 20, 10}, {36, 25, 11}, {51, 36, 13}};

// A target played on step by step: the view, the clip, and per step its item and flag number.
struct Stepped {
  const char* view;
  const char* target;
  std::vector<std::pair<int, int>> steps;
};
const std::vector<Stepped>& stepped() {
  static const std::vector<Stepped> s = {
      {"zoom20", "puz20", {{15, 5}, {13, 6}}},
      {"zoom26", "puz26", {{17, 8}, {19, 9}}},
      {"main6", "mn6", {{23, 15}, {24, 16}, {21, 17}, {22, 18}, {26, 19}}},
  };
  return s;
}

engine::DropRule steppedRule(const std::string& view, const std::string& target, int step, int item,
                             int flag) {
  auto r = engine::dropRule(view, {item}, hit(flag), target, atLabel(n("a", step)), atLabel(n("a", step)));
  r.lockInput = true;
  return r;
}

}  // namespace

std::vector<std::string> booleanKeys() {
  std::vector<std::string> keys;
  const int solved[] = {1,  4,  5,  6,  8,  11, 12, 13, 14, 15, 16, 18, 19, 24, 28, 30, 31, 39,
                        44, 45, 46, 49, 50, 52, 53, 54, 55, 56, 57, 61, 70, 71, 72, 73, 74};
  for (int k : solved) keys.push_back(levels::solved(k));
  for (int k = 1; k <= ITEM_COUNT; ++k) keys.push_back(taken(k));
  const int hits[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15, 16, 17, 18,
                      19, 28, 29, 30, 31, 32, 33, 34, 49, 38, 40, 41, 42, 43, 44, 45, 50};
  for (int k : hits) keys.push_back(hit(k));
  for (const auto& g : groups())
    for (auto& k : range(std::string(1, g.letter) + "_hit", 1, int(g.items.size()))) keys.push_back(k);
  for (auto& k : range("new_var", 1, 5)) keys.push_back(k);
  for (auto& k : range("chall_var", 1, 5)) keys.push_back(k);
  return keys;
}

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = {
      "",       "Stick",       "Symbol",      "Cluepaper",   "Star",
      "Coin",   "Symobl",      "Star",        "Star",        "Star",
      "Wheel",  "Palm Script", "Anchor",      "Skull",       "Fire stick",
      "Stick",  "Anchor",      "Symbol",      "Anchor",      "Key",
      "Wheel",  "Whood piece", "Whood piece", "Whood piece", "Whood piece",
      "Wheel",  "Whood piece", "Binocular",   "Symbol",      "Symbol",
      "Symbol", "Symbol",      "Cluepaper",   "Symbol",      "Symbol",
      "Symbol", "Key",         "Cluepaper",   "Wheel",       "Wheel",
      "Wheel",  "Symbol",
  };
  return captions;
}

std::vector<engine::ExamineItem> examineItems() {
  return {{3, "iner1", ""},  {6, "iner2", ""},  {11, "iner3", ""}, {28, "iner4", ""}, {29, "iner4", ""},
          {30, "iner4", ""}, {31, "iner4", ""}, {32, "iner5", ""}, {37, "iner6", ""}};
}

std::vector<engine::DropRule> dropRules() {
  std::vector<engine::DropRule> out;
  for (const auto& s : SINGLES)
    out.push_back(engine::objecthitRule(zoom(s.z), s.item, hit(s.flag), puz(s.z), "a1", "a1"));
  // The stepped targets take their items in order: each step waits at its own label.
  auto addSteps = [&out](const Stepped& s) {
    for (size_t k = 0; k < s.steps.size(); ++k)
      out.push_back(steppedRule(s.view, s.target, int(k) + 1, s.steps[k].first, s.steps[k].second));
  };
  addSteps(stepped()[0]);
  addSteps(stepped()[1]);
  // The binocular is lent, any number of times: no flag or frame test, the slot is kept.
  auto lent = engine::dropRule("zoom38", {27}, "i12_hit", "puz38", {}, atLabel("a1"));
  lent.testFlag = false;
  lent.lockInput = true;
  lent.lend = true;
  out.push_back(lent);
  addSteps(stepped()[2]);
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  for (const auto& g : groups()) {
    engine::SocketTarget t;
    t.view = zoom(g.z);
    t.target = puz(g.z);
    t.solvedFlag = solved(g.z);
    t.delayMs = SOCKET_COMPLETION_MS;
    t.sockets = engine::numberedSockets(g.items, std::string(1, g.letter) + "_hit", "q");
    out.push_back(std::move(t));
  }
  return out;
}

const std::vector<LockRow>& lockRows() {
  auto lock = [](int z, std::vector<int> answer, const std::string& clue, const char* hint,
                 std::vector<int> removes, std::vector<int> rewards) {
    auto l = engine::arms::codeLock(solved(z), std::move(answer), clue);
    return LockRow{z,    LockRow::Kind::Lock,  l.vstr, std::move(rewards), std::move(removes),
                   hint, clue + "&!" + l.vstr, l};
  };
  static const std::vector<LockRow> rows = {
      lock(6, {3, 4, 2, 5}, "puzzlesolved5", "mcHint_03", {}, {5}),
      lock(8, {4, 5, 3, 2}, "i41_hit", "mcHint_05", {6}, {7}),
      lock(16, {3, 5, 2}, "puzzlesolved15", "mcHint_09", {}, {10}),
      lock(18, {1, 3, 4, 2}, "i4_hit", "mcHint_11", {}, {11}),
      lock(19, {4, 5, 3, 2}, "i42_hit", "mcHint_12", {11}, {12}),
      lock(31, {1, 3, 2}, "puzzlesolved30", "mcHint_19", {}, {21}),
      lock(39, {2, 4, 3, 5}, "i12_hit", "mcHint_23", {27}, {22}),
      lock(44, {5, 3, 4, 2}, "i43_hit", "mcHint_24", {28, 29, 30, 31}, {32}),
      lock(45, {5, 5, 4}, "puzzlesolved46", "mcHint_25", {}, {33}),
      lock(46, {2, 5, 4}, "i44_hit", "mcHint_26", {32}, {}),
      lock(50, {6, 2, 3, 4, 5}, "i45_hit", "mcHint_29", {37}, {35}),
      lock(52, {3, 4, 5, 2}, "puzzlesolved53", "mcHint_31", {}, {38}),
      lock(54, {2, 3, 4, 5}, "puzzlesolved55", "mcHint_32", {}, {39}),
  };
  return rows;
}

const std::vector<std::string>& gatedButtons() {
  static const std::vector<std::string> buttons = {"zoom42", "zoom44", "zoom45", "zoom49"};
  return buttons;
}

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {2, {1, 3, 5, 7, 10, 11, 12, 20, 34, 37, 38, 40, 65}},
      {3, {2, 4, 6, 8, 9, 21, 22}},
      {4, {13, 15, 17, 19, 23, 25, 28, 29, 31, 36}},
      {5, {14, 16, 18, 24, 26, 27, 32, 35, 41, 47, 66, 67}},
      {6, {30, 33, 39, 42, 44, 45, 49}},
      {7, {43, 46, 48, 50, 51, 68}},
      {9, {52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 69}},
  };
  return engine::sceneOf(groups, closeUp);
}

const std::vector<TapRow>& tapRows() {
  auto tap = [](int z, int buttons, const std::string& answer, const std::string& clue, const char* hint,
                std::vector<int> removes, std::vector<int> rewards) {
    auto t = engine::arms::tapPanel(buttons, answer, clue, solved(z));
    TapRow row{z,    TapRow::Kind::Taps,    t.solved, std::move(rewards), std::move(removes),
               hint, clue + "&!" + t.solved};
    row.taps = t;
    return row;
  };
  static const std::vector<TapRow> rows = {
      tap(4, 4, "q3q1q4q2", "i40_hit", "mcHint_35", {3}, {4}),
      tap(24, 11, "q1q2q10q5q4", "i7_hit", "mcHint_37", {}, {16}),
  };
  return rows;
}

const std::array<DialCombination, 3>& dialCombinations() {
  static const std::array<DialCombination, 3> c = {{
      {{2, 1, 3}, "i33_hit", 12},
      {{4, 3, 2}, "i34_hit", 13},
      {{3, 2, 1}, "i49_hit", 14},
  }};
  return c;
}

const std::vector<std::pair<int, int>>& lyingIn() {
  static const std::vector<std::pair<int, int>> pairs = {{1, 1},   {9, 8},   {21, 13}, {22, 15}, {25, 17},
                                                         {32, 23}, {33, 24}, {37, 27}, {40, 28}, {41, 29},
                                                         {42, 30}, {43, 31}, {47, 34}};
  return pairs;
}

const std::vector<std::pair<int, int>>& lyingBeside() {
  static const std::vector<std::pair<int, int>> pairs = {{9, 13},  {21, 8},  {21, 15},
                                                         {22, 13}, {37, 28}, {40, 27}};
  return pairs;
}

std::vector<engine::ViewRow> viewRows() {
  static const engine::SceneHides hides = {
      {2,
       {hide("zoom5", solved(6)), hideAll({"zoom1", "obj1"}, taken(1)), hide("zoom3", taken(3)),
        hide("zoom7", taken(6)), hide("zoom65", taken(9)), hide("zoom12", solved(15)),
        hide("zoom20", taken(14)), hideAll({"zoom37", "obj27"}, taken(27)),
        hideAll({"zoom40", "obj28"}, taken(28)), hide("zoom38", solved(39))}},
      {3,
       {hide("zoom2", taken(2)), hide("zoom4", taken(4)), hide("zoom6", taken(5)), hide("zoom8", taken(7)),
        hideAll({"zoom9", "obj8"}, taken(8)), hideAll({"zoom21", "obj13"}, taken(13)),
        hideAll({"zoom22", "obj15"}, taken(15))}},
      {4,
       {hideAll({"zoom25", "obj17"}, taken(17)), hide("zoom13", solved(15)), hide("zoom15", solved(16)),
        hide("zoom17", solved(18)), hide("zoom19", taken(12)), hide("zoom23", solved(24)),
        hide("zoom28", taken(20)), hide("zoom31", taken(21)), hide("zoom36", taken(26))}},
      {5,
       {hide("zoom14", solved(15)), hide("zoom16", taken(10)), hide("zoom18", taken(11)),
        hide("zoom26", taken(18)), hide("zoom66", taken(19)), hideAll({"zoom32", "obj23"}, taken(23)),
        hide("zoom67", taken(25)), hideAll({"zoom41", "obj29"}, taken(29)),
        hideAll({"zoom47", "obj34"}, taken(34)), hide("zoom24", taken(16))}},
      {6,
       {hide("zoom30", solved(31)), hideAll({"zoom33", "obj24"}, taken(24)), hide("zoom39", taken(22)),
        hideAll({"zoom42", "obj30"}, taken(30)), hide("zoom44", taken(32)), hide("zoom45", taken(33)),
        hide("zoom49", taken(36)), hide("door", "i19_hit")}},
      {7,
       {hideAll({"zoom43", "obj31"}, taken(31)), hide("zoom46", solved(45)), hide("zoom68", taken(37)),
        hide("zoom50", taken(35))}},
      {9,
       {hide("zoom53", solved(52)), hide("zoom57", solved(57)), hide("zoom52", taken(38)),
        hide("zoom54", taken(39)), hide("zoom55", solved(54)), hide("zoom56", taken(40))}}};
  auto rows = engine::sceneRows(10, hides);
  // The ways between main2 and main7 stand once the way there is open: they come first.
  static const std::pair<int, const char*> ways[] = {
      {4, "puzzlesolved11"}, {5, "puzzlesolved11"}, {6, "i10_hit"}, {7, "i31_hit"}};
  for (int s = 2; s <= 7; ++s) {
    std::vector<engine::Toggle> shut;
    for (const auto& [to, open] : ways)
      if (to != s) shut.push_back({n("main", to), std::string("!") + open});
    auto& h = rows[size_t(s - 1)].hideWhen;
    h.insert(h.begin(), shut.begin(), shut.end());
  }

  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 69);
  t.back = sceneOf;
  t.taken = taken;
  // Items lying on a close-up.
  t.lying = lyingIn();
  t.addSpots(lockRows());
  t.addSpots(tapRows());
  // Clue views: seeing one sets its flag; the third of zoom12..zoom14 arms the dials.
  for (int z : {5, 12, 13, 14, 30, 55}) t.seen.push_back({z, solved(z)});
  auto zooms = engine::closeUpRows(t);
  for (int z : {12, 13, 14})
    zooms[size_t(z - 1)].sets.push_back({"puzzlesolved1", "puzzlesolved12&puzzlesolved13&puzzlesolved14"});
  zooms[15 - 1].hints.push_back({"mcHint_08", "puzzlesolved1&!puzzlesolved15"});
  rows.insert(rows.end(), zooms.begin(), zooms.end());
  return rows;
}

const std::array<std::array<int, 5>, 5>& islandGrid() {
  static const std::array<std::array<int, 5>, 5> g = {{
      {0, 0, 99, 0, 0},
      {0, 0, 1, 0, 0},
      {4, 3, 2, 5, 6},
      {11, 10, 7, 8, 9},
      {0, 0, 12, 0, 0},
  }};
  return g;
}

const std::array<std::string, 3>& islandRoutes() {
  static const std::array<std::string, 3> r = {"q1q2q3q4q11q10q3q10q7q8q5q2q7q12",
                                               "q1q2q5q6q5q2q1q2q3q4q11q10q7q12",
                                               "q1q2q7q10q3q4q3q2q3q10q11q10q7q12"};
  return r;
}

int islandStep(int from, int to) {
  int fr = -1, fc = -1, tr = -1, tc = -1;
  const auto& g = islandGrid();
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      if (g[size_t(r)][size_t(c)] == from) fr = r, fc = c;
      if (g[size_t(r)][size_t(c)] == to) tr = r, tc = c;
    }
  if (fr < 0 || tr < 0) return 0;
  const int dr = fr - tr, dc = fc - tc;
  if ((dr == 0 && dc == 0) || std::abs(dr) > 1 || std::abs(dc) > 1 || (std::abs(dr) == 1 && dc != 0))
    return 0;
  if (dr == 0) return dc < 0 ? ISLAND_RIGHT : ISLAND_LEFT;
  return dr < 0 ? ISLAND_TOP : ISLAND_DOWN;
}

pz::GroupLayout turnBoard65() {
  return {{1, 2, 1, 4, 2, 1, 3, 1, 2, 3, 1, 1, 3, 1},
          {3, 4, 3, 1, 1, 2, 2, 1, 1, 1, 1, 1, 3, 2},
          {{6, 7, 14}, {3, 5, 7}, {13, 12, 14}, {1, 4, 6}, {2, 5, 9, 11, 12, 10, 8, 4}}};
}

pz::GroupLayout turnBoard68() {
  pz::GroupLayout t;
  t.start = {11, 12, 16, 17, 18, 19, 20, 24, 25, 1, 2, 3, 9, 10, 21, 22, 23, 13, 14, 15, 4, 5, 6, 7, 8};
  t.goal = {20, 10, 5, 15, 25, 19, 9, 4, 14, 24, 18, 8, 3, 13, 23, 17, 7, 2, 12, 22, 16, 6, 1, 11, 21};
  auto at = [](int r, int c) { return 5 * r + c + 1; };
  std::vector<std::vector<int>> down(5), left(5), up(5), right(5);
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 5; ++r) down[size_t(c)].push_back(at(r, c));  // n1..n5: columns 1..5 down
  for (int r = 0; r < 5; ++r)
    for (int c = 4; c >= 0; --c) left[size_t(r)].push_back(at(r, c));  // n6..n10: rows 1..5 left
  for (int c = 4; c >= 0; --c)
    for (int r = 4; r >= 0; --r) up[size_t(4 - c)].push_back(at(r, c));  // n11..n15: columns 5..1 up
  for (int r = 4; r >= 0; --r)
    for (int c = 0; c < 5; ++c) right[size_t(4 - r)].push_back(at(r, c));  // n16..n20: rows 5..1 right
  for (auto* set : {&down, &left, &up, &right}) t.groups.insert(t.groups.end(), set->begin(), set->end());
  return t;
}

pz::GroupLayout turnBoard69() {
  return {{2, 3, 4, 1, 5, 1, 2, 3, 4, 5, 4, 3, 1, 5, 2, 4, 5, 1, 3, 2},
          {1, 1, 4, 4, 5, 1, 1, 4, 4, 5, 5, 3, 3, 2, 2, 5, 3, 3, 2, 2},
          {{1, 2, 7, 6},
           {3, 4, 9, 8},
           {5, 6, 12, 11},
           {7, 8, 14, 13},
           {9, 10, 16, 15},
           {12, 13, 18, 17},
           {14, 15, 20, 19}}};
}

pz::LinkedLayout tokenBoard66() {
  // Places 7..18 are two lines of six below the six of the top, where 5 and 6 lead down to 9 and 10.
  pz::Links links = {{2, 4}, {1, 3}, {2, 4, 6}, {1, 3, 5}, {4, 6, 9}, {3, 5, 10}};
  for (auto row : pz::gridLinks(2, 6)) {
    for (int& p : row) p += 6;
    links.push_back(row);
  }
  links[8].insert(links[8].begin(), 5);
  links[9].insert(links[9].begin(), 6);
  return {{1, 2, 7, 7, 7, 8, 7, 8, 8, 4, 5, 6, 7, 7, 8, 8, 3, 8},
          {3, 6, 7, 7, 8, 8, 1, 7, 8, 8, 7, 4, 5, 7, 8, 8, 7, 2},
          links,
          8};
}

pz::LinkedLayout tokenBoard67() {
  return {{3, 4, 1, 5, 2, 5}, {5, 1, 2, 3, 4, 5}, {{2, 3}, {1, 6}, {1, 6}, {6}, {6}, {2, 3, 4, 5}}, 5};
}

namespace {

constexpr const char* KEY = "level11";

// Locks, panels and rewards work on the close-ups; the scenes show pictures of them.
PuzzleClip closeUp(int z, const std::string& solved, const std::string& hint, std::vector<int> rewards) {
  return engine::arms::spotClip(
      {.n = z, .kind = LockRow::Kind::Drop, .solved = solved, .rewards = rewards, .hint = hint});
}

// A passage opened from its close-up: the player is sent on 200 ms later.
void passage(PuzzleClip& p, const char* scene) {
  p.finish.to = scene;
  p.finish.delayMs = 200;
}

// A clip opened by a press on its close-up (a scene's picture of it does not open).
void clickOpen(PuzzleClip& p, const std::string& flag) {
  p.clickOpen = flag;
  p.clickOpenOnCloseUp = true;
}

// Stepped targets: "a1" and "a2" wait for their items, "a3" is the open clip.
PuzzleClip stepped(int z, const std::string& first, const std::string& second, const char* hint, int reward) {
  PuzzleClip p = closeUp(z, second, hint, {reward});
  p.steps["a1"] = [first, second](Step& step) {
    step.clip.stop();
    if (step.api.save().flag(second))
      step.clip.goTo(step.clip.totalFrames());
    else if (step.api.save().flag(first))
      step.clip.goTo("a2");
  };
  p.steps["a2"] = waitUntil(second, "a3");
  return p;
}

void addClips(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  auto add = [&puzzles](int z, PuzzleClip p) -> PuzzleClip& { return puzzles[puz(z)] = std::move(p); };
  for (const LockRow& l : lockRows()) add(l.n, engine::arms::spotClip(l));
  // The panels take input back at their start.
  for (const TapRow& t : tapRows()) add(t.n, engine::arms::spotClip(t)).releaseAtStart = true;
  // Single drops: the clip waits at "a1" for its item.
  add(2, closeUp(2, "i1_hit", "mcHint_01", {2}));
  add(3, closeUp(3, "i2_hit", "mcHint_02", {3}));
  add(7, closeUp(7, "i3_hit", "mcHint_04", {6}));
  add(17, closeUp(17, "i4_hit", "mcHint_10", {}));
  add(23, closeUp(23, "i7_hit", "mcHint_14", {}));
  passage(add(29, closeUp(29, "i10_hit", "mcHint_18", {})), "main6");
  passage(add(51, closeUp(51, "i13_hit", "mcHint_30", {})), "main8");
  // Socket targets: the drops fill them; the last one plays them on.
  passage(add(11, closeUp(11, "puzzlesolved11", "mcHint_07", {})), "main4");
  add(28, closeUp(28, "puzzlesolved28", "mcHint_17", {20}));
  add(49, closeUp(49, "puzzlesolved49", "mcHint_28", {36}));
  passage(add(57, closeUp(57, "puzzlesolved57", "mcHint_33", {})), "main9");
  add(20, stepped(20, "i5_hit", "i6_hit", "mcHint_13", 14));
  add(26, stepped(26, "i8_hit", "i9_hit", "mcHint_15", 18));
  // zoom36: the wheel in, then a press on `hit1` turns it.
  add(36, stepped(36, "i11_hit", "i30_hit", "mcHint_21", 26)).steps["a2"] = [](Step& step) {
    step.clip.stop();
    step.api.enabletrue();
    if (step.api.save().flag("i30_hit")) {
      step.clip.goTo("a3");
      return;
    }
    if (!step.onView()) return;
    auto& api = step.api;
    // The press holds the wheel's clip weakly: its own child keeps the handler.
    engine::armButton(api, step.clip.child("hit1"), "click", KEY,
                      [&api, w = std::weak_ptr<platform::Clip>(engine::shared(step.clip))] {
                        auto c = w.lock();
                        if (!c) return;
                        api.save().set("i30_hit");
                        c->playFrom(2);
                      });
  };
  // The viewer of zoom38: the binocular is lent (its return is the level's code).
  add(38, closeUp(38, "", "mcHint_22", {})).start = [](Step& step) { step.clip.goTo("a1"); };
  // Click-open caskets of main9, and the dial panel (the level's code).
  clickOpen(add(53, closeUp(53, "puzzlesolved53", "", {})), "puzzlesolved53");
  clickOpen(add(56, closeUp(56, "puzzlesolved56", "", {40})), "puzzlesolved56");
  // The dial panel turns only once its three clue views are seen: until then it waits dimmed.
  add(15, closeUp(15, "puzzlesolved15", "mcHint_08", {})).armedBy = "puzzlesolved1";

  // Scene clips: the entrance of main1, the board and the passage of main6.
  PuzzleClip& entrance = puzzles["bt1"] = {.view = "main1", .solved = "i29_hit"};
  clickOpen(entrance, "i29_hit");
  // An opened entrance leads on to main2 at every arrival.
  entrance.end = [](Step& step) { step.goToFromView("main2"); };
  PuzzleClip& board = puzzles["mn6"] = {.view = "main6", .releaseAtEnd = false};
  static const char* const next[] = {"i15_hit", "i16_hit", "i17_hit", "i18_hit", "i19_hit"};
  for (int k = 1; k <= 6; ++k)
    board.steps[n("a", k)] = [k](Step& step) {
      auto& save = step.api.save();
      step.clip.stop();
      if (k > 1) step.api.enabletrue();
      if (k < 6) {
        if (save.flag(next[k - 1])) step.clip.goTo(n("a", k + 1));
        return;
      }
      save.set(GATE_FLAG);
      if (step.onView()) {
        step.hideOnView("mcHint_36");
        engine::setVisible(step.api.timeline().findQuiet("door"), !save.flag("i19_hit"));
      }
    };
  PuzzleClip& way = puzzles["m6"] = {.view = "main6", .solved = "i32_hit"};
  clickOpen(way, "i32_hit");
  way.end = [](Step& step) {
    if (!step.onView() || step.api.save().flag("i31_hit")) return;
    step.goToFromViewLater(200, "main7");
    step.api.save().set("i31_hit");
  };
  // The item views: one press unfolds the paper and gives its clue.
  static const std::pair<int, const char*> papers[] = {
      {1, "i40_hit"}, {2, "i41_hit"}, {3, "i42_hit"}, {5, "i44_hit"}, {6, "i45_hit"}};
  for (const auto& [k, flag] : papers)
    puzzles[n("in", k)] = {.view = n("iner", k), .solved = flag, .clickOpen = flag};
}

void addSkippables(engine::LevelSpec& spec) {
  struct Row {
    int k, z;
    int gate;    // the close-up that leads to the puzzle and that a solve leads back to
    int reward;  // what the gate hands out once the puzzle is solved (0: zoom58's chest, the level's own)
  };
  // Panel numbers as the close-ups count them: 66 is the first. The videos and the gates' flags
  // count the puzzles from 65.
  static const Row rows[] = {
      {2, 65, 10, 9}, {1, 66, 27, 19}, {3, 67, 35, 25}, {4, 68, 48, 37}, {5, 69, 58, 0}};
  pz::BoardStyle turn;
  // Quick taps count: a tap while a token glides is played as it lands, for the place tapped.
  const pz::BoardStyle token = pz::quickTapsStyle();
  auto turnRig = [](pz::BoardStyle style, pz::GroupLayout (*data)()) {
    return [style, data](engine::LevelApi& api) { return pz::rig(api, pz::turnView, style, data()); };
  };
  auto tokenRig = [token](pz::LinkedLayout (*data)()) {
    return [token, data](engine::LevelApi& api) {
      auto d = data();
      return pz::rig<pz::TokenBoard>(api, pz::tokenView, token, d.start, d.goal, d.links, d.emptyFrame,
                                     pz::TokenBoard::Options{.keepAfterMove = false});
    };
  };
  for (const Row& r : rows) {
    const std::string solved = levels::solved(r.z + 5);
    auto& p = spec.addSkippable(r.k, zoom(r.z), puz(r.z), solved, zoom(r.gate), r.z - 64);
    // The gate: an unsolved puzzle sends the player on; once solved the reward plays once.
    if (r.reward) {
      GateZoom gz{
          .view = zoom(r.gate), .puzzle = zoom(r.z), .solved = solved, .gate = n("new_var", r.z - 64)};
      gz.rewards = {r.reward};
      spec.gates[puz(r.gate)] = gz;
    }
    p.clueToggle = r.z != 68;
    p.toggleFrame = 1;
    switch (r.z) {
      case 65:
        p.board = turnRig(turn, turnBoard65);
        break;
      case 66:
        p.board = tokenRig(tokenBoard66);
        break;
      case 67:
        p.board = tokenRig(tokenBoard67);
        spec.movePuzzle = r.k;
        break;
      case 68: {
        // Only the board is locked during a shift: skip, video and back stay live.
        auto style = turn;
        style.lockInput = false;
        p.board = turnRig(style, turnBoard68);
        spec.timedPuzzle = r.k;
        break;
      }
      default:
        p.winDelayMs = 200;
        p.board = turnRig(turn, turnBoard69);
        break;
    }
  }
}

// The dial panel's state: dials n1..n3, and the combinations found (their lamps s1..s3 lit).
struct Dials15 {
  std::array<int, 3> dials{1, 1, 1};
  std::array<bool, 3> found{};
};

// zoom15's dial panel, armed once the three clue views are seen: r1..r3 turn the dials, "ok" tests
// them; each combination found lights its lamp and writes its flag, the third solves the panel.
engine::arms::ClipBoard dialPanel15() {
  namespace pz = engine::puzzles;
  pz::StateShape<Dials15> shape{{},
                                {0, 0, 0, 2, 2, 2},
                                [](const Dials15& d) {
                                  pz::Frames f(d.dials.begin(), d.dials.end());
                                  for (bool lit : d.found) f.push_back(lit ? 2 : 1);
                                  return f;
                                },
                                [](Dials15& d, bool, int k) {
                                  const auto& combos = dialCombinations();
                                  if (k <= 3)
                                    d.dials[size_t(k - 1)] = d.dials[size_t(k - 1)] % DIAL_SIGNS + 1;
                                  else
                                    for (size_t i = 0; i < combos.size(); ++i)
                                      if (combos[i].frames == d.dials) d.found[i] = true;
                                  return pz::Pressed::Shown;
                                }};
  pz::BoardStyle style;
  style.cells = "n";
  style.cellsArmed = false;
  style.seconds = 0;
  style.controls = {{"r1"}, {"r2"}, {"r3"}, {"ok"}};
  style.shown = {{"s", 3}};
  return {
      .view = "zoom15",
      .clip = "puz15",
      .skipWhen = "puzzlesolved15",
      .armWhen = "puzzlesolved1",
      // A board made afresh (a new game, a Continue) lights the lamps of the combinations already
      // found: their flags are saved, and dark lamps asked for them again.
      .board =
          [shape, style](engine::LevelApi& api, platform::Clip&) {
            auto made = shape;
            const auto& combos = dialCombinations();
            for (size_t i = 0; i < combos.size(); ++i) made.start.found[i] = api.save().flag(combos[i].flag);
            return pz::rig(api, pz::stateView<Dials15>, style, made);
          },
      .solved = "puzzlesolved15",
      .onSolved =
          [](engine::LevelApi& api, platform::Clip& clip) {
            // How a check is made is said for the checks still to make: it stood on by the code.
            engine::setVisible(api.timeline().findQuiet("rule"), false);
            engine::arms::laterOn(api, engine::shared(clip), 100, [](platform::Clip& c) { c.goTo(2); });
          },
      .onPress =
          [](engine::LevelApi& api, const pz::Board& b, bool, int k) {
            // A check that matched none stays worded under the panel until a dial turns.
            auto wrong = api.timeline().findQuiet("puz15_wrong");
            if (k != 4) {
              engine::setVisible(wrong, false);
              return;
            }
            bool found = false;
            for (const auto& c : dialCombinations())
              if (b.frame(1) == c.frames[0] && b.frame(2) == c.frames[1] && b.frame(3) == c.frames[2]) {
                api.save().set(c.flag);
                found = true;
              }
            // A check that lights no lamp says so where it was pressed.
            if (!found) engine::arms::showRefused(api, "puz15");
            engine::setVisible(wrong, !found);
          },
      // The dials stay as they were turned between arrivals: set back on each visit, a room's
      // code half set had to be set again.
      .keep = true};
}

}  // namespace

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec;
  spec.options.level = LEVEL;
  spec.strip.captions = strInventoryObject();
  spec.drops = dropRules();
  spec.sockets = socketTargets();
  spec.examine = examineItems();
  spec.nav.lastScene = 9;
  // main6's four buttons lead on once the wood pieces are in; a refused press hides all four, and
  // the pressed one's waiting sign (the level's code) says what they wait for.
  for (const auto& name : gatedButtons())
    spec.nav.extras.push_back({.name = name, .to = name, .when = GATE_FLAG, .hideOnRefuse = gatedButtons()});
  spec.challenge = engine::challengeRow(LEVEL).value();
  spec.challenge->timedSolved = "puzzlesolved73";
  spec.challenge->moveSolved = "puzzlesolved72";
  spec.rewardKey = taken;

  spec.views = viewRows();
  for (int k = 1; k <= 10; ++k) spec.labels.push_back({n("iner", k), ViewKind::Item});
  spec.labels.push_back({"promopg", ViewKind::Story});
  addClips(spec);
  addSkippables(spec);
  spec.boards.push_back(dialPanel15());
  // The art draws each combination on its clue view, the island's tiles by the grid and the routes
  // as the tile numbers they step on.
  for (const auto& c : dialCombinations())
    spec.art["dials15"].push_back(
        {double(c.clueView), double(c.frames[0]), double(c.frames[1]), double(c.frames[2])});
  for (const auto& row : islandGrid()) spec.art["island"].emplace_back(row.begin(), row.end());
  for (const std::string& route : islandRoutes()) {
    auto& tiles = spec.art["routes"].emplace_back();
    for (size_t at = route.find('q'); at != std::string::npos; at = route.find('q', at + 1))
      tiles.push_back(std::stod(route.substr(at + 1)));
  }

  spec.language = {{"main8", {"txt.trapouttxt", "txt.Rlife", "txt.tryagain", "tskip1"}},
                   {"main10", {"promoskip"}}};
  spec.stories.push_back({.label = "main10",
                          .story = {.seen = "i38_hit", .voiceClip = "mc", .cues = {{{18}, {"pd1"}}}},
                          .language = true});

  engine::arms::TrapLives trap{.view = "main8",
                               .lives = "trapcount1",
                               .failures = TRAP_FAILURES_KEY,
                               .tryButton = "tryagain",
                               .translated = {"trapouttxt", "Rlife", "tryagain"},
                               .repairFailures = true};
  spec.traps.push_back(trap);
  return spec;
}

}  // namespace levels::level11
