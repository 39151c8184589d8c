#pragma once
// The two analytics events of a level's life that the map reports: the start when its package is
// in, the end when the player leaves a completed level.
#include <string>

namespace platform {
class Analytics;
}

namespace shell {

class LevelEvents {
 public:
  virtual ~LevelEvents() = default;
  // The level number as text.
  virtual void logLevelStartEvent(const std::string& level) = 0;
  virtual void logLevelEndEvent(const std::string& level) = 0;
};

// "LEVEL_START" / "LEVEL_END" with the level name and content type "LEVEL_STARTED" / "LEVEL_ENDED".
// Nothing is sent when the service is missing or unsupported.
class AnalyticsLevelEvents final : public LevelEvents {
 public:
  explicit AnalyticsLevelEvents(platform::Analytics* analytics) : analytics_(analytics) {}
  void logLevelStartEvent(const std::string& level) override;
  void logLevelEndEvent(const std::string& level) override;

 private:
  void send(const char* name, const std::string& level, const char* contentType);
  platform::Analytics* analytics_;
};

}  // namespace shell
