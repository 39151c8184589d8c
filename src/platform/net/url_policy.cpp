/*
 * Decides from a URL's parsed parts whether a request may start. refuseUrl() uses curl's own URL
 * parser, so the check and the transfer split the text alike. It then asks isLoopbackHost() about
 * plain http hosts, which are judged by their text without a name lookup.
 */
#include "platform/net/url_policy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {
namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// curl allocates the string, so it is copied and released here. An absent part gives an empty
// optional.
std::optional<std::string> part(CURLU* u, CURLUPart which) {
  char* value = nullptr;
  if (curl_url_get(u, which, &value, 0) != CURLUE_OK || !value) return std::nullopt;
  std::string out(value);
  curl_free(value);
  return out;
}

}  // namespace

bool isLoopbackHost(std::string_view host) {
  std::string h = lower(host);
  // URLs write IPv6 hosts in brackets, which inet_pton rejects: "[::1]" becomes "::1".
  if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
  if (h == "localhost" || h == "localhost.") return true;
  // inet_pton takes only strict dotted decimal, so 0127.0.0.1, 0x7f.1 and 2130706433 are not loopback.
  in_addr v4{};
  if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, h.c_str(), &v6) != 1) return false;
  if (IN6_IS_ADDR_LOOPBACK(&v6)) return true;
  return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
}

std::optional<std::string> refuseUrl(const std::string& url) {
  for (unsigned char c : url) {
    if (c < 0x21 || c == 0x7f) return "control character or space in URL";
  }
  std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
  if (!u) return "out of memory";
  // No default scheme: a URL must say what it is.
  if (curl_url_set(u.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return "malformed URL";
  }
  auto scheme = part(u.get(), CURLUPART_SCHEME);
  auto host = part(u.get(), CURLUPART_HOST);
  if (!scheme || !host || host->empty()) return "URL without scheme or host";
  if (part(u.get(), CURLUPART_USER)) return "credentials in URL";
  std::string s = lower(*scheme);
  if (s == "https") return std::nullopt;
  if (s == "http") {
    if (isLoopbackHost(*host)) return std::nullopt;
    return "plain http to a non-loopback host";
  }
  // The parse flag admits schemes curl does not support, so they are named here instead of being
  // called malformed.
  return "scheme not allowed: " + s;
}

}  // namespace platform
