// The rewarded-video flow on the advert service: requests, the spinner, pause and resume, payment.
#include "economy_fixture.h"

namespace economytest {
namespace {

// Plays the advert service by hand: the tests tap the video button, fire the service's events
// themselves and check its call counters, the spinner and the coins. Setup opens the earn panel
// first, because the button and spinner are on it. A tap shows a video at once if one is loaded;
// otherwise it starts a load and the request waits.
constexpr const char* SPINNER = "mcEarnCoinsContainer.mcEarnCoins.pros1";
constexpr const char* VIDEO_BUTTON = "mcEarnCoinsContainer.mcEarnCoins.mcWatchVideo";

struct Adverts : testing::Test {
  // The two hooks are replaced with counters, so pausing and resuming can be checked without a
  // running level.
  void SetUp() override {
    g.toHub();
    g.root().hooks.popMcFun = [this] { ++pauses; };
    g.root().hooks.continueFun = [this] { ++resumes; };
    ASSERT_TRUE(g.app->tap("earnbtn"));
  }
  platform::Clip* spinner() { return g.app->find(SPINNER)->asClip(); }
  bool spinning() { return spinner()->visible() && spinner()->isPlaying(); }

  Game g;
  // Refers into g, so g must stay declared above it.
  platform::RecordingAdverts& ads = g.fakes.adverts;
  int pauses = 0, resumes = 0;
};

TEST_F(Adverts, ARequestWaitsForItsLoadAndOutlivesAFailedOne) {
  EXPECT_EQ(ads.initCount, 1);
  EXPECT_EQ(ads.loadCount, 1) << "the first video loads during start-up";
  ASSERT_TRUE(g.app->tap(VIDEO_BUTTON));
  EXPECT_EQ(ads.loadCount, 2) << "a request that finds no video starts a load";
  EXPECT_EQ(ads.showCount, 0);
  EXPECT_TRUE(spinning());
  ASSERT_TRUE(g.app->tap(VIDEO_BUTTON));
  EXPECT_EQ(ads.loadCount, 3) << "every such request starts a new load";

  ads.fireFailedToLoad();
  EXPECT_FALSE(spinner()->visible());
  // A failed load also rewinds the spinner, but the request itself stays waiting.
  EXPECT_EQ(spinner()->currentFrame(), 1);
  EXPECT_EQ(ads.showCount, 0);

  ads.fireLoaded();
  EXPECT_EQ(ads.showCount, 1) << "the waiting request is shown by the next completed load";
  ads.fireLoaded();
  EXPECT_EQ(ads.showCount, 1) << "and only once";
}

TEST_F(Adverts, RewardAndDismissalInEitherOrderPayOnce) {
  // r = the reward event, c = the dismissal.
  const struct {
    const char* steps;
    int paid;
  } cases[] = {{"rc", 5}, {"cr", 5}, {"rrc", 5}, {"c", 0}};
  for (auto& c : cases) {
    int before = g.coins();
    // Set again in each round so that the tap shows a video straight away.
    ads.loadedNow = true;
    ASSERT_TRUE(g.app->tap(VIDEO_BUTTON));
    ads.fireOpened();
    for (const char* p = c.steps; *p; ++p) {
      if (*p == 'r') ads.fireReward();
      if (*p == 'c') ads.fireClosed();
    }
    EXPECT_EQ(g.coins() - before, c.paid) << c.steps;
  }
  // 50 coins at the start and three paid rounds of 5. The repeated reward in "rrc" and the bare
  // dismissal add nothing.
  EXPECT_TRUE(g.app->expectText("mcEarnCoinsContainer.mcEarnCoins.txtCoins", "65"));
}

TEST_F(Adverts, AVideoThatFailsToShowStopsTheSpinner) {
  ads.loadedNow = true;
  ASSERT_TRUE(g.app->tap(VIDEO_BUTTON));
  EXPECT_EQ(ads.showCount, 1);
  EXPECT_TRUE(spinning());
  ads.fireFailedToShow();
  EXPECT_FALSE(spinner()->visible());
  EXPECT_EQ(g.coins(), 50);
}

TEST_F(Adverts, OpenedPausesAHostedLevelClosedResumesAndLoadsTheNext) {
  ads.loadedNow = true;
  ASSERT_TRUE(g.app->tap(VIDEO_BUTTON));
  ads.fireOpened();
  EXPECT_EQ(pauses, 0) << "no level on screen: nothing to pause";
  ads.fireClosed();
  // Closing resumes even when opening had nothing to pause.
  EXPECT_EQ(resumes, 1);

  g.hostLevel();
  ads.loadedNow = true;
  int loads = ads.loadCount;
  ASSERT_TRUE(g.app->tap(VIDEO_BUTTON));
  ads.fireOpened();
  EXPECT_FALSE(spinner()->visible());
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(resumes, 1);
  ads.fireReward();
  ads.fireClosed();
  EXPECT_EQ(resumes, 2);
  EXPECT_EQ(ads.loadCount, loads + 1) << "the dismissal starts the next load";
  // Both showings are counted, though only the second brought a reward, as the 55 coins show.
  EXPECT_EQ(g.fakes.analytics.count("REWARDED_AD-SUCCESS"), 2);
  EXPECT_EQ(g.coins(), 55);
}

TEST(AdvertsUnsupported, NoServiceShowsAndPaysNothing) {
  GameOptions o;
  // Must be set before the game starts, because start-up is when the service is initialised and
  // the first video loaded.
  o.before = [](Fakes& f) { f.adverts.isSupported = false; };
  Game g(o);
  g.toHub();
  ASSERT_TRUE(g.app->tap("earnbtn"));
  ASSERT_TRUE(g.app->tap(VIDEO_BUTTON));
  EXPECT_EQ(g.fakes.adverts.initCount, 0);
  EXPECT_EQ(g.fakes.adverts.loadCount, 0);
  EXPECT_EQ(g.fakes.adverts.showCount, 0);
  EXPECT_FALSE(g.app->find(SPINNER)->asClip()->isPlaying());
  g.fakes.adverts.fireReward();  // a stray event from a service that was never set up
  EXPECT_EQ(g.coins(), 50);
}

}  // namespace
}  // namespace economytest
