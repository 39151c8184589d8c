// Virtual clock: timer order, intervals, clearing, repeating timers, tweens and ownership.
#include <gtest/gtest.h>

#include "core_fixture.h"

namespace coretest {
namespace {

// Drives a Runtime by hand and compares what its callbacks recorded with a worked schedule.
// Callbacks capture the test's locals by reference and run inside the advance calls, so time
// passes only where a test says so. Each test has its own Runtime and starts at time zero. Ticks
// come 30 to the second, which makes advanceFrames(30) one second for the tweens.
TEST(Scheduler, OrderedByDueTimeThenCreation) {
  Runtime rt;
  std::vector<std::string> seen;
  // The string is copied into the returned closure because the closure runs in a later advance,
  // after the argument is gone. Only the shared list is held by reference.
  auto note = [&](std::string s) { return [&seen, s] { seen.push_back(s); }; };
  rt.timeout(nullptr, 20, note("20a"));
  rt.timeout(nullptr, 10, note("10a"));
  rt.timeout(nullptr, 20, note("20b"));
  rt.timeout(nullptr, 0, note("0"));
  rt.interval(nullptr, 10, note("i10"));  // created after 10a: loses the tie at 10 and 20
  rt.timeout(nullptr, 10, [&] {
    seen.push_back("10b");
    rt.timeout(nullptr, 0, note("10b+0"));  // due now: after everything already due now
  });
  rt.advanceMs(20);
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "10a", "i10", "10b", "10b+0", "20a", "20b", "i10"}));
  EXPECT_EQ(rt.nowMs(), 20);
}

TEST(Scheduler, ShortIntervalsFireAsOftenAsDueAndClearingStopsEveryFiringStillDue) {
  Runtime rt;
  int fast = 0;
  TimerId id = rt.interval(nullptr, 3, [&] { ++fast; });
  rt.advanceFrames(1);  // 33.3 ms
  // 33.3 ms holds the firings at 3, 6, ... 33 ms, so one advance must catch up on eleven of them
  // rather than fire once.
  EXPECT_EQ(fast, 11);
  rt.clear(id);
  rt.advanceMs(100);
  EXPECT_EQ(fast, 11);

  // Cleared from its own callback: never runs again, even with firings due in the same advance.
  int self = 0;
  // Declared before the interval because the callback captures it by reference. It holds the real
  // handle by the time of the first firing.
  TimerId selfId = 0;
  selfId = rt.interval(nullptr, 3, [&] {
    if (++self == 2) rt.clear(selfId);
  });
  // Ten firings fit into these 30 ms, but the second one clears the timer.
  rt.advanceMs(30);
  EXPECT_EQ(self, 2);

  // Cleared by another callback at the same instant: the firing due at that instant is gone too.
  int other = 0;
  TimerId otherId = 0;
  rt.timeout(nullptr, 5, [&] { rt.clear(otherId); });  // created first, so it runs first at 5 ms
  otherId = rt.interval(nullptr, 5, [&] { ++other; });
  rt.advanceMs(50);
  EXPECT_EQ(other, 0);
  // Several firings due in one advance, cleared in between: exactly the ones before the clear ran.
  int polls = 0;
  TimerId pollId = rt.interval(nullptr, 3, [&] { ++polls; });
  rt.timeout(nullptr, 9, [&] { rt.clear(pollId); });  // ties with the 9 ms firing, created later
  rt.advanceMs(30);
  // The firings at 3, 6 and 9 ms ran. The clear at 9 ms came after the third and took away those
  // from 12 ms on.
  EXPECT_EQ(polls, 3);

  // Handles: unique, never 0, unknown ones ignored.
  TimerId a = rt.timeout(nullptr, 1, [] {}), b = rt.timeout(nullptr, 1, [] {});
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  // Zero, an unknown handle and a second clear of the same handle must all leave the other timer
  // running.
  rt.clear(0);
  rt.clear(999999);
  rt.clear(a);
  rt.clear(a);
  EXPECT_TRUE(rt.timers().active(b));
}

TEST(Scheduler, RepeatingTimerCountsAndCompletes) {
  Runtime rt;
  RepeatingTimer t(rt, nullptr, 1000, 3);
  std::vector<int> counts;
  bool completed = false;
  // The count already includes the firing in progress, so the first callback reads 1.
  t.onTimer([&] { counts.push_back(t.currentCount()); });
  t.onComplete([&] { completed = true; });
  t.start();
  rt.advanceMs(2500);
  EXPECT_EQ(counts, (std::vector<int>{1, 2}));
  // 500 ms of the third delay have passed here. They are not credited to the later start, which is
  // why 999 ms more is still too short.
  t.stop();
  rt.advanceMs(5000);
  EXPECT_EQ(counts.size(), 2u);
  t.start();  // a full delay again
  rt.advanceMs(999);
  EXPECT_EQ(counts.size(), 2u);
  rt.advanceMs(1);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(completed);
  // The third firing ends the timer by itself, without a stop.
  EXPECT_FALSE(t.running());
  t.reset();
  EXPECT_EQ(t.currentCount(), 0);
}

class TweenTest : public ::testing::Test {
 protected:
  // The box starts at x = 0 and y = 0 and is on stage, so the tween values below can be worked out
  // from zero.
  void SetUp() override {
    obj = boxAt("obj", 0, 0, 10, 10);
    rt.stage().addChild(obj);
  }
  Runtime rt;
  std::shared_ptr<Container> obj;
};

TEST_F(TweenTest, ExactEndValuesAndCompletionInThatTick) {
  int done = 0;
  int64_t doneTick = -1;
  rt.to(nullptr, obj, 1.0, {{TweenProp::X, 100}, {TweenProp::Alpha, 0}}, ease::linear, [&] {
    ++done;
    doneTick = rt.ticks();
  });
  rt.advanceFrames(15);
  // 15 of 30 ticks is half way: x from 0 to 100 gives 50, alpha from 1 to 0 gives 0.5.
  EXPECT_NEAR(obj->x(), 50, 1e-6);
  EXPECT_NEAR(obj->alpha(), 0.5, 1e-6);
  rt.advanceFrames(15);
  // Compared exactly, unlike the midpoint: the last tick must land on the target with no rounding
  // left over.
  EXPECT_EQ(obj->x(), 100);
  EXPECT_EQ(obj->alpha(), 0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(doneTick, 30);
  EXPECT_EQ(rt.tweens().size(), 0u);
}

TEST_F(TweenTest, TakeOverAndDroppedTweens) {
  int firstDone = 0, secondDone = 0, thirdDone = 0;
  rt.to(nullptr, obj, 1.0, {{TweenProp::X, 100}, {TweenProp::Y, 100}}, ease::linear, [&] { ++firstDone; });
  rt.advanceFrames(15);
  // Takes x over at 50 and brings it to 0 in 15 ticks, so both tweens end on tick 30. If the first
  // still wrote x, it would read 100 there.
  rt.to(nullptr, obj, 0.5, {{TweenProp::X, 0}}, ease::linear, [&] { ++secondDone; });
  rt.advanceFrames(15);
  EXPECT_EQ(obj->x(), 0) << "the newer tween owns x";
  EXPECT_EQ(obj->y(), 100);
  EXPECT_EQ(firstDone, 1) << "still had y";
  EXPECT_EQ(secondDone, 1);

  TweenId lone = rt.to(nullptr, obj, 1.0, {{TweenProp::ScaleX, 2}}, ease::quadOut, [&] { ++thirdDone; });
  rt.to(nullptr, obj, 1.0, {{TweenProp::ScaleX, 3}});
  EXPECT_FALSE(rt.tweens().active(lone)) << "left with no property";
  rt.advanceMs(2000);
  // A tween that lost its only property is dropped, and its completion callback never runs.
  EXPECT_EQ(thirdDone, 0);
  EXPECT_EQ(obj->scaleX(), 3);

  // An object that leaves the stage or dies takes its tweens with it, without callbacks.
  int gone = 0;
  auto temp = boxAt("temp", 0, 0, 1, 1);
  rt.stage().addChild(temp);
  rt.to(nullptr, temp, 0.1, {{TweenProp::X, 5}}, ease::linear, [&] { ++gone; });
  rt.to(nullptr, obj, 0.1, {{TweenProp::Y, 5}}, ease::linear, [&] { ++gone; });
  // With the local reference gone, temp covers an object that dies on removal, while obj, still
  // held by the fixture, covers one that only leaves the stage.
  temp.reset();
  rt.stage().removeChild(rt.stage().child("temp"));
  obj->removeFromParent();
  rt.advanceMs(500);
  EXPECT_EQ(gone, 0);
  EXPECT_EQ(rt.tweens().size(), 0u);
}

TEST(Easing, EndpointsAndShapes) {
  struct Case {
    const char* name;
    Ease f;
  };
  std::vector<Case> all = {
      {"linear", ease::linear},
      {"quadIn", ease::quadIn},
      {"quadOut", ease::quadOut},
      {"quadInOut", ease::quadInOut},
      {"expoIn", ease::expoIn},
      {"expoOut", ease::expoOut},
      {"expoInOut", ease::expoInOut},
      {"backIn", ease::backIn},
      {"backOut", ease::backOut},
      {"backInOut", ease::backInOut},
      {"elasticIn", ease::elasticIn},
      {"elasticOut", ease::elasticOut},
      {"elasticInOut", ease::elasticInOut},
      {"bounceIn", ease::bounceIn},
      {"bounceOut", ease::bounceOut},
      {"bounceInOut", ease::bounceInOut},
      {"sineIn", ease::sineIn},
      {"sineOut", ease::sineOut},
      {"sineInOut", ease::sineInOut},
      {"circIn", ease::circIn},
      {"circOut", ease::circOut},
      {"circInOut", ease::circInOut},
  };
  for (auto& c : all) {
    EXPECT_NEAR(c.f(0), 0, 1e-9) << c.name;
    EXPECT_NEAR(c.f(1), 1, 1e-9) << c.name;
  }
  EXPECT_DOUBLE_EQ(ease::quadOut(0.5), 0.75);
  // 1 - 2^(-10 * 0.5) is 1 - 1/32.
  EXPECT_NEAR(ease::expoOut(0.5), 1 - 1.0 / 32, 1e-12);
  EXPECT_GT(ease::backOut(0.7), 1.0) << "back overshoots";
  EXPECT_LT(ease::backIn(0.2), 0.0);
  // The first bounce touches the end value here: 7.5625 * (1/2.75)^2 = 1.
  EXPECT_NEAR(ease::bounceOut(1 / 2.75), 1.0, 1e-9);
}

TEST(Ownership, CancelAllOwnedByStopsEverythingALevelCreated) {
  Runtime rt;
  int level = 0, other = 0;
  // An owner is just an address used as a key. Any pointer unique to the level would do.
  const void* lvl = &level;
  auto obj = boxAt("obj", 0, 0, 10, 10);
  rt.stage().addChild(obj);
  rt.timeout(lvl, 10, [&] { ++level; });
  rt.interval(lvl, 10, [&] { ++level; });
  rt.to(lvl, obj, 0.1, {{TweenProp::X, 10}}, ease::linear, [&] { ++level; });
  rt.onEnterFrame(lvl, [&] { ++level; });
  obj->on(
      "press", "lvl", [&](Event&) { ++level; }, lvl);
  rt.stage().on(
      "release", "lvl", [&](Event&) { ++level; }, lvl);
  rt.timeout(nullptr, 10, [&] { ++other; });
  obj->on("press", "shell", [&](Event&) { ++other; });
  rt.cancelAllOwnedBy(lvl);
  rt.advanceMs(500);
  rt.input().pointerDown(5, 5);
  rt.input().pointerUp(5, 5);
  EXPECT_EQ(level, 0);
  // One from the unowned timer and one from the unowned press listener. Both survive a cancel that
  // names another owner.
  EXPECT_EQ(other, 2);
  EXPECT_EQ(obj->x(), 0);
}

TEST(EnterFrame, OncePerTickAndRemovable) {
  Runtime rt;
  int n = 0;
  EnterFrameId id = rt.onEnterFrame(nullptr, [&] { ++n; });
  rt.advanceMs(100);  // ticks at 33.3, 66.7, 100
  EXPECT_EQ(n, 3);
  rt.removeEnterFrame(id);
  rt.advanceMs(100);
  EXPECT_EQ(n, 3);
}

}  // namespace
}  // namespace coretest

namespace platform {
TEST(SchedulerQuery, NextOneShotDueSkipsIntervals) {
  Runtime rt;
  int owner = 0;
  EXPECT_EQ(rt.timers().nextOneShotDue(), INT64_MAX);
  rt.interval(&owner, 100, [] {});
  EXPECT_EQ(rt.timers().nextOneShotDue(), INT64_MAX);
  TimerId t = rt.timeout(&owner, 2500, [] {});
  // The result is in microseconds. The interval is due sooner, at 100 ms, and is still passed
  // over.
  EXPECT_EQ(rt.timers().nextOneShotDue(), 2500 * 1000);
  rt.clear(t);
  // INT64_MAX stands for no one-shot timer waiting.
  EXPECT_EQ(rt.timers().nextOneShotDue(), INT64_MAX);
}
}  // namespace platform
