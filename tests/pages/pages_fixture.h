#pragma once
// Boots the real shell (ShellApp on packages/app) under a virtual clock with recording services.
// HTTP is a scripted FakeHttp, or the real client talking to an in-process velloran-storage whose
// addresses reach the game through a settings file, as they would in the field.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "shell/pages/shell_pages.h"
#include "storage_server.h"
#include "support/server_support.h"
#include "support/shell_support.h"

namespace pagestest {

using Fakes = testsupport::ShellFakes;
using testsupport::readRecord;
using testsupport::readText;
using testsupport::writeText;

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
  bool noOpener = false;  // a desktop whose link opener cannot be started
  std::string settingsFile;
};

class PagesContent : public testsupport::FakedShellContent {
 public:
  PagesContent(Fakes& fakes, const StartOptions& o) : FakedShellContent(fakes), opt_(o) {}

 protected:
  void configure(shell::ShellAppOptions& o, app::AppContext& ctx) override {
    useOwnEnvironment(o, opt_.version, opt_.seed);
    o.settingsFile = opt_.settingsFile;
    o.addPoller = ctx.addPoller;
    if (opt_.realHttp) o.http = nullptr;
  }

 private:
  StartOptions opt_;
};

// One start of the game.
struct Start {
  explicit Start(StartOptions o = {}) {
    app::SessionOptions so = testsupport::shellSession(o.dataDir, o.seed);
    so.content = [this, o] { return std::make_unique<PagesContent>(fakes, o); };
    if (o.noOpener) so.links = std::make_unique<platform::LinkOpener>([](const auto&) { return false; });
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

struct TempDir : testsupport::TempDir {
  TempDir() : testsupport::TempDir("pages") {}
};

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
  void setOffersVersion(const std::string& v) { offersVersion_ = v; }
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
    int port = testsupport::startStorageServer(server, faults_, content.path, offersVersion_);
    ASSERT_NE(port, 0) << server.error();
    std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";
    writeText(settings.path + "/settings.ini",
              "[server]\noffers_url = " + base + "offers.xml\n[promotion]\nfolder = " + base + "promo/\n");
  }
  std::string settingsFile() const { return settings.path + "/settings.ini"; }
  int count(const std::string& path) const { return int(testsupport::requestLines(server, path).size()); }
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
  std::string offersVersion_;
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
