#include "levels/level17/level17_data.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "levels/kit_assembly.h"
#include "levels/kit_drops.h"
#include "levels/kit_stories.h"
#include "levels/kit_story.h"
#include "levels/kit_traps.h"

namespace levels::level17 {

namespace {
constexpr int SLOT_COUNT = 37;
constexpr int ITEM_COUNT = 49;  // pictures 48 and 49 (zoom70's two pick-ups) have no caption

// Puzzle 65 as drawn (the art's positions, in the puzzle clip).
struct Box65 {
  int x, y, w, h;
};
constexpr Box65 LEFT_EDGE_65{0, 0, 4, 24}, RIGHT_EDGE_65{46, 0, 4, 24}, MARK_65{23, 0, 4, 24};
constexpr Box65 STOP_RIGHT_65{350, 40, 8, 150}, STOP_LEFT_65{20, 40, 8, 150};  // h1, h2
// A piece of 50 x 24 at its home.
Box65 pieceHome65(int k) {
  return {60 + 30 * k, 30 + 34 * k, 50, 24};
}
Box65 zone65(int k) {
  return {20 + 60 * k, 34, 8, 160};
}

// The pick-up flags are named after the close-up that hands the item out ("obj_taken12"), a second
// pick-up there with "a" ("obj_taken18a").
std::string taken(int zoomN, const char* second = "") {
  return n("obj_taken", zoomN, second);
}
}  // namespace

static const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions =
      engine::captionsByGroup(ITEM_COUNT, {{{1, 2, 3, 4, 5}, "Stick"},
                                           {{6}, "Wheel"},
                                           {{7, 8, 14, 16, 17}, "Gem"},
                                           {{9}, "Key"},
                                           {{10, 11, 18, 19, 20, 21}, "Statue Piece"},
                                           {{12, 13, 25, 44, 45, 46, 47}, "Wood Piece"},
                                           {{15, 37}, "Scroll"},
                                           {{22, 23, 24, 28, 30}, "Trident"},
                                           {{26, 27, 31}, "Coin"},
                                           {{29}, "Brush"},
                                           {{32}, "Lever"},
                                           {{33}, "Diamond"},
                                           {{34, 36, 39, 40}, "Conch"},
                                           {{35}, "Amulet"},
                                           {{38, 41}, "Clue Paper"},
                                           {{42}, "Tarvish"},
                                           {{43}, "Magnifier"}});
  return captions;
}

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {1, {73}},
      {2, {1, 2, 3, 4, 5, 6, 7, 30, 61, 74, 76}},
      {3, engine::numbers(8, 18)},
      {4, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 62, 75}},
      {5, {31, 32, 33, 34, 35, 36, 37, 87}},
      {6, engine::numbers(38, 44)},
      {7, {45, 46, 47, 48, 49, 63, 66, 67, 68, 72, 77, 78, 88, 89, 90, 91, 92, 93, 94, 95}},
      {9, {50, 51, 52, 53, 54, 55, 64, 79, 80, 81, 82, 83, 84, 85, 86}},
      {10, {56, 57, 58, 59, 60, 65, 69, 70, 71}},
  };
  return engine::sceneOf(groups, closeUp);
}

const std::vector<engine::arms::CloseUpLock>& lockRows() {
  static const std::vector<engine::arms::CloseUpLock> rows = {
      cluedLockAt("n", 6, {4, 2, 5, 6, 3}, "inervar1", 2, {6}, {1, 2, 3, 4, 5}),
      cluedLockAt("n", 9, {8, 6, 2, 4}, solved(19), 4, {7}),
      cluedLockAt("n", 19, {3, 4, 2, 5}, solved(8), 7, {}),
      cluedLockAt("n", 23, {5, 4, 3, 6}, solved(13), 11, {17}),
      cluedLockAt("n", 34, {8, 2, 4, 6}, solved(47), 13, {23}),
      cluedLockAt("n", 45, {4, 3, 5, 6}, "num45_corrected", 18, {30, 29}),
      cluedLockAt("n", 47, {6, 3, 2, 5, 4}, solved(41), 19, {31}),
      cluedLockAt("n", 51, {5, 4, 3, 2}, "inervar5", 20, {33}, {38, 41}),
      cluedLockAt("n", 52, {5, 4, 3}, "inervar4", 21, {34}, {37}),
      cluedLockAt("n", 55, {5, 3, 6, 2, 4}, solved(71), 23, {36}),
      cluedLockAt("n", 57, {4, 3, 3, 2, 3, 4}, solved(50), 24, {37}),
      cluedLockAt("n", 69, {3, 6, 4, 5}, solved(54), 27, {40, 41}, {43}),
  };
  return rows;
}

const std::vector<engine::arms::CloseUpTaps>& tapRows() {
  static const std::vector<engine::arms::CloseUpTaps> rows = [] {
    std::vector<engine::arms::CloseUpTaps> r = {
        cluedTapsAt("n", 11, 9, "n3n5n8", "inervar2", 10, 5, {8}, {15}),
        cluedTapsAt("n", 21, 4, "n1n2n3n4", solved(10), 10, 9, {15}),
        cluedTapsAt("n", 38, 16, "n6n3n10n15", solved(25), 10, 15, {25}),
        cluedTapsAt("n", 42, 6, "n4n5n3n1n2n6", "inervar3", 10, 17, {26}, {12, 13, 44, 45, 46, 47}),
    };
    for (auto& t : r) {
      t.seq.sound = "";
      t.seq.solveDelayMs = 100;
      // The play after the solve belongs to the close-up: leaving within its 100 ms drops it (the
      // flag stands and the next arrival shows the solved panel), so input is never left off elsewhere.
      onCloseUp(t.seq, zoom(t.n));
    }
    // zoom38's buttons stay pressed until a mistake.
    r[2].seq.keepLit = true;
    return r;
  }();
  return rows;
}

pz::BlockSlideLayout blockLayout61() {
  // n1..n11 by their top-left cell and size; the three goal blocks are single cells.
  pz::BlockSlideLayout l{5, 5, {}, 0};
  l.blocks = {{2, 4, 2, 1}, {1, 3, 1, 2}, {2, 2, 2, 1}, {3, 1, 1, 1}, {1, 0, 1, 2}, {0, 2, 2, 1},
              {3, 0, 2, 1}, {0, 3, 1, 1}, {3, 3, 1, 1}, {4, 2, 1, 1}, {4, 4, 1, 1}};
  l.marks = {{4, 2, 0}, {11, 4, 1}, {10, 4, 3}};
  l.pickEndsWithPush = true;
  return l;
}

// Numbers the art draws that the level's code reads as well, by name (for the art generator):
// puzzle 61's field (its top left and cell), its blocks (top-left column and row, width, height, in
// cells) and its marks (block, column, row).
static std::map<std::string, std::vector<std::vector<double>>> artTables() {
  const auto l = blockLayout61();
  std::vector<std::vector<double>> blocks, marks;
  for (const auto& b : l.blocks) blocks.push_back({double(b.col), double(b.row), double(b.w), double(b.h)});
  for (const auto& m : l.marks) marks.push_back({double(m.block), double(m.col), double(m.row)});
  auto box = [](const Box65& b) {
    return std::vector<double>{double(b.x), double(b.y), double(b.w), double(b.h)};
  };
  std::vector<std::vector<double>> homes65, zones65, ways;
  // Each pair's cells and their marks' numbers: first leg a, b, second leg a, b.
  auto mark = [](const std::string& d) { return std::stod(d.substr(1)); };
  for (const auto& w : ways63())
    ways.push_back(
        {double(w.a), double(w.b), mark(w.first), mark(w.second), mark(w.thenFirst), mark(w.thenSecond)});
  for (int k = 1; k <= PIECES_65; ++k) homes65.push_back(box(pieceHome65(k)));
  for (int k = 1; k <= ZONES_65; ++k) zones65.push_back(box(zone65(k)));
  return {{"field61", {{FIELD_X_61, FIELD_Y_61, CELL_61}}},
          {"blocks61", blocks},
          {"marks61", marks},
          {"pieces65", homes65},
          {"ways63", ways},
          {"parts65", {box(LEFT_EDGE_65), box(RIGHT_EDGE_65), box(MARK_65)}},
          {"stops65", {box(STOP_RIGHT_65), box(STOP_LEFT_65)}},
          {"zones65", zones65}};
}

const std::vector<std::pair<int, int>>& discTurns62() {
  static const std::vector<std::pair<int, int>> t = {{1, 3}, {2, 3}, {3, 2}};
  return t;
}

// The goal a check of these turns meets (0 none): A before B, as the check tests them. The art lines
// the ring's marks up with n1 two steps on (goal A, solved without a reward) and n2's markers with
// n1's while n2 stands one step ahead of it (goal B, the move challenge's).
static int goalOf62(const std::array<int, 3>& turns) {
  constexpr int GOAL_A_TURNS_62 = 2;
  constexpr int GOAL_B_AHEAD_62 = 1;
  auto mod5 = [](int v) { return ((v % 5) + 5) % 5; };
  if (mod5(turns[0]) == GOAL_A_TURNS_62) return 1;
  if (mod5(turns[1] - turns[0]) == GOAL_B_AHEAD_62) return 2;
  return 0;
}

bool pressDiscs62(Discs62& d, Press62 p) {
  if (d.goal) return false;
  if (p == Press62::Check) {
    d.goal = goalOf62(d.turns);
    return d.goal != 0;
  }
  const auto& [forward, back] = discTurns62()[size_t(int(p) - 1)];
  d.turns[size_t(forward - 1)] = (d.turns[size_t(forward - 1)] + 1) % 5;
  d.turns[size_t(back - 1)] = (d.turns[size_t(back - 1)] + 4) % 5;
  return true;
}

namespace {
bool overlaps65(const Box65& a, int ax, int ay, const Box65& b) {
  return ax + a.x < b.x + b.w && b.x < ax + a.x + a.w && ay + a.y < b.y + b.h && b.y < ay + a.y + a.h;
}
bool atStop65(const Slide65& s) {
  for (int k = 1; k <= PIECES_65; ++k) {
    const int x = s.x[size_t(k - 1)], y = pieceHome65(k).y;
    if (overlaps65(RIGHT_EDGE_65, x, y, STOP_RIGHT_65) || overlaps65(LEFT_EDGE_65, x, y, STOP_LEFT_65))
      return true;
  }
  return false;
}
}  // namespace

Slide65 slideStart65() {
  Slide65 s;
  for (int k = 1; k <= PIECES_65; ++k) s.x[size_t(k - 1)] = pieceHome65(k).x;
  return s;
}

bool markOn65(const Slide65& s, int piece, int zone) {
  return overlaps65(MARK_65, s.x[size_t(piece - 1)], pieceHome65(piece).y, zone65(zone));
}

int alignedZone65(const Slide65& s) {
  int found = 0;
  for (int zone : ZONE_ORDER_65) {
    bool all = true;
    for (int k = 1; k <= PIECES_65 && all; ++k) all = markOn65(s, k, zone);
    if (all) found = zone;
  }
  return found;
}

bool pressSlide65(Slide65& s, int control, int frames) {
  if (s.solved() || control < 1 || control > 11) return false;
  if (control <= PIECES_65) {
    if (s.picked == control) return false;
    s.picked = control;
    return true;
  }
  if (control <= PIECES_65 + 2) {
    if (!s.picked) return false;
    int& x = s.x[size_t(s.picked - 1)];
    const int from = x, dx = control == PIECES_65 + 1 ? -STEP_65 : STEP_65;
    // A lever let go before its first frame still makes one step.
    for (int f = 0; f < std::max(frames, 1); ++f) {
      x += dx;
      if (atStop65(s)) {
        x -= dx;
        break;
      }
    }
    return x != from;
  }
  const int zone = control - PIECES_65 - 2, bit = 1 << (zone - 1);
  if (alignedZone65(s) != zone || (s.lamps & bit)) return false;
  s.lamps |= bit;
  return true;
}

static pz::GroupLayout ringBoard63() {
  return {{1, 6, 4, 3, 2, 5, 6, 5, 4, 3, 2, 1},
          {6, 5, 4, 3, 2, 1, 6, 5, 4, 3, 2, 1},
          {{1, 2, 4, 6, 5, 3}, {7, 8, 10, 12, 11, 9}}};
}

// Each pair's cells go to their first pair of marks in 0.7 s, then on to the second in a time and
// easing of the pair's own: back home with their pictures exchanged, without a jump.
constexpr double WAY_SECONDS_63 = 0.7;

const std::vector<pz::ExchangeWay>& ways63() {
  using platform::ease::bounceOut;
  using platform::ease::quadOut;
  static const std::vector<pz::ExchangeWay> w = {{1, 7, "d2", "d1", "d9", "d7", 0.9, bounceOut, true},
                                                 {2, 8, "d4", "d3", "d10", "d8", 0.9, bounceOut, true},
                                                 {3, 9, "d20", "d19", "d13", "d11", 0.7, quadOut, true},
                                                 {4, 10, "d6", "d5", "d14", "d12", 0.9, bounceOut, true},
                                                 {5, 11, "d22", "d21", "d17", "d15", 0.7, quadOut, true},
                                                 {6, 12, "d24", "d23", "d18", "d16", 0.7, quadOut, true}};
  return w;
}

static pz::Links partners63() {
  pz::Links links;
  for (int k = 1; k <= 12; ++k) links.push_back({k <= 6 ? k + 6 : k - 6});
  return links;
}

pz::RotationGroups board63() {
  auto l = ringBoard63();
  pz::RotationGroups b(l.start, l.goal, l.groups);
  // A second pick that is not the partner drops the pick. A second tap on the first pick keeps it
  // lit but spoils the pair: the next tap on another cell is refused and leaves nothing picked, so
  // the pair after that exchanges on its own second tap.
  b.allowExchanges(partners63(), {.unlinkedSelects = false, .sameDrops = false, .sameSpoils = true});
  return b;
}

static pz::LinkedLayout swapBoard64() {
  return {{12, 11, 10, 9, 8, 7, 6, 5, 3, 4, 2, 1},
          {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
          pz::gridLinks(2, 6),
          0};
}

pz::SwapBoard board64() {
  auto l = swapBoard64();
  return pz::SwapBoard(l.start, l.goal, l.links, {.unlinkedSelects = false, .sameDrops = false});
}

engine::ChallengeRow challenge() {
  auto row = *engine::challengeRow(LEVEL);
  row.timedSolved = solved(61);
  row.moveSolved = solved(62);
  // Its one move is the check of `instal`: the discs turn freely.
  row.movesAreChecks = true;
  return row;
}

// ---------------------------------------------------------------- drops and sockets

static std::vector<engine::DropRule> dropRules() {
  std::vector<engine::DropRule> out;
  auto single = [&](int z, int item, engine::At wait, engine::At from) -> engine::DropRule& {
    return out.emplace_back(heldDrop(zoom(z), item, puz(z), std::move(wait), std::move(from)));
  };
  // The wheel and the lever go into their mechanism waiting at "s1" and move in from "p1".
  single(7, 6, inPhase("s1"), atLabel("p1"));
  single(36, 32, inPhase("s1"), atLabel("p1"));
  single(24, 9, atFrame(1), atFrame(2));
  single(31, 25, atFrame(1), atFrame(2));
  single(41, 29, atFrame(1), atFrame(2));
  // The magnifier is lent: it stays in its slot and can be used again (its view's end decides).
  auto& lens = single(54, 43, atFrame(1), atFrame(2));
  lens.testFlag = false;
  lens.lend = true;
  return out;
}

static std::vector<engine::SocketTarget> socketTargets() {
  // Socket j's flag is named after item j; interchangeable items (`anyOf`) fill the first empty one.
  auto target = [](int z, const std::vector<int>& items, bool anyOf) {
    auto t = engine::itemSockets(zoom(z), puz(z), items, anyOf ? items : std::vector<int>{});
    // Each socket's end plays the set at once; no drop of the level makes a sound.
    t.delayMs = 0;
    t.sound = "";
    return t;
  };
  std::vector<engine::SocketTarget> out = {target(12, {7, 8, 14, 16, 17}, true),
                                           target(48, {22, 23, 24, 28, 30}, true),
                                           target(35, {26, 27, 31}, true),
                                           target(70, {34, 36, 39, 40}, true),
                                           target(22, {10, 19, 20, 11, 21, 18}, false),
                                           target(71, {35, 33}, false)};
  // The conchs go into their gate waiting at "s1" and move in from "p1".
  out[3].waitAt = inPhase("s1");
  out[3].playFrom = atLabel("p1");
  return out;
}

// ---------------------------------------------------------------- views

std::vector<engine::ViewRow> viewRows() {
  auto both = [](int z) { return taken(z) + "&" + taken(z, "a"); };
  // A close-up whose item is taken: its hot-spot goes, and the item drawn on the room (`lies`) or
  // the clip that handed it out (`handed`).
  auto gone = [](int z) { return hide(zoom(z), taken(z)); };
  auto lies = [](int z) { return hideAll({puz(z), zoom(z)}, taken(z)); };
  auto handed = [](int z) { return hideAll({puz(z) + ".mc", zoom(z)}, taken(z)); };
  static const engine::SceneHides hides = {
      {1, {hideAll({"main2", "main2on"}, "!num2_corrected")}},
      {2, {hide("zoom7", "num7_corrected"), lies(5), lies(4), lies(3), lies(2), gone(6)}},
      {3,
       {hide("mc1", taken(18)), hide("mc2", taken(18, "a")), hide("zoom18", both(18)), lies(17), lies(16),
        lies(15), lies(14), handed(11), hide("zoom13", solved(23)), hide("zoom10", solved(21)),
        hide("zoom8", solved(19)), gone(9), gone(12)}},
      {4,
       {hide("zoom19", solved(9)), lies(29), lies(28), lies(27), lies(26), hide("zoom25", solved(38)),
        handed(21), gone(22), gone(23)}},
      {5,
       {hideAll({"zoom32", "zoom33"}, solved(45)), hide("zoom36", "num36_corrected"), gone(31), gone(34),
        gone(35)}},
      {6,
       {lies(43), handed(42), hide("zoom41", solved(47)), hideAll({"zoom39", "zoom40"}, solved(45)),
        hide("puz44", taken(44)), hide("puz44a", taken(44, "a")), hide("zoom44", both(44)), handed(38)}},
      {7, {hide("zoom47", solved(34)), hide("zoom45", both(45)), gone(48)}},
      {9, {hide("zoom54", solved(69)), hide("zoom50", solved(57)), gone(51), gone(52), gone(55)}},
      {10,
       {hide("zoom71", solved(55)), hide("puz70.mc1", taken(70)), hide("puz70.mc2", taken(70, "a")), lies(60),
        lies(59), lies(58), gone(57), hide("zoom69", both(69))}},
  };
  auto rows = engine::sceneRows(12, hides);

  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 95);
  t.back = sceneOf;
  // Items lying on their close-ups: the clip itself is the item (zoom18 and zoom44 hold two).
  static const std::map<int, std::vector<std::pair<std::string, int>>> lying = {
      {2, {{"puz2", 2}}},    {3, {{"puz3", 3}}},    {4, {{"puz4", 4}}},
      {5, {{"puz5", 5}}},    {14, {{"puz14", 10}}}, {15, {{"puz15", 11}}},
      {16, {{"puz16", 12}}}, {17, {{"puz17", 13}}}, {18, {{"mc1", 44}, {"mc2", 45}}},
      {26, {{"puz26", 18}}}, {27, {{"puz27", 19}}}, {28, {{"puz28", 20}}},
      {29, {{"puz29", 21}}}, {43, {{"puz43", 27}}}, {44, {{"puz44", 47}, {"puz44a", 46}}},
      {58, {{"puz58", 38}}}, {59, {{"puz59", 39}}}, {60, {{"puz60", 43}}}};
  for (int z : {8, 10, 13, 25, 32, 33, 39, 40, 50}) t.seen.push_back({z, solved(z)});
  t.addMachines(lockRows(), tapRows());
  using Kind = engine::CloseUpMachine::Kind;
  // Clips whose hint shows on every entry, hidden by the clip's own end.
  for (auto [z, h] : std::initializer_list<std::pair<int, int>>{
           {7, 3}, {12, 6}, {22, 10}, {31, 12}, {36, 14}, {41, 16}, {54, 22}, {70, 28}, {71, 32}})
    t.machines.push_back({z, Kind::Plain, "", hint(h), ""});
  for (auto& r : engine::closeUpRows(t)) {
    const int z = std::stoi(r.label.substr(4));
    if (auto it = lying.find(z); it != lying.end()) {
      const char* second = "";
      for (const auto& [path, item] : it->second) {
        r.pickUps.push_back({path, item, taken(z, second), ""});
        second = "a";
      }
    }
    // The trident and coin sets leave their hints to a socket: the first trident takes zoom48's
    // away, and so does every entry with it in until the set is complete (its fifth socket fills
    // last); the third coin takes zoom35's away as it goes in, and later entries show it again.
    if (z == 48) r.hints.push_back({hint(30), engine::anyOf({"!" + hit(22), hit(30)}), hit(22)});
    if (z == 35) r.hints.push_back({hint(31), "", hit(31)});
    // The lock of zoom45 takes its clue once the four clue views have been seen.
    if (z == 45)
      r.sets.insert(r.sets.begin(),
                    {"num45_corrected", engine::allOf({solved(32), solved(33), solved(39), solved(40)})});
    rows.push_back(std::move(r));
  }

  // Item views: the sticks joined, the scrolls opened, the wood pieces and the clue paper complete,
  // each mark of their clip shown once its item is taken.
  auto items = engine::itemRows(13);
  showPieces(items[0], "stick1.a", {taken(1), taken(2), taken(3), taken(4), taken(5)});
  items[0].hints.push_back({"mcHint_29", "!inervar1"});
  showPieces(items[2], "color3.a",
             {taken(44, "a"), taken(44), taken(18), taken(18, "a"), taken(16), taken(17)}, "inervar3");
  showPieces(items[4], "clue5.a", {taken(58), taken(69, "a")}, "inervar5");
  rows.insert(rows.end(), items.begin(), items.end());
  return rows;
}

// ---------------------------------------------------------------- the description

namespace {

// The flag of each item a clip hands out (named after the close-up, not the item). Item 30 comes
// from two clips: zoom46's gate names its own flag.
const std::map<int, std::string>& rewardFlags() {
  static const std::map<int, std::string> m = {
      {1, taken(1)},   {6, taken(6)},       {7, taken(9)},   {8, taken(11)},  {9, taken(12)},
      {14, taken(20)}, {15, taken(21)},     {16, taken(22)}, {17, taken(23)}, {22, taken(31)},
      {23, taken(34)}, {24, taken(35)},     {25, taken(38)}, {26, taken(42)}, {29, taken(45, "a")},
      {30, taken(45)}, {31, taken(47)},     {32, taken(48)}, {33, taken(51)}, {34, taken(52)},
      {35, taken(53)}, {36, taken(55)},     {37, taken(57)}, {40, taken(69)}, {41, taken(69, "a")},
      {48, taken(70)}, {49, taken(70, "a")}};
  return m;
}

// The stepped mechanisms: the hand of zoom7 (the wheel) and the lever of zoom36 (the lever). At
// "s3" the mechanism is done and the player goes back to the scene, whose door then opens.
void addMechanism(engine::LevelSpec& spec, int n, int item, const std::string& done, int h,
                  const std::string& scene) {
  PuzzleClip& p = spec.puzzles[puz(n)] = {.view = zoom(n), .hint = hint(h)};
  p.stages = {{.label = "s1", .passWhen = hit(item), .passTo = "s2"},
              {.label = "s2", .passWhen = solved(n), .passTo = "s3", .clickKey = solved(n)}};
  p.steps["s3"] = [rest = restDone(hint(h), done), scene](Step& step) {
    rest(step);
    step.goToFromView(scene);
  };
}

// A door backdrop of a scene: open once its flag is set; otherwise, entered with its gate flag
// set, it sets its flag and opens.
void addDoor(engine::LevelSpec& spec, int scene, const std::string& gateFlag) {
  spec.puzzles[n("doorbg", scene)] = {
      .view = n("main", scene), .solved = n("bgvar", scene), .opensWhen = gateFlag};
}

void addClips(engine::LevelSpec& spec) {
  auto withRewards = [](PuzzleClip& p, std::vector<int> items) {
    p.rewardChildren = rewardChildren(int(items.size()));
    p.rewards = std::move(items);
  };
  for (const auto& l : lockRows()) {
    PuzzleClip& p = spec.puzzles[puz(l.n)] = engine::arms::machineClip(l);
    // The scenes' copies show the lock's state and hand out its reward; the wheels turn on the
    // close-up only.
    p.machineCloseUpOnly = true;
    withRewards(p, l.rewards);
  }
  for (const auto& r : tapRows()) {
    PuzzleClip& p = spec.puzzles[puz(r.n)] = engine::arms::machineClip(r);
    p.closeUpOnly = true;
    withRewards(p, r.rewards);
  }
  // The slot sets: done once every socket is filled, then their reward.
  for (const auto& s : socketTargets()) {
    const int n = std::stoi(s.target.substr(3));
    if (n == 70) continue;  // the gate of puzzle 65, below
    PuzzleClip& p = spec.puzzles[s.target] = {.view = s.view, .solved = engine::allFilled(s)};
    static const std::map<int, std::pair<int, int>> rewards = {
        {12, {6, 9}}, {22, {10, 16}}, {35, {0, 24}}, {48, {0, 32}}};
    if (auto it = rewards.find(n); it != rewards.end()) {
      if (it->second.first) p.hint = hint(it->second.first);
      withRewards(p, {it->second.second});
    }
    // The two sockets of zoom71 are the clue of zoom55's lock.
    if (n == 71) {
      p.hint = hint(32);
      p.finish.sets = solved(71);
    }
  }
  // The key of zoom24 opens the door of main4; the wood piece of zoom31 and the brush of zoom41.
  spec.puzzles[puz(24)] = {.view = "zoom24", .solved = hit(9), .finish = {.sets = solved(24), .to = "main4"}};
  withRewards(spec.puzzles[puz(31)] = {.view = "zoom31", .solved = hit(25), .hint = hint(12)}, {22});
  spec.puzzles[puz(41)] = {
      .view = "zoom41", .solved = hit(29), .hint = hint(16), .finish = {.sets = solved(41)}};
  // The magnifier of zoom54 is never done: its end is the controller's (the lent magnifier back).
  spec.puzzles[puz(54)] = {.view = "zoom54", .hint = hint(22), .finish = {.sets = solved(54)}};

  addMechanism(spec, 7, 6, "num7_corrected", 3, "main2");
  addMechanism(spec, 36, 32, "num36_corrected", 14, "main5");
  const std::string gates[] = {"num7_corrected", solved(24), "num36_corrected"};
  for (size_t k = 0; k < std::size(DOOR_SCENES); ++k) addDoor(spec, DOOR_SCENES[k], gates[k]);

  // The handle of main1 lowers the bridge: one press plays both, the bridge's end opens the way.
  PuzzleClip& handle =
      spec.puzzles["handle1"] = {.view = "main1", .solved = "bgvar1", .finish = {.sets = "num1_corrected"}};
  handle.start = [](Step& step) {
    armPlayOn(step, "level17", "bgvar1", "", [&api = step.api](platform::Clip& c) {
      c.playFrom(2);
      if (auto bridge = engine::asClipPtr(api.timeline().findQuiet("bridge1"))) bridge->playFrom(2);
    });
  };
  PuzzleClip& bridge = spec.puzzles["bridge1"] = {
      .view = "main1", .solved = "num1_corrected", .finish = {.sets = "num2_corrected"}};
  bridge.end = [](Step& step) {
    for (const char* part : {"main2", "main2on"})
      if (auto way = step.api.timeline().findQuiet(part)) way->setVisible(true);
  };

  // The gates of puzzles 61 to 64: their reward plays once their puzzle is solved.
  for (auto [n, puzzle, item] : std::initializer_list<std::tuple<int, int, int>>{
           {1, 61, 1}, {20, 62, 14}, {46, 63, 30}, {53, 64, 35}}) {
    GateZoom& g = spec.gates[puz(n)] = gateAt(n, puzzle, solved(n), GateFlagAt::RewardStart, {item});
    g.rewardChildren = {"mc"};
    g.rewardKeys = {taken(n)};
    g.hotSpot = zoom(n);
  }
  // zoom70: four conchs, then the lever puzzle 65 until it is solved, then the two last items.
  GateZoom& g70 = spec.gates[puz(70)] = gateAt(70, 65, solved(70), GateFlagAt::RewardStart, {48, 49});
  g70.testLabel = "s2";
  g70.redirect = GateRedirect::Immediately;
  g70.releaseAtTest = true;
  g70.rewardLabel = "p2";
  g70.hint = hint(28);
  g70.rewardChildren = rewardChildren(2);
  g70.rewardKeys = {taken(70), taken(70, "a")};
  g70.steps["s1"] = standUntilAll({hit(34), hit(36), hit(39), hit(40)}, "s2");
  // Both items already taken (a return after the first ending was cut short): the ending again.
  g70.end = [](Step& step) {
    auto& save = step.api.save();
    if (!save.flag(taken(70)) || !save.flag(taken(70, "a"))) return;
    save.set("clue_seen10");
    endPlayLater(step.api, 80, "main11");
  };

  // The item views: the sticks joined by a press, the scrolls opened by a press.
  PuzzleClip& sticks = spec.puzzles["stick1"] = {.view = "iner1"};
  sticks.steps["s1"] = standUntilAll({taken(1), taken(2), taken(3), taken(4), taken(5)}, "s2");
  sticks.stages = {{.label = "s2", .passWhen = solved(80), .passTo = "s3", .clickKey = solved(80)}};
  // Joined, they read the chest's code: the clip's end sets its clue, so the chest's waiting sign
  // names the sticks.
  sticks.steps["s3"] = restDone("mcHint_29", "");
  sticks.finish.sets = "inervar1";
  for (auto [clip, view, flag] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
           {"scroll2", "iner2", "inervar2"}, {"scroll4", "iner4", "inervar4"}}) {
    PuzzleClip& p = spec.puzzles[clip] = {.view = view, .solved = flag};
    p.start = [flag = std::string(flag)](Step& step) {
      engine::arms::Click_Movefun(step.api, engine::shared(step.clip), flag, "p1", "click");
    };
  }
}

// The forest trap of main8: the figure crosses four stones to the far bank in five jumps, each
// tested at its press by the overlap of the hit area it leaves from and the one it jumps to. A miss
// starts the attempt over; one at the start first holds input while the figure stands up.
engine::arms::JumpChain forestJumps() {
  auto at = [](const std::string& path) { return std::string(TRAP) + "." + path; };
  engine::arms::JumpChain c{.view = "main8",
                            .failures = "gtrapcount1",
                            .button = at("jump"),
                            .stand = at("man1"),
                            .hidden = {at("man2")},
                            .event = "press",
                            .missRestarts = true,
                            .firstMissHoldMs = 500,
                            .inputBackAnywhere = true};
  for (int k = 1; k <= 4; ++k) c.hidden.push_back(at(n("s", k, ".ss.man1")));
  // The hidden figures also rest on their frame 1.
  c.rewound = c.hidden;
  // Hit area left, hit area reached, figure that jumps, figure shown after `ms`.
  static const std::tuple<const char*, const char*, const char*, const char*, int> jumps[] = {
      {"s1.ss.hit1", "hit1", "man1", "s1.ss.man1", 500},
      {"s1.ss.hit1", "s2.ss.hit1", "s1.ss.man1", "s2.ss.man1", 400},
      {"s2.ss.hit1", "s3.ss.hit1", "s2.ss.man1", "s3.ss.man1", 400},
      {"s3.ss.hit1", "s4.ss.hit1", "s3.ss.man1", "s4.ss.man1", 400},
      {"s4.ss.hit1", "rch.hit1", "s4.ss.man1", "man2", 400}};
  for (auto [from, to, leaves, lands, ms] : jumps)
    c.jumps.push_back(
        {.shape = at(from), .target = at(to), .jumper = at(leaves), .lands = at(lands), .ms = ms});
  return c;
}

void addSkippables(engine::LevelSpec& spec) {
  static const std::tuple<int, const char*, const char*> rows[] = {{61, "zoom1", "mcHint_01"},
                                                                   {62, "zoom20", "mcHint_08"},
                                                                   {63, "zoom46", "mcHint_25"},
                                                                   {64, "zoom53", "mcHint_26"},
                                                                   {65, "zoom70", ""}};
  for (auto [n, gate, hint] : rows)
    spec.addSkippable(n - 60, zoom(n), puz(n), solved(n), gate, n - 60).hintButton = hint;
  spec.skippable(3).board = [](engine::LevelApi& api) {
    pz::BoardStyle s;
    s.cells = "a";
    s.buttons = "n";
    s.selectGlow = pz::glowOf(0xFFFFFF, 1, 15, 5);
    s.moveGlow = s.selectGlow;  // every cell of a turn or an exchange glows while it moves
    s.glowAllMoving = true;
    s.seconds = 0.5;
    s.pressedButtonFrame = 2;  // a turn button shows its tapped look from its first tap on
    s.ways = ways63();
    s.waySeconds = WAY_SECONDS_63;
    // An exchange glides its pair by their marks for 1.6 s: a tap made meanwhile is played as they
    // land, for the cell or button tapped, where the glide's input lock dropped it and a planned
    // run of turns and exchanges went astray.
    pz::keepTapsWhileMoving(s);
    return pz::rig(api, pz::turnView, s, board63());
  };
  spec.skippable(4).board = [](engine::LevelApi& api) {
    pz::BoardStyle s;
    s.cells = "n";
    // The pick in a warm, wide ring, its neighbours in the cyan of the places it may go: glowing
    // alike, a tile left picked could not be told from them, nor a tap that only let it go.
    s.selectGlow = pz::glowOf(0xFFD040, 1, 12, 4);
    s.partnerGlow = pz::glowOf(0x00FFFF, 1, 7, 2);
    s.glowPartners = true;
    s.refusedGlows = false;
    s.seconds = 0.7;
    s.easing = platform::ease::backOut;
    return pz::rig(api, pz::swapView, s, board64());
  };
}

}  // namespace

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec{
      // zoom70's last two items go with the player into the closing story, which plays on to the end.
      .options = {.level = LEVEL,
                  .slotCount = SLOT_COUNT,
                  .playBarTextsAfterStart = true,
                  .keptItems = {48, 49},
                  .finalLabels = {"main11"}},
      .drops = dropRules(),
      .sockets = socketTargets(),
      .challenge = challenge(),
      .views = viewRows(),
      .rewardKey =
          [](int item) {
            auto it = rewardFlags().find(item);
            return it == rewardFlags().end() ? n("obj_taken", item) : it->second;
          },
      .movePuzzle = 2,
      .timedPuzzle = 1,
      .traps = {tarvTrap("main8", TRAP, {"Rlife", "tarv", "trapouttxt"}, "clue_seen6")},
      .jumps = {forestJumps()},
      .language = {{"main11", {"promoskip"}}, {"main8", {std::string(TRAP) + ".tskip1"}}},
      .locksTestWithoutButton = false,
      .art = artTables()};
  // Each examinable item and the item view it opens, by the scene it returns to.
  for (auto& [view, scene, items] :
       std::initializer_list<std::tuple<const char*, const char*, std::vector<int>>>{
           {"iner1", "main2", {1, 2, 3, 4, 5}},
           {"iner2", "main4", {15}},
           {"iner3", "main3", {12, 13, 44, 45}},
           {"iner3", "main6", {46, 47}},
           {"iner4", "main10", {37}},
           {"iner5", "main10", {38, 41}}})
    for (int item : items) spec.examine.push_back({item, view, scene});
  spec.strip.captions = strInventoryObject();
  spec.traps[0].startLives = 5;
  // The ending on main11: six subtitles on their cue frames, the narration in English only.
  auto& ending = spec.stories.emplace_back(endingStory(subtitleCues({54, 158, 485, 567, 843, 966}, "dia")));
  ending.story.voiceClip = "mc";
  ending.story.endDelayMs = 0;
  spec.nav.lastScene = 12;
  spec.nav.extras = {{.name = "bmain1", .to = "main1"},
                     {.name = "dmain3", .to = "main3"},
                     {.name = "zoom21A", .to = "zoom22"}};
  addClips(spec);
  addSkippables(spec);
  return spec;
}

}  // namespace levels::level17
