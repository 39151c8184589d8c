#include "levels/level22/agamecontainer22.h"

#include <algorithm>

#include "levels/kit_traps.h"
#include "platform/core/input.h"

namespace levels::level22 {

using engine::arms::clipAt;
using engine::arms::touching;

namespace {

constexpr const char* KEY = "level22";
constexpr int BLOCKS = 8;
constexpr double SLIDE_STEP = 5;
// How often a close-up's words that go once it is done look at its flag.
constexpr int DONE_CHECK_MS = 100;
// How long the trap's guide says a press came too early.
constexpr int EARLY_MS = 1500;
constexpr const char* EARLY_KEY = "level22.early";
// How long main1 names what the colours' gate opened.
constexpr int OPENED_WORDS_MS = 6000;
// The place over Room 7's dark slot, which answers a tap with its sign.
constexpr const char* SLOT94 = "slot94";
// The place under Room 8's mask niche.
constexpr const char* NICHE50 = "niche50";

std::string inTrap(const std::string& child) {
  return std::string(TRAP) + "." + child;
}
std::string in95(const std::string& child) {
  return "puz95." + child;
}

}  // namespace

Agamecontainer22::Agamecontainer22() : blocks95_(*this, KEY, BLOCKS, [this](int k) { return block95(k); }) {
  auto spec = levelSpec();
  spec.handler("main1") = [this] { main1Handler(); };
  // The colours' gate sends the player back to main1 the first time it opens: there, for a moment,
  // words name all it opened, or the open panels and doors read as opened by nothing.
  {
    auto& end = spec.gate("puz6").end;
    end = [this, own = std::move(end)](engine::arms::PuzzleStep& step) {
      const bool before = save().flag(levels::solved(100));
      if (own) own(step);
      if (!before && save().flag(levels::solved(100))) gateOpened_ = true;
    };
  }
  spec.afterArrival("main1", [this] { showGateOpened(); });
  spec.handler("main4") = [this] { main4Handler(); };
  // zoom93's rings are reached from main3 and, once the trap is crossed, from main4: its Back
  // returns where the player stood, or a player from main4 lands past the trap with main3's one way
  // back over it.
  for (const char* scene : {"main3", "main4"}) {
    auto& h = spec.handler(scene);
    h = [this, scene, own = std::move(h)] {
      ringsFrom_ = scene;
      if (own) own();
    };
  }
  spec.afterArrival("zoom93", [this] {
    if (!ringsFrom_.empty()) backFrame = ringsFrom_;
  });
  // A close-up's picture shows its neighbours as rendered, shut and empty. Most stand there as the
  // room's copies of their clips (the package's); for the gates and the clips whose end leads on,
  // the controller shows each one's done state once its clip is done, as the room's copies show it.
  for (const auto& [name, clip] : spec.puzzles)
    if (!clip.solved.empty()) doneFlag_[name] = clip.solved;
  for (const auto& [name, gate] : spec.gates)
    if (!gate.gate.empty()) doneFlag_[name] = gate.gate;
  for (int z = 1; z <= 80; ++z) {
    spec.afterArrival(levels::n("zoom", z), [this, z] {
      showNeighboursDone();
      hideOnceDone(z);
      if (z == 67) ladderUpClose();
    });
  }
  // The niche of zoom49 bears, cut under the mask, the code of the eye chest zoom80: the mask
  // leaves main7 when taken, the niche only once that chest is open, or the code went with the
  // mask and the first player stalled at the chest. The controller's, so the rendered pictures,
  // made from the description's rows, stay fresh.
  spec.afterArrival("main7", [this] {
    if (!save().flag(levels::taken(30)) || save().flag(levels::solved(120))) return;
    showNeeded("zoom49", true);
    if (auto seal = timeline().findQuiet("zoom49_spent")) seal->setVisible(false);
  });
  // zoom51's panel shows lock 52's code as the mask's paper does: its sight alone is the lock's
  // clue (the mask's end sets it too).
  spec.afterArrival("zoom51", [this] { save().set(levels::solved(101)); });
  // A solved board's dark box in its room no longer opens the board: its hot-spot goes. Opening the
  // solved board again, the boxes of Rooms 3 and 6 read as second boards behind the panels they had
  // opened. The panel it opened there (its gate), once it holds nothing more, bears the done tick
  // (`slot<N>_done`) and a place under its copy (`slot<N>`) answers a tap with its sign: on the dark
  // box, they spoke of a box the first player never took for the board. Room 4's way to the rings
  // is the crossing's, as it stands.
  std::vector<std::pair<std::string, std::string>> doneBoxes;
  for (const auto& board : spec.skippables) {
    const std::string scene = sceneOf(board.view);
    if (board.view == "zoom94" || scene.empty()) continue;
    std::vector<std::string> rewards;
    for (const auto& [name, gate] : spec.gates)
      if (gate.puzzle == board.view && sceneOf(gate.view) == scene)
        for (int item : gate.rewards) rewards.push_back(levels::taken(item));
    const std::string slot = "slot" + board.view.substr(4);
    if (!rewards.empty()) doneBoxes.emplace_back(scene, slot);
    spec.afterArrival(scene, [this, spot = board.view, solved = board.solved, slot, rewards] {
      const bool done = save().flag(solved);
      if (done) showNeeded(spot, false);
      if (rewards.empty()) return;
      const bool emptied =
          std::all_of(rewards.begin(), rewards.end(), [this](const std::string& f) { return save().flag(f); });
      showNeeded(slot + "_done", done && emptied);
    });
  }
  // The two steps of zoom37 set their own flags beside the drops'.
  for (auto& d : spec.drops) {
    if (d.flag == "i21_hit") d.effect = [this] { save().set("puzzlesolved30"); };
    if (d.flag == "i20_hit") d.effect = [this] { save().set("puzzlesolved31"); };
  }
  spec.puzzle("puz76").end = [this](engine::arms::PuzzleStep&) {
    save().set("puzzlesolved107");
    doorEnded(true);
  };
  spec.puzzle("puz77").end = [this](engine::arms::PuzzleStep&) { doorEnded(false); };
  // The skip passes the trap at once and marks nothing.
  spec.trap(TRAP_FAILURES).onSkip = [this] {
    stopLoop();
    timeline().goTo("main5");
  };
  spec.skippable(5).setup = [this](platform::Clip& puzzle) { zpuz95(puzzle); };
  // The dials' row solved bears its tick for the moment before the gate opens: the view closed on
  // the last tap with nothing said.
  auto& dials = spec.skippable(2);
  dials.setup = [this](platform::Clip&) { dialsTick(); };
  dials.onBoardPress = [this](bool, int) { dialsTick(); };
  apply(std::move(spec));
  // Room 7's dark slot is its timed board's, opened through the wheel beside it: a tap on it says so
  // (its sign `slot94_waiting`), where it answered nothing.
  views().waitAlways("main7", SLOT94);
  // Room 8's mask niche, once its hot-spot is hidden (the mask taken here or in Room 7), says at a
  // tap where the mask is: its place lies under the hot-spot, so it takes taps only then.
  views().waitAlways("main8", NICHE50);
  for (const auto& [scene, slot] : doneBoxes) views().waitAlways(scene, slot);
}

void Agamecontainer22::ladderUpClose() {
  // The ladder goes in on its stand's close-up as on main10: let go there, it was dropped with
  // nothing said. The same drop on the same clip, the controller's: the description keeps its one
  // drop on main10, which the close-up's render does not draw.
  auto& rules = views().drops.rules;
  if (std::any_of(rules.begin(), rules.end(), [](const engine::DropRule& r) { return r.view == "zoom67"; }))
    return;
  auto ladder = std::find_if(rules.begin(), rules.end(), [](const engine::DropRule& r) {
    return r.view == "main10" && r.target == "puz67";
  });
  if (ladder == rules.end()) return;
  engine::DropRule upClose = *ladder;
  upClose.view = "zoom67";
  rules.push_back(std::move(upClose));
}

void Agamecontainer22::hideOnceDone(int z) {
  // A pad's words on its bar say what to do there: left up over the opened panel they read as a
  // step still to take.
  std::string flag;
  std::vector<std::string> paths;
  if (std::any_of(tapRows().begin(), tapRows().end(), [z](const TapRow& t) { return t.n == z; })) {
    flag = levels::n("puzzlesolved", z);
    paths = {"barwords"};
  } else if (z == 28) {
    // Opened on its symbol already held it says so; shut, or holding it, it says nothing. A symbol
    // taken here, in view, is not one already held: the words named the niche it was never taken
    // from.
    const bool heldBefore = save().flag(levels::taken(13));
    auto words = [this, heldBefore] {
      auto o = timeline().findQuiet("puz28.emptywords");
      const bool empty = save().flag("puz4_var4") && heldBefore;
      if (o && o->visible() != empty) o->setVisible(empty);
    };
    views().watchWhileShown(DONE_CHECK_MS, words);
    return;
  } else if (z == 80) {
    // The eye chest's words saying where its code is shown: over the open chest they read as a
    // code still to find.
    flag = levels::solved(120);
    paths = {"codeat"};
  } else {
    return;
  }
  auto hide = [this, flag, paths] {
    if (!save().flag(flag)) return;
    for (const auto& p : paths)
      if (auto o = timeline().findQuiet(p); o && o->visible()) o->setVisible(false);
  };
  views().watchWhileShown(DONE_CHECK_MS, hide);
}

void Agamecontainer22::resets() {
  engine::Agamecontainer::resets();
  completing_ = false;
}

void Agamecontainer22::showNeighboursDone() {
  static const std::string PREFIX = "nb_";
  for (const auto& c : timeline().children()) {
    const std::string& name = c->name();
    if (name.compare(0, PREFIX.size(), PREFIX) != 0) continue;
    auto f = doneFlag_.find(name.substr(PREFIX.size()));
    c->setVisible(f != doneFlag_.end() && save().flag(f->second));
  }
}

void Agamecontainer22::main1Handler() {
  // Both doors go once the gate of zoom6 and the switch of zoom5 have both played; with neither they
  // show; with one of the two they stay as they stand.
  const bool gate = save().flag("puz2_var2"), thrown = save().flag("puzzlesolved110");
  if (gate == thrown)
    for (const char* d : {"door1", "door2"}) showNeeded(d, !gate);
}

void Agamecontainer22::dialsTick() {
  bool solved = true;
  for (int q = 1; q <= 3; ++q) {
    auto dial = timeline().findQuiet("puz91.q" + std::to_string(q));
    auto* clip = dial ? dial->asClip() : nullptr;
    solved = solved && clip && clip->currentFrame() == 1;
  }
  for (const char* mark : {"puz91.solvedmark", "puz91.solvedtick"}) showNeeded(mark, solved);
}

void Agamecontainer22::showGateOpened() {
  // What the colours' gate opened, the doors named only when they opened with it.
  const bool words = gateOpened_, thrown = save().flag("puzzlesolved110");
  gateOpened_ = false;
  showNeeded("opened6", words && !thrown);
  showNeeded("opened6doors", words && thrown);
  if (words)
    views().laterWhileShown(OPENED_WORDS_MS, [this] {
      for (const char* w : {"opened6", "opened6doors"}) showNeeded(w, false);
    });
}

// ---------------------------------------------------------------- the chain trap

void Agamecontainer22::main4Handler() {
  showNeeded("zoom93", puzl_ == 1);
  arms().traps.enter(TRAP_FAILURES);
  // Every arrival arms the trap from its start, also once crossed: the way on is the crossing (or
  // the skip, which the saved failures keep at hand).
  under2traps();
  // Input is off while he walks, so an arrow pressed then reaches nothing: the stage hears it and
  // the guide's plate says it came too early, the walk and its timing untouched. The walk out after
  // the last step takes no press at all.
  levels::answerEarlyPresses(*this, EARLY_KEY, "main4", {inTrap("n1"), inTrap("n2")}, inTrap("early"), EARLY_MS,
                             [this] {
                               auto q = countg_ > 0 && countg_ < TRAP_STEPS
                                            ? clipAt(*this, inTrap(levels::n("q", countg_)))
                                            : nullptr;
                               return q && q->isPlaying();
                             });
  for (int k = 1; k <= TRAP_STEPS; ++k) {
    auto q = needClip(inTrap(levels::n("q", k)));
    if (!q) continue;
    // A run plays only when its step was chosen: arming sends the clips to frame 1 and starts none.
    q->bindFrame(1, "level22.start", [this, k](platform::Clip& c) {
      c.stop();
      if (countg_ == k) c.playFrom(2);
    });
    q->bindFrame(q->totalFrames(), "level22.stop", [this, k](platform::Clip& c) {
      c.stop();
      setVisible(engine::shared(c), false);
      if (k < TRAP_STEPS) {
        enabletrue();
        auto next = needClip(inTrap(levels::n("q", k + 1)));
        showFrame(next, 1);
        setVisible(next, true);
        showGuide(k + 1);
        return;
      }
      crossed();
    });
  }
}

void Agamecontainer22::under2traps() {
  countg_ = 0;
  stopLoop();
  // One loop per arming; it ends when main4 is left.
  loop_ = views().whileShown(TRAP_CHECK_MS, [this] { fununder(); });
  for (int k = 1; k <= 7; ++k) {
    auto q = needClip(inTrap(levels::n("q", k)));
    showFrame(q, 1);
    setVisible(q, false);
  }
  for (int side = 1; side <= 2; ++side) {
    auto b = need(inTrap(levels::n("n", side)));
    setVisible(b, true);
    engine::armButton(*this, b, "press", KEY, [this, side] { clikfn(side); });
  }
  setVisible(need(inTrap("q1")), true);
  showNeeded(inTrap("man2"), false);
  showFrame(needClip(inTrap("door")), 10);
  showGuide(1);
}

void Agamecontainer22::showGuide(int frame) {
  auto guide = needClip(inTrap("guide"));
  if (frame > 0) showFrame(guide, frame);
  setVisible(guide, frame > 0);
  // A long walk's words on the floor only while its step is up (waited for or walked): there on
  // every step, they read as every walk's length, where the others take a second and a half.
  for (int k = 1; k <= TRAP_STEPS; ++k)
    if (auto words = timeline().findQuiet(inTrap(levels::n("walk", k))))
      words->setVisible(frame > 0 && (frame - 1) % TRAP_STEPS + 1 == k);
}

void Agamecontainer22::clikfn(int side) {
  // A press under the knock-back panel goes nowhere: the runner answers once the panel is closed.
  if (auto panel = need(inTrap("txt1")); panel && panel->visible()) return;
  if (auto q1 = needClip(inTrap("q1"))) q1->stop();
  enablefalse();
  const int k = ++countg_;
  if (k >= TRAP_STEPS) {
    countg_ = TRAP_STEPS;
    showGuide(2 * TRAP_STEPS);
    if (auto q = needClip(inTrap(levels::n("q", TRAP_STEPS)))) q->playFrom(1);
    return;
  }
  if (side != rightSide(k)) {
    // The wrong side: nothing moves and nothing is lost.
    --countg_;
    enabletrue();
    return;
  }
  showGuide(TRAP_STEPS + k);
  if (auto q = needClip(inTrap(levels::n("q", k)))) q->playFrom(1);
}

void Agamecontainer22::fununder() {
  if (timeline().currentLabel() != "main4") return;
  for (const HazardTest& t : hazardTests()) {
    if (countg_ != t.step) continue;
    if (!touching(*this, t.runner, t.hazard)) continue;
    auto h = clipAt(*this, t.hazardClip);
    auto r = clipAt(*this, t.runnerClip);
    if (!hazardDue(t, h ? h->currentFrame() : 0, r ? r->currentFrame() : 0)) continue;
    // Caught: a failure, and the runner starts again from the first step; the life panel names the
    // lamp of the step whose hazard struck him.
    arms().traps.fail(TRAP_FAILURES);
    showFrame(needClip(inTrap("txt1.why")), t.step);
    enabletrue();
    under2traps();
    return;
  }
}

void Agamecontainer22::crossed() {
  setVisible(need(inTrap("q7")), true);
  static const std::pair<const char*, int> chains[] = {{"b1", 140}, {"b2", 180}, {"b3", 175}};
  for (const auto& [chain, frame] : chains) showFrame(needClip(inTrap(chain)), frame);
  for (const char* c : {"c1", "c2", "c3", "c4"}) showFrame(needClip(inTrap(c)), 1);
  for (const char* b : {"n1", "n2"}) showNeeded(inTrap(b), false);
  showGuide(0);
  stopLoop();
  showFrame(needClip(inTrap("door")), 10);
  puzl_ = 1;
  // Scene 5's clips do not all release input, so the crossing does it before the move.
  enabletrue();
  timeline().goTo("main5");
}

void Agamecontainer22::stopLoop() {
  if (loop_) runtime().clear(loop_);
  loop_ = 0;
}

// ---------------------------------------------------------------- zoom95's sliding blocks

platform::DisplayPtr Agamecontainer22::block95(int k) {
  return need(in95(levels::n("q", k)));
}

void Agamecontainer22::zpuz95(platform::Clip& puzzle) {
  // A new arrival's clip: its blocks' places now are their homes. A reset on the same clip puts
  // them back there.
  auto self = engine::shared(puzzle);
  board95_ = self;
  if (blocks95_.arrive(self))
    slide_ = std::make_unique<engine::puzzles::GeometricSlide>(
        [this](std::function<void()> fn) { return views().eachFrameWhileShown(std::move(fn)); },
        [this](uint64_t id) { views().endEachFrame(id); });
  z61remove();
  slide_->cancel();
  selected_ = 0;
  blocks95_.layOut([this](int k) {
    selected_ = k;
    blocks95_.light(k, engine::puzzles::glowOf(0x2EDAF7, 1, 10, 2));
  });
  for (int d = 1; d <= 4; ++d)
    engine::armButton(*this, need(in95(levels::n("n", d))), "press", KEY, [this, d] { z61nav(d); });
}

void Agamecontainer22::z61nav(int direction) {
  if (!selected_ || !slide_ || slide_->running()) return;
  // Every press with a block picked is a move, one against a wall too.
  challenges().countMove();
  auto mover = block95(selected_);
  if (!mover) return;
  std::vector<platform::DisplayPtr> obstacles;
  // The walls that stop a slide in each direction (up, right, down, left).
  static const std::vector<std::string> walls[4] = {{"h1"}, {"h2", "h5", "h6"}, {"h3"}, {"h4"}};
  for (const auto& w : walls[direction - 1])
    if (auto o = need(in95(w))) obstacles.push_back(o);
  for (int k = 1; k <= BLOCKS; ++k)
    if (auto o = block95(k); o && k != selected_) obstacles.push_back(o);
  // Only the board is locked while a block slides; the view's other buttons still answer.
  if (auto board = board95_.lock()) board->setInputEnabled(false);
  if (!slide_->slideToward(mover, direction, SLIDE_STEP, obstacles, [this](bool, int) { z61remove(); })) {
    z61remove();
    return;
  }
  exitCheck_ = views().eachFrameWhileShown([this] { z61check(); });
}

void Agamecontainer22::z61check() {
  if (!touching(*this, in95("q4.hit"), in95("s1.hit1"))) return;
  // The exit reached: the slide ends where it stands and the board is solved.
  if (slide_) slide_->cancel();
  z61remove();
  blocks95_.disarm();
  for (int d = 1; d <= 4; ++d) engine::disarmButton(need(in95(levels::n("n", d))), "press", KEY);
  selected_ = 0;
  save().set("puzzlesolved90");
  challenges().moveSolved();
}

void Agamecontainer22::z61remove() {
  if (exitCheck_) views().endEachFrame(exitCheck_);
  exitCheck_ = 0;
  if (auto board = board95_.lock()) board->setInputEnabled(true);
}

// ---------------------------------------------------------------- the door

void Agamecontainer22::doorEnded(bool first) {
  if (!first && !save().flag("puzzlesolved107")) return;
  if (completing_) return;
  completing_ = true;
  endPlayLater(*this, 200, "cong");
}

}  // namespace levels::level22
