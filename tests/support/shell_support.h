#pragma once
// Boots the real shell on the shipped packages under a virtual clock, with recording fakes for HTTP
// and the outside services; and the file helpers the shell tests read and plant saves with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/testkit/shell_content.h"
#include "app/testkit/test_app.h"
#include "platform/net/fake_http.h"
#include "platform/services/recording_services.h"
#include "platform/storage/amf3.h"
#include "shell/map/level_map.h"
#include "shell/shell_app.h"

namespace testsupport {

inline std::string sourcePath(const std::string& rel) {
  return std::string(VELLORAN_SOURCE_DIR) + "/" + rel;
}

struct ShellFakes {
  platform::FakeHttp http;
  platform::RecordingAdverts adverts;
  platform::RecordingAnalytics analytics;
  platform::RecordingPush push;
  platform::RecordingReachability reachability;
};

// The shell as a session's content with every outside service faked; a subclass adjusts the options
// before the boot.
class FakedShellContent : public app::AppContent {
 public:
  explicit FakedShellContent(ShellFakes& fakes) : fakes_(fakes) {}
  bool boot(app::AppContext& ctx) override {
    shell::ShellAppOptions o;
    o.runtime = &ctx.runtime;
    o.env = &ctx.environment;
    o.links = &ctx.links;
    o.dataDir = ctx.dataDir;
    o.packagesDir = ctx.packagesDir;
    o.http = &fakes_.http;
    o.adverts = &fakes_.adverts;
    o.analytics = &fakes_.analytics;
    o.push = &fakes_.push;
    o.reachability = &fakes_.reachability;
    configure(o, ctx);
    app_ = std::make_unique<shell::ShellApp>(o);
    return app_->boot();
  }
  std::string bootFailure() const override { return app_ ? app_->bootFailure() : std::string(); }
  platform::DisplayObject* root() override {
    return app_ && app_->root() ? app_->root()->rootClip() : nullptr;
  }
  shell::ShellApp* shellApp() const { return app_.get(); }
  shell::ShellRoot* shell() const { return app_ ? app_->root() : nullptr; }

 protected:
  virtual void configure(shell::ShellAppOptions&, app::AppContext&) {}
  // An environment of the content's own (another version or seed than the session's); it outlives
  // the shell.
  void useOwnEnvironment(shell::ShellAppOptions& o, const std::string& version, uint64_t seed) {
    env_ = std::make_unique<platform::AppEnvironment>("velloran", version, seed);
    o.env = env_.get();
  }

  ShellFakes& fakes_;

 private:
  std::unique_ptr<platform::AppEnvironment> env_;
  std::unique_ptr<shell::ShellApp> app_;
};

// A session on the shipped packages; `dataDir` empty gives a fresh folder.
inline app::SessionOptions shellSession(const std::string& dataDir, uint64_t seed) {
  app::SessionOptions o;
  o.dataDir = dataDir;
  o.seed = seed;
  o.packagesDir = sourcePath("packages");
  return o;
}

// The game as the program runs it, writing walkthrough output to the build folder.
inline app::SessionOptions shippedGameSession() {
  app::SessionOptions o;
  o.outputDir = std::string(VELLORAN_BINARY_DIR) + "/walkthrough-output";
  o.seed = 1;
  return o;
}

// The shell of a session whose content is the program's own.
inline shell::ShellApp* shippedShellApp(app::Session& session) {
  auto* content = dynamic_cast<app::ShellContent*>(session.content());
  return content ? content->shellApp() : nullptr;
}

inline shell::LevelMap* shippedLevelMap(app::Session& session) {
  auto* shellApp = shippedShellApp(session);
  return shellApp ? shellApp->levelMap() : nullptr;
}

// From the title onto the level hub, through the language page on a first run.
inline ::testing::AssertionResult titleToHub(app::TestApp& app, shell::ShellRoot& root) {
  if (auto r = app.tap("Titlecontinue"); !r) return r;
  if (root.currentFrame() == 11) {
    if (auto r = app.tap("Titlecontinue"); !r) return r;
  }
  if (root.currentFrame() != 10) {
    return ::testing::AssertionFailure() << "not on the hub (frame " << root.currentFrame() << ")";
  }
  return ::testing::AssertionSuccess();
}

// The save-trouble notice the root shows on the stage, "" while none is shown.
inline std::string saveTroubleShown(app::TestApp& app) {
  auto shown = app.session().runtime().stage().findQuiet(shell::ShellRoot::SAVE_TROUBLE_CAPTION);
  auto* clip = shown ? shown->asClip() : nullptr;
  return clip && clip->onStage() ? clip->captionText() : std::string();
}

inline std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The record a save file holds, or null when it does not decode.
inline platform::amf::ObjectPtr readRecord(const std::string& path) {
  auto r = platform::amf::decode(readBytes(path));
  return r.ok() ? r.value.object() : nullptr;
}

inline void writeRecord(const std::string& path, const platform::amf::ObjectPtr& rec) {
  auto e = platform::amf::encode(platform::amf::Value(rec));
  ASSERT_TRUE(e.ok()) << e.error;
  writeBytes(path, e.bytes);
}

// A fresh temporary folder, removed at the end of the test.
struct TempDir {
  explicit TempDir(const std::string& tag = "test") {
    static int counter = 0;
    path = (std::filesystem::temp_directory_path() /
            ("velloran-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
               .string();
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string path;
};

}  // namespace testsupport
