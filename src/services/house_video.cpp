/*
 * Shows one video clip at a time over the stage and turns its countdown and close button into
 * listener calls. A set clip_ marks a video as showing: present sets it, a repeating timer drives
 * tickDown, and a click on the button ends in finish, which clears it.
 */
#include "services/house_video.h"

#include "platform/core/clip.h"
#include "platform/core/domain.h"
#include "platform/core/log.h"

namespace services {

HouseVideoClip::HouseVideoClip(platform::Runtime& runtime, platform::DomainPtr domain, int seconds)
    : runtime_(runtime), domain_(std::move(domain)), seconds_(seconds) {}

HouseVideoClip::~HouseVideoClip() {
  // The timers' callbacks capture this, so they must be gone before the object is.
  runtime_.cancelAllOwnedBy(this);
  if (clip_) clip_->removeFromParent();
}

bool HouseVideoClip::available() const {
  return domain_ && domain_->hasSymbol(HOUSE_VIDEO_SYMBOL);
}

void HouseVideoClip::present(Listener listener) {
  if (clip_) {
    // One video at a time; a second request while one shows cannot be presented.
    if (listener.failed) runtime_.timeout(this, 0, listener.failed);
    return;
  }
  listener_ = std::move(listener);
  platform::ClipPtr clip = available() ? domain_->instantiate(HOUSE_VIDEO_SYMBOL) : nullptr;
  if (!clip) {
    platform::log::warn("house video: the clip is missing from the application package");
    // Copied out first, since clearing listener_ would drop it; the zero timeout reports the
    // failure after present has returned.
    auto failed = listener_.failed;
    listener_ = {};
    if (failed) runtime_.timeout(this, 0, failed);
    return;
  }
  clip_ = clip;
  clip_->setName(HOUSE_VIDEO_NAME);
  runtime_.stage().addChild(clip_);
  clip_->playFrom(1);
  left_ = seconds_;
  if (auto t = clip_->findAs<platform::TextField>("countdown")) t->setText(std::to_string(left_));
  if (auto close = clip_->findQuiet("closeBtn")) {
    close->on(
        "click", "houseVideoClose", [this](platform::Event&) { finish(true); }, this);
  }
  countdown_ = runtime_.interval(this, 1000, [this] { tickDown(); });
  auto opened = listener_.opened;
  if (opened) runtime_.timeout(this, 0, opened);
}

// With 5 seconds the text goes 5, 4, 3, 2, 1, then blank on the fifth tick, which also pays the
// reward. The clip stays up until it is closed.
void HouseVideoClip::tickDown() {
  if (!clip_) return;
  --left_;
  if (auto t = clip_->findAs<platform::TextField>("countdown"))
    t->setText(left_ > 0 ? std::to_string(left_) : "");
  if (left_ > 0) return;
  runtime_.clear(countdown_);
  countdown_ = 0;
  if (listener_.reward) listener_.reward();
}

void HouseVideoClip::finish(bool byPlayer) {
  (void)byPlayer;
  if (!clip_) return;
  if (countdown_) runtime_.clear(countdown_);
  countdown_ = 0;
  clip_->removeFromParent();
  clip_.reset();
  // Clip and listener are cleared before this call, so a closed callback may present the next
  // video at once.
  auto closed = std::move(listener_.closed);
  listener_ = {};
  if (closed) closed();
}

}  // namespace services
