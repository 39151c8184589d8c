/*
 * Drives the scripted FakeHttp by hand to pin down when and in what order requests report. Answers
 * are set up by address prefix before a request is made, get() reports nothing itself, and poll()
 * moves the waiting requests on. Log turns the callbacks into strings, so a whole exchange
 * compares as one list.
 */
#include "platform/net/fake_http.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::FakeHttp;
using platform::FakeResponse;
using platform::HttpError;

FakeResponse response(std::string body, std::vector<int64_t> progress = {}, int status = 200) {
  FakeResponse r;
  r.body = std::move(body);
  r.progress = std::move(progress);
  r.status = status;
  return r;
}

struct Log {
  std::vector<std::string> events;
  // The callbacks capture this Log, so it must stay in place for as long as a poll can still run
  // them.
  platform::HttpRequest get(FakeHttp& http, const std::string& url) {
    return http.get(
        url,
        [this](int64_t loaded, std::optional<int64_t> total) {
          events.push_back("progress " + std::to_string(loaded) + "/" +
                           (total ? std::to_string(*total) : "?"));
        },
        [this](std::string body) { events.push_back("complete " + body); },
        [this](const HttpError& e) {
          events.push_back("error " + std::to_string(int(e.kind)) + " " + std::to_string(e.status));
        });
  }
};

TEST(FakeHttp, StepsThroughScriptedProgressThenCompletesOnePollAtATime) {
  FakeHttp http;
  // Both answers share one prefix and are handed out in the order queued: Cryptwork10 gets the
  // 200, Cryptwork11 the 500.
  http.queue("http://127.0.0.1:8765/levels/", response("abcd", {2, 4}));
  http.queue("http://127.0.0.1:8765/levels/", response("<html>oops</html>", {}, 500));
  Log log;
  log.get(http, "http://127.0.0.1:8765/levels/Cryptwork10.pkg");
  log.get(http, "http://127.0.0.1:8765/levels/Cryptwork11.pkg?x=1");
  EXPECT_TRUE(log.events.empty());
  // One poll moves both requests by one step. The first reports 2 of its 4 bytes; the second has
  // no scripted progress, so it ends at once with its status, and its HTML body is not delivered.
  http.poll();
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"progress 2/4",
                                      "error " + std::to_string(int(HttpError::Kind::Status)) + " 500"}));
  http.drain();
  EXPECT_EQ(log.events.back(), "complete abcd");
  EXPECT_EQ(http.requests().size(), 2u);
  EXPECT_EQ(http.pendingCount(), 0);
}

TEST(FakeHttp, UnscriptedRefusedStalledAndCancelled) {
  FakeHttp http;
  // Unlike a queued answer, a default is not used up: two requests below receive it.
  http.setDefault("https://velloran.example/", response("same"));
  FakeResponse stall = response("x", {0});
  stall.unknownTotal = true;
  stall.stall = true;
  http.queue("https://velloran.example/slow", stall);
  Log a, b, c, d, e;
  a.get(http, "https://velloran.example/doc");
  b.get(http, "https://velloran.example/doc");
  c.get(http, "https://other.example/");
  d.get(http, "javascript:alert(1)");
  auto stalled = e.get(http, "https://velloran.example/slow");
  // drain() returns even though the stalled request has not ended; that one stays pending until it
  // is cancelled.
  http.drain();
  EXPECT_EQ(a.events, std::vector<std::string>{"complete same"});
  EXPECT_EQ(b.events, std::vector<std::string>{"complete same"});
  EXPECT_EQ(c.events,
            std::vector<std::string>{"error " + std::to_string(int(HttpError::Kind::Network)) + " 0"});
  EXPECT_EQ(d.events,
            std::vector<std::string>{"error " + std::to_string(int(HttpError::Kind::Refused)) + " 0"});
  EXPECT_EQ(e.events, std::vector<std::string>{"progress 0/?"});
  EXPECT_EQ(http.refused(), std::vector<std::string>{"javascript:alert(1)"});
  EXPECT_EQ(http.pendingCount(), 1);
  stalled.cancel();
  http.poll();
  EXPECT_EQ(http.pendingCount(), 0);
  EXPECT_EQ(e.events.size(), 1u);
}

}  // namespace
