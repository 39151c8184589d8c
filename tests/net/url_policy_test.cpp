/*
 * Checks which URLs refuseUrl lets through: https, plain http to loopback hosts, and no other
 * scheme or malformed text.
 */
#include "platform/net/url_policy.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlPolicy, HttpsAnywhereHttpOnlyToLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://velloran.example/offers.xml", true},
      {"HTTPS://velloran.example/", true},
      {"http://127.0.0.1:8765/levels/Cryptwork10.pkg", true},
      {"http://127.45.0.9/x", true},
      {"http://localhost:8765/time?id=123", true},
      {"http://[::1]:8765/time", true},
      {"http://velloran.example/offers.xml", false},
      {"http://192.168.1.10/", false},
      {"http://128.0.0.1/", false},
      {"http://localhost.velloran.example/", false},
      {"http://[::2]/", false},
      {"http://user:pw@127.0.0.1/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@velloran.example", false},
      {"//127.0.0.1/time", false},
      {"", false},
      {"https://velloran.example/a b", false},
      {"https://velloran.example/\n", false},
  };
  for (const auto& c : cases) {
    // refuseUrl returns a value when it refuses, so an empty result means allowed.
    EXPECT_EQ(!platform::refuseUrl(c.url).has_value(), c.allowed) << c.url;
  }
}

}  // namespace
