/*
 * Runs GET requests over one curl multi handle and turns each into queued callbacks. getCapped()
 * checks the URL, sets up a curl handle with its Transfer and returns a handle on the shared
 * request state. poll() then drives curl, whose callbacks fill the body or record a failure. Ended
 * transfers go through finish(), which queues outcomes in `ready`. The last step of poll() runs
 * that queue, so user code is entered neither from a curl callback nor while `transfers` is being
 * walked. The shared state ties the parts together: its flags silence queued outcomes, and its
 * abort hook lets a cancel reach curl.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/log.h"
#include "platform/net/url_policy.h"

namespace platform {
namespace {

// curl needs its process-wide setup before any handle is made; the once flag lets each later
// client skip it.
void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

int64_t nowMs() {
  // Network time-outs are about real sockets, so they use the steady clock, not the virtual one.
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Strips query and fragment so logs never carry cache-busting numbers or anything personal.
std::string logForm(const std::string& url) {
  // With neither mark present, find_first_of gives npos and substr keeps the whole text;
  // "a/b.xml?v=7#x" becomes "a/b.xml".
  return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

struct HttpClient::Impl {
  // One running request. curl holds raw pointers to this object (write data, progress data, error
  // buffer), so it lives behind a unique_ptr at a fixed address and must outlast its easy handle.
  struct Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<detail::HttpRequestState> state;
    HttpProgressFn onProgress;
    HttpCompleteFn onComplete;
    HttpErrorFn onError;
    std::string url;
    std::string body;
    // Moved forward only by onWrite(). It starts at the request's start time, so a slow connect
    // counts as inactivity too.
    int64_t lastActivityMs = 0;
    int64_t startMs = 0;
    int64_t maxBytes = 0;
    // Body size at the last progress report, so a poll without new bytes reports nothing.
    int64_t reportedBytes = 0;
    std::optional<HttpError> failure;  // decided in a callback; curl is told to stop
    char curlError[CURL_ERROR_SIZE] = {};
    Impl* owner = nullptr;
  };

  HttpOptions options;
  HttpDispatcher dispatch;
  CURLM* multi = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::deque<std::function<void()>> ready;  // outcomes waiting for the next poll
  // States of issued requests, kept for pendingCount(). Refused requests are here as well, though
  // they never enter `transfers`.
  std::vector<std::shared_ptr<detail::HttpRequestState>> issued;

  // Each easy handle leaves the multi handle before it is freed, and the multi handle goes last.
  // Queued outcomes are dropped without running.
  ~Impl() {
    for (auto& [easy, t] : transfers) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      t->state->abort = nullptr;
    }
    curl_multi_cleanup(multi);
  }

  void run(std::function<void()> fn) {
    if (dispatch) {
      dispatch(std::move(fn));
    } else {
      fn();
    }
  }

  // Queues an outcome; it runs in poll() only if the request is still live then.
  void post(const std::shared_ptr<detail::HttpRequestState>& state, std::function<void()> fn, bool final) {
    // The flags are read when the outcome runs, not when it is queued. A cancel from a progress
    // callback therefore still stops a completion later in the same batch. `finished` is set
    // before fn() so that the callback already sees the request as no longer pending.
    ready.push_back([state, fn = std::move(fn), final] {
      if (state->cancelled || state->finished) return;
      if (final) state->finished = true;
      fn();
    });
  }

  // Returning a count other than n makes curl abort the transfer with a write error. finish()
  // reports `failure` in preference to that generic code, so the real cause must be stored before
  // returning 0.
  static size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    t->lastActivityMs = nowMs();
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) {
      // An error page is never content; stop reading it.
      t->failure = HttpError{HttpError::Kind::Status, int(status), "HTTP status " + std::to_string(status)};
      return 0;
    }
    // A body that exactly fills the cap passes: with a cap of 100 and 90 bytes held, a chunk of 10
    // is kept and one of 11 fails. This also covers servers that announce no length.
    if (int64_t(t->body.size() + n) > t->maxBytes) {
      t->failure = HttpError{HttpError::Kind::TooLarge, 0, "body over the size cap"};
      return 0;
    }
    t->body.append(data, n);
    return n;
  }

  // Sets the failure when the transfer stalled or ran past its deadline.
  static bool overdue(Transfer& t) {
    const int64_t now = nowMs();
    // The limit itself is still allowed: with 15000 ms, a silence of 15000 passes and 15001 fails.
    if (now - t.lastActivityMs > t.owner->options.inactivityTimeoutMs) {
      t.failure = HttpError{HttpError::Kind::Timeout, 0, "no data within the inactivity time-out"};
      return true;
    }
    // A server sending one byte every 10 s keeps resetting the check above, but with the default
    // deadline it is stopped once more than 300 s have passed.
    if (now - t.startMs > t.owner->options.transferDeadlineMs) {
      t.failure = HttpError{HttpError::Kind::Timeout, 0, "the transfer ran past its deadline"};
      return true;
    }
    return false;
  }

  // A non-zero return tells curl to abort the transfer.
  static int onXfer(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return overdue(*static_cast<Transfer*>(user)) ? 1 : 0;
  }

  std::optional<int64_t> announcedTotal(Transfer& t) {
    // curl reports -1 when the length is unknown, which becomes an empty total.
    curl_off_t len = -1;
    if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &len) != CURLE_OK || len < 0) {
      return std::nullopt;
    }
    return int64_t(len);
  }

  void reportProgress(Transfer& t) {
    if (!t.onProgress || int64_t(t.body.size()) == t.reportedBytes || t.failure) return;
    t.reportedBytes = int64_t(t.body.size());
    // The callback and both numbers are copied now, because the Transfer may be gone when the
    // outcome runs.
    post(
        t.state,
        [fn = t.onProgress, loaded = t.reportedBytes, total = announcedTotal(t)] { fn(loaded, total); },
        false);
  }

  // Ends a transfer and queues its single final outcome. Ownership moves to the local `t`, which
  // keeps the error buffer alive until the easy handle has been cleaned up.
  void finish(CURL* easy, CURLcode code) {
    auto it = transfers.find(easy);
    if (it == transfers.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers.erase(it);
    curl_multi_remove_handle(multi, easy);
    // The easy handle is about to be freed, so a later cancel must not reach it.
    t->state->abort = nullptr;

    // A failure decided here in the client outranks curl's code, which would only say that a
    // callback stopped the transfer.
    std::optional<HttpError> error = t->failure;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (!error && code != CURLE_OK) {
      HttpError e{code == CURLE_OPERATION_TIMEDOUT ? HttpError::Kind::Timeout : HttpError::Kind::Network, 0,
                  curl_easy_strerror(code)};
      // curl gives this code when CURLOPT_MAXFILESIZE_LARGE is exceeded, for instance by an
      // announced length, before onWrite() has seen too many bytes.
      if (code == CURLE_FILESIZE_EXCEEDED) e.kind = HttpError::Kind::TooLarge;
      if (t->curlError[0]) e.reason += std::string(": ") + t->curlError;
      error = e;
    }
    // onWrite() never runs for an empty body, so a 404 without content is caught here.
    if (!error && (status < 200 || status > 299)) {
      error = HttpError{HttpError::Kind::Status, int(status), "HTTP status " + std::to_string(status)};
    }
    curl_easy_cleanup(easy);

    if (error) {
      log::warn("http: " + logForm(t->url) + " failed: " + error->reason);
      post(
          t->state,
          [fn = t->onError, e = *error] {
            if (fn) fn(e);
          },
          true);
      return;
    }
    // Reports bytes that arrived since the last report, with the final size as total: 300 reported
    // and 500 received gives (500, 500). It is queued before the completion, which would otherwise
    // silence it.
    if (t->onProgress && int64_t(t->body.size()) != t->reportedBytes) {
      int64_t n = int64_t(t->body.size());
      post(
          t->state, [fn = t->onProgress, n] { fn(n, n); }, false);
    }
    post(
        t->state,
        [fn = t->onComplete, body = std::move(t->body)]() mutable {
          if (fn) fn(std::move(body));
        },
        true);
  }

  // Drops a transfer without any outcome; cancel() has already marked the state. The Transfer is
  // erased last because curl still refers to it until cleanup.
  void abort(CURL* easy) {
    auto it = transfers.find(easy);
    if (it == transfers.end()) return;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    transfers.erase(it);
  }
};

HttpClient::HttpClient(HttpOptions options, HttpDispatcher dispatch) : impl_(std::make_shared<Impl>()) {
  globalInit();
  impl_->options = std::move(options);
  impl_->dispatch = std::move(dispatch);
  impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() = default;

HttpRequest HttpClient::get(const std::string& url, HttpProgressFn onProgress, HttpCompleteFn onComplete,
                            HttpErrorFn onError) {
  return getCapped(url, impl_->options.maxBytes, std::move(onProgress), std::move(onComplete),
                   std::move(onError));
}

HttpRequest HttpClient::getCapped(const std::string& url, int64_t maxBytes, HttpProgressFn onProgress,
                                  HttpCompleteFn onComplete, HttpErrorFn onError) {
  auto state = std::make_shared<detail::HttpRequestState>();
  Impl& impl = *impl_;
  // Registered before any early return, so a refused request counts as pending until its error is
  // delivered.
  impl.issued.push_back(state);
  if (auto why = refuseUrl(url)) {
    log::warn("http: refused a request: " + *why);
    // The error is queued rather than called, which keeps callbacks out of get() even for a
    // request that never starts.
    impl.post(
        state,
        [fn = std::move(onError), e = HttpError{HttpError::Kind::Refused, 0, *why}] {
          if (fn) fn(e);
        },
        true);
    return HttpRequest(state);
  }
  CURL* easy = curl_easy_init();
  if (!easy) {
    impl.post(
        state,
        [fn = std::move(onError)] {
          if (fn) fn({HttpError::Kind::Network, 0, "curl init failed"});
        },
        true);
    return HttpRequest(state);
  }
  auto t = std::make_unique<Impl::Transfer>();
  t->easy = easy;
  t->state = state;
  t->onProgress = std::move(onProgress);
  t->onComplete = std::move(onComplete);
  t->onError = std::move(onError);
  t->url = url;
  t->owner = &impl;
  t->lastActivityMs = t->startMs = nowMs();
  // A caller can lower the client's cap but not raise it: 65536 against the default 32 MiB gives
  // 65536.
  t->maxBytes = std::min(maxBytes, impl.options.maxBytes);
  // Kept for curl's options, since `t` is moved into the map below.
  Impl::Transfer* raw = t.get();

  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect may only lead to https: a plain-http hop could leave loopback.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, impl.options.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, long(impl.options.maxRedirects));
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!impl.options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, impl.options.caFile.c_str());
  // Keeps curl from using signals for its time-outs, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(impl.options.inactivityTimeoutMs));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->maxBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::onWrite);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, raw);
  // Without this, curl never calls the progress function and onXfer() would not run.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Impl::onXfer);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, raw);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, raw->curlError);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, raw);

  impl.transfers.emplace(easy, std::move(t));
  curl_multi_add_handle(impl.multi, easy);
  // A strong pointer here would form a cycle through the stored states and keep the client alive.
  // With a weak one, cancelling after the client is gone does nothing in curl.
  std::weak_ptr<Impl> weak = impl_;
  state->abort = [weak, easy] {
    if (auto impl = weak.lock()) impl->abort(easy);
  };
  return HttpRequest(state);
}

void HttpClient::poll(int waitMs) {
  Impl& impl = *impl_;
  if (!impl.transfers.empty()) {
    int running = 0;
    // An outcome already queued must not wait for the sockets, so the sleep is skipped then.
    if (waitMs > 0 && impl.ready.empty()) curl_multi_poll(impl.multi, nullptr, 0, waitMs, nullptr);
    curl_multi_perform(impl.multi, &running);
    for (auto& [easy, t] : impl.transfers) {
      impl.reportProgress(*t);
      // curl calls the progress function at least once a second; poll() checks more precisely.
      if (!t->failure) Impl::overdue(*t);
    }
    // Results are copied out first, because removing a handle in finish() invalidates the messages
    // curl returned.
    std::vector<std::pair<CURL*, CURLcode>> done;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl.multi, &left)) {
      if (msg->msg == CURLMSG_DONE) done.emplace_back(msg->easy_handle, msg->data.result);
    }
    for (auto& [easy, code] : done) impl.finish(easy, code);
    // finish() erases from `transfers`, so the handles are gathered before any is ended. This ends
    // stalled transfers that curl itself has not stopped yet.
    std::vector<CURL*> timedOut;
    for (auto& [easy, t] : impl.transfers) {
      if (t->failure && t->failure->kind == HttpError::Kind::Timeout) timedOut.push_back(easy);
    }
    for (CURL* easy : timedOut) impl.finish(easy, CURLE_OPERATION_TIMEDOUT);
  }
  // Callbacks may start or cancel requests; take the batch first so new outcomes wait a poll.
  std::deque<std::function<void()>> batch;
  batch.swap(impl.ready);
  // A callback may destroy the client. The batch is local, and the weak pointer tells the loop to
  // stop before it uses `impl` again.
  std::weak_ptr<Impl> alive = impl_;
  for (auto& fn : batch) {
    if (alive.expired()) return;
    impl.run(std::move(fn));
  }
}

// Prunes settled states while counting. A finished transfer still counts until its final callback
// runs, because only then is `finished` set.
int HttpClient::pendingCount() const {
  auto& issued = impl_->issued;
  std::erase_if(issued, [](const auto& s) { return s->finished || s->cancelled; });
  return int(issued.size());
}

}  // namespace platform
