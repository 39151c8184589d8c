#pragma once
// The HTTP client of a run that must not touch the network (headless runs by default): every
// request fails in the next poll as a connection failure would, so the game takes its offline
// paths whatever listens on the configured servers.
#include <memory>
#include <vector>

#include "platform/net/http.h"

namespace platform {

class OfflineHttp final : public Http {
 public:
  explicit OfflineHttp(HttpDispatcher dispatch = {}) : dispatch_(std::move(dispatch)) {}

  HttpRequest get(const std::string& url, HttpProgressFn onProgress, HttpCompleteFn onComplete,
                  HttpErrorFn onError) override;
  void poll(int waitMs = 0) override;
  int pendingCount() const override;

 private:
  struct Open {
    std::shared_ptr<detail::HttpRequestState> state;
    HttpErrorFn onError;
  };
  HttpDispatcher dispatch_;
  std::vector<Open> open_;
  bool told_ = false;
};

}  // namespace platform
