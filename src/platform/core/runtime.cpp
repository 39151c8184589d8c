/*
 * Moves virtual time forward and runs what falls due on the way: timers, and at each frame tick
 * the clips, then the tweens, then the per-frame listeners. Callbacks go through dispatch(), whose
 * depth counter holds queued frame scripts back until the outermost call ends. nextDueUs() reads
 * the same clock, queue and clip list to tell a host how long nothing will change. Owner pointers
 * are only compared, as tags for bulk removal.
 */
#include "platform/core/runtime.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {

namespace {
// The destructor lowers the count, so it stays balanced even when a callback throws.
struct DepthGuard {
  int& d;
  explicit DepthGuard(int& depth) : d(depth) { ++d; }
  ~DepthGuard() { --d; }
};

// Lists a clip before those nested in it. The shared pointers keep the clips alive while code run
// later changes the tree.
void collectClips(const DisplayObject& o, std::vector<ClipPtr>& out) {
  if (auto* c = o.asContainer()) {
    if (auto* clip = const_cast<DisplayObject&>(o).asClip())
      out.push_back(std::static_pointer_cast<Clip>(clip->shared_from_this()));
    for (auto& ch : c->children()) collectClips(*ch, out);
  }
}

int removeOwned(DisplayObject& o, const void* owner) {
  int n = o.removeListenersOwnedBy(owner);
  if (auto* c = o.asContainer()) {
    // Walks a copy of the child list, so a change to the list during the walk cannot upset the
    // loop.
    auto kids = c->children();
    for (auto& ch : kids) n += removeOwned(*ch, owner);
  }
  return n;
}
}  // namespace

Runtime::Runtime()
    : stage_(std::make_shared<Stage>(this)),
      scheduler_(*this),
      tweener_(*this),
      input_(*this),
      sound_(*this) {}

Runtime::~Runtime() {
  // Let the tree go while the services it may touch still exist.
  pending_.clear();
  stage_->removeAllChildren();
}

DomainPtr Runtime::createDomain(PackagePtr pkg) {
  if (domainListener_ && pkg) domainListener_(pkg);
  return std::make_shared<Domain>(*this, std::move(pkg));
}

void Runtime::dispatch(const std::function<void()>& fn) {
  {
    DepthGuard g(dispatchDepth_);
    if (fn) fn();
  }
  if (dispatchDepth_ == 0) flushPending();
}

void Runtime::flushPending() {
  // Keeps the depth above zero, so a dispatch made by a running script starts no nested flush;
  // whatever it queues joins the back and is run by this same loop.
  DepthGuard g(dispatchDepth_);
  while (!pending_.empty()) {
    Pending p = std::move(pending_.front());
    // Removed before it runs, so the script can queue itself again without being taken for a
    // duplicate.
    pending_.pop_front();
    runPending(p);
  }
}

void Runtime::runPending(const Pending& p) {
  auto clip = p.clip.lock();
  // A script queued for frame 5 is dropped if the clip has since moved to frame 8 or is gone.
  if (!clip || clip->destroyed_ || clip->currentFrame_ != p.frame) return;
  clip->runScriptNow(p.frame, p.key);
}

void Runtime::queueScript(const std::shared_ptr<Clip>& clip, int frame, const std::string& key) {
  // A repeated request keeps the place of the first one in the queue.
  for (auto& p : pending_)
    if (p.raw == clip.get() && p.frame == frame && p.key == key) return;
  pending_.push_back({clip, clip.get(), frame, key});
}

void Runtime::flushPendingOf(Clip& clip) {
  DepthGuard g(dispatchDepth_);
  // Searches from the front after each script, because a script may change the queue and
  // invalidate iterators.
  while (true) {
    auto it =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.raw == &clip; });
    if (it == pending_.end()) return;
    Pending p = std::move(*it);
    pending_.erase(it);
    runPending(p);
  }
}

void Runtime::dropPendingOf(const Clip& clip) {
  // Compares the raw pointer without following it, so this works even once the weak pointer has
  // expired.
  std::erase_if(pending_, [&](const Pending& p) { return p.raw == &clip; });
}

void Runtime::dropPending(const Clip& clip, int frame, const std::string& key) {
  std::erase_if(pending_,
                [&](const Pending& p) { return p.raw == &clip && p.frame == frame && p.key == key; });
}

void Runtime::advance(int64_t us) {
  if (!inDispatch()) flushPending();
  // A negative step counts as zero, which still fires timers already due.
  int64_t target = nowUs_ + std::max<int64_t>(0, us);
  while (true) {
    int64_t nextTick = tickTime(tickCount_ + 1);
    int64_t due = scheduler_.nextDue();
    // Both times are worked out afresh on each pass, since a callback may add or clear timers. On
    // a tie the timer goes first: one due at 33333 fires before tick 1, which is also at 33333.
    if (due <= nextTick && due <= target) {
      nowUs_ = std::max(nowUs_, due);
      scheduler_.fireNext(due);
    } else if (nextTick <= target) {
      nowUs_ = nextTick;
      // Counted before tick() runs, so a nested advance() from a callback goes on to the following
      // tick instead of repeating this one.
      ++tickCount_;
      tick();
    } else {
      break;
    }
  }
  nowUs_ = target;
}

void Runtime::advanceFrames(int frames) {
  // The distance is measured anew each time because ticks fall on rounded microseconds: 33333,
  // 66666, 100000, so the gaps differ by one.
  for (int i = 0; i < frames; ++i) advance(tickTime(tickCount_ + 1) - nowUs_);
}

std::vector<ClipPtr> Runtime::clipsPlayingTowardScripts() const {
  std::vector<ClipPtr> clips, out;
  collectClips(*stage_, clips);
  for (auto& clip : clips)
    if (clip->onStage() && clip->nextScriptFrame()) out.push_back(clip);
  return out;
}

int64_t Runtime::tickAtOrAfter(int64_t us) const {
  // The division rounds down, so this is a first guess that the loop raises: 50000 gives k = 1 at
  // 33333, which is too early, then k = 2 at 66666.
  int64_t k = std::max<int64_t>(tickCount_ + 1, us * FPS / 1000000);
  while (tickTime(k) < us) ++k;
  return tickTime(k);
}

void Runtime::listAdvancing(Clip& clip) {
  advancing_.push_back(std::static_pointer_cast<Clip>(clip.shared_from_this()));
}

template <class Fn>
void Runtime::forAdvancingOnStage(Fn&& fn) const {
  // The predicate visits and prunes in one pass. fn must not list another clip, since growing the
  // vector here would invalidate the iteration.
  std::erase_if(advancing_, [&](const std::weak_ptr<Clip>& w) {
    ClipPtr clip = w.lock();
    if (!clip) return true;
    if (!clip->advances()) {
      clip->listed_ = false;  // listed again when it plays again
      return true;
    }
    // A clip that is off the stage is passed over but stays listed, ready for when it is put back.
    if (clip->stage() == stage_.get()) fn(*clip);
    return false;
  });
}

int64_t Runtime::nextDueUs() const {
  if (!pending_.empty()) return nowUs_;
  const int64_t nextTick = tickTime(tickCount_ + 1);
  if (tweener_.size() > 0) return nextTick;
  for (auto& e : enterFrames_)
    if (!e.hasWork || e.hasWork()) return nextTick;
  int64_t due = INT64_MAX;
  // A timer due by now fires at once (advance(0)); a later one with the frame it falls in.
  if (int64_t timer = scheduler_.nextDue(); timer != INT64_MAX)
    due = timer <= nowUs_ ? nowUs_ : tickAtOrAfter(timer);
  // Asked at every step of a window's loop: only the clips that advance can fall due.
  forAdvancingOnStage([&](const Clip& clip) {
    if (due <= nextTick) return;
    // With 10 ticks run and a change 3 ticks away, this gives the time of tick 13, 433333.
    if (auto k = clip.ticksToNextChange()) due = std::min(due, tickTime(tickCount_ + *k));
  });
  return due;
}

void Runtime::tick() {
  std::vector<ClipPtr> clips;
  // Only an advancing clip's arrival runs code before the tick's clips are done, so with none on
  // the stage the snapshot below would advance nothing.
  bool any = false;
  forAdvancingOnStage([&](const Clip&) { any = true; });
  if (any) collectClips(*stage_, clips);
  for (auto& clip : clips) {
    // Checked clip by clip, because a script run for an earlier one may have destroyed, stopped or
    // removed this one.
    if (clip->destroyed_ || !clip->playing_ || clip->totalFrames_ <= 1 || !clip->onStage()) continue;
    // A slower clip stays on its frame until its ticks are up.
    if (++clip->heldTicks_ < clip->frameTicks()) continue;
    int next = clip->currentFrame_ == clip->totalFrames_ ? 1 : clip->currentFrame_ + 1;
    // One dispatch per clip: unless an outer dispatch is open, the scripts its arrival queued run
    // before the next clip moves.
    dispatch([&] {
      DepthGuard g(moveDepth_);
      clip->arrive(next);
    });
  }
  tweener_.update();
  // Works from a snapshot of ids: a listener added during this tick waits for the next, and one
  // removed meanwhile is skipped.
  std::vector<EnterFrameId> ids;
  for (auto& e : enterFrames_) ids.push_back(e.id);
  for (auto id : ids) {
    auto it = std::find_if(enterFrames_.begin(), enterFrames_.end(),
                           [&](const EnterFrame& e) { return e.id == id; });
    if (it == enterFrames_.end()) continue;
    // Copied, because the listener may remove itself or add others, which would destroy or move
    // the stored function.
    auto fn = it->fn;
    dispatch(fn);
  }
}

EnterFrameId Runtime::onEnterFrame(const void* owner, std::function<void()> fn,
                                   std::function<bool()> hasWork) {
  EnterFrameId id = nextEnterFrame_++;
  enterFrames_.push_back({id, owner, std::move(fn), std::move(hasWork)});
  return id;
}

void Runtime::removeEnterFrame(EnterFrameId id) {
  std::erase_if(enterFrames_, [&](const EnterFrame& e) { return e.id == id; });
}

int Runtime::removeListenersOwnedBy(const void* owner, DisplayObject* extraRoot) {
  int n = removeOwned(*stage_, owner);
  // A root that is on the stage was already covered by the first walk.
  if (extraRoot && !extraRoot->onStage()) n += removeOwned(*extraRoot, owner);
  return n;
}

void Runtime::cancelAllOwnedBy(const void* owner, DisplayObject* extraRoot) {
  scheduler_.cancelAllOwnedBy(owner);
  tweener_.cancelAllOwnedBy(owner);
  std::erase_if(enterFrames_, [&](const EnterFrame& e) { return e.owner == owner; });
  removeListenersOwnedBy(owner, extraRoot);
}

}  // namespace platform
