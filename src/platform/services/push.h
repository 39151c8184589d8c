#pragma once
// Push notifications: one service description, the authorisation state, registration.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class PushAuthorisation { Authorised, NotDetermined, Denied, Other };

// Reads the settings' words "authorised", "undetermined" and "denied"; anything else is Other.
PushAuthorisation parsePushAuthorisation(std::string_view text);
std::string_view pushAuthorisationName(PushAuthorisation state);

struct PushAction {
  std::string identifier;
  std::string title;
  bool destructive = false;
};

struct PushCategory {
  std::string identifier;
  std::vector<PushAction> actions;
};

struct PushChannel {
  std::string identifier;
  std::string name;
};

struct PushServiceDescription {
  bool sandbox = false;
  bool showWhileActive = true;
  std::vector<PushCategory> categories;
  std::vector<PushChannel> channels;
};

// The device's registration token. It has no text conversion on purpose: the game never logs,
// shows, stores or sends it; only a service that needs it reads value().
class PushToken {
 public:
  explicit PushToken(std::string value) : value_(std::move(value)) {}
  const std::string& value() const { return value_; }
  bool empty() const { return value_.empty(); }

 private:
  std::string value_;
};

struct PushNotification {
  std::string title;
  std::string body;
  std::string category;
  bool selectedByUser = false;  // false: received while running
};

// The handlers attached once notifications are authorised. Every one is optional.
struct PushRegistrationHandlers {
  std::function<void()> registering;
  std::function<void(const PushToken&)> registerSuccess;
  std::function<void()> registrationChanged;
  std::function<void(const std::string& reason)> registerFailed;
  std::function<void(const std::string& message)> error;
  std::function<void(const PushNotification&)> notification;
  std::function<void(const std::string& actionIdentifier)> action;
  std::function<void(const std::string& groupIdentifier)> groupSelected;
};

class Push {
 public:
  virtual ~Push() = default;
  // False when the device has no push service or it lacks the cloud messaging service.
  virtual bool supported() const = 0;
  virtual void setup(const PushServiceDescription& description) = 0;
  virtual void onAuthorisationChanged(std::function<void(PushAuthorisation)> handler) = 0;
  virtual void setRegistrationHandlers(PushRegistrationHandlers handlers) = 0;
  virtual PushAuthorisation authorisation() const = 0;
  // Asks the player; the answer arrives through the authorisation-changed handler.
  virtual void requestAuthorisation() = 0;
  virtual bool canOpenDeviceSettings() const = 0;
  virtual void openDeviceSettings() = 0;
  virtual void registerDevice() = 0;
};

}  // namespace platform
