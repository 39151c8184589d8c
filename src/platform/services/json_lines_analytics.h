#pragma once
// Desktop analytics: each event becomes one JSON object on its own line,
// {"time":<ms>,"name":"...","params":{"key":"value",...}}, appended to a file in the storage
// folder, and posted to a collector when one is configured.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/analytics.h"

namespace platform {

class JsonLinesAnalytics : public Analytics {
 public:
  using Clock = std::function<int64_t()>;
  // Sends one line to the collector; must not block (the HTTP client queues it).
  using Poster = std::function<void(const std::string& url, const std::string& line)>;

  JsonLinesAnalytics(std::filesystem::path file, Clock clock, std::string collectorUrl = "",
                     Poster poster = nullptr);

  bool supported() const override { return true; }
  void start() override { started_ = true; }
  void logEvent(std::string_view name, const AnalyticsParams& params) override;

  // The line without its line feed. Text that is not valid UTF-8 is written with U+FFFD in place
  // of the bad bytes, so the file always parses.
  static std::string eventLine(int64_t timeMs, std::string_view name, const AnalyticsParams& params);

 private:
  std::filesystem::path file_;
  Clock clock_;
  std::string collectorUrl_;
  Poster poster_;
  bool started_ = false;
  bool warnedWrite_ = false;
  bool fileOff_ = false;  // something other than a file holds the name
};

}  // namespace platform
