#include "levels/level02/level02_data.h"

#include <cstdlib>

#include "engine/agamecontainer.h"
#include "engine/arms/machine_rows.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level_kit.h"

namespace levels::level02 {

engine::ChallengeRow challengeRowOfLevel() {
  engine::ChallengeRow r;
  r.level = LEVEL;
  r.timedView = "zoom10";
  r.seconds = 120;
  r.moveView = "zoom9";
  r.moves = 12;
  r.offerDelayMs = 2000;
  r.timedGate = "main2";
  r.moveGate = "main2";
  r.timedSolved = "puzzlesolved10";
  r.moveSolved = "puzzlesolved9";
  r.moveVideo = "mcVideo_02";
  // A won challenge whose puzzle was then skipped before the coins flew stays on its close-up.
  r.gateNeedsSolved = true;
  return r;
}

const std::vector<std::string>& strInventoryObject() {
  static const std::vector<std::string> captions = {
      "",         "SealPiece", "SealPiece", "SealPiece", "CluePaper",
      "OilFlask", "Gear",      "Note",      "Crank",     "SealPiece",
  };
  return captions;
}

std::vector<engine::DropRule> dropRules() {
  // The flask frees the rusted lever of the hall, which drops the gear.
  auto oil = engine::dropRule("zoom3", {OIL_FLASK}, "i5_hit", "puz3", atFrame(1), atFrame(2));
  oil.lockInput = true;

  // The winch of the vault takes the gear first, then the crank winds it up.
  auto gear = engine::dropRule("zoom6", {GEAR}, "i6_hit", "puz6", atFrame(1), atLabel("geared"));
  gear.jump = true;

  // The crank stands on the gear; the controller turns it through the wind from there.
  auto crank = engine::dropRule("zoom6", {CRANK}, "i8_hit", "puz6", atLabel("geared"), atLabel("wind"));
  crank.jump = true;
  crank.lockInput = true;
  return {oil, gear, crank};
}

std::vector<engine::SocketTarget> socketTargets() {
  engine::SocketTarget seal;
  seal.view = "zoom7";
  seal.target = "puz7";
  seal.sockets = {{{SEAL_A}, "sd_hit1", "q1"},
                  {{SEAL_B}, "sd_hit2", "q2"},
                  {{SEAL_C}, "sd_hit3", "q3"},
                  {{SEAL_D}, "sd_hit4", "q4"}};
  seal.solvedFlag = "puzzlesolved7";
  seal.lockInput = true;
  return {seal};
}

engine::arms::CodeLock wheelLock() {
  return engine::arms::codeLock("puzzlesolved2", {3, 1, 4, 2}, "i4_read");
}

engine::arms::TapSequence stoneButtons() {
  engine::arms::TapSequence s;
  s.buttons = {"q1", "q2", "q3", "q4"};
  s.strs = "q2q4q1q3";
  s.clue = "i7_read";
  s.solved = "puzzlesolved5";
  // A press is seen taken: right presses stay in until a wrong one lets them all up.
  s.keepLit = true;
  return s;
}

namespace {
// The winch is rebuilt on every arrival: it shows the gear, or the wound state, as recorded.
const std::vector<engine::FrameByFlag>& winchFrames() {
  static const std::vector<engine::FrameByFlag> rows = {{"puz6", "i6_hit", atLabel("geared"), engine::At{}},
                                                        {"puz6", "i8_hit", atFrame(10), engine::At{}}};
  return rows;
}
}  // namespace

std::vector<engine::ViewRow> viewRows() {
  engine::ViewRow main1;
  main1.label = "main1";
  main1.hideWhen = {{"zoom8", "puzzlesolved8"}};
  main1.showWhen = {{"obj2", "puzzlesolved8"}};
  main1.pickUps = {{"obj2", SEAL_B, "obj_taken2", "puzzlesolved8"}};

  engine::ViewRow main2;
  main2.label = "main2";
  main2.hideWhen = {{"zoom9", "puzzlesolved9"}, {"zoom10", "puzzlesolved10"}};
  main2.showWhen = {{"obj3", "puzzlesolved9"}, {"obj9", "puzzlesolved10"}};
  main2.pickUps = {{"obj3", SEAL_C, "obj_taken3", "puzzlesolved9"},
                   {"obj9", SEAL_D, "obj_taken9", "puzzlesolved10"}};

  engine::ViewRow main3;
  main3.label = "main3";
  // The swap board's hot-spot shows until the board is solved (before the winch is wound its
  // close-up says what it waits for), the seal's once the board is solved.
  main3.showWhen = {{"zoom11", "!puzzlesolved11"}, {"zoom7", "puzzlesolved11&!puzzlesolved7"}};
  main3.frames = {{"exitDoor", "puzzlesolved7", atFrame(2), atFrame(1)}};
  main3.frames.insert(main3.frames.end(), winchFrames().begin(), winchFrames().end());

  // The close-ups: the items lying there, hint buttons while their puzzle is unsolved.
  engine::CloseUpTable t;
  for (int z = 1; z <= 11; ++z) t.zooms.push_back(z);
  t.back = [](const std::string& label) {
    static const char* const scene[] = {"",      "main1", "main1", "main1", "main2", "main2",
                                        "main3", "main3", "main1", "main2", "main2", "main3"};
    return scene[std::atoi(label.c_str() + 4)];
  };
  t.lying = {{1, CLUE_PAPER}, {4, OIL_FLASK}, {4, NOTE}};
  t.taken = objTaken;
  using Machine = engine::CloseUpMachine;
  t.machines = {{.zoom = 2,
                 .kind = Machine::Kind::Lock,
                 .solved = "puzzlesolved2",
                 .hint = "mcHint_01",
                 .hintWhen = "!puzzlesolved2"},
                {.zoom = 3, .kind = Machine::Kind::Plain, .hint = "mcHint_02", .hintWhen = "!i5_hit"},
                {.zoom = 5, .kind = Machine::Kind::Plain, .hint = "mcHint_03", .hintWhen = "!puzzlesolved5"},
                {.zoom = 7, .kind = Machine::Kind::Plain, .hint = "mcHint_04", .hintWhen = "!puzzlesolved7"}};
  auto zooms = engine::closeUpRows(t);
  zooms[6 - 1].frames = winchFrames();

  std::vector<engine::ViewRow> rows = {main1, main2, main3};
  rows.insert(rows.end(), zooms.begin(), zooms.end());
  return rows;
}

engine::puzzles::BoardStyle boardStyle(int puzzle) {
  engine::puzzles::BoardStyle s;
  const auto glow = engine::puzzles::glowOf(0xFFFFFF, 0.6, 8, 3);
  switch (puzzle) {
    case 8:  // pieces step at once, the picked one glowing
      s.seconds = 0;
      s.selectGlow = glow;
      break;
    case 9:  // the moving tile glows while it slides; the count and win test follow shortly after
      s.moveGlow = engine::puzzles::glowOf(0x66CCFF, 1, 20, 2);
      s.settleMs = 100;
      s.sound = "slide";
      break;
    case 11:  // the first tile picked glows until the exchange
      s.selectGlow = glow;
      break;
    default:
      break;
  }
  return s;
}

TokenBoardData pieceBoard8() {
  // Three cells in a row and a side cell under the middle one: the two pieces change ends.
  // Frames: 1 the bronze piece, 2 the silver piece, 3 an empty cell.
  return {{1, 3, 2, 3},
          {2, 3, 1, 3},
          {{2}, {1, 3, 4}, {2}, {2}},
          3,
          // The moved piece stays selected; a press on the other piece takes it up at once.
          {1, 2, 4, 3, 2, 1, 4, 2, 3}};
}

engine::puzzles::TokenBoard::Options pieceOptions8() {
  // A press on the selected piece keeps it and one on the other piece switches to it: dropping
  // the selection instead read as a refused press.
  return {.keepAfterMove = true, .switchOnOtherPiece = true, .samePieceKeeps = true, .highlightTrail = false};
}

TokenBoardData tileBoard9() {
  // A 2 by 2 frame with one hole (frame 4).
  return {{3, 1, 2, 4}, {1, 2, 3, 4}, {{2, 3}, {1, 4}, {1, 4}, {2, 3}}, 4, {3, 1, 2, 4}};
}

RotationBoardData ringBoard10() {
  // Two rings of three that share the middle two pictures.
  return {{3, 4, 1, 2}, {1, 2, 3, 4}, {{1, 2, 3}, {2, 3, 4}}, {2, 2, 1, 1}};
}

SwapBoardData swapBoard11() {
  return {{2, 1, 4, 3}, {1, 2, 3, 4}, {1, 2, 3, 4}};
}

namespace {

// The hall and the vault show pictures of the close-ups' clips: only the close-ups work.
void addClips(engine::LevelSpec& spec) {
  using engine::arms::closeUpClip;
  auto& puzzles = spec.puzzles;
  // The clue paper and the note are used up by the lock and the stones they explain.
  PuzzleClip& wheel = puzzles["puz2"] = closeUpClip("zoom2", wheelLock().vstr, "mcHint_01", {SEAL_A});
  wheel.lock = wheelLock();
  wheel.finish.useUp = {CLUE_PAPER};
  puzzles["puz3"] = closeUpClip("zoom3", "i5_hit", "mcHint_02", {GEAR});
  PuzzleClip& stones = puzzles["puz5"] = closeUpClip("zoom5", stoneButtons().solved, "mcHint_03", {CRANK});
  stones.taps = stoneButtons();
  stones.finish.useUp = {NOTE};
  // The winch stands where its drops put it (view rows); its wind ends with input back on.
  puzzles["puz6"] = closeUpClip("zoom6", "", "");
  puzzles["puz7"] = closeUpClip("zoom7", "puzzlesolved7", "mcHint_04");
  puzzles["puz7"].finish = {.to = "main3", .delayMs = 300};
  // The seal waits for the window board: its copy in the vault says so until then, and only then.
  puzzles["puz7"].armedBy = "puzzlesolved11";
  // Reading the clue paper.
  puzzles["in1"] = closeUpClip("iner1", "i4_read", "");
  puzzles["in1"].clickOpen = "i4_read";

  engine::arms::ExitDoor door{.view = "main3", .clip = "exitDoor", .when = "puzzlesolved7", .to = "cong"};
  door.open = {};
  door.leave = true;
  spec.doors.push_back(door);
}

void addSkippables(engine::LevelSpec& spec) {
  using engine::LevelApi;
  spec.addSkippable(1, "zoom8", "puz8", "puzzlesolved8", "main1", 1).board = [](LevelApi& api) {
    auto b = pieceBoard8();
    return pz::rig(api, pz::tokenView, boardStyle(8), b.start, b.goal, b.links, b.emptyFrame, pieceOptions8());
  };
  auto& tiles = spec.addSkippable(2, "zoom9", "puz9", "puzzlesolved9", "main2", 2);
  tiles.hideControlsOnConfirm = true;
  tiles.board = [](LevelApi& api) {
    auto b = tileBoard9();
    return pz::rig(api, pz::slideView, boardStyle(9), b.start, b.goal, b.links, b.emptyFrame);
  };
  spec.movePuzzle = tiles.k;
  auto& rings = spec.addSkippable(3, "zoom10", "puz10", "puzzlesolved10", "main2", 3);
  rings.board = [](LevelApi& api) {
    auto b = ringBoard10();
    return pz::rig(api, pz::turnView, boardStyle(10), b.start, b.goal, b.groups);
  };
  spec.timedPuzzle = rings.k;
  // The swap board lies under the winch's cover until the winch is wound.
  auto& swap = spec.addSkippable(4, "zoom11", "puz11", "puzzlesolved11", "main3", 4);
  swap.dormantUntil = "i8_hit";
  swap.board = [](LevelApi& api) {
    auto b = swapBoard11();
    return pz::rig(api, pz::swapView, boardStyle(11), b.start, b.goal);
  };
}

}  // namespace

engine::LevelSpec levelSpec() {
  // The instructions lead into the title story, which leads on into play.
  engine::LevelSpec spec{.options = {.level = LEVEL, .slotCount = SLOT_COUNT, .instBackTarget = "intro"}};
  spec.strip.captions = strInventoryObject();
  spec.drops = dropRules();
  spec.sockets = socketTargets();
  spec.examine = {{CLUE_PAPER, "iner1", "main1"}, {NOTE, "iner2", "main2"}};
  // Clue items used up once their puzzle is solved (also after a resume).
  spec.reconsume = {{"puzzlesolved2", CLUE_PAPER}, {"puzzlesolved5", NOTE}};
  spec.nav.challengeViews = {"zoom9", "zoom10"};
  spec.nav.lastScene = 3;
  spec.challenge = challengeRowOfLevel();

  spec.views = viewRows();
  spec.labels = {{"iner1", engine::ViewKind::Item},
                 {"iner2", engine::ViewKind::Item},
                 {"intro", engine::ViewKind::Story}};
  addClips(spec);
  addSkippables(spec);

  engine::StoryRow intro{.label = "intro"};
  intro.story.seen = "intro_seen";
  intro.story.cues = {{{2}, {"dia1"}}};
  intro.story.next = "game";
  spec.stories.push_back(intro);
  // The signs of what the stones, the lock, the sleeping swap board and the seal wait for, in the
  // player's language.
  spec.language = {{"zoom2", {"puz2_unarmed"}},
                   {"zoom5", {"puz5_unarmed"}},
                   {"zoom11", {"puz11_unarmed"}},
                   {"main3", {"puz7_unarmed"}}};
  return spec;
}

}  // namespace levels::level02
