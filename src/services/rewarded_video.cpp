/*
 * Carries a rewarded video from set-up to payment. InitAdverts hands the service the callbacks
 * built by handlers(), sets ready_ and starts the first load. A request then shows a loaded video
 * at once, or raises IWantToSeeVideoNow and loads, in which case R_loadedHandler does the showing.
 * Closing a video loads the next one, and paidForThisVideo_ limits each opened video to one
 * payment.
 */
#include "services/rewarded_video.h"

#include "platform/core/clip.h"
#include "platform/core/log.h"

namespace services {

RewardedVideo::RewardedVideo(platform::Adverts* adverts, GameEvents* events, Host host)
    : adverts_(adverts), events_(events), host_(std::move(host)) {}

void RewardedVideo::InitAdverts(const std::string& unitId) {
  IWantToSeeVideoNow = false;
  if (!adverts_ || !adverts_->supported()) {
    platform::log::info("adverts: no rewarded-video service on this device");
    return;
  }
  InitRewarded(unitId);
}

void RewardedVideo::InitRewarded(const std::string& unitId) {
  if (!adverts_ || !adverts_->supported()) return;
  adverts_->initRewarded(unitId, handlers());
  // Must be set before LoadRewarded, which does nothing while ready_ is false.
  ready_ = true;
  LoadRewarded();
}

// The callbacks capture this, so the object must stay alive and in place for as long as the
// service may call them.
platform::RewardedVideoHandlers RewardedVideo::handlers() {
  platform::RewardedVideoHandlers h;
  h.loaded = [this] { R_loadedHandler(); };
  h.failedToLoad = [this] { R_errorHandler(); };
  h.opened = [this] { R_openedHandler(); };
  h.closed = [this] { R_closedHandler(); };
  h.failedToShow = [this] { R_failedToShowHandler(); };
  h.reward = [this] { rewardHandler(); };
  return h;
}

void RewardedVideo::LoadRewarded() {
  if (ready_) adverts_->load();
}

void RewardedVideo::displayIncentivizedAd() {
  if (!ready_) return;
  ShowRewarded();
  if (spinnerFrames()) {
    if (auto* s = host_.spinner ? host_.spinner() : nullptr) {
      s->setVisible(true);
      s->playFrom(2);
    }
  }
}

void RewardedVideo::ShowRewarded() {
  if (!ready_) return;
  if (adverts_->isLoaded()) {
    adverts_->show();
    return;
  }
  // Raised before the load starts, so a load that completes at once still finds the request
  // waiting.
  IWantToSeeVideoNow = true;
  LoadRewarded();
}

void RewardedVideo::R_loadedHandler() {
  if (!IWantToSeeVideoNow) return;
  if (adverts_->isLoaded()) adverts_->show();
  IWantToSeeVideoNow = false;
}

void RewardedVideo::hideSpinner() {
  if (!spinnerFrames()) return;
  if (auto* s = host_.spinner ? host_.spinner() : nullptr) {
    s->setVisible(false);
    s->goTo(1);
  }
}

void RewardedVideo::R_errorHandler() {
  // A waiting request stays marked and is served by the next load that completes.
  hideSpinner();
}

void RewardedVideo::R_failedToShowHandler() {
  // Treated like a failed load, so the spinner never runs on with nothing to wait for.
  platform::log::info("adverts: the rewarded video could not be shown");
  hideSpinner();
}

void RewardedVideo::R_openedHandler() {
  // Cleared per opening: the first reward after it pays, a second one is logged and dropped.
  paidForThisVideo_ = false;
  hideSpinner();
  if (events_) events_->logRewardVideoSuccessEvent();
  if (host_.deActivate) host_.deActivate();
}

void RewardedVideo::R_closedHandler() {
  hideSpinner();
  if (host_.continueFun) host_.continueFun();
  LoadRewarded();
}

void RewardedVideo::rewardHandler() {
  if (paidForThisVideo_) {
    platform::log::info("adverts: repeated reward for one video ignored");
    return;
  }
  paidForThisVideo_ = true;
  if (host_.doWatchVideoAction) host_.doWatchVideoAction();
}

}  // namespace services
