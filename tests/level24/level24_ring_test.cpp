// Level 24's sector ring (zoom91) hosted by the real shell, as a table of presses and the pictures
// they leave: a place answers only once its sector has been opened on this entry, opening a sector
// drops a first pick, the pick waits over a turn and a reset and the exchange then swaps what both
// places show, and the sectors close again when the view is entered afresh. And its timed
// challenge at its limits: solved at 00:01 it pays, at 00:00 or once entered again it does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clip_util.h"
#include "levels/level24/agamecontainer24.h"
#include "levels/level24/level24_data.h"
#include "support/case_names.h"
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

class Level24RingView : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(g.app->bootResult());
    ASSERT_TRUE(g.enterLevel(24));
    ASSERT_NE(level(), nullptr);
    ASSERT_TRUE(run("set L game1.gameMc"));
  }
  testing::AssertionResult run(const std::string& script) { return g.app->runScript(script); }
  Agamecontainer24* level() { return dynamic_cast<Agamecontainer24*>(g.level()); }
  void go(const std::string& label) {
    g.app->runtime().dispatch([&] { level()->timeline().goTo(label); });
    ASSERT_TRUE(run("settle"));
  }
  platform::ClipPtr place(int k) {
    return engine::asClipPtr(level()->timeline().findQuiet("puz91.q" + std::to_string(k)));
  }
  testsupport::ServedGame g;
};

class Level24Ring : public Level24RingView, public ::testing::WithParamInterface<RingCase> {
 protected:
  void SetUp() override {
    Level24RingView::SetUp();
    if (HasFatalFailure()) return;
    // The offer was made on an earlier entry: none now, and play starts at once.
    level()->sharedobj.set("chall_var2");
    go("zoom91");
  }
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
    ASSERT_TRUE(run(line)) << line;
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
        RingCase{"anOpenSectorsPlacesExchange",
                 OPEN1 + "tap ${L}.puz91.q1\ntap ${L}.puz91.q12",
                 {4, 6, 4, 2, 5, 1, 7, 5, 3, 2, 8, 2},
                 0},
        RingCase{"aPickWaits", OPEN1 + "tap ${L}.puz91.q1", START, 1},
        // Sector 1 stays open to exchanges once sector 2 is opened; the pick of q1 was dropped.
        RingCase{
            "openingASectorDropsThePick",
            OPEN1 + "tap ${L}.puz91.q1\ntap ${L}.puz91.n2\nsettle\ntap ${L}.puz91.q12\ntap ${L}.puz91.q2",
            {2, 4, 4, 2, 5, 1, 7, 5, 3, 2, 8, 6},
            0},
        // After the turn q1 shows 4 and q12 shows 8: those two change places, nothing is doubled.
        RingCase{"aPickWaitsOverATurn",
                 OPEN1 + "tap ${L}.puz91.q1\ntap ${L}.puz91.n5",
                 {4, 2, 6, 4, 2, 5, 1, 7, 5, 3, 2, 8},
                 1},
        RingCase{"theExchangeAfterATurnSwapsWhatIsShown",
                 OPEN1 + "tap ${L}.puz91.q1\ntap ${L}.puz91.n5\ntap ${L}.puz91.q12",
                 {8, 2, 6, 4, 2, 5, 1, 7, 5, 3, 2, 4},
                 0},
        // A reset brings the start back and closes the sector clip; the pick and the opened places stay.
        RingCase{
            "aResetKeepsThePickAndTheOpenedPlaces",
            OPEN1 + "tap ${L}.puz91.q1\ntap ${L}.puz91.n5\ntap ${L}.reset_btn\nexpect ${L}.puz91.a1 frame 1\n"
                    "tap ${L}.puz91.q12",
            {4, 6, 4, 2, 5, 1, 7, 5, 3, 2, 8, 2},
            0},
        RingCase{"twelveTurnsComeRound", "12x tap ${L}.puz91.n5", START, 0},
        RingCase{"enteredAfreshTheSectorsAreClosed",
                 OPEN1 + "tap ${L}.puz91.n5\nmain1\nexpect ${L}.puz91.a1 frame 1\ntap ${L}.puz91.q1\ntap "
                         "${L}.puz91.q12",
                 START, 0}),
    testsupport::CaseName());

// The timed challenge accepted (25 of the 50 coins), the sectors opened, then the ring solved by
// its solver-written way when the countdown shows `at`, or after leaving and entering again.
struct LimitCase {
  const char* name;
  std::string at;  // "" solved after entering again
  int coins;       // the balance once play is back on zoom5
};

class Level24RingLimits : public Level24RingView, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Level24RingLimits, TheWinPaysOnlyWithTimeLeftOnTheFirstEntry) {
  const LimitCase& c = GetParam();
  const std::string openAll =
      "tap ${L}.puz91.n1\nsettle\ntap ${L}.puz91.n2\nsettle\ntap ${L}.puz91.n3\nsettle\ntap ${L}.puz91.n4\nsettle";
  go("zoom91");
  ASSERT_TRUE(run("expect ${L}.challenge_mc visible yes\nwait 600\ntap ${L}.challenge_mc.accept_btn\nsettle"));
  ASSERT_TRUE(run("expect save 02-cryptworkle.conf tcoin 25"));
  ASSERT_TRUE(run(openAll));
  if (c.at.empty()) {
    go("main1");
    go("zoom91");
    ASSERT_TRUE(run("expect ${L}.challenge_mc visible no"));
    ASSERT_TRUE(run(openAll));
  } else {
    // Near the limit, then step on until the countdown shows `at`.
    ASSERT_TRUE(run("wait " + std::to_string((levels::level24::TIMED_SECONDS - 3) * 1000)));
    bool there = false;
    for (int i = 0; i < 100 && !there; ++i) {
      there = bool(run("expect ${L}.chtimeText text \"" + c.at + "\""));
      if (!there) {
        ASSERT_TRUE(run("wait 50"));
      }
    }
    ASSERT_TRUE(there) << "the countdown never showed " << c.at;
    if (c.at == "00:00") {
      ASSERT_TRUE(run("tap ${L}.out_time.close_btn"));
    }
  }
  ASSERT_TRUE(run("include " + testsupport::sourcePath("tests/walkthroughs/level24/puz91.solution.walk")));
  ASSERT_TRUE(run("wait-until ${L} label zoom5 within 5000\nsettle"));
  EXPECT_TRUE(level()->sharedobj.flag("puzzlesolved82"));
  EXPECT_TRUE(run("expect save 02-cryptworkle.conf tcoin " + std::to_string(c.coins)));
}

INSTANTIATE_TEST_SUITE_P(Cases, Level24RingLimits,
                         ::testing::Values(LimitCase{"solvedAtTheLastSecond", "00:01", 75},
                                           LimitCase{"solvedAtZero", "00:00", 25},
                                           LimitCase{"solvedOnceEnteredAgain", "", 25}),
                         testsupport::CaseName());

}  // namespace
}  // namespace level24test
