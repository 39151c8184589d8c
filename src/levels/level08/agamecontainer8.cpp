#include "levels/level08/agamecontainer8.h"

#include "levels/kit_waiting_signs.h"
#include "levels/level_kit.h"

namespace levels::level08 {

namespace {

constexpr const char* KEY = "level08";

}  // namespace

Agamecontainer8::Agamecontainer8() {
  auto spec = levelSpec();
  buildClips(spec);
  buildSkippables(spec);
  buildLabels(spec);
  // The signs over the locks and boards still waiting for their clue are put in the player's
  // language at every arrival.
  spec.afterEachTranslatedView([this] { LanguageFun(); });
  // Room 1's ball board, played through its wheel, names at a tap on its screen the buttons the
  // wheel takes first.
  levels::waitForGateSlots(views(), spec);
  apply(std::move(spec));
  // The doors that open of themselves once their puzzle is done: a tap on one still shut says so.
  for (int s : {1, 4, 6, 9})
    views().waitUntilFlag(levels::n("main", s), levels::n("doorbg", s), levels::n("bgvar", s));
  // Room 3's wall plate bears the code of Room 2's eight-wheel lock: spent once that lock is open, it
  // goes, where it stood on as a clue still to use.
  views().doneSeals.push_back({"main3", "code15", "!puzzlesolved15"});
  // The moon chest's code under Room 6's dials is what setting them gives: it shows once they stand
  // right, as their mark does.
  views().doneSeals.push_back({"zoom42", "puz42.clue", "puzzlesolved42"});
  for (const auto& [view, lock] : SPENT_CODES)
    views().doneSeals.push_back({levels::zoom(view), SPENT_CODE_SEAL, levels::solved(lock)});
  views().doneSeals.push_back({"zoom60", MELT_SIGN, std::string("!") + MELTED});
  // The button wheel's rule stands while buttons are still to go in: with the four in, it stood on
  // under the key the wheel then held.
  views().doneSeals.push_back({"zoom7", "rule", "!i9_hit|!i7_hit|!i10_hit|!i11_hit"});
  // What only dresses a room says so at a tap.
  for (int z : PLAIN_VIEWS) views().waitAlways(levels::zoom(z), "plain" + std::to_string(z));
  auto path = stonePath();
  path.onLast = [this](bool all) { lastStand(all); };
  arms().heroes.add(path);
}

Agamecontainer8::~Agamecontainer8() = default;

void Agamecontainer8::stopLevelTimers() {
  Agamecontainer::stopLevelTimers();
  // The feeder is view-scoped; Home ends it with the view.
  feederTimer_ = 0;
}

void Agamecontainer8::buildClips(engine::LevelSpec& spec) {
  // The spade comes back after its first use and goes after its second, either way round.
  for (const char* clip : {"puz8", "puz10"})
    spec.puzzle(clip).end = [this](Step&) {
      if (sharedobj.flag("i6_hit") && sharedobj.flag("i6_hit2"))
        views().strip.visiblefalse(6);
      else
        views().strip.visibletrue(6);
    };
}

void Agamecontainer8::buildSkippables(engine::LevelSpec& spec) {
  auto& feeder = spec.skippable(2);
  feeder.onConfirm = [this] { challenges().stopCountdown(); };
  feeder.board = [](engine::LevelApi& api) {
    pz::BoardStyle style;
    style.cellsArmed = false;
    style.buttons = "btn";
    style.buttonCount = 6;
    style.event = "press";
    return pz::rig(api, pz::stateView<Feeder62>, style, feederShape62());
  };
  // The feeder belongs to the close-up: leaving it ends the timer.
  feeder.setup = [this](platform::Clip&) {
    if (feederTimer_) runtime().clear(feederTimer_);
    feederTimer_ = views().whileShown(FEEDER_MS, [this] { turnFeeder(); });
  };
  feeder.onWin = [this] {
    if (feederTimer_) runtime().clear(feederTimer_);
    feederTimer_ = 0;
    sharedobj.set("puzzlesolved62");
    challenges().timedSolved();
  };

  auto& tubes = spec.skippable(4);
  tubes.board = [](engine::LevelApi& api) {
    pz::BoardStyle style;
    style.cellsArmed = false;
    style.controls = {{"q1.btn1"}, {"q2.btn2"}, {"n1"}};
    for (int t = 1; t <= 4; ++t) style.shown.push_back({levels::n("q", t) + ".a", 4, 4 * t - 3});
    auto rig = pz::rig(api, pz::stateView<Tubes64>, style, tubeShape64());
    rig.board->goalRule(tubesSolved64);
    return rig;
  };
  tubes.setup = [](platform::Clip& c) {
    for (int t = 1; t <= 4; ++t)
      if (auto b = asClipPtr(c.findQuiet(levels::n("q", t) + ".btn" + std::to_string(t)))) b->goTo(1);
  };
  // A pour shows its button pressed for 300 ms.
  tubes.onBoardPress = [this](bool, int k) {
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
  tubes.onBoardMove = [this] { challenges().countMove(); };
  tubes.onWin = [this] {
    sharedobj.set("puzzlesolved64");
    challenges().moveSolved();
  };
  spec.trap(TRAP_FAILURES_KEY).onSkip = [this] {
    views().laterWhileShown(200, [this] { timeline().goTo("main6"); });
  };
}

void Agamecontainer8::buildLabels(engine::LevelSpec& spec) {
  spec.handler("main5") = [this] { main5Handler(); };
  spec.handler("main6") = [this] {
    // The copy of zoom42's dials stands at its start.
    if (auto dials = timeline().findQuiet("puz42"))
      if (auto* box = dials->asContainer())
        for (int k = 1; k <= 5; ++k)
          if (auto d = asClipPtr(box->findQuiet(levels::n("n", k)))) {
            d->goTo(1);
            d->stop();
          }
  };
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
