#pragma once
// Timers on the virtual clock. Ordered by due time, then creation; intervals re-arm at due + period
// and fire as often as they are due. Callbacks run through Runtime::dispatch.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace platform {

class Runtime;
using TimerId = uint64_t;  // never 0

class Scheduler {
 public:
  explicit Scheduler(Runtime& rt) : runtime_(rt) {}

  TimerId timeout(const void* owner, int64_t ms, std::function<void()> fn);
  TimerId interval(const void* owner, int64_t ms, std::function<void()> fn);
  // Microsecond forms (the intervals in ms are the ones content uses).
  TimerId timeoutUs(const void* owner, int64_t us, std::function<void()> fn);
  TimerId intervalUs(const void* owner, int64_t us, std::function<void()> fn);
  // Unknown or already cleared handles do nothing. Clearing an interval also cancels every firing
  // of it that is still due in the current advance.
  void clear(TimerId id);
  int cancelAllOwnedBy(const void* owner);
  bool active(TimerId id) const { return timers_.count(id) != 0; }
  size_t size() const { return timers_.size(); }

  // Due time of the earliest timer, or INT64_MAX.
  int64_t nextDue() const;
  // Due time of the earliest one-shot timer (intervals never finish, so they are not "work to
  // wait for"), or INT64_MAX.
  int64_t nextOneShotDue() const;
  // Fires the earliest timer if it is due at or before `limit`; returns false when none is.
  bool fireNext(int64_t limit);

 private:
  struct Timer {
    const void* owner;
    int64_t due;
    int64_t period;  // 0 = one-shot
    uint64_t seq;
    std::function<void()> fn;
  };
  TimerId add(const void* owner, int64_t delayUs, int64_t periodUs, std::function<void()> fn);
  Runtime& runtime_;
  uint64_t nextId_ = 1;
  std::unordered_map<TimerId, Timer> timers_;
  std::set<std::tuple<int64_t, uint64_t, TimerId>> queue_;
};

// A repeating timer object: fires every delay ms, `repeatCount` times (0 = until stopped).
// Not copyable; keep it where its callbacks can reach it.
class RepeatingTimer {
 public:
  RepeatingTimer(Runtime& rt, const void* owner, int64_t delayMs, int repeatCount = 0);
  ~RepeatingTimer();
  RepeatingTimer(const RepeatingTimer&) = delete;
  RepeatingTimer& operator=(const RepeatingTimer&) = delete;

  void onTimer(std::function<void()> fn) { onTimer_ = std::move(fn); }
  void onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }
  // Starting a running timer does nothing; a restarted timer waits a full delay.
  void start();
  void stop();
  // Stops and sets the count back to 0.
  void reset();
  bool running() const;
  int currentCount() const { return count_; }
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int n) { repeatCount_ = n; }
  int64_t delayMs() const { return delayMs_; }
  void setDelayMs(int64_t ms);

 private:
  void fire();
  Runtime& runtime_;
  const void* owner_;
  int64_t delayMs_;
  int repeatCount_;
  int count_ = 0;
  TimerId id_ = 0;
  std::function<void()> onTimer_, onComplete_;
};

}  // namespace platform
