#include "levels/level06/agamecontainer6.h"

#include "engine/arms/lock_stage.h"
#include "engine/arms/machine_rows.h"
#include "engine/puzzles/block_maze.h"
#include "engine/puzzles/state_board.h"
#include "levels/kit_traps.h"
#include "levels/level_kit.h"
#include "platform/core/log.h"

namespace levels::level06 {

namespace {

constexpr const char* KEY = "level06";
constexpr const char* JUMP_WAIT_KEY = "level06.jumpwait";
// Up a moment only: a sign still up at the next, landed press would read as refusing that too.
constexpr int JUMP_WAIT_MS = 1500;

}  // namespace

Agamecontainer6::Agamecontainer6() {
  auto spec = levelSpec();
  // Locks test their wheels on the lock button only.
  arms().locks.testWithoutButton = false;
  spec.puzzle("puz42").start = [this](Step& step) {
    for (int n = 1; n <= 8; ++n) {
      if (auto q = asClipPtr(step.clip.child(levels::n("q", n)))) engine::arms::showFrame(*q, 1);
      engine::arms::armButton(*this, step.clip.child(levels::n("s", n)), "press", KEY,
                              [this, n] { mark42(n); });
    }
  };
  // zoom41's lock turns at "a2" once the torch's first item is in.
  auto lock41 = engine::arms::codeLock("puzzlesolved41", lock41Answer());
  lock41.curLabel = "a2";
  spec.puzzle("puz41").steps["a2"] = engine::arms::lockStage(
      arms().locks, {.lock = lock41, .passTo = "a3", .hint = "mcHint_28", .onCopies = true});
  // Until then its Open button, with no wheels to try, says what the torch takes first.
  views().waitUntilFlag("zoom41", "lock1", "i25_hit");
  // Room 4's middle window holds the token board, which only the symbol wheel opens: a tap on it
  // says so (its words are the art's).
  views().waitAlways("main4", "window63");
  // The rope's hint goes as the rope drops, there and then: it stood over the open shaft.
  for (auto& d : spec.drops) {
    if (d.flag == "i2_hit" && d.view == "main1")
      d.effect = [this] {
        if (auto h = timeline().child("mcHint_27")) h->setVisible(false);
      };
    if (d.flag == "i25_hit") d.effect = [this] { showTorch41Signs(); };
  }
  // The cup pedestal's signs name what it takes next, the symbol and then a lever: at arrival, and
  // once the symbol is in.
  spec.afterArrival("zoom41", [this] { showTorch41Signs(); });
  // Room 11's small chest waits for the paper in the star box: once the paper is in the bag its
  // sign says to look at it there, where it still sent the player to the box.
  spec.afterArrival("zoom53", [this] {
    views().watchWhileShown(100, [this] {
      auto& tl = timeline();
      const bool held = sharedobj.flag(levels::taken(35)) && !sharedobj.flag("puzzlesolved52");
      if (auto sign = tl.findQuiet("puz53_unarmed_held")) sign->setVisible(held);
      if (held) setVisible(tl.findQuiet("puz53_unarmed"), false);
    });
  });
  // The diamond set up close starts the ending only from the room: the socket says the way is open.
  views().doneSeals.push_back({.view = "zoom69", .mark = "wayopen", .when = "i51_hit"});
  buildSkippables(spec);
  buildLabels(spec);
  // An item drawn on a neighbour answers a tap there: drawn bright and taking none, Room 6's coins
  // in the niches beside and the pot on the shelf read as broken.
  engine::showLyingBeside(
      spec, *this, {.drawn = lyingBeside(), .lying = lyingIn(), .taken = levels::taken, .spots = true});
  apply(std::move(spec));
}

Agamecontainer6::~Agamecontainer6() = default;

void Agamecontainer6::showTorch41Signs() {
  const int frame = sharedobj.flag("i25_hit") ? 2 : 1;
  for (const char* sign : {"puz41_waiting", "puz41_held", "puz41_refused"})
    if (auto clip = asClipPtr(timeline().findQuiet(sign))) engine::showFrame(clip, frame);
}

int Agamecontainer6::linesDrawn() const {
  auto clip = asClipPtr(const_cast<Agamecontainer6*>(this)->timeline().findQuiet("puz62"));
  int n = 0;
  for (int k = 1; clip && k <= DRAW_LINES; ++k)
    if (auto a = asClipPtr(clip->child(levels::n("a", k))); a && a->currentFrame() == 2) ++n;
  return n;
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

  // The two gaps: the lever panel and zoom19 of the first go with it; the second leads on to main10.
  for (int trap : {1, 2}) {
    auto gap = platformGap(trap);
    if (trap == 1) {
      gap.onFar = [this] {
        setVisible(need("zoom19"), true);
        setVisible(timeline().findQuiet("tskip1"), false);
      };
      gap.onFailure = [this] { setVisible(need("zoom19"), false); };
    } else {
      gap.onFar = [this] { timeline().goTo("main10"); };
    }
    spec.trap(gap.failures).onSkip = [this, view = gap.view] { arms().gaps.far(view); };
    spec.gaps.push_back(std::move(gap));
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
    if (!sharedobj.flag("puzzlesolved14")) engine::arms::armFlip(*this, hint, "click", KEY);
  };
  // Three views give their clue as they open.
  spec.handler("iner12") = [this] { sharedobj.set("puzzlesolved28"); };
  spec.handler("iner13") = [this] { sharedobj.set("puzzlesolved36"); };
  spec.handler("iner18") = [this] { sharedobj.set("puzzlesolved54"); };
  // The intro's end starts the new game again.
  spec.story("main15").story.onEnd = [this] {
    later(50, "", [this](platform::DisplayObject&) {
      enabletrue();
      resets();
      sharedobj.clear();
      timeline().goTo("game");
    });
  };
}

// ---------------------------------------------------------------- the traps

void Agamecontainer6::trapEnter(int trap) {
  const auto gap = platformGap(trap);
  arms().traps.enter(gap.failures);
  LanguageFun();
  if (trap == 1) {
    const bool lever = sharedobj.flag("obj16_taken");
    setVisible(need("panel"), !lever);
    setVisible(need("main2"), !lever);
    if (!lever) toLanguageFrame(timeline().findQuiet("panel.txt"));
    setVisible(need("zoom19"), sharedobj.flag(gap.passed));
  }
  arms().gaps.enter(gap.view);
  const std::string clip = trap == 1 ? "cave2_trap" : "cave2_t";
  for (const auto& cycle : platformCycles(trap, clip)) arms().hazards.start(cycle);
  // Input is off while he jumps, so an arrow pressed then reaches nothing: the stage hears it and
  // says to wait, the jump and its timing untouched (a silent arrow read as a missed press).
  levels::answerEarlyPresses(*this, JUMP_WAIT_KEY, gap.view, gap.buttons, clip + ".jumpwait", JUMP_WAIT_MS,
                             [this, gap] {
                               auto hero = asClipPtr(timeline().findQuiet(gap.hero));
                               return hero && hero->isPlaying();
                             });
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
