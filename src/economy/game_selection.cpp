#include "economy/economy.h"
#include "platform/core/log.h"

namespace economy {

namespace {
constexpr const char* CONTAINER = "mcGameSelectionContainer";
constexpr const char* KEY = "mcGameSelectionAction";
constexpr int LOCK_OPEN = 2;
}  // namespace

GameSelection::~GameSelection() {
  port_.unhook(this);
}

platform::Clip* GameSelection::container() const {
  auto c = port_.rootChild(CONTAINER);
  return c ? c->asClip() : nullptr;
}

platform::Clip* GameSelection::panel() const {
  return clipAt(container(), "mcGameSelection");
}

void GameSelection::hideContainer() {
  if (auto* c = container()) c->setVisible(false);
}

void GameSelection::initilizeGame() {
  updateGameState();
  addGameSelectListener();
}

void GameSelection::updateGameState() {
  const auto& f = *port_.f;
  auto setLock = [&](const char* tile, bool open) {
    auto* lock = clipAt(port_.root ? port_.root() : nullptr, std::string(tile) + ".lock1");
    if (!lock) return;
    if (open) {
      lock->goTo(LOCK_OPEN);
      lock->setVisible(false);
    } else {
      lock->goTo(1);
    }
  };
  setLock("mcGame2", f.isFernwickOpened || f.isQuorrelCompleted);
  setLock("mcGame3", f.isZembrelOpened || (f.isQuorrelCompleted && f.isFernwickCompleted));
}

void GameSelection::addGameSelectListener() {
  for (const char* name : {"mcGame1", "mcGame2", "mcGame3"}) {
    auto tile = port_.rootChild(name);
    if (!tile) continue;
    if (auto* c = tile->asContainer()) c->setChildrenInput(false);
    tile->setHandCursor(true);
    tile->on(
        "press", "selectGame", [this](platform::Event& ev) { selectGame(ev); }, this);
  }
  // Only the first game has content: the other two tiles stay off the hub, so no one pays to open
  // a game that shows nothing.
  for (const char* name : {"mcGame2", "mcGame3"}) {
    if (auto tile = port_.rootChild(name)) tile->setVisible(false);
  }
}

void GameSelection::selectGame(platform::Event& ev) {
  auto* tile = ev.currentTarget;
  if (!tile) return;
  const std::string& name = tile->name();
  if (name.size() < 7 || name[6] < '1' || name[6] > '3') return;
  selectGame(name[6] - '0');
}

void GameSelection::selectGame(int game) {
  auto& f = *port_.f;
  f.selectedGameId = game;
  f.nSelectedGame = game;
  auto* root = port_.root ? port_.root() : nullptr;
  auto lockOpen = [&](const char* tile) {
    auto* lock = clipAt(root, std::string(tile) + ".lock1");
    return lock && lock->currentFrame() == LOCK_OPEN;
  };
  switch (game) {
    case 1:
      // The first game is the one being played: its level map is the hub's working screen (coin
      // counter, gift box, level icons all live on "Levels"), so the tile keeps the map there.
      if (auto* map = port_.levelMap(); map && map->currentLabel() != "Levels") map->goTo("Levels");
      break;
    case 2:
      if (lockOpen("mcGame2")) {
        if (auto* g = clipAt(root, "game2")) g->goTo(2);
      } else {
        gameUnlockFun(false, [this] { upLockFernwick(); });
      }
      break;
    case 3:
      if (lockOpen("mcGame3")) {
        if (auto* g = clipAt(root, "game3")) g->goTo(2);
      } else {
        gameUnlockFun(true, [this] { upLockZembrel(); });
      }
      break;
    default:
      break;
  }
}

void GameSelection::gameUnlockFun(bool third, std::function<void()> callback) {
  auto* c = container();
  if (!c) {
    platform::log::warn("game selection: no unlock panel in the application package");
    return;
  }
  c->goTo(std::max(1, port_.f->nSelectedGame));
  auto* p = panel();
  funSuccess_mcGameSelection = std::move(callback);
  isZembrel = third;
  c->setVisible(true);
  if (!p) return;
  const bool enough = port_.f->totalCoins >= shell::REQUIRED_GAME_UNLOCK_COINS;
  isEnoughCoinAvaiable_GameSelection = enough;
  p->goTo(third ? (enough ? 3 : 4) : (enough ? 1 : 2));
  p->on(
      "press", KEY, [this](platform::Event& ev) { mcGameSelectionAction(ev); }, this);
  updateCoinsGameSection();
}

void GameSelection::mcGameSelectionAction(platform::Event& ev) {
  auto* p = panel();
  if (!p) return;
  if (pressedOn(ev, p->findQuiet("btnConfirm").get())) {
    if (isEnoughCoinAvaiable_GameSelection) {
      deductCoins_GameSection();
    } else {
      hideContainer();
      if (port_.earnCoins) port_.earnCoins(shell::GAME_ENTRY_EARN_COINS);
    }
  } else if (pressedOn(ev, p->findQuiet("btnClose").get())) {
    hideContainer();
  }
}

void GameSelection::deductCoins_GameSection() {
  // The balance is tested again: the panel may have been opened with a balance spent since.
  if (port_.f->totalCoins < shell::REQUIRED_GAME_UNLOCK_COINS) return;
  // The coins spent and the game's opened mark (the callback's) in one write: apart, a game
  // stopped between them took the coins and left the game locked.
  port_.payment([&] {
    port_.f->addCoins(-shell::REQUIRED_GAME_UNLOCK_COINS);
    port_.save("tcoin", port_.f->totalCoins);
    updateCoinsGameSection();
    hideContainer();
    auto cb = std::move(funSuccess_mcGameSelection);
    funSuccess_mcGameSelection = nullptr;
    if (cb) cb();
  });
}

void GameSelection::enoughCoinsAvailble_gameSelection() {
  if (!funSuccess_mcGameSelection) return;
  auto kept = funSuccess_mcGameSelection;
  gameUnlockFun(isZembrel, std::move(kept));
}

void GameSelection::updateCoinsGameSection() {
  setText(port_.rootChild(CONTAINER), "mcGameSelection.txtCoins", std::to_string(port_.f->totalCoins));
}

void GameSelection::upLockFernwick() {
  port_.f->isFernwickOpened = true;
  if (port_.CoinFun) port_.CoinFun();
  port_.save("isFernwickOpened", true);
  updateGameState();
}

void GameSelection::upLockZembrel() {
  port_.f->isZembrelOpened = true;
  if (port_.CoinFun) port_.CoinFun();
  port_.save("isZembrelOpened", true);
  updateGameState();
}

void GameSelection::QuorrelFin() {
  port_.f->isQuorrelCompleted = true;
  port_.save("isQuorrelCompleted", true);
  updateGameState();
}

}  // namespace economy
