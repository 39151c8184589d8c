// What the game has due on its own on the screens a player leaves standing: the window sleeps until
// then (Runtime::nextDueUs), so a screen that reports the next frame here keeps the window awake at
// 30 steps a second though nothing on it moves.
#include <gtest/gtest.h>

#include "app/testkit/test_app.h"

namespace {

constexpr int64_t FRAME_US = 1000000 / platform::Runtime::FPS;

TEST(Idle, TheTitleTheMapAndAStillSceneHaveNothingDueBeforeTheirNextSecond) {
  app::SessionOptions o;
  o.packagesDir = std::string(VELLORAN_SOURCE_DIR) + "/packages";
  o.seed = 1;
  app::TestApp t(std::move(o));
  ASSERT_TRUE(t.bootResult());
  auto& rt = t.runtime();
  const std::string walks = std::string(VELLORAN_SOURCE_DIR) + "/tests/walkthroughs";
  auto dueIn = [&] {
    const int64_t due = rt.nextDueUs();
    return due == INT64_MAX ? due : due - rt.now();
  };
  struct Screen {
    const char* what;
    const char* script;
    int64_t atLeastUs, atMostUs;  // when its next due moment may fall
  };
  const Screen screens[] = {
      {"the title", "wait-until . label Title within 20000\nwait 2000\n", 2 * FRAME_US, INT64_MAX},
      // The gift's countdown ticks each second.
      {"the map",
       "tap Titlecontinue\ntap langPicker.l1\ntap Titlecontinue\nexpect . label Levels\nwait 2000\n",
       2 * FRAME_US, 1000000 + FRAME_US},
      // Level 1's first scene with an item taken: only the play bar's clock moves.
      {"a scene",
       "include level01/enter.walk\ntap game1.gameMc.btnPlay\ntap game1.gameMc.backbtn\nsettle\n"
       "expect game1.gameMc label main1\ntap game1.gameMc.zoom1\ntap game1.gameMc.obj1\nsettle\n"
       "tap game1.gameMc.downbtn2\nsettle\nwait 2000\n",
       2 * FRAME_US, 1000000 + FRAME_US},
  };
  for (const Screen& s : screens) {
    ASSERT_TRUE(t.walkthrough().runText(s.script, s.what, walks).ok) << s.what;
    // Over a few seconds, each step to the next due moment: never one frame after another.
    for (int step = 0; step < 6; ++step) {
      const int64_t in = dueIn();
      EXPECT_GE(in, s.atLeastUs) << s.what << ", step " << step;
      EXPECT_LE(in, s.atMostUs) << s.what << ", step " << step;
      if (in == INT64_MAX) break;
      rt.advance(in);
    }
  }
}

}  // namespace
