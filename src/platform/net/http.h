#pragma once
// The HTTP boundary of the runtime. The shell talks to `Http`; the real client is HttpClient
// (curl multi, polled on the main loop) and tests script FakeHttp. Bodies are raw bytes held in a
// std::string.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct HttpError {
  enum class Kind {
    Refused,   // the URL broke the scheme/host policy; no request was made
    Status,    // the server answered outside 2xx; the body was discarded
    Timeout,   // nothing arrived for the inactivity time-out
    TooLarge,  // the body passed the size cap
    Network,   // connection, TLS or transfer failure (dropped connection included)
  };
  Kind kind = Kind::Network;
  int status = 0;      // HTTP status for Kind::Status, else 0
  std::string reason;  // short diagnostic, never a body
};

// total is empty when the server announced no length.
using HttpProgressFn = std::function<void(int64_t loaded, std::optional<int64_t> total)>;
using HttpCompleteFn = std::function<void(std::string bytes)>;
using HttpErrorFn = std::function<void(const HttpError& error)>;

// Runs a callback on the runtime's thread (the runtime's dispatch). Both clients call it only from
// poll(), never from inside get().
using HttpDispatcher = std::function<void(std::function<void()>)>;

namespace detail {
struct HttpRequestState {
  bool finished = false;
  bool cancelled = false;
  std::function<void()> abort;  // set by the client while the transfer runs
};
}  // namespace detail

// Handle of one request. Copies share the request. After cancel() none of its callbacks runs.
class HttpRequest {
 public:
  HttpRequest() = default;
  explicit HttpRequest(std::shared_ptr<detail::HttpRequestState> state) : state_(std::move(state)) {}

  void cancel();
  // True until the request completed, failed or was cancelled.
  bool pending() const { return state_ && !state_->finished && !state_->cancelled; }
  bool cancelled() const { return state_ && state_->cancelled; }

 private:
  std::shared_ptr<detail::HttpRequestState> state_;
};

struct HttpOptions {
  int64_t inactivityTimeoutMs = 15000;  // no byte for this long = Timeout (connect included)
  int64_t maxBytes = 32 * 1024 * 1024;  // body size cap
  // The whole transfer must end within this (connect included), however steadily bytes trickle in.
  int64_t transferDeadlineMs = 300000;
  int maxRedirects = 5;  // redirects are followed to https only
  std::string caFile;    // extra CA bundle (tests of https); empty = system store
};

class Http {
 public:
  virtual ~Http() = default;
  // Starts a GET. Every outcome arrives in a later poll(): progress zero or more times, then exactly
  // one of complete or error (unless cancelled).
  virtual HttpRequest get(const std::string& url, HttpProgressFn onProgress, HttpCompleteFn onComplete,
                          HttpErrorFn onError) = 0;
  // The same GET, stopped with TooLarge as soon as the body passes `maxBytes` (when that is below the
  // client's own cap), so a document is never read further than its own limit. Clients that hold
  // bodies in memory anyway (fakes) may ignore the cap; the reader of the body checks it again.
  virtual HttpRequest getCapped(const std::string& url, int64_t maxBytes, HttpProgressFn onProgress,
                                HttpCompleteFn onComplete, HttpErrorFn onError) {
    (void)maxBytes;
    return get(url, std::move(onProgress), std::move(onComplete), std::move(onError));
  }
  // Advances transfers and delivers callbacks. waitMs > 0 lets it sleep on the sockets that long
  // when there is nothing to do (headless runners and tests); the game loop passes 0.
  virtual void poll(int waitMs = 0) = 0;
  // Requests started and not yet finished or cancelled.
  virtual int pendingCount() const = 0;
};

}  // namespace platform
