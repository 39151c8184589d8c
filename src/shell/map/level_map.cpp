/*
 * Runs the level-select screen and hosts the level chosen on it. Frame 1 of the map clip clears
 * old state and reads the saved progress; frame 3 wires the controls. Choosing an icon moves the
 * preview clip, and its frame number is the selected level. Entering goes through loadGame,
 * loadGraphics, LevelLoader, graphicsLoaded and initLevel, which puts the level's timeline on the
 * map and hides the hub controls; removeLevel undoes that. loading_ and hostedLevel_ keep a second
 * load from starting, and failures end in ErrorOnLoading, whose button repeats the kept request.
 */
#include "shell/map/level_map.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/storage/record_read.h"
#include "shell/shell_root.h"

namespace shell {

namespace amf = platform::amf;
using platform::Clip;
using platform::ClipPtr;
using platform::DisplayPtr;

namespace {
// Names this class's frame scripts on the map clip, so the destructor can unbind just these from
// frames 1 to 4.
constexpr const char* KEY = "levelMap";
constexpr const char* LOADER_KEY = "levelMap.loader";
constexpr int ICON_PAGES_FIRST_LOOK = 6;  // bpanel changes its look from page 7 on
// Hidden by visiblefalse while a level is hosted and shown again by visibletrue when it is
// removed.
constexpr const char* HUB_CONTROLS[] = {"earnbtn", "icon_clip2", "icon_clip1", "Rate_btn", "home_btn1",
                                        "L1",      "L2",         "clip_panel", "time_pnl"};

Clip* asClip(const DisplayPtr& p) {
  return p ? p->asClip() : nullptr;
}

void setVisible(const DisplayPtr& p, bool v) {
  if (p) p->setVisible(v);
}

// Does nothing when the object is null or is not a text field, so callers can pass a look-up
// result straight in.
void setText(const DisplayPtr& p, const std::string& text) {
  if (auto t = std::dynamic_pointer_cast<platform::TextField>(p)) t->setText(text);
}
}  // namespace

LevelMap::LevelMap(ShellRoot& root, LevelMapServices services)
    : root_(root),
      svc_(std::move(services)),
      table_(svc_.controllers ? *svc_.controllers : defaultControllerTable()),
      progress_(MapProgress::defaults()),
      loader_(LevelLoader::Deps{svc_.http, svc_.packagesDir, svc_.digestOf, {}}),
      hostingAlive_(std::make_shared<bool>(false)) {
  // The class registration and the root's hooks capture this; the destructor has to take all of
  // them back before the object goes.
  root_.runtime().behaviours().registerClass(MAP_CLASS, [this](Clip& c) { attach(c); });
  root_.hooks.popMcFun = [this] { pause(); };
  root_.hooks.continueFun = [this] { resume(); };
  root_.hooks.levelMapUpdateCoins = [this] { updateCoins(); };
}

LevelMap::~LevelMap() {
  root_.runtime().behaviours().unregisterClass(MAP_CLASS);
  root_.hooks.popMcFun = nullptr;
  root_.hooks.continueFun = nullptr;
  root_.hooks.levelMapUpdateCoins = nullptr;
  dropEverything();
  root_.runtime().cancelAllOwnedBy(this, clip());
  if (auto c = clip_.lock()) {
    for (int f = 1; f <= 4; ++f) c->unbindFrame(f, KEY);
  }
}

// ---- Binding to the clip ----

void LevelMap::attach(Clip& clip) {
  // self serves only for comparison. If the map clip is created anew, clip_ points to the new
  // instance and the frame scripts left on the old one do nothing.
  clip_ = std::static_pointer_cast<Clip>(clip.shared_from_this());
  const Clip* self = &clip;
  clip.bindFrame(1, KEY, [this, self](Clip& m) {
    if (&m == self && self == this->clip()) frame1();
  });
  clip.bindFrame(2, KEY, [](Clip& m) { m.stop(); });
  clip.bindFrame(3, KEY, [this, self](Clip& m) {
    if (&m == self && self == this->clip()) frame3();
  });
  clip.bindFrame(4, KEY, [](Clip& m) { m.stop(); });
}

// Ends one controller. The order matters: a hosted level is removed first, while hostedLevel() can
// still find it; then its pointer is cleared from the timeline, unless a newer controller has
// replaced it there; the object is erased last. For a hosted level beforeRemoval runs twice, once
// in removeLevel and once here, so controllers must tolerate the second call.
void LevelMap::dropController(int level) {
  auto it = controllers_.find(level);
  if (it == controllers_.end()) return;
  engine::HostedLevel* old = it->second.get();
  if (hostedLevel_ == level) removeLevel();
  // The root and the 30-second save reach a level through its timeline: that path must end here.
  if (auto tl = Main_gamearr[level].lock()) {
    if (tl->propOr<engine::HostedLevel*>(engine::PROP_CLASS_INSTANCE, nullptr) == old)
      tl->setProp(engine::PROP_CLASS_INSTANCE, static_cast<engine::HostedLevel*>(nullptr));
  }
  old->beforeRemoval();
  controllers_.erase(it);
}

void LevelMap::dropEverything() {
  // Cancelled first, so that no package can arrive for state that is being taken down.
  loader_.cancel();
  loading_ = false;
  if (hostedLevel_) removeLevel();
  // The numbers are copied because dropController erases from controllers_, which would break a
  // loop running over the map itself.
  std::vector<int> levels;
  for (auto& [n, c] : controllers_) levels.push_back(n);
  for (int n : levels) dropController(n);
  waiting_.reset();
  Temp_gamearr.clear();
  Main_gamearr.clear();
  str_.clear();
}

// ---- Frames ----

void LevelMap::frame1() {
  // A new instance of the map clip: whatever an earlier one hosted leaves with it.
  dropEverything();
  if (auto c = clip_.lock()) c->stop();
  auto record = root_.sharedobj3();
  progress_ = restoreMapProgress(*record);
  // Read separately from the same record; a record without the entry counts as false.
  progress_.isRandFin = amf::asBool(*record, "isRandomLevel2", false);
  WaitingTime::Deps d;
  d.runtime = &root_.runtime();
  d.http = svc_.http;
  d.timeUrl = svc_.timeUrl;
  // Without an environment the device time is reported as 0.
  d.deviceMs = [env = svc_.env] { return env ? env->nowMs() : 0; };
  d.store = [this] { storeData(); };
  d.initGameSelectionMenu = [this] { initGameSelectionMenu(); };
  d.previewLevel = [this] { return previewLevel(); };
  d.checkLevelStatus = [this] { checkLevelStatus(); };
  d.internetRequired = [this] { setStatus(STATUS_INTERNET); };
  waiting_ = std::make_unique<WaitingTime>(std::move(d), progress_, record);
  selectedLevel_ = 1;
}

// Sets up the hub each time its frame script runs. Children are looked up by path and missing ones
// are skipped, so a map clip without some control still works.
void LevelMap::frame3() {
  auto self = clip_.lock();
  if (!self) return;
  updateCoins();

  wire(mapChild("earnbtn"), "press", "onEarnFun", [this] { root_.earnCoins(JUST_EARN_COINS); });
  wire(mapChild("Rate_btn"), "press", "Rate_fun", [this] {
    if (hooks.Ratingfun1) hooks.Ratingfun1();
  });
  wire(mapChild("settingpanel.contact"), "click", "ContactFun", [this] {
    if (auto* r = root_.rootClip()) {
      if (auto page = r->findQuiet("contactPage")) {
        if (auto* c = page->asClip()) c->goTo(1);
        page->setVisible(true);
      }
    }
  });
  setVisible(mapChild("settingpanel"), false);
  wire(mapChild("settingbtn"), "click", "settaction", [this] { setVisible(mapChild("settingpanel"), true); });
  self->stop();
  setVisible(mapChild("loadimg"), false);
  if (auto* b = mapClip("bpanel")) b->goTo(1);

  // Hosting set-up and the loading screen's retry parts.
  popupmc = root_.popupmc;
  Temp_gamearr.clear();
  Main_gamearr.clear();
  str_.clear();
  setVisible(loadingChild("refresBtn"), false);
  setVisible(loadingChild("txtInfo1"), false);
  setVisible(loadingChild("lodtxt"), true);

  if (auto* strip = mapClip("icon_clip1")) strip->stop();
  if (auto* preview = mapClip("icon_clip2")) preview->stop();
  if (auto* mc = mapClip("icon_clip2.mc")) mc->stop();
  setVisible(mapChild("icon_clip2.mc.mcLock"), false);

  wire(mapChild("L1"), "press", "funNavigate", [this] { funNavigate(false); });
  wire(mapChild("L2"), "press", "funNavigate", [this] { funNavigate(true); });
  setVisible(mapChild("L1"), false);
  wire(mapChild("icon_clip2"), "press", "checkGameEntryStatus", [this] { checkGameEntryStatus(); });

  selectGame();
  if (waiting_) waiting_->onLevels();
  selectedLevel_ = 1;
  updateCoins();
  nAlreadyPlayedCoins_ = 0;
  if (hooks.InitDailyBonus) hooks.InitDailyBonus();

  wire(mapChild("settingpanel.inst_btn"), "press", "inst_fun", [this] {
    if (auto* r = root_.rootClip()) r->goTo(12);
  });
  wire(mapChild("home_btn1"), "click", "titlepanel", [this] {
    // The listener removes itself on the first click, so a second click cannot ask for the title
    // again.
    if (auto b = mapChild("home_btn1")) b->off("click", "titlepanel");
    if (auto* r = root_.rootClip()) r->goTo("Title");
  });
  setText(mapChild("VerTxt"), root_.f.ver_bit);
}

// ---- Hub ----

void LevelMap::retriveDatas() {
  progress_ = restoreMapProgress(*root_.sharedobj3());
}

void LevelMap::storeData() {
  root_.storeData1();
}

// Wires the icons a1, a2 and so on that exist on the strip's current page and skips the rest.
// funNavigate calls it after turning the page, which gives the icons found there their listeners
// and lock frames.
void LevelMap::selectGame() {
  auto* strip = mapClip("icon_clip1");
  if (!strip) return;
  for (int n = 1; n <= MAP_LEVEL_COUNT; ++n) {
    auto icon = strip->child("a" + std::to_string(n));
    if (!icon) continue;
    wire(icon, "press", "gameSelected", [this, n] { gameSelected(n); });
    if (auto* c = icon->asClip()) c->stop();
    icon->setProp("id", n);
    if (auto* ic = icon->asContainer()) {
      if (auto lock = ic->child("mcLock")) {
        if (auto* l = lock->asClip()) l->stop();
        lock->setVisible(false);
      }
    }
  }
  initGameSelectionMenu();
  markChosen();
}

// The preview's frame number is the chosen level: with the preview on frame 7, icon a7 goes to
// frame 2 and the others to frame 1.
void LevelMap::markChosen() {
  auto* strip = mapClip("icon_clip1");
  auto* preview = mapClip("icon_clip2");
  if (!strip || !preview) return;
  for (int n = 1; n <= MAP_LEVEL_COUNT; ++n)
    if (auto* icon = asClip(strip->child("a" + std::to_string(n))))
      icon->goTo(n == preview->currentFrame() ? 2 : 1);
}

// Sets the lock frames from the record. With isRandFin off and numLevelCompleted and
// numLevelPlaying both 4, levels 1 to 4 have their lock hidden. Level 5 is the next one: if
// isWaitingTimeArr lists it, its lock is hidden too and numLevelPlaying becomes 5, otherwise the
// lock goes to frame 2. Level 6 and above go to frame 1.
void LevelMap::initGameSelectionMenu() {
  auto* strip = mapClip("icon_clip1");
  if (!strip) return;
  const auto& p = progress_;
  for (int n = 1; n <= MAP_LEVEL_COUNT; ++n) {
    auto icon = strip->child("a" + std::to_string(n));
    auto* ic = icon ? icon->asContainer() : nullptr;
    auto lockObj = ic ? ic->child("mcLock") : nullptr;
    auto* lock = asClip(lockObj);
    if (!lock) continue;
    lock->stop();
    // The lock pictures are never shown; only their frames follow the record.
    if (p.isRandFin) {
      if (p.isWaitingTimeArr.contains(n))
        lock->setVisible(false);
      else
        lock->goTo(2);
    } else if (n <= p.numLevelPlaying) {
      lock->setVisible(false);
    } else if (n == p.numLevelCompleted + 1) {
      if (p.isWaitingTimeArr.contains(n)) {
        lock->goTo(1);
        lock->setVisible(false);
        progress_.numLevelPlaying = n;
      } else {
        lock->goTo(2);
      }
    } else {
      lock->goTo(1);
    }
  }
}

void LevelMap::gameSelected(int level) {
  auto* strip = mapClip("icon_clip1");
  if (auto* b = mapClip("bpanel")) b->goTo(strip && strip->currentFrame() > ICON_PAGES_FIRST_LOOK ? 2 : 1);
  if (auto* preview = mapClip("icon_clip2")) {
    // This move is the selection itself: previewLevel and markChosen read the level back from this
    // frame, so it must precede markChosen below.
    preview->goTo(level);
    preview->stop();
  }
  if (auto* mc = mapClip("icon_clip2.mc")) mc->stop();
  checkLevelStatus();
  root_.f.currentGameMc1 = level;
  checkLevelStatus();
  markChosen();
}

// Hides the preview's lock whatever the record says, so the lock picture never bars entry to the
// selected level.
void LevelMap::checkLevelStatus() {
  auto lock = mapChild("icon_clip2.mc.mcLock");
  setVisible(lock, false);
  if (auto* l = asClip(lock)) l->goTo(1);
}

// Turns the icon strip one page and hides the arrow that would lead past the end. Going from the
// last page but one to the last hides L2 and shows L1. The arrow for the way back is shown on
// every call.
void LevelMap::funNavigate(bool next) {
  auto* strip = mapClip("icon_clip1");
  if (!strip) return;
  if (next) {
    if (strip->currentFrame() < strip->totalFrames()) strip->nextFrame();
    if (strip->currentFrame() == strip->totalFrames()) setVisible(mapChild("L2"), false);
    setVisible(mapChild("L1"), true);
  } else {
    if (strip->currentFrame() > 1) strip->prevFrame();
    if (strip->currentFrame() == 1) setVisible(mapChild("L1"), false);
    setVisible(mapChild("L2"), true);
  }
  selectGame();
}

void LevelMap::checkGameEntryStatus() {
  setStatus(STATUS_LOAD_GAME);
  loadGame();
}

void LevelMap::loadGame() {
  // loading_ stays true through a failed load, because the loading screen remains up and its
  // button retries through refFun, not through here. It is cleared when the level is hosted or
  // when dropEverything runs.
  if (loading_ || hostedLevel_) {
    platform::log::info("level map: a level is already loading or hosted");
    return;
  }
  selectedLevel_ = previewLevel();
  str_ = std::to_string(selectedLevel_);
  loadHandler();
}

int LevelMap::previewLevel() const {
  auto* preview = mapClip("icon_clip2");
  return preview ? preview->currentFrame() : 1;
}

void LevelMap::updateCoins() {
  setText(mapChild("time_pnl.txtCoins"), std::to_string(root_.f.totalCoins));
  int count = countEnteredUpTo23(progress_);
  // A count of zero is neither kept nor saved, so an earlier gCount3 is not overwritten by it.
  if (count >= 1) {
    gCount3_ = count;
    root_.savedState().set("gCount3", count);
    root_.storeData1();
  }
}

void LevelMap::visiblefalse() {
  for (const char* n : HUB_CONTROLS) setVisible(mapChild(n), false);
}

void LevelMap::visibletrue() {
  for (const char* n : HUB_CONTROLS) setVisible(mapChild(n), true);
}

// Shows the one caption whose English text equals the argument and hides the others. An unknown
// text leaves them all hidden and is logged.
void LevelMap::setStatus(const std::string& text) {
  // Each note replaces the one before: only its caption stands.
  bool known = false;
  for (const auto& note : STATUS_NOTES) {
    known = known || text == note.english;
    setVisible(mapChild(std::string("txtInfo.") + note.clip), text == note.english);
  }
  if (!known) platform::log::warn("level map: no caption for the status note " + text);
}

// ---- Loading ----

void LevelMap::loadHandler() {
  // The controller is chosen before anything can read the package: a bundled package may be read
  // within loadGraphics.
  DynamicCall();
  loadGraphics(selectedLevel_);
  setVisible(mapChild("loadimg"), true);
}

// Accepts 1 to 25 with the 26-slot table. Any other number leaves the factory empty, which
// graphicsLoaded reports once the package is in.
void LevelMap::DynamicCall() {
  int n = selectedLevel_;
  _gameMcc = (n >= 1 && n < int(table_.size())) ? table_[size_t(n)] : nullptr;
}

// Starts a load in one of two ways. For a bundled level prepare only notes the path, and the
// package is read when the loading animation reaches its last frame. For a remote level prepare
// sends the request at once, and the bar follows the transfer.
void LevelMap::loadGraphics(int level) {
  loading_ = true;
  if (auto* r = root_.rootClip()) setVisible(r->findQuiet("mcLoadMC"), true);
  LevelLoader::Handlers h;
  h.progress = [this](int64_t loaded, std::optional<int64_t> total) { loaderOnProgress(loaded, total); };
  h.loaded = [this](const platform::PackagePtr& pkg) { graphicsLoaded(pkg); };
  h.failed = [this](const std::string&) { ErrorOnLoading(); };

  if (LevelLoader::isBundled(level)) {
    setVisible(loadingChild("LoaderBar"), false);
    setVisible(loadingChild("txtInfo"), false);
    loader_.prepare(level, root_.f.srcUrl, std::move(h));
    if (auto* anim = loadingClip("LoaderBar1")) {
      // An earlier load left the animation on its last frame; binding the last frame there would
      // read the package at once, without the animation.
      anim->unbindFrame(LOADER_ANIMATION_FRAMES, LOADER_KEY);
      anim->goTo(1);
      anim->stop();
      anim->bindFrame(LOADER_ANIMATION_FRAMES, LOADER_KEY, [this](Clip& c) {
        c.stop();
        loadFun();  // the root's callLoad
      });
      anim->setVisible(true);
      anim->playFrom(2);
      // Bound once the animation has left frame 1: a script bound to the frame a clip stands on
      // waits for the clip's next move, and would stop the animation as it starts.
      anim->bindFrame(1, LOADER_KEY, [](Clip& c) { c.stop(); });
    } else {
      platform::log::warn("level map: no loading animation; reading the package at once");
      loadFun();
    }
    return;
  }
  setVisible(loadingChild("txtInfo"), true);
  setVisible(loadingChild("LoaderBar"), true);
  setVisible(loadingChild("LoaderBar1"), false);
  // loaderOnProgress ignores calls while this is false, so it must be true before the bar can be
  // set back to 0%. That happens ahead of prepare, which may already report progress.
  progressAttached_ = true;
  loaderOnProgress(0, std::nullopt);
  progressAttached_ = true;
  loader_.prepare(level, root_.f.srcUrl, std::move(h));
}

void LevelMap::loadFun() {
  loader_.start();
}

// Shows the transfer as a whole percentage: 333 of 1000 bytes give 33. An unknown or zero total
// counts as 0%, and the bar then stands on frame 1, as frames start there. Rounding means 995 of
// 1000 already gives 100; from then on further reports are ignored until a new load or a retry
// sets the flag again.
void LevelMap::loaderOnProgress(int64_t loaded, std::optional<int64_t> total) {
  if (!progressAttached_) return;
  int percent = 0;
  if (total && *total > 0) percent = int(std::llround(double(loaded) * 100.0 / double(*total)));
  percent = std::clamp(percent, 0, 100);
  setText(loadingChild("txtInfo"), std::to_string(percent) + "%");
  if (auto* bar = loadingClip("LoaderBar")) {
    bar->goTo(std::max(1, percent));
    bar->stop();
  }
  if (percent == 100) progressAttached_ = false;
}

void LevelMap::ErrorOnLoading() {
  setVisible(loadingChild("txtInfo1"), true);
  setVisible(loadingChild("refresBtn"), true);
  setVisible(loadingChild("lodtxt"), false);
  wire(loadingChild("refresBtn"), "click", "refFun", [this] { refFun(); });
}

// Repeats the request with the level, address and handlers the loader still holds. A bundled
// package is read directly, without playing the animation again; a remote one has its bar reset
// first.
void LevelMap::refFun() {
  if (auto b = loadingChild("refresBtn")) b->off("click", "refFun");
  setVisible(loadingChild("txtInfo1"), false);
  setVisible(loadingChild("refresBtn"), false);
  setVisible(loadingChild("lodtxt"), true);
  if (!LevelLoader::isBundled(loader_.level())) {
    progressAttached_ = true;
    loaderOnProgress(0, std::nullopt);
    progressAttached_ = true;
  }
  loader_.start();
}

void LevelMap::graphicsLoaded(const platform::PackagePtr& pkg) {
  // The level clip and the controller are both checked before the start event is sent, so a
  // package that fails either check is not reported as a started level.
  auto domain = root_.runtime().createDomain(pkg);
  ClipPtr top = domain ? domain->instantiateRoot() : nullptr;
  if (!top || !std::dynamic_pointer_cast<Clip>(top->findQuiet("gamecontainer.gameMc"))) {
    platform::log::warn("level map: package " + LevelLoader::packageName(selectedLevel_) +
                        " has no gamecontainer.gameMc");
    ErrorOnLoading();
    return;
  }
  if (!_gameMcc) {
    platform::log::warn("level map: no controller for level " + std::to_string(selectedLevel_));
    ErrorOnLoading();
    return;
  }
  if (svc_.events) svc_.events->logLevelStartEvent(std::to_string(selectedLevel_));
  if (waiting_) waiting_->getGameLoadTime(selectedLevel_);
  initLevel(top, domain);
}

// ---- Hosting ----

engine::HostedLevel* LevelMap::hostedLevel() const {
  if (!hostedLevel_) return nullptr;
  auto it = controllers_.find(hostedLevel_);
  return it == controllers_.end() ? nullptr : it->second.get();
}

ClipPtr LevelMap::hostedTimeline() const {
  if (!hostedLevel_) return nullptr;
  auto it = Temp_gamearr.find(hostedLevel_);
  return it == Temp_gamearr.end() ? nullptr : it->second;
}

// Puts the loaded level on screen. init runs before hostedLevel_ is set, so hostedLevel() and
// hostedTimeline() still give null to anything the controller calls during it.
void LevelMap::initLevel(const ClipPtr& top, const platform::DomainPtr& domain) {
  auto self = clip_.lock();
  auto timeline = std::dynamic_pointer_cast<Clip>(top->findQuiet("gamecontainer.gameMc"));
  if (!self || !timeline) return;
  const int n = selectedLevel_;
  // A controller from an earlier visit to this level is still in controllers_ and must be ended
  // before its entry is replaced.
  dropController(n);
  setVisible(mapChild("hid"), true);

  auto controller = _gameMcc();
  engine::HostedLevel* level = controller.get();
  if (!level) {
    platform::log::warn("level map: the controller table made nothing for level " + std::to_string(n));
    ErrorOnLoading();
    return;
  }
  controllers_[n] = std::move(controller);
  // A fresh flag for each hosting: an answer still due to an earlier level holds that level's flag
  // and cannot reach this one.
  hostingAlive_ = std::make_shared<bool>(true);
  level->init(timeline, root_, *this);

  Main_gamearr[n] = timeline;
  Temp_gamearr[n] = timeline;
  hostedLevel_ = n;
  root_.currentGameMc = timeline;
  root_.f.currentGameMc1 = n;
  timeline->setProp(engine::PROP_SND_AD, domain);
  root_.sndAD = domain;
  // A plain pointer without ownership; dropController clears it before the controller is
  // destroyed.
  timeline->setProp(engine::PROP_CLASS_INSTANCE, level);
  self->addChild(timeline);
  timeline->setProp(engine::PROP_PAUSEVAR, false);

  // Rewound for the next load.
  if (auto* bar = loadingClip("LoaderBar")) bar->goTo(1);
  if (auto* r = root_.rootClip()) setVisible(r->findQuiet("mcLoadMC"), false);
  loading_ = false;
  visiblefalse();
  timeline->goTo("add");
  timeline->stop();
  if (popupmc) {
    self->addChild(popupmc);
    popupmc->setPosition(POPUP_X, POPUP_Y);
  }
  setVisible(mapChild("loadimg"), false);
}

// Takes the hosted level off the map and brings the hub back. The controller stays in controllers_
// until the same level is loaded again or dropEverything runs, so this call does not destroy it.
void LevelMap::removeLevel() {
  root_.endLevelOverlays();
  // Both look-ups depend on hostedLevel_, so they come before it is set to 0.
  engine::HostedLevel* level = hostedLevel();
  ClipPtr timeline = hostedTimeline();
  *hostingAlive_ = false;
  hostedLevel_ = 0;
  if (level) {
    level->beforeRemoval();
    level->clearClock();
  }
  if (timeline) {
    timeline->goTo("start");
    timeline->stop();
  }
  root_.runtime().sound().stopAll();
  if (timeline) {
    // Pause, sound and input state is put back on the timeline, so nothing set during play stays
    // on it.
    timeline->setProp(engine::PROP_PAUSEVAR, false);
    timeline->setProp(engine::PROP_SOUNT, false);
    timeline->setInputEnabled(true);
    timeline->setChildrenInput(true);
  }
  for (auto& [n, tl] : Temp_gamearr) {
    if (tl) tl->removeFromParent();
  }
  Temp_gamearr.clear();
  str_.clear();
  if (popupmc) popupmc->removeFromParent();
  setVisible(mapChild("loadimg"), false);
  visibletrue();
}

void LevelMap::soundreset() {
  auto timeline = hostedTimeline();
  auto* level = hostedLevel();
  if (!timeline || !level) return;
  // A pause on the title screen must not outlive the popup: the clock would never count again.
  timeline->setProp(engine::PROP_PAUSEVAR, false);
  // Sound starts again only if the timeline carries this flag; an absent flag counts as false.
  if (timeline->propOr<bool>(engine::PROP_SOUNT, false)) level->Soundinit();
}

// Handles a level's wish to leave. The level saves first, so that the coin display and the hooks
// see its data. The timeline stays hosted unless it has PROP_REMOVEGAME set.
void LevelMap::rootcallfunction() {
  auto timeline = hostedTimeline();
  auto* level = hostedLevel();
  if (!timeline || !level) {
    platform::log::warn("level map: leave asked with no level hosted");
    return;
  }
  level->saveData();
  setVisible(mapChild("mcHider"), false);
  updateCoins();
  if (hooks.CheckGiftAvailability) hooks.CheckGiftAvailability();
  setVisible(mapChild("hid"), false);
  // The label has to be read before removeLevel, which sends the timeline to "start".
  if (timeline->currentLabel() == "cong") {
    if (progress_.isWaitingTimeArr.contains(23) && hooks.QuorrelFin) hooks.QuorrelFin();
    levelComplete();
  }
  if (timeline->propOr<bool>(engine::PROP_REMOVEGAME, false)) {
    timeline->setProp(engine::PROP_REMOVEGAME, false);
    removeLevel();
  }
}

void LevelMap::levelComplete() {
  setStatus(STATUS_LEVEL_COMPLETE);
  setVisible(mapChild("mcHider"), false);
  if (svc_.events) svc_.events->logLevelEndEvent(std::to_string(selectedLevel_));
}

// The two time arguments are not used: the result is thiscoinlevel_ in both cases, and
// alreadyPlayed merely records it in nAlreadyPlayedCoins_ as well.
int LevelMap::getCoinsFromTime(int /*seconds*/, int /*minWait*/, bool alreadyPlayed) {
  if (waiting_) waiting_->getGameEndTime(selectedLevel_);
  // Added before updateCoins, which counts the entered levels and saves the count.
  progress_.isAllreadyEnter_level.add(selectedLevel_);
  root_.savedState().set("isAllreadyEnter_level", progress_.isAllreadyEnter_level.array());
  storeData();
  updateCoins();
  root_.updateCoins();
  if (hooks.RateStrategy) hooks.RateStrategy(selectedLevel_);
  root_.f.CurrentLvl = selectedLevel_;
  if (hooks.GivelevelBonus) hooks.GivelevelBonus();
  if (alreadyPlayed) {
    nAlreadyPlayedCoins_ = thiscoinlevel_;
    return nAlreadyPlayedCoins_;
  }
  return thiscoinlevel_;
}

// Asks for payment and passes the answer, paid or not, to the callback. If the level has been left
// meanwhile the answer is dropped, since the level's flag is then false or gone. Without a payment
// hook the callback is never called.
void LevelMap::challPuzzle(std::function<void(bool)> callback) {
  if (!hooks.deductChallengePuzzleCoins) {
    platform::log::info("level map: no payment panel for a challenge entry");
    return;
  }
  std::weak_ptr<bool> alive = hostingAlive_;
  hooks.deductChallengePuzzleCoins([alive, cb = std::move(callback)](bool paid) {
    auto a = alive.lock();
    if (a && *a && cb) cb(paid);
  });
}

// ---- Pause and resume (the root's) ----

void LevelMap::pause() {
  // Below root frame 8, or with no level on screen, there is nothing to pause; past this test the
  // code relies on currentGameMc being set.
  if (root_.currentFrame() < 8 || !root_.levelOnScreen()) return;
  root_.runtime().sound().stopAll();
  auto popup = root_.popupmc;
  root_.showOverlay(popup);
  if (popup && root_.f.selectedGameId == 1) {
    popup->goTo(1);
    if (auto* caption = asClip(popup->findQuiet("resume_btn"))) caption->goTo(root_.f.languge);
    if (auto cont = popup->findQuiet("continu")) {
      cont->on(
          "press", "continueFun",
          [this](platform::Event&) {
            if (root_.hooks.continueFun) root_.hooks.continueFun();
          },
          &root_);
    }
  }
  auto timeline = root_.currentGameMc;
  // The pointer is null once the controller has been dropped; the timeline is then paused without
  // saving.
  if (auto* level = timeline->propOr<engine::HostedLevel*>(engine::PROP_CLASS_INSTANCE, nullptr))
    level->saveData();
  timeline->setProp(engine::PROP_PAUSEVAR, true);
}

// Hides the popup even when no level is on screen; the pause flag is cleared in soundreset, which
// needs a hosted level.
void LevelMap::resume() {
  if (root_.currentFrame() < 8) return;
  if (root_.popupmc) root_.popupmc->setVisible(false);
  if (root_.levelOnScreen()) soundreset();
}

// ---- Look-ups ----

DisplayPtr LevelMap::mapChild(const std::string& path) const {
  auto c = clip_.lock();
  return c ? c->findQuiet(path) : nullptr;
}

Clip* LevelMap::mapClip(const std::string& path) const {
  return asClip(mapChild(path));
}

// The loading screen hangs under the root's mcLoadMC, not under the map clip, so mapChild cannot
// reach its parts.
DisplayPtr LevelMap::loadingChild(const std::string& name) const {
  auto* r = root_.rootClip();
  return r ? r->findQuiet("mcLoadMC." + name) : nullptr;
}

Clip* LevelMap::loadingClip(const std::string& name) const {
  return asClip(loadingChild(name));
}

// Attaches a handler that needs no event object and skips a null target. The key is the name by
// which off() removes it later, as refFun does; this is passed as the listener's owner.
void LevelMap::wire(const DisplayPtr& obj, const std::string& type, const std::string& key,
                    std::function<void()> fn) {
  if (!obj) return;
  obj->on(
      type, key, [fn = std::move(fn)](platform::Event&) { fn(); }, this);
}

}  // namespace shell
