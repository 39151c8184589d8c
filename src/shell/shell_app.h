#pragma once
// Boots the whole shell on a runtime: the storage folder, the settings, the HTTP client, the
// desktop stand-ins of the outside services, the application package and the ShellRoot on it.
// The program's content factory and the tests create one of these; a test may hand in fakes for
// any service.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/runtime.h"
#include "platform/services/app_environment.h"
#include "platform/services/link_opener.h"
#include "platform/storage/settings.h"
#include "shell/shell_root.h"

namespace economy {
class Attachment;
}

namespace shell {

class ShellPages;
class LevelMap;
class AnalyticsLevelEvents;

// The application package is a folder: every *.pkg in it is one part of one domain.
inline constexpr const char* APP_PACKAGE = "app";
// The application package's captions for a storage folder that another running game holds: what
// is wrong, and what the player can do.
inline constexpr const char* FOLDER_IN_USE_CAPTION = "FolderInUse";
inline constexpr const char* FOLDER_IN_USE_HINT_CAPTION = "FolderInUseHint";

struct ShellAppOptions {
  platform::Runtime* runtime = nullptr;
  platform::AppEnvironment* env = nullptr;
  platform::LinkOpener* links = nullptr;
  std::string dataDir;       // the storage folder (created when missing)
  std::string settingsFile;  // empty = built-in defaults
  std::string packagesDir;   // holds app/*.pkg
  // No network: with no `http` given, every request fails at once as with no connection.
  bool offline = false;
  // Registers a poller (returns true while it has work in flight); empty = none.
  std::function<void(std::function<bool()>)> addPoller;
  // Injected services; each null one gets the desktop stand-in (adverts: none yet).
  platform::Http* http = nullptr;
  platform::Adverts* adverts = nullptr;
  platform::Analytics* analytics = nullptr;
  platform::Push* push = nullptr;
  platform::Reachability* reachability = nullptr;
};

ShellConfig configFromSettings(const platform::Settings& settings);

class ShellApp {
 public:
  explicit ShellApp(ShellAppOptions options);
  ~ShellApp();
  ShellApp(const ShellApp&) = delete;
  ShellApp& operator=(const ShellApp&) = delete;

  // Loads the package and starts the root; false (logged) when the package cannot be read.
  bool boot();
  // Why boot() failed, for the player (a second game on the folder: in the language of the record
  // there, with the folder and the option to pass); empty otherwise.
  const std::string& bootFailure() const { return bootFailure_; }
  ShellRoot* root() const { return root_.get(); }
  ShellPages* pages() const { return pages_.get(); }
  economy::Attachment* economy() const { return economy_.get(); }
  LevelMap* levelMap() const { return levelMap_.get(); }
  platform::Storage& storage() { return *storage_; }
  const platform::Settings& settings() const { return settings_; }

 private:
  std::string folderInUseMessage() const;

  ShellAppOptions opt_;
  std::string bootFailure_;
  platform::Settings settings_;
  std::unique_ptr<platform::Storage> storage_;
  std::unique_ptr<platform::Http> ownHttp_;
  std::unique_ptr<platform::Analytics> ownAnalytics_;
  std::unique_ptr<platform::Push> ownPush_;
  std::unique_ptr<platform::Reachability> ownReachability_;
  std::unique_ptr<ShellRoot> root_;
  // Settings, contact, privacy, rating, update, help pages and the new-release corner.
  std::unique_ptr<ShellPages> pages_;
  // The coin panels and the game side of the outside services (economy/attach.h).
  std::unique_ptr<economy::Attachment> economy_;
  // The level map hosts levels; declared after the root so it is destroyed first.
  std::unique_ptr<AnalyticsLevelEvents> levelEvents_;
  std::unique_ptr<LevelMap> levelMap_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shell
