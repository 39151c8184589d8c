#pragma once
// Real HTTP(S) over curl's multi interface. Single-threaded: transfers advance only in poll().
#include <memory>

#include "platform/net/http.h"

namespace platform {

class HttpClient final : public Http {
 public:
  // An empty dispatcher runs callbacks directly (still only from poll()).
  explicit HttpClient(HttpOptions options = {}, HttpDispatcher dispatch = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  HttpRequest get(const std::string& url, HttpProgressFn onProgress, HttpCompleteFn onComplete,
                  HttpErrorFn onError) override;
  HttpRequest getCapped(const std::string& url, int64_t maxBytes, HttpProgressFn onProgress,
                        HttpCompleteFn onComplete, HttpErrorFn onError) override;
  void poll(int waitMs = 0) override;
  int pendingCount() const override;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
