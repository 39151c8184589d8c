#include "economy/economy.h"
#include "platform/core/log.h"

namespace economy {

namespace {
constexpr const char* LEVEL_BONUS = "levelBonus";
constexpr const char* REWARD_PANEL = "rewardPanel";

platform::amf::ArrayPtr claimedList(const std::vector<int>& claimed) {
  // Slot 0 holds an empty text, as the record has always kept it.
  auto a = platform::amf::Array::make();
  for (size_t i = 0; i < claimed.size(); ++i) {
    if (i == 0) {
      a->push(std::string());
    } else {
      a->push(claimed[i]);
    }
  }
  return a;
}
}  // namespace

Bonuses::~Bonuses() {
  port_.unhook(this);
}

// ---- Level bonus ----

void Bonuses::GivelevelBonus() {
  auto& f = *port_.f;
  const int level = f.CurrentLvl;
  if (level < 1 || level > shell::LEVEL_COUNT || level % 2 != 0) return;
  if (size_t(level) < f._LevelBonusClaimed.size() && f._LevelBonusClaimed[size_t(level)] == 1) return;
  offerLevelBonus(level);
}

void Bonuses::offerLevelBonus(int level) {
  auto& f = *port_.f;
  auto p = port_.rootChild(LEVEL_BONUS);
  auto* panel = p ? p->asClip() : nullptr;
  if (!panel) {
    platform::log::warn("level bonus: no panel on this screen");
    return;
  }
  offered_ = level;
  panel->goTo(1);
  for (const char* t : {"lvl_txt", "msg", "claim"}) {
    if (auto* c = clipAt(panel, t)) c->goTo(f.languge);
  }
  panel->setVisible(true);
  if (auto claim = panel->findQuiet("claim"))
    claim->on(
        "click", "ClaimBonus", [this](platform::Event&) { ClaimBonus(); }, this);
}

void Bonuses::ClaimBonus() {
  auto p = port_.rootChild(LEVEL_BONUS);
  auto* panel = p ? p->asClip() : nullptr;
  if (panel) {
    if (auto claim = panel->findQuiet("claim")) claim->off("click", "ClaimBonus");
  }
  if (offered_ == 0) return;
  // The coins and the level's claimed mark in one write: apart, a game stopped between them kept
  // the coins and offered the bonus again.
  port_.payment([&] {
    port_.f->addCoins(shell::LEVEL_BONUS_COINS);
    if (port_.updateCoins) port_.updateCoins();
    CheckLevelBonusStatus();
  });
  // The panel stands over the completion screen of the level just finished, whose counter the
  // root's refresh does not reach: the claim shows there at once.
  if (port_.levelOnScreen && port_.levelOnScreen() && port_.currentGameMc)
    showLevelCoins(port_.currentGameMc(), port_.f->totalCoins);
  if (panel) {
    if (auto* mv = clipAt(panel, "watchAD.mv")) mv->goTo(1);
    panel->setVisible(false);
  }
  if (port_.logLevelBonusEvent) port_.logLevelBonusEvent();
}

void Bonuses::CheckLevelBonusStatus() {
  auto& f = *port_.f;
  // The level the panel offered, not whatever level was completed since it appeared.
  const int level = offered_;
  offered_ = 0;
  if (level < 1 || size_t(level) >= f._LevelBonusClaimed.size()) return;
  f._LevelBonusClaimed[size_t(level)] = 1;
  port_.save("_LevelBonusClaimed", claimedList(f._LevelBonusClaimed));
}

// ---- Update reward ----

void Bonuses::onHub() {
  // The hub builds the level-bonus panel afresh, hidden: an unclaimed offer stays over the hub.
  if (offered_ != 0) offerLevelBonus(offered_);
  auto p = port_.rootChild(REWARD_PANEL);
  auto* panel = p ? p->asClip() : nullptr;
  if (!panel) return;
  for (const char* t : {"rwd_txt", "claim"}) {
    if (auto* c = clipAt(panel, t)) c->goTo(port_.f->languge);
  }
  if (auto claim = panel->findQuiet("claim"))
    claim->on(
        "click", "ClaimBonus", [this](platform::Event&) { claimUpdateReward(); }, this);
}

void Bonuses::claimUpdateReward() {
  auto& f = *port_.f;
  auto panel = port_.rootChild(REWARD_PANEL);
  // Paid once per announced version: the flag is what the claim clears.
  if (!f.IsUpdateClicked) {
    if (panel) panel->setVisible(false);
    return;
  }
  f.addCoins(shell::UPDATE_REWARD_COINS);
  if (panel) panel->setVisible(false);
  const std::string coins = std::to_string(f.totalCoins);
  if (port_.onLevels() && port_.mapOnLevels()) {
    setText(port_.rootChild("game1"), "time_pnl.txtCoins", coins);
  } else if (port_.rootFrame() >= 9) {
    setText(port_.rootChild("mcEarnCoinsContainer"), "mcEarnCoins.txtCoins", coins);
  }
  if (port_.setKey) port_.setKey("tcoin", f.totalCoins);
  f.IsUpdateClicked = false;
  port_.save("IsUpdateClicked", false);
}

}  // namespace economy
