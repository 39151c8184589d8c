/*
 * Implements the recording and firing halves of the fakes. Calls from the code under test store
 * their arguments and handlers or raise a counter; the fire methods then play the outside service
 * by calling the stored handlers directly, before they return. An event fired with no handler
 * attached does nothing beyond updating the fake's own state.
 */
#include "platform/services/recording_services.h"

#include <algorithm>

namespace platform {

void RecordingAdverts::initRewarded(const std::string& id, RewardedVideoHandlers handlers) {
  ++initCount;
  unitId = id;
  // A second init replaces the earlier handlers, and events then reach only the new ones.
  handlers_ = std::move(handlers);
}

void RecordingAdverts::fireLoaded() {
  // Set before the handler runs, so a handler that asks isLoaded() sees true.
  loadedNow = true;
  call(handlers_.loaded);
}
void RecordingAdverts::fireFailedToLoad() {
  loadedNow = false;
  call(handlers_.failedToLoad);
}
void RecordingAdverts::fireOpened() {
  loadedNow = false;
  call(handlers_.opened);
}
void RecordingAdverts::fireClosed() {
  call(handlers_.closed);
}
void RecordingAdverts::fireFailedToShow() {
  call(handlers_.failedToShow);
}
void RecordingAdverts::fireReward() {
  call(handlers_.reward);
}

void RecordingAnalytics::logEvent(std::string_view name, const AnalyticsParams& params) {
  // Copies the name, because the view may point at text that is gone when the test looks at the
  // events.
  events.push_back(Event{std::string(name), params});
}

int RecordingAnalytics::count(std::string_view name) const {
  // Compares names only; events with different parameters count together.
  return int(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
}

void RecordingPush::onAuthorisationChanged(std::function<void(PushAuthorisation)> handler) {
  authorisationChanged_ = std::move(handler);
}

void RecordingPush::setRegistrationHandlers(PushRegistrationHandlers handlers) {
  handlersSet = true;
  handlers_ = std::move(handlers);
}

void RecordingPush::fireAuthorisationChanged(PushAuthorisation s) {
  // The state changes first, so a handler that calls authorisation() reads the new value, and it
  // changes even with no handler attached.
  state = s;
  if (authorisationChanged_) authorisationChanged_(s);
}
void RecordingPush::fireRegistering() {
  if (handlers_.registering) handlers_.registering();
}
void RecordingPush::fireRegisterSuccess(const PushToken& token) {
  if (handlers_.registerSuccess) handlers_.registerSuccess(token);
}
void RecordingPush::fireRegistrationChanged() {
  if (handlers_.registrationChanged) handlers_.registrationChanged();
}
void RecordingPush::fireRegisterFailed(const std::string& reason) {
  if (handlers_.registerFailed) handlers_.registerFailed(reason);
}
void RecordingPush::fireError(const std::string& message) {
  if (handlers_.error) handlers_.error(message);
}
void RecordingPush::fireNotification(const PushNotification& n) {
  if (handlers_.notification) handlers_.notification(n);
}
void RecordingPush::fireAction(const std::string& actionIdentifier) {
  if (handlers_.action) handlers_.action(actionIdentifier);
}
void RecordingPush::fireGroupSelected(const std::string& groupIdentifier) {
  if (handlers_.groupSelected) handlers_.groupSelected(groupIdentifier);
}

void RecordingReachability::start(const std::string& u, std::function<void(ReachabilityStatus)> onStatus) {
  ++startCount;
  url = u;
  watching = true;
  // Replaces the former handler without touching stopCount, so a restart counts as one start and
  // no stop.
  onStatus_ = std::move(onStatus);
}

void RecordingReachability::stop() {
  ++stopCount;
  // The handler and url are kept; clearing `watching` is what makes fire() silent.
  watching = false;
}

void RecordingReachability::fire(ReachabilityStatus status) {
  if (watching && onStatus_) onStatus_(status);
}

}  // namespace platform
