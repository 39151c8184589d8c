#include "economy/economy.h"
#include "platform/core/log.h"

namespace economy {

namespace {
constexpr const char* PANEL = "mcChallengePuzzle";
constexpr const char* KEY = "mcChallengePuzzleAction";
}  // namespace

ChallengeEntry::~ChallengeEntry() {
  port_.unhook(this);
}

platform::Clip* ChallengeEntry::panel() const {
  auto p = port_.rootChild(PANEL);
  return p ? p->asClip() : nullptr;
}

void ChallengeEntry::onHub() {
  if (auto* p = panel()) p->setVisible(false);
  isEnoughCoinAvaiable1 = false;
}

void ChallengeEntry::deductChallengePuzzleCoins(std::function<void(bool)> callback) {
  funSuccess1 = std::move(callback);
  // currentGameMc outlives its level; only a level on screen ties the request to itself.
  auto level = port_.currentGameMc ? port_.currentGameMc() : nullptr;
  requestHadLevel_ = level && port_.levelOnScreen && port_.levelOnScreen();
  requestLevel_ = requestHadLevel_ ? level : nullptr;
  auto* p = panel();
  if (!p) {
    platform::log::warn("challenge entry: no payment panel in the application package");
    return;
  }
  if (port_.f->totalCoins >= shell::REQUIRED_Challenge_PUZZLE_COINS) {
    p->setVisible(false);
    p->goTo(1);
    isEnoughCoinAvaiable1 = true;
    deductChallCoins();
  } else {
    // The panel ends with the level that asked: the request then goes unanswered.
    port_.showOverlay(port_.rootChild(PANEL), [this] { dropRequest(); });
    p->goTo(1);
    isEnoughCoinAvaiable1 = false;
  }
  p->on(
      "press", KEY, [this](platform::Event& ev) { mcChallengePuzzleAction(ev); }, this);
  updateCoinsChallengePuzzle();
}

void ChallengeEntry::deductChallCoins() {
  // Only a live request is paid: the balance never pays for a level that is gone.
  if (!pending()) return;
  if (!requestStillValid()) {
    dropRequest();
    return;
  }
  port_.f->addCoins(-shell::REQUIRED_Challenge_PUZZLE_COINS);
  updateCoinsChallengePuzzle();
  if (auto* p = panel()) p->setVisible(false);
  // The level records the challenge and the fee it owes before the shell record holds the coins
  // taken (with the level's mark of them), so a game stopped between the two writes loses neither.
  answer(true);
  port_.save("tcoin", port_.f->totalCoins);
}

void ChallengeEntry::updateChallPanel() {
  if (!pending()) return;
  if (!requestStillValid()) {
    dropRequest();
    return;
  }
  auto kept = funSuccess1;
  deductChallengePuzzleCoins(std::move(kept));
}

void ChallengeEntry::updateCoinsChallengePuzzle() {
  setText(port_.rootChild(PANEL), "txtCoins", std::to_string(port_.f->totalCoins));
}

void ChallengeEntry::mcChallengePuzzleAction(platform::Event& ev) {
  auto* p = panel();
  if (!p) return;
  if (pressedOn(ev, p->findQuiet("btnConfirm").get())) {
    if (isEnoughCoinAvaiable1) {
      deductChallCoins();
    } else {
      p->setVisible(false);
      if (port_.earnCoins) port_.earnCoins(shell::Challenge_PUZZLE_EARN_COINS);
    }
  } else if (pressedOn(ev, p->findQuiet("btnClose").get())) {
    p->setVisible(false);
    answer(false);
  }
}

bool ChallengeEntry::requestStillValid() const {
  if (!requestHadLevel_) return true;
  auto level = requestLevel_.lock();
  auto now = port_.currentGameMc ? port_.currentGameMc() : nullptr;
  bool shown = port_.levelOnScreen ? port_.levelOnScreen() : false;
  return level && level == now && shown;
}

void ChallengeEntry::answer(bool ok) {
  if (!pending()) return;
  auto cb = std::move(funSuccess1);
  funSuccess1 = nullptr;
  if (!requestStillValid()) {
    platform::log::info("challenge entry: the level was left; the request is dropped");
    return;
  }
  requestLevel_.reset();
  cb(ok);
}

void ChallengeEntry::dropRequest() {
  if (pending()) platform::log::info("challenge entry: request dropped unanswered");
  funSuccess1 = nullptr;
  requestLevel_.reset();
  requestHadLevel_ = false;
}

}  // namespace economy
