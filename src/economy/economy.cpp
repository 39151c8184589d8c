/*
 * Forwards the hub's set-up calls to the coin panels and cancels its own runtime timers on
 * destruction.
 */
#include "economy/economy.h"

namespace economy {

Economy::Economy(RootPort port) : port_(std::move(port)) {}

Economy::~Economy() {
  if (port_.runtime) port_.runtime->cancelAllOwnedBy(this);
}

void Economy::initilizeGame() {
  games.initilizeGame();
}

void Economy::onHubPanels() {
  challenge.onHub();
  earn.onHub();
  bonuses.onHub();
}

}  // namespace economy
