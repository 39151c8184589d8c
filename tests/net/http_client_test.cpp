/*
 * Runs the real HttpClient against a storage server in the same process, and against a small TLS
 * server, to check what reaches the callbacks. fetch() records a request's reports in an Outcome,
 * and the test polls until that Outcome is done or a time limit passes. Server faults are set by
 * path before the request starts, so each kind of broken answer can be produced at will. A request
 * ends in either a body or an error, and nothing is reported before the first poll.
 */
#include "platform/net/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <vector>

#include "net_test_support.h"
#include "platform/net/digest.h"

using platform::HttpClient;
using platform::HttpError;
using platform::HttpOptions;
using storage_server::Fault;

namespace {

// Everything one request reported, in order.
struct Outcome {
  std::vector<std::pair<int64_t, std::optional<int64_t>>> progress;
  std::optional<std::string> body;
  std::optional<HttpError> error;
  // Counted apart from the fields above, because a second body or error would overwrite the first
  // and go unnoticed.
  int callbacks = 0;
  bool done() const { return body || error; }
};

// The callbacks hold a reference to out, so out has to outlive the request or the request has to
// be cancelled first.
platform::HttpRequest fetch(platform::Http& http, const std::string& url, Outcome& out) {
  return http.get(
      url,
      [&out](int64_t loaded, std::optional<int64_t> total) {
        ++out.callbacks;
        out.progress.emplace_back(loaded, total);
      },
      [&out](std::string bytes) {
        ++out.callbacks;
        out.body = std::move(bytes);
      },
      [&out](const HttpError& e) {
        ++out.callbacks;
        out.error = e;
      });
}

class HttpClientTest : public nettest::ServerFixture {
 protected:
  HttpOptions shortTimeouts() {
    HttpOptions o;
    // Long enough for the pauses of the slow modes used here (5 ms and 100 ms), short enough to
    // end a stalled transfer quickly.
    o.inactivityTimeoutMs = 400;
    return o;
  }
};

TEST_F(HttpClientTest, ReportsProgressThenDeliversExactBytesThroughTheDispatcher) {
  int dispatched = 0;
  // The second argument receives each callback as a closure and decides how to run it. This one
  // counts and runs it at once, so the count must equal the callbacks seen at the end.
  HttpClient http({}, [&](std::function<void()> fn) {
    ++dispatched;
    fn();
  });
  Outcome out;
  fetch(http, url(packagePath()), out);
  EXPECT_EQ(out.callbacks, 0) << "nothing may run inside get()";
  ASSERT_TRUE(nettest::pollUntil(http, [&] { return out.done(); }));

  ASSERT_TRUE(out.body) << (out.error ? out.error->reason : "");
  EXPECT_EQ(*out.body, package_);
  EXPECT_TRUE(platform::verifyDigest(*out.body, platform::sha256Hex(package_)));
  ASSERT_FALSE(out.progress.empty());
  // Strictly rising: a report that repeats the previous byte count would fail here too.
  for (size_t i = 1; i < out.progress.size(); ++i)
    EXPECT_LT(out.progress[i - 1].first, out.progress[i].first);
  EXPECT_EQ(out.progress.back().first, int64_t(package_.size()));
  EXPECT_EQ(out.progress.back().second, int64_t(package_.size()));
  EXPECT_EQ(dispatched, out.callbacks);
  EXPECT_EQ(http.pendingCount(), 0);
}

TEST_F(HttpClientTest, ErrorAnswersGoToTheErrorPathAndAreNeverContent) {
  // The document exists and would be served; the fault turns it into a 500. The other two paths
  // get their 404 because nothing is there.
  server_.setFault("/offers.xml", Fault::ServerError);
  struct Case {
    std::string path;
    int status;
  } cases[] = {{"/no/such/document", 404}, {"/levels/Cryptwork9.pkg", 404}, {"/offers.xml", 500}};
  HttpClient http;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Outcome out;
    fetch(http, url(c.path), out);
    ASSERT_TRUE(nettest::pollUntil(http, [&] { return out.done(); }));
    EXPECT_FALSE(out.body);
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->kind, HttpError::Kind::Status);
    EXPECT_EQ(out.error->status, c.status);
    // The bytes of an error page are not reported as progress either, so a progress bar does not
    // move for them.
    EXPECT_TRUE(out.progress.empty());
  }
}

TEST_F(HttpClientTest, BrokenTransfersReachTheErrorPath) {
  struct Case {
    Fault fault;
    HttpError::Kind kind;
  } cases[] = {{Fault::Stall, HttpError::Kind::Timeout}, {Fault::Drop, HttpError::Kind::Network}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(storage_server::faultName(c.fault)));
    server_.setFault(packagePath(), c.fault);
    // The client gives up after 400 ms of silence, well before the fixture's server ends a stall
    // at 10 s, so the time-out seen here is the client's own.
    HttpClient http(shortTimeouts());
    Outcome out;
    fetch(http, url(packagePath()), out);
    ASSERT_TRUE(nettest::pollUntil(
        http, [&] { return out.done(); }, 5000));
    EXPECT_FALSE(out.body);
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->kind, c.kind) << out.error->reason;
  }
}

TEST_F(HttpClientTest, UnannouncedLengthReportsUnknownTotalThenCompletes) {
  server_.setFault(packagePath(), Fault::NoLength);
  HttpClient http;
  Outcome out;
  fetch(http, url(packagePath()), out);
  ASSERT_TRUE(nettest::pollUntil(http, [&] { return out.done(); }));
  ASSERT_TRUE(out.body);
  EXPECT_EQ(*out.body, package_);
  // The body may arrive in one poll or several; no report can know the total either way.
  ASSERT_GE(out.progress.size(), 1u);
  for (const auto& p : out.progress)
    EXPECT_FALSE(p.second) << "a report at " << p.first << " bytes has a total";
}

TEST_F(HttpClientTest, SlowTransferStillCompletesWithManyProgressSteps) {
  // The 200 KiB package leaves in 16 KiB pieces, 13 in all, with 5 ms pauses. No pause comes near
  // the 400 ms inactivity limit, so the transfer has to complete.
  server_.setFault(packagePath(), Fault::Slow);
  HttpClient http(shortTimeouts());
  Outcome out;
  fetch(http, url(packagePath()), out);
  ASSERT_TRUE(nettest::pollUntil(
      http, [&] { return out.done(); }, 10000));
  // Reading out.error unchecked is fine: the message is built only when the assertion fails, and
  // as done() held, a missing body then means an error is present.
  ASSERT_TRUE(out.body) << out.error->reason;
  EXPECT_EQ(*out.body, package_);
  EXPECT_GE(out.progress.size(), 3u);
}

// A trickle that never stalls still ends at the transfer's deadline, on the error path.
TEST_F(HttpClientTest, ASlowTransferFailsAtItsDeadline) {
  // 1 KiB every 100 ms: never quiet for the inactivity time-out, and about 20 s for the package.
  storage_server::Server trickle;
  // The piece size and pause are given at start(), and the fixture's server already runs with
  // faster ones, so this test starts its own.
  storage_server::Options so;
  so.root = root_.string();
  so.content = nettest::contentDir();
  so.echo = false;
  so.slowChunkBytes = 1024;
  so.slowPauseMs = 100;
  so.faults[packagePath()] = Fault::Slow;
  int port = trickle.start(so);
  ASSERT_NE(port, 0) << trickle.error();
  HttpOptions o = shortTimeouts();
  // Pieces come every 100 ms, below the 400 ms inactivity limit, so this total limit is what ends
  // the transfer, after roughly 10 KiB of the 200.
  o.transferDeadlineMs = 1000;
  HttpClient http(o);
  Outcome out;
  fetch(http, "http://127.0.0.1:" + std::to_string(port) + packagePath(), out);
  ASSERT_TRUE(nettest::pollUntil(
      http, [&] { return out.done(); }, 10000));
  EXPECT_FALSE(out.body);
  ASSERT_TRUE(out.error);
  EXPECT_EQ(out.error->kind, HttpError::Kind::Timeout) << out.error->reason;
}

TEST_F(HttpClientTest, FlippedByteArrivesButFailsTheDigest) {
  server_.setFault(packagePath(), Fault::FlipByte);
  HttpClient http;
  Outcome out;
  fetch(http, url(packagePath()), out);
  ASSERT_TRUE(nettest::pollUntil(http, [&] { return out.done(); }));
  // The client passes on whatever bytes arrive in full; finding the damage is left to the digest
  // check, which callers must make themselves.
  ASSERT_TRUE(out.body);
  EXPECT_EQ(out.body->size(), package_.size());
  EXPECT_FALSE(platform::verifyDigest(*out.body, platform::sha256Hex(package_)));
}

TEST_F(HttpClientTest, SizeCapStopsTheTransferWithOrWithoutALength) {
  for (bool perRequest : {false, true}) {
    // With an announced length the excess over 64 KiB can be seen from the header; without one it
    // shows only by counting the bytes received. Both must end as TooLarge.
    for (Fault fault : {Fault::None, Fault::NoLength}) {
      SCOPED_TRACE(std::string(storage_server::faultName(fault)) + (perRequest ? " per request" : " client"));
      server_.setFault(packagePath(), fault);
      HttpOptions o;
      if (!perRequest) o.maxBytes = 64 * 1024;
      HttpClient http(o);
      Outcome out;
      if (perRequest) {
        // A document's own cap stops its transfer there, well below the client's cap.
        http.getCapped(
            url(packagePath()), 64 * 1024, nullptr, [&out](std::string b) { out.body = std::move(b); },
            [&out](const HttpError& e) { out.error = e; });
      } else {
        fetch(http, url(packagePath()), out);
      }
      ASSERT_TRUE(nettest::pollUntil(http, [&] { return out.done(); }));
      EXPECT_FALSE(out.body);
      ASSERT_TRUE(out.error);
      EXPECT_EQ(out.error->kind, HttpError::Kind::TooLarge) << out.error->reason;
    }
  }
}

TEST_F(HttpClientTest, RefusedUrlsMakeNoRequestAndFailLater) {
  const std::string port = std::to_string(port_);
  // Several addresses carry the live server's port, so one that slipped through to loopback would
  // show up in its log. The third is a host name that merely begins like the loopback address, and
  // the last has a space in its path.
  const std::string urls[] = {
      "http://velloran.example/levels/Cryptwork12.pkg",  // plain http off loopback
      "http://10.1.2.3:" + port + "/time",
      "http://127.0.0.1.example:" + port + "/time",
      "ftp://127.0.0.1:" + port + "/time",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "data:text/plain,hello",
      "127.0.0.1:" + port + "/time",
      "http://127.0.0.1:" + port + "/ti me",
  };
  HttpClient http;
  size_t logBefore = server_.logLines().size();
  for (const auto& u : urls) {
    SCOPED_TRACE(u);
    Outcome out;
    fetch(http, u, out);
    EXPECT_EQ(out.callbacks, 0);
    // One poll is enough, since a refusal waits for no network. It still arrives through the error
    // callback and not from inside get(), so callers handle it like other failures.
    http.poll();
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->kind, HttpError::Kind::Refused);
    EXPECT_FALSE(out.body);
  }
  EXPECT_EQ(server_.logLines().size(), logBefore);
}

TEST_F(HttpClientTest, CancelledRequestsCallNothing) {
  server_.setFault(packagePath(), Fault::Slow);
  HttpClient http;
  // Three moments are covered: early is cancelled before any poll, midway after its first progress
  // report, and other is left alone to show that cancelling does not disturb its neighbours.
  Outcome early, midway, other;
  auto a = fetch(http, url(packagePath()), early);
  a.cancel();
  auto b = fetch(http, url(packagePath()), midway);
  fetch(http, url("/time"), other);
  ASSERT_TRUE(nettest::pollUntil(http, [&] { return !midway.progress.empty(); }));
  // The count at the moment of cancelling; it must be the same after the long wait below.
  int seen = midway.callbacks;
  b.cancel();
  EXPECT_FALSE(b.pending());
  ASSERT_TRUE(nettest::pollUntil(http, [&] { return other.done(); }));
  // Long enough for the slow transfer to have finished had it run on.
  nettest::pollUntil(
      http, [] { return false; }, 1200);
  EXPECT_EQ(early.callbacks, 0);
  EXPECT_EQ(midway.callbacks, seen);
  EXPECT_TRUE(other.body);
  EXPECT_EQ(http.pendingCount(), 0);
}

TEST_F(HttpClientTest, ACallbackMayStartARequestWhoseOutcomeComesInALaterPoll) {
  HttpClient http;
  Outcome second;
  bool firstDone = false;
  // Progress and error callbacks are left empty, so a failure of the first request would show only
  // as the poll limit running out.
  http.get(url("/time"), {},
           [&](std::string) {
             firstDone = true;
             // This runs inside poll(), while the client is delivering the first answer, so get()
             // has to cope with being called at that point.
             fetch(http, url("/offers.xml"), second);
             EXPECT_EQ(second.callbacks, 0);
           },
           {});
  ASSERT_TRUE(nettest::pollUntil(http, [&] { return firstDone && second.done(); }));
  EXPECT_TRUE(second.body);
}

}  // namespace

namespace {

// A loopback https server with the self-signed test certificate.
class TlsServer {
 public:
  explicit TlsServer(const char* host = "127.0.0.1")
      : host_(host), server_(fixture("test-tls-cert.pem").c_str(), fixture("test-tls-key.pem").c_str()) {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    // Binding happens before the thread starts, so port_ is already set when url() is first used.
    port_ = server_.bind_to_any_port(host_);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Waits up to about two seconds for the thread to start serving. Without this, a short test
    // could reach stop() in the destructor before the listening loop has begun.
    for (int i = 0; i < 2000 && !server_.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TlsServer() {
    // stop() has to come first: listen_after_bind() returns only once the server stops, so join()
    // would otherwise wait for ever. The join is needed because destroying a joinable std::thread
    // ends the program.
    server_.stop();
    thread_.join();
  }
  static std::string fixture(const char* name) {
    return std::string(VELLORAN_SOURCE_DIR) + "/tests/net/fixtures/" + name;
  }
  // The host is a parameter because the same server is reached both by address and as localhost,
  // and the certificate is checked against the name in the URL.
  std::string url(const std::string& host) const {
    return "https://" + host + ":" + std::to_string(port_) + "/hello";
  }

 private:
  std::string host_;
  httplib::SSLServer server_;
  std::thread thread_;
  int port_ = 0;
};

TEST(HttpClientTls, HttpsVerifiesTheCertificateAndItsName) {
  platform::log::setQuiet(true);
  TlsServer tls;
  TlsServer otherAddress("127.0.0.2");  // loopback too, but not named in the certificate
  HttpOptions trusting;
  // The certificate is self-signed, so it serves as its own issuer: naming it as the CA file is
  // what makes the client trust it.
  trusting.caFile = TlsServer::fixture("test-tls-cert.pem");
  struct Case {
    const char* name;
    HttpOptions options;
    std::string url;
    bool ok;
  } cases[] = {
      {"unknown issuer", HttpOptions{}, tls.url("127.0.0.1"), false},
      {"trusted issuer", trusting, tls.url("127.0.0.1"), true},
      {"trusted issuer, by name", trusting, tls.url("localhost"), true},
      {"name not in the certificate", trusting, otherAddress.url("127.0.0.2"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own client, since the CA file is an option given at construction.
    HttpClient http(c.options);
    Outcome out;
    fetch(http, c.url, out);
    ASSERT_TRUE(nettest::pollUntil(http, [&] { return out.done(); }));
    EXPECT_EQ(out.body.has_value(), c.ok);
    if (!c.ok) {
      ASSERT_TRUE(out.error);
      EXPECT_EQ(out.error->kind, HttpError::Kind::Network);
      // A failed TLS check shares the Network kind with other connection errors; only the reason
      // text tells them apart.
      EXPECT_NE(out.error->reason.find("certificate"), std::string::npos) << out.error->reason;
    }
  }
  platform::log::setQuiet(false);
}

}  // namespace
