#pragma once
// Boots the real shell root with the level map on the application package (app.pkg merged with
// map.pkg) under a virtual clock, with a temporary storage folder and recording services. HTTP is
// either a scripted FakeHttp or a real client talking to an in-process storage server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/testkit/test_app.h"
#include "engine/host.h"
#include "platform/net/fake_http.h"
#include "platform/net/http_client.h"
#include "platform/package/package_reader.h"
#include "platform/services/recording_services.h"
#include "platform/storage/amf3.h"
#include "platform/storage/record_read.h"
#include "platform/storage/storage.h"
#include "shell/map/level_loader.h"
#include "shell/map/level_map.h"
#include "shell/shell_root.h"
#include "storage_server.h"
#include "support/server_support.h"
#include "support/shell_support.h"

namespace maptest {

using testsupport::readText;
using testsupport::sourcePath;

inline std::string levelPackagePath(int level) {
  return sourcePath("packages/" + shell::LevelLoader::folderName(level) + "/" +
                    shell::LevelLoader::packageName(level));
}

// The application domain: every packages/app/*.pkg merged, as the program loads it. While the
// shell's own part still carries a stand-in map clip, the stand-in gives way to map.pkg.
inline platform::PackagePtr appPackage() {
  platform::PackageLimits partial;
  partial.partial = true;
  std::vector<std::string> files;
  for (auto& e : std::filesystem::directory_iterator(sourcePath("packages/app")))
    if (e.path().extension() == ".pkg") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  std::vector<platform::PackagePtr> parts;
  for (auto& f : files) {
    auto r = platform::loadPackageFile(f, partial);
    if (!r.ok()) {
      ADD_FAILURE() << f << ": " << r.error.describe();
      return nullptr;
    }
    if (f.ends_with("/map.pkg")) {
      parts.push_back(r.package);
      continue;
    }
    auto copy = std::make_shared<platform::PackageDef>(*r.package);
    copy->symbols.erase(shell::MAP_CLASS);
    parts.push_back(copy);
  }
  auto merged = platform::mergePackages(parts, files);
  if (!merged.ok()) ADD_FAILURE() << merged.error.describe();
  return merged.package;
}

inline platform::FakeResponse answer(int status, std::string body, std::vector<int64_t> progress = {},
                                     bool unknownTotal = false) {
  platform::FakeResponse r;
  r.status = status;
  r.body = std::move(body);
  r.progress = std::move(progress);
  r.unknownTotal = unknownTotal;
  return r;
}

inline platform::FakeResponse failure(platform::HttpError::Kind kind, std::string reason) {
  platform::FakeResponse r;
  r.error = platform::HttpError{kind, 0, std::move(reason)};
  return r;
}

struct Services {
  platform::RecordingAdverts adverts;
  platform::RecordingAnalytics analytics;
  platform::RecordingPush push;
  platform::RecordingReachability reachability;
};

struct MapOptions {
  bool realServer = false;
  int64_t inactivityTimeoutMs = 15000;
  std::optional<shell::ControllerTable> controllers;
  std::map<std::string, storage_server::Fault> faults;
  std::string dataDir;  // empty = a fresh folder; a folder an earlier start wrote makes this a later start
};

class MapContent : public app::AppContent {
 public:
  MapContent(Services& s, platform::Http*& http, std::string& timeUrl, std::string& levelsUrl,
             const MapOptions& o, std::unique_ptr<shell::LevelMap>& map,
             std::unique_ptr<shell::ShellRoot>& root)
      : s_(s), http_(http), timeUrl_(timeUrl), levelsUrl_(levelsUrl), opt_(o), map_(map), root_(root) {}
  ~MapContent() override {
    map_.reset();
    root_.reset();
  }
  bool boot(app::AppContext& ctx) override {
    storage_ = std::make_unique<platform::Storage>(ctx.dataDir);
    auto pkg = appPackage();
    if (!pkg) return false;
    if (!http_) {
      platform::HttpOptions ho;
      ho.inactivityTimeoutMs = opt_.inactivityTimeoutMs;
      auto& rt = ctx.runtime;
      client_ =
          std::make_unique<platform::HttpClient>(ho, [&rt](std::function<void()> fn) { rt.dispatch(fn); });
      auto* raw = client_.get();
      ctx.addPoller([raw] {
        raw->poll(0);
        return raw->pendingCount() > 0;
      });
      http_ = raw;
    }
    shell::ShellServices svc;
    svc.runtime = &ctx.runtime;
    svc.storage = storage_.get();
    svc.env = &ctx.environment;
    svc.http = http_;
    svc.links = &ctx.links;
    svc.adverts = &s_.adverts;
    svc.analytics = &s_.analytics;
    svc.push = &s_.push;
    svc.reachability = &s_.reachability;
    svc.config.levelPackagesUrl = levelsUrl_;
    // The shell's own documents go to the same server, so no request leaves the machine.
    const std::string base = levelsUrl_.substr(0, levelsUrl_.rfind("/levels/"));
    svc.config.offersUrl = base + "/offers.xml";
    svc.config.newReleaseUrl = base + "/promo/newrelease.xml";
    svc.config.promotionPackageUrl = base + "/promo/NewlyReleased-Land.pkg";
    svc.config.reachabilityUrl = base + "/time";
    root_ = std::make_unique<shell::ShellRoot>(svc, ctx.runtime.createDomain(pkg));
    events_ = std::make_unique<shell::AnalyticsLevelEvents>(&s_.analytics);
    shell::LevelMapServices m;
    m.http = http_;
    m.env = &ctx.environment;
    m.events = events_.get();
    m.packagesDir = ctx.packagesDir;
    m.timeUrl = timeUrl_;
    m.controllers = opt_.controllers;
    map_ = std::make_unique<shell::LevelMap>(*root_, m);
    return root_->start();
  }
  platform::DisplayObject* root() override { return root_ ? root_->rootClip() : nullptr; }

 private:
  Services& s_;
  platform::Http*& http_;
  std::string& timeUrl_;
  std::string& levelsUrl_;
  MapOptions opt_;
  std::unique_ptr<shell::LevelMap>& map_;
  std::unique_ptr<shell::ShellRoot>& root_;
  std::unique_ptr<platform::Storage> storage_;
  std::unique_ptr<platform::HttpClient> client_;
  std::unique_ptr<shell::AnalyticsLevelEvents> events_;
};

// One start of the game with the level map.
struct MapStart {
  explicit MapStart(MapOptions o = {}) {
    if (o.realServer) {
      int port = testsupport::startStorageServer(server, o.faults);
      EXPECT_NE(port, 0) << server.error();
      std::string base = "http://127.0.0.1:" + std::to_string(port);
      levelsUrl = base + "/levels/";
      timeUrl = base + "/time";
    } else {
      http = &fake;
      levelsUrl = "http://127.0.0.1:8765/levels/";
      timeUrl = "http://127.0.0.1:8765/time";
    }
    app::SessionOptions so;
    so.seed = 7;
    so.deviceStartMs = 1700000000000;
    so.dataDir = o.dataDir;
    so.packagesDir = sourcePath("packages");
    so.content = [this, o] {
      return std::make_unique<MapContent>(services, http, timeUrl, levelsUrl, o, map, root);
    };
    app = std::make_unique<app::TestApp>(std::move(so));
  }
  ~MapStart() {
    app.reset();
    server.stop();
  }

  // Start-up chain, title, language page (first run) and into the hub.
  ::testing::AssertionResult toHub() {
    app->advanceMs(16000);
    return testsupport::titleToHub(*app, *root);
  }
  // Turns the icon pages until level n's icon shows and previews it.
  ::testing::AssertionResult preview(int n) {
    const std::string icon = "game1.icon_clip1.a" + std::to_string(n);
    for (int i = 0; i < 8 && !app->find(icon) && app->find("game1.L1")->visible(); ++i) {
      if (auto r = app->tap("game1.L1"); !r) return r;
    }
    for (int i = 0; i < 8 && !app->find(icon); ++i) {
      if (auto r = app->tap("game1.L2"); !r) return r;
    }
    return app->tap(icon);
  }
  // Previews level n and presses the preview.
  ::testing::AssertionResult choose(int n) {
    if (auto r = preview(n); !r) return r;
    return app->tap("game1.icon_clip2");
  }
  // From the level's title screen through the instructions into the first scene.
  ::testing::AssertionResult playToFirstScene() {
    if (auto r = app->tap("game1.gameMc.btnPlay"); !r) return r;
    if (auto r = app->tap("game1.gameMc.backbtn"); !r) return r;
    return app->expectLabel("game1.gameMc", "main1");
  }

  platform::ClipPtr timeline() const { return map ? map->hostedTimeline() : nullptr; }
  // The notes the map's status line shows, each by its key (STATUS_LOAD_GAME...); a shown clip of
  // the line that is no note is listed by its caption.
  std::vector<std::string> status() const {
    std::vector<std::string> out;
    auto line = app->find("game1.txtInfo");
    if (const auto* c = line ? line->asContainer() : nullptr)
      for (const auto& note : c->children()) {
        const auto* clip = note->visible() ? note->asClip() : nullptr;
        if (!clip) continue;
        std::string key = clip->captionText();
        for (const auto& n : shell::STATUS_NOTES)
          if (note->name() == n.clip) key = n.english;
        out.push_back(key);
      }
    return out;
  }
  bool pausevar() const { return timeline() && timeline()->propOr<bool>(engine::PROP_PAUSEVAR, false); }
  int events(const std::string& name) const { return services.analytics.count(name); }
  std::string file(const std::string& name) const { return app->dataDir() + "/" + name; }
  platform::amf::ObjectPtr record(const std::string& name) const {
    return testsupport::readRecord(file(name));
  }
  std::vector<std::string> serverPaths(const std::string& prefix) const {
    return testsupport::requestLines(server, prefix);
  }

  Services services;
  platform::FakeHttp fake;
  platform::Http* http = nullptr;
  storage_server::Server server;
  std::string timeUrl, levelsUrl;
  std::unique_ptr<shell::LevelMap> map;
  std::unique_ptr<shell::ShellRoot> root;
  std::unique_ptr<app::TestApp> app;
};

}  // namespace maptest
