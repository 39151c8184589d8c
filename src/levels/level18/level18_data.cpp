#include "levels/level18/level18_data.h"

#include <map>
#include <tuple>

#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "levels/kit_boards.h"
#include "levels/kit_drops.h"
#include "levels/kit_hides.h"
#include "levels/kit_traps.h"
#include "levels/level_kit.h"

namespace levels::level18 {

namespace {

constexpr int ITEM_COUNT = 56;
// The eight eyes: any of them fills any eye socket of zoom8 to zoom11.
const std::vector<int> EYES = {3, 4, 5, 6, 7, 9, 10, 11};

// Caption of each item picture frame (index 0 is ""), three of them with their trailing blank.
const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = engine::captionsByGroup(
      ITEM_COUNT, {{{1, 8, 17, 28, 36}, "Scroll"},
                   {{2}, "Statue"},
                   {{3, 4, 5, 6, 7, 9, 10, 11}, "Eye"},
                   {{12, 13, 14, 15, 16, 23, 24, 25, 26, 30, 31, 34, 37, 38, 39}, "Symbol"},
                   {{35}, "Symbol "},
                   {{18, 19, 32, 33}, "Diamond"},
                   {{20}, "Star"},
                   {{21, 22, 27, 29}, "Soldier"},
                   {{40}, "Book"},
                   {{41}, "Ball"},
                   {{42, 45, 46, 47, 48, 49}, "Wood Piece"},
                   {{43}, "Wood Piece "},
                   {{44}, "Box"},
                   {{50, 54}, "Piece"},
                   {{51}, "Piece "},
                   {{53}, "Clue Paper"},
                   {{STICK_A, STICK_B}, "Magic Stick"}});
  return captions;
}

// The press-in-order panel of zoom34.
engine::arms::CloseUpTaps tapRow34() {
  return tapsAt(34, 6, "q1q2q3q4q5q6", "puzzlesolvedin6", 10, 17, {29}, {28});
}

std::vector<engine::DropRule> dropRules() {
  // Single targets: one item each, played from "a1" at once, silent.
  static const std::tuple<int, int> singles[] = {{14, 16}, {20, 20}, {36, 30}, {38, 31}, {48, 39}, {52, 41}};
  std::vector<engine::DropRule> rules;
  for (auto [z, item] : singles) rules.push_back(heldDrop(zoom(z), item, puzz(z), atFrame(1), atLabel("a1")));
  return rules;
}

std::vector<engine::SocketTarget> socketTargets() {
  // Socket k takes item k of `items` (any item of `anyOf` where it is given) and sets its flag.
  auto target = [](int z, const std::vector<int>& items, engine::At wait, engine::At from,
                   std::vector<int> anyOf = {}) {
    // The scenes show copies of the boards under the same name.
    return engine::SocketTarget{.view = zoom(z),
                                .target = puzz(z),
                                .sockets = engine::socketsOf(items, !anyOf.empty(), hit, "i"),
                                .copiesByName = true,
                                .items = std::move(anyOf),
                                .solvedFlag = hit(items.front()) + "1",
                                .waitAt = wait,
                                .playFrom = from,
                                .sound = "",
                                .lockInput = true};
  };
  // The boards that wait at "a1" carry it on their resting frame 1 and play on from frame 2: a
  // play from "a1" would run the resting script again and skip the animation.
  const auto a1 = atLabel("a1"), on = atFrame(2);
  // The eye boards first: any eye fills the first free socket of its board.
  return {target(8, {3, 4}, a1, on, EYES),      target(9, {5, 6}, a1, on, EYES),
          target(10, {7, 9}, a1, on, EYES),     target(11, {10, 11}, a1, on, EYES),
          target(12, {12, 13, 14, 15}, a1, on), target(17, {18, 19}, a1, on),
          target(35, {21, 22, 27, 29}, a1, on), target(42, {32, 33}, a1, on),
          target(46, {34, 35, 37, 38}, a1, on), target(59, {43, 45, 46}, atFrame(1), on),
          target(66, {42, 47, 48, 49}, a1, on), target(75, {50, 51, 54}, atFrame(1), atFrame(2))};
}

// What a drop's or a socket board's clip hands out at its last frame, and its hint, by close-up.
const std::map<int, std::pair<std::vector<int>, std::string>>& targetRewards() {
  static const std::map<int, std::pair<std::vector<int>, std::string>> m = {
      {8, {{12}, hint(43)}},  {9, {{13}, hint(44)}}, {10, {{14}, hint(45)}}, {11, {{15}, hint(46)}},
      {12, {{}, hint(5)}},    {14, {{}, hint(7)}},   {17, {{}, ""}},         {20, {{}, hint(11)}},
      {35, {{30}, hint(18)}}, {36, {{}, hint(19)}},  {38, {{}, hint(20)}},   {42, {{34}, hint(23)}},
      {48, {{}, hint(27)}},   {52, {{}, hint(30)}},  {59, {{47}, hint(33)}}, {66, {{}, hint(34)}},
  };
  return m;
}

void addClips(engine::LevelSpec& spec) {
  for (const auto& l : lockRows()) spec.puzzles[puzz(l.n)] = engine::arms::machineClip(l);
  // The lock of zoom67 leads on to the trap at every visit once open.
  spec.puzzle(puzz(67)).finish = {.to = "main9", .delayMs = 30};

  spec.puzzles[puzz(34)] = engine::arms::machineClip(tapRow34());

  auto target = [&spec](const std::string& clip, const std::string& view, const std::string& flag) {
    const auto& [items, h] = targetRewards().at(std::stoi(clip.substr(4)));
    spec.puzzles[clip] = {.view = view, .solved = flag, .hint = h, .rewards = items};
  };
  for (const auto& d : dropRules()) target(d.target, d.view, d.flag);
  // zoom46's lamps and the last gate are clips of their own, below.
  for (const auto& s : socketTargets())
    if (s.target != puzz(46) && s.target != puzz(75)) target(s.target, s.view, s.solvedFlag);
  spec.puzzle(puzz(17)).finish = {.to = "main1", .delayMs = 30};
  spec.puzzle(puzz(36)).finish = {.to = "main3", .delayMs = 30};
  spec.puzzle(puzz(48)).finish = {.sets = solved(48), .to = "main5", .delayMs = 30};

  // The click-opens of the close-ups and of the item views.
  for (auto [z, rewards] :
       std::initializer_list<std::pair<int, std::vector<int>>>{{6, {8}}, {54, {}}, {55, {}}, {56, {44}}})
    putClueClip(spec.puzzles, puzz(z), zoom(z), solved(z), rewards);
  for (int k : {1, 2, 3, 4, 6, 7, 9, 10})
    putClueClip(spec.puzzles, n("in", k, "_mc"), n("iner", k), solvedIn(k));
  // The three clicks that give the clue of lock 57, in any order: the last one sets it.
  for (const char* clip : {"puzz54", "puzz55", "in9_mc"})
    spec.puzzle(clip).end = setWhenHolds("open5", solved(54) + "&" + solved(55) + "&puzzlesolvedin9");
  // The Book opens in two presses: the first gives the clue of lock 50 and stops at "a2"; the
  // second, armed once that lock is open, gives the clue of puzzle 83.
  PuzzleClip& book = spec.puzzles["in8_mc"] = {.view = "iner8",
                                               .solved = "open4",
                                               .clickOpen = "puzzlesolvedin8",
                                               .resumeWhen = "puzzlesolvedin8",
                                               .resumeAt = "a2"};
  // Its page says it turns on while the second press is armed: the same page as before, it read
  // as done with.
  auto pageTurns = [](Step& step, bool armed) {
    if (auto sign = step.api.timeline().findQuiet("turn8")) sign->setVisible(armed);
  };
  book.steps["a2"] = [pageTurns](Step& step) {
    step.clip.stop();
    step.api.enabletrue();
    const bool armed = step.api.save().flag(solved(50));
    pageTurns(step, armed);
    if (armed) armPlayOn(step, "level18", "open4", "slide", [](platform::Clip& c) { c.play(); });
  };
  // The second opening comes to rest at "a3".
  book.steps["a3"] = [pageTurns, done = restDone("", "")](Step& step) {
    pageTurns(step, false);
    done(step);
  };

  // The lamp panel of zoom46 waits for its four symbols at "a1", its lamps at "a2" (the
  // controller's steps); once lock 47 is open it shows its last frame.
  spec.puzzles[puzz(46)] = {
      .view = "zoom46", .solved = solved(47), .hint = hint(25), .resumeWhen = "i34_hit1", .resumeAt = "a2"};

  // The gates of the skippable boards hand out their reward once their board is solved.
  for (auto [z, board, gate, items, useUp, hint] : std::initializer_list<
           std::tuple<int, int, const char*, std::vector<int>, std::vector<int>, std::string>>{
           {5, 61, "puzz1_mc", {5, 6, 7}, {}, ""},
           {26, 63, "puzz3_mc", {23}, {}, hint(14)},
           {43, 64, "puzz4_mc", {35, 36}, {}, ""},
           {51, 83, "puzz5_mc", {41}, {40}, hint(29)},
           {60, 81, "puzz6_mc", {48}, {}, ""}}) {
    GateZoom& g = spec.gates[puzz(z)] = gateAt(z, board, gate, GateFlagAt::RewardStart, items, useUp);
    g.hint = hint;
    g.hotSpot = zoom(z);
  }

  // The final door: three pieces, then the timed board, then the way to main11. Its opening plays
  // on from the test stage to its last frame, whose way leads to main11.
  GateZoom& last = spec.gates[puzz(75)] = {
      .view = "zoom75", .puzzle = "zoom82", .solved = solved(82), .gate = "puzz7_mc", .opened = ""};
  last.testLabel = "a2";
  last.releaseAtTest = true;
  last.redirect = GateRedirect::AfterDelay;
  last.redirectDelayMs = 30;
  last.hotSpot = "zoom75";
  last.finish = {.to = "main11", .delayMs = 30};
  // Its pieces placed before, the gate goes straight on to its test ("a1" is its frame 1).
  last.steps["a1"] = [](Step& step) {
    if (step.api.save().flag("i50_hit1")) step.clip.goTo("a2");
  };

  // The doors of the scenes open once, the first time their scene is shown with their condition held.
  for (auto [scene, door, when] :
       {std::tuple{1, "door1", "i18_hit1"}, {5, "door2", "puzzlesolved48"}, {11, "door3", "puzzlesolved82"}})
    spec.puzzles[n("main", scene, "_mc")] = {
        .view = n("main", scene), .solved = door, .opensWhen = when, .lockAsItOpens = true};
  spec.puzzles["main11_mc"].rewards = {STICK_A, STICK_B};
  spec.puzzles["main11_mc"].end = [](Step& step) { endOnBothSticks(step.api); };
}

void addSkippables(engine::LevelSpec& spec) {
  pz::BoardStyle slide, select;
  slide.moveGlow = pz::glowOf(0x66CCFF, 1, 20, 2);
  slide.settleMs = 210;
  select.selectGlow = pz::glowOf(0xFFFFFF, 1, 20, 2);
  // The two swap boards: a pick exchanges only with a neighbour.
  pz::BoardStyle swap = select;
  swap.startDelayMs = 200;
  // A refused pair goes dark at once: left lit, it read as a pair chosen and waiting to move.
  swap.refusedGlows = false;
  auto swapRig = [swap](const pz::LinkedLayout& l) {
    return [swap, l](engine::LevelApi& api) {
      return pz::rig(api, pz::swapView, swap, l.start, l.goal, l.links,
                     pz::SwapBoard::Options{.unlinkedSelects = false});
    };
  };
  spec.addSkippable(1, "zoom61", puzz(61), solved(61), "zoom5", 4).board =
      boardOf(pz::slideView, slide, slideBoard61);
  auto& p3 = spec.addSkippable(3, "zoom63", puzz(63), solved(63), "zoom26", 5);
  p3.board = boardOf(pz::tokenView, select, tokenBoard63, tokenOptions63());
  p3.clipReset = "z63_resetbtn";
  p3.hintButton = hint(41);
  p3.dormantUntil = solved(25);
  p3.dormantLayout = tokenBoard63().start;
  p3.playableWhenSolved = true;
  spec.addSkippable(4, "zoom64", puzz(64), solved(64), "zoom43", 6).board =
      boardOf(pz::turnView, {.seconds = 0}, ringBoard64);
  spec.addSkippable(5, "zoom81", puzz(81), solved(81), "zoom60", 1).board = swapRig(swapBoard81());
  spec.addSkippable(6, "zoom82", puzz(82), solved(82), "zoom75", 2).board =
      boardOf(pz::turnView, {}, ringBoard82);
  auto& p7 = spec.addSkippable(7, "zoom83", puzz(83), solved(83), "zoom51", 3);
  p7.board = swapRig(swapBoard83());
  p7.dormantUntil = "open4";
  p7.dormantLayout = swapBoard83().start;
  p7.playableWhenSolved = true;

  // The confirm moves on 200 ms later, input off meanwhile but on panel 6. Only panel 7 hides its
  // video button with its controls while its board sleeps; the others leave theirs in view.
  for (auto& p : spec.skippables) {
    // Each board's clue toggle `hint` shows its goal; a board asleep before its clue hides it (the
    // skip panel's default).
    p.clueToggle = true;
    p.videoWithControls = p.k == 7;
    p.confirmDelayMs = 200;
    p.lockDuringDelay = p.k != 6;
    p.winDelayMs = 200;
  }
}

}  // namespace

std::string sceneOf(const std::string& closeUp) {
  // The boards (61 to 83) lead back to their scenes, not to their gates.
  static const std::map<int, std::vector<int>> groups = {
      {1, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 15, 17, 61}},
      {2, {6, 12, 14, 16, 18, 20, 22, 23, 24, 27, 62}},
      {3, {19, 21, 25, 26, 30, 31, 32, 33, 34, 36, 63}},
      {4, {28, 29, 35, 37, 38, 39, 40, 41}},
      {5, {43, 44, 45, 47, 48, 58, 64, 76, 77, 78, 79, 80}},
      {6, {42, 46, 49, 54, 55, 56, 60, 66, 81}},
      {7, {50, 51, 52, 53, 57, 67, 83}},
      {8, {59, 65}},
      {10, {68, 69, 70, 71, 72, 73, 74, 75, 82}},
  };
  return engine::sceneOf(groups, closeUp);
}

const std::vector<engine::arms::CloseUpLock>& lockRows() {
  // Its hint shows once its clue is known, until it opens; lock 37 has no clue: from the start.
  static const std::vector<engine::arms::CloseUpLock> rows = {
      lockAt(2, {6, 2, 4}, solved(1), 1, {1}),
      lockAt(3, {3, 3, 1, 3}, "puzzlesolvedin1", 2, {2}, {1}),
      lockAt(4, {5, 3, 4, 1}, "puzzlesolvedin2", 3, {3, 4}, {2}),
      lockAt(7, {3, 1, 5, 2, 4}, "puzzlesolvedin3", 4, {9, 10, 11}, {8}),
      lockAt(13, {1, 4, 1, 3}, "i12_hit1", 6, {16}),
      lockAt(15, {4, 1, 2, 3}, hit(16), 8, {17}),
      lockAt(16, {5, 3, 6, 4}, "puzzlesolvedin4", 9, {18, 19}, {17}),
      lockAt(19, {1, 4, 2}, solved(18), 10, {20}),
      lockAt(21, {5, 2, 4, 1}, hit(20), 12, {21}),
      lockAt(24, {4, 3, 1, 2}, "open1", 13, {22}),
      lockAt(30, {5, 3, 2, 1}, "puzzlesolvedin5", 15, {27}, {23, 24, 25, 26}),
      lockAt(33, {4, 6}, "open3", 16, {28}),
      lockAt(37, {5, 5, 5, 1, 1, 1, 5, 5, 5, 1, 1, 1}, "", 42, {31}),
      lockAt(39, {2, 5, 4, 3, 1}, hit(31), 21, {32}),
      lockAt(41, {2, 4, 1, 3}, solved(40), 22, {33}),
      lockAt(44, {4, 5, 3, 1}, "puzzlesolvedin7", 24, {37}, {36}),
      lockAt(47, {6, 9, 8, 4}, solved(46), 26, {39}),
      lockAt(50, {4, 2, 1}, "puzzlesolvedin8", 28, {43}),
      lockAt(53, {2, 4, 5, 3}, hit(41), 31, {42}),
      lockAt(57, {3, 4, 5, 2, 4, 2}, "open5", 32, {45}, {44}),
      lockAt(67, {2, 2, 2, 2}, "i42_hit1", 35, {}),
      lockAt(70, {4, 2, 3, 1}, "open6", 36, {50}),
      lockAt(72, {10, 5, 9, 11}, "open7", 37, {51}),
      lockAt(74, {5, 4, 2, 6, 3}, "puzzlesolvedin10", 38, {54}, {53}),
  };
  return rows;
}

// ---------------------------------------------------------------- boards

pz::LinkedLayout slideBoard61() {
  return {{5, 2, 1, 9, 6, 13, 7, 10, 16, 14, 8, 15, 4, 11, 3, 12},
          {11, 2, 8, 13, 12, 3, 7, 14, 10, 4, 6, 15, 9, 1, 5, 16},
          pz::gridLinksAcrossFirst(4, 4),
          16};
}

pz::LinkedLayout tokenBoard63() {
  // Only the corners are tested: with four tokens the other cells are then empty.
  return {{1, 2, 3, 4, 5, 5, 5, 5, 5}, {4, 0, 1, 0, 0, 0, 3, 0, 2}, pz::gridLinksAcrossFirst(3, 3), 5};
}

pz::TokenBoard::Options tokenOptions63() {
  return {.keepAfterMove = false, .highlightTrail = false};
}

pz::GroupLayout ringBoard64() {
  return {{2, 4, 3, 1, 5, 7, 6, 8}, {2, 4, 6, 1, 8, 7, 3, 5}, {{1, 2, 4, 3}, {2, 5, 7, 4}, {5, 6, 8, 7}}};
}

pz::LinkedLayout swapBoard81() {
  pz::Links rings;
  for (int base : {0, 8})
    for (int i = 0; i < 8; ++i) rings.push_back({base + (i + 7) % 8 + 1, base + (i + 1) % 8 + 1});
  return {{2, 3, 5, 4, 8, 6, 7, 1, 1, 4, 6, 2, 3, 8, 5, 7},
          {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8},
          rings,
          0};
}

pz::GroupLayout ringBoard82() {
  // Each square of four places in either 3 by 3 half turns as one group.
  std::vector<std::vector<int>> groups;
  for (int half : {0, 9})
    for (int corner : {1, 2, 4, 5})
      groups.push_back({half + corner, half + corner + 1, half + corner + 4, half + corner + 3});
  return {{1, 2, 3, 1, 2, 1, 2, 3, 2, 2, 1, 3, 3, 2, 3, 1, 2, 1},
          {3, 1, 3, 2, 2, 2, 1, 2, 1, 3, 3, 1, 2, 1, 2, 2, 3, 1},
          groups};
}

pz::LinkedLayout swapBoard83() {
  return {{3, 3, 2, 4, 1, 2, 1, 4}, {2, 4, 1, 3, 2, 4, 1, 3}, pz::gridLinksAcrossFirst(2, 4), 0};
}

std::vector<engine::ViewRow> viewRows() {
  // A close-up's hot-spot gone once item `item` is taken, or once puzzle `k` is solved.
  auto took = [](int z, int item) { return hide(zoom(z), objTaken(item)); };
  auto shut = [](int z, int k) { return hide(zoom(z), solved(k)); };
  const engine::SceneHides hides = {
      {1,
       {shut(1, 2), took(2, 1), took(3, 2), hide("zoom4", objTaken(3) + "&" + objTaken(4)),
        hide("zoom7", objTaken(9) + "&" + objTaken(10) + "&" + objTaken(11)), took(8, 12), took(9, 13),
        took(10, 14), took(11, 15), took(13, 16), took(15, 17), hide("zoom17", "i18_hit1")}},
      {2,
       {itemThenSpot(24, 27, objTaken), took(24, 22), hideAll({"zoom22", "zoom23"}, solved(24)), shut(20, 21),
        shut(18, 19), hide("zoom16", objTaken(18) + "&" + objTaken(19)), shut(14, 15), shut(12, 13),
        took(6, 8)}},
      {3,
       {took(34, 29), took(33, 28), hideAll({"zoom31", "zoom32"}, solved(33)), took(30, 27), shut(25, 63),
        took(21, 21), took(19, 20)}},
      {4,
       {took(41, 33), shut(40, 41), took(39, 32), shut(38, 39), took(37, 31), took(35, 30),
        itemThenSpot(25, 28, objTaken), itemThenSpot(26, 29, objTaken)}},
      {5,
       {itemThenSpot(46, 58, objTaken), hide("zoom48", hit(39)), took(47, 39), itemThenSpot(38, 45, objTaken),
        took(44, 37)}},
      {6,
       {shut(66, 67), took(56, 44), hideAll({"zoom54", "zoom55"}, solved(57)), itemThenSpot(40, 49, objTaken),
        shut(46, 47), took(42, 34)}},
      {7, {took(57, 45), took(53, 42), shut(52, 53), took(50, 43)}},
      {8, {itemThenSpot(49, 65, objTaken), took(59, 47)}},
      {10,
       {took(74, 54), spotThenItem(73, 53, objTaken), took(72, 51), shut(71, 72),
        hideAll({"zoom68", "zoom69"}, solved(70)), took(70, 50)}},
  };
  auto rows = engine::sceneRows(12, hides);

  engine::CloseUpTable t{.zooms = engine::numbers(1, 83), .back = sceneOf};
  t.taken = objTaken;
  t.lying = lyingIn();
  // The clue views count as seen at every sight.
  for (int z : {1, 18, 22, 23, 25, 31, 32, 40, 68, 69}) t.seen.push_back({z, solved(z)});
  t.addMachines(lockRows(), {tapRow34()});
  t.tapsOtherwise = {};
  for (auto& r : engine::closeUpRows(t)) rows.push_back(std::move(r));
  // The pairs of clue views: the second one seen completes the clue.
  for (auto [a, b, flag] : {std::tuple{22, 23, "open1"}, {31, 32, "open3"}, {68, 69, "open6"}})
    for (int z : {a, b}) engine::rowOf(rows, zoom(z)).sets.push_back({flag, solved(a) + "&" + solved(b)});
  auto items = engine::itemRows(11);
  // The four symbols' places of iner5 fill as they are taken; all four give the clue of lock 30.
  for (int k = 1; k <= 4; ++k) items[4].showWhen.push_back({n("i", k), objTaken(22 + k)});
  items[4].sets.push_back({"puzzlesolvedin5", engine::allOf(range("obj_taken", 23, 26))});
  // Its code reads only once it is the clue, all four symbols in: before, lock 30 refuses it.
  items[4].showWhen.push_back({"tablet5.clue", "puzzlesolvedin5"});
  items[4].hideWhen.push_back({"tablet5.wait", "puzzlesolvedin5"});
  rows.insert(rows.end(), items.begin(), items.end());
  return rows;
}

const std::vector<int>& boardsInRooms() {
  static const std::vector<int> boards = {61, 63, 64, 81, 82, 83};
  return boards;
}

const std::vector<std::pair<int, int>>& lyingIn() {
  static const std::vector<std::pair<int, int>> pairs = {{27, 24}, {28, 25}, {29, 26}, {45, 38},
                                                         {49, 40}, {58, 46}, {65, 49}, {73, 53}};
  return pairs;
}

int closeUpLyingIn(int item) {
  for (auto [z, i] : lyingIn())
    if (i == item) return z;
  return 0;
}

const std::vector<std::pair<int, int>>& lyingBeside() {
  static const std::vector<std::pair<int, int>> pairs = {{28, 26}, {29, 25}, {48, 38}, {64, 46}};
  return pairs;
}

void endOnBothSticks(engine::LevelApi& api) {
  if (!engine::condHolds(api.save(), objTaken(STICK_A) + "&" + objTaken(STICK_B))) return;
  api.removel();
  api.enablefalse();
  api.timeline().goTo("cong");
}

engine::LevelSpec levelSpec() {
  // The stone-jump trap, its panel's lives caption translated too.
  auto trap = repaired(tryAgainTrap("main9", "trap1", 1, solved(75)));
  trap.translated = {"Rlife", "trapouttxt", "tryagain"};
  engine::LevelSpec spec{.options = {.level = LEVEL, .slotCount = SLOT_COUNT},
                         .strip = {.captions = strInventoryObject()},
                         .drops = dropRules(),
                         .sockets = socketTargets(),
                         .views = viewRows(),
                         .movePuzzle = 3,
                         .timedPuzzle = 6,
                         .traps = {trap}};
  // Each examinable item and the item view it opens.
  static const std::pair<int, int> views[] = {{1, 1},  {2, 2},  {8, 3},  {17, 4}, {23, 5}, {24, 5}, {25, 5},
                                              {26, 5}, {28, 6}, {36, 7}, {40, 8}, {44, 9}, {53, 10}};
  for (auto [item, view] : views) spec.examine.push_back({item, n("iner", view), ""});
  auto& row = spec.challenge.emplace(engine::challengeRow(LEVEL).value());
  row.timedSolved = solved(82);
  row.moveSolved = solved(63);
  // zoom63's board sleeps until zoom25's clue: its offer waits for the first arrival after that.
  row.moveNeeds = solved(25);
  addClips(spec);
  addSkippables(spec);
  // The art's own words on the close-ups and item views: each lock's keyhole worded, the sign of a
  // panel still waiting for its clue, and the item views' note that their item is looked at only.
  std::map<std::string, std::vector<std::string>> words;
  for (const auto& l : lockRows()) {
    words[zoom(l.n)].push_back("lockword");
    if (!l.lock.cluestr.empty()) words[zoom(l.n)].push_back(puzz(l.n) + "_unarmed");
  }
  words[zoom(34)].push_back(puzz(34) + "_unarmed");
  // The boards asleep until their clue say what they wait for.
  for (const auto& p : spec.skippables)
    if (!p.dormantUntil.empty()) words[p.view].push_back(p.clip + "_unarmed");
  for (int k = 1; k <= 11; ++k) words[n("iner", k)].push_back("lookonly");
  words["iner8"].push_back("turn8");
  words["iner5"].push_back("tabletword");
  // The doors that open in play say, while shut, what opens them.
  for (const char* scene : {"main1", "main5"}) words[scene].push_back(std::string(scene) + "_mc.shut");
  // The trap's jump button says what it does; room 10's lamps say how they read; a lid to press
  // says so.
  words["main9"].push_back("trap1.jumpword");
  words[zoom(71)].push_back(puzz(71) + ".lamprule");
  for (int z : {6, 54, 55, 56}) words[zoom(z)].push_back(puzz(z) + ".lidword");
  for (auto& [label, clips] : words) spec.language.push_back({label, std::move(clips)});
  return spec;
}

}  // namespace levels::level18
