#include "levels/level10/agamecontainer10.h"

#include "engine/arms/arm_util.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "platform/core/input.h"

namespace levels::level10 {

using engine::ViewKind;
using engine::arms::asClipPtr;
using engine::arms::GateRedirect;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::setVisible;
namespace pz = engine::puzzles;

namespace {

constexpr const char* KEY = "level10";

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  // The instructions draw no Home button; their back button is an animated clip re-armed at its end.
  o.homeOnInst = false;
  o.rearmBackOnLastFrame = true;
  o.playBarTextsAfterStart = true;
  return o;
}

std::string num(const std::string& prefix, int k) {
  return prefix + std::to_string(k);
}

platform::ClipPtr self(platform::Clip& clip) {
  return std::static_pointer_cast<platform::Clip>(clip.shared_from_this());
}

}  // namespace

Agamecontainer10::Agamecontainer10() : Agamecontainer(levelOptions()) {
  inventaryitemcount = SLOT_COUNT;
  buildTables();
  buildClips();
  buildSkippables();
  buildLabels();
}

Agamecontainer10::~Agamecontainer10() = default;

void Agamecontainer10::resets() {
  Agamecontainer::resets();
  countcave_ = cveCount_ = 0;
  tolvek_ = false;
}

void Agamecontainer10::stopLevelTimers() {
  Agamecontainer::stopLevelTimers();
  // Home on main8 stops cave 2's stone check and the figure's fall before the level goes.
  if (timeline().currentLabel() == "main8") stopCave2();
}

void Agamecontainer10::moveLater(int ms, const std::string& from, const std::string& to) {
  later(ms, "", [this, from, to](platform::DisplayObject&) {
    if (timeline().currentLabel() == from) timeline().goTo(to);
  });
}

// ---------------------------------------------------------------- tables

void Agamecontainer10::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.reconsume = reconsumes();
  v.reconsumeOnClose = true;
  v.nav.options.lastScene = 12;
  // "closeBtn" sounds twice: once as it shows the slot again, once as it leaves.
  v.nav.options.closeSounds = 2;
  // A slot hidden by an item view that leads on (iner8 into the maze) stays hidden until a close.
  v.nav.options.slotBackOnlyOnClose = true;
  auto row = engine::challengeRow(LEVEL).value();
  row.timedSolved = "puzzlesolved62";
  row.moveSolved = "puzzlesolved63";
  row.moveVideo = "mcVideo_04";
  challenges().setRow(row);
}

void Agamecontainer10::buildClips() {
  auto& puzzles = arms().puzzles;
  auto row = [&puzzles](const std::string& clip, const std::string& view, const std::string& solved,
                        const std::string& hint, std::vector<int> rewards) -> PuzzleClip& {
    PuzzleClip& p = puzzles.add(clip, view, solved, hint, std::move(rewards));
    // The scenes show pictures of the close-ups' clips: their state, nothing to work.
    p.closeUpOnly = true;
    return p;
  };
  auto back = [](int ms, const char* scene) {
    return [ms, scene](Step& step) { step.goToFromViewLater(ms, scene); };
  };
  auto useUp = [this](int item) { return [this, item](Step&) { views().strip.visiblefalse(item); }; };

  for (const LockRow& l : lockRows()) row(l.clip, l.view, l.lock.vstr, l.hint, l.rewards).lock = l.lock;
  puzzles.row("puzz15")->end = useUp(6);
  puzzles.row("puzz40")->end = useUp(24);
  puzzles.row("puzz65")->end = useUp(35);
  puzzles.row("puzz49")->end = back(50, "main6");
  puzzles.row("in6_mc")->hint = "mcHint_29";

  for (const TapRow& t : tapRows()) {
    PuzzleClip& p = row(num("puzz", t.n), num("zoom", t.n), t.seq.solved, t.hint, t.rewards);
    p.taps = t.seq;
    p.releaseAtStart = true;
  }
  puzzles.row("puzz34")->end = useUp(20);
  puzzles.row("puzz47")->end = [this](Step& step) {
    views().strip.visiblefalse(27);
    step.goToFromViewLater(30, "main6");
  };
  puzzles.row("puzz57")->end = back(30, "main6");

  // Receptacles: the drop rules play them; their ends hand out or move on.
  row("puzz2", "zoom2", "i1_hit", "mcHint_01", {2});
  auto brush = [this](Step&) {
    // The brush comes back after its first use and is used up after its second.
    if (sharedobj.flag("i2_hit") && sharedobj.flag("i2_hit1"))
      views().strip.visiblefalse(2);
    else
      views().strip.visibletrue(2);
  };
  row("puzz3", "zoom3", "i2_hit", "mcHint_02", {}).end = brush;
  row("puzz5", "zoom5", "i2_hit1", "mcHint_04", {}).end = brush;
  row("puzz17", "zoom17", "i8_hit", "mcHint_30", {});
  row("puzz26", "zoom26", "i15_hit", "mcHint_11", {16});
  row("puzz29", "zoom29", "i17_hit", "", {}).end = back(50, "main1");
  row("puzz67", "zoom67", "i37_hit", "", {}).end = back(30, "main7");
  row("puzz23", "zoom23", "i4_hit1", "", {14});
  row("puzz28", "zoom28", "i3_hit1", "", {19});
  row("puzz43", "zoom43", "i23_hit1", "", {}).end = back(30, "main5");
  row("puzz55", "zoom55", "i28_hit1", "", {}).end = back(30, "main6");
  // Click-to-open clips, and the clue papers of the item views.
  auto clickOpen = [this](const std::string& flag) {
    return [this, flag](Step& step) {
      if (step.onView()) Click_Movefun(self(step.clip), flag, "a1", "slide");
    };
  };
  row("puzz27", "zoom27", "puzzlesolved27", "", {18}).start = clickOpen("puzzlesolved27");
  row("puzz35", "zoom35", "puzzlesolved35", "", {}).start = clickOpen("puzzlesolved35");
  for (int k : {1, 3, 4, 5, 7, 8, 9}) {
    const std::string flag = num("puzzlesolvedin", k);
    row(num("in", k) + "_mc", num("iner", k), flag, "", {}).start = clickOpen(flag);
  }
  puzzles.row("in1_mc")->end = [this](Step&) {
    if (views().holds("puzzlesolvedin1&puzzlesolved14")) sharedobj.set("open2");
  };
  // The scroll of item 42 leads into the maze, on every opening.
  puzzles.row("in8_mc")->end = [this](Step&) { moveLater(100, "iner8", "main10"); };

  // Staged gates: sockets at "a1", the puzzle's test at "a2", the reward up to "a3".
  auto staged = [this, &puzzles](const std::string& clip, const std::string& view, const std::string& puzzle,
                                 const std::string& solved, const std::string& gate, const std::string& full,
                                 int delay, int reward) -> GateZoom& {
    GateZoom g{.view = view, .puzzle = puzzle, .solved = solved, .gate = gate, .testLabel = "a2"};
    g.opened = "a3";
    g.redirect = GateRedirect::AfterDelay;
    g.redirectDelayMs = delay;
    g.rewards = {reward};
    g.steps["a1"] = [this, full](Step& step) {
      step.clip.stop();
      if (sharedobj.flag(full)) step.clip.goTo("a2");
    };
    return puzzles.addGate(clip, g);
  };
  // On its scene the way into a spent gate goes once its reward is taken.
  auto spent = [this](const char* spot, int item) {
    return [this, spot, item](Step& step) {
      if (!step.onView() && sharedobj.flag(num("obj_taken", item))) setVisible(step.clip.child(spot), false);
    };
  };
  staged("puzz37", "zoom37", "zoom62", "puzzlesolved62", "puzz2_mc", "i21_hit1", 200, 23).end =
      spent("zoom37", 23);
  staged("puzz72", "zoom72", "zoom73", "puzzlesolved73", "puzz5_mc", "i38_hit1", 200, 42).end =
      spent("zoom72", 42);
  // The box of item 16 sends the player to its tiles once only.
  staged("in2_mc", "iner2", "zoom61", "puzzlesolved61", "puzz1_mc", "i7_hit1", 30, 17).redirectOnce = "goo";
  auto gate = [&puzzles](const char* clip, const char* view, const char* puzzle, const char* solved,
                         const char* flag, int reward) -> GateZoom& {
    GateZoom g{.view = view, .puzzle = puzzle, .solved = solved, .gate = flag};
    g.opened = "";
    g.redirect = GateRedirect::Never;
    g.rewards = {reward};
    return puzzles.addGate(clip, g);
  };
  {
    GateZoom& g58 = gate("puzz58", "zoom58", "zoom63", "puzzlesolved63", "puzz3_mc", 33);
    // Its hint shows during the reward and goes when the reward ends.
    g58.hint = "mcHint_22";
    g58.end = spent("zoom58", 33);
  }
  gate("puzz60", "zoom60", "zoom64", "puzzlesolved64", "puzz4_mc", 35).end = [this, spent](Step& step) {
    views().strip.visiblefalse(34);
    spent("zoom60", 35)(step);
  };

  // The door of main1 opens once the key is in; `door` is saved as it starts to open.
  {
    PuzzleClip p;
    p.view = "main1";
    p.solved = "door";
    p.start = [this](Step& step) {
      if (!sharedobj.flag("i17_hit")) return;
      enablefalse();
      sharedobj.set("door");
      engine::arms::laterOn(*this, self(step.clip), 200, [](platform::Clip& c) { c.playFrom("a1"); });
    };
    puzzles.add("main1_mc", p);
  }
  // The stone of main5 moves once the three symbols are in; `stone` is saved at its end.
  {
    PuzzleClip p;
    p.view = "main5";
    p.solved = "stone";
    p.start = [this](Step& step) {
      if (!sharedobj.flag("i23_hit1")) return;
      enablefalse();
      step.clip.playFrom(2);
    };
    p.end = [this](Step& step) {
      sharedobj.set("stone");
      if (step.onView()) setVisible(timeline().findQuiet("main6"), true);
    };
    puzzles.add("main5_mc", p);
  }
  // The six steps of main6: each shows the next at once while its condition holds.
  {
    PuzzleClip p;
    p.view = "main6";
    static const char* const when[6] = {"puzzlesolved49", "puzzlesolved57", "puzzlesolved47",
                                        "i28_hit1",       "i43_hit",        ""};
    for (int k = 1; k <= 6; ++k)
      p.steps[num("a", k)] = [this, k](Step& step) {
        step.clip.stop();
        if (k > 1) enabletrue();
        if (k < 6 && sharedobj.flag(when[k - 1])) step.clip.goTo(num("a", k + 1));
      };
    puzzles.add("main6_mc", p);
  }
}

void Agamecontainer10::buildSkippables() {
  struct Row {
    int k, n, video;
    const char* gate;
  };
  static const Row rows[] = {{1, 61, 2, "iner2"},
                             {2, 62, 3, "zoom37"},
                             {3, 63, 4, "zoom58"},
                             {4, 64, 5, "zoom60"},
                             {5, 73, 1, "zoom72"}};
  for (const Row& r : rows) {
    engine::arms::SkippablePuzzle p;
    p.k = r.k;
    p.view = num("zoom", r.n);
    p.clip = num("puzz", r.n);
    p.solved = num("puzzlesolved", r.n);
    p.destination = r.gate;
    p.video = r.video;
    switch (r.n) {
      case 61:
        p.board = [](engine::LevelApi& api) {
          pz::BoardStyle style;
          style.moveGlow = pz::glowOf(0x66CCFF, 1, 20, 2);
          style.settleMs = 200;
          return pz::rig(api, pz::slideView, style, slideBoard61());
        };
        p.winDelayMs = 200;
        break;
      case 62:
        p.onConfirm = [this] { challenges().stopCountdown(); };
        p.board = [](engine::LevelApi& api) {
          pz::BoardStyle style;
          style.seconds = 0;
          style.event = "press";
          style.cellsArmed = false;
          style.lockInput = false;
          return pz::rig(api, pz::directionView, style, makeBallBoard62());
        };
        p.onBoardPress = [this](bool, int) { lamps62(); };
        p.onWin = [this] {
          sharedobj.set("puzzlesolved62");
          challenges().stopCountdown();
          challenges().timedSolved();
        };
        p.setup = [](platform::Clip& clip) {
          for (int s = 1; s <= 5; ++s)
            if (auto lamp = asClipPtr(clip.child(num("s", s)))) lamp->goTo(1);
        };
        break;
      case 63:
        p.board = [](engine::LevelApi& api) {
          const auto d = swapBoard63();
          pz::BoardStyle style;
          style.ways = exchangeWays63();
          style.waySeconds = 0.3;
          style.seconds = 0.2;
          style.selectGlow = pz::glowOf(0xFFFFFF, 1, 12, 2);
          style.moveGlow = style.selectGlow;
          style.glowAllMoving = true;
          return pz::rig(api, pz::swapView, style, d.start, d.goal, d.links, SWAP_OPTIONS_63);
        };
        challenges().playsMoveChallenge(p);
        break;
      case 64:
        // Dormant until the scroll of iner7 is read; offered again once solved.
        p.dormantUntil = "puzzlesolvedin7";
        p.dormantLayout = turnBoard64().start;
        p.playableWhenSolved = true;
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::turnView, pz::BoardStyle{}, turnBoard64());
        };
        p.winDelayMs = 200;
        break;
      default:
        p.board = [](engine::LevelApi& api) {
          const auto d = swapBoard73();
          pz::BoardStyle style;
          style.event = "press";
          style.startDelayMs = 200;
          style.selectGlow = pz::glowOf(0xFFFFFF, 1, 12, 2);
          style.settleMs = 200;
          return pz::rig(api, pz::swapView, style, d.start, d.goal);
        };
        p.onBoardPress = [this](bool, int k) {
          // Touching the picked piece again puts the whole board back to its start.
          const int before = selected73_;
          const auto* board = arms().skip.boardOf<pz::SwapBoard>(5);
          selected73_ = board ? board->selected() : 0;
          if (before == k && selected73_ == 0)
            later(0, "", [this](platform::DisplayObject&) {
              if (timeline().currentLabel() == "zoom73") arms().skip.resetfun(5);
            });
        };
        p.setup = [this](platform::Clip&) { selected73_ = 0; };
        p.winDelayMs = 200;
        break;
    }
    arms().skip.add(p);
  }

  auto trap = [](const char* view, const char* lives, const char* failures) {
    engine::arms::TrapLives t;
    t.view = view;
    t.lives = lives;
    t.failures = failures;
    t.panel = "txt";
    t.tryButton = "tryagain";
    t.translated = {"Rlife", "trapouttxt", "tryagain"};
    return t;
  };
  auto cave1 = trap("main4", "trapcount2", "gtrapcount2");
  cave1.onSkip = [this] {
    enabletrue();
    moveLater(100, "main4", "main5");
  };
  arms().traps.add(cave1);
  auto cave2 = trap("main8", "trapcount3", "gtrapcount3");
  cave2.onSkip = [this] {
    stopCave2();
    later(100, "", [this](platform::DisplayObject&) {
      if (timeline().currentLabel() != "main8") return;
      timeline().goTo("main9");
      enabletrue();
    });
  };
  arms().traps.add(cave2);
  auto maze = trap("main10", "trapcount1", "gtrapcount1");
  maze.skipButton = "bg1.tskip1";
  // Skipping the maze ends the level.
  maze.onSkip = [this] { endLevel(); };
  arms().traps.add(maze);
}

void Agamecontainer10::buildLabels() {
  auto rows = viewRows();
  for (auto& r : rows) {
    labels_.push_back(r.label);
    if (r.label == "main4") r.handler = [this] { main4Handler(); };
    if (r.label == "main8") r.handler = [this] { main8Handler(); };
    // The puzzles' close-ups are reached from gates that lock input on the way: arriving unlocks it.
    for (const char* z : {"zoom61", "zoom64", "zoom73"})
      if (r.label == z) r.handler = [this] { enabletrue(); };
    for (int room = 1; room <= 13; ++room)
      if (r.label == roomLabel(room)) r.handler = [this, room] { roomHandler(room); };
  }
  // Item views: they record nothing; the box lock of iner6 shows its hint once its clue is seen.
  for (int k = 1; k <= 11; ++k) {
    engine::ViewRow r;
    r.label = num("iner", k);
    r.kind = ViewKind::Item;
    if (k == 6) {
      r.hints.push_back({"mcHint_29", "puzzlesolved59&!puzzlesolvedin6"});
      r.frames.push_back({"lock1", "puzzlesolvedin6"});
    }
    labels_.push_back(r.label);
    rows.push_back(std::move(r));
  }
  views().addRows(std::move(rows));
}

// ---------------------------------------------------------------- cave 1

void Agamecontainer10::main4Handler() {
  arms().traps.enter("gtrapcount2");
  engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] { funct(); });
  auto cave = needClip("cave1");
  if (!cave) return;
  cave->stop();
  cave->goTo(1);
  cave->bindFrame(cave->totalFrames(), KEY, [this](platform::Clip& c) {
    c.stop();
    enabletrue();
    moveLater(100, "main4", "main5");
  });
  funct();
}

void Agamecontainer10::funct() {
  countcave_ = 0;
  for (int k = 1; k <= 4; ++k) {
    showNeeded(num("cave1.i", k) + ".m1.man", false);
    showNeeded(num("cave1.i", k) + ".man", false);
  }
  if (auto man1 = needClip("cave1.man1")) {
    man1->goTo(1);
    man1->stop();
    setVisible(man1, true);
  }
  showNeeded("cave1.man2", false);
  engine::arms::armButton(*this, need("cave1.jump"), "click", KEY, [this] { caveStartf(); });
}

void Agamecontainer10::caveStartf() {
  if (timeline().currentLabel() != "main4") return;
  const int press = ++countcave_;
  auto platform = [this](int k) { return needClip(num("cave1.i", k)); };
  auto inWindow = [](const platform::ClipPtr& c, int from, int to) {
    return c && c->currentFrame() >= from && c->currentFrame() <= to;
  };
  // The jump itself: who hides, who plays his jump, and who stands after `ms`.
  auto jump = [this](const std::string& leaves, const std::string& jumper, const std::string& lands, int ms) {
    enablefalse();
    if (!leaves.empty()) showNeeded(leaves, false);
    if (auto j = needClip(jumper)) {
      setVisible(j, true);
      j->playFrom(2);
    }
    later(ms, "", [this, jumper, lands](platform::DisplayObject&) {
      if (timeline().currentLabel() != "main4") return;
      showNeeded(jumper, false);
      if (auto l = needClip(lands)) {
        l->goTo(1);
        l->stop();
        setVisible(l, true);
      }
      enabletrue();
    });
  };
  bool ok = false;
  if (press == 1) {
    ok = inWindow(platform(1), CAVE1_FIRST_FROM, CAVE1_FIRST_TO);
    if (ok) jump("", "cave1.man1", "cave1.i1.m1.man", 500);
  } else if (press <= 4) {
    const std::string from = num("cave1.i", press - 1);
    ok = engine::arms::touching(*this, from + ".m1.man.hit", num("cave1.i", press) + ".hit");
    if (ok) jump(from + ".m1.man", from + ".man", num("cave1.i", press) + ".m1.man", 500);
  } else if (press == 5) {
    ok = inWindow(platform(4), CAVE1_LAST_FROM, CAVE1_LAST_TO);
    if (ok) jump("cave1.i4.m1.man", "cave1.i4.man", "cave1.man2", 400);
  } else if (press == 6) {
    if (auto cave = needClip("cave1")) cave->goTo(cave->totalFrames());
    return;
  } else {
    return;
  }
  if (!ok) caveresetfun3();
}

void Agamecontainer10::caveresetfun3() {
  enablefalse();
  arms().traps.fail("gtrapcount2");
  enabletrue();
}

// ---------------------------------------------------------------- cave 2

void Agamecontainer10::main8Handler() {
  // One check at a time: whatever ran from an earlier visit stops here.
  stopCave2();
  ++visit2_;
  arms().traps.enter("gtrapcount3");
  engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] { tick(); });
  auto man = needClip("cave2.cv2_man");
  if (man) {
    for (int k = 1; k <= 7; ++k) {
      const std::string label = num("a", k);
      man->bindFrame(label, KEY, [this, k](platform::Clip& c) {
        c.stop();
        if (k == 7) return;
        enabletrue();
        if (k == 6) stopCave2();
      });
    }
  }
  for (const auto& stone : stoneCycles()) arms().hazards.start(stone);
  if (auto cave = needClip("cave2")) {
    cave->bindFrame(cave->totalFrames(), KEY, [this](platform::Clip& c) {
      c.stop();
      enabletrue();
      stopCave2();
      later(100, "", [this](platform::DisplayObject&) {
        if (timeline().currentLabel() != "main8") return;
        timeline().goTo("main9");
        enabletrue();
      });
    });
    cave->goTo(1);
    cave->stop();
  }
  startcave2();
  check2_ = views().whileShown(10, [this] { fun1cv(); });
}

void Agamecontainer10::startcave2() {
  cveCount_ = 0;
  if (auto text = needClip("cave2.text1")) text->stop();
  engine::arms::armButton(*this, need("cave2.btn1"), "click", KEY, [this] { arrwClick(); });
  if (auto man = need("cave2.cv2_man")) {
    manX_ = man->x();
    manY_ = man->y();
  }
}

void Agamecontainer10::arrwClick() {
  if (timeline().currentLabel() != "main8") return;
  tolvek_ = false;
  fun1cv();
  enablefalse();
  auto man = needClip("cave2.cv2_man");
  const int press = ++cveCount_;
  if (press >= 1 && press <= 6) {
    if (man) man->playFrom(press == 1 ? std::string("a7") : num("a", press - 1));
  } else if (press == 7) {
    if (auto cave = needClip("cave2")) cave->goTo(cave->totalFrames());
  } else {
    cveCount_ = 0;
    enabletrue();
  }
}

void Agamecontainer10::fun1cv() {
  if (timeline().currentLabel() != "main8") return;
  auto man = needClip("cave2.cv2_man");
  if (!man) return;
  for (int k = 1; k <= 5; ++k) {
    if (man->currentLabel() != num("a", k) || cveCount_ != k) continue;
    auto hit = need(num("cave2.i", k) + ".mc.hit");
    if (hit && !platform::hitTestObject(*hit, *man)) {
      startFall();
      const int visit = visit2_, attempt = attempt2_;
      later(k == 1 ? 200 : 400, "",
            [this, visit, attempt](platform::DisplayObject&) { cveReset(visit, attempt); });
    }
    return;
  }
}

void Agamecontainer10::startFall() {
  if (fall2_) return;
  fall2_ = views().eachFrameWhileShown([this] {
    if (auto man = timeline().findQuiet("cave2.cv2_man")) man->setY(man->y() + 2);
  });
}

void Agamecontainer10::stopCave2() {
  if (check2_) runtime().clear(check2_);
  check2_ = 0;
  if (fall2_) views().endEachFrame(fall2_);
  fall2_ = 0;
}

void Agamecontainer10::cveReset(int visit, int attempt) {
  // A report acts only for the visit and the attempt that scheduled it.
  if (visit != visit2_ || attempt != attempt2_ || timeline().currentLabel() != "main8") return;
  enablefalse();
  arms().traps.fail("gtrapcount3", !tolvek_);
  tolvek_ = true;
  enabletrue();
}

void Agamecontainer10::tick() {
  ++attempt2_;
  if (auto man = needClip("cave2.cv2_man")) {
    man->goTo(1);
    man->setPosition(manX_, manY_);
  }
  if (fall2_) views().endEachFrame(fall2_);
  fall2_ = 0;
  cveCount_ = 0;
  enabletrue();
}

// ---------------------------------------------------------------- the maze

void Agamecontainer10::roomHandler(int room) {
  if (auto hint = needClip("bg" + std::to_string(room) + ".ghint")) {
    hint->stop();
    const std::string path = "bg" + std::to_string(room) + ".ghint";
    engine::arms::armButton(*this, hint, "press", KEY, [this, path] {
      if (auto h = engine::arms::clipAt(*this, path)) h->goTo(h->currentFrame() == 1 ? 2 : 1);
    });
  }
  if (room == 1) {
    arms().traps.enter("gtrapcount1");
    engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] {
      showNeeded("txt", false);
      if (timeline().currentLabel() == "main10")
        armRoom(1);
      else
        timeline().goTo("main10");
    });
  } else {
    showNeeded("txt", false);
  }
  armRoom(room);
}

void Agamecontainer10::armRoom(int room) {
  const std::string bg = "bg" + std::to_string(room);
  for (int e = 1; e <= MAZE_EXITS[size_t(room - 1)]; ++e)
    engine::arms::armButton(*this, need(bg + num(".a", e)), "click", KEY,
                            [this, room, e] { exitPressed(room, e); });
  for (const char* m : {".m1", ".m2"})
    if (auto fig = needClip(bg + m)) {
      if (room == 1) fig->goTo(1);
      fig->stop();
    }
  showNeeded(bg + ".m1", true);
  showNeeded(bg + ".m2", false);
}

void Agamecontainer10::exitPressed(int room, int exit) {
  const std::string label = roomLabel(room);
  if (timeline().currentLabel() != label) return;
  if (exit < MAZE_EXITS[size_t(room - 1)]) {
    pathreset();
    return;
  }
  const Walk& w = mazeWalks()[size_t(room - 1)];
  const std::string bg = "bg" + std::to_string(room);
  // Each delayed step acts only while this room is still shown.
  auto at = [this, label](int ms, std::function<void()> fn) {
    later(ms, "", [this, label, fn](platform::DisplayObject&) {
      if (timeline().currentLabel() == label) fn();
    });
  };
  auto leave = [this, bg] {
    showNeeded(bg + ".m1", false);
    if (auto m2 = needClip(bg + ".m2")) {
      setVisible(m2, true);
      m2->playFrom(2);
    }
  };
  auto onward = [this, room] {
    enabletrue();
    if (room == 13)
      endLevel();
    else
      timeline().goTo(roomLabel(room + 1));
  };
  if (!w.twoPhase) {
    if (w.locks) enablefalse();
    leave();
    at(w.first, onward);
    return;
  }
  enablefalse();
  if (auto m1 = needClip(bg + ".m1")) m1->playFrom(2);
  at(w.first, [this, bg] {
    if (auto m1 = needClip(bg + ".m1")) m1->goTo(m1->totalFrames());
    enabletrue();
  });
  at(w.second, [this, leave, at, w, onward] {
    enablefalse();
    leave();
    at(w.third, onward);
  });
}

void Agamecontainer10::pathreset() {
  if (timeline().currentLabel() != "main10") timeline().goTo("main10");
  arms().traps.fail("gtrapcount1");
}

void Agamecontainer10::endLevel() {
  removel();
  timeline().goTo("cong");
}

// ---------------------------------------------------------------- skippable puzzles

void Agamecontainer10::lamps62() {
  const auto* board = arms().skip.board(2);
  if (!board) return;
  auto clip = needClip("puzz62");
  const auto d = ballBoard62();
  for (int c = 1; c <= 61; ++c) {
    const int ball = d.goal[size_t(c - 1)];
    if (ball && board->frame(c) == ball && clip)
      if (auto lamp = asClipPtr(clip->child(num("s", d.lamps[size_t(ball - 1)])))) lamp->goTo(2);
  }
}

}  // namespace levels::level10
