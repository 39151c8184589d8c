#include "platform/services/recording_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(RecordingAdverts, RecordsCallsAndFiresEveryEvent) {
  RecordingAdverts adverts;
  std::vector<std::string> got;
  // Makes a callback that appends its name to `got`. The pointer `n` is captured by value because
  // the parameter is gone once this helper returns.
  auto note = [&](const char* n) { return [&got, n] { got.emplace_back(n); }; };
  // The callbacks go in by position. They are fired in a different order below, so two that are
  // mixed up would change the recorded list.
  adverts.initRewarded("unit-7", {note("loaded"), note("failedToLoad"), note("opened"), note("closed"),
                                  note("failedToShow"), note("reward")});
  // load() and show() merely count; had they fired callbacks themselves, the final list would hold
  // additional entries.
  adverts.load();
  adverts.load();
  adverts.show();
  EXPECT_EQ(adverts.unitId, "unit-7");
  EXPECT_EQ(adverts.loadCount, 2);
  EXPECT_EQ(adverts.showCount, 1);

  adverts.fireLoaded();
  EXPECT_TRUE(adverts.isLoaded());
  adverts.fireOpened();
  // Opening the advert uses it up, so the loaded state is cleared although no new load was
  // requested.
  EXPECT_FALSE(adverts.isLoaded());
  adverts.fireReward();
  adverts.fireClosed();
  adverts.fireFailedToLoad();
  adverts.fireFailedToShow();
  EXPECT_EQ(got, (std::vector<std::string>{"loaded", "opened", "reward", "closed", "failedToLoad",
                                           "failedToShow"}));
}

TEST(RecordingAnalytics, KeepsEventsWithTheirParametersInOrder) {
  RecordingAnalytics analytics;
  analytics.start();
  analytics.logEvent("LEVEL_START",
                     {{std::string(ANALYTICS_LEVEL_NAME), "3"}, {"content_type", "LEVEL_STARTED"}});
  analytics.logEvent("RATE", {{"item_id", "RATE"}, {"content_type", "RATING_EVENT"}});
  analytics.logEvent("LEVEL_START", {{"level_name", "4"}, {"content_type", "LEVEL_STARTED"}});
  EXPECT_EQ(analytics.startCount, 1);
  EXPECT_EQ(analytics.count("LEVEL_START"), 2);
  ASSERT_EQ(analytics.events.size(), 3u);
  // The middle entry is compared in full, which proves both the order and that the parameters stay
  // with their event.
  EXPECT_EQ(analytics.events[1],
            (RecordingAnalytics::Event{"RATE", {{"item_id", "RATE"}, {"content_type", "RATING_EVENT"}}}));
}

TEST(RecordingPush, FiresEveryHandler) {
  RecordingPush push;
  std::vector<std::string> got;
  push.onAuthorisationChanged(
      [&](PushAuthorisation s) { got.push_back(std::string(pushAuthorisationName(s))); });
  PushRegistrationHandlers h;
  h.registering = [&] { got.push_back("registering"); };
  // Notes whether a token arrived, not its value.
  h.registerSuccess = [&](const PushToken& t) { got.push_back(t.empty() ? "no token" : "token"); };
  h.registrationChanged = [&] { got.push_back("changed"); };
  h.registerFailed = [&](const std::string& r) { got.push_back("failed " + r); };
  h.error = [&](const std::string& m) { got.push_back("error " + m); };
  h.notification = [&](const PushNotification& n) { got.push_back("notification " + n.category); };
  h.action = [&](const std::string& a) { got.push_back("action " + a); };
  h.groupSelected = [&](const std::string& g) { got.push_back("group " + g); };
  push.setRegistrationHandlers(h);

  push.fireAuthorisationChanged(PushAuthorisation::Denied);
  // Firing the change also updates the stored state, so a later query agrees with what the
  // listener was told.
  EXPECT_EQ(push.authorisation(), PushAuthorisation::Denied);
  push.fireRegistering();
  push.fireRegisterSuccess(PushToken("t"));
  push.fireRegistrationChanged();
  push.fireRegisterFailed("r");
  push.fireError("e");
  push.fireNotification({"title", "body", "INVITE_CATEGORY", true});
  push.fireAction("ACCEPT_IDENTIFIER");
  push.fireGroupSelected("g1");
  EXPECT_EQ(got, (std::vector<std::string>{"denied", "registering", "token", "changed", "failed r", "error e",
                                           "notification INVITE_CATEGORY", "action ACCEPT_IDENTIFIER",
                                           "group g1"}));
  // Even an empty description counts as set up, which is why the recorder keeps it as an optional
  // value.
  push.setup({});
  push.requestAuthorisation();
  push.openDeviceSettings();
  push.registerDevice();
  EXPECT_TRUE(push.description.has_value());
  // Each of the three calls adds one to its own counter, giving 1 + 1 + 1 = 3.
  EXPECT_EQ(push.requestCount + push.openSettingsCount + push.registerCount, 3);
}

TEST(RecordingReachability, DeliversStatusOnlyWhileWatching) {
  RecordingReachability r;
  std::vector<ReachabilityStatus> got;
  // Nobody is watching yet, so this status is dropped. It is not remembered either: the same
  // status is delivered after start().
  r.fire(ReachabilityStatus::Unavailable);
  r.start("https://example.org/", [&](ReachabilityStatus s) { got.push_back(s); });
  r.fire(ReachabilityStatus::Unavailable);
  r.fire(ReachabilityStatus::Available);
  r.stop();
  // Fired after stop(), so it must not reach the list, which ends with Available.
  r.fire(ReachabilityStatus::Unavailable);
  EXPECT_EQ(r.url, "https://example.org/");
  EXPECT_EQ(
      got, (std::vector<ReachabilityStatus>{ReachabilityStatus::Unavailable, ReachabilityStatus::Available}));
}

// Turns each state into its setting word and back, so a saved setting reads as the same state
// later. Other is left out of the loop, since it is what an unknown word such as "granted" parses
// to.
TEST(PushAuthorisation, SettingWordsRoundTrip) {
  for (auto s :
       {PushAuthorisation::Authorised, PushAuthorisation::NotDetermined, PushAuthorisation::Denied}) {
    EXPECT_EQ(parsePushAuthorisation(pushAuthorisationName(s)), s);
  }
  EXPECT_EQ(parsePushAuthorisation("granted"), PushAuthorisation::Other);
}

}  // namespace
}  // namespace platform
