// The game's analytics events: which action sends which event with which parameters.
#include "economy_fixture.h"
#include "services/game_events.h"

namespace economytest {
namespace {

using Event = platform::RecordingAnalytics::Event;

// Level 6, a bundled level on the map's second page.
constexpr const char* ENTER_LEVEL_6 = R"(tap game1.L2
tap game1.icon_clip1.a6
tap game1.icon_clip2
wait-until game1.gameMc label start within 6000
)";

// Table test: each row acts on a fresh game standing on the hub, and its action must send exactly
// one event, equal to want in name and parameters. A second event or a missing one fails the row
// just as a wrong parameter does.
TEST(Analytics, EachActionSendsItsEventWithItsParameters) {
  const struct {
    const char* action;
    std::function<void(Game&)> run;
    Event want;
  } cases[] = {
      {"a level package has loaded",
       [](Game& g) { ASSERT_TRUE(g.app->runScript(ENTER_LEVEL_6)); },
       {"LEVEL_START", {{"level_name", "6"}, {"content_type", "LEVEL_STARTED"}}}},
      {"a completed level is left",
       [](Game& g) {
         ASSERT_TRUE(g.app->runScript(std::string(ENTER_LEVEL_6) + R"(tap game1.gameMc.btnPlay
wait-until game1.gameMc label inst within 3000
tap game1.gameMc.backbtn
wait-until game1.gameMc label main1 within 30000
settle
)"));
         // The level ends as every level does, on its ending label, whatever its content.
         ASSERT_TRUE(g.root().currentGameMc);
         g.root().currentGameMc->goTo("cong");
         ASSERT_TRUE(g.app->expectLabel("game1.gameMc", "cong"));
         // Entering the level already sent LEVEL_START, as the first row shows. Without this clear
         // the count after the run would be 2 instead of 1.
         g.fakes.analytics.events.clear();
         ASSERT_TRUE(g.app->tap("game1.gameMc.congUI.gameCongUI.Homebtn"));
       },
       {"LEVEL_END", {{"level_name", "6"}, {"content_type", "LEVEL_ENDED"}}}},
      {"a language button is pressed",
       [](Game& g) {
         g.root().lang_fun();
         g.app->frames(1);
         ASSERT_TRUE(g.app->tap("langPicker.l5"));
       },
       {"LANGUAGE", {{"item_id", "german"}, {"content_type", "LANGUAGE_SELECTED"}}}},
      {"the store page is opened for a rating",
       [](Game& g) { g.root().gameEvents->logRatingEvent(); },
       {"RATE", {{"item_id", "RATE"}, {"content_type", "RATING_EVENT"}}}},
      {"the new-release button is pressed",
       [](Game& g) { g.root().gameEvents->logNewReleaseEvent("Other Title"); },
       {"NEW_RELEASE", {{"item_id", "Other Title"}, {"content_type", "NEW_RELEASE"}}}},
      {"a rewarded video is shown",
       [](Game& g) {
         // The fake must hold a loaded video before the request. No reward or close is fired here,
         // so the event has to be sent by the time the video opens, not when it pays.
         g.fakes.adverts.loadedNow = true;
         g.root().displayIncentivizedAd();
         g.fakes.adverts.fireOpened();
       },
       {"REWARDED_AD-SUCCESS", {{"item_id", "REWARD_AD"}, {"content_type", "REWARD_AD_SUCCESS"}}}},
      {"a level bonus is claimed",
       [](Game& g) {
         // The level must be even: an odd one offers no panel, and the tap on claim would fail.
         g.f().CurrentLvl = 4;
         g.root().GivelevelBonus();
         ASSERT_TRUE(g.app->tap("levelBonus.claim"));
       },
       {"REWARDED_AD-GIFT", {{"item_id", "LVL BONUS"}, {"content_type", "LEVEL BONUS"}}}},
  };
  for (auto& c : cases) {
    Game g;
    g.toHub();
    g.fakes.analytics.events.clear();
    c.run(g);
    // A failed ASSERT inside run leaves only the lambda, so this check is still reached. It is an
    // ASSERT itself because the next line reads events[0].
    ASSERT_EQ(g.fakes.analytics.events.size(), 1u) << c.action;
    EXPECT_EQ(g.fakes.analytics.events[0], c.want) << c.action;
  }
}

TEST(Analytics, NothingIsSentWithoutAServiceOrWithAnEmptyTitle) {
  platform::RecordingAnalytics analytics;
  services::GameEvents events(&analytics);
  events.logNewReleaseEvent("");
  EXPECT_TRUE(analytics.events.empty());
  // Switched off after events was built, so support has to be checked when an event is sent, not
  // once at construction.
  analytics.isSupported = false;
  events.logLevelBonusEvent();
  EXPECT_TRUE(analytics.events.empty());
  services::GameEvents none(nullptr);
  none.logRatingEvent();  // must not crash
}

}  // namespace
}  // namespace economytest
