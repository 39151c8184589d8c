#pragma once
// Presents the desktop's house rewarded video: the application package's full-screen clip
// `HouseRewardedVideo`, put on top of the stage, with a countdown of whole seconds in its text
// `countdown` and its close button `closeBtn`. The reward is reported when the countdown runs out;
// closing earlier pays nothing. Runs on the virtual clock, so tests and scripts see the same
// timing as a player.
#include <memory>
#include <string>

#include "platform/core/runtime.h"
#include "platform/services/house_adverts.h"

namespace services {

inline constexpr const char* HOUSE_VIDEO_SYMBOL = "HouseRewardedVideo";
inline constexpr const char* HOUSE_VIDEO_NAME = "houseVideo";
inline constexpr int HOUSE_VIDEO_SECONDS = 5;

class HouseVideoClip : public platform::HouseVideoPresenter {
 public:
  HouseVideoClip(platform::Runtime& runtime, platform::DomainPtr domain, int seconds = HOUSE_VIDEO_SECONDS);
  ~HouseVideoClip() override;
  HouseVideoClip(const HouseVideoClip&) = delete;
  HouseVideoClip& operator=(const HouseVideoClip&) = delete;

  bool available() const override;
  void present(Listener listener) override;

  // The clip while it is on screen.
  platform::ClipPtr clip() const { return clip_; }

 private:
  void tickDown();
  void finish(bool byPlayer);

  platform::Runtime& runtime_;
  platform::DomainPtr domain_;
  int seconds_;
  int left_ = 0;
  Listener listener_;
  platform::ClipPtr clip_;
  platform::TimerId countdown_ = 0;
};

}  // namespace services
