#pragma once
// The level map `quorrelcopy_93`, the root's child `game1` on the hub: the level icons in pages,
// the preview that starts a level, the loading of the level's package, the hosting of its
// controller, the completion bookkeeping and the waiting-time record. It also carries the root's
// pause and resume of the level on screen.
//
// One LevelMap lives beside the ShellRoot for the whole run. It binds itself to every instance of
// the map clip the root's hub frame builds (class `quorrelcopy_93`), and each new instance starts
// from the saved-state record again, as a fresh map would.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/host.h"
#include "platform/core/clip.h"
#include "platform/core/domain.h"
#include "platform/net/http.h"
#include "platform/services/app_environment.h"
#include "shell/map/controller_table.h"
#include "shell/map/level_events.h"
#include "shell/map/level_loader.h"
#include "shell/map/map_progress.h"
#include "shell/map/waiting_time.h"

namespace shell {

class ShellRoot;

inline constexpr const char* MAP_CLASS = "quorrelcopy_93";
// The notes of the status line `txtInfo`, in English; each is a translated caption of its own under
// txtInfo (STATUS_NOTES names it), so the player reads it in their language.
inline constexpr const char* STATUS_LOAD_GAME = "load game";
inline constexpr const char* STATUS_INTERNET =
    "internet required to retrive data from server so please enable mobile data or Wifi";
inline constexpr const char* STATUS_LEVEL_COMPLETE = "levelComplete";
struct StatusNote {
  const char* english;
  const char* clip;  // under txtInfo
};
inline constexpr StatusNote STATUS_NOTES[] = {
    {STATUS_LOAD_GAME, "loadGame"}, {STATUS_INTERNET, "internet"}, {STATUS_LEVEL_COMPLETE, "levelComplete"}};
inline constexpr double POPUP_X = 395.35, POPUP_Y = 246.85;
inline constexpr int LOADER_ANIMATION_FRAMES = 80;

struct LevelMapServices {
  platform::Http* http = nullptr;
  platform::AppEnvironment* env = nullptr;     // the device clock
  LevelEvents* events = nullptr;               // LEVEL_START / LEVEL_END
  std::string packagesDir;                     // bundled level packages: levelNN/CryptworkN.pkg
  std::string timeUrl;                         // the time-service endpoint
  LevelLoader::DigestLookup digestOf;          // empty = the built-in digest table
  std::optional<ControllerTable> controllers;  // empty = defaultControllerTable()
};

// Operations of the root that other modules own; each does nothing until wired.
struct LevelMapHooks {
  std::function<void()> CheckGiftAvailability;
  std::function<void()> QuorrelFin;
  std::function<void(int)> RateStrategy;
  std::function<void()> GivelevelBonus;
  std::function<void()> InitDailyBonus;
  std::function<void()> Ratingfun1;
  // The payment panel of a challenge entry; the callback gets true when the entry was paid.
  std::function<void(std::function<void(bool)>)> deductChallengePuzzleCoins;
};

class LevelMap final : public engine::LevelHost {
 public:
  // Registers the map clip's behaviour and takes the root's pause, resume and map coin hooks.
  LevelMap(ShellRoot& root, LevelMapServices services);
  ~LevelMap() override;
  LevelMap(const LevelMap&) = delete;
  LevelMap& operator=(const LevelMap&) = delete;

  LevelMapHooks hooks;

  // ---- LevelHost.
  void rootcallfunction() override;
  int getCoinsFromTime(int seconds, int minWait, bool alreadyPlayed) override;
  bool checkThisLevelAlreadyPlayed() override { return false; }
  void challPuzzle(std::function<void(bool)> callback) override;
  void popMcFun() override { pause(); }
  int thiscoinlevel() const override { return thiscoinlevel_; }
  int nAlreadyPlayedCoins() const override { return nAlreadyPlayedCoins_; }

  // ---- The root's pause and resume of the level on screen (root popMcFun / continueFun).
  void pause();
  void resume();

  // ---- Hub.
  void retriveDatas();
  void storeData();
  void selectGame();
  void gameSelected(int level);
  void checkLevelStatus();
  // The icon of the previewed level lit (its frame 2), the others plain, on the strip's page.
  void markChosen();
  void funNavigate(bool next);
  void checkGameEntryStatus();
  void loadGame();
  void updateCoins();
  void visiblefalse();
  void visibletrue();

  // ---- Loading.
  void loadHandler();
  void DynamicCall();
  void loadGraphics(int level);
  void loadFun();
  void refFun();

  // ---- Hosting.
  void removeLevel();
  void soundreset();
  void levelComplete();

  // ---- State, for the shell and its tests.
  platform::Clip* clip() const { return clip_.lock().get(); }
  MapProgress& progress() { return progress_; }
  WaitingTime* waitingTime() { return waiting_.get(); }
  const std::string& str() const { return str_; }
  int selectedLevel() const { return selectedLevel_; }
  int gCount3() const { return gCount3_; }
  bool loading() const { return loading_; }
  // The hosted level and its timeline; null when none is hosted.
  engine::HostedLevel* hostedLevel() const;
  platform::ClipPtr hostedTimeline() const;
  // Controllers the map still holds (one per level hosted since the last re-hosting of it).
  size_t heldControllers() const { return controllers_.size(); }

 private:
  void attach(platform::Clip& clip);
  void frame1();
  void frame3();
  void graphicsLoaded(const platform::PackagePtr& pkg);
  void ErrorOnLoading();
  void loaderOnProgress(int64_t loaded, std::optional<int64_t> total);
  void initLevel(const platform::ClipPtr& top, const platform::DomainPtr& domain);
  void dropController(int level);
  void dropEverything();
  void initGameSelectionMenu();
  int previewLevel() const;
  void setStatus(const std::string& text);

  platform::DisplayPtr mapChild(const std::string& path) const;
  platform::Clip* mapClip(const std::string& path) const;
  platform::DisplayPtr loadingChild(const std::string& name) const;
  platform::Clip* loadingClip(const std::string& name) const;
  void wire(const platform::DisplayPtr& obj, const std::string& type, const std::string& key,
            std::function<void()> fn);

  ShellRoot& root_;
  LevelMapServices svc_;
  ControllerTable table_;
  std::weak_ptr<platform::Clip> clip_;
  MapProgress progress_;
  std::unique_ptr<WaitingTime> waiting_;
  LevelLoader loader_;

  // Hosting.
  std::string str_;
  int selectedLevel_ = 1;
  engine::LevelFactory _gameMcc;
  std::map<int, std::unique_ptr<engine::HostedLevel>> controllers_;  // _gameMc<N>
  std::map<int, platform::ClipPtr> Temp_gamearr;
  std::map<int, std::weak_ptr<platform::Clip>> Main_gamearr;
  int hostedLevel_ = 0;
  platform::ClipPtr popupmc;
  // Cleared when the level leaves, so a challenge payment that answers later acts on nothing.
  std::shared_ptr<bool> hostingAlive_;
  bool loading_ = false;
  bool progressAttached_ = false;
  int thiscoinlevel_ = 0;
  int nAlreadyPlayedCoins_ = 0;
  int gCount3_ = 0;
};

}  // namespace shell
