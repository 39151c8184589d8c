#include "levels/level01/agamecontainer1.h"

#include "engine/clip_util.h"
#include "levels/level01/level01_data.h"
#include "levels/kit_traps.h"
#include "levels/level_kit.h"
#include "platform/core/log.h"

namespace levels::level01 {

constexpr const char* KEY = "level01";
constexpr const char* OFFER_WAIT_KEY = "level01.offerwait";
constexpr int OFFER_WAIT_MS = 1200;

Agamecontainer1::Agamecontainer1() {
  auto spec = levelSpec();
  spec.puzzle("puz15").start = [this](Step& step) { dials15(step); };
  spec.puzzle("puz63").start = [this](Step& step) { dial63(step); };
  auto& p68 = spec.skippable(4);
  p68.onBoardMove = [this] { challenges().countMove(); };
  p68.onWin = [this] {
    enablefalse();
    sharedobj.set("puzzlesolved74");
    challenges().moveSolved();
  };
  spec.trap("gtrapcount1").onSkip = [this] {
    passSpikes(false);
    if (auto* grid = spikeBoard()) {
      grid->setFrames(spikeGrid().passed);
      grid->pick(spikeGrid().manEnd);
      spikes_.view->show();
    }
    showNeeded("ghint", false);
  };
  spec.trap("gtrapcount2").onSkip = [this] {
    timeline().goTo("main6");
    timeline().stop();
  };
  spec.handler("main2") = [this] { main2Handler(); };
  spec.handler("main5") = [this] { main5Handler(); };
  // The winch's signs follow what it takes next: at arrival, and once both discs are in.
  spec.handler("zoom22") = [this] { showWinchSigns(); };
  for (auto& t : spec.sockets)
    if (t.target == "puz22") t.effect = [this] { showWinchSigns(); };
  // Asleep, the chest's sign names the star panel whose press wakes it until that press is made
  // (frame 1), then where its code is shown (frame 2).
  spec.handler("zoom35") = [this] { engine::showFrame(needClip("puz35_unarmed"), sharedobj.flag("i23_hit") ? 2 : 1); };
  // A gate that waits for its board says so, until the board is solved.
  for (double z : spec.art.at("shutGates").at(0)) {
    const auto& gate = spec.gates.at(puz(int(z)));
    spec.handler(gate.view) = [this, solved = gate.solved] { showNeeded("boardopens", !sharedobj.flag(solved)); };
  }
  // The first arrival at a challenge's board waits for its offer with input off: a press on the
  // board or its controls then reached nothing, and the offer coming up read as its answer. The
  // press is answered over the board, the wait untouched.
  for (const char* view : {"zoom67", "zoom68"}) {
    spec.afterArrival(view, [this, view] {
      std::vector<std::string> presses = {puz(std::atoi(view + 4)), "hint", "reset_btn", "skip_btn", "downbtn2"};
      levels::answerEarlyPresses(*this, OFFER_WAIT_KEY, view, std::move(presses), "offerwait", OFFER_WAIT_MS,
                                 [this] { return challenges().offerDue(); });
    });
  }
  apply(std::move(spec));
}

Agamecontainer1::~Agamecontainer1() = default;

// ---------------------------------------------------------------- dials

// The dial panel of zoom15: the answer is the selector on 3, 1, 4, 5 entered in this order.
void Agamecontainer1::dials15(Step& step) {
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
    } else if (sharedobj.flag("i21_hit")) {
      // Not the next digit: nothing changes, but the panel says it took nothing.
      engine::arms::showRefused(*this, c->name());
    }
  });
}

// The dial of zoom63: any button completes half of the clue of the zoom35 lock.
void Agamecontainer1::dial63(Step& step) {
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
  spikes_.view.reset();  // the old view goes before its board
  spikes_ = pz::rig(*this, pz::directionView, spikeStyle(), d.start, d.goal, d.steps, d.emptyFrame, false);
  auto* grid = spikeBoard();
  grid->pick(d.manStart);
  // Each step of the man starts a fresh strike test and lets the next failure count again.
  spikes_.view->onMove([this](int) {
    gk_ = false;
    if (anyStrike()) strikeSoon();
  });
  const bool passed = sharedobj.flag("i29_hit");
  if (passed) {
    grid->setFrames(d.passed);
    grid->pick(d.manEnd);
  }
  spikes_.view->attach(shared(timeline()), !passed);
  if (passed)
    for (int a = 1; a <= 4; ++a) showNeeded(n("n", a), false);
  showNeeded("spikedone", passed);
  showSpikeWorks(!passed);
}

// The beam, its spikes and the arrows' steps under them stand only while the trap is to be
// crossed: left striking over the room, they read as a board still to be played.
void Agamecontainer1::showSpikeWorks(bool shown) {
  showNeeded("beam", shown);
  for (int k = 1; k <= 6; ++k) showNeeded(n("i", k), shown);
  for (int k = 1; k <= 9; ++k) showNeeded(n("steps", k), shown);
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
  if (auto* grid = spikeBoard()) {
    spikes_.view->reset();
    grid->pick(spikeGrid().manStart);
  }
  arms().traps.fail("gtrapcount1", !gk_);
  gk_ = true;
}

void Agamecontainer1::passSpikes(bool atSixth) {
  if (spikes_.view) spikes_.view->disarm();
  for (int a = 1; a <= 4; ++a) showNeeded(n("n", a), false);
  sharedobj.set("i29_hit");
  // However the trap is passed (a skip, the fifth or the sixth spike), the way on to zoom10 opens
  // at once and the words of its controls go with the arrows; the clue toggle and the skip button
  // go with a pass at the sixth spike only.
  showNeeded("mas1", false);
  showNeeded("spikewords", false);
  // A pass ends the trap: its failure panel goes and the seal by the far slab says so.
  showNeeded("txt", false);
  showNeeded("spikedone", true);
  showSpikeWorks(false);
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
  // The stones' words ask for stones only once they have risen; the water says what raises them.
  showNeeded("stonewords", sharedobj.flag("liver1"));
  showNeeded("stonemarks", sharedobj.flag("liver1"));
  // The try button also puts the man back on the ledge.
  engine::arms::armButton(*this, engine::arms::childAt(*this, "txt2.txt3"), "click", KEY,
                          [this] { flrtrap_fun(); });
  flrtrap_fun();
  if (sharedobj.flag("i40_hit")) standAcross();
  LanguageFun();
}

// A trap crossed or skipped stays crossed: the man waits on the far stone, the stones keep still,
// the portcullis is up and the door takes its tap.
void Agamecontainer1::standAcross() {
  stonesLive_ = false;
  if (auto* w = dynamic_cast<engine::puzzles::Walker*>(stones_.board.get())) w->place(7);
  if (stones_.view) {
    stones_.view->disarm();
    stones_.view->show();
  }
  showNeeded("man1", false);
  showNeeded("mx5", false);
  showNeeded("tskip1", false);
  showNeeded("stonewords", false);
}

void Agamecontainer1::flrtrap_fun() {
  showNeeded("man1", true);
  stonesLive_ = true;
  if (!stones_.view) {
    auto d = steppingStones();
    stones_ = pz::rig(*this, pz::walkerView, stoneStyle(), d.stones, d.links, d.entries, d.goal, d.options);
    // The man leaves the ledge with his first step; a step to a stone out of reach puts him back
    // there (the walker has already gone back).
    stones_.view->onPressed([this](bool, int) { showNeeded("man1", stone() == 0); });
  }
  stones_.board->reset();
  stones_.view->attach(shared(timeline()));
}

void Agamecontainer1::bladeTest(int blade, int at) {
  if (timeline().currentLabel() != "main5") return;
  if (engine::arms::standsOn(*this, n("n", blade), 2) &&
      engine::arms::touching(*this, n("i", blade) + n(".hit", at), n("n", blade) + ".hit1")) {
    flrtrap_fun();
    arms().traps.fail("gtrapcount2");
  }
  if (blade == 6 && at == 3 && stonesLive_ && stones_.board && stones_.board->solved()) {
    sharedobj.set("i40_hit");
    showNeeded("mx5", false);
    showNeeded("stonewords", false);
    // Across, the door leads on: a skip of the crossed trap is no longer offered.
    showNeeded("tskip1", false);
    showNeeded("txt2", false);
    stonesLive_ = false;
    stones_.view->disarm();
  }
}

void Agamecontainer1::showWinchSigns() {
  // The winch's signs (a tap, a refused drop, the item held) name its two discs until both are in,
  // then the handle: frame 1, frame 2.
  const int frame = sharedobj.flag("puzzlesolved22") ? 2 : 1;
  for (const char* sign : {"puz22_waiting", "puz22_held", "puz22_refused"})
    engine::showFrame(needClip(sign), frame);
}

}  // namespace levels::level01
