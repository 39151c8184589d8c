#include "levels/level11/agamecontainer11.h"

#include "engine/arms/arm_util.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/board_view.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/token_board.h"
#include "levels/level_names.h"
#include "platform/core/log.h"

namespace levels::level11 {

using engine::ViewKind;
using engine::arms::asClipPtr;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::setVisible;
using engine::arms::shared;
namespace pz = engine::puzzles;

namespace {

constexpr const char* KEY = "level11";

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  return o;
}

}  // namespace

Agamecontainer11::Agamecontainer11() : Agamecontainer(levelOptions()) {
  inventaryitemcount = SLOT_COUNT;
  buildTables();
  buildClips();
  buildSkippables();
  buildLabels();
}

Agamecontainer11::~Agamecontainer11() = default;

void Agamecontainer11::moveLater(int ms, const std::string& from, const std::string& to) {
  later(ms, "", [this, from, to](platform::DisplayObject&) {
    if (timeline().currentLabel() == from) timeline().goTo(to);
  });
}

platform::DisplayPtr Agamecontainer11::need(const std::string& name) {
  auto obj = engine::arms::childAt(*this, name);
  if (!obj) platform::log::warn("level11: " + timeline().currentLabel() + " has no " + name);
  return obj;
}

platform::ClipPtr Agamecontainer11::needClip(const std::string& name) {
  auto obj = need(name);
  auto clip = asClipPtr(obj);
  if (obj && !clip)
    platform::log::warn("level11: " + name + " on " + timeline().currentLabel() + " is no clip");
  return clip;
}

// ---------------------------------------------------------------- tables

void Agamecontainer11::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.strip.options.onLanded = [this](int item, const std::string&) { landed(item); };
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.nav.options.lastScene = 9;
  v.nav.options.closeSounds = 1;
  // main6's four buttons lead on once the wood pieces are in; a refused press hides all four.
  for (const auto& name : gatedButtons()) {
    engine::NavEntry e;
    e.name = name;
    e.to = name;
    e.when = GATE_FLAG;
    e.hideOnRefuse = gatedButtons();
    v.nav.options.extras.push_back(e);
  }
  auto row = engine::challengeRow(LEVEL).value();
  row.timedSolved = "puzzlesolved73";
  row.moveSolved = "puzzlesolved72";
  challenges().setRow(row);
  arms().puzzles.rewardKey = [](int k) { return n("obj", k, "_taken"); };
}

void Agamecontainer11::landed(int) {
  // Taking the last item ends play: the ending scene follows.
  if (!sharedobj.flag("obj41_taken")) return;
  removel();
  sound().stopAll();
  later(ENDING_DELAY_MS, "", [this](platform::DisplayObject&) { timeline().goTo("main10"); });
}

void Agamecontainer11::buildClips() {
  auto& puzzles = arms().puzzles;
  // Locks, panels and rewards work on the close-ups; the scenes show pictures of them.
  auto row = [&puzzles](int z, const std::string& solved, const std::string& hint,
                        std::vector<int> rewards) -> PuzzleClip& {
    PuzzleClip& p = puzzles.add(n("puz", z), n("zoom", z), solved, hint, std::move(rewards));
    p.closeUpOnly = true;
    return p;
  };
  auto useUp = [this](std::vector<int> items) {
    return [this, items](Step&) {
      for (int k : items) views().strip.visiblefalse(k);
    };
  };
  auto passage = [](const char* scene) {
    return [scene](Step& step) { step.goToFromViewLater(200, scene); };
  };

  for (const LockRow& l : lockRows()) {
    PuzzleClip& p = row(l.n, l.lock.vstr, l.hint, l.rewards);
    p.lock = l.lock;
    if (!l.removes.empty()) p.end = useUp(l.removes);
  }
  for (const TapRow& t : tapRows()) {
    PuzzleClip& p = row(t.n, t.seq.solved, t.hint, t.rewards);
    p.taps = t.seq;
    p.releaseAtStart = true;
    if (!t.removes.empty()) p.end = useUp(t.removes);
  }
  // Single drops: the clip waits at "a1" for its item.
  row(2, "i1_hit", "mcHint_01", {2});
  row(3, "i2_hit", "mcHint_02", {3});
  row(7, "i3_hit", "mcHint_04", {6});
  row(17, "i4_hit", "mcHint_10", {});
  row(23, "i7_hit", "mcHint_14", {});
  row(29, "i10_hit", "mcHint_18", {}).end = passage("main6");
  row(51, "i13_hit", "mcHint_30", {}).end = passage("main8");
  // Socket targets: the drops fill them; the last one plays them on.
  row(11, "puzzlesolved11", "mcHint_07", {}).end = passage("main4");
  row(28, "puzzlesolved28", "mcHint_17", {20});
  row(49, "puzzlesolved49", "mcHint_28", {36});
  row(57, "puzzlesolved57", "mcHint_33", {}).end = passage("main9");
  // Stepped targets: "a1" and "a2" wait for their items, "a3" is the open clip.
  auto stepped = [this, &row](int z, const char* first, const char* second, const char* hint, int reward) {
    PuzzleClip& p = row(z, second, hint, {reward});
    p.steps["a1"] = [this, first, second](Step& step) {
      step.clip.stop();
      if (sharedobj.flag(second))
        step.clip.goTo(step.clip.totalFrames());
      else if (sharedobj.flag(first))
        step.clip.goTo("a2");
    };
    p.steps["a2"] = [this, second](Step& step) {
      enabletrue();
      step.clip.stop();
      if (sharedobj.flag(second)) step.clip.goTo("a3");
    };
    return &p;
  };
  stepped(20, "i5_hit", "i6_hit", "mcHint_13", 14);
  stepped(26, "i8_hit", "i9_hit", "mcHint_15", 18);
  // zoom36: the wheel in, then a press on `hit1` turns it.
  stepped(36, "i11_hit", "i30_hit", "mcHint_21", 26)->steps["a2"] = [this](Step& step) {
    step.clip.stop();
    enabletrue();
    if (sharedobj.flag("i30_hit")) {
      step.clip.goTo("a3");
      return;
    }
    if (!step.onView()) return;
    engine::arms::armButton(*this, step.clip.child("hit1"), "click", KEY, [this, c = shared(step.clip)] {
      sharedobj.set("i30_hit");
      c->playFrom(2);
    });
  };
  // The viewer of zoom38: the binocular is lent, and comes back until the lock of zoom39 is open.
  {
    PuzzleClip& p = row(38, "", "mcHint_22", {});
    p.start = [](Step& step) { step.clip.goTo("a1"); };
    p.end = [this](Step& step) {
      step.clip.goTo(1);
      if (sharedobj.flag("puzzlesolved39"))
        views().strip.visiblefalse(27);
      else
        views().strip.visibletrue(27);
    };
  }
  // Click-open caskets of main9.
  auto clickOpen = [this](const std::string& flag) {
    return [this, flag](Step& step) {
      if (step.onView()) Click_Movefun(shared(step.clip), flag, "a1", "slide");
    };
  };
  row(53, "puzzlesolved53", "", {}).start = clickOpen("puzzlesolved53");
  row(56, "puzzlesolved56", "", {40}).start = clickOpen("puzzlesolved56");
  // The dial panel.
  row(15, "puzzlesolved15", "mcHint_08", {}).start = [this](Step& step) {
    if (step.onView()) startDials(step.clip);
  };
  // Gates: an unsolved puzzle sends the player on; once solved the reward plays once.
  struct Gate {
    int z;
    const char* puzzle;
    const char* solved;
    const char* flag;
    int reward;
  };
  static const Gate gates[] = {{10, "zoom65", "puzzlesolved70", "new_var1", 9},
                               {27, "zoom66", "puzzlesolved71", "new_var2", 19},
                               {35, "zoom67", "puzzlesolved72", "new_var3", 25},
                               {48, "zoom68", "puzzlesolved73", "new_var4", 37}};
  for (const Gate& g : gates) {
    GateZoom gz{.view = n("zoom", g.z), .puzzle = g.puzzle, .solved = g.solved, .gate = g.flag};
    gz.rewards = {g.reward};
    puzzles.addGate(n("puz", g.z), gz);
  }
  // Scene clips: the entrance of main1, the board and the passage of main6.
  {
    PuzzleClip p;
    p.view = "main1";
    p.solved = "i29_hit";
    p.start = clickOpen("i29_hit");
    // An opened entrance leads on to main2 at every arrival.
    p.end = [](Step& step) { step.goToFromView("main2"); };
    puzzles.add("bt1", p);
  }
  {
    PuzzleClip p;
    p.view = "main6";
    p.releaseAtEnd = false;
    static const char* const next[] = {"i15_hit", "i16_hit", "i17_hit", "i18_hit", "i19_hit"};
    for (int k = 1; k <= 6; ++k)
      p.steps[n("a", k)] = [this, k](Step& step) {
        step.clip.stop();
        if (k > 1) enabletrue();
        if (k < 6) {
          if (sharedobj.flag(next[k - 1])) step.clip.goTo(n("a", k + 1));
          return;
        }
        sharedobj.set(GATE_FLAG);
        if (step.onView()) {
          step.hideOnView("mcHint_36");
          setVisible(timeline().findQuiet("door"), !sharedobj.flag("i19_hit"));
        }
      };
    puzzles.add("mn6", p);
  }
  {
    PuzzleClip p;
    p.view = "main6";
    p.solved = "i32_hit";
    p.start = clickOpen("i32_hit");
    p.end = [this](Step& step) {
      if (!step.onView() || sharedobj.flag("i31_hit")) return;
      step.goToFromViewLater(200, "main7");
      sharedobj.set("i31_hit");
    };
    puzzles.add("m6", p);
  }
  // The item views: one press unfolds the paper and gives its clue.
  static const std::pair<int, const char*> papers[] = {
      {1, "i40_hit"}, {2, "i41_hit"}, {3, "i42_hit"}, {5, "i44_hit"}, {6, "i45_hit"}};
  for (const auto& [k, flag] : papers) {
    PuzzleClip p;
    p.view = n("iner", k);
    p.solved = flag;
    p.start = [this, flag = std::string(flag)](Step& step) {
      Click_Movefun(shared(step.clip), flag, "a1", "slide");
    };
    puzzles.add(n("in", k), p);
  }

  arms().language.add("main8", {"txt.trapouttxt", "txt.Rlife", "txt.tryagain", "tskip1"});
  arms().language.add("main10", {"promoskip"});

  story_.clip = "pr1";
  story_.seen = "i38_hit";
  story_.voiceClip = "mc";
  story_.cues = {{{18}, {"pd1"}}};
  story_.next = "cong";
}

void Agamecontainer11::buildSkippables() {
  struct Row {
    int k, z;
    int video;
    const char* gate;
  };
  // Panel numbers as the close-ups count them: 66 is the first.
  static const Row rows[] = {{2, 65, 1, "zoom10"},
                             {1, 66, 2, "zoom27"},
                             {3, 67, 3, "zoom35"},
                             {4, 68, 4, "zoom48"},
                             {5, 69, 5, "zoom58"}};
  for (const Row& r : rows) {
    engine::arms::SkippablePuzzle p;
    p.k = r.k;
    p.view = n("zoom", r.z);
    p.clip = n("puz", r.z);
    p.solved = n("puzzlesolved", r.z + 5);
    p.destination = r.gate;
    p.video = r.video;
    p.clueToggle = r.z != 68;
    p.toggleFrame = 1;
    pz::BoardStyle turn;
    pz::BoardStyle token;
    token.startDelayMs = 200;
    token.settleMs = 200;
    token.event = "press";
    token.selectGlow = pz::glowOf(0xFFFFFF, 1, 20, 2);
    switch (r.z) {
      case 65:
        p.board = [turn](engine::LevelApi& api) {
          auto d = turnBoard65();
          return pz::rig<pz::RotationGroups>(api, pz::turnView, turn, d.start, d.goal, d.groups);
        };
        break;
      case 69:
        p.winDelayMs = 200;
        p.board = [turn](engine::LevelApi& api) {
          auto d = turnBoard69();
          return pz::rig<pz::RotationGroups>(api, pz::turnView, turn, d.start, d.goal, d.groups);
        };
        break;
      case 68: {
        // Only the board is locked during a shift: skip, video and back stay live.
        auto style = turn;
        style.lockInput = false;
        p.onConfirm = [this] { challenges().stopCountdown(); };
        p.board = [style](engine::LevelApi& api) {
          auto d = turnBoard68();
          return pz::rig<pz::RotationGroups>(api, pz::turnView, style, d.start, d.goal, d.groups);
        };
        p.onWin = [this] {
          sharedobj.set("puzzlesolved73");
          challenges().stopCountdown();
          challenges().timedSolved();
        };
        break;
      }
      case 66:
        p.board = [token](engine::LevelApi& api) {
          auto d = tokenBoard66();
          return pz::rig<pz::TokenBoard>(api, pz::tokenView, token, d.start, d.goal, d.links, d.emptyFrame,
                                         pz::TokenBoard::Options{.keepAfterMove = false});
        };
        break;
      default:
        p.board = [token](engine::LevelApi& api) {
          auto d = tokenBoard67();
          return pz::rig<pz::TokenBoard>(api, pz::tokenView, token, d.start, d.goal, d.links, d.emptyFrame,
                                         pz::TokenBoard::Options{.keepAfterMove = false});
        };
        challenges().playsMoveChallenge(p);
        break;
    }
    arms().skip.add(p);
  }

  engine::arms::TrapLives trap;
  trap.view = "main8";
  trap.lives = "trapcount1";
  trap.startLives = TRAP_LIVES;
  trap.failures = TRAP_FAILURES_KEY;
  trap.repairFailures = true;
  trap.panel = "txt";
  trap.tryButton = "tryagain";
  trap.translated = {"trapouttxt", "Rlife", "tryagain"};
  // The skip passes the trap at once and saves nothing.
  trap.onSkip = [this] {
    if (timeline().currentLabel() == "main8") timeline().goTo("main9");
  };
  arms().traps.add(trap);
}

void Agamecontainer11::buildLabels() {
  auto rows = viewRows();
  for (auto& r : rows) {
    labels_.push_back(r.label);
    if (r.label == "main8") r.handler = [this] { main8Handler(); };
    if (r.label == "main9") r.handler = [this] { main9Handler(); };
    if (r.label == "zoom58") r.handler = [this] { zoom58Handler(); };
    if (r.label == "main10")
      r.handler = [this] {
        arms().stories.enter(story_);
        LanguageFun();
      };
  }
  views().addRows(std::move(rows));
  for (int k = 1; k <= 10; ++k) {
    const std::string label = n("iner", k);
    labels_.push_back(label);
    addLabel(label, ViewKind::Item, k == 4 ? std::function<void()>([this] { iner4Handler(); }) : nullptr);
  }
  labels_.push_back("promopg");
  addLabel("promopg", ViewKind::Story, nullptr);
}

// ---------------------------------------------------------------- the dial panel

void Agamecontainer11::startDials(platform::Clip& clip) {
  found_.fill(false);
  dials_.emplace(pz::Frames{1, 1, 1}, pz::Frames{1, 1, 1}, std::vector<int>(3, DIAL_SIGNS));
  for (int k = 1; k <= 3; ++k) {
    if (auto d = asClipPtr(clip.child(n("n", k)))) d->goTo(1);
    if (auto s = asClipPtr(clip.child(n("s", k)))) s->goTo(1);
  }
  if (!sharedobj.flag("puzzlesolved1")) return;
  for (int k = 1; k <= 3; ++k)
    engine::arms::armButton(*this, clip.child(n("r", k)), "click", KEY, [this, k] { turnDial(k); });
  engine::arms::armButton(*this, clip.child("ok"), "click", KEY, [this] { checkDials(); });
}

void Agamecontainer11::turnDial(int dial) {
  auto clip = needClip("puz15");
  if (!clip || !dials_ || !dials_->press(dial)) return;
  if (auto d = asClipPtr(clip->child(n("n", dial)))) d->goTo(dials_->frame(dial));
}

void Agamecontainer11::checkDials() {
  auto clip = needClip("puz15");
  if (!clip || !dials_) return;
  const auto& combos = dialCombinations();
  for (size_t i = 0; i < combos.size(); ++i) {
    const auto& c = combos[i];
    if (dials_->frame(1) != c.frames[0] || dials_->frame(2) != c.frames[1] || dials_->frame(3) != c.frames[2])
      continue;
    found_[i] = true;
    sharedobj.set(c.flag);
    if (auto s = asClipPtr(clip->child(n("s", int(i) + 1)))) s->goTo(2);
  }
  if (!(found_[0] && found_[1] && found_[2])) return;
  sharedobj.set("puzzlesolved15");
  for (int k = 1; k <= 3; ++k) engine::arms::disarmButton(clip->child(n("r", k)), "click", KEY);
  engine::arms::disarmButton(clip->child("ok"), "click", KEY);
  engine::arms::laterOn(*this, clip, 100, [](platform::Clip& c) { c.goTo(2); });
}

// ---------------------------------------------------------------- the last chest

void Agamecontainer11::zoom58Handler() {
  auto chest = needClip("puz58");
  if (!chest) return;
  chest->bindFrame(1, KEY, [this](platform::Clip& c) {
    c.stop();
    if (sharedobj.flag("new_var5")) {
      c.goTo("a3");
    } else if (sharedobj.flag("puzzlesolved74")) {
      enablefalse();
      sharedobj.set("new_var5");
      c.playFrom(2);
    }
  });
  chest->bindFrame(chest->totalFrames(), KEY, [this](platform::Clip& c) {
    enabletrue();
    c.stop();
    auto item = c.child("obj41");
    if (!sharedobj.flag("obj41_taken")) {
      if (item) views().pickUps.arm(item, 41, "obj41_taken");
      return;
    }
    // Back at the chest with its item taken: the level ends.
    setVisible(item, false);
    enablefalse();
    later(ENDING_DELAY_MS, "", [this](platform::DisplayObject&) {
      removel();
      enabletrue();
      timeline().goTo("cong");
    });
  });
  chest->goTo(1);
}

void Agamecontainer11::main9Handler() {
  auto chest = needClip("puz58");
  if (!chest) return;
  chest->bindFrame("a1", KEY, [this](platform::Clip& c) {
    c.stop();
    if (sharedobj.flag("puzzlesolved57")) c.goTo("a2");
  });
  chest->bindFrame("a2", KEY, [this](platform::Clip& c) {
    enabletrue();
    c.stop();
    if (sharedobj.flag("puzzlesolved74")) c.goTo("a3");
  });
  chest->bindFrame("a3", KEY, [this](platform::Clip& c) {
    enabletrue();
    c.stop();
  });
  chest->goTo(1);
}

void Agamecontainer11::iner4Handler() {
  bool all = true;
  for (int k = 1; k <= 4; ++k) {
    const bool taken = sharedobj.flag(n("obj", 27 + k, "_taken"));
    setVisible(need(n("sym4.q", k)), taken);
    all = all && taken;
  }
  if (all) sharedobj.set("i43_hit");
}

// ---------------------------------------------------------------- the island trap

void Agamecontainer11::main8Handler() {
  ++visit_;
  LanguageFun();
  arms().traps.enter(TRAP_FAILURES_KEY);
  auto trap = needClip("island_trap");
  if (!trap) return;
  trap->goTo(1);
  trap->stop();
  setVisible(need("island_trap.manz"), false);
  for (int k = 1; k <= 12; ++k) {
    auto tile = needClip(n("island_trap.q", k));
    if (!tile) continue;
    tile->goTo(1);
    tile->stop();
    engine::arms::armButton(*this, tile, "click", KEY, [this, k] { tapTile(k); });
  }
  if (auto man = needClip("island_trap.man")) {
    man->goTo(1);
    if (auto step = asClipPtr(man->child("mc"))) {
      step->goTo(1);
      step->stop();
      step->bindFrame(step->totalFrames(), KEY, [this, visit = visit_](platform::Clip& s) {
        s.stop();
        if (visit == visit_ && timeline().currentLabel() == "main8") stepEnded();
      });
    }
    manX_ = man->x();
    manY_ = man->y();
  }
  // Every arrival judges the first tap from the start: the walk of an earlier visit is dropped.
  islandReset();
  if (auto stone = needClip("island_trap.stone")) {
    stone->goTo(count_ ? count_ : 1);
    stone->stop();
  }
  if (auto md = needClip("island_trap.md81")) {
    md->bindFrame(1, KEY, [this](platform::Clip& c) {
      c.stop();
      if (sharedobj.flag("i28_hit"))
        c.goTo(c.totalFrames());
      else
        Click_Movefun(shared(c), "i28_hit", "a1", "slide");
    });
    md->bindFrame(md->totalFrames(), KEY, [this](platform::Clip& c) {
      enabletrue();
      c.stop();
      if (timeline().currentLabel() == "main8") timeline().goTo("main9");
    });
    md->goTo(1);
  }
  engine::arms::armButton(*this, need("island_trap.hit"), "press", KEY, [this] { showRoute(); });
  engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] {
    setVisible(need("txt"), false);
    islandReset();
  });
}

void Agamecontainer11::islandReset() {
  stoneSt_.clear();
  manCell_ = ISLAND_START;
  for (int k = 1; k <= 12; ++k)
    if (auto tile = asClipPtr(timeline().findQuiet(n("island_trap.q", k)))) tile->goTo(1);
  if (auto man = asClipPtr(timeline().findQuiet("island_trap.man"))) {
    man->goTo(1);
    if (auto step = asClipPtr(man->child("mc"))) step->goTo(1);
    man->setPosition(manX_, manY_);
  }
}

void Agamecontainer11::showRoute() {
  if (timeline().currentLabel() != "main8") return;
  islandReset();
  if (count_ == 3) {
    count_ = 0;
    enabletrue();
    return;
  }
  enablefalse();
  ++count_;
  auto stone = needClip("island_trap.stone");
  if (!stone) {
    enabletrue();
    return;
  }
  stone->goTo(count_);
  stone->stop();
  const int k = count_;
  auto route = asClipPtr(stone->child(n("i", k)));
  if (!route) {
    enabletrue();
    return;
  }
  // A route plays only in its turn of the cycle; the end of route 3 starts a new cycle.
  bool due = !shown_[size_t(k - 1)];
  for (int j = 1; j < k; ++j) due = due && shown_[size_t(j - 1)];
  route->bindFrame(route->totalFrames(), KEY, [this, k](platform::Clip& c) {
    c.stop();
    enabletrue();
    shown_[size_t(k - 1)] = true;
    if (k == 3) shown_.fill(false);
  });
  route->goTo(1);
  route->stop();
  if (due)
    route->playFrom(2);
  else
    enabletrue();
}

void Agamecontainer11::tapTile(int tile) {
  if (timeline().currentLabel() != "main8") return;
  const int direction = islandStep(manCell_, tile);
  if (!direction) {
    islandReset();
    return;
  }
  stoneSt_ += n("q", tile);
  manCell_ = tile;
  auto man = needClip("island_trap.man");
  if (!man) return;
  man->goTo(direction);
  if (auto step = asClipPtr(man->child("mc"))) step->playFrom(1);
}

void Agamecontainer11::stepEnded() {
  auto man = needClip("island_trap.man");
  auto tile = needClip(n("island_trap.q", manCell_));
  if (man) {
    man->goTo(1);
    if (auto step = asClipPtr(man->child("mc"))) step->goTo(1);
    if (tile) man->setPosition(tile->x() + 10, tile->y() - 4);
  }
  routeCheck();
}

void Agamecontainer11::routeCheck() {
  const auto& routes = islandRoutes();
  if (count_ >= 1 && count_ <= 3) {
    const std::string& route = routes[size_t(count_ - 1)];
    // A walk longer than the route never follows it.
    if (stoneSt_.size() <= route.size() && route.compare(0, stoneSt_.size(), stoneSt_) == 0) {
      if (stoneSt_ != route) return;
      setVisible(need("island_trap.manz"), true);
      for (const char* c : {"island_trap.qz", "island_trap.man", "island_trap.hit"})
        setVisible(need(c), false);
      engine::arms::disarmButton(need("island_trap.hit"), "press", KEY);
      if (count_ >= 3) count_ = 0;
      return;
    }
  }
  setVisible(need("txt"), true);
  arms().traps.fail(TRAP_FAILURES_KEY);
}

}  // namespace levels::level11
