#pragma once
// The shell as the program's content: ShellApp with the services it creates itself (the real HTTP
// client, polled through the host, and the desktop stand-ins).
#include <memory>

#include "app/testkit/app_content.h"
#include "shell/shell_app.h"

namespace app {

class ShellContent : public AppContent {
 public:
  ShellContent() = default;
  explicit ShellContent(std::optional<shell::ControllerTable> controllers,
                        std::function<std::optional<std::string>(int level)> digestOf = {})
      : controllers_(std::move(controllers)), digestOf_(std::move(digestOf)) {}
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
  std::optional<shell::ControllerTable> controllers_;
  std::function<std::optional<std::string>(int level)> digestOf_;
  std::unique_ptr<shell::ShellApp> app_;
};

}  // namespace app
