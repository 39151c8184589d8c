#include "levels/level02/level02_data.h"

#include "engine/agamecontainer.h"

namespace levels::level02 {

using engine::atFrame;
using engine::atLabel;

const std::vector<SkipRow>& skipRows() {
  static const std::vector<SkipRow> rows = {
      {1, "zoom8", "puz8", "puzzlesolved8", "main1", 1},
      {2, "zoom9", "puz9", "puzzlesolved9", "main2", 2},
      {3, "zoom10", "puz10", "puzzlesolved10", "main2", 3},
      {4, "zoom11", "puz11", "puzzlesolved11", "main3", 4},
  };
  return rows;
}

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
  engine::DropRule oil;
  oil.view = "zoom3";
  oil.items = {OIL_FLASK};
  oil.flag = "i5_hit";
  oil.target = "puz3";
  oil.waitAt = atFrame(1);
  oil.playFrom = atFrame(2);
  oil.lockInput = true;

  // The winch of the vault takes the gear first, then the crank winds it up.
  engine::DropRule gear;
  gear.view = "zoom6";
  gear.items = {GEAR};
  gear.flag = "i6_hit";
  gear.target = "puz6";
  gear.waitAt = atFrame(1);
  gear.playFrom = atLabel("geared");
  gear.jump = true;

  engine::DropRule crank;
  crank.view = "zoom6";
  crank.items = {CRANK};
  crank.flag = "i8_hit";
  crank.target = "puz6";
  crank.waitAt = atLabel("geared");
  crank.playFrom = atLabel("wind");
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

std::vector<engine::ExamineItem> examineItems() {
  return {{CLUE_PAPER, "iner1", "main1"}, {NOTE, "iner2", "main2"}};
}

std::vector<engine::Reconsume> reconsumed() {
  return {{"puzzlesolved2", CLUE_PAPER}, {"puzzlesolved5", NOTE}};
}

engine::arms::CodeLock wheelLock() {
  engine::arms::CodeLock l;
  l.num = 4;
  l.vstr = "puzzlesolved2";
  l.ansarr = {3, 1, 4, 2};
  l.cluestr = "i4_read";
  l.Llockname = "lock1";
  return l;
}

engine::arms::TapSequence stoneButtons() {
  engine::arms::TapSequence s;
  s.buttons = {"q1", "q2", "q3", "q4"};
  s.strs = "q2q4q1q3";
  s.clue = "i7_read";
  s.solved = "puzzlesolved5";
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
  using engine::ViewKind;
  auto zoom = [](std::string label, std::string back) {
    engine::ViewRow r;
    r.label = std::move(label);
    r.kind = ViewKind::Zoom;
    r.back = std::move(back);
    return r;
  };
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
  // The swap board's hot-spot shows once the winch is wound, the seal's once the board is solved.
  main3.showWhen = {{"zoom11", "i8_hit&!puzzlesolved11"}, {"zoom7", "puzzlesolved11&!puzzlesolved7"}};
  main3.frames = {{"exitDoor", "puzzlesolved7", atFrame(2), atFrame(1)}};
  main3.frames.insert(main3.frames.end(), winchFrames().begin(), winchFrames().end());

  auto z1 = zoom("zoom1", "main1");
  z1.pickUps = {{"obj4", CLUE_PAPER, "obj_taken4", ""}};
  auto z2 = zoom("zoom2", "main1");
  z2.hints = {{"mcHint_01", "!puzzlesolved2"}};
  z2.frames = {{"lock1", "puzzlesolved2", atFrame(2), atFrame(1)}};
  auto z3 = zoom("zoom3", "main1");
  z3.hints = {{"mcHint_02", "!i5_hit"}};
  auto z4 = zoom("zoom4", "main2");
  z4.pickUps = {{"obj5", OIL_FLASK, "obj_taken5", ""}, {"obj7", NOTE, "obj_taken7", ""}};
  auto z5 = zoom("zoom5", "main2");
  z5.hints = {{"mcHint_03", "!puzzlesolved5"}};
  auto z6 = zoom("zoom6", "main3");
  z6.frames = winchFrames();
  auto z7 = zoom("zoom7", "main3");
  z7.hints = {{"mcHint_04", "!puzzlesolved7"}};

  return {main1,
          main2,
          main3,
          z1,
          z2,
          z3,
          z4,
          z5,
          z6,
          z7,
          zoom("zoom8", "main1"),
          zoom("zoom9", "main2"),
          zoom("zoom10", "main2"),
          zoom("zoom11", "main3")};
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
          // A selected piece that is pressed again is dropped, so each change of piece takes two
          // presses on it.
          {1, 2, 4, 3, 3, 2, 1, 4, 4, 2, 3}};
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

}  // namespace levels::level02
