#include "levels/level05/level05_data.h"

#include <algorithm>
#include <map>

#include "engine/arms/machine_rows.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/token_board.h"
#include "levels/level_kit.h"

namespace levels::level05 {

namespace {

// Sockets that each take the first empty place, whichever of the group's items is dropped.
struct Group {
  const char* name;
  const char* view;
  const char* target;
  std::vector<int> items;
  int solved;
};

const std::vector<Group>& groups() {
  static const std::vector<Group> g = {
      {"star_hit", "zoom10", "puz10", {1, 3, 5, 6}, 10},
      {"round_hit", "zoom16", "puz16", {8, 10, 12, 13}, 16},
      {"iron_hit", "zoom31", "puz31", {15, 16, 17, 18}, 31},
      {"brownball_hit", "zoom41", "puz41", {24, 25, 26, 27}, 41},
      {"wood_hit", "zoom54", "puz54", {22, 31, 40, 36}, 54},
      {"Feather_hit", "zoom60", "puz60", {37, 38, 39}, 60},
  };
  return g;
}

const int SINGLE_DROP_ITEMS[] = {2, 7, 11, 14, 19, 20, 23, 29, 32, 33, 34};

}  // namespace

std::vector<std::string> booleanKeys() {
  std::vector<std::string> keys;
  const int solved[] = {1,  2,  3,  4,  5,  7,  8,  9,  11, 12, 14, 15, 20, 22, 23, 24, 25, 36, 72, 73,
                        74, 26, 28, 29, 30, 35, 38, 39, 45, 47, 48, 49, 75, 76, 79, 51, 55, 56, 57, 63,
                        78, 52, 10, 16, 31, 41, 54, 60, 82, 84, 86, 88, 90, 70, 91, 92, 93, 94, 100};
  for (int k : solved) keys.push_back(levels::solved(k));
  for (int k = 1; k <= ITEM_COUNT; ++k) keys.push_back(taken(k));
  for (int k : SINGLE_DROP_ITEMS) keys.push_back(hit(k));
  for (const auto& g : groups())
    for (auto& k : range(g.name, 1, int(g.items.size()))) keys.push_back(k);
  for (int k = 1; k <= 5; ++k) keys.push_back(n("puz", k, "_var" + std::to_string(k)));
  for (auto& k : range("chall_var", 1, 5)) keys.push_back(k);
  return keys;
}

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<engine::CaptionGroup> groups = {
      // From item 28 on the captions are read one entry further on than they were stored, so that
      // every socket group shows one caption (item 28 would otherwise have none).
      {{1, 3, 5, 6, 7, 11, 19, 20, 29, 33}, "Symbol"},
      {{2}, "Towel"},
      {{4, 22, 31, 35, 36, 40}, "Woodpiece"},
      {{8, 10, 12, 13, 34}, "Wheel"},
      {{9}, "Cluepaper "},
      {{14}, "Key"},
      {{15, 16, 17, 18, 24, 25, 26, 27}, "Ball"},
      {{21, 30}, "Cluepaper"},
      {{23}, "Lever"},
      {{28}, "Colorball"},
      {{32}, "Button"},
      {{37, 38, 39}, "Feather"},
  };
  static const auto captions = engine::captionsByGroup(ITEM_COUNT, groups);
  return captions;
}

std::vector<engine::ExamineItem> examineItems() {
  // "iner5" is also reached from the back button of "zoom95", where no return was recorded.
  return {{4, "iner1", ""}, {9, "iner2", ""}, {21, "iner3", ""}, {30, "iner4", ""}, {28, "iner5", "main5"}};
}

std::vector<engine::Reconsume> reconsumed() {
  return {{"obj29_taken", 28}};
}

std::vector<engine::DropRule> dropRules() {
  auto rule = [](const char* view, int item, const char* target) {
    auto r = engine::dropRule(view, {item}, hit(item), target, atFrame(1), atFrame(2));
    r.lockInput = true;
    return r;
  };
  return {
      rule("zoom3", 2, "puz3"),    rule("zoom13", 11, "puz13"), rule("zoom17", 14, "puz17"),
      rule("zoom19", 7, "puz19"),  rule("zoom32", 19, "puz32"), rule("zoom33", 29, "puz33"),
      rule("zoom37", 20, "puz37"), rule("zoom40", 23, "puz40"), rule("zoom44", 33, "puz44"),
      rule("zoom45", 34, "puz45"), rule("zoom50", 32, "puz50"),
  };
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> targets;
  for (const auto& g : groups()) {
    engine::SocketTarget t;
    t.view = g.view;
    t.target = g.target;
    t.solvedFlag = solved(g.solved);
    t.delayMs = SOCKET_COMPLETION_MS;
    // The scenes show copies of the targets under their names: the delayed play belongs to the
    // close-up, the filled hollows show on every copy.
    t.playOnViewOnly = true;
    t.copiesByName = true;
    const bool own = std::string(g.name) == "iron_hit";
    for (size_t k = 1; k <= g.items.size(); ++k) {
      engine::Socket s;
      if (own) s.items = {g.items[k - 1]};
      s.flag = n(g.name, int(k));
      s.clip = n("i", int(k));
      t.sockets.push_back(s);
    }
    if (own) {
      // "s1" is the clip's first frame: it plays on from there without running it again.
      t.waitAt = atLabel("s1");
      t.playFrom = atFrame(2);
    } else {
      t.items = g.items;
    }
    targets.push_back(std::move(t));
  }
  return targets;
}

engine::puzzles::GroupLayout rotationBoard(int puzzle) {
  switch (puzzle) {
    case 92:
      return {{1, 2, 2, 1, 1, 2, 3, 3, 3, 2, 1, 3},
              {2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3},
              {{1, 3, 4, 2}, {5, 7, 8, 6}, {9, 11, 12, 10}, {1, 5}, {5, 9}, {4, 8}, {8, 12}}};
    case 93:
      return {{5, 1, 3, 2, 6, 7, 5, 4, 3, 1, 6, 2, 7, 3, 4},
              {4, 7, 3, 4, 7, 2, 6, 3, 2, 6, 5, 1, 3, 5, 1},
              {{1, 3, 4}, {2, 3, 5}, {3, 8}, {6, 8, 9}, {7, 8, 10}, {8, 13}, {11, 13, 14}, {12, 13, 15}}};
    case 94:
      return {{2, 3, 4, 5, 1, 2, 3, 4, 5, 1},
              {5, 4, 4, 3, 3, 2, 2, 1, 1, 5},
              {{2, 3}, {4, 5}, {6, 7}, {8, 9}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}};
    default:
      return {};
  }
}

engine::puzzles::LinkedLayout tokenBoard91() {
  // Two rings of six; node i of the inner ring also meets node i + 6 of the outer one. The goal
  // fixes the inner ring only, which leaves the outer ring empty.
  return {{7, 7, 7, 7, 7, 7, 3, 6, 5, 1, 4, 2},
          {4, 5, 2, 3, 6, 1, 7, 7, 7, 7, 7, 7},
          {{2, 6, 7},
           {1, 3, 8},
           {2, 4, 9},
           {3, 5, 10},
           {4, 6, 11},
           {5, 1, 12},
           {1, 8, 12},
           {2, 9, 7},
           {3, 8, 10},
           {4, 9, 11},
           {5, 10, 12},
           {6, 7, 11}},
          7};
}

engine::puzzles::LinkedLayout slidingTiles95() {
  // A ring of seven places with two hubs: place 8 meets places 1 to 4, place 9 places 5 to 7.
  return {
      {1, 2, 6, 4, 5, 3, 9, 7, 8},
      {7, 2, 1, 3, 5, 6, 4, 8, 9},
      {{2, 8, 7}, {1, 3, 8}, {2, 4, 8}, {3, 5, 8}, {4, 6, 9}, {5, 7, 9}, {6, 1, 9}, {1, 2, 3, 4}, {5, 6, 7}},
      9};
}

engine::puzzles::BoardStyle tokenStyle91() {
  engine::puzzles::BoardStyle style;
  style.event = "press";
  style.startDelayMs = 200;
  style.selectGlow = engine::puzzles::glowOf(0xFFFFFF, 1, 20, 2);
  style.settleMs = 200;
  return style;
}

engine::puzzles::BoardStyle tileStyle95() {
  engine::puzzles::BoardStyle style;
  style.moveGlow = engine::puzzles::glowOf(0xFFFFFF, 1, 20, 2);
  style.settleMs = 100;
  return style;
}

}  // namespace levels::level05

namespace levels::level05 {

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> scenes = {
      {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {2, {11, 12, 13, 14, 15, 16, 17}},
      {3, {18, 19, 20, 21, 22, 91}},
      {4, {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 43, 57, 62, 63, 64, 92}},
      {5, {34, 35, 36, 37, 38, 39, 40, 41, 44, 45, 52}},
      {6, {42, 46, 47, 48, 49, 50, 51, 53, 54, 93}},
      {7, {55, 56, 58, 60, 61, 94}},
  };
  return closeUp == "zoom95" ? "iner5" : engine::sceneOf(scenes, closeUp);
}

const std::vector<LockRow>& lockRows() {
  auto row = [&](int k, std::vector<int> answer, int clue, int h, std::vector<int> rewards,
                 std::vector<int> consumed = {}) {
    const std::string c = clue ? solved(clue) : "";
    auto lock = engine::arms::codeLock(solved(k), std::move(answer), c);
    return LockRow{k, std::move(lock), std::move(rewards), hint(h), c, std::move(consumed)};
  };
  static const std::vector<LockRow> rows = [&] {
    std::vector<LockRow> r = {
        row(2, {5, 7, 4, 2}, 1, 4, {1}),         row(5, {2, 4, 5}, 3, 5, {3}),
        row(7, {6, 5, 4, 3}, 91, 3, {5}, {4}),   row(9, {2, 5, 4, 3}, 8, 2, {6}),
        row(12, {5, 6, 3, 2}, 4, 8, {7}, {9}),   row(14, {5, 6, 8}, 20, 11, {8}),
        row(22, {5, 3, 2}, 15, 7, {10}),         row(25, {6, 4, 8, 2}, 73, 16, {}),
        row(28, {4, 3, 3, 3}, 0, 15, {17}),      row(30, {4, 3, 1, 2}, 29, 14, {18}),
        row(38, {6, 5, 4, 3}, 93, 21, {}, {21}), row(48, {2, 3, 1, 4}, 47, 27, {}),
        row(56, {2, 3, 6, 5, 4}, 55, 36, {37}),  row(57, {1, 4, 2, 3}, 52, 35, {}),
    };
    // zoom28's lock needs no clue; its hint shows until it is open.
    for (auto& l : r)
      if (l.n == 28) l.hintWhen = "!" + solved(28);
    return r;
  }();
  return rows;
}

const std::vector<TapRow>& tapRows() {
  auto row = [](int k, int buttons, std::string answer, int armedBy, int step, int h,
                std::vector<int> rewards, std::vector<int> consumed = {}) {
    auto s = engine::arms::tapPanel(buttons, answer, solved(armedBy), solved(k), step);
    // A right press stays lit until a mistake, so the stones show the order entered so far; a
    // wrong or early press stays down long enough to be seen: gone after 200 ms, it read as a
    // press the panel never took.
    s.keepLit = true;
    s.buttonDelayMs = PRESS_SHOWN_MS;
    return TapRow{k, std::move(s), std::move(rewards), hint(h), solved(armedBy), std::move(consumed)};
  };
  static const std::vector<TapRow> rows = {
      row(26, 16, "q2q8q10q15", 74, 10, 17, {15}),
      row(39, 4, "q2q1q4q3", 76, 10, 22, {23}),
      row(49, 9, "q3q8q5q7q9", 48, 7, 28, {32}),
      row(51, 3, "q1q3q2q2q1q3q2", 94, 5, 31, {34}, {30}),
  };
  return rows;
}

const std::vector<PlayedRow>& playedRows() {
  static const std::vector<PlayedRow> rows = {
      // Single drops.
      {3, "i2_hit", hint(1), {}},
      {13, "i11_hit", hint(10), {12}},
      {17, "i14_hit", hint(13), {}},
      {19, "i7_hit", hint(9), {11}},
      {32, "i19_hit", hint(19), {}},
      // zoom33's hint goes with its first opening only (the controller).
      {33, "i29_hit", "", {}},
      {37, "i20_hit", hint(20), {21}},
      {40, "i23_hit", hint(23), {24, 25, 26, 27}},
      {44, "i33_hit", hint(30), {30}},
      {45, "i34_hit", hint(32), {}},
      {50, "i32_hit", hint(29), {33}},
      // Socket groups.
      {10, solved(10), hint(6), {}},
      {16, solved(16), hint(12), {14}},
      {41, solved(41), hint(24), {28}},
      {54, solved(54), hint(34), {}},
      {60, solved(60), hint(38), {}},
      // The passage of zoom35 opens with zoom40's clip; zoom62 shows zoom57's lock.
      {35, "i23_hit", "", {}},
      {62, solved(57), "", {}},
  };
  return rows;
}

const std::vector<JumpRow>& jumpRows() {
  static const std::vector<JumpRow> rows = {
      {10, solved(36), 50, "main2"},  {17, solved(72), 100, "main4"}, {32, solved(75), 100, "main5"},
      {33, solved(79), 100, "main6"}, {35, solved(35), 50, "main6"},  {57, solved(63), 100, "main7"},
  };
  return rows;
}

const std::vector<SkipRow>& skipRows() {
  static const std::vector<SkipRow> rows = {
      {1, 94, solved(88), "zoom58", "puz1_var1", 4, 39}, {2, 91, solved(82), "zoom21", "puz2_var2", 1, 13},
      {3, 92, solved(84), "zoom31", "puz3_var3", 2, 19}, {4, 93, solved(86), "zoom53", "puz4_var4", 3, 40},
      {5, 95, solved(90), "iner5", "puz5_var5", 5, 29},
  };
  return rows;
}

const std::vector<int>& storyCues() {
  static const std::vector<int> cues = {3,    180,  385,  745,  962,  1188, 1475, 1677, 1904,
                                        2114, 2459, 2815, 3152, 3277, 3453, 3770, 4031};
  return cues;
}

const std::vector<std::pair<int, std::vector<int>>>& spotsBeside() {
  static const std::vector<std::pair<int, std::vector<int>>> spots = {
      {1, {4}},           {3, {2, 5}},      {4, {1, 6}},           {5, {7}},          {6, {4, 8}},
      {7, {5, 9}},        {8, {6, 10}},     {9, {7}},              {10, {8}},         {11, {15}},
      {13, {12, 14, 16, 17}}, {15, {11}},   {17, {16}},            {18, {20}},        {19, {18, 22}},
      {20, {18}},         {21, {20}},       {23, {24}},            {24, {23, 26}},    {25, {28}},
      {26, {24, 27}},     {27, {26}},       {28, {25, 30}},        {30, {28, 57}},    {31, {29, 32}},
      {32, {33}},         {33, {32}},       {34, {35}},            {35, {34, 36}},    {36, {35, 39}},
      {37, {38, 40, 41}}, {39, {36}},       {40, {41}},            {41, {40, 45}},    {42, {46}},
      {43, {63}},         {44, {38, 41, 45, 52}}, {45, {41, 52}},  {46, {42, 47}},    {47, {46, 49}},
      {49, {47}},         {50, {48, 53, 54}}, {51, {53}},          {52, {45}},        {53, {51, 54}},
      {54, {53}},         {57, {30}},       {58, {55, 61}},        {60, {56}},        {62, {57}},
      {63, {43, 64}},     {64, {63}},
  };
  return spots;
}

std::vector<engine::ViewRow> viewRows() {
  static const engine::SceneHides hides = {
      {1,
       {hide("zoom2", taken(1)), hide("zoom1", solved(2)), hideAll({"obj2", "zoom4"}, taken(2)),
        hide("zoom5", taken(3)), hide("zoom3", solved(5)), hideAll({"obj4", "zoom6"}, taken(4)),
        hide("zoom7", taken(5)), hide("zoom9", taken(6)), hide("zoom8", solved(9))}},
      {2,
       {hide("zoom12", taken(7)), hide("zoom11", solved(12)), hide("zoom14", taken(8)),
        hide("zoom15", solved(22)), hide("zoom13", taken(12)), hide("zoom16", taken(14))}},
      {3,
       {hideAll({"obj9", "zoom18"}, taken(9)), hide("zoom20", solved(14)), hide("zoom22", taken(10)),
        hide("zoom19", taken(11))}},
      {4,
       {hideAll({"zoom23", "zoom24"}, solved(25)), hide("zoom26", taken(15)),
        hideAll({"obj16", "zoom27"}, taken(16)), hide("zoom28", taken(17)), hide("zoom30", taken(18)),
        hide("zoom29", solved(30)), hide("zoom25", solved(26)), hideAll({"obj36", "zoom43"}, taken(36)),
        // The opened chest stays open in the room: its copy stays, only its hot-spot goes.
        hide("zoom57", solved(57))}},
      {5,
       {hideAll({"obj20", "zoom36"}, taken(20)), hide("zoom37", taken(21)),
        hideAll({"obj22", "zoom34"}, taken(22)), hide("zoom39", taken(23)),
        hide("zoom40", engine::allOf({taken(24), taken(25), taken(26), taken(27)})),
        hide("zoom41", taken(28)), hide("zoom38", solved(39)), hide("zoom44", taken(30)),
        hide("zoom45", solved(57))}},
      {6,
       {hideAll({"obj31", "zoom46"}, taken(31)), hide("zoom49", taken(32)), hide("zoom50", taken(33)),
        hide("zoom51", taken(34)), hide("zoom54", solved(57)), hide("zoom48", solved(49)),
        hide("zoom47", solved(48)),
        // The gate's end hides its hot-spot on the scene once its reward is taken.
        hide("zoom53", taken(40))}},
      {7, {hide("zoom56", taken(37)), hide("zoom55", solved(56)), hideAll({"obj38", "zoom61"}, taken(38))}}};
  auto rows = engine::sceneRows(7, hides);
  // The ending story records itself as the resume point.
  rows.push_back({.label = "promo", .kind = ViewKind::Scene});

  // Close-ups: their back target, what a visit sets, the hints by clue, loose pick-ups.
  engine::CloseUpTable t;
  for (int z = 1; z <= 64; ++z)
    if (z != 59) t.zooms.push_back(z);
  for (int z = 91; z <= 95; ++z) t.zooms.push_back(z);
  t.back = sceneOf;
  t.taken = taken;
  t.lying = {{4, 2}, {6, 4}, {18, 9}, {27, 16}, {34, 22}, {36, 20}, {43, 36}, {46, 31}, {52, 35}, {61, 38}};
  for (int z : {1, 8, 11, 15, 20, 23, 24, 29, 47, 55}) t.seen.push_back({z, solved(z)});
  // The hints show on their clue alone (zoom28's until it is open).
  t.addMachines(lockRows(), tapRows());
  auto zooms = engine::closeUpRows(t);
  // A close-up shows its neighbours as the room does, with the item lying on one (`seen<item>`)
  // until it is taken: {close-up, item}.
  static const std::pair<int, int> SEEN_BESIDE[] = {{1, 2},   {4, 4},   {6, 2},   {8, 4},   {19, 9},  {20, 9},
                                                    {25, 36}, {26, 16}, {28, 36}, {35, 22}, {35, 20}, {39, 20},
                                                    {42, 31}, {47, 31}, {58, 38}, {63, 36}, {94, 38}};
  for (const auto& [z, item] : SEEN_BESIDE)
    engine::rowOf(zooms, zoom(z)).hideWhen.push_back({"seen" + std::to_string(item), taken(item)});
  // A neighbour's spot up close goes when its room's spot goes.
  for (const auto& [z, beside] : spotsBeside())
    for (int m : beside) engine::rowOf(zooms, zoom(z)).spotsAsInRoom.push_back(zoom(m));
  // Clues made of two sightings: the second sets the clue flag, whichever it is.
  engine::rowOf(zooms, zoom(11)).sets.push_back({solved(4), solved(70)});
  engine::rowOf(zooms, zoom(23)).sets.push_back({solved(73), solved(24)});
  engine::rowOf(zooms, zoom(24)).sets.push_back({solved(73), solved(23)});
  rows.insert(rows.end(), zooms.begin(), zooms.end());
  auto items = engine::itemRows(5, {{1, solved(91)}});
  rows.insert(rows.end(), items.begin(), items.end());
  return rows;
}

namespace {

void setWhenBoth(engine::LevelSave& save, const std::string& flag, const std::string& a,
                 const std::string& b) {
  if (save.flag(a) && save.flag(b)) save.set(flag);
}

void addClips(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  // The scenes show pictures of the close-ups' clips: locks, panels and rewards work on the
  // close-ups; the pictures show their state and run the same ends.
  engine::arms::putMachineClips(puzzles, puz, lockRows(), tapRows(),
                                engine::arms::MachinesWork::ClipOnCloseUp);
  for (const PlayedRow& d : playedRows())
    puzzles[puz(d.n)] = engine::arms::closeUpClip(zoom(d.n), d.flag, d.hint, d.rewards);

  // Clues their clips' ends give: zoom5's code, zoom26's panel armed, zoom39's panel armed.
  spec.puzzle("puz3").finish.sets = solved(3);
  spec.puzzle("puz25").finish.sets = solved(74);
  spec.puzzle("puz38").finish.sets = solved(76);
  // zoom57's clue: both zoom45's clip and zoom54's sockets, whichever comes second.
  spec.puzzle("puz45").end = [](Step& step) {
    step.api.save().set(solved(45));
    setWhenBoth(step.api.save(), solved(52), solved(45), solved(78));
  };
  spec.puzzle("puz54").end = [](Step& step) {
    step.api.save().set(solved(78));
    setWhenBoth(step.api.save(), solved(52), solved(45), solved(78));
  };
  // The feathers end play, on the close-up and on the copy on main7 alike.
  spec.puzzle("puz60").end = [](Step& step) {
    auto& api = step.api;
    api.removel();
    api.later(50, "", [&api](platform::DisplayObject&) { api.timeline().goTo("promo"); });
  };

  // The one-time jumps: the guard is set before the timer; a jump dropped because the player left
  // costs a tap on the scene's forward button.
  for (const JumpRow& j : jumpRows()) {
    PuzzleClip& p = spec.puzzle(puz(j.n));
    auto before = p.end;
    const bool hint33 = j.n == 33;
    p.end = [before, j, hint33](Step& step) {
      if (before) before(step);
      if (!step.onView() || step.api.save().flag(j.guard)) return;
      if (hint33) step.hideOnView("mcHint_26");
      step.api.save().set(j.guard);
      step.goToFromViewLater(j.delayMs, j.to);
    };
  }

  // The item views: one press unfolds the paper and gives its clue. The paper of iner2 is half of
  // zoom12's clue; zoom11's visit is the other half.
  for (int k : {2, 3, 4}) {
    PuzzleClip& p = puzzles[n("cp", k)];
    p.view = n("iner", k);
    p.solved = p.clickOpen = solved(90 + k);
  }
  spec.puzzle("cp2").end = [](Step& step) {
    step.api.save().set(solved(70));
    setWhenBoth(step.api.save(), solved(4), solved(70), solved(11));
  };
  // The passage of zoom35 stands on no scene: main5 leads into it.
  spec.puzzle("puz35").noSceneCopy = true;
}

void addGates(engine::LevelSpec& spec) {
  auto gate = [&spec](const std::string& clip, int k, const std::string& view) -> GateZoom& {
    const SkipRow& s =
        *std::find_if(skipRows().begin(), skipRows().end(), [k](const SkipRow& r) { return r.k == k; });
    GateZoom& g =
        spec.gates[clip] = {.view = view, .puzzle = zoom(s.zoom), .solved = s.solved, .gate = s.gateFlag};
    g.opened = "";
    g.redirect = GateRedirect::Never;
    g.rewards = {s.reward};
    return g;
  };
  // A gate inside a clip of its scene carries its own hot-spot, gone with the reward.
  gate("puz21", 2, "zoom21").hotSpot = "zoom21";
  gate("puz58", 1, "zoom58").hint = "mcHint_37";
  {
    GateZoom& g = gate("puz53", 4, "zoom53");
    g.redirect = GateRedirect::AfterDelay;
    g.redirectDelayMs = 300;
  }
  gate("cp5", 5, "iner5").hint = "mcHint_25";
  // The socket gate: the iron balls fill it at "s1", it tests zoom92 at "s2" and hands out its
  // reward at "s3", its last frame.
  {
    GateZoom& g = gate("puz31", 3, "zoom31");
    g.testLabel = "s2";
    g.redirect = GateRedirect::Immediately;
    g.steps["s1"] = [](Step& step) {
      step.clip.stop();
      if (step.api.save().flag(solved(31)) && !step.api.save().flag("puz3_var3")) step.clip.goTo("s2");
    };
    g.steps["s2"] = [](Step& step) { step.hideOnView("mcHint_18"); };
    g.hotSpot = "zoom31";
  }
}

void addSkippables(engine::LevelSpec& spec) {
  namespace pz = engine::puzzles;
  for (const SkipRow& s : skipRows()) {
    auto& p = spec.addSkippable(s.k, zoom(s.zoom), puz(s.zoom), s.solved, s.gate, s.video);
    p.clueToggle = true;
    p.controls = engine::arms::SkipControls::Always;
    // A solved puzzle entered again shows its solved picture, its controls still there.
    p.arrival = engine::arms::SolvedArrival::ShowLastFrame;
    // The token board hands over 300 ms after its win, the others 200 ms.
    p.winDelayMs = s.zoom == 91 ? 300 : 200;
    switch (s.zoom) {
      case 91:
        p.board = [](engine::LevelApi& api) {
          auto d = tokenBoard91();
          return pz::rig(api, pz::tokenView, tokenStyle91(), d.start, d.goal, d.links, d.emptyFrame,
                         pz::TokenBoard::Options{.keepAfterMove = false});
        };
        break;
      case 95:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::slideView, tileStyle95(), slidingTiles95());
        };
        spec.timedPuzzle = s.k;
        break;
      default:
        p.board = [zoom = s.zoom](engine::LevelApi& api) {
          return pz::rig(api, pz::turnView, pz::BoardStyle{}, rotationBoard(zoom));
        };
        // Every finished turn is a move of the challenge; a reset is none.
        if (s.zoom == 92) spec.movePuzzle = s.k;
        break;
    }
  }
}

}  // namespace

engine::LevelSpec levelSpec() {
  // The instructions draw no Home button of their own. The wood piece of zoom52 fits none of
  // zoom54's sockets: it stays in the strip to the end, as made.
  engine::LevelSpec spec{
      .options = {.level = LEVEL, .slotCount = SLOT_COUNT, .homeOnInst = false, .keptItems = {35}},
      .strip = {.captions = strInventoryObject()},
      .drops = dropRules(),
      .sockets = socketTargets(),
      .examine = examineItems(),
      .reconsume = reconsumed(),
      .reconsumeOnClose = true,
      .nav = {.lastScene = 7},
      .challenge = engine::challengeRow(LEVEL).value(),
      .views = viewRows(),
      .rewardKey = taken,
  };
  spec.challenge->timedSolved = solved(90);
  spec.challenge->moveSolved = solved(84);
  // The sliding puzzle's solve leaves the countdown running.
  spec.challenge->solveStopsCountdown = false;
  spec.challenge->timedNoRewardMs = 200;
  spec.challenge->moveNoRewardMs = 200;
  addClips(spec);
  addGates(spec);
  addSkippables(spec);

  // A Continue on the story stops play first, as the feathers' hand-over did.
  engine::StoryRow ending{.label = "promo", .stopsPlay = true};
  ending.story.clip = "promo";
  ending.story.seen = solved(100);
  ending.story.voiceClip = "mc";
  for (size_t k = 0; k < storyCues().size(); ++k)
    ending.story.cues.push_back({{storyCues()[k]}, {n("txt", int(k) + 1)}});
  ending.story.endDelayMs = 500;
  ending.story.next = "cong";
  spec.stories.push_back(ending);
  spec.language = {{"promo", {"promoskip"}}};
  return spec;
}

}  // namespace levels::level05
