#pragma once
// Story clips (`CutScene`): a long clip with subtitles on the language frame, a voice heard in
// English only, a skip button that puts the clip on its end, a seen flag so a replay shows the end
// at once, and an end hook (commonly "cong" 100 ms later). The voice is a clip inside the story
// (played from its frame 2) or a package sound played once on one held channel.
#include <functional>
#include <string>
#include <vector>

#include "engine/level_api.h"
#include "platform/core/sound.h"

namespace engine::arms {

struct SubtitleCue {
  std::vector<int> frames{};             // frames of the story clip at which the cue applies
  std::vector<std::string> subtitles{};  // clips below the story clip sent to the language frame
  bool voice = false;                    // the voice starts here instead of at the story's start
  std::function<void()> fn{};            // level code at the cue (a story frame that acts)
};

struct CutScene {
  std::string clip = "pr1";  // below the timeline
  std::string from = "a1";   // where the story starts
  std::string end = "a2";    // where a skip or a replay puts it; must be its last frame
  std::string seen{};        // set and saved at the end
  // A flag the story waits for: until it is set an unseen story stays on frame 1 ("" plays always).
  std::string playWhen{};
  std::string voiceClip{};   // below the story clip ("promo_sound.mc"); "" for none
  std::string voiceSound{};  // a package sound class; "" for none
  int voiceLoops = 1;        // 0: until stopped
  // The voice sound starts twice at once: a one-pass play that nothing holds, and the held play
  // with `voiceLoops` (stories whose first pass is heard doubled).
  bool voiceDoubled = false;
  std::vector<SubtitleCue> cues{};
  std::string skipButton = "promoskip";  // below the timeline; "" for none
  int endDelayMs = 100;
  std::string next = "cong";      // where the end leads ("" for none)
  bool recheckAtEnd = false;      // the delayed move happens only while the story's label is shown
  std::function<void()> onEnd{};  // runs at the end, before the delayed move
};

class CutScenes {
 public:
  explicit CutScenes(LevelApi& api) : api_(api) {}
  ~CutScenes() { voice_.stop(); }

  // The story scene's entry: clip stopped, skip button on its language frame and armed, frame
  // behaviours bound (start, cues, end).
  void enter(const CutScene& story);
  // The skip button: the story jumps to its end.
  void skip(const CutScene& story);
  void stopVoice();
  bool voicePlaying() const { return voice_.isPlaying(); }

 private:
  void startVoice(const CutScene& story, platform::Clip& clip);
  void stopVoice(const CutScene& story, platform::Clip& clip);
  LevelApi& api_;
  platform::SoundChannel voice_;
};

}  // namespace engine::arms
