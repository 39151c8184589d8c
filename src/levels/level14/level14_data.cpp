#include "levels/level14/level14_data.h"

#include <map>

#include "engine/arms/press_stage.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/sliding_tiles.h"
#include "levels/kit_boards.h"
#include "levels/kit_drops.h"
#include "levels/kit_stories.h"
#include "levels/kit_traps.h"

namespace levels::level14 {

namespace {

// Caption of each item picture frame (index 0 is "").
const std::vector<std::string>& strInventoryObject() {
  // Picture 35 is captioned as the level writes it; no pick-up gives it.
  static const std::vector<std::string> captions =
      engine::captionsByGroup(ITEM_COUNT, {{{1, 2, 6, 7, 15, 16, 34, 42, 45, 52}, "Diamond"},
                                           {{3, 4, 5, 9, 10, 33}, "Stone"},
                                           {{8}, "Bracelet"},
                                           {{11, 37, 53}, "Scroll"},
                                           {{12}, "Treasure Chest"},
                                           {{13, 14, 46, 47, 48}, "Gem"},
                                           {{17, 26}, "Staff"},
                                           {{18}, "Shield"},
                                           {{19}, "Wheel"},
                                           {{20}, "Mushroom"},
                                           {{21, 39}, "Key"},
                                           {{22}, "Knife"},
                                           {{23, 25, 31}, "Wood Piece"},
                                           {{24}, "Gold Bar"},
                                           {{27, 28, 29, 32, 44}, "Button"},
                                           {{30}, "Mask"},
                                           {{35}, "tarvish"},
                                           {{36}, "Iceberg"},
                                           {{38, 40, 49, 50}, "Coin Piece"},
                                           {{41}, "Lever"},
                                           {{43}, "Handle"},
                                           {{51}, "Palm Leaf"}});
  return captions;
}

// `count` cells of picture `empty` but for the pieces: {picture, its cells}.
pz::Frames pieces(int count, int empty, const std::vector<std::pair<int, std::vector<int>>>& kinds) {
  pz::Frames f(size_t(count), empty);
  for (const auto& [picture, cells] : kinds)
    for (int c : cells) f[size_t(c - 1)] = picture;
  return f;
}
pz::Links gridLinks(int rows, int cols) {
  pz::Links links;
  for (const auto& s : pz::gridSteps(rows, cols)) {
    std::vector<int> l;
    // Up, right, down, left: the order the level tables list neighbours in does not change a move.
    for (int n : s)
      if (n) l.push_back(n);
    links.push_back(l);
  }
  return links;
}

std::vector<engine::DropRule> dropRules() {
  std::vector<engine::DropRule> out;
  const std::pair<int, int> singles[] = {{28, 27}, {32, 30}, {34, 32}, {38, 25}, {41, 18}, {42, 19}, {43, 20},
                                         {46, 21}, {47, 22}, {49, 24}, {54, 44}, {70, 33}, {79, 39}};
  for (auto [z, item] : singles) out.push_back(heldDrop(zoom(z), item, puz(z), atFrame(1), atFrame(2)));
  // The lever and the handle wait in their stage "s1" and go in from "p1".
  out.push_back(heldDrop("zoom51", 41, "puz51", atLabel("s1"), atLabel("p1")));
  out.push_back(heldDrop("zoom53", 43, "puz53", atLabel("s1"), atLabel("p1")));
  return out;
}

std::vector<engine::SocketTarget> socketTargets() {
  std::vector<engine::SocketTarget> out;
  // Each item its own socket h1.., in the order given; or, `shared`, any of them fills the lowest
  // empty socket (socket j's flag named after item j).
  auto target = [&](int z, std::vector<int> items, std::string solvedFlag = "", bool shared = false) {
    out.push_back(engine::itemSockets(zoom(z), puz(z), items, shared ? items : std::vector<int>{}));
    out.back().solvedFlag = std::move(solvedFlag);
  };
  target(8, {3, 4, 5, 9, 10}, solved(8), true);
  target(12, {7, 6, 1, 2});
  target(23, {15, 16}, solved(23));
  target(24, {13, 14}, solved(24));
  target(31, {28, 29});
  target(40, {17, 26}, "", true);
  target(48, {23, 31}, "", true);
  target(55, {45, 52, 42, 34}, solved(55));
  target(56, {46, 47, 48});
  target(58, {49, 38, 50, 40});
  return out;
}

// What each lock, panel and target hands out at its last frame (by mc, or mc1.. for more), and
// the items its end takes out of the strip.
const std::map<int, std::vector<int>>& rewardsOf() {
  static const std::map<int, std::vector<int>> m = {
      {4, {3}},   {5, {4}},       {10, {6}},      {12, {8}},  {15, {9}},          {16, {10}}, {19, {11}},
      {20, {12}}, {21, {13, 14}}, {22, {15, 16}}, {27, {17}}, {28, {18}},         {29, {19}}, {30, {20}},
      {31, {21}}, {32, {22}},     {34, {24}},     {37, {25}}, {40, {27}},         {43, {28}}, {45, {29}},
      {46, {30}}, {47, {31}},     {48, {32}},     {49, {53}}, {56, {37}},         {57, {38}}, {58, {39}},
      {51, {34}}, {53, {36}},     {70, {41}},     {74, {45}}, {75, {46, 47, 48}}, {71, {42}}, {73, {44}},
      {76, {49}}, {78, {50}}};
  return m;
}
const std::map<int, std::vector<int>> USED_UP = {{4, {8}}, {20, {11}}, {21, {51}}, {35, {53}}, {76, {37}}};

// The flag of each reward, named after the close-up that hands it out ("obj_taken21", then
// "obj_taken21a" ...), the chest's and the iceberg's after their item views.
std::string rewardFlag(int item) {
  static const std::map<int, std::string> m = [] {
    std::map<int, std::string> m = {{51, "obj_taken2i"}, {52, "obj_taken5i"}};
    const char* suffix[] = {"", "a", "b"};
    for (const auto& [z, items] : rewardsOf())
      for (size_t k = 0; k < items.size(); ++k) m[items[k]] = objTaken(z) + suffix[k];
    return m;
  }();
  auto it = m.find(item);
  return it == m.end() ? "" : it->second;
}

// The hint each drop target and socket view hides at its end.
const std::map<int, std::string>& dropHints() {
  static const std::map<int, std::string> m = {
      {8, hint(6)},   {12, hint(26)}, {23, hint(27)}, {24, hint(28)}, {28, hint(29)},
      {34, hint(16)}, {38, hint(30)}, {40, hint(31)}, {41, hint(32)}, {42, hint(33)},
      {43, hint(34)}, {46, hint(36)}, {47, hint(14)}, {48, hint(15)}, {49, hint(37)},
      {54, hint(22)}, {55, hint(38)}, {56, hint(39)}, {58, hint(40)}, {70, hint(19)}};
  return m;
}

// The level's click-open clips open from "p1" with the sound "click".
PuzzleClip opensAtPress(const std::string& view, const std::string& flag) {
  return {.view = view, .solved = flag, .clickOpen = flag, .clickOpenLabel = "p1", .clickOpenSound = "click"};
}

// A door of a scene: open once `bgvar`; otherwise, entering with `when` holding, it opens.
PuzzleClip door(const std::string& view, int k, const std::string& when) {
  return {.view = view, .solved = n("bgvar", k), .opensWhen = when};
}

void addDoors(engine::LevelSpec& spec) {
  spec.puzzles["doorbg1"] = door("main3", 1, solved(8));
  spec.puzzles["doorbg5"] = door("main5", 5, solved(23) + "&" + solved(24));
  spec.puzzles["bgdoor6"] = door("main6", 6, "num35_corrected");
  // The door of main8 opens by a press.
  spec.puzzles["doorbg8"] = opensAtPress("main8", "bgvar8");
  // The last door ends the play and leads to the story.
  PuzzleClip& d9 = spec.puzzles["doorbg9"] = door("main9", 9, solved(79));
  d9.end = [](Step& step) {
    step.api.removel();
    step.api.save().set("clue_seen5");
    step.api.timeline().goTo("main11");
  };
}

template <class Clip>
void withReward(Clip& p, int n) {
  if (auto it = rewardsOf().find(n); it != rewardsOf().end()) {
    p.rewards = it->second;
    p.rewardChildren = rewardChildren(int(it->second.size()));
  }
  if (auto it = USED_UP.find(n); it != USED_UP.end()) p.finish.useUp = it->second;
  if (auto h = dropHints().find(n); h != dropHints().end()) p.hint = h->second;
}

void addClips(engine::LevelSpec& spec) {
  // The scenes' copies show a lock's state; its wheels turn on the close-up only. The panels work
  // on their close-ups alone; the lever panel's steps are the controller's.
  for (const auto& l : lockRows()) {
    PuzzleClip& p = spec.puzzles[puz(l.n)] = engine::arms::machineClip(l);
    p.machineCloseUpOnly = true;
    withReward(p, l.n);
  }
  // The lock of zoom35 opens the door of main6 and sends the player there.
  auto& p35 = spec.puzzle("puz35");
  p35.finish.sets = "num35_corrected";
  p35.finish.to = "main6";
  for (const auto& t : tapRows()) {
    if (t.n == 51) continue;
    PuzzleClip& p = spec.puzzles[puz(t.n)] = engine::arms::machineClip(t);
    p.closeUpOnly = true;
    withReward(p, t.n);
  }
  // The drop targets: done once their item is in; a reward, a clue flag, or the way back.
  for (const auto& d : dropRules()) {
    const int n = std::stoi(d.target.substr(3));
    if (n == 51 || n == 53) continue;
    PuzzleClip& p = spec.puzzles[d.target] = {.view = d.view, .solved = d.flag};
    withReward(p, n);
    if (n == 38 || n == 41 || n == 42 || n == 54 || n == 79) p.finish.sets = solved(n);
    // The last lock stands on no scene: main9 shows the door it opens.
    if (n == 79) {
      p.finish.to = "main9";
      p.noSceneCopy = true;
    }
  }
  for (const auto& s : socketTargets()) {
    const int n = std::stoi(s.target.substr(3));
    std::vector<std::string> flags;
    for (const auto& k : s.sockets) flags.push_back(k.flag);
    PuzzleClip& p = spec.puzzles[s.target] = {.view = s.view, .solved = engine::allOf(flags)};
    withReward(p, n);
    if (!s.solvedFlag.empty()) p.finish.sets = s.solvedFlag;
    if (n == 8) p.finish.to = "main3";
    if (n == 23 || n == 24) p.finish.to = "main5";
  }
  // The clue of zoom1 and the box of zoom22 open by a press.
  for (int n : {1, 22}) {
    PuzzleClip& p = spec.puzzles[puz(n)] = opensAtPress(zoom(n), solved(n));
    withReward(p, n);
  }
  // The item views' chest and iceberg open by a press and hold an item; the papers only open.
  const std::pair<const char*, int> opened[] = {{"chest2", 2},  {"iceberg5", 5}, {"leaflet3", 3},
                                                {"scroll4", 4}, {"scroll6", 6},  {"scroll7", 7}};
  for (auto [clip, k] : opened) spec.puzzles[clip] = opensAtPress(n("iner", k), n("inervar", k));
  for (auto [clip, item] : {std::pair{"chest2", 51}, {"iceberg5", 52}}) {
    spec.puzzles[clip].rewards = {item};
    spec.puzzles[clip].rewardChildren = {"mc"};
  }
  // The gates of the four boards: the reward plays once their puzzle is solved.
  for (auto [n, puzzle, gateFlag] : {std::tuple{44, 61, "num44_corrected"},
                                     {71, 62, "puzzlesolved71"},
                                     {73, 63, "puzzlesolved73"},
                                     {78, 64, "puzzlesolved78"}}) {
    GateZoom g = gateAt(n, puzzle, gateFlag, n == 44 ? GateFlagAt::RewardEnd : GateFlagAt::RewardStart, {});
    withReward(g, n);
    if (n == 44) {
      g.finish.sets = solved(44);
      g.hint = "mcHint_35";
    } else {
      g.hotSpot = zoom(n);
    }
    spec.gates[puz(n)] = g;
  }
}

// The lever panel, the handle and the dial: stepped clips whose steps stop them at their stages.
void addSteppedClips(engine::LevelSpec& spec) {
  // The lever panel's steps are the controller's (its buttons and lever); the lever's Diamond waits
  // at its last stage, on the close-up only.
  PuzzleClip& lever = spec.puzzles["puz51"] = {.view = "zoom51"};
  lever.closeUpOnly = true;
  // Its buttons take presses only once room 9's clue is seen: until then it waits dimmed, its sign
  // saying where that clue lies.
  lever.armedBy = solved(69);
  withReward(lever, 51);
  // The handle turns at a press once it is fitted, on the close-up and on main8's copy alike.
  PuzzleClip& handle = spec.puzzles["puz53"] = {.view = "zoom53"};
  withReward(handle, 53);
  handle.steps["s1"] = waitUntil("i43_hit", "s2");
  const auto turn =
      engine::arms::pressStage({.flag = solved(53), .button = "handle53", .done = "s3", .nextAtOnce = true});
  handle.steps["s2"] = [turn](Step& step) {
    step.hideOnView("mcHint_18");
    turn(step);
  };
  // The dial's start is the controller's; its end takes the scroll and gives the coin piece.
  PuzzleClip& dial = spec.puzzles["puz76"] = {.view = "zoom76", .solved = solved(76), .hint = "mcHint_25"};
  dial.closeUpOnly = true;
  withReward(dial, 76);
}

// The glow of a piece on its way: the sliding tile's and the gliding piece's of board 62.
platform::GlowDef movingGlow() {
  return pz::glowOf(0x66CCFF, 1, 20, 2);
}

void addSkippables(engine::LevelSpec& spec) {
  for (auto [n, gate] : {std::pair{61, "zoom44"}, {62, "zoom71"}, {63, "zoom73"}, {64, "zoom78"}})
    spec.addSkippable(n - 60, zoom(n), puz(n), solved(n), gate, n - 60);
  // The direction boards move at once and count each move at once; the picked ball glows on both
  // (board 64's was unmarked, and a player looked for the pick in vain).
  const pz::BoardStyle direction{.seconds = 0, .selectGlow = pz::glowOf(0xFFFF00, 1, 10, 2)};
  spec.skippable(1).board = boardOf(pz::directionView, direction, directionBoard61, directionOptions());
  // The reward's and the ending's own delays follow the win.
  spec.skippable(1).winDelayMs = 200;
  spec.skippable(2).board = boardOf(pz::tokenView, tokenStyle62(), tokenBoard62, tokenOptions62());
  spec.skippable(3).board = boardOf(pz::slideView, {.moveGlow = movingGlow(), .settleMs = 100}, slideBoard63);
  spec.skippable(4).board = boardOf(pz::directionView, direction, directionBoard64, directionOptions());
}

}  // namespace

std::string sceneOf(const std::string& closeUp) {
  static const std::map<int, std::vector<int>> groups = {
      {3, {1, 2, 3, 4, 5, 6, 7, 8, 36}},
      {4, engine::numbers(9, 17)},
      {5, {18, 19, 20, 21, 22, 23, 24, 52, 60, 87}},
      {6, engine::numbers(25, 35)},
      {7, {37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
           61, 65, 66, 67, 68, 88, 89, 90, 91, 92, 93, 94, 95}},
      {8, {51, 53, 54, 55, 56, 57, 58, 59}},
      {9, {62, 63, 64, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86}},
  };
  return engine::sceneOf(groups, closeUp);
}

// ---------------------------------------------------------------- boards

pz::StepLayout directionBoard61() {
  // The level looks at the four goal cells only; with four pieces every other cell is then empty,
  // so the goal is one exact arrangement (which lets the solver search from both ends).
  return {pieces(25, 5, {{1, {1}}, {3, {3}}, {2, {5}}, {4, {9}}}),
          pieces(25, 5, {{1, {18}}, {2, {17}}, {3, {23}}, {4, {19}}}), pz::gridSteps(5, 5), 5};
}

pz::StepLayout directionBoard64() {
  // A ring of eighteen cells with two dead-end branches.
  return {pieces(27, 5, {{1, {1, 2, 8}}, {3, {4, 5, 9}}, {4, {21, 23, 24}}, {2, {22, 26, 27}}}),
          pieces(27, 5, {{2, {1, 2, 8}}, {4, {4, 5, 9}}, {1, {21, 23, 24}}, {3, {22, 26, 27}}}),
          {{0, 2, 8, 0},   {0, 3, 0, 1},   {0, 4, 0, 2},   {0, 5, 0, 3},   {0, 0, 9, 4},   {0, 7, 10, 0},
           {0, 0, 0, 6},   {1, 0, 13, 0},  {5, 0, 14, 0},  {6, 0, 16, 0},  {0, 12, 17, 0}, {0, 13, 0, 11},
           {8, 0, 18, 12}, {9, 15, 19, 0}, {0, 16, 0, 14}, {10, 0, 0, 15}, {11, 0, 20, 0}, {13, 0, 21, 0},
           {14, 0, 22, 0}, {17, 0, 0, 0},  {18, 0, 23, 0}, {19, 0, 27, 0}, {21, 24, 0, 0}, {0, 25, 0, 23},
           {0, 26, 0, 24}, {0, 27, 0, 25}, {22, 0, 0, 26}},
          5};
}

pz::DirectionBoard::Options directionOptions() {
  // A press on an empty cell keeps the piece picked before, and the picked piece stays lit through
  // its moves: the glow went out after the first, and a player took the ball for let go.
  return {.keepSelection = true, .glowPicked = true};
}

pz::DirectionBoard makeDirectionBoard(const pz::StepLayout& l) {
  return pz::DirectionBoard(l.start, l.goal, l.steps, l.emptyFrame, directionOptions());
}

pz::LinkedLayout tokenBoard62() {
  // Only the eight goal cells are tested; with eight pieces the other twelve are then empty.
  return {pieces(20, 3, {{2, {1, 2, 6, 7}}, {1, {14, 15, 19, 20}}}),
          pieces(20, 3, {{1, {1, 2, 6, 7}}, {2, {14, 15, 19, 20}}}), gridLinks(4, 5), 3};
}

pz::BoardStyle tokenStyle62() {
  // A pair tapped while a piece glides is played as it lands (locked, the board lost it), and the
  // gliding piece glows blue all that while, so that the board is seen to be moving.
  auto style = pz::quickTapsStyle();
  style.moveGlow = movingGlow();
  return style;
}

pz::TokenBoard::Options tokenOptions62() {
  // A move ends the selection; a press on another piece cancels it.
  return {.keepAfterMove = false, .highlightTrail = false};
}

pz::LinkedLayout slideBoard63() {
  return {{8, 4, 7, 6, 1, 2, 5, 9, 3}, {1, 2, 3, 4, 9, 5, 6, 7, 8}, gridLinks(3, 3), 9};
}

// ---------------------------------------------------------------- locks and panels

const std::vector<engine::arms::CloseUpLock>& lockRows() {
  // Wheels n1..; the hint shows once the clue is known, until the lock opens.
  static const std::vector<engine::arms::CloseUpLock> rows = {
      cluedLockAt("n", 4, {1, 4, 2, 3}, "inervar1", 2, {}),
      cluedLockAt("n", 10, {3, 2, 6, 1}, solved(1), 1, {}),
      cluedLockAt("n", 16, {5, 2, 5, 3}, solved(14), 3, {}),
      cluedLockAt("n", 19, {1, 2, 3}, solved(18), 7, {}),
      cluedLockAt("n", 21, {4, 5, 3, 2}, "inervar3", 9, {}),
      cluedLockAt("n", 27, {2, 3, 4, 1, 6}, solved(38), 11, {}),
      cluedLockAt("n", 29, {4, 2, 5, 1}, solved(41), 12, {}),
      cluedLockAt("n", 30, {6, 2, 4, 3}, solved(42), 13, {}),
      cluedLockAt("n", 35, {6, 8, 3, 4, 1, 5, 7, 2}, "inervar7", 17, {}),
      cluedLockAt("n", 45, {5, 6, 2, 1, 3, 4}, "num44_corrected", 10, {}),
      cluedLockAt("n", 74, {3, 2, 4}, solved(54), 23, {}),
      cluedLockAt("n", 75, {4, 1, 3, 2}, solved(55), 24, {}),
  };
  return rows;
}

const std::vector<engine::arms::CloseUpTaps>& tapRows() {
  static const std::vector<engine::arms::CloseUpTaps> rows = [] {
    std::vector<engine::arms::CloseUpTaps> r = {
        tapsAt(5, 4, "n1n4n2n3", solved(13), 10, 4, {}, {}, "n"),
        tapsAt(15, 16, "n1n6n7n14n3n10n11n4n12", solved(7), 10, 5, {}, {}, "n"),
        tapsAt(20, 5, "n4n5n1n2n3", "inervar4", 10, 8, {}, {}, "n"),
        tapsAt(37, 9, "n1n6n7", solved(26), 10, 42, {}, {}, "n"),
        tapsAt(51, 4, "n2n3n4n1", solved(69), 10, 20, {}, {}, "n"),
        tapsAt(57, 9, "n1n4n8", solved(77), 10, 21, {}, {}, "n"),
    };
    // The play after the solve belongs to the close-up: leaving within its 100 ms drops it (the
    // flag stands and the next arrival shows the solved panel), so input is never left locked.
    for (auto& t : r) {
      t.seq.solveDelayMs = 100;
      t.seq.disarmOnSolve = true;
      onCloseUp(t.seq, zoom(t.n));
    }
    // The lever panel keeps its pressed buttons lit; its solve only readies the lever.
    r[4].seq.keepLit = true;
    r[4].seq.playOnSolve = false;
    return r;
  }();
  return rows;
}

// ---------------------------------------------------------------- view rows

std::vector<engine::ViewRow> viewRows() {
  // An item lying on its close-up's object goes from the scene with the hot-spot once taken.
  auto pickedUp = [](int z) { return hideAll({puz(z), zoom(z)}, objTaken(z)); };
  // A close-up's hot-spot goes once what lay there is taken.
  auto gone = [](int z) { return hide(zoom(z), objTaken(z)); };
  engine::SceneHides hides;
  // main3's copy of the stones' board goes with its hot-spot once the five are in.
  hides[3] = {hideAll({"puz8", "zoom8"}, solved(8)),
              hide("zoom7", solved(15)),
              pickedUp(6),
              gone(5),
              pickedUp(3),
              pickedUp(2),
              hide("zoom1", solved(10))};
  hides[4] = {gone(15), hide("zoom14", solved(16)), hide("zoom13", solved(5)), pickedUp(11)};
  hides[5] = {hide("zoom24", solved(24)), hide("zoom23", solved(23)), gone(20), hide("zoom18", solved(19))};
  hides[6] = {pickedUp(33), hide("zoom26", solved(37)), hide("zoom35", "num35_corrected")};
  hides[7] = {pickedUp(50), pickedUp(39), gone(37), hide("zoom42", solved(30)), hide("zoom38", solved(27)),
              hide("zoom41", solved(29)),
              // The gate of puzzle 61 shows the lock's clue until that lock is open.
              hide("puz44.zoom44", solved(45))};
  hides[8] = {gone(51), hide("zoom55", solved(75)), hide("zoom54", solved(74)), pickedUp(59), gone(57),
              gone(53)};
  hides[9] = {hide("zoom77", solved(57)), gone(76), pickedUp(72), hide("zoom69", solved(51))};
  // The close-ups emptied at their end: the scene's hot-spot goes once their items are taken.
  for (int z : {4,  10, 12, 16, 19, 21, 22, 27, 28, 29, 30, 31, 32,
                34, 40, 43, 45, 46, 47, 48, 49, 56, 58, 70, 74, 75}) {
    std::vector<std::string> taken;
    for (int item : rewardsOf().at(z)) taken.push_back(rewardFlag(item));
    hides[std::stoi(sceneOf(zoom(z)).substr(4))].push_back(hide(zoom(z), engine::allOf(taken)));
  }
  std::vector<engine::ViewRow> rows = engine::sceneRows(12, hides);
  // Once the trap is passed main1 gives way to main2.
  rows[0].relays.push_back({solved(70), "main2"});

  // Close-ups that count as seen on every arrival (the clue views).
  engine::CloseUpTable t;
  t.zooms = engine::numbers(1, 95);
  t.back = sceneOf;
  for (int z : {7, 13, 14, 18, 26, 69, 77}) t.seen.push_back({z, solved(z)});
  // The lever panel's hint is its own (below).
  std::vector<engine::arms::CloseUpTaps> panels;
  for (const auto& p : tapRows())
    if (p.n != 51) panels.push_back(p);
  t.addMachines(lockRows(), panels);
  for (auto& r : engine::closeUpRows(t)) rows.push_back(std::move(r));
  // Items lying on their close-ups: the clip itself is the item.
  static const std::pair<int, int> lying[] = {{2, 1},   {3, 2},   {6, 4},   {11, 7}, {33, 23},
                                              {39, 26}, {50, 33}, {59, 40}, {72, 43}};
  for (auto [z, item] : lying)
    engine::rowOf(rows, zoom(z)).pickUps.push_back({puz(z), item, objTaken(z), ""});
  engine::rowOf(rows, "zoom51").hints.push_back({"mcHint_20", solved(69)});
  engine::rowOf(rows, "zoom76").hints.push_back({"mcHint_25", "inervar6&!" + solved(76)});
  // Item views: iner1 is the bracelet's clue by its sight; the others open by a press.
  for (auto& r : engine::itemRows(13, {{1, "inervar1"}})) rows.push_back(std::move(r));
  return rows;
}

// ---------------------------------------------------------------- the description

engine::LevelSpec levelSpec() {
  // The instructions lead into the intro story, which leads into play.
  engine::LevelSpec spec{
      .options = {.level = LEVEL, .slotCount = SLOT_COUNT, .instBackTarget = "stpromo"},
      .strip = {.captions = strInventoryObject()},
      .drops = dropRules(),
      .sockets = socketTargets(),
      // The chest and the iceberg go once what lay inside them is taken.
      .reconsume = {{"obj_taken2i", 12}, {"obj_taken5i", 36}},
      .reconsumeOnClose = true,
      .views = viewRows(),
      .rewardKey = rewardFlag,
      .movePuzzle = 1,
      .timedPuzzle = 3,
      .traps = {tarvTrap("main1", "mount_trap", {"drowntxt", "Rlife", "tarv"}, solved(70))},
      .locksTestWithoutButton = false};
  spec.examine = {{8, "iner1", "main3"},  {12, "iner2", "main5"}, {51, "iner3", "main5"},
                  {11, "iner4", "main5"}, {36, "iner5", "main8"}, {37, "iner6", "main8"},
                  {53, "iner7", "main7"}};
  auto& row = spec.challenge.emplace(engine::challengeRow(LEVEL).value());
  row.timedSolved = solved(63);
  row.moveSolved = solved(61);
  // The rooms are named in the order a player meets them: the climb leads into main3, and main2,
  // an empty hall reached only back from it, read "Room 2" after a climb that went on to Room 3.
  spec.art["rooms"] = {{1, 3, 2, 4, 5, 6, 7, 8, 9}};
  addClips(spec);
  addSteppedClips(spec);
  addDoors(spec);
  addSkippables(spec);
  // The intro: no skip, the voice in English from frame 25, never a resume point.
  tellStories(spec, introStory("pr14start", {{{16}, {"dia1"}}, {{25}, {}, true}}),
              endingStory({{{101}, {"dia2"}}}));
  return spec;
}

}  // namespace levels::level14
