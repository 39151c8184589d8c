/*
 * Runs the shell as a series of frames on one root clip: each bound frame stops the timeline and
 * sets up its screen, and timers, clicks or the end of the logo move on. Start-up opens the save,
 * starts the services and requests documents, then reaches the title, from where the player goes
 * to the language page or the level map. The frames share the fields in f and the record in
 * saved_; a change goes into the record first and reaches the disk through storeData1(). Work of
 * the pages, panels and map is reached through hooks, which may be unset.
 */
#include "shell/shell_root.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/log.h"
#include "platform/net/xml_doc.h"
#include "platform/storage/record_read.h"
#include "shell/shell_clips.h"

namespace shell {

namespace amf = platform::amf;
using platform::Clip;
using platform::DisplayPtr;

namespace {
constexpr const char* KEY = "shell";
constexpr const char* APP_ID = "com.KVT.Velloran";
constexpr const char* GAME_TITLE = "Velloran";

// Gives null both for a null pointer and for an object that is no clip, so callers need a single
// test. The result does not own the clip.
platform::Clip* asClip(const DisplayPtr& p) {
  return p ? p->asClip() : nullptr;
}

// The root's title and level map frames.
constexpr int TITLE_FRAME = 9;
constexpr int LEVELS_FRAME = 10;

// Adds to a query that is already there: "page" with "5" becomes "page?5", and "page?x=1" becomes
// "page?x=1&5".
std::string withQuery(const std::string& url, const std::string& query) {
  return url + (url.find('?') == std::string::npos ? "?" : "&") + query;
}
}  // namespace

// Storage must already be present here, because saved_ binds to it. The record stays a fresh one
// until frame 2 opens the file.
ShellRoot::ShellRoot(ShellServices services, platform::DomainPtr appDomain)
    : svc_(std::move(services)), domain_(std::move(appDomain)) {
  saved_ = std::make_unique<SavedState>(*svc_.storage);
}

// The trouble listener captures this, so it is taken off the storage first. The save notice sits
// directly on the stage and not under the root clip, so it needs removing on its own.
ShellRoot::~ShellRoot() {
  if (svc_.storage) svc_.storage->setTroubleListener(nullptr);
  if (auto caption = saveTroubleCaption_.lock()) caption->removeFromParent();
  // Timeouts from chain() and from the save notice capture this and must not fire after
  // destruction.
  if (svc_.runtime) svc_.runtime->cancelAllOwnedBy(this, root_.get());
  saveProgressTimer.reset();
  // The callbacks of both requests capture this too, so an answer still under way has to be
  // cancelled.
  promoRequest_.cancel();
  offersRequest_.cancel();
  if (root_) root_->removeFromParent();
}

bool ShellRoot::start() {
  if (!domain_ || !svc_.runtime || !svc_.storage || !svc_.env) {
    platform::log::warn("shell: missing application package or platform services");
    return false;
  }
  // Set before any frame runs, so that trouble met while frame 2 opens the save is already queued.
  svc_.storage->setTroubleListener([this](platform::Storage::Trouble t) { showSaveTrouble(t); });
  bool ok = false;
  // ok is captured by reference and read straight after, so this relies on dispatch() running its
  // function before it returns.
  svc_.runtime->dispatch([&] {
    // Must come before instantiateRoot(), because behaviours are bound while an instance is being
    // built.
    registerShellClips(*this, svc_.runtime->behaviours());
    root_ = domain_->instantiateRoot();
    if (!root_) return;
    root_->stop();
    root_->setName("root");
    svc_.runtime->stage().addChild(root_);
    svc_.runtime->stage().setTabFocus(false);
    bindFrames();
    ok = true;
  });
  if (!ok) platform::log::warn("shell: the application package has no root clip");
  return ok;
}

// A dotted path reaches nested objects, as in "levelBonus.watchAD.mv". The result is null before
// start() and when the object is not on the present frame, so callers test it.
DisplayPtr ShellRoot::child(const std::string& path) const {
  return root_ ? root_->findQuiet(path) : nullptr;
}

void ShellRoot::hideIfPresent(const std::string& name) {
  if (auto c = child(name)) c->setVisible(false);
}

void ShellRoot::toLanguageFrame(const DisplayPtr& obj) {
  if (auto* c = asClip(obj)) c->goTo(f.languge);
}

// The key is what unwireClick() needs to take the listener off again. A missing object is logged
// and otherwise ignored.
void ShellRoot::wireClick(const std::string& path, const std::string& key, std::function<void()> fn) {
  auto obj = child(path);
  if (!obj) {
    platform::log::warn("shell: no " + path + " to wire");
    return;
  }
  obj->on(
      "click", key, [fn = std::move(fn)](platform::Event&) { fn(); }, this);
}

void ShellRoot::unwireClick(const std::string& path, const std::string& key) {
  if (auto obj = child(path)) obj->off("click", key);
}

// Empty until the frame has been reached; a later visit overwrites the time of the earlier one.
std::optional<int64_t> ShellRoot::arrivalMs(int frame) const {
  auto it = arrivals_.find(frame);
  if (it == arrivals_.end()) return std::nullopt;
  return it->second;
}

// Gives each listed frame the same entry steps: note the time, end the overlays opened on other
// frames, then run the frame's own function. An overlay's onEnd therefore runs before the new
// frame sets itself up. Frame 8 is not bound and ends no overlays.
void ShellRoot::bindFrames() {
  auto bind = [this](int frame, void (ShellRoot::*fn)()) {
    root_->bindFrame(frame, KEY, [this, frame, fn](Clip&) {
      arrivals_[frame] = svc_.runtime->nowMs();
      // A panel opened on frame 10 survives a new arrival at 10 but ends on arrival at 11.
      endOverlays([frame](const Overlay& o) { return o.frame != frame; });
      (this->*fn)();
    });
  };
  bind(1, &ShellRoot::frame1);
  bind(2, &ShellRoot::frame2);
  bind(3, &ShellRoot::frame3);
  bind(4, &ShellRoot::frame4);
  bind(5, &ShellRoot::frame5);
  bind(6, &ShellRoot::frame6);
  bind(7, &ShellRoot::frame7);
  bind(9, &ShellRoot::frame9);
  bind(10, &ShellRoot::frame10);
  bind(11, &ShellRoot::frame11);
  bind(12, &ShellRoot::frame12);
}

// The timer belongs to this object, so the destructor cancels a jump still pending. Moving the
// root does not.
void ShellRoot::chain(int64_t ms, int frame) {
  svc_.runtime->timeout(this, ms, [this, frame] {
    if (root_) root_->goTo(frame);
  });
}

void ShellRoot::chain(int64_t ms, const std::string& label) {
  svc_.runtime->timeout(this, ms, [this, label] {
    if (root_) root_->goTo(label);
  });
}

// ---- Frame behaviours ----

void ShellRoot::frame1() {
  root_->stop();
  f.path = svc_.storage->folder().string();
  // Playing starts at 2 because the logo's own code stops it on frame 1; its last frame then sends
  // the root on.
  if (auto* logo = asClip(child("KVT"))) logo->playFrom(2);
  // The popup is built but not put on the stage here, which is why applyLanguageFrames() visits it
  // separately.
  popupmc = domain_->instantiate("popupMc1");
  if (popupmc) {
    popupmc->setName("popupmc");
    popupmc->setVisible(false);
    if (auto cont = popupmc->findQuiet("continu")) {
      cont->on(
          "press", "continueFun",
          [this](platform::Event&) {
            if (hooks.continueFun) hooks.continueFun();
          },
          this);
    }
  }
  auto& stage = svc_.runtime->stage();
  stage.on(
      "deactivate", "deActivate", [this](platform::Event&) { deActivate(); }, this);
  stage.on(
      "activate", "Activate", [this](platform::Event&) { Activate(); }, this);
  stage.on(
      "focusOut", "focusOut", [this](platform::Event&) { focusOut(); }, this);
}

// The switch has no default, so a compiler can warn when Trouble gains a value; the last return
// serves a value outside the list.
const char* ShellRoot::saveTroubleSymbol(platform::Storage::Trouble trouble) {
  using T = platform::Storage::Trouble;
  switch (trouble) {
    case T::CannotRead:
      return "SaveTroubleRead";
    case T::CannotWrite:
      return "SaveTroubleWrite";
    case T::NoSaving:
      return "SaveTroubleNoSaving";
    case T::SetAside:
      return "SaveTroubleSetAside";
    case T::PreviousUsed:
      return "SaveTroublePreviousUsed";
  }
  return "SaveTroubleWrite";
}

// Queues first and shows second, so trouble that arrives during start-up or while another notice
// is up waits its turn.
void ShellRoot::showSaveTrouble(platform::Storage::Trouble trouble) {
  pendingTrouble_.push_back(trouble);
  showPendingTrouble();
}

// Shows one notice at a time, in order of arrival. It is called for new trouble, on arrival at the
// title or the map, and when a notice's time is up; the call does nothing while the queue is
// empty, a notice is up or another frame is showing.
void ShellRoot::showPendingTrouble() {
  if (pendingTrouble_.empty() || saveTroubleCaption_.lock() || !root_) return;
  // During the logo and the start-up chain nobody reads it: the title and the map are where the
  // player looks.
  const int frame = root_->currentFrame();
  if (frame != TITLE_FRAME && frame != LEVELS_FRAME) return;
  const platform::Storage::Trouble trouble = pendingTrouble_.front();
  // Taken off the queue before the clip is built, so a notice whose symbol is missing is dropped
  // and not tried again.
  pendingTrouble_.erase(pendingTrouble_.begin());
  platform::ClipPtr caption = domain_->instantiate(saveTroubleSymbol(trouble));
  if (!caption) {
    platform::log::warn(std::string("shell: no caption symbol ") + saveTroubleSymbol(trouble));
    return;
  }
  // f.languge serves as a frame label here, so a value that is no language key is replaced by the
  // default.
  caption->goTo(isLanguageKey(f.languge) ? f.languge : std::string(DEFAULT_LANGUAGE));
  caption->setName(SAVE_TROUBLE_CAPTION);
  // The notice lies over the screen's buttons, so it must let presses through.
  caption->setInputEnabled(false);
  caption->setChildrenInput(false);
  // Measured after goTo(), since the words of each language may differ in size. The caption is
  // centred with 8 units left below it: a box 40 high is placed at HEIGHT - 48.
  const platform::Rect box = caption->ownBox();
  caption->setPosition((platform::Stage::WIDTH - box.w) / 2, platform::Stage::HEIGHT - box.h - 8);
  svc_.runtime->stage().addChild(caption);
  saveTroubleCaption_ = caption;
  svc_.runtime->timeout(this, SAVE_TROUBLE_SHOWN_MS, [this, weak = saveTroubleCaption_] {
    if (auto c = weak.lock()) c->removeFromParent();
    // Cleared before the next call, which would return at once if something still held the old
    // clip.
    saveTroubleCaption_.reset();
    showPendingTrouble();
  });
}

// The order matters here: the fields go back to their start values, the file is opened, and only
// then does a restored record overwrite them. restoreFields() falls back on the values it finds,
// so it must not see those of an earlier run.
void ShellRoot::frame2() {
  root_->stop();
  // Start values; the language list, coins, flags and the fields of the panels and services.
  ShellFields fresh;
  // The path was set on frame 1 and would be lost in the reset.
  fresh.path = f.path;
  f = std::move(fresh);
  f.srcUrl = svc_.config.levelPackagesUrl;

  f.CurrentVer = svc_.env->version();
  f.bit = "-(32)";
  f.ver_bit = "v" + f.CurrentVer + f.bit;
  if (auto t = std::dynamic_pointer_cast<platform::TextField>(child("VerTxt"))) t->setText(f.ver_bit);

  f.MyAirID = "air." + svc_.env->applicationId();
  // The time makes the address differ from one start to the next, so a cache that goes by address
  // does not answer with an old copy.
  f.PromoFilePath = withQuery(svc_.config.promotionPackageUrl, std::to_string(svc_.runtime->nowMs()));

  openOutcome_ = saved_->open();
  if (openOutcome_ == OpenOutcome::Restored) {
    restoreFields(saved_->obj(), f);
    // This also saves, so a balance brought into range or a list built from older keys is written
    // at once.
    updateCoins();
    // What the root built on its first frame (the loading screen, the panels it keeps hidden) stood
    // on the start language; it follows the saved one, as clips built from now on do.
    applyLanguageFrames();
  } else if (openOutcome_ != OpenOutcome::WrittenBack && !saved_->keptLanguage().empty()) {
    // The record is lost (damaged, unreadable or gone), its language is not: the notice of its loss
    // and the game started anew speak the player's language, and the next save keeps it.
    f.languge = saved_->keptLanguage();
    saved_->set("languge", f.languge);
    applyLanguageFrames();
  }
  // Read from the record whatever the outcome was; restoreFields() does not cover this key.
  f.CurChange = amf::asString(saved_->obj(), "CurChange", f.CurChange);

  // Draws 1 to 4: a random value of 0.3 gives 1.2, rounded up to 2. Exactly 0 would give 0, which
  // max() raises to 1.
  f.PromNum = std::max(1, int(std::ceil(svc_.env->random() * 4)));
  CheckPromoNum();
  PromoteGame();

  setNewReleaseCornerVisible(false);
  chain(2000, 3);
}

void ShellRoot::frame3() {
  root_->stop();
  f.IWantToSeeVideoNow = false;
  f.ads_var = false;
  f.Rewaredvideoads = svc_.config.rewardedVideoUnitId;
  // Needs f.Rewaredvideoads from the line above, which it passes on as the advert unit.
  InitAdverts();
  if (svc_.reachability && svc_.reachability->supported()) {
    svc_.reachability->start(svc_.config.reachabilityUrl,
                             [this](platform::ReachabilityStatus s) { onConnection(s); });
  }
  chain(1000, "ganalytics");
  setNewReleaseCornerVisible(false);
  // Counts this start until the limit is reached, then leaves the record alone, so the number
  // stays within the range restoreFields() asks for.
  if (f.SessionNumber != MAX_SESSION_NUMBER) {
    ++f.SessionNumber;
    saved_->set("SessionNumber", f.SessionNumber);
    storeData1();
  }
}

void ShellRoot::frame4() {
  root_->stop();
  if (svc_.analytics && svc_.analytics->supported()) svc_.analytics->start();
  f.Game_Name = {"", GAME_TITLE};
  chain(5000, "admob");
  showNewReleaseCorner();
}

// Called by frame 4, and again by the title when the corner's clips are new instances.
// cornerButton_ remembers the button set up last, so that frame 9 can tell the two cases apart.
void ShellRoot::showNewReleaseCorner() {
  toLanguageFrame(child("newReleaseButton.txt1"));
  setNewReleaseCornerVisible(true);
  if (f.isXmlComplete) {
    hideIfPresent("NewDummy");
    if (hooks.showNewReleaseContent) hooks.showNewReleaseContent();
  }
  auto b = child("newReleaseButton");
  cornerButton_ = b;
  if (b) {
    b->on(
        "press", "ReleasedGame",
        [this](platform::Event&) {
          if (hooks.ReleasedGame) hooks.ReleasedGame();
        },
        this);
  }
}

void ShellRoot::frame5() {
  root_->stop();
  auto* push = svc_.push;
  if (push && push->supported()) {
    platform::PushServiceDescription d;
    d.sandbox = false;
    d.showWhileActive = true;
    d.categories.push_back(
        {"INVITE_CATEGORY", {{"ACCEPT_IDENTIFIER", "Accept", false}, {"DELETE_IDENTIFIER", "Delete", true}}});
    d.channels.push_back({"test_channel", "Test Channel"});
    push->setup(d);
    // An authorisation granted later leads to registration at the next start.
    push->onAuthorisationChanged([](platform::PushAuthorisation) {});
    // Only an authorised state leads to registration. An undecided one asks the player, and a
    // denied one opens the device settings where that is possible.
    switch (push->authorisation()) {
      case platform::PushAuthorisation::Authorised: {
        platform::PushRegistrationHandlers h;
        h.registering = [] { platform::log::info("push: registering"); };
        h.registerSuccess = [](const platform::PushToken&) { platform::log::info("push: registered"); };
        h.registrationChanged = [] { platform::log::info("push: registration changed"); };
        h.registerFailed = [](const std::string& why) {
          platform::log::info("push: registration failed: " + why);
        };
        h.error = [](const std::string& why) { platform::log::info("push: error: " + why); };
        h.notification = [](const platform::PushNotification&) { platform::log::info("push: notification"); };
        h.action = [](const std::string& id) { platform::log::info("push: action " + id); };
        h.groupSelected = [](const std::string&) { platform::log::info("push: group selected"); };
        // The handlers are in place before registerDevice(), so an answer that comes at once is
        // not missed.
        push->setRegistrationHandlers(std::move(h));
        push->registerDevice();
        break;
      }
      case platform::PushAuthorisation::NotDetermined:
        push->requestAuthorisation();
        break;
      case platform::PushAuthorisation::Denied:
        if (push->canOpenDeviceSettings()) push->openDeviceSettings();
        break;
      case platform::PushAuthorisation::Other:
        break;
    }
  }
  chain(2000, "promote");
}

void ShellRoot::frame6() {
  root_->stop();
  // The next jump is timed before the offers are requested, so start-up does not wait for that
  // document.
  chain(1200, "coremob");
  f._appId = APP_ID;
  f._urlStr = withQuery(svc_.config.storePageUrl, "id=air." + f._appId);
  LoadExternalOffers();
}

void ShellRoot::frame7() {
  root_->stop();
  f.version = f.CurrentVer;
  f.MyOS = f.MyManufacturer = f.MyModel = f.MyMess = f.GameName = f.subj = f.MySpecs = "";
  if (hooks.ContactDetails) hooks.ContactDetails();
  chain(1400, "Title");
  f.Exit_count = 0;
  hideIfPresent("exit_panel");
  // The flag keeps another visit to this frame from registering the back key a second time.
  if (!backKeyRegistered_) {
    backKeyRegistered_ = true;
    svc_.runtime->stage().on(
        "backKey", "buttonPressed", [this](platform::Event&) { buttonPressed(); }, this);
  }
  // Made once and kept across frames. Each tick asks the hosted level to save and does nothing
  // when no level is on screen.
  if (!saveProgressTimer) {
    saveProgressTimer = std::make_unique<platform::RepeatingTimer>(*svc_.runtime, this, 30000, 0);
    saveProgressTimer->onTimer([this] { saveTimerProcess(); });
    saveProgressTimer->start();
  }
}

void ShellRoot::frame9() {
  root_->stop();
  platform::log::info("shell: title");
  hideIfPresent("exit_panel");
  // The corner's clips leave the timeline on the hub and come back as new instances: set them up
  // as frame 4 did the first ones.
  if (auto b = child("newReleaseButton"); b && b != cornerButton_.lock()) showNewReleaseCorner();
  wireClick("Titlecontinue", "Titlecontinuefun", [this] { Titlecontinuefun(); });
  wireClick("lang_panel", "lang_fun", [this] { lang_fun(); });
  wireClick("exit_btn", "exit_btn_fun", [this] { exit_btn_fun(); });
  hideIfPresent("PromotionMc");
  for (const char* n : {"lang_panel", "exit_btn", "Titlecontinue"}) {
    if (auto* c = asClip(child(n))) c->goTo(1);
  }
  // Notices queued since the save was opened have waited for this frame.
  showPendingTrouble();
}

void ShellRoot::frame10() {
  root_->stop();
  storeData1();
  if (auto* mv = asClip(child("levelBonus.watchAD.mv"))) mv->goTo(1);
  if (auto rp = child("rewardPanel")) rp->setVisible(f.updateRewardDue());
  if (auto e = child("earnbtn")) {
    e->on(
        "press", "onEarnFun", [this](platform::Event&) { onEarnFun(); }, this);
  }
  f.selectedGameId = 1;
  f.nSelectedGame = 1;
  if (hooks.initilizeGame) hooks.initilizeGame();
  if (auto* map = asClip(child("game1"))) map->goTo("Levels");
  // Looked up on every arrival, because updateCoins() reaches the field through a weak reference
  // that is empty once its clip is gone.
  txtCoins_EarnCoins =
      std::dynamic_pointer_cast<platform::TextField>(child("mcEarnCoinsContainer.mcEarnCoins.txtCoins"));
  if (auto p = child("PromotionMc")) p->setVisible(true);
  f.currentGameMc1 = 1;
  hideIfPresent("mcLoadMC");
  for (const char* panel : {"mcChallengePuzzle", "mcGameSelectionContainer", "promoyes"})
    hideIfPresent(panel);
  if (hooks.onHubPanels) hooks.onHubPanels();
  showPendingTrouble();
}

void ShellRoot::frame11() {
  root_->stop();
  hideIfPresent("PromotionMc");
  // This button shares its name with the one on the title but has its own listener key and its own
  // action.
  wireClick("Titlecontinue", "Titlecontinuefun1", [this] { Titlecontinuefun1(); });
}

void ShellRoot::frame12() {
  root_->stop();
  hideIfPresent("PromotionMc");
}

void ShellRoot::setNewReleaseCornerVisible(bool visible) {
  for (const char* n : {"OuterFrame", "newReleaseButton", "OutMc", "NewDummy"}) {
    if (auto c = child(n)) c->setVisible(visible);
  }
}

// ---- Saved state and coins ----

int ShellRoot::paidSerial(const std::string& key) const {
  // Anything but a whole number at or above 0 reads as nothing paid yet.
  return int(platform::amf::asInt(*saved_->record(), key, 0, 0, std::numeric_limits<std::int32_t>::max()));
}

// Changes the record in memory only; it reaches the file with the next storeData1().
void ShellRoot::setPaidSerial(const std::string& key, int serial) {
  saved_->set(key, serial);
}

// Inside inOneWrite() this only notes that a write was asked for. Otherwise the record goes out
// with f.totalCoins as tcoin, so the balance in f replaces the one the record held.
void ShellRoot::storeData1() {
  if (writesHeld_ > 0) {
    writeAsked_ = true;
    return;
  }
  saved_->save(f.totalCoins);
}

// Folds the saves made by steps into one: three storeData1() calls inside give a single write at
// the end, and none gives no write. Calls may nest; writesHeld_ is the depth, and only the
// outermost call writes.
void ShellRoot::inOneWrite(const std::function<void()>& steps) {
  ++writesHeld_;
  steps();
  if (--writesHeld_ > 0 || !writeAsked_) return;
  writeAsked_ = false;
  storeData1();
}

// A level that is still held but whose clip has been taken off its parent counts as not on screen.
bool ShellRoot::levelOnScreen() const {
  return currentGameMc && currentGameMc->parent() != nullptr;
}

// Remembers, with a weak reference to the panel, the present frame and whether a level is up, so
// that the overlay can end when either goes. Showing a panel again drops its earlier entry without
// calling that entry's onEnd.
void ShellRoot::showOverlay(const platform::DisplayPtr& panel, std::function<void()> onEnd) {
  if (!panel) return;
  // Shown again, the panel belongs to its new opener only.
  std::erase_if(overlays_, [&](const Overlay& o) { return o.panel.lock() == panel; });
  overlays_.push_back({panel, std::move(onEnd), levelOnScreen(), currentFrame()});
  panel->setVisible(true);
}

void ShellRoot::endLevelOverlays() {
  endOverlays([](const Overlay& o) { return o.overLevel; });
}

void ShellRoot::endOverlays(const std::function<bool(const Overlay&)>& ends) {
  // Ended entries leave the list before any onEnd runs, because onEnd may open another overlay and
  // so change overlays_ during the walk.
  std::vector<Overlay> ended;
  std::erase_if(overlays_, [&](Overlay& o) {
    if (!ends(o)) return false;
    ended.push_back(std::move(o));
    return true;
  });
  for (auto& o : ended) {
    if (auto p = o.panel.lock()) p->setVisible(false);
    if (o.onEnd) o.onEnd();
  }
}

// Carries f.totalCoins to the record, the file and the coin texts, so callers change the field
// first. The texts live on different frames, and each update tests that its own frame is showing.
void ShellRoot::updateCoins() {
  if (currentFrame() >= 9) {
    if (auto t = txtCoins_EarnCoins.lock()) t->setText(std::to_string(f.totalCoins));
  }
  saved_->set("tcoin", f.totalCoins);
  storeData1();
  CoinFun();
  giftcoinupdate();
}

void ShellRoot::CoinFun() {
  if (currentFrame() != 9) return;
  if (auto t = std::dynamic_pointer_cast<platform::TextField>(child("txtCoins")))
    t->setText(std::to_string(f.totalCoins));
}

void ShellRoot::giftcoinupdate() {
  auto* map = asClip(child("game1"));
  if (!map || map->currentFrame() != 3) return;
  if (auto t = std::dynamic_pointer_cast<platform::TextField>(map->findQuiet("time_pnl.txtCoins"))) {
    t->setText(std::to_string(f.totalCoins));
  }
}

// Refreshes the coin displays, then acts on the reason for which earnCoins() opened the panel,
// kept in f.selectedState. A balance equal to the price is enough; with less, the panel stays
// open.
void ShellRoot::checkYouHaveEnoughCoins() {
  const std::string coins = std::to_string(f.totalCoins);
  if (hooks.levelMapUpdateCoins) hooks.levelMapUpdateCoins();
  if (auto t = std::dynamic_pointer_cast<platform::TextField>(child("txtCoins"))) t->setText(coins);
  if (currentGameMc) {
    if (auto t = std::dynamic_pointer_cast<platform::TextField>(currentGameMc->findQuiet("txtCoins")))
      t->setText(coins);
  }
  updateCoins();
  if (hooks.updateCoinsChallengePuzzle) hooks.updateCoinsChallengePuzzle();
  switch (f.selectedState) {
    case JUST_EARN_COINS:
      updateCoins();
      break;
    case Challenge_PUZZLE_EARN_COINS:
      if (hooks.updateCoinsChallengePuzzle) hooks.updateCoinsChallengePuzzle();
      if (f.totalCoins >= REQUIRED_Challenge_PUZZLE_COINS) {
        if (hooks.updateChallPanel) hooks.updateChallPanel();
        if (hooks.showCoinsPanel) hooks.showCoinsPanel(false);
      }
      break;
    case GAME_ENTRY_EARN_COINS:
      if (f.totalCoins >= REQUIRED_GAME_UNLOCK_COINS) {
        if (hooks.enoughCoinsAvailble_gameSelection) hooks.enoughCoinsAvailble_gameSelection();
        if (hooks.showCoinsPanel) hooks.showCoinsPanel(false);
      }
      break;
    default:
      break;
  }
}

void ShellRoot::earnCoins(int state) {
  // Kept for checkYouHaveEnoughCoins(), which needs to know what the coins are wanted for.
  f.selectedState = state;
  if (hooks.showCoinsPanel) hooks.showCoinsPanel(true);
  if (hooks.resetEarnTiles) hooks.resetEarnTiles();
  if (hooks.addEarnCoinPanel) hooks.addEarnCoinPanel();
  updateCoins();
}

// ---- Sounds ----

void ShellRoot::Playsound(const std::string& text) {
  if (!f.effctsound || !domain_) return;
  // The name gets a fixed ending: "door" plays "door_51" from the application package.
  svc_.runtime->sound().play(*domain_, text + "_51", 1, 1.0);
}

// ---- Title and language page ----

void ShellRoot::Titlecontinuefun() {
  unwireClick("Titlecontinue", "Titlecontinuefun");
  // While count_var is unset, the button leads to the language page. The flag is saved at once, so
  // from then on it leads straight to the map on frame 10.
  if (!f.count_var) {
    root_->goTo("lang");
    f.count_var = true;
    saved_->set("count_var", true);
    storeData1();
  } else {
    root_->goTo(10);
  }
}

void ShellRoot::lang_fun() {
  root_->goTo(11);
}

void ShellRoot::exit_btn_fun() {
  quit();
}

void ShellRoot::Titlecontinuefun1() {
  // A player who continues without choosing has the language in use saved as the choice.
  saved_->set("languge", f.languge);
  saved_->set("str", f.str);
  storeData1();
  if (hooks.ContactDetails) hooks.ContactDetails();
  root_->goTo(10);
}

// Buttons are named l1, l2 and so on, in the order of the language positions; one that is missing
// is skipped. The listeners keep a reference to the picker, so they must not outlive it.
void ShellRoot::languageStart(Clip& picker) {
  for (int k = 1; k <= int(LANGUAGE_KEYS.size()); ++k) {
    auto b = picker.findQuiet("l" + std::to_string(k));
    if (!b) continue;
    if (auto* c = b->asClip()) c->goTo(1);
    b->on(
        "click", "selectLanguageFun", [this, &picker, k](platform::Event&) { selectLanguageFun(picker, k); },
        this);
  }
  // Marks the language in use; a position saved before the last choice may be stale.
  int mark = languagePosition(f.languge).value_or(1);
  if (auto* c = asClip(picker.findQuiet("l" + std::to_string(mark)))) c->goTo(2);
  for (const char* n : {"Titlecontinue", "lang_btn"}) {
    if (auto* c = asClip(child(n))) c->goTo(1);
  }
}

void ShellRoot::selectLanguageFun(Clip& picker, int k) {
  // k is used as an index below, so a position outside the list is refused before anything
  // changes.
  if (k < 1 || k > int(LANGUAGE_KEYS.size())) return;
  f.str = std::to_string(k);
  // The array is read at k itself, not at k - 1: position 1 takes element 1, and element 0 cannot
  // be picked.
  f.languge = f.LanguageArray[size_t(k)];
  for (int i = 1; i <= int(LANGUAGE_KEYS.size()); ++i) {
    if (auto* c = asClip(picker.findQuiet("l" + std::to_string(i)))) c->goTo(1);
  }
  if (auto* c = asClip(picker.findQuiet("l" + std::to_string(k)))) c->goTo(2);
  for (const char* n : {"Titlecontinue", "lang_btn"}) {
    // These buttons are moved by number and not by label, so their frames must stand in the same
    // order as the picker's positions.
    if (auto* c = asClip(child(n))) c->goTo(k);
  }
  f.str3 = f.str;
  saved_->set("languge", f.languge);
  // The choice is stored under str3 at once; str follows when the player leaves the page through
  // Titlecontinuefun1().
  saved_->set("str3", f.str3);
  storeData1();
  applyLanguageFrames();
  if (hooks.ContactDetails) hooks.ContactDetails();
  logLanguageEvent(f.languge);
}

// Moves the language clips that already exist, since their own code reads the language only on
// their first frame. f.languge must be set before the call.
void ShellRoot::applyLanguageFrames() {
  std::function<void(platform::DisplayObject&)> walk = [&](platform::DisplayObject& o) {
    if (auto* c = o.asClip(); c && followsLanguage(*c)) c->goTo(f.languge);
    if (auto* k = o.asContainer()) {
      // The list is taken after goTo(), which may have changed the children, and it is a copy, so
      // changes further down do not disturb the loop.
      auto kids = k->children();
      for (auto& ch : kids) walk(*ch);
    }
  };
  walk(svc_.runtime->stage());
  // The pause popup waits off the stage until a level is hosted; its words follow the choice too.
  if (popupmc && !popupmc->onStage()) walk(*popupmc);
}

// ---- Back key and exit panel ----

void ShellRoot::buttonPressed() {
  auto panel = child("exit_panel");
  if (!panel) return;
  // Whether the panel shows decides, not the press count: the title hides the panel without
  // resetting the count, which would otherwise swallow the next press.
  if (!panel->visible()) {
    f.Exit_count = 1;
    panel->setVisible(true);
    toLanguageFrame(child("exit_panel.exit_btn"));
    toLanguageFrame(child("exit_panel.skp"));
    // Must follow setVisible(true), because it returns at once for a hidden panel.
    exit_viewfun();
  } else {
    f.Exit_count = 0;
    panel->setVisible(false);
  }
}

void ShellRoot::exit_viewfun() {
  auto panel = child("exit_panel");
  if (!panel || !panel->visible()) return;
  if (auto* c = panel->asClip()) c->goTo(1);
  wireClick("exit_panel.exit_btn", "quitFun1", [this] { quitFun1(); });
  wireClick("exit_panel.enter_inside", "Enter_in", [this] { Enter_in(); });
}

void ShellRoot::quitFun1() {
  f.Exit_count = 0;
  // The level's progress since its last save would otherwise be lost.
  if (levelOnScreen()) {
    // The level object is found through a property of its clip; the result is null when the clip
    // carries none.
    if (auto* lvl = currentGameMc->propOr<engine::HostedLevel*>(engine::PROP_CLASS_INSTANCE, nullptr))
      lvl->saveData();
  }
  quit();
}

void ShellRoot::Enter_in() {
  f.Exit_count = 0;
  hideIfPresent("exit_panel");
}

void ShellRoot::quit() {
  platform::log::info("shell: quit");
  svc_.env->requestQuit();
}

// ---- Lifecycle ----

void ShellRoot::deActivate() {
  int frame = currentFrame();
  // Pauses a level in play from frame 8 on and quits during frames 1 to 3; on frames 4 to 7
  // start-up simply goes on.
  if (frame >= 8 && levelOnScreen()) {
    if (hooks.popMcFun) hooks.popMcFun();
  }
  if (frame <= 3) quit();
}

void ShellRoot::focusOut() {
  // The window is still on screen: a level in play pauses, the start-up chain goes on.
  if (currentFrame() >= 8 && levelOnScreen() && hooks.popMcFun) hooks.popMcFun();
}

void ShellRoot::Activate() {
  // The stage is a fixed landscape design size; nothing to restore.
}

void ShellRoot::saveTimerProcess() {
  if (!levelOnScreen()) return;
  if (auto* lvl = currentGameMc->propOr<engine::HostedLevel*>(engine::PROP_CLASS_INSTANCE, nullptr))
    lvl->saveData();
}

// ---- Outside services ----

void ShellRoot::CheckPromoNum() {
  auto draw = [this] { return std::max(1, int(std::ceil(svc_.env->random() * 4))); };
  // Keeps the new pick different from the last one: draw once more, and if it still matches, step
  // to a neighbour. A repeated 3 becomes 2 and a repeated 1 becomes 2, so the result stays within
  // 1 to 4.
  if (f.PromNum == int(f.LastClickProm)) {
    f.PromNum = draw();
    if (f.PromNum == int(f.LastClickProm)) f.PromNum = f.PromNum == 1 ? 2 : f.PromNum - 1;
  }
  f.LastClickProm = f.PromNum;
  // Set in memory only; it goes out with the next save.
  saved_->set("LastClickProm", double(f.PromNum));
}

void ShellRoot::PromoteGame() {
  if (!svc_.http) return;
  std::string url = withQuery(svc_.config.newReleaseUrl, std::to_string(svc_.runtime->nowMs()));
  // The size is capped at the XML reader's own limit. The handle is kept because the callback uses
  // this and the destructor has to cancel it.
  promoRequest_ = svc_.http->getCapped(
      url, int64_t(platform::XmlLimits{}.maxBytes), nullptr,
      [this](std::string body) {
        if (hooks.newReleaseDocument) hooks.newReleaseDocument(body);
      },
      [](const platform::HttpError& e) { platform::log::info("new-release document failed: " + e.reason); });
}

// A hook, when set, takes over completely; the direct start below is for a shell without one.
void ShellRoot::InitAdverts() {
  if (hooks.InitAdverts) {
    hooks.InitAdverts();
    return;
  }
  auto* ads = svc_.adverts;
  if (!ads || !ads->supported()) return;
  ads->initRewarded(f.Rewaredvideoads, hooks.rewardedVideo);
  ads->load();
}

void ShellRoot::onConnection(platform::ReachabilityStatus status) {
  f.isNetworkFailed = status == platform::ReachabilityStatus::Unavailable;
}

void ShellRoot::LoadExternalOffers() {
  if (!svc_.http) return;
  std::string url = withQuery(svc_.config.offersUrl, std::to_string(svc_.runtime->nowMs()));
  offersRequest_ = svc_.http->getCapped(
      url, int64_t(platform::XmlLimits{}.maxBytes), nullptr, [this](std::string body) { processXML(body); },
      [](const platform::HttpError& e) { platform::log::info("offers document failed: " + e.reason); });
}

void ShellRoot::processXML(const std::string& answer) {
  auto doc = platform::XmlDoc::parse(answer, "offers document");
  // An answer that does not parse leaves the fields as they were and the hook uncalled.
  if (!doc.ok()) return;
  // Frame 2 sets f.bit to "-(32)", so "vellv7" is the node read.
  auto node = doc.child(f.bit == "-(64)" ? "vellv8" : "vellv7");
  std::string latest = node ? node.attr("id") : std::string();
  f.version1 = latest;
  // Set even when the node or its id is absent; the hook then gets an empty text and has to cope
  // with it.
  f.hasVersion1 = true;
  if (hooks.processUpdateXML) hooks.processUpdateXML(latest);
}

void ShellRoot::logLanguageEvent(const std::string& language) {
  if (!svc_.analytics || !svc_.analytics->supported()) return;
  svc_.analytics->logEvent("LANGUAGE",
                           {{std::string(platform::ANALYTICS_ITEM_ID), language},
                            {std::string(platform::ANALYTICS_CONTENT_TYPE), "LANGUAGE_SELECTED"}});
}

// ---- Requests from levels, answered by the help pages ----

void ShellRoot::WalkThroughfun(int level) {
  if (hooks.WalkThroughfun) hooks.WalkThroughfun(level);
}
void ShellRoot::rateusFun(int level) {
  if (hooks.rateusFun) hooks.rateusFun(level);
}
void ShellRoot::gameURL() {
  if (hooks.gameURL) hooks.gameURL();
}
void ShellRoot::skippuzzlefun(int level, int k) {
  if (hooks.skippuzzlefun) hooks.skippuzzlefun(level, k);
}

}  // namespace shell
