/*
 * Keeps timers on the runtime's virtual clock. A map by id holds each timer's state, and an
 * ordered queue of (due, seq, id) keys tells which fires next; the two must change together.
 * Nothing fires by itself: Runtime::advance() calls fireNext(), which runs one callback through
 * dispatch(). RepeatingTimer adds a count and handlers on top of an interval, and stops it on
 * destruction because the callback holds a bare this.
 */
#include "platform/core/scheduler.h"

#include <climits>

#include "platform/core/runtime.h"

namespace platform {

namespace {
// A zero period would re-arm at the same instant forever.
constexpr int64_t MIN_PERIOD_US = 1000;
}  // namespace

TimerId Scheduler::add(const void* owner, int64_t delayUs, int64_t periodUs, std::function<void()> fn) {
  TimerId id = nextId_++;
  int64_t due = runtime_.now() + std::max<int64_t>(0, delayUs);
  // Ids only grow, so timers due at the same moment fire in order of creation; an interval keeps
  // its seq when re-armed.
  uint64_t seq = id;
  timers_.emplace(id, Timer{owner, due, periodUs, seq, std::move(fn)});
  queue_.emplace(due, seq, id);
  return id;
}

TimerId Scheduler::timeout(const void* owner, int64_t ms, std::function<void()> fn) {
  return add(owner, ms * 1000, 0, std::move(fn));
}
TimerId Scheduler::timeoutUs(const void* owner, int64_t us, std::function<void()> fn) {
  return add(owner, us, 0, std::move(fn));
}
TimerId Scheduler::interval(const void* owner, int64_t ms, std::function<void()> fn) {
  return intervalUs(owner, ms * 1000, std::move(fn));
}
TimerId Scheduler::intervalUs(const void* owner, int64_t us, std::function<void()> fn) {
  us = std::max(us, MIN_PERIOD_US);
  return add(owner, us, us, std::move(fn));
}

void Scheduler::clear(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  // The key is rebuilt from the timer's current due time, so the two must match or a stale key
  // would stay queued.
  queue_.erase({it->second.due, it->second.seq, id});
  timers_.erase(it);
}

int Scheduler::cancelAllOwnedBy(const void* owner) {
  std::vector<TimerId> ids;
  for (auto& [id, t] : timers_)
    if (t.owner == owner) ids.push_back(id);
  // Cleared in a second pass, since clear() erases from the map walked above.
  for (auto id : ids) clear(id);
  return int(ids.size());
}

int64_t Scheduler::nextDue() const {
  return queue_.empty() ? INT64_MAX : std::get<0>(*queue_.begin());
}

int64_t Scheduler::nextOneShotDue() const {
  for (const auto& [due, seq, id] : queue_) {
    auto it = timers_.find(id);
    if (it != timers_.end() && it->second.period == 0) return due;
  }
  return INT64_MAX;
}

bool Scheduler::fireNext(int64_t limit) {
  if (queue_.empty()) return false;
  auto [due, seq, id] = *queue_.begin();
  if (due > limit) return false;
  queue_.erase(queue_.begin());
  auto it = timers_.find(id);
  if (it == timers_.end()) return true;
  std::function<void()> fn;
  if (it->second.period > 0) {
    // Re-armed before the callback runs, so clearing it from inside cancels the next firing.
    it->second.due = due + it->second.period;
    queue_.emplace(it->second.due, seq, id);
    // Copied, as the callback may clear its own timer and destroy the stored function.
    fn = it->second.fn;
  } else {
    fn = std::move(it->second.fn);
    timers_.erase(it);
  }
  runtime_.dispatch(fn);
  return true;
}

// ---- RepeatingTimer

RepeatingTimer::RepeatingTimer(Runtime& rt, const void* owner, int64_t delayMs, int repeatCount)
    : runtime_(rt), owner_(owner), delayMs_(delayMs), repeatCount_(repeatCount) {}

RepeatingTimer::~RepeatingTimer() {
  stop();
}

bool RepeatingTimer::running() const {
  return id_ != 0 && runtime_.timers().active(id_);
}

void RepeatingTimer::start() {
  if (running()) return;
  id_ = runtime_.timers().interval(owner_, delayMs_, [this] { fire(); });
}

void RepeatingTimer::stop() {
  if (!id_) return;
  runtime_.timers().clear(id_);
  id_ = 0;
}

void RepeatingTimer::reset() {
  stop();
  count_ = 0;
}

void RepeatingTimer::setDelayMs(int64_t ms) {
  delayMs_ = ms;
  if (id_) {
    // Restarting makes the new delay run in full from now; the count of firings is kept.
    stop();
    start();
  }
}

void RepeatingTimer::fire() {
  // cancelAllOwnedBy may have cleared the interval behind our back.
  if (id_ && !runtime_.timers().active(id_)) id_ = 0;
  ++count_;
  bool done = repeatCount_ > 0 && count_ >= repeatCount_;
  // Stopped before the handlers run, so a start() from inside one takes effect.
  if (done) stop();
  if (onTimer_) {
    auto fn = onTimer_;
    fn();
  }
  if (done && onComplete_) {
    auto fn = onComplete_;
    fn();
  }
}

}  // namespace platform
