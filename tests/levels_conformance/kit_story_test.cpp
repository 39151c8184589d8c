// A story's subtitles from the frames of its cues.
#include "levels/kit_story.h"

#include <gtest/gtest.h>

namespace {

// Checks how a list of frames becomes subtitle cues: one cue per frame, in the order given, each
// naming a single subtitle made of the prefix and a running number.
TEST(KitStory, EachCueFrameShowsTheNextNumberedSubtitle) {
  const std::vector<int> frames = {54, 158, 485};
  const auto cues = levels::subtitleCues(frames, "dia");
  ASSERT_EQ(cues.size(), frames.size());
  for (size_t k = 0; k < cues.size(); ++k) {
    EXPECT_EQ(cues[k].frames, std::vector<int>{frames[k]});
    EXPECT_EQ(cues[k].subtitles, std::vector<std::string>{"dia" + std::to_string(k + 1)});
    EXPECT_FALSE(cues[k].voice) << "the voice starts with the story, not at a cue";
  }
  EXPECT_TRUE(levels::subtitleCues({}, "txt").empty());
}

// The third argument is the first cue's number, so 2 gives dia2 and then dia3; left out, as above,
// counting starts at 1.
TEST(KitStory, TheSubtitlesMayBeCountedFromALaterNumber) {
  const auto cues = levels::subtitleCues({96, 307}, "dia", 2);
  ASSERT_EQ(cues.size(), 2u);
  EXPECT_EQ(cues[0].frames, std::vector<int>{96});
  EXPECT_EQ(cues[0].subtitles, std::vector<std::string>{"dia2"});
  EXPECT_EQ(cues[1].subtitles, std::vector<std::string>{"dia3"});
}

}  // namespace
