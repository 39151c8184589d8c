#pragma once
// The shell as the program's content: ShellApp with the services it creates itself (the real HTTP
// client, polled through the host, and the desktop stand-ins).
#include <memory>

#include "app/testkit/app_content.h"
#include "shell/shell_app.h"

namespace app {

class ShellContent : public AppContent {
 public:
  bool boot(AppContext& ctx) override;
  std::string bootFailure() const override;
  platform::DisplayObject* root() override;
  shell::ShellApp* shellApp() const { return app_.get(); }
  // Answered by the hosted level, when one is on screen.
  std::optional<bool> inputUnlocked() const override;
  std::optional<std::string> itemSlotPath(const std::string& picture, std::string& why) const override;
  std::optional<bool> holdsItem(const std::string& picture, std::string& why) const override;
  std::optional<int> stripItemCount(std::string& why) const override;

 private:
  // The level on screen, or null with `why` filled.
  engine::HostedLevel* level(std::string& why) const;
  std::unique_ptr<shell::ShellApp> app_;
};

}  // namespace app
