#include "levels/level13/level13_data.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/drag_view.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "levels/kit_boards.h"
#include "levels/kit_stories.h"
#include "levels/kit_story.h"
#include "levels/kit_traps.h"
#include "levels/level_kit.h"

namespace levels::level13 {

namespace {

// Caption of each item picture frame (index 0 is ""), as the record stores them.
const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions =
      engine::captionsByGroup(ITEM_COUNT, {{{1, 2, 3, 4, 5, 6, 7, 8, 15, 16, 24, 25}, "Bug"},
                                           {{9, 18}, "Rope"},
                                           {{10, 54}, "Stick"},
                                           {{11}, "Broken Ladder"},
                                           {{12}, "Frog"},
                                           {{13}, "Face"},
                                           {{14, 48, 49, 51, 53, 57}, "Scroll"},
                                           {{17, 23, 52, 59}, "Diamond"},
                                           {{19}, "Mould"},
                                           {{20}, "Beard"},
                                           {{21}, "hammer"},
                                           {{22}, "Knife"},
                                           {{26, 45}, "Handle"},
                                           {{27, 31}, "Wing"},
                                           {{28, 29, 34, 35}, "Gem"},
                                           {{30}, "Bucket"},
                                           {{32, 33}, "Puzzlepiece"},
                                           {{36, 37, 39, 40}, "Brick"},
                                           {{38}, "handle"},
                                           {{41, 44, 50}, "Key"},
                                           {{42}, "Box"},
                                           {{43}, "Lotion"},
                                           {{46, 47}, "tarvish"},
                                           {{55}, "Ladder"},
                                           {{56}, "Head"},
                                           {{58}, "Bucket with water"}});
  return captions;
}

std::vector<engine::DropRule> dropRules() {
  std::vector<engine::DropRule> out;
  auto single = [&](const std::string& view, std::vector<int> items, int flagItem, const std::string& target,
                    engine::At wait = atFrame(1), engine::At from = atFrame(2)) {
    out.push_back(engine::dropRule(view, std::move(items), hit(flagItem), target, wait, from));
    out.back().lockInput = true;
  };
  single("main2", {55}, 55, "ladderbg2");
  single("main2", {56}, 56, "maindoor2");
  for (auto [z, item] : {std::pair{10, 30}, {37, 58}, {44, 21}, {51, 44}, {68, 45}, {71, 43}, {77, 50}})
    single(zoom(z), {item}, item, puz(z));
  single("zoom83", {52, 59}, 52, "puz83");
  single("zoom84", {52, 59}, 59, "puz84");
  single("iner1", {22}, 22, "stick1");
  single("iner5", {41}, 41, "box5");
  // The stick goes into the broken ladder first; the ropes wait for it (sockets below).
  single("iner2", {54}, 54, "ladder2", inPhase("s1"), atLabel("p1"));
  // The lever's two handles, whichever comes first takes the first place.
  single("zoom67", {26, 38}, 26, "puz67", inPhase("s1"), atLabel("p1"));
  single("zoom67", {26, 38}, 38, "puz67", inPhase("s2"), atLabel("p2"));
  return out;
}

// The workbenches of the item views with a hint button: the bench's clip, its hint and the drops
// that finish it (the hint is there until the bench has made its item).
struct BenchHint {
  int view;
  const char* clip;
  const char* hint;
  std::vector<std::string> done;
};
const std::vector<BenchHint>& benchHints() {
  static const std::vector<BenchHint> rows = {{1, "stick1", "mcHint_29", {"i22_hit"}},
                                              {2, "ladder2", "mcHint_30", {"i54_hit", "i9_hit", "i18_hit"}},
                                              {4, "head4", "mcHint_31", {"i13_hit", "i20_hit"}}};
  return rows;
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  // Sockets h1.. of a clip, filled in order by any of `anyOf` (or each by its own item), silent. A
  // socket's clip settles its item in and stands so on every return: a socket filled alone, before
  // its board turns on, shows its item too.
  auto board = [&](const std::string& view, const std::string& target, std::vector<int> flags,
                   std::vector<int> anyOf, engine::At wait = atFrame(1), engine::At from = atFrame(2)) {
    auto& t = out.emplace_back(engine::itemSockets(view, target, flags, std::move(anyOf)));
    t.waitAt = wait;
    t.playFrom = from;
    t.sound = "";
    t.animated = true;
    return &t;
  };
  board("zoom19", "puz19", {17, 23}, {17, 23});
  board("zoom25", "puz25", {15, 16, 24, 25}, {15, 16, 24, 25});
  board("zoom36", "puz36", {28, 29}, {28, 29, 34, 35});
  board("zoom41", "puz41", {34, 35}, {28, 29, 34, 35});
  board("zoom42", "puz42", {31, 27}, {});
  board("zoom70", "puz70", {36, 37, 39, 40}, {36, 37, 39, 40});
  board("iner4", "head4", {13, 20}, {});
  board("iner2", "ladder2", {9, 18}, {9, 18}, inPhase("s2"), atLabel("p2"));
  board("zoom28", "puz28", {32, 33}, {}, inPhase("s1"), atLabel("p1"));
  // The eight bugs: two places in each phase of the board.
  const char* phases[4] = {"h", "g", "t", "i"};
  for (int p = 0; p < 4; ++p) {
    auto* t = board("zoom6", "puz6", {2 * p + 1, 2 * p + 2}, engine::numbers(1, 8), inPhase(n("s", p + 1)),
                    atLabel(n("p", p + 1)));
    for (int j = 0; j < 2; ++j) t->sockets[size_t(j)].clip = n(phases[p], j + 1);
  }
  return out;
}

// The pick-up close-ups {zoom, item}: the item is the close-up's clip itself.
const std::vector<std::pair<int, int>>& lyingItems() {
  static const std::vector<std::pair<int, int>> rows = {{1, 1},   {2, 2},   {3, 3},   {7, 6},   {8, 7},
                                                        {9, 8},   {11, 9},  {12, 10}, {13, 11}, {18, 14},
                                                        {23, 18}, {40, 30}, {45, 35}, {50, 38}};
  return rows;
}

std::vector<engine::ViewRow> viewRows() {
  // A close-up's hot-spot goes from its scene once what lay there is taken.
  auto gone = [](int z) { return hide(zoom(z), objTaken(z)); };
  // A bookcase's cubby shows its find in the room (obj<item>), gone with its hot-spot.
  auto shelved = [](int z) {
    for (auto [at, item] : lyingItems())
      if (at == z) return hideAll({n("obj", item), zoom(z)}, objTaken(z));
    return hide(zoom(z), objTaken(z));
  };
  engine::SceneHides hides;
  for (int k : {1, 2, 3, 7, 8, 9, 11, 12, 13}) hides[1].push_back(shelved(k));
  for (int k : {4, 5, 10}) hides[1].push_back(gone(k));
  hides[2] = {hide("zoom22", solved(32)),
              gone(23),
              hide("zoom16", solved(20)),
              gone(18),
              gone(17),
              hide("zoom19", "obj_taken19&obj_taken19a"),
              gone(20),
              hide("ladderbg2.zoom21", solved(26))};
  hides[3] = {
      hideAll({"zoom30", "zoom31"}, solved(35)), hide("zoom27", solved(17)), gone(25), gone(26), gone(32),
      hide("zoom33", "obj_taken33&obj_taken33a")};
  hides[4] = {
      shelved(45), shelved(40), gone(35), gone(36), gone(37), gone(41), hide("zoom42", "obj_taken42&obj_taken42a")};
  hides[5] = {hide("zoom49", solved(53)), gone(50), hide("zoom52", "obj_taken52&obj_taken52a"), gone(53)};
  hides[6] = {hide("zoom71", solved(69)), gone(68), gone(69), gone(70)};
  hides[7] = {hide("zoom73", solved(74)), gone(74), gone(76)};
  hides[9] = {hide("zoom84", solved(84)), hide("zoom83", solved(83)), gone(81), gone(82)};
  std::vector<engine::ViewRow> rows = engine::sceneRows(12, hides);
  rows[1].hints.push_back({"mcHint_01", "!i55_hit|!i56_hit"});
  rows[1].states = {{"ladderbg2", "i55_hit"}, {"maindoor2", "i56_hit"}};
  // Once the box is taken the mechanism is empty: its spot on main6 stays drawn but leads nowhere.
  rows[5].lockClip = "zoom67";
  rows[5].lockWhen = objTaken(67);

  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 95);
  t.back = sceneOf;
  t.taken = pickUpFlag;
  t.lying = lyingItems();
  t.itemPath = [](int z, int) { return puz(z); };
  for (int z : {16, 21, 22, 27, 30, 31, 49}) t.seen.push_back({z, solved(z)});
  t.addSpots(spotRows());
  // Hint buttons of boards and targets whose clips keep no hint of their own, shown until done.
  using Kind = engine::CloseUpMachine::Kind;
  for (auto [z, h, done] : {std::tuple{6, 2, "!i7_hit|!i8_hit"},
                            {44, 13, "!i21_hit"},
                            {67, 18, "!i26_hit|!i38_hit"},
                            {71, 22, "!i43_hit"}})
    t.machines.push_back({z, Kind::Plain, "", hint(h), done});
  for (auto& r : engine::closeUpRows(t)) {
    // Both halves of zoom35's clue seen: its lock takes the code.
    if (r.label == "zoom35") r.sets.push_back({"num35_corrected", "puzzlesolved30&puzzlesolved31"});
    rows.push_back(std::move(r));
  }
  for (auto& r : engine::itemRows(13)) rows.push_back(std::move(r));
  for (const BenchHint& b : benchHints())
    engine::rowOf(rows, n("iner", b.view)).hints.push_back({b.hint, engine::notAll(b.done)});
  return rows;
}

void addClips(engine::LevelSpec& spec) {
  for (const Spot& s : spotRows()) spec.puzzles[puz(s.n)] = engine::arms::spotClip(s);
  spec.puzzle("puz44").finish.to = "main3";
  spec.puzzle("puz71").finish.sets = solved(71);
  // The keys' slots open the doors of main5 and main7, which stand there for them.
  for (int k : DIALS) {
    spec.puzzle(puz(k)).finish = {.sets = solved(k), .to = sceneOf(zoom(k))};
    spec.puzzle(puz(k)).noSceneCopy = true;
  }
  // The diamond sockets: the first back to main9, the second starts the ending.
  for (int k : {83, 84}) {
    spec.puzzle(puz(k)).end = [k](Step& step) {
      auto& save = step.api.save();
      save.set(solved(k));
      if (!step.onView()) return;
      const bool both = save.flag(solved(83)) && save.flag(solved(84));
      if (both) save.set("clue_seen5");
      step.api.timeline().goTo(both ? "main11" : "main9");
    };
  }
  // The eight-bug board rests on its phases s1..s5; a full phase passes on at once.
  auto& bugs = spec.puzzles["puz6"] = {.view = "zoom6", .hint = "mcHint_02"};
  bugs.releaseAtEnd = false;
  for (int p = 1; p <= 4; ++p)
    bugs.steps[n("s", p)] = [p](Step& step) {
      step.clip.stop();
      if (p > 1) step.api.enabletrue();
      if (step.api.save().flag(hit(2 * p - 1)) && step.api.save().flag(hit(2 * p)))
        step.clip.goTo(n("s", p + 1));
    };
  bugs.steps["s5"] = [](Step& step) {
    step.clip.stop();
    step.api.enabletrue();
    step.hideOnView("mcHint_02");
    step.goToFromView("main1");
  };
  // The lever view: two handles, then the lever, then the box.
  auto& lever = spec.puzzles["puz67"] = {.view = "zoom67", .rewards = {42}, .rewardChildren = {"mc"}};
  lever.stages = {{.label = "s1", .passWhen = "i26_hit", .passTo = "s2"},
                  {.label = "s2", .passWhen = "i38_hit", .passTo = "s3"},
                  {.label = "s3",
                   .passWhen = solved(67),
                   .passTo = "s4",
                   .clickKey = solved(67),
                   .clickButton = "lever",
                   .hideHint = "mcHint_18"}};

  // Scene doors.
  spec.puzzles["doorbg2"] = {.view = "main2", .solved = "bgvar2", .clickOpen = "bgvar2"};
  auto opensAfter = [&](const char* door, const char* view, const char* flag, const char* after) {
    auto& d = spec.puzzles[door] = {.view = view, .solved = flag};
    d.start = [flag = std::string(flag), after = std::string(after)](Step& step) {
      if (!step.api.save().flag(after)) return;
      step.api.save().set(flag);
      step.clip.play();
    };
  };
  opensAfter("maindoor5", "main5", "bgvar5", "puzzlesolved51");
  opensAfter("door7", "main7", "bgvar7", "puzzlesolved77");

  // Item views.
  spec.puzzles["stick1"] = {.view = "iner1", .solved = "i22_hit", .rewards = {54}, .rewardChildren = {"mc"}};
  spec.puzzles["box5"] = {.view = "iner5", .solved = "i41_hit", .rewards = {57}, .rewardChildren = {"mc"}};
  spec.puzzles["head4"] = {
      .view = "iner4", .solved = "i13_hit&i20_hit", .rewards = {56}, .rewardChildren = {"mc"}};
  // The ladder halts for the stick at "s1" and for both ropes at "s2" (its sockets play it on);
  // "s3", its last frame, hands out the whole ladder.
  auto& ladder = spec.puzzles["ladder2"] = {.view = "iner2", .rewards = {55}, .rewardChildren = {"mc"}};
  ladder.stages = {{.label = "s1", .passWhen = "i54_hit", .passTo = "s2"},
                   {.label = "s2", .passWhen = "i9_hit&i18_hit", .passTo = "s3"}};
  // A finished bench hides its hint as it hands out the new item.
  for (const BenchHint& b : benchHints()) spec.puzzles[b.clip].hint = b.hint;
  // The papers of item views iner<k> open by a press, read under "inervar<k>".
  const std::pair<const char*, int> papers[] = {{"scroll3", 3}, {"tick6", 6},  {"direction7", 7},
                                                {"arrow8", 8},  {"graph9", 9}, {"insect10", 10}};
  for (auto [name, k] : papers)
    spec.puzzles[name] = {.view = n("iner", k), .solved = n("inervar", k), .clickOpen = n("inervar", k)};
}

void addGates(engine::LevelSpec& spec) {
  struct GateRow {
    int n, puzzle;
    std::vector<int> rewards;
  };
  const GateRow gates[] = {{29, 62, {22}}, {39, 63, {29}}, {43, 64, {34}}, {48, 87, {36, 37}},
                           {75, 65, {53}}, {79, 66, {51}}, {80, 86, {52}}};
  for (const GateRow& r : gates) {
    // The knife's gate takes the scroll of zoom18 out of the strip.
    GateZoom g = gateAt(r.n, r.puzzle, solved(r.n), GateFlagAt::RewardStart, r.rewards,
                        r.n == 29 ? std::vector<int>{14} : std::vector<int>{});
    g.rewardChildren = rewardChildren(int(r.rewards.size()));
    g.hotSpot = g.view;
    spec.gates[puz(r.n)] = g;
  }
  // zoom28 takes its two pieces first (s1), then tests puzzle 61 at s2 and sends the player there.
  GateZoom g{
      .view = "zoom28", .puzzle = "zoom61", .solved = solved(61), .gate = solved(28), .testLabel = "s2"};
  g.opened = "";
  g.rewardLabel = "p2";
  g.releaseAtTest = true;
  g.rewards = {21};
  g.rewardChildren = {"mc"};
  g.hotSpot = "zoom28";
  // Both pieces in: every arrival passes on to the test stage at once.
  g.steps["s1"] = [](Step& step) {
    if (step.api.save().flag("i32_hit") && step.api.save().flag("i33_hit")) step.clip.goTo("s2");
  };
  spec.gates["puz28"] = g;
}

// Each board stands in its room as a panel, played through its gate (the close-up a solve leads
// to). A tap on the panel leads to that gate, which shows what it still waits for or leads on into
// the board, until the gate has handed out all it holds; then the panel is done with (the level's
// code hides its hot-spot and shows its spent seal: not a view row, as the scenes' rows feed their
// renders). Told only that it opened from a place bearing its sign, which another object of its
// room bore too, players filled that other place and waited for the panel.
void addBoardPanels(engine::LevelSpec& spec) {
  for (const auto& p : spec.skippables) {
    std::vector<std::string> taken;
    for (int item : spec.gates.at(puz(std::atoi(p.destination.c_str() + 4))).rewards)
      taken.push_back(pickUpFlag(item));
    spec.nav.extras.push_back({.name = "board" + p.view.substr(4), .to = p.destination, .when = engine::notAll(taken)});
  }
}

// What the art draws and the controller answers alike, written once here: the plain close-ups,
// whose object holds nothing and takes nothing, and the finds drawn at a close-up's edge, lying on
// a pick-up beside it, as {close-up, the pick-up's close-up, its item}.
void addShownBeside(engine::LevelSpec& spec) {
  spec.art[PLAIN_ART] = {
      {14, 15, 24, 34, 38, 46, 47, 54, 55, 56, 57, 58, 59, 60, 72, 85, 88, 89, 90, 91, 92, 93, 94, 95}};
  static constexpr std::pair<int, int> BESIDE[] = {
      {1, 2}, {2, 1}, {2, 3},  {3, 2},   {4, 11},  {4, 12},  {5, 11},  {5, 12},  {5, 13},  {6, 3},  {6, 7},
      {7, 8}, {8, 7}, {10, 9}, {11, 12}, {12, 11}, {12, 13}, {13, 12}, {38, 40}, {40, 45}, {45, 40}};
  auto& rows = spec.art[FINDS_BESIDE_ART];
  for (auto [view, at] : BESIDE)
    for (auto [z, item] : lyingItems())
      if (z == at) rows.push_back({double(view), double(at), double(item)});
  // The door dials and the key each takes, from its drop rule.
  for (int z : DIALS)
    for (const auto& d : spec.drops)
      if (d.target == puz(z)) spec.art[DIALS_ART].push_back({double(z), double(d.items.at(0))});
}

void addSkippables(engine::LevelSpec& spec) {
  using Rig = std::function<pz::BoardRig(engine::LevelApi&)>;
  // The sliding boards glow the moving tile and test for the win 100 ms after each slide. A tile
  // slides as it is pressed, so one dragged toward the gap follows as one tapped does.
  const pz::BoardStyle slide{.event = "press", .moveGlow = pz::glowOf(0x66CCFF, 1, 20, 2), .settleMs = 100};
  const pz::BoardStyle rings{.buttonCount = 3, .cellTurns = PAIR_CELLS_64};
  const Rig drag62 = [](engine::LevelApi& api) {
    auto style = cellDrag();
    style.tapSign = TAP_WORDS;
    return pz::dragRig(api, style, dragStart62(), dragGoal62(), std::vector<int>{},
                       pz::DragBoard::Options{.emptyFrame = EMPTY_62});
  };
  const Rig drag65 = [](engine::LevelApi& api) {
    const pz::DragStyle drag{.placedFrame = 3,
                             .emptyFrame = 3,
                             .filledFrame = 2,
                             .hitChild = "",
                             .testAfterGlide = true,
                             .settleMs = 100,
                             .tapSign = TAP_WORDS};
    auto rig = pz::dragRig(api, drag, dragBoard65());
    // A lamp lights once every place of its group is filled, and stays lit.
    rig.drag->onDrop([&api, board = static_cast<const pz::DragBoard*>(rig.board.get())](int, int place) {
      if (!place) return;
      for (int l : lampsLit65(*board))
        if (auto lamp = engine::asClipPtr(api.timeline().findQuiet(n("puz65.l", l)))) lamp->goTo(2);
    });
    return rig;
  };
  // Panel k: its puzzle, where a solve leads, its video and hint, and its board (the carrier of
  // puzzle 61 is the controller's own).
  auto add = [&spec](int k, int z, const char* destination, int video, int h, Rig board) {
    auto& p = spec.addSkippable(k, zoom(z), puz(z), solved(z), destination, video);
    p.hintButton = h ? hint(h) : "";
    p.clueToggle = z == 87;
    p.board = std::move(board);
  };
  add(1, 61, "zoom28", 1, 34, {});
  add(2, 62, "zoom29", 2, 16, drag62);
  add(3, 63, "zoom39", 3, 0, boardOf(pz::slideView, slide, slideBoard63));
  add(4, 64, "zoom43", 4, 0, boardOf(pz::turnView, rings, ringBoard64));
  // The colour board's hint button shows its goal: each colour on its own place.
  add(5, 65, "zoom75", 5, 28, drag65);
  add(6, 66, "zoom79", 6, 0, boardOf(pz::turnView, {}, shiftBoard66));
  add(7, 86, "zoom80", 0, 35, boardOf(pz::turnView, {}, ringBoard86));
  add(8, 87, "zoom48", 0, 0, boardOf(pz::slideView, slide, slideBoard87));
  // Puzzle 62 is inert until the scroll of iner3 is read, its pieces lying at the start meanwhile.
  spec.skippable(2).dormantUntil = "inervar3";
  spec.skippable(2).dormantLayout = dragStart62();
  spec.skippable(5).setup = [](platform::Clip& clip) {
    for (size_t l = 1; l <= LAMPS_65.size(); ++l)
      if (auto lamp = engine::asClipPtr(clip.child(n("l", int(l))))) lamp->goTo(1);
  };
}

}  // namespace

std::string pickUpFlag(int item) {
  // Item picture -> the place its pick-up flag is named after (frames 12, 46, 47: none).
  static const std::map<int, std::string> places = {
      {1, "1"},   {2, "2"},   {3, "3"},   {4, "4"},    {5, "5"},   {6, "7"},   {7, "8"},    {8, "9"},
      {9, "11"},  {10, "12"}, {11, "13"}, {13, "17"},  {14, "18"}, {15, "19"}, {16, "19a"}, {17, "20"},
      {18, "23"}, {19, "25"}, {20, "26"}, {21, "28"},  {22, "29"}, {23, "32"}, {24, "33"},  {25, "33a"},
      {26, "35"}, {27, "36"}, {28, "37"}, {29, "39"},  {30, "40"}, {31, "41"}, {32, "42"},  {33, "42a"},
      {34, "43"}, {35, "45"}, {36, "48"}, {37, "48a"}, {38, "50"}, {39, "52"}, {40, "52a"}, {41, "53"},
      {42, "67"}, {43, "68"}, {44, "69"}, {45, "70"},  {48, "82"}, {49, "74"}, {50, "76"},  {51, "79"},
      {52, "80"}, {53, "75"}, {54, "1i"}, {55, "2i"},  {56, "4i"}, {57, "5i"}, {58, "10"},  {59, "81"}};
  auto it = places.find(item);
  return it == places.end() ? "" : "obj_taken" + it->second;
}

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {1, engine::numbers(1, 14)},
      {2, engine::numbers(15, 24)},
      {3, {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 44, 61, 62}},
      {4, {35, 36, 37, 38, 39, 40, 41, 42, 43, 45, 46, 47, 63, 64}},
      {5, {48, 49, 50, 51, 52, 53, 54, 55, 56, 60, 87}},
      {6, {57, 58, 59, 67, 68, 69, 70, 71, 72}},
      {7, {65, 73, 74, 75, 76, 77, 78, 88, 89, 90, 91, 92, 93, 94, 95}},
      {9, {66, 79, 80, 81, 82, 83, 84, 85, 86}},
  };
  return engine::sceneOf(groups, closeUp);
}

const std::vector<Spot>& spotRows() {
  static const std::vector<Spot> rows = [] {
    using Kind = Spot::Kind;
    // Drop targets and socket boards are done once their items are in; press-to-open clips at a press.
    auto spot = [](int z, Kind kind, const std::string& done, std::vector<int> rewards, int h) {
      return Spot{.n = z,
                  .kind = kind,
                  .solved = done,
                  .rewards = std::move(rewards),
                  .hint = h ? hint(h) : "",
                  .hintWhen = engine::notAll(engine::condFlags(done))};
    };
    std::vector<Spot> r = {
        lockSpotAt(17, {5, 2, 3, 1}, "puzzlesolved27", 4, {13}),
        lockSpotAt(20, {5, 2, 3, 4}, "puzzlesolved16", 6, {17}),
        lockSpotAt(26, {3, 5, 4, 2}, "puzzlesolved21", 7, {20}),
        lockSpotAt(32, {5, 4, 2, 6}, "puzzlesolved22", 8, {23}),
        lockSpotAt(35, {6, 10, 3, 4, 2}, "num35_corrected", 9, {26}),
        lockSpotAt(53, {4, 3, 1, 2}, "puzzlesolved49", 15, {41}),
        lockSpotAt(69, {5, 2, 4, 1}, "puzzlesolved71", 20, {44}),
        lockSpotAt(74, {4, 5, 2, 6, 6}, "puzzlesolved73", 24, {49}),
        lockSpotAt(76, {8, 2, 4, 6}, "inervar7", 25, {50}, {49}),
        lockSpotAt(81, {1, 2, 8, 2, 5, 6, 6, 3, 6}, "inervar10", 26, {59}, {48}),
        lockSpotAt(82, {2, 3, 1, 5, 4}, "inervar9", 27, {48}, {51}),
        // zoom73's panel has four buttons; its order is the one the clue of iner8 shows.
        // Its scroll (frame 57) has told all it holds once the panel opens: it leaves the strip.
        tapsSpotAt(52, 8, "n2n3n7", "inervar6", 10, 14, {39, 40}, {57}, "n"),
        tapsSpotAt(73, 4, "n3n4n2n4", "inervar8", 10, 23, {}, {53}, "n"),
        spot(4, Kind::ClickOpen, solved(4), {4}, 0), spot(5, Kind::ClickOpen, solved(5), {5}, 0),
        spot(33, Kind::ClickOpen, solved(33), {24, 25}, 0), spot(10, Kind::Drop, "i30_hit", {58}, 3),
        spot(37, Kind::Drop, "i58_hit", {28}, 11), spot(44, Kind::Drop, "i21_hit", {}, 0),
        spot(51, Kind::Drop, "i44_hit", {}, 0), spot(68, Kind::Drop, "i45_hit", {43}, 19),
        spot(71, Kind::Drop, "i43_hit", {}, 0), spot(77, Kind::Drop, "i50_hit", {}, 0),
        spot(19, Kind::Sockets, "i17_hit&i23_hit", {15, 16}, 5),
        spot(25, Kind::Sockets, "i15_hit&i16_hit&i24_hit&i25_hit", {19}, 0),
        spot(36, Kind::Sockets, "i28_hit&i29_hit", {27}, 10),
        spot(41, Kind::Sockets, "i34_hit&i35_hit", {31}, 12),
        spot(42, Kind::Sockets, "i31_hit&i27_hit", {32, 33}, 0),
        spot(70, Kind::Sockets, "i36_hit&i37_hit&i39_hit&i40_hit", {45}, 21),
        spot(83, Kind::Drop, hit(52), {}, 0), spot(84, Kind::Drop, hit(59), {}, 0)};
    for (Spot& s : r) {
      // Every spot works on its close-up only; a scene's copy hands out what it holds all the same,
      // but for the two panels, whose copies main5 and main7 only set to their state.
      s.copiesHandOut = s.n != 52 && s.n != 73;
      s.rewardChildren = rewardChildren(int(s.rewards.size()));
      if (s.kind == Kind::Lock) s.lock.Curname = "n";
      if (s.kind != Kind::Taps) continue;
      s.taps.sound = "";
      s.taps.pressedFrame = 1;
      onCloseUp(s.taps, zoom(s.n));
    }
    return r;
  }();
  return rows;
}

engine::puzzles::LinkedLayout slideBoard63() {
  return {{1, 2, 6, 4, 5, 3}, {4, 5, 3, 1, 2, 6}, {{5, 6}, {4, 6}, {4, 5}, {2, 3}, {1, 3}, {1, 2}}, 6};
}

engine::puzzles::DragBoard dragBoard65() {
  const std::vector<int> own = engine::numbers(1, PIECES_65);
  return pz::DragBoard(pz::Frames(PIECES_65, 0), pz::Frames(own.begin(), own.end()), own);
}

std::vector<int> lampsLit65(const engine::puzzles::Board& board) {
  std::vector<int> lit;
  for (size_t l = 0; l < LAMPS_65.size(); ++l) {
    bool all = true;
    for (int q : LAMPS_65[l]) all = all && board.frame(q) != 0;
    if (all) lit.push_back(int(l) + 1);
  }
  return lit;
}

engine::puzzles::Frames dragStart62() {
  return {9, 9, 9, 9, 9, 9, 9, 9, 1, 2, 3, 7, 4, 5, 8, 6};
}

engine::puzzles::Frames dragGoal62() {
  return {7, 3, 5, 8, 2, 4, 1, 6, 9, 9, 9, 9, 9, 9, 9, 9};
}

engine::puzzles::GroupLayout ringBoard64() {
  return {{10, 11, 3, 4, 5, 6, 7, 9, 1, 12, 2, 8},
          {4, 7, 6, 12, 3, 9, 5, 11, 2, 8, 1, 10},
          {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {2, 6}, {7, 11}}};
}

engine::puzzles::GroupLayout shiftBoard66() {
  return {{8, 4, 2, 7, 9, 3, 5, 6, 1},
          {1, 3, 6, 8, 2, 9, 4, 7, 5},
          {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {3, 2, 1}, {6, 5, 4}, {9, 8, 7}}};
}

engine::puzzles::GroupLayout ringBoard86() {
  engine::puzzles::GroupLayout l;
  l.start = {1, 3, 3, 2, 2, 3, 1, 1, 3, 2, 1, 2, 2, 1, 3, 2, 1, 2, 3, 1, 3};
  l.goal = {2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1};
  for (int c = 1; c <= 7; ++c) l.groups.push_back({c, c + 7, c + 14});
  l.groups.push_back({14, 13, 12, 11, 10, 9, 8});
  // Buttons 9 to 15 turn columns 7 down to 1 the other way.
  for (int k = 9; k <= 15; ++k) l.groups.push_back({16 - k + 14, 16 - k + 7, 16 - k});
  l.groups.push_back({8, 9, 10, 11, 12, 13, 14});
  return l;
}

bool Carrier61::solved() const {
  for (int k = 0; k < 5; ++k)
    if (pictures[size_t(5 + k)] != k + 1) return false;
  return true;
}

Carrier61 carrierStart61(int height, bool turned) {
  Carrier61 c;
  for (int k = 0; k < CELLS_61 + 2; ++k) c.pictures[size_t(k)] = k < 5 ? k + 1 : EMPTY_61;
  c.height = height;
  c.turned = turned;
  return c;
}

std::array<int, 2> carrierReach61(int height, bool turned) {
  const Geometry61& g = GEOMETRY_61;
  // A half turn about the pivot mirrors both offsets, so the upper pocket comes below.
  const double sign = turned ? -1 : 1;
  const double x = turned ? g.dockTurnedX : g.dockX, y = g.topY + g.step * height;
  std::array<int, 2> reach{0, 0};
  for (int p = 0; p < 2; ++p) {
    const double px = x + sign * g.pocketDx, py = y + sign * (p == 0 ? g.pocketDy1 : g.pocketDy2);
    for (int c = 1; c <= CELLS_61; ++c) {
      const double cx = c <= 5 ? g.leftX : g.rightX, cy = g.rowY + g.step * ((c - 1) % 5);
      const double reachX = (g.marker + g.cell) / 2;
      if (std::abs(px - cx) < reachX && std::abs(py - cy) < reachX) {
        reach[size_t(p)] = c;
        break;
      }
    }
  }
  return reach;
}

bool pressCarrier61(Carrier61& c, Press61 p) {
  switch (p) {
    case Press61::Up:
      if (c.height == 0) return false;
      --c.height;
      return true;
    case Press61::Down:
      if (c.height == HEIGHTS_61 - 1) return false;
      ++c.height;
      return true;
    case Press61::Turn:
      c.turned = !c.turned;
      return true;
    case Press61::Dock: {
      // Cells in order q1..q10; each trades with the first pocket whose marker overlaps it.
      const auto reach = carrierReach61(c.height, c.turned);
      for (int cell = 1; cell <= CELLS_61; ++cell)
        for (int pocket = 0; pocket < 2; ++pocket)
          if (reach[size_t(pocket)] == cell) {
            std::swap(c.pictures[size_t(cell - 1)], c.pictures[size_t(CELLS_61 + pocket)]);
            break;
          }
      return true;
    }
  }
  return false;
}

engine::puzzles::LinkedLayout slideBoard87() {
  return {
      {6, 7, 8, 9, 1, 2, 3, 4, 5},
      {1, 2, 3, 4, 9, 5, 6, 7, 8},
      {{2, 4, 5}, {1, 3}, {2, 5, 6}, {1, 5, 7}, {1, 3, 4, 6, 7, 9}, {3, 5, 9}, {4, 5, 8}, {7, 9}, {5, 6, 8}},
      9};
}

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec{
      .options = {.level = LEVEL, .slotCount = SLOT_COUNT, .instBackTarget = "stpromo"},
      .strip = {.captions = strInventoryObject()},
      .drops = dropRules(),
      .sockets = socketTargets(),
      // The examined items whose view handed out their new item leave the strip.
      .reconsume = {{"obj_taken1i", 10}, {"obj_taken2i", 11}, {"obj_taken5i", 42}, {"obj_taken4i", 19}},
      .reconsumeOnClose = true,
      .views = viewRows(),
      .rewardKey = pickUpFlag,
      .movePuzzle = 6,
      .timedPuzzle = 3,
      .traps = {tarvTrap("main8", "eqypth_trap", {"Rlife", "tarv", "drowntxt"}, solved(70))}};
  spec.examine = {{10, "iner1", "main1"}, {11, "iner2", "main1"}, {14, "iner3", "main2"},
                  {19, "iner4", "main3"}, {42, "iner5", "main6"}, {57, "iner6", "main6"},
                  {49, "iner7", "main7"}, {53, "iner8", "main7"}, {51, "iner9", "main9"},
                  {48, "iner10", "main9"}};
  spec.nav.extras = {{.name = "bmain1", .to = "main1"},
                     {.name = "dmain3", .to = "main3"},
                     {.name = "zoom21A", .to = "zoom22"}};
  auto& row = spec.challenge.emplace(engine::challengeRow(LEVEL).value());
  row.timedSolved = solved(63);
  row.moveSolved = solved(66);
  row.timedNoRewardMs = 100;
  addClips(spec);
  addGates(spec);
  addSkippables(spec);
  addBoardPanels(spec);
  addShownBeside(spec);
  // The signs under the panels still waiting for their clue, and under the drag board asleep until
  // its scroll, in the player's language.
  std::map<std::string, std::vector<std::string>> signs;
  for (const auto& [name, clip] : spec.puzzles)
    if (!engine::arms::armingClue(clip).empty()) signs[clip.view].push_back(name + "_unarmed");
  signs["zoom62"].push_back("puz62_unarmed");
  for (auto& [label, clips] : signs) spec.language.push_back({label, std::move(clips)});

  // The intro: no skip; at frame 26 its subtitle and the doubled English voice.
  auto intro = introStory("pr13start", {{{26}, {"dia1"}, true}});
  intro.story.voiceDoubled = true;
  intro.story.voiceLoops = 0;
  intro.story.endDelayMs = 0;
  // The ending stops play first (the diamonds set, nothing else answers), then tells its story,
  // its subtitles dia2..dia10 turning to the language shown at these frames.
  auto ending = endingStory(subtitleCues({96, 307, 573, 929, 1149, 1389, 1651, 1685, 1813}, "dia", 2));
  ending.stopsPlay = true;
  tellStories(spec, std::move(intro), std::move(ending));
  return spec;
}

}  // namespace levels::level13
