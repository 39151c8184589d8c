#pragma once
// The runtime: stage, virtual clock, timers, tweens, input, sound and behaviours. One thread;
// everything runs through dispatch(), which flushes pending frame scripts when the outermost
// dispatch ends.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clip.h"
#include "platform/core/display.h"
#include "platform/core/domain.h"
#include "platform/core/input.h"
#include "platform/core/scheduler.h"
#include "platform/core/sound.h"
#include "platform/core/tween.h"

namespace platform {

using EnterFrameId = uint64_t;  // never 0

class Runtime {
 public:
  static constexpr int FPS = 30;
  static constexpr int MAX_MOVE_DEPTH = 64;

  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
  Scheduler& timers() { return scheduler_; }
  Tweener& tweens() { return tweener_; }
  InputRouter& input() { return input_; }
  SoundSystem& sound() { return sound_; }
  BehaviourRegistry& behaviours() { return behaviours_; }

  DomainPtr createDomain(PackagePtr pkg);
  // Told of each package a domain is made for, before anything of it is built (the window
  // prepares a level's drawing while it loads). Null = nobody.
  void setDomainListener(std::function<void(const PackagePtr&)> fn) { domainListener_ = std::move(fn); }
  // The shared style library (the application's domain): packages that `use` its symbols get
  // them built from here. Without one, such placements become empty clips.
  void setLibrary(const DomainPtr& library) { library_ = library; }
  DomainPtr library() const { return library_.lock(); }

  // Runs fn; when the outermost dispatch ends, pending frame scripts run first in first out.
  void dispatch(const std::function<void()>& fn);
  bool inDispatch() const { return dispatchDepth_ > 0; }
  void flushPending();

  // Virtual time.
  int64_t now() const { return nowUs_; }
  int64_t nowMs() const { return nowUs_ / 1000; }
  // Moves the clock: timers in order (due, creation), a frame tick every 1/30 s (timers due at or
  // before a tick fire first), tweens and per-frame listeners once per tick.
  void advance(int64_t us);
  void advanceMs(int64_t ms) { advance(ms * 1000); }
  // Advances to the next tick and runs it.
  void advanceFrames(int frames);
  // Clips on the stage that play toward a frame script of theirs (Clip::nextScriptFrame).
  std::vector<ClipPtr> clipsPlayingTowardScripts() const;
  int64_t ticks() const { return tickCount_; }
  // The virtual time of the next moment anything can change with no input: now while frame
  // scripts wait to run; else the first frame tick at or after the earliest timer, the next tick
  // while a tween runs or a per-frame listener has work, the tick at which a playing clip on the
  // stage arrives at a frame that differs (Clip::ticksToNextChange). INT64_MAX when nothing will:
  // a host may then sleep until input comes, and advancing through the ticks in between changes
  // nothing that would be drawn.
  int64_t nextDueUs() const;

  // Shortcuts to the scheduler and the tweener.
  TimerId timeout(const void* owner, int64_t ms, std::function<void()> fn) {
    return scheduler_.timeout(owner, ms, std::move(fn));
  }
  TimerId interval(const void* owner, int64_t ms, std::function<void()> fn) {
    return scheduler_.interval(owner, ms, std::move(fn));
  }
  void clear(TimerId id) { scheduler_.clear(id); }
  TweenId to(const void* owner, const DisplayPtr& obj, double seconds, const TweenTargets& targets,
             Ease easing = ease::quadOut, std::function<void()> onComplete = {}) {
    return tweener_.to(owner, obj, seconds, targets, easing, std::move(onComplete));
  }

  // Per-frame listeners, once per tick after clips advance and tweens update. `hasWork`, when
  // given, tells whether the next tick's call would do anything (a listener that only acts on what
  // changed); without it every tick's call counts as work, so a host waiting for due work keeps
  // stepping frames while the listener exists.
  EnterFrameId onEnterFrame(const void* owner, std::function<void()> fn, std::function<bool()> hasWork = {});
  void removeEnterFrame(EnterFrameId id);

  // Listeners with this owner on the stage tree (and on `extraRoot`'s subtree, for detached art).
  int removeListenersOwnedBy(const void* owner, DisplayObject* extraRoot = nullptr);
  // Timers, tweens, per-frame listeners and listeners on the stage tree owned by `owner`.
  void cancelAllOwnedBy(const void* owner, DisplayObject* extraRoot = nullptr);

  // Timeline support for Clip (pending queue, move depth guard).
  void queueScript(const std::shared_ptr<Clip>& clip, int frame, const std::string& key);
  void flushPendingOf(Clip& clip);
  void dropPendingOf(const Clip& clip);
  void dropPending(const Clip& clip, int frame, const std::string& key);
  size_t pendingCount() const { return pending_.size(); }
  int& moveDepth() { return moveDepth_; }
  // A clip of this runtime's that plays and has frames to advance through: listed until it stops,
  // so a tick and nextDueUs look at the few such clips instead of walking the whole tree.
  void listAdvancing(Clip& clip);

 private:
  std::weak_ptr<Domain> library_;
  std::function<void(const PackagePtr&)> domainListener_;
  struct Pending {
    std::weak_ptr<Clip> clip;
    const Clip* raw;
    int frame;
    std::string key;
  };
  struct EnterFrame {
    EnterFrameId id;
    const void* owner;
    std::function<void()> fn;
    std::function<bool()> hasWork;
  };
  void tick();
  // The first tick at or after virtual time `us`.
  int64_t tickAtOrAfter(int64_t us) const;
  void runPending(const Pending& p);
  int64_t tickTime(int64_t k) const { return k * 1000000 / FPS; }
  // Calls fn on each listed clip that still advances and is on this runtime's stage; drops from the
  // list those that no longer advance or are gone.
  template <class Fn>
  void forAdvancingOnStage(Fn&& fn) const;

  std::shared_ptr<Stage> stage_;
  Scheduler scheduler_;
  Tweener tweener_;
  InputRouter input_;
  SoundSystem sound_;
  BehaviourRegistry behaviours_;
  int64_t nowUs_ = 0;
  int64_t tickCount_ = 0;  // ticks run; tick k happens at tickTime(k)
  int dispatchDepth_ = 0;
  int moveDepth_ = 0;
  std::deque<Pending> pending_;
  std::vector<EnterFrame> enterFrames_;
  EnterFrameId nextEnterFrame_ = 1;
  mutable std::vector<std::weak_ptr<Clip>> advancing_;  // see listAdvancing
};

}  // namespace platform
