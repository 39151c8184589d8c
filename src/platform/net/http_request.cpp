/*
 * Marks the shared state cancelled, then runs the client's abort hook at most once.
 */
#include "platform/net/http.h"

namespace platform {

void HttpRequest::cancel() {
  if (!state_ || state_->finished || state_->cancelled) return;
  state_->cancelled = true;
  if (auto abort = std::move(state_->abort)) abort();
  state_->abort = nullptr;
}

}  // namespace platform
