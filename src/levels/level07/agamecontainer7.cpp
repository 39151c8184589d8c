#include "levels/level07/agamecontainer7.h"

#include "engine/arms/arm_util.h"
#include "levels/level_names.h"

namespace levels::level07 {

using engine::arms::shared;

namespace {
constexpr const char* KEY = "level07";
}  // namespace

Agamecontainer7::Agamecontainer7() {
  auto spec = levelSpec();
  for (auto& t : spec.sockets) {
    if (t.view != "zoom13") continue;
    // The three insects in: puzzle 62 follows, and the insects' clip plays on only once it is solved.
    t.effect = [this] { goOnLater(200, "zoom13", "zoom62"); };
  }
  // The eight wheels start from frame 1 on every showing and turn only once the clue is read.
  for (const LockRow& l : lockRows())
    if (l.n == 46)
      spec.puzzle("puz46").start = [this, lock = l.lock](Step& step) {
        for (int w = 1; w <= lock.num; ++w)
          if (auto wheel = engine::arms::asClipPtr(step.clip.child(levels::n("q", w)))) {
            wheel->goTo(1);
            wheel->stop();
          }
        if (sharedobj.flag(lock.cluestr)) arms().locks.openLock(shared(step.clip), lock);
      };
  spec.handler("main3") = [this] { main3Handler(); };
  // Puzzle 62 is entered from the insects' drop with input still locked.
  spec.handler("zoom62") = [this] { enabletrue(); };
  spec.handler("iner1") = [this] { sharedobj.set("puzzlesolved7"); };
  spec.trap(TRAP_FAILURES_KEY).onSkip = [this] { goOnLater(300, "main3", "main4"); };
  apply(std::move(spec));
}

Agamecontainer7::~Agamecontainer7() = default;

// ---------------------------------------------------------------- the stepping stones

void Agamecontainer7::main3Handler() {
  ++trapVisit_;
  arms().traps.enter(TRAP_FAILURES_KEY);
  for (int k = 1; k <= 9; ++k)
    if (auto s = needClip(trapPath(levels::n("path.stone", k)))) {
      s->goTo(1);
      s->stop();
    }
  hideStones();
  engine::arms::armButton(*this, need(trapPath("strt")), "press", KEY, [this] { bgnmov1(); });
}

void Agamecontainer7::hideStones() {
  for (int k = 1; k <= 10; ++k)
    if (auto s = needClip(trapPath(levels::n("stone", k)))) {
      s->goTo(1);
      s->stop();
      s->setVisible(false);
      engine::arms::disarmButton(s, "press", KEY);
    }
}

// Start: the figure walks the first eight stones of the path, input off, then the attempt begins.
void Agamecontainer7::bgnmov1() {
  enablefalse();
  engine::arms::setVisible(need(trapPath("man1")), true);
  hideStones();
  right_ = 0;
  onStone_ = 0;
  engine::arms::setVisible(need(trapPath("path")), true);
  const auto& order = demonstration();
  const int visit = trapVisit_;
  for (size_t i = 0; i < order.size(); ++i) {
    auto stone = needClip(trapPath(levels::n("path.stone", order[i])));
    if (!stone) continue;
    stone->goTo(1);
    stone->stop();
    const int next = i + 1 < order.size() ? order[i + 1] : 0;
    stone->bindFrame(stone->totalFrames(), KEY, [this, next, visit](platform::Clip& c) {
      c.goTo(1);
      c.stop();
      if (visit != trapVisit_) return;
      if (!next) {
        man_function();
        return;
      }
      if (auto n = timeline().findQuiet(trapPath(levels::n("path.stone", next))))
        if (auto* clip = n->asClip()) clip->playFrom(2);
    });
  }
  if (auto first = needClip(trapPath(levels::n("path.stone", order.front())))) first->playFrom(2);
}

void Agamecontainer7::man_function() {
  enabletrue();
  right_ = 0;
  onStone_ = 0;
  for (int k = 1; k <= 10; ++k)
    if (auto s = needClip(trapPath(levels::n("stone", k)))) {
      s->goTo(1);
      s->stop();
      s->setVisible(true);
      engine::arms::armButton(*this, s, "press", KEY, [this, k] { man_fun(k); });
    }
  engine::arms::setVisible(need(trapPath("path")), false);
  engine::arms::setVisible(need(trapPath("txt")), false);
  if (auto man = needClip(trapPath("man1"))) {
    man->stop();
    man->setVisible(true);
  }
}

// A press is right when it is the next stone of the path, compared by its whole name.
void Agamecontainer7::man_fun(int stone) {
  engine::arms::setVisible(need(trapPath("man1")), false);
  if (stone == nextStone(right_)) {
    if (auto s = needClip(trapPath(levels::n("stone", stone)))) s->goTo(2);
    if (onStone_)
      if (auto before = needClip(trapPath(levels::n("stone", onStone_)))) before->goTo(1);
    onStone_ = stone;
    if (++right_ < int(frogPath().size())) return;
    for (int k = 1; k <= 10; ++k)
      engine::arms::disarmButton(need(trapPath(levels::n("stone", k))), "press", KEY);
    goOnLater(200, "main3", "main4");
    return;
  }
  hideStones();
  right_ = 0;
  onStone_ = 0;
  engine::arms::setVisible(need(trapPath("man1")), true);
  engine::arms::setVisible(need(trapPath("path")), true);
  arms().traps.fail(TRAP_FAILURES_KEY);
}

}  // namespace levels::level07
