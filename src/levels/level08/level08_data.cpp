#include "levels/level08/level08_data.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

#include "engine/arms/machine_rows.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/state_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/kit_stories.h"
#include "levels/kit_traps.h"
#include "levels/kit_waiting_signs.h"
#include "levels/level_kit.h"

namespace levels::level08 {

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = {
      "",           "Cloth",      "Ice Spear",  "Stick",      "Ice Spear",  "Ice Spear",  "Spade",
      "Button",     "Key",        "Button",     "Button",     "Button",     "Gem",        "Scroll",
      "Gem",        "Brush",      "Bottle",     "Crowbar",    "Bell",       "Bell",       "Bell",
      "Scroll",     "Bell",       "Clue Paper", "Clue Paper", "Wood Piece", "Wood Piece", "Clue Paper",
      "Wood Piece", "Wood Piece", "Scroll",     "Clue Paper", "Gem",        "Gem",        "Gem",
      "Gem",        "Stone",      "Stone",      "Scroll",     "Gem",        "Gem",        "Stone",
      "Stone",      "Scroll",     "Gem",
  };
  return captions;
}

std::string pickUpFlag(int item) {
  // The close-up each item picture is taken in, which its flag is named after; a second, third ...
  // item of one close-up adds "a", "b" ... (frame 21 comes from zoom33, see viewRows). The gem of
  // frame 44 comes out of the bottle's view.
  static const int from[] = {1,  2,  3,  4,  5,  6,  6,  7,  8,  9,  10, 15, 16, 17, 21,
                             22, 24, 25, 28, 30, 33, 34, 37, 38, 40, 41, 43, 46, 47, 49,
                             50, 53, 53, 53, 53, 54, 57, 58, 59, 60, 70, 71, 72};
  if (item == 44) return "obj_taken3i";
  if (item < 1 || item > int(std::size(from))) return "";
  const size_t k = size_t(item - 1);
  int before = 0;
  while (before < int(k) && from[k - size_t(before) - 1] == from[k]) ++before;
  std::string flag = levels::objTaken(from[k]);
  return before ? flag + char('a' + before - 1) : flag;
}

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 61}},
      {2, {13, 14, 15, 16, 17, 18}},
      {3, {19, 20, 21, 22, 23, 24, 25, 26, 35}},
      {4, {27, 28, 29, 30, 31, 32, 33, 34, 62, 63}},
      {5, {87}},
      {6, {36, 37, 38, 39, 40, 41, 42, 43, 44, 45}},
      {7, {46, 47, 48, 49, 50, 51, 68, 69, 77, 78, 88, 89, 90, 91, 92, 93, 94, 95}},
      {8, {52, 53, 54, 55, 56, 57, 58, 59, 60, 64, 65, 66, 67}},
      {9, {70, 71, 72, 73, 74, 75, 76, 79, 80, 81, 82, 83, 84, 85, 86}},
  };
  return engine::sceneOf(groups, closeUp);
}

namespace {

std::vector<engine::DropRule> dropRules() {
  // Close-up, item, flag, lent: each clip waits on frame 1 and plays on from frame 2; the brush
  // lies in puz15 while it waits on "s1" and plays its sweep from "p1".
  static const std::tuple<int, int, const char*, bool> singles[] = {{4, 3, "i3_hit", false},
                                                                    {11, 8, "i8_hit", false},
                                                                    {26, 17, "i17_hit", false},
                                                                    {8, 6, "i6_hit", true},
                                                                    {10, 6, "i6_hit2", true}};
  std::vector<engine::DropRule> out;
  for (const auto& [z, item, flag, lend] : singles)
    out.emplace_back(engine::dropRule(zoom(z), {item}, flag, puz(z), atFrame(1), atFrame(2))).lend = lend;
  out.push_back(engine::dropRule("zoom15", {15}, "i15_hit", "puz15", atLabel("s1"), atLabel("p1")));
  for (auto& r : out) r.lockInput = true;
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  // Socket k sets i<hits[k]>_hit; it takes any of `items`, or with none the item of its flag. The
  // scene shows a copy of the row.
  struct Row {
    int z;
    std::vector<int> hits, items;
    const char* prefix;
  };
  static const std::vector<Row> rows = {{6, {2, 4, 5}, {2, 4, 5}, "h"},
                                        {7, {9, 7, 10, 11}, {}, "h"},
                                        {24, {12, 14, 44}, {12, 14, 44}, "h"},
                                        {31, {18, 19}, {18, 19, 20, 22}, "h"},
                                        {32, {20, 22}, {18, 19, 20, 22}, "g"},
                                        {52, {36, 37, 41, 42}, {36, 37, 41, 42}, "h"},
                                        {73, {32, 33, 34, 35, 39, 40}, {32, 33, 34, 35, 39, 40}, "h"}};
  std::vector<engine::SocketTarget> out;
  for (const Row& r : rows) {
    engine::SocketTarget t;
    t.view = zoom(r.z);
    t.target = puz(r.z);
    for (size_t k = 0; k < r.hits.size(); ++k)
      t.sockets.push_back({r.items.empty() ? std::vector<int>{r.hits[k]} : std::vector<int>{},
                           levels::hit(r.hits[k]), r.prefix + std::to_string(k + 1)});
    t.items = r.items;
    t.copies = {{sceneOf(t.view), t.target}};
    // The button sockets of puz7 wait on its label "s1"; the others on frame 1. Its row plays to
    // the gate's test at "s2", which leaves input on.
    if (r.z == 7) t.waitAt = atLabel("s1");
    t.lockInput = r.z != 7;
    // Each socket plays its placing; the last one's end plays the row on, silently, at once.
    t.animated = true;
    t.sound = "";
    t.delayMs = 0;
    out.push_back(std::move(t));
  }
  return out;
}

std::vector<engine::ExamineItem> examineItems() {
  std::vector<engine::ExamineItem> out = {
      {1, "iner1", "main1"},  {13, "iner2", "main2"},  {16, "iner3", "main3"}, {21, "iner4", "main4"},
      {43, "iner9", "main9"}, {38, "iner11", "main8"}, {30, "iner12", "main7"}};
  for (int wood : {25, 26, 28, 29}) out.push_back({wood, "iner5", "main6"});
  for (int paper : {23, 24, 27, 31}) out.push_back({paper, "iner10", "main6"});
  return out;
}

}  // namespace

const std::vector<SpotRow>& spotRows() {
  static const std::vector<SpotRow> rows = [] {
    std::vector<SpotRow> r;
    auto spot = [&](int n, SpotKind kind, std::string flag, std::vector<int> rewards) -> SpotRow& {
      return r.emplace_back(
          SpotRow{.n = n, .kind = kind, .solved = std::move(flag), .rewards = std::move(rewards)});
    };
    // What a solve uses up goes out of the strip only while its reward is still to be taken.
    auto useUp = [](SpotRow& s, std::vector<int> items) {
      s.useUp = std::move(items);
      if (!s.useUp.empty()) s.useUpUntil = pickUpFlag(s.rewards.front());
    };
    // One press plays the clip on from "p1"; a scene's picture of it does not open.
    auto click = [&](int n, std::vector<int> rewards, std::vector<int> consumed = {}) {
      SpotRow& s = spot(n, SpotKind::ClickOpen, levels::solved(n), std::move(rewards));
      useUp(s, std::move(consumed));
      s.clickLabel = "p1";
      s.clickSound = "click";
      s.clickOnCloseUp = true;
    };
    auto lock = [&](int n, std::vector<int> answer, const char* clue, std::vector<int> rewards,
                    std::vector<int> consumed, const char* hint) {
      SpotRow& s = spot(n, SpotKind::Lock, levels::solved(n), std::move(rewards));
      useUp(s, std::move(consumed));
      s.hint = hint;
      s.hintWhen = clue;
      s.lock = engine::arms::codeLock(s.solved, std::move(answer), clue);
      s.lock.Curname = "n";
    };
    auto drop = [&](int n, const char* flag, std::vector<int> rewards, const char* hint, const char* hintWhen,
                    SpotKind kind = SpotKind::Drop) {
      SpotRow& s = spot(n, kind, flag, std::move(rewards));
      s.hint = hint;
      s.hintWhen = hintWhen;
    };
    click(1, {1});
    lock(2, {8, 2, 5, 4}, "inervar1", {2}, {1}, "mcHint_01");
    drop(4, "i3_hit", {4}, "mcHint_02", "!i3_hit");
    click(5, {5});
    drop(6, "i5_hit", {6, 7}, "", "", SpotKind::Sockets);
    r.back().rewardChildren = {"mc1", "mc2"};
    drop(8, "i6_hit", {9}, "mcHint_04", "");
    drop(10, "i6_hit2", {11}, "mcHint_03", "");
    drop(11, "i8_hit", {}, "", "");
    click(13, {});
    click(14, {});
    lock(16, {2, 3, 4, 1}, "num16_corrected", {13}, {}, "mcHint_05");
    lock(17, {1, 5, 6, 4}, "puzzlesolved23", {14}, {}, "mcHint_08");
    click(19, {});
    click(20, {});
    lock(21, {6, 8, 2, 4}, "inervar2", {15}, {13}, "mcHint_06");
    click(23, {});
    drop(24, "i44_hit", {17}, "", "", SpotKind::Sockets);
    lock(25, {4, 3, 5, 2}, "puzzlesolved27", {18}, {}, "mcHint_10");
    drop(26, "i17_hit", {}, "mcHint_09", "");
    click(29, {});
    lock(30, {3, 5, 4, 2}, "puzzlesolved29", {20}, {}, "mcHint_11");
    drop(31, "i19_hit", {}, "", "", SpotKind::Sockets);
    drop(32, "i22_hit", {}, "", "", SpotKind::Sockets);
    click(34, {22}, {21});
    lock(37, {3, 5, 4, 2}, "puzzlesolved36", {23}, {}, "mcHint_17");
    lock(38, {4, 2, 1, 5, 3}, "puzzlesolved42", {24}, {}, "mcHint_16");
    lock(43, {3, 4, 1, 2}, "clue5_saw", {27}, {25, 26, 28, 29}, "mcHint_15");
    lock(44, {3, 1, 2, 5, 6, 4}, "inervar10", {}, {}, "mcHint_18");
    lock(47, {2, 5, 1, 3}, "puzzlesolved39", {29}, {}, "mcHint_12");
    lock(49, {4, 5, 1, 2}, "puzzlesolved48", {30}, {}, "mcHint_13");
    drop(52, "i42_hit", {}, "", "", SpotKind::Sockets);
    lock(53, {3, 2}, "num53_corrected", {32, 33, 34, 35}, {38}, "mcHint_19");
    r.back().rewardChildren = {"mc1", "mc2", "mc3", "mc4"};
    click(54, {36});
    lock(72, {2, 1, 4, 3}, "puzzlesolved52", {43}, {}, "mcHint_20");
    drop(73, "i40_hit", {}, "", "", SpotKind::Sockets);
    for (auto& s : r)
      if (s.rewardChildren.empty()) s.rewardChildren.assign(s.rewards.size(), "mc");
    return r;
  }();
  return rows;
}

namespace {
engine::arms::TapSequence panel(const char* answer, const char* clue, const char* solved) {
  auto t = engine::arms::tapPanel(9, answer, clue, solved, 10, "n");
  t.sound = "";
  t.lockInput = false;
  t.solveDelayMs = 100;
  t.lockOnPlay = true;
  t.disarmOnSolve = true;
  return t;
}
}  // namespace

engine::arms::TapSequence panel50() {
  auto t = panel("n9n9n8n3", "puzzlesolved91", "puzzlesolved50");
  t.view = "zoom50";
  // Its buttons keep their picture: a press shows nothing but the progress.
  t.pressedFrame = 1;
  return t;
}

engine::arms::TapSequence panel58() {
  auto t = panel("n1n2n9n5n4n7n8n6n3", "", "puzzlesolved58");
  t.view = "zoom58";
  t.keepLit = true;
  return t;
}

void Dial59::confirm(int position) {
  // A confirm at a position of the order lights its lamp once the lamps of the positions before it
  // are lit (the first one's always); any other confirm puts every lamp out.
  const auto* at = std::find(CONFIRMS59.begin(), CONFIRMS59.end(), position);
  if (at == CONFIRMS59.end() ||
      !std::all_of(CONFIRMS59.begin(), at, [this](int p) { return lit[size_t(p)]; })) {
    lit.fill(false);
    return;
  }
  lit[size_t(position)] = true;
  if (at + 1 == CONFIRMS59.end()) solved = true;
}

engine::arms::HeroPath stonePath() {
  return {.view = "main5",
          .failures = "gtrapcount1",
          .hero = "snow_trap.hero",
          .stands = 4,
          .buttons = {"snow_trap.movebtn"},
          .windows = {{5, 20, {"snow_trap.stone1", "snow_trap.stone4"}},
                      {34, 45, {"snow_trap.stone2", "snow_trap.stone5"}},
                      {59, 69, {"snow_trap.stone3", "snow_trap.stone6"}}},
          .shapes = true,
          .testEveryMs = 100,
          .testOnJump = true,
          .onwardWhenJumped = true};
}

std::vector<engine::arms::HazardCycle> stoneCycles() {
  const int pauses[3] = {900, 900, 500};
  std::vector<engine::arms::HazardCycle> out;
  for (int k = 4; k <= 6; ++k)
    out.push_back({"snow_trap." + levels::n("stone", k) + ".mc2", {{1, pauses[k - 4]}, {0, 0, 1}}});
  return out;
}

std::vector<engine::ViewRow> viewRows() {
  static const engine::SceneHides hides = {
      {1,
       {hideAll({"puz9", "zoom9"}, "obj_taken9"), hideAll({"puz3", "zoom3"}, "obj_taken3"),
        hide("zoom1", "obj_taken1"), hide("zoom2", "obj_taken2"), hide("zoom4", "obj_taken4"),
        hide("zoom5", "obj_taken5"), hide("zoom6", "obj_taken6&obj_taken6a"), hide("zoom8", "obj_taken8"),
        hide("zoom10", "obj_taken10"), hide("puz7.zoom7", "obj_taken7")}},
      {2,
       {hideAll({"zoom13", "zoom14"}, "puzzlesolved16"), hideAll({"puz15.mc", "zoom15"}, "obj_taken15"),
        hide("zoom16", "obj_taken16"), hide("zoom17", "obj_taken17")}},
      {3,
       {hide("zoom23", "puzzlesolved17"), hideAll({"zoom19", "zoom20"}, "puzzlesolved16"),
        hideAll({"puz22", "zoom22"}, "obj_taken22"), hide("zoom21", "obj_taken21"),
        hide("zoom24", "obj_taken24"), hide("zoom25", "obj_taken25")}},
      {4,
       {hide("zoom32", "puzzlesolved32"), hide("zoom31", "puzzlesolved31"), hide("zoom29", "puzzlesolved30"),
        hide("zoom27", "puzzlesolved25"), hideAll({"puz33", "zoom33"}, "obj_taken33"),
        hide("zoom30", "obj_taken30"), hide("zoom34", "obj_taken34"), hide("puz28.zoom28", "obj_taken28")}},
      {6,
       {hide("zoom44", "num44_corrected"), hide("zoom42", "puzzlesolved38"), hide("zoom39", "puzzlesolved47"),
        hide("zoom36", "puzzlesolved37"), hideAll({"puz41", "zoom41"}, "obj_taken41"),
        hideAll({"puz40", "zoom40"}, "obj_taken40"), hide("zoom37", "obj_taken37"),
        hide("zoom38", "obj_taken38"), hide("zoom43", "obj_taken43")}},
      {7,
       {hide("zoom48", "puzzlesolved49"), hideAll({"puz50.mc", "zoom50"}, "obj_taken50"),
        hideAll({"puz46", "zoom46"}, "obj_taken46"), hide("zoom47", "obj_taken47"),
        hide("zoom49", "obj_taken49")}},
      {8,
       {hideAll({"zoom55", "zoom56"}, "puzzlesolved53"), hide("zoom52", "puzzlesolved72"),
        hideAll({"puz59.mc", "zoom59"}, "obj_taken59"), hideAll({"puz58.mc", "zoom58"}, "obj_taken58"),
        hideAll({"puz57", "zoom57"}, "obj_taken57"),
        hide("zoom53", "obj_taken53&obj_taken53a&obj_taken53b&obj_taken53c"), hide("zoom54", "obj_taken54"),
        hide("puz60.zoom60", "obj_taken60")}},
      {9,
       {hide("zoom76", "puzzlesolved59"), hideAll({"zoom74", "zoom75"}, "puzzlesolved53"),
        hideAll({"puz71", "zoom71"}, "obj_taken71"), hideAll({"puz70", "zoom70"}, "obj_taken70"),
        hide("zoom72", "obj_taken72")}}};
  auto rows = engine::sceneRows(12, hides);
  // The panels' copies show them solved.
  rows[6].frames.push_back({"puz50", "puzzlesolved50", engine::atLast(), atFrame(1)});
  rows[7].frames.push_back({"puz59", "puzzlesolved59", engine::atLast(), atFrame(1)});
  rows[7].frames.push_back({"puz58", "puzzlesolved58", engine::atLast(), atFrame(1)});
  // main4's door lamps, one lit for each of its two wheels filled.
  for (const char* wheel : {"31", "32"})
    rows[3].frames.push_back(
        {std::string("lamp") + wheel, std::string("puzzlesolved") + wheel, engine::atLast(), atFrame(1)});

  using Machine = engine::CloseUpMachine;
  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 95);
  t.back = sceneOf;
  t.taken = pickUpFlag;
  // Close-ups whose clip is the item itself.
  t.lying = {{3, 3}, {9, 10}, {22, 16}, {33, 21}, {40, 25}, {41, 26}, {46, 28}, {57, 37}, {70, 41}, {71, 42}};
  t.itemPath = [](int z, int) { return puz(z); };
  // Close-ups that count as seen on every arrival.
  for (int z : {27, 36, 39, 48, 55, 56, 74, 75, 76}) t.seen.push_back({z, levels::solved(z)});
  t.addSpots(spotRows());
  // Hint buttons and locks that do not belong to a spot row.
  t.machines.push_back({15, Machine::Kind::Lock, "puzzlesolved15", "mcHint_07", ""});
  t.machines.push_back({50, Machine::Kind::Plain, "", "mcHint_14", "puzzlesolved91"});
  t.machines.push_back({59, Machine::Kind::Plain, "", "mcHint_21", "puzzlesolved76&!puzzlesolved59"});
  auto zooms = engine::closeUpRows(t);
  // Locks 16 and 53 take their clue on arrival once every part of it has been seen, before their
  // panel is shown dimmed or lit: the tables say where those parts lie, so their signs can.
  for (auto& z : zooms) {
    if (z.label == "zoom16")
      z.sets.push_back({"num16_corrected", "puzzlesolved13&puzzlesolved14&puzzlesolved19&puzzlesolved20"});
    // The dials' mark of being set right shows as long as they have been.
    if (z.label == "zoom42") z.showWhen.push_back({"puz42.done", "puzzlesolved42"});
    if (z.label == "zoom53")
      z.sets.push_back(
          {"num53_corrected", "puzzlesolved55&puzzlesolved56&puzzlesolved74&puzzlesolved75&puzzlesolved90"});
  }
  rows.insert(rows.end(), zooms.begin(), zooms.end());
  return rows;
}

TokenBoard61 tokenBoard61() {
  TokenBoard61 b;
  b.start = {8, 1, 2, 8, 3, 1, 4, 5, 6, 1, 8, 8, 8, 7, 8, 8};
  b.goal = {6, 0, 0, 0, 4, 2, 0, 0, 0, 0, 3, 5, 0, 0, 0, 7};
  b.links = {{6, 7},         {7, 8},         {8, 9},         {9, 10},        {10, 11}, {1, 7, 12},
             {1, 2, 12, 13}, {2, 3, 13, 14}, {3, 4, 14, 15}, {4, 5, 15, 16}, {5, 16},  {6, 7},
             {7, 8},         {8, 9},         {9, 10},        {10, 11}};
  b.emptyFrame = 8;
  return b;
}

int movesLeftAtLeast61(const engine::puzzles::Frames& frames) {
  static const auto dist = [] {
    // Fewest links from each cell to each other cell, the one-way link included.
    const auto b = tokenBoard61();
    std::array<std::array<int, 16>, 16> d{};
    for (int from = 0; from < 16; ++from) {
      d[size_t(from)].fill(99);
      d[size_t(from)][size_t(from)] = 0;
      std::vector<int> queue{from};
      for (size_t i = 0; i < queue.size(); ++i)
        for (int to : b.links[size_t(queue[i])])
          if (d[size_t(from)][size_t(to - 1)] == 99) {
            d[size_t(from)][size_t(to - 1)] = d[size_t(from)][size_t(queue[i])] + 1;
            queue.push_back(to - 1);
          }
    }
    return d;
  }();
  const auto goal = tokenBoard61().goal;
  int total = 0;
  for (size_t target = 0; target < 16; ++target) {
    if (!goal[target]) continue;
    // A piece of kind 1 on a target cell has to make room: one move more that no distance counts.
    if (frames[target] == 1) ++total;
    int best = 99;
    for (size_t c = 0; c < frames.size(); ++c)
      if (frames[c] == goal[target]) best = std::min(best, dist[c][target]);
    total += best;
  }
  return total;
}

void Feeder62::restart() {
  feed = {1, 2, 3, 4, 1, 2, 3};
  for (auto& c : columns) c.fill(EMPTY);
}

void Feeder62::turn() {
  const auto c = feed;
  feed = {c[4], c[0], c[1], c[2], c[3], c[1], c[0]};
}

bool Feeder62::drop(int column) {
  if (column < 1 || column > 6) return false;
  for (int& cell : columns[size_t(column - 1)])
    if (cell == EMPTY) {
      cell = feed[size_t(column - 1)];
      return true;
    }
  return false;
}

bool Feeder62::solved() const {
  return std::all_of(columns.begin(), columns.end(), [](const std::array<int, 3>& c) {
    return c == std::array<int, 3>{4, 3, 2};
  });
}

engine::puzzles::StateShape<Feeder62> feederShape62() {
  namespace pz = engine::puzzles;
  auto frames = [](const Feeder62& f) {
    pz::Frames out(f.feed.begin(), f.feed.end());
    out.resize(7 + 18);
    for (int c = 1; c <= 6; ++c)
      for (int k = 1; k <= 3; ++k)
        out[size_t(Feeder62::cellOf(c, k) - 1)] = f.columns[size_t(c - 1)][size_t(k - 1)];
    return out;
  };
  Feeder62 start, goal;
  start.restart();
  goal.feed.fill(0);  // the feed does not matter
  for (auto& c : goal.columns) c = {4, 3, 2};
  return {start, frames(goal), frames, [](Feeder62& f, bool button, int k) {
            if (!button) return pz::Pressed::Nothing;
            f.drop(k);
            return pz::Pressed::Shown;
          }};
}

void Tubes64::restart() {
  tubes = {{{3, 3, 2, 1}, {1, 1, 1, 1}, {3, 1, 1, 2}, {3, 3, 2, 1}}};
}

void Tubes64::pour(int tube) {
  if (tube != 1 && tube != 2) return;
  auto& from = tubes[size_t(tube - 1)];
  auto& to = tubes[tube == 1 ? 3 : 2];
  // The first free slot counted from the bottom; a full tube takes nothing.
  int free = -1;
  for (int s = 3; s >= 0; --s)
    if (to[size_t(s)] == EMPTY) {
      free = s;
      break;
    }
  if (free < 0) return;
  to[size_t(free)] = from[3];
  from = {EMPTY, from[0], from[1], from[2]};
}

void Tubes64::turn() {
  tubes = {tubes[3], tubes[0], tubes[1], tubes[2]};
}

std::array<int, 4> Tubes64::sums(const std::array<int, 4>& values) const {
  std::array<int, 4> out{};
  for (size_t t = 0; t < 4; ++t)
    for (int f : tubes[t]) out[t] += values[size_t(f)];
  return out;
}

bool Tubes64::solved() const {
  return sums() == TUBE_TOTALS64;
}

engine::puzzles::StateShape<Tubes64> tubeShape64() {
  namespace pz = engine::puzzles;
  Tubes64 start;
  start.restart();
  auto frames = [](const Tubes64& t) {
    pz::Frames f(4, 1);
    for (const auto& tube : t.tubes) f.insert(f.end(), tube.begin(), tube.end());
    return f;
  };
  pz::StateShape<Tubes64> shape{start, pz::Frames(20, 0), frames, [](Tubes64& t, bool button, int k) {
                                  if (!button) return pz::Pressed::Nothing;
                                  if (k == 3)
                                    t.turn();
                                  else
                                    t.pour(k);  // into a full tube too: a move all the same
                                  return pz::Pressed::Move;
                                }};
  // The turn: each tube glides to the next one's place and the knob turns with them; the sums are
  // tested 150 ms after.
  shape.motion = [](const Tubes64&, bool, int k, pz::BoardMove& m) {
    if (k != 3) return;
    for (int t = 1; t <= 4; ++t) m.glides.push_back({t, t % 4 + 1});
    m.turns = {{"n1", 30}};
    m.settleMs = 150;
  };
  return shape;
}

bool tubesSolved64(const engine::puzzles::Frames& frames) {
  Tubes64 t;
  for (size_t i = 0; i < 16 && 4 + i < frames.size(); ++i) t.tubes[i / 4][i % 4] = frames[4 + i];
  return t.solved();
}

std::vector<std::string> booleanKeys() {
  std::set<std::string> keys;
  for (int k = 1; k <= 85; ++k)
    if (k != 55) keys.insert(levels::objTaken(k));
  for (const char* k :
       {"obj_taken6a", "obj_taken53a", "obj_taken53b", "obj_taken53c", "obj_taken54a", "obj_taken54b",
        "obj_taken54c", "obj_taken54d", "obj_taken5ii", "i6_hit2", "inervar2a"})
    keys.insert(k);
  for (int k = 1; k <= 10; ++k) keys.insert(levels::objTaken(k) + "i");
  for (int k = 1; k <= 91; ++k) keys.insert(levels::solved(k));
  for (int k = 1; k <= 77; ++k) keys.insert(levels::n("num", k) + "_corrected");
  keys.insert("num211_corrected");
  keys.insert("num212_corrected");
  for (int k = 1; k <= 85; ++k)
    if (k != 65) keys.insert(levels::hit(k));
  for (int k = 1; k <= 10; ++k) {
    keys.insert(levels::n("inervar", k));
    keys.insert(levels::n("bgvar", k));
    keys.insert(levels::n("clue_seen", k));
    keys.insert(levels::n("clue", k) + "_saw");
    keys.insert(levels::n("puzvar", k));
  }
  for (int k = 1; k <= 5; ++k) keys.insert(levels::n("chall_var", k));
  keys.insert("promovar1");
  keys.insert("promovar2");
  return {keys.begin(), keys.end()};
}

namespace {

constexpr const char* KEY = "level08";

// One press plays the clip on from "p1" and sets its flag.
void pressOpens(PuzzleClip& p, const std::string& flag) {
  p.clickOpen = flag;
  p.clickOpenLabel = "p1";
  p.clickOpenSound = "click";
}

void addClips(engine::LevelSpec& spec) {
  // The spots work on their close-ups; the scenes' copies show their state and hand out nothing.
  for (const SpotRow& s : spotRows()) spec.puzzles[puz(s.n)] = engine::arms::spotClip(s);
  // The spots besides the rows, their reward handed out by "mc".
  auto spot = [&spec](int n, SpotKind kind, int reward, const std::string& hint = "") -> PuzzleClip& {
    return spec.puzzles[puz(n)] = engine::arms::spotClip({.n = n,
                                                          .kind = kind,
                                                          .solved = levels::solved(n),
                                                          .rewards = {reward},
                                                          .hint = hint,
                                                          .rewardChildren = {"mc"}});
  };
  // The ways on from the spots' last frames.
  spec.puzzle("puz11").finish = {.sets = "puzzlesolved11", .to = "main1"};
  spec.puzzle("puz26").finish.to = "main3";
  for (int n : {31, 32}) spec.puzzle(puz(n)).finish = {.sets = levels::solved(n), .to = "main4"};
  spec.puzzle("puz52").finish.sets = "puzzlesolved52";
  spec.puzzle("puz44").finish = {.useUp = {23, 24, 27, 31}, .sets = "num44_corrected", .to = "main6"};
  PuzzleClip& gems = spec.puzzle("puz73");
  gems.releaseAtEnd = false;
  gems.end = [](Step& step) { step.api.enablefalse(); };
  gems.finish = {.sets = "puzzlesolved73", .to = "main9"};

  // zoom15: the brush sweeps the ice off at "p1", then the eight-wheel lock and its clue's toggle
  // at "s2".
  PuzzleClip& ice = spot(15, SpotKind::Drop, 12);
  ice.start = [](Step& step) {
    step.hideOnView("lock1");
    if (step.api.save().flag("i15_hit")) step.clip.goTo("s2");
  };
  engine::arms::CodeLock lock15 = engine::arms::codeLock("puzzlesolved15", {9, 1, 6, 7, 5, 8, 4, 2});
  lock15.curLabel = "p2";
  lock15.Curname = "n";
  ice.stages = {{.label = "s2",
                 .passWhen = "puzzlesolved15",
                 .passTo = "s3",
                 .hideHint = "mcHint_07",
                 .lock = lock15,
                 .toggle = "ghint"}};

  // The panels of zoom50 and zoom58: press-in-order on nine buttons; their progress clip shows
  // the panel solved.
  auto panel = [&spot](int n, engine::arms::TapSequence taps, int reward) -> PuzzleClip& {
    PuzzleClip& p = spot(n, SpotKind::Taps, reward);
    p.taps = std::move(taps);
    p.end = [](Step& step) {
      if (auto load = engine::asClipPtr(step.api.timeline().findQuiet("loadMc")); load && step.onView())
        load->goTo(load->totalFrames());
    };
    return p;
  };
  PuzzleClip& p50 = panel(50, panel50(), 31);
  p50.hint = "mcHint_14";
  p50.finish = {.useUp = {30}, .useUpUntil = "obj_taken50"};
  panel(58, panel58(), 38);

  // zoom59: the dial and its confirm button (the description's board `dial59()`), entered with
  // input on.
  PuzzleClip& dial = spot(59, SpotKind::Drop, 39, "mcHint_21");
  dial.start = [](Step& step) {
    if (step.onView()) step.api.enabletrue();
  };
  // Its board answers only once the disc of zoom76 is seen: until then it stands faded, its sign
  // saying where that disc lies.
  dial.armedBy = "puzzlesolved76";

  // Gates: zoom7 takes its four buttons and tests puzzle 61 at "s2"; zoom28 and zoom60 play their
  // reward once their puzzle is solved (the way to the puzzle is a hot-spot of the art).
  {
    GateZoom& g = spec.gates["puz7"] = {.view = "zoom7",
                                        .puzzle = "zoom61",
                                        .solved = "puzzlesolved61",
                                        .gate = "num7_corrected",
                                        .testLabel = "s2"};
    g.opened = "";
    g.rewardLabel = "p2";
    g.rewards = {8};
    g.rewardChildren = {"mc"};
    g.steps["s1"] = [](Step& step) {
      auto& save = step.api.save();
      if (!save.flag("num7_corrected") && engine::condHolds(save, "i9_hit&i7_hit&i10_hit&i11_hit"))
        step.clip.goTo("s2");
    };
  }
  for (const auto& [n, puzzle, solved, reward] : std::vector<std::tuple<int, const char*, const char*, int>>{
           {28, "zoom62", "puzzlesolved62", 19}, {60, "zoom64", "puzzlesolved64", 40}}) {
    GateZoom& g =
        spec.gates[puz(n)] = {.view = zoom(n), .puzzle = puzzle, .solved = solved, .gate = levels::solved(n)};
    g.opened = "";
    g.redirect = GateRedirect::Never;
    g.rewards = {reward};
    g.rewardChildren = {"mc"};
  }
  // zoom60's reward takes its scroll out of the strip while it is still to be taken.
  spec.gate("puz60").finish = {.useUp = {43}, .useUpUntil = "obj_taken60"};
}

void addDoors(engine::LevelSpec& spec) {
  // The scene doors: shut, opened once their puzzle is solved (main2's by a press), open on their
  // last frame, where the way on is; door 9 ends the exploration.
  static const std::tuple<int, const char*, const char*> doors[] = {
      {1, "bgvar1", "puzzlesolved11"},
      {2, "bgvar2", ""},
      {4, "bgvar4", "puzzlesolved31&puzzlesolved32"},
      {6, "bgvar6", "num44_corrected"},
      {9, "bgvar9", "puzzlesolved73"}};
  for (const auto& [scene, flag, when] : doors) {
    PuzzleClip& p = spec.puzzles[levels::n("doorbg", scene)] = {
        .view = levels::n("main", scene), .solved = flag, .opensWhen = when};
    if (!*when) pressOpens(p, flag);
  }
  PuzzleClip& last = spec.puzzle("doorbg9");
  last.releaseAtEnd = false;
  last.end = [](Step& step) {
    auto& api = step.api;
    api.enablefalse();
    api.save().set("clue_seen10");
    api.removel();
    api.timeline().goTo("main10");
  };
}

void addItemViews(engine::LevelSpec& spec) {
  // Clue views opened by one press.
  static const std::pair<int, std::pair<const char*, const char*>> clues[] = {
      {1, {"cloth1", "inervar1"}},       {2, {"magnifierclue2", "inervar2"}},
      {3, {"bottle3", "inervar3"}},      {4, {"dateclue4", "inervar4"}},
      {9, {"numberclue9", "inervar9"}},  {11, {"calc11", "puzzlesolved90"}},
      {12, {"text12", "puzzlesolved91"}}};
  for (const auto& [k, c] : clues) {
    PuzzleClip& p = spec.puzzles[c.first] = {.view = levels::n("iner", k), .solved = c.second};
    pressOpens(p, c.second);
    if (k == 3) {
      p.rewards = {44};
      p.rewardChildren = {"mc"};
    }
  }
  // The wood pieces and the clue papers: each piece found shows; all four found, the wood pieces
  // join (a press on the joined board shows the clue) and the papers make lock 44's clue.
  auto pieces = [](const char* view, std::vector<std::pair<const char*, const char*>> pieces,
                   std::function<void(Step&)> all) {
    return PuzzleClip{.view = view, .start = [pieces, all](Step& step) {
                        bool found = true;
                        for (const auto& [piece, flag] : pieces) {
                          engine::setVisible(step.clip.child(piece), step.api.save().flag(flag));
                          found = found && step.api.save().flag(flag);
                        }
                        if (found) all(step);
                      }};
  };
  spec.puzzles["color10"] = pieces(
      "iner10", {{"a1", "obj_taken37"}, {"a2", "obj_taken38"}, {"a3", "obj_taken43"}, {"a4", "obj_taken50"}},
      [](Step& step) { step.api.save().set("inervar10"); });
  PuzzleClip& wood = spec.puzzles["wood5"] = pieces(
      "iner5", {{"n1", "obj_taken40"}, {"n2", "obj_taken41"}, {"n3", "obj_taken46"}, {"n4", "obj_taken47"}},
      [](Step& step) {
        step.api.save().set("num10_corrected");
        step.clip.goTo("s2");
      });
  wood.steps["s2"] = [](Step& step) {
    auto& api = step.api;
    step.clip.stop();
    api.enabletrue();
    if (api.save().flag("num17_corrected")) {
      step.clip.goTo("s3");
      return;
    }
    engine::armButton(api, step.clip.child("g1"), "click", KEY,
                      [&api, c = std::weak_ptr<platform::Clip>(engine::shared(step.clip))] {
                        auto board = c.lock();
                        if (!board) return;
                        api.save().set("num17_corrected");
                        api.enablefalse();
                        board->playFrom("p2");
                      });
  };
  wood.end = [](Step& step) { step.api.save().set("clue5_saw"); };
}

// zoom42's five dials: a press steps a dial; the frames of lock 38's clue set its flag, and the
// dials stay live.
engine::arms::ClipBoard dials42() {
  namespace pz = engine::puzzles;
  return {.view = "zoom42",
          .clip = "puz42",
          .board =
              [](engine::LevelApi& api, platform::Clip& clip) {
                std::vector<int> counts;
                for (int k = 1; k <= 5; ++k) {
                  auto d = engine::asClipPtr(clip.child(levels::n("n", k)));
                  // A dial shows its frames but the last, which stands for its first again.
                  counts.push_back(d ? std::max(1, d->totalFrames() - 1) : 1);
                }
                pz::BoardStyle style;
                style.cells = "n";
                style.seconds = 0;
                style.disarmOnSolve = false;
                return pz::rig(api, pz::cycleView, style, pz::Frames(5, 1),
                               pz::Frames(DIALS42.begin(), DIALS42.end()), counts);
              },
          .solved = "puzzlesolved42",
          // Set right, the dials say so at once: the chest they serve is armed by it, unseen.
          .onSolved =
              [](engine::LevelApi&, platform::Clip& clip) {
                if (auto done = clip.child("done")) done->setVisible(true);
              }};
}

// zoom59's dial and its confirm button, once the clue of puzzle 76 is in: lamps n1..n8, the dial g1,
// whose turn hands input back; the confirm answers once the dial has been turned, until the lamps
// are solved. The dial turns on after the solve, which plays the clip on 200 ms later.
struct DialPanel59 {
  int dial = 1, positions = 1;
  bool turned = false;
  Dial59 lamps{};
};

engine::puzzles::StateShape<DialPanel59> dialShape59(int positions) {
  namespace pz = engine::puzzles;
  pz::Frames goal(9, 0);
  goal[7] = 2;  // lamp 8 lights with the last right confirm
  auto frames = [](const DialPanel59& d) {
    pz::Frames f;
    for (int k = 1; k <= 8; ++k) f.push_back(d.lamps.lit[size_t(k)] ? 2 : 1);
    f.push_back(d.dial);
    return f;
  };
  auto press = [](DialPanel59& d, bool, int k) {
    if (k == 1) {
      d.dial = d.dial < d.positions ? d.dial + 1 : 1;
      d.turned = true;
      return pz::Pressed::Shown;
    }
    if (!d.turned || d.lamps.solved) return pz::Pressed::Nothing;
    d.lamps.confirm(d.dial);
    return pz::Pressed::Shown;
  };
  return {DialPanel59{.positions = positions}, goal, frames, press};
}

engine::arms::ClipBoard dial59() {
  namespace pz = engine::puzzles;
  return {.view = "zoom59",
          .clip = "puz59",
          .skipWhen = "puzzlesolved59",
          .armWhen = "puzzlesolved76",
          .board =
              [](engine::LevelApi& api, platform::Clip& clip) {
                auto g = engine::asClipPtr(clip.child("g1"));
                pz::BoardStyle style;
                style.cells = "n";
                style.cellsArmed = false;
                style.seconds = 0;
                style.disarmOnSolve = false;
                style.controls = {{"g1"}, {"btn1"}};
                style.shown = {{"g", 1}};
                return pz::rig(api, pz::stateView<DialPanel59>, style, dialShape59(g ? g->totalFrames() : 1));
              },
          .solved = "puzzlesolved59",
          .onSolved =
              [](engine::LevelApi& api, platform::Clip&) {
                api.later(200, "", [](platform::DisplayObject& tl) {
                  auto* timeline = tl.asClip();
                  if (!timeline || timeline->currentLabel() != "zoom59") return;
                  if (auto c = engine::asClipPtr(timeline->findQuiet("puz59"))) c->playFrom(2);
                });
              },
          .onPress =
              [](engine::LevelApi& api, const engine::puzzles::Board&, bool, int k) {
                if (k == 1) api.enabletrue();
              }};
}

void addSkippables(engine::LevelSpec& spec) {
  // Board 6K leads back to the gate of its hot-spot.
  for (const auto& [k, gate] :
       std::vector<std::pair<int, const char*>>{{1, "zoom7"}, {2, "zoom28"}, {3, "zoom34"}, {4, "zoom60"}})
    spec.addSkippable(k, zoom(60 + k), puz(60 + k), levels::solved(60 + k), gate, k);
  auto& p61 = spec.skippable(1);
  p61.board = [](engine::LevelApi& api) {
    namespace pz = engine::puzzles;
    const auto d = tokenBoard61();
    pz::BoardStyle style;
    style.seconds = 0;
    style.selectGlow = pz::glowOf(0xFFFFFF, 1, 20, 2);
    return pz::rig(api, pz::tokenView, style, d.start, d.goal, d.links, d.emptyFrame,
                   pz::TokenBoard::Options{.keepAfterMove = true, .oneWay = true, .highlightTrail = false});
  };
  p61.winDelayMs = 0;
  // A board without play of its own: only its skip solves it, once the date clue is read.
  spec.skippable(3).dormantUntil = "inervar4";
  // Its skip sends the player on to the star chest it opens; a later tap on the board shows the
  // board set, not that chest again, emptied by then.
  spec.skippable(3).arrival = engine::arms::SolvedArrival::ShowLastFrame;
  spec.skippable(4).dormantUntil = "inervar9";
}

}  // namespace

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec;
  spec.options.level = LEVEL;
  spec.options.slotCount = SLOT_COUNT;
  // The instructions draw no Home button of their own.
  spec.options.homeOnInst = false;
  spec.strip.captions = strInventoryObject();
  spec.drops = dropRules();
  spec.sockets = socketTargets();
  spec.examine = examineItems();
  // The bottle goes once its gem is out, at the start of play and on closing its view.
  spec.reconsume = {{"obj_taken3i", 16}};
  spec.reconsumeOnClose = true;
  spec.nav.lastScene = 12;
  spec.nav.closeSounds = 1;
  spec.nav.extras = {{.name = "bmain1", .to = "main1"},
                     {.name = "dmain3", .to = "main3"},
                     {.name = "zoom21A", .to = "zoom22"},
                     // Room 1's dark screen, the ball board, once the wheel it is played through
                     // holds its four buttons: a tap there leads into that wheel, which sends the
                     // player on to the board until it is solved (before, it names the buttons).
                     {.name = "idle61", .to = "zoom7", .when = "i9_hit&i7_hit&i10_hit&i11_hit"}};
  spec.challenge = engine::challengeRow(LEVEL).value();
  spec.challenge->timedSolved = "puzzlesolved62";
  spec.challenge->moveSolved = "puzzlesolved64";
  spec.challenge->moveNeeds = "inervar9";
  spec.challenge->timedNoRewardMs = 100;
  spec.challenge->moveNoRewardMs = 300;
  spec.rewardKey = pickUpFlag;

  spec.views = viewRows();
  for (int k = 1; k <= 13; ++k) spec.labels.push_back({levels::n("iner", k), engine::ViewKind::Item});
  addClips(spec);
  addDoors(spec);
  addItemViews(spec);
  addSkippables(spec);
  spec.boards = {dials42(), dial59()};
  spec.language = {
      {"main5", {"snow_trap.tskip1", "snow_trap.txt.Rlife", "snow_trap.txt.tarv", "snow_trap.txt.drowntxt"}},
      {"main10", {"promoskip"}},
      {"zoom60", {MELT_SIGN}}};
  // The signs over the locks and boards still waiting for their clue, in the player's language.
  levels::translateWaitingSigns(spec);

  auto ending = endingStory({});
  ending.label = "main10";
  ending.story.cues = {{{31}, {"dia1"}},           {{323}, {"inpromo.dia2"}},  {{662}, {"inpromo.dia3"}},
                       {{723}, {"inpromo.dia4"}},  {{797}, {"inpromo.dia5"}},  {{1258}, {"inpromo.dia6"}},
                       {{1418}, {"inpromo.dia7"}}, {{1643}, {"inpromo.dia8"}}, {{2125}, {"inpromo.dia9", GO_ON}}};
  ending.story.playWhen = "clue_seen10";
  spec.stories.push_back(ending);

  auto trap = tarvTrap("main5", "snow_trap", {"Rlife", "tarv", "drowntxt"}, "puzzlesolved70");
  trap.repairFailures = trap.repairLives = true;
  spec.traps.push_back(trap);
  return spec;
}

}  // namespace levels::level08
