#include "platform/services/json_lines_analytics.h"

#include <cstdio>

#include "platform/core/log.h"

namespace platform {
namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one (overlong forms,
// surrogates and values above U+10FFFF are invalid).
size_t utf8SequenceLength(std::string_view s, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  if (len == 1) return 1;
  uint32_t cp = b0 & (0xFF >> (len + 1));
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  static const uint32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < MIN_FOR_LENGTH[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

void appendJsonString(std::string& out, std::string_view s) {
  static const char HEX[] = "0123456789abcdef";
  out += '"';
  for (size_t i = 0; i < s.size();) {
    size_t len = utf8SequenceLength(s, i);
    if (len == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    if (len > 1) {
      out.append(s.substr(i, len));
      i += len;
      continue;
    }
    char c = s[i++];
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          out += "\\u00";
          out += HEX[(c >> 4) & 0xF];
          out += HEX[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace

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
