/*
 * Tests the rewarded video service against a fake presenter whose callbacks the tests fire by
 * hand. The normal path is initRewarded, load, show and then the presenter's listener, with the
 * outward events noted by name in one list. Comparing that list whole shows missing, repeated and
 * misplaced events alike. The cases cover reward and close in either order, callbacks from an
 * earlier video, failures, and delivery through a queue that outlives the service.
 */
#include "platform/services/house_adverts.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

// Plays nothing: it keeps the latest listener, and a test acts as the player by calling it. Each
// present() overwrites the one before, so a test that needs an earlier listener must copy it
// first.
class FakePresenter : public HouseVideoPresenter {
 public:
  bool clipAvailable = true;
  int presentCount = 0;
  Listener listener;

  bool available() const override { return clipAvailable; }
  void present(Listener l) override {
    ++presentCount;
    listener = std::move(l);
  }
};

class HouseAdvertsTest : public ::testing::Test {
 protected:
  void SetUp() override { log::setQuiet(true); }
  void TearDown() override { log::setQuiet(false); }

  RewardedVideoHandlers recordingHandlers() {
    // Each handler appends its own name to events. They are listed in the order of the struct's
    // fields, so a change of that order would mix up the names without a compile error.
    auto note = [this](const char* name) { return [this, name] { events.emplace_back(name); }; };
    return {note("loaded"), note("failedToLoad"), note("opened"),
            note("closed"), note("failedToShow"), note("reward")};
  }

  FakePresenter presenter;
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(HouseAdvertsTest, LoadShowAndAWatchedVideo) {
  HouseAdverts adverts(&presenter);
  EXPECT_TRUE(adverts.supported());
  adverts.initRewarded("unit-1", recordingHandlers());
  EXPECT_FALSE(adverts.isLoaded());
  adverts.load();
  EXPECT_TRUE(adverts.isLoaded());
  adverts.show();
  // Showing uses up the loaded video at once, before the presenter reports anything.
  EXPECT_FALSE(adverts.isLoaded());
  ASSERT_EQ(presenter.presentCount, 1);
  presenter.listener.opened();
  presenter.listener.reward();
  presenter.listener.closed();
  EXPECT_EQ(events, (Events{"loaded", "opened", "reward", "closed"}));
  // A dismissed video is used up; the next one needs a load.
  EXPECT_FALSE(adverts.isLoaded());
  // Without a new load the show fails by itself; the presenter is not asked, so its count stays at
  // 1.
  adverts.show();
  EXPECT_EQ(events.back(), "failedToShow");
  EXPECT_EQ(presenter.presentCount, 1);
}

TEST_F(HouseAdvertsTest, RewardAndCloseInEitherOrderAreReportedOnceEach) {
  for (bool rewardFirst : {true, false}) {
    SCOPED_TRACE(rewardFirst ? "reward first" : "close first");
    events.clear();
    HouseAdverts adverts(&presenter);
    adverts.initRewarded("u", recordingHandlers());
    adverts.load();
    adverts.show();
    // The calls below repeat opened, reward and closed in both orders. Only the first of each may
    // get through, and a reward that comes after the close still counts.
    auto l = presenter.listener;
    l.opened();
    l.opened();
    if (rewardFirst) {
      l.reward();
      l.reward();
      l.closed();
      l.reward();
    } else {
      l.closed();
      l.closed();
      l.reward();
      l.reward();
    }
    l.closed();
    Events expected = rewardFirst ? Events{"loaded", "opened", "reward", "closed"}
                                  : Events{"loaded", "opened", "closed", "reward"};
    EXPECT_EQ(events, expected);
  }
}

TEST_F(HouseAdvertsTest, LateCallbacksOfAnEarlierVideoDoNotTouchTheNextOne) {
  HouseAdverts adverts(&presenter);
  adverts.initRewarded("u", recordingHandlers());
  adverts.load();
  adverts.show();
  // A copy, because the second show replaces presenter.listener while this one must still be
  // callable.
  auto first = presenter.listener;
  first.opened();
  first.closed();
  adverts.load();
  adverts.show();
  // The second video has not opened yet, so a late close taken for its own would put an extra
  // event in the list.
  first.closed();
  first.opened();
  EXPECT_FALSE(adverts.isLoaded());
  presenter.listener.opened();
  presenter.listener.closed();
  EXPECT_EQ(events, (Events{"loaded", "opened", "closed", "loaded", "opened", "closed"}));
}

TEST_F(HouseAdvertsTest, NoRewardWithoutOpeningAndFailuresAreReported) {
  HouseAdverts adverts(&presenter);
  adverts.initRewarded("u", recordingHandlers());
  adverts.load();
  adverts.show();
  presenter.listener.reward();  // not on screen yet: ignored
  // The same callback has two outcomes: before opened it gives failedToShow, after opened it gives
  // closed.
  presenter.listener.failed();  // never opened: the show failed
  adverts.load();
  adverts.show();
  presenter.listener.opened();
  presenter.listener.failed();  // stopped while playing: dismissed without reward
  presenter.listener.reward();  // a broken playback never pays
  EXPECT_EQ(events, (Events{"loaded", "failedToShow", "loaded", "opened", "closed"}));
}

TEST_F(HouseAdvertsTest, MissingClipFailsTheLoadAndNoPresenterMeansUnsupported) {
  presenter.clipAvailable = false;
  HouseAdverts adverts(&presenter);
  adverts.initRewarded("u", recordingHandlers());
  adverts.load();
  EXPECT_FALSE(adverts.isLoaded());
  EXPECT_EQ(events, (Events{"failedToLoad"}));

  // With no presenter even load and show stay silent: the list still holds only the failedToLoad
  // from the service above.
  HouseAdverts none(nullptr);
  EXPECT_FALSE(none.supported());
  none.initRewarded("u", recordingHandlers());
  none.load();
  none.show();
  EXPECT_EQ(events, (Events{"failedToLoad"}));
}

TEST_F(HouseAdvertsTest, LoadBeforeSetUpDoesNothing) {
  HouseAdverts adverts(&presenter);
  // No handlers are registered yet, so the load has nobody to report to and must not leave a video
  // marked as loaded.
  adverts.load();
  EXPECT_FALSE(adverts.isLoaded());
}

TEST_F(HouseAdvertsTest, WithAPostFunctionEventsArriveInALaterDispatch) {
  std::deque<std::function<void()>> queue;
  auto drain = [&] {
    while (!queue.empty()) {
      // The function is moved out and popped before it runs, so it may queue more work without
      // disturbing the entry in use.
      auto f = std::move(queue.front());
      queue.pop_front();
      f();
    }
  };
  {
    HouseAdverts adverts(&presenter, [&](std::function<void()> f) { queue.push_back(std::move(f)); });
    adverts.initRewarded("u", recordingHandlers());
    adverts.load();
    EXPECT_TRUE(events.empty());
    drain();
    EXPECT_EQ(events, (Events{"loaded"}));
    adverts.show();
    // This puts an event in the queue just before the service is destroyed at the end of the
    // scope. The queued function must therefore notice that its service is gone and not touch it.
    presenter.listener.opened();
  }
  // The service is gone before its queued event runs: nothing is delivered.
  drain();
  EXPECT_EQ(events, (Events{"loaded"}));
}

}  // namespace
}  // namespace platform
