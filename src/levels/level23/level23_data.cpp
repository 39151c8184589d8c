#include "levels/level23/level23_data.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "engine/arms/code_lock.h"
#include "engine/challenge/challenge_row.h"
#include "engine/clip_util.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "levels/kit_boards.h"
#include "levels/kit_story.h"

namespace levels::level23 {

using engine::arms::ClipStage;

const std::vector<TapRow>& tapRows() {
  // The arming flags gate the buttons only; the hints of 4, 40 and 48 show while unsolved.
  static const std::vector<TapRow> rows = [] {
    std::vector<TapRow> r = {
        tapsAt(4, 6, "q1q5q2q4q3q6", "", 10, 3, {3}),
        tapsAt(13, 9, "q3q5q7q9", solved(12), 10, 9, {9}),
        tapsAt(19, 6, "q2q6q5q3q1q4", "i43_hit", 10, 14, {16}, {8}),
        tapsAt(23, 4, "q2q4q1q3", "i44_hit", 10, 16, {19}, {18}),
        tapsAt(40, 4, "q1q1q1q1q1q2q2q2q2q2q2q3q3q3q3q4q4q4", "i47_hit", 5, 28, {}, {33}),
        tapsAt(48, 12, "q1q2q3q4q5q6q7q8q9q10q11q12", solved(47), 5, 32, {38}),
    };
    for (auto& t : r)
      if (t.n == 40 || t.n == 48) t.hintWhen = "!" + solved(t.n);
    return r;
  }();
  return rows;
}

// ---------------------------------------------------------------- drops and sockets

std::vector<engine::DropRule> dropRules() {
  std::vector<engine::DropRule> out;
  const std::vector<std::tuple<std::string, int, std::string, std::string>> singles = {
      {"zoom11", 6, "i2_hit", "puz11"},   {"zoom15", 7, "i3_hit", "puz15"},
      {"zoom24", 21, "i4_hit", "puz24"},  {"zoom37", 30, "i5_hit", "puz37"},
      {"zoom45", 36, "i6_hit", "puz45"},  {"zoom46", 37, "i7_hit", "puz46"},
      {"iner2", 4, "i10_hit", "in2"},     {"iner7", 22, "i11_hit", "in7"},
      {"zoom49", 38, "i15_hit", "puz49"}, {"main1", 1, "i16_hit", "m1.puz1"},
      {"main1", 2, "i17_hit", "m1.puz2"}};
  for (const auto& [view, item, flag, target] : singles)
    out.push_back(engine::objecthitRule(view, item, flag, target, "a1", "a1"));
  // main2's door takes its Lever in the room too, as the doors of main5 and main8 take theirs: let
  // go on the room's door, the Lever did nothing, and only its close-up was found to take it.
  out.push_back(engine::objecthitRule("main2", 6, "i2_hit", "puz11", "a1", "a1"));
  // main5's clip takes the Bow, then the Arrow.
  for (auto [item, flag, at] : {std::tuple{31, "i12_hit", "a1"}, std::tuple{28, "i13_hit", "a2"}})
    out.push_back(engine::dropRule("main5", {item}, flag, "mn5", atLabel(at), atLabel(at)));
  // The five slots of main8 take any Diamond, each only once the slot before it is filled.
  for (int k = 1; k <= 5; ++k) {
    auto& r = out.emplace_back(engine::dropRule("main8", DIAMONDS, n("i", 17 + k, "_hit"), n("m8.n", k),
                                                engine::inPhase("a1"), atLabel("a1")));
    if (k > 1) r.guard = n("i", 16 + k, "_hit");
  }
  // main5's and main8's drops lock input while they play.
  for (size_t k = singles.size(); k < out.size(); ++k) out[k].lockInput = true;
  return out;
}

// ---------------------------------------------------------------- boards

pz::LinkedLayout slideBoard65() {
  // A triangle 1-2-3 and a square 1-2-5-4 sharing the edge 1-2; frame 5 is the gap.
  return {{1, 2, 4, 5, 3}, {4, 3, 5, 2, 1}, {{2, 3, 4}, {1, 3, 5}, {1, 2}, {1, 5}, {2, 4}}, 5};
}

pz::GroupLayout ringBoard67() {
  return {{1, 2, 2, 1, 1, 2, 1, 2, 2, 1, 2, 2, 1},
          {2, 1, 1, 2, 2, 1, 2, 1, 2, 2, 1, 1, 2},
          {{1, 2, 7, 11, 10, 5}, {2, 3, 8, 12, 11, 6}, {3, 4, 9, 13, 12, 7}}};
}

pz::LinkedLayout slideBoard68() {
  // Only the last column counts; eleven plain tiles (frame 4) fill the rest, frame 6 is the gap.
  return {{1, 2, 3, 4, 5, 6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
          {0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 2},
          pz::gridLinks(4, 4),
          6};
}

pz::LinkedLayout swapBoard70() {
  // Chains 1-5, 6-8 and 9-13 joined by 2-6-10, 3-7-11 and 4-8-12. Node 5 starts plain (frame 5):
  // exchanges never change the frames a board holds, so any other start could not be solved.
  pz::Links links(13);
  for (const std::vector<int>& chain : std::vector<std::vector<int>>{
           {1, 2, 3, 4, 5}, {6, 7, 8}, {9, 10, 11, 12, 13}, {2, 6, 10}, {3, 7, 11}, {4, 8, 12}})
    for (size_t k = 1; k < chain.size(); ++k) {
      links[size_t(chain[k - 1] - 1)].push_back(chain[k]);
      links[size_t(chain[k] - 1)].push_back(chain[k - 1]);
    }
  // Each place lists its neighbours in rising order.
  for (auto& l : links) std::sort(l.begin(), l.end());
  return {{5, 3, 5, 5, 5, 1, 5, 2, 5, 5, 4, 5, 5}, {1, 5, 5, 5, 2, 5, 5, 5, 4, 5, 5, 5, 3}, links, 0};
}

pz::LinkedLayout swapBoard72() {
  // Pieces 1 to 3 start down the first column and end in the last (2 at its top, 3 in its middle, 1
  // at its foot); plain pieces (frame 4) fill the rest.
  return {{1, 4, 4, 4, 4, 2, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
          {4, 4, 4, 4, 2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1},
          pz::gridLinks(5, 5),
          0};
}

// ---------------------------------------------------------------- zoom12's tiles

std::string NineTiles::flagOf(int tile) {
  return n("i", 29 + tile, "_hit");
}

bool NineTiles::press(int tile) {
  if (disarmed || tile < 1 || tile > 9) return disarmed;
  frames[size_t(tile - 1)] = tile >= 3 && tile % 2 == 1 ? 2 : 3;
  // Stopping at the four marked tiles would leave the plain ones unpressed, and the board unsolved.
  disarmed = std::find(frames.begin(), frames.end(), 1) == frames.end();
  return disarmed;
}

// ---------------------------------------------------------------- zoom73's cards

int MemoryCards::index(const std::string& card) {
  if (card.size() != 2 || (card[0] != 's' && card[0] != 'n') || card[1] < '1' || card[1] > '5') return -1;
  return (card[0] == 's' ? 0 : 5) + (card[1] - '1');
}

MemoryCards::Turn MemoryCards::press(const std::string& card) {
  const int i = index(card);
  if (i < 0) return Turn::First;
  ++turned;
  frames[size_t(i)] = 2;
  if (turned == 1) {
    first = card;
    return Turn::First;
  }
  // A pair is two cards of one number, each of its own row.
  const bool pair = card != first && card[1] == first[1];
  turned = 0;
  first.clear();
  return pair ? Turn::Match : Turn::Mismatch;
}

void MemoryCards::matched(int pair) {
  frames[size_t(pair - 1)] = frames[size_t(pair + 4)] = 3;
}

void MemoryCards::faceDown() {
  std::fill(frames.begin(), frames.end(), 1);
}

bool MemoryCards::solved() const {
  return std::all_of(frames.begin(), frames.end(), [](int f) { return f == 3; });
}

// ---------------------------------------------------------------- zoom69's maze

MazeStep mazeStep(double x, double y, double rightEdge, double width, int speed, MazeHeld held,
                  const std::function<MazePoint(double, double)>& at) {
  MazeStep out;
  const double half = width / 2;
  // Each arrow held probes `speed` px ahead of the marker's leading edge, in this order: a wall i px
  // ahead leaves a step of i - 1 px that way, the exit ends the maze.
  const struct {
    bool held;
    double* step;
    int dx, dy;
    double x0, y0;
  } probes[] = {{held.right, &out.h, 1, 0, rightEdge, y},
                {held.left, &out.h, -1, 0, x - half, y},
                {held.up, &out.v, 0, -1, x, y - half},
                {held.down, &out.v, 0, 1, x, y + half}};
  for (const auto& p : probes) {
    if (!p.held) continue;
    const int dir = p.dx + p.dy;
    *p.step = dir * speed;
    for (int i = 0; i < speed; ++i) {
      const MazePoint m = at(p.x0 + p.dx * i, p.y0 + p.dy * i);
      if (m == MazePoint::Wall) {
        *p.step = dir * (i - 1);
        break;
      }
      if (m == MazePoint::Exit) {
        out.exit = true;
        break;
      }
    }
  }
  return out;
}

// ---------------------------------------------------------------- zoom71's ball run

namespace {

void stepBox(RunBox& b, int direction, int sign = 1) {
  const double d = sign * BallRun::STEP_PX;
  if (direction == 1) b.y -= d;
  if (direction == 2) b.x += d;
  if (direction == 3) b.y += d;
  if (direction == 4) b.x -= d;
}

struct Route {
  std::vector<std::pair<int, int>> turns;  // {zone, new direction}, tested in this order
  int goalZone, marker, flag;              // marker g<marker>; the goal flag b<flag> it sets
};
const Route ROUTES[] = {{{{1, 2}, {3, 1}, {11, 4}, {12, 1}}, 13, 1, 3},
                        {{{4, 2}, {6, 1}, {9, 2}, {8, 1}}, 15, 3, 1},
                        {{{7, 4}, {5, 1}, {9, 4}, {10, 1}}, 14, 2, 2}};

}  // namespace

void BallRun::setUp() {
  ballHome = balls;
  blockHome = blocks;
  reset();
}

void BallRun::reset() {
  balls = ballHome;
  blocks = blockHome;
  dir = {1, 1, 1};
  hidden = arrived = {false, false, false};
  markers = {1, 1, 1};
  rolling = 0;
}

bool BallRun::release(int ball) {
  if (rolling || ball < 1 || ball > 3) return false;
  rolling = ball;
  chosen = sliding = 0;
  return true;
}

BallRun::Event BallRun::rollFrame() {
  if (!rolling) return Event::None;
  stepBox(balls[size_t(rolling - 1)], dir[size_t(rolling - 1)]);
  chosen = sliding = 0;  // no block moves while a ball rolls
  auto on = [this](int ball, int zone) {
    auto z = zones.find(zone);
    return z != zones.end() && balls[size_t(ball - 1)].overlaps(z->second);
  };
  // Ball 1 turns at every zone it meets (the last one wins); then the first hit of the chain.
  for (auto [zone, d] : ROUTES[0].turns)
    if (on(1, zone)) dir[0] = d;
  // The first hit of the chain: a later ball's turn, or a ball at its goal.
  const int atGoal = [&] {
    for (int b = 1; b <= 3; ++b) {
      const Route& r = ROUTES[b - 1];
      if (b > 1)
        for (auto [zone, d] : r.turns)
          if (on(b, zone)) {
            dir[size_t(b - 1)] = d;
            return 0;
          }
      if (on(b, r.goalZone) && !arrived[size_t(r.flag - 1)]) return b;
    }
    return 0;
  }();
  // A ball touching a block undoes everything, the goal just reached too.
  for (const auto& ball : balls)
    for (const auto& block : blocks)
      if (ball.overlaps(block)) {
        reset();
        return Event::Reset;
      }
  if (!atGoal) return Event::None;
  const Route& r = ROUTES[atGoal - 1];
  hidden[size_t(atGoal - 1)] = true;
  markers[size_t(r.marker - 1)] = 2;
  arrived[size_t(r.flag - 1)] = true;
  rolling = 0;
  return markers == std::vector<int>{2, 2, 2} && solved() ? Event::Solved : Event::Goal;
}

std::vector<int> BallRun::arrowsOf(int block) {
  return block == 1 || block == 3 ? std::vector<int>{1, 3} : std::vector<int>{2, 4};
}

bool BallRun::slide(int block, int direction) {
  if (rolling || block < 1 || block > 6) return false;
  const auto axis = arrowsOf(block);
  if (std::find(axis.begin(), axis.end(), direction) == axis.end()) return false;
  chosen = block;
  sliding = direction;
  return true;
}

BallRun::Event BallRun::slideFrame() {
  if (!chosen || !sliding) return Event::None;
  RunBox& b = blocks[size_t(chosen - 1)];
  stepBox(b, sliding);
  bool blocked = false;
  for (size_t k = 0; k < blocks.size(); ++k)
    if (int(k) + 1 != chosen && b.overlaps(blocks[k])) blocked = true;
  for (const auto& w : walls)
    if (b.overlaps(w)) blocked = true;
  // A block slid onto a ball waiting on its lane sends the board back, as a ball rolled onto a
  // block does: the rule under the board says any touch does.
  for (size_t k = 0; k < balls.size(); ++k)
    if (!hidden[k] && b.overlaps(balls[k])) {
      reset();
      return Event::Reset;
    }
  if (!blocked) return Event::None;
  stepBox(b, sliding, -1);
  chosen = sliding = 0;
  return solved() ? Event::Solved : Event::Stopped;
}

bool BallRun::solved() const {
  return balls[0].overlaps(goals[0]) && balls[1].overlaps(goals[2]) && balls[2].overlaps(goals[1]);
}

// ---------------------------------------------------------------- view rows

namespace {

// Caption of each of the 38 item picture frames (index 0 is ""), as stored.
const std::vector<std::string>& strInventoryObject() {
  static const std::vector<engine::CaptionGroup> groups = {
      {{1, 2}, "Bone"},
      {{3, 18, 24}, "Cluepaper"},
      {{8, 9}, "CluePaper"},
      {{4, 6}, "Lever"},
      {{5}, "Gear"},
      {{7}, "Strawberry"},
      {{10, 12, 16, 17, 19, 23, 25}, "Symbol"},
      {{11, 13, 14, 15}, "Egg"},
      {{20}, "wood"},
      {{21, 30}, "Statues"},
      {{22}, "Skull"},
      {{26, 27, 32, 34, 35}, "Diamond"},
      {{28}, "Arrow"},
      {{29}, "Coin"},
      {{31}, "Bow"},
      {{33}, "Plam Script"},
      {{36}, "Ball"},
      {{37}, "lever"},
      {{38}, "Puzzel piece"},
  };
  static const auto captions = engine::captionsByGroup(38, groups);
  return captions;
}

// The close-ups of each scene.
const std::map<int, std::vector<int>> SCENES = {
    {1, {1, 2}},
    {2, {3, 4, 5, 6, 7, 8, 9, 10, 11, 65}},
    {3, {12, 13, 14, 15, 16, 17, 18, 19}},
    {4, {20, 21, 22, 23, 24}},
    {5, {25, 26, 27, 28, 30, 32, 33, 36, 51, 54, 66, 67}},
    {6, {29, 31, 34, 35, 37, 38, 39, 50, 53, 68, 73}},
    {7, {40, 41, 42, 55, 69, 70}},
    {8, {52}},
    {9, {43, 44, 45, 46, 71}},
    {10, {47, 48, 49, 72}},
};

// The items lying in close-ups ({zoom, item}).
const std::vector<std::pair<int, int>> LYING = {{1, 1},   {2, 2},   {8, 7},   {17, 13}, {17, 14},
                                                {21, 17}, {22, 18}, {25, 21}, {26, 22}};

// The scene a close-up returns to ("" for a label that is no close-up).
std::string sceneOf(const std::string& closeUp) {
  return engine::sceneOf(SCENES, closeUp);
}

// ---------------------------------------------------------------- locks and panels

const std::vector<LockRow>& lockRows() {
  static const std::vector<LockRow> rows = {
      lockAt(5, {7, 6, 2, 5}, solved(1), 4, {}, {3}),
      lockAt(6, {5, 4, 3, 2}, solved(5), 5, {4}),
      lockAt(14, {3, 5, 2, 4}, "i41_hit", 10, {10}, {9}),
      lockAt(16, {3, 4, 4, 3, 3, 4}, "i42_hit", 12, {12}, {11}),
      lockAt(18, {3, 4, 5, 2}, solved(9), 13, {15}),
      lockAt(27, {5, 3, 2, 4}, "i11_hit", 18, {23}, {20}),
      lockAt(28, {3, 3, 3, 3, 3, 3}, solved(29), 19, {24}),
      lockAt(31, {9, 10, 6, 7}, solved(2), 21, {25}, {24}),
      lockAt(36, {10, 5, 8, 9, 3, 6, 7, 4}, "i46_hit", 25, {30}, {29}),
      lockAt(44, {5, 10, 6, 7}, solved(43), 29, {36}),
  };
  return rows;
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  // The delayed play goes to whichever copy of the target the view shown then holds.
  auto target = [&out](int z, std::vector<int> items, const std::string& flag) {
    out.push_back({.view = zoom(z),
                   .target = puz(z),
                   .sockets = engine::numberedSockets(items, flag, "q"),
                   .copiesByName = true,
                   .solvedFlag = solved(z)});
  };
  target(10, {13, 14, 15}, "a_hit");
  target(20, {10, 12, 16, 17}, "b_hit");
  target(34, {19, 23, 25}, "c_hit");
  return out;
}

std::vector<engine::ExamineItem> examineItems() {
  std::vector<engine::ExamineItem> out;
  const int items[] = {3, 5, 9, 11, 8, 18, 20, 24, 29, 33};
  for (int k = 1; k <= 10; ++k) out.push_back({items[k - 1], n("iner", k), "main1"});
  return out;
}

std::vector<engine::ViewRow> viewRows() {
  using engine::allOf;
  using engine::anyOf;
  // Each close-up's hot-spot goes once emptied, with the items lying in it.
  const std::vector<std::pair<int, std::string>> gone = {
      {1, taken(1)},    {2, taken(2)},    {3, solved(5)},   {9, solved(18)},
      {4, taken(3)},    {5, solved(6)},   {6, taken(4)},    {65, taken(5)},
      {8, taken(7)},    {10, taken(8)},   {12, solved(13)}, {13, taken(9)},
      {14, taken(10)},  {15, taken(11)},  {16, taken(12)},  {17, allOf({taken(13), taken(14)})},
      {18, taken(15)},  {19, taken(16)},  {21, taken(17)},  {22, taken(18)},
      {24, taken(20)},  {23, taken(19)},  {25, taken(21)},  {26, taken(22)},
      {27, taken(23)},  {28, taken(24)},  {32, taken(26)},  {67, taken(27)},
      {36, taken(30)},  {30, solved(31)}, {31, taken(25)},  {34, taken(28)},
      {35, taken(29)},  {37, taken(31)},  {68, taken(32)},  {73, taken(33)},
      {29, solved(28)}, {70, taken(35)},  {40, solved(40)}, {44, taken(36)},
      {43, solved(44)}, {46, "i7_hit"},   {48, taken(38)},  {47, solved(48)}};
  auto hides = engine::hidesByCloseUp(gone, SCENES, LYING, {}, {}, engine::LyingOrder::CloseUpFirst);
  // zoom17 holds two items: its hot-spot goes once both are taken, each item drawn on main3 as it is.
  for (auto& h : hides[3])
    if (h.paths.front() == "zoom17") h.paths = {"zoom17"};
  for (int item : {13, 14}) hides[3].push_back(hide(n("obj", item), taken(item)));
  // main7's pictures that are no close-up.
  hides[7].insert(hides[7].begin(), hide("mt8", allOf({taken(34), taken(35)})));
  hides[7].push_back(hide("m72", solved(40)));
  auto rows = engine::sceneRows(11, hides);
  auto scene = [&rows](int s) -> engine::ViewRow& { return rows[size_t(s - 1)]; };
  // main1: the two bone places, and what shows once both are filled.
  scene(1).hints.push_back({hint(1), "!i16_hit|!i17_hit"});
  scene(1).showWhen.push_back({"mz1", "i16_hit&i17_hit"});
  scene(1).hideWhen.push_back({"mz1", "!i16_hit|!i17_hit"});
  scene(1).states.push_back({"m1.puz1", "i16_hit", atLabel("a2")});
  scene(1).states.push_back({"m1.puz2", "i17_hit", atLabel("a2")});
  scene(5).hints.push_back({hint(2), "!i13_hit"});
  // main7 is seen: main5's clip no longer leads here by itself.
  scene(7).sets.push_back({solved(79), ""});
  scene(7).showWhen.push_back({"mt8", anyOf({"!" + taken(34), "!" + taken(35)})});
  scene(7).showWhen.push_back({"m72", "!" + solved(40)});
  // main8: the way on once all five slots hold a Diamond.
  scene(8).showWhen.push_back({"main9", allOf(range("i", 18, 22, "_hit"))});
  scene(8).hideWhen.push_back({"main9", anyOf({"!i18_hit", "!i19_hit", "!i20_hit", "!i21_hit", "!i22_hit"})});
  for (int k = 1; k <= 5; ++k)
    scene(8).states.push_back({n("m8.n", k), n("i", 17 + k, "_hit"), atLabel("a2")});
  // main9 once the lever is in: the changed picture.
  for (const char* c : {"m9", "mn9", "dg9"})
    scene(9).frames.push_back({c, "i7_hit", atFrame(10), atFrame(1)});
  scene(10).frames.push_back({"bg10", "", atFrame(1), atFrame(1)});

  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 55);
  for (int z : engine::numbers(65, 73)) t.zooms.push_back(z);
  t.back = sceneOf;
  t.taken = taken;
  t.lying = LYING;
  for (int z : {3, 9, 29, 30, 43, 47}) t.seen.push_back({z, solved(z)});
  t.addMachines(lockRows(), tapRows());
  auto zooms = engine::closeUpRows(t);
  auto row = [&zooms](int z) -> engine::ViewRow& { return engine::rowOf(zooms, zoom(z)); };
  // Two sightings make a clue: whichever comes second sets it.
  row(3).sets.push_back({solved(1), "i40_hit"});
  row(30).sets.push_back({solved(2), "i45_hit"});
  // Hints of the clips that are no lock or panel.
  const std::vector<std::tuple<int, int, std::string>> hints = {
      {10, 7, "!" + solved(10)}, {11, 8, "!i2_hit"},         {15, 11, "!i3_hit"}, {20, 15, "!" + solved(20)},
      {24, 17, "!i4_hit"},       {34, 23, "!" + solved(34)}, {35, 24, "!pu1"},    {37, 26, "!i5_hit"},
      {45, 30, "!i6_hit"},       {46, 31, "!i7_hit"},        {49, 33, "!i15_hit"},
      {12, 20, "!" + solved(12)}};
  for (const auto& [z, h, when] : hints) row(z).hints.push_back({hint(h), when});
  rows.insert(rows.end(), zooms.begin(), zooms.end());

  // The item views: the papers read on sight give their clue at once, the clips opened by a press
  // give theirs from their own rows.
  auto items = engine::itemRows(10, {{1, "i40_hit"}, {3, "i41_hit"}, {4, "i42_hit"}, {5, "i43_hit"}});
  items[0].sets.push_back({solved(1), solved(3)});
  rows.insert(rows.end(), items.begin(), items.end());
  return rows;
}

void addClips(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  // The scenes' copies carry no wheels or buttons; their rewards are handed out there too.
  engine::arms::putMachineClips(puzzles, puz, lockRows(), tapRows());
  // Drop and socket targets: done by their flag, their reward at the end.
  const std::vector<std::tuple<int, std::string, int, std::vector<int>>> played = {
      {10, solved(10), 7, {8}}, {15, "i3_hit", 11, {11}},   {20, solved(20), 15, {}},
      {24, "i4_hit", 17, {20}}, {34, solved(34), 23, {28}}, {37, "i5_hit", 26, {31}},
      {35, "pu1", 24, {29}}};
  for (const auto& [k, flag, h, rewards] : played) puzAt(puzzles, k, flag, h, rewards);
  // The passages: once done, every visit leads on 200 ms after the clip's end.
  puzzles[puz(20)].finish = {.to = "main5", .delayMs = 200};
  puzzles[puz(40)].finish.to = "main7";
  puzzles[puz(40)].finish.delayMs = 200;
  // zoom32's clip opens at a press.
  puzAt(puzzles, 32, "i27_hit", 0, {26}).clickOpen = "i27_hit";
  // zoom11's door and zoom46's lever: the lever placed, then a press on it, then the way on.
  for (auto [k, placed, h, to] :
       {std::tuple{11, "i2_hit", 8, "main3"}, std::tuple{46, "i7_hit", 31, "main9"}}) {
    PuzzleClip& p = puzAt(puzzles, k, "", h);
    p.stages = {
        {.label = "a1", .passWhen = placed, .passTo = "a2", .keepLock = true},
        {.label = "a2", .passWhen = solved(k), .passTo = "a3", .clickKey = solved(k), .hideHint = hint(h)}};
    p.finish = {.to = to, .delayMs = 200};
  }
  // The item views' clue clips: a press opens them and gives their clue; in2 and in7 take a drop.
  for (auto [k, flag] : {std::pair{6, "i44_hit"}, {8, "i45_hit"}, {9, "i46_hit"}, {10, "i47_hit"}})
    (puzzles[n("in", k)] = engine::arms::puzzleClip(n("iner", k), flag, "")).clickOpen = flag;
  puzzles["in8"].end = setWhenHolds(solved(2), solved(30));
  puzzles["in2"] = engine::arms::puzzleClip("iner2", "i10_hit", "", {6});
  puzzles["in7"] = engine::arms::puzzleClip("iner7", "i11_hit", "");
  // main5's clip takes the Bow ("a1" to "a2") and the Arrow ("a2" to "a3", its last frame); the
  // first time it is full the player is taken on to main7, whatever view stands by then.
  PuzzleClip& p5 = puzzles["mn5"] = engine::arms::puzzleClip("main5", "i13_hit", hint(2));
  p5.stages = {{.label = "a1", .passWhen = "i12_hit", .passTo = "a2", .keepLock = true},
               {.label = "a2", .passWhen = "i13_hit", .passTo = "a3"}};
  p5.end = [](Step& step) {
    if (!step.onView() || step.api.save().flag(solved(79))) return;
    // Its door stays open a moment before play moves on, so its opening is seen.
    step.api.goToLater(DOOR_OPEN_MS, "main7");
  };
  // main7's two looping clips: they run from frame 2 round and round until zoom40's panel is
  // solved, then stand at "a2".
  for (const char* name : {"m7", "m71"})
    puzzles[name] = {.view = "main7",
                     .start = [](Step& s) { s.clip.playFrom(2); },
                     .stopAtEnd = false,
                     .resumeWhen = solved(40),
                     .resumeAt = "a2"};
  // The words under room 2's moon panel, room 3's moon keypad and diamond chest and room 6's
  // sliders, which say where the code or setting lies (`lockwords`), go once it is open.
  for (int k : {4, 13, 18, 35}) {
    auto& clip = puzzles[puz(k)];
    clip.end = [before = clip.end](Step& step) {
      if (before) before(step);
      if (step.onView()) step.hideOnView("lockwords");
    };
  }
}

// zoom12's tiles, armed on the close-up at every visit (the scene's copy shows them only).
void addNineTiles(engine::LevelSpec& spec) {
  PuzzleClip& p = spec.puzzles["puz12"] = engine::arms::closeUpClip("zoom12", solved(12), "");
  p.releaseAtStart = true;
  p.start = [](Step& s) {
    if (!s.onView()) return;
    auto tiles = std::make_shared<NineTiles>();
    auto& api = s.api;
    // Held weakly: the tiles' listeners live on the clip's own children.
    std::weak_ptr<platform::Clip> weak = engine::shared(s.clip);
    for (int k = 1; k <= 9; ++k) {
      auto tile = s.clip.child(n("q", k));
      if (auto* c = dynamic_cast<platform::Clip*>(tile.get())) c->goTo(1);
      engine::armButton(api, tile, "click", "level23.tiles", [&api, weak, tiles, k] {
        auto clip = weak.lock();
        if (!clip || tiles->disarmed) return;
        const bool done = tiles->press(k);
        if (auto* c = dynamic_cast<platform::Clip*>(clip->child(n("q", k)).get()))
          c->goTo(tiles->frames[size_t(k - 1)]);
        api.save().set(NineTiles::flagOf(k));
        if (engine::condHolds(api.save(), engine::allOf(range("i", 30, 38, "_hit"))))
          api.save().set(solved(12));
        if (done) {
          for (int t = 1; t <= 9; ++t) engine::disarmButton(clip->child(n("q", t)), "click", "level23.tiles");
          // Solved at this press: the board shows its solved look (and the order it reads) now,
          // not only at the next visit.
          if (api.save().flag(solved(12))) {
            clip->playFrom(2);
            // Its rule goes with it, as it stays gone at every visit from now on.
            engine::setVisible(api.timeline().child(TILE_RULE), false);
          }
        }
      });
    }
  };
}

// zoom35's eight switches: four pictures each, s1..s4 set on the third, s5..s8 on the fourth.
engine::arms::ClipBoard switches35() {
  return {.view = "zoom35",
          .clip = "puz35",
          .skipWhen = "pu1",
          .board =
              [](engine::LevelApi& api, platform::Clip&) {
                const pz::BoardStyle style{.cells = "s", .seconds = 0};
                return pz::rig(api, pz::cycleView, style, pz::Frames(8, 1),
                               pz::Frames{3, 3, 3, 3, 4, 4, 4, 4}, std::vector<int>(8, 4));
              },
          .solved = "pu1",
          .onSolved =
              [](engine::LevelApi& api, platform::Clip& clip) {
                api.enablefalse();
                clip.playFrom(2);
              }};
}

// main8's figure: step k (from "a<k>" to "a<k+1>") is taken by a press on its mark hm<k> once the
// slot it needs holds a Diamond; steps already taken are run through on every arrival.
void addFigure(engine::LevelSpec& spec) {
  PuzzleClip& p = spec.puzzles["man1"];
  p.view = "main8";
  for (int k = 1; k <= 6; ++k) {
    const std::string step = n("tp", k, "_hit"), needs = n("i", 17 + std::min(k, 5), "_hit");
    const std::string next = n("a", k + 1), mark = n("hm", k);
    p.steps[n("a", k)] = [k, step, needs, next, mark](Step& s) {
      s.clip.stop();
      if (k > 1) s.api.enabletrue();
      if (s.api.save().flag(step)) {
        s.clip.goTo(next);
        return;
      }
      auto& api = s.api;
      // Held weakly: the mark is the figure's own child.
      std::weak_ptr<platform::Clip> weak = engine::shared(s.clip);
      // Pressed before its slot holds a Diamond, the mark says so with that slot's sign that an
      // item from the bag goes there: a lit mark that did nothing read as a dead one.
      const std::string slot = n("m8.n", std::min(k, 5), engine::WAITING_SIGN);
      const bool last = k == 6;
      engine::armButton(api, s.clip.child(mark), "click", "level23.figure", [&api, weak, step, needs, next, slot, last] {
        auto figure = weak.lock();
        if (!figure) return;
        if (!api.save().flag(needs)) {
          engine::arms::showSignFor(api, slot, engine::REFUSED_MS);
          return;
        }
        api.save().set(step);
        figure->goTo(next);
        // The last step leaves no mark to press: it says the figure is done, where the mark's
        // going read as a step that did nothing.
        if (last) engine::arms::showSignFor(api, FIGURE_DONE_SIGN, FIGURE_DONE_MS);
      });
    };
  }
  p.steps["a7"] = restDone("", "");
}

void addGates(engine::LevelSpec& spec) {
  // Skip panel, the gate, its board, the board's solved flag's number, the gate flag, the reward,
  // the gate's and the board's hints; the staged gates wait for their drop at "a1", test the board
  // at "a2" and reward up to "a3". A board's skip leads back to its gate.
  struct Row {
    int k, z, puzzle, solvedNo;
    const char* flag;
    std::vector<int> rewards;
    const char* drop;
    int hintNo, boardHint;
  };
  static const Row rows[] = {
      {2, 7, 65, 70, "new_var1", {5}, "", 0, 0},         {3, 33, 67, 72, "new_var3", {27}, "", 0, 22},
      {4, 39, 68, 73, "new_var4", {32}, "", 0, 34},      {5, 41, 69, 74, "new_var5", {34}, "", 0, 35},
      {6, 42, 70, 75, "new_var6", {35}, "", 0, 36},      {7, 45, 71, 76, "new_var7", {37}, "i6_hit", 30, 0},
      {8, 49, 72, 77, "new_var8", {}, "i15_hit", 33, 0}, {9, 38, 73, 78, "new_var9", {33}, "", 0, 27}};
  for (const Row& r : rows) {
    auto& p = spec.addSkippable(r.k, zoom(r.puzzle), puz(r.puzzle), solved(r.solvedNo), zoom(r.z), r.k - 1);
    if (r.boardHint) p.hintButton = hint(r.boardHint);
    GateZoom& g = spec.gates[puz(r.z)] = {
        .view = zoom(r.z), .puzzle = zoom(r.puzzle), .solved = solved(r.solvedNo), .gate = r.flag};
    g.rewards = r.rewards;
    if (r.hintNo) g.hint = hint(r.hintNo);
    if (!*r.drop) continue;
    g.opened = "a3";
    g.testLabel = "a2";
    g.steps["a1"] = standUntil(r.drop, "a2");
  }
  spec.gate(puz(41)).hotSpot = "zoom41";
  GateZoom& g45 = spec.gate(puz(45));
  g45.hotSpot = "zoom45";
  g45.releaseAtTest = true;
  // The final door keeps the drop's input lock on its way to zoom72, whose entry gives it back.
  spec.gate(puz(49)).end = [](Step& step) {
    if (!step.onView() || !step.api.save().flag(solved(77))) return;
    auto& api = step.api;
    // Play ends (every sound stopped) and the story follows, whatever is pressed meanwhile.
    api.later(200, "", [&api](platform::DisplayObject&) {
      api.removel();
      api.timeline().goTo("main11");
    });
  };
}

void addBoards(engine::LevelSpec& spec) {
  const auto blue = pz::glowOf(0x66CCFF, 1, 20, 2), white = pickedGlow();
  // zoom65: each slide is counted and tested 100 ms after it ends; it plays the move challenge.
  // Quick taps count on the sliding and swap boards: a tap while a piece glides is played as it
  // lands, where the glide's input lock dropped it, and is taken for the place tapped, whatever
  // glides over it between press and release.
  const pz::BoardStyle slide{
      .moveGlow = blue, .settleMs = 100, .lockInput = false, .queuePresses = true, .pressByPlace = true};
  auto& p65 = spec.skippable(2);
  p65.clueToggle = true;
  p65.board = boardOf(pz::slideView, slide, slideBoard65);
  spec.movePuzzle = 2;
  // zoom67: only the board waits while a ring turns; it plays the timed challenge.
  auto& p67 = spec.skippable(3);
  p67.clueToggle = true;
  p67.board = boardOf(pz::turnView, {.lockInput = false}, ringBoard67);
  spec.timedPuzzle = 3;
  // zoom68: its goal column stands beside the board as drawn, never turned.
  auto& p68 = spec.skippable(4);
  p68.clueToggle = true;
  p68.toggleArmed = false;
  p68.board = boardOf(pz::slideView, slide, slideBoard68);
  // zoom70 and zoom72: a pair glides after a pause, and is tested once it has settled. A pair that
  // may not trade clears the choice: two pieces left lit with nothing moving read as a board that
  // ignores its taps. A pair that trades is lit both, until it lands: the chosen piece's glow alone,
  // carried over onto the place last tapped, read as a piece still chosen there.
  auto swaps = [white](int delay, double seconds, int settle, pz::LinkedLayout (*layout)()) {
    const pz::BoardStyle st{.seconds = seconds,
                            .moveGlow = white,
                            .glowAllMoving = true,
                            .startDelayMs = delay,
                            .selectGlow = white,
                            .refusedGlows = false,
                            .settleMs = settle,
                            .lockInput = false,
                            .queuePresses = true,
                            .pressByPlace = true};
    return boardOf(pz::swapView, st, layout, SWAP_OPTIONS);
  };
  spec.skippable(6).board = swaps(400, 1.0, 2000, swapBoard70);
  spec.skippable(8).board = swaps(200, 0.5, 200, swapBoard72);
}

}  // namespace

platform::GlowDef pickedGlow() { return pz::glowOf(0xFFFFFF, 1, 20, 2); }

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec{.options = {.level = LEVEL, .slotCount = SLOT_COUNT},
                         .strip = {.captions = strInventoryObject()},
                         .drops = dropRules(),
                         .sockets = socketTargets(),
                         .examine = examineItems(),
                         // The Gear leaves the strip once the Lever it gave is taken.
                         .reconsume = {{taken(6), GEAR}},
                         .reconsumeOnClose = true,
                         // The Gear's view closes with the Gear, spent once its Lever is in the bag.
                         .nav = {.lastScene = 10, .closeWhenItemUsedUp = true},
                         .challenge = engine::challengeRow(LEVEL),
                         .views = viewRows(),
                         .labels = {{"promopg", engine::ViewKind::Story}},
                         // The record spells every pick-up obj<F>_taken, the clips' rewards included.
                         .rewardKey = taken,
                         .boards = {switches35()},
                         .language = {{"main11", {"promoskip"}}}};
  spec.challenge->timedSolved = solved(72);
  spec.challenge->moveSolved = solved(70);
  addClips(spec);
  addFigure(spec);
  addNineTiles(spec);
  addGates(spec);
  addBoards(spec);

  // Play stops on the way in, also for a game continued on main11.
  engine::StoryRow ending{.label = "main11", .stopsPlay = true, .language = true};
  ending.story.seen = "i48_hit";
  ending.story.voiceClip = "mc";
  // Its subtitle cues stand on these frames of `pr1`, counted from 1 (indexes 56 .. 2916 from 0).
  ending.story.cues =
      subtitleCues({57, 347, 563, 804, 1019, 1259, 1385, 1543, 1809, 1934, 2137, 2364, 2560, 2917}, "wp");
  spec.stories.push_back(ending);
  return spec;
}

}  // namespace levels::level23
