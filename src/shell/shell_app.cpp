#include "shell/shell_app.h"

#include "economy/attach.h"
#include "fields/languages.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "platform/net/offline_http.h"
#include "platform/package/package_reader.h"
#include "platform/services/desktop_push.h"
#include "platform/services/json_lines_analytics.h"
#include "platform/services/probing_reachability.h"
#include "platform/storage/amf3.h"
#include "shell/map/level_events.h"
#include "shell/map/level_map.h"
#include "shell/pages/shell_pages.h"
#include "shell/saved_state.h"

namespace shell {

namespace s = platform::setting;

ShellConfig configFromSettings(const platform::Settings& st) {
  ShellConfig c;
  c.levelPackagesUrl = st.get(s::LEVELS_BASE);
  c.offersUrl = st.get(s::OFFERS_URL);
  c.newReleaseUrl = st.promotionDocumentUrl();
  c.promotionPackageUrl = st.promotionPackageUrl();
  c.storePageUrl = st.get(s::STORE_PAGE);
  c.reachabilityUrl = st.get(s::REACHABILITY_URL);
  c.rewardedVideoUnitId = st.get(s::REWARDED_UNIT);
  return c;
}

ShellApp::ShellApp(ShellAppOptions options) : opt_(std::move(options)) {}

ShellApp::~ShellApp() {
  *alive_ = false;
  // The map holds the hosted level and the root's hooks, so it goes first.
  levelMap_.reset();
  // The map was given a raw pointer to these events, so they must outlive it.
  levelEvents_.reset();
  pages_.reset();
  // The coin panels unhook themselves from the root's clips, so they go before it.
  economy_.reset();
  // The root's destructor takes its listener off the storage and cancels its HTTP requests, so it
  // has to run while storage_ and ownHttp_ still exist.
  root_.reset();
  // Drops the push service's posts and the reachability timer, both registered under this owner.
  // After this body alive_ is the first member destroyed, being declared last, so a stop function
  // called later by the reachability service finds it expired and leaves the runtime alone.
  if (opt_.runtime) opt_.runtime->cancelAllOwnedBy(this);
}

std::string ShellApp::folderInUseMessage() const {
  // The other game holds the folder: its record is only read here (nothing set aside, nothing
  // written), for the player's language.
  std::string language(DEFAULT_LANGUAGE);
  platform::OpenedFile::Status status;
  if (auto bytes = storage_->readPlain(SAVED_STATE_FILE, platform::Storage::MAX_FILE_BYTES, status)) {
    // A record that does not decode, or that names no known language, leaves the default language
    // in place.
    platform::amf::DecodeResult d = platform::amf::decode(*bytes);
    if (d.ok() && d.value.isObject())
      if (const std::string* l = d.value.object()->get("languge").stringValue(); l && isLanguageKey(*l))
        language = *l;
  }
  // The package is loaded here for its captions alone; boot() has not reached its own loading step
  // when it asks for this message.
  auto parsed = platform::loadPackageFolder((std::filesystem::path(opt_.packagesDir) / APP_PACKAGE).string());
  // A package that cannot be read leaves the English words (the game could not start on it anyway).
  auto words = [&](const char* key, const char* english) -> std::string {
    const platform::CaptionDef* caption = parsed.ok() ? parsed.package->caption({}, {}, key) : nullptr;
    if (!caption) {
      platform::log::warn(std::string("shell: no caption ") + key + "; the notice is in English");
      return english;
    }
    auto it = caption->texts.find(language);
    // A caption with no text, or an empty one, for this language gives the English words, so the
    // line is not left blank.
    return it != caption->texts.end() && !it->second.empty() ? it->second : std::string(english);
  };
  // The folder and the option stand on lines of their own, apart from right-to-left words.
  return words(FOLDER_IN_USE_CAPTION, "The storage folder is in use by another Velloran:") + "\n" +
         opt_.dataDir + "\n" +
         words(FOLDER_IN_USE_HINT_CAPTION,
               "Close that game first, or start this one on another folder with:") +
         "\n--data DIR";
}

// A failure leaves what was built so far to the destructor. bootFailure_ is filled only when the
// folder is in use.
bool ShellApp::boot() {
  if (!opt_.runtime || !opt_.env) return false;
  // Settings come first because the HTTP limits and the service addresses below are read from
  // them.
  if (!opt_.settingsFile.empty()) settings_.loadFile(opt_.settingsFile);
  std::error_code ec;
  // This overload reports through ec instead of throwing, so a folder that cannot be created still
  // goes on to the lock test.
  std::filesystem::create_directories(opt_.dataDir, ec);
  storage_ = std::make_unique<platform::Storage>(opt_.dataDir);
  // Two games on one folder would write over each other's progress. A folder that cannot hold a
  // lock at all (read-only, full) is played without saving; the player is told on the title.
  if (storage_->lockFolder() == platform::Storage::FolderLock::InUse) {
    platform::log::warn("shell: the storage folder " + opt_.dataDir +
                        " is in use by another Velloran. Not starting.");
    bootFailure_ = folderInUseMessage();
    return false;
  }

  auto& rt = *opt_.runtime;
  std::weak_ptr<bool> alive = alive_;
  // A service made here is owned by its own member and its raw pointer is put into opt_, so the
  // code below reads opt_ without caring who supplied the service.
  if (!opt_.http) {
    auto dispatch = [&rt](std::function<void()> fn) { rt.dispatch(fn); };
    std::unique_ptr<platform::Http> client;
    if (opt_.offline) {
      client = std::make_unique<platform::OfflineHttp>(dispatch);
    } else {
      platform::HttpOptions ho;
      ho.inactivityTimeoutMs = settings_.getInt(s::NET_INACTIVITY_TIMEOUT_MS);
      ho.maxBytes = settings_.getInt(s::NET_MAX_BYTES);
      ho.transferDeadlineMs = settings_.getInt(s::NET_TRANSFER_DEADLINE_MS);
      client = std::make_unique<platform::HttpClient>(ho, dispatch);
    }
    auto* raw = client.get();
    ownHttp_ = std::move(client);
    opt_.http = raw;
    if (opt_.addPoller) {
      opt_.addPoller([alive, raw] {
        // raw dangles once the app is gone, so the flag is tested before the client is touched;
        // false then tells the caller that no work is in flight.
        if (alive.expired()) return false;
        raw->poll(0);
        return raw->pendingCount() > 0;
      });
    }
  }
  if (!opt_.analytics) {
    ownAnalytics_ = std::make_unique<platform::JsonLinesAnalytics>(storage_->folder() / "analytics.jsonl",
                                                                   [env = opt_.env] { return env->nowMs(); });
    opt_.analytics = ownAnalytics_.get();
  }
  if (!opt_.push) {
    platform::DesktopPushOptions po;
    // Posting through a timeout owned by this object lets the destructor drop calls that have not
    // run yet.
    po.post = [this, &rt](std::function<void()> fn) { rt.timeout(this, 0, std::move(fn)); };
    ownPush_ = std::make_unique<platform::DesktopPush>(settings_.get(s::PUSH_AUTHORISATION), po);
    opt_.push = ownPush_.get();
  }
  if (!opt_.reachability) {
    auto* http = opt_.http;
    // A probe is a plain GET: an answer with any body counts as reachable, an HttpError as not.
    auto probe = [http](const std::string& url, std::function<void(bool)> done) {
      http->get(
          url, nullptr, [done](std::string) { done(true); },
          [done](const platform::HttpError&) { done(false); });
    };
    auto timer = [this, &rt, alive](int64_t period, std::function<void()> tick) -> std::function<void()> {
      auto id = rt.interval(this, period, std::move(tick));
      return [&rt, alive, id] {
        if (!alive.expired()) rt.clear(id);
      };
    };
    ownReachability_ = std::make_unique<platform::ProbingReachability>(probe, timer);
    opt_.reachability = ownReachability_.get();
  }

  auto path = std::filesystem::path(opt_.packagesDir) / APP_PACKAGE;
  auto parsed = platform::loadPackageFolder(path.string());
  if (!parsed.ok()) {
    platform::log::warn("shell: cannot load the application package " + path.string() + ": " +
                        parsed.error.describe());
    return false;
  }
  auto domain = rt.createDomain(parsed.package);
  // Level packages place the application's style symbols (doors, chests, item icons) by name.
  rt.setLibrary(domain);
  // Comes before the services are gathered, because the root takes its adverts from
  // economy_->adverts() and not straight from opt_.
  economy_ = std::make_unique<economy::Attachment>(rt, domain, opt_.adverts, opt_.analytics);

  ShellServices svc;
  svc.runtime = &rt;
  svc.storage = storage_.get();
  svc.env = opt_.env;
  svc.http = opt_.http;
  svc.links = opt_.links;
  svc.adverts = economy_->adverts();
  svc.analytics = opt_.analytics;
  svc.push = opt_.push;
  svc.reachability = opt_.reachability;
  svc.config = configFromSettings(settings_);
  root_ = std::make_unique<ShellRoot>(std::move(svc), domain);
  economy_->connect(*root_, *opt_.env, opt_.links, settings_);
  pages_ = std::make_unique<ShellPages>(*root_, PagesServices{opt_.links, opt_.analytics, opt_.http},
                                        pagesConfigFromSettings(settings_));
  levelEvents_ = std::make_unique<AnalyticsLevelEvents>(opt_.analytics);
  levelMap_ = std::make_unique<LevelMap>(
      *root_, LevelMapServices{.http = opt_.http,
                               .env = opt_.env,
                               .events = levelEvents_.get(),
                               .packagesDir = opt_.packagesDir,
                               .timeUrl = settings_.get(platform::setting::TIME_URL),
                               .digestOf = {},
                               .controllers = {}});
  pages_->connectMap(levelMap_->hooks);
  // The map's coin requests go to the root's panels (economy/attach.h).
  {
    // These hooks hold a raw pointer to the root, which holds because the destructor resets the
    // map before the root.
    auto& mh = levelMap_->hooks;
    ShellRoot* r = root_.get();
    mh.InitDailyBonus = [r] { r->InitDailyBonus(); };
    mh.CheckGiftAvailability = [r] { r->CheckGiftAvailability(); };
    mh.GivelevelBonus = [r] { r->GivelevelBonus(); };
    mh.QuorrelFin = [r] { r->QuorrelFin(); };
    mh.deductChallengePuzzleCoins = [r](std::function<void(bool)> cb) {
      r->deductChallengePuzzleCoins(std::move(cb));
    };
  }
  // The hooks are set before this call, since start() puts the root clip on the stage and binds
  // the frames that use them.
  if (!root_->start()) return false;
  // Follows start() because the root clip does not exist before it.
  pages_->attachRoot();
  return true;
}

}  // namespace shell
