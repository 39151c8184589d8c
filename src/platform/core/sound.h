#pragma once
// Sounds by class name from a Domain, channels, frame sounds. The device side is a SoundBackend.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/package/package_model.h"

namespace platform {

class Domain;
class Clip;
class Runtime;

// Device side: the SDL mixer back end, or the recording null back end of tests.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // Returns a back end channel id (> 0), or 0 when the sound could not start.
  virtual int play(const SoundDef& def, int loops, double volume) = 0;
  virtual void stop(int channel) = 0;
  virtual void setVolume(int channel, double volume) = 0;
  virtual void stopAll() = 0;
};

// Keeps every call with the virtual time it happened at; plays nothing.
class RecordingSoundBackend : public SoundBackend {
 public:
  struct Entry {
    enum class Kind { Play, Stop, Volume, StopAll };
    Kind kind;
    std::string sound;  // Play: the sound's name
    int channel = 0;
    int loops = 0;
    double volume = 0;
    int64_t timeUs = 0;
  };
  explicit RecordingSoundBackend(std::function<int64_t()> clock = {}) : clock_(std::move(clock)) {}
  void setClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }
  int play(const SoundDef& def, int loops, double volume) override;
  void stop(int channel) override;
  void setVolume(int channel, double volume) override;
  void stopAll() override;
  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::string> played() const;  // names of every Play, in order
  void clear() { entries_.clear(); }

 private:
  int64_t now() const { return clock_ ? clock_() : 0; }
  std::function<int64_t()> clock_;
  std::vector<Entry> entries_;
  int nextChannel_ = 1;
};

class SoundSystem;

// A playing sound. Copies share the same channel. A default or inert channel does nothing.
class SoundChannel {
 public:
  SoundChannel() = default;
  void stop();
  void setVolume(double v);
  double volume() const;
  // True until stopped or until its length times its loops has passed on the virtual clock.
  bool isPlaying() const;
  bool valid() const { return state_ != nullptr; }
  const std::string& name() const;

 private:
  friend class SoundSystem;
  friend class Clip;
  struct State {
    SoundSystem* system = nullptr;
    int backendId = 0;
    std::string name;
    double volume = 1;
    int64_t endsUs = 0;  // INT64_MAX for endless
    bool stopped = false;
  };
  explicit SoundChannel(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

class SoundSystem {
 public:
  explicit SoundSystem(Runtime& rt);
  ~SoundSystem();
  // The default back end plays nothing and records nothing.
  void setBackend(std::shared_ptr<SoundBackend> backend);
  SoundBackend& backend() { return *backend_; }

  // loops: times the sound plays (values below 1 play it once). Unknown name: logs, inert channel.
  SoundChannel play(const Domain& domain, const std::string& name, int loops = 1, double volume = 1.0);
  void stopAll();
  // Frame sounds: event sounds fire and forget, a stream belongs to its clip.
  SoundChannel playFrameSound(Clip& clip, const FrameSoundDef& def);

 private:
  friend class SoundChannel;
  SoundChannel start(const SoundDef& def, int loops, double volume);
  Runtime& runtime_;
  std::shared_ptr<SoundBackend> backend_;
  std::vector<std::weak_ptr<SoundChannel::State>> live_;
};

}  // namespace platform
