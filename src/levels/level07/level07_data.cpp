#include "levels/level07/level07_data.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/arms/machine_rows.h"
#include "engine/arms/press_stage.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level_kit.h"

namespace levels::level07 {

namespace {

constexpr int SLOT_COUNT = 37;
constexpr int LAST_SCENE = 12;
constexpr int WOOD_PIECE = 4;
constexpr int BOX_DIAMOND = 39;
constexpr int PLAIN_63 = 3;
// zoom50 to zoom53 all seen: the clue of the zoom54 lock.
constexpr const char* FOUR_SEEN = "puzzlesolved37&puzzlesolved38&puzzlesolved39&puzzlesolved40";

std::vector<engine::DropRule> dropRules() {
  // View, item, flag, target: each target waits at "a1" and plays on from there.
  static const std::vector<std::tuple<const char*, int, const char*, const char*>> rows = {
      {"zoom8", 5, "i5_hit", "puz8"},     {"zoom15", 10, "i10_hit", "puz15"},
      {"zoom18", 11, "i11_hit", "puz18"}, {"zoom19", 13, "i13_hit", "puz19"},
      {"zoom22", 16, "i16_hit", "puz22"}, {"zoom23", 17, "i17_hit", "puz23"},
      {"zoom36", 25, "i25_hit", "puz36"}, {"zoom44", 32, "i32_hit", "puz44"},
      {"zoom47", 33, "i33_hit", "puz47"}, {"zoom58", 9, "i9_hit", "puz58"},
      {"iner2", 27, "i27_hit", "box"},
  };
  std::vector<engine::DropRule> out;
  for (const auto& [view, item, flag, target] : rows)
    out.push_back(engine::objecthitRule(view, item, flag, target, "a1", "a1"));
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  struct Set {
    int z;
    const char* prefix;
    std::vector<int> items;
    const char* solved;
    int delayMs;
    const char* scene;
    bool ownSockets;  // each item has its own socket
  };
  static const std::vector<Set> sets = {
      {6, "symbol_hit", {1, 2, 3}, "puzzlesolved6", 200, "main1", false},
      {13, "insect_hit", {7, 6, 8}, "puzzlesolved76", 200, "main1", true},
      {20, "yellow_hit", {40, 14}, "puzzlesolved16", 300, "main4", false},
      {21, "circle_hit", {15, 12}, "puzzlesolved17", 300, "main4", false},
      {24, "stick_hit", {19, 22, 23}, "puzzlesolved19", 240, "main5", false},
      {30, "diamond_hit", {20, 21, 24, 26, 39}, "puzzlesolved23", 300, "main5", false},
      {45, "coin_hit", {28, 29, 30}, "puzzlesolved79", 450, "main7", false},
      {56, "obj_hit", {34, 35, 36, 37}, "puzzlesolved56", 560, "main8", false},
  };
  std::vector<engine::SocketTarget> out;
  for (const Set& s : sets) {
    engine::SocketTarget t;
    t.view = zoom(s.z);
    t.target = levels::puz(s.z);
    t.items = s.items;
    for (size_t k = 0; k < s.items.size(); ++k) {
      std::vector<int> own;
      if (s.ownSockets) own = {s.items[k]};
      t.sockets.push_back({own, levels::n(s.prefix, int(k) + 1), levels::n("i", int(k) + 1)});
    }
    t.copies = {{s.scene, t.target}};
    t.solvedFlag = s.solved;
    t.delayMs = s.delayMs;
    t.lockInput = true;
    // The insects do not play their clip: the player is taken to puzzle 62 (the controller's effect).
    if (s.z == 13) t.playFrom = {};
    out.push_back(std::move(t));
  }
  return out;
}

// The drop-fed clips and socket sets: clip number, the flag that shows their last frame, hint,
// rewards.
struct EndRow {
  int n;
  const char* solved;
  const char* hint;
  std::vector<int> rewards;
};

const std::vector<EndRow>& endRows() {
  static const std::vector<EndRow> rows = {
      // Drop-fed clips.
      {8, "i5_hit", "mcHint_05", {}},
      {15, "i10_hit", "mcHint_10", {11}},
      {18, "i11_hit", "mcHint_12", {13}},
      {19, "i13_hit", "mcHint_13", {14, 40}},
      {23, "i17_hit", "mcHint_17", {}},
      {44, "i32_hit", "mcHint_28", {31}},
      {47, "i33_hit", "mcHint_31", {}},
      {58, "i9_hit", "", {}},
      // Socket sets.
      {6, "puzzlesolved6", "mcHint_03", {4}},
      {20, "puzzlesolved16", "mcHint_14", {15}},
      {21, "puzzlesolved17", "mcHint_15", {16}},
      {24, "puzzlesolved19", "mcHint_18", {18}},
      {30, "puzzlesolved23", "mcHint_21", {}},
      {45, "puzzlesolved79", "mcHint_29", {32}},
      {56, "puzzlesolved56", "mcHint_34", {}},
  };
  return rows;
}

engine::puzzles::BoardStyle boardStyle(int puzzle) {
  engine::puzzles::BoardStyle s;
  switch (puzzle) {
    case 61:  // instant steps; the picked piece glows while it stays picked
      s.seconds = 0;
      s.lockInput = false;
      s.selectGlow = engine::puzzles::glowOf(0x66CCFF, 1, 20, 2);
      break;
    case 62:  // instant steps, steered by the arrows alone
      s.seconds = 0;
      s.cellsArmed = false;
      s.lockInput = false;
      s.event = "press";
      break;
    case 63:  // half-second turns, input off meanwhile
      s.seconds = 0.5;
      s.cellsArmed = false;
      s.refusedSign = "refused";  // a turn its rule refuses says why
      break;
    case 64:  // 200 ms, then a half-second exchange; the test 200 ms after it. Its long way is
              // played by quick taps, so a press while a token glides is kept, not dropped.
      s = engine::puzzles::quickTapsStyle();
      s.seconds = 0.5;
      s.glowAllMoving = true;
      break;
    default:
      break;
  }
  return s;
}

}  // namespace

const char* const FROG_STRS = "stone3stone2stone5stone1stone4stone6stone9stone8stone10";

std::string backOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> scenes = {
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 58, 61, 62, 66}},
      {4, {15, 16, 17, 18, 19, 20, 21, 22, 23, 63}},
      {5, {24, 25, 26, 27, 28, 29, 30, 57}},
      {6, {31, 32, 33, 34, 35, 36, 37, 38, 65}},
      {7, {39, 40, 41, 42, 43, 44, 45, 46, 47}},
      {8, {48, 49, 50, 51, 52, 53, 54, 55, 56, 64}},
  };
  return closeUp == "zoom67" ? "iner3" : engine::sceneOf(scenes, closeUp);
}

const std::vector<LockRow>& lockRows() {
  auto lock = [](int n, const char* solved, std::vector<int> answer, const char* clue, const char* hint,
                 int reward, std::vector<int> useUp = {}) {
    return LockRow{n, engine::arms::codeLock(solved, std::move(answer), clue), {reward}, hint, "", useUp};
  };
  static const std::vector<LockRow> rows = {
      lock(5, "puzzlesolved5", {3, 2, 4, 5}, "puzzlesolved4", "mcHint_02", 3),
      lock(9, "puzzlesolved9", {8, 2, 6, 4}, "i5_hit", "mcHint_06", 6),
      lock(12, "puzzlesolved12", {3, 5, 7, 6, 4}, "puzzlesolved11", "mcHint_08", 8),
      lock(26, "puzzlesolved20", {2, 4, 3, 5}, "puzzlesolved24", "mcHint_19", 20),
      lock(28, "puzzlesolved22", {9, 5, 7, 8}, "puzzlesolved26", "mcHint_20", 21),
      lock(33, "puzzlesolved25", {5, 3, 2, 4}, "puzzlesolved21", "mcHint_22", 24),
      lock(35, "puzzlesolved27", {4, 3, 5, 2}, "puzzlesolved77", "mcHint_23", 25),
      lock(39, "puzzlesolved30", {2, 3, 4, 5}, "puzzlesolved29", "mcHint_25", 28),
      lock(43, "puzzlesolved34", {4, 6, 5, 3}, "puzzlesolved33", "mcHint_27", 30),
      lock(46, "puzzlesolved36", {4, 5, 2, 3, 5, 4, 2, 3}, "puzzlesolved37", "mcHint_30", 33, {CLUE_PAPER}),
      lock(54, "puzzlesolved42", {10, 8, 6, 4}, "puzzlesolved41", "mcHint_32", 36, {CLUE_PAPER}),
  };
  return rows;
}

const std::vector<TapRow>& tapRows() {
  auto tap = [](int n, int buttons, const char* answer, const char* clue, const char* solved,
                const char* hint, int reward, std::vector<int> useUp = {}) {
    return TapRow{n, engine::arms::tapPanel(buttons, answer, clue, solved, 5), {reward}, hint, "", useUp};
  };
  static const std::vector<TapRow> rows = [&] {
    std::vector<TapRow> r = {
        tap(2, 8, "q1q2q3q4q5q6q7", "puzzlesolved1", "puzzlesolved2", "mcHint_01", 1),
        tap(7, 4, "q4q1q2q4q2q3q3", "puzzlesolved7", "puzzlesolved8", "mcHint_04", 5, {WOOD_PIECE}),
        tap(17, 4, "q1q3q4q2q3q1", "puzzlesolved14", "puzzlesolved15", "mcHint_11", 12),
        tap(41, 9, "q1q2q3q4q5q6q7q8q9", "puzzlesolved31", "puzzlesolved32", "mcHint_26", 29),
    };
    // zoom41's three lamps light after the 3rd, 6th and 9th right press; it has no progress clip.
    auto& lamps = r.back().seq;
    lamps.progress.clear();
    lamps.lamps = {"b1", "b2", "b3"};
    lamps.lampAt = {3, 6, 9};
    return r;
  }();
  return rows;
}

const std::vector<SkipRow>& skipRows() {
  static const std::vector<SkipRow> rows = {
      {1, 61, "zoom10", 1, true}, {2, 62, "zoom13", 2}, {3, 63, "zoom22", 3},
      {4, 64, "zoom55", 4, true},   {5, 65, "zoom46", 0, true},
  };
  return rows;
}

std::vector<engine::ViewRow> viewRows() {
  static const engine::SceneHides hides = {
      {1,
       {hide("zoom1", "puzzlesolved2"), hide("zoom2", taken(1)), hide("zoom3", taken(2)),
        hide("zoom4", "puzzlesolved5"), hide("zoom5", taken(3)), hide("zoom6", taken(4)),
        hide("zoom7", taken(5)), hide("zoom8", "puzzlesolved9"), hide("zoom9", taken(6)),
        hide("zoom11", "puzzlesolved12"), hide("zoom12", taken(8)), hideAll({"obj10", "zoom14"}, taken(10))}},
      {4,
       {hide("zoom15", taken(11)), hide("zoom16", "puzzlesolved15"), hide("zoom17", taken(12)),
        hide("zoom18", taken(13)), hide("zoom19", taken(14) + "&" + taken(40)), hide("zoom20", taken(15)),
        hide("zoom21", taken(16))}},
      {5,
       {hideAll({"obj23", "zoom57"}, taken(23)), hide("zoom24", taken(18)),
        hideAll({"obj19", "zoom25"}, taken(19)), hide("zoom26", taken(20)), hide("zoom27", "puzzlesolved25"),
        hide("zoom28", taken(21)), hide("zoom29", "puzzlesolved27")}},
      {6,
       {hide("zoom32", "puzzlesolved20"), hideAll({"obj22", "zoom31"}, taken(22)), hide("zoom33", taken(24)),
        hide("zoom34", "puzzlesolved22"), hide("zoom35", taken(25)), hide("zoom36", taken(26)),
        hideAll({"obj27", "zoom37"}, taken(27)), hide("zoom38", "puzzlesolved30")}},
      {7,
       {hide("zoom39", taken(28)), hide("zoom40", "puzzlesolved32"), hide("zoom41", taken(29)),
        hide("zoom42", "puzzlesolved34"), hide("zoom43", taken(30)), hide("zoom44", taken(31)),
        hide("zoom45", taken(32)), hide("zoom46", taken(33))}},
      {8,
       {hideAll({"obj34", "zoom48"}, taken(34)), hideAll({"obj35", "zoom49"}, taken(35)),
        hideAll({"zoom50", "zoom51", "zoom52", "zoom53"}, "puzzlesolved42"), hide("zoom54", taken(36))}}};
  auto rows = engine::sceneRows(LAST_SCENE, hides);

  // Close-ups: loose pick-ups, hints by their clue, lock buttons and progress clips by flag.
  using Machine = engine::CloseUpMachine;
  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 58);
  for (int z = 61; z <= 67; ++z) t.zooms.push_back(z);
  t.back = backOf;
  t.taken = taken;
  t.lying = {{14, 10}, {25, 19}, {31, 22}, {37, 27}, {48, 34}, {49, 35}, {57, 23}};
  t.machines = {{10, Machine::Kind::Plain, "", "mcHint_07", "!puzzlesolved10"},
                {13, Machine::Kind::Plain, "", "mcHint_09", "!puzzlesolved76"},
                {36, Machine::Kind::Plain, "", "mcHint_24", "i25_hit&!puzzlesolved28"}};
  for (const auto& l : lockRows()) t.machines.push_back(Machine::lock(l.n, l.lock, l.hint));
  // zoom41's panel lights lamps and has no progress clip.
  for (const auto& tr : tapRows()) {
    t.machines.push_back(Machine::taps(tr.n, tr.seq, tr.hint));
    if (tr.seq.progress.empty()) t.machines.back().kind = Machine::Kind::Plain;
  }
  // Close-ups whose entry sets their clue flag.
  t.seen = {{1, "puzzlesolved1"},   {4, "puzzlesolved4"},   {16, "puzzlesolved14"}, {27, "puzzlesolved21"},
            {29, "puzzlesolved77"}, {32, "puzzlesolved24"}, {34, "puzzlesolved26"}, {38, "puzzlesolved29"},
            {40, "puzzlesolved31"}, {42, "puzzlesolved33"}, {50, "puzzlesolved37"}, {51, "puzzlesolved38"},
            {52, "puzzlesolved39"}, {53, "puzzlesolved40"}};
  auto zooms = engine::closeUpRows(t);
  for (int z = 50; z <= 53; ++z) zooms[size_t(z - 1)].sets.push_back({"puzzlesolved41", FOUR_SEEN});
  // A board's hot-spot on the close-up it leads back to is hidden once the board is done with,
  // solved or skipped alike, so the close-up marks it done rather than showing it still to play.
  for (const SkipRow& s : skipRows())
    if (s.spotOnDestination)
      for (auto& z : zooms)
        if (z.label == s.destination) z.hideWhen.push_back({zoom(s.n), levels::solved(s.n)});
  rows.insert(rows.end(), zooms.begin(), zooms.end());
  return rows;
}

const std::vector<int>& frogPath() {
  static const std::vector<int> p = {3, 2, 5, 1, 4, 6, 9, 8, 10};
  return p;
}

const std::vector<int>& demonstration() {
  static const std::vector<int> p = {3, 2, 5, 1, 4, 6, 9, 8};
  return p;
}

int nextStone(int right) {
  return right >= 0 && right < int(frogPath().size()) ? frogPath()[size_t(right)] : 0;
}

engine::puzzles::StepLayout directionBoard61() {
  engine::puzzles::Frames start(24, 4), goal(24, 4);
  start[0] = 2;
  start[12] = 1;
  start[23] = 3;
  goal[2] = 3;
  goal[3] = 2;
  goal[23] = 1;
  return {start,
          goal,
          {{0, 2, 5, 0},    {0, 3, 0, 1},   {0, 0, 0, 2},   {0, 0, 6, 0},   {1, 0, 7, 0},   {4, 0, 8, 0},
           {5, 0, 12, 0},   {6, 0, 16, 0},  {0, 10, 17, 0}, {0, 11, 0, 9},  {0, 12, 0, 10}, {7, 13, 0, 11},
           {0, 14, 18, 12}, {0, 15, 0, 13}, {0, 16, 0, 14}, {8, 0, 0, 15},  {9, 0, 19, 0},  {13, 0, 20, 0},
           {17, 0, 23, 0},  {18, 0, 24, 0}, {0, 22, 0, 0},  {0, 23, 0, 21}, {19, 0, 0, 22}, {20, 0, 0, 0}},
          4};
}

engine::puzzles::StepLayout tokenGrid62() {
  engine::puzzles::Frames start(32, 4), goal(32, 4);
  start[0] = 1;
  start[7] = 2;
  start[24] = 3;
  goal[14] = 1;
  goal[21] = 3;
  goal[22] = 2;
  std::vector<std::vector<int>> steps;
  for (int c = 1; c <= 32; ++c) {
    const int row = (c - 1) / 8, col = (c - 1) % 8;
    steps.push_back({row > 0 ? c - 8 : 0, col < 7 ? c + 1 : 0, row < 3 ? c + 8 : 0, col > 0 ? c - 1 : 0});
  }
  return {start, goal, steps, 4};
}

const std::vector<std::vector<int>>& passes62() {
  // Token C (frame 3), B, A first; then C, A, B once more for a token left behind.
  static const std::vector<std::vector<int>> p = {{3, 2, 1}, {3, 1, 2}};
  return p;
}

RingBoardData ringBoard63() {
  engine::puzzles::Frames start(20, 3), goal(20, 3);
  start[10] = start[11] = 1;
  start[6] = start[14] = 2;
  goal[13] = goal[15] = 1;
  goal[16] = goal[18] = 2;
  return {start,
          goal,
          {{11, 9, 7, 5, 3, 1},
           {12, 10, 8, 6, 4, 2},
           {13, 14, 5, 6, 17, 18},
           {15, 16, 7, 8, 19, 20},
           {2, 4, 6, 8, 10, 12},
           {1, 3, 5, 7, 9, 11},
           {20, 19, 8, 7, 16, 15},
           {18, 17, 6, 5, 14, 13}}};
}

engine::puzzles::RotationGroups::TurnRule ringRule63() {
  // Turned back, a ring is another button's ring turned on: its gate is this ring's first place.
  return [](const engine::puzzles::RotationGroups& r, int ring, bool reverse) {
    const auto& g = r.group(ring);
    return r.frame(reverse ? g.front() : g.back()) == PLAIN_63;
  };
}

engine::puzzles::LinkedLayout tokenGraph64() {
  return {{1, 11, 8, 3, 4, 11, 11, 11, 10, 6, 5, 2, 7, 9},
          {8, 11, 2, 10, 6, 11, 11, 11, 1, 5, 7, 9, 3, 4},
          {{5},
           {7},
           {9},
           {5, 12},
           {1, 4, 6},
           {5, 7},
           {2, 6, 8},
           {7, 9},
           {3, 8, 10},
           {9, 13},
           {12},
           {4, 11},
           {10, 14},
           {13}},
          11};
}

const std::vector<std::vector<int>>& stages64() {
  static const std::vector<std::vector<int>> s = {{14}, {11}, {13}, {12}, {10}, {4}, {9}, {5}, {3}, {1}};
  return s;
}

const std::vector<RoomPlace>& decorations() {
  static const std::vector<RoomPlace> rows = {{"main1", "decor61"}, {"main1", "decor66"}, {"zoom66", "decor66"},
                                              {"main6", "decor65"}, {"main8", "decor64"}};
  return rows;
}

const std::vector<RoomPlace>& idleBoards() {
  static const std::vector<RoomPlace> rows = {{"main1", "idle62", "puzzlesolved76"}, {"main4", "idle63", "i16_hit"}};
  return rows;
}

std::vector<std::string> booleanKeys() {
  std::set<std::string> keys;
  for (int k : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 36,
                37, 38, 39, 40, 41, 42, 55, 56, 58, 61, 62, 63, 64, 65, 76, 77, 79})
    keys.insert(levels::solved(k));
  for (int k = 1; k <= 40; ++k)
    if (k != 38) keys.insert(taken(k));
  // The drops' and the sockets' flags, as their rows name them.
  for (const auto& r : dropRules()) keys.insert(r.flag);
  for (const auto& t : socketTargets())
    for (const auto& socket : t.sockets) keys.insert(socket.flag);
  for (int k = 1; k <= 5; ++k) keys.insert(levels::n("chall_var", k));
  return {keys.begin(), keys.end()};
}

namespace {

// Locks, panels, drop-fed clips and socket sets. The scenes show the same clips as the close-ups,
// armed alike (each keeps its own state): a scene's wheels turn and its panels take presses, only
// the lock button and the moves of the level belong to the close-up.
void addClips(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  using engine::arms::machineClip;
  using engine::arms::puzzleClip;
  for (const LockRow& l : lockRows()) {
    PuzzleClip& p = puzzles[levels::puz(l.n)] = machineClip(l);
    // The eight wheels of zoom46 are the level's own (they start afresh on every showing).
    if (l.n == 46) p.lock.reset();
  }
  for (const TapRow& t : tapRows()) (puzzles[levels::puz(t.n)] = machineClip(t)).releaseAtStart = true;
  for (const EndRow& e : endRows())
    puzzles[levels::puz(e.n)] = puzzleClip(zoom(e.n), e.solved, e.hint, e.rewards);
  // The doors lead on from their open last frame, also on every later visit.
  spec.puzzle("puz30").end = [](Step& step) { step.goToFromView("main5"); };
  spec.puzzle("puz47").end = [](Step& step) { step.goToFromView("main7"); };
  spec.puzzle("puz58").end = [](Step& step) { step.goToFromView("main3"); };
  // The exit: play stops wherever the clip ends (its copy on main8 too), and the level is won.
  spec.puzzle("puz56").end = [](Step& step) {
    auto& api = step.api;
    api.removel();
    api.later(300, "", [&api](platform::DisplayObject&) { api.timeline().goTo("cong"); });
  };

  // One press opens these (zoom3's hands out its symbol).
  for (const auto& [clip, view, flag, rewards] :
       std::vector<std::tuple<const char*, const char*, const char*, std::vector<int>>>{
           {"puz3", "zoom3", "puzzlesolved3", {2}},
           {"puz11", "zoom11", "puzzlesolved11", {}},
           {"clue1", "iner3", "puzzlesolved37", {}}})
    (puzzles[clip] = puzzleClip(view, flag, "", rewards)).clickOpen = flag;
  // The box of iner2 opens with the rod (drop table) and holds a diamond.
  puzzles["box"] = puzzleClip("iner2", "i27_hit", "mcHint_35", {BOX_DIAMOND});

  // zoom36: the lever goes in, then the handle is pressed.
  PuzzleClip& lever = puzzles["puz36"] = puzzleClip("zoom36", "puzzlesolved28", "mcHint_24", {26});
  lever.start = [](Step& step) {
    if (step.api.save().flag("i25_hit")) step.clip.goTo("a2");
  };
  lever.steps["a2"] = engine::arms::pressStage({.flag = "puzzlesolved28", .done = "a3"});
}

void addGates(engine::LevelSpec& spec) {
  // Each gate's copy on its scene carries the way into the gate, gone once the reward is taken.
  auto gate = [&spec](int n, const char* puzzle, const char* solved, const char* gate, const char* hint,
                      int reward) -> GateZoom& {
    GateZoom& g =
        spec.gates[levels::puz(n)] = {.view = zoom(n), .puzzle = puzzle, .solved = solved, .gate = gate};
    g.flagAt = engine::arms::GateFlagAt::RewardEnd;
    g.opened = "";
    g.hint = hint;
    g.rewards = {reward};
    g.hotSpot = g.view;
    // The board's player comes back to a gate that stands open with its reward to take.
    g.rewardAtOnce = true;
    return g;
  };
  // zoom10 and zoom55 wait until their puzzle is solved, then play their reward once.
  gate(10, "zoom61", "puzzlesolved61", "puzzlesolved10", "mcHint_07", 7).redirect = GateRedirect::Never;
  gate(55, "zoom64", "puzzlesolved64", "puzzlesolved55", "", 37).redirect = GateRedirect::Never;

  // zoom13 takes the three insects, zoom22 the lever; then each sends the player to its puzzle
  // from its middle frame until it is solved, and a copy on the scene just stops there.
  auto staged = [&gate](int n, const char* puzzle, const char* solved, const char* flag, const char* filled,
                        const char* hint, int reward, int testFrame) {
    GateZoom& g = gate(n, puzzle, solved, flag, hint, reward);
    g.testFrame = testFrame;
    g.releaseAtTest = true;
    g.steps["a1"] = [filled, flag, testFrame](Step& step) {
      if (step.api.save().flag(filled) && !step.api.save().flag(flag)) step.clip.goTo(testFrame);
    };
  };
  staged(13, "zoom62", "puzzlesolved62", "puzzlesolved13", "puzzlesolved76", "mcHint_09", 9, 2);
  staged(22, "zoom63", "puzzlesolved63", "puzzlesolved58", "i16_hit", "mcHint_16", 17, 16);
}

void addSkippables(engine::LevelSpec& spec) {
  for (const SkipRow& r : skipRows()) {
    auto& p =
        spec.addSkippable(r.k, zoom(r.n), levels::puz(r.n), levels::solved(r.n), r.destination, r.video);
    switch (r.n) {
      case 61:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::directionView, boardStyle(61), directionBoard61(),
                         {.keepSelection = true, .glowPicked = true});
        };
        // A reset keeps the selected cell number and the armed arrows; a new showing starts afresh.
        p.resetInPlace = true;
        p.winDelayMs = 0;
        break;
      case 62:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::directionView, boardStyle(62), tokenGrid62(), {.passes = passes62()});
        };
        p.winDelayMs = 0;
        break;
      case 63:
        p.board = [](engine::LevelApi& api) {
          auto b = ringBoard63();
          auto rig = pz::rig(api, pz::turnView, boardStyle(63), b.start, b.goal, b.rings);
          static_cast<pz::RotationGroups&>(*rig.board).turnWhen(ringRule63());
          return rig;
        };
        spec.movePuzzle = r.k;
        break;
      case 64:
        p.hintButton = "mcHint_33";
        p.board = [](engine::LevelApi& api) {
          auto b = tokenGraph64();
          return pz::rig(api, pz::tokenView, boardStyle(64), b.start, b.goal, b.links, b.emptyFrame,
                         pz::TokenBoard::Options{.keepAfterMove = false, .highlightTrail = false});
        };
        spec.timedPuzzle = r.k;
        break;
      default:
        // Solved only by its skip: the clue toggle flips, the reset does nothing.
        p.clueToggle = true;
        break;
    }
  }
}

}  // namespace

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec{.options = {.level = LEVEL, .slotCount = SLOT_COUNT}};
  spec.strip.captions = {"",        "symbol",     "symbol",  "symbol",  "wood piece", "cloth",
                         "ball",    "ball",       "ball",     "key",     "wheel",      "symbol",
                         "rod",     "symbol",     "symbol",  "rod",     "lever",      "diamond",
                         "box",     "wood piece", "diamond", "diamond", "wood piece", "wood piece",
                         "diamond", "lever",      "diamond", "rod",     "symbol",     "symbol",
                         "symbol",  "clue paper", "symbol",  "key",     "diamond",    "diamond",
                         "diamond", "diamond",    "key",     "diamond", "symbol"};
  spec.drops = dropRules();
  spec.sockets = socketTargets();
  spec.examine = {{WOOD_PIECE, "iner1", "main1"}, {BOX, "iner2", "main5"}, {CLUE_PAPER, "iner3", "main7"}};
  spec.reconsume = {{taken(BOX_DIAMOND), BOX}};
  spec.reconsumeOnClose = true;
  spec.rewardKey = taken;
  spec.nav.lastScene = LAST_SCENE;
  // The scenes a player stands in, in the order met, named Room 1 on: the crypt door of main1 leads
  // down to the stepping stones of main3, and main2 is a scene no way leads to.
  spec.art["rooms"] = {{1, 3, 4, 5, 6, 7, 8}};
  spec.nav.closeSounds = 2;
  // The seal of zoom65 is entered from the chest of zoom46: its Back returns to the chest, not to
  // the room its row names (main6, where its picture was made).
  spec.nav.fixedBack = {{"zoom65", "zoom46"}};
  spec.nav.extras = {{.name = "bmain1", .to = "main1"},
                     {.name = "dmain3", .to = "main3"},
                     {.name = "zoom21A", .to = "zoom22"}};
  spec.challenge = engine::challengeRow(LEVEL).value();
  spec.challenge->timedSolved = "puzzlesolved64";
  spec.challenge->moveSolved = "puzzlesolved63";
  spec.challenge->moveVideo = "mcVideo_03";

  spec.views = viewRows();
  for (int k = 1; k <= 3; ++k) spec.labels.push_back({levels::n("iner", k), ViewKind::Item});
  addClips(spec);
  addGates(spec);
  addSkippables(spec);

  spec.traps.push_back({.view = "main3",
                        .lives = "trapcount1",
                        .failures = TRAP_FAILURES_KEY,
                        .panel = trapPath("txt"),
                        .tryButton = "btn",
                        .translated = {"Rlife", "btn", "trapouttxt"},
                        .skipButton = trapPath("tskip1"),
                        .repairFailures = true,
                        .repairLives = true});
  return spec;
}

}  // namespace levels::level07
