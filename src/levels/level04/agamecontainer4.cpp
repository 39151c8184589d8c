#include "levels/level04/agamecontainer4.h"

#include "engine/arms/arm_util.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/cell_clips.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level04/level04_data.h"
#include "levels/level_names.h"

namespace levels::level04 {

using engine::ViewKind;
using engine::arms::asClipPtr;
using engine::arms::GateRedirect;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::shared;
using engine::puzzles::CellClips;
namespace pz = engine::puzzles;

namespace {

constexpr const char* KEY = "level04";

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  // The instructions draw no Home button of their own.
  o.homeOnInst = false;
  o.renamedKeys = renamedKeys();
  return o;
}

}  // namespace

Agamecontainer4::Agamecontainer4() : Agamecontainer(levelOptions()) {
  buildTables();
  buildClips();
  buildSkippables();
  buildLabels();
}

Agamecontainer4::~Agamecontainer4() = default;

std::vector<std::string> Agamecontainer4::tableLabels() const {
  return labels_;
}

void Agamecontainer4::resets() {
  Agamecontainer::resets();
  str1_ = TRAP_START_CELL;
}

void Agamecontainer4::stopLevelTimers() {
  Agamecontainer::stopLevelTimers();
  if (trapCheck_) runtime().clear(trapCheck_);
  trapCheck_ = 0;
}

// ---------------------------------------------------------------- tables

void Agamecontainer4::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.nav.options.lastScene = 10;
  v.nav.options.closeSounds = 1;
  auto row = engine::challengeRow(LEVEL).value();
  row.timedSolved = "puzzlesolved72";
  row.moveSolved = "puzzlesolved70";
  row.moveNeeds = "i40_hit";
  row.solveStopsCountdown = false;
  row.moveVideo = "mcVideo_01";
  challenges().setRow(row);
}

void Agamecontainer4::buildClips() {
  auto& puzzles = arms().puzzles;
  puzzles.rewardKey = takenKey;
  // Locks, pads and their rewards work on the close-ups; the scenes show pictures of them.
  auto row = [&puzzles](int n, const std::string& solved, const std::string& hint,
                        std::vector<int> rewards) -> PuzzleClip& {
    PuzzleClip& p = puzzles.add(levels::n("puz", n), levels::n("zoom", n), solved, hint, std::move(rewards));
    p.closeUpOnly = true;
    return p;
  };
  for (const LockRow& l : lockRows()) {
    if (l.n == 49) continue;  // its lock stands at a later stage of the clip (below)
    row(l.n, l.lock.vstr, l.hint, l.rewards).lock = l.lock;
  }
  for (const TapRow& t : tapRows()) {
    PuzzleClip& p = row(t.n, t.seq.solved, t.hint, t.rewards);
    p.taps = t.seq;
    p.releaseAtStart = true;
  }
  // Used clue papers leave the strip once the lock they explain has opened.
  puzzles.row("puz20")->end = [this](Step&) { views().strip.visiblefalse(35); };
  puzzles.row("puz48")->end = [this](Step&) { views().strip.visiblefalse(25); };
  puzzles.row("puz62")->end = [this](Step&) { views().strip.visiblefalse(34); };
  puzzles.row("puz29")->end = [this](Step& step) {
    views().strip.visiblefalse(15);
    sharedobj.set("i33_hit");
    step.goToFromViewLater(200, "main4");
  };
  for (const char* clip : {"puz32", "puz37"}) puzzles.row(clip)->end = [this](Step&) { bookRule(); };

  // Single drops: the clip waits at "a1" until its item arrives.
  static const std::map<int, std::pair<const char*, std::vector<int>>> drops = {
      {18, {"i1_hit", {10, 11}}}, {21, {"i2_hit", {12}}},  {39, {"i3_hit", {}}},   {41, {"i4_hit", {21}}},
      {42, {"i5_hit", {38}}},     {45, {"i6_hit", {}}},    {47, {"i7_hit", {25}}}, {50, {"i8_hit", {29}}},
      {53, {"i9_hit", {22}}},     {54, {"i11_hit", {32}}},
  };
  static const std::map<int, const char*> dropHints = {{39, "mcHint_22"}, {47, "mcHint_23"}};
  for (const auto& [n, d] : drops) row(n, d.first, dropHints.count(n) ? dropHints.at(n) : "", d.second);

  // Socket groups: the drops play them on; their end hands out the reward or moves on.
  row(24, "puzzlesolved24", "", {15});
  row(35, "puzzlesolved35", "", {18});
  row(46, "puzzlesolved46", "", {24});
  row(60, "puzzlesolved60", "", {});
  row(7, "puzzlesolved7", "", {}).end = [this](Step& step) {
    sharedobj.set("i31_hit");
    step.goToFromViewLater(200, "main3");
  };

  // zoom1's six wheels.
  row(1, "i30_hit", "mcHint_01", {1}).start = [this](Step& step) {
    if (step.onView()) setup1(step.clip);
  };
  // zoom40's casket opens with one press.
  row(40, "puzzlesolved40", "", {20}).start = [this](Step& step) {
    if (step.onView()) Click_Movefun(shared(step.clip), "puzzlesolved40", "a1", "slide");
  };

  // The lever gate of zoom33: the levers in, the handle pulled, then on to main5.
  {
    PuzzleClip& p = row(33, "i36_hit", "", {});
    p.stages = {{.label = "a2", .passWhen = "i37_hit", .passTo = "", .clickKey = ""}};
    p.steps["a1"] = [](Step& step) { step.clip.stop(); };
    p.steps["a2"] = [this](Step& step) {
      step.clip.stop();
      if (sharedobj.flag("i37_hit")) {
        step.clip.playFrom("a2");
        return;
      }
      engine::arms::armButton(*this, step.clip.child("hit1"), "click", KEY, [this, c = shared(step.clip)] {
        sharedobj.set("i37_hit");
        enablefalse();
        c->playFrom(c->currentFrame() + 1);
      });
    };
    p.end = [this](Step& step) {
      sharedobj.set("i36_hit");
      step.goToFromViewLater(200, "main5");
    };
    p.stages.clear();
  }
  // zoom49: a drop, then a four-wheel lock at "a2", then open with its pieces at "a3".
  {
    const LockRow* lock = nullptr;
    for (const auto& l : lockRows())
      if (l.n == 49) lock = &l;
    PuzzleClip& p = row(49, "puzzlesolved49", "mcHint_15", lock->rewards);
    p.steps["a2"] = [this, lock](Step& step) {
      step.clip.stop();
      enabletrue();
      if (sharedobj.flag("puzzlesolved49")) {
        step.clip.goTo("a3");
        return;
      }
      if (step.onView()) arms().locks.openLock(shared(step.clip), lock->lock);
    };
    p.start = [this](Step& step) {
      if (sharedobj.flag("i10_hit")) step.clip.goTo("a2");
    };
  }

  // Gates 1 and 2 send the player to their puzzle until it is solved, then play their reward once.
  {
    GateZoom g{.view = "zoom2", .puzzle = "zoom67", .solved = "puzzlesolved70", .gate = "new_var1"};
    g.hint = "mcHint_02";
    g.rewards = {2};
    g.end = [this](Step&) { views().strip.visiblefalse(36); };
    puzzles.addGate("puz2", g);
    GateZoom g2{.view = "zoom22", .puzzle = "zoom68", .solved = "puzzlesolved71", .gate = "new_var2"};
    g2.hint = "mcHint_09";
    g2.rewards = {13};
    puzzles.addGate("puz22", g2);
  }
  // Gates 3 to 5 take their pieces first and test their puzzle at "a2", 400 ms on; their "a3" is
  // their last frame, where the passage leads on (again on every later visit).
  auto staged = [this, &puzzles](int n, const char* puzzle, const char* solved,
                                 const char* gate) -> GateZoom& {
    GateZoom g{
        .view = levels::n("zoom", n), .puzzle = puzzle, .solved = solved, .gate = gate, .testLabel = "a2"};
    g.opened = "a3";
    g.redirect = GateRedirect::AfterDelay;
    g.redirectDelayMs = 400;
    // Its pieces all in, the gate stands at its test again on every showing until it has opened.
    g.steps["a1"] = [this, n, gate = std::string(gate)](Step& step) {
      if (sharedobj.flag(levels::n("puzzlesolved", n)) && !sharedobj.flag(gate)) step.clip.goTo("a2");
    };
    return puzzles.addGate(levels::n("puz", n), g);
  };
  staged(43, "zoom69", "puzzlesolved72", "new_var3").end = [this](Step& step) {
    step.clip.stop();
    enabletrue();
    sharedobj.set("i38_hit");
    step.goToFromView("main6");
  };
  staged(56, "zoom70", "puzzlesolved73", "new_var4").end = [this](Step& step) {
    step.clip.stop();
    enabletrue();
    sharedobj.set("i46_hit");
    step.goToFromView("main9");
  };
  // The last gate ends play on its close-up and on its copy on main9 alike.
  staged(63, "zoom71", "puzzlesolved74", "new_var5").end = [this](Step& step) {
    step.clip.stop();
    enabletrue();
    sound().stopAll();
    removel();
    later(200, "", [this](platform::DisplayObject&) { timeline().goTo("main10"); });
  };

  // The item views: one press unfolds the paper and gives its clue.
  static const std::pair<int, const char*> papers[] = {
      {1, "i40_hit"}, {2, "i41_hit"}, {3, "i42_hit"}, {4, "i43_hit"}, {5, "i44_hit"}};
  for (const auto& [k, flag] : papers) {
    PuzzleClip p;
    p.view = levels::n("iner", k);
    p.solved = flag;
    p.start = [this, flag = std::string(flag)](Step& step) {
      Click_Movefun(shared(step.clip), flag, "a1", "slide");
    };
    if (k == 3) p.end = [this](Step&) { clue34(); };
    puzzles.add(levels::n("in", k), p);
  }

  arms().language.add("main6", {"txt.traptxt", "txt.Rlife", "txt.tryagain", "tskip1"});
  arms().language.add("main10", {"promoskip"});

  story_.clip = "pr1";
  story_.seen = "i28_hit";
  story_.voiceClip = "pr_snd.mc";
  story_.cues = {{{2}, {"pt1"}}, {{56}, {"pt2"}}, {{203}, {"pt3"}}};
  story_.next = "cong";
}

void Agamecontainer4::clue34() {
  if (views().holds(I34)) sharedobj.set("i34_hit");
}

void Agamecontainer4::bookRule() {
  // The Book goes once both rewards it explains are taken.
  if (sharedobj.flag("obj17_taken") && sharedobj.flag("obj19_taken"))
    views().strip.visiblefalse(16);
  else
    views().strip.visibletrue(16);
}

void Agamecontainer4::buildSkippables() {
  struct Row {
    int k;
    int n;
    const char* solved;
    const char* gate;
    int video;
  };
  static const Row rows[] = {{1, 68, "puzzlesolved71", "zoom22", 2},
                             {2, 67, "puzzlesolved70", "zoom2", 1},
                             {3, 69, "puzzlesolved72", "zoom43", 3},
                             {4, 70, "puzzlesolved73", "zoom56", 4},
                             {5, 71, "puzzlesolved74", "zoom63", 5}};
  for (const Row& r : rows) {
    engine::arms::SkippablePuzzle p;
    p.k = r.k;
    p.view = levels::n("zoom", r.n);
    p.clip = levels::n("puz", r.n);
    p.solved = r.solved;
    p.destination = r.gate;
    p.video = r.video;
    switch (r.n) {
      case 67:
        p.dormantUntil = "i40_hit";
        p.dormantLayout = slideBoard67().start;
        p.board = [](engine::LevelApi& api) {
          auto d = slideBoard67();
          return pz::rig(api, pz::slideView, boardStyle(67), d.start, d.goal, d.links, d.emptyFrame);
        };
        challenges().playsMoveChallenge(p);
        break;
      case 68:
        p.board = [](engine::LevelApi& api) {
          pz::BoardStyle style;
          style.buttonCount = 2;
          return pz::rig(api, pz::stateView<Rings68>, style, ringShape68());
        };
        // The indicator s shows the value due: at once after a wrong press, 200 ms after a pair.
        p.setup = [](platform::Clip& c) {
          if (auto s = asClipPtr(c.child("s"))) s->goTo(1);
        };
        p.onBoardPress = [this](bool button, int) {
          const auto* b = arms().skip.boardOf<pz::StateBoard<Rings68>>(1);
          auto s = asClipPtr(need("puz68.s"));
          if (button || !b || !s || b->solved()) return;
          const int due = b->state().due();
          if (due == 1)
            s->goTo(1);
          else
            engine::arms::laterOn(*this, s, 200, [due](platform::Clip& c) { c.goTo(due); });
        };
        p.winDelayMs = 200;
        break;
      case 69:
        p.board = [](engine::LevelApi& api) {
          auto d = swapBoard69();
          auto r = pz::rig(api, pz::swapView, boardStyle(69), d.start, d.start, d.links,
                           pz::SwapBoard::Options{.unlinkedSelects = false});
          r.board->goalRule(rowSetsHold69);
          return r;
        };
        challenges().playsTimedChallenge(p);
        break;
      case 70:
        p.board = [](engine::LevelApi& api) {
          auto d = tokenBoard70();
          return pz::rig(api, pz::tokenView, boardStyle(70), d.start, d.goal, d.links, d.emptyFrame,
                         pz::TokenBoard::Options{.keepAfterMove = false});
        };
        p.winDelayMs = 0;
        break;
      default:
        p.board = [this](engine::LevelApi& api) {
          pz::BoardStyle style;
          style.controls = {{"glowbtn"}};
          return pz::rig(api, pz::stateView<Cards71>, style,
                         cardShape71([this](int card) { return matches71(card); }));
        };
        p.setup = [this](platform::Clip&) { show71Target(); };
        p.onBoardPress = [this](bool, int) { show71Target(); };
        p.winDelayMs = 200;
        break;
    }
    arms().skip.add(p);
  }

  engine::arms::TrapLives trap;
  trap.view = "main6";
  trap.lives = "trapcount1";
  trap.failures = "gtrapcount1";
  trap.repairFailures = trap.repairLives = true;
  trap.panel = "txt";
  trap.tryButton = "tryagain";
  trap.translated = {"traptxt", "Rlife", "tryagain"};
  trap.onSkip = [this] {
    if (trapCheck_) runtime().clear(trapCheck_);
    trapCheck_ = 0;
    goOnLater(100, "main6", "main7");
  };
  arms().traps.add(trap);
}

void Agamecontainer4::buildLabels() {
  auto rows = viewRows();
  for (auto& row : rows) {
    labels_.push_back(row.label);
    if (row.label == "main6") row.handler = [this] { main6Handler(); };
    // The ending: play stops first (also when a saved game continues here), then the story.
    if (row.label == "main10")
      row.handler = [this] {
        removel();
        arms().stories.enter(story_);
        LanguageFun();
      };
    // The torch of the crypt stands still.
    if (row.label == "main7")
      row.handler = [this] {
        if (auto m7 = needClip("m7")) m7->stop();
      };
  }
  views().addRows(std::move(rows));
  for (int k = 1; k <= 6; ++k) {
    const std::string label = levels::n("iner", k);
    labels_.push_back(label);
    addLabel(label, ViewKind::Item,
             k == 6 ? std::function<void()>([this] { sharedobj.set("i45_hit"); }) : nullptr);
  }
}

// ---------------------------------------------------------------- zoom1

void Agamecontainer4::setup1(platform::Clip& clip) {
  // Wheels a1..a6 with 8, 8, 9, 9, 9 and 8 pictures; the target is each wheel's top picture.
  wheels1_.emplace(engine::puzzles::Frames{1, 1, 1, 1, 1, 1}, engine::puzzles::Frames{8, 8, 9, 9, 9, 8},
                   std::vector<int>{8, 8, 9, 9, 9, 8});
  CellClips wheels(*this, shared(clip), "a", 6);
  wheels.show(wheels1_->frames());
  wheels.arm("click", KEY, [this](int k) { press1(k); });
}

void Agamecontainer4::press1(int wheel) {
  if (!wheels1_ || !wheels1_->press(wheel)) return;
  auto clip = needClip("puz1");
  CellClips wheels(*this, clip, "a", 6);
  wheels.show(wheels1_->frames());
  if (!wheels1_->solved()) return;
  wheels.disarm("click", KEY);
  sharedobj.set("i30_hit");
  if (clip) clip->playFrom(2);
}

// ---------------------------------------------------------------- the spike corridor

void Agamecontainer4::main6Handler() {
  arms().traps.enter("gtrapcount1");
  LanguageFun();
  startTrap();
  for (const auto& spike : spikeCycles()) arms().hazards.start(spike);
  // The exit: its button leads out, unless the cover still lies over it.
  auto door = needClip("tp1");
  if (door) {
    door->goTo(1);
    door->stop();
    engine::arms::armButton(*this, door->child("mdh1"), "click", KEY, [this] {
      auto cover = timeline().findQuiet("zc1");
      if (cover && cover->visible()) return;
      sharedobj.set("i48_hit");
      if (trapCheck_) runtime().clear(trapCheck_);
      trapCheck_ = 0;
      goOnLater(100, "main6", "main7");
    });
  }
  engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] {
    startTrap();
    engine::arms::setVisible(need("txt"), false);
  });
}

void Agamecontainer4::startTrap() {
  if (trapCheck_) runtime().clear(trapCheck_);
  trapCheck_ = views().whileShown(50, [this] { checkTrap(); });
  enabletrue();
  str1_ = TRAP_START;
  for (int c = 1; c <= 10; ++c)
    if (auto cell = needClip(levels::n("a", c))) cell->goTo(c == TRAP_START ? 2 : 1);
  armArrows(true);
}

void Agamecontainer4::armArrows(bool on) {
  for (int d = 1; d <= 4; ++d) {
    auto arrow = need(levels::n("n", d));
    if (on)
      engine::arms::armButton(*this, arrow, "press", KEY, [this, d] { moveToken(d); });
    else
      engine::arms::disarmButton(arrow, "press", KEY);
  }
}

void Agamecontainer4::moveToken(int direction) {
  const int to = trapMoves()[size_t(str1_)][size_t(direction - 1)];
  if (!to) return;
  auto target = needClip(levels::n("a", to));
  auto from = needClip(levels::n("a", str1_));
  if (!target || !from || target->currentFrame() != 1) return;
  target->goTo(2);
  from->goTo(1);
  str1_ = to;
  const bool out = str1_ == TRAP_EXIT;
  if (out) {
    if (trapCheck_) runtime().clear(trapCheck_);
    trapCheck_ = 0;
    armArrows(false);
  }
  engine::arms::setVisible(need("zc1"), !out);
  enabletrue();
}

void Agamecontainer4::checkTrap() {
  if (timeline().currentLabel() != "main6" || str1_ < 1 || str1_ > 8) return;
  auto spike = needClip(levels::n("q", str1_));
  if (!spike || spike->currentFrame() == SPIKE_REST) return;
  armArrows(false);
  startTrap();
  engine::arms::setVisible(need("txt"), true);
  arms().traps.fail("gtrapcount1");
}

// ---------------------------------------------------------------- skippable puzzles

void Agamecontainer4::show71Target() {
  const auto* b = arms().skip.boardOf<pz::StateBoard<Cards71>>(5);
  auto clip = needClip("puz71");
  if (!b || !clip) return;
  const auto& t = targets71()[size_t(std::min(b->state().matched, 15))];
  for (int j = 0; j < 3; ++j)
    if (auto s = asClipPtr(clip->child(levels::n("s", j)))) s->goTo(t[size_t(j)]);
}

bool Agamecontainer4::matches71(int card) {
  auto clip = needClip("puz71");
  for (int j = 0; clip && j < 3; ++j) {
    auto marker = asClipPtr(clip->child(levels::n("q", cardMarkers71()[size_t(card - 1)][size_t(j)])));
    auto target = asClipPtr(clip->child(levels::n("s", j)));
    if (!marker || !target || marker->currentLabel() != target->currentLabel()) return false;
  }
  return clip != nullptr;
}

}  // namespace levels::level04
