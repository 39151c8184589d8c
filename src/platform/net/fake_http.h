#pragma once
// Scriptable stand-in for Http in tests of the shell. Responses are queued per URL prefix (so
// cache-defeating queries need not be known); each poll() moves every open request one step:
// its progress steps one by one, then its outcome. The URL policy of the real client applies.
#include <deque>
#include <map>
#include <vector>

#include "platform/net/http.h"

namespace platform {

struct FakeResponse {
  int status = 200;  // outside 2xx = Status error, body never delivered
  std::string body;
  std::vector<int64_t> progress;   // loaded values reported before the outcome
  bool unknownTotal = false;       // report progress with no total
  std::optional<HttpError> error;  // fail with this instead (after the progress steps)
  bool stall = false;              // never finishes (until cancelled)
};

class FakeHttp final : public Http {
 public:
  explicit FakeHttp(HttpDispatcher dispatch = {}) : dispatch_(std::move(dispatch)) {}

  // Next request whose URL starts with prefix gets this response (first in, first out).
  void queue(std::string prefix, FakeResponse response);
  // Used for a matching request when its queue is empty.
  void setDefault(std::string prefix, FakeResponse response);

  HttpRequest get(const std::string& url, HttpProgressFn onProgress, HttpCompleteFn onComplete,
                  HttpErrorFn onError) override;
  void poll(int waitMs = 0) override;
  int pendingCount() const override;

  // Polls until nothing is left to deliver (stalled requests excepted) or maxPolls ran out.
  void drain(int maxPolls = 1000);

  const std::vector<std::string>& requests() const { return requests_; }  // made, in order
  const std::vector<std::string>& refused() const { return refused_; }    // turned away by policy

 private:
  struct Open {
    std::shared_ptr<detail::HttpRequestState> state;
    FakeResponse response;
    size_t step = 0;
    HttpProgressFn onProgress;
    HttpCompleteFn onComplete;
    HttpErrorFn onError;
  };
  bool advance(Open& open);  // true when the request is done
  std::optional<FakeResponse> take(const std::string& url);

  HttpDispatcher dispatch_;
  std::vector<std::pair<std::string, std::deque<FakeResponse>>> queued_;
  std::vector<std::pair<std::string, FakeResponse>> defaults_;
  std::vector<std::shared_ptr<Open>> open_;
  std::vector<std::string> requests_, refused_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // lets handles outlive the fake
};

}  // namespace platform
