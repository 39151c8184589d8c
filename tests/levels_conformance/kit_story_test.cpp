// A story's subtitles from the frames of its cues.
#include "levels/kit_story.h"

#include <gtest/gtest.h>

namespace {

TEST(KitStory, EachCueFrameShowsTheNextNumberedSubtitle) {
  const auto cues = levels::subtitleCues({54, 158, 485}, "dia");
  ASSERT_EQ(cues.size(), 3u);
  for (size_t k = 0; k < cues.size(); ++k) {
    EXPECT_EQ(cues[k].frames, (std::vector<int>{std::vector<int>{54, 158, 485}[k]}));
    EXPECT_EQ(cues[k].subtitles, (std::vector<std::string>{"dia" + std::to_string(k + 1)}));
    EXPECT_FALSE(cues[k].voice) << "the voice starts with the story, not at a cue";
  }
  EXPECT_TRUE(levels::subtitleCues({}, "txt").empty());
}

}  // namespace
