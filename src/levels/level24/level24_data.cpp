#include "levels/level24/level24_data.h"

#include <map>
#include <tuple>
#include <utility>

#include "engine/challenge/challenge_row.h"
#include "levels/kit_boards.h"
#include "levels/kit_drops.h"
#include "levels/kit_story.h"
#include "levels/level_kit.h"

namespace levels::level24 {

namespace {

// The boards zoom91..zoom95 are solved under puzzlesolved82, 84, .. 90.
std::string boardSolved(int z) {
  return solved(82 + 2 * (z - 91));
}

pz::DirectionBoard::Options mazeOptions92() {
  // The selected cell number survives a press on an empty cell and a reset.
  return {.keepSelection = true};
}

const std::vector<LockRow>& lockRows() {
  static const std::vector<LockRow> rows = {
      lockAt(4, {4, 2, 5, 3}, solved(63), 1, {4}),         lockAt(7, {4, 5, 2}, solved(6), 3, {3}),
      lockAt(9, {4, 3, 1, 2}, solved(8), 4, {6}),          lockAt(14, {3, 5, 2, 4}, solved(94), 6, {8}, {24}),
      lockAt(17, {3, 2, 4, 5}, solved(97), 8, {10}),       lockAt(24, {5, 3, 2, 4, 6}, solved(18), 9, {11}),
      lockAt(25, {5, 6, 2, 3, 4}, solved(19), 10, {12}),   lockAt(29, {1, 3, 4, 5}, solved(16), 11, {15}),
      lockAt(30, {2, 3, 5, 6, 4}, solved(39), 12, {16}),   lockAt(34, {4, 2, 3}, solved(55), 14, {22}),
      lockAt(35, {2, 5, 3, 4}, solved(92), 15, {23}, {7}), lockAt(54, {2, 3, 5, 4}, solved(52), 22, {31}),
      lockAt(69, {6, 5, 4, 3, 2}, solved(68), 0, {43}),
  };
  return rows;
}

const std::vector<TapRow>& tapRows() {
  static const std::vector<TapRow> rows = {
      tapsAt(15, 2, "q1q2q1q1", solved(93), 10, 7, {9}, {19}),
      tapsAt(31, 8, "q1q4q8", solved(96), 10, 13, {19}, {38}),
      tapsAt(51, 4, "q2q4q1q3", solved(95), 10, 20, {29}, {33}),
      tapsAt(62, 4, "q1q1q1q2q2q3q3q3q3q4", "", 8, 0, {39}),
  };
  return rows;
}

// The close-ups of each scene, by scene number.
const std::map<int, std::vector<int>> SCENES = {
    {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 61, 91}},
    {2, {12, 14, 15, 17, 18, 19, 20, 24, 25, 26, 27, 76}},
    {3, {21, 28, 29, 30, 31, 32, 33, 34, 42, 75, 92}},
    {4, {13, 16, 22, 23, 35, 36, 37, 39, 40, 41, 43, 63, 93}},
    {5, {73}},
    {6, {38, 44, 45, 46, 47, 48, 49, 50, 60, 74, 94}},
    {7, {51, 52, 53, 54, 55, 56, 57, 58, 59, 95}},
    {9, {62, 64, 71}},
    {10, {65, 66, 67, 68, 69, 70, 72}},
};

// The close-ups where an item lies: {zoom, item}.
const std::vector<std::pair<int, int>> LYING = {
    {1, 1},   {2, 2},   {3, 3},   {12, 7},  {32, 20}, {33, 21}, {42, 17}, {43, 18}, {44, 25}, {45, 26},
    {46, 27}, {49, 28}, {53, 30}, {55, 32}, {59, 35}, {65, 40}, {66, 41}, {67, 42}, {73, 46}};

}  // namespace

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<engine::CaptionGroup> groups = {
      {{1, 2, 3, 4}, "Stick"},
      {{5}, "Crowbar"},
      {{6, 33, 38}, "Cluepaper"},
      {{7}, "Skull"},
      {{8, 23, 36}, "Tusk"},
      {{9}, "Diamond "},
      {{10, 20, 21}, "Diamond"},
      {{11, 12}, "Ball"},
      {{13}, "Key"},
      {{14, 37, 39}, "Sword"},
      {{15, 16, 17, 18}, "Cowryshell"},
      {{19}, "Palm Script"},
      {{22}, "Cross"},
      {{24}, "Book"},
      {{25, 26, 27, 28}, "Stone"},
      {{29, 34, 35}, "Statue"},
      {{30}, "Symbol"},
      {{31, 32}, "Toy"},
      {{40}, "Lever"},
      // The keepsakes are handed out but no place takes them: held, they say so, or a player
      // tries them on every hollow of the crypt.
      {{41, 42, 43, 44, 46}, KEEPSAKE},
  };
  static const auto captions = engine::captionsByGroup(ITEM_COUNT, groups);
  return captions;
}

std::string sceneOf(const std::string& closeUp) {
  return engine::sceneOf(SCENES, closeUp);
}

// ---------------------------------------------------------------- locks and panels

engine::arms::CodeLock stagedLock10() {
  // Opened, the clip plays back from its sockets' stage, which passes it on twice.
  auto lock = engine::arms::codeLock(solved(11), {5, 3, 2, 4}, solved(91));
  lock.curLabel = "s1";
  return lock;
}

const std::vector<int>& endingCueFrames() {
  static const std::vector<int> frames = {66,   136,  503,  787,  940,  1329, 1728, 2007, 2332, 2732,
                                          2902, 3312, 3374, 3663, 3878, 4189, 4450, 4859, 5456, 6004};
  return frames;
}

// ---------------------------------------------------------------- view rows

std::vector<engine::ViewRow> viewRows() {
  using engine::allOf;
  // Each close-up's hot-spot goes once emptied, with the item lying in it; zoom37 holds two.
  const std::string both37 = allOf({taken(38), taken(39)});
  const std::vector<std::pair<int, std::string>> gone = {
      {1, taken(1)},    {2, taken(2)},   {7, taken(3)},    {4, taken(4)},    {9, taken(6)},
      {6, solved(7)},   {8, solved(9)},  {10, solved(1)},  {61, solved(4)},  {12, taken(7)},
      {14, taken(8)},   {15, taken(9)},  {17, taken(10)},  {24, taken(11)},  {25, taken(12)},
      {20, solved(17)}, {26, taken(13)}, {18, solved(24)}, {19, solved(25)}, {21, solved(17)},
      {29, taken(15)},  {30, taken(16)}, {32, taken(20)},  {33, taken(21)},  {34, taken(22)},
      {42, taken(17)},  {31, taken(19)}, {22, solved(17)}, {23, solved(17)}, {35, taken(23)},
      {43, taken(18)},  {13, taken(36)}, {37, both37},     {41, solved(34)}, {16, solved(29)},
      {39, solved(30)}, {40, taken(37)}, {44, taken(25)},  {45, taken(26)},  {46, taken(27)},
      {49, taken(28)},  {51, taken(29)}, {53, taken(30)},  {54, taken(31)},  {55, taken(32)},
      {56, taken(33)},  {59, taken(35)}, {52, solved(54)}, {62, taken(39)},  {65, taken(40)},
      {66, taken(41)},  {67, taken(42)}, {69, taken(43)},  {68, solved(69)}};
  auto hides = engine::hidesByCloseUp(gone, SCENES, LYING);
  // The way on shows once main2 has been reached by the open way or the door.
  hides[1].push_back(hide("main2", "!" + solved(2) + "&!" + solved(3)));
  hides[6].push_back(hide("door", solved(61)));
  // The ways back into main5 and main7, and on from main5, show once that way has been gone the
  // first time (the drop of zoom27, the trap, the stone of zoom50), so each room can be left the way
  // it was entered.
  hides[2].push_back(hide("main5", "!" + solved(27)));
  hides[5].push_back(hide("main6", "!" + solved(100)));
  hides[6].push_back(hide("main7", "!" + solved(50)));
  // The items of zoom3 and zoom73 lie on their scenes too; their close-ups stay, the items go.
  hides[1].push_back(hide("obj3", taken(3)));
  hides[5].push_back(hide("obj46", taken(46)));
  auto rows = engine::sceneRows(10, hides);
  // main6: the Lever's hint while it is held and not yet placed.
  rows[5].hints.push_back({hint(31), taken(40) + "&!i40_hit"});

  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 76);
  for (int z = 91; z <= 95; ++z) t.zooms.push_back(z);
  t.back = sceneOf;
  t.taken = taken;
  t.lying = LYING;
  for (auto [z, flag] : std::initializer_list<std::pair<int, int>>{
           {8, 8}, {16, 16}, {20, 20}, {21, 21}, {22, 22}, {23, 23}, {39, 39}, {61, 63}, {76, 96}, {68, 68}})
    t.seen.push_back({z, solved(flag)});
  t.addMachines(lockRows(), tapRows());
  auto zooms = engine::closeUpRows(t);
  auto row = [&zooms](int z) -> engine::ViewRow& { return engine::rowOf(zooms, zoom(z)); };
  // The four clue views of lock 17: the last one seen completes the clue.
  const std::string four = allOf({solved(20), solved(21), solved(22), solved(23)});
  for (int z : {20, 21, 22, 23}) row(z).sets.push_back({solved(97), four});
  // Hints of the clips that are no lock or panel.
  const std::vector<std::tuple<int, int, std::string>> hints = {
      {6, 2, "!i5_hit"},          {10, 5, "!" + solved(11) + "&" + solved(91)},
      {18, 29, "!" + solved(24)}, {19, 30, "!" + solved(25)},
      {37, 16, "!" + solved(37)}, {40, 28, "!" + solved(40)},
      {41, 17, "!" + solved(41)}, {48, 18, "!i40_hit"},
      {50, 19, "!i28_hit"},       {52, 21, "!i30_hit"}};
  for (const auto& [z, h, when] : hints) row(z).hints.push_back({hint(h), when});
  row(10).frames.push_back({"lock1", solved(11), atFrame(2), atFrame(1)});
  // The still sockets of zoom64 and zoom70 follow the statues and the cowry shells.
  for (int k = 1; k <= 3; ++k) engine::showWhile(row(64), n("puz64.i", k), n("buff_hit", k));
  for (int k = 1; k <= 4; ++k) engine::showWhile(row(70), n("puz70.i", k), n("goldround_hit", k));
  rows.insert(rows.end(), zooms.begin(), zooms.end());

  auto items = engine::itemRows(6);
  items[1].hints.push_back({hint(27), "!" + solved(98)});
  rows.insert(rows.end(), items.begin(), items.end());
  return rows;
}

pz::StepLayout mazeBoard92() {
  pz::StepLayout l;
  // The maze's passages, each joining a cell to its right-hand neighbour or to the cell below.
  static const int across[] = {1,  7,  10, 11, 12, 13, 14, 15, 20, 21, 22, 25, 26, 29,
                               31, 37, 38, 39, 43, 46, 47, 49, 51, 52, 53, 54, 55, 58};
  static const int down[] = {2, 7, 11, 19, 20, 22, 23, 25, 27, 32, 33, 35, 36, 38, 41, 48, 49, 50, 51, 56};
  l.steps.assign(64, std::vector<int>(4, 0));
  for (int c : across) {
    l.steps[size_t(c - 1)][1] = c + 1;
    l.steps[size_t(c)][3] = c;
  }
  for (int c : down) {
    l.steps[size_t(c - 1)][2] = c + 8;
    l.steps[size_t(c + 7)][0] = c;
  }
  l.emptyFrame = 5;
  // {cell, block}: the corners at the start, the centre square at the end. Only the centre is
  // compared; with four blocks every other cell is then empty.
  using Put = std::pair<int, int>;
  l.start.assign(64, 5);
  for (auto [cell, block] : {Put{1, 2}, Put{8, 1}, Put{57, 4}, Put{64, 3}}) l.start[size_t(cell - 1)] = block;
  l.goal.assign(64, 5);
  for (auto [cell, block] : {Put{28, 1}, Put{29, 4}, Put{36, 3}, Put{37, 2}})
    l.goal[size_t(cell - 1)] = block;
  return l;
}

pz::DirectionBoard makeMazeBoard92() {
  auto l = mazeBoard92();
  return pz::DirectionBoard(l.start, l.goal, l.steps, l.emptyFrame, mazeOptions92());
}

pz::RotationGroups makeSectorRing91() {
  // n1..n4 turn nothing, so groups 1 to 4 are empty and the ring is group 5.
  std::vector<std::vector<int>> groups(5);
  groups.back() = engine::numbers(1, 12);
  pz::RotationGroups b({2, 6, 4, 2, 5, 1, 7, 5, 3, 2, 8, 4}, {1, 5, 2, 5, 3, 7, 2, 6, 4, 8, 4, 2}, groups);
  b.allowExchanges();
  b.keepPickOnTurn();
  return b;
}

const std::vector<std::vector<int>>& sectors91() {
  static const std::vector<std::vector<int>> sectors = {{11, 12, 1}, {2, 3, 4}, {5, 6, 7}, {8, 9, 10}};
  return sectors;
}

pz::GroupLayout turnBoard93() {
  return {{1, 2, 3, 3, 4, 2, 4, 3, 1, 2, 1, 4},
          {1, 1, 1, 4, 4, 4, 3, 3, 3, 2, 2, 2},
          {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {3, 6, 9, 12}, {2, 5, 8, 11}, {1, 4, 7, 10}}};
}

pz::GroupLayout ringBoard94() {
  return {{1, 23, 4, 6, 14, 21, 20, 13, 17, 9, 15, 3, 8, 11, 12, 7, 2, 5, 18, 19, 22, 24, 16, 10},
          {2, 3, 5, 4, 6, 8, 1, 7, 17, 23, 18, 19, 21, 20, 22, 24, 13, 12, 14, 16, 9, 15, 10, 11},
          {{1, 2, 3, 4, 5, 6, 7, 8},
           {9, 10, 11, 12, 13, 14, 15, 16},
           {17, 18, 19, 20, 21, 22, 23, 24},
           {6, 18},
           {4, 16},
           {15, 19}}};
}

namespace {

std::vector<engine::DropRule> dropRules() {
  std::vector<engine::DropRule> out;
  // {view, item, flag, target, frame played from, lent}: the Crowbar and the Cross are lent, for they
  // serve twice: each use hides them and its end shows them again.
  const std::tuple<const char*, int, std::string, std::string, int, bool> singles[] = {
      {"zoom6", 5, "i5_hit", puz(6), 2, true},      {"iner2", 5, solved(98), "cp2", 2, true},
      {"zoom18", 22, "i22a_hit", puz(18), 2, true}, {"zoom19", 22, "i22b_hit", puz(19), 2, true},
      {"zoom27", 13, "i13_hit", puz(27), 1, false}, {"zoom50", 28, "i28_hit", puz(50), 1, false},
      {"zoom52", 30, "i30_hit", puz(52), 1, false}, {"main6", 40, "i40_hit", puz(48), 1, false}};
  for (const auto& [view, item, flag, target, from, lend] : singles) {
    auto& r = out.emplace_back(engine::dropRule(view, {item}, flag, target, atFrame(1), atFrame(from)));
    r.lockInput = true;
    r.lend = lend;
  }
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  // Any of a set's items fills its lowest empty socket, unless each has its own.
  auto target = [&out](int z, const std::vector<int>& items, const std::string& flag, bool staged,
                       bool anyOrder = true) {
    out.push_back(socketSet(zoom(z), puz(z), solved(z), flag, items, anyOrder,
                            staged ? engine::inPhase("s1") : atFrame(1),
                            staged ? atLabel("s1") : atFrame(1)));
  };
  target(10, {1, 2, 3, 4}, "star_hit", true);
  target(13, {15, 16, 17, 18}, "goldround_hit", false);
  target(26, {11, 12}, "coin_hit", false);
  target(37, {8, 23, 36}, "iron_hit", false);
  target(40, {9, 10, 20, 21}, "diamond_hit", false);
  target(41, {14, 37, 39}, "s_hit", false);
  target(47, {25, 26, 27}, "yellobtn_hit", true);
  target(58, {29, 34, 35}, "buff_hit", false);
  // The toys each have their own socket.
  target(56, {31, 32}, "btn_hit", false, false);
  return out;
}

std::vector<engine::ExamineItem> examineItems() {
  return {{6, "iner1", "main1"},  {7, "iner2", "main2"},  {19, "iner3", "main3"},
          {24, "iner4", "main4"}, {33, "iner5", "main7"}, {38, "iner6", "main4"}};
}

void addClips(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  // The clips that are no lock or panel: their solved flag, hint and rewards.
  auto row = [&puzzles](int k, const std::string& flag, const std::string& h,
                        std::vector<int> rewards) -> PuzzleClip& {
    return puzzles[puz(k)] = engine::arms::puzzleClip(zoom(k), flag, h, std::move(rewards));
  };
  engine::arms::putMachineClips(puzzles, puz, lockRows(), tapRows());
  // The sockets: done by their completion flag, their reward at the end.
  for (auto [k, h, rewards] : std::initializer_list<std::tuple<int, int, std::vector<int>>>{
           {13, 0, {36}}, {26, 0, {13}}, {37, 16, {38, 39}}, {40, 28, {37}}, {41, 17, {}}, {56, 0, {33}}})
    row(k, solved(k), h ? hint(h) : "", rewards);
  puzzles[puz(41)].finish.sets = solved(55);
  // The single targets.
  row(6, "i5_hit", hint(2), {}).finish.sets = solved(6);
  // The Cross laid on zoom18 or zoom19 shows a cabinet's code: its end gives that lock its clue.
  for (int k : {18, 19}) row(k, "", hint(k == 18 ? 29 : 30), {}).finish.sets = solved(k);
  row(27, "i13_hit", "", {}).end = firstTimeTo(solved(27), "main5", 50);
  row(50, "i28_hit", hint(19), {}).end = firstTimeTo(solved(50), "main7", 50);
  row(52, "i30_hit", hint(21), {}).finish.sets = solved(52);
  row(48, "i40_hit", hint(18), {}).finish.sets = solved(61);
  // The door of zoom11 opens once the way out of main1 is open.
  row(11, solved(1), "", {}).end = firstTimeTo(solved(3), "main2", 50);
  // Views that open once another flag is set, and views that never open.
  // main6's tablet (74) would open with puzzle 46's flag, which no step of this level sets.
  for (auto [k, flag] : std::initializer_list<std::pair<int, int>>{{75, 97}, {72, 88}, {74, 46}})
    row(k, solved(flag), "", {});
  // The tablets of zoom74 and zoom75 stand on their close-ups only: main6 and main3 bind none.
  for (int k : {74, 75}) spec.puzzle(puz(k)).noSceneCopy = true;
  // The niche behind main6's door plays open once the door is.
  PuzzleClip& niche = row(60, solved(60), "", {});
  niche.start = [](Step& step) {
    if (!step.api.save().flag(solved(61))) return;
    step.api.enablefalse();
    step.clip.playFrom(2);
  };
  niche.finish.sets = solved(60);
  // The statues end the play on every arrival once they are in.
  PuzzleClip& statues = row(58, solved(58), "", {});
  statues.end = [](Step& step) { endPlayLater(step.api, 50, "main8"); };
  // The way out of main1: four sticks, a lock, the open way.
  PuzzleClip& way = row(10, "", hint(5), {});
  way.steps["s1"] = standUntil(solved(10), "s2");
  // "s3" is the clip's last frame: the Cluepaper goes, and the first time the way leads to main2.
  way.end = [](Step& step) {
    step.api.save().set(solved(1));
    firstTimeTo(solved(2), "main2", 100)(step);
  };
  way.finish.useUp = {6};
  // The item views' clue papers open with one press.
  for (auto [k, flag] :
       std::initializer_list<std::pair<int, int>>{{1, 91}, {3, 93}, {4, 94}, {5, 95}, {6, 96}})
    puzzles[n("cp", k)] = {.view = n("iner", k), .solved = solved(flag), .clickOpen = solved(flag)};
  // The Skull opens to the Crowbar.
  puzzles["cp2"] = {.view = "iner2", .solved = solved(98), .hint = hint(27), .finish = {.sets = solved(92)}};
}

void addGates(engine::LevelSpec& spec) {
  // Gate close-up, its board, the gate flag's number and the reward.
  struct Row {
    int z, board, gate, item;
  };
  static const Row rows[] = {
      {5, 91, 2, 5}, {28, 92, 3, 14}, {36, 93, 4, 24}, {63, 93, 4, 44}, {57, 95, 5, 34}};
  for (const Row& r : rows)
    spec.gates[puz(r.z)] = {.view = zoom(r.z),
                            .puzzle = zoom(r.board),
                            .solved = boardSolved(r.board),
                            .gate = n("puz", r.gate, n("_var", r.gate)),
                            // The opening plays with input on: the player may leave or look on meanwhile.
                            .lockDuringReward = false,
                            .opened = "",
                            .redirect = GateRedirect::Never,
                            .rewards = {r.item},
                            .hotSpot = zoom(r.z)};
  // zoom47: three stones, then the gate of zoom94 at "s2", then the Lever at "s3".
  GateZoom& g = spec.gates[puz(47)] = {
      .view = "zoom47", .puzzle = "zoom94", .solved = boardSolved(94), .gate = "puz1_var1"};
  g.opened = "";
  g.testLabel = "s2";
  g.redirect = GateRedirect::AfterDelay;
  g.redirectDelayMs = 40;
  g.rewardLabel = "s2";
  g.rewards = {40};
  g.hotSpot = "zoom47";
  g.steps["s1"] = standUntil(solved(47), "s2");
}

void addSkippables(engine::LevelSpec& spec) {
  struct Row {
    int k, z, video, hintNo, winMs;
    const char* gate;
  };
  static const Row rows[] = {{1, 94, 4, 26, 10, "zoom47"},
                             {2, 91, 1, 23, 300, "zoom5"},
                             {3, 92, 2, 24, 300, "zoom28"},
                             {4, 93, 3, 25, 300, "zoom36"},
                             {5, 95, 5, 0, 10, "zoom57"}};
  for (const Row& r : rows) {
    auto& p = spec.addSkippable(r.k, zoom(r.z), puz(r.z), boardSolved(r.z), r.gate, r.video);
    p.clueToggle = true;
    if (r.hintNo) p.hintButton = hint(r.hintNo);
    // Skip, reset and video stay on a solved board; its hint button goes with the solve.
    p.hintUntilSolved = true;
    p.controls = engine::arms::SkipControls::Always;
    p.arrival = engine::arms::SolvedArrival::ShowLastFrame;
    p.winDelayMs = r.winMs;
    pz::BoardStyle s;
    // The boards move at once but the turn board 93; the ring and the maze glow where picked.
    if (r.z != 93) s.seconds = 0;
    if (r.z == 91 || r.z == 92) s.selectGlow = pz::glowOf(0x66CCFF, 1, 20, 2);
    if (r.z == 91) {
      // The ring's places answer the level's own presses, once their sector is open.
      s.event = "press";
      s.cellsArmed = false;
      p.board = boardOf(pz::turnView, s, makeSectorRing91);
    }
    if (r.z == 92) p.board = boardOf(pz::directionView, s, mazeBoard92, mazeOptions92());
    // Each turn of board 93 slides its line for 0.5 s under the input lock; every finished turn is
    // a move of the challenge.
    if (r.z == 93) p.board = boardOf(pz::turnView, s, turnBoard93);
    if (r.z == 94) p.board = boardOf(pz::turnView, s, ringBoard94);
  }
  spec.timedPuzzle = 2;
  spec.movePuzzle = 4;
}

}  // namespace

engine::LevelSpec levelSpec() {
  // Items 41 to 44 and 46 are given by pick-ups but used by no drop rule and removed by no end
  // script: they stay in the strip to the end, as made.
  engine::LevelSpec spec{.options = {.level = LEVEL, .slotCount = SLOT_COUNT, .keptItems = {41, 42, 43, 44, 46}},
                         .strip = {.captions = strInventoryObject()},
                         .drops = dropRules(),
                         .sockets = socketTargets(),
                         .examine = examineItems(),
                         .nav = {.lastScene = 10},
                         .challenge = engine::challengeRow(LEVEL),
                         .views = viewRows(),
                         .rewardKey = taken,
                         .traps = {{.view = "main5",
                                    .startLives = 5,
                                    .failures = "gtrapcount",
                                    .panel = "texter",
                                    .tryButton = "try_btn",
                                    .translated = {"trapouttxt", "Rlife", "try_btn"}}},
                         .language = {{"main8", {"promoskip"}}}};
  auto& ch = *spec.challenge;
  ch.timedSolved = solved(82);
  ch.moveSolved = solved(86);
  ch.languageBeforeGate = true;
  ch.moveNoRewardMs = 300;
  addClips(spec);
  addGates(spec);
  addSkippables(spec);

  spec.stories.push_back({.label = "main8",
                          .story = {.clip = "promo",
                                    .seen = solved(101),
                                    .voiceClip = "mc",
                                    .cues = subtitleCues(endingCueFrames(), "txt"),
                                    .endDelayMs = 0},
                          .language = true});
  return spec;
}

}  // namespace levels::level24
