// The daily gift box: countdown by the device clock across runs, opening when ready, claims and
// the reward cycle.
#include "economy_fixture.h"

namespace economytest {
namespace {

struct Texts {
  std::string h, m, s;
};

Texts mapTimer(Game& g) {
  auto text = [&](const char* n) {
    auto t = std::dynamic_pointer_cast<platform::TextField>(g.app->find(std::string("game1.GiftTimer.") + n));
    return t ? t->text() : std::string("<missing>");
  };
  return {text("Ttxt1"), text("Ttxt2"), text("Ttxt3")};
}

#define EXPECT_TIMER(g, H, M, S) \
  do {                           \
    auto t_ = mapTimer(g);       \
    EXPECT_EQ(t_.h, H);          \
    EXPECT_EQ(t_.m, M);          \
    EXPECT_EQ(t_.s, S);          \
  } while (0)

// Plays the open box to its last frame and claims it; returns the coins it paid.
int claim(Game& g) {
  int before = g.coins();
  g.app->frames(60);
  EXPECT_TRUE(g.app->expectFrame("BonusBox", 58));
  EXPECT_TRUE(g.app->tap("BonusBox.clm"));
  g.app->frames(30);
  g.app->advanceMs(400);
  EXPECT_TRUE(g.app->expectVisible("BonusBox", false));
  return g.coins() - before;
}

// A first run on `dir` reaches the hub, which starts the gift's day; the device time a day and an
// hour later, when the next run finds the gift ready.
int64_t dayAfterFirstRun(const std::string& dir) {
  Game first(at(dir, DEVICE_START_MS));
  first.toHub();
  return int64_t(first.f().GsaveTime) + 25 * HOUR_MS;
}

TEST(CountdownFormat, HoursMinutesAndSecondsAsThreeTexts) {
  const struct {
    int64_t t;
    economy::CountdownTexts want;
  } cases[] = {
      {86400, {"24 :", "00", "00"}},   {3661, {"01 :", "01 :", "01"}}, {59, {"00", "00", "59"}},
      {3600, {"01 :", "00", "00"}},    {3599, {"00", "59 :", "59"}},   {0, {"00", "00", "00"}},
      {36610, {"10 :", "10 :", "10"}},
  };
  for (auto& c : cases) EXPECT_EQ(economy::formatCountdown(c.t), c.want) << c.t;
}

TEST(GiftBox, FirstArrivalStartsTheDayOnTheHub) {
  Game g;
  g.toHub();
  EXPECT_DOUBLE_EQ(g.f().GsaveTime, double(g.env().nowMs()));
  EXPECT_TRUE(g.app->expectSave(shell::SAVED_STATE_FILE, "GsaveTime", std::to_string(g.env().nowMs())));
  EXPECT_TIMER(g, "24 :", "00", "00");
  EXPECT_TRUE(g.app->expectVisible("game1.bonus", true));
  g.app->advanceMs(61 * 1000);
  EXPECT_TIMER(g, "23 :", "58 :", "59");
  EXPECT_FALSE(g.f().isGiftBoxAvaiable);
  EXPECT_TRUE(g.app->expectVisible("BonusBox", false));
}

// The box opened on the hub ends with the hub: it is not left over the title, and the gift stays
// ready for the next arrival.
TEST(GiftBox, ABoxOpenOnTheHubEndsWithIt) {
  TempDir dir;
  Game g(at(dir.path, dayAfterFirstRun(dir.path)));
  g.toHub();
  ASSERT_TRUE(g.f().isGiftBoxAvaiable);
  ASSERT_TRUE(g.app->expectVisible("BonusBox", true));
  g.app->frames(60);
  g.root().rootClip()->goTo("Title");
  g.app->frames(1);
  EXPECT_TRUE(g.app->expectVisible("BonusBox", false)) << "over the title";
  EXPECT_TRUE(g.f().isGiftBoxAvaiable);
  g.arriveAtHub();
  EXPECT_TRUE(g.app->expectVisible("BonusBox", true)) << "the hub offers it again";
  EXPECT_EQ(claim(g), 10);
}

TEST(GiftBox, EightClaimsPayTheCycleAndEachPressCreditsOnce) {
  TempDir dir;
  const int want[] = {10, 10, 15, 20, 30, 40, 50, 10};
  int64_t device = DEVICE_START_MS;
  for (int i = 0; i < 8; ++i) {
    // Each run starts a day and an hour after the previous countdown began.
    Game g(at(dir.path, device));
    g.toHub();
    if (i == 0) {
      ASSERT_FALSE(g.f().isGiftBoxAvaiable);
    } else {
      ASSERT_TRUE(g.f().isGiftBoxAvaiable) << "claim " << i + 1;
      ASSERT_TRUE(g.app->expectVisible("BonusBox", true));
      g.app->frames(60);
      int before = g.coins();
      ASSERT_TRUE(g.app->tap("BonusBox.clm"));
      ASSERT_TRUE(g.app->tap("BonusBox.clm")) << "a second press while the coins fly";
      g.app->frames(30);
      g.app->advanceMs(400);
      EXPECT_EQ(g.coins() - before, want[i - 1]) << "claim " << i;
      // The map's check after a level finds no ready gift: nothing opens, nothing more is paid.
      g.root().CheckGiftAvailability();
      g.app->frames(90);
      EXPECT_EQ(g.coins() - before, want[i - 1]) << "claim " << i << " paid twice";
      EXPECT_TRUE(g.app->expectVisible("BonusBox", false));
      EXPECT_FALSE(g.f().isGiftBoxAvaiable);
    }
    device = int64_t(g.f().GsaveTime) + 25 * HOUR_MS;
  }
  // The eighth gift, from the ninth run.
  Game g(at(dir.path, device));
  g.toHub();
  ASSERT_TRUE(g.f().isGiftBoxAvaiable);
  EXPECT_EQ(claim(g), want[7]);
  EXPECT_EQ(g.f().RewardStance, 2);
  EXPECT_TRUE(g.app->expectSave(shell::SAVED_STATE_FILE, "RewardStance", "2"));
  EXPECT_EQ(g.fakes.analytics.count("REWARDED_AD-GIFT"), 1);
}

TEST(GiftBox, SettleWaitsForTheOpeningBoxSoAClaimRightAfterItPays) {
  TempDir dir;
  Game g(at(dir.path, dayAfterFirstRun(dir.path)));
  g.toHub();
  ASSERT_TRUE(g.app->expectVisible("BonusBox", true));
  const int before = g.coins();
  // The claim is wired only when the opening reaches its last frame; settle waits for it, and
  // after the claim for the flying coins and the box's closing.
  ASSERT_TRUE(g.app->runScript("settle\ntap BonusBox.clm\nsettle\nexpect BonusBox visible no\n"));
  EXPECT_EQ(g.coins() - before, 10);
}

// Arrives at the hub at `sinceStart` after the countdown of the previous run began.
void restartAfter(const std::string& dir, int64_t sinceStart, std::unique_ptr<Game>& out) {
  double start = 0;
  {
    Game first(at(dir));
    first.toHub();
    start = first.f().GsaveTime;
  }
  out = std::make_unique<Game>(at(dir, int64_t(start)));
  out->toTitle();
  out->env().setClockOffsetMs(int64_t(start) + sinceStart - out->env().nowMs());
}

TEST(GiftBox, ARestartResumesFromTheSavedStartByTheDeviceClock) {
  TempDir dir;
  std::unique_ptr<Game> g;
  restartAfter(dir.path, 23 * HOUR_MS, g);
  g->arriveAtHub();
  EXPECT_TIMER(*g, "01 :", "00", "00");
  g->app->advanceMs(1000);
  EXPECT_TIMER(*g, "00", "59 :", "59");
  EXPECT_FALSE(g->f().isGiftBoxAvaiable);
}

// Tile 1 of the three-game selection and visits to the title leave the hub working: the box opens
// by itself on each arrival while a gift is ready, and the claim shows on the hub's counter.
TEST(GiftBox, TileOneAndVisitsToTheTitleKeepTheHubWorking) {
  TempDir dir;
  std::unique_ptr<Game> g;
  restartAfter(dir.path, 25 * HOUR_MS, g);
  g->arriveAtHub();
  ASSERT_TRUE(g->app->expectVisible("BonusBox", true));
  ASSERT_TRUE(g->app->tap("mcGame1"));
  EXPECT_TRUE(g->app->expectLabel("game1", "Levels"));
  EXPECT_EQ(claim(*g), 10);
  EXPECT_TRUE(g->app->expectText("game1.time_pnl.txtCoins", "60"));
  EXPECT_TRUE(g->app->expectSave(shell::SAVED_STATE_FILE, "tcoin", "60"));
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    ASSERT_TRUE(g->app->tap("game1.home_btn1"));
    ASSERT_TRUE(g->app->tap("Titlecontinue"));
    g->app->frames(2);
    ASSERT_TRUE(g->app->tap("mcGame1"));
    EXPECT_TRUE(g->app->expectLabel("game1", "Levels"));
    EXPECT_TRUE(g->app->expectText("game1.time_pnl.txtCoins", "60"));
  }
  // The countdown's last seconds run out while the player stays on the hub: the box opens by itself.
  g->f().GsaveTime -= (g->f().GTotalWaitingT - 2) * 1000;
  g->f().GtaotalRtime = 2;
  g->app->advanceMs(3000);
  EXPECT_TRUE(g->app->expectVisible("BonusBox", true));
  EXPECT_EQ(claim(*g), 10);
  EXPECT_TRUE(g->app->expectText("game1.time_pnl.txtCoins", "70"));
}

TEST(GiftBox, AClockSetBackShowsAFullDay) {
  TempDir dir;
  std::unique_ptr<Game> g;
  restartAfter(dir.path, -5 * HOUR_MS, g);
  g->arriveAtHub();
  EXPECT_TIMER(*g, "24 :", "00", "00");
  EXPECT_FALSE(g->f().isGiftBoxAvaiable);
}

TEST(GiftBox, NotReadyButtonShowsTheNoticeAndDoubleUpLeavesTheGiftToClaim) {
  TempDir dir;
  Game first(at(dir.path));
  first.toHub();
  ASSERT_TRUE(first.app->tap("game1.bonus"));
  EXPECT_TRUE(first.app->expectVisible("mcGiftNotFound", true));
  ASSERT_TRUE(first.app->tap("mcGiftNotFound.btnClose"));
  EXPECT_TRUE(first.app->expectVisible("mcGiftNotFound", false));

  Game g(at(dir.path, int64_t(first.f().GsaveTime) + 25 * HOUR_MS));
  g.toHub();
  ASSERT_TRUE(g.app->expectVisible("BonusBox", true));
  g.app->frames(60);
  g.fakes.adverts.loadedNow = true;
  ASSERT_TRUE(g.app->tap("BonusBox.watchAD"));
  EXPECT_EQ(g.fakes.adverts.showCount, 1);
  g.fakes.adverts.fireOpened();
  g.fakes.adverts.fireReward();
  g.fakes.adverts.fireClosed();
  EXPECT_EQ(g.coins(), 50 + 5);
  EXPECT_TRUE(g.f().isGiftBoxAvaiable) << "the gift itself is still to be claimed";
  EXPECT_TRUE(g.app->expectVisible("BonusBox", true));
  EXPECT_EQ(claim(g), 10);
}

}  // namespace
}  // namespace economytest
