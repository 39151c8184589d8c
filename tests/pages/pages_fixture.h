#pragma once
// Boots the real shell (ShellApp on packages/app) under a virtual clock with recording services.
// HTTP is a scripted FakeHttp, or the real client talking to an in-process velloran-storage whose
// addresses reach the game through a settings file, as they would in the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/testkit/test_app.h"
#include "platform/core/log.h"
#include "platform/net/fake_http.h"
#include "platform/services/recording_services.h"
#include "platform/storage/amf3.h"
#include "shell/pages/shell_pages.h"
#include "shell/shell_app.h"
#include "storage_server.h"

namespace pagestest {

struct Fakes {
  platform::FakeHttp http;
  platform::RecordingAnalytics analytics;
  platform::RecordingPush push;
  platform::RecordingReachability reachability;
  platform::RecordingAdverts adverts;
};

struct StartOptions {
  static StartOptions in(const std::string& dir) {
    StartOptions o;
    o.dataDir = dir;
    return o;
  }
  std::string dataDir;            // empty = a fresh folder
  std::string version = "1.5.0";  // the running application's version
  uint64_t seed = 7;
  bool realHttp = false;  // the real client; set settingsFile to reach a server
  std::string settingsFile;
};

class PagesContent : public app::AppContent {
 public:
  PagesContent(Fakes& fakes, const StartOptions& o) : fakes_(fakes), opt_(o) {}
  bool boot(app::AppContext& ctx) override {
    env_ = std::make_unique<platform::AppEnvironment>("velloran", opt_.version, opt_.seed);
    shell::ShellAppOptions o;
    o.runtime = &ctx.runtime;
    o.env = env_.get();
    o.links = &ctx.links;
    o.dataDir = ctx.dataDir;
    o.settingsFile = opt_.settingsFile;
    o.packagesDir = ctx.packagesDir;
    o.addPoller = ctx.addPoller;
    if (!opt_.realHttp) o.http = &fakes_.http;
    o.adverts = &fakes_.adverts;
    o.analytics = &fakes_.analytics;
    o.push = &fakes_.push;
    o.reachability = &fakes_.reachability;
    app_ = std::make_unique<shell::ShellApp>(o);
    return app_->boot();
  }

  platform::DisplayObject* root() override {
    return app_ && app_->root() ? app_->root()->rootClip() : nullptr;
  }
  shell::ShellApp* shellApp() const { return app_.get(); }

 private:
  Fakes& fakes_;
  StartOptions opt_;
  std::unique_ptr<platform::AppEnvironment> env_;
  std::unique_ptr<shell::ShellApp> app_;
};

// One start of the game.
struct Start {
  explicit Start(StartOptions o = {}) {
    app::SessionOptions so;
    so.dataDir = o.dataDir;
    so.seed = o.seed;
    so.packagesDir = std::string(VELLORAN_SOURCE_DIR) + "/packages";
    so.content = [this, o] { return std::make_unique<PagesContent>(fakes, o); };
    app = std::make_unique<app::TestApp>(std::move(so));
    EXPECT_TRUE(app->bootResult());
  }
  shell::ShellApp& shellApp() { return *dynamic_cast<PagesContent*>(app->session().content())->shellApp(); }
  shell::ShellRoot& root() { return *shellApp().root(); }
  shell::ShellPages& pages() { return *shellApp().pages(); }
  const std::vector<std::string>& links() { return app->links().opened(); }
  std::string dataDir() const { return app->dataDir(); }
  std::string file(const std::string& name) const { return app->dataDir() + "/" + name; }
  // The chain runs from the logo to "Title" in about 14.7 s of virtual time.
  void toTitle() { app->advanceMs(16000); }
  void toHub() {
    toTitle();
    root().f.count_var = true;
    root().rootClip()->goTo("Levels");
    app->frames(1);
  }

  Fakes fakes;
  std::unique_ptr<app::TestApp> app;
};

inline platform::amf::ObjectPtr readRecord(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  auto r = platform::amf::decode(bytes);
  return r.ok() ? r.value.object() : nullptr;
}

struct TempDir {
  TempDir() {
    static int counter = 0;
    path = (std::filesystem::temp_directory_path() /
            ("velloran-pages-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
               .string();
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

inline void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// An in-process storage server on its own copy of the content folder, so a test can change the
// documents; and a settings file that points the game at it.
struct LocalServer {
  explicit LocalServer(std::map<std::string, storage_server::Fault> faults = {})
      : faults_(std::move(faults)) {
    std::filesystem::copy(
        storage_server::defaultContentDir(), content.path,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
  ~LocalServer() { server.stop(); }
  void setOffersVersion(const std::string& v) {
    writeText(content.path + "/offers.xml", "<?xml version=\"1.0\"?>\n<offers><vellv7 id=\"" + v +
                                                "\"/><vellv8 id=\"" + v + "\"/></offers>\n");
  }
  void setChangeCounter(const std::string& id) {
    std::string doc = readText(content.path + "/newrelease.xml");
    auto at = doc.find("<Changed id=\"");
    auto end = doc.find('"', at + 13);
    doc.replace(at + 13, end - (at + 13), id);
    writeText(content.path + "/newrelease.xml", doc);
  }
  // Starts (or restarts) the server on the current content and writes the settings file.
  void start() {
    server.stop();
    storage_server::Options o;
    o.root = VELLORAN_BINARY_DIR;
    o.content = content.path;
    o.echo = false;
    o.faults = faults_;
    int port = server.start(o);
    ASSERT_NE(port, 0) << server.error();
    std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";
    writeText(settings.path + "/settings.ini",
              "[server]\noffers_url = " + base + "offers.xml\n[promotion]\nfolder = " + base + "promo/\n");
  }
  std::string settingsFile() const { return settings.path + "/settings.ini"; }
  int count(const std::string& path) const {
    int n = 0;
    for (auto& l : server.logLines())
      if (l.find("GET " + path) != std::string::npos) ++n;
    return n;
  }
  StartOptions startOptions(const std::string& dataDir) const {
    StartOptions o;
    o.dataDir = dataDir;
    o.realHttp = true;
    o.settingsFile = settingsFile();
    return o;
  }

  TempDir content, settings;
  storage_server::Server server;
  std::map<std::string, storage_server::Fault> faults_;
};

// Collects log lines for the lifetime of the object.
struct LogCapture {
  LogCapture() {
    platform::log::setSink([this](std::string_view, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { platform::log::setSink(nullptr); }
  bool contains(const std::string& s) const {
    for (auto& l : lines)
      if (l.find(s) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

}  // namespace pagestest
