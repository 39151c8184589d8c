#include "levels/level09/level09_data.h"

#include <algorithm>
#include <map>

#include "engine/arms/code_lock.h"
#include "engine/arms/machine_rows.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/drag_view.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/state_board.h"
#include "engine/puzzles/swap_board.h"
#include "levels/kit_waiting_signs.h"
#include "levels/level_kit.h"

namespace levels::level09 {

const char* const OPEN1 = "puzzlesolved30&puzzlesolved31&puzzlesolved32&puzzlesolved33&puzzlesolvedin4";

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<engine::CaptionGroup> groups = {
      {{1, 2, 3, 4, 5, 6, 20, 21, 22, 23, 24, 27, 28, 29}, "Ball"},
      {{7, 9, 10, 13, 16, 17, 31, 32}, "Symbol"},
      {{8, 12, 25, 30, 52}, "Scroll"},
      {{11, 47, 48, 49}, "Cluepaper"},
      {{14, 15, 18, 51}, "Diamond"},
      {{19}, "Lever"},
      {{26}, "Bresh"},
      {{33, 38}, "WoodPiece"},
      {{34}, "Stone "},
      {{35, 36, 37, 45}, "Stone"},
      {{39, 40, 43, 44, 46}, "Wood"},
      {{41}, "Star"},
      {{42}, "Wood "},
      {{50}, "Diamond "},
      {{53, 54, 55, 56}, "Piece"},
  };
  static const auto captions = engine::captionsByGroup(ITEM_COUNT, groups);
  return captions;
}

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {1, {1, 2, 3, 7, 8, 10, 11, 13, 14, 17, 19, 20, 21, 22, 61}},
      {2, {4, 5, 6, 9, 12, 15, 16, 18}},
      {3, {23, 24, 28, 31, 33, 36, 38, 40, 41, 42, 63}},
      {4, {25, 26, 27, 29, 30, 32, 34, 35, 37, 39, 62}},
      {5, {43, 44, 45, 46, 47, 48, 49, 50, 64}},
      {6, {51, 52, 53, 54, 56, 57, 60, 65, 67, 69, 81, 82}},
      {7, {55, 58, 59, 66, 68, 70, 71}},
      {9, {72, 73, 74, 75, 76, 77, 78, 79, 80, 83, 84}},
  };
  return engine::sceneOf(groups, closeUp);
}

std::vector<engine::DropRule> dropRules() {
  // Close-up, item: the clip waits on frame 1 and plays on from "a1"; no sound.
  static const std::vector<std::pair<int, int>> rows = {{60, 41}, {50, 33}, {48, 32},
                                                        {47, 31}, {35, 26}, {22, 19}};
  std::vector<engine::DropRule> out;
  for (const auto& [z, item] : rows) {
    out.push_back(engine::dropRule(zoom(z), {item}, levels::hit(item), puzz(z), atFrame(1), atLabel("a1")));
    out.back().lockInput = true;
  }
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  struct Group {
    std::string view, target;
    std::vector<int> items;  // in the order of the sockets i1, i2, ...
    std::string copy;        // the scene showing a copy ("" none)
  };
  static const std::vector<Group> groups = {
      {"main8", "main8_mc", {39, 40, 42, 43, 44, 46}, ""},
      {"zoom79", "puzz79", {51, 50}, "main9"},
      {"zoom55", "puzz55", {34, 35, 36, 37}, "main7"},
      {"zoom45", "puzz45", {53, 54, 55, 56}, "main5"},
      {"zoom40", "puzz40", {24, 27, 28, 29}, "main3"},
      {"zoom27", "puzz27", {20, 21, 22, 23}, "main4"},
      {"zoom21", "puzz21", {14, 15, 18}, "main1"},
      {"zoom20", "puzz20", {7, 9, 10, 13, 16, 17}, "main1"},
      {"zoom7", "puzz7", {1, 2, 3, 4, 5, 6}, "main1"},
  };
  std::vector<engine::SocketTarget> out;
  for (const Group& g : groups) {
    engine::SocketTarget t;
    t.view = g.view;
    t.target = g.target;
    for (size_t k = 0; k < g.items.size(); ++k)
      t.sockets.push_back({{g.items[k]}, levels::hit(g.items[k]), levels::n("i", int(k) + 1)});
    if (!g.copy.empty()) t.copies = {{g.copy, g.target}};
    // Named after the target's lowest item.
    t.solvedFlag = levels::n("i", *std::min_element(g.items.begin(), g.items.end())) + "_hit1";
    t.sound = "";
    t.lockInput = true;
    out.push_back(std::move(t));
  }
  return out;
}

std::vector<engine::ExamineItem> examineItems() {
  return {{8, "iner1", "main1"},  {11, "iner2", "main1"}, {12, "iner3", "main1"}, {25, "iner4", "main4"},
          {30, "iner5", "main5"}, {38, "iner6", "main7"}, {45, "iner7", "main7"}, {47, "iner8", "main9"},
          {48, "iner8", "main9"}, {49, "iner8", "main9"}, {52, "iner9", "main9"}};
}

const std::vector<LockRow>& lockRows() {
  // Close-up, answer, clue (the hint shows while it holds), rewards, items used up, hint.
  auto row = [](int n, std::vector<int> answer, const char* clue, std::vector<int> rewards,
                std::vector<int> useUp, const char* hint) {
    auto lock = engine::arms::codeLock(levels::solved(n), std::move(answer), clue);
    return LockRow{n, std::move(lock), std::move(rewards), hint, clue, std::move(useUp)};
  };
  static const std::vector<LockRow> rows = {
      row(10, {2, 3, 4, 1}, "puzzlesolved9", {9}, {}, "mcHint_03"),
      row(11, {1, 4, 3, 2}, "puzzlesolvedin1", {10}, {8}, "mcHint_04"),
      row(14, {5, 4, 3, 2}, "puzzlesolvedin2", {12}, {11}, "mcHint_06"),
      row(15, {5, 4, 6, 3}, "puzzlesolvedin3", {13}, {12}, "mcHint_07"),
      row(29, {8, 6, 7, 2}, "puzzlesolved28", {25}, {}, "mcHint_13"),
      row(34, {3, 5, 4, 6}, "open1", {26}, {25}, "mcHint_14"),
      row(38, {1, 2, 1, 4}, "puzzlesolved37", {28}, {}, "mcHint_17"),
      row(56, {8, 4, 2, 6}, "puzzlesolvedin6", {39}, {38}, "mcHint_26"),
      row(58, {10, 8, 6, 9}, "puzzlesolved81", {40}, {}, "mcHint_28"),
      row(66, {3, 6, 4}, "puzzlesolved65", {43}, {}, "mcHint_30"),
      row(68, {2, 3, 5, 4}, "puzzlesolved67", {44}, {}, "mcHint_31"),
      row(70, {3, 4, 6, 5}, "puzzlesolved69", {45}, {}, "mcHint_32"),
      row(74, {2, 4, 4, 3}, "open2", {47}, {}, "mcHint_35"),
      row(78, {5, 10, 3, 9}, "puzzlesolvedin8", {50, 51}, {47, 48, 49}, "mcHint_38"),
  };
  return rows;
}

const std::vector<TapRow>& tapRows() {
  // Close-up, buttons, answer, clue (the hint shows while it holds), progress step, rewards, items
  // used up, hint.
  auto row = [](int n, int buttons, const char* answer, const char* clue, int step, std::vector<int> rewards,
                std::vector<int> useUp, const char* hint) {
    auto taps = engine::arms::tapPanel(buttons, answer, clue, levels::solved(n), step);
    return TapRow{n, std::move(taps), std::move(rewards), hint, clue, std::move(useUp)};
  };
  static const std::vector<TapRow> rows = {
      row(13, 4, "q1q1q1q1q2q2q3q3q3q4", "puzzlesolved12", 6, {11}, {}, "mcHint_05"),
      row(36, 2, "q1q2q2q1q2q1q1q1", "i26_hit", 8, {27}, {}, "mcHint_16"),
      row(71, 7, "q1q2q3q4q5q6q7", "puzzlesolvedin7", 10, {46}, {45}, "mcHint_33"),
      row(76, 2, "q1q2q2q1q1q2", "puzzlesolved75", 10, {48}, {}, "mcHint_36"),
      row(80, 9, "q1q4q5q6q7q9", "puzzlesolvedin9", 10, {}, {52}, "mcHint_40"),
  };
  return rows;
}

const std::vector<DropClipRow>& dropClipRows() {
  static const std::vector<DropClipRow> rows = {
      {7, "i1_hit1", "mcHint_01", {7}},    {20, "i7_hit1", "mcHint_08", {18}},
      {21, "i14_hit1", "mcHint_09", {19}}, {27, "i20_hit1", "mcHint_11", {24}},
      {45, "i53_hit1", "mcHint_20", {30}}, {55, "i34_hit1", "mcHint_25", {38}},
      {35, "i26_hit", "mcHint_15", {}},    {47, "i31_hit", "mcHint_22", {32}},
      {48, "i32_hit", "mcHint_23", {}},    {50, "i33_hit", "mcHint_24", {}},
      {60, "i41_hit", "mcHint_29", {42}},  {79, "i50_hit1", "mcHint_39", {52}},
  };
  return rows;
}

const std::vector<GateRow>& gateRows() {
  static const std::vector<GateRow> rows = {
      {8, 61, "puzz1_mc", {8}, {}}, {39, 62, "puzz2_mc", {29}, {}}, {46, 64, "puzz4_mc", {31}, {30}},
      {57, 81, "puzz5_mc", {}, {}}, {77, 83, "puzz7_mc", {49}, {}},
  };
  return rows;
}

const std::vector<int>& clueViews() {
  static const std::vector<int> v = {9, 12, 30, 31, 32, 33, 37, 65, 67, 69, 72, 73, 75};
  return v;
}

std::vector<engine::ViewRow> viewRows() {
  // An item lying on the scene beside its close-up's hot-spot: both go once it is taken; it lies in
  // the close-up too (zoom49's item also lies on main5, at the path trap's end).
  std::vector<std::pair<int, int>> lyingIn = {{49, 33}};
  auto lying = [&lyingIn](int z, int item) {
    lyingIn.push_back({z, item});
    return engine::hideAll({levels::n("obj", item), zoom(z)}, levels::objTaken(item));
  };
  // On main5 the trap's own entry steps come first (the handler), these follow them; on main8 the
  // way back stays until the six pieces are in, from then on the scene passes on.
  const engine::SceneHides hides = {
      {1,
       {hide("zoom22", "puzzlesolved22"), hide("zoom21", "obj_taken19"), hide("zoom20", "obj_taken18"),
        lying(19, 17), lying(17, 15), hide("zoom14", "obj_taken12"), hide("zoom13", "obj_taken11"),
        hide("zoom11", "obj_taken10"), hide("zoom10", "obj_taken9"), hide("zoom7", "obj_taken7"), lying(1, 1),
        lying(2, 2), lying(3, 3), hide("puzz8.zoom8", "obj_taken8")}},
      {2,
       {lying(18, 16), lying(16, 14), hide("zoom15", "obj_taken13"), hide("zoom12", "puzzlesolved13"),
        hide("zoom9", "puzzlesolved10"), lying(4, 4), lying(5, 5), lying(6, 6)}},
      {3,
       {lying(42, 54), lying(41, 53), hide("zoom38", "obj_taken28"), hide("zoom36", "obj_taken27"),
        hideAll({"zoom31", "zoom33"}, "puzzlesolved34"), hide("zoom28", "puzzlesolved29"), lying(24, 21),
        hide("zoom23", "obj_taken20")}},
      {4,
       {hide("zoom37", "puzzlesolved38"), hide("zoom35", "puzzlesolved36"), hide("zoom34", "obj_taken26"),
        hideAll({"zoom30", "zoom32"}, "puzzlesolved34"), hide("zoom29", "obj_taken25"),
        hide("zoom27", "obj_taken24"), lying(25, 22), lying(26, 23), hide("puzz39.zoom39", "obj_taken29")}},
      {5,
       {hide("zoom48", "i32_hit"), hide("zoom47", "obj_taken32"), hide("zoom45", "obj_taken30"),
        lying(43, 55), lying(44, 56), hide("puzz46.zoom46", "obj_taken31"),
        hideAll({"obj33", "zoom49"}, levels::objTaken(33))}},
      {6,
       {hide("zoom69", "puzzlesolved70"), hide("zoom67", "puzzlesolved68"), hide("zoom65", "puzzlesolved66"),
        hide("zoom56", "obj_taken39"), lying(51, 34), lying(52, 35), lying(53, 36), lying(54, 37),
        hide("puzz57.zoom57", "puzzlesolved58"), hide("puzz60.zoom60", "obj_taken42")}},
      {7,
       {hide("zoom71", "obj_taken46"), hide("zoom70", "obj_taken45"), hide("zoom68", "obj_taken44"),
        hide("zoom66", "obj_taken43"), lying(59, 41), hide("zoom58", "obj_taken40"),
        hide("zoom55", "obj_taken38")}},
      {8, {hide("main7", "i39_hit1")}},
      {9,
       {hide("zoom78", "obj_taken51&obj_taken50"), hide("zoom76", "obj_taken48"),
        hide("zoom75", "puzzlesolved76"), hide("zoom74", "obj_taken47"),
        hideAll({"zoom72", "zoom73"}, "puzzlesolved74"), hide("puzz77.zoom77", "obj_taken49"),
        hide("puzz79.zoom79", "obj_taken52")}}};
  auto rows = engine::sceneRows(11, hides);
  // The lever opens the wall: main1 stands on its open picture from then on.
  rows[0].states.push_back({"main1_mc", "puzzlesolved22"});

  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 84);
  t.back = sceneOf;
  t.taken = levels::objTaken;
  std::sort(lyingIn.begin(), lyingIn.end());
  t.lying = lyingIn;
  // A hint shows while its clue holds, solved or not.
  t.addMachines(lockRows(), tapRows());
  t.machines.push_back({23, engine::CloseUpMachine::Kind::Lock, "puzzlesolved23"});
  for (int z : clueViews()) t.seen.push_back({z, levels::solved(z)});
  for (auto& r : engine::closeUpRows(t)) {
    const int z = std::stoi(r.label.substr(4));
    if (z >= 30 && z <= 33) r.sets.push_back({"open1", OPEN1});
    if (z == 72 || z == 73) r.sets.push_back({"open2", "puzzlesolved72&puzzlesolved73"});
    // The path trap's marks: the walker comes back where it stood; past zoom49 the trap is over.
    if (z == 47) r.sets.push_back({"puzzlesolved85", ""});
    if (z == 48) r.sets.push_back({"puzzlesolved86", ""});
    if (z == 49 || z == 50) r.sets.push_back({"door1", ""});
    rows.push_back(std::move(r));
  }
  return rows;
}

const std::vector<PathStep>& pathSteps() {
  static const std::vector<PathStep> rows = {
      {1, 0, 1, 2, 0, "q1.mc", 1},     {1, 1, 2, 3, 0, "q2.mc", 2},     {1, 2, 3, 6, 1, "q3.mc.mc1", 0},
      {2, 2, 3, 4, 3, "q3.mc.mc3", 0}, {2, 2, 5, 3, 0, "q5.mc", 0},     {4, 2, 3, 5, 2, "q3.mc.mc2", 0},
      {4, 2, 4, 3, 0, "q4.mc", 0},     {3, 2, 3, 2, 4, "q3.mc.mc4", 0}, {3, 2, 6, 3, 2, "q6.mc.mc2", 0},
  };
  return rows;
}

const PathStep* pathStep(int arrow, int spot, bool var1, bool var2) {
  for (const auto& s : pathSteps()) {
    const bool needs = s.needs == 0 || (s.needs == 1 && var1) || (s.needs == 2 && var2);
    if (s.arrow == arrow && needs && s.from == spot) return &s;
  }
  return nullptr;
}

engine::arms::HeroPath jumpPath() {
  engine::arms::HeroPath p{.view = "main10",
                           .failures = JUMP_TRAP,
                           .hero = "main10_mc.man",
                           .body = "",
                           .stands = 8,
                           .standLabel = "a",
                           .jumpLabel = "a",
                           .buttons = {"main10_mc.jump1", "main10_mc.jump2"},
                           .due = {1, 1, 2, 1, 2, 1, 2},
                           .testEveryMs = 3,
                           .landMs = 900,
                           .again = "main10_mc.txt.tryagain",
                           .panel = "main10_mc.txt"};
  // Behind the fall's panel the blades stood on moving and the figure took hops: the bridge now
  // stands still until the try button.
  for (int k = 1; k <= 6; ++k) {
    p.guards.push_back("main10_mc." + levels::n("l", k) + ".hit");
    p.still.push_back("main10_mc." + levels::n("l", k));
  }
  return p;
}

GraphBoard slideBoard61() {
  return {{1, 2, 4, 3, 5}, {4, 3, 1, 5, 2}, {{2, 3}, {1, 4, 5}, {1, 5}, {2, 5}, {2, 3, 4}}, 5};
}

GraphBoard slideBoard64() {
  return {{1, 2, 4, 3, 5, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4},
          {5, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1},
          {{2, 3, 4, 5, 6}, {1, 3, 7}, {1, 2, 4, 8}, {1, 3, 5, 9}, {1, 4, 6, 10}, {1, 5, 11},   {2, 12},
           {3, 13},         {4, 14},   {5, 15},      {6, 16},      {7, 17},       {8, 18},      {9, 19},
           {10, 20},        {11, 21},  {12, 18},     {13, 17, 19}, {14, 18, 20},  {15, 19, 21}, {16, 20}},
          5};
}

GraphBoard swapBoard81() {
  return {{1, 7, 4, 2, 9, 6, 3, 5, 8},
          {9, 8, 6, 5, 7, 4, 3, 2, 1},
          {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {2, 4, 6, 8}, {3, 5, 9}, {4, 8}, {7, 5, 9}, {6, 8}},
          0};
}

RingBoard63 ringBoard63() {
  RingBoard63 b;
  for (int k = 1; k <= 26; ++k) {
    b.start.push_back(k <= 13 ? 2 : 1);
    b.goal.push_back(k <= 13 ? 1 : 2);
  }
  std::vector<int> ring1, ring2;
  for (int k = 1; k <= 13; ++k) ring1.push_back(k);
  for (int k = 14; k <= 26; ++k) ring2.push_back(k);
  b.groups = {ring1, ring2, {3, 26}, {23, 6}};
  return b;
}

TokenBoard83 tokenBoard83() {
  TokenBoard83 b;
  b.start = {4, 4, 2, 4, 4, 4, 1, 4, 4, 4, 4, 3, 4};
  // Only the three cells of the goal matter.
  b.goal = {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0};
  b.steps = {{0, 2, 5, 0},   {13, 3, 6, 1}, {0, 4, 7, 2},  {0, 0, 8, 3},  {1, 6, 9, 0},
             {2, 7, 10, 5},  {3, 8, 11, 6}, {4, 0, 12, 7}, {5, 10, 0, 0}, {6, 11, 0, 9},
             {7, 12, 0, 10}, {8, 0, 0, 11}, {0, 0, 2, 0}};
  b.emptyFrame = 4;
  // Every token moves: token 3, 1, 2 first, then the blocked ones follow in the order 3, 2, 1.
  b.passes = {{3, 1, 2}, {3, 2, 1}};
  return b;
}

namespace {

engine::puzzles::BoardStyle glideStyle(double seconds, int settleMs) {
  engine::puzzles::BoardStyle s;
  s.seconds = seconds;
  s.moveGlow = engine::puzzles::glowOf(0x66CCFF, 1, 20, 2);
  s.settleMs = settleMs;
  return s;
}

void addClips(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  // The scene copies show sockets and hand out rewards; the wheels and buttons are the close-up's.
  auto row = [&puzzles](int n, const std::string& solved, const std::string& hint,
                        std::vector<int> rewards) -> PuzzleClip& {
    return puzzles[puzz(n)] = {.view = levels::zoom(n),
                               .solved = solved,
                               .hint = hint,
                               .rewards = std::move(rewards),
                               .machineCloseUpOnly = true};
  };
  for (const LockRow& l : lockRows()) {
    PuzzleClip& p = puzzles[puzz(l.n)] = engine::arms::machineClip(l);
    p.machineCloseUpOnly = true;
  }
  for (const TapRow& t : tapRows()) {
    PuzzleClip& p = puzzles[puzz(t.n)] = engine::arms::machineClip(t);
    p.machineCloseUpOnly = p.releaseAtStart = true;
  }
  for (const DropClipRow& d : dropClipRows()) row(d.n, d.solved, d.hint, d.rewards);
  puzzles["puzz48"].finish = {.to = "main5", .delayMs = 30};
  puzzles["puzz50"].finish = {.to = "main6", .delayMs = 30};

  // The lever of zoom22: placed at "a1", pulled at "a2", the wall opens up to "a3".
  PuzzleClip& lever = row(22, "", "mcHint_10", {});
  lever.steps["a1"] = [](Step& step) {
    step.clip.stop();
    if (step.api.save().flag("i19_hit")) step.clip.goTo("a2");
  };
  lever.steps["a2"] = [](Step& step) {
    step.clip.stop();
    step.api.enabletrue();
    if (step.api.save().flag("puzzlesolved22")) {
      step.clip.play();
      return;
    }
    engine::arms::Click_Movefun(step.api, engine::shared(step.clip), "puzzlesolved22", "a1", "slide");
  };
  lever.finish = {.to = "main1", .delayMs = 30};
  // zoom23's three dials and zoom28's four switches are boards of their clips. The dials' hint
  // carries their code, which only the urn beside them shows, and only until its ball is taken.
  row(23, "puzzlesolved23", "mcHint_19", {20});
  row(28, "puzzlesolved28", "mcHint_12", {});

  // Gates that wait: their puzzle leads back here, where the reward plays once.
  for (const GateRow& g : gateRows()) {
    GateZoom gate{.view = levels::zoom(g.n),
                  .puzzle = levels::zoom(g.puzzle),
                  .solved = levels::solved(g.puzzle),
                  .gate = g.flag};
    gate.opened = "";
    gate.redirect = GateRedirect::Never;
    gate.rewards = g.rewards;
    gate.finish.useUp = g.consumed;
    spec.gates[puzz(g.n)] = gate;
  }
  // zoom40: the four balls at "a1", the test of puzzle 63 at "a2", the passage at "a3".
  GateZoom g{.view = "zoom40",
             .puzzle = "zoom63",
             .solved = "puzzlesolved63",
             .gate = "puzz3_mc",
             .testLabel = "a2",
             .hint = "mcHint_18"};
  g.opened = "";
  g.redirect = GateRedirect::AfterDelay;
  g.redirectDelayMs = 30;
  g.steps["a1"] = [](Step& step) {
    step.clip.stop();
    if (step.api.save().flag("i24_hit1")) step.clip.goTo("a2");
  };
  g.finish = {.to = "main5", .delayMs = 30};
  spec.gates["puzz40"] = g;
  // main8: the six pieces in, the work runs and every entry passes on to the jump trap.
  puzzles["main8_mc"] = {.view = "main8", .solved = "i39_hit1", .finish = {.to = "main10", .delayMs = 100}};

  // The item views: one tap unfolds the scroll and gives its clue.
  for (int k : {1, 3, 4, 5, 9}) {
    PuzzleClip& p =
        puzzles[levels::n("in", k) + "_mc"] = {.view = levels::n("iner", k), .solved = levels::solvedIn(k)};
    p.clickOpen = p.solved;
  }
  puzzles["in4_mc"].end = setWhenHolds("open1", OPEN1);
}

// zoom23's three dials, turned by their buttons b1..b3 or by a press on the dial itself (a dial on
// its last picture goes round to the first: pictures 1 to T-1 are its positions); players took the
// big numbered discs for the buttons. The lock button beside the clip tests them and shows the test
// passed, or refuses a wrong setting with the clip's sign, as every lock's button does.
struct Dials23 {
  std::array<int, 3> dials{1, 1, 1};
  bool opened = false;
};

engine::arms::ClipBoard dials23() {
  pz::BoardStyle style;
  style.cells = "c";
  style.seconds = 0;
  style.event = "press";
  style.controls = {{"b1", "press"}, {"b2", "press"}, {"b3", "press"}, {"lock1", "press", true}};
  style.shown = {{"b", 3}, {.prefix = "lock", .count = 1, .onView = true}};
  auto shapeFor = [](engine::LevelApi& api) {
    return pz::StateShape<Dials23>{{},
                                   {0, 0, 0, 0, 0, 0, 2},
                                   [](const Dials23& d) {
                                     pz::Frames f(d.dials.begin(), d.dials.end());
                                     f.insert(f.end(), {1, 1, 1, d.opened ? 2 : 1});
                                     return f;
                                   },
                                   // Dial k and its button k turn it alike.
                                   [&api](Dials23& d, bool button, int k) {
                                     if (!button || k <= 3) {
                                       int& dial = d.dials[size_t(k - 1)];
                                       dial = dial % (DIAL_FRAMES23[size_t(k - 1)] - 1) + 1;
                                     } else if (std::equal(d.dials.begin(), d.dials.end(), DIALS23.begin())) {
                                       d.opened = true;
                                     } else {
                                       engine::arms::showRefused(api, "puzz23");
                                       return pz::Pressed::Nothing;
                                     }
                                     return pz::Pressed::Shown;
                                   }};
  };
  return {
      .view = "zoom23",
      .clip = "puzz23",
      .skipWhen = "puzzlesolved23",
      .board = [shapeFor, style](engine::LevelApi& api, platform::Clip&) {
        return pz::rig(api, pz::stateView<Dials23>, style, shapeFor(api));
      },
      .solved = "puzzlesolved23",
      .onSolved =
          [](engine::LevelApi& api, platform::Clip& clip) {
            api.enablefalse();
            clip.playFrom(2);
          }};
}

// zoom28's four switches: a press turns one on for good (as long as the controller, until a new
// game); all four on solve the panel without a sound or a picture of its own.
engine::arms::ClipBoard switches28() {
  return {.view = "zoom28",
          .clip = "puzz28",
          .armWhen = "!puzzlesolved28",
          .board =
              [](engine::LevelApi& api, platform::Clip& clip) {
                auto q = engine::asClipPtr(clip.child("q1"));
                const int on = q ? q->totalFrames() : 2;
                const bool solved = api.save().flag("puzzlesolved28");
                pz::StateShape<std::array<bool, 4>> shape{{solved, solved, solved, solved},
                                                          pz::Frames(4, on),
                                                          [on](const std::array<bool, 4>& s) {
                                                            pz::Frames f;
                                                            for (bool lit : s) f.push_back(lit ? on : 1);
                                                            return f;
                                                          },
                                                          [](std::array<bool, 4>& s, bool, int k) {
                                                            s[size_t(k - 1)] = true;
                                                            return pz::Pressed::Shown;
                                                          }};
                pz::BoardStyle style;
                style.seconds = 0;
                style.event = "press";
                return pz::rig(api, pz::stateView<std::array<bool, 4>>, style, shape);
              },
          .solved = "puzzlesolved28",
          .keep = true};
}

void addSkippables(engine::LevelSpec& spec) {
  struct Row {
    int k, n;
    const char* gate;
    int video;
  };
  static const Row rows[] = {{1, 61, "zoom8", 3},  {2, 62, "zoom39", 4}, {3, 63, "zoom40", 5},
                             {4, 64, "zoom46", 6}, {5, 81, "zoom57", 1}, {7, 83, "zoom77", 2}};
  for (const Row& r : rows) {
    engine::arms::SkippablePuzzle p{.k = r.k,
                                    .view = levels::zoom(r.n),
                                    .clip = puzz(r.n),
                                    .solved = levels::solved(r.n),
                                    .destination = r.gate,
                                    .video = r.video};
    p.confirmDelayMs = 200;
    // Panel 1 leaves input on while its skip waits; the others lock it.
    p.lockDuringDelay = r.k != 1;
    switch (r.n) {
      case 61:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::slideView, glideStyle(0.5, 100), slideBoard61());
        };
        spec.movePuzzle = r.k;
        break;
      case 62:
        p.clipAtSetUp = engine::arms::ClipAtSetUp::FirstFrame;
        p.board = [](engine::LevelApi& api) {
          // Every place empty at the start; place k takes piece k.
          std::vector<int> own;
          for (int k = 1; k <= PIECES_62; ++k) own.push_back(k);
          return pz::dragRig(api, pz::DragStyle{}, pz::Frames(PIECES_62, 0),
                             pz::Frames(own.begin(), own.end()), own);
        };
        p.winDelayMs = 200;
        break;
      case 63:
        p.clipAtSetUp = engine::arms::ClipAtSetUp::FirstFrame;
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::turnView, glideStyle(0.5, 0), ringBoard63());
        };
        // Long enough to read the board's seal before its passage sends the player on.
        p.winDelayMs = RING_SEAL_MS;
        break;
      case 64:
        p.dormantUntil = "puzzlesolvedin5";
        p.dormantLayout = slideBoard64().start;
        p.playableWhenSolved = true;
        p.clipAtSetUp = engine::arms::ClipAtSetUp::Stopped;
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::slideView, glideStyle(0.5, 100), slideBoard64());
        };
        spec.timedPuzzle = r.k;
        break;
      case 81:
        // Solved, the view stays without its controls and its tiles rest.
        p.arrival = engine::arms::SolvedArrival::Stay;
        p.clipAtSetUp = engine::arms::ClipAtSetUp::Stopped;
        p.board = [](engine::LevelApi& api) {
          const auto d = swapBoard81();
          auto style = glideStyle(0.5, 200);
          style.moveGlow.reset();
          style.selectGlow = pz::glowOf(0xFFFFFF, 1, 20, 2);
          style.event = "press";
          style.startDelayMs = 200;
          // A second press on a tile that is no neighbour of the first cancels the selection.
          return pz::rig(api, pz::swapView, style, d.start, d.goal, d.links,
                         pz::SwapBoard::Options{.unlinkedSelects = false});
        };
        p.winDelayMs = 200;
        break;
      default:
        p.clipAtSetUp = engine::arms::ClipAtSetUp::Stopped;
        p.board = [](engine::LevelApi& api) {
          const auto d = tokenBoard83();
          pz::DirectionBoard::Options o;
          o.passes = d.passes;
          pz::BoardStyle style;
          style.seconds = 0;
          style.cellsArmed = false;
          style.event = "press";
          style.lockInput = false;
          return pz::rig(api, pz::directionView, style, d.start, d.goal, d.steps, d.emptyFrame, o);
        };
        p.winDelayMs = 200;
        break;
    }
    spec.skippables.push_back(p);
  }
}

void addTrapsAndStories(engine::LevelSpec& spec) {
  // The path trap counts no failures and has no skip.
  engine::arms::TrapLives path{.view = "main5",
                               .lives = "trapcount2",
                               .failures = PATH_TRAP,
                               .panel = "txt",
                               .tryButton = "tryagain",
                               .translated = {"Rlife", "trapouttxt", "tryagain"},
                               .hasSkip = false};
  spec.traps.push_back(path);

  engine::arms::TrapLives jumps{.view = "main10",
                                .lives = "trapcount1",
                                .failures = JUMP_TRAP,
                                .panel = "main10_mc.txt",
                                .tryButton = "tryagain",
                                .translated = {"trapouttxt", "tryagain"},
                                .skipButton = "main10_mc.tskip1",
                                .repairFailures = true};
  spec.traps.push_back(jumps);

  engine::StoryRow intro{.label = "main12", .language = true};
  intro.story.clip = "gprst";
  intro.story.seen = "clue_seen7";
  intro.story.voiceSound = "pr9start";
  intro.story.voiceLoops = 0;
  intro.story.voiceDoubled = true;
  intro.story.cues = {{{30}, {"strtpromo"}, true}};
  intro.story.skipButton = "";
  intro.story.endDelayMs = 0;
  intro.story.next = "game";
  spec.stories.push_back(intro);

  engine::StoryRow ending{.label = "main11", .language = true};
  ending.story.clip = "promo";
  ending.story.seen = "puzzlesolvedmain11";
  ending.story.voiceClip = "mc";
  engine::arms::SubtitleCue cue;
  cue.frames = {26,   143,  409,  604,  756,  1054, 1192, 1419, 1597,
                1819, 2244, 2748, 3270, 3650, 3835, 4259, 4843};
  cue.subtitles = {"txt1"};
  ending.story.cues = {cue};
  ending.story.next = "cong";
  ending.story.recheckAtEnd = true;
  spec.stories.push_back(ending);
}

}  // namespace

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec;
  spec.options.level = LEVEL;
  spec.options.slotCount = SLOT_COUNT;
  // The instructions lead into the intro on main12, which leads on into play.
  spec.options.instBackTarget = "main12";
  spec.options.playBarTextsAfterStart = true;
  spec.strip.captions = strInventoryObject();
  spec.drops = dropRules();
  spec.sockets = socketTargets();
  spec.examine = examineItems();
  spec.nav.lastScene = 12;
  // The item views' close button sounds twice.
  spec.nav.closeSounds = 2;
  auto& row = spec.challenge.emplace(engine::challengeRow(LEVEL).value());
  row.timedSolved = "puzzlesolved64";
  row.moveSolved = "puzzlesolved61";
  row.timedNeeds = "puzzlesolvedin5";
  row.moveVideo = "mcVideo_03";

  spec.views = viewRows();
  spec.labels.push_back({"main12", engine::ViewKind::Story});
  // Item views: those with a clip are puzzle rows; the others give their clue by being seen.
  for (int k = 1; k <= 11; ++k) spec.labels.push_back({levels::n("iner", k), engine::ViewKind::Item});
  addClips(spec);
  addSkippables(spec);
  spec.boards = {dials23(), switches28()};
  addTrapsAndStories(spec);
  // The signs of the locks still waiting for their clue and of the tile wheel asleep until its
  // scroll is read, and the fire path's plate, in the player's language.
  levels::translateWaitingSigns(spec);
  spec.language.push_back({"main5", {"firewords", "firerule"}});
  spec.language.push_back({"main10", {"main10_mc.hopdue1", "main10_mc.hopdue2", "main10_mc.bladedown"}});
  return spec;
}

}  // namespace levels::level09
