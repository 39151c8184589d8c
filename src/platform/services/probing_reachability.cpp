/*
 * Turns a one-shot probe and a repeating timer into a stream of status changes. The state of one
 * run sits in a shared Watch that only the object owns for long; timer ticks and probe answers
 * hold it weakly, so dropping it in stop() silences both.
 */
#include "platform/services/probing_reachability.h"

#include "platform/core/log.h"

namespace platform {

ProbingReachability::ProbingReachability(Probe probe, StartTimer startTimer, int64_t periodMs)
    : probe_(std::move(probe)), startTimer_(std::move(startTimer)), periodMs_(periodMs) {}

ProbingReachability::~ProbingReachability() {
  stop();
}

void ProbingReachability::start(const std::string& url, std::function<void(ReachabilityStatus)> onStatus) {
  stop();
  if (!supported()) return;
  auto watch = std::make_shared<Watch>();
  watch->url = url;
  watch->onStatus = std::move(onStatus);
  watch_ = watch;
  std::weak_ptr<Watch> weak = watch;
  watch->cancelTimer = startTimer_(periodMs_, [this, weak] {
    // The lock succeeds only while the watch exists, so a tick after stop() never touches `this`.
    if (auto w = weak.lock()) probeNow(w);
  });
  probeNow(watch);
}

void ProbingReachability::stop() {
  if (!watch_) return;
  // Late probe answers hold only a weak reference and find the watch gone.
  auto watch = std::move(watch_);
  watch_.reset();
  // cancelTimer is empty if stop() runs before the timer function has returned.
  if (watch->cancelTimer) watch->cancelTimer();
}

void ProbingReachability::probeNow(const std::shared_ptr<Watch>& watch) {
  if (watch->inFlight) return;
  watch->inFlight = true;
  std::weak_ptr<Watch> weak = watch;
  probe_(watch->url, [weak](bool reachable) {
    auto w = weak.lock();
    if (!w) return;
    w->inFlight = false;
    ReachabilityStatus status = reachable ? ReachabilityStatus::Available : ReachabilityStatus::Unavailable;
    // `last` starts empty, so the first answer differs from it and is reported.
    if (w->last == status) return;
    w->last = status;
    log::info(reachable ? "reachability: available" : "reachability: unavailable");
    if (w->onStatus) w->onStatus(status);
  });
}

}  // namespace platform
