#pragma once
// What every engine service of one level shares: the runtime, the two hosts, the timeline, the
// level's options and the owner key under which everything the level creates is registered.
#include <memory>
#include <string>

#include "engine/host.h"
#include "engine/level_options.h"
#include "platform/core/clip.h"
#include "platform/core/runtime.h"

namespace engine {

struct LevelContext {
  const void* owner = nullptr;  // the controller: owner of every timer, tween and listener
  platform::Runtime* runtime = nullptr;
  ShellRootApi* root = nullptr;
  LevelHost* host = nullptr;
  platform::ClipPtr timeline;
  LevelOptions options;

  bool bound() const { return runtime && root && host && timeline; }

  // Controls taken over from panels are published on the timeline under their instance names
  // (weakly: a removed panel's controls vanish with it).
  void publish(const std::string& name, const platform::DisplayPtr& obj) const;
  platform::DisplayPtr control(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> controlAs(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(control(name));
  }
  // A published control if there is one, else the timeline's own child of that name (the screens
  // "start" and "inst" draw their controls on the timeline itself).
  platform::DisplayPtr controlOrChild(const std::string& name) const;

  bool flag(const char* prop) const { return timeline && timeline->propOr<bool>(prop, false); }
  void setFlag(const char* prop, bool v) const {
    if (timeline) timeline->setProp(prop, v);
  }

  // The level package's class domain (sounds by class name): the host's `sndAD`, else the
  // timeline's own domain.
  std::shared_ptr<platform::Domain> levelDomain() const;

  // Sends a translated clip to the frame named by the current language.
  void toLanguageFrame(const platform::DisplayPtr& obj) const;
};

// Arms a button: hand cursor and one handler for `type` ("press" or "click") under `key`.
void arm(const LevelContext& ctx, const platform::DisplayPtr& obj, const std::string& type,
         const std::string& key, std::function<void()> fn);
void disarm(const platform::DisplayPtr& obj, const std::string& type, const std::string& key);
// The arming routines of the title and instruction buttons: the clip stops and its children stop
// taking input, then it is armed.
void armStopped(const LevelContext& ctx, const platform::DisplayPtr& obj, const std::string& type,
                const std::string& key, std::function<void()> fn);

}  // namespace engine
