#pragma once
// Rewarded video adverts: the only advert format the game shows.
#include <functional>
#include <string>

namespace platform {

// Every handler is optional. All of them are called on the application's thread.
struct RewardedVideoHandlers {
  std::function<void()> loaded;
  std::function<void()> failedToLoad;
  std::function<void()> opened;        // the video is on screen (a level pauses)
  std::function<void()> closed;        // the video was dismissed (a level resumes)
  std::function<void()> failedToShow;  // show() without a loaded video, or the video could not play
  std::function<void()> reward;        // once per watched video; may come before or after closed
};

class Adverts {
 public:
  virtual ~Adverts() = default;
  // False when the device offers no rewarded video; then nothing else does anything.
  virtual bool supported() const = 0;
  // Prepares the one rewarded-video object of the run for the advert unit.
  virtual void initRewarded(const std::string& unitId, RewardedVideoHandlers handlers) = 0;
  // A default request: no targeting, no keywords.
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

}  // namespace platform
