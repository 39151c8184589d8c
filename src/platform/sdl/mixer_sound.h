#pragma once
// Sound back end over SDL_mixer: each placeholder sound is synthesised into a chunk the first time
// it plays and kept for the rest of the run.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/sound.h"

struct Mix_Chunk;

namespace platform {

class MixerSoundBackend : public SoundBackend {
 public:
  // Opens the audio device; nullptr (logged) when there is none, so callers fall back to silence.
  static std::shared_ptr<MixerSoundBackend> open();
  ~MixerSoundBackend() override;

  int play(const SoundDef& def, int loops, double volume) override;
  void stop(int channel) override;
  void setVolume(int channel, double volume) override;
  void stopAll() override;

 private:
  MixerSoundBackend(int rate, int channels);
  Mix_Chunk* chunkFor(const SoundDef& def);
  int mixChannelOf(int id) const;

  int rate_, channels_;
  struct Stored {
    std::vector<int16_t> pcm;  // the chunk points into this buffer
    Mix_Chunk* chunk = nullptr;
  };
  std::map<std::string, Stored> chunks_;  // by full description
  std::map<int, int> idToMix_;
  std::vector<int> mixOwner_;  // back end id now playing on each mixer channel
  int nextId_ = 1;
};

}  // namespace platform
