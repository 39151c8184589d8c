/*
 * Moves a timeline clip between frames and keeps its children, sounds and scripts in step with the
 * frame shown. The goTo and playFrom forms end in moveTo, which hands a real change of frame to
 * arrive: that rebuilds the placed children, starts the frame's sounds, then runs its scripts.
 * Scripts may move or destroy the clip while it is still arriving, so each arrival takes a new
 * `generation_` and the older one stops as soon as it sees that number changed. `slots_` runs
 * parallel to the symbol's placements and holds the object each one has on show. The look-ahead
 * methods tell how long a playing clip can go on before a frame matters.
 */
#include "platform/core/clip.h"

#include <algorithm>

#include "platform/core/domain.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/sound.h"

namespace platform {

namespace {
// One shared empty map, so that labels() can return a reference for a clip without a symbol too.
const std::map<std::string, int>& noLabels() {
  static const std::map<std::string, int> empty;
  return empty;
}
}  // namespace

// One slot is made for each placement, under the same index. A symbol that gives no frames counts
// as having one, which keeps the clamp in resolveFrame and the modulo in ticksToNextChange valid.
Clip::Clip(std::shared_ptr<Domain> domain, const SymbolDef* symbol)
    : domain_(std::move(domain)), symbol_(symbol) {
  if (symbol_) {
    totalFrames_ = std::max(1, symbol_->totalFrames);
    slots_.resize(symbol_->placements.size());
  }
}

Clip::~Clip() {
  // Only the channel: the runtime may already be gone when the last reference goes.
  if (stream_) SoundChannel(std::static_pointer_cast<SoundChannel::State>(stream_)).stop();
}

Runtime* Clip::runtime() const {
  return domain_ ? &domain_->runtime() : nullptr;
}

const std::map<std::string, int>& Clip::labels() const {
  return symbol_ ? symbol_->labels : noLabels();
}

std::optional<int> Clip::frameOf(const std::string& label) const {
  auto& l = labels();
  auto it = l.find(label);
  if (it == l.end()) return std::nullopt;
  return it->second;
}

// The nearest label at or before the current frame: with labels on 1 and 10, frame 12 gives the
// one on 10. Before the first label it is "". Of two labels on one frame the first by name wins.
std::string Clip::currentLabel() const {
  const std::string* best = nullptr;
  int bestFrame = 0;
  for (auto& [name, frame] : labels())
    if (frame <= currentFrame_ && frame > bestFrame) {
      best = &name;
      bestFrame = frame;
    }
  return best ? *best : std::string();
}

std::string Clip::labelOnCurrentFrame() const {
  for (auto& [name, frame] : labels())
    if (frame == currentFrame_) return name;
  return {};
}

// `out` is set even when the answer is false: goTo(12) on a clip of 10 frames warns, moves to
// frame 10 and still returns false.
bool Clip::resolveFrame(int requested, int& out) const {
  if (requested >= 1 && requested <= totalFrames_) {
    out = requested;
    return true;
  }
  out = std::clamp(requested, 1, totalFrames_);
  log::warn("move: frame " + std::to_string(requested) + " outside 1.." + std::to_string(totalFrames_) +
            " of " + path());
  return false;
}

bool Clip::goTo(int frame) {
  int f;
  bool ok = resolveFrame(frame, f);
  return moveTo(f, false) && ok;
}

bool Clip::playFrom(int frame) {
  int f;
  bool ok = resolveFrame(frame, f);
  return moveTo(f, true) && ok;
}

// An unknown label leaves the clip as it was, whereas a frame number out of range moves it to the
// nearest end.
bool Clip::goTo(const std::string& label) {
  auto f = frameOf(label);
  if (!f) {
    log::warn("move: no label " + label + " in " + path());
    return false;
  }
  return moveTo(*f, false);
}

bool Clip::playFrom(const std::string& label) {
  auto f = frameOf(label);
  if (!f) {
    log::warn("move: no label " + label + " in " + path());
    return false;
  }
  return moveTo(*f, true);
}

// Puts the clip on the runtime's list of advancing clips at most once while `listed_` stands.
// Stopping leaves `listed_` alone, so a stop followed by a play does not list it twice.
void Clip::setPlaying(bool on) {
  playing_ = on;
  if (listed_ || !advances()) return;
  if (Runtime* rt = runtime()) {
    listed_ = true;
    rt->listAdvancing(*this);
  }
}

void Clip::play() {
  setPlaying(true);
}

void Clip::stop() {
  setPlaying(false);
  endStreamRun();
}

// The playing state is set before the arrival, so that a script on the new frame can still
// overrule it, as with a stop() there. A move to the frame already shown changes the playing state
// and the tick count but runs no scripts again.
bool Clip::moveTo(int frame, bool play) {
  setPlaying(play);
  heldTicks_ = 0;  // a move by code shows its frame for the whole of its ticks
  if (!play) endStreamRun();
  if (frame == currentFrame_) return true;
  // A move by code is a new play: arriving on a stream's frame starts it again.
  streamsStarted_.clear();
  if (destroyed_) {
    currentFrame_ = frame;
    return true;
  }
  Runtime* rt = runtime();
  if (!rt) {
    currentFrame_ = frame;
    return true;
  }
  // The depth is the runtime's, so it also counts moves that one clip's script makes on another.
  // It ends scripts that send each other round in circles. A dropped move has already changed the
  // playing state above.
  int& depth = rt->moveDepth();
  if (depth >= Runtime::MAX_MOVE_DEPTH) {
    log::warn("move: nesting deeper than " + std::to_string(Runtime::MAX_MOVE_DEPTH) + " at " + path() +
              ", move to frame " + std::to_string(frame) + " dropped");
    return false;
  }
  ++depth;
  arrive(frame);
  --depth;
  return true;
}

void Clip::arrive(int frame) {
  auto self = std::static_pointer_cast<Clip>(shared_from_this());  // R7: alive for the whole arrival
  Runtime* rt = runtime();
  // This comes before the frame number changes. The clip may have been destroyed or brought to
  // `frame` by the time it returns, hence the second check.
  if (rt) rt->flushPendingOf(*this);
  if (destroyed_ || currentFrame_ == frame) return;
  uint64_t gen = ++generation_;
  int old = currentFrame_;
  currentFrame_ = frame;
  heldTicks_ = 0;
  // False means a child's script moved or destroyed this clip, so the sounds and scripts of this
  // frame are no longer due.
  if (!rebuildChildren(old, frame, gen)) return;
  startFrameSounds(frame);
  runFrameScripts(frame, gen);
}

// An object is kept only if its placement spans both frames. For a span of 3..8, a move from 4 to
// 7 keeps it, 4 to 9 removes it, and 9 to 4 builds a new one. All removals come before the first
// build. Returns false when a later move or the clip's destruction has overtaken this arrival.
bool Clip::rebuildChildren(int oldFrame, int newFrame, uint64_t gen) {
  if (!symbol_) return true;
  auto& placements = symbol_->placements;
  for (size_t i = 0; i < placements.size(); ++i) {
    auto& slot = slots_[i];
    if (!slot.obj) continue;
    if (inSpan(placements[i], oldFrame) && inSpan(placements[i], newFrame)) continue;
    // The slot is emptied before the object is detached, while `gone` keeps the object alive until
    // it is marked destroyed.
    DisplayPtr gone = std::move(slot.obj);
    slot.obj.reset();
    detachPlaced(gone);
    if (auto* c = gone->asClip()) c->markDestroyed();
  }
  for (size_t i = 0; i < placements.size(); ++i) {
    auto& p = placements[i];
    auto& slot = slots_[i];
    if (slot.obj) {
      if (!p.keyframes.empty()) applyKeyframes(*slot.obj, p, newFrame);
      continue;
    }
    if (inSpan(p, oldFrame) || !inSpan(p, newFrame)) continue;  // released by code, or not shown
    domain_->buildPlacement(*this, p, int(i));
    // A new child's script may have moved this clip on; that move did its own rebuild.
    if (generation_ != gen || destroyed_) return false;
  }
  return true;
}

// Works from the placement's base values each time, so jumping back gives the same result as
// playing there. Keyframes are taken in list order and override only the fields they set: with x =
// 10 at frame 5 and alpha 0.5 at frame 8, frame 6 has the new x but the base alpha.
void Clip::applyKeyframes(DisplayObject& obj, const PlacementDef& p, int frame) {
  double x = p.x, y = p.y, sx = p.scaleX, sy = p.scaleY, rot = p.rotation, a = p.alpha;
  bool vis = p.visible;
  bool any = false;
  for (auto& k : p.keyframes) {
    if (k.frame > frame) continue;
    any = true;
    if (k.x) x = *k.x;
    if (k.y) y = *k.y;
    if (k.scaleX) sx = *k.scaleX;
    if (k.scaleY) sy = *k.scaleY;
    if (k.rotation) rot = *k.rotation;
    if (k.alpha) a = *k.alpha;
    if (k.visible) vis = *k.visible;
  }
  (void)any;
  // Once code has written the transform, the timeline leaves all of it alone, alpha included.
  // Visibility is given up separately.
  if (!obj.transformWrittenByCode()) obj.applyTimelineTransform(x, y, sx, sy, rot, a);
  if (!obj.visibleWrittenByCode()) obj.applyTimelineVisible(vis);
}

void Clip::runFrameScripts(int frame, uint64_t gen) {
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return;
  // Scripts may bind and unbind while they run, so the loop walks a copy of the keys and looks
  // each one up afresh: one unbound meanwhile is skipped, one replaced runs in its new form.
  std::vector<std::string> keys;
  for (auto& s : it->second) keys.push_back(s.key);
  auto self = std::static_pointer_cast<Clip>(shared_from_this());
  Runtime* rt = runtime();
  for (auto& key : keys) {
    // The generation catches a script that moved the clip away and back again, which the frame
    // number alone would miss.
    if (destroyed_ || generation_ != gen || currentFrame_ != frame) return;
    FrameScript fn = scriptFor(frame, key);
    if (!fn) continue;
    // A run still queued for this script is dropped, or it would run twice for one arrival.
    if (rt) rt->dropPending(*this, frame, key);
    fn(*this);
  }
}

void Clip::runScriptNow(int frame, const std::string& key) {
  FrameScript fn = scriptFor(frame, key);
  if (!fn || destroyed_ || currentFrame_ != frame) return;
  auto self = std::static_pointer_cast<Clip>(shared_from_this());
  fn(*this);
}

// Returns a copy, so a script that unbinds or replaces itself stays alive until it has finished.
FrameScript Clip::scriptFor(int frame, const std::string& key) const {
  auto it = scripts_.find(frame);
  if (it == scripts_.end()) return {};
  for (auto& s : it->second)
    if (s.key == key) return s.fn;
  return {};
}

bool Clip::hasFrameScript(int frame, const std::string& key) const {
  return bool(scriptFor(frame, key));
}

// Looks ahead to the last frame only and does not wrap. The current frame's own scripts do not
// count.
std::optional<int> Clip::nextScriptFrame() const {
  if (!playing_ || destroyed_ || totalFrames_ <= 1) return std::nullopt;
  for (auto it = scripts_.upper_bound(currentFrame_); it != scripts_.end(); ++it)
    if (!it->second.empty()) return it->first;
  return std::nullopt;
}

// Tells whether stepping onto `frame` from the one before it can alter anything. It may answer yes
// needlessly, as for a keyframe that repeats a value.
bool Clip::arrivalChanges(int frame) const {
  if (auto it = scripts_.find(frame); it != scripts_.end() && !it->second.empty()) return true;
  if (!symbol_) return false;
  const SymbolDef& s = *symbol_;
  const bool wrap = frame == 1;  // from the last frame: whatever differs anywhere comes back
  if (s.frameText == SymbolDef::FrameText::Number) return true;
  if (s.frameText == SymbolDef::FrameText::Label)
    for (auto& [name, f] : s.labels)
      if (f == frame || (wrap && f > 1)) return true;
  for (auto& snd : s.sounds)
    if (snd.frame == frame) return true;
  for (auto& p : s.placements) {
    // A span's end shows one frame late: a placement whose last frame is 8 changes the picture on
    // arrival at 9. On the wrap, only placements that cover the whole timeline stay untouched.
    if (wrap ? (p.firstFrame > 1 || p.lastFrame < totalFrames_)
             : (p.firstFrame == frame || p.lastFrame + 1 == frame))
      return true;
    for (auto& k : p.keyframes)
      if (wrap ? k.frame > 1 : k.frame == frame) return true;
  }
  return false;
}

// Counts whole frames ahead, wrapping past the end. With 10 frames of 2 ticks, the clip on frame 9
// with 1 tick held and the next change on frame 1: k is 2, giving 2 - 1 + 2 = 3 ticks. The cap on
// `heldTicks_` keeps the answer at 1 or more.
std::optional<int> Clip::ticksToNextChange() const {
  if (!playing_ || destroyed_ || totalFrames_ <= 1) return std::nullopt;
  // The current frame stays for what is left of its ticks, every later one for all of them.
  const int hold = frameTicks();
  for (int k = 1; k <= totalFrames_; ++k)
    if (arrivalChanges((currentFrame_ - 1 + k) % totalFrames_ + 1))
      return hold - std::min(heldTicks_, hold - 1) + (k - 1) * hold;
  return std::nullopt;
}

// A frame holds one script for each key. Binding a key again replaces the function in its old
// place, so the running order stays as first bound.
bool Clip::storeScript(int frame, const std::string& key, FrameScript fn) {
  if (frame < 1 || frame > totalFrames_) {
    log::warn("bindFrame: frame " + std::to_string(frame) + " outside 1.." + std::to_string(totalFrames_) +
              " of " + path());
    return false;
  }
  auto& list = scripts_[frame];
  for (auto& s : list)
    if (s.key == key) {
      s.fn = std::move(fn);
      return true;
    }
  list.push_back({key, std::move(fn)});
  return true;
}

// The arrival at the current frame is already past, so a script bound to it is queued with the
// runtime instead of being run inside this call.
void Clip::bindFrame(int frame, const std::string& key, FrameScript fn) {
  if (!storeScript(frame, key, std::move(fn))) return;
  if (frame != currentFrame_ || building_ || destroyed_) return;
  if (Runtime* rt = runtime())
    rt->queueScript(std::static_pointer_cast<Clip>(shared_from_this()), frame, key);
}

bool Clip::bindFrame(const std::string& label, const std::string& key, FrameScript fn) {
  auto f = frameOf(label);
  if (!f) {
    log::warn("bindFrame: no label " + label + " in " + path());
    return false;
  }
  bindFrame(*f, key, std::move(fn));
  return true;
}

// Runs the script before returning if the clip stands on that frame, even while the clip is being
// built. The queued run is dropped first, so that an earlier bindFrame under the same key does not
// run it again.
void Clip::bindAndRun(int frame, const std::string& key, FrameScript fn) {
  if (!storeScript(frame, key, std::move(fn))) return;
  if (frame != currentFrame_) return;
  if (Runtime* rt = runtime()) rt->dropPending(*this, frame, key);
  runScriptNow(frame, key);
}

bool Clip::bindAndRun(const std::string& label, const std::string& key, FrameScript fn) {
  auto f = frameOf(label);
  if (!f) {
    log::warn("bindAndRun: no label " + label + " in " + path());
    return false;
  }
  bindAndRun(*f, key, std::move(fn));
  return true;
}

// Also cancels a queued run. An emptied list leaves the map.
void Clip::unbindFrame(int frame, const std::string& key) {
  auto it = scripts_.find(frame);
  if (it != scripts_.end()) {
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Script& s) { return s.key == key; }),
               list.end());
    if (list.empty()) scripts_.erase(it);
  }
  if (Runtime* rt = runtime()) rt->dropPending(*this, frame, key);
}

bool Clip::unbindFrame(const std::string& label, const std::string& key) {
  auto f = frameOf(label);
  if (!f) return false;
  unbindFrame(*f, key);
  return true;
}

void Clip::startFrameSounds(int frame) {
  if (!symbol_ || symbol_->sounds.empty()) return;
  Runtime* rt = runtime();
  if (!rt) return;
  for (size_t i = 0; i < symbol_->sounds.size(); ++i) {
    const FrameSoundDef& s = symbol_->sounds[i];
    if (s.frame != frame) continue;
    if (s.stream) {
      // Skipped before it is noted as started, so a stream passed over while the clip was stopped
      // or off the stage can still start on a later arrival.
      if (!playing_ || !onStage()) continue;
      // Looping back to the frame of a stream this play has started: it plays on (or has ended),
      // it does not start over.
      if (std::find(streamsStarted_.begin(), streamsStarted_.end(), i) != streamsStarted_.end()) continue;
      streamsStarted_.push_back(i);
    }
    rt->sound().playFrameSound(*this, s);
  }
}

void Clip::endStreamRun() {
  streamsStarted_.clear();
  stopStream();
}

void Clip::stopStream() {
  if (!stream_) return;
  auto st = std::static_pointer_cast<SoundChannel::State>(stream_);
  // Emptied before the channel stops, so a second call during the stop finds nothing to do.
  stream_.reset();
  SoundChannel(st).stop();
}

// The flag goes up first: it makes a repeated call return at once and ends any arrival or script
// loop still running on this clip. Child clips are marked in turn.
void Clip::markDestroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  setPlaying(false);
  endStreamRun();
  if (Runtime* rt = runtime()) rt->dropPendingOf(*this);
  for (auto& c : children())
    if (auto* cc = c->asClip()) cc->markDestroyed();
}

void Clip::onRemovedFromStage() {
  endStreamRun();
  Container::onRemovedFromStage();
}

// Forgets a child that code has taken over. Its slot then stays empty for the rest of the span, as
// rebuildChildren builds only on entering one. The pointer check protects a newer object in the
// same slot.
void Clip::releasePlaced(DisplayObject& child) {
  int i = child.placementIndex();
  if (i >= 0 && i < int(slots_.size()) && slots_[i].obj.get() == &child) slots_[i].obj.reset();
}

const ShapeDef* Clip::art() const {
  return symbol_ && symbol_->art ? &*symbol_->art : nullptr;
}

std::string Clip::frameText() const {
  if (!symbol_) return {};
  switch (symbol_->frameText) {
    case SymbolDef::FrameText::None:
      return {};
    case SymbolDef::FrameText::Number:
      return std::to_string(currentFrame_);
    case SymbolDef::FrameText::Label:
      // The package's caption goes before the label's own name.
      if (std::string caption = captionText(); !caption.empty()) return caption;
      return currentLabel();
  }
  return {};
}

// Needs `symbol_`, which frameText has checked. The caption is looked up by parent symbol,
// instance name and own symbol; a parent of another domain, or one without a symbol, counts as "".
std::string Clip::captionText() const {
  if (!domain_ || !domain_->package()) return {};
  const PackageDef& pkg = *domain_->package();
  std::string parentSymbol;
  if (const Container* p = parent())
    if (const Clip* pc = p->asClip(); pc && pc->domain_ == domain_ && pc->symbol_)
      parentSymbol = pc->symbol_->name;
  const CaptionDef* c = pkg.caption(parentSymbol, name(), symbol_->name);
  if (!c) return {};
  auto it = c->texts.find(currentLabel());
  return it == c->texts.end() ? std::string() : it->second;
}

Rect Clip::ownBox() const {
  const ShapeDef* a = art();
  return a ? shapeBox(*a) : Rect{};
}

// The box starts at 0,0 whatever the art's own offset. Only label text on a visible plate is
// inset: on a plate 40 wide the side margin is at most 4, leaving at least 32 for the words.
Rect Clip::textBox() const {
  const ShapeDef* a = art();
  if (!a) return {};
  const Rect own = shapeBox(*a);
  Rect box{0, 0, own.w, own.h};
  const bool plate = a->kind == ShapeDef::Kind::Picture || a->fillAlpha > 0 || a->lineWidth > 0;
  if (!plate || symbol_->frameText != SymbolDef::FrameText::Label) return box;
  // A small plate keeps most of its width for the words; lines may end a pixel's rounding past
  // the box's foot.
  const double dx = std::min(TEXT_INSET_X, box.w / 10), h = std::min(box.h, (box.h + 1) / TextDef::HEIGHT_SLACK);
  return {dx, (box.h - h) / 2, box.w - 2 * dx, h};
}

// Art with no fill lets the pointer through, even inside its outline.
bool Clip::catchesPointerAt(Point local) const {
  const ShapeDef* a = art();
  return a && a->fillAlpha > 0 && shapeContains(*a, local);
}

}  // namespace platform
