/*
 * Checks the samples that synthesise returns for a sound description, then drives the mixer
 * backend through a short life of play, volume and stop calls. The synth tests need no audio
 * device: they build a description, synthesise it and measure the buffer's length, peak and sign
 * changes. The mixer test opens a real backend and is skipped when none can be had.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/sound_synth.h"

namespace {

using platform::SoundDef;

SoundDef sound(SoundDef::Wave wave, double hz, int ms, double volume) {
  SoundDef d;
  d.name = "s";
  d.wave = wave;
  d.toneHz = hz;
  d.ms = ms;
  d.volume = volume;
  return d;
}

// Widening to int lets -32768 count as 32768; an empty buffer gives 0.
int peak(const std::vector<int16_t>& pcm) {
  int p = 0;
  for (int16_t s : pcm) p = std::max(p, std::abs(int(s)));
  return p;
}

TEST(Synth, LengthLoudnessAndShapeFollowTheDescription) {
  auto sine = platform::synthesise(sound(SoundDef::Wave::Sine, 441, 100, 0.5), 44100, 2);
  ASSERT_EQ(sine.size(), 4410u * 2);
  EXPECT_NEAR(peak(sine), 0.5 * 32767, 200);
  for (size_t i = 0; i < sine.size(); i += 2) ASSERT_EQ(sine[i], sine[i + 1]);  // both channels alike
  // Ramps: silent at both ends, so chunks never click.
  EXPECT_EQ(sine.front(), 0);
  EXPECT_EQ(sine.back(), 0);
  // 441 Hz over 0.1 s: 44 cycles, so about 88 sign changes.
  int crossings = 0;
  // Compares neighbouring frames of the first channel; zero counts as positive, so the silent
  // start adds no crossing.
  for (size_t i = 2; i < sine.size(); i += 2) crossings += (sine[i - 2] < 0) != (sine[i] < 0);
  EXPECT_NEAR(crossings, 88, 3);

  auto square = platform::synthesise(sound(SoundDef::Wave::Square, 1000, 50, 1.0), 8000, 1);
  ASSERT_EQ(square.size(), 400u);
  // Away from the ramps a square wave sits at full scale.
  EXPECT_TRUE(
      std::all_of(square.begin() + 50, square.end() - 50, [](int16_t s) { return std::abs(s) == 32767; }));

  auto noise = platform::synthesise(sound(SoundDef::Wave::Noise, 0, 50, 0.8), 8000, 1);
  // Noise must repeat exactly: two calls with equal arguments give equal samples.
  EXPECT_EQ(noise, platform::synthesise(sound(SoundDef::Wave::Noise, 0, 50, 0.8), 8000, 1));
  EXPECT_LE(peak(noise), 0.8 * 32767 + 1);
  EXPECT_GT(peak(noise), 0.5 * 32767);
}

TEST(Synth, NonsenseGivesSilenceOrIsClamped) {
  EXPECT_TRUE(platform::synthesise(sound(SoundDef::Wave::Sine, 440, 0, 0.5), 44100, 2).empty());
  EXPECT_TRUE(platform::synthesise(sound(SoundDef::Wave::Sine, 440, -5, 0.5), 44100, 2).empty());
  EXPECT_TRUE(platform::synthesise(sound(SoundDef::Wave::Sine, 440, 100, 0.5), 0, 2).empty());
  EXPECT_EQ(peak(platform::synthesise(sound(SoundDef::Wave::Sine, 440, 100, 0), 8000, 1)), 0);
  // NaN fails every ordered comparison, so an ordinary range clamp would let it through.
  EXPECT_EQ(peak(platform::synthesise(sound(SoundDef::Wave::Sine, 440, 100, NAN), 8000, 1)), 0);
  // A sample of -32768 would fail too, so clipping has to be symmetric.
  EXPECT_LE(peak(platform::synthesise(sound(SoundDef::Wave::Square, 440, 100, 7), 8000, 1)), 32767);
  // At 1000 Hz mono one sample lasts one millisecond, so the size reads directly as the length
  // cap.
  EXPECT_EQ(platform::synthesise(sound(SoundDef::Wave::Sine, 440, 3600000, 0.5), 1000, 1).size(),
            size_t(platform::MAX_SYNTH_MS));
}

TEST(MixerBackend, PlaysStopsAndForgetsChannels) {
  // The last argument 0 keeps a driver already chosen in the environment; this must precede open.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto mixer = platform::MixerSoundBackend::open();
  if (!mixer) GTEST_SKIP() << "no audio driver here";
  SoundDef d = sound(SoundDef::Wave::Sine, 440, 200, 0.5);
  int a = mixer->play(d, 1, 0.5);
  int b = mixer->play(d, 3, 1.0);
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  mixer->setVolume(a, 0.2);
  mixer->stop(a);
  mixer->stop(a);  // a second stop, and unknown ids, do nothing
  mixer->stop(999);
  mixer->stopAll();
  // Zero is the "not playing" result, distinct from the positive, rising ids above.
  EXPECT_EQ(mixer->play(sound(SoundDef::Wave::Sine, 440, 0, 0.5), 1, 1.0), 0);  // nothing to play
}

}  // namespace
