#include "levels/level06/agamecontainer6.h"

#include "engine/arms/arm_util.h"
#include "engine/arms/machine_rows.h"
#include "engine/puzzles/block_maze.h"
#include "engine/puzzles/state_board.h"
#include "levels/level_names.h"
#include "platform/core/log.h"

namespace levels::level06 {

using engine::arms::asClipPtr;
using engine::arms::setVisible;
using engine::arms::shared;
namespace pz = engine::puzzles;

namespace {

constexpr const char* KEY = "level06";

bool overlap(const platform::DisplayPtr& a, const platform::DisplayPtr& b) {
  return a && b && a->bounds().overlaps(b->bounds());
}

// The man's labels in the order of the presses: the press with count c leaves MAN_FROM[c - 1].
const char* const MAN_FROM[7] = {"a7", "a1", "a2", "a3", "a4", "a5", "a6"};

}  // namespace

Agamecontainer6::Agamecontainer6() {
  traps_[0] = TrapState{.n = 1,
                        .scene = "main5",
                        .clip = "cave2_trap",
                        .man = "man",
                        .failures = "gtrapcount2",
                        .panel = "txt",
                        .skip = "tskip1",
                        .checkMs = 3,
                        .fallStep = 2};
  traps_[1] = TrapState{.n = 2,
                        .scene = "main12",
                        .clip = "cave2_t",
                        .man = "cv2_man",
                        .failures = "gtrapcount1",
                        .panel = "txt1",
                        .skip = "tskip",
                        .checkMs = 5,
                        .fallStep = 3};
  auto spec = levelSpec();
  // Locks test their wheels on the lock button only.
  arms().locks.testWithoutButton = false;
  // zoom56's reward is its clip obj46, handing out item 47 under the key of zoom57's loose item.
  spec.puzzle("puz56").end = [this](Step& step) { armReward(step, 46, taken(47)); };
  arms().puzzles.armPickUp = [this](const platform::DisplayPtr& obj, int item, const std::string& key) {
    views().pickUps.arm(obj, obj && obj->name() == "obj46" ? 47 : item, key);
  };
  spec.puzzle("puz42").start = [this](Step& step) {
    for (int n = 1; n <= 8; ++n) {
      if (auto q = asClipPtr(step.clip.child(levels::n("q", n)))) engine::arms::showFrame(*q, 1);
      engine::arms::armButton(*this, step.clip.child(levels::n("s", n)), "press", KEY,
                              [this, n] { mark42(n); });
    }
  };
  // zoom41's lock turns at "a2" once the torch's first item is in.
  spec.puzzle("puz41").steps["a2"] = [this](Step& step) {
    step.clip.stop();
    enabletrue();
    step.hideOnView("mcHint_28");
    if (sharedobj.flag("puzzlesolved41")) {
      step.clip.goTo("a3");
      return;
    }
    auto l = engine::arms::codeLock("puzzlesolved41", {4, 8, 12, 9});
    l.curLabel = "a2";
    if (!step.onView()) l.Llockname = "";
    arms().locks.openLock(shared(step.clip), l);
  };
  buildSkippables(spec);
  buildLabels(spec);
  apply(std::move(spec));
}

Agamecontainer6::~Agamecontainer6() = default;

int Agamecontainer6::linesDrawn() const {
  auto clip = asClipPtr(const_cast<Agamecontainer6*>(this)->timeline().findQuiet("puz62"));
  int n = 0;
  for (int k = 1; clip && k <= DRAW_LINES; ++k)
    if (auto a = asClipPtr(clip->child(levels::n("a", k))); a && a->currentFrame() == 2) ++n;
  return n;
}

void Agamecontainer6::armReward(Step& step, int item, const std::string& key) {
  auto obj = step.clip.child(levels::n("obj", item));
  if (!obj) {
    if (step.onView())
      platform::log::warn("level06: " + step.clip.path() + " has no obj" + std::to_string(item));
    return;
  }
  if (sharedobj.flag(key)) {
    obj->setVisible(false);
  } else if (arms().puzzles.armPickUp) {
    arms().puzzles.armPickUp(obj, item, key);
  }
}

void Agamecontainer6::mark42(int n) {
  auto clip = needClip("puz42");
  if (!clip) return;
  if (auto q = asClipPtr(clip->child(levels::n("q", n)))) engine::arms::showFrame(*q, 2);
  for (int k = 1; k <= 8; ++k) {
    auto q = asClipPtr(clip->child(levels::n("q", k)));
    if (!q || q->currentFrame() != 2) return;
  }
  for (int k = 1; k <= 8; ++k) engine::arms::disarmButton(clip->child(levels::n("s", k)), "press", KEY);
  sharedobj.set("puzzlesolved42");
  clip->playFrom(2);
}

// ---------------------------------------------------------------- the fire

void Agamecontainer6::main9Handler() {
  auto fire = needClip("fire");
  if (!fire) return;
  // The flames follow the torches while the fire is unlit.
  static const char* const TORCH[3] = {"puzzlesolved82", "puzzlesolved83", "puzzlesolved84"};
  auto startFire = [this](platform::Clip& f) {
    f.stop();
    if (!sharedobj.flag("puzzlesolved85")) {
      for (int k = 1; k <= 3; ++k) {
        auto flame = asClipPtr(f.child(levels::n("i", k)));
        if (!flame) continue;
        const std::string flag = TORCH[k - 1];
        flame->bindFrame(flame->totalFrames(), KEY + std::string(".end"), [this](platform::Clip& c) {
          enabletrue();
          c.stop();
        });
        // Run now when the flame stands on its first frame, so no queued copy runs it twice.
        const bool onFirst = flame->currentFrame() == 1;
        flame->bindAndRun(1, KEY, [this, flag](platform::Clip& c) {
          c.stop();
          if (sharedobj.flag(flag)) c.goTo(c.totalFrames());
        });
        if (!onFirst && !sharedobj.flag(flag)) flame->goTo(1);
      }
      return;
    }
    if (!sharedobj.flag("puzzlesolved86")) {
      sharedobj.set("puzzlesolved86");
      enablefalse();
      f.playFrom(2);
      return;
    }
    f.goTo(f.totalFrames());
  };
  fire->bindFrame(fire->totalFrames(), KEY + std::string(".end"), [this](platform::Clip& f) {
    enabletrue();
    f.stop();
    if (timeline().currentLabel() == "main9") timeline().goTo("main12");
  });
  // The start runs once on entry: a queued second run would find the fire already burning and
  // send it to its end at once.
  if (fire->currentFrame() == 1) {
    fire->bindAndRun(1, KEY, startFire);
  } else {
    fire->bindFrame(1, KEY, startFire);
    fire->goTo(1);
  }
}

// ---------------------------------------------------------------- skippable puzzles

void Agamecontainer6::buildSkippables(engine::LevelSpec& spec) {
  {
    auto& p = spec.skippable(1);
    p.onConfirm = [this] { challenges().stopCountdown(); };
    p.board = [this](engine::LevelApi& api) {
      pz::BoardRig rig;
      rig.maze = std::make_unique<pz::BlockMaze>(api, mazeStyle61(), [this](std::function<void()> fn) {
        return views().eachFrameWhileShown(std::move(fn));
      });
      return rig;
    };
    // A reset brings every block back where it stood when the maze was armed on this clip.
    p.resetInPlace = true;
    // Won, also in the middle of a slide: the block stays where it is.
    p.onWin = [this] {
      sharedobj.set("puzzlesolved61");
      challenges().stopCountdown();
      if (challenges().timedSolved()) return;
      engine::arms::laterOn(*this, needClip("puz61"), 200, [](platform::Clip& clip) { clip.goTo(2); });
    };
  }
  // The confirm leaves the clip on frame 2.
  for (int k : {2, 3}) {
    auto& p = spec.skippable(k);
    p.onConfirm = [this, view = p.view, clip = p.clip] {
      if (timeline().currentLabel() != view) return;
      if (auto c = asClipPtr(timeline().child(clip))) engine::arms::showFrame(*c, 2);
    };
  }
  {
    auto& p = spec.skippable(2);
    p.board = [](engine::LevelApi& api) {
      pz::BoardStyle style;
      style.shown = {{"a", DRAW_LINES}};
      return pz::rig(api, pz::stateView<Drawing62>, style, drawingShape62());
    };
    p.onBoardMove = [this] { challenges().countMove(); };
    p.onWin = [this] {
      sharedobj.set("puzzlesolved62");
      if (challenges().moveSolved()) return;
      engine::arms::laterOn(*this, needClip("puz62"), 300, [](platform::Clip& c) { c.playFrom(2); });
    };
  }
  spec.skippable(3).onWin = [this] {
    sharedobj.set("puzzlesolved63");
    engine::arms::laterOn(*this, needClip("puz63"), 800, [](platform::Clip& c) { c.playFrom(2); });
  };
  // The symbols closed, and their button.
  spec.skippable(5).setup = [this](platform::Clip& clip) {
    for (int k = 1; k <= 4; ++k)
      if (auto s = asClipPtr(clip.child(levels::n("s", k)))) engine::arms::showFrame(*s, 1);
    engine::arms::armButton(*this, clip.child("symbol_btn1"), "press", KEY, [this] { check65(); });
  };

  for (const TrapState& t : traps_) {
    engine::arms::TrapLives trap;
    trap.view = t.scene;
    trap.lives = t.n == 1 ? "trapcount" : "trapcount1";
    trap.failures = t.failures;
    trap.repairFailures = trap.repairLives = true;
    trap.livesOnNewGame = true;
    trap.panel = t.panel;
    trap.tryButton = "btn";
    trap.translated = {"trapouttxt", "Rlife", "btn"};
    trap.skipButton = t.skip;
    if (t.n == 1) trap.passed = "puzzlesolved87";
    const int n = t.n;
    trap.onSkip = [this, n] { trapPassed(n); };
    spec.traps.push_back(trap);
  }
}

// ---------------------------------------------------------------- labels

void Agamecontainer6::buildLabels(engine::LevelSpec& spec) {
  spec.handler("main5") = [this] { trapEnter(1); };
  spec.handler("main12") = [this] { trapEnter(2); };
  spec.handler("main9") = [this] { main9Handler(); };
  // zoom14's clue toggle turns between its two pictures until the lock is open.
  spec.handler("zoom14") = [this] {
    auto hint = asClipPtr(timeline().findQuiet("hint"));
    if (!hint) return;
    hint->stop();
    hint->setVisible(!sharedobj.flag("puzzlesolved14"));
    if (sharedobj.flag("puzzlesolved14")) return;
    std::weak_ptr<platform::Clip> weak = hint;
    engine::arms::armButton(*this, hint, "click", KEY, [weak] {
      if (auto h = weak.lock()) engine::arms::showFrame(*h, h->currentFrame() == 1 ? 2 : 1);
    });
  };
  // Three views give their clue as they open.
  spec.handler("iner12") = [this] { sharedobj.set("puzzlesolved28"); };
  spec.handler("iner13") = [this] { sharedobj.set("puzzlesolved36"); };
  spec.handler("iner18") = [this] { sharedobj.set("puzzlesolved54"); };
  // The intro's end starts the new game again.
  for (auto& s : spec.stories)
    if (s.label == "main15")
      s.story.onEnd = [this] {
        later(50, "", [this](platform::DisplayObject&) {
          enabletrue();
          resets();
          sharedobj.clear();
          timeline().goTo("game");
        });
      };
}

// ---------------------------------------------------------------- the traps

platform::ClipPtr Agamecontainer6::trapPart(int trap, const std::string& name) {
  const TrapState& t = traps_[size_t(trap - 1)];
  auto clip = needClip(t.clip);
  if (!clip) return nullptr;
  auto part = asClipPtr(clip->child(name));
  if (!part) platform::log::warn("level06: " + t.clip + " has no clip " + name);
  return part;
}

bool Agamecontainer6::trapAlive(int trap, int visit) {
  const TrapState& t = traps_[size_t(trap - 1)];
  return visit == t.visit && timeline().currentLabel() == t.scene;
}

void Agamecontainer6::armArrows(int trap, bool on) {
  auto clip = needClip(traps_[size_t(trap - 1)].clip);
  if (!clip) return;
  for (int b = 1; b <= 2; ++b) {
    auto arrow = clip->child(levels::n("btn", b));
    if (on)
      engine::arms::armButton(*this, arrow, "click", KEY, [this, trap, b] { trapPress(trap, b); });
    else
      engine::arms::disarmButton(arrow, "click", KEY);
  }
}

void Agamecontainer6::trapEnter(int trap) {
  TrapState& t = traps_[size_t(trap - 1)];
  // Every entry is a fresh attempt; waits and falls of an earlier visit do nothing.
  ++t.visit;
  t.count = 0;
  t.qs = false;
  t.falling = false;
  t.fall = 0;
  arms().traps.enter(t.failures);
  LanguageFun();
  auto clip = needClip(t.clip);
  auto man = trapPart(trap, t.man);
  if (!clip || !man) return;
  const bool passed = trap == 1 && sharedobj.flag("puzzlesolved87");
  if (trap == 1) {
    const bool lever = sharedobj.flag("obj16_taken");
    setVisible(need("panel"), !lever);
    setVisible(need("main2"), !lever);
    if (!lever) toLanguageFrame(timeline().findQuiet("panel.txt"));
    setVisible(need("zoom19"), passed);
  }
  engine::arms::armButton(*this, timeline().findQuiet(t.panel + ".btn"), "click", KEY,
                          [this, panel = t.panel] { setVisible(timeline().findQuiet(panel), false); });

  // The man's positions: he stops on each; the far side passes the trap.
  auto standing = [this](platform::Clip& m) {
    m.stop();
    enabletrue();
  };
  man->bindFrame("a7", KEY, [this, trap, standing](platform::Clip& m) {
    standing(m);
    if (trap == 1 && sharedobj.flag("puzzlesolved87")) m.goTo(m.totalFrames());
  });
  for (int k = 1; k <= 6; ++k) man->bindFrame(levels::n("a", k), KEY, standing);
  man->bindFrame("a8", KEY, [this, trap](platform::Clip& m) {
    m.stop();
    enabletrue();
    trapPassed(trap);
  });
  if (!t.homeKnown) {
    t.homeKnown = true;
    t.homeX = man->x();
    t.homeY = man->y();
  }
  man->setPosition(t.homeX, t.homeY);
  engine::arms::showFrame(*man, 1);
  if (passed) man->goTo(man->totalFrames());

  for (const auto& cycle : platformCycles(trap, t.clip)) arms().hazards.start(cycle);
  if (trap == 1) {
    for (int b = 1; b <= 2; ++b) setVisible(clip->child(levels::n("btn", b)), !passed);
    armArrows(1, !passed);
  } else {
    armArrows(2, true);
  }
  t.check = views().whileShown(t.checkMs, [this, trap] { trapCheck(trap); });
}

void Agamecontainer6::trapPress(int trap, int button) {
  TrapState& t = traps_[size_t(trap - 1)];
  auto man = trapPart(trap, t.man);
  if (!man || t.falling) return;
  if (trap == 2) trapCheck(2);
  if (t.falling) return;
  enablefalse();
  t.qs = false;
  ++t.count;
  const bool due = t.count <= int(TRAP_ORDER.size()) && TRAP_ORDER[size_t(t.count - 1)] == button;
  const std::string from = due ? MAN_FROM[t.count - 1] : "";
  if (trap == 1) {
    if (due && man->currentLabel() == from) {
      man->play();
      return;
    }
    // A wrong press on the first trap is a failure: the man back at the start.
    t.count = 0;
    enabletrue();
    engine::arms::showLabel(*man, "a7");
    trapReset(1);
    return;
  }
  if (due) {
    man->playFrom(from);
    return;
  }
  // A wrong press on the second trap only restarts the order.
  t.count = 0;
  enabletrue();
}

void Agamecontainer6::trapCheck(int trap) {
  TrapState& t = traps_[size_t(trap - 1)];
  if (t.falling || timeline().currentLabel() != t.scene) return;
  if (timeline().propOr<bool>(engine::PROP_PAUSEVAR, false)) return;
  auto man = trapPart(trap, t.man);
  if (!man) return;
  const std::string label = man->currentLabel();
  for (int k = 1; k <= 6; ++k) {
    bool tested = label == levels::n("a", k) && t.count == k;
    // On the second trap platform 1 is tested through the whole jump onto it and off it.
    if (trap == 2 && k == 1 && man->currentFrame() >= 30 && man->currentFrame() <= 40) tested = true;
    if (!tested) continue;
    auto platform = trapPart(trap, levels::n("i", k));
    auto mc = platform ? asClipPtr(platform->child("mc")) : nullptr;
    auto hit = mc ? mc->child("hit") : nullptr;
    if (!hit) continue;
    if (!overlap(hit, man)) {
      trapFall(trap);
      return;
    }
  }
}

void Agamecontainer6::trapFall(int trap) {
  TrapState& t = traps_[size_t(trap - 1)];
  if (t.falling) return;
  t.falling = true;
  enablefalse();
  auto man = trapPart(trap, t.man);
  if (man) man->stop();
  const int step = t.fallStep, visit = t.visit;
  t.fall = views().eachFrameWhileShown([this, trap, step] {
    if (auto m = trapPart(trap, traps_[size_t(trap - 1)].man)) m->setY(m->y() + step);
  });
  runtime().timeout(owner(), 400, [this, trap, visit] {
    if (trapAlive(trap, visit)) trapReset(trap);
  });
}

void Agamecontainer6::trapReset(int trap) {
  TrapState& t = traps_[size_t(trap - 1)];
  if (t.fall) views().endEachFrame(t.fall);
  t.fall = 0;
  t.falling = false;
  arms().traps.fail(t.failures, !t.qs);
  t.qs = true;
  if (auto man = trapPart(trap, t.man)) {
    engine::arms::showFrame(*man, 1);
    man->setPosition(t.homeX, t.homeY);
  }
  t.count = 0;
  if (trap == 1) setVisible(need("zoom19"), false);
  enabletrue();
}

void Agamecontainer6::trapPassed(int trap) {
  TrapState& t = traps_[size_t(trap - 1)];
  if (timeline().currentLabel() != t.scene) return;
  if (trap == 1) {
    sharedobj.set("puzzlesolved87");
    auto man = trapPart(1, t.man);
    if (man && man->currentFrame() != man->totalFrames()) {
      man->goTo(man->totalFrames());  // the far side; its script lands here again
      return;
    }
    setVisible(need("zoom19"), true);
    setVisible(timeline().findQuiet(t.skip), false);
    armArrows(1, false);
    if (auto clip = needClip(t.clip))
      for (int b = 1; b <= 2; ++b) setVisible(clip->child(levels::n("btn", b)), false);
    return;
  }
  if (t.check) runtime().clear(t.check);
  t.check = 0;
  timeline().goTo("main10");
}

// ---------------------------------------------------------------- puzzle 61: the maze

const pz::BlockMaze* Agamecontainer6::maze() {
  auto* rig = arms().skip.rig(1);
  return rig ? rig->maze.get() : nullptr;
}

// ---------------------------------------------------------------- puzzle 65: the dials

void Agamecontainer6::check65() {
  auto clip = needClip("puz65");
  const auto* board = arms().skip.board(5);
  if (!clip || !board || !board->solved()) return;
  enablefalse();
  auto finish = [this](platform::Clip&) {
    auto c = needClip("puz65");
    if (!c) return;
    for (int k = 1; k <= 4; ++k)
      if (auto s = asClipPtr(c->child(levels::n("s", k)))) s->stop();
    v1_ = true;
    enabletrue();
    sharedobj.set("puzzlesolved65");
    c->goTo(2);
  };
  for (int k = 1; k <= 4; ++k) {
    auto s = asClipPtr(clip->child(levels::n("s", k)));
    if (!s) continue;
    s->bindFrame(s->totalFrames(), KEY, finish);
  }
  // The symbols open once in the controller's life; later solves show them open at once.
  for (int k = 1; k <= 4; ++k) {
    auto s = asClipPtr(clip->child(levels::n("s", k)));
    if (!s) continue;
    if (v1_)
      s->goTo(s->totalFrames());
    else
      s->playFrom(2);
    if (clip->currentFrame() != 1) return;  // the first to end has finished the puzzle
  }
}

}  // namespace levels::level06
