#include "levels/level06/level06_data.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/agamecontainer.h"
#include "levels/level_names.h"

namespace levels::level06 {

using engine::atFrame;
using engine::atLabel;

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
  for (const auto& [scene, zooms] : groups)
    for (int z : zooms)
      if (closeUp == zoom(z)) return levels::n("main", scene);
  return "";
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
  // The two lever places take either lever; the flag names the place. Input stays on.
  engine::DropRule lever41;
  lever41.view = "zoom41";
  lever41.items = {31, 27};
  lever41.flag = "i31_hit";
  lever41.target = "puz41";
  lever41.waitAt = engine::inPhase("a3");
  lever41.playFrom = atLabel("a3");
  lever41.hitChild = "hit";
  out.push_back(lever41);
  engine::DropRule lever38 = lever41;
  lever38.view = "zoom38";
  lever38.flag = "i27_hit";
  lever38.target = "puz38";
  lever38.waitAt = atFrame(1);
  lever38.playFrom = atFrame(2);
  out.push_back(lever38);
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
    t.target = levels::n("puz", f.z);
    for (size_t k = 0; k < f.items.size(); ++k) {
      engine::Socket s;
      if (f.ownPlaces) s.items = {f.items[k]};
      s.flag = f.prefix + std::to_string(k + 1);
      s.clip = levels::n("i", int(k) + 1);
      t.sockets.push_back(s);
    }
    if (!f.ownPlaces) t.items = f.items;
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
  auto lock = [](int wheels, std::vector<int> answer, const char* solved, const char* clue) {
    engine::arms::CodeLock l;
    l.num = wheels;
    l.vstr = solved;
    l.ansarr = std::move(answer);
    l.cluestr = clue;
    l.Llockname = "lock1";
    return l;
  };
  static const std::vector<LockRow> rows = {
      {6, lock(3, {6, 4, 8}, "puzzlesolved5", "puzzlesolved15"), {6}, {13}, "mcHint_01", "puzzlesolved15"},
      {8, lock(4, {6, 8, 4, 2}, "puzzlesolved7", "puzzlesolved3"), {7}, {}, "mcHint_03", "puzzlesolved3"},
      {11, lock(3, {4, 5, 3}, "puzzlesolved11", "puzzlesolved16"), {10}, {}, "mcHint_05", "puzzlesolved16"},
      {13,
       lock(4, {3, 5, 4, 2}, "puzzlesolved13", "puzzlesolved26"),
       {12},
       {5, 9},
       "mcHint_06",
       "puzzlesolved26"},
      {14,
       lock(20, {5, 5, 2, 5, 5, 5, 2, 6, 5, 5, 2, 6, 5, 5, 5, 6, 5, 5, 5, 5}, "puzzlesolved14", ""),
       {13},
       {},
       "mcHint_07",
       "!puzzlesolved14"},
      {24,
       lock(4, {4, 2, 6, 8}, "puzzlesolved27", "puzzlesolved25"),
       {22},
       {18, 19, 20, 21},
       "mcHint_09",
       "puzzlesolved25"},
      {28, lock(3, {4, 2, 3}, "puzzlesolved34", ""), {25}, {}, "", ""},
      // zoom29's hint stays once shown: the end does not hide it.
      {29, lock(4, {3, 6, 3, 6}, "puzzlesolved35", "puzzlesolved28"), {26}, {22}, "", ""},
      {33,
       lock(4, {4, 6, 7, 10}, "puzzlesolved37", "puzzlesolved33"),
       {28},
       {},
       "mcHint_12",
       "puzzlesolved33"},
      {49,
       lock(4, {2, 8, 4, 6}, "puzzlesolved49", "puzzlesolved43"),
       {39},
       {},
       "mcHint_17",
       "puzzlesolved43"},
      // zoom53's hint stays as well.
      {53, lock(4, {8, 5, 2, 7}, "puzzlesolved51", "puzzlesolved52"), {43}, {35}, "", ""},
      {54,
       lock(4, {2, 5, 3, 4}, "puzzlesolved55", "puzzlesolved45"),
       {44},
       {},
       "mcHint_20",
       "puzzlesolved45"},
      {55,
       lock(4, {7, 4, 3, 2}, "puzzlesolved56", "puzzlesolved46"),
       {45},
       {},
       "mcHint_21",
       "puzzlesolved46"},
      // zoom56's reward is the clip obj46 giving item 47 (the controller arms it).
      {56,
       lock(12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "puzzlesolved57", "puzzlesolved53"),
       {},
       {38},
       "mcHint_22",
       "puzzlesolved53"},
      {67,
       lock(4, {4, 5, 2, 3}, "puzzlesolved59", "puzzlesolved58"),
       {50},
       {},
       "mcHint_23",
       "puzzlesolved58"},
  };
  return rows;
}

const std::vector<TapRow>& tapRows() {
  auto tap = [](int buttons, std::string answer, const char* clue, const char* solved, int presses) {
    engine::arms::TapSequence s;
    for (int k = 1; k <= buttons; ++k) s.buttons.push_back(levels::n("q", k));
    s.strs = std::move(answer);
    s.clue = clue;
    s.solved = solved;
    s.progress = "loadMc";
    s.progressStep = 5;
    (void)presses;
    return s;
  };
  static const std::vector<TapRow> rows = [&] {
    std::vector<TapRow> r = {
        {7,
         tap(2, "q2q1q1q2q2", "puzzlesolved19", "puzzlesolved6", 5),
         {},
         {14},
         "mcHint_02",
         "puzzlesolved19"},
        {9,
         tap(2, "q2q1q2q2q1q1q2q1", "puzzlesolved8", "puzzlesolved9", 8),
         {8},
         {7},
         "mcHint_04",
         "puzzlesolved8"},
        {37,
         tap(2, "q2q1q2q1q1q1q2", "puzzlesolved36", "puzzlesolved39", 7),
         {32},
         {26},
         "mcHint_13",
         "puzzlesolved36"},
        {45, tap(16, "", "puzzlesolved54", "puzzlesolved44", 4), {37}, {42}, "mcHint_15", "puzzlesolved54"},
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
  std::vector<engine::ViewRow> rows;
  auto scene = [&](int s) -> engine::ViewRow& {
    engine::ViewRow r;
    r.label = levels::n("main", s);
    r.kind = engine::ViewKind::Scene;
    rows.push_back(std::move(r));
    return rows.back();
  };
  auto hide = [](engine::ViewRow& r, std::vector<int> zooms, const std::string& when) {
    for (int z : zooms) r.hideWhen.push_back({zoom(z), when});
  };
  auto lying = [](engine::ViewRow& r, int z, int item) {
    r.hideWhen.push_back({zoom(z), taken(item)});
    r.hideWhen.push_back({levels::n("obj", item), taken(item)});
  };
  {
    auto& r = scene(1);
    r.hideWhen.push_back({"mcHint_27", "i2_hit"});
    lying(r, 2, 3);
  }
  {
    auto& r = scene(2);
    hide(r, {3}, "puzzlesolved7");
    lying(r, 4, 5);
    hide(r, {5}, "puzzlesolved13");
    hide(r, {6}, taken(6));
  }
  {
    auto& r = scene(3);
    hide(r, {8}, taken(7));
    hide(r, {9}, taken(8));
    lying(r, 10, 9);
    hide(r, {11}, taken(10));
  }
  {
    auto& r = scene(4);
    hide(r, {13}, taken(12));
    hide(r, {14}, taken(13));
    hide(r, {15}, "puzzlesolved11");
    hide(r, {18}, taken(16));
  }
  scene(5);  // the first trap: its handler
  {
    auto& r = scene(6);
    lying(r, 20, 17);
    lying(r, 21, 19);
    lying(r, 22, 20);
    lying(r, 23, 21);
    hide(r, {24}, taken(22));
    hide(r, {25}, "puzzlesolved37");
    hide(r, {26}, taken(23));
    lying(r, 27, 24);
    hide(r, {28}, taken(25));
  }
  {
    auto& r = scene(7);
    hide(r, {29}, taken(26));
    hide(r, {30}, taken(27));
    hide(r, {31, 32}, "puzzlesolved37");
    hide(r, {33}, taken(28));
    lying(r, 34, 29);
    lying(r, 35, 30);
    hide(r, {36}, taken(31));
  }
  {
    auto& r = scene(8);
    hide(r, {37}, taken(32));
    hide(r, {39}, "puzzlesolved37");
    hide(r, {38}, "puzzlesolved82");
    hide(r, {40}, "puzzlesolved83");
    hide(r, {41}, "puzzlesolved84");
  }
  scene(9);  // the fire: its handler
  {
    auto& r = scene(10);
    hide(r, {42}, taken(34));
    hide(r, {43}, "puzzlesolved49");
    lying(r, 44, 36);
    hide(r, {45}, taken(37));
    hide(r, {46}, "puzzlesolved55");
    hide(r, {47}, "puzzlesolved56");
    hide(r, {48}, taken(38));
  }
  {
    auto& r = scene(11);
    hide(r, {49}, taken(39));
    lying(r, 50, 40);
    lying(r, 51, 41);
    hide(r, {52}, taken(42));
    hide(r, {53}, taken(43));
    hide(r, {54}, taken(44));
    hide(r, {55}, taken(45));
    hide(r, {56}, taken(47));
  }
  scene(12);  // the second trap: its handler
  {
    auto& r = scene(13);
    r.hideWhen.push_back({"mcHint_24", "i51_hit"});
    lying(r, 58, 48);
    lying(r, 59, 49);
    hide(r, {60}, "puzzlesolved59");
    hide(r, {67}, taken(50));
  }
  scene(14);  // the ending
  scene(15).kind = engine::ViewKind::Story;

  // Close-ups: their back target, clue flags, loose pick-ups, lock buttons, hints.
  std::map<int, const LockRow*> locks;
  for (const LockRow& l : lockRows()) locks[l.n] = &l;
  std::map<int, const TapRow*> taps;
  for (const TapRow& t : tapRows()) taps[t.n] = &t;
  static const std::map<int, int> loose = {{2, 3},   {4, 5},   {10, 9},  {20, 17}, {21, 19}, {22, 20},
                                           {23, 21}, {27, 24}, {34, 29}, {35, 30}, {44, 36}, {50, 40},
                                           {51, 41}, {57, 47}, {58, 48}, {59, 49}};
  // Hint buttons that show only while their clue holds and stay after the lock opened.
  static const std::map<int, std::pair<const char*, const char*>> keptHints = {
      {29, {"mcHint_11", "puzzlesolved28"}}, {53, {"mcHint_19", "puzzlesolved52"}}};
  for (int z = 1; z <= 70; ++z) {
    engine::ViewRow r;
    r.label = zoom(z);
    r.kind = engine::ViewKind::Zoom;
    r.back = sceneOf(r.label);
    for (const ClueView& c : clueViews())
      if (c.z == z) r.sets.push_back({c.flag, ""});
    if (z == 5) r.sets.push_back({"puzzlesolved26", "puzzlesolved4&puzzlesolved10"});
    if (z == 25 || z == 31 || z == 32 || z == 39) r.sets.push_back({"puzzlesolved33", SYMBOLS_SEEN});
    if (loose.count(z))
      r.pickUps.push_back({levels::n("obj", loose.at(z)), loose.at(z), taken(loose.at(z)), ""});
    if (locks.count(z) || z == 41) {
      const std::string solved = z == 41 ? "puzzlesolved41" : locks.at(z)->lock.vstr;
      r.frames.push_back({"lock1", solved});
    }
    if (locks.count(z) && !locks.at(z)->hint.empty())
      r.hints.push_back({locks.at(z)->hint, locks.at(z)->hintWhen});
    if (keptHints.count(z)) r.hints.push_back({keptHints.at(z).first, keptHints.at(z).second});
    if (taps.count(z)) {
      r.hints.push_back({taps.at(z)->hint, taps.at(z)->hintWhen});
      r.frames.push_back({"loadMc", taps.at(z)->seq.solved, engine::atLast(), engine::At{}});
    }
    rows.push_back(std::move(r));
  }
  return rows;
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
  for (int n = 1; n <= 89; ++n) keys.insert(levels::n("puzzlesolved", n));
  for (int k = 1; k <= 52; ++k) keys.insert(taken(k));
  for (int k = 1; k <= 51; ++k) keys.insert(levels::n("i", k) + "_hit");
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

}  // namespace levels::level06
