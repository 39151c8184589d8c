#include "levels/level09/agamecontainer9.h"

#include "engine/arms/arm_util.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/cell_clips.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/drag_view.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "levels/level_names.h"
#include "platform/core/input.h"
#include "platform/core/log.h"

namespace levels::level09 {

using engine::ViewKind;
using engine::arms::asClipPtr;
using engine::arms::GateRedirect;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::setVisible;
using engine::arms::shared;
using engine::puzzles::CellClips;
namespace pz = engine::puzzles;

namespace {

constexpr const char* KEY = "level09";
constexpr const char* PATH_TRAP = "pathtrap";  // the path trap's counter key: it counts nothing
constexpr const char* JUMP_TRAP = "gtrapcount1";

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  // The instructions lead into the intro on main12, which leads on into play.
  o.instBackTarget = "main12";
  o.playBarTextsAfterStart = true;
  return o;
}

engine::puzzles::BoardStyle glideStyle(double seconds, int settleMs) {
  engine::puzzles::BoardStyle s;
  s.seconds = seconds;
  s.moveGlow = engine::puzzles::glowOf(0x66CCFF, 1, 20, 2);
  s.settleMs = settleMs;
  return s;
}

}  // namespace

Agamecontainer9::Agamecontainer9() : Agamecontainer(levelOptions()) {
  inventaryitemcount = SLOT_COUNT;
  buildTables();
  buildClips();
  buildSkippables();
  buildLabels();
}

Agamecontainer9::~Agamecontainer9() = default;

std::vector<std::string> Agamecontainer9::tableLabels() const {
  return labels_;
}

void Agamecontainer9::resets() {
  Agamecontainer::resets();
  switches28_.fill(false);
  spot_ = 1;
  var1_ = var2_ = false;
  at85_ = at86_ = false;
  countL_ = countR_ = 0;
}

void Agamecontainer9::sharedfun() {
  Agamecontainer::sharedfun();
  at85_ = sharedobj.flag("puzzlesolved85");
  at86_ = sharedobj.flag("puzzlesolved86");
}

void Agamecontainer9::stopLevelTimers() {
  Agamecontainer::stopLevelTimers();
  stopJumpLoop();
}

// ---------------------------------------------------------------- tables

void Agamecontainer9::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.nav.options.lastScene = 12;
  // The item views' close button sounds twice.
  v.nav.options.closeSounds = 2;
  auto row = engine::challengeRow(LEVEL).value();
  row.timedSolved = "puzzlesolved64";
  row.moveSolved = "puzzlesolved61";
  row.timedNeeds = "puzzlesolvedin5";
  row.moveVideo = "mcVideo_03";
  challenges().setRow(row);
}

void Agamecontainer9::consume(const std::vector<int>& items) {
  for (int item : items) views().strip.visiblefalse(item);
}

void Agamecontainer9::buildClips() {
  auto& puzzles = arms().puzzles;
  // The scene copies show sockets and hand out rewards; the wheels and buttons are the close-up's.
  auto row = [&puzzles](int n, const std::string& solved, const std::string& hint,
                        std::vector<int> rewards) -> PuzzleClip& {
    PuzzleClip& p = puzzles.add(levels::n("puzz", n), levels::n("zoom", n), solved, hint, std::move(rewards));
    p.machineCloseUpOnly = true;
    return p;
  };
  for (const LockRow& l : lockRows()) {
    PuzzleClip& p = row(l.n, l.lock.vstr, l.hint, l.rewards);
    p.lock = l.lock;
    if (!l.consumed.empty()) p.end = [this, items = l.consumed](Step&) { consume(items); };
  }
  for (const TapRow& t : tapRows()) {
    PuzzleClip& p = row(t.n, t.seq.solved, t.hint, t.rewards);
    p.taps = t.seq;
    p.releaseAtStart = true;
    if (!t.consumed.empty()) p.end = [this, items = t.consumed](Step&) { consume(items); };
  }
  // The last panel: its end on zoom80 stops play and starts the ending.
  puzzles.row("puzz80")->end = [this](Step& step) {
    consume({52});
    if (!step.onView()) return;
    removel();
    sound().stopAll();
    goOnLater(300, "zoom80", "main11");
  };
  for (const DropClipRow& d : dropClipRows()) row(d.n, d.solved, d.hint, d.rewards);
  puzzles.row("puzz48")->end = [](Step& step) { step.goToFromViewLater(30, "main5"); };
  puzzles.row("puzz50")->end = [](Step& step) { step.goToFromViewLater(30, "main6"); };

  // The lever of zoom22: placed at "a1", pulled at "a2", the wall opens up to "a3".
  {
    PuzzleClip& p = row(22, "", "mcHint_10", {});
    p.steps["a1"] = [this](Step& step) {
      step.clip.stop();
      if (sharedobj.flag("i19_hit")) step.clip.goTo("a2");
    };
    p.steps["a2"] = [this](Step& step) {
      step.clip.stop();
      enabletrue();
      if (sharedobj.flag("puzzlesolved22")) {
        step.clip.play();
        return;
      }
      Click_Movefun(shared(step.clip), "puzzlesolved22", "a1", "slide");
    };
    p.end = [](Step& step) { step.goToFromViewLater(30, "main1"); };
  }
  // zoom23's three dials and zoom28's four switches.
  row(23, "puzzlesolved23", "", {20}).start = [this](Step& step) {
    if (step.onView()) setup23(step.clip);
  };
  {
    PuzzleClip& p = row(28, "puzzlesolved28", "mcHint_12", {});
    p.start = [this](Step& step) {
      if (step.onView()) setup28(step.clip);
    };
    p.end = [this](Step& step) {
      if (step.onView()) {
        switches28_.fill(true);
        show28(step.clip);
      }
    };
  }

  // Gates that wait: their puzzle leads back here, where the reward plays once.
  for (const GateRow& g : gateRows()) {
    GateZoom gate{.view = levels::n("zoom", g.n),
                  .puzzle = levels::n("zoom", g.puzzle),
                  .solved = levels::n("puzzlesolved", g.puzzle),
                  .gate = g.flag};
    gate.opened = "";
    gate.redirect = GateRedirect::Never;
    gate.rewards = g.rewards;
    if (!g.consumed.empty()) gate.end = [this, items = g.consumed](Step&) { consume(items); };
    puzzles.addGate(levels::n("puzz", g.n), gate);
  }
  // zoom40: the four balls at "a1", the test of puzzle 63 at "a2", the passage at "a3".
  {
    GateZoom g{.view = "zoom40",
               .puzzle = "zoom63",
               .solved = "puzzlesolved63",
               .gate = "puzz3_mc",
               .testLabel = "a2"};
    g.opened = "";
    g.redirect = GateRedirect::AfterDelay;
    g.redirectDelayMs = 30;
    g.steps["a1"] = [this](Step& step) {
      step.clip.stop();
      if (sharedobj.flag("i24_hit1")) step.clip.goTo("a2");
    };
    g.end = [](Step& step) { step.goToFromViewLater(30, "main5"); };
    puzzles.addGate("puzz40", g);
  }
  // main8: the six pieces in, the work runs and every entry passes on to the jump trap.
  {
    PuzzleClip p;
    p.view = "main8";
    p.solved = "i39_hit1";
    p.end = [](Step& step) { step.goToFromViewLater(100, "main10"); };
    puzzles.add("main8_mc", p);
  }

  // The item views: one tap unfolds the scroll and gives its clue.
  for (int k : {1, 3, 4, 5, 9}) {
    PuzzleClip p;
    p.view = levels::n("iner", k);
    p.solved = levels::n("puzzlesolvedin", k);
    p.start = [this, flag = p.solved](Step& step) { Click_Movefun(shared(step.clip), flag, "a1", "slide"); };
    if (k == 4)
      p.end = [this](Step&) {
        if (views().holds(OPEN1)) sharedobj.set("open1");
      };
    puzzles.add(levels::n("in", k) + "_mc", p);
  }

  // The stories.
  intro_.clip = "gprst";
  intro_.seen = "clue_seen7";
  intro_.voiceSound = "pr9start";
  intro_.voiceLoops = 0;
  intro_.voiceDoubled = true;
  intro_.cues = {{{30}, {"strtpromo"}, true}};
  intro_.skipButton = "";
  intro_.endDelayMs = 0;
  intro_.next = "game";

  ending_.clip = "promo";
  ending_.seen = "puzzlesolvedmain11";
  ending_.voiceClip = "mc";
  engine::arms::SubtitleCue cue;
  cue.frames = {26,   143,  409,  604,  756,  1054, 1192, 1419, 1597,
                1819, 2244, 2748, 3270, 3650, 3835, 4259, 4843};
  cue.subtitles = {"txt1"};
  ending_.cues = {cue};
  ending_.next = "cong";
  ending_.recheckAtEnd = true;
}

void Agamecontainer9::buildSkippables() {
  struct Row {
    int k, n;
    const char* gate;
    int video;
  };
  static const Row rows[] = {{1, 61, "zoom8", 3},  {2, 62, "zoom39", 4}, {3, 63, "zoom40", 5},
                             {4, 64, "zoom46", 6}, {5, 81, "zoom57", 1}, {7, 83, "zoom77", 2}};
  for (const Row& r : rows) {
    engine::arms::SkippablePuzzle p;
    p.k = r.k;
    p.view = levels::n("zoom", r.n);
    p.clip = levels::n("puzz", r.n);
    p.solved = levels::n("puzzlesolved", r.n);
    p.destination = r.gate;
    p.video = r.video;
    p.confirmDelayMs = 200;
    // Panel 1 leaves input on while its skip waits; the others lock it.
    p.lockDuringDelay = r.k != 1;
    switch (r.n) {
      case 61:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::slideView, glideStyle(0.5, 100), slideBoard61());
        };
        challenges().playsMoveChallenge(p);
        break;
      case 62:
        p.clipAtSetUp = engine::arms::ClipAtSetUp::FirstFrame;
        p.board = [](engine::LevelApi& api) {
          // Every place empty at the start; place k takes piece k.
          std::vector<int> own;
          for (int k = 1; k <= PIECES_62; ++k) own.push_back(k);
          return pz::dragRig(api, pz::DragStyle{}, pz::Frames(PIECES_62, 0),
                             pz::Frames(own.begin(), own.end()), own);
        };
        p.winDelayMs = 200;
        break;
      case 63:
        p.clipAtSetUp = engine::arms::ClipAtSetUp::FirstFrame;
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::turnView, glideStyle(0.5, 0), ringBoard63());
        };
        p.winDelayMs = 200;
        break;
      case 64:
        p.dormantUntil = "puzzlesolvedin5";
        p.dormantLayout = slideBoard64().start;
        p.playableWhenSolved = true;
        p.clipAtSetUp = engine::arms::ClipAtSetUp::Stopped;
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::slideView, glideStyle(0.5, 100), slideBoard64());
        };
        challenges().playsTimedChallenge(p);
        break;
      case 81:
        // Solved, the view stays without its controls and its tiles rest.
        p.arrival = engine::arms::SolvedArrival::Stay;
        p.clipAtSetUp = engine::arms::ClipAtSetUp::Stopped;
        p.board = [](engine::LevelApi& api) {
          const auto d = swapBoard81();
          auto style = glideStyle(0.5, 200);
          style.moveGlow.reset();
          style.selectGlow = pz::glowOf(0xFFFFFF, 1, 20, 2);
          style.event = "press";
          style.startDelayMs = 200;
          // A second press on a tile that is no neighbour of the first cancels the selection.
          return pz::rig(api, pz::swapView, style, d.start, d.goal, d.links,
                         pz::SwapBoard::Options{.unlinkedSelects = false});
        };
        p.winDelayMs = 200;
        break;
      default:
        p.clipAtSetUp = engine::arms::ClipAtSetUp::Stopped;
        p.board = [](engine::LevelApi& api) {
          const auto d = tokenBoard83();
          pz::DirectionBoard::Options o;
          o.passes = d.passes;
          pz::BoardStyle style;
          style.seconds = 0;
          style.cellsArmed = false;
          style.event = "press";
          style.lockInput = false;
          return pz::rig(api, pz::directionView, style, d.start, d.goal, d.steps, d.emptyFrame, o);
        };
        p.winDelayMs = 200;
        break;
    }
    arms().skip.add(p);
  }

  // The path trap counts no failures and has no skip.
  engine::arms::TrapLives path;
  path.view = "main5";
  path.lives = "trapcount2";
  path.failures = PATH_TRAP;
  path.panel = "txt";
  path.tryButton = "tryagain";
  path.translated = {"Rlife", "trapouttxt", "tryagain"};
  path.hasSkip = false;
  arms().traps.add(path);

  engine::arms::TrapLives jumps;
  jumps.view = "main10";
  jumps.lives = "trapcount1";
  jumps.failures = JUMP_TRAP;
  jumps.repairFailures = true;
  jumps.panel = "main10_mc.txt";
  jumps.tryButton = "tryagain";
  jumps.translated = {"trapouttxt", "tryagain"};
  jumps.skipButton = "main10_mc.tskip1";
  jumps.onSkip = [this] {
    stopJumpLoop();
    goOnLater(100, "main10", "main9");
  };
  arms().traps.add(jumps);
}

void Agamecontainer9::buildLabels() {
  auto rows = viewRows();
  for (auto& row : rows) {
    labels_.push_back(row.label);
    if (row.label == "main5") row.handler = [this] { main5Handler(); };
    if (row.label == "main8") row.handler = [this] { main8Handler(); };
    if (row.label == "main10") row.handler = [this] { main10Handler(); };
    if (row.label == "main11")
      row.handler = [this] {
        arms().stories.enter(ending_);
        LanguageFun();
      };
    if (row.label == "zoom47") row.handler = [this] { at85_ = true; };
    if (row.label == "zoom48") row.handler = [this] { at86_ = true; };
    // zoom40 locks input as it sends the player on; the ring board takes it back.
    if (row.label == "zoom63") row.handler = [this] { enabletrue(); };
  }
  views().addRows(std::move(rows));
  labels_.push_back("main12");
  addLabel("main12", ViewKind::Story, [this] {
    arms().stories.enter(intro_);
    LanguageFun();
  });
  // Item views: those with a clip are puzzle rows; the others give their clue by being seen.
  for (int k = 1; k <= 11; ++k) {
    const std::string label = levels::n("iner", k);
    labels_.push_back(label);
    std::function<void()> handler;
    if (k == 2 || k == 6 || k == 7) handler = [this, k] { sharedobj.set(levels::n("puzzlesolvedin", k)); };
    if (k == 8)
      handler = [this] {
        const char* papers[] = {"obj_taken47", "obj_taken48", "obj_taken49"};
        for (int i = 0; i < 3; ++i) setVisible(need(levels::n("i", i + 1)), sharedobj.flag(papers[i]));
        if (views().holds("obj_taken47&obj_taken48&obj_taken49")) sharedobj.set("puzzlesolvedin8");
      };
    addLabel(label, ViewKind::Item, handler);
  }
}

// ---------------------------------------------------------------- views

platform::DisplayPtr Agamecontainer9::need(const std::string& name) {
  auto obj = timeline().findQuiet(name);
  if (!obj) platform::log::warn("level09: " + timeline().currentLabel() + " has no " + name);
  return obj;
}

platform::ClipPtr Agamecontainer9::needClip(const std::string& name) {
  auto obj = need(name);
  auto clip = asClipPtr(obj);
  if (obj && !clip)
    platform::log::warn("level09: " + name + " on " + timeline().currentLabel() + " is no clip");
  return clip;
}

void Agamecontainer9::armHintToggle(const std::string& path) {
  auto toggle = needClip(path);
  if (!toggle) return;
  toggle->stop();
  engine::arms::armButton(*this, toggle, "press", KEY, [this, t = std::weak_ptr<platform::Clip>(toggle)] {
    auto c = t.lock();
    if (!c) return;
    if (c->currentFrame() == 1) {
      c->goTo(2);
      toLanguageFrame(c->child("ghinttxt"));
    } else {
      c->goTo(1);
    }
  });
}

// ---------------------------------------------------------------- zoom23, zoom28

void Agamecontainer9::setup23(platform::Clip& clip) {
  for (int k = 1; k <= 3; ++k) {
    auto dial = asClipPtr(clip.child(levels::n("c", k)));
    auto button = asClipPtr(clip.child(levels::n("b", k)));
    if (!dial || !button) {
      platform::log::warn("level09: puzz23 lacks dial or button " + std::to_string(k));
      continue;
    }
    dial->goTo(1);
    button->goTo(1);
    engine::arms::armButton(*this, button, "press", KEY, [d = std::weak_ptr<platform::Clip>(dial)] {
      // A dial on its last picture goes round to the first: pictures 1 to T-1 are its positions.
      auto c = d.lock();
      if (!c) return;
      const int next = c->currentFrame() + 1;
      c->goTo(next >= c->totalFrames() ? 1 : next);
    });
  }
  engine::arms::armButton(*this, need("lock1"), "press", KEY, [this] { check23(); });
}

void Agamecontainer9::check23() {
  auto clip = needClip("puzz23");
  if (!clip || sharedobj.flag("puzzlesolved23")) return;
  for (int k = 1; k <= 3; ++k) {
    auto dial = asClipPtr(clip->child(levels::n("c", k)));
    if (!dial || dial->currentFrame() != DIALS23[size_t(k - 1)]) return;
  }
  if (auto lock = needClip("lock1")) lock->goTo(2);
  enablefalse();
  sharedobj.set("puzzlesolved23");
  clip->playFrom(2);
}

void Agamecontainer9::setup28(platform::Clip& clip) {
  for (int k = 1; k <= 4; ++k) {
    auto sw = asClipPtr(clip.child(levels::n("q", k)));
    if (!sw) {
      platform::log::warn("level09: puzz28 has no switch q" + std::to_string(k));
      continue;
    }
    sw->stop();
    engine::arms::armButton(
        *this, sw, "press", KEY, [this, k, c = std::weak_ptr<platform::Clip>(shared(clip))] {
          switches28_[size_t(k - 1)] = true;
          if (auto clip = c.lock()) show28(*clip);
          // A switch stays on; all four on solve the panel without a sound or a picture of its own.
          if (std::all_of(switches28_.begin(), switches28_.end(), [](bool on) { return on; }))
            sharedobj.set("puzzlesolved28");
        });
  }
  show28(clip);
}

void Agamecontainer9::show28(platform::Clip& clip) {
  for (int k = 1; k <= 4; ++k)
    if (auto sw = asClipPtr(clip.child(levels::n("q", k))); sw && switches28_[size_t(k - 1)])
      sw->goTo(sw->totalFrames());
}

// ---------------------------------------------------------------- main8

void Agamecontainer9::main8Handler() {
  // The pieces already in show on the work (the socket table); once complete it runs to its end.
  if (auto work = needClip("main8_mc"); work && !sharedobj.flag("i39_hit1")) work->stop();
}

// ---------------------------------------------------------------- the path trap of main5

void Agamecontainer9::showSpot(int spot, int frame) {
  auto q = needClip(levels::n("q", spot));
  if (!q) return;
  q->goTo(frame);
  if (auto mc = asClipPtr(q->child("mc"))) mc->stop();
}

void Agamecontainer9::main5Handler() {
  ++pathVisit_;
  stepping_ = false;
  armHintToggle("ghint");
  arms().traps.enter(PATH_TRAP);
  if (sharedobj.flag("i32_hit"))
    for (const char* hazard : {"s1", "s2"})
      if (auto s = needClip(hazard)) {
        s->goTo(1);
        s->stop();
      }
  const bool armed = sharedobj.flag("obj_taken31");
  const bool over = sharedobj.flag("door1");
  if (over) {
    for (int k = 1; k <= 6; ++k) showSpot(k, k == 6 ? 2 : 1);
    spot_ = 6;
  } else {
    placeWalker();
  }
  const bool open = !over && spot_ == 6 && sharedobj.flag("i32_hit");
  setVisible(need("main3"), !armed);
  setVisible(need("ghint"), armed && !over && spot_ != 6);
  for (int d = 1; d <= 4; ++d) setVisible(need(levels::n("n", d)), armed && !over && !open);
  setVisible(need("tip1"), spot_ != 5);
  setVisible(need("tip2"), !(spot_ == 4 && sharedobj.flag("obj_taken32")));
  setVisible(need("tip3"), !open && !over);
  setVisible(need("zoom50"), open || sharedobj.flag("obj_taken33"));
  if (sharedobj.flag("obj_taken33")) {
    setVisible(need("obj33"), false);
    setVisible(need("zoom49"), false);
  }
  engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] {
    setVisible(need("txt"), false);
    if (!sharedobj.flag("door1")) placeWalker();
  });
}

void Agamecontainer9::placeWalker() {
  stepping_ = false;
  for (int k = 1; k <= 6; ++k) showSpot(k, 1);
  // Both checkpoints saved at once place the walker on spot 5.
  spot_ = at85_ ? 5 : at86_ ? 4 : 1;
  showSpot(spot_, 2);
  if (spot_ == 5) setVisible(need("tip1"), false);
  if (spot_ == 4) setVisible(need("tip2"), false);
  at85_ = at86_ = false;
  const bool armed = sharedobj.flag("obj_taken31");
  for (int d = 1; d <= 4; ++d) {
    auto a = need(levels::n("n", d));
    if (armed)
      engine::arms::armButton(*this, a, "click", KEY, [this, d] { arrow(d); });
    else
      engine::arms::disarmButton(a, "click", KEY);
  }
}

void Agamecontainer9::arrow(int k) {
  // A press while a step is under way is not judged.
  if (stepping_) return;
  auto hazard = needClip("s1");
  const bool safe = hazard && hazard->currentFrame() <= PATH_SAFE_LAST;
  const PathStep* step = safe ? pathStep(k, spot_, var1_, var2_) : nullptr;
  if (!step) {
    pathFailure();
    return;
  }
  if (step->sets == 1) var1_ = true;
  if (step->sets == 2) var2_ = true;
  if (step->from == 3 && step->to == 4) {
    at85_ = false;
    sharedobj.set("puzzlesolved85", false);
  }
  if (step->from == 3 && step->to == 5) {
    at85_ = true;
    sharedobj.set("puzzlesolved85");
  }
  auto q = needClip(levels::n("q", step->from));
  if (q) {
    auto mc = asClipPtr(q->child("mc"));
    if (mc && step->walkFrame) mc->goTo(step->walkFrame);
    const std::string walk = step->walk.substr(step->walk.find('.') + 1);
    auto path = walk == "mc" ? mc : (mc ? asClipPtr(mc->child(walk.substr(3))) : nullptr);
    if (path) path->playFrom(2);
  }
  stepping_ = true;
  const int visit = pathVisit_;
  const PathStep s = *step;
  runtime().timeout(owner(), PATH_STEP_MS, [this, visit, s] {
    if (visit != pathVisit_ || timeline().currentLabel() != "main5" || !stepping_) return;
    stepping_ = false;
    showSpot(s.to, 2);
    if (s.to == 3)
      if (auto q3 = needClip("q3"))
        if (auto mc1 = asClipPtr(q3->findQuiet("mc.mc1"))) mc1->stop();
    showSpot(s.from, 1);
    spot_ = s.to;
    const bool defused = sharedobj.flag("i32_hit");
    if (s.to == 6) {
      if (defused) {
        setVisible(need("ghint"), false);
        for (int d = 1; d <= 4; ++d) setVisible(need(levels::n("n", d)), false);
      }
      at86_ = false;
      sharedobj.set("puzzlesolved86", false);
      setVisible(need("tip3"), !defused);
      setVisible(need("zoom50"), defused);
    }
    if (s.to == 4) setVisible(need("tip2"), !sharedobj.flag("obj_taken32"));
    if (s.to == 5) setVisible(need("tip1"), false);
  });
}

void Agamecontainer9::pathFailure() {
  arms().traps.fail(PATH_TRAP, false);
}

// ---------------------------------------------------------------- the jump trap of main10

void Agamecontainer9::main10Handler() {
  armHintToggle("main10_mc.ghint");
  arms().traps.enter(JUMP_TRAP);
  setVisible(need("main10_mc.txt.Rlife"), false);
  engine::arms::armButton(*this, need("main10_mc.txt.tryagain"), "click", KEY, [this] {
    setVisible(need("main10_mc.txt"), false);
    countL_ = countR_ = 0;
    if (auto man = needClip("main10_mc.man")) man->goTo(1);
  });
  if (auto trap = needClip("main10_mc")) trap->stop();
  resetCrossing();
  stopJumpLoop();
  // The check loop belongs to this scene: its first tick elsewhere ends it (and Home does).
  jumpLoop_ = runtime().interval(owner(), 3, [this] { checkFall(); });
}

void Agamecontainer9::resetCrossing() {
  countL_ = countR_ = 0;
  if (landing_) runtime().clear(landing_);
  landing_ = 0;
  if (auto man = needClip("main10_mc.man")) man->goTo(1);
  armJumps();
}

void Agamecontainer9::armJumps() {
  for (int b = 1; b <= 2; ++b) {
    auto button = need(levels::n("main10_mc.jump", b));
    setVisible(button, true);
    engine::arms::armButton(*this, button, "click", KEY, [this, b] { jump(b); });
  }
}

void Agamecontainer9::stopJumpLoop() {
  if (jumpLoop_) runtime().clear(jumpLoop_);
  jumpLoop_ = 0;
}

int Agamecontainer9::stand() {
  auto man = needClip("main10_mc.man");
  if (!man) return 0;
  const std::string label = man->currentLabel();
  return label.size() == 2 && label[0] == 'a' ? label[1] - '0' : 0;
}

bool Agamecontainer9::overlaps(int obstacle) {
  auto man = timeline().findQuiet("main10_mc.man");
  auto hit = timeline().findQuiet("main10_mc." + levels::n("l", obstacle) + ".hit");
  return man && hit && platform::hitTestObject(*man, *hit);
}

void Agamecontainer9::jump(int button) {
  if (button == 1 && countL_ < 4) ++countL_;
  if (button == 2 && countR_ < 3) ++countR_;
  const int k = stand();
  if (k == 8) {
    stopJumpLoop();
    goOnLater(100, "main10", "main9");
    return;
  }
  if (k < 1 || JUMP_BUTTONS[size_t(k - 1)] != button) return;
  if (k < 7 && overlaps(k)) return;
  auto man = needClip("main10_mc.man");
  if (!man) return;
  enablefalse();
  man->playFrom(levels::n("a", k));
  landing_ = runtime().timeout(owner(), JUMP_MS, [this, k] {
    landing_ = 0;
    if (auto m = timeline().findQuiet("main10_mc.man"); auto c = asClipPtr(m)) {
      c->goTo(levels::n("a", k + 1));
      c->stop();
    }
    enabletrue();
    if (k == 7) {
      setVisible(timeline().findQuiet("main10_mc.jump1"), false);
      stopJumpLoop();
    }
  });
}

void Agamecontainer9::checkFall() {
  if (timeline().currentLabel() != "main10") {
    stopJumpLoop();
    return;
  }
  const int k = stand();
  if (k >= 2 && k <= 7 && jumpFalls(k, countL_, countR_, overlaps(k - 1))) fall();
}

void Agamecontainer9::fall() {
  // A fall cancels a landing under way: the figure is back on its first stand.
  if (landing_) {
    runtime().clear(landing_);
    landing_ = 0;
    enabletrue();
  }
  countL_ = countR_ = 0;
  if (auto man = needClip("main10_mc.man")) man->goTo(1);
  arms().traps.fail(JUMP_TRAP);
  armJumps();
}

}  // namespace levels::level09
