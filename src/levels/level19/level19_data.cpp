#include "levels/level19/level19_data.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/token_board.h"
#include "levels/kit_assembly.h"
#include "levels/kit_boards.h"
#include "levels/kit_drops.h"
#include "levels/kit_story.h"
#include "levels/kit_traps.h"

namespace levels::level19 {

const std::vector<int>& storyCues() {
  static const std::vector<int> cues = {5, 105, 138, 262, 458, 522, 759, 834, 1032};
  return cues;
}

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<engine::CaptionGroup> groups = {
      {{1}, "Symbol "},
      {{2, 3, 5, 8, 10, 11, 17, 18, 20, 34, 35, 37, 39, 40, 41, 42}, "Symbol"},
      {{4}, "Knife"},
      {{6}, "Lever"},
      {{7, 22, 23, 24, 25, 27, 28, 44}, "WoodPiece"},
      {{9}, "Tusk "},
      {{12}, "Chain"},
      {{13}, "Clue"},
      {{14}, "Head"},
      {{15, 19, 21, 26, 36}, "Cluepaper"},
      {{16, 29}, "Button"},
      {{30, 31, 32, 33}, "Ball"},
      {{38}, "Box"},
      {{43}, "Key"},
      {{45}, "Stick"},
  };
  static const auto captions = engine::captionsByGroup(ITEM_COUNT, groups);
  return captions;
}

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {1, engine::numbers(1, 5)},
      {2, {6, 7, 8, 9, 10, 11, 76}},
      {3, {12, 14, 16, 19, 20, 22, 23, 24, 27, 75, 91}},
      {4, {13, 15, 17, 18, 21, 25, 29, 37, 43, 44, 46}},
      {5, {26, 28, 30, 31, 32, 33, 34, 35, 36, 38, 40, 41, 42, 45, 47, 48, 61, 73, 92, 93}},
      {6, {39, 74}},
      {7, {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 62, 94, 95}},
      {9, {63, 64, 71}},
      {10, {65, 66, 67, 68, 69, 70, 72}},
  };
  return engine::sceneOf(groups, closeUp);
}

static std::vector<engine::DropRule> dropRules() {
  // {close-up, item}: each item goes on the clip of its close-up. zoom8's and zoom19's clips are
  // stepped: they wait at "s1" and play on from frame 2. The stick (45) goes in on main5 only: its
  // close-up zoom38 shows the same clip and refuses it.
  const std::pair<int, int> drops[] = {{5, 4},   {7, 5},   {8, 6},   {9, 7},   {14, 8},
                                       {15, 9},  {16, 10}, {17, 11}, {19, 12}, {22, 14},
                                       {26, 16}, {33, 20}, {44, 29}, {38, 45}, {62, 43}};
  std::vector<engine::DropRule> out;
  for (const auto& [z, item] : drops) {
    const bool stepped = z == 8 || z == 19;
    out.push_back(heldDrop(z == 38 ? "main5" : zoom(z), item, puz(z), stepped ? inPhase("s1") : atFrame(1),
                           atFrame(stepped ? 2 : 1)));
  }
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  auto family = [](const std::string& view, const std::string& target, const std::string& flag,
                   std::vector<int> items, int solvedNo, bool stepped) {
    // Any of the four symbols fills the lowest free socket of the star.
    auto t = socketSet(view, target, solved(solvedNo), flag, items, flag == "star_hit",
                       stepped ? inPhase("s1") : atFrame(1), atFrame(stepped ? 2 : 1));
    t.playOnViewOnly = true;
    return t;
  };
  return {
      family("zoom4", "puz4", "round_hit", {1, 2, 3}, 4, false),
      family("zoom30", "puz30", "wood_hit", {17, 18}, 30, true),
      family("zoom57", "puz57", "star_hit", {34, 35, 37, 39}, 57, false),
      family("iner9", "cp9", "buff_hit", {40, 41, 42}, 59, false),
      family("zoom48", "puz48", "iron_hit", {30, 31, 32, 33}, 48, true),
  };
}

const std::vector<LockRow>& lockRows() {
  auto row = [](int k, std::vector<int> answer, int clue, int h, std::vector<int> rewards,
                std::vector<int> useUp = {}) {
    auto r = lockAt(k, std::move(answer), clue ? solved(clue) : "", h, std::move(rewards), std::move(useUp));
    r.lock.Soundname = "slide";
    // A lock's hint shows once its clue is known; zoom3's, which needs none, until it is open.
    if (clue) r.hintWhen = solved(clue);
    return r;
  };
  static const std::vector<LockRow> rows = {
      row(2, {4, 2, 5, 3}, 1, 1, {1}),
      row(3, {1, 3, 3, 1, 3, 3, 3}, 0, 33, {2, 3}),
      row(21, {3, 5, 2, 4}, 72, 12, {14}),
      row(27, {5, 3, 4, 2}, 26, 15, {17}),
      row(31, {5, 6, 2, 3, 4}, 28, 17, {19}),
      row(32, {2, 1, 3, 2}, 93, 18, {20}, {19}),
      row(34, {5, 4, 2, 3}, 94, 20, {22, 23}, {21}),
      row(40, {3, 6, 2, 5, 4}, 95, 21, {26}, {44, 22, 23, 24, 25}),
      row(41, {4, 5, 6, 1, 2, 3}, 96, 22, {27}, {26}),
      row(42, {4, 2, 3, 5}, 97, 23, {29}, {27, 28}),
      row(45, {4, 5, 2, 3}, 43, 25, {30, 31}),
      row(51, {5, 2, 4, 3}, 50, 26, {34}),
      row(53, {2, 3, 5, 4}, 52, 27, {39}),
      row(56, {4, 1, 5, 2, 3}, 98, 28, {37}, {36}),
      row(69, {6, 5, 4, 3, 2}, 68, 0, {43}),
  };
  return rows;
}

const std::vector<TapRow>& tapRows() {
  auto row = [](int k, int buttons, std::string answer, int armedBy, int step, int h,
                std::vector<int> rewards, std::vector<int> useUp = {}) {
    auto s = engine::arms::tapPanel(buttons, answer, solved(armedBy), solved(k), step);
    return TapRow{k, std::move(s), std::move(rewards), hint(h), solved(armedBy), std::move(useUp)};
  };
  static const std::vector<TapRow> rows = {
      row(10, 8, "q1q2q3q4q7q8", 9, 10, 35, {}),
      row(13, 9, "q1q1q2q2q2q3q4q5q5q7q7q9q9q9", 12, 5, 6, {8}),
      row(20, 4, "q4q1q2q3", 91, 10, 11, {}, {13}),
  };
  return rows;
}

namespace {

// The five skippable puzzles: panel, close-up, solved flag, return target, gate flag, video.
struct SkipRow {
  int k;
  int zoom;
  std::string solved, destination, gateFlag;
  int video;
};
const std::vector<SkipRow> SKIPS = {
    {1, 94, solved(88), "zoom54", "puz1_var1", 4}, {2, 91, solved(82), "main5", "puz2_var2", 1},
    {3, 92, solved(84), "zoom47", "puz3_var3", 2}, {4, 93, solved(86), "zoom48", "puz4_var4", 3},
    {5, 95, solved(90), "zoom58", "puz5_var5", 5},
};

// The clips played by a drop, a filled socket family or another puzzle's solve, each shown played
// once its flag is set: {close-up, flag, hint button (0 none), the items it hands out}. The door of
// zoom62 is played by the Key; the level's class ends play at its end.
const std::vector<std::tuple<int, std::string, int, std::vector<int>>> PLAYED = {
    {4, solved(4), 2, {4}},  {5, hit(4), 3, {}},       {7, hit(5), 4, {6}},        {8, solved(66), 5, {7}},
    {9, hit(7), 34, {}},     {14, hit(8), 7, {9}},     {15, hit(9), 8, {10}},      {16, hit(10), 9, {11}},
    {17, hit(11), 10, {12}}, {22, hit(14), 13, {15}},  {26, hit(16), 14, {}},      {30, solved(78), 16, {}},
    {33, hit(20), 19, {21}}, {44, hit(29), 24, {}},    {57, solved(57), 29, {38}}, {62, hit(43), 30, {}},
    {11, solved(10), 0, {}}, {61, "puz4_var4", 0, {}}, {72, solved(88), 0, {}},    {74, solved(46), 0, {}},
    {75, solved(97), 0, {}}};

}  // namespace

engine::puzzles::LinkedLayout slideBoard91() {
  engine::puzzles::LinkedLayout l;
  l.start.assign(25, 1);
  for (int n = 16; n <= 24; ++n) l.start[size_t(n - 1)] = 2;
  l.start[24] = 3;
  l.goal.assign(25, 0);
  for (int n : {1, 5, 7, 9, 13, 17, 19, 21, 25}) l.goal[size_t(n - 1)] = 2;
  // Each node's neighbours in the order a tap tests them.
  l.links = {{10, 2},      {1, 3, 9},        {2, 4, 8},        {3, 5, 7},        {4, 6},
             {15, 7, 5},   {8, 4, 6, 14},    {3, 7, 13, 9},    {2, 10, 8, 12},   {1, 9, 11},
             {10, 12, 20}, {9, 13, 19, 11},  {8, 14, 18, 12},  {7, 15, 17, 13},  {6, 16, 14},
             {15, 25, 17}, {14, 16, 24, 18}, {13, 17, 23, 19}, {12, 18, 22, 20}, {11, 19, 21},
             {20, 22},     {19, 23, 21},     {18, 24, 22},     {17, 25, 23},     {16, 24}};
  l.emptyFrame = 3;
  return l;
}

engine::puzzles::LinkedLayout tokenBoard92() {
  // Six nodes, two of them hubs (2 and 5); four different tokens and two empty nodes (frame 5).
  return {{1, 5, 3, 4, 5, 2}, {3, 4, 5, 5, 1, 2}, {{2}, {1, 3, 4, 5}, {2, 5}, {2, 5}, {3, 4, 2, 6}, {5}}, 5};
}

engine::puzzles::LinkedLayout tokenBoard95() {
  // Eight nodes joined as a tree; five different tokens and three empty nodes (frame 6).
  return {{1, 6, 4, 2, 6, 3, 5, 6},
          {1, 2, 6, 6, 3, 4, 6, 5},
          {{2}, {1, 3, 5}, {2}, {5}, {4, 2, 6}, {5, 8, 7}, {6}, {6}},
          6};
}

std::vector<std::string> booleanKeys() {
  std::set<std::string> keys;
  for (int k : {1,  2,  3,  4,  5,  6,  9,  10, 12, 13, 18, 19, 20, 21, 23, 26, 27, 28, 29, 30, 31,
                32, 34, 36, 37, 39, 40, 41, 42, 43, 45, 46, 48, 50, 51, 52, 53, 56, 57, 59, 66, 68,
                69, 70, 72, 78, 80, 82, 84, 86, 88, 90, 91, 92, 93, 94, 95, 96, 97, 98, 101})
    keys.insert(solved(k));
  for (int k = 1; k <= ITEM_COUNT; ++k) keys.insert(taken(k));
  for (int k : {4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 20, 29, 43, 45}) keys.insert(hit(k));
  for (auto [name, count] : std::initializer_list<std::pair<const char*, int>>{
           {"iron_hit", 4}, {"buff_hit", 3}, {"star_hit", 4}, {"round_hit", 3}, {"wood_hit", 2}})
    for (int k = 1; k <= count; ++k) keys.insert(n(name, k));
  for (int k = 1; k <= 5; ++k) {
    keys.insert(n("puz", k, "_var" + std::to_string(k)));
    keys.insert(n("chall_var", k));
  }
  return {keys.begin(), keys.end()};
}

std::vector<engine::ViewRow> viewRows() {
  const auto t = taken;
  // A close-up's hot-spot hidden once an item is taken or a puzzle solved, and an item drawn on the
  // room hidden with the hot-spot of its close-up once taken.
  auto gone = [](int z, int item) { return hide(zoom(z), taken(item)); };
  auto done = [](int z, int k) { return hide(zoom(z), solved(k)); };
  auto lies = [](int item, int z) { return hideAll({n("obj", item), zoom(z)}, taken(item)); };
  const engine::SceneHides hides = {
      {1,
       {gone(2, 1), done(1, 2), hide("zoom3", engine::allOf({t(2), t(3)})), gone(4, 4),
        hide("door", hit(4))}},
      {2, {lies(5, 6), gone(7, 6), gone(8, 7), hideAll({"zoom9", "zoom10", "puz10"}, solved(10))}},
      {3, {done(12, 13), gone(14, 9), gone(16, 11), gone(19, 13), gone(22, 15), gone(27, 17), done(20, 21)}},
      {4,
       {gone(13, 8), gone(15, 10), gone(17, 12), done(18, 19), gone(21, 14), lies(16, 25), lies(28, 43),
        done(44, 45), lies(45, 37), done(29, 78), hide("zoom46", "puz3_var3")}},
      {5,
       {done(26, 27), lies(18, 28), gone(31, 19), done(30, 31), gone(33, 21),
        hide("zoom34", engine::allOf({t(22), t(23)})), lies(24, 35), lies(25, 36), gone(40, 26), gone(41, 27),
        gone(42, 29), hide("zoom45", engine::allOf({t(30), t(31)})), gone(32, 20)}},
      {7,
       {gone(51, 34), done(50, 51), lies(36, 55), gone(56, 37), gone(53, 39), done(52, 53), gone(57, 38),
        lies(41, 60), lies(42, 59)}},
      {10, {lies(40, 65), lies(41, 66), lies(42, 67), gone(69, 43), done(68, 69)}}};
  auto rows = engine::sceneRows(10, hides);
  // Every sight of main3 is the first condition of the second way out, and ends zoom10's jump.
  rows[2].sets = {{solved(70), ""}};

  engine::CloseUpTable table;
  table.zooms = engine::numbers(1, 76);
  for (int z : engine::numbers(91, 95)) table.zooms.push_back(z);
  table.back = sceneOf;
  table.taken = taken;
  table.lying = {{6, 5},   {25, 16}, {28, 18}, {35, 24}, {36, 25}, {37, 45}, {43, 28}, {49, 30},
                 {55, 36}, {59, 42}, {60, 41}, {65, 40}, {66, 41}, {67, 42}, {73, 46}};
  for (int z : {1, 12, 18, 29, 39, 46, 50, 52, 68}) table.seen.push_back({z, solved(z)});
  table.seen.push_back({76, solved(CLUE_LEFT_SEEN)});
  table.addMachines(lockRows(), tapRows());
  // Their hint shows until they have played. zoom38's stays on its close-up: the stick goes in on
  // main5, whose copy of the clip takes the room's hint away only.
  auto plain = [&table](int z, const std::string& flag, int h, std::string when) {
    table.machines.push_back({z, engine::CloseUpMachine::Kind::Plain, flag, hint(h), std::move(when)});
  };
  for (const auto& [z, flag, h, rewards] : PLAYED)
    if (h) plain(z, flag, h, "!" + flag);
  plain(19, solved(19), 36, "!" + solved(19));
  plain(38, hit(45), 40, "");
  plain(48, "puz4_var4", 38, "!puz4_var4");
  auto zooms = engine::closeUpRows(table);
  // zoom19's second hint shows once its clue is seen and the panel is open; zoom30's with its clue.
  engine::rowOf(zooms, zoom(19)).hints.push_back({hint(37), solved(18) + "&!" + solved(19)});
  engine::rowOf(zooms, zoom(30)).hints = {{hint(16), solved(29) + "&!" + solved(78)}};
  // The skippable puzzles' own hint buttons: zoom91's until its clue is read, zoom92's once zoom1
  // has been seen.
  engine::rowOf(zooms, zoom(91)).hints = {{hint(31), "!" + solved(92)}};
  engine::rowOf(zooms, zoom(92)).hints = {{hint(32), solved(1)}};
  rows.insert(rows.end(), zooms.begin(), zooms.end());
  auto items = engine::itemRows(9, {{1, solved(91)}});
  items.back().hints = {{hint(39), "!" + solved(59)}};
  rows.insert(rows.end(), items.begin(), items.end());
  return rows;
}

namespace {

// A clip played by a drop or a socket family: shown played once its flag is set.
PuzzleClip& played(engine::LevelSpec& spec, int z, const std::string& flag, int h, std::vector<int> rewards) {
  return spec.puzzles[puz(z)] = engine::arms::puzzleClip(zoom(z), flag, h ? hint(h) : "", std::move(rewards));
}

// The level's moves on by itself (a door opened, a pad solved) hold taps while due and a moment
// after (the engine's holdTaps): a tap at the opened door took what lay there in the next room.
void addClips(engine::LevelSpec& spec) {
  engine::arms::putMachineClips(spec.puzzles, puz, lockRows(), tapRows());
  spec.puzzle("puz20").finish.sets = solved(72);
  // zoom10's solve leads to main3 while main3 has never been shown.
  spec.puzzle("puz10").end = [](Step& step) {
    if (step.onView() && !step.api.save().flag(solved(70))) step.goToFromViewLater(50, "main3", true);
  };

  for (const auto& [z, flag, h, rewards] : PLAYED) played(spec, z, flag, h, rewards);
  spec.puzzle(puz(5)).end = firstTimeTo(solved(6), "main2", 50, true);
  spec.puzzle(puz(9)).finish.sets = solved(9);
  spec.puzzle(puz(26)).finish.sets = solved(26);
  spec.puzzle(puz(44)).finish.sets = solved(43);
  // The stick's clip hands out its plank; its hint goes on the room, where the stick goes in.
  played(spec, 38, hit(45), 0, {44}).end = [](Step& step) {
    if (step.api.timeline().currentLabel() == "main5")
      setVisible(step.api.timeline().findQuiet(hint(40)), false);
  };
  // zoom64's sockets show what the Box took; nothing in the level sets its solved flag.
  played(spec, 64, solved(64), 0, {}).start = [](Step& step) { showFilled(step, "buff_hit", 3); };
  spec.puzzle("puz64").end = firstTimeTo(solved(36), "main10", 300, true);
  // zoom64's sockets and the two pictures of zoom74 and zoom75 stand on their close-ups only.
  for (int n : {64, 74, 75}) spec.puzzle(puz(n)).noSceneCopy = true;

  // The step clips: each stage stops the clip and goes straight on while its step is done.
  spec.puzzle(puz(8)).stages = {
      {.label = "s1", .passWhen = hit(6), .passTo = "s2"},
      {.label = "s2", .passWhen = solved(66), .passTo = "s3", .clickKey = solved(66)}};
  const auto taps19 = engine::arms::tapPanel(2, "q1q2q1q1q2q1q2", solved(18), solved(19));
  played(spec, 19, solved(19), 37, {13}).stages = {
      {.label = "s1", .passWhen = hit(12), .passTo = "s2"},
      {.label = "s2", .passWhen = solved(19), .passTo = "s3", .taps = taps19, .hideHint = hint(36)}};
  const auto taps30 = engine::arms::tapPanel(4, "q2q1q4q3", solved(29), solved(78));
  PuzzleClip& p30 = spec.puzzle(puz(30));
  p30.stages = {{.label = "s1", .passWhen = solved(30), .passTo = "s2"},
                {.label = "s2", .passWhen = solved(78), .passTo = "s3", .taps = taps30}};
  p30.finish.sets = solved(28);

  // The item views: the clue papers open on one press.
  for (auto [k, flag] :
       std::initializer_list<std::pair<int, int>>{{2, 92}, {3, 93}, {4, 94}, {6, 96}, {8, 98}})
    putClueClip(spec.puzzles, n("cp", k), n("iner", k), solved(flag)).clickOpenOnCloseUp = true;
  // The stone tablet and the wood picture show the pieces taken, whole once all are.
  putPiecesClip(spec.puzzles, "stone", "iner5", solved(95), {22, 23, 24, 25, 44});
  putPiecesClip(spec.puzzles, "wood", "iner7", solved(97), {28, 27});
  spec.puzzles["cp9"] = {.view = "iner9", .solved = solved(59), .hint = hint(39), .rewards = {43}};
}

void addGates(engine::LevelSpec& spec) {
  auto gate = [&spec](const std::string& clip, int k, int view, std::vector<int> rewards = {},
                      const std::string& hotSpot = "") -> GateZoom& {
    const SkipRow& s = SKIPS[size_t(k - 1)];
    GateZoom& g = spec.gates[clip] =
        gateAt(view, s.zoom, s.gateFlag, GateFlagAt::RewardStart, std::move(rewards));
    g.solved = s.solved;
    g.hotSpot = hotSpot;
    return g;
  };
  gate("puz47", 3, 47, {32, 33}, "zoom47");
  gate("puz54", 1, 54, {35}, "zoom54");
  gate("puz58", 5, 58, {40}, "zoom58");
  // main9 shows the gate itself, the way into zoom63 on it.
  gate("puz63", 4, 63, {44}, "zoom63");
  // The clue paper of zoom91 leaves the strip as the gate opens; the first opening leads on.
  GateZoom& g24 = gate("puz24", 2, 23);
  g24.finish.useUp = {15};
  g24.end = firstTimeTo(LEADS_ON[0].flag, LEADS_ON[0].sign.first, 50, true);
  // The four balls go in at "s1"; "s2" tests the claw puzzle and sends the player there at once
  // from the close-up; the reward plays on to "s3", whose first time leads to the trap.
  GateZoom& g48 = gate("puz48", 4, 48);
  g48.testLabel = "s2";
  g48.redirect = GateRedirect::Immediately;
  g48.hint = hint(38);
  g48.steps["s1"] = standUntil(solved(48), "s2");
  g48.steps["s2"] = [](Step& step) { step.hideOnView(hint(38)); };
  g48.end = firstTimeTo(LEADS_ON[1].flag, LEADS_ON[1].sign.first, 50, true);
  // The second way out: "s1" waits for main3 to have been seen, "s2" tests the arrow board and
  // sends the player there 40 ms later from zoom70; "s3" ends the level (the class's end).
  GateZoom& g70 = gate("puz70", 1, 70);
  g70.testLabel = "s2";
  g70.redirect = GateRedirect::AfterDelay;
  g70.redirectDelayMs = 40;
  g70.steps["s1"] = [](Step& step) {
    step.clip.stop();
    showFilled(step, "goldround_hit", 4);
    if (step.api.save().flag(solved(70))) step.clip.goTo("s2");
  };
}

void addSkippables(engine::LevelSpec& spec) {
  for (const SkipRow& s : SKIPS) {
    auto& p = spec.addSkippable(s.k, zoom(s.zoom), n("puz", s.zoom), s.solved, s.destination, s.video);
    p.clueToggle = true;
    p.controls = engine::arms::SkipControls::Always;
    p.arrival = engine::arms::SolvedArrival::ShowLastFrame;
    p.winDelayMs = s.zoom == 92 ? 10 : 300;
    // zoom91 and zoom92 sleep until their clue, all four controls hidden, the clue toggle too.
    p.toggleShownWhileDormant = false;
    if (s.zoom == 91) {
      p.dormantUntil = solved(92);
      p.dormantLayout = slideBoard91().start;
      // The tapped token glows; both glide in 0.5 s, circular ease-in; the check 100 ms after.
      // Quick taps count: a tap while a token glides is played as it lands, taken for the place
      // tapped, where the glide's input lock dropped a burst of them.
      const pz::BoardStyle style{.easing = platform::ease::circIn,
                                 .selectGlow = pz::glowOf(0x66CCFF, 1, 20, 2),
                                 .settleMs = 100,
                                 .lockInput = false,
                                 .queuePresses = true,
                                 .pressByPlace = true};
      p.board = boardOf(pz::slideView, style, slideBoard91);
    }
    if (s.zoom == 92 || s.zoom == 95) {
      const auto board = s.zoom == 92 ? &tokenBoard92 : &tokenBoard95;
      if (s.zoom == 92) {
        p.dormantUntil = solved(46);
        p.dormantLayout = board().start;
      }
      // A token picked and sent on, the pressed node on top.
      auto style = pz::pickAndSendStyle();
      style.raisePressed = true;
      p.board = boardOf(pz::tokenView, style, board, pz::TokenBoard::Options{.keepAfterMove = false});
    }
  }
}

}  // namespace

// Numbers the art draws that the level's code reads as well, by name (for the art generator):
// zoom93's claw geometry, zoom94's grid.
static std::map<std::string, std::vector<std::vector<double>>> artTables() {
  std::vector<std::vector<double>> grid;
  for (const auto& [c, r] : grid94()) grid.push_back({double(c), double(r)});
  return {{"claw93", {{CLAW_93.homeX, CLAW_93.upY, CLAW_93.downY, CLAW_93.step, double(STOPS_93)}}},
          {"grid94", grid}};
}

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec{
      // zoom73's item is used nowhere in the level: it stays in the strip to the end, as made.
      .options = {.level = LEVEL, .slotCount = SLOT_COUNT, .keptItems = {46}},
      .drops = dropRules(),
      .sockets = socketTargets(),
      // The Box goes once the Key inside it is out.
      .reconsume = {{taken(43), 38}},
      .reconsumeOnClose = true,
      .challenge = engine::challengeRow(LEVEL),
      .views = viewRows(),
      .rewardKey = [](int item) { return taken(item); },
      .movePuzzle = 1,
      .timedPuzzle = 4,
      .traps = {repaired(tryButtonTrap("main6", TRAP, 3, "traptxt"))},
      // The ending story: play was stopped by the door; a Continue on main8 plays it with the
      // controls on. The voice speaks English only.
      .stories = {{.label = "main8",
                   .story = {.clip = "promo",
                             .seen = solved(101),
                             .voiceClip = "mc",
                             .cues = subtitleCues(storyCues(), "txt"),
                             .endDelayMs = 200,
                             .next = "cong"},
                   .language = true}},
      .language = {{"main8", {"promoskip"}}},
      .art = artTables()};
  spec.strip.captions = strInventoryObject();
  spec.examine = {{13, "iner1", ""}, {15, "iner2", ""}, {19, "iner3", ""}, {21, "iner4", ""},
                  {26, "iner6", ""}, {36, "iner8", ""}, {38, "iner9", ""}, {22, "iner5", ""},
                  {23, "iner5", ""}, {24, "iner5", ""}, {25, "iner5", ""}, {44, "iner5", ""},
                  {27, "iner7", ""}, {28, "iner7", ""}};
  spec.nav.lastScene = 10;
  spec.challenge->timedSolved = solved(86);
  spec.challenge->moveSolved = solved(88);
  spec.challenge->timedNoRewardMs = 300;
  spec.challenge->moveNoRewardMs = 300;
  addClips(spec);
  addGates(spec);
  addSkippables(spec);
  return spec;
}

const std::vector<std::vector<int>>& steps94() {
  static const std::vector<std::vector<int>> t = {
      {0, 2, 10, 0},   {0, 0, 9, 1},   {0, 4, 7, 0},   {0, 5, 6, 3},    {0, 0, 0, 4},   {4, 0, 16, 7},
      {3, 6, 15, 8},   {0, 7, 14, 9},  {2, 8, 0, 10},  {1, 9, 13, 0},   {0, 12, 0, 0},  {0, 13, 0, 11},
      {10, 0, 19, 12}, {8, 15, 18, 0}, {7, 16, 0, 14}, {6, 0, 17, 15},  {16, 0, 24, 0}, {14, 0, 22, 0},
      {13, 0, 20, 0},  {19, 21, 0, 0}, {0, 22, 0, 20}, {18, 23, 0, 21}, {0, 24, 0, 22}, {17, 0, 0, 23}};
  return t;
}

engine::puzzles::DirectionBoard arrowBoard94() {
  engine::puzzles::Frames start(CELLS_94, EMPTY_94), goal(CELLS_94, 0);
  start[3] = 1;
  start[4] = 2;
  goal[GOAL_CELL_94 - 1] = 2;
  return engine::puzzles::DirectionBoard(start, goal, steps94(), EMPTY_94, true);
}

const std::vector<std::pair<int, int>>& grid94() {
  static const std::vector<std::pair<int, int>> g = {
      {2, 0}, {3, 0}, {5, 0}, {6, 0}, {7, 0}, {6, 1}, {5, 1}, {4, 1}, {3, 1}, {2, 1}, {0, 2}, {1, 2},
      {2, 2}, {4, 2}, {5, 2}, {6, 2}, {6, 3}, {4, 3}, {2, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}};
  return g;
}

bool Claw93::solved() const {
  static constexpr std::array<int, TILES_93> goal = {1, 1, 1, 1, 3, 3, 2, 2, 2, 2};
  return std::equal(goal.begin(), goal.end(), pieces.begin());
}

Claw93 clawStart93() {
  return {{1, 2, 3, 2, 1, 2, 1, 2, 1, 3, 3, 3}, 0};
}

bool pressClaw93(Claw93& c, Press93 p) {
  switch (p) {
    case Press93::Left:
      if (c.stop == 0) return false;
      --c.stop;
      return true;
    case Press93::Right:
      if (c.stop == STOPS_93 - 1) return false;
      ++c.stop;
      return true;
    case Press93::Drop:
      std::swap(c.pieces[size_t(c.stop)], c.pieces[TILES_93]);
      std::swap(c.pieces[size_t(c.stop + 1)], c.pieces[TILES_93 + 1]);
      return true;
  }
  return false;
}

}  // namespace levels::level19
