#pragma once
// Boots the real shell on the real application package under a virtual clock, with a temporary
// storage folder and recording fakes for HTTP and the outside services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/testkit/test_app.h"
#include "platform/net/fake_http.h"
#include "platform/services/recording_services.h"
#include "platform/storage/amf3.h"
#include "shell/shell_app.h"

namespace shelltest {

struct Fakes {
  platform::FakeHttp http;
  platform::RecordingAdverts adverts;
  platform::RecordingAnalytics analytics;
  platform::RecordingPush push;
  platform::RecordingReachability reachability;
};

class ShellContent : public app::AppContent {
 public:
  explicit ShellContent(Fakes& fakes) : fakes_(fakes) {}
  bool boot(app::AppContext& ctx) override {
    shell::ShellAppOptions o;
    o.runtime = &ctx.runtime;
    o.env = &ctx.environment;
    o.links = &ctx.links;
    o.dataDir = ctx.dataDir;
    o.settingsFile = ctx.settingsFile;
    o.packagesDir = ctx.packagesDir;
    o.http = &fakes_.http;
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
  shell::ShellRoot* shell() const { return app_ ? app_->root() : nullptr; }

 private:
  Fakes& fakes_;
  std::unique_ptr<shell::ShellApp> app_;
};

// One start of the game on a storage folder that may hold files of earlier starts.
struct Start {
  explicit Start(const std::string& dataDir = {}) {
    app::SessionOptions o;
    o.dataDir = dataDir;
    o.seed = 7;
    o.packagesDir = std::string(VELLORAN_SOURCE_DIR) + "/packages";
    o.content = [this] { return std::make_unique<ShellContent>(fakes); };
    app = std::make_unique<app::TestApp>(std::move(o));
  }
  shell::ShellRoot& root() {
    auto* c = dynamic_cast<ShellContent*>(app->session().content());
    return *c->shell();
  }
  std::string file() const { return app->dataDir() + "/" + shell::SAVED_STATE_FILE; }
  // Runs the chain until the root stands on "Title".
  void toTitle() { app->advanceMs(16000); }

  Fakes fakes;
  std::unique_ptr<app::TestApp> app;
};

inline std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline platform::amf::ObjectPtr readRecord(const std::string& path) {
  auto bytes = readBytes(path);
  auto r = platform::amf::decode(bytes);
  return r.ok() ? r.value.object() : nullptr;
}

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void writeRecord(const std::string& path, const platform::amf::ObjectPtr& rec) {
  auto e = platform::amf::encode(platform::amf::Value(rec));
  ASSERT_TRUE(e.ok()) << e.error;
  writeBytes(path, e.bytes);
}

// A fresh temporary folder, removed at the end of the test.
struct TempDir {
  TempDir() {
    path = (std::filesystem::temp_directory_path() /
            ("velloran-shell-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             std::to_string(reinterpret_cast<uintptr_t>(this))))
               .string();
    std::filesystem::create_directories(path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

}  // namespace shelltest
