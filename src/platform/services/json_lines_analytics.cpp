#include "platform/services/json_lines_analytics.h"

#include <cstdio>

#include "platform/core/json_text.h"
#include "platform/core/log.h"

namespace platform {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, Clock clock, std::string collectorUrl,
                                       Poster poster)
    : file_(std::move(file)),
      clock_(std::move(clock)),
      collectorUrl_(std::move(collectorUrl)),
      poster_(std::move(poster)) {}

std::string JsonLinesAnalytics::eventLine(int64_t timeMs, std::string_view name,
                                          const AnalyticsParams& params) {
  std::string line = "{\"time\":" + std::to_string(timeMs) + ",\"name\":";
  appendJsonString(line, name);
  line += ",\"params\":{";
  for (size_t i = 0; i < params.size(); ++i) {
    if (i > 0) line += ',';
    appendJsonString(line, params[i].first);
    line += ':';
    appendJsonString(line, params[i].second);
  }
  line += "}}";
  return line;
}

void JsonLinesAnalytics::logEvent(std::string_view name, const AnalyticsParams& params) {
  if (!started_) return;
  std::string line = eventLine(clock_ ? clock_() : 0, name, params);
  // One append per event: a crash can cut off at most the last line, and the earlier ones stay
  // readable.
  std::string record = line + '\n';
  bool written = false;
  if (std::FILE* f = std::fopen(file_.c_str(), "ab")) {
    written = std::fwrite(record.data(), 1, record.size(), f) == record.size();
    written = (std::fclose(f) == 0) && written;
  }
  if (!written && !warnedWrite_) {
    warnedWrite_ = true;
    log::warn("analytics: cannot append to " + file_.string() + "; events are not kept");
  }
  if (poster_ && !collectorUrl_.empty()) poster_(collectorUrl_, line);
}

}  // namespace platform
