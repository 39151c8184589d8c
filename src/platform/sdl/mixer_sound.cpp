/*
 * Plays synthesised sounds through SDL_mixer and answers with its own ids instead of mixer channel
 * numbers. Opening the device settles the real rate and channel count, chunkFor() builds a sound
 * in that layout once, and play() starts it on a free channel and enters the id in idToMix_ and
 * mixOwner_. stop() and setVolume() act only when both tables agree, so an id whose channel has
 * passed to another sound does nothing.
 */
#include "platform/sdl/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/sdl/sound_synth.h"

namespace platform {

namespace {
constexpr int CHANNEL_COUNT = 32;
int toMixVolume(double v) {
  return std::isfinite(v) ? int(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)) : 0;
}
}  // namespace

std::shared_ptr<MixerSoundBackend> MixerSoundBackend::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn(std::string("no audio device, sound is off: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log::warn(std::string("cannot open audio, sound is off: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  // The device may settle on another rate or channel count than asked for, and synthesis follows
  // it; the sample format has to match, because chunks are loaded raw, without conversion.
  if (format != AUDIO_S16SYS || rate <= 0 || channels <= 0) {
    log::warn("audio device format not supported, sound is off");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(CHANNEL_COUNT);
  return std::shared_ptr<MixerSoundBackend>(new MixerSoundBackend(rate, channels));
}

MixerSoundBackend::MixerSoundBackend(int rate, int channels)
    : rate_(rate), channels_(channels), mixOwner_(CHANNEL_COUNT, 0) {}

MixerSoundBackend::~MixerSoundBackend() {
  // Playback stops before the chunks are freed; the sample buffers they point into go later, with
  // the members.
  Mix_HaltChannel(-1);
  for (auto& [name, s] : chunks_) Mix_FreeChunk(s.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerSoundBackend::chunkFor(const SoundDef& def) {
  // Two packages may use one sound name for different tones, so the description is the key.
  std::string key = def.name + '|' + std::to_string(def.toneHz) + '|' + std::to_string(def.ms) + '|' +
                    std::to_string(int(def.wave)) + '|' + std::to_string(def.volume);
  auto it = chunks_.find(key);
  if (it != chunks_.end()) return it->second.chunk;
  // The entry stays even when synthesis gives no samples, so the next call finds its null chunk
  // without trying again.
  Stored& s = chunks_[key];
  s.pcm = synthesise(def, rate_, channels_);
  if (!s.pcm.empty())
    s.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()), Uint32(s.pcm.size() * sizeof(int16_t)));
  return s.chunk;
}

int MixerSoundBackend::play(const SoundDef& def, int loops, double volume) {
  Mix_Chunk* chunk = chunkFor(def);
  if (!chunk) return 0;
  // SDL_mixer counts the repeats after the first pass: 3 loops pass 2, and 0 or less still plays
  // once.
  int ch = Mix_PlayChannel(-1, chunk, std::max(loops, 1) - 1);
  if (ch < 0 || ch >= CHANNEL_COUNT) return 0;  // every channel busy: the sound is dropped
  Mix_Volume(ch, toMixVolume(volume));
  int id = nextId_++;
  // A sound that ended by itself leaves its id in the tables until its channel is reused here.
  if (int old = mixOwner_[ch]) idToMix_.erase(old);
  mixOwner_[ch] = id;
  idToMix_[id] = ch;
  return id;
}

int MixerSoundBackend::mixChannelOf(int id) const {
  auto it = idToMix_.find(id);
  if (it == idToMix_.end() || mixOwner_[it->second] != id) return -1;
  return it->second;
}

void MixerSoundBackend::stop(int channel) {
  int ch = mixChannelOf(channel);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  mixOwner_[ch] = 0;
  idToMix_.erase(channel);
}

void MixerSoundBackend::setVolume(int channel, double volume) {
  int ch = mixChannelOf(channel);
  if (ch >= 0) Mix_Volume(ch, toMixVolume(volume));
}

void MixerSoundBackend::stopAll() {
  Mix_HaltChannel(-1);
  std::fill(mixOwner_.begin(), mixOwner_.end(), 0);
  idToMix_.clear();
}

}  // namespace platform
