#pragma once
// Reachability by probing: asks the address at once and then every period, and reports the first
// answer and each change. A probe still running when the period comes round is not doubled.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/reachability.h"

namespace platform {

inline constexpr int64_t REACHABILITY_PERIOD_MS = 30000;

class ProbingReachability : public Reachability {
 public:
  // Starts a request for the address and later calls `done` with whether it answered.
  using Probe = std::function<void(const std::string& url, std::function<void(bool reachable)> done)>;
  // Starts a repeating timer; the returned function cancels it.
  using StartTimer = std::function<std::function<void()>(int64_t periodMs, std::function<void()> tick)>;

  ProbingReachability(Probe probe, StartTimer startTimer, int64_t periodMs = REACHABILITY_PERIOD_MS);
  ~ProbingReachability() override;
  ProbingReachability(const ProbingReachability&) = delete;
  ProbingReachability& operator=(const ProbingReachability&) = delete;

  bool supported() const override { return probe_ && startTimer_; }
  void start(const std::string& url, std::function<void(ReachabilityStatus)> onStatus) override;
  void stop() override;

 private:
  struct Watch {
    std::string url;
    std::function<void(ReachabilityStatus)> onStatus;
    bool inFlight = false;
    std::optional<ReachabilityStatus> last;
    std::function<void()> cancelTimer;
  };
  void probeNow(const std::shared_ptr<Watch>& watch);

  Probe probe_;
  StartTimer startTimer_;
  int64_t periodMs_;
  std::shared_ptr<Watch> watch_;
};

}  // namespace platform
