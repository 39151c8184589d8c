#pragma once
// Level sounds: effects by class name from the level package, the background loop, and the sound
// panel driver (`soundMc1`) behind the play bar's mute button.
#include <memory>
#include <string>

#include "engine/level_context.h"
#include "platform/core/sound.h"

namespace engine {

class Sfx;

// Runs the sound panel (`gamesoundUI`): its music and effects switches and its close button.
class SoundPanelDriver {
 public:
  explicit SoundPanelDriver(Sfx& sfx) : sfx_(sfx) {}
  // Takes over a freshly created panel; the panel stays hidden until the mute button shows it.
  void init(const platform::ClipPtr& panel);
  // Starts the level's background loop again (after the pause popup).
  void Soundinit();
  const platform::ClipPtr& panel() const { return panel_; }
  // Shows the switches' state: frame 1 on, frame 2 off.
  void refresh() const;

 private:
  Sfx& sfx_;
  platform::ClipPtr panel_;
};

class Sfx {
 public:
  explicit Sfx(const LevelContext& ctx) : soundmc(*this), ctx_(ctx) {}
  ~Sfx() { stopLoop(); }

  // One shot of the level package's sound `name` at `volumse`; silent while effects are off.
  void playsound(const std::string& name);
  // Every sound that is playing, the loop included.
  void stopAll();
  // (Re)starts the background loop when music is on and it is not already playing.
  void startLoop();
  void stopLoop();
  bool loopPlaying() const { return loop_.isPlaying(); }

  void setMusic(bool on);
  void setEffects(bool on) { effctsound = on; }
  const void* owner() const { return ctx_.owner; }

  double volumse = 1;
  bool bgsoundon = false;
  bool effctsound = false;
  SoundPanelDriver soundmc;

 private:
  const LevelContext& ctx_;
  platform::SoundChannel loop_;
};

}  // namespace engine
