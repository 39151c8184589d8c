#include "app/testkit/shell_content.h"

#include "app/testkit/app_factory.h"
#include "app/testkit/demo_content.h"

namespace app {

bool ShellContent::boot(AppContext& ctx) {
  shell::ShellAppOptions o;
  o.runtime = &ctx.runtime;
  o.env = &ctx.environment;
  o.links = &ctx.links;
  o.dataDir = ctx.dataDir;
  o.settingsFile = ctx.settingsFile;
  o.packagesDir = ctx.packagesDir;
  o.addPoller = ctx.addPoller;
  app_ = std::make_unique<shell::ShellApp>(o);
  return app_->boot();
}

platform::DisplayObject* ShellContent::root() {
  return app_ && app_->root() ? app_->root()->rootClip() : nullptr;
}

std::unique_ptr<AppContent> makeAppContent() {
  return std::make_unique<ShellContent>();
}
std::unique_ptr<AppContent> makeDemoContent() {
  return std::make_unique<DemoContent>();
}

}  // namespace app
