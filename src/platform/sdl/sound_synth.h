#pragma once
// Placeholder sounds are described by tone and length in the package; this turns a description
// into PCM so any audio back end can play it.
#include <cstdint>
#include <vector>

#include "platform/package/package_model.h"

namespace platform {

// Longest placeholder sound we synthesise; longer descriptions are cut (and logged).
constexpr int MAX_SYNTH_MS = 10000;

// Interleaved signed 16-bit samples at `rate` Hz with `channels` channels. Starts and ends with a
// short ramp so chunks do not click. Nonsense values (negative length, volume outside 0..1,
// non-positive rate) give silence or are clamped rather than failing.
std::vector<int16_t> synthesise(const SoundDef& def, int rate, int channels);

}  // namespace platform
