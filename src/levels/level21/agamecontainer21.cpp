#include "levels/level21/agamecontainer21.h"

#include <algorithm>

#include "engine/arms/code_lock.h"
#include "engine/arms/lock_stage.h"
#include "engine/challenge/challenge_set.h"
#include "engine/clip_util.h"
#include "platform/core/tween.h"

namespace levels::level21 {

namespace {

constexpr const char* KEY = "level21";
constexpr const char* TRAP = "gtrapcount1";
constexpr int POLL_MS = 3;
constexpr int STEP_MS = 500;
constexpr int PASS_MS = 200;
constexpr int CARRIAGE_STEP_PX = 63;

// The man touches the edge of step j (1 to 4).
bool onStepEdge(engine::LevelApi& api, int j) {
  return j >= 1 && j <= 4 && engine::arms::touching(api, n("trap2.s", j, ".ss.hit"), "trap2.man.hit");
}

}  // namespace

Agamecontainer21::Agamecontainer21() {
  auto spec = levelSpec();
  spec.handler("main9") = [this] { main9Handler(); };
  // Room 3's eye panel shows the goal of the room's ring board, which is no board: a tap on it says
  // so, and where the board is, where it met with nothing.
  auto& eye = spec.handler("zoom25");
  eye = [this, before = eye] {
    if (before) before();
    engine::arms::armButton(*this, timeline().findQuiet("goal25"), "click", KEY,
                            [this] { engine::arms::showSignFor(*this, "goal25_waiting", engine::REFUSED_MS); });
  };
  spec.trap(TRAP).onSkip = [this] { passTrap(); };
  spec.skippable(6).setup = [this](platform::Clip& puzzle) { initfun(puzzle); };
  spec.skippable(7).setup = [this](platform::Clip& puzzle) { bngngg(puzzle); };
  auto& p61 = spec.skippable(1);
  p61.onBoardMove = [this] { challenges().countMove(); };
  p61.onWin = [this] {
    // The move challenge pays at most once: on the solve that first sets the flag, and never after
    // its moves ran out. A replay or a lost challenge just moves on to the gate.
    const auto& row = challenges().row();
    const bool first = !sharedobj.flag(row.moveSolved);
    sharedobj.set(row.moveSolved);
    if (first && !sharedobj.flag(engine::ChallengeSet::MOVES_RAN_OUT)) {
      challenges().moveSolved();
      return;
    }
    goOnLater(row.moveNoRewardMs, row.moveView, row.moveGate);
  };
  // The clue buttons of zoom67 are no lock or panel: their clip is never played.
  auto& p67 = spec.puzzles["puzz67"];
  p67.view = "zoom67";
  p67.start = [this](Step& step) {
    auto display = engine::asClipPtr(step.clip.child("q1"));
    if (display) display->stop();
    for (int b = 1; b <= 8; ++b)
      if (auto c = engine::asClipPtr(step.clip.child(n("b", b)))) c->stop();
    if (sharedobj.flag("puzzlesolved68")) return;
    if (sharedobj.flag("i47_hit") && sharedobj.flag("puzzlesolved67")) sharedobj.set("open4");
    for (int b = 1; b <= 8; ++b) {
      engine::arms::armButton(*this, step.clip.child(n("b", b)), "click", KEY, [this, b, display] {
        engine::showFrame(display, b);
        const int mark = b == 3 ? 0 : b == 4 ? 1 : b == 5 ? 2 : b == 8 ? 3 : -1;
        if (mark >= 0) marks_[mark] = true;
        if (marks_[0] && marks_[1] && marks_[2] && marks_[3]) {
          sharedobj.set("puzzlesolved67");
          setVisible(timeline().findQuiet("marks67_done"), true);
        }
      });
    }
  };
  // Lock 27 is armed once its symbol is placed, with no clue; it opens on from "a2".
  auto lock = std::ranges::find(lockRows(), 27, &LockRow::n)->lock;
  lock.curLabel = "a2";
  spec.puzzle("puzz27").steps["a2"] = engine::arms::lockStage(arms().locks, {lock, "a3"});
  // The ticks of the places done with that stay open to a tap, true to the save while their room
  // shows; and lock 27's code on Room 3's wall once the gate whose symbol arms the lock is open.
  for (const auto& [z, flag] : doneMarks())
    views().doneSeals.push_back({sceneOf(n("zoom", z)), n("zoom", z, "_done"), flag});
  // Its riveted frame shows with it: the plate alone, beside the framed moon panel's, read as no
  // part of the wall.
  for (const char* mark : {"code27", "code27_frame"}) views().doneSeals.push_back({"main3", mark, "puzz1_mc"});
  // zoom67's stones open nothing there: once all four are pressed, its words say what they give.
  views().doneSeals.push_back({"zoom67", "marks67_done", "puzzlesolved67"});
  apply(std::move(spec));
  // The doors of main1, main2 and main4 open of themselves once their keys or board are done: a
  // tap on one still shut says what opens it, where it met with nothing.
  for (const auto& [scene, door] : {std::pair{"main1", "door1"}, {"main2", "door2"}, {"main4", "door3"}})
    views().waitUntilFlag(scene, std::string(scene) + "_mc", door);
}

Agamecontainer21::~Agamecontainer21() = default;

void Agamecontainer21::resets() {
  Agamecontainer::resets();
  counttrap2_ = 0;
  struck_ = false;
  poll_.stop();
  carriage_ = Carriage::start();
  queued83_.clear();
  // The marks of zoom67 live only in memory; a new game clears them too.
  for (bool& m : marks_) m = false;
}

// ---------------------------------------------------------------- the walking trap

void Agamecontainer21::main9Handler() {
  arms().traps.enter(TRAP);
  engine::arms::armButton(*this, need("trap2.txt.tryagain"), "click", KEY, [this] {
    enabletrue();
    showNeeded("trap2.txt", false);
    bngng();
  });
  // One poll at a time: entering again replaces the one still running.
  views().whileShown(POLL_MS, poll_.afresh([this] {
    if (timeline().currentLabel() != "main9") return;
    if (counttrap2_ == 0) return bngng();
    if (!onStepEdge(*this, counttrap2_)) return;
    // One failure per attempt, however long the overlap lasts.
    arms().traps.fail(TRAP, !struck_);
    struck_ = true;
  }));
  if (auto trap = needClip("trap2")) trap->stop();
  bngng();
}

void Agamecontainer21::bngng() {
  struck_ = false;
  counttrap2_ = 0;
  if (timeline().currentLabel() != "main9") return;
  if (auto man = needClip("trap2.man")) engine::showLabel(*man, "a1");
  engine::arms::armButton(*this, need("trap2.jump"), "click", KEY, [this] {
    const int j = ++counttrap2_;
    auto man = needClip("trap2.man");
    // The fifth press, with the man on the last step, crosses the trap.
    if (j == 5) {
      enabletrue();
      if (timeline().currentLabel() == "main9" && man && man->currentLabel() == "a5") passTrap();
    }
    if (j > 4 || !man || onStepEdge(*this, j)) return;
    enablefalse();
    man->playFrom(n("a", j));
    views().laterWhileShown(STEP_MS, [this, j] {
      if (auto m = needClip("trap2.man")) engine::showLabel(*m, n("a", j + 1));
      enabletrue();
    });
  });
}

void Agamecontainer21::passTrap() {
  sharedobj.set("puzzlesolved80");
  poll_.stop();
  views().laterWhileShown(PASS_MS, [this] { timeline().goTo("main10"); });
}

// ---------------------------------------------------------------- the gear release

void Agamecontainer21::initfun(platform::Clip& puzzle) {
  for (bool& g : gearsOut_) g = false;
  for (int k = 1; k <= 4; ++k) {
    auto gear = engine::asClipPtr(puzzle.child(n("g", k)));
    engine::showFrame(gear, 1);
    setVisible(gear, true);
    setVisible(puzzle.child(n("y", k)), false);
    if (gear) gear->bindFrame(gear->totalFrames(), KEY, [this, k](platform::Clip&) { gearOut(k); });
    auto button = puzzle.child(n("n", k));
    if (auto c = engine::asClipPtr(button)) c->stop();
    engine::arms::armButton(*this, button, "click", KEY, [this, k, gear] {
      if (gearsOut_[k - 1] || !gear) return;
      enablefalse();
      gear->playFrom(2);
    });
  }
}

void Agamecontainer21::gearOut(int k) {
  auto puzzle = needClip("puzz82");
  if (!puzzle) return;
  auto gear = engine::asClipPtr(puzzle->child(n("g", k)));
  if (gear) gear->stop();
  setVisible(gear, false);
  setVisible(puzzle->child(n("y", k)), true);
  engine::disarmButton(puzzle->child(n("n", k)), "click", KEY);
  gearsOut_[k - 1] = true;
  enabletrue();
  if (std::ranges::all_of(gearsOut_, [](bool out) { return out; }) && timeline().currentLabel() == "zoom82")
    arms().skip.solvedByPlay(6, PASS_MS);
}

// ---------------------------------------------------------------- the carriage

void Agamecontainer21::bngngg(platform::Clip& puzzle) {
  // A reset restores the faces; the carriage keeps its place and its turn.
  const Carriage fresh = Carriage::start();
  carriage_.faces = fresh.faces;
  queued83_.clear();
  // Input stays on while the carriage moves: a reset (or a new set-up) in mid-move puts it at rest
  // where the move was taking it, its lift's exchange made or not as far as it had gone.
  auto scorp = puzzle.child("scorp");
  if (motion83_.busy() && scorp) {
    motion83_.stop();
    scorp->setX(rest83_.x);
    scorp->setY(rest83_.y);
    scorp->setRotation(rest83_.rotation);
  } else if (scorp) {
    rest83_ = {scorp->x(), scorp->y(), scorp->rotation()};
  }
  motion83_.stop();
  showCarriage();
  for (auto [name, m] : {std::pair{"l1", 'l'}, {"l2", 'r'}, {"rot", 't'}, {"scorp", 'x'}}) {
    auto control = puzzle.child(name);
    if (auto c = engine::asClipPtr(control)) c->stop();
    const char move = m;
    engine::arms::armButton(*this, control, "click", KEY, [this, move] { carriageMove(move); });
  }
}

void Agamecontainer21::showCarriage() {
  auto puzzle = needClip("puzz83");
  if (!puzzle) return;
  for (int k = 1; k <= 16; ++k)
    engine::showFrame(engine::asClipPtr(puzzle->findQuiet(k <= 14 ? n("q", k) : n("scorp.q", k))),
                      carriage_.faces[size_t(k - 1)]);
}

void Agamecontainer21::carriageMove(char m) {
  auto puzzle = needClip("puzz83");
  auto scorp = puzzle ? puzzle->child("scorp") : nullptr;
  if (!scorp || timeline().currentLabel() != "zoom83") return;
  // A press while the carriage moves is kept and played as it comes to rest: with input locked for
  // each move, a player pressing a planned run at a steady pace lost every press made mid-move.
  if (motion83_.busy()) {
    queued83_.push_back(m);
    return;
  }
  using platform::TweenProp;
  namespace ease = platform::ease;
  // The track's stops end it: a move towards a stop the carriage touches does nothing.
  const char* stop = m == 'l' ? "puzz83.hit1" : m == 'r' ? "puzz83.hit2" : nullptr;
  if (stop && engine::arms::touching(*this, stop, "puzz83.scorp")) return playQueued83();
  if (m != 'x') {
    // A step glides along the track, a turn rotates the carriage on its place.
    carriage_.move(m);
    const bool turn = m == 't';
    const double to =
        turn ? (carriage_.turned ? 180.0 : 0.0) : scorp->x() + (m == 'l' ? -1 : 1) * CARRIAGE_STEP_PX;
    (turn ? rest83_.rotation : rest83_.x) = to;
    motion83_.start({{scorp, {{turn ? TweenProp::Rotation : TweenProp::X, to}}}}, turn ? 0.8 : 0.7,
                    turn ? ease::sineOut : ease::backOut, [this] { playQueued83(); });
    return;
  }
  // The lift: to the slots, the exchange, and back to the track.
  const bool turned = carriage_.turned;
  rest83_.y = turned ? 168.0 : 179.0;
  motion83_.start(
      {{scorp, {{TweenProp::Y, turned ? 204.0 : 130.0}}}}, 0.7, ease::backOut, [this, scorp, turned] {
        // Each sensor trades the face of the slot it stands over with its holder's.
        carriage_.move('x');
        showCarriage();
        motion83_.start({{scorp, {{TweenProp::Y, turned ? 168.0 : 179.0}}}}, 0.7, ease::backInOut, [this] {
          if (carriage_.solved() && timeline().currentLabel() == "zoom83") {
            queued83_.clear();
            arms().skip.solvedByPlay(7, PASS_MS);
            return;
          }
          playQueued83();
        });
      });
}

void Agamecontainer21::playQueued83() {
  if (queued83_.empty()) return;
  const char m = queued83_.front();
  queued83_.erase(queued83_.begin());
  carriageMove(m);
}

}  // namespace levels::level21
