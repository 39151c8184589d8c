#pragma once
// The game's side of the rewarded video: set-up on the start-up chain, the player's requests, the
// waiting spinner and the five service events. Pausing, resuming and the payment belong to the
// root; they are reached through Host so this module stays below the shell.
#include <functional>

#include "platform/services/adverts.h"
#include "services/game_events.h"

namespace platform {
class Clip;
}

namespace services {

class RewardedVideo {
 public:
  struct Host {
    // The root's current frame; the spinner is driven only from frame 9 on.
    std::function<int()> rootFrame;
    // The earn-coins panel's spinner `pros1`, or null while it does not exist.
    std::function<platform::Clip*()> spinner;
    // The root's deActivate and continueFun: pause and resume a level on screen.
    std::function<void()> deActivate;
    std::function<void()> continueFun;
    // doWatchVideoAction: pays for a watched video.
    std::function<void()> doWatchVideoAction;
  };

  // `adverts` may be null (no service on this device). Not owned; both must outlive this object.
  RewardedVideo(platform::Adverts* adverts, GameEvents* events, Host host);

  // Frame 3: sets up the service and starts the first load; nothing without a service.
  void InitAdverts(const std::string& unitId);
  void InitRewarded(const std::string& unitId);
  void LoadRewarded();
  // The player's request (earn-coins panel's video button, gift box's double-up).
  void displayIncentivizedAd();
  void ShowRewarded();

  // Service events.
  void R_loadedHandler();
  void R_errorHandler();
  void R_openedHandler();
  void R_closedHandler();
  void R_failedToShowHandler();
  void rewardHandler();

  // The handlers as the service takes them.
  platform::RewardedVideoHandlers handlers();

  bool available() const { return ready_; }
  // A request waits for a load to complete.
  bool IWantToSeeVideoNow = false;

 private:
  void hideSpinner();
  bool spinnerFrames() const { return host_.rootFrame && host_.rootFrame() >= 9; }

  platform::Adverts* adverts_;
  GameEvents* events_;
  Host host_;
  bool ready_ = false;  // the rewarded-video object exists
  // Whether the video now (or last) on screen has paid; the reward and the dismissal come in
  // either order and a reward may be reported twice.
  bool paidForThisVideo_ = false;
};

}  // namespace services
