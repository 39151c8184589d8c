#pragma once
// Parsers for values that come from outside (time answers, document attributes). They accept one
// exact form and fail on everything else: no spaces, signs or trailing bytes are forgiven.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The time service's answer: 1 to 12 ASCII digits, seconds since 1970, within [EARLIEST_SERVER_TIME,
// LATEST_SERVER_TIME]. A time before the game existed, or centuries ahead, is no answer.
inline constexpr int64_t EARLIEST_SERVER_TIME = 1577836800;  // 2020-01-01 UTC
inline constexpr int64_t LATEST_SERVER_TIME = 7258118400;    // 2200-01-01 UTC
std::optional<int64_t> parseTimeAnswer(std::string_view text);

// An optional '-' then 1 to 18 ASCII digits.
std::optional<int64_t> parseWholeNumber(std::string_view text);

// "1", "1.10", "2.0.1": up to 8 dot-separated parts of 1 to 9 digits each.
struct Version {
  std::vector<int64_t> parts;
};
std::optional<Version> parseVersion(std::string_view text);
// Missing parts count as 0, so 1.2 == 1.2.0. Returns <0, 0 or >0.
int compareVersions(const Version& a, const Version& b);

}  // namespace platform
