#pragma once
// Diagnostic lines only. Never pass a secret, a token or a document body.
#include <functional>
#include <string>
#include <string_view>

namespace platform::log {

void info(std::string_view line);
void warn(std::string_view line);

// Tests capture lines (e.g. to prove a token never appears). Passing nullptr restores stderr.
using Sink = std::function<void(std::string_view level, std::string_view line)>;
void setSink(Sink sink);
// Silences stderr output while keeping the sink; used by benchmarks and noisy tests.
void setQuiet(bool quiet);

}  // namespace platform::log
