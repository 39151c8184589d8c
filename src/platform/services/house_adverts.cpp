#include "platform/services/house_adverts.h"

#include "platform/core/log.h"

namespace platform {

HouseAdverts::HouseAdverts(HouseVideoPresenter* presenter, Post post)
    : presenter_(presenter), post_(std::move(post)) {}

HouseAdverts::~HouseAdverts() {
  *alive_ = false;
}

void HouseAdverts::initRewarded(const std::string& unitId, RewardedVideoHandlers handlers) {
  if (!presenter_) return;
  // The house video needs no advertising account; the unit id only marks the set-up as done.
  (void)unitId;
  handlers_ = std::move(handlers);
  if (state_ == State::Uninitialised) state_ = State::Idle;
}

void HouseAdverts::deliver(const std::function<void()>& handler) {
  if (!handler) return;
  if (!post_) {
    handler();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  post_([alive, handler] {
    if (auto a = alive.lock(); a && *a) handler();
  });
}

void HouseAdverts::load() {
  switch (state_) {
    case State::Uninitialised:
      log::warn("house video: load before set-up ignored");
      return;
    case State::Showing:
      // The dismissal starts the next load.
      return;
    case State::Idle:
    case State::Ready:
      break;
  }
  if (!presenter_->available()) {
    state_ = State::Idle;
    log::warn("house video: clip not available");
    deliver(handlers_.failedToLoad);
    return;
  }
  state_ = State::Ready;
  deliver(handlers_.loaded);
}

void HouseAdverts::show() {
  if (state_ != State::Ready) {
    deliver(handlers_.failedToShow);
    return;
  }
  state_ = State::Showing;
  auto presentation = std::make_shared<Presentation>();
  std::weak_ptr<bool> alive = alive_;
  // Each callback checks that this object still exists and acts on its own presentation only.
  auto bind = [alive, presentation](std::function<void(Presentation&)> step) {
    return [alive, presentation, step] {
      if (auto a = alive.lock(); a && *a) step(*presentation);
    };
  };
  HouseVideoPresenter::Listener listener;
  listener.opened = bind([this](Presentation& p) { onOpened(p); });
  listener.reward = bind([this](Presentation& p) { onReward(p); });
  listener.closed = bind([this](Presentation& p) { onEnded(p, false); });
  listener.failed = bind([this](Presentation& p) { onEnded(p, true); });
  presenter_->present(std::move(listener));
}

void HouseAdverts::onOpened(Presentation& p) {
  if (p.opened || p.closed) return;
  p.opened = true;
  deliver(handlers_.opened);
}

void HouseAdverts::onReward(Presentation& p) {
  // A reward may follow the close (the presenter reports the countdown and the button separately),
  // but never precedes the opening, never follows a broken playback and never comes twice.
  if (!p.opened || p.failed || p.rewarded) return;
  p.rewarded = true;
  deliver(handlers_.reward);
}

void HouseAdverts::onEnded(Presentation& p, bool failed) {
  if (p.closed) return;
  p.closed = true;
  p.failed = failed;
  state_ = State::Idle;
  if (!p.opened) {
    log::warn("house video: could not be shown");
    deliver(handlers_.failedToShow);
    return;
  }
  if (failed) log::warn("house video: stopped while playing");
  deliver(handlers_.closed);
}

}  // namespace platform
