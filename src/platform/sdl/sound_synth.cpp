/*
 * Computes a sound sample by sample: a wave value from the phase or the noise generator, scaled by
 * volume and by a fade at both ends, then written alike to every channel of the frame. Unusable
 * input gives an empty vector, which differs from a silent sound of full length.
 */
#include "platform/sdl/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace platform {

std::vector<int16_t> synthesise(const SoundDef& def, int rate, int channels) {
  if (rate <= 0 || channels <= 0 || def.ms <= 0) return {};
  int ms = def.ms;
  if (ms > MAX_SYNTH_MS) {
    log::warn("sound " + def.name + ": length " + std::to_string(ms) + " ms cut to " +
              std::to_string(MAX_SYNTH_MS));
    ms = MAX_SYNTH_MS;
  }
  double volume = std::isfinite(def.volume) ? std::clamp(def.volume, 0.0, 1.0) : 0.0;
  // Half the sample rate is the highest tone the samples can carry.
  double hz = std::isfinite(def.toneHz) ? std::clamp(def.toneHz, 0.0, rate / 2.0) : 0.0;
  size_t frames = static_cast<size_t>(int64_t{ms} * rate / 1000);
  std::vector<int16_t> out(frames * channels);
  // At 44100 Hz the ramp is 220 frames, but a 10 ms sound has 441 frames and gets 110, so the two
  // fades never meet.
  size_t ramp = std::min<size_t>(frames / 4, static_cast<size_t>(rate / 200));  // up to 5 ms
  // Fixed seed so a noise sound is the same every run (screenshots and recordings stay stable).
  uint32_t noise = 0x9E3779B9u;
  for (size_t i = 0; i < frames; ++i) {
    double phase = std::fmod(hz * static_cast<double>(i) / rate, 1.0);
    double v = 0;
    switch (def.wave) {
      case SoundDef::Wave::Sine:
        v = std::sin(2 * M_PI * phase);
        break;
      case SoundDef::Wave::Square:
        v = hz > 0 ? (phase < 0.5 ? 1.0 : -1.0) : 0.0;
        break;
      case SoundDef::Wave::Noise:
        noise = noise * 1664525u + 1013904223u;
        // The upper 24 bits map to the range from -1 up to just below 1.
        v = static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
        break;
    }
    double env = 1.0;
    if (ramp > 0) {
      if (i < ramp) env = static_cast<double>(i) / ramp;
      if (frames - 1 - i < ramp) env = std::min(env, static_cast<double>(frames - 1 - i) / ramp);
    }
    auto s = static_cast<int16_t>(std::lround(std::clamp(v * volume * env, -1.0, 1.0) * 32767.0));
    for (int c = 0; c < channels; ++c) out[i * channels + c] = s;
  }
  return out;
}

}  // namespace platform
