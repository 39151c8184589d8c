/*
 * Sends the game's named analytics events: the four log methods differ only in the fixed texts
 * they pass, and they share one private sender that decides whether anything goes out.
 */
#include "services/game_events.h"

#include "platform/services/analytics.h"

namespace services {

namespace {
constexpr const char* ITEM_ID = platform::ANALYTICS_ITEM_ID.data();
}  // namespace

void GameEvents::send(const char* name, const char* firstParam, const std::string& firstValue,
                      const char* contentType) {
  // Without a service, or with one that reports itself unsupported, the event is dropped silently,
  // so callers need no check.
  if (!analytics_ || !analytics_->supported()) return;
  analytics_->logEvent(
      name, {{firstParam, firstValue}, {std::string(platform::ANALYTICS_CONTENT_TYPE), contentType}});
}

void GameEvents::logRatingEvent() {
  send("RATE", ITEM_ID, "RATE", "RATING_EVENT");
}

void GameEvents::logNewReleaseEvent(const std::string& name) {
  if (name.empty()) return;
  send("NEW_RELEASE", ITEM_ID, name, "NEW_RELEASE");
}

void GameEvents::logRewardVideoSuccessEvent() {
  send("REWARDED_AD-SUCCESS", ITEM_ID, "REWARD_AD", "REWARD_AD_SUCCESS");
}

void GameEvents::logLevelBonusEvent() {
  send("REWARDED_AD-GIFT", ITEM_ID, "LVL BONUS", "LEVEL BONUS");
}

}  // namespace services
