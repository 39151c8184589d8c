#include "levels/level01/level01_data.h"

#include <cstdlib>
#include <map>

#include "engine/agamecontainer.h"
#include "engine/arms/machine_rows.h"
#include "engine/arms/press_stage.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/token_board.h"
#include "levels/level_kit.h"

namespace levels::level01 {

using engine::arms::puzzleClip;

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<engine::CaptionGroup> groups = {
      {{1, 2, 3, 4, 43, 45}, "Coin"},
      {{5, 7, 10, 12, 14, 15, 24}, "CluePaper"},
      {{6, 17, 18, 19, 25, 28, 29, 30, 31, 32, 33, 34, 44}, "Symbol"},
      {{8, 9, 36, 37, 38, 39, 40, 41, 46}, "Diamond"},
      {{11, 13}, "Wheel"},
      {{16}, "Belt"},
      {{20, 21, 26}, "Ball"},
      {{22, 23, 27}, "Bell"},
      {{35, 42}, "Key"},
  };
  static const auto captions = engine::captionsByGroup(ITEM_COUNT, groups);
  return captions;
}

std::vector<engine::DropRule> dropRules() {
  auto rule = [](const char* view, int item, const char* flag, const char* target, int wait = 1,
                 int from = 2) {
    return engine::dropRule(view, {item}, flag, target, atFrame(wait), atFrame(from));
  };
  return {
      rule("zoom10", 6, "i1_hit", "puz10"),   rule("zoom45", 28, "i25_hit", "puz45"),
      rule("zoom46", 29, "i26_hit", "puz46"), rule("zoom47", 30, "i27_hit", "puz47"),
      rule("zoom48", 31, "i28_hit", "puz48"), rule("zoom22", 16, "i2_hit", "puz22", 3, 4),
      rule("zoom39", 25, "i3_hit", "puz39"),  rule("zoom52", 34, "i4_hit", "puz52"),
      rule("zoom53", 35, "i5_hit", "puz53"),  rule("zoom56", 42, "i6_hit", "puz57"),
      rule("zoom60", 44, "i7_hit", "puz60"),  rule("zoom62", 46, "i8_hit", "puz62"),
  };
}

std::vector<engine::SocketTarget> socketTargets() {
  // Sockets q1.. filled by the items in order, each setting <flag><k>; the scenes' copies of a
  // target stand under its own name and show its filled sockets too.
  auto target = [](std::string view, std::string clip, std::vector<int> items, std::string flag,
                   std::string solved) {
    return engine::SocketTarget{.view = std::move(view),
                                .target = std::move(clip),
                                .sockets = engine::numberedSockets(items, flag),
                                .copiesByName = true,
                                .solvedFlag = std::move(solved)};
  };
  auto t22 = target("zoom22", "puz22", {11, 13}, "ss_hit", "puzzlesolved22");
  t22.waitAt = atLabel("a1");
  t22.playFrom = atLabel("a1");
  return {
      target("zoom5", "puz5", {1, 2, 3, 4}, "st_hit", "puzzlesolved5"),
      t22,
      target("zoom29", "puz29", {17, 18, 19}, "sr_hit", "puzzlesolved29"),
      target("zoom36", "puz36", {22, 23, 27}, "su_hit", "puzzlesolved36"),
      target("zoom38", "puz38", {20, 21, 26}, "sv_hit", "puzzlesolved38"),
      target("zoom49", "puz49", {32, 33}, "sw_hit", "puzzlesolved49"),
      target("zoom54", "puz54", {36, 37, 38, 39, 40, 41}, "sx_hit", "puzzlesolved54"),
      target("zoom59", "puz59", {43, 45}, "sm_hit", "puzzlesolved59"),
      target("zoom40", "puz40", {8, 9}, "sk_hit", "puzzlesolved40"),
  };
}

std::vector<engine::ExamineItem> examineItems() {
  return {{5, "iner1", ""},  {7, "iner2", ""},  {10, "iner3", ""}, {12, "iner3", ""},
          {14, "iner3", ""}, {15, "iner3", ""}, {24, "iner4", ""}};
}

// The items main7 gives up, each with the close-up that gives it, in the order of the room's
// tally: the k-th taken clears ring zk, drawn round its picture, and puts out fire firk under it.
const std::vector<std::pair<std::string, std::string>>& tally7() {
  static const std::vector<std::pair<std::string, std::string>> rows = {
      {"zoom43", "obj_taken28"}, {"zoom44", "obj_taken29"}, {"zoom45", "obj_taken30"},
      {"zoom46", "obj_taken31"}, {"zoom47", "obj_taken32"}, {"zoom48", "obj_taken33"}};
  return rows;
}

namespace {
std::vector<engine::SceneHide> tallyHides() {
  std::vector<engine::SceneHide> out = {engine::hide("zoom69", "puzzlesolved73")};
  for (size_t k = 0; k < tally7().size(); ++k)
    out.push_back(engine::hideAll({tally7()[k].first, n("z", int(k) + 1)}, tally7()[k].second));
  return out;
}
}  // namespace

std::vector<engine::ViewRow> sceneRows() {
  static const engine::SceneHides hides = {
      {1,
       {hideAll({"zoom1", "obj1"}, "obj_taken1"), hideAll({"zoom2", "obj2"}, "obj_taken2"),
        hideAll({"zoom3", "obj3"}, "obj_taken3"), hide("zoom65", "obj_taken4"),
        hide("zoom5", "puzzlesolved6"), hide("zoom6", "obj_taken5"),
        // The ways on appear once the doors that first lead on (zoom7, zoom10) are open.
        hide("main2", "!i38_hit")}},
      {2,
       {hide("zoom66", "puzzlesolved81"), hideAll({"zoom9", "obj6"}, "obj_taken6"),
        hide("main3", "!i37_hit")}},
      {3,
       {hide("zoom68", "obj_taken7&obj_taken8"), hide("zoom12", "obj_taken12"),
        hideAll({"zoom13", "zoom14"}, "i22_hit"), hide("zoom15", "puzzlesolved23"),
        hideAll({"zoom16", "obj10"}, "obj_taken10"), hideAll({"zoom18", "obj9"}, "obj_taken9"),
        hide("zoom67", "obj_taken11")}},
      {4,
       {hide("zoom19", "obj_taken12"), hideAll({"zoom20", "zoom21"}, "i22_hit"),
        hide("zoom22", "obj_taken14"), hide("zoom23", "obj_taken15"),
        hideAll({"zoom24", "obj16"}, "obj_taken16"), hideAll({"zoom25", "obj13"}, "obj_taken13")}},
      {5,
       {hideAll({"mn5", "zoom29"}, "liver1"), hideAll({"zoom26", "obj17"}, "obj_taken17"),
        hideAll({"zoom27", "obj18"}, "obj_taken18"), hideAll({"zoom28", "obj19"}, "obj_taken19")}},
      {6,
       {hideAll({"zoom31", "obj20"}, "obj_taken20"), hideAll({"zoom37", "obj25"}, "obj_taken25"),
        hideAll({"zoom32", "obj21"}, "obj_taken21"), hide("zoom33", "obj_taken22"),
        hideAll({"zoom63", "zoom30"}, "puzzlesolved35"), hide("zoom35", "obj_taken23"),
        hide("zoom36", "obj_taken24"), hide("zoom38", "obj_taken27"), hide("zoom39", "obj_taken26")}},
      {7, tallyHides()},
      {8,
       {hide("zoom50", "puzzlesolved51"), hide("zoom51", "obj_taken34"), hide("zoom52", "obj_taken35"),
        hide("zoom53", engine::allOf(range("obj_taken", 36, 41))), hide("zoom54", "puzzlesolved55"),
        hide("zoom55", "obj_taken42")}},
      {9,
       {hideAll({"zoom57", "obj43"}, "obj_taken43"), hideAll({"zoom58", "obj44"}, "obj_taken44"),
        hide("zoom59", "obj_taken46"), hide("zoom60", "puzzlesolved61"), hide("zoom61", "obj_taken45")}}};
  return engine::sceneRows(9, hides);
}

std::string backFrameOf(const std::string& zoom) {
  if (zoom.rfind("zoom", 0) != 0) return "";
  int k = std::atoi(zoom.c_str() + 4);
  struct Span {
    int from, to;
    const char* scene;
  };
  // Close-ups whose scene breaks the numbering come first.
  static const Span spans[] = {{40, 40, "main3"}, {63, 63, "main6"}, {64, 64, "main5"}, {65, 65, "main1"},
                               {66, 66, "main2"}, {67, 68, "main3"}, {69, 69, "main7"}, {1, 7, "main1"},
                               {8, 10, "main2"},  {11, 18, "main3"}, {19, 25, "main4"}, {26, 29, "main5"},
                               {30, 41, "main6"}, {42, 49, "main7"}, {50, 56, "main8"}, {57, 62, "main9"}};
  for (const auto& s : spans)
    if (k >= s.from && k <= s.to) return s.scene;
  return "";
}

engine::puzzles::LinkedLayout pieceBoard65() {
  return {{4, 2, 6, 7, 7, 7, 7, 7, 7, 7, 5, 1, 3},
          {6, 5, 4, 7, 7, 7, 7, 7, 7, 7, 2, 3, 1},
          {{4},
           {4, 5},
           {5},
           {1, 2, 6, 7},
           {2, 3, 7, 8},
           {4, 9},
           {4, 5, 9, 10},
           {5, 10},
           {6, 7, 11, 12},
           {7, 8, 12, 13},
           {9},
           {9, 10},
           {10}},
          7};
}

engine::puzzles::Frames cyclingStart66() {
  return {2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 3, 2, 1, 2, 3, 1, 2, 3, 3, 1, 2, 1, 2};
}

engine::puzzles::GroupLayout blockBoard67() {
  return {{3, 6, 5, 7, 2, 1, 9, 4, 8, 12, 10, 11},
          {1, 2, 3, 4, 6, 5, 7, 8, 9, 12, 11, 10},
          {{1, 2, 8, 7},
           {2, 3, 9, 8},
           {3, 4, 10, 9},
           {4, 5, 11, 10},
           {5, 6, 12, 11},
           {6, 1, 7, 12},
           {7, 8, 9, 10, 11, 12}}};
}

engine::puzzles::LinkedLayout slideBoard68() {
  return {{3, 5, 2, 4, 1}, {2, 1, 4, 3, 5}, {{2, 3}, {1, 3, 4}, {1, 2, 5}, {2, 5}, {3, 4}}, 5};
}

engine::puzzles::LinkedLayout slideBoard69() {
  return {{1, 2, 6, 4, 5, 3}, {3, 5, 1, 4, 2, 6}, {{2, 3}, {1, 3, 4}, {1, 2, 5}, {2, 6}, {3, 6}, {4, 5}}, 6};
}

SpikeGrid spikeGrid() {
  // Arrows 1 to 4 are directions 0 to 3 of the step table.
  return {{2, 1, 1, 1, 1, 1, 1, 1, 1},
          {1, 1, 1, 1, 1, 1, 1, 1, 2},
          {1, 1, 1, 1, 1, 1, 1, 1, 2},
          {{0, 3, 0, 2},
           {4, 3, 0, 0},
           {4, 0, 0, 2},
           {0, 6, 0, 5},
           {7, 6, 0, 0},
           {7, 0, 0, 5},
           {0, 9, 0, 8},
           {0, 9, 0, 0},
           {0, 0, 8, 7}},
          1,
          1,
          9};
}

engine::puzzles::BoardStyle spikeStyle() {
  engine::puzzles::BoardStyle s;
  s.seconds = 0;
  s.event = "press";
  s.cellsArmed = false;     // the man is steered by the arrows alone
  s.disarmOnSolve = false;  // the far cell is not the end: the spikes decide when he is through
  return s;
}

SteppingStones steppingStones() {
  engine::puzzles::Walker::Options o;
  o.missReturns = true;
  return {7, {{2, 3}, {1, 4}, {4, 5}, {3, 6}, {6, 7}, {5, 7}, {1}}, {1}, 7, o};
}

engine::puzzles::BoardStyle stoneStyle() {
  engine::puzzles::BoardStyle s;
  s.cells = "n";
  s.seconds = 0;
  s.disarmOnSolve = false;  // the last blade's swing decides when he is across
  return s;
}

namespace {

// The code locks (each also on its scene under the same name) and the press-in-order panels; a
// hint shows once its clue is known.
std::vector<engine::arms::CloseUpLock> codeLocks() {
  auto row = [](int k, std::vector<int> answer, std::string clue, int reward, int h) {
    auto lock = engine::arms::codeLock(solved(k), std::move(answer), clue);
    return engine::arms::CloseUpLock{k, std::move(lock), {reward}, hint(h), clue};
  };
  return {
      row(23, {3, 2, 3, 4}, "i22_hit", 15, 36),
      row(33, {4, 3, 2}, "", 22, 9),
      row(35, {3, 4, 2, 5}, "i24_hit", 23, 16),
      row(51, {6, 3, 5, 4}, "puzzlesolved50", 34, 21),
      row(55, {3, 5, 4, 6, 1, 2}, "puzzlesolved54", 42, 25),
      row(61, {3, 6, 5}, "i7_hit", 45, 29),
  };
}

std::vector<engine::arms::CloseUpTaps> tapSequences() {
  auto row = [](int k, int buttons, std::string answer, std::string clue, std::string solved, int buttonDelay,
                int solveDelay, std::string hint) {
    auto seq = engine::arms::tapPanel(buttons, answer, clue, solved);
    seq.buttonDelayMs = buttonDelay;
    seq.solveDelayMs = solveDelay;
    return engine::arms::CloseUpTaps{k, std::move(seq), {}, std::move(hint), clue};
  };
  return {
      row(6, 12, "q2q4q7q9q12", "puzzlesolved5", "puzzlesolved6", 200, 200, "mcHint_02"),
      row(7, 4, "q4q1q3q2", "i11_hit", "puzzlesolved7", 50, 100, "mcHint_03"),
      row(40, 2, "q1q2q1q1q2q2q1", "i12_hit", "i15_hit", 200, 200, "mcHint_13"),
      row(41, 8, "q3q4q7q5q6", "i14_hit", "puzzlesolved41", 200, 200, "mcHint_14"),
  };
}

// The entry rows of every scene, close-up and item view: the scene rows' hides, and on the
// close-ups their loose items, visit flags, hint buttons shown once their clue is known and the
// lock buttons and progress clips that show their puzzle's state.
std::vector<engine::ViewRow> viewRows() {
  std::map<std::string, engine::ViewRow> rows;
  auto row = [&rows](const std::string& label) -> engine::ViewRow& {
    engine::ViewRow& r = rows[label];
    if (r.label.empty()) r = {.label = label, .kind = engine::viewKindOf(label), .back = backFrameOf(label)};
    return r;
  };
  auto zoom = [&row](int k) -> engine::ViewRow& { return row(levels::zoom(k)); };
  for (int k = 1; k <= 10; ++k) row(n("main", k));
  for (int k = 1; k <= 9; ++k) row(n("iner", k));
  for (auto& scene : sceneRows()) row(scene.label).hideWhen = std::move(scene.hideWhen);

  // The close-ups: loose items lying there, clue views seen, hint buttons shown only once their
  // clue is known, and the lock buttons and progress clips that show their puzzle's state.
  engine::CloseUpTable t;
  for (int k = 1; k <= 69; ++k) t.zooms.push_back(k);
  t.back = backFrameOf;
  t.lying = {{1, 1},   {2, 2},   {3, 3},   {9, 6},   {16, 10}, {18, 9},  {24, 16}, {25, 13},
             {26, 17}, {27, 18}, {28, 19}, {31, 20}, {32, 21}, {37, 25}, {57, 43}, {58, 44}};
  t.taken = objTaken;
  for (int k : {12, 13, 14, 20, 21, 30, 50}) t.seen.push_back({k, solved(k)});
  // Hint buttons shown only once their clue is known, and the lock buttons and progress clips that
  // show their puzzle's state: those of the locks and panels, of the dials of zoom15 and zoom19 and
  // of zoom63.
  using Machine = engine::CloseUpMachine;
  t.machines = {{15, Machine::Kind::Plain, "", "mcHint_05", "i21_hit"},
                {19, Machine::Kind::Lock, "i20_hit", "mcHint_06", "puzzlesolved12"},
                {63, Machine::Kind::Plain, "", "mcHint_17", "puzzlesolved30"}};
  // zoom33's lock has no clue: its hint button never shows.
  for (const auto& l : codeLocks())
    t.machines.push_back(
        {l.n, Machine::Kind::Lock, l.lock.vstr, l.hintWhen.empty() ? "" : l.hint, l.hintWhen});
  t.addMachines({}, tapSequences());
  for (auto& r : engine::closeUpRows(t)) rows[r.label] = std::move(r);
  // The four stones together give the order of zoom15, the two halves of the zoom35 clue join once
  // both are seen.
  for (int k : {13, 14, 20, 21})
    zoom(k).sets.push_back({"i21_hit", "puzzlesolved13&puzzlesolved14&puzzlesolved20&puzzlesolved21"});
  zoom(30).sets.push_back({"i24_hit", "i23_hit"});

  // The pieces of main7 stand as their drops left them; each play ends with input back on.
  for (size_t f = 0; f < tally7().size(); ++f)
    row("main7").states.push_back({n("fir", int(f) + 1), tally7()[f].second});
  // main2's clue card starts on its first page and goes, with the cover of the way on, once the
  // spikes are passed; mx2 stands until item 6 is taken.
  row("main2").hideWhen.insert(row("main2").hideWhen.end(),
                               {{"ghint", "i29_hit"}, {"mas1", "i29_hit"}, {"mx2", "obj_taken6"},
                                {"spikewords", "i29_hit"}});
  row("main2").frames.push_back({"ghint", "", atFrame(1)});
  // Once the switch of zoom8 is thrown, the spikes stand on their second frame.
  for (int k = 1; k <= 6; ++k) row("main2").frames.push_back({n("i", k), "puzzlesolved81", atFrame(2), {}});
  // The torn note of iner3 shows the pieces found; all four make its clue.
  const int pieces[] = {15, 12, 14, 10};
  std::vector<std::string> taken;
  for (int q = 1; q <= 4; ++q) {
    taken.push_back(objTaken(pieces[q - 1]));
    row("iner3").showWhen.push_back({n("q", q), taken.back()});
  }
  row("iner3").sets.push_back({"i13_hit", engine::allOf(taken)});
  // Asleep until then, the board of zoom68 shows the note's outline with each piece held in its
  // place, so that a player sees what it waits for.
  row("zoom68").hideWhen.push_back({"notes", "i13_hit"});
  // Its sign says what wakes it while it sleeps (the engine shows `puz68_unarmed` as long), its
  // rule how its tiles move once awake.
  row("zoom68").hideWhen.push_back({"rule", "!i13_hit"});
  for (int q = 1; q <= 4; ++q)
    row("zoom68").frames.push_back({n("notes.p", q), taken[q - 1], atFrame(2), atFrame(1)});

  std::vector<engine::ViewRow> out;
  for (auto& [label, r] : rows) out.push_back(std::move(r));
  return out;
}

// The four dials of zoom19 (all on 5), opened by the view's lock1 once zoom12 was seen.
engine::arms::CodeLock dialLock19() {
  return {.num = 4,
          .vstr = "i20_hit",
          .ansarr = {5, 5, 5, 5},
          .curLabel = "",
          .Curname = "c",
          .Soundname = "",
          .Llockname = "lock1",
          .dials = "b",
          .turnWhen = "puzzlesolved12"};
}

// The doors of main5 (its handle opens it onto main6) and main9 (opened by the last drop, it
// leads into the ending).
std::vector<engine::arms::ExitDoor> exitDoors() {
  engine::arms::ExitDoor md1{
      .view = "main5", .clip = "md1", .flag = "i39_hit", .tap = "mdh1", .open = atLabel("a2")};
  md1.openJumps = true;
  md1.to = "main6";
  engine::arms::ExitDoor mz9{
      .view = "main9", .clip = "mz9", .flag = "i8_hit", .tapped = false, .to = "main10"};
  mz9.delayMs = 200;
  mz9.recheck = false;
  mz9.leave = true;
  mz9.silence = true;
  return {md1, mz9};
}

// How each board puzzle (65 to 69) shows its moves.
engine::puzzles::BoardStyle boardStyle(int puzzle) {
  engine::puzzles::BoardStyle s;
  switch (puzzle) {
    case 65:  // instant steps; the picked piece and the cells it passed glow; clickable while won
      s.seconds = 0;
      // Bright enough to read on the dark hollows: a player must see what a tap picked up.
      s.selectGlow = engine::puzzles::glowOf(0xFFE08A, 1, 14, 3);
      s.disarmOnSolve = false;
      break;
    case 66:
      s.seconds = 0;
      break;
    case 68:
    case 69:  // the sliding tile glows; the move count and win test follow 100 ms after a slide
      s.moveGlow = engine::puzzles::glowOf(0x66CCFF, 1, 20, 2);
      s.settleMs = 100;
      break;
    default:  // 67: half-second turns, the win test at once
      // A turn tapped while the last still plays is kept for its end: dropped, it left the board
      // a turn short with nothing to say so.
      engine::puzzles::keepTapsWhileMoving(s);
      break;
  }
  return s;
}

void addClips(engine::LevelSpec& spec) {
  auto& puzzles = spec.puzzles;
  using engine::arms::PuzzleClip;
  auto add = [&puzzles](const std::string& clip, PuzzleClip p) -> PuzzleClip& {
    return puzzles[clip] = std::move(p);
  };
  // The common row: a clip on its close-up with its solved flag, hint button and rewards.
  auto row = [&add](const std::string& clip, const char* view, const char* solved, const char* hint,
                    std::vector<int> rewards = {}) -> PuzzleClip& {
    return add(clip, puzzleClip(view, solved, hint, std::move(rewards)));
  };
  auto gate = [&spec](const std::string& clip, GateZoom g) -> GateZoom& {
    return spec.gates[clip] = std::move(g);
  };

  // Gates of the skippable puzzles. The second one's reward halts at its switch: a press on hit1
  // throws it and the clip goes on at once.
  gate("puz4",
       {.view = "zoom4", .puzzle = "zoom65", .solved = "puzzlesolved70", .gate = "p_mc", .rewards = {4}});
  GateZoom& g8 =
      gate("puz8", {.view = "zoom8", .puzzle = "zoom66", .solved = "puzzlesolved71", .gate = "p2_mc"});
  g8.finish.to = "main2";
  g8.steps["a2"] = engine::arms::pressStage(
      {.flag = "puzzlesolved81", .button = "hit1", .done = "a3", .event = "press", .pressGoesToDone = true});
  GateZoom& g11 = gate(
      "puz11",
      {.view = "zoom11", .puzzle = "zoom68", .solved = "puzzlesolved74", .gate = "p4_mc", .rewards = {7, 8}});
  g11.opened = "";
  g11.finish.useUp = {10, 12, 14, 15};
  gate("puz17", {.view = "zoom17",
                 .puzzle = "zoom67",
                 .solved = "puzzlesolved72",
                 .gate = "p3_mc",
                 .flagAt = engine::arms::GateFlagAt::RewardEnd,
                 .rewards = {11}});
  gate("puz42", {.view = "zoom42", .puzzle = "zoom69", .solved = "puzzlesolved73", .gate = "p5_mc"});
  // Room 3's gates stand shut up close until their boards, objects of the same room, are solved:
  // sent on to the board at a tap, a gate read as the board's own and the board's recess as a second
  // way in. The art words each, naming its board by the sign it bears; the level's code shows the
  // words while the board is unsolved.
  spec.art["shutGates"].resize(1);
  for (const char* clip : {"puz11", "puz17"}) {
    spec.gates.at(clip).redirect = engine::arms::GateRedirect::Never;
    spec.art["shutGates"][0].push_back(std::atoi(clip + 3));
  }

  // Socket targets: sockets are shown by the drop tables; the last frame hands out the reward.
  row("puz5", "zoom5", "puzzlesolved5", "mcHint_01");
  row("puz36", "zoom36", "puzzlesolved36", "mcHint_10", {24});
  row("puz38", "zoom38", "puzzlesolved38", "mcHint_11", {27});
  row("puz49", "zoom49", "puzzlesolved49", "mcHint_20").finish = {.sets = "i35_hit", .to = "main8"};
  row("puz54", "zoom54", "puzzlesolved54", "mcHint_24");
  row("puz59", "zoom59", "puzzlesolved59", "mcHint_27", {46});

  // Drop targets. The doors of zoom7 and zoom10 lead on once, from whichever copy ends first.
  row("puz10", "zoom10", "i1_hit", "mcHint_04").finish = {.sets = "i37_hit", .to = "main3", .once = true};
  row("puz39", "zoom39", "i3_hit", "mcHint_12", {26});
  row("puz45", "zoom45", "i25_hit", "mcHint_19", {30});
  row("puz46", "zoom46", "i26_hit", "", {31});
  row("puz47", "zoom47", "i27_hit", "", {32});
  row("puz48", "zoom48", "i28_hit", "", {33});
  row("puz52", "zoom52", "i4_hit", "mcHint_22", {35});
  row("puz53", "zoom53", "i5_hit", "mcHint_23", {36, 37, 38, 39, 40, 41});
  row("puz57", "zoom56", "i6_hit", "mcHint_26").finish = {.sets = "i34_hit", .to = "main9"};
  row("puz60", "zoom60", "i7_hit", "mcHint_28");
  row("puz62", "zoom62", "i8_hit", "mcHint_30").finish = {.sets = "i33_hit", .to = "main9"};
  row("puz43", "zoom43", "", "", {28}).start = [](engine::arms::PuzzleStep& step) {
    step.clip.goTo(step.clip.totalFrames());
  };
  row("puz44", "zoom44", "puzzlesolved73", "", {29});

  // Code locks (on a scene copy without their lock button) and the dials of zoom19.
  for (const auto& l : codeLocks()) add(puz(l.n), engine::arms::machineClip(l));
  row("puz19", "zoom19", "i20_hit", "mcHint_06", {12}).lock = dialLock19();

  // Tap sequences; zoom40's is the second stage of a stepped clip.
  engine::arms::ClipStage stage40{
      .label = "a2", .passWhen = "i15_hit", .passTo = "a3", .showHint = "mcHint_13", .showWhen = "i12_hit"};
  for (const auto& t : tapSequences()) {
    if (t.n == 40) {
      stage40.taps = t.seq;
    } else {
      add(puz(t.n), engine::arms::machineClip(t)).releaseAtStart = true;
    }
  }
  puzzles["puz6"].rewards = {5};
  puzzles["puz7"].finish = {.useUp = {5}, .sets = "i38_hit", .to = "main2", .once = true};
  puzzles["puz41"].finish = {.useUp = {24}, .sets = "i36_hit", .to = "main7"};

  // Stepped clips: the gear plate of zoom22 (two wheels, the belt, a press), the lever of zoom29
  // and the two-button panel of zoom40 behind its two diamonds.
  add("puz22", {.view = "zoom22",
                .hint = "mcHint_07",
                .rewards = {14},
                .stages = {{.label = "a2", .passWhen = "i2_hit", .passTo = "a3"},
                           {.label = "a3",
                            .passWhen = "puzzlesolved58",
                            .passTo = "a4",
                            .keepLock = true,
                            .clickKey = "puzzlesolved58"}},
                .resumeWhen = "puzzlesolved22",
                .resumeAt = "a2"});
  add("puz29", {.view = "zoom29",
                .finish = {.to = "main5"},
                .stages = {{.label = "a2",
                            .passWhen = "liver1",
                            .passTo = "a3",
                            .clickKey = "liver1",
                            .hideHint = "mcHint_08"}},
                .resumeWhen = "puzzlesolved29",
                .resumeAt = "a2"});
  add("puz40", {.view = "zoom40",
                .hint = "mcHint_13",
                .finish = {.useUp = {7}, .sets = "i16_hit", .to = "main5"},
                .stages = {stage40},
                .resumeWhen = "puzzlesolved40",
                .resumeAt = "a2"});

  // The dial panels of zoom15 and zoom63 (their buttons are the level's code).
  // Its buttons turn the disc only once the four split digits are all seen.
  row("puz15", "zoom15", "i22_hit", "mcHint_05").armedBy = "i21_hit";
  row("puz63", "zoom63", "", "");

  // Item views' clue papers.
  for (auto [clip, flag] : {std::pair{"in1", "i11_hit"}, {"in2", "i12_hit"}, {"in4", "i14_hit"}})
    row(clip, "", flag, "").clickOpen = flag;
}

void addSkippables(engine::LevelSpec& spec) {
  namespace pz = engine::puzzles;
  using engine::LevelApi;
  spec.addSkippable(2, "zoom65", "puz65", "puzzlesolved70", "zoom4", 1).board = [](LevelApi& api) {
    return pz::rig(api, pz::tokenView, boardStyle(65), pieceBoard65());
  };
  auto& p66 = spec.addSkippable(1, "zoom66", "puz66", "puzzlesolved71", "zoom8", 2);
  p66.clueToggle = true;
  p66.hideControlsOnConfirm = true;
  p66.board = [](LevelApi& api) {
    return pz::rig(api, pz::cycleView, boardStyle(66), cyclingStart66(), pz::Frames(28, 1),
                   std::vector<int>(28, CYCLING_FRAMES66));
  };
  auto& p67 = spec.addSkippable(3, "zoom67", "puz67", "puzzlesolved72", "zoom17", 3);
  p67.clueToggle = true;
  p67.board = [](LevelApi& api) { return pz::rig(api, pz::turnView, boardStyle(67), blockBoard67()); };
  spec.timedPuzzle = 3;
  // The move challenge's count and win on board 68 are the level's code.
  auto& p68 = spec.addSkippable(4, "zoom68", "puz68", "puzzlesolved74", "zoom11", 4);
  p68.clueToggle = true;
  // zoom68's clue toggle is never hidden: asleep before its clue it stays in view, inert.
  p68.toggleHiddenWhenSolved = false;
  p68.toggleShownWhileDormant = true;
  p68.hintButton = "mcHint_34";
  p68.dormantUntil = "i13_hit";
  p68.dormantLayout = slideBoard68().start;
  p68.hideControlsOnConfirm = true;
  p68.board = [](LevelApi& api) { return pz::rig(api, pz::slideView, boardStyle(68), slideBoard68()); };
  auto& p69 = spec.addSkippable(5, "zoom69", "puz69", "puzzlesolved73", "main7", 5);
  p69.arrival = engine::arms::SolvedArrival::ShowLastFrame;
  p69.board = [](LevelApi& api) { return pz::rig(api, pz::slideView, boardStyle(69), slideBoard69()); };
  p69.winDelayMs = 200;
}

}  // namespace

engine::LevelSpec levelSpec() {
  engine::LevelSpec spec{
      .options = {.level = LEVEL, .slotCount = SLOT_COUNT, .wipeOnTitleWithoutSave = true}};
  spec.strip.captions = strInventoryObject();
  spec.strip.flyMid = {400, 300};
  spec.drops = dropRules();
  spec.sockets = socketTargets();
  spec.examine = examineItems();
  spec.nav.challengeViews = {"zoom67", "zoom68"};
  spec.nav.lastScene = 10;
  spec.challenge = engine::challengeRow(LEVEL);
  spec.doors = exitDoors();
  spec.views = viewRows();
  addClips(spec);
  addSkippables(spec);

  // The slabs each arrow of main2 leads to, which the art writes under every slab.
  for (const auto& to : spikeGrid().steps)
    spec.art["spikeSteps"].push_back(std::vector<double>(to.begin(), to.end()));
  // The stones each stone of main5 leads to, which the art writes under every stone: the way
  // across is not simply the next stone along.
  for (const auto& to : steppingStones().links)
    spec.art["stoneLinks"].push_back(std::vector<double>(to.begin(), to.end()));
  // The spike grid of main2 and the stepping stones of main5 (their passes are the level's code).
  spec.traps.push_back({.view = "main2", .passed = "i29_hit"});
  spec.traps.push_back({.view = "main5",
                        .lives = "trapcount1",
                        .failures = "gtrapcount2",
                        .panel = "txt2",
                        .tryButton = "txt3",
                        .translated = {"Rlife", "txt3", "trapouttxt"},
                        .passed = "i40_hit"});
  // The clue card of main2 shows its text on its second page.
  spec.languageRows = {{"main2", {"ghint.clu", "ghint", 2}}};

  // The ending story, in pr1 with its skip promoskip, leads to "cong".
  engine::StoryRow ending{.label = "main10"};
  ending.story.seen = "i32_hit";
  ending.story.voiceClip = "promo_sound.mc";
  ending.story.cues = {{{2}, {"dia1"}}};
  spec.stories.push_back(ending);
  return spec;
}

}  // namespace levels::level01
