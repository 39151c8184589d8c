// A chain of jumps on one button: each press tries the next jump by its test, a miss counts a
// failure, the press after the last jump ends the chain.
#include "engine/arms/jump_chain.h"

#include "arms_harness.h"
#include "engine/arms/arm_util.h"

namespace armstest {
namespace {

engine::arms::JumpChain chain() {
  return {.view = "main5",
          .failures = "gtrapcount1",
          .button = "leap",
          .stand = "man1",
          .hidden = {"man2"},
          // Onto the platform while it stands in frames 3 to 5; then a jump that needs man2 to touch
          // the platform, which it never does.
          .jumps = {{.clip = "plat", .first = 3, .last = 5, .jumper = "man1", .lands = "man2", .ms = 100},
                    {.shape = "man2", .target = "plat", .jumper = "man2", .lands = "man1"}},
          .end = "cave"};
}

TEST_F(ArmsTest, JumpChainTriesEachJumpByItsTest) {
  auto& lvl = play();
  lvl.arms().jumps.add(chain());
  go("main5");
  auto start = [&] { rt.dispatch([&] { lvl.arms().jumps.start("main5"); }); };
  start();
  EXPECT_FALSE(visible("man2"));
  EXPECT_TRUE(visible("man1"));

  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 1) << "the platform stood outside its window";
  EXPECT_EQ(lvl.arms().jumps.presses("main5"), 1);

  start();
  EXPECT_EQ(lvl.arms().jumps.presses("main5"), 0);
  clipAt("plat")->goTo(4);
  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 1);
  EXPECT_TRUE(visible("man1")) << "the jumper plays his jump";
  runOut(10);
  EXPECT_FALSE(visible("man1"));
  EXPECT_TRUE(visible("man2"));
  EXPECT_EQ(frameOf("man2"), 1);

  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 2) << "the figure touches no platform";
  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(frameOf("cave"), clipAt("cave")->totalFrames()) << "the press after the last jump ends it";
  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(frameOf("cave"), clipAt("cave")->totalFrames());
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 2);

  // Elsewhere the button's presses do nothing.
  start();
  go("main1");
  rt.dispatch([&] { lvl.arms().jumps.start("main5"); });
  EXPECT_EQ(lvl.arms().jumps.presses("main5"), 0);
}

// A chain with falls draws a miss: the figure standing gives way to the one falling, which the next
// attempt puts away again; a jump that lands draws no fall.
TEST_F(ArmsTest, JumpChainDrawsAMissAsAFall) {
  auto& lvl = play();
  auto c = chain();
  c.falls = {"man2"};
  lvl.arms().jumps.add(c);
  go("main5");
  auto start = [&] { rt.dispatch([&] { lvl.arms().jumps.start("main5"); }); };
  start();
  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 1);
  EXPECT_FALSE(visible("man1")) << "the figure standing is gone";
  EXPECT_TRUE(visible("man2")) << "the falling figure shows";
  EXPECT_EQ(frameOf("man2"), 2) << "and plays its fall";
  runOut(10);
  EXPECT_EQ(frameOf("man2"), 2) << "once: it lies where it landed";
  start();
  EXPECT_TRUE(visible("man1"));
  EXPECT_FALSE(visible("man2"));
  // A miss at a jump with no fall listed draws none.
  clipAt("plat")->goTo(4);
  ASSERT_TRUE(tap("leap"));
  runOut(10);
  ASSERT_TRUE(visible("man2"));
  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 2);
  EXPECT_TRUE(visible("man2")) << "no fall for the second jump: the figure stays";
}

// Its try again, armed on arrival: a fresh attempt from the near bank, after a miss or a landing.
TEST_F(ArmsTest, JumpChainRetryStartsAFreshAttempt) {
  auto& lvl = play();
  auto c = chain();
  c.retry = "cave";
  lvl.arms().jumps.add(c);
  go("main5");
  rt.dispatch([&] { lvl.arms().jumps.enter("main5"); });
  ASSERT_TRUE(tap("leap"));
  ASSERT_EQ(lvl.arms().jumps.presses("main5"), 1);
  ASSERT_TRUE(tap("cave"));
  EXPECT_EQ(lvl.arms().jumps.presses("main5"), 0) << "after a miss";

  clipAt("plat")->goTo(4);
  ASSERT_TRUE(tap("leap"));
  runOut(10);
  ASSERT_TRUE(visible("man2"));
  ASSERT_TRUE(tap("cave"));
  EXPECT_EQ(lvl.arms().jumps.presses("main5"), 0) << "after a landing";
  EXPECT_TRUE(visible("man1"));
  EXPECT_FALSE(visible("man2"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 1) << "a fresh attempt keeps the failures";
}

// A chain with its own test, a blocker, clips rewound at the start, jumpers that rest on frame 1 and
// an end at the last landing.
TEST_F(ArmsTest, JumpChainOptionsBlockRewindRestAndEndOnTheLastLanding) {
  auto& lvl = play();
  int ended = 0;
  lvl.arms().jumps.add({.view = "main5",
                        .failures = "gtrapcount1",
                        .button = "leap",
                        .stand = "man1",
                        .hidden = {"man2"},
                        .jumps = {{.test =
                                       [](engine::LevelApi& api) {
                                         auto plat = engine::arms::clipAt(api, "plat");
                                         return plat && plat->currentFrame() == 3;
                                       },
                                   .jumper = "man1",
                                   .lands = "man2",
                                   .ms = 100}},
                        .jumpFrom = 1,
                        .jumperRests = true,
                        .blockedBy = "cave",
                        .rewound = {"plat"},
                        .endsOnLanding = true,
                        .onEnd = [&ended] { ++ended; }});
  go("main5");
  auto start = [&] { rt.dispatch([&] { lvl.arms().jumps.start("main5"); }); };
  rt.dispatch([&] { clipAt("plat")->goTo(5); });
  start();
  EXPECT_EQ(frameOf("plat"), 1) << "rewound at the start";

  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(lvl.arms().jumps.presses("main5"), 0) << "the blocker is shown";
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 0);

  rt.dispatch([&] { clipAt("cave")->setVisible(false); });
  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 1) << "the level's test does not hold";

  start();
  rt.dispatch([&] { clipAt("plat")->goTo(3); });
  ASSERT_TRUE(tap("leap"));
  EXPECT_EQ(frameOf("man1"), 1) << "the jump plays from frame 1";
  EXPECT_TRUE(clipAt("man1")->isPlaying());
  runOut(10);
  EXPECT_FALSE(visible("man1"));
  EXPECT_EQ(frameOf("man1"), 1) << "the jumper rests on frame 1";
  EXPECT_FALSE(clipAt("man1")->isPlaying());
  EXPECT_TRUE(visible("man2"));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(lvl.inputLocked()) << "the end keeps input off";
}

// A trap of another form: its button answers the press, a miss starts the attempt over (the
// first one after a hold), the hidden figures rest on frame 1, input comes back wherever the
// player went, and the last jump runs `onLast`, after which presses do nothing.
TEST_F(ArmsTest, AJumpChainsOptionsStartOverOnAMissAndEndAtTheLastJump) {
  auto& lvl = play();
  auto c = chain();
  c.event = "press";
  c.missRestarts = true;
  c.firstMissHoldMs = 100;
  c.rewound = c.hidden;
  c.inputBackAnywhere = true;
  c.jumps[1] = {.clip = "plat", .first = 3, .last = 5, .jumper = "man2", .lands = "man1", .ms = 100};
  int last = 0;
  c.onLast = [&last] { ++last; };
  lvl.arms().jumps.add(c);
  go("main5");
  rt.dispatch([&] {
    clipAt("man2")->goTo(3);
    lvl.arms().jumps.start("main5");
  });
  EXPECT_EQ(frameOf("man2"), 1) << "a hidden figure rests";
  auto leapAt = [&](int platFrame) {
    rt.dispatch([&] { clipAt("plat")->goTo(platFrame); });
    return tap("leap");
  };
  auto presses = [&] { return lvl.arms().jumps.presses("main5"); };

  ASSERT_TRUE(leapAt(1));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 1);
  EXPECT_TRUE(lvl.inputLocked()) << "the first miss holds input";
  EXPECT_EQ(presses(), 1);
  runOut(10);
  EXPECT_FALSE(lvl.inputLocked());
  EXPECT_EQ(presses(), 0) << "the hold ends in a fresh attempt";

  ASSERT_TRUE(leapAt(4));
  runOut(10);
  EXPECT_TRUE(visible("man2"));
  ASSERT_TRUE(leapAt(1));
  EXPECT_EQ(lvl.arms().traps.failures("gtrapcount1"), 2);
  EXPECT_EQ(presses(), 0) << "a later miss starts over at once";
  EXPECT_FALSE(lvl.inputLocked());
  EXPECT_TRUE(visible("man1"));
  EXPECT_FALSE(visible("man2"));

  ASSERT_TRUE(leapAt(4));
  runOut(10);
  ASSERT_TRUE(leapAt(4));
  EXPECT_EQ(last, 1);
  EXPECT_TRUE(lvl.inputLocked());
  go("main1");
  runOut(10);
  EXPECT_FALSE(lvl.inputLocked()) << "input comes back though main5 was left";
  go("main5");
  const int caveFrame = frameOf("cave");
  ASSERT_TRUE(leapAt(4));
  EXPECT_EQ(presses(), 2);
  EXPECT_EQ(last, 1);
  EXPECT_EQ(frameOf("cave"), caveFrame) << "no end to play";
}

// A chain's end or a gap's with `onEnd`: each entry stands it on its frame 1, and its last frame
// stops it, gives input back and passes the trap.
TEST_F(ArmsTest, ATrapsEndStandsAtItsStartAndItsLastFramePassesTheTrap) {
  for (const std::string scene : {"main5", "main6"}) {
    SCOPED_TRACE(scene);
    auto& lvl = play();
    int passed = 0;
    auto onEnd = [&passed] { ++passed; };
    const bool chained = scene == "main5";
    if (chained) {
      auto c = chain();
      c.onEnd = onEnd;
      lvl.arms().jumps.add(c);
    } else {
      lvl.arms().gaps.add({.view = scene,
                           .failures = "gtrapcount4",
                           .hero = "walker",
                           .stands = {"a0", "a1", "a2"},
                           .buttons = {"step"},
                           .due = {1, 1},
                           .end = "cave",
                           .onEnd = onEnd});
    }
    go(scene);
    rt.dispatch([&] { clipAt("cave")->goTo(2); });
    rt.dispatch([&] { chained ? lvl.arms().jumps.enter(scene) : lvl.arms().gaps.enter(scene); });
    EXPECT_EQ(frameOf("cave"), 1);
    EXPECT_FALSE(clipAt("cave")->isPlaying());

    rt.dispatch([&] {
      lvl.enablefalse();
      clipAt("cave")->goTo(clipAt("cave")->totalFrames() - 1);
      clipAt("cave")->play();
    });
    runOut(3);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(frameOf("cave"), clipAt("cave")->totalFrames());
    EXPECT_FALSE(clipAt("cave")->isPlaying()) << "the end stops on its last frame";
    EXPECT_FALSE(lvl.inputLocked());
  }
}

}  // namespace
}  // namespace armstest
