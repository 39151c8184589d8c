/*
 * Turns outside text into numbers, or an empty optional on any mismatch. The parsers share
 * digits(), which limits the length before converting, and add their own range, sign or dot rules.
 * compareVersions() then orders parsed versions.
 */
#include "platform/net/strict_parse.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The callers' limits of 9, 12 and 18 digits all fit in int64_t.
std::optional<int64_t> digits(std::string_view s, size_t maxLen) {
  if (!allDigits(s) || s.size() > maxLen) return std::nullopt;
  int64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<int64_t> parseTimeAnswer(std::string_view text) {
  auto seconds = digits(text, 12);
  if (!seconds || *seconds < EARLIEST_SERVER_TIME || *seconds > LATEST_SERVER_TIME) return std::nullopt;
  return seconds;
}

std::optional<int64_t> parseWholeNumber(std::string_view text) {
  // Only one sign is cut off, so "-" and "--5" fail, while "-0" gives 0.
  bool negative = !text.empty() && text.front() == '-';
  auto v = digits(negative ? text.substr(1) : text, 18);
  if (!v) return std::nullopt;
  return negative ? -*v : *v;
}

std::optional<Version> parseVersion(std::string_view text) {
  Version v;
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    auto part =
        digits(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start), 9);
    // Empty parts fail in digits(), which rejects "1..2" and "1."; a ninth part fails on the
    // count.
    if (!part || v.parts.size() == 8) return std::nullopt;
    v.parts.push_back(*part);
    if (dot == std::string_view::npos) return v;
    start = dot + 1;
  }
}

// Parts compare as numbers, so 1.10 is above 1.9.
int compareVersions(const Version& a, const Version& b) {
  size_t n = std::max(a.parts.size(), b.parts.size());
  for (size_t i = 0; i < n; ++i) {
    int64_t x = i < a.parts.size() ? a.parts[i] : 0;
    int64_t y = i < b.parts.size() ? b.parts[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace platform
