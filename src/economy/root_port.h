#pragma once
// What the coin panels use of the application root. The economy sits below the shell: it works on
// the root's shared field block and reaches the root's operations through these functions, which
// the shell fills in (economy/attach.h).
#include <functional>
#include <memory>
#include <string>

#include "fields/shell_fields.h"
#include "platform/core/clip.h"
#include "platform/core/runtime.h"
#include "platform/services/app_environment.h"
#include "platform/services/link_opener.h"
#include "platform/storage/amf_value.h"

namespace economy {

struct RootPort {
  shell::ShellFields* f = nullptr;
  platform::Runtime* runtime = nullptr;
  platform::AppEnvironment* env = nullptr;  // the device clock
  platform::LinkOpener* links = nullptr;    // may be null: links are then dropped

  std::function<platform::Clip*()> root;
  // The level timeline the map hosts now (null when none), and whether it is on screen.
  std::function<platform::ClipPtr()> currentGameMc;
  std::function<bool()> levelOnScreen;
  // Puts one key into the saved-state record (no write).
  std::function<void(const std::string&, platform::amf::Value)> setKey;
  // Writes the whole record (storeData1, tcoin = totalCoins first).
  std::function<void()> storeData1;
  // The root's one form of a payment (ShellRoot::inOneWrite): the saves `steps` asks for reach the
  // file as one write.
  std::function<void(const std::function<void()>&)> inOneWrite;
  std::function<void()> updateCoins;
  std::function<void()> checkYouHaveEnoughCoins;
  std::function<void()> CoinFun;
  std::function<void(int)> earnCoins;
  // Shows a panel that ends with the screen (or level) it was shown over; `onEnd` runs then.
  std::function<void(const platform::DisplayPtr&, std::function<void()>)> openOverlay;
  std::function<void(const std::string&)> Playsound;
  // The rewarded-video request and the bonus event of the outside services.
  std::function<void()> displayIncentivizedAd;
  std::function<void()> logLevelBonusEvent;

  // Share page (the store page is appended, percent-encoded) and the link button's page.
  std::string sharerPageUrl;
  std::string linkPageUrl;

  // Small reads shared by every panel.
  int rootFrame() const {
    auto* r = root ? root() : nullptr;
    return r ? r->currentFrame() : 0;
  }
  platform::DisplayPtr rootChild(const std::string& path) const {
    auto* r = root ? root() : nullptr;
    return r ? r->findQuiet(path) : nullptr;
  }
  // The level map (`game1`), present on the hub only.
  platform::Clip* levelMap() const {
    auto m = rootChild("game1");
    return m ? m->asClip() : nullptr;
  }
  bool onLevels() const { return rootFrame() == 10; }
  bool mapOnLevels() const {
    auto* m = levelMap();
    return m && m->currentFrame() == 3;
  }
  void showOverlay(const platform::DisplayPtr& panel, std::function<void()> onEnd = {}) const {
    if (openOverlay) {
      openOverlay(panel, std::move(onEnd));
    } else if (panel) {
      panel->setVisible(true);
    }
  }
  // Cancels the timers of `owner` and removes its listeners from the stage and the root.
  void unhook(const void* owner) const {
    if (runtime) runtime->cancelAllOwnedBy(owner, root ? root() : nullptr);
  }
  // Coins moved with the marks of what they paid for: both in one write.
  void payment(const std::function<void()>& steps) const {
    if (inOneWrite) {
      inOneWrite(steps);
    } else {
      steps();
    }
  }
  void save(const std::string& key, platform::amf::Value v) const {
    if (setKey) setKey(key, std::move(v));
    if (storeData1) storeData1();
  }
};

// Writes `text` into the text field at `path` under `base` when it exists.
void setText(const platform::DisplayPtr& base, const std::string& path, const std::string& text);
void setText(platform::Container* base, const std::string& path, const std::string& text);
// Writes `coins` into the coin counter of the level timeline `level`: its own `txtCoins`, or the
// one the level keeps under that name (its completion panel's, once that is up). Null: nothing.
void showLevelCoins(const platform::ClipPtr& level, int coins);
// The clip at `path` under `base`, or null.
platform::Clip* clipAt(platform::Container* base, const std::string& path);
// Whether a press landed on `obj` or one of its descendants.
bool pressedOn(const platform::Event& ev, const platform::DisplayObject* obj);

}  // namespace economy
