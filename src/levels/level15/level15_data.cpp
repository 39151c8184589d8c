#include "levels/level15/level15_data.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/drag_view.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "levels/kit_boards.h"
#include "levels/kit_drops.h"
#include "levels/kit_hides.h"
#include "levels/kit_traps.h"
#include "levels/level_kit.h"

namespace levels::level15 {

using SpotRow = engine::arms::CloseUpSpot;

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {1, {77}},
      {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {3, {11, 14, 17, 18, 22, 26, 27, 30, 31}},
      {4, {12, 13, 15, 21, 24, 25, 29, 33, 35, 37, 61, 76}},
      {5, {16, 19, 20, 23, 28, 32, 34, 36, 62, 78, 79, 80}},
      {6, {38, 39, 41, 42}},
      {7, {40, 43, 44, 45, 46, 63}},
      {8, {48, 49, 50, 51, 53, 54, 56, 57, 64, 82}},
      {9, {47, 52, 55, 58, 59, 60, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 81}},
  };
  return engine::sceneOf(groups, closeUp);
}

namespace {

// Caption of each item picture frame (index 0 is ""), spelled as stored, trailing blanks kept.
const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = [] {
    std::vector<std::string> c(ITEM_COUNT + 1, "Symbol");
    c[0] = "";
    c[5] = "Chisel";
    c[6] = c[35] = c[36] = "Star";
    c[8] = "Palm Script";
    c[9] = c[32] = "Scroll";
    c[11] = c[12] = "Pot";
    c[16] = "Stone";
    c[19] = c[25] = c[29] = "Wood Piece";
    c[20] = "IronBall";
    c[27] = "Lever";
    c[28] = "Axe";
    c[30] = "Key";
    c[33] = "Flower";
    c[34] = "WoodPiece ";
    c[37] = c[38] = "Diamond";
    c[42] = "Symbol ";
    c[46] = "Magnifier";
    c[47] = "Rope";
    return c;
  }();
  return captions;
}

// The drop close-ups: the item dropped there, what the clip hands out (0 nothing), the hint.
constexpr int DROPS[][4] = {{3, 1, 2, 2},     {6, 4, 5, 4},     {7, 5, 6, 5},     {8, 6, 7, 6},
                            {9, 7, 8, 7},     {15, 11, 12, 11}, {33, 22, 23, 21}, {40, 26, 27, 27},
                            {42, 28, 29, 28}, {43, 29, 0, 29},  {45, 30, 0, 31},  {49, 31, 32, 34},
                            {66, 39, 0, 44},  {67, 40, 0, 45},  {70, 41, 0, 46},  {71, 42, 0, 47}};
std::vector<engine::DropRule> dropRules() {
  // The drop close-ups, zoom26's symbol and the items zoom16 and zoom46 wait for at "a2"; last view
  // first.
  std::vector<std::tuple<int, int, bool>> singles = {{46, 27, true}, {26, 17, false}, {16, 12, true}};
  for (const auto& d : DROPS) singles.emplace_back(d[0], d[1], false);
  std::sort(singles.rbegin(), singles.rend());
  std::vector<engine::DropRule> out;
  auto rule = [&](const std::string& view, int item, const std::string& target,
                  bool a2) -> engine::DropRule& {
    return out.emplace_back(
        heldDrop(view, item, target, a2 ? inPhase("a2") : atFrame(1), atLabel(a2 ? "a2" : "a1")));
  };
  // The rope on main1's own clip.
  rule("main1", 47, "main1_mc", false);
  // The magnifier on the wood piece: lent, not compacted, and tried again on every visit until
  // the lock it reads is open (the end of `in4_mc` gives it back or takes it for good).
  auto& lens = rule("iner4", 46, "in4_mc", false);
  lens.testFlag = false;
  lens.lend = true;
  for (const auto& [z, item, a2] : singles) rule(zoom(z), item, puzz(z), a2);
  return out;
}

// The socket close-ups: socket k takes items[k - 1] and shows i<k>; the first item's flag, with a 1,
// marks the set full. A full set hands out `rewards` under its hint; zoom35's clip is staged instead.
struct SocketRow {
  int view = 0;
  std::vector<int> items{};
  bool waitsAtA1 = false, startsAtA1 = false, jump = false;
  std::vector<int> rewards{};
  int hint = 0;
};
const SocketRow SOCKETS[] = {
    {75, {43, 44, 45}, false, false, false, {}, 48},   {57, {37, 38}, true, true, false, {}, 41},
    {54, {35, 36}, true, true, false, {37}, 39},       {35, {10, 13, 14, 21, 23, 24}, true, false, true},
    {30, {15, 18, 20}, false, false, false, {21}, 19}, {5, {2, 3}, true, true, false, {4}, 3}};

std::string fullFlag(const SocketRow& r) {
  return hit(r.items[0]) + "1";
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  for (const SocketRow& r : SOCKETS) {
    auto& t = out.emplace_back(engine::socketTarget(zoom(r.view), puzz(r.view), fullFlag(r),
                                                    r.waitsAtA1 ? inPhase("a1") : atFrame(1),
                                                    r.startsAtA1 ? atLabel("a1") : atFrame(2)));
    t.sockets = engine::socketsOf(r.items, false, hit, "i");
    t.copiesByName = t.lockInput = t.playOnViewOnly = true;
    t.jump = r.jump;
    t.sound = "";
  }
  return out;
}

// The code locks and tap orders. The scenes' copies carry no wheels, tap buttons or lock button:
// they show the state and hand out the rewards.
const std::vector<engine::arms::CloseUpLock>& lockRows() {
  static const std::vector<engine::arms::CloseUpLock> rows = {
      lockAt(2, {3, 4, 6, 5, 7, 2}, solved(1), 1, {1}),
      lockAt(10, {2, 4, 3, 5}, "puzzlesolvedin1", 8, {}, {8}),
      lockAt(12, {5, 2, 4}, solved(11), 9, {9}),
      lockAt(13, {2, 4, 3, 5}, "puzzlesolvedin2", 10, {10}, {9}),
      lockAt(21, {2, 4, 3, 5}, "open1", 13, {14}),
      lockAt(23, {4, 3, 5, 2}, solved(22), 14, {15}),
      lockAt(29, {4, 2, 6, 3, 5}, hit(46), 18, {20}, {19, 46}),
      lockAt(32, {3, 5, 4, 2}, solved(31), 20, {22}),
      lockAt(36, {2, 8, 7, 6, 4}, "i10_hit1", 24, {25}),
      lockAt(39, {4, 2, 6, 3}, solved(38), 26, {26}),
      lockAt(48, {3, 5, 2, 4}, solved(47), 33, {31}),
      lockAt(51, {3, 6, 5, 2, 4}, "puzzlesolvedin7", 36, {34}, {33}),
  };
  return rows;
}

const std::vector<engine::arms::CloseUpTaps>& tapRows() {
  static const std::vector<engine::arms::CloseUpTaps> rows = [] {
    std::vector<engine::arms::CloseUpTaps> r = {
        tapsAt(28, 9, "q2q3q4q5q6", solved(27), 12, 17, {19}),
        tapsAt(37, 4, "q3q2q1q4", "puzzlesolvedin5", 15, 25, {}, {25}),
        tapsAt(56, 2, "q1q1q2q2q1", solved(55), 10, 40, {38}),
        tapsAt(58, 6, "q1q3q5", "i37_hit1", 20, 42, {}),
        tapsAt(59, 6, "q2q4q6", "i37_hit1", 20, 43, {}),
    };
    // A panel's play belongs to its close-up.
    for (auto& t : r) t.seq.view = zoom(t.n);
    return r;
  }();
  return rows;
}

// The drop, socket and press close-ups, which hand out their rewards on the scenes' copies too.
const std::vector<SpotRow>& spotRows() {
  static const std::vector<SpotRow> rows = [] {
    std::vector<SpotRow> r;
    using K = engine::arms::CloseUpSpot::Kind;
    auto spot = [&](int n, K kind, const std::string& flag, std::vector<int> rewards,
                    const std::string& hint = "") {
      r.push_back({.n = n,
                   .kind = kind,
                   .solved = flag,
                   .rewards = std::move(rewards),
                   .hint = hint,
                   .copiesHandOut = true});
    };
    for (const auto& [z, item, reward, h] : DROPS)
      spot(z, K::Drop, hit(item), reward ? std::vector<int>{reward} : std::vector<int>{}, hint(h));
    for (const SocketRow& s : SOCKETS)
      if (s.hint) spot(s.view, K::Sockets, fullFlag(s), s.rewards, hint(s.hint));
    spot(4, K::ClickOpen, solved(4), {3});
    spot(11, K::ClickOpen, solved(11), {});
    spot(41, K::ClickOpen, solved(41), {28});
    return r;
  }();
  return rows;
}

// The skippable puzzles: panel k (its gate flag puzz<k>_mc), the puzzle's close-up and its gate's,
// what the gate hands out and uses up once the puzzle is solved, the gate's hint, and the clue a
// dormant puzzle waits for with its hint button.
struct SkipRow {
  int k = 0, puzzle = 0, gate = 0;
  std::vector<int> rewards{}, useUp{};
  std::string gateHint{}, dormantUntil{}, hintButton{};
};
const SkipRow SKIPS[] = {{1, 61, 24, {16}},
                         {2, 62, 34, {24}, {}, "mcHint_22"},
                         {3, 63, 46},
                         {4, 64, 50, {33}, {32}, "", "puzzlesolvedin6", "mcHint_35"},
                         {5, 81, 52, {35}, {34}, "mcHint_37", "puzzlesolvedin8", "mcHint_37"},
                         {6, 82, 53, {36}}};

}  // namespace

pz::LinkedLayout slideBoard61() {
  return {{3, 4, 3, 2, 1, 2, 1, 3, 1, 3, 1},
          {3, 3, 3, 3, 1, 1, 1, 1, 4, 2, 2},
          {{2, 4},
           {1, 3, 8, 9},
           {2, 4, 9, 11},
           {1, 3},
           {8, 6},
           {5, 7},
           {8, 6, 9, 10},
           {5, 7, 2, 9},
           {8, 2, 11, 10, 3, 7},
           {9, 11, 7},
           {9, 10, 3}},
          4};
}

pz::GroupLayout ringBoard64() {
  // Rings by button: 1, 3, 5 above 9, 11, 13; the even buttons and 7 exchange two places.
  const std::vector<std::vector<int>> rings = {{1, 3, 1, 3, 2, 1, 1, 2}, {2, 1, 3, 1, 3, 3, 2, 3},
                                               {3, 2, 2, 2, 1, 2, 3, 1}, {1, 1, 2, 3, 2, 1, 3, 1},
                                               {2, 3, 3, 1, 3, 2, 1, 3}, {2, 3, 1, 2, 1, 3, 2, 2}};
  const int goals[6] = {1, 3, 2, 1, 3, 2};
  pz::GroupLayout l;
  for (size_t r = 0; r < rings.size(); ++r) {
    l.start.insert(l.start.end(), rings[r].begin(), rings[r].end());
    l.goal.insert(l.goal.end(), 8, goals[r]);
  }
  auto ring = [](int first) {
    std::vector<int> g;
    for (int k = 0; k < 8; ++k) g.push_back(first + k);
    return g;
  };
  l.groups = {ring(1),  {3, 15},  ring(9),  {11, 23}, ring(17), {5, 25}, {13, 33},
              {21, 41}, ring(25), {27, 39}, ring(33), {35, 47}, ring(41)};
  return l;
}

pz::LinkedLayout tokenBoard82() {
  return {{6, 1, 6, 6, 6, 2, 6, 6, 6, 6, 6, 6, 6, 4, 6, 3, 6, 5, 6, 6},
          {6, 6, 6, 6, 6, 6, 6, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6},
          {{7, 4, 5},        {5},      {11, 17},     {8, 1, 7}, {1, 2, 10, 7}, {12, 14},     {4, 5, 9, 1},
           {4, 18},          {7, 19},  {5, 20},      {3, 15},   {6, 13},       {12, 16, 15}, {6, 16, 17},
           {11, 13, 20, 17}, {13, 14}, {14, 20, 15}, {8},       {9},           {15, 17, 10}},
          6};
}

pz::Frames dragStart63() {
  pz::Frames f;
  for (int k = 1; k <= 20; ++k) f.push_back(k <= 12 ? k : EMPTY_63);
  return f;
}

char kindOf63(int symbol) {
  // By symbol 1..12.
  static constexpr char kinds[13] = {0, 0, 0, 0, 'C', 'B', 'A', 0, 'B', 'B', 'A', 'A', 'A'};
  return symbol >= 1 && symbol <= 12 ? kinds[symbol] : 0;
}

bool dragGoal63(const pz::Frames& f) {
  if (f.size() < 20) return false;
  // A quarter turn of the frame moves each kind two places on around it.
  for (int turn = 0; turn < 8; turn += 2) {
    bool all = true;
    for (int i = 0; i < 8 && all; ++i)
      all = kindOf63(f[size_t(RING_63[i] - 1)]) == RING_KINDS_63[(i + 8 - turn) % 8];
    if (all) return true;
  }
  return false;
}

const std::vector<std::pair<int, int>>& lyingIn() {
  static const std::vector<std::pair<int, int>> pairs = {{14, 11}, {25, 17}, {60, 39}, {65, 40},
                                                         {68, 41}, {69, 42}, {72, 43}, {73, 44},
                                                         {74, 45}, {76, 46}, {77, 47}};
  return pairs;
}

const std::vector<std::pair<int, int>>& lyingBeside() {
  static const std::vector<std::pair<int, int>> pairs = {{12, 46}, {13, 46}, {29, 17}, {72, 44},
                                                         {73, 43}, {73, 45}, {74, 44}};
  return pairs;
}

// 3 by 3, swaps of neighbours only.
pz::SwapBoard makeSwapBoard62() {
  return pz::SwapBoard(
      {3, 1, 2, 3, 1, 2, 3, 1, 2}, {1, 2, 3, 1, 2, 3, 1, 2, 3},
      {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 6, 4, 8}, {3, 5, 9}, {4, 8}, {5, 9, 7}, {6, 8}},
      pz::SwapBoard::Options{.unlinkedSelects = false, .sameDrops = true});
}

pz::DragBoard makeDragBoard63() {
  pz::DragBoard b(dragStart63(), pz::Frames(20, 0), {},
                  pz::DragBoard::Options{.ownPlaceOnly = false, .emptyFrame = EMPTY_63});
  b.goalRule(dragGoal63);
  return b;
}

pz::TokenBoard makeTokenBoard82() {
  auto l = tokenBoard82();
  return pz::TokenBoard(l.start, l.goal, l.links, l.emptyFrame,
                        pz::TokenBoard::Options{.keepAfterMove = true,
                                                .switchOnOtherPiece = true,
                                                .oneWay = true,
                                                .samePieceKeeps = true,
                                                .highlightTrail = false});
}

namespace {
const std::vector<int>& wants81(int bucket) {
  static const std::vector<int> sets[2] = {{3, 4, 11, 10}, {12, 9, 6, 5}};
  return sets[bucket == 2 ? 1 : 0];
}
}  // namespace

int Bucket81::wanted(size_t i) const {
  const auto& want = wants81(bucket);
  return i < want.size() ? want[i] : 0;
}

void Bucket81::receive(int piece) {
  const auto& want = wants81(bucket);
  bool mine = false;
  for (size_t i = 0; i < want.size(); ++i)
    if (want[i] == piece) got[i] = mine = true;
  if (!mine) got.assign(4, false);
  bool all = true;
  for (bool g : got) all = all && g;
  complete = complete || all;
}

namespace {

std::vector<engine::ViewRow> viewRows() {
  const auto taken = objTaken;
  engine::SceneHides hides;
  hides[1] = {itemThenSpot(47, 77, objTaken)};
  hides[2].push_back(hide("zoom1", solved(2)));
  for (int z = 2; z <= 9; ++z) hides[2].push_back(hide(zoom(z), taken(z - 1)));
  hides[2].push_back(hide("zoom10", solved(10)));
  hides[3] = {
      hide("zoom11", solved(12)), itemThenSpot(11, 14, objTaken), hideAll({"zoom17", "zoom18"}, solved(21)),
      hide("zoom22", solved(23)), hide("zoom26", taken(18)),      hide("zoom27", solved(28)),
      hide("zoom30", taken(21)),  hide("zoom31", solved(32))};
  hides[4] = {hide("zoom12", taken(9)),      hide("zoom13", taken(10)),      hide("zoom15", taken(12)),
              hide("zoom21", taken(14)),     itemThenSpot(17, 25, objTaken), hide("zoom29", taken(20)),
              hide("zoom33", taken(23)),     hide("zoom35", solved(36)),     hide("zoom37", solved(37)),
              itemThenSpot(46, 76, objTaken)};
  hides[5] = {hide("zoom16", taken(13)), hideAll({"zoom19", "zoom20"}, solved(21)),
              hide("zoom23", taken(15)), hide("zoom28", taken(19)),
              hide("zoom32", taken(22)), hide("zoom36", taken(25))};
  hides[6] = {hide("zoom38", solved(39)), hide("zoom39", taken(26)), hide("zoom41", taken(28)),
              hide("zoom42", taken(29))};
  hides[7] = {hide("hit1", hit(27)), hide("zoom40", taken(27)), hide("zoom43", hit(29)),
              hide("zoom44", taken(30))};
  hides[8] = {hide("zoom48", taken(31)), hide("zoom49", taken(32)),
              hide("zoom51", taken(34)), hide("zoom54", taken(37)),
              hide("zoom56", taken(38)), hide("zoom57", solved(58) + "&" + solved(59))};
  auto& h9 = hides[9];
  h9 = {hide("zoom47", solved(48)), hide("zoom55", solved(56)), hide("zoom58", solved(58)),
        hide("zoom59", solved(59))};
  for (auto [z, item] : {std::pair{60, 39}, {65, 40}, {68, 41}, {69, 42}, {72, 43}, {73, 44}, {74, 45}})
    h9.push_back(itemThenSpot(item, z, objTaken));
  for (auto [z, item] : {std::pair{66, 39}, {67, 40}, {70, 41}, {71, 42}})
    h9.push_back(hide(zoom(z), hit(item)));
  // A cover shown until its pair of lamps is lit.
  const std::pair<const char*, std::vector<std::string>> covers[] = {
      {"hit1", {solved(58), solved(59)}},
      {"hit2", {hit(39), hit(40)}},
      {"hit3", {hit(41), hit(42)}},
      {"hit4", {taken(43), taken(44), taken(45)}}};
  for (const auto& [name, flags] : covers) h9.push_back(hide(name, engine::allOf(flags)));
  std::vector<engine::ViewRow> rows = engine::sceneRows(11, hides);
  auto& main9 = engine::rowOf(rows, "main9");
  const std::string lamps[6] = {solved(58), solved(59), hit(39), hit(40), hit(41), hit(42)};
  // A lit lamp stands on its frame 12; an unlit one is left as the art plays it.
  for (int k = 1; k <= 6; ++k)
    main9.frames.push_back({levels::n("fire", k), lamps[k - 1], atFrame(12), engine::At{}});
  for (const auto& [name, flags] : covers) main9.showWhen.push_back({name, engine::notAll(flags)});
  // main2's way on to main3 stands beside the door once it is open: a room revisited keeps a way
  // on as every room does, not the open door alone.
  engine::rowOf(rows, "main2").showWhen.push_back({"main3", "door1"});

  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 82);
  t.back = sceneOf;
  t.taken = objTaken;
  t.lying = lyingIn();
  // Close-ups that count as seen on every arrival (clues).
  for (int z : {1, 17, 18, 19, 20, 22, 27, 31, 38, 47, 55}) t.seen.push_back({z, solved(z)});
  using Kind = engine::CloseUpMachine::Kind;
  t.addMachines(lockRows(), tapRows());
  // zoom26's lock waits behind its symbol; its hint shows once both are there.
  t.machines.push_back({26, Kind::Lock, solved(26), "mcHint_16", "puzzlesolvedin3&i17_hit&!puzzlesolved26"});
  for (auto& r : engine::closeUpRows(t)) {
    // The four views of main3 and main5 count in any order: the last seen gives the clue.
    if (r.label == "zoom17" || r.label == "zoom18" || r.label == "zoom19" || r.label == "zoom20")
      r.sets.push_back({"open1", engine::allOf({solved(17), solved(18), solved(19), solved(20)})});
    rows.push_back(std::move(r));
  }
  // zoom26's lock comes to light with its symbol: until the symbol is in, its button stands hidden,
  // having nothing to try (the level's code shows it as the clip reaches the lock).
  engine::rowOf(rows, "zoom26").showWhen.push_back({"lock1", hit(17)});
  // Item views: four clues are read on entry; the others open by a press or take the magnifier.
  auto items = engine::itemRows(8, {{3, solvedIn(3)}, {5, solvedIn(5)}, {7, solvedIn(7)}, {8, solvedIn(8)}});
  rows.insert(rows.end(), items.begin(), items.end());
  return rows;
}

void addClips(engine::LevelSpec& spec) {
  engine::arms::putMachineClips(spec.puzzles, puzz, lockRows(), tapRows());
  for (const SpotRow& s : spotRows()) spec.puzzles[puzz(s.n)] = engine::arms::spotClip(s);
  // The way back to the scene 30 ms after a clip has finished on its close-up lands whatever the
  // player did meanwhile.
  const std::pair<int, const char*> leads[] = {{10, "main2"}, {37, "main4"}, {43, "main7"}, {58, "main9"},
                                               {59, "main9"}, {66, "main9"}, {67, "main9"}, {70, "main9"},
                                               {71, "main9"}, {75, "main9"}};
  for (const auto& [z, scene] : leads)
    spec.puzzle(puzz(z)).end = [to = scene](Step& step) {
      if (step.onView()) step.api.goToLater(30, to);
    };
  // zoom45: the key's first finish on the close-up leads on to main9, at once and only once.
  spec.puzzle("puzz45").end = [](Step& step) {
    if (!step.onView() || step.api.save().flag(solved(45))) return;
    step.api.save().set(solved(45));
    step.goToFromView("main9");
  };
  // zoom43's finish marks the wood piece in place; main7's copy of puzz44 then opens by itself.
  spec.puzzle("puzz43").finish.sets = solved(43);
  spec.puzzles["puzz44"] = {.view = "zoom44",
                            .solved = solved(44),
                            .rewards = {30},
                            .opensWhen = solved(43),
                            .lockAsItOpens = true};

  // Stepped clips. zoom16: a press opens it to "a2", the pot then plays it on to its reward.
  spec.puzzles["puzz16"] = {
      .view = "zoom16",
      .solved = hit(12),
      .hint = "mcHint_12",
      .rewards = {13},
      .machineCloseUpOnly = true,
      .stages = {{.label = "a1", .passWhen = solved(16), .passTo = "a2", .clickKey = solved(16)},
                 {.label = "a2", .passWhen = hit(12), .passTo = "a3"}}};
  // zoom26: the symbol plays it to "a2", where its lock waits (armed by the level's code), which
  // opens from "s1" to the reward; the stone the clue came from leaves the strip.
  spec.puzzles["puzz26"] = {.view = "zoom26",
                            .solved = solved(26),
                            .hint = "mcHint_16",
                            .finish = {.useUp = {16}},
                            .rewards = {18},
                            .machineCloseUpOnly = true,
                            .stages = {{.label = "a1", .passWhen = hit(17), .passTo = "a2"}},
                            .resumeWhen = hit(17),
                            .resumeAt = "a2"};
  // zoom35: six sockets, then one press on its button q1 plays it on from "a2".
  spec.puzzles["puzz35"] = {.view = "zoom35",
                            .solved = solved(35),
                            .machineCloseUpOnly = true,
                            .stages = {{.label = "a2",
                                        .passWhen = solved(35),
                                        .passTo = "a3",
                                        .clickKey = solved(35),
                                        .clickButton = "q1",
                                        .hideHint = "mcHint_23"}},
                            .resumeWhen = "i10_hit1",
                            .resumeAt = "a2"};

  // The scenes' own clips.
  spec.puzzles["main1_mc"] = {.view = "main1", .solved = hit(47), .finish = {.to = "main2"}};
  spec.puzzles["main2_mc"] = {
      .view = "main2", .solved = "door1", .opensWhen = solved(10), .lockAsItOpens = true};
  spec.puzzle("main2_mc").end = [](Step& step) {
    if (!step.onView() || step.api.save().flag("door")) return;
    step.api.save().set("door");
    step.api.goToLater(100, "main3");
  };
  spec.puzzles["main3_mc"] = {
      .view = "main3", .solved = "puzzlesolvedmain3", .clickOpen = "puzzlesolvedmain3"};
  spec.puzzles["main4_mc"] = {
      .view = "main4", .solved = "puzzlesolvedmain4", .opensWhen = solved(37), .lockAsItOpens = true};
  spec.puzzles["main6_mc"] = {
      .view = "main6", .solved = "puzzlesolvedmain6", .clickOpen = "puzzlesolvedmain6"};
  // The exit door: it opens once the three symbols are in, and its end is the way to the ending.
  spec.puzzles["main9_mc"] = {.view = "main9",
                              .solved = "door9",
                              .finish = {.to = "main11"},
                              .opensWhen = "i43_hit1",
                              .lockAsItOpens = true};

  // Item views: three clue papers open by a press; the wood piece takes the magnifier (its end is
  // the level's code).
  for (int k : {1, 2, 6})
    spec.puzzles[levels::n("in", k) + "_mc"] = {
        .view = levels::n("iner", k), .solved = solvedIn(k), .clickOpen = solvedIn(k)};
}

void addSkippables(engine::LevelSpec& spec) {
  for (const SkipRow& r : SKIPS) {
    // An opened gate plays its reward once (its flag set as it starts) and hands it out; the way
    // into the puzzle is a hot-spot of its first frame. A scene shows a gate's copy, whose way in
    // goes once the reward is taken.
    GateZoom& g = spec.gates[puzz(r.gate)] =
        gateAt(r.gate, r.puzzle, puzz(r.k) + "_mc", GateFlagAt::RewardStart, r.rewards, r.useUp);
    g.hint = r.gateHint;
    if (!r.rewards.empty()) g.hotSpot = zoom(r.gate);

    auto& p = spec.addSkippable(r.k, zoom(r.puzzle), puzz(r.puzzle), solved(r.puzzle), zoom(r.gate), r.k);
    p.clueToggle = p.lockDuringDelay = true;
    p.confirmDelayMs = p.winDelayMs = 200;
    p.clipAtSetUp = engine::arms::ClipAtSetUp::FirstFrame;
    if (!r.dormantUntil.empty()) {
      // Asleep until its clue, the clue toggle hides with the other controls.
      p.dormantUntil = r.dormantUntil;
      p.toggleShownWhileDormant = false;
      p.playableWhenSolved = true;
      p.hintButton = r.hintButton;
    }
  }
  // 61: the moving tile glows; the win test follows 100 ms after the glides.
  spec.skippable(1).board =
      boardOf(pz::slideView, {.moveGlow = pz::glowOf(0x66CCFF, 1, 20, 2), .settleMs = 100}, slideBoard61);
  // 62: the picked pieces glow; the glides start 200 ms after the second pick. A press while a pair
  // glides is kept for the place tapped, whatever piece glides over it, and played as it lands:
  // under the glide's input lock a first player's taps 0.6 s apart were lost, and the next pick
  // paired the wrong tiles.
  auto& swap = spec.skippable(2);
  swap.board = boardOf(pz::swapView,
                       {.event = "press",
                        .startDelayMs = 200,
                        .raisePressed = true,
                        .selectGlow = pz::glowOf(0xFFFFFF, 1, 15, 2),
                        .settleMs = 200,
                        .lockInput = false,
                        .queuePresses = true,
                        .pressByPlace = true},
                       makeSwapBoard62);
  swap.winDelayMs = 0;
  spec.movePuzzle = 2;
  spec.skippable(3).board = [](engine::LevelApi& api) {
    return pz::dragRig(api, cellDrag(), makeDragBoard63());
  };
  auto& rings = spec.skippable(4);
  rings.dormantLayout = ringBoard64().start;
  rings.board = boardOf(pz::turnView, {}, ringBoard64);
  rings.winDelayMs = 0;
  spec.timedPuzzle = 4;
  // 82: the selected token glows inside its cell; 81, the crane, is the level's own code. Played on
  // the press, a press while a token glides is kept for the place tapped and played as it lands, as
  // on 62: under the glide's input lock a first player's quick batch of taps lost some, and the
  // tokens after them went to the wrong rings.
  spec.skippable(6).board = boardOf(pz::tokenView,
                                    {.event = "press",
                                     .selectGlow = pz::glowOf(0xFFFFFF, 1, 10, 2),
                                     .lockInput = false,
                                     .queuePresses = true,
                                     .pressByPlace = true,
                                     .dropSign = "dropwords"},
                                    makeTokenBoard82);
  // zoom46: the gate opens to "a2" and waits for the lever there; its last frame is the way to
  // the trap.
  auto& g46 = spec.gate("puzz46");
  g46.opened = "a2";
  g46.steps["a2"] = [](Step& step) {
    step.clip.stop();
    step.api.enabletrue();
    if (step.api.save().flag(hit(27))) step.clip.goTo(step.clip.totalFrames());
  };
  g46.end = [](Step& step) {
    if (step.onView()) step.api.goToLater(30, "main10");
  };
}

}  // namespace

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec{.options = {.level = LEVEL, .slotCount = SLOT_COUNT},
                         .drops = dropRules(),
                         .sockets = socketTargets(),
                         .views = viewRows()};
  spec.strip.captions = strInventoryObject();
  spec.examine = {{8, "iner1", "main2"},  {9, "iner2", "main4"},  {16, "iner3", "main4"},
                  {19, "iner4", "main5"}, {25, "iner5", "main5"}, {32, "iner6", "main8"},
                  {33, "iner7", "main8"}, {34, "iner8", "main8"}};
  spec.nav.lastScene = 11;
  // The rooms are named in the order a player meets them: Room 7's key leads on to main9 (Room 8)
  // and main8 lies past it; named by their scenes, the player stepped from Room 7 into Room 9.
  spec.art["rooms"] = {{1, 2, 3, 4, 5, 6, 7, 9, 8}};
  spec.nav.extras = {{.name = "bmain1", .to = "main1"},
                     {.name = "dmain3", .to = "main3"},
                     {.name = "zoom21A", .to = "zoom22"}};
  auto& row = spec.challenge.emplace(engine::challengeRow(LEVEL).value());
  row.timedSolved = solved(64);
  row.moveSolved = solved(62);
  spec.rewardKey = objTaken;
  addClips(spec);
  addSkippables(spec);
  auto& trap = spec.traps.emplace_back(tryAgainTrap("main10", "trap2", 1, solved(78)));
  trap.skipPasses = false;

  spec.stories.push_back(
      {.label = "main11",
       .story = {.clip = "promo", .seen = "puzzlesolvedmain1", .voiceClip = "mc", .endDelayMs = 0},
       .stopsPlay = true,
       .language = true});
  // The ending video's subtitle frames.
  for (int f : {36, 106, 150, 213, 299, 401, 517, 657, 807, 924, 1073, 1222, 1380, 1465})
    spec.stories.back().story.cues.push_back({{f}, {"txt"}});
  return spec;
}

}  // namespace levels::level15
