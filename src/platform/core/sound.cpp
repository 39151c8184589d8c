/*
 * Turns named sounds into channels that callers can stop, query or change in volume. Each start
 * makes one state record, shared by the channel handles and watched weakly by the system. Whether
 * a sound still plays is worked out from the virtual clock, not asked of the back end, so the
 * silent one gives the same answer. Handles may outlive the system and then simply stop sending
 * commands.
 */
#include "platform/core/sound.h"

#include <climits>

#include "platform/core/clip.h"
#include "platform/core/domain.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace platform {

namespace {
class SilentBackend : public SoundBackend {
 public:
  // Ids count up from 1, since an id of 0 would mark the channel as stopped in start().
  int play(const SoundDef&, int, double) override { return ++next_; }
  void stop(int) override {}
  void setVolume(int, double) override {}
  void stopAll() override {}

 private:
  int next_ = 0;
};

const std::string& emptyName() {
  static const std::string e;
  return e;
}
}  // namespace

// ---- recording back end

int RecordingSoundBackend::play(const SoundDef& def, int loops, double volume) {
  int ch = nextChannel_++;
  entries_.push_back({Entry::Kind::Play, def.name, ch, loops, volume, now()});
  return ch;
}
void RecordingSoundBackend::stop(int channel) {
  entries_.push_back({Entry::Kind::Stop, {}, channel, 0, 0, now()});
}
void RecordingSoundBackend::setVolume(int channel, double volume) {
  entries_.push_back({Entry::Kind::Volume, {}, channel, 0, volume, now()});
}
void RecordingSoundBackend::stopAll() {
  entries_.push_back({Entry::Kind::StopAll, {}, 0, 0, 0, now()});
}

std::vector<std::string> RecordingSoundBackend::played() const {
  std::vector<std::string> out;
  for (auto& e : entries_)
    if (e.kind == Entry::Kind::Play) out.push_back(e.sound);
  return out;
}

// ---- channel

void SoundChannel::stop() {
  if (!state_ || state_->stopped) return;
  // Marked first, so a second stop, from this handle or a copy, sends nothing to the back end.
  state_->stopped = true;
  if (state_->system && state_->backendId) state_->system->backend().stop(state_->backendId);
}

void SoundChannel::setVolume(double v) {
  if (!state_) return;
  state_->volume = v;
  if (!state_->stopped && state_->system && state_->backendId)
    state_->system->backend().setVolume(state_->backendId, v);
}

double SoundChannel::volume() const {
  return state_ ? state_->volume : 0;
}

bool SoundChannel::isPlaying() const {
  if (!state_ || state_->stopped || !state_->system) return false;
  return state_->system->runtime_.now() < state_->endsUs;
}

const std::string& SoundChannel::name() const {
  return state_ ? state_->name : emptyName();
}

// ---- system

SoundSystem::SoundSystem(Runtime& rt) : runtime_(rt), backend_(std::make_shared<SilentBackend>()) {}

SoundSystem::~SoundSystem() {
  // Clears the back pointer in each state that a handle still holds, so later calls on it do not
  // reach a destroyed system.
  for (auto& w : live_)
    if (auto s = w.lock()) s->system = nullptr;
}

void SoundSystem::setBackend(std::shared_ptr<SoundBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_shared<SilentBackend>();
}

SoundChannel SoundSystem::start(const SoundDef& def, int loops, double volume) {
  loops = std::max(1, loops);
  auto st = std::make_shared<SoundChannel::State>();
  st->system = this;
  st->name = def.name;
  st->volume = volume;
  int64_t len = int64_t(std::max(0, def.ms)) * 1000;
  // A 1500 ms sound with 2 loops started at 1,000,000 us ends at 4,000,000. A length of 0 or less,
  // or a loop count of about a billion and up, counts as endless.
  st->endsUs = len > 0 && loops < INT_MAX / 2 ? runtime_.now() + len * loops : INT64_MAX;
  st->backendId = backend_->play(def, loops, volume);
  if (!st->backendId) st->stopped = true;
  // Forget channels that are gone, so the list stays as long as what plays.
  std::erase_if(live_, [](const std::weak_ptr<SoundChannel::State>& w) { return w.expired(); });
  live_.push_back(st);
  return SoundChannel(st);
}

SoundChannel SoundSystem::play(const Domain& domain, const std::string& name, int loops, double volume) {
  const SoundDef* def = domain.sound(name);
  if (!def) {
    log::warn("sound: no sound " + name + " in package " + domain.name());
    return {};
  }
  return start(*def, loops, volume);
}

// Handles are marked one by one, but the back end is told once for all, which also covers sounds
// whose handles were already dropped.
void SoundSystem::stopAll() {
  for (auto& w : live_)
    if (auto s = w.lock()) s->stopped = true;
  live_.clear();
  backend_->stopAll();
}

SoundChannel SoundSystem::playFrameSound(Clip& clip, const FrameSoundDef& def) {
  if (!clip.domain()) return {};
  SoundChannel ch = play(*clip.domain(), def.sound, def.loops, 1.0);
  // A sound that was not found gives an invalid channel, so the clip's current stream is left
  // alone. Event sounds are not stored in the clip.
  if (def.stream && ch.valid()) {
    clip.stopStream();
    clip.stream_ = ch.state_;
  }
  return ch;
}

}  // namespace platform
