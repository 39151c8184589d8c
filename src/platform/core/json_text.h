#pragma once
// JSON text pieces shared by the event log and the save dump.
#include <string>
#include <string_view>

namespace platform {

// Appends `s` as a JSON string literal. Invalid UTF-8 becomes U+FFFD; control characters are escaped.
void appendJsonString(std::string& out, std::string_view s);

}  // namespace platform
