/*
 * Builds the event log, the rewarded video and the coin economy, and ties them to a root by
 * callbacks in both directions. The advert source is settled in the constructor, so it can be read
 * before a root exists; connect then fills a port of lambdas that reach into the root, builds the
 * economy and the rewarded video on it, and sets the root's hooks to call them. The callbacks hold
 * plain references to the root and to this object, so both must be alive whenever one of them
 * runs.
 */
#pragma once
// Connects the coin panels and the game side of the outside services to a root of the shell's
// shape (ShellRoot). Header only: it is compiled where the shell is, so the economy and services
// libraries never link against the shell.
//
//   auto att = std::make_unique<economy::Attachment>(runtime, appDomain, adverts, analytics);
//   services.adverts = att->adverts();   // the house video when no service was handed in
//   root = std::make_unique<ShellRoot>(services, appDomain);
//   att->connect(*root, env, links, settings);
#include <memory>
#include <string>

#include "economy/economy.h"
#include "platform/services/house_adverts.h"
#include "platform/storage/settings.h"
#include "services/game_events.h"
#include "services/house_video.h"
#include "services/rewarded_video.h"

namespace economy {

class Attachment {
 public:
  // `adverts` null: the desktop's house rewarded video of the application package stands in.
  Attachment(platform::Runtime& runtime, platform::DomainPtr appDomain, platform::Adverts* adverts,
             platform::Analytics* analytics)
      : runtime_(runtime), events_(std::make_unique<services::GameEvents>(analytics)), adverts_(adverts) {
    // A service handed in is used as it is. With neither a service nor a domain adverts_ stays
    // null, and RewardedVideo is given that null.
    if (!adverts_ && appDomain) {
      houseVideo_ = std::make_unique<services::HouseVideoClip>(runtime, appDomain);
      // Deferred work runs from a zero timeout owned by this object, so the destructor's cancel
      // covers whatever is still waiting.
      houseAdverts_ = std::make_unique<platform::HouseAdverts>(
          houseVideo_.get(), [this](std::function<void()> fn) { runtime_.timeout(this, 0, std::move(fn)); });
      adverts_ = houseAdverts_.get();
    }
  }
  ~Attachment() {
    // Timeouts are cancelled first so that none fires into a half-destroyed object. RewardedVideo
    // then goes before the house adverts it may point to, and those before the clip they were
    // built on. events_ is released after this body, once its users are gone.
    runtime_.cancelAllOwnedBy(this);
    economy_.reset();
    rewarded_.reset();
    houseAdverts_.reset();
    houseVideo_.reset();
  }
  // The lambdas capture this object's address, so it must stay where it was made; deleting the
  // copies also leaves it without implicit moves.
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;

  platform::Adverts* adverts() const { return adverts_; }
  services::GameEvents& events() { return *events_; }
  // rewarded() and economy() are null until connect has run.
  services::RewardedVideo* rewarded() const { return rewarded_.get(); }
  services::HouseVideoClip* houseVideo() const { return houseVideo_.get(); }
  Economy* economy() const { return economy_.get(); }

  // The steps depend on each other: the port is moved into Economy, RewardedVideo calls back into
  // economy_, and install dereferences both. Call it once, since a repeat would replace these
  // objects while the chained hub hooks still referred to the old ones.
  template <class Root>
  void connect(Root& root, platform::AppEnvironment& env, platform::LinkOpener* links,
               const platform::Settings& settings) {
    namespace s = platform::setting;
    RootPort port;
    port.f = &root.f;
    port.runtime = &runtime_;
    port.env = &env;
    port.links = links;
    port.root = [&root] { return root.rootClip(); };
    // Read from the root at each call, because the current level changes after connect.
    port.currentGameMc = [&root] { return root.currentGameMc; };
    port.levelOnScreen = [&root] { return root.levelOnScreen(); };
    port.setKey = [&root](const std::string& key, platform::amf::Value v) {
      root.savedState().set(key, std::move(v));
    };
    port.storeData1 = [&root] { root.storeData1(); };
    port.inOneWrite = [&root](const std::function<void()>& steps) { root.inOneWrite(steps); };
    port.updateCoins = [&root] { root.updateCoins(); };
    port.checkYouHaveEnoughCoins = [&root] { root.checkYouHaveEnoughCoins(); };
    port.CoinFun = [&root] { root.CoinFun(); };
    port.earnCoins = [&root](int state) { root.earnCoins(state); };
    port.openOverlay = [&root](const platform::DisplayPtr& panel, std::function<void()> onEnd) {
      root.showOverlay(panel, std::move(onEnd));
    };
    port.Playsound = [&root](const std::string& name) { root.Playsound(name); };
    // rewarded_ is built after the port, so it is looked up when called, and the test covers a
    // call that comes before it exists.
    port.displayIncentivizedAd = [this] {
      if (rewarded_) rewarded_->displayIncentivizedAd();
    };
    port.logLevelBonusEvent = [this] { events_->logLevelBonusEvent(); };
    // Both addresses are read once, here. An empty one turns the matching button of the earn-coins
    // panel into a quiet no-op.
    port.sharerPageUrl = settings.get(s::SHARER_PAGE);
    port.linkPageUrl = settings.get(s::OTHER_TITLE_1);
    // The port is moved away here, so each of its members has to be set above this line.
    economy_ = std::make_unique<Economy>(std::move(port));

    services::RewardedVideo::Host host;
    host.rootFrame = [&root] { return root.currentFrame(); };
    // The clip is searched for at each call, and null is returned while the root clip or the panel
    // is absent.
    host.spinner = [&root]() -> platform::Clip* {
      auto* r = root.rootClip();
      auto s = r ? r->findQuiet("mcEarnCoinsContainer.mcEarnCoins.pros1") : nullptr;
      return s ? s->asClip() : nullptr;
    };
    host.deActivate = [&root] { root.deActivate(); };
    // The hook is read when the callback runs, so one set after connect still works.
    host.continueFun = [&root] {
      if (root.hooks.continueFun) root.hooks.continueFun();
    };
    // Completes the reward path: a watched video comes back through the host to the earn-coins
    // panel, which adds the coins.
    host.doWatchVideoAction = [this] { economy_->earn.doWatchVideoAction(); };
    rewarded_ = std::make_unique<services::RewardedVideo>(adverts_, events_.get(), std::move(host));

    install(root.hooks, root);
    root.gameEvents = events_.get();
  }

 private:
  template <class Hooks, class Root>
  void install(Hooks& h, Root& root) {
    // e and rv are references, so the captures below bind to the objects themselves and not to
    // locals of this method. They stay good after it returns, as long as economy_ and rewarded_
    // keep those objects.
    Economy& e = *economy_;
    services::RewardedVideo& rv = *rewarded_;
    h.InitAdverts = [&rv, &root] { rv.InitAdverts(root.f.Rewaredvideoads); };
    h.rewardedVideo = rv.handlers();
    h.displayIncentivizedAd = [&rv] { rv.displayIncentivizedAd(); };

    // These assignments replace whatever the hook held before; only the two hub hooks at the end
    // are chained.
    h.showCoinsPanel = [&e](bool visible) { e.earn.showCoinsPanel(visible); };
    h.resetEarnTiles = [&e] { e.earn.resetEarnTiles(); };
    h.addEarnCoinPanel = [&e] { e.earn.addEarnCoinPanel(); };
    h.updateCoinsChallengePuzzle = [&e] { e.challenge.updateCoinsChallengePuzzle(); };
    h.updateChallPanel = [&e] { e.challenge.updateChallPanel(); };
    h.enoughCoinsAvailble_gameSelection = [&e] { e.games.enoughCoinsAvailble_gameSelection(); };
    h.deductChallengePuzzleCoins = [&e](std::function<void(bool)> cb) {
      e.challenge.deductChallengePuzzleCoins(std::move(cb));
    };
    h.InitDailyBonus = [&e] { e.gift.InitDailyBonus(); };
    h.CheckGiftAvailability = [&e] { e.gift.CheckGiftAvailability(); };
    h.GivelevelBonus = [&e] { e.bonuses.GivelevelBonus(); };
    h.QuorrelFin = [&e] { e.games.QuorrelFin(); };

    // The hub hooks may carry other modules' work too: keep theirs and add ours after it.
    auto prevInit = h.initilizeGame;
    // The earlier function is captured by value: prevInit ends with this method, and
    // h.initilizeGame is itself being overwritten.
    h.initilizeGame = [prevInit, &e] {
      if (prevInit) prevInit();
      e.initilizeGame();
    };
    auto prevHub = h.onHubPanels;
    h.onHubPanels = [prevHub, &e] {
      if (prevHub) prevHub();
      e.onHubPanels();
    };
  }

  platform::Runtime& runtime_;
  std::unique_ptr<services::GameEvents> events_;
  // Not owned through this pointer: it is the caller's service or the object held by
  // houseAdverts_, and it may be null.
  platform::Adverts* adverts_;
  std::unique_ptr<services::HouseVideoClip> houseVideo_;
  std::unique_ptr<platform::HouseAdverts> houseAdverts_;
  std::unique_ptr<services::RewardedVideo> rewarded_;
  std::unique_ptr<Economy> economy_;
};

}  // namespace economy
