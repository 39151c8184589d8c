#include "platform/net/offline_http.h"

#include "platform/core/log.h"

namespace platform {

HttpRequest OfflineHttp::get(const std::string& url, HttpProgressFn, HttpCompleteFn, HttpErrorFn onError) {
  // Once a run: a game polls its time service, and every poll would say the same.
  if (!told_)
    log::info("http: offline run, no request for " + url.substr(0, url.find('?')) + " nor any after it");
  told_ = true;
  auto state = std::make_shared<detail::HttpRequestState>();
  open_.push_back({state, std::move(onError)});
  return HttpRequest(state);
}

void OfflineHttp::poll(int) {
  // Requests started by these callbacks fail in the next poll, as with a real client.
  std::vector<Open> batch;
  batch.swap(open_);
  for (auto& o : batch) {
    auto fail = [o] {
      if (o.state->cancelled || o.state->finished) return;
      o.state->finished = true;
      if (o.onError) o.onError({HttpError::Kind::Network, 0, "offline: this run uses no network"});
    };
    if (dispatch_) {
      dispatch_(fail);
    } else {
      fail();
    }
  }
}

int OfflineHttp::pendingCount() const {
  int n = 0;
  for (const auto& o : open_) n += o.state->cancelled ? 0 : 1;
  return n;
}

}  // namespace platform
