#pragma once
// velloran-storage: the local storage server. Loopback only, GET only. Serves the level packages
// 10-25, the time service, the offers document, and the new-release document and promotion
// package. Every request is logged. Per-path fault modes let tests exercise the client's failure
// paths; they are set at start, through setFault(), or, only when `controlEndpoint` is on, from
// loopback by POST /_control/fault?path=PATH&mode=MODE (never GET: a web page could call that).
// A request is judged by RFC 9112 before anything reads it (see README.md): a header block two
// readers could read differently, or with no Host or two, is answered 400; with the control route
// on, anything a web page could send (an Origin, a cross-site Sec-Fetch-Site, a foreign Referer,
// a Host other than 127.0.0.1:PORT or localhost:PORT) is answered 403.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace storage_server {

// Makes a Range header safe to read: overlapping and adjacent ranges are merged, and a header
// that still names more than MAX_RANGES ranges is dropped. Returns the new value, or nullopt to
// drop the header (the whole body is then sent, as a server may).
inline constexpr int MAX_RANGES = 8;
std::optional<std::string> tameRange(std::string_view value);

// How a 200 answer of `size` bytes is sent to a request with that Range header: one range (the
// ranges it names merged once they are read against the length) is a 206 with its Content-Range;
// none that the file holds, a 416 ("bytes */size"); anything else, several ranges among it, the
// whole file as a 200. The body is the bytes from `from`, `length` of them.
struct RangeAnswer {
  int status;
  std::string contentRange;  // "" = none
  size_t from, length;
};
RangeAnswer answerRange(std::string_view value, size_t size);

enum class Fault {
  None,
  NotFound,     // "404"
  ServerError,  // "500": an HTML error page
  Drop,         // "drop": announces the full length, sends half, closes
  Stall,        // "stall": sends half, then nothing until the client gives up or the server stops
  FlipByte,     // "flip": one bit of the middle byte inverted
  NoLength,     // "nolength": chunked, no Content-Length
  Slow,         // "slow": small chunks with pauses
  BadTime,      // "badtime": a non-numeric body
  BadXml,       // "badxml": a document cut off mid-element
  Doctype,      // "doctype": a document with a DOCTYPE and an external entity
  JsLink,       // "jslink": the new-release document with javascript: store links
};
std::optional<Fault> parseFault(std::string_view mode);
std::string_view faultName(Fault fault);

// The source tree's server/content folder, compiled in.
std::string defaultContentDir();
// The version of the game this server was built with.
std::string gameVersion();

struct Options {
  int port = 0;         // 0 = any free port
  std::string root;     // build output folder; packages come from ROOT/levels/Cryptwork<N>.pkg
  std::string content;  // documents, promotion package and signing key; empty = defaultContentDir()
  std::string logFile;  // empty = no file
  // The latest version the offers document names (vellv7 and vellv8); empty = gameVersion().
  std::string offersVersion;
  bool echo = true;  // also print each log line on stdout
  std::map<std::string, Fault> faults;
  int slowChunkBytes = 512;
  int slowPauseMs = 20;
  int stallMaxMs = 60000;        // a stalled response gives up after this even if no client leaves
  bool controlEndpoint = false;  // POST /_control/fault; refuses every request from a web page
  // A client has this long from its connection to the end of its request (headers and body) or is
  // dropped. Requests are read by one thread that waits on every connection at once, and only a
  // whole request reaches a worker, so clients that trickle bytes hold no worker at all.
  int requestDeadlineMs = 2000;
  // Connections one address may hold while still sending their request; one more drops its oldest.
  int maxPendingPerAddress = 64;
  int workerThreads = 32;
};

class Server {
 public:
  Server();
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds 127.0.0.1 and serves on a thread of its own. Returns the port, or 0 (see error()).
  int start(const Options& options);
  void stop();
  int port() const { return port_; }
  const std::string& error() const { return error_; }

  void setFault(const std::string& path, Fault fault);
  std::vector<std::string> logLines() const;

  // What the new-release document announces for the promotion package.
  const std::string& promotionDigest() const { return promoDigest_; }
  const std::string& promotionSignature() const { return promoSignature_; }
  const std::string& publicKey() const { return publicKey_; }  // raw Ed25519 key, base64

 private:
  struct Body {
    int status = 200;
    std::string type;
    std::string bytes;
    bool noStore = false;
  };
  bool loadContent();
  void handle(const httplib::Request& req, httplib::Response& res);
  void control(const httplib::Request& req, httplib::Response& res);
  static constexpr const char* CONTROL_PATH = "/_control/fault";
  Body route(const std::string& path, Fault fault);
  void respond(Body body, Fault fault, const std::string& range, httplib::Response& res);
  void logLine(const std::string& line);
  Fault faultFor(const std::string& path) const;
  bool waitStopping(int ms);  // true when the server is stopping

  class Http;
  struct Pending;
  void frontLoop();
  void serveConnection(int fd, std::string request, const std::string& address, int remotePort);

  Options options_;
  std::unique_ptr<Http> http_;
  int listenFd_ = -1;
  int wakeFds_[2] = {-1, -1};
  std::thread front_;
  std::vector<std::thread> workers_;
  std::condition_variable workCv_;
  struct Work {
    int fd;
    std::string request;
    std::string address;
    int port;
  };
  std::deque<Work> queue_;
  int port_ = 0;
  std::string error_;

  std::string offers_, newRelease_, newReleaseJs_, promoPackage_;
  std::string promoDigest_, promoSignature_, publicKey_;

  mutable std::mutex mutex_;
  std::condition_variable stopCv_;
  bool stopping_ = false;
  std::map<std::string, Fault> faults_;
  std::vector<std::string> log_;
  FILE* logFile_ = nullptr;
};

}  // namespace storage_server
