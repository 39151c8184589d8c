// The hub: pages of icons, the preview, the status line and what the first arrival writes.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "map_fixture.h"
#include "platform/sdl/stage_renderer.h"

namespace maptest {
namespace {

TEST(HubTest, FirstArrivalWritesTheMapKeysAndNoLockIsEverVisible) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  EXPECT_TRUE(s.app->expectSave(shell::SAVED_STATE_FILE, "gCount3", "1"));
  EXPECT_TRUE(s.app->expectSave(shell::SAVED_STATE_FILE, "numLevelPlaying", "1"));
  EXPECT_TRUE(s.app->expectSave(shell::SAVED_STATE_FILE, "numLevelCompleted", "0"));
  EXPECT_TRUE(s.app->expectVisible("game1.L1", false));
  EXPECT_TRUE(s.app->expectVisible("game1.L2", true));
  EXPECT_TRUE(s.app->expectText("game1.VerTxt", s.root->f.ver_bit));
  // L1 on the first page leaves the page and only hides L1.
  s.app->runtime().dispatch([&] { s.map->funNavigate(false); });
  EXPECT_TRUE(s.app->expectVisible("game1.L1", false));
  for (int page = 1; page <= 7; ++page) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(s.app->expectFrame("game1.icon_clip1", page));
    for (int n = 1; n <= 25; ++n) {
      auto lock = s.app->find("game1.icon_clip1.a" + std::to_string(n) + ".mcLock");
      if (lock) {
        EXPECT_FALSE(lock->visible()) << n;
      }
    }
    if (page < 7) {
      ASSERT_TRUE(s.app->tap("game1.L2"));
    }
  }
  EXPECT_TRUE(s.app->expectVisible("game1.L2", false));
  EXPECT_TRUE(s.app->expectFrame("game1.bpanel", 1));
  ASSERT_TRUE(s.app->tap("game1.icon_clip1.a25"));
  EXPECT_TRUE(s.app->expectFrame("game1.bpanel", 2));
  EXPECT_TRUE(s.app->expectFrame("game1.icon_clip2", 25));
  EXPECT_TRUE(s.app->expectVisible("game1.icon_clip2.mc.mcLock", false));
}

// The strip shows which level the preview holds: its icon lit (frame 2), every other plain, on
// whichever page the strip stands.
TEST(HubTest, TheIconOfThePreviewedLevelIsLit) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  auto expectLit = [&](std::vector<int> icons, int lit) {
    for (int n : icons)
      EXPECT_TRUE(s.app->expectFrame("game1.icon_clip1.a" + std::to_string(n), n == lit ? 2 : 1));
  };
  expectLit({1, 2, 3, 4}, 1);
  ASSERT_TRUE(s.app->tap("game1.icon_clip1.a3"));
  expectLit({1, 2, 3, 4}, 3);
  ASSERT_TRUE(s.app->tap("game1.L2"));
  expectLit({5, 6, 7, 8}, 3);
  ASSERT_TRUE(s.app->tap("game1.icon_clip1.a6"));
  expectLit({5, 6, 7, 8}, 6);
  ASSERT_TRUE(s.app->tap("game1.L1"));
  expectLit({1, 2, 3, 4}, 6);
}

TEST(HubTest, ThePreviewStartsLevel1BeforeAnyIconIsPressed) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  ASSERT_TRUE(s.app->tap("game1.icon_clip2"));
  EXPECT_EQ(s.status(), std::vector<std::string>{shell::STATUS_LOAD_GAME});
  EXPECT_EQ(s.map->selectedLevel(), 1);
  EXPECT_EQ(s.map->str(), "1");
  EXPECT_TRUE(s.app->expectVisible("game1.loadimg", true));
  s.app->advanceMs(4000);
  ASSERT_TRUE(s.timeline());
  // Leaving shows both arrows again, whatever page the strip is on.
  ASSERT_TRUE(s.app->tap("game1.gameMc.Home_btn"));
  EXPECT_TRUE(s.app->expectVisible("game1.L1", true));
  EXPECT_TRUE(s.app->expectVisible("game1.L2", true));
}

// Flipping the map tells the levels apart by where they take place: each level's preview is a
// picture of its own, its number's plate left out.
TEST(HubTest, EachLevelsPreviewShowsARoomOfItsOwn) {
  MapStart s;
  ASSERT_TRUE(s.toHub());
  platform::OffscreenStage out;
  ASSERT_TRUE(out.ok());
  // The preview's box on the stage (icon_clip2, 260 x 160) and its number's plate within it.
  constexpr int X = 460, Y = 90, W = 260, H = 160;
  constexpr int PX = X + 104, PY = Y + 116, PW = 52, PH = 32;
  std::map<std::vector<uint32_t>, int> seen;
  for (int n = 1; n <= 25; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(s.preview(n));
    ASSERT_TRUE(s.app->expectFrame("game1.icon_clip2", n));
    s.app->runtime().dispatch([&] { out.render(*s.root->rootClip()); });
    std::vector<uint32_t> picture;
    for (int y = Y; y < Y + H; ++y)
      for (int x = X; x < X + W; ++x)
        if (x < PX || x >= PX + PW || y < PY || y >= PY + PH) picture.push_back(out.pixel(x, y));
    auto [first, fresh] = seen.emplace(std::move(picture), n);
    EXPECT_TRUE(fresh) << "level " << n << "'s preview is the picture of level " << first->second << "'s";
  }
}

}  // namespace
}  // namespace maptest
