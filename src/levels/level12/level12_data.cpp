/*
 * Describes level 12 as data: tables and small factories which levelSpec gathers into one
 * engine::LevelSpec. The tables are tied together by save flags: a row sets a flag when solved or
 * seen, and other rows name that flag as their clue, hide condition or gate. Rewards link them
 * too, since an item given by one row is dropped, read or used up by another. Puzzle layouts are
 * separate functions, called when addSkippables' board factories run. Changing a flag or item
 * number therefore means following it through the drops, sockets, spots, gates, views and
 * booleanKeys.
 */
#include "levels/level12/level12_data.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/agamecontainer.h"
#include "engine/arms/machine_rows.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/token_board.h"
#include "levels/level_kit.h"

namespace levels::level12 {

// Item numbers are the keys here, and each of 1 to 46 stands in exactly one group. The list is
// built on the first call and kept, so the returned reference stays valid.
const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions =
      engine::captionsByGroup(ITEM_COUNT, {{{1, 2, 3, 4, 7, 8, 10, 11}, "diamond"},
                                           {{5}, "stick"},
                                           {{6}, "iron"},
                                           {{9}, "hammer"},
                                           {{12, 15, 26, 28, 34}, "scroll"},
                                           {{13}, "wheel stick"},
                                           {{14, 16, 17, 23, 40}, "clue plate"},
                                           {{18}, "axe"},
                                           {{19}, "sninkshot"},
                                           {{20, 37}, "key"},
                                           {{21}, "paper"},
                                           {{22}, "brush"},
                                           {{24, 25}, "stone"},
                                           {{27, 29}, "horn"},
                                           {{39}, "coin"},
                                           {{42, 43}, "wheel"},
                                           {{30, 31, 32, 33, 35, 36, 38, 41, 44, 45, 46}, "symbol"}});
  return captions;
}

// Gives viewRows the scene each close-up goes back to. The groups cover zoom1 to zoom57 and zoom61
// to zoom66, the same numbers viewRows builds rows for, so a close-up added there needs an entry
// here too.
std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 61, 62}},
      {2, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
      {3, {24, 25, 26, 27, 63}},
      {4, {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 64}},
      {5, {38, 39, 40, 41, 42, 43, 44, 45, 46, 57, 65}},
      {7, {47, 48, 49, 50, 51, 52, 66}},
      {8, {53, 54, 55, 56}},
  };
  return engine::sceneOf(groups, closeUp);
}

// Each drop sets the hit flag of its item, and that flag is what the target's own row waits for:
// item 9 on puz8 sets i9_hit, the solved flag of spot 8. All the items dropped here must also be
// in the hit list of booleanKeys.
std::vector<engine::DropRule> dropRules() {
  struct Single {
    const char* view;
    int item;
    const char* target;
  };
  static const Single singles[] = {
      {"zoom8", 9, "puz8"},    {"zoom16", 13, "puz16"}, {"zoom30", 21, "puz30"},
      {"zoom32", 22, "puz32"}, {"zoom41", 46, "puz41"}, {"zoom53", 39, "puz53"},
      {"iner1", 6, "stick"},   {"main2", 18, "door1"},  {"main3", 20, "sling_trap.door2"},
      {"main5", 37, "door4"},  {"zoom48", 38, "puz48"}};
  std::vector<engine::DropRule> out;
  for (const auto& s : singles)
    out.push_back(engine::objecthitRule(s.view, s.item, levels::hit(s.item), s.target, "a1", "a1"));
  // The sling-shot goes into the trap's hit area: nothing plays and input stays on; the controller
  // adds the effect (the sling shows).
  out.push_back(engine::dropRule("main3", {19}, "i19_hit", "sling_trap.hit", {}, {}));
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  // Targets whose items fill the lowest empty socket, whichever of them comes.
  auto lowest = [&](const char* view, const char* target, std::vector<int> items, const char* flag,
                    int solvedN) {
    engine::SocketTarget t;
    t.view = view;
    t.target = target;
    for (size_t k = 1; k <= items.size(); ++k)
      t.sockets.push_back({{}, flag + std::to_string(k), levels::n("i", int(k))});
    // Moved only after the loop, which still needs items.size() to make one socket per item. Three
    // items with "white_hit" give white_hit1 to white_hit3, the count booleanKeys registers for
    // that family.
    t.items = std::move(items);
    t.solvedFlag = solved(solvedN);
    t.copiesByName = true;
    t.lockInput = true;
    out.push_back(std::move(t));
  };
  lowest("main4", "horn", {27, 29}, "horn_hit", 82);
  lowest("main8", "door7", {42, 43}, "wheel_hit", 86);
  lowest("zoom42", "puz42", {31, 32, 35}, "diagnal_hit", 42);
  lowest("zoom43", "puz43", {30, 33, 36}, "white_hit", 43);
  lowest("zoom52", "puz52", {41, 44, 45}, "square_hit", 52);
  // The diamond plate: each diamond its own socket.
  engine::SocketTarget plate;
  plate.view = "zoom11";
  plate.target = "puz11";
  // The eight diamonds come in pairs from zoom1 (1, 2), zoom3 (3, 4), zoom8 (7, 8) and zoom10 (10,
  // 11), so the plate can't be filled before all four are opened. Its flag, puzzlesolved12, is
  // what step s1 of puz11 tests.
  plate.sockets = engine::numberedSockets({2, 8, 11, 4, 7, 10, 3, 1}, "diamond_hit", "i");
  plate.solvedFlag = solved(12);
  plate.copiesByName = true;
  plate.lockInput = true;
  out.push_back(std::move(plate));
  return out;
}

// The spots that addClips turns into clips and viewRows into close-up rows. The view number and
// the solved number are separate: the lock in zoom14 sets puzzlesolved19, and the one in zoom34
// sets puzzlesolved81. Hide conditions and clues use the solved number.
const std::vector<SpotRow>& spotRows() {
  static const std::vector<SpotRow> rows = [] {
    std::vector<SpotRow> r;
    auto lock = [&](int n, std::vector<int> answer, int solvedN, const char* clue, const char* hint,
                    std::vector<int> useUp, std::vector<int> rewards) {
      r.push_back({.n = n,
                   .kind = SpotKind::Lock,
                   .solved = solved(solvedN),
                   .rewards = std::move(rewards),
                   .useUp = std::move(useUp),
                   .hint = hint,
                   .hintWhen = clue,
                   .lock = engine::arms::codeLock(solved(solvedN), std::move(answer), clue)});
    };
    auto taps = [&](int n, int buttons, const char* answer, const char* clue, int solvedN, const char* hint,
                    int rightMs, std::vector<int> useUp, std::vector<int> rewards) {
      SpotRow s{.n = n,
                .kind = SpotKind::Taps,
                .solved = solved(solvedN),
                .rewards = std::move(rewards),
                .useUp = std::move(useUp),
                .hint = hint,
                .hintWhen = *hint ? clue : ""};
      // tapPanel replaces the whole taps member, so the delays and the view have to be set after
      // it. It also reads s.solved, which the initializer above has already filled.
      s.taps = engine::arms::tapPanel(buttons, answer, clue, s.solved, 5);
      s.taps.buttonDelayMs = rightMs;
      s.taps.wrongDelayMs = 200;
      s.taps.view = zoom(n);
      r.push_back(std::move(s));
    };
    auto spot = [&](int n, SpotKind kind, const std::string& flag, std::vector<int> rewards,
                    const char* hint = "") {
      r.push_back({.n = n, .kind = kind, .solved = flag, .rewards = std::move(rewards), .hint = hint});
    };
    lock(3, {2, 5, 3, 4}, 3, "puzzlesolved2", "mcHint_01", {}, {3, 4});
    lock(7, {3, 6, 4, 5}, 7, "puzzlesolved6", "mcHint_02", {}, {6});
    // Starts a chain through main2. Seeing zoom13 sets puzzlesolved18, the clue here; item 12 is
    // read in iner2 for zoom15, which gives 13; dropped in zoom16, that gives 14. Reading 14 sets
    // puzzlesolved22 for zoom17, which uses up 14 and gives 15; 15 leads to zoom18 and 16, 16 to
    // zoom19 and 17, and 17 to zoom20 and item 18, which opens door1. A changed reward or clue
    // breaks every later link.
    lock(14, {1, 7, 8, 2, 4, 5, 3, 6}, 19, "puzzlesolved18", "mcHint_04", {}, {12});
    lock(17, {5, 4, 3, 2}, 21, "puzzlesolved22", "mcHint_06", {14}, {15});
    lock(18, {9, 9, 9, 9}, 24, "puzzlesolved23", "mcHint_07", {15}, {16});
    lock(20, {5, 4, 3, 5}, 28, "puzzlesolved27", "mcHint_08", {17}, {18});
    lock(23, {3, 2, 4}, 29, "puzzlesolved17", "mcHint_09", {}, {19});
    lock(29, {3, 4, 5, 2}, 32, "puzzlesolved31", "mcHint_10", {}, {21});
    lock(31, {4, 5, 6, 2}, 33, "i21_hit", "mcHint_11", {}, {22});
    lock(33, {5, 6, 2, 4}, 35, "puzzlesolved34", "mcHint_13", {23}, {});
    lock(34, {2, 4, 6, 8}, 81, "puzzlesolved35", "mcHint_14", {}, {27});
    lock(36, {4, 3, 5}, 38, "puzzlesolved37", "mcHint_15", {}, {28});
    lock(40, {4, 3, 5, 2}, 41, "puzzlesolved40", "mcHint_17", {}, {31});
    lock(50, {1, 2, 1, 2}, 50, "puzzlesolved53", "mcHint_19", {}, {40});
    lock(54, {8, 6, 4}, 53, "puzzlesolved45", "mcHint_20", {}, {});
    taps(10, 4, "q1q3q4q2", "puzzlesolved8", 10, "mcHint_23", 200, {}, {10, 11});
    taps(15, 6, "q5q4q1q2", "puzzlesolved20", 56, "mcHint_05", 100, {12}, {13});
    taps(19, 4, "q4q4q3q3q3q1q1q1q1q2q2q2q2q2q2", "puzzlesolved25", 26, "", 200, {16}, {17});
    taps(55, 4, "q3q3q3q4q4q4q4q4q4q4q2q1q1q1q1", "puzzlesolved85", 54, "mcHint_21", 200, {40}, {44});
    spot(8, SpotKind::Drop, "i9_hit", {7, 8}, "mcHint_25");
    spot(16, SpotKind::Drop, "i13_hit", {14});
    spot(30, SpotKind::Drop, "i21_hit", {}, "mcHint_27");
    spot(32, SpotKind::Drop, "i22_hit", {23}, "mcHint_12");
    spot(41, SpotKind::Drop, "i46_hit", {32});
    spot(48, SpotKind::Drop, "i38_hit", {39});
    spot(53, SpotKind::Drop, "i39_hit", {43}, "mcHint_29");
    spot(42, SpotKind::Sockets, solved(42), {33});
    spot(43, SpotKind::Sockets, solved(43), {34});
    spot(52, SpotKind::Sockets, solved(52), {42});
    // Gives no item, but its flag is the clue of the lock in zoom54, whose own flag,
    // puzzlesolved53, is the clue of the lock in zoom50.
    spot(49, SpotKind::ClickOpen, solved(45), {});
    spot(56, SpotKind::ClickOpen, solved(55), {45});
    return r;
  }();
  return rows;
}

// Fields in order: close-up, puzzle view, gate flag, rewards, used-up items. The used-up item is
// the scroll whose reading wakes the puzzle: item 26, read in iner7, sets puzzlesolved90, puzzle
// 63 then gets its board, and its reward gives item 20 and takes 26.
const std::vector<GateRow>& gateRows() {
  static const std::vector<GateRow> rows = {{1, 61, "puzzlesolved1", {1, 2}, {}},
                                            {27, 63, "puzzlesolved30", {20}, {26}},
                                            {37, 64, "puzzlesolved39", {29}, {28}},
                                            {46, 65, "puzzlesolved44", {37}, {34}},
                                            {51, 66, "puzzlesolved51", {41}, {}}};
  return rows;
}

// Start, goal, neighbours of each place, and the frame that means empty. Frame 6 starts on place
// 3, so the first move can come from places 1, 5 or 6; at the goal the gap is on place 4. Links
// are listed from both ends and must stay symmetric.
engine::puzzles::LinkedLayout slideBoard61() {
  return {{1, 2, 6, 4, 5, 3},
          {3, 5, 2, 6, 1, 4},
          {{2, 3}, {1, 4, 5}, {1, 5, 6}, {2, 5}, {2, 3, 4, 6}, {3, 5}},
          6};
}

// Start, goal and rings, all by place number from 1. Places 2, 4, 5 and 7 each lie in two rings,
// so turning one ring disturbs its neighbours.
engine::puzzles::GroupLayout ringBoard62() {
  return {{3, 5, 2, 4, 1, 8, 7, 6}, {4, 7, 8, 1, 6, 5, 2, 3}, {{1, 2, 4}, {2, 3, 5}, {4, 7, 6}, {5, 8, 7}}};
}

// Start and goal hold 14 places, and rings 1 to 3 and 4 to 6 are the two sets for columns 1 to 3.
// The goal's 0 on q7 and q8 is a value no place starts with. The other twelve goal places ask for
// four each of 1, 2 and 3, all the start has, so when they match, the two 4s are left on q7 and
// q8.
engine::puzzles::GroupLayout ringBoard63() {
  // q7 and q8 ride on the selector: they take part in the rings of whichever column it stands at.
  return {{1, 3, 2, 4, 3, 2, 3, 2, 1, 3, 2, 1, 4, 1},
          {3, 2, 1, 3, 2, 1, 0, 0, 3, 2, 1, 3, 2, 1},
          {{8, 7, 4, 1}, {8, 7, 5, 2}, {8, 7, 6, 3}, {7, 8, 9, 12}, {7, 8, 10, 13}, {7, 8, 11, 14}}};
}

ColumnBoard63::ColumnBoard63()
    : rings([] {
        auto l = ringBoard63();
        return engine::puzzles::RotationGroups(l.start, l.goal, l.groups);
      }()) {}

// Buttons 1 and 2 move the selector up or down one column and are refused past 1 or 3. Buttons 3
// and 4 turn the column's ring from the first or second set: at column 2 they turn ring 2 {8, 7,
// 5, 2} or ring 5 {7, 8, 10, 13}. False means nothing changed.
bool ColumnBoard63::press(int button) {
  if (button == 1 || button == 2) {
    const int to = column + (button == 1 ? 1 : -1);
    if (to < 1 || to > 3) return false;
    column = to;
    return true;
  }
  if (button == 3 || button == 4) return rings.rotate(column + (button == 4 ? 3 : 0));
  return false;
}

// Adapts ColumnBoard63 to the generic state board: start state, goal, how to read the frames, how
// to press. Cell presses are ignored, and a refused button reports Nothing, so it doesn't count as
// a shown move.
engine::puzzles::StateShape<ColumnBoard63> columnShape63() {
  namespace pz = engine::puzzles;
  return {ColumnBoard63{}, ringBoard63().goal, [](const ColumnBoard63& b) { return b.rings.frames(); },
          [](ColumnBoard63& b, bool button, int k) {
            return button && b.press(k) ? pz::Pressed::Shown : pz::Pressed::Nothing;
          }};
}

// Reads the column back from the art: the distance from q1 to s1 in column steps, rounded, plus 1.
// One step away gives column 2; anything beyond two steps is clamped to 3. The result relies on q1
// staying where it is while the selector moves.
int selectorColumn63(engine::LevelApi& api) {
  // A rig made before the level has its art (the description tool) starts at the first column.
  if (!api.context().timeline) return START_COLUMN_63;
  auto s1 = api.timeline().findQuiet("puz63.s1");
  auto q1 = api.timeline().findQuiet("puz63.q1");
  if (!s1) return START_COLUMN_63;
  return std::clamp(int(std::lround((s1->x() - (q1 ? q1->x() : 0)) / COLUMN_DX_63)) + 1, 1, 3);
}

// Four blocks of four places, each with a ring of its own, joined by the two-place rings {3, 5},
// {4, 9}, {8, 14} and {12, 13}, the only ways a piece changes block. At the goal each block shows
// one frame: 1, 4, 2, 3 in order of place.
engine::puzzles::GroupLayout ringBoard64() {
  return {{2, 3, 4, 2, 3, 1, 2, 3, 4, 1, 4, 1, 2, 3, 1, 4},
          {1, 1, 1, 1, 4, 4, 4, 4, 2, 2, 2, 2, 3, 3, 3, 3},
          {{1, 3, 4, 2}, {3, 5}, {6, 7, 8, 5}, {4, 9}, {8, 14}, {9, 12, 11, 10}, {12, 13}, {14, 15, 16, 13}}};
}

// Nine cells with seven pieces; frame 8 is empty. The gaps start on cells 5 and 8 and must end on
// 4 and 6. Cell 5 touches every other cell, while 4 and 6 touch nothing else, so pieces reach or
// leave those two only through 5.
engine::puzzles::LinkedLayout tokenBoard65() {
  return {{1, 2, 3, 4, 8, 5, 6, 8, 7},
          {2, 4, 6, 8, 7, 8, 3, 1, 5},
          {{2, 5}, {1, 3, 5}, {2, 5}, {5}, {1, 2, 3, 4, 6, 7, 8, 9}, {5}, {5, 8}, {7, 5, 9}, {5, 8}},
          8};
}

// Four triples of places, each of which must end with one frame. Ring {3, 8, 10, 5} takes one
// place from each triple and is the only ring that carries pieces between them.
engine::puzzles::GroupLayout ringBoard66() {
  return {{1, 3, 4, 3, 1, 2, 1, 2, 3, 2, 4, 4},
          {3, 3, 3, 1, 1, 1, 4, 4, 4, 2, 2, 2},
          {{1, 2, 3}, {4, 5, 6}, {3, 8, 10, 5}, {8, 7, 9}, {10, 12, 11}}};
}

std::vector<engine::arms::HazardCycle> spikeCycles() {
  const int pauses[3] = {1000, 1500, 2500};
  std::vector<engine::arms::HazardCycle> out;
  for (int k = 1; k <= 3; ++k) out.push_back({levels::n("sling_trap.spk", k), {{1, pauses[k - 1]}}});
  return out;
}

// Eight stands need seven presses, and `due` names the button for each: the first step wants btn2,
// the third btn1. A stand added without its entry in `due` breaks that match. The failure count
// has to be the one addTraps gives the beach trap.
engine::arms::HeroPath beachPath() {
  return {.view = "main6",
          .failures = "gtrapcount1",
          .hero = "beach_trap.hero",
          .stands = 8,
          .buttons = {"beach_trap.btn1", "beach_trap.btn2"},
          .due = {2, 2, 1, 2, 1, 2, 1},
          .windows = {{19, 21, {"beach_trap.fish1"}},
                      {36, 38, {"beach_trap.fish2"}},
                      {52, 55, {"beach_trap.fish3"}}},
          .testAfterPressMs = 300};
}

// The animated part is the fsh clip inside each fish, while the windows of beachPath name the
// outer fish clip. Each fish uses its own pause for both of its steps.
std::vector<engine::arms::HazardCycle> fishCycles() {
  const int pauses[3] = {900, 600, 400};
  std::vector<engine::arms::HazardCycle> out;
  for (int k = 1; k <= 3; ++k)
    out.push_back({levels::n("beach_trap.fish", k) + ".fsh", {{1, pauses[k - 1]}, {0, pauses[k - 1], 2}}});
  return out;
}

std::vector<engine::ViewRow> viewRows() {
  auto allTaken = [](std::initializer_list<int> items) {
    std::string c;
    for (int k : items) c += (c.empty() ? "" : "&") + taken(k);
    return c;
  };
  // Two patterns recur. A clue view goes once the lock it serves is open: zoom2 at puzzlesolved3,
  // zoom13 at puzzlesolved19. A view that gives items goes when all of them are taken: zoom3 needs
  // both 3 and 4. Where an item also lies on the scene, its object is hidden along with the
  // close-up.
  static const engine::SceneHides hides = {
      {1,
       {hide("zoom2", solved(3)), hide("zoom3", allTaken({3, 4})), hideAll({"obj5", "zoom4"}, allTaken({5})),
        hide("zoom6", solved(7)), hide("zoom7", allTaken({6})), hide("zoom8", allTaken({7, 8})),
        hide("zoom9", solved(10)), hide("zoom10", allTaken({10, 11})), hide("zoom12", solved(29))}},
      {2,
       {hide("zoom13", solved(19)), hide("zoom14", taken(12)), hide("zoom15", taken(13)),
        hide("zoom16", taken(14)), hide("zoom17", taken(15)), hide("zoom18", taken(16)),
        hide("zoom19", taken(17)), hide("zoom20", taken(18)), hideAll({"zoom21", "zoom22"}, solved(29)),
        hide("zoom23", allTaken({19}))}},
      {3, {hideAll({"obj24", "zoom24"}, allTaken({24})), hideAll({"obj25", "zoom25"}, allTaken({25}))}},
      {4,
       {hide("zoom28", solved(32)), hide("zoom29", allTaken({21})), hide("zoom30", solved(33)),
        hide("zoom31", allTaken({22})), hide("zoom32", allTaken({23})), hide("zoom33", solved(81)),
        hide("zoom34", allTaken({27})), hide("zoom35", solved(38)), hide("zoom36", allTaken({28}))}},
      {5,
       {hideAll({"obj35", "zoom44"}, allTaken({35})), hideAll({"obj36", "zoom45"}, allTaken({36})),
        hideAll({"obj30", "zoom38"}, allTaken({30})), hide("zoom39", solved(41)), hide("zoom40", taken(31)),
        hide("zoom41", taken(32)), hide("zoom42", taken(33)), hide("zoom43", taken(34)),
        hideAll({"obj46", "zoom57"}, allTaken({46}))}},
      {7,
       {hideAll({"obj38", "zoom47"}, allTaken({38})), hide("zoom48", allTaken({39})),
        hide("zoom49", solved(53)), hide("zoom50", allTaken({40})), hide("zoom52", allTaken({42}))}},
      {8,
       {hide("zoom53", allTaken({43})), hide("zoom54", solved(50)), hide("zoom55", allTaken({44})),
        hide("zoom56", allTaken({45}))}}};
  auto rows = engine::sceneRows(9, hides);
  // Scene rows come first and in order, so the index is the scene number less one: rows[3] is
  // main4, with the horns, and rows[1] is main2, with door1.
  rows[3].hints.push_back({"mcHint_28", "!puzzlesolved82"});
  rows[1].hints.push_back({"mcHint_26", "!i18_hit"});

  // Close-ups that count as seen on every arrival (the clue views).
  static const std::map<int, int> seen = {{2, 2},   {5, 4},   {6, 6},   {9, 8},   {12, 14}, {13, 18},
                                          {21, 15}, {22, 16}, {28, 31}, {35, 37}, {39, 40}};
  // Pick-ups lying on the close-up itself.
  static const std::map<int, int> loose = {{4, 5},   {24, 24}, {25, 25}, {38, 30},
                                           {44, 35}, {45, 36}, {47, 38}, {57, 46}};
  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 57);
  for (int z = 61; z <= 66; ++z) t.zooms.push_back(z);
  t.back = sceneOf;
  t.taken = taken;
  t.lying.assign(loose.begin(), loose.end());
  for (const auto& [z, k] : seen) t.seen.push_back({z, solved(k)});
  t.addSpots(spotRows());
  for (auto& r : engine::closeUpRows(t)) {
    // The three views of main1 and main2 count in any order: the third gives the clue.
    if (r.label == "zoom12" || r.label == "zoom21" || r.label == "zoom22")
      r.sets.push_back({solved(17), "puzzlesolved14&puzzlesolved15&puzzlesolved16"});
    rows.push_back(std::move(r));
  }
  // Item views: the clue plates count as read on entry.
  for (auto& r : engine::itemRows(
           11, {{3, solved(22)}, {5, solved(25)}, {6, solved(27)}, {8, solved(34)}, {11, solved(85)}}))
    rows.push_back(std::move(r));
  return rows;
}

// Names the yes-or-no flags of the level's save. The traps' counters are not among them. A flag
// newly used in a table above belongs here as well, and a larger socket set needs a larger family
// count. The set drops duplicates and returns the names sorted.
std::vector<std::string> booleanKeys() {
  std::set<std::string> keys;
  for (int k : {1,  2,  3,  4,  6,  7,  8,  10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 50, 51, 52,
                53, 54, 55, 56, 58, 59, 61, 62, 63, 64, 65, 66, 81, 82, 84, 85, 86, 88, 89, 90})
    keys.insert(solved(k));
  for (int f : {6, 9, 13, 18, 19, 20, 21, 22, 37, 38, 39, 46}) keys.insert(levels::hit(f));
  auto family = [&](const char* prefix, int n) {
    for (int k = 1; k <= n; ++k) keys.insert(levels::n(prefix, k));
  };
  family("diamond_hit", 8);
  family("diagnal_hit", 3);
  family("white_hit", 3);
  family("square_hit", 3);
  family("horn_hit", 2);
  family("wheel_hit", 2);
  for (int f = 1; f <= ITEM_COUNT; ++f) keys.insert(taken(f));
  for (const char* k : {"obj52_taken", "den", "den1"}) keys.insert(k);
  family("chall_var", 5);
  return {keys.begin(), keys.end()};
}

namespace {

void addClips(engine::LevelSpec& spec) {
  for (const SpotRow& s : spotRows()) spec.puzzles[levels::puz(s.n)] = engine::arms::spotClip(s);
  // The gates: the way into the puzzle is a hot-spot on the gate's first frame; the reward plays
  // once the puzzle is solved, and the gate flag is set when it has played.
  for (const GateRow& r : gateRows()) {
    GateZoom g{.view = zoom(r.n),
               .puzzle = zoom(r.puzzle),
               .solved = solved(r.puzzle),
               .gate = r.gate,
               .flagAt = GateFlagAt::RewardEnd};
    g.opened = "";
    g.redirect = GateRedirect::Never;
    g.rewards = r.rewards;
    g.finish.useUp = r.useUp;
    // The gate's copy on its scene is the way in; it goes once the reward is taken.
    g.hotSpot = g.view;
    spec.gates[levels::puz(r.n)] = g;
  }
  // zoom11: the eight diamonds, then the way to puzzle 62 until it is solved, then the reward,
  // after which the player is back on main1.
  GateZoom g{.view = "zoom11",
             .puzzle = "zoom62",
             .solved = "puzzlesolved62",
             .gate = "puzzlesolved13",
             .flagAt = GateFlagAt::RewardEnd,
             .testLabel = "s2"};
  g.opened = "";
  // On reaching s1 with all diamonds placed but the reward not yet played, the clip goes on to s2,
  // the label the gate tests at. With the plate unfinished, or the gate flag already set, s1 runs
  // on as it is.
  g.steps["s1"] = [](Step& step) {
    if (step.api.save().flag("puzzlesolved12") && !step.api.save().flag("puzzlesolved13"))
      step.clip.goTo("s2");
  };
  g.finish.to = "main1";
  spec.gates["puz11"] = g;

  // Returns the new entry so that the caller can add a click flag or an end step in the same
  // statement. The assignment replaces whatever the clip had before.
  auto door = [&spec](const char* clip, const char* view, const char* flag, const char* hint) -> PuzzleClip& {
    return spec.puzzles[clip] = {.view = view, .solved = flag, .hint = hint};
  };
  door("door1", "main2", "i18_hit", "mcHint_26");
  door("door3", "main4", "puzzlesolved82", "");
  door("door4", "main5", "i37_hit", "");
  door("door6", "main7", "puzzlesolved84", "").clickOpen = "puzzlesolved84";
  // The horn: both horns in place play it; its end opens door3 at once.
  door("horn", "main4", "puzzlesolved82", "mcHint_28").end = [](Step& step) {
    // The player may have left main4 before the horn ends, and then door3 is not touched.
    // Otherwise it jumps straight to its last frame; it shares the horn's flag, puzzlesolved82.
    if (!step.onView()) return;
    if (auto d3 = engine::asClipPtr(step.api.timeline().findQuiet("door3"))) d3->goTo(d3->totalFrames());
  };
  // door7 takes the two wheels; its end is the way out.
  engine::arms::ExitDoor out{.view = "main8", .clip = "door7", .flag = "puzzlesolved86"};
  out.tapped = false;
  out.to = "main9";
  out.delayMs = 300;
  out.leave = true;
  spec.doors.push_back(out);

  // Item views: the stick takes the iron and gives the hammer; the clues open by a press.
  spec.puzzles["stick"] = {.view = "iner1", .solved = "i6_hit", .hint = "mcHint_24", .rewards = {9}};
  static const std::pair<const char*, std::pair<const char*, const char*>> clues[] = {
      {"clue1", {"iner2", "puzzlesolved20"}},
      {"clue4", {"iner4", "puzzlesolved23"}},
      {"objs", {"iner7", "puzzlesolved90"}},
      {"coin2", {"iner9", "puzzlesolved58"}},
      {"coin3", {"iner10", "puzzlesolved59"}}};
  for (const auto& [clip, c] : clues) {
    // The flag set by the press is a clue elsewhere: puzzlesolved20 for zoom15, 23 for zoom18, and
    // 90, 58 and 59 wake puzzles 63, 64 and 65.
    PuzzleClip& p = spec.puzzles[clip] = {.view = c.first, .solved = c.second};
    p.clickOpen = c.second;
    p.releaseAtStart = std::string(clip) == "clue4";
  }
}

// Registers the six boards as factories, not as built boards. The layout function is called inside
// the factory, so each run starts from a fresh layout.
void addSkippables(engine::LevelSpec& spec) {
  auto rings = [](pz::GroupLayout (*layout)()) {
    return [layout](engine::LevelApi& api) { return pz::rig(api, pz::turnView, pz::BoardStyle{}, layout()); };
  };
  // Panel k is puzzle 60 + k: where a solve leads, and the clue before which its skip, reset and
  // video buttons are hidden and its board is not set up ("" none).
  struct Row {
    int k;
    const char* destination;
    const char* dormantUntil;
  };
  static const Row rows[] = {{1, "zoom1", ""},
                             {2, "main1", ""},
                             {3, "zoom27", "puzzlesolved90"},
                             {4, "zoom37", "puzzlesolved58"},
                             {5, "zoom46", "puzzlesolved59"},
                             {6, "zoom51", ""}};
  for (const Row& r : rows) {
    const int n = 60 + r.k;
    auto& p = spec.addSkippable(r.k, zoom(n), levels::puz(n), solved(n), r.destination, r.k);
    p.dormantUntil = r.dormantUntil;
    switch (n) {
      case 61:
        p.board = [](engine::LevelApi& api) {
          // The sliding piece glows; the move is reported and tested 100 ms after it ends.
          pz::BoardStyle s;
          s.moveGlow = pz::glowOf(0x66CCFF, 1, 20, 2);
          s.settleMs = 100;
          return pz::rig(api, pz::slideView, s, slideBoard61());
        };
        spec.movePuzzle = r.k;
        break;
      case 62:
        p.board = rings(ringBoard62);
        break;
      case 63:
        // The selector starts at the column the art shows it at (also over a reset) and carries its
        // parts along; the buttons answer only once its clue is seen and while it is unsolved.
        p.board = [](engine::LevelApi& api) {
          auto shape = columnShape63();
          shape.start.column = selectorColumn63(api);
          // The old press is copied into the closure before shape.press is replaced; the wrapper
          // would otherwise end up calling itself. puzzlesolved29 comes from the lock in zoom23.
          shape.press = [&api, press = shape.press](ColumnBoard63& b, bool button, int k) {
            if (!api.save().flag(solved(29)) || api.save().flag(solved(63))) return pz::Pressed::Nothing;
            const auto pressed = press(b, button, k);
            // b.column is already the new column while the art still shows the old one, so the
            // difference is how far to shift. From column 1, button 1 gives 2 - 1 = 1 step; a ring
            // turn gives 0 and moves nothing. It must be worked out before the loop, because
            // moving s1 changes what selectorColumn63 reads.
            const int by = b.column - selectorColumn63(api);
            for (const char* name : {"puz63.s1", "puz63.q7", "puz63.q8"})
              if (auto obj = api.timeline().findQuiet(name)) obj->setX(obj->x() + by * COLUMN_DX_63);
            return pressed;
          };
          pz::BoardStyle style;
          style.cellsArmed = false;
          // The order gives the button numbers ColumnBoard63::press receives: n1 and n2 shift the
          // selector, n3 and n4 turn the rings.
          style.controls = {{"n1"}, {"n2"}, {"n3", "press"}, {"n4", "press"}};
          return pz::rig(api, pz::stateView<ColumnBoard63>, style, shape);
        };
        p.winDelayMs = 0;
        break;
      case 64:
        p.board = rings(ringBoard64);
        p.winDelayMs = 0;
        break;
      case 65:
        p.board = [](engine::LevelApi& api) {
          // The picked piece and the chosen cell glow; the move starts 200 ms after the press.
          auto l = tokenBoard65();
          return pz::rig(api, pz::tokenView, pz::pickAndSendStyle(), l.start, l.goal, l.links, l.emptyFrame,
                         pz::TokenBoard::Options{.keepAfterMove = false, .highlightTrail = false});
        };
        break;
      // Meant for 66 alone. A further row without its own case would also land here, get this
      // board and take over as the timed puzzle.
      default:
        p.board = rings(ringBoard66);
        spec.timedPuzzle = r.k;
        break;
    }
  }
}

// Each trap's `passed` flag is what the rest of the level reads: puzzlesolved88 from the sling
// trap uncovers the way to puzzle 63 in zoom27. Only the beach trap names a saved lives count.
void addTraps(engine::LevelSpec& spec) {
  engine::arms::TrapLives sling{.view = "main3",
                                .failures = "gtrapcount2",
                                .panel = "txt1",
                                .tryButton = "btn",
                                .translated = {"Rlife", "btn", "trapouttxt"},
                                .hasSkip = false,
                                .passed = "puzzlesolved88",
                                .repairFailures = true};
  spec.traps.push_back(sling);

  engine::arms::TrapLives beach{.view = "main6",
                                .lives = "trapcount1",
                                .failures = "gtrapcount1",
                                .tryButton = "btn",
                                .translated = {"Rlife", "btn", "trapouttxt"},
                                .passed = "obj52_taken",
                                .repairFailures = true};
  spec.traps.push_back(beach);
}

}  // namespace

// Assembles the whole description. The calls mostly fill separate parts, but anything that edits a
// view must follow the assignment of spec.views, which replaces all the rows.
engine::LevelSpec levelSpec() {
  engine::LevelSpec spec;
  spec.options.level = LEVEL;
  // The two stones of main3's close-ups zoom24 and zoom25 are taken but go into no target (no
  // drop rule takes items 24 and 25): they stay in the strip to the end, as made.
  spec.options.keptItems = {24, 25};
  spec.strip.captions = strInventoryObject();
  spec.drops = dropRules();
  spec.sockets = socketTargets();
  spec.examine = {{5, "iner1", "main1"},   {12, "iner2", "main2"}, {14, "iner3", "main2"},
                  {15, "iner4", "main2"},  {16, "iner5", "main2"}, {17, "iner6", "main2"},
                  {26, "iner7", "main3"},  {23, "iner8", "main4"}, {28, "iner9", "main4"},
                  {34, "iner10", "main5"}, {40, "iner11", "main7"}};
  // The stick goes once its hammer is out.
  spec.reconsume = {{"obj9_taken", 5}};
  spec.reconsumeOnClose = true;
  spec.nav.lastScene = 9;
  spec.nav.closeSounds = 2;
  spec.nav.extras = {{.name = "bmain1", .to = "main1"},
                     {.name = "dmain3", .to = "main3"},
                     {.name = "zoom21A", .to = "zoom22"},
                     // main3's way back that stays when the message panel goes.
                     {.name = "bmain2", .to = "main2"}};
  // value() fails if there is no challenge row for this level, so one must exist. The two solved
  // flags have to agree with the puzzles addSkippables marks: 66 as timed, 61 as the one counted
  // by moves.
  auto& row = spec.challenge.emplace(engine::challengeRow(LEVEL).value());
  row.timedSolved = "puzzlesolved66";
  row.moveSolved = "puzzlesolved61";
  row.moveCaption = "achive1";
  row.hideCounterOnYes = true;
  row.languageBeforeGate = true;
  spec.rewardKey = taken;

  spec.views = viewRows();
  // The way into puzzle 63 stays hidden while the sling trap is not passed and the puzzle is
  // unsolved; either flag alone is enough to show it.
  spec.view("zoom27").hideWhen.push_back({"puz27.zoom63", "!puzzlesolved88&!puzzlesolved63"});
  // The story page is bound but nothing leads to it.
  spec.labels = {{"promopg", engine::ViewKind::Story}};
  addClips(spec);
  addSkippables(spec);
  addTraps(spec);

  // door7 leads here: its exit goes to main9 once both wheels are in.
  engine::StoryRow story{
      .label = "main9",
      .story = {.clip = "b_promo", .seen = "puzzlesolved89", .voiceClip = "mc", .endDelayMs = 300},
      .language = true};
  for (int f : STORY_CUES) story.story.cues.push_back({{f}, {"txt"}});
  spec.stories.push_back(story);
  spec.language = {{"main9", {"promoskip"}},
                   {"main3", {"panel1.txt", "clkall.txt", "snake.btn", "scorp.btn"}}};
  return spec;
}

}  // namespace levels::level12
