#include "levels/level17/agamecontainer17.h"

namespace levels::level17 {

namespace {

constexpr const char* KEY = "level17";
constexpr const char* FAILURES = "gtrapcount1";
constexpr int TRAP_CROSSED_MS = 600;
constexpr int TRAP_SKIP_MS = 200;
constexpr double SLIDE_STEP_61 = 5;
constexpr double DISC_STEP_62 = 72;
constexpr double DISC_TURN_S_62 = 0.8;
constexpr double CHECK_S_62 = 1;
constexpr double CHECK_SCALE_62 = 0.8;
constexpr int GOAL_A_MS_62 = 200;
constexpr int LAMPS_MS_65 = 200;
constexpr int CLOSE_UPS = 95;

// zoom61's goal blocks and their marks, tested by overlap at the end of each slide.
constexpr std::pair<const char*, const char*> MARKS_61[] = {{"n4", "a1"}, {"n11", "a2"}, {"n10", "a3"}};

// A path inside the clip of puzzle `puzzle`.
std::string in(int puzzle, const std::string& path) {
  return n("puz", puzzle, ".") + path;
}
// Part `prefix``k` of that clip ("puz61.n4").
std::string part(int puzzle, const std::string& prefix, int k) {
  return in(puzzle, n(prefix, k));
}
// Parts <prefix>1..<prefix><count> of puzzle <puzzle>'s clip: disarmed, shown at a frame.
void disarmParts(engine::Agamecontainer& c, int puzzle, const std::string& prefix, int count) {
  for (int k = 1; k <= count; ++k) engine::arms::disarmButton(c.need(part(puzzle, prefix, k)), "press", KEY);
}

void showFrames(engine::Agamecontainer& c, int puzzle, const std::string& prefix, int count, int frame) {
  for (int k = 1; k <= count; ++k) engine::showFrame(c.needClip(part(puzzle, prefix, k)), frame);
}

// Puzzle <puzzle>'s clip on to its frame 2 after `ms`, while its close-up stands.
void finishLater(engine::Agamecontainer& c, int puzzle, int ms) {
  c.later(ms, "", [&c, puzzle](platform::DisplayObject&) {
    if (c.timeline().currentLabel() != zoom(puzzle)) return;
    if (auto clip = c.needClip(puz(puzzle))) clip->goTo(2);
  });
}

void toMain9Later(engine::Agamecontainer& c, int ms) {
  // Input is on when the move lands.
  c.later(ms, "", [&c](platform::DisplayObject&) {
    c.enabletrue();
    c.timeline().goTo("main9");
  });
}

}  // namespace

Agamecontainer17::Agamecontainer17()
    : blocks61_(*this, KEY, BLOCKS_61, [this](int k) { return need(part(61, "n", k)); }),
      // The slide steps on every frame while zoom61 stands; the first frame after it is left
      // cancels the slide, so the input it holds comes back (a view-scoped step would end without a
      // word).
      slide61_(
          [this](std::function<void()> fn) {
            return runtime().onEnterFrame(owner(), [this, fn = std::move(fn)] {
              if (timeline().currentLabel() == zoom(61)) {
                fn();
              } else {
                slide61_.cancel();
              }
            });
          },
          [this](uint64_t id) { runtime().removeEnterFrame(id); }),
      pieces65_(*this, KEY, PIECES_65, [this](int k) { return need(part(65, "n", k)); }) {
  auto spec = levelSpec();
  spec.handler("main8") = [this] {
    arms().traps.enter(FAILURES);
    if (auto trap = needClip(TRAP)) trap->stop();
    enabletrue();
    arms().jumps.start("main8");
    LanguageFun();
  };
  // The far bank reached: the crossing saved, the move to main9 on its way.
  spec.jumps[0].onLast = [this] {
    sharedobj.set("clue_seen6");
    toMain9Later(*this, TRAP_CROSSED_MS);
  };
  // The skip moves on whatever the player does meanwhile.
  spec.trap(FAILURES).onSkip = [this] { toMain9Later(*this, TRAP_SKIP_MS); };
  // The lent magnifier comes back to its slot until zoom69's lock is open, then it is used up.
  spec.puzzle("puz54").end = [this](Step& step) {
    views().strip.showIf(43, !sharedobj.flag("puzzlesolved69"));
    step.clip.goTo(1);
    step.clip.stop();
  };
  // Both last items taken: the ending.
  spec.strip.onLanded = [this](int, const std::string&) {
    if (!sharedobj.flag("obj_taken70") || !sharedobj.flag("obj_taken70a")) return;
    removel();
    timeline().goTo("main11");
  };
  // The urn's close-up, where the lever slide leads once solved, bears the slide's lamps from then
  // on: solved before the conches were all in, the slide opened nothing to be seen. (Shown by the
  // level's code: the close-up's rows are what its rendered picture was made from.)
  spec.afterArrival("zoom70", [this] {
    // Under them, what lit them and what they open: the lamps alone read as the urn's own.
    for (const char* part : {"puz70.lamps65", "lamps65_words"})
      if (auto shown = timeline().findQuiet(part)) shown->setVisible(sharedobj.flag(solved(65)));
  });
  spec.skippable(1).setup = [this](platform::Clip& puzzle) { setUp61(puzzle); };
  spec.skippable(2).setup = [this](platform::Clip&) { setUp62(); };
  spec.skippable(5).setup = [this](platform::Clip& puzzle) { setUp65(puzzle); };
  apply(std::move(spec));
  // The plain views' objects hold nothing and take nothing: a tap on one says so. Only the views
  // whose art draws the place `plain<N>` have one; elsewhere the row finds nothing to show.
  for (int z = 1; z <= CLOSE_UPS; ++z)
    views().waitAlways(zoom(z), n("plain", z));
  // The log by main3's way on takes the taps on it, which went through the doorway.
  views().waitAlways("main3", "log3");
  // Lock 45's code parts stand over its chest until it opens.
  views().takesRowUntilFlag("zoom45", "code45", solved(45));
  // The lever slide's frame, solved, still leads on (to the urn it unlocked): it bears its seal.
  views().doneSeals.push_back({sceneOf(zoom(65)), zoom(65) + "_done", solved(65)});
  // A shut door answers a tap with its sign that it opens later, where it answered with nothing.
  for (int s : DOOR_SCENES) views().waitUntilFlag(n("main", s), n("doorbg", s), n("bgvar", s));
}

// ---------------------------------------------------------------- zoom61's sliding blocks

void Agamecontainer17::setUp61(platform::Clip& puzzle) {
  // A slide still under way is cancelled, which gives input back.
  slide61_.cancel();
  // Each arrival's clip is drawn in the start layout: its blocks' places now are their homes, and
  // a reset on the same clip puts them back there.
  blocks61_.arrive(engine::shared(puzzle));
  picked61_ = 0;
  disarmParts(*this, 61, "s", 4);
  blocks61_.layOut([this](int k) { pick61(k); });
}

void Agamecontainer17::pick61(int block) {
  if (slide61_.running()) return;
  picked61_ = block;
  // The direction buttons answer only once a block is picked in this visit.
  for (int d = 1; d <= 4; ++d)
    engine::arms::armButton(*this, need(part(61, "s", d)), "press", KEY, [this, d] { push61(d); });
  auto glow = engine::puzzles::glowOf(0x00FF00, 1, 8, 2);
  glow.inner = true;
  blocks61_.light(block, glow);
}

void Agamecontainer17::push61(int direction) {
  if (!picked61_ || slide61_.running()) return;
  auto mover = need(part(61, "n", picked61_));
  if (!mover) return;
  // The slide leaves out the picked block itself, and any part the art lacks.
  std::vector<platform::DisplayPtr> obstacles;
  for (int k = 1; k <= BLOCKS_61; ++k) obstacles.push_back(need(part(61, "n", k)));
  for (int h = 1; h <= 4; ++h) obstacles.push_back(need(part(61, "h", h)));
  static const double dx[4] = {0, SLIDE_STEP_61, 0, -SLIDE_STEP_61};
  static const double dy[4] = {-SLIDE_STEP_61, 0, SLIDE_STEP_61, 0};
  enablefalse();
  // A slide cut short by leaving the view ends nothing more: the next arrival lays the board out
  // again, and input comes back either way.
  const bool started =
      slide61_.slide(mover, dx[direction - 1], dy[direction - 1], obstacles, [this](bool arrived, int) {
        if (arrived)
          slid61();
        else
          enabletrue();
      });
  if (!started) enabletrue();
}

void Agamecontainer17::slid61() {
  picked61_ = 0;
  blocks61_.light(0);
  disarmParts(*this, 61, "s", 4);
  enabletrue();
  for (const auto& [block, mark] : MARKS_61)
    if (!engine::arms::touching(*this, in(61, block), in(61, mark))) return;
  blocks61_.disarm();
  // The flag first, so that a reward paid off the close-up never loses the solve.
  save().set(solved(61));
  challenges().timedSolved();
}

// ---------------------------------------------------------------- zoom62's discs

void Agamecontainer17::setUp62() {
  // Angles back to 0 at once: a turn still under way would carry on from there.
  checks62_ = 0;
  for (int k = 1; k <= 3; ++k)
    if (auto d = need(part(62, "n", k))) {
      runtime().tweens().cancelAllOf(d.get());
      d->setRotation(0);
      d->setScale(1);
      d->glows().clear();
      engine::arms::armButton(*this, d, "click", KEY, [this, k] { turn62(k); });
    }
  shrink62_.stop();
  showFrames(*this, 62, "rin", 5, 1);
  showFrames(*this, 62, "n1.r", 5, 1);
  // `rst` answers only once a turn has ended.
  engine::arms::disarmButton(need(in(62, "rst")), "click", KEY);
  engine::arms::armButton(*this, need(in(62, "instal")), "click", KEY, [this] { shrink62(); });
}

void Agamecontainer17::turn62(int disc) {
  const auto& [forward, back] = discTurns62()[size_t(disc - 1)];
  auto f = need(part(62, "n", forward));
  auto b = need(part(62, "n", back));
  if (!f || !b) return;
  enablefalse();
  // The glow's alpha (2 as drawn) is the display's full opacity at most.
  auto glow = engine::puzzles::glowOf(0xFFFFFF, 1, 5, 2);
  glow.inner = true;
  engine::puzzles::lightOne(
      3, [this](int k) { return need(part(62, "n", k)); }, disc, glow);
  const double toF = int(f->rotation() + DISC_STEP_62), toB = int(b->rotation() - DISC_STEP_62);
  turn62_.start({{f, {{platform::TweenProp::Rotation, toF}}}, {b, {{platform::TweenProp::Rotation, toB}}}},
                DISC_TURN_S_62, platform::ease::backOut, [this] {
                  enabletrue();
                  if (timeline().currentLabel() != zoom(62)) return;
                  engine::arms::armButton(*this, need(in(62, "rst")), "click", KEY, [this] { setUp62(); });
                });
}

void Agamecontainer17::shrink62() {
  auto n1 = need(in(62, "n1"));
  if (!n1) return;
  // A second tap takes the shrink over: only the shrink that ends is checked.
  const platform::TweenTargets small = {{platform::TweenProp::ScaleX, CHECK_SCALE_62},
                                        {platform::TweenProp::ScaleY, CHECK_SCALE_62}};
  shrink62_.start({{n1, small}}, CHECK_S_62, platform::ease::backOut, [this, n1] {
    grow62_.start({{n1, {{platform::TweenProp::ScaleX, 1}, {platform::TweenProp::ScaleY, 1}}}}, CHECK_S_62,
                  platform::ease::elasticInOut, nullptr);
    check62();
  });
}

void Agamecontainer17::check62() {
  enabletrue();
  // A check whose view is gone finds nothing.
  if (timeline().currentLabel() != zoom(62)) return;
  ++checks62_;
  challenges().countMove();
  // Each mark k against marker k + 1 of n1 (marker 1 for the fifth), by their transformed boxes.
  auto lined = [this](const std::function<std::string(int)>& mark) {
    for (int k = 1; k <= 5; ++k)
      if (!engine::arms::touching(*this, in(62, mark(k)), part(62, "n1.r", k % 5 + 1))) return false;
    return true;
  };
  if (lined([](int k) { return n("rin", k) + n(".hit", k); })) {
    // Goal A: the ring's marks. The markers light, and the puzzle is solved without a reward.
    showFrames(*this, 62, "n1.r", 5, 2);
    save().set(solved(62));
    finishLater(*this, 62, GOAL_A_MS_62);
    return;
  }
  if (!lined([](int k) { return n("n2.h", k); })) return;
  // Goal B: the inner disc's markers, the one the move challenge pays for.
  save().set(solved(62));
  challenges().moveSolved();
}

// ---------------------------------------------------------------- zoom65's lever slide

void Agamecontainer17::setUp65(platform::Clip& puzzle) {
  stopStep65();
  // A new arrival's pieces stand where they are drawn: their homes; a reset puts them back there.
  // The zone buttons keep what the last step armed, and the zone found last stays.
  if (pieces65_.arrive(engine::shared(puzzle))) {
    zone65_ = 0;
    disarmParts(*this, 65, "a", ZONES_65);
  }
  picked65_ = 0;
  showFrames(*this, 65, "o", ZONES_65, 1);
  showFrames(*this, 65, "a", ZONES_65, 1);
  pieces65_.layOut([this](int k) { pick65(k); });
}

void Agamecontainer17::pick65(int piece) {
  picked65_ = piece;
  for (int l = 1; l <= 2; ++l) {
    auto lever = need(part(65, "l", l));
    if (!lever) continue;
    lever->glows().clear();
    engine::arms::armButton(*this, lever, "press", KEY, [this, l] {
      if (!picked65_) return;
      lever65_ = l;
      stepped65_ = false;
      if (!step65_) step65_ = views().eachFrameWhileShown([this] { step65(); });
    });
    // Only a release on a lever ends the slide: one elsewhere lets the piece run on to its stop. A
    // lever let go before the next frame still slides its piece one step: a tap answers.
    engine::arms::armButton(*this, lever, "release", KEY, [this] {
      if (step65_ && !stepped65_) step65();
      stopStep65();
    });
  }
  pieces65_.light(piece, engine::puzzles::glowOf(0xFF0000, 1, 6, 2));
}

void Agamecontainer17::step65() {
  // The piece picked now slides, also one picked while another ran on.
  stepped65_ = true;
  auto p = need(part(65, "n", picked65_));
  if (!p) return;
  const double dx = lever65_ == 1 ? -5 : 5;
  p->setPosition(p->x() + dx, p->y());
  bool stopped = false;
  for (int k = 1; k <= PIECES_65 && !stopped; ++k) {
    const std::string piece = part(65, "n", k);
    stopped = engine::arms::touching(*this, piece + ".mcright", in(65, "h1")) ||
              engine::arms::touching(*this, piece + ".mcleft", in(65, "h2"));
  }
  if (stopped) {
    p->setPosition(p->x() - dx, p->y());
    stopStep65();
  }
  align65();
}

void Agamecontainer17::stopStep65() {
  if (step65_) views().endEachFrame(step65_);
  step65_ = 0;
}

void Agamecontainer17::align65() {
  for (int zone : ZONE_ORDER_65) {
    bool all = true;
    for (int k = 1; k <= PIECES_65 && all; ++k)
      all = engine::arms::touching(*this, part(65, "n", k) + ".g1", part(65, "hit", zone));
    auto button = needClip(part(65, "a", zone));
    if (!all) {
      engine::arms::disarmButton(button, "press", KEY);
      continue;
    }
    zone65_ = zone;
    engine::showFrame(button, 1);
    engine::arms::armButton(*this, button, "press", KEY, [this, zone] { push65(zone); });
  }
}

void Agamecontainer17::push65(int button) {
  engine::showFrame(needClip(part(65, "a", button)), 2);
  // The lamp of the zone found last lights (a button armed before a reset lights its own).
  if (zone65_) engine::showFrame(needClip(part(65, "o", zone65_)), 2);
  for (int k = 1; k <= ZONES_65; ++k) {
    auto b = needClip(part(65, "a", k));
    // The button's own listener holds it weakly: a strong hold would keep it alive for ever.
    engine::arms::armButton(*this, b, "release", KEY,
                            [weak = std::weak_ptr<platform::Clip>(b)] { engine::showFrame(weak.lock(), 1); });
  }
  for (int k = 1; k <= ZONES_65; ++k) {
    auto lamp = needClip(part(65, "o", k));
    if (!lamp || lamp->currentFrame() != 2) return;
  }
  stopStep65();
  disarmParts(*this, 65, "a", ZONES_65);
  pieces65_.disarm();
  pieces65_.light(0);
  save().set(solved(65));
  finishLater(*this, 65, LAMPS_MS_65);
}

}  // namespace levels::level17
