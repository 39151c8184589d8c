// Level 24's sector ring (zoom91) hosted by the real shell, as a table of presses and the pictures
// they leave: a place answers only once its sector has been opened on this entry, opening a sector
// drops a first pick, the pick waits over a turn and a reset and the exchange then swaps what both
// places show, and the sectors close again when the view is entered afresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clip_util.h"
#include "levels/level24/agamecontainer24.h"
#include "levels/level24/level24_data.h"
#include "support/served_game.h"

namespace level24test {
namespace {

using levels::level24::Agamecontainer24;
using Frames = std::vector<int>;

struct RingCase {
  const char* name;
  std::string presses;  // walkthrough lines on zoom91 ("main1" leaves and comes back)
  Frames shown;         // q1..q12 afterwards
  int glowing;          // the place that shows the pick's glow afterwards (0 none)
};

class Level24Ring : public ::testing::TestWithParam<RingCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(24));
    ASSERT_NE(level(), nullptr);
    ASSERT_TRUE(g.app->runScript("set L game1.gameMc"));
    // The offer was made on an earlier entry: none now, and play starts at once.
    level()->sharedobj.set("chall_var2");
    go("zoom91");
  }
  Agamecontainer24* level() { return dynamic_cast<Agamecontainer24*>(g.level()); }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
    ASSERT_TRUE(g.app->runScript("settle"));
  }
  platform::ClipPtr place(int k) {
    return engine::asClipPtr(level()->timeline().findQuiet("puz91.q" + std::to_string(k)));
  }
  testsupport::ServedGame g;
};

TEST_P(Level24Ring, PressesLeaveTheseOnTheRing) {
  const RingCase& c = GetParam();
  std::string line, all = c.presses + "\n";
  for (size_t at = 0, nl; (nl = all.find('\n', at)) != std::string::npos; at = nl + 1) {
    line = all.substr(at, nl - at);
    if (line.empty()) continue;
    if (line == "main1") {
      go("main1");
      go("zoom91");
      continue;
    }
    ASSERT_TRUE(g.app->runScript(line)) << line;
  }
  Frames shown, glows;
  for (int k = 1; k <= 12; ++k) {
    auto q = place(k);
    ASSERT_NE(q, nullptr) << k;
    shown.push_back(q->currentFrame());
    if (!q->glows().empty()) glows.push_back(k);
  }
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(glows, c.glowing ? Frames{c.glowing} : Frames{});
  EXPECT_FALSE(level()->sharedobj.flag("puzzlesolved82"));
}

const Frames START = {2, 6, 4, 2, 5, 1, 7, 5, 3, 2, 8, 4};
const std::string OPEN1 = "tap ${L}.puz91.n1\nsettle\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, Level24Ring,
    ::testing::Values(
        RingCase{"closedSectorsAnswerNothing", "tap ${L}.puz91.q1\ntap ${L}.puz91.q12", START, 0},
        RingCase{"anOpenSectorsPlacesExchange", OPEN1 + "tap ${L}.puz91.q1\ntap ${L}.puz91.q12",
                 {4, 6, 4, 2, 5, 1, 7, 5, 3, 2, 8, 2}, 0},
        RingCase{"aPickWaits", OPEN1 + "tap ${L}.puz91.q1", START, 1},
        // Sector 1 stays open to exchanges once sector 2 is opened; the pick of q1 was dropped.
        RingCase{"openingASectorDropsThePick",
                 OPEN1 + "tap ${L}.puz91.q1\ntap ${L}.puz91.n2\nsettle\ntap ${L}.puz91.q12\ntap ${L}.puz91.q2",
                 {2, 4, 4, 2, 5, 1, 7, 5, 3, 2, 8, 6}, 0},
        // After the turn q1 shows 4 and q12 shows 8: those two change places, nothing is doubled.
        RingCase{"aPickWaitsOverATurn", OPEN1 + "tap ${L}.puz91.q1\ntap ${L}.puz91.n5", {4, 2, 6, 4, 2, 5, 1, 7, 5, 3, 2, 8}, 1},
        RingCase{"theExchangeAfterATurnSwapsWhatIsShown",
                 OPEN1 + "tap ${L}.puz91.q1\ntap ${L}.puz91.n5\ntap ${L}.puz91.q12",
                 {8, 2, 6, 4, 2, 5, 1, 7, 5, 3, 2, 4}, 0},
        // A reset brings the start back and closes the sector clip; the pick and the opened places stay.
        RingCase{"aResetKeepsThePickAndTheOpenedPlaces",
                 OPEN1 + "tap ${L}.puz91.q1\ntap ${L}.puz91.n5\ntap ${L}.reset_btn\nexpect ${L}.puz91.a1 frame 1\n"
                         "tap ${L}.puz91.q12",
                 {4, 6, 4, 2, 5, 1, 7, 5, 3, 2, 8, 2}, 0},
        RingCase{"twelveTurnsComeRound", "12x tap ${L}.puz91.n5", START, 0},
        RingCase{"enteredAfreshTheSectorsAreClosed",
                 OPEN1 + "tap ${L}.puz91.n5\nmain1\nexpect ${L}.puz91.a1 frame 1\ntap ${L}.puz91.q1\ntap ${L}.puz91.q12",
                 START, 0}),
    [](const ::testing::TestParamInfo<RingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level24test
