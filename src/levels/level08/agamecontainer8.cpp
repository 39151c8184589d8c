#include "levels/level08/agamecontainer8.h"

#include <cstdlib>

#include "engine/arms/arm_util.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/cell_clips.h"
#include "engine/puzzles/token_board.h"
#include "levels/level_names.h"
#include "platform/core/input.h"
#include "platform/core/log.h"

namespace levels::level08 {

using engine::ViewKind;
using engine::arms::asClipPtr;
using engine::arms::GateRedirect;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::setVisible;
using engine::puzzles::CellClips;
namespace pz = engine::puzzles;

namespace {

constexpr const char* KEY = "level08";

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  // The instructions draw no Home button of their own.
  o.homeOnInst = false;
  return o;
}

}  // namespace

Agamecontainer8::Agamecontainer8() : Agamecontainer(levelOptions()) {
  inventaryitemcount = SLOT_COUNT;
  buildTables();
  buildClips();
  buildDoors();
  buildItemViews();
  buildSkippables();
  buildLabels();
}

Agamecontainer8::~Agamecontainer8() = default;

std::vector<std::string> Agamecontainer8::tableLabels() const {
  return labels_;
}

void Agamecontainer8::stopLevelTimers() {
  Agamecontainer::stopLevelTimers();
  // The feeder is view-scoped; Home ends it with the view.
  feederTimer_ = 0;
}

// ---------------------------------------------------------------- tables

void Agamecontainer8::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.reconsume = reconsumed();
  v.reconsumeOnClose = true;
  v.nav.options.lastScene = 12;
  v.nav.options.closeSounds = 1;
  v.nav.options.extras = {{.name = "bmain1", .to = "main1"},
                          {.name = "dmain3", .to = "main3"},
                          {.name = "zoom21A", .to = "zoom22"}};
  auto row = engine::challengeRow(LEVEL).value();
  row.timedSolved = "puzzlesolved62";
  row.moveSolved = "puzzlesolved64";
  row.moveNeeds = "inervar9";
  row.timedNoRewardMs = 100;
  row.moveNoRewardMs = 300;
  challenges().setRow(row);
  arms().puzzles.rewardKey = [](int item) { return pickUpFlag(item); };
}

void Agamecontainer8::consume(const std::vector<int>& items) {
  for (int item : items) views().strip.visiblefalse(item);
}

void Agamecontainer8::buildClips() {
  auto& puzzles = arms().puzzles;
  // The spots work on their close-ups; the scenes' copies show their state and hand out nothing.
  for (const SpotRow& s : spotRows()) {
    PuzzleClip p;
    p.view = levels::n("zoom", s.n);
    p.solved = s.solved;
    p.hint = s.hint;
    p.rewards = s.rewards;
    p.rewardChildren = s.children;
    p.closeUpOnly = true;
    if (s.kind == SpotKind::Lock) {
      p.lock = s.lock;
    } else if (s.kind == SpotKind::ClickOpen) {
      p.start = [this, flag = s.solved](Step& step) {
        if (step.onView()) Click_Movefun(engine::arms::shared(step.clip), flag, "p1", "click");
      };
    }
    // What the reward takes out of the strip, while it is still to be taken.
    if (!s.consumed.empty() && !s.rewards.empty()) {
      p.end = [this, s](Step&) {
        if (!sharedobj.flag(pickUpFlag(s.rewards.front()))) consume(s.consumed);
      };
    }
    puzzles.add(levels::n("puz", s.n), p);
  }
  // The spade comes back after its first use and goes after its second, either way round.
  for (const char* clip : {"puz8", "puz10"})
    puzzles.row(clip)->end = [this](Step&) {
      if (sharedobj.flag("i6_hit") && sharedobj.flag("i6_hit2"))
        views().strip.visiblefalse(6);
      else
        views().strip.visibletrue(6);
    };
  puzzles.row("puz11")->end = [this](Step& step) {
    sharedobj.set("puzzlesolved11");
    step.goToFromView("main1");
  };
  puzzles.row("puz26")->end = [](Step& step) { step.goToFromView("main3"); };
  for (int n : {31, 32})
    puzzles.row(levels::n("puz", n))->end = [this, n](Step& step) {
      sharedobj.set(levels::n("puzzlesolved", n));
      step.goToFromView("main4");
    };
  puzzles.row("puz52")->end = [this](Step&) { sharedobj.set("puzzlesolved52"); };
  puzzles.row("puz44")->end = [this](Step& step) {
    consume({23, 24, 27, 31});
    sharedobj.set("num44_corrected");
    step.goToFromView("main6");
  };
  {
    PuzzleClip* p = puzzles.row("puz73");
    p->releaseAtEnd = false;
    p->end = [this](Step& step) {
      enablefalse();
      sharedobj.set("puzzlesolved73");
      step.goToFromView("main9");
    };
  }

  // zoom15: the brush sweeps the ice off at "p1", then the eight-wheel lock at "s2".
  {
    engine::arms::CodeLock lock15;
    lock15.num = 8;
    lock15.vstr = "puzzlesolved15";
    lock15.ansarr = {9, 1, 6, 7, 5, 8, 4, 2};
    lock15.curLabel = "p2";
    lock15.Curname = "n";
    PuzzleClip p;
    p.view = "zoom15";
    p.solved = "puzzlesolved15";
    p.rewards = {12};
    p.rewardChildren = {"mc"};
    p.closeUpOnly = true;
    p.start = [this](Step& step) {
      step.hideOnView("lock1");
      if (sharedobj.flag("i15_hit")) step.clip.goTo("s2");
    };
    p.steps["s2"] = [this, lock15](Step& step) {
      step.clip.stop();
      enabletrue();
      if (!step.onView()) {
        if (sharedobj.flag("puzzlesolved15")) step.clip.goTo(step.clip.totalFrames());
        return;
      }
      step.hideOnView("mcHint_07");
      auto lockBtn = asClipPtr(timeline().findQuiet("lock1"));
      setVisible(lockBtn, true);
      if (lockBtn) lockBtn->goTo(sharedobj.flag("puzzlesolved15") ? 2 : 1);
      if (auto ghint = asClipPtr(step.clip.child("ghint"))) {
        ghint->stop();
        // The listener lives on the toggle itself: it holds it weakly.
        engine::arms::armButton(*this, ghint, "click", KEY, [g = std::weak_ptr<platform::Clip>(ghint)] {
          if (auto t = g.lock()) t->goTo(t->currentFrame() == 1 ? 2 : 1);
        });
      }
      if (sharedobj.flag("puzzlesolved15")) {
        step.clip.goTo(step.clip.totalFrames());
        return;
      }
      arms().locks.openLock(engine::arms::shared(step.clip), lock15);
    };
    puzzles.add("puz15", p);
  }

  // The panels of zoom50 and zoom58: press-in-order on nine buttons.
  {
    PuzzleClip p50;
    p50.view = "zoom50";
    p50.solved = "puzzlesolved50";
    p50.hint = "mcHint_14";
    p50.rewards = {31};
    p50.rewardChildren = {"mc"};
    p50.closeUpOnly = true;
    p50.taps = panel50();
    p50.end = [this](Step& step) {
      if (auto load = asClipPtr(timeline().findQuiet("loadMc")); load && step.onView()) load->goTo(load->totalFrames());
      if (!sharedobj.flag("obj_taken50")) consume({30});
    };
    puzzles.add("puz50", p50);
    PuzzleClip p58;
    p58.view = "zoom58";
    p58.solved = "puzzlesolved58";
    p58.rewards = {38};
    p58.rewardChildren = {"mc"};
    p58.closeUpOnly = true;
    p58.taps = panel58();
    p58.end = [this](Step& step) {
      if (auto load = asClipPtr(timeline().findQuiet("loadMc")); load && step.onView()) load->goTo(load->totalFrames());
    };
    puzzles.add("puz58", p58);
  }

  // zoom59: the dial and its confirm button.
  {
    PuzzleClip p;
    p.view = "zoom59";
    p.solved = "puzzlesolved59";
    p.hint = "mcHint_21";
    p.rewards = {39};
    p.rewardChildren = {"mc"};
    p.closeUpOnly = true;
    p.start = [this](Step& step) { setup59(step); };
    puzzles.add("puz59", p);
  }

  // Gates: zoom7 takes its four buttons and tests puzzle 61 at "s2"; zoom28 and zoom60 play their
  // reward once their puzzle is solved (the way to the puzzle is a hot-spot of the art).
  {
    GateZoom g{.view = "zoom7", .puzzle = "zoom61", .solved = "puzzlesolved61", .gate = "num7_corrected",
               .testLabel = "s2"};
    g.opened = "";
    g.rewardLabel = "p2";
    g.rewards = {8};
    g.rewardChildren = {"mc"};
    g.steps["s1"] = [this](Step& step) {
      if (!sharedobj.flag("num7_corrected") &&
          views().holds("i9_hit&i7_hit&i10_hit&i11_hit"))
        step.clip.goTo("s2");
    };
    puzzles.addGate("puz7", g);
  }
  for (const auto& [n, puzzle, solved, reward, consumed] :
       std::vector<std::tuple<int, const char*, const char*, int, int>>{
           {28, "zoom62", "puzzlesolved62", 19, 0}, {60, "zoom64", "puzzlesolved64", 40, 43}}) {
    GateZoom g{.view = levels::n("zoom", n),
               .puzzle = puzzle,
               .solved = solved,
               .gate = levels::n("puzzlesolved", n)};
    g.opened = "";
    g.redirect = GateRedirect::Never;
    g.rewards = {reward};
    g.rewardChildren = {"mc"};
    if (consumed)
      g.end = [this, consumed = consumed](Step&) {
        if (!sharedobj.flag("obj_taken60")) consume({consumed});
      };
    puzzles.addGate(levels::n("puz", n), g);
  }

  arms().language.add("main5", {"snow_trap.tskip1", "snow_trap.txt.Rlife", "snow_trap.txt.tarv",
                                "snow_trap.txt.drowntxt"});
  arms().language.add("main10", {"promoskip"});

  story_.clip = "gpr";
  story_.seen = "clue_seen9";
  story_.playWhen = "clue_seen10";
  story_.voiceClip = "mc1";
  story_.cues = {{{31}, {"dia1"}},           {{323}, {"inpromo.dia2"}},  {{662}, {"inpromo.dia3"}},
                 {{723}, {"inpromo.dia4"}},  {{797}, {"inpromo.dia5"}},  {{1258}, {"inpromo.dia6"}},
                 {{1418}, {"inpromo.dia7"}}, {{1643}, {"inpromo.dia8"}}, {{2125}, {"inpromo.dia9"}}};
  story_.next = "cong";
}

void Agamecontainer8::buildDoors() {
  // The scene doors: shut, opened once their puzzle is solved (main2's by a press), open on their
  // last frame, where the way on is; door 9 ends the exploration.
  struct Door {
    int scene;
    const char* clip;
    const char* flag;
    const char* when;  // "" for the door opened by its press
  };
  static const Door doors[] = {{1, "doorbg1", "bgvar1", "puzzlesolved11"},
                               {2, "doorbg2", "bgvar2", ""},
                               {4, "doorbg4", "bgvar4", "puzzlesolved31&puzzlesolved32"},
                               {6, "doorbg6", "bgvar6", "num44_corrected"},
                               {9, "doorbg9", "bgvar9", "puzzlesolved73"}};
  for (const Door& d : doors) {
    PuzzleClip p;
    p.view = levels::n("main", d.scene);
    p.solved = d.flag;
    const std::string flag = d.flag, when = d.when;
    p.start = [this, flag, when](Step& step) {
      if (when.empty()) {
        Click_Movefun(engine::arms::shared(step.clip), flag, "p1", "click");
      } else if (views().holds(when)) {
        sharedobj.set(flag);
        step.clip.playFrom(2);
      }
    };
    if (d.scene == 9) {
      p.releaseAtEnd = false;
      p.end = [this](Step&) {
        enablefalse();
        sharedobj.set("clue_seen10");
        removel();
        sound().stopAll();
        timeline().goTo("main10");
      };
    }
    arms().puzzles.add(d.clip, p);
  }
}

void Agamecontainer8::buildItemViews() {
  auto& puzzles = arms().puzzles;
  // Clue views opened by one press.
  static const std::pair<int, std::pair<const char*, const char*>> clues[] = {
      {1, {"cloth1", "inervar1"}},     {2, {"magnifierclue2", "inervar2"}}, {3, {"bottle3", "inervar3"}},
      {4, {"dateclue4", "inervar4"}},  {9, {"numberclue9", "inervar9"}},    {11, {"calc11", "puzzlesolved90"}},
      {12, {"text12", "puzzlesolved91"}}};
  for (const auto& [k, c] : clues) {
    PuzzleClip p;
    p.view = levels::n("iner", k);
    p.solved = c.second;
    p.start = [this, flag = std::string(c.second)](Step& step) {
      Click_Movefun(engine::arms::shared(step.clip), flag, "p1", "click");
    };
    if (k == 3) {
      p.rewards = {44};
      p.rewardChildren = {"mc"};
    }
    puzzles.add(c.first, p);
  }
  // The wood pieces: each piece found shows; all four join, a press on the joined board shows the
  // clue.
  PuzzleClip wood;
  wood.view = "iner5";
  wood.start = [this](Step& step) {
    static const std::pair<const char*, const char*> pieces[] = {
        {"n1", "obj_taken40"}, {"n2", "obj_taken41"}, {"n3", "obj_taken46"}, {"n4", "obj_taken47"}};
    bool all = true;
    for (const auto& [piece, flag] : pieces) {
      setVisible(step.clip.child(piece), sharedobj.flag(flag));
      all = all && sharedobj.flag(flag);
    }
    if (!all) return;
    sharedobj.set("num10_corrected");
    step.clip.goTo("s2");
  };
  wood.steps["s2"] = [this](Step& step) {
    step.clip.stop();
    enabletrue();
    if (sharedobj.flag("num17_corrected")) {
      step.clip.goTo("s3");
      return;
    }
    engine::arms::armButton(*this, step.clip.child("g1"), "click", KEY,
                            [this, c = std::weak_ptr<platform::Clip>(engine::arms::shared(step.clip))] {
                              auto board = c.lock();
                              if (!board) return;
                              sharedobj.set("num17_corrected");
                              enablefalse();
                              board->playFrom("p2");
                            });
  };
  wood.end = [this](Step&) { sharedobj.set("clue5_saw"); };
  puzzles.add("wood5", wood);
}

void Agamecontainer8::iner10Handler() {
  auto papers = needClip("color10");
  if (!papers) return;
  papers->stop();
  enabletrue();
  static const std::pair<const char*, const char*> pieces[] = {
      {"a1", "obj_taken37"}, {"a2", "obj_taken38"}, {"a3", "obj_taken43"}, {"a4", "obj_taken50"}};
  bool all = true;
  for (const auto& [piece, flag] : pieces) {
    setVisible(papers->child(piece), sharedobj.flag(flag));
    all = all && sharedobj.flag(flag);
  }
  if (all) sharedobj.set("inervar10");
}

void Agamecontainer8::buildSkippables() {
  struct Row {
    int k;
    const char* gate;
  };
  static const Row rows[] = {{1, "zoom7"}, {2, "zoom28"}, {3, "zoom34"}, {4, "zoom60"}};
  for (const Row& r : rows) {
    const int n = 60 + r.k;
    engine::arms::SkippablePuzzle p;
    p.k = r.k;
    p.view = levels::n("zoom", n);
    p.clip = levels::n("puz", n);
    p.solved = levels::n("puzzlesolved", n);
    p.destination = r.gate;
    p.video = r.k;
    switch (n) {
      case 61:
        p.board = [](engine::LevelApi& api) {
          const auto d = tokenBoard61();
          pz::BoardStyle style;
          style.seconds = 0;
          style.selectGlow = pz::glowOf(0xFFFFFF, 1, 20, 2);
          return pz::rig(
              api, pz::tokenView, style, d.start, d.goal, d.links, d.emptyFrame,
              pz::TokenBoard::Options{.keepAfterMove = true, .oneWay = true, .highlightTrail = false});
        };
        p.winDelayMs = 0;
        break;
      case 62:
        p.onConfirm = [this] { challenges().stopCountdown(); };
        p.board = [](engine::LevelApi& api) {
          pz::BoardStyle style;
          style.cellsArmed = false;
          style.buttons = "btn";
          style.buttonCount = 6;
          style.event = "press";
          return pz::rig(api, pz::stateView<Feeder62>, style, feederShape62());
        };
        // The feeder belongs to the close-up: leaving it ends the timer.
        p.setup = [this](platform::Clip&) {
          if (feederTimer_) runtime().clear(feederTimer_);
          feederTimer_ = views().whileShown(FEEDER_MS, [this] { turnFeeder(); });
        };
        p.onWin = [this] {
          if (feederTimer_) runtime().clear(feederTimer_);
          feederTimer_ = 0;
          sharedobj.set("puzzlesolved62");
          challenges().timedSolved();
        };
        break;
      case 63:
        // A board without play of its own: only its skip solves it, once the date clue is read.
        p.dormantUntil = "inervar4";
        break;
      default:
        p.dormantUntil = "inervar9";
        p.board = [](engine::LevelApi& api) {
          pz::BoardStyle style;
          style.cellsArmed = false;
          style.controls = {{"q1.btn1"}, {"q2.btn2"}, {"n1"}};
          for (int t = 1; t <= 4; ++t) style.shown.push_back({levels::n("q", t) + ".a", 4, 4 * t - 3});
          auto rig = pz::rig(api, pz::stateView<Tubes64>, style, tubeShape64());
          rig.board->goalRule(tubesSolved64);
          return rig;
        };
        p.setup = [this](platform::Clip& c) {
          for (int t = 1; t <= 4; ++t)
            if (auto b = asClipPtr(c.findQuiet(levels::n("q", t) + ".btn" + std::to_string(t)))) b->goTo(1);
        };
        // A pour shows its button pressed for 300 ms.
        p.onBoardPress = [this](bool, int k) {
          if (k > 2) return;
          if (auto b = needClip(levels::n("puz64.q", k) + ".btn" + std::to_string(k))) b->goTo(2);
          views().laterWhileShown(300, [this] {
            auto c = asClipPtr(timeline().findQuiet("puz64"));
            for (int t = 1; c && t <= 4; ++t)
              if (auto q = asClipPtr(c->child(levels::n("q", t)))) {
                q->goTo(1);
                if (auto b = asClipPtr(q->child(levels::n("btn", t)))) b->goTo(1);
              }
          });
        };
        p.onBoardMove = [this] { challenges().countMove(); };
        p.onWin = [this] {
          sharedobj.set("puzzlesolved64");
          challenges().moveSolved();
        };
        break;
    }
    arms().skip.add(p);
  }

  engine::arms::TrapLives trap;
  trap.view = "main5";
  trap.lives = "trapcount1";
  trap.failures = "gtrapcount1";
  trap.repairFailures = trap.repairLives = true;
  trap.panel = "snow_trap.txt";
  trap.tryButton = "tarv";
  trap.translated = {"Rlife", "tarv", "drowntxt"};
  trap.skipButton = "snow_trap.tskip1";
  trap.passed = "puzzlesolved70";
  trap.onSkip = [this] {
    views().laterWhileShown(200, [this] { timeline().goTo("main6"); });
  };
  arms().traps.add(trap);
  auto path = stonePath();
  path.onLast = [this](bool all) { lastStand(all); };
  arms().heroes.add(path);
}

void Agamecontainer8::buildLabels() {
  auto rows = viewRows();
  for (auto& row : rows) {
    labels_.push_back(row.label);
    if (row.label == "main5") row.handler = [this] { main5Handler(); };
    if (row.label == "main10")
      row.handler = [this] {
        arms().stories.enter(story_);
        LanguageFun();
      };
    if (row.label == "main6")
      row.handler = [this] {
        // The copy of zoom42's dials stands at its start.
        if (auto dials = timeline().findQuiet("puz42"))
          if (auto* box = dials->asContainer())
            for (int k = 1; k <= 5; ++k)
              if (auto d = asClipPtr(box->findQuiet(levels::n("n", k)))) {
                d->goTo(1);
                d->stop();
              }
      };
    if (row.label == "zoom42") row.handler = [this] { zoom42Handler(); };
    // The clues of locks 16 and 53 are made on arrival, after the hint has followed the flag as
    // it stood.
    if (row.label == "zoom16")
      row.handler = [this] {
        if (views().holds("puzzlesolved13&puzzlesolved14&puzzlesolved19&puzzlesolved20"))
          sharedobj.set("num16_corrected");
      };
    if (row.label == "zoom53")
      row.handler = [this] {
        if (views().holds("puzzlesolved55&puzzlesolved56&puzzlesolved74&puzzlesolved75&puzzlesolved90"))
          sharedobj.set("num53_corrected");
      };
  }
  views().addRows(std::move(rows));
  for (int k = 1; k <= 13; ++k) {
    const std::string label = levels::n("iner", k);
    labels_.push_back(label);
    addLabel(label, ViewKind::Item, k == 10 ? std::function<void()>([this] { iner10Handler(); }) : nullptr);
  }
}

// ---------------------------------------------------------------- views

platform::DisplayPtr Agamecontainer8::need(const std::string& name) {
  auto obj = timeline().findQuiet(name);
  if (!obj) platform::log::warn("level08: " + timeline().currentLabel() + " has no " + name);
  return obj;
}

platform::ClipPtr Agamecontainer8::needClip(const std::string& name) {
  auto obj = need(name);
  auto clip = asClipPtr(obj);
  if (obj && !clip) platform::log::warn("level08: " + name + " on " + timeline().currentLabel() + " is no clip");
  return clip;
}

// ---------------------------------------------------------------- dials

void Agamecontainer8::zoom42Handler() {
  auto clip = needClip("puz42");
  if (!clip) return;
  CellClips dials(*this, clip, "n", 5);
  std::vector<int> counts;
  for (int k = 1; k <= 5; ++k) {
    auto d = dials.cell(k);
    // A dial shows its frames but the last, which stands for its first again.
    counts.push_back(d ? std::max(1, d->totalFrames() - 1) : 1);
  }
  dials42_.emplace(engine::puzzles::Frames(5, 1),
                   engine::puzzles::Frames(DIALS42.begin(), DIALS42.end()), counts);
  dials.show(dials42_->frames());
  dials.arm("click", KEY, [this](int k) { press42(k); });
}

void Agamecontainer8::press42(int dial) {
  if (!dials42_ || !dials42_->press(dial)) return;
  CellClips(*this, needClip("puz42"), "n", 5).show(dials42_->frames());
  // The dials stay live; the clue is kept once they have shown it.
  if (dials42_->solved()) sharedobj.set("puzzlesolved42");
}

void Agamecontainer8::setup59(Step& step) {
  if (!step.onView()) return;
  enabletrue();
  dial59_ = Dial59{};
  auto dial = asClipPtr(step.clip.child("g1"));
  if (dial) {
    dial->goTo(1);
    dial->stop();
  }
  CellClips lamps(*this, engine::arms::shared(step.clip), "n", 8);
  lamps.show(engine::puzzles::Frames(8, 1));
  if (!sharedobj.flag("puzzlesolved76")) return;
  engine::arms::armButton(*this, dial, "click", KEY, [this] { turn59(); });
}

void Agamecontainer8::turn59() {
  auto clip = needClip("puz59");
  auto dial = clip ? asClipPtr(clip->child("g1")) : nullptr;
  if (!dial) return;
  dial->goTo(dial->currentFrame() < dial->totalFrames() ? dial->currentFrame() + 1 : 1);
  // The confirm button answers once the dial has been turned.
  enabletrue();
  engine::arms::armButton(*this, clip->child("btn1"), "click", KEY, [this] { confirm59(); });
}

void Agamecontainer8::confirm59() {
  auto clip = needClip("puz59");
  auto dial = clip ? asClipPtr(clip->child("g1")) : nullptr;
  if (!dial || dial59_.solved) return;
  dial59_.confirm(dial->currentFrame());
  CellClips lamps(*this, clip, "n", 8);
  engine::puzzles::Frames lit;
  for (int k = 1; k <= 8; ++k) lit.push_back(dial59_.lit[size_t(k)] ? 2 : 1);
  lamps.show(lit);
  if (!dial59_.solved) return;
  sharedobj.set("puzzlesolved59");
  views().laterWhileShown(200, [this] {
    if (auto c = needClip("puz59")) c->playFrom(2);
  });
}

// ---------------------------------------------------------------- the falling-stone trap

void Agamecontainer8::main5Handler() {
  arms().traps.enter("gtrapcount1");
  LanguageFun();
  arms().heroes.enter("main5");
  if (auto hero = needClip("snow_trap.hero")) {
    hero->goTo("s1");
    hero->stop();
  }
  for (const char* clip : {"snow_trap.stop_trap", "snow_trap.doorbg5"})
    if (auto c = needClip(clip)) {
      c->goTo(1);
      c->stop();
    }
  engine::arms::disarmButton(need("snow_trap.stop_trap"), "click", KEY);
  for (const auto& stone : stoneCycles()) arms().hazards.start(stone);
}

void Agamecontainer8::lastStand(bool allWalked) {
  if (allWalked) {
    if (auto hero = needClip("snow_trap.hero")) {
      hero->goTo("s4");
      hero->stop();
    }
    arms().heroes.stopTests("main5");
  }
  engine::arms::armButton(*this, need("snow_trap.stop_trap"), "click", KEY, [this] { stopit(); });
}

void Agamecontainer8::stopit() {
  if (auto c = needClip("snow_trap.stop_trap")) c->goTo(2);
  if (auto c = needClip("snow_trap.doorbg5")) c->goTo(2);
  sharedobj.set("puzzlesolved70");
  views().laterWhileShown(200, [this] { timeline().goTo("main6"); });
}

// ---------------------------------------------------------------- skippable puzzles

void Agamecontainer8::turnFeeder() {
  auto* rig = arms().skip.rig(2);
  auto* board = rig ? dynamic_cast<pz::StateBoard<Feeder62>*>(rig->board.get()) : nullptr;
  if (timeline().currentLabel() != "zoom62" || !board || !rig->view || board->solved()) return;
  pz::advance(*rig->view, *board, [](Feeder62& f) {
    f.turn();
    return pz::Pressed::Shown;
  });
}

}  // namespace levels::level08
