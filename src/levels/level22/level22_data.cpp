#include "levels/level22/level22_data.h"

#include <tuple>

#include "engine/arms/press_stage.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/token_board.h"
#include "levels/kit_assembly.h"
#include "levels/kit_boards.h"
#include "levels/kit_drops.h"
#include "levels/kit_traps.h"

namespace levels::level22 {

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<engine::CaptionGroup> groups = {
      {{1, 2, 3, 4, 7, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 28, 29, 31, 34, 38}, "Symbol"},
      // Stored with its trailing blank.
      {{9}, "Symbol "},
      {{5, 44}, "Key"},
      {{6}, "Clue"},
      {{8, 18, 33, 45, 46}, "Cluepaper"},
      {{19, 22, 25, 26, 32, 35, 36, 42}, "Button"},
      {{23}, "Statue"},
      {{24}, "Palmscript"},
      {{27}, "Lever"},
      {{30}, "Mask"},
      {{37, 39, 40, 41}, "Star"},
      // As the record spells it.
      {{43}, "Lader"},
  };
  static const auto captions = engine::captionsByGroup(ITEM_COUNT, groups);
  return captions;
}

const std::map<int, std::string>& heldNames() {
  static const std::map<int, std::string> names = {
      {1, "Green diamond"},
      {2, "Green diamond"},
      {3, "Green diamond"},
      {4, "Green diamond"},
      {7, "Purple octagon"},
      {9, "Red circle"},
      {10, "Pink diamond"},
      {11, "Brown ring"},
      {12, "Blue square"},
      {13, "Yellow triangle"},
      {14, "Hollow red triangle"},
      {15, "Lion piece"},
      {16, "Lion piece"},
      {17, "Lion piece"},
      {20, "Hollow blue diamond"},
      {21, "Hollow yellow octagon"},
      {28, "Brown octagon"},
      {29, "Blue triangle"},
      {31, "Red square"},
      {34, "Hollow purple square"},
      {38, "Hollow brown square"},
  };
  return names;
}

namespace {

// The close-ups of each scene, by scene number.
const std::map<int, std::vector<int>> SCENES = {
    {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 78, 79, 91}},
    {2, {10, 13, 15, 16, 18, 20, 22, 25, 26, 27}},
    {3, {11, 12, 14, 17, 19, 21, 23, 24, 28, 93}},
    {4, {44}},
    {5, {29, 30, 33, 35, 37, 39, 41, 43}},
    {6, {31, 32, 34, 36, 38, 40, 42, 92}},
    {7, {45, 47, 49, 51, 52, 53, 55, 56, 58, 59, 80, 94}},
    {8, {46, 48, 50, 54, 57}},
    {9, {60, 61, 62, 63, 66, 69, 95}},
    {10, {64, 65, 67, 68, 70, 71}},
    {11, {72, 73, 74, 75, 76, 77}},
};

// The close-ups where an item lies: {zoom, item}.
const std::vector<std::pair<int, int>> LYING = {{1, 1},   {2, 2},   {3, 3},   {4, 4},   {22, 11}, {24, 13},
                                                {29, 15}, {30, 16}, {31, 17}, {36, 21}, {41, 26}, {49, 30},
                                                {50, 30}, {60, 38}, {63, 40}, {64, 41}};

// Single drops and socket sets, done once their item is in, and the clips that only show a state
// reached elsewhere: {close-up, solved flag, hint (0: none), rewards}.
const std::vector<std::tuple<int, std::string, int, std::vector<int>>> PLAYED = {
    {9, hit(5), 3, {}},         {23, hit(11), 10, {12}},    {26, hit(14), 12, {}},
    {57, hit(34), 0, {35}},     {59, hit(37), 0, {}},       {61, hit(38), 27, {}},
    {66, hit(42), 30, {43}},    {25, solved(25), 11, {14}}, {42, solved(42), 19, {27}},
    {53, solved(53), 24, {32}}, {65, solved(65), 29, {42}}, {44, solved(44), 0, {}},
    {71, solved(71), 0, {}},    {78, solved(110), 0, {}},   {79, "puz2_var2", 0, {}}};

// The five skippable puzzles: panel number, close-up, its gate (destination), video, hint button.
struct SkipRow {
  int k;
  int zoom;
  std::string solved;
  std::string gate;
  int video;
  std::string hint;
};
const std::vector<SkipRow> SKIPS = {
    {2, 91, solved(82), "zoom6", 1, "mcHint_38"},  {3, 92, solved(84), "zoom38", 2, "mcHint_37"},
    {4, 93, solved(86), "zoom28", 3, "mcHint_35"}, {1, 94, solved(88), "zoom58", 4, ""},
    {5, 95, solved(90), "zoom69", 5, "mcHint_39"},
};

// zoom92's 21 cells with token t in cell at[t - 1] and the others empty (frame 8).
pz::Frames tokensAt92(const std::vector<int>& at) {
  pz::Frames cells(21, 8);
  for (size_t t = 0; t < at.size(); ++t) cells[size_t(at[t] - 1)] = int(t) + 1;
  return cells;
}

}  // namespace

std::string sceneOf(const std::string& closeUp) {
  return engine::sceneOf(SCENES, closeUp);
}

const std::vector<LockRow>& lockRows() {
  // The hint shows while the clue is set and the lock is shut.
  static const std::vector<LockRow> rows = {
      lockAt(14, {4, 5, 3, 2}, solved(2), 4, {6}),
      lockAt(15, {2, 4, 2}, solved(91), 5, {7}, {6}),
      lockAt(17, {2, 1, 2}, solved(16), 6, {}),
      // Lock 18's hint shows while it is shut, before its clue too.
      {18, engine::arms::codeLock(solved(18), {3, 4, 2}, solved(3)), {8}, hint(7), "!" + solved(18)},
      lockAt(21, {4, 3, 5, 2}, solved(20), 9, {10}),
      lockAt(32, {2, 3, 2}, solved(93), 13, {18}, {15, 16, 17}),
      lockAt(33, {4, 8, 5, 6}, solved(94), 14, {19}, {18}),
      lockAt(35, {2, 3, 4, 1}, solved(34), 15, {20}),
      lockAt(40, {3, 4, 2, 5}, solved(96), 18, {25}, {24}),
      lockAt(48, {3, 6, 4, 2, 5}, solved(120), 22, {29}),
      lockAt(52, {5, 7, 4}, solved(101), 23, {31}, {30}),
      lockAt(62, {4, 5, 3, 2}, solved(61), 28, {39}),
      lockAt(73, {3, 2, 4, 1}, solved(72), 32, {45}),
      lockAt(74, {5, 4, 2, 3}, solved(105), 33, {46}, {45}),
      lockAt(75, {4, 4, 1, 2}, solved(106), 34, {}, {46}),
      // Lock 80's flag is puzzlesolved120 (its end sets 121); it has no hint.
      engine::arms::lockRow(80, solved(120), {4, 3, 2, 5, 1}, "", "", {}),
  };
  return rows;
}

const std::vector<TapRow>& tapRows() {
  auto row = [](int k, int buttons, std::string answer, int armedBy, int step, int h,
                std::vector<int> rewards, std::vector<int> useUp = {}) {
    auto s = engine::arms::tapPanel(buttons, answer, solved(armedBy), solved(k), step);
    // A panel's hint shows while it is unsolved, armed or not.
    return TapRow{k, std::move(s), std::move(rewards), hint(h), "!" + solved(k), std::move(useUp)};
  };
  static const std::vector<TapRow> rows = {
      row(8, 6, "q6q3q2q5q1q4", 7, 5, 2, {5}),
      // The last-character rule lets q1 pass where q13 is due.
      row(19, 20, "q2q3q6q9q13q15q17q19", 92, 5, 8, {9}, {8}),
      row(39, 2, "q1q1q1q1q1q1q2q2q2q2q2", 95, 4, 17, {24}, {23}),
      row(46, 4, "q3q2q1q4", 45, 11, 21, {28}),
      row(55, 4, "q2q4q1q3", 54, 11, 25, {33}),
      row(56, 3, "q2q2q1q1q1q3q3q2q3", 98, 5, 26, {34}, {33}),
  };
  return rows;
}

pz::Frames dialStarts91() {
  return {2, 3, 2};
}

std::vector<int> dialFrames91() {
  return {4, 5, 4};
}

pz::LinkedLayout tokenBoard92() {
  // Seven lines q<c>-q<c+7>-q<c+14>, one token on each.
  pz::Links links(21);
  for (int c = 1; c <= 14; ++c) {
    links[size_t(c - 1)].push_back(c + 7);
    links[size_t(c + 6)].push_back(c);
  }
  // End position A: 1 in q15, 2 in q9, 3 in q3, 4 in q18, 5 in q12, 6 in q20, 7 in q7.
  return {tokensAt92({1, 2, 10, 4, 5, 6, 14}), tokensAt92({15, 9, 3, 18, 12, 20, 7}), links, 8};
}

pz::Frames endB92() {
  return tokensAt92({1, 9, 3, 18, 12, 6, 21});
}

pz::GroupLayout ringBoard93() {
  // Each ring lists its block top-left, top-right, bottom-right, bottom-left: a turn moves each
  // piece one place on.
  std::vector<std::vector<int>> rings;
  for (int r = 0; r < 3; ++r)
    for (int c = 1; c <= 3; ++c) {
      const int tl = 4 * r + c;
      rings.push_back({tl, tl + 1, tl + 5, tl + 4});
    }
  return {{1, 2, 1, 2, 3, 4, 3, 4, 1, 2, 3, 4, 3, 4, 1, 2},
          {2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3},
          rings};
}

pz::LinkedLayout tokenBoard94() {
  const pz::Links links = {{2},     {1, 3, 5}, {2},     {5, 7},  {2, 4, 6, 8}, {5, 9}, {4, 10}, {5, 11},
                           {6, 12}, {7, 13},   {8, 14}, {9, 15}, {10},         {11},   {12}};
  return {
      {4, 4, 4, 4, 4, 4, 1, 3, 2, 1, 3, 2, 1, 3, 2}, {4, 4, 4, 4, 4, 4, 3, 2, 1, 3, 2, 1, 3, 2, 1}, links, 4};
}

pz::BlockSlideLayout blockLayout95() {
  // q1..q8 by their top-left cell and size; q4, two wide, leaves through the right wall of row 2.
  const std::vector<pz::SlideBlock> blocks = {{4, 2, 1, 2}, {2, 5, 2, 1}, {1, 3, 1, 3}, {0, 2, 2, 1},
                                              {5, 3, 1, 2}, {2, 0, 1, 3}, {3, 2, 1, 3}, {5, 1, 1, 2}};
  return {6, 6, blocks, 4, 4, 2};
}

int rightSide(int step) {
  static const int sides[TRAP_STEPS + 1] = {0, 2, 1, 2, 1, 2, 0};
  return step >= 1 && step <= TRAP_STEPS ? sides[step] : 0;
}

const std::vector<HazardTest>& hazardTests() {
  auto at = [](const std::string& child) { return std::string(TRAP) + "." + child; };
  static const std::vector<HazardTest> tests = {
      {1, at("q1"), at("b1.chain.hit"), at("b1"), {{50, 80}, {176, 200}}, at("q1"), {{20, 40}}},
      {2, at("q2"), at("c1.ring.hit"), at("c1"), {{70, 80}}, at("q2"), {{25, 40}}},
      {3, at("q3"), at("b2.chain.hit"), at("b2"), {{1, 15}, {104, 140}, {260, 295}}, at("q3"), {{165, 180}}},
      {4, at("q4"), at("c2.ring.hit"), at("c2"), {{5, 10}}, at("q4"), {{35, 40}}},
      {5, at("q5"), at("b3.chain.hit"), at("b3"), {{1, 10}, {70, 75}, {150, 160}}, at("q5"), {{25, 40}}},
      // The second test of step 5: the run clip of step 6, standing ready, against the same chain
      // (with q5's frames, as the trap reads them).
      {5, at("q6"), at("b3.chain.hit"), at("b3"), {{1, 2}, {70, 71}, {150, 151}}, at("q5"), {{25, 40}}},
  };
  return tests;
}

bool hazardDue(const HazardTest& t, int hazardFrame, int runnerFrame) {
  return inSpans(t.hazardFrames, hazardFrame) || inSpans(t.runnerFrames, runnerFrame);
}

std::vector<engine::ViewRow> viewRows() {
  const auto t = [](int k) { return taken(k); };
  // What empties each hot-spot, scene by scene in the art's order; each goes with the item lying there.
  const std::vector<std::pair<int, std::string>> when = {
      {1, t(1)},        {2, t(2)},        {3, t(3)},        {4, t(4)},        {8, t(5)},
      {7, solved(8)},   {5, solved(110)}, {15, t(7)},       {10, solved(14)}, {13, solved(14)},
      {16, solved(17)}, {18, t(8)},       {20, solved(21)}, {22, t(11)},      {25, t(14)},
      {26, hit(14)},    {27, solved(86)}, {14, t(6)},       {11, solved(14)}, {12, solved(14)},
      {17, solved(18)}, {19, t(9)},       {21, t(10)},      {23, t(12)},      {29, t(15)},
      {30, t(16)},      {33, t(19)},      {35, t(20)},      {37, t(22)},      {39, t(24)},
      {41, t(26)},      {32, t(18)},      {34, solved(35)}, {36, t(21)},      {40, t(25)},
      {31, t(17)},      {42, t(27)},      {52, t(31)},      {51, solved(52)}, {53, t(32)},
      {55, t(33)},      {56, t(34)},      {45, solved(46)}, {80, solved(48)}, {46, t(28)},
      {48, t(29)},      {50, t(30)},      {54, solved(55)}, {57, t(35)},      {60, t(38)},
      {61, solved(62)}, {62, t(39)},      {63, t(40)},      {66, t(43)},      {64, t(41)},
      {65, t(42)},      {70, solved(71)}, {72, solved(73)}, {73, t(45)},      {74, t(46)},
      {75, solved(75)}, {24, t(13)},      {49, t(30)}};
  auto rows = engine::sceneRows(11, engine::hidesByCloseUp(when, SCENES, LYING));
  // The ladder's hint until the ladder stands.
  rows[9].hints.push_back({"mcHint_36", "!" + hit(43)});

  engine::CloseUpTable table;
  table.zooms = engine::numbers(1, 80);
  for (int z = 91; z <= 95; ++z) table.zooms.push_back(z);
  table.back = sceneOf;
  table.taken = taken;
  table.lying = LYING;
  for (int z : {7, 10, 11, 12, 13, 16, 20, 27, 34, 45, 51, 54, 68, 72}) table.seen.push_back({z, solved(z)});
  table.addMachines(lockRows(), tapRows());

  // The hints of the drop targets, socket sets and step clips: shown until their part is done.
  std::vector<std::tuple<int, int, std::string>> plain = {
      {5, 1, solved(5)}, {37, 16, solved(31)}, {43, 20, hit(27)}, {70, 31, hit(44)}};
  for (const auto& [z, flag, h, rewards] : PLAYED)
    if (h) plain.push_back({z, h, flag});
  for (const auto& [z, h, flag] : plain)
    table.machines.push_back({z, engine::CloseUpMachine::Kind::Plain, flag, hint(h), "!" + flag});
  auto zooms = engine::closeUpRows(table);
  // The four sights of main2 and main3 make lock 14's clue, in any order.
  for (int z = 10; z <= 13; ++z)
    engine::rowOf(zooms, zoom(z)).sets.push_back({solved(2), engine::allOf(range("puzzlesolved", 10, 13))});
  // zoom51 seen with the mask opened makes lock 52's clue; so does zoom51 seen alone, by the
  // controller, as the row stands where Room 7's pictures were rendered from it.
  engine::rowOf(zooms, zoom(51)).sets.push_back({solved(101), solved(50)});
  // A pad's words on its bar go once the pad has opened: the bar counts nothing more.
  for (const TapRow& t : tapRows()) engine::rowOf(zooms, zoom(t.n)).hideWhen.push_back({"barwords", solved(t.n)});
  rows.insert(rows.end(), zooms.begin(), zooms.end());

  // The clue of item 6 counts as read at its sight.
  for (auto& r : engine::itemRows(10, {{1, solved(91)}})) rows.push_back(std::move(r));
  return rows;
}

namespace {

std::vector<engine::DropRule> dropRules() {
  // The single drops: close-up (0: the scene main10), item, and the step it waits in ("" frame 1).
  const std::tuple<int, int, std::string> drops[] = {
      {9, 5, ""},   {23, 11, ""}, {26, 14, ""}, {37, 21, "s1"}, {37, 20, "s2"}, {43, 27, "s1"},
      {57, 34, ""}, {59, 37, ""}, {61, 38, ""}, {66, 42, ""},   {0, 43, ""},    {70, 44, "s1"},
  };
  std::vector<engine::DropRule> out;
  for (const auto& [z, item, stage] : drops) {
    // A step target waits in its step and plays on from the frame after it ("p1", "p2").
    const bool staged = !stage.empty();
    auto& r = out.emplace_back(heldDrop(z ? zoom(z) : "main10", item, z ? puz(z) : "puz67",
                                        staged ? inPhase(stage) : atFrame(1),
                                        staged ? atLabel(stage == "s2" ? "p2" : "p1") : atFrame(2)));
    // The second item of zoom37 only after the first.
    if (item == 20) r.guard = hit(21);
  }
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  // The socket sets: their flags' stem, close-up (solved under its number), items, and whether each
  // socket takes its own item (in socket order) or any of them.
  const std::tuple<const char*, int, std::vector<int>, bool> sets[] = {
      {"star_hit", 5, {1, 2, 3, 4}, false},       {"iron_hit", 25, {9, 12, 13, 7, 10}, true},
      {"round_hit", 42, {19, 22, 25, 26}, false}, {"steel_hit", 53, {28, 31, 29}, true},
      {"diamond_hit", 58, {35, 32}, true},        {"btn_hit", 65, {39, 40, 41}, false},
  };
  std::vector<engine::SocketTarget> out;
  for (const auto& [stem, z, items, own] : sets) {
    // The star and diamond sets fill a step clip in its first step.
    const bool staged = z == 5 || z == 58;
    out.push_back(socketSet(zoom(z), puz(z), solved(z), stem, items, !own,
                            staged ? inPhase("s1") : atFrame(1), staged ? atLabel("p1") : atFrame(2)));
  }
  return out;
}

// The step clips with a switch: wait for `first`, then the switch `flag`; at "s3" `result` is set
// and, the first time on the close-up, `once` moves the player to `to` after 50 ms.
PuzzleClip& switchClip(engine::LevelSpec& spec, int n, const std::string& first, const std::string& flag,
                       const std::string& result, const std::string& once, const std::string& to, int h) {
  PuzzleClip& p = spec.puzzles[puz(n)];
  p.view = zoom(n);
  p.solved = result;
  p.steps["s1"] = waitUntil(first, "s2");
  // The switch: its child `hit1` is pressed to set `flag` and play the throw from "p2".
  auto press =
      engine::arms::pressStage({.flag = flag, .button = "hit1", .done = "s3", .pressPlaysFrom = "p2"});
  p.steps["s2"] = [h, press](Step& step) {
    step.hideOnView(hint(h));
    press(step);
  };
  p.end = [result, jump = firstTimeTo(once, to)](Step& step) {
    step.api.save().set(result);
    jump(step);
  };
  return p;
}

void addClips(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  // Scene copies show the clips' state and hand out their rewards; wheels and panel buttons work on
  // the close-ups only.
  for (const LockRow& l : lockRows())
    (puzzles[puz(l.n)] = engine::arms::machineClip(l)).machineCloseUpOnly = true;
  for (const TapRow& t : tapRows())
    (puzzles[puz(t.n)] = engine::arms::machineClip(t)).machineCloseUpOnly = true;
  spec.puzzle("puz17").finish.sets = solved(3);
  spec.puzzle("puz80").finish.sets = solved(121);
  for (const auto& [k, flag, h, rewards] : PLAYED)
    putClip(puzzles, puz(k), k, flag, h ? hint(h) : "", rewards);
  spec.puzzle("puz61").finish.sets = solved(61);
  // The ladder: placed on main10 (on its close-up too, by the controller); its end shows the way
  // up once the switch of zoom70 is thrown, its plate (the room it leads to) with it, as a way's
  // face goes with its way.
  putClip(puzzles, puz(67), 67, hit(43), "").end = [](Step& step) {
    setVisible(step.api.timeline().child("mcHint_36"), false);
    step.api.save().set(solved(67));
    const bool up = step.api.save().flag(solved(70));
    for (const char* c : {"main11", "main11_to"}) setVisible(step.clip.child(c), up);
  };

  // The stars' clip: four sockets at "s1", the switch at "s2", thrown at "s3".
  PuzzleClip& stars = switchClip(spec, 5, solved(5), solved(108), solved(110), solved(109), "main1", 1);
  stars.hint = hint(1);
  stars.machineCloseUpOnly = true;
  // zoom37: two drops in turn, then the button.
  putClip(puzzles, puz(37), 37, solved(31), hint(16), {22}).steps = {{"s1", waitUntil(solved(30), "s2")},
                                                                     {"s2", waitUntil(solved(31), "s3")}};
  switchClip(spec, 43, hit(27), solved(41), solved(44), solved(29), "main7", 20);
  switchClip(spec, 70, hit(44), solved(70), solved(71), solved(104), "main10", 31);

  // The exit lock: its end leads to the door on main11, unless the door has started already.
  spec.puzzle("puz75").end = [](Step& step) {
    step.api.save().set(solved(77));
    if (!step.api.save().flag(solved(78))) step.goToFromViewLater(150, "main11");
  };
  // The door: both leaves open on arrival once the exit lock is open. Their ends are the
  // controller's (one completion per play).
  for (int k : {76, 77})
    puzzles[puz(k)] = {.view = zoom(k), .start = [k](Step& step) {
                         if (!step.api.save().flag(solved(77))) return;
                         if (k == 76) step.api.save().set(solved(78));
                         step.clip.playFrom(2);
                       }};

  // The item views: one press opens each clue.
  for (auto [k, flag] : std::initializer_list<std::pair<int, int>>{
           {2, 92}, {4, 94}, {5, 95}, {6, 96}, {7, 97}, {8, 98}, {9, 105}, {10, 106}})
    putClueClip(puzzles, n("cp", k), n("iner", k), solved(flag));
  // The mask's paper and zoom51's panel show lock 52's one code: either sight is its clue (the
  // controller's at zoom51). Asked for both, the lock refused the code the mask had just shown.
  spec.puzzle("cp7").end = [](Step& step) {
    step.api.save().set(solved(50));
    step.api.save().set(solved(101));
  };
  // The lion shows the symbols taken; whole, its clue counts as read at its sight.
  putPiecesClip(puzzles, "lion", "iner3", solved(93), {15, 16, 17}, true);

  // The first-time jumps of the gate of zoom6 and of the drop targets.
  spec.gate(puz(6)).end = firstTimeTo(solved(100), "main1");
  for (const auto& [k, once, to] :
       {std::tuple{9, solved(1), "main2"}, {26, solved(22), "main4"}, {59, solved(102), "main9"}})
    spec.puzzle(puz(k)).end = firstTimeTo(once, to);
}

void addGates(engine::LevelSpec& spec) {
  auto gate = [&spec](int view, int puzzle, const std::string& gateFlag,
                      std::vector<int> rewards) -> GateZoom& {
    GateZoom& g = spec.gates[puz(view)] = gateAt(view, puzzle, gateFlag, GateFlagAt::RewardStart, rewards);
    for (const SkipRow& r : SKIPS)
      if (r.zoom == puzzle) g.solved = r.solved;
    return g;
  };
  gate(6, 91, "puz2_var2", {});
  gate(28, 93, "puz4_var4", {13}).hotSpot = "zoom28";
  gate(47, 93, "puz4_var4", {}).finish.sets = solved(24);
  gate(38, 92, "puz3_var3", {23}).hotSpot = "zoom38";
  gate(69, 95, "puz5_var5", {44}).hotSpot = "zoom69";
  // zoom58: the diamonds at "s1", the gate of zoom94 at "s2" (sending the player there from the
  // close-up while it is unsolved), the star at "s3".
  GateZoom& g = gate(58, 94, "puz1_var1", {37});
  g.testLabel = "s2";
  g.redirect = GateRedirect::Immediately;
  g.releaseAtTest = false;
  g.hotSpot = "zoom58";
  g.steps["s1"] = standUntil(solved(58), "s2");
}

void addSkippables(engine::LevelSpec& spec) {
  for (const SkipRow& s : SKIPS) {
    auto& p = spec.addSkippable(s.k, zoom(s.zoom), puz(s.zoom), s.solved, s.gate, s.video);
    p.clueToggle = true;
    p.hintButton = s.hint;
    p.hintUntilSolved = true;
    p.controls = engine::arms::SkipControls::Always;
    // A solved puzzle entered again shows its solved picture and stays; zoom94 passes on to zoom58.
    p.arrival =
        s.zoom == 94 ? engine::arms::SolvedArrival::PassOn : engine::arms::SolvedArrival::ShowLastFrame;
    // The dials turn at once, with no glide: their solved row stands a second before the gate, or
    // the board seems to vanish on its last turn. The other boards' last moves glide into place.
    p.winDelayMs = s.zoom == 91 ? 1000 : 200;
    if (s.zoom == 91) {
      p.board = boardOf(pz::cycleView, {.seconds = 0, .lockInput = false}, dialStarts91, pz::Frames{1, 1, 1},
                        dialFrames91());
    } else if (s.zoom == 92) {
      p.board = [](engine::LevelApi& api) {
        auto r =
            pz::rig(api, pz::tokenView, pz::quickTapsStyle(), tokenBoard92(), {.keepAfterMove = false});
        r.board->acceptAlso(endB92());
        return r;
      };
    } else if (s.zoom == 93) {
      // Asleep until zoom27 is seen: its controls, the clue toggle and the hint button hidden.
      p.dormantUntil = solved(27);
      p.toggleShownWhileDormant = false;
      p.dormantLayout = ringBoard93().start;
      p.board = boardOf(pz::turnView, {}, ringBoard93);
    } else if (s.zoom == 94) {
      p.board = boardOf(pz::tokenView, pz::quickTapsStyle(), tokenBoard94,
                        pz::TokenBoard::Options{.keepAfterMove = false});
      spec.timedPuzzle = s.k;
    } else {
      // zoom95's blocks slide freely: the controller's.
      spec.movePuzzle = s.k;
    }
  }
}

}  // namespace

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec{.options = {.level = LEVEL, .slotCount = SLOT_COUNT}};
  spec.strip.captions = strInventoryObject();
  // The strip names what a player holds in words they read: the record's own spelling of the
  // ladder ("Lader") stays in the record, the held ladder reads as one.
  spec.strip.captions[LADDER] = "Ladder";
  for (const auto& [item, name] : heldNames()) spec.strip.captions[size_t(item)] = name;
  spec.drops = dropRules();
  spec.sockets = socketTargets();
  spec.examine = {{6, "iner1", ""},  {8, "iner2", ""},  {15, "iner3", ""}, {16, "iner3", ""},
                  {17, "iner3", ""}, {18, "iner4", ""}, {23, "iner5", ""}, {24, "iner6", ""},
                  {30, "iner7", ""}, {33, "iner8", ""}, {45, "iner9", ""}, {46, "iner10", ""}};
  // Item 38 goes for good once the ladder is taken (it is always used on zoom61 before).
  spec.reconsume = {{taken(43), 38}};
  spec.reconsumeOnClose = true;
  spec.rewardKey = taken;
  spec.nav.lastScene = 11;
  auto& row = spec.challenge.emplace(engine::challengeRow(LEVEL).value());
  row.timedSolved = solved(88);
  row.moveSolved = solved(90);
  row.paysAfterLoss = true;
  row.languageBeforeGate = true;
  row.offerUnlocksInput = true;
  row.timedNoRewardMs = 200;
  row.moveNoRewardMs = 200;

  spec.views = viewRows();
  addGates(spec);
  addClips(spec);
  addSkippables(spec);
  // Lives never run out; the skip from the third failure only leaves for main5 and marks nothing,
  // and nothing marks a crossing: every arrival arms the trap again.
  auto& trap = spec.traps.emplace_back(tryButtonTrap("main4", TRAP, 3, "drowntxt"));
  trap.panel = std::string(TRAP) + ".txt1";
  return spec;
}

}  // namespace levels::level22
