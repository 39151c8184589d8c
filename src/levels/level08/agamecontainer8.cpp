#include "levels/level08/agamecontainer8.h"

#include <cstdlib>

#include "engine/arms/arm_util.h"
#include "engine/puzzles/cell_clips.h"
#include "levels/level_names.h"
#include "platform/core/input.h"

namespace levels::level08 {

using engine::arms::asClipPtr;
using engine::arms::PuzzleClip;
using engine::arms::setVisible;
using engine::puzzles::CellClips;

namespace {

constexpr const char* KEY = "level08";

// The number a slot's frame label names ("v10" -> 10); a label without one counts 0.
int labelValue(const std::string& label) {
  size_t i = 0;
  while (i < label.size() && (label[i] < '0' || label[i] > '9')) ++i;
  return i < label.size() ? std::atoi(label.c_str() + i) : 0;
}

}  // namespace

Agamecontainer8::Agamecontainer8() {
  auto spec = levelSpec();
  buildClips(spec);
  buildSkippables(spec);
  buildLabels(spec);
  apply(std::move(spec));
}

Agamecontainer8::~Agamecontainer8() = default;

void Agamecontainer8::resets() {
  Agamecontainer::resets();
  go_.fill(0);
  clkcount_ = 0;
}

void Agamecontainer8::stopLevelTimers() {
  Agamecontainer::stopLevelTimers();
  // The trap's poll and the feeder are view-scoped; Home ends them with the view.
  trapPoll_ = 0;
  feederTimer_ = 0;
}

void Agamecontainer8::consume(const std::vector<int>& items) {
  for (int item : items) views().strip.visiblefalse(item);
}

void Agamecontainer8::buildClips(engine::LevelSpec& spec) {
  // What the reward takes out of the strip, while it is still to be taken.
  for (const SpotRow& s : spotRows())
    if (!s.consumed.empty() && !s.rewards.empty())
      spec.puzzle(levels::n("puz", s.n)).end = [this, s](Step&) {
        if (!sharedobj.flag(pickUpFlag(s.rewards.front()))) consume(s.consumed);
      };
  {
    PuzzleClip& p = spec.puzzle("puz50");
    p.end = [this, shown = p.end](Step& step) {
      shown(step);
      if (!sharedobj.flag("obj_taken50")) consume({30});
    };
  }
  spec.gate("puz60").end = [this](Step&) {
    if (!sharedobj.flag("obj_taken60")) consume({43});
  };
  // The spade comes back after its first use and goes after its second, either way round.
  for (const char* clip : {"puz8", "puz10"})
    spec.puzzle(clip).end = [this](Step&) {
      if (sharedobj.flag("i6_hit") && sharedobj.flag("i6_hit2"))
        views().strip.visiblefalse(6);
      else
        views().strip.visibletrue(6);
    };

  // zoom15's eight-wheel lock at "s2", once the brush has swept the ice off.
  engine::arms::CodeLock lock15;
  lock15.num = 8;
  lock15.vstr = "puzzlesolved15";
  lock15.ansarr = {9, 1, 6, 7, 5, 8, 4, 2};
  lock15.curLabel = "p2";
  lock15.Curname = "n";
  spec.puzzle("puz15").steps["s2"] = [this, lock15](Step& step) {
    step.clip.stop();
    enabletrue();
    if (!step.onView()) {
      if (sharedobj.flag("puzzlesolved15")) step.clip.goTo(step.clip.totalFrames());
      return;
    }
    step.hideOnView("mcHint_07");
    auto lockBtn = asClipPtr(timeline().findQuiet("lock1"));
    setVisible(lockBtn, true);
    if (lockBtn) lockBtn->goTo(sharedobj.flag("puzzlesolved15") ? 2 : 1);
    if (auto ghint = asClipPtr(step.clip.child("ghint"))) {
      ghint->stop();
      // The listener lives on the toggle itself: it holds it weakly.
      engine::arms::armButton(*this, ghint, "click", KEY, [g = std::weak_ptr<platform::Clip>(ghint)] {
        if (auto t = g.lock()) t->goTo(t->currentFrame() == 1 ? 2 : 1);
      });
    }
    if (sharedobj.flag("puzzlesolved15")) {
      step.clip.goTo(step.clip.totalFrames());
      return;
    }
    arms().locks.openLock(engine::arms::shared(step.clip), lock15);
  };
  spec.puzzle("puz59").start = [this](Step& step) { setup59(step); };
}

void Agamecontainer8::iner10Handler() {
  auto papers = needClip("color10");
  if (!papers) return;
  papers->stop();
  enabletrue();
  static const std::pair<const char*, const char*> pieces[] = {
      {"a1", "obj_taken37"}, {"a2", "obj_taken38"}, {"a3", "obj_taken43"}, {"a4", "obj_taken50"}};
  bool all = true;
  for (const auto& [piece, flag] : pieces) {
    setVisible(papers->child(piece), sharedobj.flag(flag));
    all = all && sharedobj.flag(flag);
  }
  if (all) sharedobj.set("inervar10");
}

void Agamecontainer8::buildSkippables(engine::LevelSpec& spec) {
  {
    auto& p = spec.skippable(2);
    p.onConfirm = [this] { challenges().stopCountdown(); };
    p.setup = [this](platform::Clip& c) { setup62(c); };
  }
  spec.skippable(4).setup = [this](platform::Clip& c) { setup64(c); };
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
  spec.handler("zoom42") = [this] { zoom42Handler(); };
  // The clues of locks 16 and 53 are made on arrival, after the hint has followed the flag as it
  // stood.
  spec.handler("zoom16") = [this] {
    if (views().holds("puzzlesolved13&puzzlesolved14&puzzlesolved19&puzzlesolved20"))
      sharedobj.set("num16_corrected");
  };
  spec.handler("zoom53") = [this] {
    if (views().holds("puzzlesolved55&puzzlesolved56&puzzlesolved74&puzzlesolved75&puzzlesolved90"))
      sharedobj.set("num53_corrected");
  };
  spec.handler("iner10") = [this] { iner10Handler(); };
}

// ---------------------------------------------------------------- dials

void Agamecontainer8::zoom42Handler() {
  auto clip = needClip("puz42");
  if (!clip) return;
  CellClips dials(*this, clip, "n", 5);
  std::vector<int> counts;
  for (int k = 1; k <= 5; ++k) {
    auto d = dials.cell(k);
    // A dial shows its frames but the last, which stands for its first again.
    counts.push_back(d ? std::max(1, d->totalFrames() - 1) : 1);
  }
  dials42_.emplace(engine::puzzles::Frames(5, 1), engine::puzzles::Frames(DIALS42.begin(), DIALS42.end()),
                   counts);
  dials.show(dials42_->frames());
  dials.arm("click", KEY, [this](int k) { press42(k); });
}

void Agamecontainer8::press42(int dial) {
  if (!dials42_ || !dials42_->press(dial)) return;
  CellClips(*this, needClip("puz42"), "n", 5).show(dials42_->frames());
  // The dials stay live; the clue is kept once they have shown it.
  if (dials42_->solved()) sharedobj.set("puzzlesolved42");
}

void Agamecontainer8::setup59(Step& step) {
  if (!step.onView()) return;
  enabletrue();
  dial59_ = Dial59{};
  auto dial = asClipPtr(step.clip.child("g1"));
  if (dial) {
    dial->goTo(1);
    dial->stop();
  }
  CellClips lamps(*this, engine::arms::shared(step.clip), "n", 8);
  lamps.show(engine::puzzles::Frames(8, 1));
  if (!sharedobj.flag("puzzlesolved76")) return;
  engine::arms::armButton(*this, dial, "click", KEY, [this] { turn59(); });
}

void Agamecontainer8::turn59() {
  auto clip = needClip("puz59");
  auto dial = clip ? asClipPtr(clip->child("g1")) : nullptr;
  if (!dial) return;
  dial->goTo(dial->currentFrame() < dial->totalFrames() ? dial->currentFrame() + 1 : 1);
  // The confirm button answers once the dial has been turned.
  enabletrue();
  engine::arms::armButton(*this, clip->child("btn1"), "click", KEY, [this] { confirm59(); });
}

void Agamecontainer8::confirm59() {
  auto clip = needClip("puz59");
  auto dial = clip ? asClipPtr(clip->child("g1")) : nullptr;
  if (!dial || dial59_.solved) return;
  dial59_.confirm(dial->currentFrame());
  CellClips lamps(*this, clip, "n", 8);
  engine::puzzles::Frames lit;
  for (int k = 1; k <= 8; ++k) lit.push_back(dial59_.lit[size_t(k)] ? 2 : 1);
  lamps.show(lit);
  if (!dial59_.solved) return;
  sharedobj.set("puzzlesolved59");
  views().laterWhileShown(200, [this] {
    if (auto c = needClip("puz59")) c->playFrom(2);
  });
}

// ---------------------------------------------------------------- the falling-stone trap

void Agamecontainer8::main5Handler() {
  arms().traps.enter("gtrapcount1");
  LanguageFun();
  trapPoll_ = views().whileShown(100, [this] { diefun(); });
  go_.fill(0);
  clkcount_ = 0;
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
  engine::arms::armButton(*this, need("snow_trap.movebtn"), "click", KEY, [this] { mvherofun(); });
  for (int k = 4; k <= 6; ++k) cycleStone(k);
}

void Agamecontainer8::cycleStone(int k) {
  // Each stone waits its pause on frame 1, falls once and starts over, while main5 is shown.
  auto fall = needClip("snow_trap." + levels::n("stone", k) + ".mc2");
  if (!fall) return;
  const int pause = STONE_PAUSE_MS[size_t(k - 4)];
  fall->bindFrame(1, KEY, [this, pause](platform::Clip& c) {
    c.stop();
    views().laterWhileShown(pause, [c = engine::arms::shared(c)] { c->playFrom(2); });
  });
  fall->bindFrame(fall->totalFrames(), KEY, [](platform::Clip& c) { c.playFrom(1); });
}

void Agamecontainer8::mvherofun() {
  auto hero = needClip("snow_trap.hero");
  if (!hero) return;
  ++clkcount_;
  enablefalse();
  // The behaviour of the standing point the hero is on runs on the next frame.
  for (int s = 1; s <= 4; ++s)
    hero->bindFrame(levels::n("s", s), KEY, [this, s](platform::Clip&) { herofun(s); });
}

void Agamecontainer8::herofun(int point) {
  auto hero = needClip("snow_trap.hero");
  if (!hero) return;
  hero->stop();
  enabletrue();
  if (point == 4) {
    if (go_[1] && go_[2] && go_[3]) {
      hero->goTo("s4");
      hero->stop();
      if (trapPoll_) runtime().clear(trapPoll_);
      trapPoll_ = 0;
    }
    engine::arms::armButton(*this, need("snow_trap.stop_trap"), "click", KEY, [this] { stopit(); });
    return;
  }
  if (go_[size_t(point)]) {
    hero->goTo(levels::n("s", point + 1));
    hero->stop();
    return;
  }
  if (clkcount_ == point) {
    enablefalse();
    hero->playFrom(levels::n("p", point));
    go_[size_t(point)] = 1;
    diefun();
  }
}

void Agamecontainer8::diefun() {
  if (timeline().currentLabel() != "main5") return;
  auto hero = asClipPtr(timeline().findQuiet("snow_trap.hero"));
  auto body = hero ? hero->child("hit") : nullptr;
  if (!hero || !body) return;
  const int f = hero->currentFrame();
  for (const TrapWindow& w : TRAP_WINDOWS) {
    if (f < w.first || f > w.last) continue;
    for (const char* stone : {w.hazard, w.stone}) {
      auto s = timeline().findQuiet(std::string("snow_trap.") + stone);
      if (s && platform::hitTestShapes(*body, *s)) {
        hit();
        return;
      }
    }
  }
}

void Agamecontainer8::hit() {
  go_.fill(0);
  clkcount_ = 0;
  if (auto hero = needClip("snow_trap.hero")) {
    hero->goTo("s1");
    hero->stop();
  }
  enabletrue();
  arms().traps.fail("gtrapcount1");
}

void Agamecontainer8::stopit() {
  if (auto c = needClip("snow_trap.stop_trap")) c->goTo(2);
  if (auto c = needClip("snow_trap.doorbg5")) c->goTo(2);
  sharedobj.set("puzzlesolved70");
  views().laterWhileShown(200, [this] { timeline().goTo("main6"); });
}

// ---------------------------------------------------------------- skippable puzzles

void Agamecontainer8::setup62(platform::Clip& clip) {
  if (feederTimer_) runtime().clear(feederTimer_);
  won62_ = false;
  feeder_.restart();
  showFeeder();
  CellClips buttons(*this, engine::arms::shared(clip), "btn", 6);
  buttons.arm("press", KEY, [this](int c) { ballmove(c); });
  // The feeder belongs to the close-up: leaving it ends the timer.
  feederTimer_ = views().whileShown(FEEDER_MS, [this] { helloFun(); });
}

void Agamecontainer8::showFeeder() {
  auto clip = asClipPtr(timeline().findQuiet("puz62"));
  if (!clip) return;
  CellClips(*this, clip, "q", 7).show(engine::puzzles::Frames(feeder_.feed.begin(), feeder_.feed.end()));
  for (int c = 1; c <= 6; ++c)
    for (int k = 1; k <= 3; ++k)
      if (auto cell = asClipPtr(clip->child(levels::n("q", Feeder62::cellOf(c, k))))) {
        cell->goTo(feeder_.columns[size_t(c - 1)][size_t(k - 1)]);
        cell->stop();
      }
}

void Agamecontainer8::helloFun() {
  if (timeline().currentLabel() != "zoom62" || won62_) return;
  feeder_.turn();
  showFeeder();
}

void Agamecontainer8::ballmove(int column) {
  if (won62_) return;
  feeder_.drop(column);
  showFeeder();
  if (!feeder_.solved()) return;
  won62_ = true;
  CellClips(*this, needClip("puz62"), "btn", 6).disarm("press", KEY);
  if (feederTimer_) runtime().clear(feederTimer_);
  feederTimer_ = 0;
  sharedobj.set("puzzlesolved62");
  challenges().timedSolved();
}

void Agamecontainer8::setup64(platform::Clip& clip) {
  won64_ = false;
  if (tubesTurning_.busy()) {
    tubesTurning_.stop();
    enabletrue();
  }
  tubes_.restart();
  CellClips tubeClips(*this, engine::arms::shared(clip), "q", 4);
  for (int t = 1; t <= 4; ++t)
    if (auto tube = tubeClips.cell(t)) {
      tube->goTo(1);
      tube->stop();
      tubeHome_[size_t(t - 1)] = {tube->x(), tube->y()};
      if (auto b = asClipPtr(tube->child(levels::n("btn", t)))) b->goTo(1);
    }
  showTubes();
  if (!sharedobj.flag("inervar9")) return;
  engine::arms::armButton(*this, clip.child("n1"), "click", KEY, [this] { turn64(); });
  for (int t = 1; t <= 2; ++t)
    if (auto tube = tubeClips.cell(t))
      engine::arms::armButton(*this, tube->child(levels::n("btn", t)), "click", KEY,
                              [this, t] { pour64(t); });
}

void Agamecontainer8::showTubes() {
  auto clip = asClipPtr(timeline().findQuiet("puz64"));
  if (!clip) return;
  for (int t = 1; t <= 4; ++t) {
    auto tube = asClipPtr(clip->child(levels::n("q", t)));
    if (!tube) continue;
    for (int s = 1; s <= 4; ++s)
      if (auto slot = asClipPtr(tube->child(levels::n("a", 4 * (t - 1) + s)))) {
        slot->goTo(tubes_.tubes[size_t(t - 1)][size_t(s - 1)]);
        slot->stop();
      }
  }
}

void Agamecontainer8::pour64(int tube) {
  if (won64_ || tubesTurning_.busy()) return;
  auto clip = needClip("puz64");
  if (!clip) return;
  auto tubeClip = asClipPtr(clip->child(levels::n("q", tube)));
  if (auto b = tubeClip ? asClipPtr(tubeClip->child(levels::n("btn", tube))) : nullptr) b->goTo(2);
  views().laterWhileShown(300, [this] {
    auto c = asClipPtr(timeline().findQuiet("puz64"));
    for (int t = 1; c && t <= 4; ++t)
      if (auto q = asClipPtr(c->child(levels::n("q", t)))) {
        q->goTo(1);
        if (auto b = asClipPtr(q->child(levels::n("btn", t)))) b->goTo(1);
      }
  });
  tubes_.pour(tube);
  showTubes();
  check64();
}

void Agamecontainer8::turn64() {
  if (won64_ || tubesTurning_.busy()) return;
  auto clip = needClip("puz64");
  if (!clip) return;
  // Each tube glides to the next one's place and the knob turns with them; then the tubes are put
  // back home showing the turned contents.
  std::vector<engine::puzzles::Motion::Part> parts;
  for (int t = 1; t <= 4; ++t) {
    const platform::Point to = tubeHome_[size_t(t % 4)];
    parts.push_back(
        {clip->child(levels::n("q", t)), {{platform::TweenProp::X, to.x}, {platform::TweenProp::Y, to.y}}});
  }
  if (auto knob = clip->child("n1"))
    parts.push_back({knob, {{platform::TweenProp::Rotation, knob->rotation() + 30}}});
  enablefalse();
  tubesTurning_.start(std::move(parts), 0.5, platform::ease::quadOut, [this] {
    enabletrue();
    auto c = asClipPtr(timeline().findQuiet("puz64"));
    for (int k = 1; c && k <= 4; ++k)
      if (auto q = c->child(levels::n("q", k)))
        q->setPosition(tubeHome_[size_t(k - 1)].x, tubeHome_[size_t(k - 1)].y);
    tubes_.turn();
    showTubes();
    views().laterWhileShown(150, [this] { check64(); });
  });
}

void Agamecontainer8::check64() {
  if (won64_) return;
  challenges().countMove();
  // The sums come from the numbers the slots' frame labels name.
  auto clip = needClip("puz64");
  if (!clip) return;
  std::array<int, 4> sums{};
  for (int t = 1; t <= 4; ++t) {
    auto tube = asClipPtr(clip->child(levels::n("q", t)));
    for (int s = 1; tube && s <= 4; ++s)
      if (auto slot = asClipPtr(tube->child(levels::n("a", 4 * (t - 1) + s))))
        sums[size_t(t - 1)] += labelValue(slot->currentLabel());
  }
  if (sums != std::array<int, 4>{15, 30, 15, 10}) return;
  won64_ = true;
  engine::arms::disarmButton(clip->child("n1"), "click", KEY);
  for (int t = 1; t <= 2; ++t)
    if (auto tube = asClipPtr(clip->child(levels::n("q", t))))
      engine::arms::disarmButton(tube->child(levels::n("btn", t)), "click", KEY);
  sharedobj.set("puzzlesolved64");
  challenges().moveSolved();
}

}  // namespace levels::level08
