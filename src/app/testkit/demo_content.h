#pragma once
// Shows one package's top clip on the stage (the demo package until the shell takes over).
#include <string>

#include "app/testkit/app_content.h"

namespace app {

class PackageContent : public AppContent {
 public:
  // `file` relative to the packages folder, or absolute.
  explicit PackageContent(std::string file) : file_(std::move(file)) {}
  bool boot(AppContext& ctx) override;
  platform::DisplayObject* root() override { return root_.get(); }

 protected:
  platform::ClipPtr root_;

 private:
  std::string file_;
  platform::DomainPtr domain_;
};

inline constexpr const char* DEMO_PACKAGE = "demo/demo.pkg";

// The demo package with a little behaviour, so the program and its walkthrough have something to
// play before the shell exists: Play opens the room, the gem dragged onto the chest opens it and
// scores, and a moment later the room gives way to the closing frame; Back returns to the menu.
class DemoContent : public PackageContent {
 public:
  static constexpr int64_t DONE_DELAY_MS = 1500;
  DemoContent() : PackageContent(DEMO_PACKAGE) {}
  bool boot(AppContext& ctx) override;

 private:
  void wireRoom(platform::Runtime& rt, platform::Clip& root);
};

// The packages folder of the source tree this program was built from, or `packages` next to the
// working directory when that tree is gone.
std::string defaultPackagesDir();

}  // namespace app
