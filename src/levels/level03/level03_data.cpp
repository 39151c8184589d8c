#include "levels/level03/level03_data.h"

#include <cstdlib>
#include <map>
#include <set>

#include "engine/agamecontainer.h"
#include "engine/arms/machine_rows.h"
#include "engine/arms/press_stage.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "levels/level_kit.h"

namespace levels::level03 {

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<engine::CaptionGroup> groups = {
      {{1}, "brush"},
      {{2}, "magnifier"},
      {{3}, "chisel"},
      {{4}, "showel"},
      {{5, 6, 7, 8, 18, 19, 21, 22}, "symbol"},
      {{9, 20, 26, 27, 30}, "scroll"},
      {{10, 11}, "stone"},
      {{12, 13, 14, 15}, "star"},
      {{16, 25, 28}, "lever"},
      {{17}, "firestick"},
      {{23}, "box"},
      {{24}, "cluepaper"},
      {{29}, "wood piece"},
      {{31, 32, 35, 36}, "statue piece"},
      {{33, 39, 40, 41}, "stick"},
      {{34}, "button"},
      {{37, 38}, "wood"},
      {{42}, "fire stick"},
  };
  static const auto captions = engine::captionsByGroup(ITEM_COUNT, groups);
  return captions;
}

namespace {

// A tool: hidden in its slot while its target plays, the slot kept.
engine::DropRule tool(const char* view, int item, const char* flag, const char* target) {
  auto r = engine::dropRule(view, {item}, flag, target, inPhase("a1"), atLabel("a1"));
  r.lend = true;
  r.lockInput = true;
  return r;
}

// A guarded consume rule: the rule's own flag is its guard.
engine::DropRule step(const std::string& view, std::vector<int> items, const std::string& flag,
                      const std::string& target, const std::string& at) {
  auto r = engine::dropRule(view, std::move(items), flag, target, inPhase(at), atLabel(at));
  r.lockInput = true;
  return r;
}

}  // namespace

std::vector<engine::DropRule> dropRules() {
  using engine::objecthitRule;
  std::vector<engine::DropRule> rules = {
      objecthitRule("zoom2", CHISEL, "i3_hit", "puz2", "a2", "a2"),
      objecthitRule("zoom5", SHOWEL, "i4_hit", "puz5", "a1", "a1"),
      objecthitRule("main2", 16, "i16_hit", "door1", "a1", "a1"),
      objecthitRule("zoom31", 25, "i25_hit", "puz31", "a1", "a1"),
      objecthitRule("zoom46", BUTTON, "i34_hit", "puz46", "a1", "a1"),
      objecthitRule("main6", 28, "i28_hit", "man", "a1", "a1"),
  };
  // The magnifier has no guard: every drop on the waiting stand replays the code.
  auto magnifier = tool("zoom4", MAGNIFIER, "i2_hit", "puz4");
  magnifier.testFlag = false;
  rules.push_back(magnifier);
  auto birds = step("main5", {FIRE_STICK}, "i42_hit", "birds", "a1");
  birds.hitChild = "hit";
  rules.push_back(birds);
  rules.push_back(tool("zoom2", BRUSH, "i1_hit", "puz2"));
  rules.push_back(tool("zoom13", BRUSH, "i1s_hit", "puz13"));
  // Either stone goes in first.
  rules.push_back(step("iner5", {STONE_A, STONE_B}, "i10_hit", "firestick", "a1"));
  rules.push_back(step("iner5", {STONE_A, STONE_B}, "i11_hit", "firestick", "a2"));
  // Any stick fills the next place of the rack.
  const std::vector<int> sticks = {STICK_A, STICK_B, STICK_C, STICK_D};
  for (int j = 1; j <= 4; ++j)
    rules.push_back(
        step("zoom56", sticks, "stick_hit" + std::to_string(j), "puz56", "a" + std::to_string(j)));
  return rules;
}

std::vector<engine::SocketTarget> socketTargets() {
  auto group = [](std::string view, std::string target, std::string scene, std::string flag,
                  std::string child, std::vector<int> items, std::string solved) {
    engine::SocketTarget t;
    t.view = std::move(view);
    t.target = target;
    t.copies = {{std::move(scene), target}};
    for (int i = 0; i < 4; ++i)
      t.sockets.push_back({{items[i]}, flag + std::to_string(i + 1), child + std::to_string(i + 1)});
    t.solvedFlag = std::move(solved);
    t.lockInput = true;
    return t;
  };
  return {group("zoom7", "puz7", "main1", "insect_hit", "q", {6, 8, 7, 5}, "puzzlesolved4"),
          group("zoom18", "puz18", "main2", "star_hit", "q", {15, 12, 13, 14}, "puzzlesolved15"),
          group("zoom30", "puz30", "main4", "obj_hit", "q", {18, 22, 21, 19}, "puzzlesolved29"),
          group("zoom55", "puz55", "main7", "mask_hit", "i", {35, 31, 32, 36}, "puzzlesolved54")};
}

const std::vector<LockRow>& lockRows() {
  // Close-up, answer, clue, solved flag, hint, reward, the clue items its opening uses up.
  auto lock = [](int n, std::vector<int> answer, const char* clue, const char* solved, const char* hint,
                 std::vector<int> rewards, std::vector<int> useUp) {
    auto wheels = engine::arms::codeLock(solved, std::move(answer), clue);
    return LockRow{n, std::move(wheels), std::move(rewards), hint, clue, std::move(useUp)};
  };
  static const std::vector<LockRow> rows = {
      lock(6, {5, 4, 2, 3}, "i2_hit", "puzzlesolved3", "mcHint_04", {9}, {MAGNIFIER}),
      lock(12, {2, 4, 3, 5}, "puzzlesolved8", "puzzlesolved10", "mcHint_21", {12}, {}),
      lock(16, {4, 2, 3, 5}, "puzzlesolved12", "puzzlesolved13", "mcHint_22", {14}, {}),
      lock(17, {5, 3, 7}, "puzzlesolved9", "puzzlesolved14", "mcHint_23", {15}, {}),
      lock(22, {3, 2, 4, 5}, "puzzlesolved16", "puzzlesolved19", "mcHint_09", {18}, {}),
      lock(24, {3, 4, 4, 3, 2, 4}, "puzzlesolved17", "puzzlesolved21", "mcHint_10", {20}, {}),
      lock(29, {3, 4, 2, 3, 4, 2}, "puzzlesolved22", "puzzlesolved28", "mcHint_12", {22}, {SCROLL_ZOOM24}),
      lock(34, {2, 1, 1, 1, 2, 2, 2, 1, 2}, "puzzlesolved33", "puzzlesolved34", "mcHint_15", {26}, {}),
      lock(35, {8, 2, 4, 6}, "puzzlesolved35", "puzzlesolved36", "mcHint_16", {27}, {SCROLL_ZOOM34}),
      lock(38, {5, 2, 4}, "puzzlesolved38", "puzzlesolved39", "mcHint_18", {}, {WOOD_PIECE}),
      lock(41, {4, 5, 3, 6}, "puzzlesolved49", "puzzlesolved41", "mcHint_20", {31}, {}),
      lock(42, {2, 5, 4, 3}, "puzzlesolved80", "puzzlesolved42", "mcHint_29", {32}, {WOOD_A, WOOD_B}),
      lock(45, {4, 5, 3, 2}, "puzzlesolved55", "puzzlesolved43", "mcHint_24", {34}, {}),
      lock(48, {3, 6, 4}, "puzzlesolved81", "puzzlesolved46", "mcHint_25", {}, {}),
      lock(51, {2, 4, 3, 5}, "puzzlesolved48", "puzzlesolved50", "mcHint_26", {35}, {}),
      lock(52, {2, 3, 4, 5}, "puzzlesolved46", "puzzlesolved51", "mcHint_27", {36}, {}),
  };
  return rows;
}

const std::vector<TapRow>& tapRows() {
  auto taps = [](int n, int buttons, std::string answer, std::string clue, std::string solved,
                 const char* hint, int reward, int consumed, const char* back) {
    auto s = engine::arms::tapPanel(buttons, answer, clue, solved, 5);
    int presses = 0;
    for (char c : answer) presses += c == 'q';
    if (n == 7) s.playFrom = "";  // the insect door plays its solve from frame 3 (controller)
    return TapRow{n, s, presses, hint, reward, consumed, back};
  };
  static const std::vector<TapRow> rows = {
      taps(7, 4, "q1q1q1q1q1q2q2q2q3q3q4q4q4q4", "puzzlesolved7", "puzzlesolved5", "mcHint_05", 0,
           SCROLL_ZOOM6, "main1"),
      taps(14, 9, "q1q3q5q7q9", "i1s_hit", "puzzlesolved11", "mcHint_07", 13, 0, ""),
      taps(25, 4, "q1q1q1q2q2q3q3q4q4q4", "puzzlesolved27", "puzzlesolved23", "mcHint_11", 21, 0, ""),
      taps(26, 9, "q1q7q5q9q3", "puzzlesolved31", "puzzlesolved24", "", 0, CLUEPAPER, "main3"),
      taps(39, 12, "q10q7q4q1q5q3q6q9q12", "puzzlesolved39", "puzzlesolved40", "", 30, 0, ""),
      taps(40, 4, "q4q1q3q1", "puzzlesolved47", "puzzlesolved48", "mcHint_19", 0, 0, ""),
  };
  return rows;
}

std::string sceneOf(int zoom) {
  static const std::vector<std::pair<int, const char*>> firstOf = {
      {1, "main1"}, {12, "main2"}, {22, "main3"}, {28, "main4"}, {31, "main5"}, {36, "main6"}, {47, "main7"}};
  std::string scene;
  for (const auto& [first, s] : firstOf)
    if (zoom >= first) scene = s;
  return scene;
}

const std::vector<std::pair<int, int>>& lyingBeside() {
  static const std::vector<std::pair<int, int>> v = {{7, 10}, {7, 11}, {10, 11}, {11, 10}, {43, 41}, {44, 33}};
  return v;
}

const std::vector<GateRow>& gateRows() {
  static const std::vector<GateRow> rows = {
      {"puz21", "zoom21", "zoom61", "puzzlesolved61", "puzzlesolved18", FIRESTICK, 0},
      {"puz23", "zoom23", "zoom62", "puzzlesolved62", "puzzlesolved20", 19, 0},
      {"puz32", "zoom32", "zoom63", "puzzlesolved63", "puzzlesolved32", 25, SCROLL_ZOOM35},
      {"puz36", "zoom36", "zoom64", "puzzlesolved64", "puzzlesolved57", 28, 0},
      {"puz47", "zoom47", "zoom66", "puzzlesolved66", "puzzlesolved81", 0, SCROLL_ZOOM39},
  };
  return rows;
}

const std::vector<SkipRow>& skipRows() {
  static const std::vector<SkipRow> rows = {
      {1, "zoom61", "puz61", "puzzlesolved61", "zoom21", 1, "main2", "", ""},
      {2, "zoom62", "puz62", "puzzlesolved62", "zoom23", 2, "main3", "", ""},
      {3, "zoom63", "puz63", "puzzlesolved63", "zoom32", 3, "main5", "mcHint_31", "puzzlesolved37"},
      {4, "zoom64", "puz64", "puzzlesolved64", "zoom36", 4, "main6", "", ""},
      {5, "zoom65", "puz65", "puzzlesolved65", "zoom46", 5, "main6", "", ""},
      {6, "zoom66", "puz66", "puzzlesolved66", "zoom47", 6, "main7", "mcHint_34", "puzzlesolved78"},
      {7, "zoom67", "puz67", "puzzlesolved67", "iner3", 7, "iner3", "mcHint_32", "puzzlesolved26"},
  };
  return rows;
}

engine::ChallengeRow challengeRowOfLevel() {
  auto row = *engine::challengeRow(LEVEL);
  row.timedSolved = "puzzlesolved65";
  row.moveSolved = "puzzlesolved61";
  row.moveVideo = "mcVideo_01";
  row.hideCounterOnYes = true;
  row.languageBeforeGate = true;
  return row;
}

std::vector<engine::ViewRow> viewRows() {
  using engine::ViewKind;
  static const engine::SceneHides hides = {
      {1,
       {hide("zoom1", "obj1_taken&obj2_taken&obj3_taken&obj4_taken"), hide("zoom2", "obj5_taken&obj6_taken"),
        hide("zoom3", "obj7_taken"), hide("zoom4", "puzzlesolved3"), hide("zoom5", "obj8_taken"),
        hide("zoom6", "obj9_taken"), hide("zoom8", "puzzlesolved10"), hide("zoom9", "puzzlesolved14"),
        hideAll({"zoom10", "obj10"}, "obj10_taken"), hideAll({"zoom11", "obj11"}, "obj11_taken")}},
      {2,
       {hide("zoom12", "obj12_taken"), hide("zoom13", "puzzlesolved11"), hide("zoom14", "obj13_taken"),
        hide("zoom15", "puzzlesolved13"), hide("zoom16", "obj14_taken"), hide("zoom17", "obj15_taken"),
        hide("zoom18", "obj16_taken"), hide("zoom19", "puzzlesolved19"), hide("zoom20", "puzzlesolved21")}},
      {3,
       {hide("zoom22", "obj18_taken"), hide("zoom24", "obj20_taken"), hide("zoom25", "obj21_taken"),
        hide("zoom27", "puzzlesolved67")}},
      {4, {hide("zoom28", "puzzlesolved23"), hide("zoom29", "obj22_taken"), hide("zoom30", "obj23_taken")}},
      {5, {hide("zoom33", "puzzlesolved34"), hide("zoom34", "obj26_taken"), hide("zoom35", "obj27_taken")}},
      {6,
       {hideAll({"zoom37", "obj29"}, "obj29_taken"), hide("zoom38", "puzzlesolved40"),
        hide("zoom39", "obj30_taken"), hide("zoom40", "puzzlesolved50"), hide("zoom41", "obj31_taken"),
        hide("zoom42", "obj32_taken"), hideAll({"zoom43", "obj33"}, "obj33_taken"),
        hideAll({"zoom44", "obj41"}, "obj41_taken"), hide("zoom45", "obj34_taken")}},
      {7,
       {hide("zoom48", "puzzlesolved51"), hide("zoom49", "puzzlesolved48"), hide("zoom50", "puzzlesolved41"),
        hide("zoom51", "obj35_taken"), hide("zoom52", "obj36_taken"),
        hideAll({"zoom53", "obj37"}, "obj37_taken"), hideAll({"zoom54", "obj38"}, "obj38_taken"),
        hide("zoom55", "obj39_taken&obj40_taken"), hide("zoom56", "puzzlesolved43")}}};
  auto rows = engine::sceneRows(9, hides);
  rows[1].hints = {{"mcHint_35", "!i16_hit"}};
  // The crows of main5 and the robed man of main6 answer no tap: their cards say what they wait for.
  rows[4].hints = {{"mcHint_37", "!i42_hit"}};
  rows[5].hints = {{"mcHint_38", "!i28_hit"}};
  for (const char* label : {"main11", "main12"}) rows.push_back({.label = label, .kind = ViewKind::Scene});
  // Close-ups 1 to 56: viewing flags, lying items, hints while the clue is known (the insect
  // door's, which tells its beetles and then its presses, until it opens), lock buttons; a
  // panel's progress clip stands at the end of its presses once solved.
  engine::CloseUpTable t;
  for (int n = 1; n <= 56; ++n) t.zooms.push_back(n);
  t.back = [](const std::string& label) { return sceneOf(std::atoi(label.c_str() + 4)); };
  t.seen = {{8, "puzzlesolved8"},   {9, "puzzlesolved9"},   {15, "puzzlesolved12"}, {19, "puzzlesolved16"},
            {20, "puzzlesolved17"}, {27, "puzzlesolved26"}, {28, "puzzlesolved27"}, {33, "puzzlesolved33"},
            {49, "puzzlesolved47"}, {50, "puzzlesolved49"}};
  t.lying = {{10, 10}, {11, 11}, {37, 29}, {43, 33}, {44, 41}, {53, 37}, {54, 38}};
  t.taken = taken;
  using Machine = engine::CloseUpMachine;
  t.addMachines(lockRows(), {});
  for (const auto& tr : tapRows())
    t.machines.push_back(
        {tr.n, Machine::Kind::Plain, "", tr.hint, tr.n == 7 ? "!puzzlesolved5" : tr.seq.clue});
  t.machines.push_back({18, Machine::Kind::Plain, "", "mcHint_08", "!puzzlesolved15"});
  t.machines.push_back({30, Machine::Kind::Plain, "", "mcHint_13", "!puzzlesolved29"});
  auto zooms = engine::closeUpRows(t);
  // The niches' stones wait for a later room's firestick: their hint says so while they lie there.
  zooms[9].hints.push_back({"mcHint_36", "!obj10_taken"});
  zooms[10].hints.push_back({"mcHint_36", "!obj11_taken"});
  // An opened gate's leaf holds no sign of its board any more.
  for (const GateRow& g : gateRows())
    zooms[size_t(std::atoi(g.view + 4) - 1)].hideWhen.push_back({g.puzzle, g.solved});
  for (const auto& tr : tapRows())
    zooms[size_t(tr.n - 1)].frames = {{"loadMc", tr.seq.solved, atFrame(5 * tr.presses), atFrame(1)}};
  rows.insert(rows.end(), zooms.begin(), zooms.end());

  // A board asleep till its clue says what wakes it on its `<clip>_unarmed` sign, which the
  // engine shows for as long as it sleeps.
  for (const auto& skip : skipRows())
    rows.push_back({.label = skip.view, .kind = ViewKind::Zoom, .back = skip.back});
  return rows;
}

engine::puzzles::LinkedLayout slideBoard61() {
  // Seven cells, six pieces; frame 7 is the empty cell.
  return {{1, 2, 6, 4, 5, 3, 7},
          {4, 6, 5, 7, 2, 3, 1},
          {{2, 3}, {1, 3, 4, 5, 6}, {1, 2, 4, 6, 7}, {2, 3, 6}, {2, 6}, {2, 3, 4, 5, 7}, {3, 6}},
          7};
}

engine::puzzles::StepLayout directionBoard62() {
  // A middle row of cells 7 to 12, cells 1 to 6 on one side, 13 and 14 on the other; frame 5 empty.
  return {{5, 2, 5, 5, 5, 5, 1, 5, 5, 4, 5, 3, 5, 5},
          {4, 5, 5, 5, 5, 2, 5, 5, 5, 5, 5, 5, 3, 1},
          {{0, 0, 7, 0},
           {0, 0, 8, 0},
           {0, 0, 9, 0},
           {0, 0, 10, 0},
           {0, 0, 11, 0},
           {0, 0, 12, 0},
           {1, 8, 13, 0},
           {2, 9, 0, 7},
           {3, 10, 0, 8},
           {4, 11, 0, 9},
           {5, 12, 0, 10},
           {6, 0, 14, 11},
           {7, 0, 0, 0},
           {12, 0, 0, 0}},
          5};
}

engine::puzzles::LinkedLayout slideBoard63() {
  // Four lines of four and cell 17 off the end of the third line; frame 5 empty.
  return {{1, 2, 3, 4, 2, 1, 3, 4, 3, 1, 2, 4, 5, 1, 3, 2, 4},
          {3, 3, 3, 3, 1, 1, 1, 1, 4, 4, 4, 4, 2, 2, 2, 2, 5},
          {{2, 5},
           {1, 3, 6},
           {2, 4, 7},
           {3, 8},
           {1, 6, 9},
           {2, 5, 7, 10},
           {3, 6, 8, 11},
           {4, 7, 12},
           {5, 10, 13},
           {6, 9, 11, 14},
           {7, 10, 12, 15},
           {8, 11, 17, 16},
           {9, 14},
           {10, 13, 15},
           {11, 14, 16},
           {12, 15},
           {12}},
          5};
}

SwapBoardData swapBoard64() {
  return {{1, 6, 3, 5, 7, 4, 2, 8}, {3, 7, 8, 6, 5, 1, 2, 4}};
}

engine::puzzles::GroupLayout shiftBoard65() {
  // Three rows of six: buttons 1, 2, 6 and 7 shift the outer columns, 3 to 5 and 8 to 10 the rows.
  return {{3, 4, 1, 2, 4, 2, 3, 1, 3, 2, 4, 1, 2, 4, 3, 1, 4, 4},
          {4, 3, 3, 3, 3, 4, 4, 1, 1, 1, 1, 4, 4, 2, 2, 2, 2, 4},
          {{1, 7, 13},
           {6, 12, 18},
           {6, 5, 4, 3, 2, 1},
           {12, 11, 10, 9, 8, 7},
           {18, 17, 16, 15, 14, 13},
           {18, 12, 6},
           {13, 7, 1},
           {13, 14, 15, 16, 17, 18},
           {7, 8, 9, 10, 11, 12},
           {1, 2, 3, 4, 5, 6}}};
}

std::vector<int> shiftPresses65() {
  return {4, 6, 3, 3, 8, 8, 6, 4, 4, 6, 3, 1, 8, 2, 1, 8, 4, 3};
}

engine::puzzles::GroupLayout ringBoard66() {
  return {{1, 3, 2, 3, 1, 3, 3, 3, 2, 3, 1, 3, 3, 3, 1, 3, 3, 3,
           2, 3, 3, 1, 3, 3, 1, 3, 3, 3, 2, 3, 3, 1, 3, 3, 3, 1},
          {2, 3, 1, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 2, 3, 3, 3, 3,
           3, 3, 2, 1, 1, 3, 1, 2, 3, 3, 3, 1, 3, 3, 3, 3, 3, 3},
          {{1, 2, 3, 4, 5, 6},
           {3, 7, 12, 21, 20, 4},
           {8, 9, 10, 11, 12, 7},
           {10, 13, 18, 27, 26, 11},
           {14, 15, 16, 17, 18, 13},
           {12, 11, 26, 25, 22, 21},
           {20, 21, 22, 23, 24, 19},
           {26, 27, 28, 29, 30, 25},
           {22, 25, 30, 33, 32, 23},
           {32, 33, 34, 35, 36, 31}}};
}

SwapBoardData swapBoard67() {
  return {{1, 6, 3, 5, 7, 4, 2, 8, 16, 12, 9, 14, 11, 15, 13, 10},
          {16, 10, 13, 11, 1, 15, 2, 4, 9, 14, 12, 8, 3, 7, 6, 5}};
}

engine::puzzles::BoardStyle boardStyle(int puzzle) {
  namespace pz = engine::puzzles;
  pz::BoardStyle s;
  const auto white = pz::glowOf(0xFFFFFF, 1, 20, 2);
  switch (puzzle) {
    case 61:  // the moving piece glows while it slides; the win test follows 100 ms after
    case 63:
      s.moveGlow = pz::glowOf(0x66CCFF, 1, 20, 2);
      s.settleMs = 100;
      // The move challenge's count changes as the slide ends.
      s.reportAtMoveEnd = puzzle == 61;
      break;
    case 62:  // pieces step at once; a pressed piece glows until the next direction press
      s.seconds = 0;
      s.selectGlow = white;
      break;
    case 64:  // the two picked pieces glow and slide into each other's place
    case 67:
      s.selectGlow = white;
      s.glowAllMoving = true;
      s.moveGlow = white;
      break;
    case 66:  // the rings turn at once
      s.seconds = 0;
      break;
    default:  // 65: rows and columns slide for 0.5 s
      break;
  }
  return s;
}

std::vector<std::string> booleanKeys() {
  std::set<std::string> keys;
  for (int n : {1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 46,
                47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 61, 62, 63, 64, 65, 66, 67, 78, 80, 81, 83})
    keys.insert(solved(n));
  for (int f = 1; f <= ITEM_COUNT; ++f) keys.insert(taken(f));
  for (const char* k : {"i1_hit", "i1s_hit", "i2_hit", "i3_hit", "i4_hit", "i10_hit", "i11_hit", "i16_hit",
                        "i25_hit", "i28_hit", "i34_hit", "i42_hit", "clue_seen7"})
    keys.insert(k);
  for (const char* g : {"insect_hit", "star_hit", "obj_hit", "mask_hit", "stick_hit"})
    for (int j = 1; j <= 4; ++j) keys.insert(g + std::to_string(j));
  for (int j = 1; j <= 5; ++j) keys.insert("chall_var" + std::to_string(j));
  return {keys.begin(), keys.end()};
}

namespace {

// Click-opens, locks, press-in-order panels, receptacles and staged clips: the scenes show
// pictures of the close-ups' clips under their hot-spots, so only the close-ups work.
PuzzleClip& closeUp(engine::LevelSpec& spec, const std::string& clip, const std::string& view,
                    const std::string& solved, const std::string& hint, std::vector<int> rewards = {}) {
  return spec.puzzles[clip] = engine::arms::closeUpClip(view, solved, hint, std::move(rewards));
}

// Goes on to `next` when `flag` is set: the clip passes at once through the stages done.
void onTo(Step& step, const std::string& flag, const char* next) {
  if (step.api.save().flag(flag)) {
    step.clip.goTo(next);
    step.clip.stop();
  }
}

void addClips(engine::LevelSpec& spec) {
  // Click-open clips: the clip, its view, its flag and the items inside it.
  struct ClickOpen {
    const char* clip;
    const char* view;
    const char* flag;
    std::vector<int> rewards;
  };
  for (const ClickOpen& c :
       std::vector<ClickOpen>{{"puz1", "zoom1", "puzzlesolved1", {BRUSH, MAGNIFIER, CHISEL, SHOWEL}},
                              {"puz3", "zoom3", "puzzlesolved2", {7}},
                              {"clue1", "iner1", "puzzlesolved7", {}},
                              {"clue2", "iner2", "puzzlesolved22", {}},
                              {"clue3", "iner6", "puzzlesolved35", {}},
                              {"clue4", "iner7", "puzzlesolved37", {}},
                              {"clue5", "iner8", "puzzlesolved38", {}},
                              {"clue6", "iner9", "puzzlesolved78", {}},
                              {"wood1", "iner10", "puzzlesolved52", {}},
                              {"wood2", "iner11", "puzzlesolved53", {}}}) {
    PuzzleClip& p = closeUp(spec, c.clip, c.view, c.flag, "", c.rewards);
    p.clickOpen = c.flag;
    p.clickOpenOnCloseUp = true;
  }
  // The two woods together are the clue of the zoom42 lock, whichever opens last.
  for (const char* wood : {"wood1", "wood2"}) {
    spec.puzzle(wood).end = [](Step& step) {
      auto& save = step.api.save();
      if (save.flag("puzzlesolved52") && save.flag("puzzlesolved53")) save.set("puzzlesolved80");
    };
  }

  for (const LockRow& l : lockRows())
    (spec.puzzles[levels::puz(l.n)] = engine::arms::machineClip(l)).closeUpOnly = true;

  for (const TapRow& t : tapRows()) {
    if (t.n == 7) continue;  // the insect door: sockets first (below)
    PuzzleClip& p = closeUp(spec, levels::puz(t.n), levels::zoom(t.n), t.seq.solved, t.hint,
                            t.reward ? std::vector<int>{t.reward} : std::vector<int>{});
    p.taps = t.seq;
    if (t.consumed) p.finish.useUp = {t.consumed};
    p.finish.to = t.back;
  }
  // zoom26's panel stands on no scene: main3 shows the door it opens.
  spec.puzzle("puz26").noSceneCopy = true;

  closeUp(spec, "puz18", "zoom18", "puzzlesolved15", "mcHint_08", {16});
  closeUp(spec, "puz30", "zoom30", "puzzlesolved29", "mcHint_13", {23});
  closeUp(spec, "puz55", "zoom55", "puzzlesolved54", "mcHint_28", {39, 40});
}

// Clips carried from one waiting point to the next by the items dropped on them; the brush's and
// the magnifier's returns to the strip are the level's code.
void addStaged(engine::LevelSpec& spec) {
  // The tablet: the brush cleans it, then the chisel breaks it open.
  closeUp(spec, "puz2", "zoom2", "", "mcHint_01", {5, 6}).start = [](Step& step) {
    onTo(step, "i1_hit", "a2");
  };
  // The lens stand shows the zoom6 code while it plays, as often as the magnifier is dropped.
  closeUp(spec, "puz4", "zoom4", "", "mcHint_02");
  closeUp(spec, "puz5", "zoom5", "i4_hit", "mcHint_03", {8});
  closeUp(spec, "puz13", "zoom13", "i1s_hit", "mcHint_06");

  // The lever slot: the lever goes in, then its ring is pulled.
  PuzzleClip& slot = closeUp(spec, "puz31", "zoom31", "", "mcHint_14");
  slot.start = [](Step& step) { onTo(step, "i25_hit", "a2"); };
  slot.steps["a2"] = engine::arms::pressStage({.flag = "puzzlesolved56", .closeUpOnly = true});
  slot.finish.to = "main5";

  // The stick rack rests on the first place still empty.
  PuzzleClip& rack = closeUp(spec, "puz56", "zoom56", "", "mcHint_30");
  rack.start = [](Step& step) { onTo(step, "stick_hit1", "a2"); };
  const char* places[] = {"a2", "a3", "a4"};
  const char* nexts[] = {"a3", "a4", "a5"};
  for (int j = 0; j < 3; ++j) {
    rack.steps[places[j]] = [flag = "stick_hit" + std::to_string(j + 2), next = nexts[j]](Step& step) {
      step.clip.stop();
      step.api.enabletrue();
      onTo(step, flag, next);
    };
  }
  rack.finish.sets = "puzzlesolved55";

  // The insect door: four sockets (drop table), then its press-in-order panel on frame 2 (the
  // level's code).
  for (const TapRow& t : tapRows()) {
    if (t.n != 7) continue;
    PuzzleClip& door = closeUp(spec, "puz7", "zoom7", "", t.hint);
    door.start = [](Step& step) {
      if (step.api.save().flag("puzzlesolved4")) step.clip.goTo(2);
    };
    door.finish = {.useUp = {SCROLL_ZOOM6}, .to = "main1"};
  }

  // The firestick takes the two stones, then gives the fire stick.
  PuzzleClip& firestick = closeUp(spec, "firestick", "iner5", "", "", {FIRE_STICK});
  firestick.start = [](Step& step) {
    step.api.enabletrue();
    onTo(step, "i10_hit", "a2");
  };
  firestick.steps["a2"] = [](Step& step) {
    step.clip.stop();
    step.api.enabletrue();
    onTo(step, "i11_hit", "a3");
  };
}

// The scene animations: each waits on frame 1 and shows its finished last frame once its flag is
// set; their last frames turn input back on, whatever locked it.
void addScenes(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  using engine::arms::puzzleClip;
  puzzles["door1"] = puzzleClip("main2", "i16_hit", "mcHint_35");
  puzzles["birds"] = puzzleClip("main5", "i42_hit", "mcHint_37");
  puzzles["rays"] = puzzleClip("main6", "i28_hit", "");
  puzzles["man"] = puzzleClip("main6", "i28_hit", "mcHint_38");

  // The second door opens by itself once the zoom26 panel is solved.
  PuzzleClip& door2 = puzzles["door2"] = puzzleClip("main3", "puzzlesolved25", "");
  door2.start = [](Step& step) {
    if (!step.api.save().flag("puzzlesolved24")) return;
    step.api.enablefalse();
    step.clip.playFrom(2);
  };
  door2.finish.sets = "puzzlesolved25";

  // The bird loops while main6 is shown, until the lever is handed to the man.
  PuzzleClip& bird = puzzles["bird"] = puzzleClip("main6", "i28_hit", "");
  bird.start = [](Step& step) {
    if (step.onView()) step.clip.playFrom(2);
  };
  bird.end = [](Step& step) {
    if (step.onView() && !step.api.save().flag("i28_hit")) step.clip.goTo(1);
  };

  // The escape that follows the timed puzzle (its end is the level's code).
  puzzles["escape1"] = puzzleClip("main6", "puzzlesolved65", "");

  engine::StoryRow intro{.label = "main10"};
  intro.story.clip = "gprst";
  intro.story.seen = "clue_seen7";
  engine::arms::SubtitleCue voice;
  voice.frames = {23};
  voice.voice = true;
  intro.story.cues = {{{2}, {"dialog1"}}, voice};
  intro.story.voiceSound = "pr3start";
  intro.story.skipButton = "";
  intro.story.endDelayMs = 300;
  intro.story.next = "game";

  engine::StoryRow ending{.label = "main8"};
  ending.story.clip = "eg_promo2";
  ending.story.seen = "puzzlesolved83";
  ending.story.voiceClip = "pr_snd.mc";
  ending.story.cues = {{{2}, {"dialog2"}}};
  ending.story.endDelayMs = 200;
  ending.story.next = "cong";
  ending.story.recheckAtEnd = true;
  spec.stories = {ending, intro};
}

// The gates' rewards are the level's code.
void addGates(engine::LevelSpec& spec) {
  using engine::arms::GateFlagAt;
  using engine::arms::GateRedirect;
  auto gate = [&spec](const std::string& clip, const char* view, const char* puzzle, const char* solved,
                      const char* flag) -> GateZoom& {
    GateZoom& g = spec.gates[clip] = {.view = view, .puzzle = puzzle, .solved = solved, .gate = flag};
    g.flagAt = GateFlagAt::RewardEnd;
    g.opened = "";
    g.redirect = GateRedirect::Never;
    return g;
  };
  for (const GateRow& g : gateRows()) gate(g.clip, g.view, g.puzzle, g.solved, g.gate);

  // The final gate takes the button, then sends the player to the timed puzzle until it is solved.
  GateZoom& last = gate("puz46", "zoom46", "zoom65", "puzzlesolved65", "puzzlesolved44");
  last.testFrame = 2;
  last.redirect = GateRedirect::Immediately;
  last.steps["a1"] = [](Step& step) {
    if (step.api.save().flag("i34_hit")) step.clip.goTo(2);
  };
  last.finish.to = "main6";

  // The box opens once puzzle 67 is solved.
  gate("box1", "iner3", "zoom67", "puzzlesolved67", "puzzlesolved30").flagAt = GateFlagAt::RewardStart;
}

void addSkippables(engine::LevelSpec& spec) {
  using engine::LevelApi;
  for (const SkipRow& row : skipRows()) {
    auto& p = spec.addSkippable(row.k, row.view, row.clip, row.solved, row.destination, row.video);
    p.hintButton = row.hint;
    p.dormantUntil = row.dormantUntil;
  }
  spec.skippable(1).board = [](LevelApi& api) {
    return pz::rig(api, pz::slideView, boardStyle(61), slideBoard61());
  };
  // The move challenge counts slides; a reset lays the board out again and keeps the count.
  spec.movePuzzle = 1;
  auto& p2 = spec.skippable(2);
  p2.board = [](LevelApi& api) {
    return pz::rig(api, pz::directionView, boardStyle(62), directionBoard62(), {.keepSelection = true});
  };
  // The reset keeps the selected cell number, and the direction buttons armed by it.
  p2.resetInPlace = true;
  spec.skippable(3).board = [](LevelApi& api) {
    return pz::rig(api, pz::slideView, boardStyle(63), slideBoard63());
  };
  spec.skippable(3).winDelayMs = 200;
  spec.skippable(5).board = [](LevelApi& api) {
    return pz::rig(api, pz::turnView, boardStyle(65), shiftBoard65());
  };
  spec.timedPuzzle = 5;
  spec.skippable(6).board = [](LevelApi& api) {
    return pz::rig(api, pz::turnView, boardStyle(66), ringBoard66());
  };
  for (int k : {4, 7}) {
    spec.skippable(k).board = [k](LevelApi& api) {
      auto b = k == 4 ? swapBoard64() : swapBoard67();
      return pz::rig(api, pz::swapView, boardStyle(60 + k), b.start, b.goal);
    };
  }
  // Asleep, a board still lays out its pieces as they start, not every cell on its first piece.
  spec.skippable(3).dormantLayout = slideBoard63().start;
  spec.skippable(6).dormantLayout = ringBoard66().start;
  spec.skippable(7).dormantLayout = swapBoard67().start;
  // The direction board, the swaps and the rings hand over at once.
  for (int k : {2, 4, 6, 7}) spec.skippable(k).winDelayMs = 0;
}

}  // namespace

engine::LevelSpec levelSpec() {
  // The instructions lead into the intro story, which leads on into play; they show no Home.
  engine::LevelSpec spec{
      .options = {.level = LEVEL, .slotCount = SLOT_COUNT, .instBackTarget = "main10", .homeOnInst = false}};
  spec.strip.captions = strInventoryObject();
  spec.drops = dropRules();
  spec.sockets = socketTargets();
  // The fallback is where the close button leads when the view was reached without a return (the
  // box from zoom67 after a Continue): the room where the item was found.
  spec.examine = {
      {SCROLL_ZOOM6, "iner1", "main1"},  {SCROLL_ZOOM24, "iner2", "main3"}, {BOX, "iner3", "main4"},
      {CLUEPAPER, "iner4", "main3"},     {FIRESTICK, "iner5", "main2"},     {SCROLL_ZOOM34, "iner6", "main5"},
      {SCROLL_ZOOM35, "iner7", "main5"}, {WOOD_PIECE, "iner8", "main6"},    {SCROLL_ZOOM39, "iner9", "main6"},
      {WOOD_A, "iner10", "main7"},       {WOOD_B, "iner11", "main7"}};
  spec.reconsume = {{"obj24_taken", BOX}, {"obj42_taken", FIRESTICK}};
  spec.reconsumeOnClose = true;
  spec.rewardKey = levels::taken;
  spec.nav.lastScene = 7;
  spec.challenge = challengeRowOfLevel();

  spec.views = viewRows();
  for (int n = 1; n <= 11; ++n) spec.labels.push_back({levels::n("iner", n), engine::ViewKind::Item});
  spec.labels.push_back({"main10", engine::ViewKind::Story});

  addClips(spec);
  addStaged(spec);
  addScenes(spec);
  addGates(spec);
  addSkippables(spec);
  // The signs under the locks and panels still waiting for their clue, in the player's language;
  // the beetle door and the zoom26 panel, armed by the level's own code, carry none.
  std::map<std::string, std::vector<std::string>> signs;
  for (const auto& [name, clip] : spec.puzzles)
    if (!engine::arms::armingClue(clip).empty() && name != "puz7" && name != "puz26")
      signs[clip.view].push_back(name + "_unarmed");
  for (auto& [label, clips] : signs) spec.language.push_back({label, std::move(clips)});
  return spec;
}

}  // namespace levels::level03
