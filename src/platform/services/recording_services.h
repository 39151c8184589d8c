/*
 * The public fields serve tests in two ways: some are set beforehand to choose what the fake
 * answers, others are read afterwards to see what was called. Requests such as load() or
 * requestAuthorisation() only count and cause no answer by themselves. The test decides when the
 * answer comes by calling a fire method, which also updates the state that the query methods
 * return.
 */
#pragma once
// Fakes of the outside services for tests: each records the calls it receives and lets the test
// fire every event the real service could send.
#include <optional>
#include <string>
#include <vector>

#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/push.h"
#include "platform/services/reachability.h"

namespace platform {

class RecordingAdverts : public Adverts {
 public:
  // Only changes what supported() returns; the other methods record calls even when it is false.
  bool isSupported = true;
  std::string unitId;
  int initCount = 0;
  int loadCount = 0;
  int showCount = 0;
  // Backs isLoaded(). Loading sets it, while a failed load or an opened video clears it; closing,
  // a failed show and a reward leave it alone.
  bool loadedNow = false;

  bool supported() const override { return isSupported; }
  void initRewarded(const std::string& id, RewardedVideoHandlers handlers) override;
  void load() override { ++loadCount; }
  bool isLoaded() const override { return loadedNow; }
  void show() override { ++showCount; }

  void fireLoaded();
  void fireFailedToLoad();
  void fireOpened();  // the loaded video is used up
  void fireClosed();
  void fireFailedToShow();
  void fireReward();

 private:
  // Handlers are optional, and calling an empty std::function would throw.
  static void call(const std::function<void()>& f) {
    if (f) f();
  }
  RewardedVideoHandlers handlers_;
};

class RecordingAnalytics : public Analytics {
 public:
  struct Event {
    std::string name;
    AnalyticsParams params;
    // Compares name and parameters, so a test can check a whole event or the whole list at once.
    bool operator==(const Event&) const = default;
  };
  bool isSupported = true;
  int startCount = 0;
  std::vector<Event> events;  // every logEvent call, started or not

  bool supported() const override { return isSupported; }
  void start() override { ++startCount; }
  void logEvent(std::string_view name, const AnalyticsParams& params) override;
  int count(std::string_view name) const;
};

class RecordingPush : public Push {
 public:
  bool isSupported = true;
  bool settingsOpenable = true;
  // Returned by authorisation(); a test may set it directly to begin in another state without a
  // handler being called.
  PushAuthorisation state = PushAuthorisation::NotDetermined;
  // Empty until setup() is called, so it also shows whether setup happened; a later call
  // overwrites it.
  std::optional<PushServiceDescription> description;
  int requestCount = 0;
  int openSettingsCount = 0;
  int registerCount = 0;
  bool handlersSet = false;

  bool supported() const override { return isSupported; }
  void setup(const PushServiceDescription& d) override { description = d; }
  void onAuthorisationChanged(std::function<void(PushAuthorisation)> handler) override;
  void setRegistrationHandlers(PushRegistrationHandlers handlers) override;
  PushAuthorisation authorisation() const override { return state; }
  // The state stays as it was until the test calls fireAuthorisationChanged().
  void requestAuthorisation() override { ++requestCount; }
  bool canOpenDeviceSettings() const override { return settingsOpenable; }
  void openDeviceSettings() override { ++openSettingsCount; }
  void registerDevice() override { ++registerCount; }

  void fireAuthorisationChanged(PushAuthorisation s);
  void fireRegistering();
  void fireRegisterSuccess(const PushToken& token);
  void fireRegistrationChanged();
  void fireRegisterFailed(const std::string& reason);
  void fireError(const std::string& message);
  void fireNotification(const PushNotification& n);
  void fireAction(const std::string& actionIdentifier);
  void fireGroupSelected(const std::string& groupIdentifier);

 private:
  std::function<void(PushAuthorisation)> authorisationChanged_;
  PushRegistrationHandlers handlers_;
};

class RecordingReachability : public Reachability {
 public:
  bool isSupported = true;
  std::string url;
  int startCount = 0;
  int stopCount = 0;
  // True between start() and stop(); fire() depends on it.
  bool watching = false;

  bool supported() const override { return isSupported; }
  void start(const std::string& u, std::function<void(ReachabilityStatus)> onStatus) override;
  void stop() override;
  // Reaches the handler only while watching, as a real monitor would.
  void fire(ReachabilityStatus status);

 private:
  std::function<void(ReachabilityStatus)> onStatus_;
};

}  // namespace platform
