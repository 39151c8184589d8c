/*
 * Runs the earn-coins panel: it shows and hides it, and a single press handler sends each press to
 * the gift, the share page, the video, the promo page or the close action. The clips are looked up
 * in the root at each use instead of being kept, so a missing panel is met with a null test.
 * addEarnCoinPanel attaches the press handler and hiding the panel removes it, so showing the
 * panel again does not by itself make its buttons work.
 */
#include "economy/economy.h"
#include "platform/core/log.h"
#include "platform/services/mail_link.h"

namespace economy {

namespace {
constexpr const char* CONTAINER = "mcEarnCoinsContainer";
// The handler's registration name; on and off must use the same one for hiding to remove it.
constexpr const char* KEY = "earnCoinsActivity";
}  // namespace

EarnCoinsPanel::~EarnCoinsPanel() {
  port_.unhook(this);
}

platform::Clip* EarnCoinsPanel::container() const {
  auto c = port_.rootChild(CONTAINER);
  return c ? c->asClip() : nullptr;
}

platform::Clip* EarnCoinsPanel::panel() const {
  return clipAt(container(), "mcEarnCoins");
}

bool EarnCoinsPanel::isOpen() const {
  auto* c = container();
  return c && c->visible();
}

void EarnCoinsPanel::showCoinsPanel(bool visible) {
  auto* c = container();
  if (!c) {
    platform::log::warn("earn coins: no panel in the application package");
    return;
  }
  // Frames start at 1, so an nSelectedGame of 0 gives frame 1 and 3 gives frame 3. The panel is
  // looked up after the move, so it is the one found on that frame.
  c->goTo(std::max(1, port_.f->nSelectedGame));
  auto* p = panel();
  c->setVisible(visible);
  if (!p) return;
  if (!visible) {
    p->off("press", KEY);
    return;
  }
  if (auto* header = clipAt(p, "coin_btn")) {
    header->goTo(2);
    header->setChildrenInput(false);
  }
  auto tile = p->findQuiet("mcGiftBox");
  if (tile) tile->setVisible(true);
  // The timer is hidden first and brought back only while the gift is not ready, so a ready gift
  // never shows it.
  auto timer = p->findQuiet("GiftTimer");
  if (timer) timer->setVisible(false);
  if (!gift_.ready()) {
    if (timer) timer->setVisible(true);
    if (auto* t = clipAt(p, "mcGiftBox")) t->goTo(1);
    setText(tile, "Nxt_Reward_txt1", std::to_string(gift_.rewardAt(port_.f->RewardStance)));
  } else {
    gift_.openGift();
  }
}

void EarnCoinsPanel::resetEarnTiles() {
  auto* p = panel();
  for (const char* tile : {"mcGiftBox", "mcFBShare"}) {
    if (auto* t = clipAt(p, tile)) t->goTo(1);
  }
  for (const char* button : {"mcGiftBox.btnGiftBox", "mcFBShare.btnFBShare"}) {
    if (auto b = p ? p->findQuiet(button) : nullptr) b->setInputEnabled(true);
  }
}

void EarnCoinsPanel::addEarnCoinPanel() {
  if (auto* p = panel())
    p->on(
        "press", KEY, [this](platform::Event& ev) { earnCoinsActivity(ev); }, this);
}

void EarnCoinsPanel::onHub() {
  // The notice's close button works from the first arrival at the hub on.
  if (auto* p = panel()) {
    if (auto n = p->findQuiet("mcGiftNotFound")) {
      if (auto close = n->asContainer() ? n->asContainer()->findQuiet("btnClose") : nullptr) {
        // The handler is stored on a button inside the notice; a strong pointer there would make
        // the notice keep itself alive.
        std::weak_ptr<platform::DisplayObject> weak = n;
        close->on(
            "click", "noticeClose",
            [weak](platform::Event&) {
              if (auto s = weak.lock()) s->setVisible(false);
            },
            this);
      }
    }
  }
}

void EarnCoinsPanel::earnCoinsActivity(platform::Event& ev) {
  auto* p = panel();
  if (!p) return;
  // Tells whether the press belongs to the part at this path. The branches below are tried in
  // order and the first match wins.
  auto on = [&](const char* path) { return pressedOn(ev, p->findQuiet(path).get()); };
  if (on("mcGiftBox.btnGiftBox")) {
    if (gift_.ready()) {
      gift_.doGiftBoxAction();
    } else {
      GiftBox::showNotice(p->findQuiet("mcGiftNotFound"), this);
    }
  } else if (on("mcFBShare.btnFBShare")) {
    postFun();
  } else if (on("mcWatchVideo")) {
    if (port_.displayIncentivizedAd) port_.displayIncentivizedAd();
  } else if (on("btnGetPromoCode")) {
    doPromoCodeAction();
  } else if (on("btnClose")) {
    showCoinsPanel(false);
    if (port_.checkYouHaveEnoughCoins) port_.checkYouHaveEnoughCoins();
  } else if (on("coin_btn")) {
    if (auto t = p->findQuiet("mcGiftBox")) t->setVisible(true);
    if (auto* header = clipAt(p, "coin_btn")) header->goTo(2);
  }
}

// Reached from the rewarded video's host once the video has earned its reward.
void EarnCoinsPanel::doWatchVideoAction() {
  WatchVideoSuccess();
}

void EarnCoinsPanel::WatchVideoSuccess() {
  port_.f->addCoins(shell::WATCH_VIDEO_COINS);
  if (port_.checkYouHaveEnoughCoins) port_.checkYouHaveEnoughCoins();
}

void EarnCoinsPanel::postFun() {
  // Without a link opener or a sharer page the press does nothing, while a store page not yet
  // known is logged.
  if (!port_.links || port_.sharerPageUrl.empty()) return;
  // The application's own store page (with its id), set by the start-up chain.
  const std::string& page = port_.f->_urlStr;
  if (page.empty()) {
    platform::log::warn("earn coins: no store page address to share yet");
    return;
  }
  std::string url = port_.sharerPageUrl;
  // A sharer address without a query gets "?u=", one that already has a query gets "&u=". Encoding
  // keeps any ? or & of the page inside the u value.
  url += (url.find('?') == std::string::npos ? "?u=" : "&u=") + platform::percentEncode(page);
  port_.links->open(url);
}

void EarnCoinsPanel::doPromoCodeAction() {
  if (port_.links && !port_.linkPageUrl.empty()) port_.links->open(port_.linkPageUrl);
}

}  // namespace economy
