/*
 * Runs a story clip through behaviours bound to its frames. `enter` arms the skip button and binds
 * frame 1, the cue frames and the last frame; frame 1 then chooses between replay, waiting and
 * playing. Playing through and skipping share one ending, since a skip merely shows the end label.
 * The single `voice_` channel is shared by the stories of one object, and both the start and the
 * end silence it.
 */
#include "engine/arms/cut_scene.h"

#include <climits>
#include <memory>

#include "engine/arms/arm_util.h"
#include "engine/host.h"
#include "engine/level_save.h"
#include "platform/core/domain.h"
#include "platform/core/runtime.h"

namespace engine::arms {

namespace {
constexpr const char* KEY = "arms.story";
constexpr const char* ENGLISH = "english";
}  // namespace

void CutScenes::enter(const CutScene& story) {
  auto clip = clipAt(api_, story.clip);
  if (!clip) return;
  clip->stop();
  if (!story.skipButton.empty()) {
    auto skipBtn = childAt(api_, story.skipButton);
    api_.toLanguageFrame(skipBtn);
    armButton(api_, skipBtn, "click", KEY, [this, story] { skip(story); });
  }

  clip->bindFrame(1, KEY, [this, story](platform::Clip& c) {
    api_.enabletrue();
    c.stop();
    stopVoice(story, c);
    if (!story.seen.empty() && api_.save().flag(story.seen)) {
      showLabel(c, story.end);
      return;
    }
    // The flag is read only when this behaviour runs; until then the clip stays stopped with input
    // enabled.
    if (!story.playWhen.empty() && !api_.save().flag(story.playWhen)) return;
    c.playFrom(story.from);
    // One voice cue anywhere cancels the start here: with a voice cue on frame 40, the voice waits
    // for frame 40.
    bool cued = false;
    for (const auto& cue : story.cues) cued = cued || cue.voice;
    if (!cued) startVoice(story, c);
  });
  for (size_t i = 0; i < story.cues.size(); ++i) {
    const SubtitleCue& cue = story.cues[i];
    for (int f : cue.frames) {
      if (f < 1 || f > clip->totalFrames()) continue;
      // The index gives each cue its own key, even where two cues name the same frame.
      clip->bindFrame(f, KEY + std::string(".cue") + std::to_string(i),
                      [this, cue, story](platform::Clip& c) {
                        for (const auto& s : cue.subtitles) api_.toLanguageFrame(c.findQuiet(s));
                        if (cue.voice) startVoice(story, c);
                        if (cue.fn) cue.fn();
                      });
    }
  }
  clip->bindFrame(clip->totalFrames(), KEY + std::string(".end"), [this, story](platform::Clip& c) {
    api_.enabletrue();
    c.stop();
    stopVoice(story, c);
    if (!story.seen.empty()) api_.save().set(story.seen);
    // The input lock keeps a second skip from repeating the end.
    api_.enablefalse();
    if (story.onEnd) story.onEnd();
    // With no `next`, input is still locked on return, so unlocking is left to `onEnd` or other
    // level code.
    if (story.next.empty()) return;
    LevelApi* a = &api_;
    std::string next = story.next;
    // Taken before the delay: if the timeline shows another label when it ends, input is unlocked
    // but the move is dropped.
    std::string label = story.recheckAtEnd ? a->timeline().currentLabel() : "";
    api_.later(story.endDelayMs, "", [a, next, label](platform::DisplayObject&) {
      a->enabletrue();
      if (!label.empty() && a->timeline().currentLabel() != label) return;
      a->timeline().goTo(next);
    });
  });
}

void CutScenes::skip(const CutScene& story) {
  auto clip = clipAt(api_, story.clip);
  if (clip) showLabel(*clip, story.end);
}

void CutScenes::startVoice(const CutScene& story, platform::Clip& clip) {
  if (api_.root().languge() != ENGLISH) return;
  if (!story.voiceClip.empty()) {
    if (auto v = asClipPtr(clip.findQuiet(story.voiceClip))) v->playFrom(2);
  }
  // A later voice cue can't start a second held play over a running one.
  if (!story.voiceSound.empty() && !voice_.isPlaying()) {
    auto& tl = api_.timeline();
    std::shared_ptr<platform::Domain> domain;
    // A domain stored on the timeline wins over the timeline's own.
    if (auto* d = tl.prop<std::shared_ptr<platform::Domain>>(PROP_SND_AD); d && *d) domain = *d;
    if (!domain) domain = tl.domain();
    if (domain) {
      if (story.voiceDoubled) api_.runtime().sound().play(*domain, story.voiceSound, 1);
      voice_ = api_.runtime().sound().play(*domain, story.voiceSound,
                                           story.voiceLoops <= 0 ? INT_MAX : story.voiceLoops);
    }
  }
}

// Silences the held sound only; a `voiceClip` is reset by the overload below.
void CutScenes::stopVoice() {
  voice_.stop();
}

void CutScenes::stopVoice(const CutScene& story, platform::Clip& clip) {
  voice_.stop();
  if (story.voiceClip.empty()) return;
  if (auto v = asClipPtr(clip.findQuiet(story.voiceClip))) showFrame(*v, 1);
}

}  // namespace engine::arms
