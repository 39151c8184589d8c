#pragma once
// The map's waiting-time bookkeeping against the time service. Nothing of it is shown to the
// player: every level can be started at any time. It asks for the service's time when a level above
// the highest completed one is loaded, records the completion time when the answer comes after the
// completion, and counts the next level as open once two minutes have passed. The only visible trace
// is the internet note when a request fails.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/runtime.h"
#include "platform/net/http.h"
#include "platform/storage/amf_value.h"
#include "shell/map/map_progress.h"

namespace shell {

inline constexpr int TOTAL_WAIT_MINUTES = 2;
// A time answer further than this from the device clock, either way, counts as no answer.
inline constexpr int64_t MAX_TIME_SKEW_SECONDS = 3 * 86400;

class WaitingTime {
 public:
  struct Deps {
    platform::Runtime* runtime = nullptr;
    platform::Http* http = nullptr;  // null: every request fails
    std::string timeUrl;             // the time-service endpoint
    std::function<int64_t()> deviceMs;
    // Writes the shell's saved-state record (storeData).
    std::function<void()> store;
    // The map's views of its icons: lock frames of the current page, the previewed level, and the
    // preview's lock.
    std::function<void()> initGameSelectionMenu;
    std::function<int()> previewLevel;
    std::function<void()> checkLevelStatus;
    // The status line's internet note.
    std::function<void()> internetRequired;
  };

  WaitingTime(Deps deps, MapProgress& progress, platform::amf::ObjectPtr record);
  ~WaitingTime();
  WaitingTime(const WaitingTime&) = delete;
  WaitingTime& operator=(const WaitingTime&) = delete;

  // Arrival at "Levels".
  void onLevels();
  void getGameLoadTime(int level);
  void getGameEndTime(int level);
  void startWaitingTimeListner();
  void gettime();
  void htmlLoaded(int64_t seconds);
  void timeloadingError();
  void checkWaitTimeEnded();
  void unlockNextLevel();
  // Drops the request in flight and the waiting timer.
  void cancel();

  bool isCheckingTime = false;
  bool isLevelEndTime = false;
  int64_t numCurrentTime = 0;
  // The answer at the last load and the device clock when it came; unset until one arrives.
  std::optional<int64_t> numStartWaitingTime;
  double numStartDeviceWaitTime = 0;
  double numCurrentDeviceTime = 0;
  int totalWaitTime = TOTAL_WAIT_MINUTES;
  bool requestPending() const { return timeReq_.pending(); }
  bool timerRunning() const { return timer_ != 0; }

 private:
  void setKeys(std::initializer_list<const char*> keys);
  double deviceSeconds() const { return deps_.deviceMs ? double(deps_.deviceMs()) / 1000.0 : 0.0; }
  void store() {
    if (deps_.store) deps_.store();
  }

  Deps deps_;
  MapProgress& p_;
  platform::amf::ObjectPtr record_;
  platform::HttpRequest timeReq_;
  platform::TimerId timer_ = 0;
};

}  // namespace shell
