#pragma once
// The two stories most temple levels tell: the intro on "stpromo" (clip "gprst", no skip button,
// seen as "clue_seen7", leading into play) and the ending on "main11" (clip "gpr", its voice in
// "mc1", seen as "clue_seen9", leading to "cong"). A level sets what differs on the rows returned.
#include <string>
#include <utility>
#include <vector>

#include "engine/level_description.h"

namespace levels {

inline engine::StoryRow introStory(const std::string& voiceSound,
                                   std::vector<engine::arms::SubtitleCue> cues) {
  engine::StoryRow r{.label = "stpromo"};
  r.story.clip = "gprst";
  r.story.seen = "clue_seen7";
  r.story.voiceSound = voiceSound;
  r.story.cues = std::move(cues);
  r.story.skipButton = "";
  r.story.next = "game";
  return r;
}

inline engine::StoryRow endingStory(std::vector<engine::arms::SubtitleCue> cues) {
  engine::StoryRow r{.label = "main11", .language = true};
  r.story.clip = "gpr";
  r.story.seen = "clue_seen9";
  r.story.voiceClip = "mc1";
  r.story.cues = std::move(cues);
  return r;
}

// Both on the description: the intro's label is a story page, the ending's skip button is
// translated.
inline void tellStories(engine::LevelSpec& spec, engine::StoryRow intro, engine::StoryRow ending) {
  spec.labels.push_back({intro.label, engine::ViewKind::Story});
  spec.language.push_back({ending.label, {ending.story.skipButton}});
  spec.stories.push_back(std::move(intro));
  spec.stories.push_back(std::move(ending));
}

}  // namespace levels
