/*
 * Checks a watcher that probes a URL periodically and reports when its reachability changes. A
 * harness stands in for network and clock: it stores each probe's callback until the test answers
 * it and fires the timer by hand, so no test has to wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/probing_reachability.h"

namespace platform {
namespace {

// A probe that keeps its pending answers and a timer the test ticks by hand.
struct Harness {
  std::vector<std::string> probedUrls;
  // Callbacks of probes not yet answered, oldest first.
  std::vector<std::function<void(bool)>> pending;
  std::function<void()> tick;
  int64_t period = 0;
  int cancelled = 0;

  ProbingReachability make() {
    // The hooks capture `this`, so the harness must stay in place and outlive the watcher. The
    // tests declare it first for that reason.
    return ProbingReachability(
        [this](const std::string& url, std::function<void(bool)> done) {
          probedUrls.push_back(url);
          pending.push_back(std::move(done));
        },
        [this](int64_t p, std::function<void()> t) {
          period = p;
          tick = std::move(t);
          // The timer hook returns the function that cancels it; here it merely counts calls.
          return std::function<void()>([this] { ++cancelled; });
        },
        5000);
  }
  void answer(bool reachable) {
    ASSERT_FALSE(pending.empty());
    // Takes the callback out of the list before calling it, because the callback might start
    // another probe and change the list.
    auto done = std::move(pending.front());
    pending.erase(pending.begin());
    done(reachable);
  }
};

using Statuses = std::vector<ReachabilityStatus>;
constexpr auto UP = ReachabilityStatus::Available;
constexpr auto DOWN = ReachabilityStatus::Unavailable;

TEST(ProbingReachability, ReportsFirstStatusAndChangesOnly) {
  log::setQuiet(true);
  Harness h;
  ProbingReachability r = h.make();
  ASSERT_TRUE(r.supported());
  Statuses got;
  r.start("https://example.org/", [&](ReachabilityStatus s) { got.push_back(s); });
  EXPECT_EQ(h.period, 5000);
  // The first probe goes out at once, before any tick.
  EXPECT_EQ(h.probedUrls, std::vector<std::string>{"https://example.org/"});
  h.answer(false);
  for (bool answer : {false, true, true, false}) {
    h.tick();
    h.answer(answer);
  }
  // The answers are down, down, up, up, down; repeats are dropped, which leaves down, up, down.
  EXPECT_EQ(got, (Statuses{DOWN, UP, DOWN}));
  log::setQuiet(false);
}

TEST(ProbingReachability, SlowProbeIsNotDoubledAndStopSilencesLateAnswers) {
  log::setQuiet(true);
  Harness h;
  ProbingReachability r = h.make();
  Statuses got;
  r.start("https://example.org/", [&](ReachabilityStatus s) { got.push_back(s); });
  h.tick();
  h.tick();
  // Both ticks came while the first probe was unanswered, so neither started another.
  EXPECT_EQ(h.probedUrls.size(), 1u);
  r.stop();
  EXPECT_EQ(h.cancelled, 1);
  // The probe cannot be recalled, so its answer still arrives after stop() and has to be ignored.
  h.answer(true);
  EXPECT_TRUE(got.empty());
  log::setQuiet(false);
}

TEST(ProbingReachability, RestartReplacesTheWatch) {
  log::setQuiet(true);
  Harness h;
  ProbingReachability r = h.make();
  Statuses first, second;
  r.start("https://a.example/", [&](ReachabilityStatus s) { first.push_back(s); });
  r.start("https://b.example/", [&](ReachabilityStatus s) { second.push_back(s); });
  EXPECT_EQ(h.cancelled, 1);
  // Two probes are pending, since the new watch does not wait for the old one's answer. If this
  // stale answer counted for the new watch, `second` would begin with UP.
  h.answer(true);   // the first watch's probe
  h.answer(false);  // the second's
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, Statuses{DOWN});
  EXPECT_EQ(h.probedUrls.back(), "https://b.example/");
  log::setQuiet(false);
}

TEST(ProbingReachability, WithoutProbeOrTimerItIsUnsupported) {
  ProbingReachability r(nullptr, nullptr);
  EXPECT_FALSE(r.supported());
  bool called = false;
  // With neither hook set, start() has to return without calling them or the listener.
  r.start("https://example.org/", [&](ReachabilityStatus) { called = true; });
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform
