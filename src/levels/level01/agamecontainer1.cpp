#include "levels/level01/agamecontainer1.h"

#include "engine/arms/arm_util.h"
#include "engine/challenge/challenge_row.h"
#include "engine/puzzles/cycling_buttons.h"
#include "engine/puzzles/rotation_groups.h"
#include "engine/puzzles/token_board.h"
#include "levels/level01/level01_data.h"
#include "levels/level_names.h"
#include "platform/core/log.h"

namespace levels::level01 {

using engine::arms::asClipPtr;
using engine::arms::GateZoom;
using engine::arms::PuzzleClip;
using engine::arms::shared;

namespace {

constexpr const char* KEY = "level01";

engine::LevelOptions levelOptions() {
  return {.level = LEVEL, .slotCount = SLOT_COUNT, .wipeOnTitleWithoutSave = true};
}

}  // namespace

Agamecontainer1::Agamecontainer1() : Agamecontainer(levelOptions()) {
  buildTables();
  buildClipSpecs();
  buildSkippables();
  buildTraps();
  buildLabels();
}

Agamecontainer1::~Agamecontainer1() = default;

// ---------------------------------------------------------------- tables

void Agamecontainer1::buildTables() {
  auto& v = views();
  v.strip.options.captions = strInventoryObject();
  v.strip.options.flyMid = {400, 300};
  v.drops.rules = dropRules();
  v.drops.sockets = socketTargets();
  v.examine = examineItems();
  v.nav.options.challengeViews = {"zoom67", "zoom68"};
  v.nav.options.lastScene = 10;
  if (auto row = engine::challengeRow(LEVEL)) challenges().setRow(*row);
  for (const auto& door : exitDoors()) arms().doors.add(door);
}

void Agamecontainer1::buildClipSpecs() {
  auto& puzzles = arms().puzzles;

  // Gates of the skippable puzzles.
  puzzles.addGate("puz4", "zoom4", "zoom65", "puzzlesolved70", "p_mc", {4});
  GateZoom& g8 = puzzles.addGate("puz8", "zoom8", "zoom66", "puzzlesolved71", "p2_mc");
  g8.finish.to = "main2";
  g8.steps["a2"] = [this](Step& step) {  // midpuz8: the reward halts at the switch
    enabletrue();
    step.clip.stop();
    if (sharedobj.flag("puzzlesolved81")) {
      step.clip.goTo("a3");
      return;
    }
    auto self = shared(step.clip);
    std::weak_ptr<platform::Clip> weak = self;
    auto hit = self->child("hit1");
    std::weak_ptr<platform::DisplayObject> weakHit = hit;
    engine::arms::armButton(*this, hit, "press", KEY, [this, weak, weakHit] {
      sharedobj.set("puzzlesolved81");
      engine::arms::disarmButton(weakHit.lock(), "press", KEY);
      if (auto c = weak.lock()) c->goTo("a3");
    });
  };
  GateZoom& g11 = puzzles.addGate("puz11", "zoom11", "zoom68", "puzzlesolved74", "p4_mc", {7, 8});
  g11.opened = "";
  g11.finish.useUp = {10, 12, 14, 15};
  puzzles.addGate("puz17", "zoom17", "zoom67", "puzzlesolved72", "p3_mc", {11}).flagAt =
      engine::arms::GateFlagAt::RewardEnd;
  puzzles.addGate("puz42", "zoom42", "zoom69", "puzzlesolved73", "p5_mc");

  // Socket targets: sockets are shown by the drop tables; the last frame hands out the reward.
  puzzles.add("puz5", "zoom5", "puzzlesolved5", "mcHint_01");
  puzzles.add("puz36", "zoom36", "puzzlesolved36", "mcHint_10", {24});
  puzzles.add("puz38", "zoom38", "puzzlesolved38", "mcHint_11", {27});
  puzzles.add("puz49", "zoom49", "puzzlesolved49", "mcHint_20").finish = {.sets = "i35_hit", .to = "main8"};
  puzzles.add("puz54", "zoom54", "puzzlesolved54", "mcHint_24");
  puzzles.add("puz59", "zoom59", "puzzlesolved59", "mcHint_27", {46});

  // Drop targets. The doors of zoom7 and zoom10 lead on once, from whichever copy ends first.
  puzzles.add("puz10", "zoom10", "i1_hit", "mcHint_04").finish = {
      .sets = "i37_hit", .to = "main3", .once = true};
  puzzles.add("puz39", "zoom39", "i3_hit", "mcHint_12", {26});
  puzzles.add("puz45", "zoom45", "i25_hit", "mcHint_19", {30});
  puzzles.add("puz46", "zoom46", "i26_hit", "", {31});
  puzzles.add("puz47", "zoom47", "i27_hit", "", {32});
  puzzles.add("puz48", "zoom48", "i28_hit", "", {33});
  puzzles.add("puz52", "zoom52", "i4_hit", "mcHint_22", {35});
  puzzles.add("puz53", "zoom53", "i5_hit", "mcHint_23", {36, 37, 38, 39, 40, 41});
  puzzles.add("puz57", "zoom56", "i6_hit", "mcHint_26").finish = {.sets = "i34_hit", .to = "main9"};
  puzzles.add("puz60", "zoom60", "i7_hit", "mcHint_28");
  puzzles.add("puz62", "zoom62", "i8_hit", "mcHint_30").finish = {.sets = "i33_hit", .to = "main9"};
  puzzles.add("puz43", "zoom43", "", "", {28}).start = [](Step& step) {
    step.clip.goTo(step.clip.totalFrames());
  };
  puzzles.add("puz44", "zoom44", "puzzlesolved73", "", {29});

  // Code locks (on a scene copy without their lock button) and the dials of zoom19.
  for (const auto& row : codeLocks()) puzzles.add(row);
  puzzles.add("puz19", "zoom19", "i20_hit", "mcHint_06", {12}).lock = dialLock19();

  // Tap sequences; zoom40's is the second stage of a stepped clip.
  engine::arms::ClipStage stage40{
      .label = "a2", .passWhen = "i15_hit", .passTo = "a3", .showHint = "mcHint_13", .showWhen = "i12_hit"};
  for (const auto& row : tapSequences()) {
    if (row.clip == "puz40") {
      stage40.taps = row.seq;
    } else {
      puzzles.add(row).releaseAtStart = true;
    }
  }
  puzzles.row("puz6")->rewards = {5};
  puzzles.row("puz7")->finish = {.useUp = {5}, .sets = "i38_hit", .to = "main2", .once = true};
  puzzles.row("puz41")->finish = {.useUp = {24}, .sets = "i36_hit", .to = "main7"};

  // Stepped clips: the gear plate of zoom22 (two wheels, the belt, a press), the lever of zoom29
  // and the two-button panel of zoom40 behind its two diamonds.
  puzzles.add("puz22", {.view = "zoom22",
                        .hint = "mcHint_07",
                        .rewards = {14},
                        .stages = {{.label = "a2", .passWhen = "i2_hit", .passTo = "a3"},
                                   {.label = "a3",
                                    .passWhen = "puzzlesolved58",
                                    .passTo = "a4",
                                    .keepLock = true,
                                    .clickKey = "puzzlesolved58"}},
                        .resumeWhen = "puzzlesolved22",
                        .resumeAt = "a2"});
  puzzles.add("puz29", {.view = "zoom29",
                        .finish = {.to = "main5"},
                        .stages = {{.label = "a2",
                                    .passWhen = "liver1",
                                    .passTo = "a3",
                                    .clickKey = "liver1",
                                    .hideHint = "mcHint_08"}},
                        .resumeWhen = "puzzlesolved29",
                        .resumeAt = "a2"});
  puzzles.add("puz40", {.view = "zoom40",
                        .hint = "mcHint_13",
                        .finish = {.useUp = {7}, .sets = "i16_hit", .to = "main5"},
                        .stages = {stage40},
                        .resumeWhen = "puzzlesolved40",
                        .resumeAt = "a2"});

  // The dial panel of zoom15: the answer is the selector on 3, 1, 4, 5 entered in this order.
  puzzles.add("puz15", "zoom15", "i22_hit", "mcHint_05").start = [this](Step& step) {
    for (bool& lit : v_) lit = false;
    auto self = shared(step.clip);
    std::weak_ptr<platform::Clip> weak = self;
    if (auto r1 = asClipPtr(self->child("r1"))) engine::arms::showFrame(*r1, 1);
    for (int k = 1; k <= 4; ++k)
      if (auto lamp = asClipPtr(self->child(n("n", k)))) engine::arms::showFrame(*lamp, 1);
    engine::arms::armButton(*this, self->child("b1"), "release", KEY, [this, weak] {
      auto c = weak.lock();
      if (!c || !sharedobj.flag("i21_hit")) return;
      if (auto r1 = asClipPtr(c->child("r1")))
        engine::arms::showFrame(*r1, r1->currentFrame() >= 5 ? 1 : r1->currentFrame() + 1);
    });
    engine::arms::armButton(*this, self->child("z1"), "release", KEY, [this, weak] {
      auto c = weak.lock();
      auto r1 = c ? asClipPtr(c->child("r1")) : nullptr;
      if (!r1) return;
      auto light = [&](int k) {
        v_[k] = true;
        if (auto lamp = asClipPtr(c->child(n("n", k)))) engine::arms::showFrame(*lamp, 2);
      };
      int at = r1->currentFrame();
      if (at == 3) {
        light(1);
      } else if (at == 1 && v_[1]) {
        light(2);
      } else if (at == 4 && v_[2]) {
        light(3);
      } else if (at == 5 && v_[3]) {
        light(4);
        if (v_[1] && v_[2] && v_[3] && v_[4]) {
          sharedobj.set("i22_hit");
          c->playFrom(2);
        }
      }
    });
  };

  // The dial of zoom63: any button completes half of the clue of the zoom35 lock.
  puzzles.add("puz63", "zoom63", "", "").start = [this](Step& step) {
    auto self = shared(step.clip);
    std::weak_ptr<platform::Clip> weak = self;
    if (auto d1 = asClipPtr(self->child("d1"))) engine::arms::showFrame(*d1, 1);
    static const int DIAL_FRAME[5] = {0, 3, 2, 4, 5};
    for (int k = 1; k <= 4; ++k) {
      engine::arms::armButton(*this, self->child(n("n", k)), "press", KEY, [this, weak, k] {
        auto c = weak.lock();
        if (!c) return;
        if (auto d1 = asClipPtr(c->child("d1"))) engine::arms::showFrame(*d1, DIAL_FRAME[k]);
        sharedobj.set("i23_hit");
        if (sharedobj.flag("puzzlesolved30")) sharedobj.set("i24_hit");
      });
    }
  };

  // Item views' clue papers.
  for (auto [clip, flag] : {std::pair{"in1", "i11_hit"}, {"in2", "i12_hit"}, {"in4", "i14_hit"}})
    puzzles.add(clip, "", flag, "").clickOpen = flag;
}

void Agamecontainer1::buildSkippables() {
  namespace pz = engine::puzzles;
  using engine::LevelApi;
  auto& skip = arms().skip;
  skip.add(2, "zoom65", "puz65", "puzzlesolved70", "zoom4", 1).board = [](LevelApi& api) {
    return pz::rig(api, pz::tokenView, boardStyle(65), pieceBoard65());
  };
  auto& p66 = skip.add(1, "zoom66", "puz66", "puzzlesolved71", "zoom8", 2);
  p66.clueToggle = true;
  p66.hideControlsOnConfirm = true;
  p66.board = [](LevelApi& api) {
    return pz::rig(api, pz::cycleView, boardStyle(66), cyclingStart66(), pz::Frames(28, 1),
                   std::vector<int>(28, CYCLING_FRAMES66));
  };
  auto& p67 = skip.add(3, "zoom67", "puz67", "puzzlesolved72", "zoom17", 3);
  p67.clueToggle = true;
  p67.board = [](LevelApi& api) { return pz::rig(api, pz::turnView, boardStyle(67), blockBoard67()); };
  challenges().playsTimedChallenge(p67);
  auto& p68 = skip.add(4, "zoom68", "puz68", "puzzlesolved74", "zoom11", 4);
  p68.clueToggle = true;
  p68.toggleHiddenWhenSolved = false;  // zoom68's clue toggle is never hidden
  p68.hintButton = "mcHint_34";
  p68.dormantUntil = "i13_hit";
  p68.dormantLayout = slideBoard68().start;
  p68.hideControlsOnConfirm = true;
  p68.board = [](LevelApi& api) { return pz::rig(api, pz::slideView, boardStyle(68), slideBoard68()); };
  p68.onBoardMove = [this] { challenges().countMove(); };
  p68.onWin = [this] {
    enablefalse();
    sharedobj.set("puzzlesolved74");
    challenges().moveSolved();
  };
  auto& p69 = skip.add(5, "zoom69", "puz69", "puzzlesolved73", "main7", 5);
  p69.arrival = engine::arms::SolvedArrival::ShowLastFrame;
  p69.board = [](LevelApi& api) { return pz::rig(api, pz::slideView, boardStyle(69), slideBoard69()); };
  p69.winDelayMs = 200;
}

void Agamecontainer1::buildTraps() {
  arms().traps.add({.view = "main2", .passed = "i29_hit", .onSkip = [this] {
                      passSpikes(false);
                      if (spikeView_) {
                        spikes_->setFrames(spikeGrid().passed);
                        spikes_->pick(spikeGrid().manEnd);
                        spikeView_->show();
                      }
                      showNeeded("ghint", false);
                    }});
  arms().traps.add({.view = "main5",
                    .lives = "trapcount1",
                    .failures = "gtrapcount2",
                    .panel = "txt2",
                    .tryButton = "txt3",
                    .translated = {"Rlife", "txt3", "trapouttxt"},
                    .onSkip = [this] {
                      timeline().goTo("main6");
                      timeline().stop();
                    }});
  // The clue card of main2 shows its text on its second page.
  arms().language.addRow("main2", {"ghint.clu", "ghint", 2});

  // The ending story, in pr1 with its skip promoskip, leads to "cong".
  ending_.seen = "i32_hit";
  ending_.voiceClip = "promo_sound.mc";
  ending_.cues = {{{2}, {"dia1"}}};
}

void Agamecontainer1::buildLabels() {
  auto rows = viewRows();
  for (auto& row : rows) {
    if (row.label == "main2") row.handler = [this] { main2Handler(); };
    if (row.label == "main5") row.handler = [this] { main5Handler(); };
    if (row.label == "main10") row.handler = [this] { arms().stories.enter(ending_); };
  }
  views().addRows(std::move(rows));
}

// ---------------------------------------------------------------- spike grid

void Agamecontainer1::main2Handler() {
  // The view row shows the clue card on its first page and opens the way on once the trap is passed.
  engine::arms::armButton(*this, needClip("ghint"), "press", KEY, [this] {
    arms().skip.hintfun("ghint");
    LanguageFun();
  });
  if (sharedobj.flag("obj_taken6")) startPoll();
  startfun();
  for (int k = 1; k <= 6; ++k) {
    auto spike = needClip(n("i", k));
    if (!spike) continue;
    if (!spike->findQuiet("mc1.mc2.nail_hit"))
      platform::log::warn("level01: spike " + spike->name() + " has no mc1.mc2.nail_hit");
    spike->bindFrame(1, KEY, [this, k](platform::Clip& c) {
      c.stop();
      armSpike(k, false);
    });
    spike->bindFrame(spike->totalFrames(), KEY, [this, k](platform::Clip& c) {
      c.stop();
      armSpike(k, true);
    });
  }
  arms().traps.enter("gtrapcount1");
  LanguageFun();
}

void Agamecontainer1::startfun() {
  auto d = spikeGrid();
  spikeView_.reset();
  spikes_.emplace(d.start, d.goal, d.steps, d.emptyFrame, false);
  spikes_->pick(d.manStart);
  spikeView_ = engine::puzzles::directionView(*this, *spikes_, spikeStyle());
  // Each step of the man starts a fresh strike test and lets the next failure count again.
  spikeView_->onMove([this](int) {
    gk_ = false;
    if (anyStrike()) strikeSoon();
  });
  const bool passed = sharedobj.flag("i29_hit");
  if (passed) {
    spikes_->setFrames(d.passed);
    spikes_->pick(d.manEnd);
  }
  spikeView_->attach(shared(timeline()), !passed);
  if (passed)
    for (int a = 1; a <= 4; ++a) showNeeded(n("n", a), false);
}

// Spike `spike` strikes the man on cell `cell` (his `man` child, or the whole cell).
bool Agamecontainer1::strikes(int spike, int cell, const std::string& man) {
  return manOn(cell) &&
         engine::arms::touching(*this, n("i", spike) + ".mc1.mc2.nail_hit", n("q", cell) + man);
}

bool Agamecontainer1::manOn(int cell) {
  return engine::arms::standsOn(*this, n("q", cell), 2);
}

bool Agamecontainer1::anyStrike() {
  for (int p = 1; p <= 6; ++p)
    if (strikes(p, p + 1, ".man_hit")) return true;
  return false;
}

void Agamecontainer1::strikeSoon() {
  later(300, "", [this](platform::DisplayObject&) {
    if (timeline().currentLabel() == "main2") exit_fun1();
  });
}

void Agamecontainer1::startPoll() {
  views().whileShown(50, [this] {
    if (anyStrike()) strikeSoon();
  });
}

void Agamecontainer1::armSpike(int k, bool lastFrame) {
  auto mc1 = engine::arms::clipAt(*this, n("i", k) + ".mc1");
  if (!mc1) return;
  // The frames of its blade clip each spike is tested at, armed from its first frame and from its
  // last (0: the blade clip's last frame).
  static const std::vector<int> TESTS[6][2] = {{{11}, {16, 26}}, {{11}, {11, 21}}, {{0}, {0}},
                                               {{11}, {11}},     {{0}, {0}},       {{11}, {11}}};
  for (int f : TESTS[k - 1][lastFrame ? 1 : 0]) {
    mc1->bindFrame(f ? f : mc1->totalFrames(), KEY, [this, k](platform::Clip&) {
      if (timeline().currentLabel() != "main2") return;
      if ((k <= 2 && strikes(k, k + 1, ".man_hit")) || (k == 3 && strikes(3, 5, ".man_hit")) ||
          (k == 4 && strikes(4, 6, "")))
        exit_fun1();
      // Where the man stands is what the grid shows (a skip puts him on cell 9 without a move).
      if (k == 5 && manOn(8)) passSpikes(false);
      if (k == 6 && (manOn(9) || manOn(8))) passSpikes(true);
    });
  }
}

void Agamecontainer1::exit_fun1() {
  if (spikeView_) {
    spikeView_->reset();
    spikes_->pick(spikeGrid().manStart);
  }
  arms().traps.fail("gtrapcount1", !gk_);
  gk_ = true;
}

void Agamecontainer1::passSpikes(bool atSixth) {
  if (spikeView_) spikeView_->disarm();
  for (int a = 1; a <= 4; ++a) showNeeded(n("n", a), false);
  sharedobj.set("i29_hit");
  // However the trap is passed (a skip, the fifth or the sixth spike), the way on to zoom10 opens
  // at once; the clue toggle and the skip button go with a pass at the sixth spike only.
  showNeeded("mas1", false);
  if (atSixth) {
    showNeeded("tskip1", false);
    showNeeded("ghint", false);
  }
}

// ---------------------------------------------------------------- stepping stones

void Agamecontainer1::main5Handler() {
  for (int k = 1; k <= 6; ++k) {
    auto blade = needClip(n("i", k));
    if (!blade) continue;
    for (int j = 1; j <= 3; ++j)
      blade->bindFrame(n("a", j), KEY, [this, k, j](platform::Clip&) { bladeTest(k, j); });
  }
  arms().traps.enter("gtrapcount2");
  // The try button also puts the man back on the ledge.
  engine::arms::armButton(*this, engine::arms::childAt(*this, "txt2.txt3"), "click", KEY,
                          [this] { flrtrap_fun(); });
  flrtrap_fun();
  LanguageFun();
}

void Agamecontainer1::flrtrap_fun() {
  showNeeded("man1", true);
  stonesLive_ = true;
  if (!stoneView_) {
    auto d = steppingStones();
    stones_.emplace(d.stones, d.links, d.entries, d.goal, d.options);
    stoneView_ = engine::puzzles::walkerView(*this, *stones_, stoneStyle());
    // The man leaves the ledge with his first step; a step to a stone out of reach puts him back
    // there (the walker has already gone back).
    stoneView_->onPressed([this](bool, int) { showNeeded("man1", stones_->at() == 0); });
  }
  stones_->reset();
  stoneView_->attach(shared(timeline()));
}

void Agamecontainer1::bladeTest(int blade, int at) {
  if (timeline().currentLabel() != "main5") return;
  if (engine::arms::standsOn(*this, n("n", blade), 2) &&
      engine::arms::touching(*this, n("i", blade) + n(".hit", at), n("n", blade) + ".hit1")) {
    flrtrap_fun();
    arms().traps.fail("gtrapcount2");
  }
  if (blade == 6 && at == 3 && stonesLive_ && stones_ && stones_->solved()) {
    showNeeded("mx5", false);
    stonesLive_ = false;
    stoneView_->disarm();
  }
}

}  // namespace levels::level01
