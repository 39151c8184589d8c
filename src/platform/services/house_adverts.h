#pragma once
// The desktop's own rewarded video: a full-screen clip of the application package with a
// countdown and a close button. This is the service side; the presenter draws the clip and tells
// it what the player did.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/adverts.h"

namespace platform {

class HouseVideoPresenter {
 public:
  struct Listener {
    std::function<void()> opened;  // the clip is on screen
    std::function<void()> reward;  // the countdown ran out
    std::function<void()> closed;  // the player closed it
    std::function<void()> failed;  // the clip could not be shown or stopped playing
  };
  virtual ~HouseVideoPresenter() = default;
  // Whether the clip can be shown at all (it is in the package).
  virtual bool available() const = 0;
  virtual void present(Listener listener) = 0;
};

class HouseAdverts : public Adverts {
 public:
  // Runs a callback in a later dispatch; without one, events are delivered at once.
  using Post = std::function<void(std::function<void()>)>;

  // The presenter is not owned and must outlive this object; null means not supported.
  explicit HouseAdverts(HouseVideoPresenter* presenter, Post post = nullptr);
  ~HouseAdverts() override;

  bool supported() const override { return presenter_ != nullptr; }
  void initRewarded(const std::string& unitId, RewardedVideoHandlers handlers) override;
  void load() override;
  bool isLoaded() const override { return state_ == State::Ready; }
  void show() override;

 private:
  enum class State { Uninitialised, Idle, Ready, Showing };
  struct Presentation {
    bool opened = false;
    bool rewarded = false;
    bool closed = false;
    bool failed = false;
  };

  void deliver(const std::function<void()>& handler);
  void onOpened(Presentation& p);
  void onReward(Presentation& p);
  void onEnded(Presentation& p, bool failed);

  HouseVideoPresenter* presenter_;
  Post post_;
  RewardedVideoHandlers handlers_;
  State state_ = State::Uninitialised;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
