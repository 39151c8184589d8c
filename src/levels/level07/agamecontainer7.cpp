#include "levels/level07/agamecontainer7.h"

#include "levels/level_kit.h"

namespace levels::level07 {

namespace {
constexpr const char* KEY = "level07";
}  // namespace

Agamecontainer7::Agamecontainer7() : stones_(*this, arms().traps, stonePath()) {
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
  // The rooms' objects drawn like those that open answer a tap: met with nothing, each was tapped
  // again and again, an item dragged onto it.
  for (const RoomPlace& d : decorations()) views().waitAlways(d.view, d.place);
  for (const RoomPlace& b : idleBoards()) views().waitUntilFlag(b.view, b.place, b.until);
  spec.handler("main3") = [this] { main3Handler(); };
  // Puzzle 62 is entered from the insects' drop with input still locked.
  spec.handler("zoom62") = [this] { enabletrue(); };
  spec.handler("iner1") = [this] { sharedobj.set("puzzlesolved7"); };
  spec.trap(TRAP_FAILURES_KEY).onSkip = [this] { goOnLater(300, "main3", "main4"); };
  apply(std::move(spec));
}

Agamecontainer7::~Agamecontainer7() = default;

// ---------------------------------------------------------------- the stepping stones

// The figure walks the first eight stones of the path, input off; then the stones show, and the
// whole path pressed leads on to main4.
engine::arms::ShownPath Agamecontainer7::stonePath() {
  engine::arms::ShownPath p{
      .failures = TRAP_FAILURES_KEY, .figure = trapPath("man1"), .stonesAfterShow = true};
  for (int k = 1; k <= 10; ++k) p.stones.push_back(trapPath(levels::n("stone", k)));
  for (int k = 1; k <= 9; ++k) p.shows.push_back(trapPath(levels::n("path.stone", k)));
  p.onShown = [this] {
    engine::arms::setVisible(need(trapPath("path")), false);
    engine::arms::setVisible(need(trapPath("txt")), false);
    if (auto man = needClip(trapPath("man1"))) {
      man->stop();
      man->setVisible(true);
    }
  };
  p.onWrong = [this] { engine::arms::setVisible(need(trapPath("path")), true); };
  p.onDone = [this] { goOnLater(200, "main3", "main4"); };
  return p;
}

void Agamecontainer7::main3Handler() {
  arms().traps.enter(TRAP_FAILURES_KEY);
  stones_.enter();
  engine::arms::armButton(*this, need(trapPath("strt")), "press", KEY, [this] {
    engine::arms::setVisible(need(trapPath("man1")), true);
    engine::arms::setVisible(need(trapPath("path")), true);
    std::vector<int> order;
    for (int stone : demonstration()) order.push_back(stone - 1);
    stones_.show(order, frogPath());
  });
}

}  // namespace levels::level07
