// Timeline rules: moves, spans, construction order, the pending queue, ticks and code-added children.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "platform/core/draw_walk.h"

namespace coretest {
namespace {

// Builds small packages in memory, moves clips through their frames and checks which children are
// built, kept or destroyed and in what order scripts run. In the fixture, ChildClass clips and the
// root append to one shared trace, so a single list shows the order across parent and children.
// Moves are mostly wrapped in a dispatch, which runs queued frame scripts before it returns, so
// the trace is complete when it is checked. The last tests use their own Runtime for transforms,
// symbol building, drawing and the style library.
class TimelineTest : public ::testing::Test {
 protected:
  // Order matters: the class behaviour is registered before the root is built, so that children
  // get their trace script when they are created. The root's own scripts are bound afterwards, and
  // the trace is emptied last, so each test starts on frame 1 with an empty trace.
  void SetUp() override {
    auto pkg = std::make_shared<PackageDef>();
    pkg->name = "Fixture";
    SymbolDef child;
    child.name = "Child";
    child.className = "ChildClass";
    pkg->symbols["Child"] = child;

    // The copy keeps className, so clips of this symbol trace their first frame just like the leaf
    // inside them.
    SymbolDef inner = child;  // a child that has a child of its own
    inner.name = "Outer";
    inner.placements.push_back(placeSymbol("leaf", "Child"));
    pkg->symbols["Outer"] = inner;

    SymbolDef rootSym;
    rootSym.name = "Root";
    rootSym.totalFrames = 5;
    // With autoplay off the root moves only when a test tells it to, even while frames are
    // advanced for other clips.
    rootSym.autoplay = false;
    rootSym.labels = {{"a", 2}, {"b", 4}};
    rootSym.placements.push_back(placeSymbol("keep", "Child", 1, 5));
    // The last two arguments are the first and last frame of the span, both included: fresh exists
    // on 2 and 3, late on 4 and 5, and neither on frame 1.
    rootSym.placements.push_back(placeSymbol("fresh", "Outer", 2, 3));
    rootSym.placements.push_back(placeSymbol("late", "Child", 4, 5));
    PlacementDef moving = placeSymbol("moving", "Child", 1, 5);
    moving.x = 10;
    KeyframeDef kf;
    kf.frame = 3;
    kf.x = 100;
    moving.keyframes.push_back(kf);
    rootSym.placements.push_back(moving);
    pkg->symbols["Root"] = rootSym;

    SymbolDef loop;
    loop.name = "Loop";
    loop.totalFrames = 3;
    pkg->symbols["Loop"] = loop;
    SymbolDef single;
    single.name = "Single";
    pkg->symbols["Single"] = single;
    SymbolDef host;  // holds a stopped-at-frame child and a stopped symbol
    host.name = "Host";
    PlacementDef at2 = placeSymbol("at2", "Loop");
    at2.startFrame = 2;
    at2.startStopped = true;
    host.placements.push_back(at2);
    host.placements.push_back(placeSymbol("runs", "Loop"));
    pkg->symbols["Host"] = host;

    rt.behaviours().registerClass("ChildClass", [this](Clip& c) {
      c.bindFrame(1, "trace", [this](Clip& self) { trace.push_back(self.name() + ".f1"); });
    });
    domain = rt.createDomain(pkg);
    root = domain->instantiate("Root");
    rt.stage().addChild(root);
    trace.clear();
    // The root stands on frame 1, so binding that frame queues a run. The flush below uses it up,
    // or root1 would turn up in the first test's trace.
    for (int f = 1; f <= 5; ++f)
      root->bindFrame(f, "trace", [this, f](Clip&) { trace.push_back("root" + std::to_string(f)); });
    rt.flushPending();
    trace.clear();
  }

  // Gives null both when there is no such child and when the child is not a clip. It looks the
  // child up afresh on each call, so a rebuilt instance is seen.
  ClipPtr child(const std::string& name) { return std::dynamic_pointer_cast<Clip>(root->child(name)); }

  LogCatcher logs;
  Runtime rt;
  DomainPtr domain;
  ClipPtr root;
  std::vector<std::string> trace;
};

TEST_F(TimelineTest, NewDescendantsRunTheirScriptsBeforeTheParentFrame) {
  rt.dispatch([&] { root->goTo("a"); });
  // leaf (inside fresh) first, then fresh, then the frame script of the parent that created them.
  EXPECT_EQ(trace, (std::vector<std::string>{"leaf.f1", "fresh.f1", "root2"}));
  EXPECT_EQ(root->currentFrame(), 2);
  EXPECT_EQ(root->currentLabel(), "a");
  ASSERT_NE(child("fresh"), nullptr);
  EXPECT_EQ(child("fresh")->parent(), root.get());
}

TEST_F(TimelineTest, ChildrenSurviveExactlyWhenBothFramesAreInTheirSpan) {
  auto keep = child("keep");
  rt.dispatch([&] { root->goTo(2); });
  // Holding the pointer keeps the old instance alive after the timeline drops it. That allows
  // destroyed() to be asked later and keeps the comparison with a new instance meaningful.
  auto fresh = child("fresh");
  ASSERT_TRUE(fresh);
  rt.dispatch([&] { root->goTo(3); });
  EXPECT_EQ(child("fresh"), fresh) << "2 -> 3 stays inside the span";
  EXPECT_EQ(child("keep"), keep);
  rt.dispatch([&] { root->goTo(4); });
  EXPECT_EQ(child("fresh"), nullptr);
  EXPECT_TRUE(fresh->destroyed());
  EXPECT_EQ(fresh->parent(), nullptr);
  EXPECT_NE(child("late"), nullptr);
  rt.dispatch([&] { root->goTo(2); });
  ASSERT_NE(child("fresh"), nullptr);
  EXPECT_NE(child("fresh"), fresh) << "re-entering the span builds a fresh instance";
  EXPECT_EQ(child("keep"), keep) << "spans every frame: kept with its state";
  // Children stay in placement order.
  EXPECT_EQ(root->childAt(0)->name(), "keep");
  // fresh was built after moving, which has been there since frame 1, yet it goes in below it,
  // because the package lists it earlier.
  EXPECT_EQ(root->childAt(1)->name(), "fresh");
  // A jump over a span never builds what lies only inside it.
  trace.clear();
  rt.dispatch([&] { root->goTo(5); });
  rt.dispatch([&] { root->goTo(1); });
  // From 2, the jump to 5 builds late and runs root5. The jump back to 1 removes late and runs
  // only root1.
  EXPECT_EQ(trace, (std::vector<std::string>{"late.f1", "root5", "root1"}))
      << "no fresh.f1: 5 -> 1 skips 2..3";
}

TEST_F(TimelineTest, MoveToTheCurrentFrameRunsNothing) {
  auto keep = child("keep");
  root->play();
  // The move counts as successful although no script runs, because the root already stands on
  // frame 1.
  rt.dispatch([&] { EXPECT_TRUE(root->goTo(1)); });
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(root->isPlaying()) << "goTo to the shown frame still stops";
  rt.dispatch([&] { root->playFrom(1); });
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(root->isPlaying());
  EXPECT_EQ(child("keep"), keep);
}

TEST_F(TimelineTest, NestedMovesAndTheDepthGuard) {
  // Binding under the same key replaces the fixture's script for this frame, so root2 appears
  // once.
  root->bindFrame(2, "trace", [this](Clip& c) {
    trace.push_back("root2");
    c.goTo(4);
    trace.push_back("after");
  });
  rt.dispatch([&] { root->goTo(2); });
  // The inner move completes, with new children and frame script, before the outer script goes on.
  // That puts late.f1 and root4 ahead of "after".
  EXPECT_EQ(trace, (std::vector<std::string>{"leaf.f1", "fresh.f1", "root2", "late.f1", "root4", "after"}));
  EXPECT_EQ(root->currentFrame(), 4);
  EXPECT_EQ(child("fresh"), nullptr);

  int runs = 0;
  // The two scripts send the clip back and forth between 2 and 3, each move nested in the one
  // before, so only the depth limit ends it.
  root->bindFrame(2, "trace", [&](Clip& c) { ++runs, c.goTo(3); });
  root->bindFrame(3, "trace", [&](Clip& c) { ++runs, c.goTo(2); });
  rt.dispatch([&] { root->goTo(2); });
  EXPECT_EQ(runs, Runtime::MAX_MOVE_DEPTH);
  EXPECT_TRUE(logs.saw("nesting deeper than 64"));
  // The depth must unwind to zero after the limit was hit, or later moves would have less room to
  // nest.
  EXPECT_EQ(rt.moveDepth(), 0);
}

TEST_F(TimelineTest, BadMovesLogAndMissingLabelsChangeNothing) {
  struct Case {
    std::function<bool()> move;
    bool ok;
    // The frame expected after the move. A number out of range returns false but still moves to
    // the nearest end, 9 to 5 and 0 to 1, whereas a missing label leaves the clip where it was.
    int frame;
    const char* log;
  };
  std::vector<Case> cases = {
      {[&] { return root->goTo("nowhere"); }, false, 1, "no label nowhere"},
      {[&] { return root->playFrom("nowhere"); }, false, 1, "no label nowhere"},
      {[&] { return root->goTo(9); }, false, 5, "frame 9 outside 1..5"},
      {[&] { return root->goTo(0); }, false, 1, "frame 0 outside 1..5"},
      {[&] { return root->goTo("b"); }, true, 4, nullptr},
  };
  for (auto& c : cases) {
    rt.dispatch([&] { root->goTo(1); });
    // Drops earlier messages so that each case is judged by its own. The last case expects none at
    // all.
    logs.warnings.clear();
    bool ok = false;
    rt.dispatch([&] { ok = c.move(); });
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(root->currentFrame(), c.frame);
    if (c.log)
      EXPECT_TRUE(logs.saw(c.log)) << c.log;
    else
      EXPECT_TRUE(logs.warnings.empty());
  }
}

TEST_F(TimelineTest, BindingToTheCurrentFrameQueuesOnceUntilTheDispatchEnds) {
  rt.timeout(nullptr, 0, [&] { trace.push_back("timer"); });
  rt.dispatch([&] {
    root->bindFrame(1, "late", [&](Clip&) { trace.push_back("queued"); });
    root->bindFrame(1, "late", [&](Clip&) { trace.push_back("queued-again"); });  // replaces
    root->bindFrame(1, "dropped", [&](Clip&) { trace.push_back("dropped"); });
    root->unbindFrame(1, "dropped");
    root->bindAndRun(1, "now", [&](Clip&) { trace.push_back("now"); });
    // Still inside the dispatch: only bindAndRun has run its script, and the queued ones wait for
    // the end.
    EXPECT_EQ(trace, (std::vector<std::string>{"now"}));
  });
  // The second binding under "late" took the first one's place, and unbinding removed "dropped"
  // from the queue as well. The timer was due all along but needs an advance to fire.
  EXPECT_EQ(trace, (std::vector<std::string>{"now", "queued-again"}));
  rt.advanceMs(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"now", "queued-again", "timer"}));
  EXPECT_EQ(rt.pendingCount(), 0u);

  // Outside a dispatch the queue waits for the next advance, and runs before its timers and ticks.
  trace.clear();
  rt.timeout(nullptr, 0, [&] { trace.push_back("timer"); });
  root->bindFrame(1, "late", [&](Clip&) { trace.push_back("queued"); });
  EXPECT_TRUE(trace.empty());
  rt.advanceMs(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"queued", "timer"}));
}

TEST_F(TimelineTest, PendingScriptIsFlushedJustBeforeItsClipMoves) {
  rt.dispatch([&] {
    root->bindFrame(1, "late",
                    [&](Clip& c) { trace.push_back("pending@" + std::to_string(c.currentFrame())); });
    root->goTo(4);
  });
  // Without the early flush, the script bound for frame 1 would run with the clip already on frame
  // 4.
  EXPECT_EQ(trace, (std::vector<std::string>{"pending@1", "late.f1", "root4"}));
}

TEST_F(TimelineTest, PlayingAdvancesOneFramePerTickAndWrapsAsAnArrival) {
  auto loop = domain->instantiate("Loop");
  auto single = domain->instantiate("Single");
  int loopArrivals1 = 0, singleRuns = 0;
  loop->bindFrame(1, "count", [&](Clip&) { ++loopArrivals1; });
  single->bindFrame(1, "count", [&](Clip&) { ++singleRuns; });
  rt.stage().addChild(loop);
  rt.stage().addChild(single);
  // Both clips stand on the frame just bound, so each has one run queued. It is run and the
  // counters are zeroed, leaving only later arrivals to be counted.
  rt.flushPending();
  loopArrivals1 = singleRuns = 0;
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    rt.advanceFrames(1);
    frames.push_back(loop->currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
  EXPECT_EQ(loopArrivals1, 1) << "wrap from the last frame arrives on frame 1";
  EXPECT_EQ(singleRuns, 0) << "a one-frame clip never re-arrives";
  EXPECT_EQ(rt.ticks(), 4);
  // The time is derived from the tick count: 4 * 1000000 / 30 is 133333 us. Adding a rounded 33333
  // four times would give 133332 and drift further with each tick.
  EXPECT_EQ(rt.now(), 4 * 1000000 / 30);

  // Only clips on stage advance; a tick never advances a clip twice.
  auto offStage = domain->instantiate("Loop");
  rt.advanceFrames(3);
  EXPECT_EQ(offStage->currentFrame(), 1);
}

TEST_F(TimelineTest, StartFrameStoppedAndAutoplayNo) {
  auto host = domain->instantiate("Host");
  rt.stage().addChild(host);
  auto at2 = std::dynamic_pointer_cast<Clip>(host->child("at2"));
  auto runs = std::dynamic_pointer_cast<Clip>(host->child("runs"));
  EXPECT_EQ(at2->currentFrame(), 2);
  // Only this placement is stopped. Its sibling uses the same symbol and plays, so the setting
  // belongs to the placement and not to the symbol.
  EXPECT_FALSE(at2->isPlaying());
  EXPECT_TRUE(runs->isPlaying());
  EXPECT_FALSE(root->isPlaying()) << "Root says autoplay=no";
  rt.advanceFrames(1);
  EXPECT_EQ(at2->currentFrame(), 2);
  EXPECT_EQ(runs->currentFrame(), 2);
  EXPECT_EQ(root->currentFrame(), 1);
}

TEST_F(TimelineTest, TimerDueAtATickFiresBeforeIt) {
  auto loop = domain->instantiate("Loop");
  rt.stage().addChild(loop);
  int seen = 0;
  // 1000000 / 30 is 33333 us, the very instant of the first tick. The timer must therefore still
  // see frame 1, before the tick moves the clip to 2.
  rt.timers().timeoutUs(nullptr, 1000000 / 30, [&] { seen = loop->currentFrame(); });
  rt.advanceFrames(1);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(loop->currentFrame(), 2);
}

TEST_F(TimelineTest, CodeAddedChildrenStayAboveAndOutsideTheTimeline) {
  auto mine = boxAt("mine", 0, 0, 10, 10);
  root->addChild(mine);
  rt.dispatch([&] { root->goTo(2); });  // fresh is placed after mine was added
  EXPECT_EQ(root->childAt(root->numChildren() - 1), mine);
  rt.dispatch([&] { root->goTo(5); });
  EXPECT_EQ(mine->parent(), root.get()) << "the timeline never removes a code-added child";

  // A placed child re-added by code is released: it survives leaving its span.
  rt.dispatch([&] { root->goTo(4); });
  auto late = child("late");
  // Adding it again by code takes it out of the timeline's hands and moves it to the top. Without
  // this, the move to frame 1 would destroy it, since its span is 4 to 5.
  root->addChild(late);
  EXPECT_EQ(root->childAt(root->numChildren() - 1), late);
  rt.dispatch([&] { root->goTo(1); });
  EXPECT_EQ(late->parent(), root.get());
  EXPECT_FALSE(late->destroyed());

  // A placed child removed by code stays gone while the span lasts, and comes back fresh on re-entry.
  auto keep = child("keep");
  root->removeChild(keep);
  // Frames 1 and 3 both lie in the span of keep, so this is no re-entry and nothing is built in
  // its place.
  rt.dispatch([&] { root->goTo(3); });
  EXPECT_EQ(child("keep"), nullptr);
  rt.dispatch([&] { root->goTo(2); });
  auto fresh = child("fresh");
  root->removeChild(fresh);
  // Leaving the span 2 to 3 and coming back is what makes the timeline build a new instance.
  rt.dispatch([&] { root->goTo(4); });
  rt.dispatch([&] { root->goTo(2); });
  EXPECT_NE(child("fresh"), nullptr);
  EXPECT_NE(child("fresh"), fresh);
}

TEST_F(TimelineTest, KeyframesApplyUntilCodeWritesTheTransform) {
  auto moving = child("moving");
  EXPECT_EQ(moving->x(), 10);
  rt.dispatch([&] { root->goTo(3); });
  EXPECT_EQ(moving->x(), 100);
  rt.dispatch([&] { root->goTo(2); });
  // The value is worked out anew for the frame shown: frame 2 is before the keyframe at 3, so the
  // placement's own x of 10 is back.
  EXPECT_EQ(moving->x(), 10) << "keyframes apply on or after their frame only";
  moving->setX(5);
  rt.dispatch([&] { root->goTo(4); });
  // The keyframe would give 100 on frame 4. Once code has set x, the timeline leaves the transform
  // alone.
  EXPECT_EQ(moving->x(), 5);
}

TEST_F(TimelineTest, AScriptMayDestroyItsOwnClip) {
  // fresh's first-frame script moves its parent off fresh's span: fresh is destroyed mid-script.
  rt.behaviours().registerClass("ChildClass", [this](Clip& c) {
    c.bindFrame(1, "trace", [this](Clip& self) {
      if (self.name() != "fresh") return;
      self.parent()->asClip()->goTo(5);
      self.setX(42);  // the clip is still alive here
      trace.push_back(self.name() + (self.destroyed() ? " destroyed" : " alive"));
    });
  });
  rt.dispatch([&] { root->goTo(2); });
  // root2 is missing because the root has left frame 2 by the time its script would have run.
  EXPECT_EQ(trace, (std::vector<std::string>{"root5", "fresh destroyed"}));
  EXPECT_EQ(root->currentFrame(), 5);
  EXPECT_EQ(child("fresh"), nullptr);

  // A frame script that removes its clip from the only owner it had.
  auto loop = domain->instantiate("Loop");
  std::weak_ptr<Clip> weak = loop;
  loop->bindFrame(2, "bye", [&](Clip& self) {
    self.removeFromParent();
    trace.push_back("removed " + std::to_string(self.currentFrame()));
  });
  rt.stage().addChild(loop);
  // Leaves the stage as the only owner, so that the removal inside the script drops the last
  // lasting reference.
  loop.reset();
  rt.advanceFrames(1);
  EXPECT_EQ(trace.back(), "removed 2");
  // The clip outlived its script, but nothing may hold on to it once the tick is over.
  EXPECT_TRUE(weak.expired());
}

TEST(DisplayTree, FindPathsTransformsAndBounds) {
  LogCatcher logs;
  Runtime rt;
  auto a = Container::create();
  a->setName("a");
  auto b = boxAt("b", 10, 0, 100, 10);
  a->addChild(b);
  rt.stage().addChild(a);
  EXPECT_EQ(rt.stage().find("a.b"), b);
  EXPECT_EQ(rt.stage().find("a.x.y"), nullptr);
  // The message gives the whole path asked for, not just the part that failed.
  EXPECT_TRUE(logs.saw("no a.x.y"));
  EXPECT_EQ(b->path(), "a.b");

  a->setPosition(100, 100);
  b->setRotation(90);
  // Turned by 90 degrees, (10, 0) becomes (0, 10). Adding b's position (10, 0) and a's (100, 100)
  // gives (110, 110).
  Point p = b->localToGlobal({10, 0});
  EXPECT_NEAR(p.x, 110, 1e-9);
  EXPECT_NEAR(p.y, 110, 1e-9);
  Point back = b->globalToLocal(p);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  // Turned, the box covers x from -10 to 0 and y from 0 to 100 around its origin at (110, 100), so
  // its left edge is at 100.
  Rect r = b->bounds();  // 100 x 10 turned upright
  EXPECT_NEAR(r.x, 100, 1e-9);
  EXPECT_NEAR(r.y, 100, 1e-9);
  EXPECT_NEAR(r.w, 10, 1e-9);
  EXPECT_NEAR(r.h, 100, 1e-9);
  b->setVisible(false);
  EXPECT_NEAR(a->bounds().h, 100, 1e-9) << "bounds ignore visible";

  // Angles are brought into the range above -180 up to and including 180: 270 - 360 = -90, -190 +
  // 360 = 170, and -180 itself becomes 180.
  for (auto [in, out] :
       std::vector<std::pair<double, double>>{{180, 180}, {-180, 180}, {270, -90}, {540, 180}, {-190, 170}}) {
    b->setRotation(in);
    EXPECT_DOUBLE_EQ(b->rotation(), out) << in;
  }

  // Detached objects stay usable.
  b->setRotation(0);
  a->removeFromParent();
  EXPECT_FALSE(b->onStage());
  EXPECT_EQ(b->bounds().w, 100);
  b->removeFromParent();
  // A second removal finds no parent and must do nothing.
  b->removeFromParent();
  EXPECT_EQ(b->parent(), nullptr);
}

}  // namespace
}  // namespace coretest

namespace coretest {
namespace {

TEST(Build, BehavioursButtonsSnapshotsAndTheDrawWalk) {
  LogCatcher logs;
  Runtime rt;
  auto pkg = std::make_shared<PackageDef>();
  pkg->name = "Kit";
  SymbolDef hidden;
  hidden.name = "Hidden";
  hidden.totalFrames = 2;
  hidden.tags = {"HiddenAtStart"};
  pkg->symbols["Hidden"] = hidden;
  SymbolDef loop;
  loop.name = "Loop";
  loop.totalFrames = 3;
  pkg->symbols["Loop"] = loop;
  SymbolDef panel;
  panel.name = "Panel";
  panel.placements.push_back(placeSymbol("h", "Hidden"));
  PlacementDef btn;
  btn.kind = PlacementDef::Kind::Button;
  btn.name = "ok_btn";
  btn.shape = rect(40, 20);
  btn.text.text = "OK";
  btn.x = 100;
  btn.y = 100;
  btn.alpha = 0.5;
  panel.placements.push_back(btn);
  pkg->symbols["Panel"] = panel;
  rt.behaviours().registerTag("HiddenAtStart", [](Clip& c) {
    c.bindFrame(1, "hide", [](Clip& self) {
      self.stop();
      self.setVisible(false);
    });
  });
  auto domain = rt.createDomain(pkg);
  auto p = domain->instantiate("Panel");
  rt.stage().addChild(p);
  auto h = std::dynamic_pointer_cast<Clip>(p->child("h"));
  ASSERT_TRUE(h);
  // The tag's frame script has already run by the time addChild returns, so no tick ever shows the
  // clip first.
  EXPECT_FALSE(h->visible());
  EXPECT_FALSE(h->isPlaying());
  EXPECT_EQ(domain->instantiate("Nope"), nullptr);
  EXPECT_TRUE(logs.saw("no symbol Nope"));

  auto b = std::dynamic_pointer_cast<Clip>(p->child("ok_btn"));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->totalFrames(), 1);
  // The point lies inside the button, which covers 100 to 140 across and 100 to 120 down.
  EXPECT_EQ(rt.input().hitTargetAt(110, 105), b.get()) << "the button clip, not its face or caption";

  // A clip that appears during a tick is not advanced by that tick.
  auto l = domain->instantiate("Loop");
  std::shared_ptr<Clip> spawned;
  l->bindFrame(2, "spawn", [&](Clip&) {
    spawned = domain->instantiate("Loop");
    rt.stage().addChild(spawned);
  });
  rt.stage().addChild(l);
  rt.advanceFrames(1);
  ASSERT_TRUE(spawned);
  EXPECT_EQ(spawned->currentFrame(), 1);
  rt.advanceFrames(1);
  EXPECT_EQ(spawned->currentFrame(), 2);

  // The walk skips hidden subtrees and hands out world matrices and chained alpha, back to front.
  struct Rec : DrawVisitor {
    std::vector<std::string> items;
    void shape(const DisplayObject& o, const ShapeDef&, const Matrix& m, double a) override {
      // World x is 10 from the panel plus 100 from the button. The alpha text "0.500000" is cut to
      // four characters, giving 0.50.
      items.push_back("shape " + o.path() + " @" + std::to_string(int(m.tx)) +
                      " a=" + std::to_string(a).substr(0, 4));
    }
    void text(const DisplayObject& o, const TextDef& d, const Matrix&, double) override {
      items.push_back("text " + o.path() + " " + d.text);
    }
  } rec;
  p->setPosition(10, 0);
  walkDrawList(*p, rec);
  EXPECT_EQ(rec.items, (std::vector<std::string>{"shape Panel.ok_btn.<unnamed> @110 a=0.50",
                                                 "text Panel.ok_btn.caption OK"}));
}

// A package places the style library's symbols by name; the library builds them, and a runtime
// without a library leaves an empty clip in their place rather than failing the build.
TEST(StyleLibrary, UsedSymbolsAreBuiltByTheLibrary) {
  LogCatcher logs;
  Runtime rt;
  auto lib = std::make_shared<PackageDef>();
  lib->name = "app";
  SymbolDef door;
  door.name = "StDoor";
  door.art = rect(100, 180);
  SymbolDef plank;
  plank.name = "StPlank";
  door.placements.push_back(placeSymbol("plank", "StPlank"));
  lib->symbols["StDoor"] = door;
  lib->symbols["StPlank"] = plank;
  auto level = std::make_shared<PackageDef>();
  level->name = "level";
  level->uses = {"StDoor", "StGone"};
  SymbolDef room;
  room.name = "Room";
  room.placements.push_back(placeSymbol("door", "StDoor"));
  room.placements.push_back(placeSymbol("gone", "StGone"));
  level->symbols["Room"] = room;

  auto alone = rt.createDomain(level)->instantiate("Room");
  auto bare = std::dynamic_pointer_cast<Clip>(alone->child("door"));
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->art(), nullptr);
  // Without a library even StGone passes silently. The names listed in uses are enough to get
  // empty clips.
  EXPECT_TRUE(logs.warnings.empty());

  auto libDomain = rt.createDomain(lib);
  // Set before the next domain is created and built. The first room keeps its empty door.
  rt.setLibrary(libDomain);
  auto built = rt.createDomain(level)->instantiate("Room");
  auto d = std::dynamic_pointer_cast<Clip>(built->child("door"));
  ASSERT_TRUE(d && d->art());
  // The door belongs to the library's domain, and so its plank is found there although the level
  // never lists StPlank.
  EXPECT_EQ(d->domain(), libDomain);
  EXPECT_TRUE(d->child("plank"));
  // A symbol the library lacks still leaves a clip in its place, but now with a warning.
  EXPECT_TRUE(built->child("gone"));
  EXPECT_TRUE(logs.saw("no symbol StGone"));
}

}  // namespace
}  // namespace coretest
