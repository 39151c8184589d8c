#pragma once
// Timeline clips. The move rules (flush, playhead, rebuild by span, destination script), the
// pending-script queue and innermost-first construction live here and in runtime.cpp.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/display.h"

namespace platform {

class Domain;
class Runtime;
class SoundChannel;

using FrameScript = std::function<void(Clip&)>;

class Clip : public Container {
 public:
  ~Clip() override;

  // Timeline.
  int totalFrames() const { return totalFrames_; }
  int currentFrame() const { return currentFrame_; }
  // Last label at or before the playhead; "" when there is none.
  std::string currentLabel() const;
  // Label placed exactly on the current frame ("" when none).
  std::string labelOnCurrentFrame() const;
  const std::map<std::string, int>& labels() const;
  std::optional<int> frameOf(const std::string& label) const;
  bool hasLabel(const std::string& label) const { return frameOf(label).has_value(); }

  // Moves. A missing label does nothing and returns false; a frame outside 1..totalFrames goes to
  // the nearest end and returns false. Both log.
  bool goTo(int frame);
  bool goTo(const std::string& label);
  bool playFrom(int frame);
  bool playFrom(const std::string& label);
  bool nextFrame() { return goTo(currentFrame_ + 1); }
  bool prevFrame() { return goTo(currentFrame_ - 1); }
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Ticks each frame is shown for while playing: 1, or its symbol's slower `frameTicks`.
  int frameTicks() const { return symbol_ ? std::max(1, symbol_->frameTicks) : 1; }

  // Frame scripts: several per frame, one per key, run in the order they were first bound.
  // Binding to the frame the clip stands on queues the script (flushed when the dispatch ends).
  void bindFrame(int frame, const std::string& key, FrameScript fn);
  bool bindFrame(const std::string& label, const std::string& key, FrameScript fn);
  // Bind, and if the clip stands on that frame run it now (nothing is queued).
  void bindAndRun(int frame, const std::string& key, FrameScript fn);
  bool bindAndRun(const std::string& label, const std::string& key, FrameScript fn);
  void unbindFrame(int frame, const std::string& key);
  bool unbindFrame(const std::string& label, const std::string& key);
  bool hasFrameScript(int frame, const std::string& key) const;
  // While the clip plays: the first frame after the playhead, up to its last, that runs a frame
  // script (the code a playing panel or animation leads to); nullopt when stopped or there is none.
  std::optional<int> nextScriptFrame() const;
  // While the clip plays: how many frame ticks from now its playhead first arrives at a frame that
  // differs from the one before it (a frame script, a sound, a child entering or leaving, a
  // keyframe, the frame's text), wrapping from the last frame to the first; nullopt when it is
  // stopped or every frame is the same (it plays on, but nothing it shows or runs changes).
  std::optional<int> ticksToNextChange() const;

  const SymbolDef* symbol() const { return symbol_; }
  // Made from a package's `button` statement (a face and a caption), not from a symbol.
  bool isPackageButton() const { return packageButton_; }
  const std::shared_ptr<Domain>& domain() const { return domain_; }
  Runtime* runtime() const;
  // The timeline destroyed this instance (its span was left); a destroyed clip never runs scripts.
  bool destroyed() const { return destroyed_; }

  // Placeholder face drawn under the children, and the per-frame placeholder text.
  const ShapeDef* art() const;
  std::string frameText() const;
  // A translated clip's text on its language frame from the package's caption table ("" if none).
  std::string captionText() const;
  // Where the frame text is set: the face's box, held in from its sides where the face is drawn
  // (a plate), since lines wrap to the widest the box allows and one touching its rim reads cut
  // off; and low enough that lines standing taller than the box by the slack a text has
  // (TextDef::HEIGHT_SLACK) still end within the plate.
  Rect textBox() const;
  static constexpr double TEXT_INSET_X = 6;
  Rect ownBox() const override;
  bool catchesPointerAt(Point local) const override;

  Clip* asClip() override { return this; }
  const Clip* asClip() const override { return this; }

 protected:
  void onRemovedFromStage() override;
  void releasePlaced(DisplayObject& child) override;

 private:
  friend class Domain;
  friend class Runtime;
  friend class SoundSystem;
  struct Script {
    std::string key;
    FrameScript fn;
  };
  struct Slot {
    DisplayPtr obj;  // current instance; null outside the span or once code released it
  };
  Clip(std::shared_ptr<Domain> domain, const SymbolDef* symbol);

  // Arrival at an already validated frame: flush, playhead, rebuild, sounds, scripts.
  void arrive(int frame);
  bool moveTo(int frame, bool play);
  bool resolveFrame(int requested, int& out) const;
  // False when a new child's script moved this clip on (that move finished the job).
  bool rebuildChildren(int oldFrame, int newFrame, uint64_t gen);
  void applyKeyframes(DisplayObject& obj, const PlacementDef& def, int frame);
  void runFrameScripts(int frame, uint64_t gen);
  void runScriptNow(int frame, const std::string& key);
  bool storeScript(int frame, const std::string& key, FrameScript fn);
  void startFrameSounds(int frame);
  void stopStream();
  // Ends the clip's play: its stream stops, and the next play starts its streams anew.
  void endStreamRun();
  void markDestroyed();
  // Every start and stop of play goes through here, so the runtime lists the clips that advance.
  void setPlaying(bool on);
  bool advances() const { return playing_ && totalFrames_ > 1 && !destroyed_; }
  bool inSpan(const PlacementDef& p, int frame) const {
    return frame >= p.firstFrame && frame <= p.lastFrame;
  }
  FrameScript scriptFor(int frame, const std::string& key) const;
  // Whether arriving at `frame` from the frame before it (the last, for frame 1) changes anything.
  bool arrivalChanges(int frame) const;

  std::shared_ptr<Domain> domain_;
  const SymbolDef* symbol_ = nullptr;
  bool packageButton_ = false;
  int totalFrames_ = 1;
  int currentFrame_ = 1;
  int heldTicks_ = 0;  // ticks the current frame has been shown while playing (SymbolDef::frameTicks)
  bool playing_ = false;
  bool building_ = false;
  bool destroyed_ = false;
  bool listed_ = false;      // on the runtime's list of clips that advance
  uint64_t generation_ = 0;  // bumped on every arrival
  std::vector<Slot> slots_;
  std::map<int, std::vector<Script>> scripts_;
  std::shared_ptr<void> stream_;  // the stream sound this clip is playing (SoundChannel state)
  // The frame sounds (indices into the symbol's sounds) of the streams started since the clip last
  // began to play: the clip's own looping comes back to their frames without starting them again.
  std::vector<size_t> streamsStarted_;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace platform
