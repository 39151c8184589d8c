// Code locks and click-to-open clips as the players meet them on the fixture's close-ups.
#include "arms_harness.h"
#include "engine/arms/machine_rows.h"
#include "support/case_names.h"

namespace armstest {
namespace {

// Taps the wheels of `lock` until they show `code` (wheels start on frame 1).
void enterCode(const std::string& lock, const std::vector<int>& code,
               std::function<::testing::AssertionResult(const std::string&)> tapFn) {
  for (size_t w = 0; w < code.size(); ++w) {
    for (int i = 1; i < code[w]; ++i) {
      ASSERT_TRUE(tapFn(lock + ".q" + std::to_string(w + 1)));
    }
  }
}

struct LockCase {
  const char* name;
  const char* view;
  const char* lock;
  std::vector<int> first;   // code entered first
  bool clueBefore;          // clue flag set before entering the code
  bool clueAfterFirst;      // clue flag set after the first code, then the lock button pressed again
  std::vector<int> second;  // wheel presses added after the first code (empty for none)
  bool opens;
};

class LockCases : public ArmsTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockCases, OpensExactlyWhenCodeAndClueHold) {
  const LockCase& c = GetParam();
  auto& lvl = play();
  if (c.clueBefore) save().set("i22_hit");
  go(c.view);
  const bool button = std::string(c.view) == "zoom23";
  auto tapFn = [this](const std::string& p) { return tap(p); };
  enterCode(c.lock, c.first, tapFn);
  if (button) {
    ASSERT_TRUE(tap("lock1"));
  }
  if (c.clueAfterFirst) {
    save().set("i22_hit");
    ASSERT_TRUE(tap("lock1"));
  }
  if (!c.second.empty()) {
    // A wrong code first, then the wheels turned on to the right one.
    for (size_t w = 0; w < c.second.size(); ++w) {
      for (int i = 0; i < c.second[w]; ++i) {
        ASSERT_TRUE(tap(std::string(c.lock) + ".q" + std::to_string(w + 1)));
      }
    }
    if (button) {
      ASSERT_TRUE(tap("lock1"));
    }
  }
  const std::string solved = button ? "puzzlesolved23" : "puzzlesolved24";
  EXPECT_EQ(save().flag(solved), c.opens);
  EXPECT_EQ(lvl.inputLocked(), c.opens) << "opening locks input until the clip's end";
  EXPECT_EQ(frameOf(c.lock) > 1, c.opens);
  if (button) {
    EXPECT_EQ(frameOf("lock1"), c.opens ? 2 : 1);
  }
  if (c.opens) {
    EXPECT_EQ(played("slide"), 1);
    runOut();
    EXPECT_EQ(lvl.lockEnds, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LockCases,
    ::testing::Values(
        LockCase{"ButtonRightCodeWithClue", "zoom23", "puz23", {3, 1, 4, 2}, true, false, {}, true},
        LockCase{"ButtonRightCodeWithoutClue", "zoom23", "puz23", {3, 1, 4, 2}, false, false, {}, false},
        LockCase{"ButtonClueSeenLater", "zoom23", "puz23", {3, 1, 4, 2}, false, true, {}, true},
        LockCase{"ButtonWrongThenRight", "zoom23", "puz23", {3, 1, 4, 1}, true, false, {0, 0, 0, 1}, true},
        LockCase{"ButtonWrongCode", "zoom23", "puz23", {3, 1, 4, 3}, true, false, {}, false},
        // Without a lock button every wheel turn tests the code; no clue key.
        LockCase{"NoButtonRightCode", "zoom24", "puz24", {2, 2, 2, 2}, false, false, {}, true},
        LockCase{"NoButtonWrongThenRight", "zoom24", "puz24", {2, 2, 2, 1}, false, false, {0, 0, 0, 1}, true},
        // Wheels of 10 frames wrap from 9 to 1: nine more presses bring a wheel back to where it was.
        LockCase{"NoButtonWrapAround", "zoom24", "puz24", {1, 1, 1, 1}, false, false, {10, 10, 10, 1}, true}),
    testsupport::CaseName());

TEST(CodeLockRow, OneWheelPerNumberOfItsAnswerTheRestAsALockHasIt) {
  const auto l = engine::arms::codeLock("puzzlesolved23", {3, 1, 4, 2, 5}, "i22_hit");
  EXPECT_EQ(l.num, 5);
  EXPECT_EQ(l.vstr, "puzzlesolved23");
  EXPECT_EQ(l.ansarr, (std::vector<int>{3, 1, 4, 2, 5}));
  EXPECT_EQ(l.cluestr, "i22_hit");
  EXPECT_EQ(l.curLabel, "a1");
  EXPECT_EQ(l.Llockname, "lock1");
  EXPECT_TRUE(engine::arms::codeLock("puzzlesolved24", {2}).cluestr.empty());
}

// A lock's and a panel's table rows make the clip row of their close-up: the machine, its solved
// flag, the hint hidden at its end, the reward and the items used up.
TEST(CodeLockRow, MachineRowsMakeTheClipRowOfTheirCloseUp) {
  const engine::arms::CloseUpLock lock{15,
                                       engine::arms::codeLock("puzzlesolved15", {2, 4, 2}, "puzzlesolved91"),
                                       {7},
                                       "mcHint_05",
                                       "puzzlesolved91",
                                       {6}};
  const auto l = engine::arms::machineClip(lock);
  EXPECT_EQ(l.view, "zoom15");
  EXPECT_EQ(l.solved, "puzzlesolved15");
  EXPECT_EQ(l.hint, "mcHint_05");
  EXPECT_EQ(l.rewards, std::vector<int>{7});
  EXPECT_EQ(l.finish.useUp, std::vector<int>{6});
  ASSERT_TRUE(l.lock);
  EXPECT_EQ(l.lock->ansarr, (std::vector<int>{2, 4, 2}));
  EXPECT_FALSE(l.taps);

  const engine::arms::CloseUpTaps taps{
      8,
      engine::arms::tapPanel(6, "q6q3q2q5q1q4", "puzzlesolved7", "puzzlesolved8", 5),
      {5},
      "mcHint_02",
      "!puzzlesolved8",
      {}};
  const auto t = engine::arms::machineClip(taps);
  EXPECT_EQ(t.view, "zoom8");
  EXPECT_EQ(t.solved, "puzzlesolved8");
  ASSERT_TRUE(t.taps);
  EXPECT_EQ(t.taps->buttons.size(), 6u);
  EXPECT_EQ(t.taps->progressStep, 5);
  EXPECT_FALSE(t.lock);
  EXPECT_TRUE(t.finish.useUp.empty());
}

// Every lock and panel gets its clip row under the level's clip name, its machine (or the whole
// clip) on the close-up only; panels alone release their buttons as the clip starts.
TEST(CodeLockRow, MachineClipsGoUnderTheLevelsClipNames) {
  using engine::arms::MachinesWork;
  for (const MachinesWork where : {MachinesWork::MachineOnCloseUp, MachinesWork::ClipOnCloseUp}) {
    SCOPED_TRACE(int(where));
    const bool whole = where == MachinesWork::ClipOnCloseUp;
    std::map<std::string, engine::arms::PuzzleClip> puzzles;
    puzzles["puz5"].hint = "stale";
    const auto name = [](int k) { return "puz" + std::to_string(k); };
    engine::arms::putMachineClips(puzzles, name, {engine::arms::lockRow(5, "s5", {2, 3}, "", "h5", {1})},
                                  {engine::arms::tapsRow(9, "s9", 3, "q1q2", "", 10, "h9", {2})}, where);
    ASSERT_EQ(puzzles.size(), 2u);
    const auto& lock = puzzles.at("puz5");
    EXPECT_EQ(lock.view, "zoom5");
    EXPECT_EQ(lock.hint, "h5");
    EXPECT_TRUE(lock.lock);
    EXPECT_EQ(lock.machineCloseUpOnly, !whole);
    EXPECT_EQ(lock.closeUpOnly, whole);
    EXPECT_FALSE(lock.releaseAtStart);
    const auto& taps = puzzles.at("puz9");
    EXPECT_TRUE(taps.taps);
    EXPECT_EQ(taps.machineCloseUpOnly, !whole);
    EXPECT_EQ(taps.closeUpOnly, whole);
    EXPECT_TRUE(taps.releaseAtStart);
  }
}

// The short rows: the hint shows while unsolved, and only once the clue is known where there is one.
TEST(CodeLockRow, ShortRowsShowTheirHintWhileARightAnswerWouldOpen) {
  const auto lock =
      engine::arms::lockRow(10, "puzzlesolved10", {2, 3, 5, 4}, "puzzlesolvedin2", "mcHint_05", {7}, {3, 4});
  EXPECT_EQ(lock.n, 10);
  EXPECT_EQ(lock.lock.vstr, "puzzlesolved10");
  EXPECT_EQ(lock.lock.ansarr, (std::vector<int>{2, 3, 5, 4}));
  EXPECT_EQ(lock.lock.cluestr, "puzzlesolvedin2");
  EXPECT_EQ(lock.hint, "mcHint_05");
  EXPECT_EQ(lock.hintWhen, "!puzzlesolved10&puzzlesolvedin2");
  EXPECT_EQ(lock.rewards, std::vector<int>{7});
  EXPECT_EQ(lock.useUp, (std::vector<int>{3, 4}));
  EXPECT_EQ(engine::arms::lockRow(27, "puzzlesolved27", {3}, "", "", {}).hintWhen, "!puzzlesolved27");

  const auto taps = engine::arms::tapsRow(14, "puzzlesolved14", 5, "q1q2q3q4q5", "", 12, "mcHint_08", {9});
  EXPECT_EQ(taps.seq.solved, "puzzlesolved14");
  EXPECT_EQ(taps.seq.buttons.size(), 5u);
  EXPECT_EQ(taps.seq.progressStep, 12);
  EXPECT_EQ(taps.hintWhen, "!puzzlesolved14");
  EXPECT_TRUE(taps.useUp.empty());
  EXPECT_EQ(engine::arms::tapsRow(22, "s22", 4, "q1q2", "in4", 15, "h", {}, {16}).hintWhen, "!s22&in4");
}

// A press on the lock button that opens nothing shows the lock's refusal sign long enough to read,
// or, while it waits for its clue, blinks its sign of what it waits for; a right code opens
// without either.
TEST_F(ArmsTest, WrongCodeOnTheLockButtonShowsTheRefusalSign) {
  play();
  go("zoom23");
  auto tapFn = [this](const std::string& p) { return tap(p); };
  enterCode("puz23", {3, 1, 4, 3}, tapFn);
  ASSERT_TRUE(tap("lock1"));
  EXPECT_TRUE(visible("puz23_refused")) << "a press on a lock waiting for its clue looked dead";
  rt.advanceMs(2000);
  EXPECT_TRUE(visible("puz23_refused")) << "the sign went before it could be read";
  rt.advanceMs(engine::arms::CodeLocks::REFUSED_MS);
  EXPECT_FALSE(visible("puz23_refused"));
  // Where the art draws the sign of what the lock waits for (the view shows it while it waits),
  // that sign answers the press, and the refusal, which read as a wrong code, stays off. For the
  // whole answer it stands forward: full strength, larger, lit and on the stage. A sign that only
  // dimmed read as no answer to a player who looked up a moment after the press.
  auto wait = tl().child("puz23_unarmed");
  ASSERT_TRUE(wait);
  wait->setVisible(true);
  wait->setAlpha(0.9);  // as the art may stand it: the answer is stronger than that
  const platform::Rect standing = wait->bounds();
  const double standingX = wait->x(), standingY = wait->y();
  // Lit: a glow in the sign, on itself or on what it holds.
  auto lit = [&] {
    bool any = !wait->glows().empty();
    for (const auto& c : wait->asContainer()->children()) any = any || !c->glows().empty();
    return any;
  };
  auto forwardFor = [&](int ms) {
    for (int t = 0; t < ms; t += engine::arms::BLINK_STEP_MS / 2) {
      SCOPED_TRACE(std::to_string(t) + " ms on");
      const platform::Rect b = wait->bounds();
      EXPECT_EQ(wait->alpha(), 1.0);
      EXPECT_TRUE(lit()) << "no highlight";
      EXPECT_GT(b.w, standing.w * 1.1);
      EXPECT_GT(b.h, standing.h * 1.1);
      EXPECT_GE(b.x, 0);
      EXPECT_LE(b.right(), platform::Stage::WIDTH);
      EXPECT_TRUE(engine::arms::blinking(*wait));
      rt.advanceMs(engine::arms::BLINK_STEP_MS / 2);
    }
  };
  auto standsAsBefore = [&] {
    EXPECT_FALSE(engine::arms::blinking(*wait));
    EXPECT_EQ(wait->alpha(), 0.9);
    EXPECT_EQ(wait->x(), standingX);
    EXPECT_EQ(wait->y(), standingY);
    EXPECT_EQ(wait->bounds().w, standing.w);
    EXPECT_FALSE(lit());
    EXPECT_TRUE(wait->visible());
  };
  ASSERT_TRUE(tap("lock1"));
  EXPECT_FALSE(visible("puz23_refused")) << "a lock waiting for its clue read as a wrong code";
  forwardFor(engine::arms::BLINK_MS);
  standsAsBefore();
  // A press during the answer keeps the sign forward a whole answer from that press, and it ends
  // standing as it did before the first.
  ASSERT_TRUE(tap("lock1"));
  forwardFor(engine::arms::BLINK_MS / 2);
  ASSERT_TRUE(tap("lock1"));
  forwardFor(engine::arms::BLINK_MS);
  standsAsBefore();
  EXPECT_FALSE(visible("puz23_refused"));
  EXPECT_FALSE(save().flag("puzzlesolved23"));
  save().set("i22_hit");
  wait->setVisible(false);
  ASSERT_TRUE(tap("lock1"));
  EXPECT_TRUE(visible("puz23_refused"));
  rt.advanceMs(engine::arms::CodeLocks::REFUSED_MS + 100);
  EXPECT_FALSE(visible("puz23_refused"));
  // On round from 3 to 2 (the wheel cycles through 9 digits): the right code, 3 1 4 2.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(tap("puz23.q4"));
  ASSERT_TRUE(tap("lock1"));
  EXPECT_TRUE(save().flag("puzzlesolved23"));
  EXPECT_FALSE(visible("puz23_refused"));
}

TEST_F(ArmsTest, WheelCyclesThroughAllButItsLastFrameWithAClick) {
  play();
  go("zoom23");
  std::vector<int> seen;
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(tap("puz23.q1"));
    seen.push_back(frameOf("puz23.q1"));
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 1, 2}));
  EXPECT_EQ(played("click"), 10);
  EXPECT_FALSE(save().flag("puzzlesolved23"));
}

TEST_F(ArmsTest, OpenedLockButtonIgnoresPressesAndLaterVisitsShowTheOpenedClip) {
  auto& lvl = play();
  save().set("i22_hit");
  go("zoom23");
  enterCode("puz23", {3, 1, 4, 2}, [this](const std::string& p) { return tap(p); });
  ASSERT_TRUE(tap("lock1"));
  runOut();
  ASSERT_FALSE(lvl.inputLocked());
  ASSERT_TRUE(tap("lock1"));
  EXPECT_EQ(played("slide"), 1);
  // The wheels no longer take presses.
  int before = frameOf("puz23.q1");
  ASSERT_TRUE(tap("puz23.q1"));
  EXPECT_EQ(frameOf("puz23.q1"), before);

  go("main1");
  go("zoom23");
  EXPECT_EQ(frameOf("puz23"), clipAt("puz23")->totalFrames());
  EXPECT_EQ(frameOf("lock1"), 2);
  EXPECT_EQ(lvl.lockEnds, 2);
}

TEST_F(ArmsTest, EachArmedLockKeepsItsOwnStateAndTheButtonServesTheLastArmed) {
  auto& lvl = play();
  save().set("i22_hit");
  go("zoom23");
  // A second lock armed on the same clip takes over its wheels and the lock button: the code and
  // the flag are the second lock's, and the first one's flag stays untouched.
  engine::arms::CodeLock other = lvl.lock23;
  other.vstr = "otherLock";
  other.ansarr = {2, 2, 2, 2};
  rt.dispatch([&] { lvl.arms().locks.openLock(lvl.clip("puz23"), other); });
  enterCode("puz23", {2, 2, 2, 2}, [this](const std::string& p) { return tap(p); });
  ASSERT_TRUE(tap("lock1"));
  EXPECT_TRUE(save().flag("otherLock"));
  EXPECT_FALSE(save().flag("puzzlesolved23"));
}

TEST_F(ArmsTest, LevelThatTestsOnlyThroughTheLockButtonNeverOpensOnAWheelTurn) {
  auto& lvl = play();
  lvl.arms().locks.testWithoutButton = false;
  go("zoom24");
  enterCode("puz24", {2, 2, 2, 2}, [this](const std::string& p) { return tap(p); });
  EXPECT_FALSE(save().flag("puzzlesolved24"));
  EXPECT_EQ(frameOf("puz24"), 1);
}

TEST_F(ArmsTest, ClickOpenSetsItsFlagOncePlaysAndKeepsNoHandler) {
  auto& lvl = play();
  go("iner1");
  ASSERT_TRUE(tap("in1"));
  EXPECT_TRUE(save().flag("i11_hit"));
  EXPECT_TRUE(lvl.inputLocked());
  EXPECT_EQ(played("slide"), 1);
  EXPECT_EQ(frameOf("in1"), 2);
  runOut();
  EXPECT_FALSE(lvl.inputLocked()) << "the clip's last frame releases input";
  ASSERT_TRUE(tap("in1"));
  EXPECT_EQ(played("slide"), 1);
  // A later visit shows the revealed clip at once.
  go("main1");
  go("iner1");
  EXPECT_EQ(frameOf("in1"), clipAt("in1")->totalFrames());
}

}  // namespace
}  // namespace armstest
