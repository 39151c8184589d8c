#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <regex>
#include <thread>

#include "loopback_client.h"
#include "net_test_support.h"
#include "platform/net/digest.h"
#include "platform/net/strict_parse.h"
#include "platform/net/xml_doc.h"

using storage_server::Fault;
using namespace std::string_literals;

namespace {

class StorageServerTest : public nettest::ServerFixture {
 protected:
  httplib::Client client() {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(2, 0);
    return c;
  }
};

TEST_F(StorageServerTest, ServesEveryRouteByGetOnly) {
  auto c = client();
  auto time = c.Get("/time?id=1700000000123");
  ASSERT_TRUE(time);
  EXPECT_EQ(time->status, 200);
  EXPECT_EQ(time->get_header_value("Cache-Control"), "no-store");
  auto seconds = platform::parseTimeAnswer(time->body);
  ASSERT_TRUE(seconds) << time->body;
  EXPECT_NEAR(double(*seconds), double(std::time(nullptr)), 5);
  auto legacyTime = c.Get("/games/GetDate1.php?id=1");
  ASSERT_TRUE(legacyTime);
  EXPECT_TRUE(platform::parseTimeAnswer(legacyTime->body));

  auto offers = c.Get("/offers.xml?123");
  ASSERT_TRUE(offers);
  auto offersDoc = platform::XmlDoc::parse(offers->body, "offers");
  ASSERT_TRUE(offersDoc.ok());
  // Unless told otherwise, the server announces the version the game was built with.
  EXPECT_EQ(offersDoc.child("vellv7").attr("id"), storage_server::gameVersion());
  EXPECT_EQ(offersDoc.child("vellv8").attr("id"), storage_server::gameVersion());
  EXPECT_FALSE(storage_server::gameVersion().empty());

  auto pkg = c.Get("/promo/NewlyReleased-Land.pkg?99");
  ASSERT_TRUE(pkg);
  EXPECT_EQ(pkg->body, nettest::readAll(nettest::contentDir() + "/NewlyReleased-Land.pkg"));
  for (const char* path : {"/promo/newrelease.xml", "/promo/NewReleaseAlert.xml"}) {
    auto doc = c.Get(path);
    ASSERT_TRUE(doc) << path;
    auto xml = platform::XmlDoc::parse(doc->body, "new-release");
    ASSERT_TRUE(xml.ok()) << path;
    auto changed = xml.child("Changed");
    EXPECT_EQ(changed.attr("id"), "2");
    EXPECT_TRUE(platform::verifyDigest(pkg->body, changed.attr("sha256")));
    EXPECT_TRUE(platform::verifyEd25519(pkg->body, changed.attr("signature"), server_.publicKey()));
    EXPECT_EQ(xml.child("NewLink").attr("id1"), "https://velloran.example/store/fernwick");
  }

  auto level = c.Get(packagePath());
  ASSERT_TRUE(level);
  EXPECT_EQ(level->status, 200);
  EXPECT_EQ(level->get_header_value("Content-Length"), std::to_string(package_.size()));
  EXPECT_EQ(level->body, package_);

  for (const char* path : {"/levels/Cryptwork13.pkg", "/levels/Cryptwork9.pkg", "/levels/Cryptwork26.pkg",
                           "/levels/Cryptwork012.pkg", "/levels/../levels/Cryptwork12.pkg", "/",
                           "/offers.xml/x", "/promo/dev-signing-key.pem", "/dev-signing-key.pem"}) {
    auto r = c.Get(path);
    ASSERT_TRUE(r) << path;
    EXPECT_EQ(r->status, 404) << path;
  }
  auto post = c.Post("/time", "x", "text/plain");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 405);
  auto del = c.Delete(packagePath());
  ASSERT_TRUE(del);
  EXPECT_EQ(del->status, 405);
  auto head = c.Head("/time");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 405);
}

TEST_F(StorageServerTest, LogsEveryRequestWithMethodPathAndTime) {
  auto c = client();
  c.Get("/time?id=42");
  c.Post("/offers.xml", "", "text/plain");
  c.Get("/nothing");
  const std::regex line(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z (GET|POST) /\S*$)");
  auto lines = server_.logLines();
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& l : lines) EXPECT_TRUE(std::regex_match(l, line)) << l;
  // The time stamp may hold any digits; the query must not follow the path.
  EXPECT_TRUE(lines[0].ends_with(" GET /time")) << "query strings stay out of the log: " << lines[0];
  EXPECT_NE(lines[1].find(" POST /offers.xml"), std::string::npos);
  EXPECT_NE(lines[2].find(" GET /nothing"), std::string::npos);
  EXPECT_EQ(nettest::readAll(root_ / "storage.log"), lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n");
}

TEST_F(StorageServerTest, EachFaultModeShapesTheAnswer) {
  auto c = client();
  const std::string offers = c.Get("/offers.xml")->body;
  struct Case {
    const char* path;
    Fault fault;
    std::function<void(const httplib::Result&)> check;
  } cases[] = {
      {"/offers.xml", Fault::NotFound, [](auto& r) { EXPECT_EQ(r->status, 404); }},
      {"/offers.xml", Fault::ServerError,
       [](auto& r) {
         EXPECT_EQ(r->status, 500);
         EXPECT_EQ(r->get_header_value("Content-Type"), "text/html");
         EXPECT_NE(r->body.find("<html>"), std::string::npos);
       }},
      {"/levels/Cryptwork12.pkg", Fault::FlipByte,
       [this](auto& r) {
         ASSERT_EQ(r->body.size(), package_.size());
         int differing = 0;
         for (size_t i = 0; i < package_.size(); ++i) differing += r->body[i] != package_[i];
         EXPECT_EQ(differing, 1);
       }},
      {"/levels/Cryptwork12.pkg", Fault::NoLength,
       [this](auto& r) {
         EXPECT_FALSE(r->has_header("Content-Length"));
         EXPECT_EQ(r->get_header_value("Transfer-Encoding"), "chunked");
         EXPECT_EQ(r->body, package_);
       }},
      {"/levels/Cryptwork12.pkg", Fault::Slow, [this](auto& r) { EXPECT_EQ(r->body, package_); }},
      {"/time", Fault::BadTime, [](auto& r) { EXPECT_FALSE(platform::parseTimeAnswer(r->body)); }},
      {"/offers.xml", Fault::BadXml,
       [](auto& r) { EXPECT_FALSE(platform::XmlDoc::parse(r->body, "t").ok()); }},
      {"/offers.xml", Fault::Doctype,
       [](auto& r) {
         auto doc = platform::XmlDoc::parse(r->body, "t");
         EXPECT_FALSE(doc.ok());
         EXPECT_NE(doc.error().find("DOCTYPE"), std::string::npos);
       }},
      {"/promo/newrelease.xml", Fault::JsLink,
       [](auto& r) {
         auto doc = platform::XmlDoc::parse(r->body, "t");
         ASSERT_TRUE(doc.ok());
         for (const char* id : {"id1", "id2", "id3", "id4"}) {
           EXPECT_TRUE(doc.child("NewLink").attr(id).starts_with("javascript:"));
         }
       }},
      {"/levels/Cryptwork12.pkg", Fault::Drop, [](auto& r) { EXPECT_FALSE(r); }},
      {"/levels/Cryptwork12.pkg", Fault::Stall, [](auto& r) { EXPECT_FALSE(r); }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.path) + " " + std::string(storage_server::faultName(k.fault)));
    server_.setFault(k.path, k.fault);
    auto fresh = client();
    fresh.set_read_timeout(1, 0);
    auto r = fresh.Get(k.path);
    if (k.fault != Fault::Drop && k.fault != Fault::Stall) {
      ASSERT_TRUE(r);
    }
    k.check(r);
    server_.setFault(k.path, Fault::None);
    // Other paths are never touched by a fault.
    EXPECT_EQ(c.Get("/offers.xml")->body, offers);
  }
}

TEST_F(StorageServerTest, ControlRouteIsOffUnlessAskedForAndTakesPostOnly) {
  auto c = client();
  EXPECT_EQ(c.Get("/_control/fault?path=/time&mode=500")->status, 404);
  EXPECT_EQ(c.Post("/_control/fault?path=/time&mode=500")->status, 405);
  EXPECT_EQ(c.Get("/time")->status, 200) << "no fault was set";

  storage_server::Server withControl;
  storage_server::Options o;
  o.content = nettest::contentDir();
  o.echo = false;
  o.controlEndpoint = true;
  int port = withControl.start(o);
  ASSERT_NE(port, 0) << withControl.error();
  httplib::Client cc("127.0.0.1", port);
  EXPECT_EQ(cc.Get("/_control/fault?path=/time&mode=500")->status, 405) << "a state change is never a GET";
  EXPECT_EQ(cc.Get("/time")->status, 200);
  EXPECT_EQ(cc.Post("/_control/fault?path=/time&mode=500")->status, 200);
  EXPECT_EQ(cc.Get("/time")->status, 500);
  EXPECT_EQ(cc.Post("/_control/fault?path=/time&mode=none")->status, 200);
  EXPECT_EQ(cc.Get("/time")->status, 200);
  EXPECT_EQ(cc.Post("/_control/fault?path=/time&mode=explode")->status, 400);
  EXPECT_EQ(cc.Post("/_control/fault?path=time&mode=404")->status, 400);
  EXPECT_EQ(cc.Get("/time")->status, 200);
  withControl.stop();
}

// Clients that send half a request and then nothing cannot hold every worker.
TEST_F(StorageServerTest, KeepsAnsweringWhileHalfSentRequestsAreOpen) {
  std::vector<int> stuck;
  // More than the default pool has workers; each would hold one until its read timed out.
  for (int i = 0; i < 20; ++i) {
    int fd = storage_server::connectLoopback(port_);
    ASSERT_GE(fd, 0);
    const char half[] = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    ASSERT_GT(::send(fd, half, sizeof half - 1, MSG_NOSIGNAL), 0);
    stuck.push_back(fd);
  }
  auto c = client();
  c.set_read_timeout(4, 0);  // under the library's default read time-out of 5 s
  auto r = c.Get("/time");
  ASSERT_TRUE(r) << "no answer while " << stuck.size() << " half-sent requests are open";
  EXPECT_EQ(r->status, 200);
  for (int fd : stuck) ::close(fd);
}

// Clients that trickle a request byte by byte hold no worker: a normal request is answered while
// far more of them than there are workers stay connected and keep sending.
TEST_F(StorageServerTest, KeepsAnsweringWhileManyClientsTrickleTheirRequests) {
  const std::string req =
      "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(200, 'a') + "\r\n\r\n";
  std::vector<int> slow;
  std::vector<size_t> sent;
  std::atomic<bool> done{false};
  for (int i = 0; i < 200; ++i) {
    slow.push_back(storage_server::connectLoopback(port_));
    sent.push_back(0);
  }
  std::thread trickle([&] {
    while (!done) {
      for (size_t i = 0; i < slow.size(); ++i) {
        if (slow[i] < 0) continue;
        if (sent[i] + 1 < req.size() &&
            ::send(slow[i], req.data() + sent[i], 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
          ++sent[i];
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  auto c = client();
  c.set_read_timeout(4, 0);
  auto r = c.Get("/time");
  done = true;
  trickle.join();
  for (int fd : slow)
    if (fd >= 0) ::close(fd);
  ASSERT_TRUE(r) << "no answer while 200 clients trickle their requests";
  EXPECT_EQ(r->status, 200);
}

// A client that keeps sending, but never a whole request, is dropped once its time is up.
TEST(StorageServerLimits, AClientTricklingPastItsDeadlineIsDropped) {
  storage_server::Server server;
  storage_server::Options o;
  o.content = nettest::contentDir();
  o.echo = false;
  o.requestDeadlineMs = 300;
  int port = server.start(o);
  ASSERT_NE(port, 0) << server.error();
  int fd = storage_server::connectLoopback(port);
  ASSERT_GE(fd, 0);
  const std::string req = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: " + std::string(500, 'a');
  bool dropped = false;
  // One byte every 20 ms: each read is quick, the request never ends (10 s at most).
  for (size_t i = 0; i < req.size() && !dropped; ++i) {
    if (::send(fd, req.data() + i, 1, MSG_NOSIGNAL) != 1) dropped = true;
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0) {
      char b;
      if (::recv(fd, &b, 1, 0) <= 0) dropped = true;
    }
  }
  ::close(fd);
  EXPECT_TRUE(dropped) << "a request trickled for 10 s was still being read";
  httplib::Client c("127.0.0.1", port);
  auto r = c.Get("/time");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  server.stop();
}

// Thousands of overlapping ranges (a header of a few kilobytes) cannot build an answer many times
// the size of the file.
TEST_F(StorageServerTest, OverlappingRangesAreMergedOrIgnored) {
  const std::string pkg = nettest::readAll(nettest::contentDir() + "/NewlyReleased-Land.pkg");
  std::string many = "bytes=0-";
  for (int i = 0; i < 2000; ++i) many += ",0-";
  auto c = client();
  auto r = c.Get("/promo/NewlyReleased-Land.pkg", {{"Range", many}});
  ASSERT_TRUE(r);
  EXPECT_LE(r->body.size(), pkg.size());
  EXPECT_EQ(r->body, pkg);
  auto one = c.Get("/promo/NewlyReleased-Land.pkg", {{"Range", "bytes=0-9,5-19"}});
  ASSERT_TRUE(one);
  EXPECT_EQ(one->body, pkg.substr(0, 20)) << "two overlapping ranges are one";

  struct Row {
    const char* in;
    std::optional<std::string> out;
  };
  const Row rows[] = {
      {"bytes=0-9", "bytes=0-9"},
      {"bytes=10-19,0-9", "bytes=0-19"},
      {"bytes=0-9,20-29", "bytes=0-9,20-29"},
      {"bytes=0-,5-9,100-200", "bytes=0-"},
      {"bytes=-10,-50", "bytes=-50"},
      // MAX_RANGES (8) ranges are kept, a ninth drops the header; a suffix counts as one.
      {"bytes=0-1,3-4,6-7,9-10,12-13,15-16,18-19,21-22", "bytes=0-1,3-4,6-7,9-10,12-13,15-16,18-19,21-22"},
      {"bytes=0-1,3-4,6-7,9-10,12-13,15-16,18-19,21-22,24-25", std::nullopt},
      {"bytes=0-1,3-4,6-7,9-10,12-13,15-16,18-19,-5", "bytes=0-1,3-4,6-7,9-10,12-13,15-16,18-19,-5"},
      {"bytes=0-1,3-4,6-7,9-10,12-13,15-16,18-19,21-22,-5", std::nullopt},
      // Merged first, then counted: nine that touch in pairs are five.
      {"bytes=0-1,2-3,6-7,8-9,12-13,14-15,18-19,20-21,24-25", "bytes=0-3,6-9,12-15,18-21,24-25"},
      {"bytes=9-0", std::nullopt},
      {"items=0-9", std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(storage_server::tameRange(row.in), row.out) << row.in;
}

// A range the server answers is a 206 naming its bytes in Content-Range; one it does not answer
// piece by piece gets the whole file as a plain 200, so a client never takes a part for the whole.
TEST_F(StorageServerTest, RangeRequestsAreAnsweredWithTheirStatusContentRangeAndBytes) {
  const size_t n = package_.size();
  const std::string last = std::to_string(n - 1), size = std::to_string(n);
  struct Row {
    std::string path, range;
    int status;
    std::string contentRange;  // "" = no header
    size_t from, length;       // the body: package_.substr(from, length)
  };
  const std::string pkg = packagePath();
  const Row rows[] = {
      {pkg, "", 200, "", 0, n},
      {pkg, "bytes=0-0", 206, "bytes 0-0/" + size, 0, 1},
      {pkg, "bytes=7-7", 206, "bytes 7-7/" + size, 7, 1},
      {pkg, "bytes=" + last + "-", 206, "bytes " + last + "-" + last + "/" + size, n - 1, 1},
      {pkg, "bytes=-1", 206, "bytes " + last + "-" + last + "/" + size, n - 1, 1},
      {pkg, "bytes=0-9", 206, "bytes 0-9/" + size, 0, 10},
      {pkg, "bytes=100-", 206, "bytes 100-" + last + "/" + size, 100, n - 100},
      {pkg, "bytes=0-9,5-19", 206, "bytes 0-19/" + size, 0, 20},
      {pkg, "bytes=10-19,0-9", 206, "bytes 0-19/" + size, 0, 20},
      // The suffix, once resolved against the length, joins the range beside it.
      {pkg, "bytes=" + std::to_string(n - 20) + "-" + std::to_string(n - 11) + ",-10", 206,
       "bytes " + std::to_string(n - 20) + "-" + last + "/" + size, n - 20, 20},
      {pkg, "bytes=0-" + std::to_string(n + 500), 206, "bytes 0-" + last + "/" + size, 0, n},
      {pkg, "bytes=0-1,10-11", 200, "", 0, n},
      {pkg, "bytes=" + size + "-", 416, "bytes */" + size, 0, 0},
      {pkg, "bytes=-0", 416, "bytes */" + size, 0, 0},
      {pkg, "bytes=9-0", 200, "", 0, n},
      {pkg, "items=0-9", 200, "", 0, n},
      {"/levels/Cryptwork13.pkg", "bytes=0-0", 404, "", 0, 0},
  };
  auto c = client();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path + " " + row.range);
    httplib::Headers h;
    if (!row.range.empty()) h.emplace("Range", row.range);
    auto r = c.Get(row.path, h);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, row.status);
    EXPECT_EQ(r->get_header_value("Content-Range"), row.contentRange);
    if (row.status == 404) continue;
    EXPECT_EQ(r->body.size(), row.length);
    EXPECT_TRUE(r->body == package_.substr(row.from, row.length));
  }
}

// Sends `request` as raw bytes (all at once, or `piece` bytes at a time with a pause between) and
// returns the answer's status line ("" when the server closes without one or says nothing for 3 s).
std::string rawStatus(int port, const std::string& request, size_t piece = 0) {
  int fd = storage_server::connectLoopback(port);
  if (fd < 0) return "no connection";
  if (piece == 0) {
    (void)!::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  } else {
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    for (size_t at = 0; at < request.size(); at += piece) {
      if (::send(fd, request.data() + at, std::min(piece, request.size() - at), MSG_NOSIGNAL) <= 0) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  std::string answer;
  char b[4096];
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, 3000) > 0) {
    ssize_t got = ::recv(fd, b, sizeof b, 0);
    if (got <= 0) break;
    answer.append(b, size_t(got));
  }
  ::close(fd);
  return answer.substr(0, answer.find("\r\n"));
}

const std::string OK = "HTTP/1.1 200 OK", BAD = "HTTP/1.1 400 Bad Request",
                  FORBIDDEN = "HTTP/1.1 403 Forbidden";

// Two lengths for one request leave its end in doubt: the request is refused. The same length
// twice says nothing new.
TEST_F(StorageServerTest, ARequestWithTwoDifferentLengthsIsRefused) {
  const std::string head = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  EXPECT_EQ(rawStatus(port_, head + "Content-Length: 0\r\nContent-Length: 3\r\n\r\nabc"), BAD);
  EXPECT_EQ(rawStatus(port_, head + "Content-Length: 3\r\ncontent-length:  0\r\n\r\nabc"), BAD);
  EXPECT_EQ(rawStatus(port_, head + "Content-Length: 3\r\nContent-Length: 3\r\n\r\nabc"), OK);
  EXPECT_EQ(rawStatus(port_, head + "Content-Length: 3\r\n\r\nabc"), OK);
}

// A length over the body limit is refused as soon as its header block is in, before any of the body
// is sent (a server that waited for the body would drop the client at its deadline, unanswered); a
// body of the limit itself is read and answered.
TEST_F(StorageServerTest, ALengthOverTheBodyLimitIsRefusedAtOnce) {
  const std::string head = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(rawStatus(port_, head + "Content-Length: 65537\r\n\r\n"), BAD);
  auto took =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  EXPECT_LT(took.count(), 1000) << "the refusal waited for a body it will never read";
  EXPECT_EQ(rawStatus(port_, head + "Content-Length: 65536\r\n\r\n" + std::string(65536, 'a')), OK);
  EXPECT_EQ(rawStatus(port_, head + "Content-Length: 99999999999999999999\r\n\r\n"), BAD);
}

// A header block the two readers of a request (the front reader that finds its end and its length,
// the library that routes it) could read differently, or that RFC 9112 calls invalid, is answered
// 400: whitespace before a field's colon (RFC 9112 5.1), a bare LF or CR (2.2), a NUL or other
// control byte (RFC 9110 5.5), a folded line (5.2), no Host, two, or one that is no host (3.2).
TEST_F(StorageServerTest, AHeaderBlockOutsideRfc9112IsRefused) {
  const std::string get = "GET /time HTTP/1.1\r\n", host = "Host: 127.0.0.1\r\n";
  struct Row {
    const char* what;
    std::string request;
    std::string status;
  };
  const Row rows[] = {
      {"a plain request", get + host + "\r\n", OK},
      {"the port in Host", get + "Host: 127.0.0.1:" + std::to_string(port_) + "\r\n\r\n", OK},
      {"localhost", get + "Host: localhost\r\n\r\n", OK},
      {"an IPv6 literal", get + "Host: [::1]:8765\r\n\r\n", OK},
      {"HTTP/1.0 with a Host", "GET /time HTTP/1.0\r\n" + host + "\r\n", OK},
      {"a tab before a value, spaces after it", get + host + "X-A:\tb \t\r\n\r\n", OK},
      {"an empty value", get + host + "X-A:\r\n\r\n", OK},
      {"bytes over 127 in a value", get + host + "X-A: caf\xc3\xa9\r\n\r\n", OK},
      {"a length and its body", get + host + "Content-Length: 3\r\n\r\nabc", OK},

      {"a space before a colon", get + host + "Content-Length : 3\r\n\r\nabc", BAD},
      {"a space before Host's colon", get + "Host : 127.0.0.1\r\n\r\n", BAD},
      {"a tab before a colon", get + host + "Transfer-Encoding\t: chunked\r\n\r\n0\r\n\r\n", BAD},
      {"a bare LF hiding a length", get + host + "X-A: b\nContent-Length: 5\r\n\r\nabcde", BAD},
      {"a bare LF hiding a transfer coding",
       get + host + "X-A: b\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", BAD},
      {"a bare LF ending the block", get + "Host: 127.0.0.1\n\r\n", BAD},
      {"LF alone throughout", "GET /time HTTP/1.1\nHost: 127.0.0.1\n\n", BAD},
      {"a bare LF ending the request line", "GET /time HTTP/1.1\n" + host + "\r\n", BAD},
      {"a bare CR hiding a length", get + host + "X-A: b\rContent-Length: 5\r\n\r\nabcde", BAD},
      {"no Host", get + "\r\n", BAD},
      {"no Host in HTTP/1.0", "GET /time HTTP/1.0\r\n\r\n", BAD},
      {"two Hosts", get + host + "Host: pages.example\r\n\r\n", BAD},
      {"the same Host twice", get + host + host + "\r\n", BAD},
      {"an empty Host", get + "Host:\r\n\r\n", BAD},
      {"a Host of spaces", get + "Host:   \r\n\r\n", BAD},
      {"a Host with a space", get + "Host: 127.0.0.1 8765\r\n\r\n", BAD},
      {"a Host with a path", get + "Host: 127.0.0.1/x\r\n\r\n", BAD},
      {"a Host with letters for its port", get + "Host: 127.0.0.1:http\r\n\r\n", BAD},
      {"a NUL in a value", get + host + "X-A: b\0c\r\n\r\n"s, BAD},
      {"a NUL in Host", get + "Host: 127.0.0.1\0.pages.example\r\n\r\n"s, BAD},
      {"a NUL in a name", get + host + "X\0A: b\r\n\r\n"s, BAD},
      {"a NUL in the request line", "GET /time\0 HTTP/1.1\r\n"s + host + "\r\n", BAD},
      {"another control byte in a value",
       get + host +
           "X-A: b\x01"
           "c\r\n\r\n",
       BAD},
      {"DEL in a value", get + host + "X-A: b\x7f\r\n\r\n", BAD},
      {"a folded line", get + host + "X-A: b\r\n c\r\n\r\n", BAD},
      {"a folded length", get + host + "X-A: b\r\n Content-Length: 5\r\n\r\nabcde", BAD},
      {"whitespace before the first field", get + " X-A: b\r\n" + host + "\r\n", BAD},
      {"a line with no colon", get + host + "X-A b\r\n\r\n", BAD},
      {"an empty name", get + host + ": b\r\n\r\n", BAD},
      {"a name that is no token", get + host + "X(A): b\r\n\r\n", BAD},
      {"two spaces in the request line", "GET  /time HTTP/1.1\r\n" + host + "\r\n", BAD},
  };
  for (const Row& row : rows) {
    std::string shown;
    for (unsigned char ch : row.request)
      shown += ch == '\r'                ? std::string("\\r")
               : ch == '\n'              ? std::string("\\n")
               : ch < 0x20 || ch == 0x7f ? "\\x" + std::to_string(int(ch)) + " "
                                         : std::string(1, char(ch));
    EXPECT_EQ(rawStatus(port_, row.request), row.status) << row.what << ": " << shown;
  }
  EXPECT_EQ(rawStatus(port_, get + host + "\r\n"), OK) << "the server still answers";
  // Read as it trickles in, a byte at a time: a CR that ends one read and its LF the next are one
  // line end, a CR followed by anything else is not.
  const std::string whole = get + host + "X-A: b\r\nContent-Length: 3\r\n\r\nabc";
  EXPECT_EQ(rawStatus(port_, whole, 1), OK);
  EXPECT_EQ(rawStatus(port_, whole, 2), OK);
  EXPECT_EQ(rawStatus(port_, get + host + "X-A: b\rContent-Length: 3\r\n\r\nabc", 1), BAD);
  EXPECT_EQ(rawStatus(port_, get + host + "X-A: b\nContent-Length: 3\r\n\r\nabc", 1), BAD);
  EXPECT_EQ(rawStatus(port_, get + "Host : 127.0.0.1\r\n\r\n", 1), BAD);
}

// With the control route on, nothing a web page sends is served: browsers name the page's origin.
TEST(StorageServerLimits, WithControlOnRequestsCarryingAnOriginAreRefused) {
  storage_server::Server server;
  storage_server::Options o;
  o.content = nettest::contentDir();
  o.echo = false;
  o.controlEndpoint = true;
  int port = server.start(o);
  ASSERT_NE(port, 0) << server.error();
  httplib::Client c("127.0.0.1", port);
  httplib::Headers page{{"Origin", "http://pages.example"}};
  EXPECT_EQ(c.Post("/_control/fault?path=/time&mode=500", page, "", "text/plain")->status, 403);
  EXPECT_EQ(c.Get("/time", page)->status, 403);
  EXPECT_EQ(c.Get("/time")->status, 200) << "the form POST above changed nothing";
  server.stop();
  storage_server::Server plain;
  o.controlEndpoint = false;
  port = plain.start(o);
  ASSERT_NE(port, 0);
  httplib::Client p("127.0.0.1", port);
  EXPECT_EQ(p.Get("/time", page)->status, 200) << "without the control route there is nothing to protect";
  plain.stop();
}

// With the control route on, nothing a web page sends is served: browsers name the page's origin
// (an empty or "null" one included), say where a request comes from in Sec-Fetch-Site and Referer,
// and a page that rebinds its own name to 127.0.0.1 still sends that name as Host. Host must be
// 127.0.0.1:PORT or localhost:PORT.
TEST(StorageServerLimits, WithControlOnRequestsFromWebPagesAreRefused) {
  storage_server::Server server;
  storage_server::Options o;
  o.content = nettest::contentDir();
  o.echo = false;
  o.controlEndpoint = true;
  int port = server.start(o);
  ASSERT_NE(port, 0) << server.error();
  const std::string p = std::to_string(port), other = std::to_string(port == 1 ? 2 : 1);
  const std::string set = "POST /_control/fault?path=/offers.xml&mode=404 HTTP/1.1\r\n";
  const std::string clear = "POST /_control/fault?path=/offers.xml&mode=none HTTP/1.1\r\n";
  const std::string host = "Host: 127.0.0.1:" + p + "\r\n", tail = "Content-Length: 0\r\n\r\n";
  auto offersStatus = [&] { return rawStatus(port, "GET /offers.xml HTTP/1.1\r\n" + host + "\r\n"); };
  struct Row {
    const char* what;
    std::string headers;  // between the request line and the length
    std::string status;
  };
  const Row rows[] = {
      {"Host 127.0.0.1:PORT", host, OK},
      {"Host localhost:PORT", "Host: localhost:" + p + "\r\n", OK},
      {"a same-origin fetch", host + "Sec-Fetch-Site: same-origin\r\n", OK},
      {"a fetch a user typed", host + "Sec-Fetch-Site: none\r\n", OK},
      {"a Referer of this server", host + "Referer: http://127.0.0.1:" + p + "/x\r\n", OK},
      {"a Referer of this server by name", host + "Referer: http://localhost:" + p + "\r\n", OK},

      {"an Origin", host + "Origin: http://pages.example\r\n", FORBIDDEN},
      {"an empty Origin", host + "Origin:\r\n", FORBIDDEN},
      {"an Origin of spaces", host + "Origin:  \r\n", FORBIDDEN},
      {"a null Origin", host + "Origin: null\r\n", FORBIDDEN},
      {"a cross-site fetch", host + "Sec-Fetch-Site: cross-site\r\n", FORBIDDEN},
      {"a same-site fetch (another port)", host + "Sec-Fetch-Site: same-site\r\n", FORBIDDEN},
      {"an empty Sec-Fetch-Site", host + "Sec-Fetch-Site:\r\n", FORBIDDEN},
      {"a foreign Referer", host + "Referer: http://pages.example/attack.html\r\n", FORBIDDEN},
      {"a Referer of another port", host + "Referer: http://127.0.0.1:" + other + "/\r\n", FORBIDDEN},
      {"a Referer that only starts like this server",
       host + "Referer: http://127.0.0.1:" + p + ".pages.example/\r\n", FORBIDDEN},
      {"a Referer with more port digits", host + "Referer: http://127.0.0.1:" + p + "0/\r\n", FORBIDDEN},
      {"an empty Referer", host + "Referer:\r\n", FORBIDDEN},
      {"Host without the port", "Host: 127.0.0.1\r\n", FORBIDDEN},
      {"Host of another port", "Host: 127.0.0.1:" + other + "\r\n", FORBIDDEN},
      {"Host of a page's name rebound to loopback", "Host: pages.example:" + p + "\r\n", FORBIDDEN},
      {"Host of another loopback address", "Host: 127.0.0.2:" + p + "\r\n", FORBIDDEN},
      {"Host of IPv6 loopback", "Host: [::1]:" + p + "\r\n", FORBIDDEN},
      {"no Host", "", BAD},
      {"two Hosts", host + host, BAD},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(rawStatus(port, set + row.headers + tail), row.status);
    EXPECT_EQ(offersStatus(), row.status == OK ? "HTTP/1.1 404 Not Found" : OK)
        << (row.status == OK ? "the fault was not set" : "a refused request set the fault");
    EXPECT_EQ(rawStatus(port, clear + host + tail), OK);
  }
  // Not the control route alone: with it on, a web page reaches nothing.
  EXPECT_EQ(rawStatus(port, "GET /offers.xml HTTP/1.1\r\nHost: pages.example:" + p + "\r\n\r\n"), FORBIDDEN);
  EXPECT_EQ(rawStatus(port, "GET /offers.xml HTTP/1.1\r\n" + host + "Origin:\r\n\r\n"), FORBIDDEN);
  EXPECT_EQ(rawStatus(port, "GET /offers.xml HTTP/1.1\r\n" + host + "Sec-Fetch-Site: cross-site\r\n\r\n"),
            FORBIDDEN);
  server.stop();
}

// Starts velloran-storage with `args`; its stdout and stderr come back through `out`.
pid_t spawnStorage(std::vector<std::string> args, FILE*& out) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    std::vector<char*> argv{const_cast<char*>(VELLORAN_STORAGE_BIN)};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(VELLORAN_STORAGE_BIN, argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  out = fdopen(pipeFds[0], "r");
  return pid;
}

TEST(StorageServerProgram, RunsAsAChildWithStartFaultsAndLogFile) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("velloran-storage-child-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string log = (dir / "server.log").string();
  FILE* f = nullptr;
  pid_t pid = spawnStorage({"--port", "0", "--root", dir.string(), "--log", log, "--fault", "/time=badtime",
                            "--offers-version", "2.0.1"},
                           f);
  ASSERT_GT(pid, 0);
  int port = 0;
  char buf[256];
  while (port == 0 && fgets(buf, sizeof buf, f)) std::sscanf(buf, "port %d", &port);
  ASSERT_GT(port, 0);
  httplib::Client c("127.0.0.1", port);
  auto r = c.Get("/time");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, "soon");
  EXPECT_EQ(c.Get("/levels/Cryptwork10.pkg")->status, 404);
  auto offers = platform::XmlDoc::parse(c.Get("/offers.xml")->body, "offers");
  EXPECT_EQ(offers.child("vellv7").attr("id"), "2.0.1");
  EXPECT_EQ(offers.child("vellv8").attr("id"), "2.0.1");

  // A second server on the same port fails and names the port; the first keeps every request.
  FILE* second = nullptr;
  pid_t pid2 = spawnStorage({"--port", std::to_string(port), "--root", dir.string()}, second);
  ASSERT_GT(pid2, 0);
  std::string said;
  while (fgets(buf, sizeof buf, second)) {
    said += buf;
    if (said.rfind("port ", 0) == 0) kill(pid2, SIGTERM);  // it listens too: the fault under test
  }
  int status2 = 0;
  waitpid(pid2, &status2, 0);
  fclose(second);
  EXPECT_TRUE(WIFEXITED(status2) && WEXITSTATUS(status2) == 1) << said;
  EXPECT_NE(said.find("127.0.0.1:" + std::to_string(port)), std::string::npos) << said;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c.Get("/time")->body, "soon") << "request " << i;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  fclose(f);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::string text = nettest::readAll(log);
  EXPECT_NE(text.find(" GET /time\n"), std::string::npos);
  EXPECT_NE(text.find(" GET /levels/Cryptwork10.pkg\n"), std::string::npos);
  fs::remove_all(dir);
}

}  // namespace
