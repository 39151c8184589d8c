/*
 * Runs the daily gift as a loop over the root's shared field block: a countdown ticks once a
 * second, its end marks the gift ready, and the claim pays the coins and starts the next
 * countdown. GofferTimeFinish says that a countdown is wanted, isGiftBoxAvaiable that the gift can
 * be claimed. The box's own animation drives the claim through scripts bound to its frames: the
 * box's last frame arms the buttons, and the coin clip's last frame pays. From the press to the
 * payment claiming_ keeps the box from being opened again.
 */
#include <cmath>

#include "economy/economy.h"
#include "platform/core/log.h"

namespace economy {

namespace {
constexpr const char* BOX = "BonusBox";
constexpr const char* KEY = "giftBox";
constexpr int BOX_CLAP_FRAME = 26;
constexpr int BOX_LAST_FRAME = 58;
constexpr int COIN_LAST_FRAME = 24;
constexpr int COIN60_MID_FRAME = 14;
constexpr int COIN60_LAST_FRAME = 60;
constexpr int64_t BOX_HIDE_DELAY_MS = 300;

std::string twoDigits(int64_t n) {
  return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}
}  // namespace

// A zero hour or minute is written without its colon: 3725 gives "01 :", "02 :", "05", while 65
// gives "00", "01 :", "05". A negative count reads as zero.
CountdownTexts formatCountdown(int64_t t) {
  if (t < 0) t = 0;
  int64_t h = t / 3600, m = (t % 3600) / 60, s = t % 60;
  CountdownTexts out;
  out.hours = h == 0 ? "00" : twoDigits(h) + " :";
  out.minutes = m == 0 ? "00" : twoDigits(m) + " :";
  out.seconds = s == 0 ? "00" : twoDigits(s);
  return out;
}

// stopInterval resets fields of the shared block, so that block must still be alive when the gift
// box is destroyed.
GiftBox::~GiftBox() {
  stopInterval();
  port_.unhook(this);
}

int GiftBox::rewardAt(int stance) const {
  const auto& table = port_.f->BonusRewards;
  // Rewards start at index 1, so entry 0 is never paid. An index outside the table falls back to
  // entry 1, and a table of fewer than two entries gives 0.
  if (stance < 1 || stance >= int(table.size())) return table.size() > 1 ? table[1] : 0;
  return table[size_t(stance)];
}

platform::Clip* GiftBox::box() const {
  auto b = port_.rootChild(BOX);
  return b ? b->asClip() : nullptr;
}

void GiftBox::showNotice(const platform::DisplayPtr& notice, const void* owner) {
  if (!notice) return;
  auto* c = notice->asContainer();
  if (auto close = c ? c->findQuiet("btnClose") : nullptr) {
    // Held weakly because the handler is stored on a button inside the notice: a strong pointer
    // would make the two keep each other alive.
    std::weak_ptr<platform::DisplayObject> weak = notice;
    close->on(
        "click", "noticeClose",
        [weak](platform::Event&) {
          if (auto n = weak.lock()) n->setVisible(false);
        },
        owner);
  }
  if (auto* clip = notice->asClip()) clip->goTo(1);
  notice->setVisible(true);
}

// ---- Hub ----

void GiftBox::InitDailyBonus() {
  auto& f = *port_.f;
  // Hidden before the check at the end, which shows the box again when a gift is ready; hidden
  // afterwards, a box just opened would vanish.
  if (auto* b = box()) b->setVisible(false);
  if (auto* map = port_.levelMap()) {
    if (auto bonus = map->findQuiet("bonus")) {
      bonus->on(
          "click", "DailyGift", [this](platform::Event&) { DailyGift(); }, this);
    }
  }
  // Set before the check, which writes this number on the map as the next reward.
  f.RandomBonus = rewardAt(f.RewardStance);
  CheckGiftAvailability();
}

void GiftBox::CheckGiftAvailability() {
  auto* map = port_.levelMap();
  auto timer = map ? map->findQuiet("GiftTimer") : nullptr;
  auto bonus = map ? map->findQuiet("bonus") : nullptr;
  if (timer) timer->setVisible(false);
  if (!ready()) {
    if (timer) timer->setVisible(true);
    Gifttimer();
    // After Gifttimer, which hides this button when it starts a new countdown on the hub. It has
    // to stay visible so that a press can show the not-ready notice.
    if (bonus) bonus->setVisible(true);
    // A countdown resumed past its end made the gift ready just now: the hub shows it as ready.
    if (ready() && timer) timer->setVisible(false);
  } else {
    if (timer) timer->setVisible(false);
    if (bonus) bonus->setVisible(false);
    doGiftBoxAction();
  }
  if (map) setText(map, "Nxt_Reward_txt", std::to_string(int(port_.f->RandomBonus)));
}

void GiftBox::DailyGift() {
  ClickSound();
  if (!ready()) {
    showNotice(port_.rootChild("mcGiftNotFound"), this);
  } else {
    doGiftBoxAction();
  }
}

void GiftBox::doGiftBoxAction() {
  openGift();
}

// ---- Countdown ----

void GiftBox::Gifttimer() {
  // A GsaveTime of zero or less asks for a new countdown, whose start is stamped and saved.
  // Otherwise the time left is worked out from the saved start, so time during which no interval
  // ran counts as well.
  auto& f = *port_.f;
  // A countdown already running is left alone; restarting it here would take its remaining time
  // from the clock again on every call.
  if (f.GiftInterval) return;
  const int64_t now = port_.env ? port_.env->nowMs() : 0;
  if (!f.GofferTimeFinish) return;
  if (f.GsaveTime <= 0) {
    f.GsaveTime = double(now);
    port_.save("GsaveTime", f.GsaveTime);
    f.GtaotalRtime = f.GTotalWaitingT;
    // Called once directly, so that the texts need not wait a second for the interval's first
    // call.
    tick();
    startInterval();
    if (port_.onLevels()) {
      if (auto* map = port_.levelMap()) {
        if (auto bonus = map->findQuiet("bonus")) bonus->setVisible(f.isGiftBoxAvaiable);
      }
    }
    return;
  }
  // A clock set back before the start counts as no time elapsed.
  double elapsed = std::floor((double(now) - f.GsaveTime) / 1000.0);
  if (elapsed < 0) elapsed = 0;
  // GsaveTime is in milliseconds, the wait in seconds. With a wait of 3600 and a start 600.5
  // seconds ago, elapsed is 600 and 3000 remain; the direct tick then takes one more and shows
  // 2999 as "00", "49 :", "59".
  f.GtaotalRtime = f.GTotalWaitingT - elapsed;
  if (f.GtaotalRtime > 0) {
    tick();
    startInterval();
  } else {
    f.GtaotalRtime = 0;
    giftBecameReady(false);
  }
}

void GiftBox::startInterval() {
  auto& f = *port_.f;
  // Clears an earlier interval first, since its id would be overwritten below and it could no
  // longer be stopped.
  stopInterval();
  f.GidT2T = port_.runtime->interval(this, 1000, [this] { tick(); });
  f.GiftInterval = true;
}

void GiftBox::stopInterval() {
  auto& f = *port_.f;
  if (f.GidT2T != 0 && port_.runtime) port_.runtime->clear(f.GidT2T);
  f.GidT2T = 0;
  f.GiftInterval = false;
}

void GiftBox::tick() {
  auto& f = *port_.f;
  // Nothing is counted while a gift waits to be claimed, even if an interval still calls in.
  if (!f.GofferTimeFinish || f.isGiftBoxAvaiable) return;
  f.GtaotalRtime -= 1;
  if (f.GtaotalRtime < 0) f.GtaotalRtime = 0;
  // Only put into the record, not written out, so a running countdown does not cause a file write
  // each second.
  if (port_.setKey) port_.setKey("GtaotalRtime", f.GtaotalRtime);
  auto texts = formatCountdown(int64_t(f.GtaotalRtime));
  auto write = [&](const platform::DisplayPtr& timer) {
    if (!timer) return;
    timer->setVisible(true);
    setText(timer, "Ttxt1", texts.hours);
    setText(timer, "Ttxt2", texts.minutes);
    setText(timer, "Ttxt3", texts.seconds);
  };
  if (port_.onLevels()) {
    if (auto* map = port_.levelMap()) write(map->findQuiet("GiftTimer"));
  }
  if (port_.rootFrame() >= 9) write(port_.rootChild("mcEarnCoinsContainer.mcEarnCoins.GiftTimer"));
  if (int64_t(f.GtaotalRtime) <= 0) giftBecameReady(true);
}

void GiftBox::giftBecameReady(bool hideMapTimer) {
  auto& f = *port_.f;
  f.isGiftBoxAvaiable = true;
  // The save of GofferTimeFinish further down writes the whole record, so this mark reaches the
  // file with it.
  if (port_.setKey) port_.setKey("isGiftBoxAvaiable", true);
  auto* map = port_.levelMap();
  if (hideMapTimer && port_.onLevels() && map) {
    if (auto timer = map->findQuiet("GiftTimer")) timer->setVisible(false);
  }
  stopInterval();
  f.GofferTimeFinish = false;
  port_.save("GofferTimeFinish", false);
  // The box opens by itself only where the player can see it: on the hub with its panel visible
  // and no level on screen, or with the earn-coins panel open. Elsewhere the gift just stays ready
  // until the next check or press.
  bool hubShown = false;
  if (map && port_.mapOnLevels()) {
    auto panel = map->findQuiet("time_pnl");
    hubShown = panel && panel->visible() && !(port_.levelOnScreen && port_.levelOnScreen());
  }
  auto earn = port_.rootChild("mcEarnCoinsContainer");
  bool earnOpen = earn && earn->visible();
  if (hubShown || earnOpen) openGift();
}

// ---- The box ----

void GiftBox::bindBoxFrames(platform::Clip& b) {
  // The clips still stand where the last gift left them; a script bound to the frame a clip stands
  // on runs at its next move, which would claim this gift unasked. Rewind them first.
  auto rewind = [](platform::Clip* c, std::initializer_list<int> frames) {
    if (!c) return;
    for (int f : frames) c->unbindFrame(f, KEY);
    c->goTo(1);
    c->stop();
  };
  rewind(&b, {BOX_CLAP_FRAME, BOX_LAST_FRAME});
  rewind(clipAt(&b, "coin"), {COIN_LAST_FRAME});
  rewind(clipAt(&b, "coin60"), {COIN60_MID_FRAME, COIN60_LAST_FRAME});
  b.bindFrame(BOX_CLAP_FRAME, KEY, [this](platform::Clip&) { PlayClapSound(); });
  b.bindFrame(BOX_LAST_FRAME, KEY, [this](platform::Clip& c) {
    c.stop();
    // Back to its first frame, so that a claim can play the coin clip from frame 2 to its end.
    if (auto* coin = clipAt(&c, "coin")) coin->goTo(1);
    FinboxFun();
    setText(&c, "txtCoins", std::to_string(port_.f->totalCoins));
  });
  if (auto* coin = clipAt(&b, "coin")) {
    coin->bindFrame(COIN_LAST_FRAME, KEY, [this](platform::Clip& c) {
      c.stop();
      newcoinAniforGift();
    });
  }
  if (auto* coin60 = clipAt(&b, "coin60")) {
    coin60->bindFrame(COIN60_MID_FRAME, KEY, [this](platform::Clip&) { boxcoiFin(); });
    coin60->bindFrame(COIN60_LAST_FRAME, KEY, [this](platform::Clip& c) {
      c.stop();
      FinboxFun();
    });
  }
}

void GiftBox::openGift() {
  auto& f = *port_.f;
  // Opening rewinds the coin clip, and during a claim that clip's last frame is what pays.
  if (claiming_) return;
  f.RandomBonus = rewardAt(f.RewardStance);
  if (port_.onLevels()) {
    if (auto n = port_.rootChild("mcGiftNotFound")) n->setVisible(false);
  }
  auto* b = box();
  if (!b) {
    platform::log::warn("gift box: no box in the application package");
    return;
  }
  bindBoxFrames(*b);
  // Left with its screen, the box closes; a claim already pressed is still paid.
  port_.showOverlay(port_.rootChild(BOX), [this] {
    if (claiming_) newcoinAniforGift();
  });
  b->playFrom(2);
}

// Reached from the last frame of both the box and coin60. During a claim it returns early, as
// arming the buttons again would allow a second press.
void GiftBox::FinboxFun() {
  auto* b = box();
  if (!b || claiming_) return;
  const std::string reward = std::to_string(int(port_.f->RandomBonus));
  setText(b, "r1", reward);
  setText(b, "r2", reward);
  if (auto clm = b->findQuiet("clm"))
    clm->on(
        "click", "ClaimYourGift", [this](platform::Event&) { ClaimYourGift(); }, this);
  if (auto w = b->findQuiet("watchAD"))
    w->on(
        "click", "DoubleUp", [this](platform::Event&) { DoubleUp(); }, this);
}

void GiftBox::ClaimYourGift() {
  auto* b = box();
  if (!b) return;
  // Both choices come off at the first press, so the gift can be neither claimed twice nor sent to
  // the video once the claim runs.
  if (auto clm = b->findQuiet("clm")) clm->off("click", "ClaimYourGift");
  if (auto w = b->findQuiet("watchAD")) w->off("click", "DoubleUp");
  claiming_ = true;
  if (auto* coin = clipAt(b, "coin")) {
    // The payment follows from the clip's last frame; without a coin clip it has to be started
    // directly.
    coin->playFrom(2);
  } else {
    newcoinAniforGift();
  }
}

void GiftBox::newcoinAniforGift() {
  // Only the hiding waits; the coins are credited right away and do not depend on this timer.
  port_.runtime->timeout(this, BOX_HIDE_DELAY_MS, [this] {
    if (auto* b = box()) b->setVisible(false);
  });
  FinishSound();
  AddBonusCoins();
}

void GiftBox::AddBonusCoins() {
  auto& f = *port_.f;
  // Cleared before the test below, so that a run with nothing to credit still lets the box open
  // again.
  claiming_ = false;
  // Credited once per ready gift: a second run of the animation finds nothing to credit.
  if (!f.isGiftBoxAvaiable) return;
  // The next day's start, the coins, the gift no longer ready and the next reward's step are one
  // write: a game stopped between them lost the gift with its day already restarted.
  port_.payment([&] {
    f.GtaotalRtime = f.GtotalReduce;
    if (port_.onLevels()) {
      if (auto* map = port_.levelMap()) {
        if (auto timer = map->findQuiet("GiftTimer")) timer->setVisible(true);
      }
    }
    f.GofferTimeFinish = true;
    // Zero sends Gifttimer into its new-countdown branch, which stamps the current time as the
    // start.
    f.GsaveTime = 0;
    if (port_.setKey) port_.setKey("GofferTimeFinish", true);
    // Runs while isGiftBoxAvaiable is still true: its direct tick therefore does nothing, and the
    // map's bonus button is shown instead of hidden.
    Gifttimer();
    // Paid before the step to the next reward, which overwrites RandomBonus.
    getCoinFromGiftBox(int(f.RandomBonus));
    LookInToRewardArr();
    port_.save("RewardStance", f.RewardStance);
  });
  if (port_.logLevelBonusEvent) port_.logLevelBonusEvent();
}

void GiftBox::getCoinFromGiftBox(int coins) {
  auto& f = *port_.f;
  f.addCoins(coins);
  f.isGiftBoxAvaiable = false;
  port_.save("isGiftBoxAvaiable", false);
  if (auto* b = box()) setText(b, "txtCoins", std::to_string(f.totalCoins));
  if (port_.updateCoins) port_.updateCoins();
}

void GiftBox::LookInToRewardArr() {
  auto& f = *port_.f;
  f.RewardStance += 1;
  // Wraps to 1, past the unused entry 0: in a table of 8 entries, 6 steps to 7, and 7 steps to 8
  // and so back to 1.
  if (f.RewardStance >= int(f.BonusRewards.size())) f.RewardStance = 1;
  f.RandomBonus = rewardAt(f.RewardStance);
  const std::string next = std::to_string(int(f.RandomBonus));
  if (port_.onLevels()) {
    if (auto* map = port_.levelMap()) setText(map, "Nxt_Reward_txt", next);
  }
  auto earn = port_.rootChild("mcEarnCoinsContainer");
  if (earn && earn->visible() && !f.isGiftBoxAvaiable)
    setText(earn, "mcEarnCoins.mcGiftBox.Nxt_Reward_txt1", next);
}

void GiftBox::DoubleUp() {
  if (auto* b = box()) {
    if (auto* spinner = clipAt(b, "pros")) {
      spinner->setVisible(true);
      spinner->playFrom(2);
    }
  }
  port_.f->selectedState = shell::JUST_EARN_COINS;
  if (port_.displayIncentivizedAd) port_.displayIncentivizedAd();
}

void GiftBox::PlayClapSound() {
  if (port_.Playsound) port_.Playsound("clapping");
}
void GiftBox::FinishSound() {
  if (port_.Playsound) port_.Playsound("finish");
}
void GiftBox::ClickSound() {
  if (port_.Playsound) port_.Playsound("click");
}

}  // namespace economy
