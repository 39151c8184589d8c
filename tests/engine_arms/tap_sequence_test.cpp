// Press-in-order panels: the rule a press is judged by, and the panels on the fixture's close-ups.
#include "engine/arms/tap_sequence.h"
#include "engine/clip_util.h"

#include "arms_harness.h"

namespace armstest {
namespace {

using engine::arms::TapCompare;
using engine::arms::TapSequences;

// Replays presses through the comparison alone: true for each press that counted as right.
std::vector<bool> judge(const TapSequence& seq, const std::vector<std::string>& presses) {
  std::vector<bool> out;
  std::string entry;
  std::vector<std::string> pressed;
  for (const auto& p : presses) {
    entry += p;
    pressed.push_back(p);
    bool ok = TapSequences::matches(seq, entry, pressed);
    out.push_back(ok);
    if (!ok) {
      entry.clear();
      pressed.clear();
    }
  }
  return out;
}

TEST(TapRule, LastCharacterAgainstTheSamePosition) {
  TapSequence seq;
  seq.strs = "q2q4q7q9q12";
  struct Case {
    std::vector<std::string> presses;
    std::vector<bool> right;
  } cases[] = {
      {{"q2", "q4", "q7", "q9", "q12"}, {true, true, true, true, true}},
      // Its last character "2" meets the "q" of the answer.
      {{"q12"}, {false}},
      // "1" meets the "1" of "q12"; the press after it lies past the end of the answer.
      {{"q2", "q4", "q7", "q9", "q1", "q2"}, {true, true, true, true, true, false}},
      // After a mistake the entry starts again.
      {{"q3", "q2", "q4"}, {false, true, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(judge(seq, c.presses), c.right);
}

TEST(TapRule, WholeNamesInAList) {
  TapSequence seq;
  seq.compare = TapCompare::WholeNames;
  seq.names = {"b12", "b1", "b2"};
  EXPECT_EQ(judge(seq, {"b12", "b1", "b2"}), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(judge(seq, {"b1"}), (std::vector<bool>{false}));
  EXPECT_EQ(judge(seq, {"b12", "b1", "b2", "b2"}), (std::vector<bool>{true, true, true, false}));
}

TEST_F(ArmsTest, RightOrderSolvesAndPlaysAfterTheSolveDelay) {
  auto& lvl = play();
  save().set("puzzlesolved5");
  go("zoom6");
  EXPECT_TRUE(visible("mcHint_02"));
  ASSERT_TRUE(tapAll("puz6", {"q2", "q4", "q7", "q9"}));
  EXPECT_EQ(frameOf("loadMc"), 40);
  ASSERT_TRUE(tap("puz6.q12"));
  EXPECT_TRUE(save().flag("puzzlesolved6"));
  EXPECT_EQ(frameOf("loadMc"), 60) << "the bar, longer than five presses' steps, stands full on the last";
  EXPECT_TRUE(lvl.inputLocked());
  EXPECT_EQ(played("click"), 5);
  EXPECT_EQ(frameOf("puz6"), 1);
  rt.advanceMs(210);
  EXPECT_GT(frameOf("puz6"), 1);
  runOut();
  EXPECT_FALSE(lvl.inputLocked());
  EXPECT_EQ(label(), "zoom6");
  EXPECT_FALSE(visible("mcHint_02")) << "the end hides the close-up's hint button";
}

TEST_F(ArmsTest, WrongPressResetsEntryProgressAndButtons) {
  auto& lvl = play();
  save().set("puzzlesolved5");
  go("zoom6");
  ASSERT_TRUE(tapAll("puz6", {"q2", "q4"}));
  EXPECT_EQ(frameOf("loadMc"), 20);
  EXPECT_EQ(frameOf("puz6.q4"), 2);
  rt.advanceMs(210);
  EXPECT_EQ(frameOf("puz6.q4"), 1) << "buttons return after the button delay";
  ASSERT_TRUE(tap("puz6.q5"));
  EXPECT_EQ(frameOf("loadMc"), 1);
  EXPECT_FALSE(lvl.inputLocked());
  // The whole answer is needed again from the start.
  ASSERT_TRUE(tapAll("puz6", {"q7", "q9", "q12"}));
  EXPECT_FALSE(save().flag("puzzlesolved6"));
  ASSERT_TRUE(tapAll("puz6", {"q2", "q4", "q7", "q9", "q12"}));
  EXPECT_TRUE(save().flag("puzzlesolved6"));
}

TEST_F(ArmsTest, NearMissCountsUntilItRunsPastTheAnswer) {
  play();
  save().set("puzzlesolved5");
  go("zoom6");
  ASSERT_TRUE(tapAll("puz6", {"q2", "q4", "q7", "q9", "q1"}));
  EXPECT_EQ(frameOf("loadMc"), 50);
  ASSERT_TRUE(tap("puz6.q12"));
  EXPECT_EQ(frameOf("loadMc"), 1);
  EXPECT_FALSE(save().flag("puzzlesolved6"));
}

TEST_F(ArmsTest, PressesBeforeTheClueAndWrongPressesAreRefusedAndTheClueIsReadAtEachPress) {
  play();
  go("zoom7");
  EXPECT_FALSE(visible("mcHint_03"));
  ASSERT_TRUE(tap("puz7.q4"));
  // Taken by nothing, the press still shows: the button goes down, the panel's sign says no.
  EXPECT_EQ(frameOf("puz7.q4"), 2);
  EXPECT_TRUE(visible("puz7_refused"));
  EXPECT_EQ(played("click"), 0);
  EXPECT_EQ(frameOf("loadMc"), 1);
  rt.advanceMs(engine::REFUSED_MS + 100);
  EXPECT_EQ(frameOf("puz7.q4"), 1);
  EXPECT_FALSE(visible("puz7_refused"));
  save().set("i11_hit");
  // With the clue known, a wrong press is refused the same way, after the right ones before it.
  ASSERT_TRUE(tapAll("puz7", {"q4", "q3"}));
  EXPECT_EQ(frameOf("loadMc"), 1);
  EXPECT_TRUE(visible("puz7_refused"));
  rt.advanceMs(engine::REFUSED_MS + 100);
  EXPECT_FALSE(visible("puz7_refused"));
  ASSERT_TRUE(tapAll("puz7", {"q4", "q1", "q3", "q2"}));
  EXPECT_TRUE(save().flag("puzzlesolved7"));
}

TEST_F(ArmsTest, AWrongPressIsRefusedLongEnoughToReadAndARightOneIsNot) {
  play();
  save().set("i11_hit");
  go("main1");
  go("zoom7");
  ASSERT_TRUE(tap("puz7.q4"));
  EXPECT_FALSE(visible("puz7_refused")) << "a right press is no mistake";
  ASSERT_TRUE(tap("puz7.q2"));
  EXPECT_TRUE(visible("puz7_refused"));
  EXPECT_EQ(frameOf("loadMc"), 1) << "the entry starts again";
  rt.advanceMs(2000);
  EXPECT_TRUE(visible("puz7_refused")) << "the sign went before it could be read";
  runOut();
  EXPECT_FALSE(visible("puz7_refused"));
  ASSERT_TRUE(tapAll("puz7", {"q4", "q1", "q3", "q2"}));
  EXPECT_TRUE(save().flag("puzzlesolved7"));
}

// Each wrong press shows the refusal its full time, a second one while it stands included: the
// first press's time ran out under the second, which was then refused for a moment only.
TEST_F(ArmsTest, EachWrongPressShowsItsRefusalItsFullTime) {
  play();
  save().set("i11_hit");
  go("main1");
  go("zoom7");
  ASSERT_TRUE(tap("puz7.q2"));
  EXPECT_TRUE(visible("puz7_refused"));
  rt.advanceMs(engine::REFUSED_MS - 500);
  ASSERT_TRUE(tap("puz7.q3"));
  rt.advanceMs(engine::REFUSED_MS - 500);
  EXPECT_TRUE(visible("puz7_refused")) << "the second refusal went with the first one's time";
  rt.advanceMs(600);
  EXPECT_FALSE(visible("puz7_refused"));
}

TEST_F(ArmsTest, WholeNameListWithLampsKeepsRightPressesLitAndDisarmsOnSolve) {
  auto& lvl = play();
  go("zoom7");
  TapSequence seq;
  seq.buttons = {"q1", "q2", "q3", "q4"};
  seq.compare = engine::arms::TapCompare::WholeNames;
  seq.names = {"q3", "q1", "q4"};
  seq.solved = "panelDone";
  seq.lamps = {"n1", "n2", "n3"};
  seq.keepLit = true;
  seq.disarmOnSolve = true;
  seq.lockInput = false;
  rt.dispatch([&] { lvl.arms().taps.arm(lvl.clip("puz7"), seq); });
  ASSERT_TRUE(tapAll("puz7", {"q3", "q1"}));
  rt.advanceMs(300);
  EXPECT_EQ(frameOf("puz7.q3"), 2) << "right presses stay lit";
  EXPECT_EQ(frameOf("puz7.n2"), 2);
  ASSERT_TRUE(tap("puz7.q2"));
  EXPECT_EQ(frameOf("puz7.n1"), 1);
  rt.advanceMs(300);
  EXPECT_EQ(frameOf("puz7.q3"), 1);
  ASSERT_TRUE(tapAll("puz7", {"q3", "q1", "q4"}));
  EXPECT_TRUE(save().flag("panelDone"));
  EXPECT_FALSE(lvl.inputLocked()) << "this panel never touches the input lock";
  EXPECT_FALSE(clipAt("puz7.q1")->hasListeners("press"));
}

// A right press made while a wrong press's stone is still held down (a player pressing on at
// once) stays lit when that hold runs out: the hold let up every stone, the new entry's too.
TEST_F(ArmsTest, ARightPressWithinAWrongOnesHoldStaysLit) {
  auto& lvl = play();
  go("zoom7");
  TapSequence seq;
  seq.buttons = {"q1", "q2", "q3", "q4"};
  seq.strs = "q3q1q4";
  seq.solved = "panelDone";
  seq.keepLit = true;
  seq.buttonDelayMs = 600;
  seq.lockInput = false;
  rt.dispatch([&] { lvl.arms().taps.arm(lvl.clip("puz7"), seq); });
  struct Case {
    std::vector<std::string> before;  // ends on a wrong press
    std::string right;                // the answer's first press, made `afterMs` later
    int afterMs;
  } cases[] = {
      {{"q2"}, "q3", 33},        // one frame later, another stone
      {{"q2"}, "q3", 100},       // three frames later
      {{"q3", "q3"}, "q3", 66},  // the wrong press's own stone, two frames later
      {{"q3", "q1", "q2"}, "q3", 300},
  };
  for (const auto& c : cases) {
    rt.advanceMs(1000);
    ASSERT_TRUE(tapAll("puz7", c.before));
    const std::string wrong = c.before.back();
    rt.advanceMs(c.afterMs);
    ASSERT_TRUE(tap("puz7." + c.right));
    rt.advanceMs(700);
    EXPECT_EQ(frameOf("puz7." + c.right), 2) << c.right << " after " << c.afterMs << " ms: let up by the wrong press's hold";
    if (wrong != c.right) {
      EXPECT_EQ(frameOf("puz7." + wrong), 1) << "the wrong press's stone stayed down";
    }
    ASSERT_TRUE(tap("puz7.q2"));  // ends the entry for the next case
  }
  rt.advanceMs(1000);
  for (const char* b : {"q1", "q2", "q3", "q4"}) EXPECT_EQ(frameOf(std::string("puz7.") + b), 1) << b;
  ASSERT_TRUE(tapAll("puz7", {"q3", "q1", "q4"}));
  EXPECT_TRUE(save().flag("panelDone"));
}

TEST_F(ArmsTest, SceneCopyRunsTheSameScriptsButNeverMovesTheTimeline) {
  auto& lvl = play();
  save().set("i11_hit");
  ASSERT_EQ(label(), "main1");
  ASSERT_TRUE(tapAll("puz7", {"q4", "q1", "q3", "q2"}));
  EXPECT_TRUE(save().flag("puzzlesolved7"));
  runOut();
  EXPECT_EQ(lvl.tapEnds, 1);
  EXPECT_FALSE(lvl.inputLocked());
  EXPECT_EQ(label(), "main1") << "the copy's end script does not move the timeline";

  // The close-up's own clip, already solved, jumps to its end and moves on from there.
  go("zoom7");
  EXPECT_EQ(lvl.tapEnds, 2);
  EXPECT_EQ(label(), "main2");
}

}  // namespace
}  // namespace armstest
