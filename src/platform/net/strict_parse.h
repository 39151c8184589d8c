#pragma once
// Parsers for values that come from outside (time answers, document attributes). They accept one
// exact form and fail on everything else: no spaces, signs or trailing bytes are forgiven.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The time service's answer: 1 to 12 ASCII digits, seconds since 1970.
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
