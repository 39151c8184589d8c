#include "levels/level04/agamecontainer4.h"

#include "engine/arms/lock_stage.h"
#include "levels/kit_waiting_signs.h"
#include "levels/level_kit.h"

namespace levels::level04 {

constexpr const char* KEY = "level04";

Agamecontainer4::Agamecontainer4() {
  auto spec = levelSpec();
  // The Book goes once both rewards it explains are taken, saying so.
  for (const char* clip : {"puz32", "puz37"})
    spec.puzzle(clip).end = [this](Step&) {
      if (views().holds("obj17_taken&obj19_taken"))
        arms().puzzles.useUp(16);
      else
        views().strip.visibletrue(16);
    };
  // As the second of them lands: left for the next arrival, it went a view later, the slots
  // closing up under a drag begun there.
  spec.strip.onLanded = [this](int item, const std::string&) {
    if ((item == 17 || item == 19) && views().holds("obj17_taken&obj19_taken")) arms().puzzles.useUp(16);
  };
  // zoom49's four-wheel lock stands at "a2", after the drop.
  for (const auto& l : lockRows())
    if (l.n == 49)
      spec.puzzle("puz49").steps["a2"] =
          [stage = engine::arms::lockStage(arms().locks, {l.lock, "a3"})](Step& step) {
            if (step.onView()) showAltarWaiting(step.api);
            stage(step);
          };
  // The last gate ends play on its close-up and on its copy on main9 alike.
  spec.gate("puz63").end = [this](Step& step) {
    step.clip.stop();
    enabletrue();
    sound().stopAll();
    removel();
    later(200, "", [this](platform::DisplayObject&) { timeline().goTo("main10"); });
  };
  {
    auto& p = spec.skippable(1);
    p.board = [](engine::LevelApi& api) {
      pz::BoardStyle style;
      style.buttonCount = 2;
      return pz::rig(api, pz::stateView<Rings68>, style, ringShape68());
    };
    // The indicator s shows the value due: at once after a wrong press, 200 ms after a pair.
    p.setup = [](platform::Clip& c) {
      if (auto s = asClipPtr(c.child("s"))) s->goTo(1);
    };
    p.onBoardPress = [this](bool button, int) {
      const auto* b = arms().skip.boardOf<pz::StateBoard<Rings68>>(1);
      auto s = asClipPtr(need("puz68.s"));
      if (button || !b || !s || b->solved()) return;
      const int due = b->state().due();
      if (due == 1)
        s->goTo(1);
      else
        engine::arms::laterOn(*this, s, 200, [due](platform::Clip& c) { c.goTo(due); });
    };
    p.winDelayMs = 200;
  }
  {
    auto& p = spec.skippable(5);
    p.board = [this](engine::LevelApi& api) {
      pz::BoardStyle style;
      style.controls = {{"glowbtn"}};
      return pz::rig(api, pz::stateView<Cards71>, style,
                     cardShape71([this](int card) { return matches71(card); }));
    };
    p.setup = [this](platform::Clip&) { show71Target(); };
    p.onBoardPress = [this](bool, int) { show71Target(); };
    p.winDelayMs = 200;
  }
  spec.trap("gtrapcount1").onSkip = [this] {
    stopTrapCheck();
    goOnLater(100, "main6", "main7");
  };
  // Room 3's water chest leads on to Room 4 as it opens, its paper gone with it: Room 4 says on
  // arrival that the paper has done its work, which went unsaid.
  spec.puzzle("puz29").end = [this](Step& step) {
    if (step.onView() && views().strip.slotWithItem(15) != 0) paperLeft_ = true;
  };
  spec.handler("main4") = [this] {
    if (!paperLeft_) return;
    paperLeft_ = false;
    engine::showUsedUp(*this, 15);
  };
  spec.handler("main6") = [this] { main6Handler(); };
  // The torch of the crypt stands still.
  spec.handler("main7") = [this] {
    if (auto m7 = needClip("m7")) m7->stop();
  };
  spec.handler("iner6") = [this] { sharedobj.set("i45_hit"); };
  // A tap on an object that holds nothing and takes nothing says so: met with nothing, Room 5's
  // pedestal was tried again and again.
  for (int z : PLAIN_VIEWS)
    views().waitAlways(zoom(z), "plain" + std::to_string(z));
  // What dresses a room says it is only that, and an emptied close-up's object that nothing more
  // lies there: met with nothing, both were tried again as places still to be found out.
  for (const auto& d : decorations()) views().waitAlways(levels::n("main", d.scene), d.name);
  for (const auto& [z, item] : lyingItems())
    views().waiting.push_back({zoom(z), "empty" + std::to_string(z),
                               [this, taken = levels::taken(item)] { return sharedobj.flag(taken); }});
  // A room's spot done with leaves its object drawn over a place that says nothing is left there.
  for (const auto& row : spec.views)
    if (row.kind == engine::ViewKind::Scene)
      for (const auto& hide : row.hideWhen)
        if (hide.path.rfind("zoom", 0) == 0) views().waitAlways(row.label, "done" + hide.path.substr(4));
  // A board played through its gate has its room's spot hidden: a tap on it says which items the
  // gate's slots take first, while they are not all in (Room 5's gold panel met a tap with nothing).
  levels::waitForGateSlots(views(), spec);
  // The signs under the panels still waiting for their clue are put in the player's language at
  // every arrival.
  spec.afterEachTranslatedView([this] { LanguageFun(); });
  apply(std::move(spec));
}

Agamecontainer4::~Agamecontainer4() = default;

void Agamecontainer4::resets() {
  Agamecontainer::resets();
  paperLeft_ = false;
  // A new game starts with the token on its start cell.
  if (corridor_.view) corridor_.view->disarm();
  corridor_.view.reset();
  corridor_.board.reset();
}

void Agamecontainer4::stopLevelTimers() {
  Agamecontainer::stopLevelTimers();
  stopTrapCheck();
}

void Agamecontainer4::stopTrapCheck() {
  if (trapCheck_) runtime().clear(trapCheck_);
  trapCheck_ = 0;
}

// ---------------------------------------------------------------- clips

// ---------------------------------------------------------------- the spike corridor

void Agamecontainer4::main6Handler() {
  arms().traps.enter("gtrapcount1");
  LanguageFun();
  startTrap();
  for (const auto& spike : spikeCycles()) arms().hazards.start(spike);
  // The exit: its button leads out, unless the cover still lies over it.
  auto door = needClip("tp1");
  if (door) {
    door->goTo(1);
    door->stop();
    engine::arms::armButton(*this, door->child("mdh1"), "click", KEY, [this] {
      auto cover = timeline().findQuiet("zc1");
      if (cover && cover->visible()) return;
      sharedobj.set("i48_hit");
      stopTrapCheck();
      goOnLater(100, "main6", "main7");
    });
  }
  engine::arms::armButton(*this, need("txt.tryagain"), "click", KEY, [this] {
    startTrap();
    engine::arms::setVisible(need("txt"), false);
  });
}

void Agamecontainer4::startTrap() {
  stopTrapCheck();
  trapCheck_ = views().whileShown(50, [this] { checkTrap(); });
  enabletrue();
  // The token on cells a1..a10, steered by the arrows n1..n4; the exit is the way out.
  corridor_.view.reset();  // the old view goes before its board
  corridor_ = corridorBoard(*this);
  corridor()->pick(TRAP_START);
  corridor_.view->onMove([this](int) {
    const bool out = trapCell() == TRAP_EXIT;
    if (out) stopTrapCheck();
    engine::arms::setVisible(need("zc1"), !out);
    enabletrue();
  });
  corridor_.view->attach(shared(timeline()));
}

void Agamecontainer4::checkTrap() {
  const int cell = trapCell();
  if (timeline().currentLabel() != "main6" || cell < 1 || cell > 8) return;
  auto spike = needClip(levels::n("q", cell));
  if (!spike || spike->currentFrame() == SPIKE_REST) return;
  startTrap();
  engine::arms::setVisible(need("txt"), true);
  arms().traps.fail("gtrapcount1");
}

// ---------------------------------------------------------------- skippable puzzles

void Agamecontainer4::show71Target() {
  const auto* b = arms().skip.boardOf<pz::StateBoard<Cards71>>(5);
  auto clip = needClip("puz71");
  if (!b || !clip) return;
  const auto& t = targets71()[size_t(std::min(b->state().matched, 15))];
  for (int j = 0; j < 3; ++j)
    if (auto s = asClipPtr(clip->child(levels::n("s", j)))) s->goTo(t[size_t(j)]);
  // How many of the sixteen are matched, beside the tick.
  if (auto count = std::dynamic_pointer_cast<platform::TextField>(clip->child("count")))
    count->setText(std::to_string(b->state().matched) + " / " + std::to_string(targets71().size()));
}

bool Agamecontainer4::matches71(int card) {
  auto clip = needClip("puz71");
  for (int j = 0; clip && j < 3; ++j) {
    auto marker = asClipPtr(clip->child(levels::n("q", cardMarkers71()[size_t(card - 1)][size_t(j)])));
    auto target = asClipPtr(clip->child(levels::n("s", j)));
    if (!marker || !target || marker->currentLabel() != target->currentLabel()) return false;
  }
  return clip != nullptr;
}

}  // namespace levels::level04
