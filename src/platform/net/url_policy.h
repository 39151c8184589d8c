#pragma once
// Which URLs the HTTP client may fetch: https anywhere (certificates verified), plain http only to
// loopback hosts, nothing else.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Host is loopback: localhost, 127.0.0.0/8 or ::1 (brackets allowed).
bool isLoopbackHost(std::string_view host);

// Empty when the URL may be fetched, else the reason it is refused (never echoes the URL).
std::optional<std::string> refuseUrl(const std::string& url);

}  // namespace platform
