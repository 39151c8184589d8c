/*
 * Tracks when the level after the highest completed one counts as open, using the time service and
 * the device clock. Every request goes through gettime and ends in htmlLoaded or timeloadingError.
 * What an answer means is decided when it arrives, from isCheckingTime and isLevelEndTime, so a
 * flag changed while a request is in flight changes how its answer is used. Progress lives in the
 * shared MapProgress; counters are copied into the record by setKeys before store writes it.
 */
#include "shell/map/waiting_time.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/net/strict_parse.h"

namespace shell {

WaitingTime::WaitingTime(Deps deps, MapProgress& progress, platform::amf::ObjectPtr record)
    : deps_(std::move(deps)), p_(progress), record_(std::move(record)) {}

// The request handlers and the timer callback capture this, so both are dropped before the object
// goes.
WaitingTime::~WaitingTime() {
  cancel();
}

void WaitingTime::cancel() {
  timeReq_.cancel();
  if (timer_ && deps_.runtime) deps_.runtime->clear(timer_);
  timer_ = 0;
}

void WaitingTime::setKeys(std::initializer_list<const char*> keys) {
  // Only these two counters are handled; another key name passes through without effect.
  for (const char* k : keys) {
    std::string key = k;
    if (key == "numLevelPlaying") record_->set(key, p_.numLevelPlaying);
    if (key == "numLevelCompleted") record_->set(key, p_.numLevelCompleted);
  }
}

void WaitingTime::onLevels() {
  isLevelEndTime = false;
  isCheckingTime = true;
  startWaitingTimeListner();
  totalWaitTime = TOTAL_WAIT_MINUTES;
}

void WaitingTime::startWaitingTimeListner() {
  // With numLevelCompleted 3 the next level is 4: if 4 is in the list, or waiting is lifted
  // altogether, numLevelPlaying becomes 4 and is stored. After level 25 there is no next level, so
  // neither branch runs.
  const int next = p_.numLevelCompleted + 1;
  if ((p_.isAllWaitingTimeRemoved || p_.isWaitingTimeArr.contains(next)) &&
      p_.numLevelCompleted != MAP_LEVEL_COUNT) {
    p_.numLevelPlaying = next;
    setKeys({"numLevelPlaying", "numLevelCompleted"});
    store();
  } else if (p_.numLevelPlaying == p_.numLevelCompleted && p_.numLevelCompleted != MAP_LEVEL_COUNT) {
    isCheckingTime = true;
    isLevelEndTime = false;
  }
}

void WaitingTime::getGameLoadTime(int level) {
  isCheckingTime = false;
  // Loading a level that is already completed sends no request and leaves the start time as it
  // was.
  if (p_.numLevelCompleted < level) {
    isLevelEndTime = false;
    gettime();
  }
}

void WaitingTime::getGameEndTime(int level) {
  // Replaying a completed level changes nothing, so numLevelCompleted never moves down here.
  if (p_.numLevelCompleted >= level) return;
  isCheckingTime = false;
  p_.numLevelCompleted = level;
  setKeys({"numLevelCompleted"});
  store();
  isLevelEndTime = true;
  // Must follow the update of numLevelCompleted, from which the next level is derived. It may also
  // reset isLevelEndTime, set just above.
  startWaitingTimeListner();
  if (deps_.initGameSelectionMenu) deps_.initGameSelectionMenu();
}

void WaitingTime::gettime() {
  // Only the latest request counts: an earlier one still in flight is dropped.
  timeReq_.cancel();
  if (!deps_.http) {
    platform::log::info("level map: no HTTP client for the time service");
    timeloadingError();
    return;
  }
  // The device's milliseconds make the query differ from one request to the next; the separator
  // depends on whether the configured address already has a query.
  const int64_t id = deps_.deviceMs ? deps_.deviceMs() : 0;
  std::string url =
      deps_.timeUrl + (deps_.timeUrl.find('?') == std::string::npos ? "?" : "&") + "id=" + std::to_string(id);
  timeReq_ = deps_.http->get(
      url, nullptr,
      [this](std::string body) {
        auto seconds = platform::parseTimeAnswer(body);
        if (!seconds) {
          platform::log::warn("level map: the time service answered something that is not a time");
          timeloadingError();
          return;
        }
        // One wild answer would hold a waiting time shut (or open) for years: far from the device
        // clock it counts as no answer.
        if (std::fabs(double(*seconds) - deviceSeconds()) > double(MAX_TIME_SKEW_SECONDS)) {
          platform::log::warn("level map: the time service answered " + std::to_string(*seconds) +
                              ", more than " + std::to_string(MAX_TIME_SKEW_SECONDS / 86400) +
                              " days from the device clock; taken as no answer");
          timeloadingError();
          return;
        }
        htmlLoaded(*seconds);
      },
      [this](const platform::HttpError& e) {
        platform::log::info("level map: time request failed: " + e.reason);
        timeloadingError();
      });
}

void WaitingTime::htmlLoaded(int64_t seconds) {
  numCurrentTime = seconds;
  if (isCheckingTime) {
    checkWaitTimeEnded();
  } else if (!isLevelEndTime) {
    numStartWaitingTime = seconds;
    // Kept as a pair with the service's time, so that timeloadingError can later measure the time
    // passed on the device clock alone.
    numStartDeviceWaitTime = deviceSeconds();
  } else {
    p_.numLevelEndTime = seconds;
    record_->set("endTime", double(seconds));
    store();
    startWaitingTimeListner();
  }
}

void WaitingTime::timeloadingError() {
  if (isLevelEndTime) {
    numCurrentDeviceTime = deviceSeconds();
    // Estimated from the device clock since the last answer; 0 when none came since "Levels".
    int64_t estimate = 0;
    if (numStartWaitingTime) {
      // If the service said 1000 when the device clock read 990, and the device now reads 1050,
      // the estimate is 1000 + 60 = 1060. A constant offset of the device clock cancels out.
      estimate =
          int64_t(std::trunc(double(*numStartWaitingTime) + (numCurrentDeviceTime - numStartDeviceWaitTime)));
    }
    p_.numLevelEndTime = estimate;
    numCurrentTime = estimate;
    isLevelEndTime = false;
    record_->set("endTime", double(estimate));
    store();
  } else if (deps_.internetRequired) {
    deps_.internetRequired();
  }
}

void WaitingTime::checkWaitTimeEnded() {
  // Two minutes give 120 seconds. With 45 elapsed, the timer below is set for 75 seconds, passed
  // as 75000 milliseconds.
  const int64_t wait = int64_t(totalWaitTime) * 60;
  const int64_t elapsed = numCurrentTime - p_.numLevelEndTime;
  if (elapsed >= wait) {
    p_.numLevelPlaying = p_.numLevelCompleted + 1;
    setKeys({"numLevelPlaying"});
    p_.isWaitingTimeArr.add(p_.numLevelPlaying);
    record_->set("isWaitingTimeArr", p_.isWaitingTimeArr.array());
    store();
    if (deps_.initGameSelectionMenu) deps_.initGameSelectionMenu();
    unlockNextLevel();
    return;
  }
  if (!deps_.runtime) return;
  // At most one waiting timer runs; a new check replaces the earlier one.
  if (timer_) deps_.runtime->clear(timer_);
  timer_ = deps_.runtime->timeout(this, (wait - elapsed) * 1000, [this] {
    // The timer has fired, so its id is forgotten first; otherwise timerRunning would still report
    // it and cancel would clear a spent id.
    timer_ = 0;
    startWaitingTimeListner();
  });
}

void WaitingTime::unlockNextLevel() {
  const int shown = deps_.previewLevel ? deps_.previewLevel() : 0;
  if (shown > 0) p_.isWaitingTimeArr.add(shown);
  record_->set("isWaitingTimeArr", p_.isWaitingTimeArr.array());
  // The preview's lock is refreshed only when the level on show is the one that has just opened.
  if (shown == p_.numLevelPlaying && deps_.checkLevelStatus) deps_.checkLevelStatus();
  store();
}

}  // namespace shell
