#pragma once
// The narrow surface that level content, the table-driven machines, the views and the challenges
// work through. A level class (Agamecontainer<N>) also sees the base's named operations; machines
// written later see only this.
#include <functional>
#include <string>

#include "engine/host.h"
#include "engine/level_context.h"
#include "platform/core/clip.h"

namespace platform {
class Runtime;
}

namespace engine {

class LevelSave;

// How a label's arrival is treated before the level's own handler runs.
enum class ViewKind {
  Scene,  // main<N>: records the resume point
  Zoom,   // zoom<N>: records the resume point
  Item,   // iner<N>: never records
  Story,  // intro/story labels: never records
};

class LevelApi {
 public:
  virtual ~LevelApi() = default;

  virtual platform::Clip& timeline() = 0;
  virtual LevelSave& save() = 0;
  virtual ShellRootApi& root() = 0;
  virtual LevelHost& host() = 0;
  virtual platform::Runtime& runtime() = 0;
  // Owner key for every timer, tween and listener the level creates: all are cancelled with it.
  virtual const void* owner() const = 0;
  virtual int levelNumber() const = 0;

  // Input lock (one flag; any release undoes every lock).
  virtual void enablefalse() = 0;
  virtual void enabletrue() = 0;
  // Input off for `ms` whatever the lock does meanwhile (a later hold replaces an earlier one):
  // the moment after a move the level makes by itself. A level without a lock takes taps at once.
  virtual void holdInput(int ms) { (void)ms; }
  // A level package sound, once, unless effects are off.
  virtual void playsound(const std::string& name) = 0;
  // Stops play before an ending: sounds, clock, and every play control's handler.
  virtual void removel() = 0;
  // A control taken over from an engine panel ("timeText", "txtCoins", "mc_Indication", ...).
  virtual platform::DisplayPtr control(const std::string& name) = 0;
  // Sends a translated clip to the current language's frame.
  virtual void toLanguageFrame(const platform::DisplayPtr& obj) = 0;

  // A delayed step that finds its object by dotted path from the timeline when it fires and does
  // nothing when it is gone (or the level has been left). Returns the timer handle.
  virtual uint64_t later(int ms, const std::string& path,
                         std::function<void(platform::DisplayObject&)> fn) = 0;
  // Goes on from `from` to `to` after `ms`, unless the player has left `from` by then.
  uint64_t goOnLater(int ms, const std::string& from, const std::string& to) {
    return later(ms, "", [from, to](platform::DisplayObject& obj) {
      auto* tl = obj.asClip();
      if (tl && tl->currentLabel() == from) tl->goTo(to);
    });
  }
  // Goes to `to` after `ms`, wherever the player stands by then: a forced move.
  uint64_t goToLater(int ms, const std::string& to) {
    return later(ms, "", [to](platform::DisplayObject& obj) {
      if (auto* tl = obj.asClip()) tl->goTo(to);
    });
  }
  // Registers a step of `removel` (services that arm play controls disarm them here).
  virtual void onStopPlay(std::function<void()> fn) = 0;

  // What the engine's services of the level share: options, hosts, published controls.
  virtual const LevelContext& context() const = 0;
  // The level's label table: `handler` runs on each arrival at `label` (after the engine's common
  // entry for its kind). Registered before init.
  virtual void addLabel(const std::string& label, ViewKind kind, std::function<void()> handler) = 0;
  // Sends the translated clips of the current label to the language frame (the level's rows and
  // the engine's own).
  virtual void LanguageFun() = 0;
  // Shows the balance on the coin counter of the screen shown.
  virtual void updateCoins() = 0;

  // ---- The navigation state the views keep and the levels read: where "downbtn2" leads, the
  // view an item view was opened from, the strip slot of that item, and the strip's slot count.
  std::string backFrame, lastFrame, lastobj;
  int inventaryitemcount = 0;
};

}  // namespace engine
