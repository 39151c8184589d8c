/*
 * Tests the environment object that supplies time, random numbers, application identity and
 * lifecycle signals, along with the seed argument parser and the signal class. Time comes from an
 * injected source plus an offset, and randomness from a seed, so both can be repeated exactly. The
 * signal tests record calls in a list and compare it whole, which checks order as well as count.
 */
#include "platform/services/app_environment.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

TEST(AppEnvironment, ClockIsTheSourcePlusASettableOffset) {
  int64_t source = 1'700'000'000'000;
  AppEnvironment env("air.velloran", "1.5.0", 1, [&] { return source; });
  EXPECT_EQ(env.nowMs(), source);
  env.setClockOffsetMs(-86'400'000);  // a day back
  EXPECT_EQ(env.nowMs(), source - 86'400'000);
  source += 500;
  // The offset is kept apart from the source, so half a second of real progress still shows
  // through it.
  EXPECT_EQ(env.nowMs(), source - 86'400'000);
  // A shift adds to the offset where setClockOffsetMs replaces it: one day back plus two days
  // forward leaves one day ahead.
  env.shiftClockMs(2 * 86'400'000);
  EXPECT_EQ(env.nowMs(), source + 86'400'000);
  EXPECT_EQ(env.clockOffsetMs(), 86'400'000);
}

TEST(AppEnvironment, DefaultClockFollowsTheSystemClock) {
  AppEnvironment env("id", "1", 1);
  int64_t before = AppEnvironment::systemClockMs();
  // Reading the system clock on both sides brackets the value without assuming how long a call
  // takes.
  int64_t now = env.nowMs();
  EXPECT_GE(now, before);
  EXPECT_LE(now, AppEnvironment::systemClockMs());
}

TEST(AppEnvironment, SameSeedGivesTheSameSequenceAndValuesStayInRange) {
  AppEnvironment a("id", "1", 42), b("id", "1", 42), c("id", "1", 43);
  std::vector<double> seqA, seqB, seqC;
  std::set<int64_t> seen;
  for (int i = 0; i < 2000; ++i) {
    double ra = a.random();
    EXPECT_GE(ra, 0.0);
    EXPECT_LT(ra, 1.0);
    seqA.push_back(ra);
    seqB.push_back(b.random());
    seqC.push_back(c.random());
    int64_t n = a.uniformInt(1, 4);
    EXPECT_EQ(n, b.uniformInt(1, 4));
    // The value is thrown away; the draw keeps c's calls in the same pattern as a's and b's, so
    // seqC differs by seed alone.
    c.uniformInt(1, 4);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 4);
    seen.insert(n);
  }
  EXPECT_EQ(seqA, seqB);
  EXPECT_NE(seqA, seqC);
  // Both bounds are included, and 2000 draws reach all four values.
  EXPECT_EQ(seen, (std::set<int64_t>{1, 2, 3, 4}));
  EXPECT_EQ(a.uniformInt(7, 7), 7);
  // Reversed bounds are accepted and cover the same range.
  int64_t swapped = a.uniformInt(4, 1);
  EXPECT_TRUE(swapped >= 1 && swapped <= 4);
  EXPECT_EQ(a.seed(), 42u);
}

TEST(AppEnvironment, SeedArgument) {
  log::setQuiet(true);
  EXPECT_EQ(seedFromArguments({"velloran", "--seed", "17"}), 17u);
  EXPECT_EQ(seedFromArguments({"velloran", "--headless", "--seed=18"}), 18u);
  EXPECT_EQ(seedFromArguments({"velloran"}), std::nullopt);
  EXPECT_EQ(seedFromArguments({"velloran", "--seed"}), std::nullopt);
  // The whole text must be a number: 12x is refused, not cut to 12.
  EXPECT_EQ(seedFromArguments({"velloran", "--seed", "12x"}), std::nullopt);
  EXPECT_EQ(seedFromArguments({"velloran", "--seed", "-3"}), std::nullopt);
  EXPECT_EQ(seedFromArguments({"velloran", "--seed="}), std::nullopt);
  log::setQuiet(false);
}

TEST(AppEnvironment, IdentityLifecycleSignalsAndQuit) {
  AppEnvironment env("air.velloran", "1.5.0", 1);
  EXPECT_EQ(env.applicationId(), "air.velloran");
  EXPECT_EQ(env.version(), "1.5.0");

  std::vector<std::string> got;
  env.activated.connect([&] { got.push_back("activate"); });
  auto id = env.deactivated.connect([&] { got.push_back("deactivate"); });
  env.backKeyPressed.connect([&] { got.push_back("back"); });
  env.quitting.connect([&] { got.push_back("quit"); });

  env.deactivate();
  env.activate();
  env.backKey();
  env.deactivated.disconnect(id);
  // Its handler is gone by now, so this second deactivation leaves no entry in the list.
  env.deactivate();
  EXPECT_FALSE(env.quitRequested());
  env.requestQuit();
  // A repeated request is silent: the list holds a single quit.
  env.requestQuit();
  EXPECT_TRUE(env.quitRequested());
  EXPECT_EQ(got, (std::vector<std::string>{"deactivate", "activate", "back", "quit"}));
}

TEST(Signal, HandlerMayDisconnectItselfAndOthersDuringEmit) {
  Signal<int> s;
  std::vector<int> calls;
  Signal<int>::Id second = 0;
  // The handler captures first by reference because its value is known only once connect() has
  // returned.
  Signal<int>::Id first = s.connect([&](int v) {
    calls.push_back(v);
    s.disconnect(first);
    s.disconnect(second);
  });
  second = s.connect([&](int v) { calls.push_back(100 + v); });
  s.connect([&](int v) { calls.push_back(200 + v); });
  // Emitting 1 runs the first handler, which removes itself and the second, so 101 never appears;
  // the third adds 201. Emitting 2 reaches only the third, giving 202.
  s.emit(1);
  s.emit(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 201, 202}));
}

}  // namespace
}  // namespace platform
