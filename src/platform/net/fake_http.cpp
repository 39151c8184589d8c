/*
 * Plays scripted responses in place of a network. get() picks the outcome at once but calls
 * nothing back; poll() then advances the open requests by one step, reporting a progress value or
 * the outcome. The request state is shared with the caller's handle, and its cancelled and
 * finished flags decide whether a step still runs.
 */
#include "platform/net/fake_http.h"

#include "platform/net/url_policy.h"

namespace platform {

void FakeHttp::queue(std::string prefix, FakeResponse response) {
  for (auto& [p, q] : queued_) {
    if (p == prefix) {
      q.push_back(std::move(response));
      return;
    }
  }
  queued_.emplace_back(std::move(prefix), std::deque<FakeResponse>{std::move(response)});
}

void FakeHttp::setDefault(std::string prefix, FakeResponse response) {
  defaults_.emplace_back(std::move(prefix), std::move(response));
}

// Emptied queues stay in the list and are passed over, so the defaults take effect. Where several
// prefixes match, the one registered first wins, not the longest.
std::optional<FakeResponse> FakeHttp::take(const std::string& url) {
  for (auto& [p, q] : queued_) {
    if (!q.empty() && url.starts_with(p)) {
      FakeResponse r = std::move(q.front());
      q.pop_front();
      return r;
    }
  }
  for (auto& [p, r] : defaults_) {
    if (url.starts_with(p)) return r;
  }
  return std::nullopt;
}

HttpRequest FakeHttp::get(const std::string& url, HttpProgressFn onProgress, HttpCompleteFn onComplete,
                          HttpErrorFn onError) {
  auto open = std::make_shared<Open>();
  open->state = std::make_shared<detail::HttpRequestState>();
  open->onProgress = std::move(onProgress);
  open->onComplete = std::move(onComplete);
  open->onError = std::move(onError);
  if (auto why = refuseUrl(url)) {
    refused_.push_back(url);
    // A refusal is kept as a response and reaches onError in a later poll(), like the other
    // errors.
    open->response.error = HttpError{HttpError::Kind::Refused, 0, *why};
  } else {
    requests_.push_back(url);
    if (auto r = take(url)) {
      open->response = std::move(*r);
    } else {
      open->response.error = HttpError{HttpError::Kind::Network, 0, "no scripted response"};
    }
  }
  open_.push_back(open);
  // The request owns the state and the state owns this callback, so a strong reference would form
  // a cycle. The alive token shows whether the fake still exists before open_ is touched.
  std::weak_ptr<Open> weak = open;
  std::weak_ptr<int> alive = alive_;
  open->state->abort = [this, weak, alive] {
    auto o = weak.lock();
    if (o && !alive.expired()) std::erase(open_, o);
  };
  return HttpRequest(open->state);
}

bool FakeHttp::advance(Open& open) {
  const FakeResponse& r = open.response;
  if (open.step < r.progress.size() && r.status >= 200 && r.status <= 299) {
    if (open.onProgress) {
      int64_t loaded = r.progress[open.step];
      std::optional<int64_t> total;
      if (!r.unknownTotal) total = int64_t(r.body.size());
      open.onProgress(loaded, total);
    }
    ++open.step;
    return false;
  }
  if (r.stall) return false;
  // Set before the callbacks, so the request already counts as finished while they run.
  open.state->finished = true;
  open.state->abort = nullptr;
  if (r.error) {
    if (open.onError) open.onError(*r.error);
  } else if (r.status < 200 || r.status > 299) {
    if (open.onError)
      open.onError({HttpError::Kind::Status, r.status, "HTTP status " + std::to_string(r.status)});
  } else if (open.onComplete) {
    open.onComplete(r.body);
  }
  return true;
}

void FakeHttp::poll(int) {
  // Snapshot: requests started by callbacks wait for the next poll.
  auto batch = open_;
  for (auto& o : batch) {
    auto step = [this, o] {
      // Checked when the step runs: an earlier callback of the same batch may have cancelled this
      // request.
      if (o->state->cancelled || o->state->finished) return;
      if (advance(*o)) std::erase(open_, o);
    };
    if (dispatch_) {
      dispatch_(step);
    } else {
      step();
    }
  }
}

int FakeHttp::pendingCount() const {
  return int(open_.size());
}

void FakeHttp::drain(int maxPolls) {
  for (int i = 0; i < maxPolls; ++i) {
    bool busy = false;
    // A stalled request still counts as busy while it has progress steps to report.
    for (auto& o : open_) busy = busy || !o->response.stall || o->step < o->response.progress.size();
    if (!busy) return;
    poll();
  }
}

}  // namespace platform
