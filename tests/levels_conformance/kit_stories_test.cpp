// The kit's two stories: what every temple level's intro and ending share, and what a level
// adds of its own on the rows.
#include "levels/kit_stories.h"

#include <gtest/gtest.h>

namespace {

TEST(KitStories, IntroLeadsIntoPlayAndEndingToTheCongratulations) {
  engine::LevelSpec spec;
  auto ending = levels::endingStory({{{101}, {"dia2"}}});
  ending.stopsPlay = true;
  levels::tellStories(spec, levels::introStory("pr14start", {{{25}, {}, true}}), ending);
  ASSERT_EQ(spec.stories.size(), 2u);
  const auto& intro = spec.stories[0].story;
  EXPECT_EQ(spec.stories[0].label, "stpromo");
  EXPECT_EQ(intro.voiceSound, "pr14start");
  EXPECT_EQ(intro.skipButton, "");
  EXPECT_EQ(intro.next, "game");
  ASSERT_EQ(intro.cues.size(), 1u);
  EXPECT_TRUE(intro.cues[0].voice);
  const auto& end = spec.stories[1];
  EXPECT_EQ(end.label, "main11");
  EXPECT_TRUE(end.language);
  EXPECT_TRUE(end.stopsPlay);
  EXPECT_EQ(end.story.voiceClip, "mc1");
  EXPECT_EQ(end.story.next, "cong");
  EXPECT_EQ(end.story.endDelayMs, 100);
  ASSERT_EQ(spec.labels.size(), 1u);
  EXPECT_EQ(spec.labels[0].label, "stpromo");
  EXPECT_EQ(spec.labels[0].kind, engine::ViewKind::Story);
  ASSERT_EQ(spec.language.size(), 1u);
  EXPECT_EQ(spec.language[0], (std::pair<std::string, std::vector<std::string>>{"main11", {"promoskip"}}));
}

}  // namespace
