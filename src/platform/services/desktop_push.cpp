/*
 * Keeps an authorisation state in memory and reports changes and registration results through
 * handlers. Events go through one delivery step, which either runs them at once or posts them
 * guarded by a liveness flag. Registration succeeds only after set-up and with the state
 * authorised.
 */
#include "platform/services/desktop_push.h"

#include <memory>
#include <random>

#include "platform/core/log.h"

namespace platform {
namespace {

// Each byte becomes two hex digits, high half first: 0x3F gives "3f". The 32 bytes make 64
// characters.
std::string randomToken() {
  static const char HEX[] = "0123456789abcdef";
  std::random_device device;
  std::string token;
  for (int i = 0; i < 32; ++i) {
    auto b = static_cast<unsigned>(device() & 0xFF);
    token += HEX[b >> 4];
    token += HEX[b & 0xF];
  }
  return token;
}

}  // namespace

DesktopPush::DesktopPush(std::string_view authorisationSetting, DesktopPushOptions options)
    : options_(std::move(options)), state_(parsePushAuthorisation(authorisationSetting)) {
  // Filling in the default here lets registerDevice call the source without testing it.
  if (!options_.tokenSource) options_.tokenSource = randomToken;
}

DesktopPush::~DesktopPush() {
  *alive_ = false;
}

// A posted callback captures the raw object pointer, so it runs only if the weak reference still
// locks and the flag is true. Without a post function the handler runs inside the caller's own
// call.
void DesktopPush::deliver(std::function<void()> fn) {
  if (!options_.post) {
    fn();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  options_.post([alive, fn = std::move(fn)] {
    if (auto a = alive.lock(); a && *a) fn();
  });
}

void DesktopPush::setup(const PushServiceDescription& description) {
  setUp_ = true;
  log::info("push: set up with " + std::to_string(description.categories.size()) + " categories, " +
            std::to_string(description.channels.size()) + " channels");
}

void DesktopPush::onAuthorisationChanged(std::function<void(PushAuthorisation)> handler) {
  authorisationChanged_ = std::move(handler);
}

void DesktopPush::setRegistrationHandlers(PushRegistrationHandlers handlers) {
  handlers_ = std::move(handlers);
}

void DesktopPush::requestAuthorisation() {
  // Only an undetermined state can change; a denied or already authorised one returns without
  // saving or notifying.
  if (state_ != PushAuthorisation::NotDetermined) return;
  state_ = PushAuthorisation::Authorised;
  if (options_.saveAuthorisation) options_.saveAuthorisation(pushAuthorisationName(state_));
  log::info("push: authorisation granted");
  // The handler is looked up when the callback runs, so one set between posting and dispatch still
  // gets the event.
  deliver([this] {
    if (authorisationChanged_) authorisationChanged_(state_);
  });
}

void DesktopPush::openDeviceSettings() {
  if (options_.openSettings) options_.openSettings();
}

void DesktopPush::registerDevice() {
  if (!setUp_ || state_ != PushAuthorisation::Authorised) {
    log::warn("push: registration refused (not set up or not authorised)");
    deliver([this] {
      if (handlers_.registerFailed) handlers_.registerFailed("not authorised");
    });
    return;
  }
  // The token is drawn inside the callback, after the registering handler and before the success
  // handler, so this order holds with or without posting.
  deliver([this] {
    if (handlers_.registering) handlers_.registering();
    PushToken token(options_.tokenSource());
    log::info("push: registered");
    if (handlers_.registerSuccess) handlers_.registerSuccess(token);
  });
}

}  // namespace platform
