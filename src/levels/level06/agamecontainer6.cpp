#include "levels/level06/agamecontainer6.h"

#include <charconv>
#include <cmath>

#include "engine/arms/arm_util.h"
#include "engine/challenge/challenge_row.h"
#include "engine/host.h"
#include "engine/puzzles/cell_clips.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/swap_board.h"
#include "engine/puzzles/token_board.h"
#include "levels/level_names.h"
#include "platform/core/log.h"

namespace levels::level06 {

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

constexpr const char* KEY = "level06";

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  // The instructions lead into the intro story, whose end starts play.
  o.instBackTarget = "main15";
  return o;
}

bool overlap(const platform::DisplayPtr& a, const platform::DisplayPtr& b) {
  return a && b && a->bounds().overlaps(b->bounds());
}

// The man's labels in the order of the presses: the press with count c leaves MAN_FROM[c - 1].
const char* const MAN_FROM[7] = {"a7", "a1", "a2", "a3", "a4", "a5", "a6"};

}  // namespace

Agamecontainer6::Agamecontainer6() : Agamecontainer(levelOptions()) {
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
  buildTables();
  buildClips();
  buildTorches();
  buildItemViews();
  buildSkippables();
  buildStories();
  buildLabels();
}

Agamecontainer6::~Agamecontainer6() = default;

std::vector<std::string> Agamecontainer6::tableLabels() const {
  return labels_;
}

int Agamecontainer6::linesDrawn() const {
  auto clip = asClipPtr(const_cast<Agamecontainer6*>(this)->timeline().findQuiet("puz62"));
  int n = 0;
  for (int k = 1; clip && k <= DRAW_LINES; ++k)
    if (auto a = asClipPtr(clip->child(levels::n("a", k))); a && a->currentFrame() == 2) ++n;
  return n;
}

void Agamecontainer6::sharedfun() {
  Agamecontainer::sharedfun();
  auto& s = sharedobj;
  // `sccount` is taken back as the number its text holds and written again as that number's text;
  // text that holds no number gives 0. An absent key stays absent.
  if (s.data().has("sccount")) {
    double n = 0;
    const platform::amf::Value& v = s.data().get("sccount");
    if (const std::string* t = v.stringValue()) {
      const char* end = t->data() + t->size();
      auto [ptr, ec] = std::from_chars(t->data(), end, n);
      if (ec != std::errc() || ptr != end || !std::isfinite(n)) n = 0;
    } else if (auto d = v.numberValue(); d && std::isfinite(*d)) {
      n = *d;
    }
    char buf[32];
    auto out = std::to_chars(buf, buf + sizeof buf, n);
    s.setText("sccount", std::string(buf, out.ptr));
  }
}

void Agamecontainer6::LanguageFun() {
  Agamecontainer::LanguageFun();
}

// ---------------------------------------------------------------- tables

void Agamecontainer6::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.reconsume = reconsumeRows();
  v.reconsumeOnClose = true;
  arms().puzzles.rewardKey = [](int k) { return taken(k); };
  arms().locks.testWithoutButton = false;
  v.nav.options.lastScene = 14;
  // main8 is reached 200 ms after its button; bmain1 and dmain3 are ways back; zoom21A a second
  // hot-spot of zoom22.
  v.nav.options.extras = {{.name = "main8", .to = "main8", .when = "", .delayMs = 200},
                          {.name = "bmain1", .to = "main1"},
                          {.name = "dmain3", .to = "main3"},
                          {.name = "zoom21A", .to = "zoom22"}};
  auto row = engine::challengeRow(LEVEL).value();
  row.timedSolved = "puzzlesolved61";
  row.moveSolved = "puzzlesolved62";
  row.timedNeeds = "puzzlesolved2";
  row.declineFlag = "tolvekjaha";
  row.hideCounterOnYes = true;
  // Both puzzles move on themselves when no reward follows (the solved clip leads to the gate).
  row.timedNoRewardMs = -1;
  row.moveNoRewardMs = -1;
  row.moveVideo = "mcVideo_02";
  challenges().setRow(row);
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

void Agamecontainer6::buildClips() {
  auto& puzzles = arms().puzzles;
  auto row = [&puzzles](int n, const std::string& solved, const std::string& hint,
                        std::vector<int> rewards) -> PuzzleClip& {
    return puzzles.add(levels::n("puz", n), levels::n("zoom", n), solved, hint, std::move(rewards));
  };
  auto consuming = [this](std::vector<int> items, std::function<void(Step&)> more = {}) {
    return [this, items, more](Step& step) {
      for (int item : items) views().strip.visiblefalse(item);
      if (more) more(step);
    };
  };

  for (const LockRow& l : lockRows()) {
    // The lock hints that stay once shown are not hidden at the end.
    PuzzleClip& p = row(l.n, l.lock.vstr, l.hint, l.rewards);
    p.lock = l.lock;
    if (!l.consumes.empty()) p.end = consuming(l.consumes);
  }
  // zoom56's reward is its clip obj46, handing out item 47 under the key of zoom57's loose item.
  puzzles.row("puz56")->end = consuming({38}, [this](Step& step) { armReward(step, 46, taken(47)); });
  // The reward clip is obj46 but the item is 47.
  arms().puzzles.armPickUp = [this](const platform::DisplayPtr& obj, int item, const std::string& key) {
    views().pickUps.arm(obj, obj && obj->name() == "obj46" ? 47 : item, key);
  };

  for (const TapRow& t : tapRows()) {
    PuzzleClip& p = row(t.n, t.seq.solved, t.hint, t.rewards);
    p.taps = t.seq;
    p.releaseAtStart = true;
    p.end = consuming(t.consumes);
  }
  puzzles.row("puz7")->end = consuming({14}, [](Step& step) { step.goToFromView("main5"); });

  // Single drops: the clip waits at "a1" until its item arrives.
  row(18, "i15_hit", "", {16});
  row(19, "i16_hit", "mcHint_8", {}).end = [](Step& step) { step.goToFromView("main6"); };
  row(26, "i28_hit", "mcHint_10", {23});
  row(30, "i33_hit", "", {27});
  // Socket targets: the drops play them on; their end hands out the reward.
  row(36, "puzzlesolved38", "", {31});
  row(48, "puzzlesolved48", "mcHint_16", {38});
  row(52, "puzzlesolved50", "mcHint_18", {42});
  row(60, "puzzlesolved58", "", {});

  // zoom42's eight marks; zoom43's one press.
  row(42, "puzzlesolved42", "", {34}).start = [this](Step& step) {
    for (int n = 1; n <= 8; ++n) {
      if (auto q = asClipPtr(step.clip.child(levels::n("q", n)))) engine::arms::showFrame(*q, 1);
      engine::arms::armButton(*this, step.clip.child(levels::n("s", n)), "press", KEY,
                              [this, n] { mark42(n); });
    }
  };
  row(43, "puzzlesolved43", "", {}).start = [this](Step& step) {
    std::weak_ptr<platform::Clip> weak = shared(step.clip);
    engine::arms::armButton(*this, step.clip.child("hit"), "click", KEY, [this, weak] {
      auto c = weak.lock();
      if (!c) return;
      engine::arms::disarmButton(c->child("hit"), "click", KEY);
      sharedobj.set("puzzlesolved43");
      enabletrue();
      c->playFrom(2);
    });
  };

  // The exit of main13: the diamond placed, play ends and the ending follows.
  row(69, "i51_hit", "mcHint_24", {}).end = [this](Step&) {
    if (timeline().currentLabel() != "main13") return;
    removel();
    sound().stopAll();
    later(200, "", [this](platform::DisplayObject&) { timeline().goTo("main14"); });
  };

  // The gates: each waits for its skippable puzzle and then plays its reward once.
  auto gate = [&puzzles](int n, const char* puzzle, const char* solved, const char* flag,
                         int reward) -> GateZoom& {
    GateZoom g{.view = levels::n("zoom", n), .puzzle = puzzle, .solved = solved, .gate = flag};
    g.flagAt = engine::arms::GateFlagAt::RewardEnd;
    g.opened = "";
    g.redirect = GateRedirect::Never;
    g.rewards = {reward};
    return puzzles.addGate(levels::n("puz", n), g);
  };
  // Once the reward is taken, the gate's own hot-spot inside the clip goes with it.
  auto hideSpot = [this](int n, int reward) {
    return [this, n, reward](Step& step) {
      if (sharedobj.flag(taken(reward))) setVisible(step.clip.child(levels::n("zoom", n)), false);
    };
  };
  gate(1, "zoom61", "puzzlesolved61", "puzzlesolved1", 2).end = [this, hideSpot](Step& step) {
    views().strip.visiblefalse(3);
    hideSpot(1, 2)(step);
  };
  gate(12, "zoom62", "puzzlesolved62", "puzzlesolved12", 11).end = hideSpot(12, 11);
  gate(17, "zoom64", "puzzlesolved64", "puzzlesolved79", 15).end = hideSpot(17, 15);
  // zoom16 takes its five symbols first, then tests its puzzle at "a2" and sends the player there.
  {
    GateZoom& g = gate(16, "zoom63", "puzzlesolved63", "puzzlesolved17", 14);
    g.testLabel = "a2";
    g.redirect = GateRedirect::Immediately;
    g.steps["a1"] = [this](Step& step) {
      if (sharedobj.flag("puzzlesolved18") && !sharedobj.flag("puzzlesolved17")) step.clip.goTo("a2");
    };
    g.end = hideSpot(16, 14);
  }
  // zoom68 takes the puzzle piece first, then tests panel 5 at "a2".
  {
    GateZoom& g = gate(68, "zoom65", "puzzlesolved65", "puzzlesolved60", 51);
    g.testLabel = "a2";
    g.redirect = GateRedirect::Immediately;
    g.hint = "mcHint_29";
    g.steps["a1"] = [this](Step& step) {
      if (sharedobj.flag("i50_hit") && !sharedobj.flag("puzzlesolved60")) step.clip.goTo("a2");
    };
    g.end = hideSpot(68, 51);
  }

  // The rope of main1: placed once, shown placed from then on.
  {
    PuzzleClip p;
    p.view = "main1";
    p.solved = "i2_hit";
    puzzles.add("rope", p);
  }

  arms().language.add("main14", {"promoskip"});
  arms().language.add("main5", {"txt.trapouttxt", "txt.Rlife", "txt.btn", "tskip1"});
  arms().language.add("main12", {"txt1.trapouttxt", "txt1.Rlife", "txt1.btn", "tskip"});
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

// ---------------------------------------------------------------- torches and the fire

void Agamecontainer6::buildTorches() {
  auto& puzzles = arms().puzzles;
  // The shared last frame: the three torches lit light the fire; the close-up goes to main9.
  auto torchEnd = [this](Step& step) {
    if (views().holds("puzzlesolved82&puzzlesolved83&puzzlesolved84")) sharedobj.set("puzzlesolved85");
    step.goToFromView("main9");
  };
  // A press on hit1 lights the torch: its flag, input off, the clip plays on from the stage.
  auto pressToLight = [this](const char* flag) {
    return [this, flag = std::string(flag)](Step& step) {
      step.clip.stop();
      enabletrue();
      if (sharedobj.flag(flag)) {
        step.clip.goTo(step.clip.totalFrames());
        return;
      }
      std::weak_ptr<platform::Clip> weak = shared(step.clip);
      engine::arms::armButton(*this, step.clip.child("hit1"), "press", KEY, [this, weak, flag] {
        auto c = weak.lock();
        if (!c) return;
        engine::arms::disarmButton(c->child("hit1"), "press", KEY);
        sharedobj.set(flag);
        enablefalse();
        c->playFrom(c->currentFrame() + 1);
      });
    };
  };
  auto torch = [&puzzles](int n) -> PuzzleClip& {
    PuzzleClip p;
    p.view = levels::n("zoom", n);
    return puzzles.add(levels::n("puz", n), p);
  };
  {
    PuzzleClip& p = torch(38);
    p.start = [](Step& step) {
      if (step.api.save().flag("i27_hit")) step.clip.goTo("a2");
    };
    auto light = pressToLight("puzzlesolved82");
    p.steps["a2"] = [light](Step& step) {
      step.hideOnView("mcHint_14");
      light(step);
    };
    p.end = torchEnd;
  }
  {
    PuzzleClip& p = torch(40);
    p.start = [](Step& step) {
      if (step.api.save().flag("i23_hit")) step.clip.goTo("a2");
    };
    p.steps["a2"] = pressToLight("puzzlesolved83");
    p.end = torchEnd;
  }
  {
    PuzzleClip& p = torch(41);
    static const engine::arms::CodeLock LOCK41 = [] {
      engine::arms::CodeLock l;
      l.num = 4;
      l.vstr = "puzzlesolved41";
      l.ansarr = {4, 8, 12, 9};
      l.curLabel = "a2";
      return l;
    }();
    p.start = [](Step& step) {
      if (step.api.save().flag("i25_hit")) step.clip.goTo("a2");
    };
    p.steps["a2"] = [this](Step& step) {
      step.clip.stop();
      enabletrue();
      step.hideOnView("mcHint_28");
      if (sharedobj.flag("puzzlesolved41")) {
        step.clip.goTo("a3");
        return;
      }
      engine::arms::CodeLock l = LOCK41;
      if (!step.onView()) l.Llockname = "";
      arms().locks.openLock(shared(step.clip), l);
    };
    p.steps["a3"] = [this](Step& step) {
      step.clip.stop();
      enabletrue();
      if (sharedobj.flag("i31_hit")) step.clip.goTo("a4");
    };
    p.steps["a4"] = pressToLight("puzzlesolved84");
    p.end = torchEnd;
  }
}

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

// ---------------------------------------------------------------- item views

void Agamecontainer6::buildItemViews() {
  auto& puzzles = arms().puzzles;
  auto clickOpen = [this, &puzzles](int view, const char* clip, const char* flag) -> PuzzleClip& {
    PuzzleClip p;
    p.view = levels::n("iner", view);
    p.solved = flag;
    p.start = [this, flag = std::string(flag)](Step& step) {
      Click_Movefun(shared(step.clip), flag, "a1", "slide");
    };
    return puzzles.add(clip, p);
  };
  clickOpen(2, "clue1", "puzzlesolved2");
  clickOpen(3, "clue3", "puzzlesolved8");
  clickOpen(5, "clues4", "puzzlesolved15");
  clickOpen(6, "roll", "puzzlesolved19");
  clickOpen(7, "obj17", "puzzlesolved20").end = [this](Step& step) {
    arms().puzzles.armRewards(step, {18}, false);
  };
  // The four coins turned give the clue of zoom24's lock.
  static const char* const COINS = "puzzlesolved21&puzzlesolved22&puzzlesolved23&puzzlesolved24";
  for (int k = 1; k <= 4; ++k)
    clickOpen(7 + k, levels::n("coin", k).c_str(), levels::n("puzzlesolved", 20 + k).c_str()).end =
        [this](Step&) {
          if (views().holds(COINS)) sharedobj.set("puzzlesolved25");
        };
  clickOpen(14, "lamp", "puzzlesolved80").end = [this](Step& step) {
    arms().puzzles.armRewards(step, {33}, false);
  };
  clickOpen(16, "scroll1", "puzzlesolved52");
  clickOpen(17, "scroll2", "puzzlesolved53");
  // The box of iner15 waits for the star; iner1's bag opens once the rope is placed.
  {
    PuzzleClip p;
    p.view = "iner15";
    p.solved = "i39_hit";
    p.rewards = {35};
    puzzles.add("starbox", p);
    PuzzleClip bag;
    bag.view = "iner1";
    bag.solved = "i2_hit";
    bag.rewards = {4};
    puzzles.add("bag", bag);
  }
  // The wood pieces: each shows once taken; both give the whole picture.
  {
    PuzzleClip p;
    p.view = "iner4";
    p.start = [this](Step& step) {
      enabletrue();
      if (views().holds("obj5_taken&obj9_taken")) {
        step.clip.goTo(step.clip.totalFrames());
        return;
      }
      setVisible(step.clip.child("i1"), sharedobj.flag("obj5_taken"));
      setVisible(step.clip.child("i2"), sharedobj.flag("obj9_taken"));
    };
    p.end = [this](Step&) {
      sharedobj.set("puzzlesolved10");
      if (sharedobj.flag("puzzlesolved4")) sharedobj.set("puzzlesolved26");
    };
    puzzles.add("clue4", p);
  }
}

// ---------------------------------------------------------------- skippable puzzles

void Agamecontainer6::buildSkippables() {
  struct Row {
    int k;
    const char* gate;
    int video;
  };
  static const Row rows[] = {{1, "zoom1", 1}, {2, "", 2}, {3, "", 3}, {4, "zoom17", 4}, {5, "zoom68", 5}};
  for (const Row& r : rows) {
    engine::arms::SkippablePuzzle p;
    p.k = r.k;
    p.view = levels::n("zoom", 60 + r.k);
    p.clip = levels::n("puz", 60 + r.k);
    p.solved = levels::n("puzzlesolved", 60 + r.k);
    p.destination = r.gate;
    p.video = r.video;
    switch (r.k) {
      case 1:
        p.dormantUntil = "puzzlesolved2";
        p.hintButton = "mcHint_25";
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
        break;
      case 2:
      case 3: {
        // The confirm leaves the clip on frame 2; its solved animation's end leads to the gate on
        // this and every later arrival.
        const std::string view = p.view, clip = p.clip, gate = r.k == 2 ? "zoom12" : "zoom16";
        if (r.k == 2) p.clueToggle = true;
        if (r.k == 3) p.panelFrom = 3;
        p.onConfirm = [this, view, clip] {
          if (timeline().currentLabel() != view) return;
          if (auto c = asClipPtr(timeline().child(clip))) engine::arms::showFrame(*c, 2);
        };
        p.steps["done"] = [gate](Step& step) {
          step.api.enabletrue();
          step.clip.stop();
          step.goToFromView(gate);
        };
        if (r.k == 2) {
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
          break;
        }
        p.board = [](engine::LevelApi& api) {
          auto d = tokenBoard63();
          return pz::rig(api, pz::tokenView, boardStyle(63), d.start, d.goal, d.links, d.emptyFrame,
                         tokenOptions63());
        };
        p.onWin = [this] {
          sharedobj.set("puzzlesolved63");
          engine::arms::laterOn(*this, needClip("puz63"), 800, [](platform::Clip& c) { c.playFrom(2); });
        };
        break;
      }
      case 4:
        p.board = [](engine::LevelApi& api) {
          auto d = swapBoard64();
          return pz::rig(api, pz::swapView, boardStyle(64), d.start, d.goal, d.links, swapOptions64());
        };
        break;
      default:
        p.clueToggle = true;
        p.board = [](engine::LevelApi& api) {
          auto d = dialBoard65();
          return pz::rig(api, pz::cycleView, boardStyle(65), d.start, d.goal, d.frames, d.groups);
        };
        p.onWin = [] {};  // the symbol button checks the dials
        // The symbols closed, and their button.
        p.setup = [this](platform::Clip& clip) {
          for (int k = 1; k <= 4; ++k)
            if (auto s = asClipPtr(clip.child(levels::n("s", k)))) engine::arms::showFrame(*s, 1);
          engine::arms::armButton(*this, clip.child("symbol_btn1"), "press", KEY, [this] { check65(); });
        };
        break;
    }
    arms().skip.add(p);
  }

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
    arms().traps.add(trap);
  }
}

// ---------------------------------------------------------------- stories

void Agamecontainer6::buildStories() {
  // The intro: unskippable, its voice from frame 56; its end starts the new game again.
  intro_.clip = "gprst";
  intro_.seen = "clue_seen7";
  intro_.voiceSound = "pr6start";
  intro_.cues = {{.frames = {56}, .subtitles = {"txt"}, .voice = true}};
  intro_.skipButton = "";
  intro_.next = "";
  intro_.onEnd = [this] {
    later(50, "", [this](platform::DisplayObject&) {
      enabletrue();
      resets();
      sharedobj.clear();
      timeline().goTo("game");
    });
  };

  ending_.clip = "c_promo2";
  ending_.seen = "puzzlesolved88";
  ending_.voiceClip = "mc1";
  static const std::pair<int, const char*> cues[] = {
      {16, "txt1"},   {250, "txt2"},  {525, "txt3"},  {815, "txt4"},   {1028, "txt5"}, {1256, "txt6"},
      {1448, "txt7"}, {1652, "txt8"}, {1836, "txt9"}, {2121, "txt11"}, {2122, "txt10"}};
  for (const auto& [frame, clip] : cues) ending_.cues.push_back({.frames = {frame}, .subtitles = {clip}});
  ending_.endDelayMs = 200;
  ending_.next = "cong";
  ending_.recheckAtEnd = true;
}

// ---------------------------------------------------------------- labels

void Agamecontainer6::buildLabels() {
  auto rows = viewRows();
  for (auto& row : rows) {
    labels_.push_back(row.label);
    if (row.label == "main5") row.handler = [this] { trapEnter(1); };
    if (row.label == "main12") row.handler = [this] { trapEnter(2); };
    if (row.label == "main9") row.handler = [this] { main9Handler(); };
    // zoom14's clue toggle turns between its two pictures until the lock is open.
    if (row.label == "zoom14")
      row.handler = [this] {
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
    if (row.label == "main15") row.handler = [this] { arms().stories.enter(intro_); };
    if (row.label == "main14")
      row.handler = [this] {
        arms().stories.enter(ending_);
        LanguageFun();
      };
  }
  views().addRows(std::move(rows));
  for (int k = 1; k <= 18; ++k) {
    const std::string label = levels::n("iner", k);
    labels_.push_back(label);
    std::function<void()> handler;
    // Three views give their clue as they open.
    if (k == 12) handler = [this] { sharedobj.set("puzzlesolved28"); };
    if (k == 13) handler = [this] { sharedobj.set("puzzlesolved36"); };
    if (k == 18) handler = [this] { sharedobj.set("puzzlesolved54"); };
    addLabel(label, ViewKind::Item, handler);
  }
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
  auto standing = [this, trap](platform::Clip& m) {
    m.stop();
    enabletrue();
    (void)trap;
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
