#pragma once
// The game's analytics events: four named events (the level map sends LEVEL_START and LEVEL_END,
// shell/map/level_events.h; the root sends LANGUAGE), each with two text parameters from the
// service's standard set. Nothing else is reported; a missing or unsupported service drops them.
#include <string>

namespace platform {
class Analytics;
}

namespace services {

class GameEvents {
 public:
  explicit GameEvents(platform::Analytics* analytics) : analytics_(analytics) {}

  void logRatingEvent();
  // Never sent with an empty title.
  void logNewReleaseEvent(const std::string& name);
  void logRewardVideoSuccessEvent();
  // A credited daily gift and a claimed level bonus share this event.
  void logLevelBonusEvent();

 private:
  void send(const char* name, const char* firstParam, const std::string& firstValue, const char* contentType);
  platform::Analytics* analytics_;
};

}  // namespace services
