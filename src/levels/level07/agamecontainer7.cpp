#include "levels/level07/agamecontainer7.h"

#include "engine/arms/arm_util.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/token_board.h"
#include "levels/level_names.h"

namespace levels::level07 {

using engine::ViewKind;
using engine::arms::GateRedirect;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::shared;
namespace pz = engine::puzzles;

namespace {

constexpr const char* KEY = "level07";
constexpr const char* TRAP = "snow1_trap";

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  return o;
}

std::string trapPath(const std::string& child) {
  return std::string(TRAP) + "." + child;
}

}  // namespace

Agamecontainer7::Agamecontainer7() : Agamecontainer(levelOptions()) {
  buildTables();
  buildClips();
  buildGates();
  buildSkippables();
  buildLabels();
}

Agamecontainer7::~Agamecontainer7() = default;

std::vector<std::string> Agamecontainer7::tableLabels() const {
  return labels_;
}

// ---------------------------------------------------------------- tables

void Agamecontainer7::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  for (auto& t : v.drops.sockets) {
    if (t.view != "zoom13") continue;
    // The three insects in: puzzle 62 follows, and the insects' clip plays on only once it is solved.
    t.effect = [this] { goOnLater(200, "zoom13", "zoom62"); };
  }
  v.examine = examineItems();
  v.reconsume = reconsumed();
  v.reconsumeOnClose = true;
  arms().puzzles.rewardKey = [](int k) { return levels::n("obj", k) + "_taken"; };
  v.nav.options.lastScene = LAST_SCENE;
  v.nav.options.closeSounds = 2;
  v.nav.options.extras = {{.name = "bmain1", .to = "main1"},
                          {.name = "dmain3", .to = "main3"},
                          {.name = "zoom21A", .to = "zoom22"}};
  auto row = engine::challengeRow(LEVEL).value();
  row.timedSolved = "puzzlesolved64";
  row.moveSolved = "puzzlesolved63";
  row.moveVideo = "mcVideo_03";
  challenges().setRow(row);
}

void Agamecontainer7::armReward(Step& step, int item) {
  arms().puzzles.armRewards(step, {item}, false);
}

// Locks, panels, drop-fed clips and socket sets. The scenes show the same clips as the close-ups,
// armed alike (each keeps its own state): a scene's wheels turn and its panels take presses, only
// the lock button and the moves of the level belong to the close-up.
void Agamecontainer7::buildClips() {
  auto& puzzles = arms().puzzles;
  auto row = [&puzzles](int n, const std::string& solved, const std::string& hint,
                        std::vector<int> rewards) -> PuzzleClip& {
    return puzzles.add(levels::n("puz", n), levels::n("zoom", n), solved, hint, std::move(rewards));
  };
  for (const LockRow& l : lockRows()) {
    PuzzleClip& p = row(l.n, l.lock.vstr, l.hint, l.rewards);
    if (l.n == 46) {
      // The eight wheels start from frame 1 on every showing and turn only once the clue is read.
      p.start = [this, lock = l.lock](Step& step) {
        for (int w = 1; w <= lock.num; ++w)
          if (auto wheel = engine::arms::asClipPtr(step.clip.child(levels::n("q", w)))) {
            wheel->goTo(1);
            wheel->stop();
          }
        if (sharedobj.flag(lock.cluestr)) arms().locks.openLock(shared(step.clip), lock);
      };
    } else {
      p.lock = l.lock;
    }
    if (l.consumed) p.end = [this, used = l.consumed](Step&) { views().strip.visiblefalse(used); };
  }
  for (const TapRow& t : tapRows()) {
    PuzzleClip& p = row(t.n, t.seq.solved, t.hint, t.rewards);
    p.taps = t.seq;
    p.releaseAtStart = true;
    if (t.consumed) p.end = [this, used = t.consumed](Step&) { views().strip.visiblefalse(used); };
  }
  for (const EndRow& e : endRows()) row(e.n, e.solved, e.hint, e.rewards);
  // The doors lead on from their open last frame, also on every later visit.
  puzzles.row("puz30")->end = [](Step& step) { step.goToFromView("main5"); };
  puzzles.row("puz47")->end = [](Step& step) { step.goToFromView("main7"); };
  puzzles.row("puz58")->end = [](Step& step) { step.goToFromView("main3"); };
  // The exit: play stops wherever the clip ends (its copy on main8 too), and the level is won.
  puzzles.row("puz56")->end = [this](Step&) {
    removel();
    later(300, "", [this](platform::DisplayObject&) { timeline().goTo("cong"); });
  };

  // One press opens these.
  for (const auto& [clip, view, flag, rewards] :
       std::vector<std::tuple<const char*, const char*, const char*, std::vector<int>>>{
           {"puz3", "zoom3", "puzzlesolved3", {}}, {"puz11", "zoom11", "puzzlesolved11", {}}}) {
    PuzzleClip& p = puzzles.add(clip, view, flag, "", rewards);
    p.start = [this, f = std::string(flag)](Step& step) {
      Click_Movefun(shared(step.clip), f, "a1", "slide");
    };
  }
  puzzles.row("puz3")->end = [this](Step& step) { armReward(step, 2); };
  {
    PuzzleClip p;
    p.view = "iner3";
    p.solved = "puzzlesolved37";
    p.start = [this](Step& step) { Click_Movefun(shared(step.clip), "puzzlesolved37", "a1", "slide"); };
    puzzles.add("clue1", p);
  }
  // The box of iner2 opens with the rod (drop table) and holds a diamond.
  {
    PuzzleClip p;
    p.view = "iner2";
    p.solved = "i27_hit";
    p.hint = "mcHint_35";
    p.rewards = {BOX_DIAMOND};
    puzzles.add("box", p);
  }

  // zoom36: the lever goes in, then the handle is pressed.
  {
    PuzzleClip& p = row(36, "puzzlesolved28", "mcHint_24", {26});
    p.start = [this](Step& step) {
      if (sharedobj.flag("i25_hit")) step.clip.goTo("a2");
    };
    p.steps["a2"] = [this](Step& step) {
      step.clip.stop();
      enabletrue();
      if (sharedobj.flag("puzzlesolved28")) {
        step.clip.goTo("a3");
        return;
      }
      // Held weakly: the button is the clip's own child.
      std::weak_ptr<platform::Clip> weak = shared(step.clip);
      engine::arms::armButton(*this, step.clip.child("hit"), "click", KEY, [this, weak] {
        auto clip = weak.lock();
        if (!clip) return;
        engine::arms::disarmButton(clip->child("hit"), "click", KEY);
        sharedobj.set("puzzlesolved28");
        enablefalse();
        clip->play();
      });
    };
  }
}

void Agamecontainer7::buildGates() {
  auto& puzzles = arms().puzzles;
  // zoom10 and zoom55 wait until their puzzle is solved, then play their reward once. Each gate's
  // copy on its scene carries the way into the gate, gone once the reward is taken.
  auto waiting = [&puzzles](int n, const char* puzzle, const char* solved, const char* gate, const char* hint,
                            int reward) {
    GateZoom g{.view = levels::n("zoom", n), .puzzle = puzzle, .solved = solved, .gate = gate};
    g.flagAt = engine::arms::GateFlagAt::RewardEnd;
    g.opened = "";
    g.redirect = GateRedirect::Never;
    g.hint = hint;
    g.rewards = {reward};
    g.hotSpot = g.view;
    puzzles.addGate(levels::n("puz", n), g);
  };
  waiting(10, "zoom61", "puzzlesolved61", "puzzlesolved10", "mcHint_07", 7);
  waiting(55, "zoom64", "puzzlesolved64", "puzzlesolved55", "", 37);

  // zoom13 takes the three insects, zoom22 the lever; then each sends the player to its puzzle
  // from its middle frame until it is solved, and a copy on the scene just stops there.
  auto staged = [this, &puzzles](int n, const char* puzzle, const char* solved, const char* gate,
                                 const char* filled, const char* hint, int reward, int testFrame) {
    GateZoom g{.view = levels::n("zoom", n), .puzzle = puzzle, .solved = solved, .gate = gate};
    g.flagAt = engine::arms::GateFlagAt::RewardEnd;
    g.opened = "";
    g.testFrame = testFrame;
    g.releaseAtTest = true;
    g.hint = hint;
    g.rewards = {reward};
    g.hotSpot = g.view;
    g.steps["a1"] = [this, filled, gate, testFrame](Step& step) {
      if (sharedobj.flag(filled) && !sharedobj.flag(gate)) step.clip.goTo(testFrame);
    };
    puzzles.addGate(levels::n("puz", n), g);
  };
  staged(13, "zoom62", "puzzlesolved62", "puzzlesolved13", "puzzlesolved76", "mcHint_09", 9, 2);
  staged(22, "zoom63", "puzzlesolved63", "puzzlesolved58", "i16_hit", "mcHint_16", 17, 16);
}

void Agamecontainer7::buildSkippables() {
  for (const SkipRow& r : skipRows()) {
    engine::arms::SkippablePuzzle p;
    p.k = r.k;
    p.view = levels::n("zoom", r.n);
    p.clip = levels::n("puz", r.n);
    p.solved = levels::n("puzzlesolved", r.n);
    p.destination = r.destination;
    p.video = r.video;
    switch (r.n) {
      case 61:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::directionView, boardStyle(61), directionBoard61(), {.keepSelection = true});
        };
        // A reset keeps the selected cell number and the armed arrows; a new showing starts afresh.
        p.resetInPlace = true;
        p.winDelayMs = 0;
        break;
      case 62:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::directionView, boardStyle(62), tokenGrid62(), {.passes = passes62()});
        };
        p.winDelayMs = 0;
        break;
      case 63:
        p.board = [](engine::LevelApi& api) {
          auto b = ringBoard63();
          auto r = pz::rig(api, pz::turnView, boardStyle(63), b.start, b.goal, b.rings);
          static_cast<pz::RotationGroups&>(*r.board).turnWhen(ringRule63());
          return r;
        };
        challenges().playsMoveChallenge(p);
        break;
      case 64:
        p.hintButton = "mcHint_33";
        p.board = [](engine::LevelApi& api) {
          auto b = tokenGraph64();
          return pz::rig(api, pz::tokenView, boardStyle(64), b.start, b.goal, b.links, b.emptyFrame,
                         pz::TokenBoard::Options{.keepAfterMove = false, .highlightTrail = false});
        };
        challenges().playsTimedChallenge(p);
        break;
      default:
        // Solved only by its skip: the clue toggle flips, the reset does nothing.
        p.clueToggle = true;
        break;
    }
    arms().skip.add(p);
  }

  engine::arms::TrapLives trap;
  trap.view = "main3";
  trap.lives = "trapcount1";
  trap.failures = "gtrapcount1";
  trap.repairFailures = trap.repairLives = true;
  trap.panel = trapPath("txt");
  trap.tryButton = "btn";
  trap.translated = {"Rlife", "btn", "trapouttxt"};
  trap.skipButton = trapPath("tskip1");
  trap.onSkip = [this] { goOnLater(300, "main3", "main4"); };
  arms().traps.add(trap);
}

void Agamecontainer7::buildLabels() {
  auto rows = viewRows();
  for (auto& row : rows) {
    labels_.push_back(row.label);
    if (row.label == "main3") row.handler = [this] { main3Handler(); };
    // Puzzle 62 is entered from the insects' drop with input still locked.
    if (row.label == "zoom62") row.handler = [this] { enabletrue(); };
  }
  views().addRows(std::move(rows));
  for (int k = 1; k <= 3; ++k) {
    const std::string label = levels::n("iner", k);
    labels_.push_back(label);
    addLabel(label, ViewKind::Item,
             k == 1 ? std::function<void()>([this] { sharedobj.set("puzzlesolved7"); }) : nullptr);
  }
}

// ---------------------------------------------------------------- the stepping stones

void Agamecontainer7::main3Handler() {
  ++trapVisit_;
  arms().traps.enter("gtrapcount1");
  for (int k = 1; k <= 9; ++k)
    if (auto s = needClip(trapPath(levels::n("path.stone", k)))) {
      s->goTo(1);
      s->stop();
    }
  hideStones();
  engine::arms::armButton(*this, need(trapPath("strt")), "press", KEY, [this] { bgnmov1(); });
}

void Agamecontainer7::hideStones() {
  for (int k = 1; k <= 10; ++k)
    if (auto s = needClip(trapPath(levels::n("stone", k)))) {
      s->goTo(1);
      s->stop();
      s->setVisible(false);
      engine::arms::disarmButton(s, "press", KEY);
    }
}

// Start: the figure walks the first eight stones of the path, input off, then the attempt begins.
void Agamecontainer7::bgnmov1() {
  enablefalse();
  engine::arms::setVisible(need(trapPath("man1")), true);
  hideStones();
  right_ = 0;
  onStone_ = 0;
  engine::arms::setVisible(need(trapPath("path")), true);
  const auto& order = demonstration();
  const int visit = trapVisit_;
  for (size_t i = 0; i < order.size(); ++i) {
    auto stone = needClip(trapPath(levels::n("path.stone", order[i])));
    if (!stone) continue;
    stone->goTo(1);
    stone->stop();
    const int next = i + 1 < order.size() ? order[i + 1] : 0;
    stone->bindFrame(stone->totalFrames(), KEY, [this, next, visit](platform::Clip& c) {
      c.goTo(1);
      c.stop();
      if (visit != trapVisit_) return;
      if (!next) {
        man_function();
        return;
      }
      if (auto n = timeline().findQuiet(trapPath(levels::n("path.stone", next))))
        if (auto* clip = n->asClip()) clip->playFrom(2);
    });
  }
  if (auto first = needClip(trapPath(levels::n("path.stone", order.front())))) first->playFrom(2);
}

void Agamecontainer7::man_function() {
  enabletrue();
  right_ = 0;
  onStone_ = 0;
  for (int k = 1; k <= 10; ++k)
    if (auto s = needClip(trapPath(levels::n("stone", k)))) {
      s->goTo(1);
      s->stop();
      s->setVisible(true);
      engine::arms::armButton(*this, s, "press", KEY, [this, k] { man_fun(k); });
    }
  engine::arms::setVisible(need(trapPath("path")), false);
  engine::arms::setVisible(need(trapPath("txt")), false);
  if (auto man = needClip(trapPath("man1"))) {
    man->stop();
    man->setVisible(true);
  }
}

// A press is right when it is the next stone of the path, compared by its whole name.
void Agamecontainer7::man_fun(int stone) {
  engine::arms::setVisible(need(trapPath("man1")), false);
  if (stone == nextStone(right_)) {
    if (auto s = needClip(trapPath(levels::n("stone", stone)))) s->goTo(2);
    if (onStone_)
      if (auto before = needClip(trapPath(levels::n("stone", onStone_)))) before->goTo(1);
    onStone_ = stone;
    if (++right_ < int(frogPath().size())) return;
    for (int k = 1; k <= 10; ++k)
      engine::arms::disarmButton(need(trapPath(levels::n("stone", k))), "press", KEY);
    goOnLater(200, "main3", "main4");
    return;
  }
  hideStones();
  right_ = 0;
  onStone_ = 0;
  engine::arms::setVisible(need(trapPath("man1")), true);
  engine::arms::setVisible(need(trapPath("path")), true);
  arms().traps.fail("gtrapcount1");
}

}  // namespace levels::level07
