#pragma once
// What the program shows. The program and the test harness boot an AppContent on a Runtime; today
// that is the demo package, later the shell. Scripts reach into the content only through the
// hooks below, so the walkthrough language does not depend on any game class.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/services/app_environment.h"
#include "platform/services/link_opener.h"

namespace app {

// Polls once without blocking; returns true while it still has work in flight (an HTTP transfer),
// which keeps scripted waits from running ahead of the network.
using Poller = std::function<bool()>;

// Everything the content may use from its host. Owned by the session; outlives the content.
struct AppContext {
  platform::Runtime& runtime;
  platform::AppEnvironment& environment;  // lifecycle signals, device clock, seeded random source
  platform::LinkOpener& links;
  std::string dataDir;       // the storage folder (exists)
  std::string settingsFile;  // empty = built-in defaults
  std::string packagesDir;   // the shipped packages (packages/ of the source tree by default)
  bool headless = true;
  // Whether the content may use the network; offline, every request fails as with no connection.
  bool online = true;
  // Registers a poller run on every loop of the window and on every step of a scripted wait.
  std::function<void(Poller)> addPoller;
};

class AppContent {
 public:
  virtual ~AppContent() = default;

  // Builds the first screen on ctx.runtime.stage(). Returns false (logged) when it cannot start.
  virtual bool boot(AppContext& ctx) = 0;
  // Why boot() returned false, in words for the player; empty when it has none of its own.
  virtual std::string bootFailure() const { return {}; }
  // The clip script paths start from.
  virtual platform::DisplayObject* root() = 0;

  // Hooks for scripts and tests. The defaults describe content that knows nothing of them.

  // Whether the game accepts player input now; nullopt when the content has no input lock.
  virtual std::optional<bool> inputUnlocked() const { return std::nullopt; }
  // Path (from root()) of the inventory slot that now shows item picture `picture`; nullopt with
  // `why` filled when no slot does.
  virtual std::optional<std::string> itemSlotPath(const std::string& picture, std::string& why) const {
    (void)picture;
    why = "this content has no inventory";
    return std::nullopt;
  }
  // Whether the inventory strip now holds item picture `picture` (shown or hidden for its item
  // view); nullopt with `why` filled when the content cannot tell (no strip, no such picture).
  virtual std::optional<bool> holdsItem(const std::string& picture, std::string& why) const {
    (void)picture;
    why = "this content has no inventory";
    return std::nullopt;
  }
  // How many items the inventory strip holds now; nullopt with `why` filled when there is no strip.
  virtual std::optional<int> stripItemCount(std::string& why) const {
    why = "this content has no inventory";
    return std::nullopt;
  }
  // Path of the inventory scroll bar; empty = the first object named `scrollBar` under root().
  virtual std::string scrollBarPath() const { return {}; }
};

using ContentFactory = std::function<std::unique_ptr<AppContent>()>;

}  // namespace app
