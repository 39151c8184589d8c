#pragma once
// Boots the real shell on the real application package under a virtual clock, with a temporary
// storage folder and recording fakes for HTTP and the outside services.
#include <memory>
#include <string>

#include "support/shell_support.h"

namespace shelltest {

using Fakes = testsupport::ShellFakes;
using testsupport::readBytes;
using testsupport::readRecord;
using testsupport::writeBytes;
using testsupport::writeRecord;

class ShellContent : public testsupport::FakedShellContent {
 public:
  using FakedShellContent::FakedShellContent;

 protected:
  void configure(shell::ShellAppOptions& o, app::AppContext& ctx) override {
    o.settingsFile = ctx.settingsFile;
  }
};

// One start of the game on a storage folder that may hold files of earlier starts.
struct Start {
  // `packagesDir` in place of the checkout's (a copy another user may read).
  explicit Start(const std::string& dataDir = {}, const std::string& packagesDir = {}) {
    app::SessionOptions o = testsupport::shellSession(dataDir, 7);
    if (!packagesDir.empty()) o.packagesDir = packagesDir;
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

struct TempDir : testsupport::TempDir {
  TempDir() : testsupport::TempDir("shell") {}
};

}  // namespace shelltest
