#include "levels/level03/agamecontainer3.h"

#include "engine/arms/arm_util.h"
#include "engine/puzzles/direction_board.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/sliding_tiles.h"
#include "engine/puzzles/swap_board.h"
#include "levels/level03/level03_data.h"
#include "levels/level_names.h"
#include "platform/core/log.h"

namespace levels::level03 {

using engine::ViewKind;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::shared;
namespace pz = engine::puzzles;

namespace {

constexpr const char* KEY = "level03";

engine::LevelOptions levelOptions() {
  engine::LevelOptions o;
  o.level = LEVEL;
  o.slotCount = SLOT_COUNT;
  // The instructions lead into the intro story, which leads on into play; they show no Home.
  o.instBackTarget = "main10";
  o.homeOnInst = false;
  return o;
}

}  // namespace

Agamecontainer3::Agamecontainer3() : Agamecontainer(levelOptions()) {
  buildTables();
  buildClips();
  buildStaged();
  buildScenes();
  buildGates();
  buildSkippables();
  buildLabels();
}

Agamecontainer3::~Agamecontainer3() = default;

std::vector<std::string> Agamecontainer3::tableLabels() const {
  return labels_;
}

// ---------------------------------------------------------------- tables

void Agamecontainer3::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.reconsume = reconsumed();
  v.reconsumeOnClose = true;
  arms().puzzles.rewardKey = [](int k) { return levels::n("obj", k) + "_taken"; };
  v.nav.options.lastScene = 7;
  challenges().setRow(challengeRowOfLevel());
}

void Agamecontainer3::armReward(Step& step, int item) {
  arms().puzzles.armRewards(step, {item}, true);
}

void Agamecontainer3::showBrush() {
  if (sharedobj.flag("i1_hit") && sharedobj.flag("i1s_hit")) {
    views().strip.visiblefalse(BRUSH);
  } else {
    views().strip.visibletrue(BRUSH);
  }
}

void Agamecontainer3::showMagnifier() {
  if (sharedobj.flag("puzzlesolved3")) {
    views().strip.visiblefalse(MAGNIFIER);
  } else {
    views().strip.visibletrue(MAGNIFIER);
  }
}

// Click-opens, locks, press-in-order panels and receptacles: the scenes show pictures of the
// close-ups' clips under their hot-spots, so only the close-ups work.
void Agamecontainer3::buildClips() {
  auto& puzzles = arms().puzzles;
  auto row = [this, &puzzles](const std::string& clip, const std::string& view, const std::string& solved,
                              const std::string& hint, std::vector<int> rewards) -> PuzzleClip& {
    PuzzleClip& p = puzzles.add(clip, view, solved, hint);
    p.closeUpOnly = true;
    if (!rewards.empty()) {
      p.end = [this, rewards](Step& step) {
        for (int item : rewards) armReward(step, item);
      };
    }
    return p;
  };

  for (const ClickOpenRow& c : clickOpenRows()) {
    PuzzleClip& p = row(c.clip, c.view, c.flag, "", c.rewards);
    const std::string flag = c.flag;
    p.start = [this, flag](Step& step) {
      if (step.onView()) Click_Movefun(shared(step.clip), flag, "a1", "slide");
    };
  }
  // The two woods together are the clue of the zoom42 lock, whichever opens last.
  for (const char* wood : {"wood1", "wood2"}) {
    arms().puzzles.row(wood)->end = [this](Step&) {
      if (sharedobj.flag("puzzlesolved52") && sharedobj.flag("puzzlesolved53"))
        sharedobj.set("puzzlesolved80");
    };
  }

  for (const LockRow& l : lockRows()) {
    PuzzleClip& p = row(levels::n("puz", l.n), levels::n("zoom", l.n), l.lock.vstr, l.hint, {});
    p.lock = l.lock;
    const int reward = l.reward;
    const std::vector<int> used = l.consumed;
    p.end = [this, reward, used](Step& step) {
      for (int item : used) views().strip.visiblefalse(item);
      if (reward) armReward(step, reward);
    };
  }

  for (const TapRow& t : tapRows()) {
    if (t.n == 7) continue;  // the insect door: sockets first (buildStaged)
    PuzzleClip& p = row(levels::n("puz", t.n), levels::n("zoom", t.n), t.seq.solved, t.hint, {});
    p.taps = t.seq;
    const int reward = t.reward;
    const int used = t.consumed;
    const std::string back = t.back;
    p.end = [this, reward, used, back](Step& step) {
      if (used) views().strip.visiblefalse(used);
      if (reward) armReward(step, reward);
      if (!back.empty()) step.goToFromView(back);
    };
  }

  row("puz18", "zoom18", "puzzlesolved15", "mcHint_08", {16});
  row("puz30", "zoom30", "puzzlesolved29", "mcHint_13", {23});
  row("puz55", "zoom55", "puzzlesolved54", "mcHint_28", {39, 40});
}

// Clips carried from one waiting point to the next by the items dropped on them.
void Agamecontainer3::buildStaged() {
  auto& puzzles = arms().puzzles;
  auto staged = [&puzzles](const std::string& clip, const std::string& view, const std::string& solved,
                           const std::string& hint) -> PuzzleClip& {
    PuzzleClip& p = puzzles.add(clip, view, solved, hint);
    p.closeUpOnly = true;
    return p;
  };
  // Goes on to `next` when `flag` is set: the clip passes at once through the stages done.
  auto onTo = [this](Step& step, const char* flag, const char* next) {
    if (sharedobj.flag(flag)) {
      step.clip.goTo(next);
      step.clip.stop();
    }
  };

  // The tablet: the brush cleans it, then the chisel breaks it open.
  PuzzleClip& tablet = staged("puz2", "zoom2", "", "mcHint_01");
  tablet.start = [onTo](Step& step) { onTo(step, "i1_hit", "a2"); };
  tablet.steps["a2"] = [this, onTo](Step& step) {
    step.clip.stop();
    enabletrue();
    showBrush();
    onTo(step, "i3_hit", "a3");
  };
  tablet.end = [this](Step& step) {
    armReward(step, 5);
    armReward(step, 6);
  };

  // The lens stand shows the zoom6 code while it plays, as often as the magnifier is dropped.
  PuzzleClip& lens = staged("puz4", "zoom4", "", "mcHint_02");
  lens.start = [this](Step&) { showMagnifier(); };
  lens.end = [this](Step& step) {
    showMagnifier();
    if (step.onView()) step.clip.goTo(1);
  };

  staged("puz5", "zoom5", "i4_hit", "mcHint_03").end = [this](Step& step) { armReward(step, 8); };
  staged("puz13", "zoom13", "i1s_hit", "mcHint_06").end = [this](Step&) { showBrush(); };

  // The lever slot: the lever goes in, then its ring is pulled.
  PuzzleClip& slot = staged("puz31", "zoom31", "", "mcHint_14");
  slot.start = [onTo](Step& step) { onTo(step, "i25_hit", "a2"); };
  slot.steps["a2"] = [this](Step& step) {
    step.clip.stop();
    enabletrue();
    if (sharedobj.flag("puzzlesolved56")) {
      step.clip.goTo(step.clip.totalFrames());
      return;
    }
    if (!step.onView()) return;
    // Held weakly: the button is the clip's own child, so a strong hold would keep both alive.
    std::weak_ptr<platform::Clip> weak = shared(step.clip);
    engine::arms::armButton(*this, step.clip.child("hit"), "click", KEY, [this, weak] {
      auto clip = weak.lock();
      if (!clip) return;
      engine::arms::disarmButton(clip->child("hit"), "click", KEY);
      sharedobj.set("puzzlesolved56");
      enablefalse();
      clip->play();
    });
  };
  slot.end = [](Step& step) { step.goToFromView("main5"); };

  // The stick rack rests on the first place still empty.
  PuzzleClip& rack = staged("puz56", "zoom56", "", "mcHint_30");
  rack.start = [onTo](Step& step) { onTo(step, "stick_hit1", "a2"); };
  const char* places[] = {"a2", "a3", "a4"};
  const char* nexts[] = {"a3", "a4", "a5"};
  for (int j = 0; j < 3; ++j) {
    const std::string flag = "stick_hit" + std::to_string(j + 2);
    const char* next = nexts[j];
    rack.steps[places[j]] = [this, flag, next](Step& step) {
      step.clip.stop();
      enabletrue();
      if (sharedobj.flag(flag)) {
        step.clip.goTo(next);
        step.clip.stop();
      }
    };
  }
  rack.end = [this](Step&) { sharedobj.set("puzzlesolved55"); };

  // The insect door: four sockets (drop table), then its press-in-order panel on frame 2.
  const TapRow* insects = nullptr;
  for (const TapRow& t : tapRows())
    if (t.n == 7) insects = &t;
  PuzzleClip& door = staged("puz7", "zoom7", "", insects->hint);
  door.start = [this](Step& step) {
    if (sharedobj.flag("puzzlesolved4")) step.clip.goTo(2);
  };
  auto seq = insects->seq;
  seq.playFrom = "solve";
  door.frameSteps[2] = [this, seq](Step& step) {
    enabletrue();
    step.clip.stop();
    if (sharedobj.flag(seq.solved)) {
      step.clip.goTo(step.clip.totalFrames());
      return;
    }
    if (step.onView()) arms().taps.arm(shared(step.clip), seq);
  };
  door.end = [this](Step& step) {
    views().strip.visiblefalse(SCROLL_ZOOM6);
    step.goToFromView("main1");
  };

  // The firestick takes the two stones, then gives the fire stick.
  PuzzleClip& firestick = staged("firestick", "iner5", "", "");
  firestick.start = [this, onTo](Step& step) {
    enabletrue();
    onTo(step, "i10_hit", "a2");
  };
  firestick.steps["a2"] = [this, onTo](Step& step) {
    step.clip.stop();
    enabletrue();
    onTo(step, "i11_hit", "a3");
  };
  firestick.end = [this](Step& step) { armReward(step, FIRE_STICK); };
}

// The scene animations: each waits on frame 1 and shows its finished last frame once its flag is
// set; their last frames turn input back on, whatever locked it.
void Agamecontainer3::buildScenes() {
  auto& puzzles = arms().puzzles;
  puzzles.add("door1", "main2", "i16_hit", "mcHint_35");
  puzzles.add("birds", "main5", "i42_hit", "");
  puzzles.add("rays", "main6", "i28_hit", "");
  puzzles.add("man", "main6", "i28_hit", "");

  // The second door opens by itself once the zoom26 panel is solved.
  PuzzleClip& door2 = puzzles.add("door2", "main3", "puzzlesolved25", "");
  door2.start = [this](Step& step) {
    if (!sharedobj.flag("puzzlesolved24")) return;
    enablefalse();
    step.clip.playFrom(2);
  };
  door2.end = [this](Step&) { sharedobj.set("puzzlesolved25"); };

  // The bird loops while main6 is shown, until the lever is handed to the man.
  PuzzleClip& bird = puzzles.add("bird", "main6", "i28_hit", "");
  bird.start = [](Step& step) {
    if (step.onView()) step.clip.playFrom(2);
  };
  bird.end = [this](Step& step) {
    if (step.onView() && !sharedobj.flag("i28_hit")) step.clip.goTo(1);
  };

  PuzzleClip& escape = puzzles.add("escape1", "main6", "puzzlesolved65", "");
  escape.end = [this](Step& step) {
    if (step.onView()) escapeEnd();
  };

  intro_.clip = "gprst";
  intro_.seen = "clue_seen7";
  engine::arms::SubtitleCue voice;
  voice.frames = {23};
  voice.voice = true;
  intro_.cues = {{{2}, {"dialog1"}}, voice};
  intro_.voiceSound = "pr3start";
  intro_.skipButton = "";
  intro_.endDelayMs = 300;
  intro_.next = "game";

  ending_.clip = "eg_promo2";
  ending_.seen = "puzzlesolved83";
  ending_.voiceClip = "pr_snd.mc";
  ending_.cues = {{{2}, {"dialog2"}}};
  ending_.endDelayMs = 200;
  ending_.next = "cong";
  ending_.recheckAtEnd = true;
}

// After the timed puzzle the escape ends play: the strip, navigation and sounds stop and the
// ending story follows.
void Agamecontainer3::escapeEnd() {
  enablefalse();
  later(200, "", [this](platform::DisplayObject&) {
    if (timeline().currentLabel() != "main6") {
      enabletrue();
      return;
    }
    removel();
    runtime().sound().stopAll();
    enabletrue();
    timeline().goTo("main8");
  });
}

void Agamecontainer3::buildGates() {
  auto& puzzles = arms().puzzles;
  for (const GateRow& g : gateRows()) {
    GateZoom gate;
    gate.view = g.view;
    gate.puzzle = g.puzzle;
    gate.solved = g.solved;
    gate.gate = g.gate;
    gate.flagAt = engine::arms::GateFlagAt::RewardEnd;
    gate.opened = "";
    gate.redirect = engine::arms::GateRedirect::Never;
    const int reward = g.reward;
    const int used = g.consumed;
    const std::string nav = g.view;
    gate.end = [this, reward, used, nav](Step& step) {
      if (used) views().strip.visiblefalse(used);
      if (reward) {
        armReward(step, reward);
        engine::arms::setVisible(step.clip.child(nav),
                                 !sharedobj.flag("obj" + std::to_string(reward) + "_taken"));
      } else {
        // The zoom47 niche is done with once the zoom48 lock it explains is open.
        engine::arms::setVisible(step.clip.child(nav), !sharedobj.flag("puzzlesolved46"));
      }
    };
    puzzles.addGate(g.clip, gate);
  }

  // The final gate takes the button, then sends the player to the timed puzzle until it is solved.
  GateZoom last;
  last.view = "zoom46";
  last.puzzle = "zoom65";
  last.solved = "puzzlesolved65";
  last.gate = "puzzlesolved44";
  last.flagAt = engine::arms::GateFlagAt::RewardEnd;
  last.opened = "";
  last.testFrame = 2;
  last.redirect = engine::arms::GateRedirect::Immediately;
  last.steps["a1"] = [this](Step& step) {
    if (sharedobj.flag("i34_hit")) step.clip.goTo(2);
  };
  last.end = [](Step& step) { step.goToFromView("main6"); };
  puzzles.addGate("puz46", last);

  // The box opens once puzzle 67 is solved.
  GateZoom box;
  box.view = "iner3";
  box.puzzle = "zoom67";
  box.solved = "puzzlesolved67";
  box.gate = "puzzlesolved30";
  box.opened = "";
  box.redirect = engine::arms::GateRedirect::Never;
  box.end = [this](Step& step) {
    sharedobj.set("puzzlesolved30");
    armReward(step, CLUEPAPER);
  };
  puzzles.addGate("box1", box);
}

void Agamecontainer3::buildSkippables() {
  for (const SkipRow& row : skipRows()) {
    engine::arms::SkippablePuzzle p;
    p.k = row.k;
    p.view = row.view;
    p.clip = row.clip;
    p.solved = row.solved;
    p.destination = row.destination;
    p.video = row.video;
    p.hintButton = row.hint;
    p.dormantUntil = row.dormantUntil;
    switch (row.k) {
      case 1:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::slideView, boardStyle(61), slideBoard61());
        };
        // The move challenge counts slides; a reset lays the board out again and keeps the count.
        challenges().playsMoveChallenge(p);
        break;
      case 2:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::directionView, boardStyle(62), directionBoard62(), {.keepSelection = true});
        };
        // The reset keeps the selected cell number, and the direction buttons armed by it.
        p.resetInPlace = true;
        p.winDelayMs = 0;
        break;
      case 3:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::slideView, boardStyle(63), slideBoard63());
        };
        p.winDelayMs = 200;
        break;
      case 5:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::turnView, boardStyle(65), shiftBoard65());
        };
        challenges().playsTimedChallenge(p);
        break;
      case 6:
        p.board = [](engine::LevelApi& api) {
          return pz::rig(api, pz::turnView, boardStyle(66), ringBoard66());
        };
        p.winDelayMs = 0;
        break;
      default:
        p.board = [k = row.k](engine::LevelApi& api) {
          auto b = k == 4 ? swapBoard64() : swapBoard67();
          return pz::rig(api, pz::swapView, boardStyle(60 + k), b.start, b.goal);
        };
        p.winDelayMs = 0;
        break;
    }
    arms().skip.add(p);
  }
}

void Agamecontainer3::buildLabels() {
  auto rows = viewRows();
  for (auto& row : rows) {
    labels_.push_back(row.label);
    for (const SeenRow& s : seenRows())
      if (row.label == levels::n("zoom", s.n)) row.sets = {{s.flag, ""}};
    if (row.label == "main8") row.handler = [this] { arms().stories.enter(ending_); };
  }
  views().addRows(std::move(rows));

  for (int n = 1; n <= 11; ++n) {
    const std::string label = levels::n("iner", n);
    std::function<void()> handler;
    if (n == 4) handler = [this] { sharedobj.set("puzzlesolved31"); };
    addLabel(label, ViewKind::Item, handler);
    labels_.push_back(label);
  }
  addLabel("main10", ViewKind::Story, [this] { arms().stories.enter(intro_); });
  labels_.push_back("main10");
}

}  // namespace levels::level03
