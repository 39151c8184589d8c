#include "levels/level06/level06_data.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/arms/machine_rows.h"
#include "engine/arms/press_stage.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/cycling_buttons.h"
#include "levels/level_kit.h"

namespace levels::level06 {

const char* const SYMBOLS_SEEN = "puzzlesolved29&puzzlesolved30&puzzlesolved31&puzzlesolved32";

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = {
      "",           "",           "rope",         "clue paper", "",           "wood piece",
      "symbol",     "clue paper", "symbol",       "wood piece", "symbol",     "symbol",
      "symbol",     "scroll",     "palm script",  "key",        "lever",      "bag",
      "coin",       "coin",       "coin",         "coin",       "clue piece", "key",
      "pot",        "symbol",     "rod",          "lever",      "iron ball",  "pot",
      "pot",        "lever",      "lamp",         "symbol",     "box",        "clue paper",
      "ball",       "symbol",     "scroll",       "star",       "ball",       "ball",
      "clue piece", "symbol",     "symbol",       "symbol",     "key",        "symbol",
      "symbol",     "symbol",     "puzzle piece", "diamond",
  };
  return captions;
}

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {1, {1, 2, 61, 70}},
      {2, {3, 4, 5, 6, 7}},
      {3, {8, 9, 10, 11, 12, 62}},
      {4, {13, 14, 15, 16, 17, 18, 63, 64}},
      {5, {19}},
      {6, {20, 21, 22, 23, 24, 25, 26, 27, 28}},
      {7, {29, 30, 31, 32, 33, 34, 35, 36, 66}},
      {8, {37, 38, 39, 40, 41}},
      {10, {42, 43, 44, 45, 46, 47, 48}},
      {11, {49, 50, 51, 52, 53, 54, 55, 56}},
      {13, {57, 58, 59, 60, 65, 67, 68, 69}},
  };
  return engine::sceneOf(groups, closeUp);
}

std::vector<engine::DropRule> dropRules() {
  std::vector<engine::DropRule> out;
  // The compact rules: item, flag, target waiting at "a1" and played from there.
  static const std::vector<std::tuple<const char*, int, const char*, const char*>> rows = {
      {"iner15", 39, "i39_hit", "starbox"}, {"main13", 51, "i51_hit", "puz69"},
      {"main1", 2, "i2_hit", "rope"},       {"zoom18", 15, "i15_hit", "puz18"},
      {"zoom19", 16, "i16_hit", "puz19"},   {"zoom26", 28, "i28_hit", "puz26"},
      {"zoom30", 33, "i33_hit", "puz30"},   {"zoom40", 23, "i23_hit", "puz40"},
      {"zoom41", 25, "i25_hit", "puz41"},
  };
  for (const auto& [view, item, flag, target] : rows)
    out.push_back(engine::objecthitRule(view, item, flag, target, "a1", "a1"));
  // The key's door and the diamond's socket stand both in their close-up and, as its copy, in the
  // room: the clip runs the same scripts in either, so each takes its item in both (a drop that a
  // view draws a target for and then ignores reads as a missed drag).
  out.push_back(engine::objecthitRule("main4", 15, "i15_hit", "puz18", "a1", "a1"));
  out.push_back(engine::objecthitRule("zoom69", 51, "i51_hit", "puz69", "a1", "a1"));
  // The two lever places take either lever; the flag names the place. Input stays on.
  for (auto lever :
       {engine::dropRule("zoom41", {31, 27}, "i31_hit", "puz41", engine::inPhase("a3"), atLabel("a3")),
        engine::dropRule("zoom38", {31, 27}, "i27_hit", "puz38", atFrame(1), atFrame(2))}) {
    lever.hitChild = "hit";
    out.push_back(lever);
  }
  // The gate of zoom68 tests panel 5 at frame 2 and may send the player there: input stays on.
  auto piece = engine::objecthitRule("zoom68", 50, "i50_hit", "puz68", "a1", "a1");
  piece.lockInput = false;
  out.push_back(piece);
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  struct Family {
    int z;
    const char* prefix;
    std::vector<int> items;
    bool ownPlaces;
    const char* solved;
    int delayMs;
    const char* scene;
  };
  static const std::vector<Family> families = {
      {36, "pot_hit", {24, 29, 30}, false, "puzzlesolved38", 360, "main7"},
      {16, "symbol_hit", {11, 10, 8, 12, 6}, true, "puzzlesolved18", 200, "main4"},
      {48, "blue_hit", {37, 43, 44, 45}, false, "puzzlesolved48", 200, "main10"},
      {52, "stone_hit", {36, 40, 41}, false, "puzzlesolved50", 200, "main11"},
      {60, "yellow_hit", {47, 48, 49}, false, "puzzlesolved58", 200, "main13"},
  };
  std::vector<engine::SocketTarget> out;
  for (const Family& f : families) {
    engine::SocketTarget t;
    t.view = zoom(f.z);
    t.target = levels::puz(f.z);
    t.sockets = engine::numberedSockets(f.items, f.prefix, "i");
    if (!f.ownPlaces) {
      // Each item fills the first place still empty.
      for (auto& s : t.sockets) s.items.clear();
      t.items = f.items;
    }
    t.copies = {{f.scene, t.target}};
    t.solvedFlag = f.solved;
    t.delayMs = f.delayMs;
    // zoom16's door goes on to its gate test at frame 2, which may send the player away: it
    // leaves input alone (the gate locks it again when it plays on).
    t.lockInput = f.z != 16;
    out.push_back(std::move(t));
  }
  return out;
}

std::vector<engine::ExamineItem> examineItems() {
  static const std::vector<std::pair<int, int>> rows = {
      {1, 1},   {3, 2},   {7, 3},   {5, 4},   {9, 4},   {13, 5},  {14, 6},  {17, 7},  {18, 8},  {19, 9},
      {20, 10}, {21, 11}, {22, 12}, {26, 13}, {32, 14}, {34, 15}, {35, 16}, {38, 17}, {42, 18},
  };
  std::vector<engine::ExamineItem> out;
  for (const auto& [item, view] : rows) out.push_back({item, levels::n("iner", view), "main1"});
  return out;
}

std::vector<engine::Reconsume> reconsumeRows() {
  return {{"obj4_taken", 1}, {"obj33_taken", 32}, {"obj18_taken", 17}, {"obj35_taken", 34}};
}

const std::vector<LockRow>& lockRows() {
  // Close-up, answer, solved flag, clue, rewards, items used up, and the hint shown while the clue
  // holds.
  auto row = [](int n, std::vector<int> answer, const char* solved, const char* clue,
                std::vector<int> rewards, std::vector<int> consumes, const char* hint) {
    auto lock = engine::arms::codeLock(solved, std::move(answer), clue);
    return LockRow{n, std::move(lock), std::move(rewards), hint, *hint ? clue : "", std::move(consumes)};
  };
  static const std::vector<LockRow> rows = [&] {
    std::vector<LockRow> r = {
        row(6, {6, 4, 8}, "puzzlesolved5", "puzzlesolved15", {6}, {13}, "mcHint_01"),
        row(8, {6, 8, 4, 2}, "puzzlesolved7", "puzzlesolved3", {7}, {}, "mcHint_03"),
        row(11, {4, 5, 3}, "puzzlesolved11", "puzzlesolved16", {10}, {}, "mcHint_05"),
        row(13, {3, 5, 4, 2}, "puzzlesolved13", "puzzlesolved26", {12}, {5, 9}, "mcHint_06"),
        row(14, {5, 5, 2, 5, 5, 5, 2, 6, 5, 5, 2, 6, 5, 5, 5, 6, 5, 5, 5, 5}, "puzzlesolved14", "", {13}, {},
            "mcHint_07"),
        row(24, {4, 2, 6, 8}, "puzzlesolved27", "puzzlesolved25", {22}, {18, 19, 20, 21}, "mcHint_09"),
        row(28, {4, 2, 3}, "puzzlesolved34", "", {25}, {}, ""),
        // zoom29's hint stays once shown: the end does not hide it.
        row(29, {3, 6, 3, 6}, "puzzlesolved35", "puzzlesolved28", {26}, {22}, ""),
        row(33, {4, 6, 7, 10}, "puzzlesolved37", "puzzlesolved33", {28}, {}, "mcHint_12"),
        row(49, {2, 8, 4, 6}, "puzzlesolved49", "puzzlesolved43", {39}, {}, "mcHint_17"),
        // zoom53's hint stays as well.
        row(53, {8, 5, 2, 7}, "puzzlesolved51", "puzzlesolved52", {43}, {35}, ""),
        row(54, {2, 5, 3, 4}, "puzzlesolved55", "puzzlesolved45", {44}, {}, "mcHint_20"),
        row(55, {7, 4, 3, 2}, "puzzlesolved56", "puzzlesolved46", {45}, {}, "mcHint_21"),
        // zoom56's reward, item 47, is its clip obj46.
        row(56, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "puzzlesolved57", "puzzlesolved53", {47}, {38},
            "mcHint_22"),
        row(67, {4, 5, 2, 3}, "puzzlesolved59", "puzzlesolved58", {50}, {}, "mcHint_23"),
    };
    // zoom14's lock needs no clue; its hint shows until it is open.
    for (auto& l : r)
      if (l.n == 14) l.hintWhen = "!puzzlesolved14";
    return r;
  }();
  return rows;
}

const std::vector<int>& lock41Answer() {
  static const std::vector<int> answer = {4, 8, 12, 9};
  return answer;
}

const std::vector<TapRow>& tapRows() {
  // Close-up, buttons, answer, clue (the hint shows while it holds), solved flag, rewards, items
  // used up, hint.
  auto row = [](int n, int buttons, const char* answer, const char* clue, const char* solved,
                std::vector<int> rewards, std::vector<int> consumes, const char* hint) {
    auto taps = engine::arms::tapPanel(buttons, answer, clue, solved, 5);
    return TapRow{n, std::move(taps), std::move(rewards), hint, clue, std::move(consumes)};
  };
  static const std::vector<TapRow> rows = [&] {
    std::vector<TapRow> r = {
        row(7, 2, "q2q1q1q2q2", "puzzlesolved19", "puzzlesolved6", {}, {14}, "mcHint_02"),
        row(9, 2, "q2q1q2q2q1q1q2q1", "puzzlesolved8", "puzzlesolved9", {8}, {7}, "mcHint_04"),
        row(37, 2, "q2q1q2q1q1q1q2", "puzzlesolved36", "puzzlesolved39", {32}, {26}, "mcHint_13"),
        row(45, 16, "", "puzzlesolved54", "puzzlesolved44", {37}, {42}, "mcHint_15"),
    };
    // puz45 compares whole button names and keeps its entry for the controller's life.
    auto& s45 = r.back().seq;
    s45.compare = engine::arms::TapCompare::WholeNames;
    s45.names = {"q1", "q7", "q10", "q16"};
    s45.keepEntry = true;
    return r;
  }();
  return rows;
}

const std::vector<ClueView>& clueViews() {
  static const std::vector<ClueView> v = {
      {3, "puzzlesolved3"},   {5, "puzzlesolved4"},   {15, "puzzlesolved16"},
      {25, "puzzlesolved29"}, {31, "puzzlesolved30"}, {32, "puzzlesolved31"},
      {39, "puzzlesolved32"}, {46, "puzzlesolved45"}, {47, "puzzlesolved46"},
  };
  return v;
}

std::vector<engine::ViewRow> viewRows() {
  // Scenes 5 and 12 (the traps), 9 (the fire) and 14 (the ending) hide what they hold by their
  // handlers.
  static const engine::SceneHides hides = {
      {1, {hide("mcHint_27", "i2_hit"), hideAll({"zoom2", "obj3"}, taken(3))}},
      {2,
       {hide("zoom3", "puzzlesolved7"), hideAll({"zoom4", "obj5"}, taken(5)), hide("zoom5", "puzzlesolved13"),
        hide("zoom6", taken(6))}},
      {3,
       {hide("zoom8", taken(7)), hide("zoom9", taken(8)), hideAll({"zoom10", "obj9"}, taken(9)),
        hide("zoom11", taken(10))}},
      {4,
       {hide("zoom13", taken(12)), hide("zoom14", taken(13)), hide("zoom15", "puzzlesolved11"),
        hide("zoom18", taken(16))}},
      {6,
       {hideAll({"zoom20", "obj17"}, taken(17)), hideAll({"zoom21", "obj19"}, taken(19)),
        hideAll({"zoom22", "obj20"}, taken(20)), hideAll({"zoom23", "obj21"}, taken(21)),
        hide("zoom24", taken(22)), hide("zoom25", "puzzlesolved37"), hide("zoom26", taken(23)),
        hideAll({"zoom27", "obj24"}, taken(24)), hide("zoom28", taken(25))}},
      {7,
       {hide("zoom29", taken(26)), hide("zoom30", taken(27)), hideAll({"zoom31", "zoom32"}, "puzzlesolved37"),
        hide("zoom33", taken(28)), hideAll({"zoom34", "obj29"}, taken(29)),
        hideAll({"zoom35", "obj30"}, taken(30)), hide("zoom36", taken(31))}},
      {8,
       {hide("zoom37", taken(32)), hide("zoom39", "puzzlesolved37"), hide("zoom38", "puzzlesolved82"),
        hide("zoom40", "puzzlesolved83"), hide("zoom41", "puzzlesolved84")}},
      {10,
       {hide("zoom42", taken(34)), hide("zoom43", "puzzlesolved49"), hideAll({"zoom44", "obj36"}, taken(36)),
        hide("zoom45", taken(37)), hide("zoom46", "puzzlesolved55"), hide("zoom47", "puzzlesolved56"),
        hide("zoom48", taken(38))}},
      {11,
       {hide("zoom49", taken(39)), hideAll({"zoom50", "obj40"}, taken(40)),
        hideAll({"zoom51", "obj41"}, taken(41)), hide("zoom52", taken(42)), hide("zoom53", taken(43)),
        hide("zoom54", taken(44)), hide("zoom55", taken(45)), hide("zoom56", taken(47))}},
      {13,
       {hide("mcHint_24", "i51_hit"), hideAll({"zoom58", "obj48"}, taken(48)),
        hideAll({"zoom59", "obj49"}, taken(49)), hide("zoom60", "puzzlesolved59"),
        hide("zoom67", taken(50))}}};
  auto rows = engine::sceneRows(14, hides);
  rows.push_back({.label = "main15", .kind = engine::ViewKind::Story});

  // Close-ups: their back target, clue flags, loose pick-ups, lock buttons, hints.
  using Machine = engine::CloseUpMachine;
  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 70);
  t.back = sceneOf;
  t.taken = taken;
  t.lying = lyingIn();
  for (const ClueView& c : clueViews()) t.seen.push_back({c.z, c.flag});
  t.addMachines(lockRows(), tapRows());
  // The lock of zoom41 is a stage of its torch's clip.
  t.machines.push_back({41, Machine::Kind::Lock, "puzzlesolved41"});
  // Hint buttons that show only while their clue holds and stay after the lock opened.
  t.machines.push_back({29, Machine::Kind::Plain, "", "mcHint_11", "puzzlesolved28"});
  t.machines.push_back({53, Machine::Kind::Plain, "", "mcHint_19", "puzzlesolved52"});
  // An unsolved pad's progress clip stays as it stands.
  t.tapsOtherwise = engine::At{};
  auto zooms = engine::closeUpRows(t);
  auto sets = [&zooms](int z) -> std::vector<engine::SetFlag>& { return zooms[size_t(z - 1)].sets; };
  sets(5).push_back({"puzzlesolved26", "puzzlesolved4&puzzlesolved10"});
  for (int z : {25, 31, 32, 39}) sets(z).push_back({"puzzlesolved33", SYMBOLS_SEEN});
  rows.insert(rows.end(), zooms.begin(), zooms.end());
  return rows;
}

const std::vector<std::pair<int, int>>& lyingIn() {
  static const std::vector<std::pair<int, int>> pairs = {
      {2, 3},   {4, 5},   {10, 9},  {20, 17}, {21, 19}, {22, 20}, {23, 21}, {27, 24},
      {34, 29}, {35, 30}, {44, 36}, {50, 40}, {51, 41}, {57, 47}, {58, 48}, {59, 49}};
  return pairs;
}

const std::vector<std::pair<int, int>>& lyingBeside() {
  static const std::vector<std::pair<int, int>> pairs = {
      {1, 3},   {6, 5},   {11, 9},  {20, 19}, {21, 17}, {21, 20}, {22, 19}, {22, 21}, {23, 20},
      {25, 21}, {28, 24}, {34, 30}, {35, 29}, {43, 36}, {51, 40}, {61, 3},  {66, 30}};
  return pairs;
}

std::vector<engine::arms::HazardCycle> platformCycles(int trap, const std::string& clip) {
  // Waits on frame 1, hold on frame 15 (0: none), wait after the last frame (0: none).
  struct Timing {
    int first, hold, after;
  };
  // Trap 1: the odd platforms wait on frame 1, the even ones hold at frame 15.
  static const Timing one[6] = {{800, 0, 0},  {0, 1500, 0}, {1500, 0, 0},
                                {0, 1500, 0}, {1500, 0, 0}, {0, 1500, 0}};
  // Trap 2: the even platforms wait after their last frame instead.
  static const Timing two[6] = {{900, 0, 0},  {200, 0, 2000}, {900, 0, 0},
                                {0, 0, 1600}, {1000, 0, 0},   {0, 0, 1000}};
  constexpr int HOLD_FRAME = 15;
  std::vector<engine::arms::HazardCycle> out;
  for (int k = 1; k <= 6; ++k) {
    const Timing t = (trap == 1 ? one : two)[k - 1];
    engine::arms::HazardCycle c{clip + "." + levels::n("i", k), {{1, t.first}}};
    if (t.hold > 0) c.stops.push_back({HOLD_FRAME, t.hold});
    c.stops.push_back({0, t.after, 1, false});
    out.push_back(std::move(c));
  }
  return out;
}

engine::arms::PlatformGap platformGap(int trap) {
  const bool first = trap == 1;
  const std::string clip = first ? "cave2_trap" : "cave2_t";
  engine::arms::PlatformGap g{.view = first ? "main5" : "main12",
                              .failures = first ? "gtrapcount2" : "gtrapcount1",
                              .hero = clip + (first ? ".man" : ".cv2_man")};
  g.stands = {"a7", "a1", "a2", "a3", "a4", "a5", "a6", "a8"};
  g.buttons = {clip + ".btn1", clip + ".btn2"};
  g.due = {TRAP_ORDER.begin(), TRAP_ORDER.end()};
  for (int k = 1; k <= 6; ++k) g.supports.push_back(clip + "." + levels::n("i", k) + ".mc.hit");
  if (first) {
    g.passed = "puzzlesolved87";
    return g;
  }
  g.windows = {{30, 40, 1}};
  g.testEveryMs = 5;
  g.sinkPx = 3;
  g.testAtPress = true;
  g.wrongPressFails = g.fromStandOnly = false;
  return g;
}

std::vector<int> mazeWalls(int direction) {
  // Direction d tests five consecutive pieces of the ring h1..h12 from 3d - 2.
  std::vector<int> out;
  for (int k = 0; k < 5; ++k) out.push_back((3 * direction - 3 + k) % 12 + 1);
  return out;
}

engine::puzzles::MazeStyle mazeStyle61() {
  engine::puzzles::MazeStyle s;
  s.blockCount = 12;
  for (int d = 1; d <= 4; ++d) s.wallsOf.push_back(mazeWalls(d));
  s.step = MAZE_STEP;
  s.goal = mazeGoal();
  s.pickGlow = engine::puzzles::glowOf(0xFFFFFF, 1, 20, 2);
  s.unpickedSign = "unpicked";
  return s;
}

const std::vector<std::pair<int, int>>& mazeGoal() {
  static const std::vector<std::pair<int, int>> goal = {{8, 1}, {9, 2}, {5, 3}, {11, 4}};
  return goal;
}

const std::vector<std::pair<int, int>>& mazeSolution() {
  // Each goal block pushed up until it meets a block or the tray's wall.
  static const std::vector<std::pair<int, int>> way = {{8, 1}, {9, 1}, {5, 1}, {11, 1}};
  return way;
}

const std::vector<std::vector<int>>& drawNeighbours() {
  static const std::vector<std::vector<int>> n = {{},        {2, 3, 4, 5}, {1, 3, 4, 5},
                                                  {1, 2, 5}, {1, 2, 5},    {1, 2, 3, 4}};
  return n;
}

int drawLine(int a, int b) {
  static const std::map<std::pair<int, int>, int> lines = {{{1, 2}, 1}, {{2, 3}, 2}, {{2, 5}, 3},
                                                           {{2, 4}, 4}, {{3, 5}, 5}, {{1, 3}, 6},
                                                           {{4, 5}, 7}, {{1, 5}, 8}, {{1, 4}, 9}};
  auto it = lines.find({std::min(a, b), std::max(a, b)});
  return it == lines.end() ? 0 : it->second;
}

engine::puzzles::StateShape<Drawing62> drawingShape62() {
  namespace pz = engine::puzzles;
  auto frames = [](const Drawing62& d) {
    pz::Frames f(d.nodes.begin(), d.nodes.end());
    f.insert(f.end(), d.lines.begin(), d.lines.end());
    return f;
  };
  pz::Frames goal(5, 0);
  goal.resize(5 + DRAW_LINES, 2);
  return {Drawing62{}, goal, frames, [](Drawing62& d, bool button, int node) {
            if (button) return pz::Pressed::Nothing;
            d.nodes[size_t(node - 1)] = 2;
            if (!d.begun) {
              d.begun = true;
              d.start = node;
              return pz::Pressed::Shown;
            }
            if (d.drawn) d.start = d.last;
            d.last = node;
            const auto& near = drawNeighbours()[size_t(d.start)];
            if (node == d.start || std::find(near.begin(), near.end(), node) == near.end()) {
              d = Drawing62{};
              return pz::Pressed::Shown;
            }
            d.drawn = true;
            int& line = d.lines[size_t(drawLine(d.start, node) - 1)];
            if (line == 1)
              line = 2;
            else
              d = Drawing62{};  // drawn twice: the stroke starts afresh
            return pz::Pressed::Move;
          }};
}

GraphBoard tokenBoard63() {
  GraphBoard b;
  b.start = {8, 6, 7, 15, 11, 15, 15, 13, 4, 15, 15, 12, 9, 3, 15, 14, 1, 15, 10, 15, 2, 5, 15, 15};
  b.goal.assign(24, 0);
  static const std::map<int, int> target = {{1, 2},  {2, 5},   {5, 13},  {6, 4},   {9, 8},
                                            {10, 6}, {11, 7},  {13, 11}, {15, 12}, {16, 9},
                                            {17, 3}, {19, 14}, {20, 1},  {23, 10}};
  for (int p = 1; p <= 24; ++p) b.goal[size_t(p - 1)] = target.count(p) ? target.at(p) : 15;
  b.links = {{2, 4, 5},
             {1, 3, 5, 6},
             {2, 6, 7},
             {1, 5, 8},
             {1, 2, 4, 6, 8, 9},
             {2, 3, 5, 7, 9, 10},
             {3, 6, 10},
             {4, 5, 9, 11, 12},
             {5, 6, 8, 10, 12, 13},
             {6, 7, 9, 13, 14},
             {8, 12, 15},
             {8, 9, 11, 13, 15, 16},
             {9, 10, 12, 14, 16, 17},
             {10, 13, 17},
             {11, 12, 16, 18, 19},
             {12, 13, 15, 17, 19, 20},
             {13, 14, 16, 20, 21},
             {15, 19, 22},
             {15, 16, 18, 20, 22, 23},
             {16, 17, 19, 21, 23, 24},
             {17, 20, 24},
             {18, 19, 23},
             {19, 20, 22, 24},
             {20, 21, 23}};
  b.emptyFrame = 15;
  return b;
}

engine::puzzles::TokenBoard::Options tokenOptions63() {
  return {.keepAfterMove = false, .highlightTrail = false};
}

engine::puzzles::BoardStyle boardStyle(int puzzle) {
  engine::puzzles::BoardStyle s;
  if (puzzle == 65) {
    s.seconds = 0;
    s.event = "press";
    s.sound = "";
    s.disarmOnSolve = false;  // the symbol button checks the dials; they turn on
    return s;
  }
  s.selectGlow = engine::puzzles::glowOf(0xFFFFFF, 1, 20, 2);
  s.startDelayMs = 200;
  s.settleMs = 200;
  s.raisePressed = puzzle == 64;
  return s;
}

engine::puzzles::SwapBoard::Options swapOptions64() {
  return {.unlinkedSelects = false, .sameDrops = true};
}

GraphBoard swapBoard64() {
  GraphBoard b;
  b.start = {3, 7, 4, 1, 6, 5, 2, 8};
  b.goal = {4, 6, 5, 1, 3, 2, 8, 7};
  b.links = {{2, 5}, {1, 3, 6}, {2, 4, 7}, {3, 8}, {1, 6}, {5, 2, 7}, {6, 3, 8}, {4, 7}};
  b.emptyFrame = 0;
  return b;
}

DialBoard65 dialBoard65() {
  DialBoard65 d;
  d.start.assign(10, 1);
  d.goal = {8, 8, 8, 8, 8, 8, 8, 8, 8, 3};
  d.frames.assign(10, 8);
  for (int k = 1; k <= 10; ++k) {
    std::vector<int> g;
    for (int j = k; j <= std::min(k + 2, 10); ++j) g.push_back(j);
    d.groups.push_back(g);
  }
  return d;
}

std::vector<std::string> booleanKeys() {
  std::set<std::string> keys;
  for (int n = 1; n <= 89; ++n) keys.insert(levels::solved(n));
  for (int k = 1; k <= 52; ++k) keys.insert(taken(k));
  for (int k = 1; k <= 51; ++k) keys.insert(levels::hit(k));
  for (int k : {1, 4, 9, 17, 41}) keys.insert(levels::n("i", k) + "s_hit");
  for (const char* p : {"pot_hit", "stone_hit", "yellow_hit"})
    for (int n = 1; n <= 4; ++n) keys.insert(levels::n(p, n));
  for (int n = 1; n <= 6; ++n) keys.insert(levels::n("symbol_hit", n));
  for (int n = 1; n <= 5; ++n) keys.insert(levels::n("blue_hit", n));
  for (int k = 1; k <= 5; ++k) keys.insert(levels::n("chall_var", k));
  for (const char* k : {"clue_seen7", "tolvekjaha", "tolvekjaha1", "key_hit3", "lever_hit2", "i_hit1",
                        "i_hit2", "snake_hit1", "snake_hit2", "den"})
    keys.insert(k);
  return {keys.begin(), keys.end()};
}

namespace {

constexpr const char* KEY = "level06";

PuzzleClip& row(engine::LevelSpec& spec, int n, const std::string& solved, const std::string& hint,
                std::vector<int> rewards) {
  return spec.puzzles[levels::puz(n)] = engine::arms::puzzleClip(zoom(n), solved, hint, std::move(rewards));
}

void addClips(engine::LevelSpec& spec) {
  // The lock hints that stay once shown are not hidden at the end.
  for (const LockRow& l : lockRows()) spec.puzzles[levels::puz(l.n)] = engine::arms::machineClip(l);
  spec.puzzle("puz56").rewardChildren = {"obj46"};
  for (const TapRow& t : tapRows())
    (spec.puzzles[levels::puz(t.n)] = engine::arms::machineClip(t)).releaseAtStart = true;
  spec.puzzle("puz7").finish.to = "main5";

  // Single drops: the clip waits at "a1" until its item arrives.
  row(spec, 18, "i15_hit", "", {16});
  row(spec, 19, "i16_hit", "mcHint_8", {}).finish.to = "main6";
  row(spec, 26, "i28_hit", "mcHint_10", {23});
  row(spec, 30, "i33_hit", "", {27});
  // Socket targets: the drops play them on; their end hands out the reward.
  row(spec, 36, "puzzlesolved38", "", {31});
  row(spec, 48, "puzzlesolved48", "mcHint_16", {38});
  row(spec, 52, "puzzlesolved50", "mcHint_18", {42});
  row(spec, 60, "puzzlesolved58", "", {});

  // zoom42's eight marks (the level's code); zoom43's one press.
  row(spec, 42, "puzzlesolved42", "", {34});
  row(spec, 43, "puzzlesolved43", "", {}).start = [](Step& step) {
    auto& api = step.api;
    std::weak_ptr<platform::Clip> weak = engine::shared(step.clip);
    engine::armButton(api, step.clip.child("hit"), "click", KEY, [&api, weak] {
      auto c = weak.lock();
      if (!c) return;
      engine::disarmButton(c->child("hit"), "click", KEY);
      api.save().set("puzzlesolved43");
      api.enabletrue();
      c->playFrom(2);
    });
  };

  // The exit of main13: the diamond placed, play ends and the ending follows.
  row(spec, 69, "i51_hit", "mcHint_24", {}).end = [](Step& step) {
    auto& api = step.api;
    if (api.timeline().currentLabel() != "main13") return;
    api.removel();
    api.later(200, "", [&api](platform::DisplayObject&) { api.timeline().goTo("main14"); });
  };

  // The gates: each waits for its skippable puzzle and then plays its reward once; once the reward
  // is taken, the gate's own hot-spot inside the clip goes with it.
  auto gate = [&spec](int n, const char* puzzle, const char* solved, const char* flag,
                      int reward) -> GateZoom& {
    GateZoom& g =
        spec.gates[levels::puz(n)] = {.view = zoom(n), .puzzle = puzzle, .solved = solved, .gate = flag};
    g.flagAt = engine::arms::GateFlagAt::RewardEnd;
    g.opened = "";
    g.redirect = GateRedirect::Never;
    g.rewards = {reward};
    g.hotSpot = g.view;
    return g;
  };
  gate(1, "zoom61", "puzzlesolved61", "puzzlesolved1", 2).finish.useUp = {3};
  gate(12, "zoom62", "puzzlesolved62", "puzzlesolved12", 11);
  gate(17, "zoom64", "puzzlesolved64", "puzzlesolved79", 15);
  // zoom16 takes its five symbols first, then tests its puzzle at "a2" and sends the player there.
  {
    GateZoom& g = gate(16, "zoom63", "puzzlesolved63", "puzzlesolved17", 14);
    g.testLabel = "a2";
    g.redirect = GateRedirect::Immediately;
    g.steps["a1"] = [](Step& step) {
      auto& save = step.api.save();
      if (save.flag("puzzlesolved18") && !save.flag("puzzlesolved17")) step.clip.goTo("a2");
    };
  }
  // zoom68 takes the puzzle piece first, then tests panel 5 at "a2".
  {
    GateZoom& g = gate(68, "zoom65", "puzzlesolved65", "puzzlesolved60", 51);
    g.testLabel = "a2";
    g.redirect = GateRedirect::Immediately;
    g.hint = "mcHint_29";
    g.steps["a1"] = [](Step& step) {
      auto& save = step.api.save();
      if (save.flag("i50_hit") && !save.flag("puzzlesolved60")) step.clip.goTo("a2");
    };
  }

  // The rope of main1: placed once, shown placed from then on.
  spec.puzzles["rope"] = {.view = "main1", .solved = "i2_hit"};
}

void addTorches(engine::LevelSpec& spec) {
  // The shared last frame: the three torches lit light the fire; the close-up goes to main9.
  auto torchEnd = [](Step& step) {
    auto& save = step.api.save();
    if (engine::condHolds(save, "puzzlesolved82&puzzlesolved83&puzzlesolved84")) save.set("puzzlesolved85");
    step.goToFromView("main9");
  };
  // A press on hit1 lights the torch: its flag, input off, the clip plays on from the stage.
  auto pressToLight = [](const char* flag) {
    return engine::arms::pressStage({.flag = flag, .button = "hit1", .event = "press", .nextAtOnce = true});
  };
  // Each torch waits at "a2" for its item.
  auto torch = [&spec, torchEnd](int n, const char* item) -> PuzzleClip& {
    return spec.puzzles[levels::puz(n)] = {
               .view = zoom(n), .end = torchEnd, .resumeWhen = item, .resumeAt = "a2"};
  };
  {
    auto light = pressToLight("puzzlesolved82");
    torch(38, "i27_hit").steps["a2"] = [light](Step& step) {
      step.hideOnView("mcHint_14");
      light(step);
    };
  }
  torch(40, "i23_hit").steps["a2"] = pressToLight("puzzlesolved83");
  // zoom41: the wheels of its lock turn at "a2" (the level's code), the stick goes in at "a3".
  {
    PuzzleClip& p = torch(41, "i25_hit");
    p.steps["a3"] = [](Step& step) {
      step.clip.stop();
      step.api.enabletrue();
      if (step.api.save().flag("i31_hit")) step.clip.goTo("a4");
    };
    p.steps["a4"] = pressToLight("puzzlesolved84");
  }
}

void addItemViews(engine::LevelSpec& spec) {
  auto clickOpen = [&spec](int view, const std::string& clip, const std::string& flag) -> PuzzleClip& {
    return spec.puzzles[clip] = {.view = levels::n("iner", view), .solved = flag, .clickOpen = flag};
  };
  clickOpen(2, "clue1", "puzzlesolved2");
  clickOpen(3, "clue3", "puzzlesolved8");
  clickOpen(5, "clues4", "puzzlesolved15");
  clickOpen(6, "roll", "puzzlesolved19");
  clickOpen(7, "obj17", "puzzlesolved20").rewards = {18};
  // The four coins turned give the clue of zoom24's lock.
  for (int k = 1; k <= 4; ++k)
    clickOpen(7 + k, levels::n("coin", k), levels::solved(20 + k)).end = [](Step& step) {
      auto& save = step.api.save();
      if (engine::condHolds(save, "puzzlesolved21&puzzlesolved22&puzzlesolved23&puzzlesolved24"))
        save.set("puzzlesolved25");
    };
  clickOpen(14, "lamp", "puzzlesolved80").rewards = {33};
  clickOpen(16, "scroll1", "puzzlesolved52");
  clickOpen(17, "scroll2", "puzzlesolved53");
  // The box of iner15 waits for the star; iner1's bag opens once the rope is placed.
  spec.puzzles["starbox"] = {.view = "iner15", .solved = "i39_hit", .rewards = {35}};
  spec.puzzles["bag"] = {.view = "iner1", .solved = "i2_hit", .rewards = {4}};
  // The wood pieces: each shows once taken; both give the whole picture.
  {
    PuzzleClip& p = spec.puzzles["clue4"];
    p.view = "iner4";
    p.start = [](Step& step) {
      auto& save = step.api.save();
      step.api.enabletrue();
      if (engine::condHolds(save, "obj5_taken&obj9_taken")) {
        step.clip.goTo(step.clip.totalFrames());
        return;
      }
      engine::setVisible(step.clip.child("i1"), save.flag("obj5_taken"));
      engine::setVisible(step.clip.child("i2"), save.flag("obj9_taken"));
    };
    p.end = [](Step& step) {
      auto& save = step.api.save();
      save.set("puzzlesolved10");
      if (save.flag("puzzlesolved4")) save.set("puzzlesolved26");
    };
  }
}

void addSkippables(engine::LevelSpec& spec) {
  auto add = [&spec](int k, const char* gate) -> engine::arms::SkippablePuzzle& {
    const int z = 60 + k;
    return spec.addSkippable(k, zoom(z), levels::puz(z), levels::solved(z), gate, k);
  };
  auto& maze = add(1, "zoom1");
  maze.dormantUntil = "puzzlesolved2";
  maze.hintButton = "mcHint_25";
  // The confirm leaves the clip on frame 2 (the level's code); its solved animation's end leads to
  // the gate on this and every later arrival.
  for (auto [k, gate] : {std::pair{2, "zoom12"}, {3, "zoom16"}}) {
    add(k, "").steps["done"] = [gate = std::string(gate)](Step& step) {
      step.api.enabletrue();
      step.clip.stop();
      step.goToFromView(gate);
    };
  }
  spec.skippable(2).clueToggle = true;
  auto& tokens = spec.skippable(3);
  tokens.panelFrom = 3;
  tokens.board = [](engine::LevelApi& api) {
    auto d = tokenBoard63();
    return pz::rig(api, pz::tokenView, boardStyle(63), d.start, d.goal, d.links, d.emptyFrame,
                   tokenOptions63());
  };
  add(4, "zoom17").board = [](engine::LevelApi& api) {
    auto d = swapBoard64();
    return pz::rig(api, pz::swapView, boardStyle(64), d.start, d.goal, d.links, swapOptions64());
  };
  auto& dials = add(5, "zoom68");
  dials.clueToggle = true;
  dials.toggleArmed = false;  // the dials' clue is held as it stands
  dials.board = [](engine::LevelApi& api) {
    auto d = dialBoard65();
    return pz::rig(api, pz::cycleView, boardStyle(65), d.start, d.goal, d.frames, d.groups);
  };
  dials.onWin = [] {};  // the symbol button checks the dials
}

}  // namespace

engine::LevelSpec levelSpec() {
  // The instructions lead into the intro story, whose end starts play. `sccount` is taken back as
  // the number its text holds and written again as that number's text. main8 is reached 200 ms
  // after its button; bmain1 and dmain3 are ways back; zoom21A a second hot-spot of zoom22.
  engine::LevelSpec spec{
      .options = {.level = LEVEL,
                  .slotCount = SLOT_COUNT,
                  .instBackTarget = "main15",
                  .numberTextKeys = {"sccount"}},
      .strip = {.captions = strInventoryObject()},
      .drops = dropRules(),
      .sockets = socketTargets(),
      .examine = examineItems(),
      .reconsume = reconsumeRows(),
      .reconsumeOnClose = true,
      .nav = {.lastScene = 14,
              .extras = {{.name = "main8", .to = "main8", .when = "", .delayMs = 200},
                         {.name = "bmain1", .to = "main1"},
                         {.name = "dmain3", .to = "main3"},
                         {.name = "zoom21A", .to = "zoom22"}}},
      .challenge = engine::challengeRow(LEVEL).value(),
      .views = viewRows(),
      .rewardKey = taken,
      // The art writes the code of zoom41's lock on its hint card.
      .art = {{"lock41", {std::vector<double>(lock41Answer().begin(), lock41Answer().end())}}},
  };
  auto& challenge = spec.challenge;
  challenge->timedSolved = "puzzlesolved61";
  challenge->moveSolved = "puzzlesolved62";
  challenge->timedNeeds = "puzzlesolved2";
  challenge->declineFlag = "tolvekjaha";
  challenge->hideCounterOnYes = true;
  // Both puzzles move on themselves when no reward follows (the solved clip leads to the gate).
  challenge->timedNoRewardMs = -1;
  challenge->moveNoRewardMs = -1;
  challenge->moveVideo = "mcVideo_02";
  for (int k = 1; k <= 18; ++k) spec.labels.push_back({levels::n("iner", k), engine::ViewKind::Item});
  addClips(spec);
  addTorches(spec);
  addItemViews(spec);
  addSkippables(spec);
  // The traps' lives: unlimited, their counters repaired on Continue.
  for (int trap : {1, 2}) {
    engine::arms::TrapLives t{.view = trap == 1 ? "main5" : "main12",
                              .lives = trap == 1 ? "trapcount" : "trapcount1",
                              .failures = platformGap(trap).failures,
                              .panel = trap == 1 ? "txt" : "txt1",
                              .tryButton = "btn",
                              .translated = {"trapouttxt", "Rlife", "btn"},
                              .skipButton = trap == 1 ? "tskip1" : "tskip",
                              .repairFailures = true,
                              .repairLives = true,
                              .livesOnNewGame = true};
    if (trap == 1) t.passed = "puzzlesolved87";
    spec.traps.push_back(t);
  }
  spec.language = {{"main14", {"promoskip"}},
                   {"main5", {"txt.trapouttxt", "txt.Rlife", "txt.btn", "tskip1"}},
                   {"main12", {"txt1.trapouttxt", "txt1.Rlife", "txt1.btn", "tskip"}}};

  // The intro: unskippable, its voice from frame 56; its end (the level's code) starts the new game
  // again.
  engine::StoryRow intro{.label = "main15"};
  intro.story.clip = "gprst";
  intro.story.seen = "clue_seen7";
  intro.story.voiceSound = "pr6start";
  intro.story.cues = {{.frames = {56}, .subtitles = {"txt"}, .voice = true}};
  intro.story.skipButton = "";
  intro.story.next = "";
  spec.stories.push_back(intro);

  engine::StoryRow ending{.label = "main14", .language = true};
  ending.story.clip = "c_promo2";
  ending.story.seen = "puzzlesolved88";
  ending.story.voiceClip = "mc1";
  static const std::pair<int, const char*> cues[] = {
      {16, "txt1"},   {250, "txt2"},  {525, "txt3"},  {815, "txt4"},   {1028, "txt5"}, {1256, "txt6"},
      {1448, "txt7"}, {1652, "txt8"}, {1836, "txt9"}, {2121, "txt11"}, {2122, "txt10"}};
  for (const auto& [frame, clip] : cues)
    ending.story.cues.push_back({.frames = {frame}, .subtitles = {clip}});
  ending.story.endDelayMs = 200;
  ending.story.next = "cong";
  ending.story.recheckAtEnd = true;
  spec.stories.push_back(ending);
  return spec;
}

}  // namespace levels::level06
