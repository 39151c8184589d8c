#include "levels/level19/agamecontainer19.h"

#include <utility>

#include "engine/clip_util.h"

namespace levels::level19 {

namespace {

constexpr const char* KEY = "level19";
constexpr int HAZARDS = 4;
constexpr int JUMP_MS = 810;   // a jump's flight, input off
constexpr int POLL_MS = 3;     // the hit poll
constexpr int PASS_MS = 1000;  // pass or skip to main7
constexpr int AGAIN_MS = 3000;  // the word that a new showing started the crossing afresh
// The trap's words: on the last pillar, that a last jump passes; on a new showing after an attempt
// left unfinished, that the man starts again from the first pillar.
constexpr const char* LAST_JUMP = "lastjump";
constexpr const char* AGAIN = "again";
constexpr int STEP_MS_94 = 300;
constexpr const char* WAIT_SIGN_93 = "puz93_wait";
constexpr int WAIT_MS_93 = 1500;
constexpr double STEP_SECONDS_93 = 0.7, DROP_SECONDS_93 = 1, RAISE_SECONDS_93 = 1;

std::string inTrap(const std::string& child) {
  return std::string(TRAP) + "." + child;
}
std::string cellOf94(int cell) {
  return "puz94.a" + std::to_string(cell);
}
std::string arrowOf94(int cell, int direction) {
  return cellOf94(cell) + ".n" + std::to_string(direction);
}

}  // namespace

Agamecontainer19::Agamecontainer19() {
  auto spec = levelSpec();
  spec.handler("main6") = [this] { main6Handler(); };
  // The skip leaves the trap unpassed: the poll stops and main7 follows a second later.
  spec.trap(TRAP_FAILURES).onSkip = [this] { leaveTrap(); };
  // The Key opens the door: play stops and the story of main8 follows, on every showing after.
  spec.puzzle("puz62").end = [this](Step& step) {
    step.hideOnView("mcHint_30");
    endPlayLater(*this, 50, "main8");
  };
  // The bar stands full on the last press, then goes as the chest opens, and stays gone on later
  // visits: left full under the opening lid it read as one more thing to fill.
  const std::string barView = levels::zoom(PROGRESS_GOES);
  auto& taps10 = *spec.puzzle(levels::puz(PROGRESS_GOES)).taps;
  taps10.onSolved = [this, barView, ms = taps10.solveDelayMs] {
    // It moves the player on into main3 while they look at Room 2: the doorway they came through
    // says so, and Room 2's eye panel's code, unseen yet, is said on the way back there.
    if (!sharedobj.flag(levels::solved(70)))
      arrival_ = sharedobj.flag(levels::solved(CLUE_LEFT_SEEN))
                     ? ArrivalSign{"main3", PAD_CAME_THROUGH, CAME_THROUGH_MS}
                     : ArrivalSign{"main3", CLUE_LEFT, CLUE_LEFT_MS, PAD_CAME_THROUGH};
    later(ms, "", [barView](platform::DisplayObject& obj) {
      auto* tl = obj.asClip();
      if (tl && tl->currentLabel() == barView)
        if (auto bar = tl->findQuiet("loadMc")) setVisible(bar, false);
    });
  };
  spec.afterArrival(barView, [this] {
    if (sharedobj.flag(levels::solved(PROGRESS_GOES)))
      if (auto bar = timeline().findQuiet("loadMc")) setVisible(bar, false);
  });
  // The second way out ends the level at "s3", the clip's last frame, without the story.
  spec.gate("puz70").end = [this](Step&) { endPlayLater(*this, 50, "cong"); };
  spec.skippable(1).setup = [this](platform::Clip&) { setUp94(); };
  spec.skippable(4).setup = [this](platform::Clip& puzzle) { setUp93(puzzle); };
  // The token slide's solve by play takes its clue paper out of the strip at once.
  const ArrivalSign cameThrough{"main5", CAME_THROUGH, CAME_THROUGH_MS};
  spec.skippable(2).onWin = [this, cameThrough] {
    arrival_ = cameThrough;
    views().strip.visiblefalse(15);
    arms().skip.solvedByPlay(2, 300);
  };
  spec.skippable(2).onConfirm = [this, cameThrough] { arrival_ = cameThrough; };
  // zoom23's door and zoom48's ball door move the player on the first time they open, 50 ms after:
  // arriving, the doorway they came through says which door it was.
  for (const auto& [gate, flag, sign] : LEADS_ON) {
    auto& end = spec.gate(gate).end;
    end = [this, flag, due = ArrivalSign{sign.first, sign.second, CAME_THROUGH_MS}, then = end](Step& step) {
      if (step.onView() && !sharedobj.flag(flag)) arrival_ = due;
      if (then) then(step);
    };
  }
  // Solved or skipped, the token slide moves the player on into main5 through the door it opens in
  // main3, which they do not see open: arriving, the doorway they came through says so a moment.
  // Any other arrival first (the player left before the move) forgets it.
  for (const std::string& label : spec.labelNames())
    spec.afterArrival(label, [this, label] {
      const ArrivalSign due = std::exchange(arrival_, {});
      if (due.label != label) return;
      if (auto sign = timeline().findQuiet(due.sign)) engine::showSignFor(*this, sign, due.ms);
      if (auto also = due.also.empty() ? nullptr : timeline().findQuiet(due.also))
        engine::showSignFor(*this, also, CAME_THROUGH_MS);
    });
  views().doneSeals.push_back({"main1", WALL_CODE_DONE, levels::solved(WALL_CODE_LOCK)});
  views().doneSeals.push_back({levels::zoom(73), UNUSED_STONE, "!" + levels::taken(46)});
  views().doneSeals.push_back({SECOND_CLUE_VIEW, SECOND_CLUE_DONE, levels::solved(SECOND_CLUE_LOCK)});
  // A tap on an object that holds nothing and takes nothing says so: met with nothing, Room 9's leaf
  // read as a slot still to fill.
  for (int z : PLAIN) views().waitAlways(levels::zoom(z), n("plain", z));
  views().waitAlways(levels::zoom(WAVE), n("wave", WAVE));
  for (auto [scene, z] : DOOR_BOARDS) views().waitAlways(scene, n("board", z));
  for (int z : SHUT_GATES) {
    const auto& gate = spec.gate(levels::puz(z));
    views().waiting.push_back(
        {gate.view, levels::puz(z), [this, open = gate.gate] { return !sharedobj.flag(open); }});
  }
  apply(std::move(spec));
  views().drops.releaseOnTimelineOnly = true;
}

// ---------------------------------------------------------------- the jump trap

void Agamecontainer19::main6Handler() {
  // Each showing starts the crossing afresh: a man left on a later pillar is put back with a word,
  // where he stood on the first again with none.
  const bool restarted = midway_;
  arms().traps.enter(TRAP_FAILURES);
  enabletrue();
  // One poll at a time: a new showing replaces the one before.
  poll_.next();
  views().whileShown(POLL_MS, poll_.guard([this] { fun12(); }));
  // Try again: the panel goes and a fresh attempt starts.
  engine::armButton(*this, need(inTrap("txt.try_btn")), "click", KEY, [this] {
    tolvek_ = false;
    setVisible(need(inTrap("txt")), false);
    rattrap();
  });
  if (auto man = needClip(inTrap("man")))
    for (int k = 2; k <= HAZARDS + 1; ++k)
      man->bindFrame(n("a", k), KEY, [](platform::Clip& c) { c.stop(); });
  rattrap();
  if (restarted)
    if (auto again = timeline().findQuiet(inTrap(AGAIN))) engine::showSignFor(*this, again, AGAIN_MS);
}

void Agamecontainer19::rattrap() {
  counttrap2_ = 0;
  midway_ = false;
  showNeeded(inTrap(LAST_JUMP), false);
  enabletrue();
  if (auto man = needClip(inTrap("man"))) engine::showLabel(*man, "a1");
  engine::armButton(*this, need(inTrap("jump")), "click", KEY, [this] { walk(); });
}

void Agamecontainer19::fun12() {
  if (timeline().currentLabel() != "main6") return;
  if (counttrap2_ == 0) rattrap();
  const int j = counttrap2_;
  if (j < 1 || j > HAZARDS || !hazardHits(j)) return;
  // One failure per step: the hit seen on many ticks counts once until the next press.
  arms().traps.fail(TRAP_FAILURES, !tolvek_);
  tolvek_ = true;
}

void Agamecontainer19::walk() {
  tolvek_ = false;
  ++counttrap2_;
  auto man = needClip(inTrap("man"));
  if (!man) return;
  if (man->currentLabel() == n("a", HAZARDS + 1)) {
    // Passed: later presses pass again, and the poll stays idle.
    sharedobj.set("puzzlesolved80");
    leaveTrap();
    return;
  }
  const int j = counttrap2_;
  if (j < 1 || j > HAZARDS || hazardHits(j)) return;
  enablefalse();
  midway_ = true;
  man->playFrom(n("a", j));
  later(JUMP_MS, inTrap("man"), [this, j](platform::DisplayObject& obj) {
    if (auto* c = obj.asClip()) engine::showLabel(*c, n("a", j + 1));
    // On the last pillar nothing is left to jump over: the words say a last Jump passes.
    if (j == HAZARDS) showNeeded(inTrap(LAST_JUMP), true);
    enabletrue();
  });
}

bool Agamecontainer19::hazardHits(int j) {
  return engine::arms::touching(*this, inTrap(n("s", j, ".ss.hit")), inTrap("man.hit"));
}

void Agamecontainer19::leaveTrap() {
  poll_.stop();
  midway_ = false;
  showNeeded(inTrap(LAST_JUMP), false);
  // The move comes a second later: meanwhile the doorway past the last pillar says where to.
  if (auto sign = timeline().findQuiet(TRAP_WAY_ON)) engine::showSignFor(*this, sign, PASS_MS);
  goToLater(PASS_MS, "main7");
}

// ---------------------------------------------------------------- zoom93's claw

void Agamecontainer19::setUp93(platform::Clip& puzzle) {
  // A reset while the claw moves stops it: nothing of the old motion reaches the fresh layout.
  motion93_.stop();
  moving93_ = false;
  puz93_ = engine::shared(puzzle);
  claw93_ = clawStart93();
  auto scorp = puzzle.child("scorp");
  if (!scorp) return;
  scorp->setPosition(CLAW_93.homeX, CLAW_93.upY);
  show93();
  for (int k = 1; k <= 3; ++k) {
    auto control = puzzle.child(CONTROLS_93[k - 1]);
    if (auto arrow = engine::asClipPtr(control); arrow && k < 3) arrow->stop();
    engine::armButton(*this, control, "click", KEY, [this, k] { press93(Press93(k)); });
  }
  showEnds93();
}

// An arrow shows faded while it would do nothing: the claw moving (the board takes no taps then)
// or standing at the end it points to. A press lost with no sign read as a claw stopping short.
void Agamecontainer19::showEnds93() {
  auto puzzle = puz93_.lock();
  if (!puzzle) return;
  const bool idle[2] = {!moving93_ && claw93_.stop > 0, !moving93_ && claw93_.stop < STOPS_93 - 1};
  for (int k = 0; k < 2; ++k)
    if (auto arrow = puzzle->child(CONTROLS_93[k])) arrow->setAlpha(idle[k] ? 1 : engine::UNARMED_ALPHA);
}

void Agamecontainer19::show93() {
  auto puzzle = puz93_.lock();
  if (!puzzle) return;
  for (int c = 1; c <= TILES_93 + 2; ++c) {
    auto clip = engine::asClipPtr(puzzle->findQuiet(c <= TILES_93 ? n("q", c) : n("scorp.q", c)));
    engine::showFrame(clip, claw93_.pieces[size_t(c - 1)]);
  }
}

void Agamecontainer19::press93(Press93 p) {
  auto puzzle = puz93_.lock();
  auto scorp = puzzle ? puzzle->child("scorp") : nullptr;
  if (!scorp) return;
  if (moving93_) {
    // The board takes no tap while the carriage moves: the press is answered, so that a move
    // tapped too soon reads as one to tap again, not as one taken.
    if (auto sign = timeline().findQuiet(WAIT_SIGN_93)) engine::showSignFor(*this, sign, WAIT_MS_93);
    return;
  }
  if (p != Press93::Drop) {
    // A step against the end of the travel does nothing.
    if (!pressClaw93(claw93_, p)) return;
    moving93_ = true;
    showEnds93();
    const double x = CLAW_93.homeX + claw93_.stop * CLAW_93.step;
    motion93_.start({{scorp, {{platform::TweenProp::X, x}}}}, STEP_SECONDS_93, platform::ease::backOut,
                    [this] { rest93(); });
    return;
  }
  moving93_ = true;
  showEnds93();
  motion93_.start({{scorp, {{platform::TweenProp::Y, CLAW_93.downY}}}}, DROP_SECONDS_93,
                  platform::ease::elasticOut, [this, scorp] {
                    // Down: each grip trades its piece with the tile under it, and the claw rises.
                    pressClaw93(claw93_, Press93::Drop);
                    show93();
                    motion93_.start({{scorp, {{platform::TweenProp::Y, CLAW_93.upY}}}}, RAISE_SECONDS_93,
                                    platform::ease::sineInOut, [this] { check93(); });
                  });
}

void Agamecontainer19::rest93() {
  moving93_ = false;
  showEnds93();
}

void Agamecontainer19::check93() {
  rest93();
  if (puz93_.expired() || !claw93_.solved()) return;
  // The flag first; the challenge then stops its countdown and pays a win, or the player goes on
  // to zoom48 300 ms later.
  save().set(SOLVED_93);
  save().saveData();
  challenges().timedSolved();
}

// ---------------------------------------------------------------- zoom94's arrow board

void Agamecontainer19::setUp94() {
  ++move94_;
  sel94_ = offer94_ = 0;
  const auto start = arrowBoard94().start();
  for (int c = 1; c <= CELLS_94; ++c) {
    auto cell = needClip(cellOf94(c));
    if (!cell) continue;
    engine::showFrame(*cell, start[size_t(c - 1)]);
    engine::arms::armButton(*this, cell, "press", KEY, [this, c] { cell94(c); });
  }
  hideArrows94();
}

void Agamecontainer19::hideArrows94() {
  for (int c = 1; c <= CELLS_94; ++c)
    for (int d = 1; d <= 4; ++d) showNeeded(arrowOf94(c, d), false);
}

void Agamecontainer19::cell94(int cell) {
  auto clip = needClip(cellOf94(cell));
  if (!clip || clip->currentFrame() == EMPTY_94) return;
  ++offer94_;
  sel94_ = cell;
  // The picked cell on top, so that its arrows lie over its neighbours.
  if (auto parent = clip->parent()) parent->bringToFront(clip);
  if (offer94_ == 2) {
    // A press on a token while arrows are offered withdraws them (an arrow's press is one too).
    hideArrows94();
    offer94_ = 0;
    return;
  }
  const auto& row = steps94()[size_t(cell - 1)];
  for (int d = 1; d <= 4; ++d) {
    const int to = row[size_t(d - 1)];
    auto next = to ? needClip(cellOf94(to)) : nullptr;
    showNeeded(arrowOf94(cell, d), next && next->currentFrame() == EMPTY_94);
  }
  const uint64_t move = move94_;
  later(STEP_MS_94, "", [this, move](platform::DisplayObject&) {
    if (move != move94_ || timeline().currentLabel() != levels::zoom(94)) return;
    for (int c = 1; c <= CELLS_94; ++c)
      for (int d = 1; d <= 4; ++d)
        engine::arms::armButton(*this, need(arrowOf94(c, d)), "press", KEY, [this, d] { arrow94(d); });
  });
}

void Agamecontainer19::arrow94(int direction) {
  hideArrows94();
  if (!sel94_) return;
  const uint64_t move = move94_;
  later(STEP_MS_94, "", [this, move, direction](platform::DisplayObject&) { slide94(move, direction); });
}

void Agamecontainer19::slide94(uint64_t move, int direction) {
  // A reset or a new arrival since the arrow was pressed: nothing slides, nothing is counted.
  if (move != move94_ || timeline().currentLabel() != levels::zoom(94)) {
    enabletrue();
    return;
  }
  hideArrows94();
  auto from = needClip(cellOf94(sel94_));
  const int to = sel94_ ? steps94()[size_t(sel94_ - 1)][size_t(direction - 1)] : 0;
  auto next = to ? needClip(cellOf94(to)) : nullptr;
  if (from && next && from->currentFrame() != EMPTY_94 && next->currentFrame() == EMPTY_94) {
    enablefalse();
    engine::showFrame(*next, from->currentFrame());
    engine::showFrame(*from, EMPTY_94);
    sel94_ = to;
    later(STEP_MS_94, "", [this, move, direction](platform::DisplayObject&) { slide94(move, direction); });
    return;
  }
  enabletrue();
  challenges().countMove();
  auto goal = needClip(cellOf94(GOAL_CELL_94));
  if (!goal || goal->currentFrame() != 2) return;
  for (int c = 1; c <= CELLS_94; ++c) engine::arms::disarmButton(need(cellOf94(c)), "press", KEY);
  save().set(SOLVED_94);
  challenges().moveSolved();
}

}  // namespace levels::level19
