// Gates and skippable puzzles with the one skip panel.
#include "arms_harness.h"

namespace armstest {
namespace {

TEST_F(ArmsTest, GateSendsThePlayerToItsPuzzleUntilSolvedThenPlaysItsRewardOnce) {
  auto& lvl = play();
  go("zoom4");
  ASSERT_EQ(label(), "zoom65");
  EXPECT_EQ(lvl.setups65, 1);
  EXPECT_TRUE(visible("skip_btn"));
  EXPECT_TRUE(visible("reset_btn"));
  EXPECT_TRUE(visible("mcVideo_01"));

  ASSERT_TRUE(tap("skip_btn"));
  EXPECT_EQ(lvl.arms().skip.openedFor(), 2);
  EXPECT_EQ(frameOf("mcSkip"), 2);
  EXPECT_EQ(clipAt("mcSkip.txt1")->currentLabel(), "french");
  ASSERT_TRUE(tap("mcSkip.btn1"));
  EXPECT_TRUE(save().flag("puzzlesolved70"));
  EXPECT_FALSE(visible("mcSkip"));

  // The confirm moved on to the gate, whose reward plays with input off and sets the gate flag.
  ASSERT_EQ(label(), "zoom4");
  EXPECT_TRUE(save().flag("p_mc"));
  EXPECT_TRUE(lvl.inputLocked());
  runOut();
  EXPECT_FALSE(lvl.inputLocked());
  EXPECT_EQ(lvl.rewardEndsOnView, 1);

  // Later entries show the opened gate at once (its end re-arms the reward) and never replay it.
  go("main1");
  go("zoom4");
  EXPECT_EQ(frameOf("puz4"), 10);
  EXPECT_FALSE(lvl.inputLocked());
  EXPECT_EQ(lvl.rewardEndsOnView, 2);
  runOut();
  EXPECT_EQ(lvl.rewardEndsOnView, 2);

  // The solved puzzle's view passes the player on to the gate.
  go("zoom65");
  EXPECT_EQ(label(), "zoom4");
  EXPECT_EQ(lvl.setups65, 1);
}

TEST_F(ArmsTest, AGateCanPlayItsRewardWithInputOn) {
  auto& lvl = play();
  lvl.gate4.lockDuringReward = false;
  save().set("puzzlesolved70");
  go("zoom4");
  ASSERT_EQ(label(), "zoom4");
  EXPECT_TRUE(save().flag("p_mc"));
  EXPECT_GT(frameOf("puz4"), 1) << "the reward plays";
  EXPECT_FALSE(lvl.inputLocked());
  runOut();
  EXPECT_EQ(lvl.rewardEndsOnView, 1);
  EXPECT_FALSE(lvl.inputLocked());
}

TEST_F(ArmsTest, SceneCopyOfAGateNeverRedirectsButPlaysTheRewardWhenDue) {
  auto& lvl = play();
  ASSERT_EQ(label(), "main1");
  EXPECT_EQ(frameOf("puz4"), 1);
  go("main2");
  save().set("puzzlesolved70");
  go("main1");
  EXPECT_EQ(label(), "main1");
  EXPECT_TRUE(save().flag("p_mc"));
  runOut();
  EXPECT_EQ(lvl.rewardEnds, 1);
  EXPECT_EQ(lvl.rewardEndsOnView, 0);
  EXPECT_EQ(label(), "main1");
}

TEST_F(ArmsTest, CloseLeavesThePuzzleAsItWasAndTheSkipWorksAgain) {
  auto& lvl = play();
  go("zoom65");
  ASSERT_TRUE(tap("skip_btn"));
  ASSERT_TRUE(tap("mcSkip.btn2"));
  EXPECT_FALSE(visible("mcSkip"));
  EXPECT_FALSE(save().flag("puzzlesolved70"));
  EXPECT_EQ(label(), "zoom65");
  ASSERT_TRUE(tap("reset_btn"));
  EXPECT_EQ(lvl.setups65, 2);
  ASSERT_TRUE(tap("hint"));
  EXPECT_EQ(frameOf("hint"), 2);
  ASSERT_TRUE(tap("hint"));
  EXPECT_EQ(frameOf("hint"), 1);
  ASSERT_TRUE(tap("skip_btn"));
  ASSERT_TRUE(tap("mcSkip.btn1"));
  EXPECT_TRUE(save().flag("puzzlesolved70"));
}

TEST_F(ArmsTest, ConfirmActsOnlyForThePuzzleThatOpenedThePanel) {
  auto& lvl = play();
  go("zoom65");
  ASSERT_TRUE(tap("skip_btn"));
  // Leaving the label hides the panel, so it cannot act over another view.
  go("main1");
  EXPECT_FALSE(visible("mcSkip"));
  EXPECT_EQ(lvl.arms().skip.openedFor(), 0);

  go("zoom66");
  ASSERT_TRUE(tap("skip_btn"));
  EXPECT_EQ(lvl.arms().skip.openedFor(), 1);
  // A confirm for any other puzzle is refused while puzzle 66's panel is open.
  rt.dispatch([&] { lvl.arms().skip.confirm(2); });
  EXPECT_FALSE(save().flag("puzzlesolved70"));
  EXPECT_TRUE(visible("mcSkip"));
  ASSERT_TRUE(tap("mcSkip.btn1"));
  EXPECT_TRUE(save().flag("puzzlesolved71"));
  EXPECT_FALSE(save().flag("puzzlesolved70"));
  EXPECT_EQ(label(), "main2");
}

TEST_F(ArmsTest, ReopeningThePanelRebindsItsButtonsToTheNewOpener) {
  auto& lvl = play();
  go("zoom65");
  ASSERT_TRUE(tap("skip_btn"));
  ASSERT_TRUE(tap("mcSkip.btn2"));
  go("zoom66");
  // The panel still stands on its confirm page from the first opening.
  ASSERT_EQ(frameOf("mcSkip"), 2);
  ASSERT_TRUE(tap("skip_btn"));
  EXPECT_EQ(lvl.arms().skip.openedFor(), 1);
  ASSERT_TRUE(tap("mcSkip.btn1"));
  EXPECT_TRUE(save().flag("puzzlesolved71"));
  EXPECT_FALSE(save().flag("puzzlesolved70"));
}

TEST_F(ArmsTest, SolvedPuzzleThatStaysShowsItsLastFrameWithoutControls) {
  auto& lvl = play();
  auto p = lvl.puzzle65;
  p.arrival = engine::arms::SolvedArrival::ShowLastFrame;
  lvl.arms().skip.add(p);
  save().set("puzzlesolved70");
  go("zoom65");
  EXPECT_EQ(label(), "zoom65");
  EXPECT_EQ(frameOf("puz65"), 5);
  EXPECT_EQ(lvl.setups65, 0);
  for (const char* n : {"skip_btn", "reset_btn", "mcVideo_01", "mcHint_34", "hint"})
    EXPECT_FALSE(visible(n)) << n;
}

// A reset on a solved puzzle whose controls stay up would build a live board over the solved
// picture: it does nothing, unless the puzzle comes back playable.
TEST_F(ArmsTest, ResetRebuildsASolvedBoardOnlyWhenThePuzzleComesBackPlayable) {
  const std::pair<bool, int> cases[] = {{false, 0}, {true, 1}};
  for (auto [replayable, setups] : cases) {
    SCOPED_TRACE(replayable ? "replayable" : "not replayable");
    auto& lvl = play();
    auto p = lvl.puzzle65;
    p.arrival = engine::arms::SolvedArrival::ShowLastFrame;
    p.controls = engine::arms::SkipControls::Always;
    p.replayable = replayable;
    lvl.arms().skip.add(p);
    save().set("puzzlesolved70");
    go("zoom65");
    ASSERT_TRUE(visible("reset_btn"));
    ASSERT_TRUE(tap("reset_btn"));
    EXPECT_EQ(lvl.setups65, setups);
    EXPECT_EQ(frameOf("puz65"), 5) << "the solved picture stays";
  }
}

// Asleep, the board is not set up and its controls are hidden; the clue toggle goes with them
// unless the level keeps it in view, where it does nothing. The first entry after the clue wakes
// them all.
class DormantToggleTest : public ArmsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DormantToggleTest, DormantPuzzleWakesOnTheFirstEntryAfterItsClue) {
  const bool toggleShown = GetParam();
  auto& lvl = play();
  auto p = lvl.puzzle65;
  p.dormantUntil = "i13_hit";
  p.toggleShownWhileDormant = toggleShown;
  lvl.arms().skip.add(p);
  go("zoom65");
  EXPECT_EQ(lvl.setups65, 0);
  EXPECT_FALSE(visible("skip_btn"));
  EXPECT_FALSE(visible("mcVideo_01"));
  EXPECT_FALSE(visible("mcHint_34"));
  EXPECT_FALSE(visible("rule")) << "the rule's words speak of controls not shown";
  EXPECT_TRUE(visible("puz65_unarmed")) << "the board says what it waits for";
  EXPECT_EQ(visible("hint"), toggleShown);
  if (toggleShown) {
    ASSERT_TRUE(tap("hint"));
    EXPECT_EQ(frameOf("hint"), 1);
  }
  rt.dispatch([&] { lvl.arms().skip.resetfun(2); });
  EXPECT_EQ(lvl.setups65, 0);
  save().set("i13_hit");
  go("main1");
  go("zoom65");
  EXPECT_EQ(lvl.setups65, 1);
  EXPECT_TRUE(visible("skip_btn"));
  EXPECT_TRUE(visible("rule"));
  EXPECT_FALSE(visible("puz65_unarmed"));
  EXPECT_TRUE(visible("hint"));
  ASSERT_TRUE(tap("hint"));
  EXPECT_EQ(frameOf("hint"), 2);
}
INSTANTIATE_TEST_SUITE_P(ClueToggle, DormantToggleTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "KeptInView" : "Hidden"; });

TEST_F(ArmsTest, SolveByPlayMovesOnAfterItsDelayOnlyFromThePuzzleView) {
  auto& lvl = play();
  go("zoom65");
  rt.dispatch([&] { lvl.arms().skip.solvedByPlay(2, 300); });
  EXPECT_TRUE(save().flag("puzzlesolved70"));
  rt.advanceMs(290);
  EXPECT_EQ(label(), "zoom65");
  rt.advanceMs(20);
  EXPECT_EQ(label(), "zoom4");

  go("zoom66");
  rt.dispatch([&] { lvl.arms().skip.solvedByPlay(1, 300); });
  go("main1");
  rt.advanceMs(400);
  EXPECT_EQ(label(), "main1");
}

}  // namespace
}  // namespace armstest
