#pragma once
// Desktop push: no cloud messaging reaches a desktop, so this keeps the authorisation the player
// chose in the settings and registers with a fresh random token each run. The token is handed to
// the success handler only: never logged, shown or stored.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/push.h"

namespace platform {

struct DesktopPushOptions {
  // Runs a callback in a later dispatch; without one, events are delivered at once.
  std::function<void(std::function<void()>)> post = nullptr;
  // Makes the registration token; the default draws 32 random bytes from the system.
  std::function<std::string()> tokenSource = nullptr;
  // Writes the authorisation word back to the settings after the player answers a request.
  std::function<void(std::string_view)> saveAuthorisation = nullptr;
  // Opens the system's notification settings; absent on desktops that have none to open.
  std::function<void()> openSettings = nullptr;
};

class DesktopPush : public Push {
 public:
  // `authorisationSetting`: "authorised", "undetermined" or "denied" (anything else: no status).
  explicit DesktopPush(std::string_view authorisationSetting, DesktopPushOptions options = {});
  ~DesktopPush() override;

  bool supported() const override { return true; }
  void setup(const PushServiceDescription& description) override;
  void onAuthorisationChanged(std::function<void(PushAuthorisation)> handler) override;
  void setRegistrationHandlers(PushRegistrationHandlers handlers) override;
  PushAuthorisation authorisation() const override { return state_; }
  // A desktop has no permission prompt: asking is answered yes.
  void requestAuthorisation() override;
  bool canOpenDeviceSettings() const override { return bool(options_.openSettings); }
  void openDeviceSettings() override;
  void registerDevice() override;

 private:
  void deliver(std::function<void()> fn);

  DesktopPushOptions options_;
  PushAuthorisation state_;
  bool setUp_ = false;
  std::function<void(PushAuthorisation)> authorisationChanged_;
  PushRegistrationHandlers handlers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
