#pragma once
// ShellRoot: the application root. It binds to the root clip of the application package (a
// 12-frame timeline that never plays by itself) and attaches one behaviour to each frame: the logo,
// the timed start-up chain of frames 2-7, the title (9), the level hub (10), the language page (11)
// and the instructions (12). It owns the saved-state record, the coin balance and the language.
//
// Behaviour that belongs to the level map, the coin panels, the settings pages and the outside
// services is reached through ShellHooks: each hook is empty until its module wires it, and an
// empty hook does nothing, so the start-up chain and the screens work on their own.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host.h"
#include "fields/shell_fields.h"
#include "platform/core/runtime.h"
#include "platform/core/scheduler.h"
#include "platform/net/http.h"
#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/app_environment.h"
#include "platform/services/link_opener.h"
#include "platform/services/push.h"
#include "platform/services/reachability.h"
#include "platform/storage/storage.h"
#include "shell/saved_state.h"

namespace services {
class GameEvents;
}

namespace shell {

// Addresses and identifiers the shell takes from the settings file.
struct ShellConfig {
  std::string levelPackagesUrl = "http://127.0.0.1:8765/levels/";  // srcUrl
  std::string offersUrl = "http://127.0.0.1:8765/offers.xml";
  std::string newReleaseUrl = "http://127.0.0.1:8765/promo/newrelease.xml";
  std::string promotionPackageUrl = "http://127.0.0.1:8765/promo/NewlyReleased-Land.pkg";
  std::string storePageUrl = "https://velloran.example/store";
  std::string reachabilityUrl = "http://127.0.0.1:8765/time";
  std::string rewardedVideoUnitId = "house-rewarded";
};

// Everything the shell uses from the platform. Runtime, storage and environment are required; a
// missing service (nullptr) behaves like a device that does not offer it.
struct ShellServices {
  platform::Runtime* runtime = nullptr;
  platform::Storage* storage = nullptr;
  platform::AppEnvironment* env = nullptr;
  platform::Http* http = nullptr;
  platform::LinkOpener* links = nullptr;
  platform::Adverts* adverts = nullptr;
  platform::Analytics* analytics = nullptr;
  platform::Push* push = nullptr;
  platform::Reachability* reachability = nullptr;
  ShellConfig config;
};

// Seams to the modules built on top of the shell. All optional.
struct ShellHooks {
  // Contact page: rebuilds the feedback-mail texts for the current language.
  std::function<void()> ContactDetails;
  // Update notice: the latest version named by the offers document (the root has set version1).
  std::function<void(const std::string&)> processUpdateXML;
  // New-release corner: the new-release document arrived (body) or failed.
  std::function<void(const std::string&)> newReleaseDocument;
  // New-release corner: frame 4 (and the title, on new instances of the corner's clips) shows the
  // loaded content in the corner, captions in the current language.
  std::function<void()> showNewReleaseContent;
  // Press on newReleaseButton.
  std::function<void()> ReleasedGame;
  // Rewarded-video events for the advert glue; handed to the advert service on frame 3.
  platform::RewardedVideoHandlers rewardedVideo;

  // Level map: its own coin refresh (counter on time_pnl and gCount3).
  std::function<void()> levelMapUpdateCoins;
  // Pause of the level on screen (background from frame 8 on), and the pause popup's continue.
  std::function<void()> popMcFun;
  std::function<void()> continueFun;

  // Coin panels.
  std::function<void(bool)> showCoinsPanel;
  std::function<void()> resetEarnTiles;
  std::function<void()> addEarnCoinPanel;
  std::function<void()> updateCoinsChallengePuzzle;
  std::function<void()> updateChallPanel;
  std::function<void()> enoughCoinsAvailble_gameSelection;
  // Hub arrival: the coin panels' look-ups and resets, the three-game tiles, the link tables and
  // the privacy button.
  std::function<void()> initilizeGame;
  std::function<void()> onHubPanels;

  // Help pages and rating, asked for by levels.
  std::function<void(int)> WalkThroughfun;
  std::function<void(int)> rateusFun;
  std::function<void()> gameURL;
  std::function<void(int, int)> skippuzzlefun;

  // Coin panels and rewarded video (economy/attach.h fills these).
  std::function<void()> InitAdverts;
  std::function<void()> displayIncentivizedAd;
  std::function<void(std::function<void(bool)>)> deductChallengePuzzleCoins;
  std::function<void()> InitDailyBonus;
  std::function<void()> CheckGiftAvailability;
  std::function<void()> GivelevelBonus;
  std::function<void()> QuorrelFin;
};

class ShellRoot : public engine::ShellRootApi {
 public:
  ShellRoot(ShellServices services, platform::DomainPtr appDomain);
  ~ShellRoot() override;
  ShellRoot(const ShellRoot&) = delete;
  ShellRoot& operator=(const ShellRoot&) = delete;

  // Registers the shell's clip behaviours, builds the root clip, puts it on the stage and binds the
  // frame behaviours; frame 1 runs when the current dispatch ends.
  bool start();

  platform::Clip* rootClip() const { return root_.get(); }
  const platform::ClipPtr& rootClipPtr() const { return root_; }
  int currentFrame() const { return root_ ? root_->currentFrame() : 0; }

  ShellFields f;
  ShellHooks hooks;

  // The saved-state record (`sharedobj3`; the level map keeps the same object as sharedobj2).
  SavedState& savedState() { return *saved_; }
  platform::amf::ObjectPtr sharedobj3() const { return saved_->record(); }
  // storeData1: tcoin = totalCoins, then the whole record to the file (once, at the end of a
  // payment's inOneWrite, when asked for inside it).
  void storeData1();

  // The level timeline on screen (set by the level map when it hosts a level; never cleared).
  platform::ClipPtr currentGameMc;
  platform::DomainPtr sndAD;
  // The pause popup, created hidden on frame 1; the level map puts it over each level.
  platform::ClipPtr popupmc;
  // A level is on screen: a level timeline is known and still attached to the map.
  bool levelOnScreen() const;
  // Shows a panel over the screen, which ends it: a panel shown while a level is on screen is hidden
  // when that level is removed (Home, its end), any other when the root leaves the frame it was
  // shown on. `onEnd` runs then (not when the panel's own buttons close it).
  void showOverlay(const platform::DisplayPtr& panel, std::function<void()> onEnd = {});
  // The level on screen is being removed: the panels shown over it end.
  void endLevelOverlays();

  // Sounds.
  void Playsound(const std::string& text) override;
  void ClickSound() { Playsound("click"); }

  // Coins.
  void updateCoins() override;
  void CoinFun();
  void giftcoinupdate();
  void checkYouHaveEnoughCoins();
  void earnCoins(int state = JUST_EARN_COINS);
  void onEarnFun() { earnCoins(JUST_EARN_COINS); }
  // Challenge entry a level cannot pay itself (the level map's challPuzzle); the map ignores an
  // answer that comes after it removed the level.
  void deductChallengePuzzleCoins(std::function<void(bool)> callback) {
    if (hooks.deductChallengePuzzleCoins) hooks.deductChallengePuzzleCoins(std::move(callback));
  }
  // Gift box (the map's arrival at "Levels" and its return from a level), level bonus (after the
  // map set CurrentLvl), first game finished.
  void InitDailyBonus() { call(hooks.InitDailyBonus); }
  void CheckGiftAvailability() { call(hooks.CheckGiftAvailability); }
  void GivelevelBonus() { call(hooks.GivelevelBonus); }
  void QuorrelFin() { call(hooks.QuorrelFin); }
  void displayIncentivizedAd() { call(hooks.displayIncentivizedAd); }
  // The game's analytics events (services/game_events.h); null until the services are attached.
  services::GameEvents* gameEvents = nullptr;

  // Title and language page.
  void Titlecontinuefun();
  void lang_fun();
  void exit_btn_fun();
  void Titlecontinuefun1();
  void languageStart(platform::Clip& picker);
  void selectLanguageFun(platform::Clip& picker, int k);
  // Moves every language-text clip on the stage to the current language's frame.
  void applyLanguageFrames();

  // Back key and exit panel.
  void buttonPressed();
  void exit_viewfun();
  void quitFun1();
  void Enter_in();

  // Lifecycle.
  void deActivate();
  void Activate();
  // The desktop window lost the focus but stays shown: pauses a level on screen, never quits.
  void focusOut();
  void saveTimerProcess();

  // Outside services started by the chain.
  void CheckPromoNum();
  void PromoteGame();
  void InitAdverts();
  void onConnection(platform::ReachabilityStatus status);
  void LoadExternalOffers();
  void processXML(const std::string& answer);
  void logLanguageEvent(const std::string& language);

  // Diagnostic hooks of the outside services: they take a text and do nothing.
  void notify(const std::string&) {}

  // ShellRootApi.
  int totalCoins() const override { return f.totalCoins; }
  void setTotalCoins(int coins) override { f.totalCoins = boundedCoins(coins); }
  int paidSerial(const std::string& key) const override;
  void setPaidSerial(const std::string& key, int serial) override;
  void inOneWrite(const std::function<void()>& steps) override;
  std::string languge() const override { return f.languge; }
  bool android() const override { return f.android; }
  void WalkThroughfun(int level) override;
  void rateusFun(int level) override;
  void gameURL() override;
  void skippuzzlefun(int level, int k) override;
  std::shared_ptr<platform::Domain> appDomain() override { return domain_; }
  platform::Storage& storage() override { return *svc_.storage; }
  platform::Runtime& runtime() override { return *svc_.runtime; }

  // The caption that tells the player, once a session for each kind, that progress is not being
  // kept (a save that cannot be read, a write that failed, a folder that takes no saves, a damaged
  // save set aside). It shows on the title or the map, in the player's language, for
  // SAVE_TROUBLE_SHOWN_MS, one kind after the other; trouble met earlier waits for the title. Named
  // SAVE_TROUBLE_CAPTION on the stage while shown.
  static constexpr const char* SAVE_TROUBLE_CAPTION = "saveTroubleCaption";
  static constexpr int64_t SAVE_TROUBLE_SHOWN_MS = 6000;
  // The translated symbol that words each kind of trouble.
  static const char* saveTroubleSymbol(platform::Storage::Trouble trouble);
  void showSaveTrouble(platform::Storage::Trouble trouble);

  // What frame 2 found in the saved-state file on this start.
  OpenOutcome openOutcome() const { return openOutcome_; }
  // The virtual time (ms) at which the root last arrived at each frame, for diagnostics and tests.
  std::optional<int64_t> arrivalMs(int frame) const;

 private:
  static void call(const std::function<void()>& fn) {
    if (fn) fn();
  }
  void registerBehaviours();
  void bindFrames();
  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
  void frame6();
  void frame7();
  void frame9();
  void frame10();
  void frame11();
  void frame12();
  void showPendingTrouble();
  void chain(int64_t ms, int frame);
  void chain(int64_t ms, const std::string& label);
  void setNewReleaseCornerVisible(bool visible);
  void showNewReleaseCorner();
  void hideIfPresent(const std::string& name);
  void toLanguageFrame(const platform::DisplayPtr& obj);
  void wireClick(const std::string& path, const std::string& key, std::function<void()> fn);
  void unwireClick(const std::string& path, const std::string& key);
  void quit();
  platform::DisplayPtr child(const std::string& path) const;

  ShellServices svc_;
  platform::DomainPtr domain_;
  platform::ClipPtr root_;
  std::unique_ptr<SavedState> saved_;
  // Inside a payment (its depth): saves asked for wait for its end, which writes once.
  int writesHeld_ = 0;
  bool writeAsked_ = false;
  std::unique_ptr<platform::RepeatingTimer> saveProgressTimer;
  std::weak_ptr<platform::TextField> txtCoins_EarnCoins;
  std::weak_ptr<platform::Clip> saveTroubleCaption_;
  std::vector<platform::Storage::Trouble> pendingTrouble_;
  std::weak_ptr<platform::DisplayObject> cornerButton_;  // the corner instance last set up
  bool backKeyRegistered_ = false;
  OpenOutcome openOutcome_ = OpenOutcome::Created;
  std::map<int, int64_t> arrivals_;
  struct Overlay {
    std::weak_ptr<platform::DisplayObject> panel;
    std::function<void()> onEnd;
    bool overLevel = false;
    int frame = 0;
  };
  std::vector<Overlay> overlays_;
  void endOverlays(const std::function<bool(const Overlay&)>& ends);
  platform::HttpRequest promoRequest_, offersRequest_;
};

}  // namespace shell
