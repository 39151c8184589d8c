/*
 * Turns a level's start and end into analytics events. Both go through send, the one place that
 * tests the service, so callers may report without checking whether analytics exists.
 */
#include "shell/map/level_events.h"

#include "platform/services/analytics.h"

namespace shell {

void AnalyticsLevelEvents::send(const char* name, const std::string& level, const char* contentType) {
  if (!analytics_ || !analytics_->supported()) return;
  analytics_->logEvent(name, {{std::string(platform::ANALYTICS_LEVEL_NAME), level},
                              {std::string(platform::ANALYTICS_CONTENT_TYPE), contentType}});
}

void AnalyticsLevelEvents::logLevelStartEvent(const std::string& level) {
  send("LEVEL_START", level, "LEVEL_STARTED");
}

void AnalyticsLevelEvents::logLevelEndEvent(const std::string& level) {
  send("LEVEL_END", level, "LEVEL_ENDED");
}

}  // namespace shell
