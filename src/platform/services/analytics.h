#pragma once
// Named events with text parameters. Sending never fails, blocks or delays the caller.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The standard parameter names the game's events use.
inline constexpr std::string_view ANALYTICS_LEVEL_NAME = "level_name";
inline constexpr std::string_view ANALYTICS_ITEM_ID = "item_id";
inline constexpr std::string_view ANALYTICS_CONTENT_TYPE = "content_type";

// In the order the caller gave them.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool supported() const = 0;
  // Initialises the service; events sent before are dropped. A failure is neither reported nor retried.
  virtual void start() = 0;
  virtual void logEvent(std::string_view name, const AnalyticsParams& params) = 0;
};

}  // namespace platform
