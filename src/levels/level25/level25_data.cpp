#include "levels/level25/level25_data.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/arms/code_lock.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/sliding_tiles.h"
#include "levels/kit_boards.h"
#include "levels/kit_hides.h"
#include "levels/level_kit.h"

namespace levels::level25 {

using engine::allOf;

namespace {

// The saved flag of a taken item: obj<K>_taken, but the clue paper 53 lies in zoom1 as obj1.
std::string took(int item) {
  return item == 53 ? taken(1) : taken(item);
}
std::string allTaken(const std::vector<int>& items) {
  std::vector<std::string> flags;
  for (int item : items) flags.push_back(took(item));
  return allOf(flags);
}

}  // namespace

const std::vector<Gathering>& gatherings() {
  static const std::vector<Gathering> rows = {{2, 42, 41, 9, {3, 4, 6, 7}}, {3, 43, 44, 14, {10, 12}}};
  return rows;
}

std::string gathered(const Gathering& g) {
  return allTaken(g.pieces);
}

std::vector<engine::Reconsume> gatheredPieces() {
  std::vector<engine::Reconsume> out;
  for (const Gathering& g : gatherings())
    for (size_t p = 1; p < g.pieces.size(); ++p) out.push_back({hit(g.all), g.pieces[p]});
  return out;
}

namespace {

const std::vector<LockRow>& lockRows() {
  static const std::vector<LockRow> rows = {
      lockAt(3, {4, 3, 5, 2}, hit(1), 2, {}),
      lockAt(4, {2, 5, 7, 6}, solved(3), 3, {}),
      lockAt(5, {6, 5, 4, 3, 6, 3}, hit(40), 4, {2, 3}, {53}),
      lockAt(9, {3, 5, 4, 2}, hit(41), 6, {8}, {3, 4, 6, 7}),
      lockAt(14, {5, 4, 3, 2}, hit(44), 9, {13}, {10, 12}),
      lockAt(15, {7, 7, 4, 6}, "", 10, {14}),
      lockAt(17, {8, 6, 5}, hit(45), 12, {15}, {16}),
      lockAt(28, {6, 3, 4, 5, 2}, hit(46), 18, {25}, {23}),
      lockAt(29, {5, 2, 3, 4}, solved(23), 19, {26}),
      lockAt(33, {1, 3, 4, 2, 4, 3, 2, 1}, hit(47), 22, {30}, {24}),
      lockAt(34, {4, 3, 2}, solved(26), 43, {31}),
      lockAt(42, {3, 2, 1, 4}, solved(41), 27, {41}),
      lockAt(44, {1, 5, 3, 4}, hit(6), 29, {43, 42}),
      lockAt(45, {3, 4, 2, 5}, hit(48), 30, {44}, {43}),
  };
  return rows;
}

const std::vector<TapRow>& tapRows() {
  static const std::vector<TapRow> rows = {
      tapsAt(12, 12, "q1q5q3q4q7q8q11q10", solved(11), 10, 8, {10, 11}),
      tapsAt(27, 4, "q4q3q2q1", solved(24), 10, 17, {23, 24}),
  };
  return rows;
}

// ---------------------------------------------------------------- drops and sockets

std::vector<engine::DropRule> dropRules() {
  std::vector<engine::DropRule> out;
  // Single drops on close-up zoom<z>'s clip puz<z>: {z, item, number of its drop flag}.
  const int singles[][3] = {{2, 9, 1},    {22, 18, 2},  {37, 33, 3},  {38, 34, 4},  {39, 35, 5},
                            {43, 41, 6},  {48, 46, 7},  {56, 40, 8},  {57, 48, 9},  {58, 49, 10},
                            {59, 50, 11}, {60, 51, 12}, {61, 52, 13}, {62, 21, 14}, {64, 39, 15}};
  for (const auto& [z, item, flag] : singles)
    out.push_back(engine::objecthitRule(zoom(z), item, hit(flag), puz(z), "a1", "a1"));
  out.push_back(engine::objecthitRule("main9", 47, hit(16), "mn9", "a1", "a1"));
  // The gem is given to the finale's story at its stop "a8", once.
  // The story plays on from its stop (the level's code: the stop itself does not run again).
  auto gem = engine::dropRule("main10", {GEM}, GEM_GIVEN, "promo", atLabel("a8"), engine::At{});
  gem.hitChild = "hit";
  gem.guard = std::string("!") + GEM_GIVEN;
  gem.lockInput = true;
  out.push_back(std::move(gem));
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  // {close-up, group letter of the socket flags, item of each socket q1..}
  const std::vector<std::tuple<int, char, std::vector<int>>> groups = {
      {10, 'a', {2, 5, 8}},    {18, 'b', {11, 13}},     {19, 'c', {17, 15, 14}},
      {21, 'd', {20, 19}},     {32, 'e', {25, 26, 27}}, {36, 'f', {30, 22, 31, 32}},
      {47, 'g', {42, 44, 45}}, {50, 'h', {36, 37, 38}}, {63, 'j', {28, 29}}};
  for (const auto& [z, group, items] : groups)
    out.push_back({.view = zoom(z),
                   .target = puz(z),
                   .sockets = engine::numberedSockets(items, std::string(1, group) + "_hit"),
                   .copiesByName = true,
                   .solvedFlag = solved(z)});
  return out;
}

std::vector<engine::ExamineItem> examineItems() {
  std::vector<engine::ExamineItem> out;
  const std::vector<std::pair<int, std::vector<int>>> views = {
      {1, {53}}, {2, {3, 4, 6, 7}}, {3, {10, 12}}, {4, {16}}, {5, {23}}, {6, {24}}, {7, {43}}};
  for (const auto& [k, items] : views)
    for (int item : items) out.push_back({item, n("iner", k), "main1"});
  return out;
}

// The box pushing's cells and the exit slide's track.
constexpr int BOX_COLUMNS = 8;
constexpr int BOX_BEETLE = 44;  // where the beetle starts

pz::StepLayout boxBoard67() {
  pz::StepLayout l;
  l.steps = pz::gridSteps(48 / BOX_COLUMNS, BOX_COLUMNS);
  l.emptyFrame = 2;
  l.start.assign(48, 2);
  l.goal.assign(48, 0);
  for (int c : {22, 29, 31, 38}) l.start[size_t(c - 1)] = 1;
  for (int c : {21, 23, 37, 39}) l.goal[size_t(c - 1)] = 1;
  l.start[size_t(BOX_BEETLE - 1)] = BOX_BEETLE_FRAME;
  return l;
}

std::vector<pz::DirectionBoard::Glide> boxPush(const pz::DirectionBoard& b, int direction) {
  const int beetle = b.placeOf(BOX_BEETLE_FRAME);
  const int ahead = b.stepFrom(beetle, direction);
  if (!beetle || !ahead) return {};
  if (b.empty(ahead)) return {{beetle, ahead}};
  const int beyond = b.stepFrom(ahead, direction);
  if (b.frame(ahead) != 1 || !beyond || !b.empty(beyond)) return {};
  return {{ahead, beyond}, {beetle, ahead}};
}

pz::StepLayout exitTrack69() {
  pz::StepLayout l;
  // Each cell's neighbour in directions 1..4 (0 none); the exit's direction 4 names no cell.
  l.steps = {{2, 0, 0, 0},   {3, 0, 1, 0},   {0, 4, 2, 0},   {0, 0, 5, 3},   {4, 0, 6, 0},   {5, 0, 7, 0},
             {6, 8, 0, 0},   {0, 9, 0, 7},   {0, 10, 0, 8},  {0, 11, 0, 9},  {0, 12, 0, 10}, {0, 13, 0, 11},
             {0, 14, 0, 12}, {0, 0, 15, 13}, {14, 0, 0, 16}, {0, 15, 0, 17}, {0, 16, 0, 18}, {0, 17, 19, 0},
             {18, 0, 20, 0}, {0, 19, 0, 21}, {22, 0, 20, 0}, {0, 0, 21, 0}};
  l.emptyFrame = 4;
  l.start.assign(22, 4);
  // The main piece and the two others at the start of the track.
  for (int piece : {1, 2, 3}) l.start[size_t(piece - 1)] = piece;
  l.goal.assign(22, 0);
  l.goal[21] = 1;
  return l;
}

// Single drops: done by their drop flag; some lead on to a scene 200 ms after their end.
struct Played {
  int z, flag, h;
  std::vector<int> rewards;
  const char* to;
  int sets;
};
const std::vector<Played>& playedClips() {
  static const std::vector<Played> rows = {{2, 1, 1, {}, "", 0},          {37, 3, 24, {34}, "", 80},
                                           {38, 4, 25, {35}, "", 81},     {39, 5, 26, {36, 37, 38}, "", 82},
                                           {43, 6, 28, {}, "", 0},        {56, 8, 35, {}, "main7", 0},
                                           {57, 9, 36, {}, "main7", 0},   {58, 10, 37, {}, "main7", 0},
                                           {59, 11, 38, {}, "main7", 0},  {60, 12, 39, {}, "main7", 0},
                                           {61, 13, 40, {}, "main10", 0}, {62, 14, 41, {}, "main4", 0},
                                           {64, 15, 42, {}, "main8", 0}};
  return rows;
}

// Socket groups: done by the group's solved flag, their reward at the end ({zoom, hint, rewards}).
const std::vector<std::tuple<int, int, std::vector<int>>>& socketClips() {
  static const std::vector<std::tuple<int, int, std::vector<int>>> rows = {
      {10, 7, {9}},   {18, 13, {17}}, {19, 14, {18, 19}}, {21, 15, {}},
      {32, 21, {29}}, {36, 23, {33}}, {47, 31, {46}},     {63, 44, {}}};
  return rows;
}

}  // namespace

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<engine::CaptionGroup> groups = {
      {{1}, "Gemstone"},
      {{2,  5,  8,  9,  11, 13, 14, 15, 17, 19, 20, 22, 25, 26, 27,
        30, 31, 32, 33, 34, 35, 40, 41, 42, 44, 45, 48, 49, 51, 52},
       "Symbol"},
      {{3, 4, 6, 7}, "Coin"},
      {{10, 12}, "Paper piece"},
      {{16, 43, 53}, "Cluepaper"},
      {{18}, "wheel"},
      {{21, 39, 47, 50}, "Key"},
      {{23, 24}, "Book"},
      {{28, 29}, "Lever"},
      {{36, 37, 38}, "Ball"},
      {{46}, "Wheel"},
  };
  static const auto captions = engine::captionsByGroup(ITEM_COUNT, groups);
  return captions;
}

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {1, engine::numbers(1, 10)},
      {2, {11, 13, 14, 15, 17, 21, 23, 62}},
      {3, {12, 16, 18, 19, 20, 22, 24, 25, 26}},
      {4, {27, 28, 29, 30, 31, 32, 33, 34, 35, 63}},
      {5, {36, 37, 38, 39, 50, 64}},
      {7, {40, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}},
      {8, {41, 42, 43, 44, 45, 46, 47, 48, 49, 75}},
  };
  return engine::sceneOf(groups, closeUp);
}

const std::vector<Router>& routers() {
  static const std::vector<Router> rows = {
      {70, 65, "puzzlesolved70", 6, 1, 2, 1, 5, true, "new_var1", {5, 4}, ""},
      {72, 66, "puzzlesolved71", 16, 3, 1, 2, 11, true, "new_var2", {16}, ""},
      {73, 67, "puzzlesolved72", 31, 4, 3, 3, 20, true, "new_var3", {28}, "zoom31"},
      {74, 68, "puzzlesolved73", 49, 8, 4, 4, 33, true, "new_var4", {47, 45}, ""},
      {71, 69, "puzzlesolved74", 50, 5, 5, 5, 34, false, "new_var5", {39}, "zoom50"},
  };
  return rows;
}

std::string gateEmptied(const Router& r) {
  return allTaken(r.rewards);
}

// ---------------------------------------------------------------- boards

pz::LinkedLayout nodeBoard66() {
  pz::LinkedLayout l;
  l.links = {{8, 2},     {1, 3, 11}, {2, 14}, {5, 9},          {4, 17},  {7, 12},      {6, 19},      {1, 9},
             {8, 4, 10}, {9, 21},    {2, 12}, {11, 18, 13, 6}, {12, 22}, {3, 15},      {14, 20, 16}, {15, 23},
             {5, 18},    {17, 12},   {7, 20}, {19, 15},        {10, 22}, {13, 21, 23}, {22, 16}};
  l.emptyFrame = 8;
  l.start.assign(23, 8);
  l.goal.assign(23, 8);
  const int pieces[][3] = {{8, 1, 6}, {9, 2, 4}, {10, 3, 5}, {11, 4, 7}, {13, 5, 2}, {14, 6, 3}, {15, 7, 1}};
  for (const auto& p : pieces) {
    l.start[size_t(p[0] - 1)] = p[1];
    l.goal[size_t(p[0] - 1)] = p[2];
  }
  return l;
}

pz::TokenBoard::Options nodeOptions66() {
  // The moved piece stays selected; a tap on another piece selects it; only the piece glows.
  return {.keepAfterMove = true, .switchOnOtherPiece = true, .samePieceKeeps = true, .highlightTrail = false};
}

pz::LinkedLayout tileBoard68() {
  pz::LinkedLayout l{
      {3, 2, 1, 4, 5, 6, 13, 8, 9, 12, 7, 10, 11}, {4, 2, 3, 6, 5, 10, 12, 9, 13, 8, 7, 11, 1}, {}, 13};
  l.links = {{2, 5},        {1, 3, 6}, {2, 4, 7}, {3, 8},      {1, 10, 6},  {5, 7, 2, 11}, {6, 8, 3, 12},
             {4, 13, 7, 9}, {8},       {5, 11},   {10, 12, 6}, {7, 11, 13}, {8, 12}};
  return l;
}

pz::DirectionBoard makeBoxBoard67() {
  auto l = boxBoard67();
  return pz::DirectionBoard(l.start, l.goal, l.steps, l.emptyFrame, {.step = boxPush});
}

pz::StateShape<Boxes67> boxShape67() {
  pz::StateShape<Boxes67> s;
  s.goal = boxBoard67().goal;
  s.frames = [](const Boxes67& b) {
    auto f = b.moves.frames();
    std::replace(f.begin(), f.end(), BOX_BEETLE_FRAME, b.moves.emptyFrame());
    return f;
  };
  s.press = [](Boxes67& b, bool button, int k) {
    if (!button) return pz::Pressed::Nothing;
    if (k == BOX_BUG_BUTTON) {
      b.picked = true;
      return pz::Pressed::Shown;
    }
    // A refused step or push changes nothing and holds nothing: the next press is taken at once.
    return b.picked && b.moves.press(k - 1) ? pz::Pressed::Move : pz::Pressed::Nothing;
  };
  return s;
}

pz::Pressed pressBoxes67(pz::StateBoard<Boxes67>& b, int k) {
  pz::BoardMove shown;
  const auto did = b.press(true, k, shown);
  if (did != pz::Pressed::Nothing) b.show(did == pz::Pressed::Move);
  return did;
}

const std::vector<ExitWindow>& exitWindows() {
  static const std::vector<ExitWindow> rows = {
      {8, 2, 8}, {11, 27, 33}, {17, 30, 37}, {21, 36, 50}, {22, 34, 40}};
  return rows;
}

bool exitMoveAllowed(const pz::Board& b, int to, int chFrame) {
  if (!to || b.frame(to) != 4) return false;
  bool occupied = false;
  for (const auto& w : exitWindows()) {
    if (b.frame(w.cell) == 4) continue;
    occupied = true;
    if (chFrame == 0 || (chFrame >= w.from && chFrame <= w.to)) return true;
  }
  return !occupied;
}

Refusal refusalOf(const pz::DirectionBoard& b, int cell, int direction) {
  const int to = b.stepFrom(cell, direction);
  if (!to) return Refusal::NoWay;
  return b.frame(to) != 4 ? Refusal::Blocked : Refusal::NotNow;
}

pz::DirectionBoard makeExitBoard69(std::function<int()> chFrame, std::function<void(Refusal)> refused) {
  auto l = exitTrack69();
  pz::DirectionBoard::Options o;
  // The second and third pieces leave through the exit; the main piece arriving there solves it.
  o.exitCell = 22;
  o.exitFrames = {2, 3};
  auto allowed = [chFrame](const pz::DirectionBoard& b, int cell, int direction) {
    const int to = b.stepFrom(cell, direction);
    return exitMoveAllowed(b, to, chFrame ? chFrame() : 0) ? to : 0;
  };
  o.target = allowed;
  // A refused move starts the track afresh, but for the exit's way out, which names no cell.
  // The reason is taken as the press is refused, before the restart moves the pieces.
  auto why = std::make_shared<Refusal>(Refusal::NotNow);
  o.restartsOn = [allowed, why](const pz::DirectionBoard& b, int cell, int direction) {
    if ((cell == 22 && direction == 3) || allowed(b, cell, direction)) return false;
    *why = refusalOf(b, cell, direction);
    return true;
  };
  if (refused) o.restarted = [why, refused = std::move(refused)] { refused(*why); };
  return pz::DirectionBoard(l.start, l.goal, l.steps, l.emptyFrame, o);
}

// ---------------------------------------------------------------- view rows

std::vector<engine::ViewRow> viewRows() {
  static const engine::SceneHides hides = {
      {1,
       {hideAll({"zoom1", "obj1"}, took(53)), hide("zoom2", solved(3)), hide("zoom3", solved(4)),
        hide("zoom5", allTaken({2, 3})), hide("zoom65", allTaken({4, 5})), spotThenItem(7, 6, took),
        spotThenItem(8, 7, took), hide("zoom9", took(8)), hide("zoom10", took(9))}},
      {2,
       {hide("zoom11", solved(12)), spotThenItem(13, 12, took), hide("zoom14", took(13)),
        hide("zoom15", took(14)), hide("zoom17", took(15)), hide("zoom21", solved(22)),
        hide("zoom23", solved(29))}},
      {3,
       {hide("zoom12", allTaken({10, 11})), hide("zoom66", took(16)), hide("zoom18", took(17)),
        hide("zoom19", allTaken({18, 19})), spotThenItem(20, 20, took), spotThenItem(25, 22, took),
        hide("zoom22", took(21)), hide("zoom24", solved(27)), hide("zoom26", solved(34))}},
      {4,
       {hide("zoom27", allTaken({23, 24})), hide("zoom28", took(25)), hide("zoom29", took(26)),
        hide("zoom30", took(27)), hide("zoom32", took(29)), hide("zoom33", took(30)),
        hide("zoom34", took(31)), spotThenItem(35, 32, took)}},
      {5, {hide("zoom36", took(33)), hide("ms5", allTaken({36, 37, 38})), hide("main4", took(33))}},
      {7,
       {hide("zoom40", took(40)), hide("zoom51", took(48)), hide("zoom52", took(49)),
        hide("zoom53", took(50)), hide("zoom54", took(51)), hide("zoom55", took(52)),
        hideAll({"l1", "zoom56"}, hit(8)), hideAll({"l2", "zoom57"}, hit(9)),
        hideAll({"l3", "zoom58"}, hit(10)), hideAll({"l4", "zoom59"}, hit(11)),
        hideAll({"l5", "zoom60"}, hit(12))}},
      {8,
       {hide("zoom42", took(41)), hide("zoom41", solved(42)), hide("zoom44", allTaken({42, 43})),
        hide("zoom43", solved(44)), hide("zoom45", took(44)), hide("zoom47", took(46)),
        hide("zoom68", allTaken({45, 47}))}},
  };
  auto rows = engine::sceneRows(10, hides);

  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 69);
  // The skippable puzzles lead back through their routers.
  t.back = [](const std::string& label) {
    for (const Router& r : routers())
      if (label == zoom(r.puzzle)) return zoom(r.z);
    return sceneOf(label);
  };
  t.taken = took;
  t.lying = {{1, 53}, {7, 6}, {8, 7}, {13, 12}, {20, 20}, {25, 22}, {35, 32}};
  t.itemPath = [](int, int item) { return item == 53 ? std::string("obj1") : n("obj", item); };
  for (int z : {11, 23, 24, 26, 41}) t.seen.push_back({z, solved(z)});
  t.addMachines(lockRows(), tapRows());
  auto zooms = engine::closeUpRows(t);
  // Hints of the clips that are no lock or panel: shown until the clip's drop, sockets or stage.
  auto addHint = [&zooms](int z, int h, const std::string& when) {
    engine::rowOf(zooms, zoom(z)).hints.push_back({hint(h), when});
  };
  for (const Played& d : playedClips()) addHint(d.z, d.h, "!" + hit(d.flag));
  for (const auto& [z, h, rewards] : socketClips()) addHint(z, h, "!" + solved(z));
  addHint(22, 16, "!" + hit(2));
  addHint(22, 45, "!" + solved(22) + "&" + solved(21));
  addHint(48, 32, "!" + solved(48));
  rows.insert(rows.end(), zooms.begin(), zooms.end());

  // The routers: each records itself, then leads to the gate once its puzzle is solved, else to the
  // scene. A continued game saved on one passes through it again.
  for (const Router& r : routers()) {
    engine::ViewRow v{.label = zoom(r.z), .kind = engine::ViewKind::Zoom, .back = n("main", r.scene)};
    v.relays = {{.when = r.solved, .to = zoom(r.gate)}, {.when = "", .to = n("main", r.scene)}};
    rows.push_back(std::move(v));
  }
  rows.push_back({.label = "zoom75", .kind = engine::ViewKind::Zoom, .back = "main8"});
  // The scene that leaves the level is no resume point: a Continue would leave again at once.
  rows.push_back({.label = "main11", .kind = engine::ViewKind::Story});

  // Item views: iner2 and iner3 show the pieces already found.
  auto items = engine::itemRows(10);
  for (const Gathering& g : gatherings())
    for (size_t p = 0; p < g.pieces.size(); ++p)
      engine::showWhile(items[size_t(g.view - 1)], n("in", g.view, ".") + n("q", int(p) + 1),
                        took(g.pieces[p]));
  rows.insert(rows.end(), items.begin(), items.end());
  return rows;
}

namespace {

void addClips(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  engine::arms::putMachineClips(puzzles, puz, lockRows(), tapRows());
  puzzles[puz(4)].finish = {.to = "main1", .delayMs = 200};
  for (const Played& d : playedClips()) {
    PuzzleClip& p = puzAt(puzzles, d.z, hit(d.flag), d.h, d.rewards);
    p.finish = {.sets = d.sets ? solved(d.sets) : "", .to = d.to, .delayMs = *d.to ? 200 : 0};
  }
  for (const auto& [z, h, rewards] : socketClips()) puzAt(puzzles, z, solved(z), h, rewards);
  puzzles[puz(63)].finish = {.to = "main4", .delayMs = 200};
  // Click-opens: one press opens the clip, its item lies inside.
  for (const auto& [z, item] : std::vector<std::pair<int, int>>{
           {30, 27}, {40, 40}, {51, 48}, {52, 49}, {53, 50}, {54, 51}, {55, 52}}) {
    PuzzleClip& p = puzAt(puzzles, z, solved(z), 0, {item});
    p.clickOpen = solved(z);
    p.clickOpenOnCloseUp = true;
  }
  // zoom22: the wheel's drop plays to "a2", where the dial waits (the level's code); the dial
  // solved plays on to "a3", the key.
  puzAt(puzzles, 22, "", 0, {21}).stages = {
      {.label = "a1", .passWhen = hit(2), .passTo = "a2", .keepLock = true}};
  // zoom48: the wheel's drop plays to "a2", a press opens it, "a3" returns to main8.
  puzAt(puzzles, 48, "", 0).stages = {
      {.label = "a1", .passWhen = hit(7), .passTo = "a2", .keepLock = true},
      {.label = "a2", .passWhen = solved(48), .passTo = "a3", .clickKey = solved(48)}};
  // main9's passage: once the key is in, every arrival leads on to main7.
  puzzles["mn9"] = {.view = "main9", .solved = hit(16), .finish = {.to = "main7", .delayMs = 200}};
  // The doors of main1 and main4 and main8's passage: their code is the level's.
  for (const auto& [s, name, flag] : std::vector<std::tuple<int, const char*, std::string>>{
           {1, "d1", "pu1"}, {4, "d2", hit(25)}, {8, "m8", hit(7)}})
    puzzles[name] = {.view = n("main", s), .solved = flag};
  // The final view: the closing animation plays once from "a2"; "cong" follows 100 ms after it.
  PuzzleClip& final =
      puzzles["pr_final"] = {.view = "zoom75", .solved = "obj55_taken", .releaseAtEnd = false};
  final.noSceneCopy = true;  // the closing animation plays on its view alone: main8 binds none
  final.start = [](Step& step) {
    step.api.enablefalse();
    step.clip.playFrom("a2");
  };
  final.end = [](Step& step) {
    auto& api = step.api;
    api.save().set("obj55_taken");
    api.later(100, "", [&api](platform::DisplayObject&) {
      api.enabletrue();
      api.timeline().goTo("cong");
    });
  };
  // iner2 and iner3: the pieces found show at "a1"; once all are found the view stands at "a2",
  // the folded paper where one press reads the clue, at once: a set complete that still showed its
  // pieces said nothing, and had to be closed and opened again.
  for (const Gathering& g : gatherings()) {
    PuzzleClip& p = puzzles[n("in", g.view)] = {.view = n("iner", g.view)};
    p.steps["a1"] = [setFlag = hit(g.all), need = allTaken(g.pieces)](Step& step) {
      step.clip.stop();
      auto& save = step.api.save();
      if (!save.flag(setFlag) && !engine::condHolds(save, need)) return;
      save.set(setFlag);
      step.clip.goTo("a2");
    };
    p.stages = {{.label = "a2", .passWhen = hit(g.clue), .passTo = "a3", .clickKey = hit(g.clue)}};
  }
  // The item views' clue clips: one press plays the clue and sets the lock's clue flag.
  for (const auto& [k, flag] : std::vector<std::pair<int, int>>{{1, 40}, {4, 45}, {5, 46}, {6, 47}, {7, 48}})
    puzzles[n("in", k)] = {.view = n("iner", k), .solved = hit(flag), .clickOpen = hit(flag)};
}

void addGates(engine::LevelSpec& spec) {
  for (const Router& r : routers()) {
    GateZoom& g = spec.gates[puz(r.gate)] = {
        .view = zoom(r.gate), .puzzle = zoom(r.puzzle), .solved = r.solved, .gate = r.gateFlag};
    g.rewards = r.rewards;
    g.hotSpot = r.hotSpot;
  }
  // zoom50 takes its three balls first and tests the puzzle once they have played to "a2"; its
  // reward plays the socket animation again and lands on "a3".
  GateZoom& last = spec.gate(puz(50));
  last.testLabel = "a2";
  last.opened = "a3";
  last.releaseAtTest = true;
  // Its sockets once filled, the clip goes on to its gate at once.
  last.steps["a1"] = standUntil(solved(50), "a2");
}

void addSkippables(engine::LevelSpec& spec) {
  for (const Router& r : routers()) {
    auto& p = spec.addSkippable(r.k, zoom(r.puzzle), puz(r.puzzle), r.solved, zoom(r.z), r.video);
    p.hintButton = hint(r.hint);
    p.clueToggle = r.clue;
    p.winDelayMs = r.puzzle == 67 || r.puzzle == 69 ? 200 : 300;
    spec.nav.fixedBack[zoom(r.puzzle)] = zoom(r.z);
  }
  const pz::BoardStyle style{.cells = "n", .seconds = 0.5, .selectGlow = pz::glowOf(0xFFFFFF, 1, 10, 2)};
  spec.skippable(1).board = boardOf(pz::tokenView, style, nodeBoard66, nodeOptions66());
  spec.skippable(4).board = boardOf(
      pz::slideView, {.cells = "n", .seconds = 0.5, .moveGlow = pz::glowOf(0x66CCFF, 1, 20, 1)}, tileBoard68);
  // The cells are no buttons: the beetle is pressed, then the directions, all on a press; steps
  // and pushes are instant, so input is never held between presses.
  const pz::BoardStyle boxes{.cells = "i",
                             .buttonCount = 4,
                             .event = "press",
                             .cellsArmed = false,
                             .seconds = 0,
                             .controls = {{"bug", "press"}}};
  spec.skippable(3).board = boardOf(pz::stateView<Boxes67>, boxes, boxShape67);
  const pz::BoardStyle exit{.cells = "q", .seconds = 0, .selectGlow = style.selectGlow};
  spec.skippable(5).board = [exit](engine::LevelApi& api) {
    engine::LevelApi* level = &api;
    auto chFrame = [level] {
      auto ch = engine::asClipPtr(level->timeline().findQuiet("puz69.ch"));
      return ch ? ch->currentFrame() : 0;
    };
    // The pieces jumping back say why: the board's sign of the reason stands over it a moment (a
    // piece sent where the track does not go read as a rule of the ring's that had no reason).
    // A piece sent onto another read as the track not going there, which it did.
    auto refused = [level](Refusal why) {
      // One reason at a time: the others' signs, still up from a press before, go.
      const std::pair<Refusal, const char*> signs[] = {{Refusal::NoWay, "puz69_noway"},
                                                       {Refusal::Blocked, "puz69_blocked"},
                                                       {Refusal::NotNow, "puz69_refused"}};
      for (const auto& [reason, sign] : signs)
        if (reason != why) setVisible(engine::arms::childAt(*level, sign), false);
      if (why == Refusal::NotNow)
        engine::arms::showRefused(*level, "puz69");
      else
        engine::arms::showSignFor(*level, why == Refusal::NoWay ? "puz69_noway" : "puz69_blocked",
                                  engine::arms::CodeLocks::REFUSED_MS);
    };
    return pz::rig(api, pz::directionView, exit, makeExitBoard69(chFrame, refused));
  };
  spec.movePuzzle = 2;
  spec.timedPuzzle = 5;
}

}  // namespace

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec{.options = {.level = LEVEL, .slotCount = SLOT_COUNT, .wipeOnTitleWithoutSave = true},
                         .strip = {.captions = strInventoryObject()},
                         .drops = dropRules(),
                         .sockets = socketTargets(),
                         .examine = examineItems(),
                         .reconsume = gatheredPieces(),
                         .reconsumeOnClose = true,
                         .nav = {.lastScene = 11},
                         .challenge = engine::challengeRow(LEVEL),
                         .views = viewRows(),
                         .labels = {{"promopg", engine::ViewKind::Story}},
                         .rewardKey = took};
  auto& ch = *spec.challenge;
  ch.timedSolved = "puzzlesolved74";
  ch.moveSolved = "puzzlesolved70";
  ch.timedNoRewardMs = 200;
  ch.moveNoRewardMs = 300;
  ch.offerUnlocksInput = true;
  addClips(spec);
  addGates(spec);
  addSkippables(spec);
  // The signs over the locks still waiting for their clue, in the player's language; a gathered
  // set's lock holds two of them, each a word of its own.
  std::map<std::string, std::vector<std::string>> signs;
  auto gatheredLock = [](const std::string& name) {
    return std::any_of(gatherings().begin(), gatherings().end(),
                       [&](const Gathering& g) { return name == puz(g.lock); });
  };
  for (const auto& [name, clip] : spec.puzzles)
    if (!engine::arms::armingClue(clip).empty() && !gatheredLock(name)) signs[clip.view].push_back(name + "_unarmed");
  for (auto& [label, clips] : signs) spec.language.push_back({label, std::move(clips)});
  return spec;
}

}  // namespace levels::level25
