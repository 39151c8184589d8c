/*
 * Combines a millisecond clock with an adjustable offset, latches the first quit request and draws
 * random numbers from one seeded generator. Both random methods advance that generator, so
 * repeating a run needs the same seed and the same order of calls. The command-line parser yields
 * an optional seed that fits the constructor.
 */
#include "platform/services/app_environment.h"

#include <charconv>
#include <chrono>

#include "platform/core/log.h"

namespace platform {

AppEnvironment::AppEnvironment(std::string applicationId, std::string version, std::optional<uint64_t> seed,
                               ClockSource clock)
    : applicationId_(std::move(applicationId)),
      version_(std::move(version)),
      clock_(clock ? std::move(clock) : ClockSource(&AppEnvironment::systemClockMs)),
      seed_(seed ? *seed : (uint64_t(std::random_device{}()) << 32) ^ std::random_device{}()),
      rng_(seed_) {}

void AppEnvironment::requestQuit() {
  // The flag is set before the signal goes out, so a listener that asks to quit again returns
  // here.
  if (quitRequested_) return;
  quitRequested_ = true;
  quitting.emit();
}

int64_t AppEnvironment::nowMs() const {
  return clock_() + clockOffsetMs_;
}

int64_t AppEnvironment::systemClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double AppEnvironment::random() {
  // The top 53 bits give every double of the form k / 2^53, so 1.0 can never come out.
  return double(rng_() >> 11) * 0x1.0p-53;
}

int64_t AppEnvironment::uniformInt(int64_t a, int64_t b) {
  if (a > b) std::swap(a, b);
  // The distribution requires a <= b, hence the swap; equal bounds give that one value.
  return std::uniform_int_distribution<int64_t>(a, b)(rng_);
}

// The first --seed argument decides, even when its value is bad.
std::optional<uint64_t> seedFromArguments(const std::vector<std::string_view>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view value;
    if (args[i] == "--seed") {
      if (i + 1 >= args.size()) {
        log::warn("--seed needs a value; using a system seed");
        return std::nullopt;
      }
      value = args[i + 1];
    } else if (args[i].starts_with("--seed=")) {
      value = args[i].substr(7);
    } else {
      continue;
    }
    uint64_t seed = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
    // Parsing must consume the whole text: "12x" stops at the x and is refused, as are "-5" and an
    // empty value.
    if (ec != std::errc() || end != value.data() + value.size() || value.empty()) {
      log::warn("--seed value is not a whole number; using a system seed");
      return std::nullopt;
    }
    return seed;
  }
  return std::nullopt;
}

}  // namespace platform
