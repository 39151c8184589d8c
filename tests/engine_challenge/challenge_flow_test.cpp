// The challenge flows a player meets on the fixture's timed and move close-ups.
#include "challenge_harness.h"

namespace challengetest {
namespace {

TEST_F(ChallengeTest, OfferComesOnceAfterTheLockedDelay) {
  play(50);
  ASSERT_TRUE(tap("zoom67"));
  EXPECT_TRUE(level().inputLocked());
  EXPECT_TRUE(saved(ChallengeSet::TIMED_OFFERED));
  wait(1999);
  EXPECT_FALSE(shown("challenge_mc"));
  EXPECT_TRUE(level().inputLocked());
  EXPECT_TRUE(challenges().offerDue());
  wait(1);
  EXPECT_TRUE(shown("challenge_mc"));
  EXPECT_FALSE(level().inputLocked());
  EXPECT_FALSE(challenges().offerDue());

  wait(ChallengeSet::OFFER_GRACE_MS);
  ASSERT_TRUE(tap("challenge_mc.ignore_btn"));
  EXPECT_FALSE(shown("challenge_mc"));
  EXPECT_TRUE(shown("skip_btn"));  // declining keeps the puzzle skippable
  EXPECT_EQ(root->coins, 50);

  enter("zoom67", 5000);
  EXPECT_FALSE(shown("challenge_mc"));
  EXPECT_FALSE(level().inputLocked());
  EXPECT_FALSE(challenges().offerDue());
  EXPECT_EQ(challenges().chtimeCount, 0);
  EXPECT_FALSE(saved(ChallengeSet::TIMED_ACCEPTED));
}

// A tap meant for the board, landing as the offer comes up, answers nothing; a deliberate one does.
TEST_F(ChallengeTest, OfferButtonsTakeNoPressInTheirFirstMoment) {
  play(50);
  ASSERT_TRUE(tap("zoom67"));
  wait(2000);
  ASSERT_TRUE(shown("challenge_mc"));
  wait(100);
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  ASSERT_TRUE(tap("challenge_mc.ignore_btn"));
  EXPECT_TRUE(shown("challenge_mc"));
  EXPECT_FALSE(saved(ChallengeSet::TIMED_ACCEPTED));
  EXPECT_EQ(root->coins, 50);

  wait(600);
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  EXPECT_TRUE(saved(ChallengeSet::TIMED_ACCEPTED));
  EXPECT_EQ(root->coins, 25);
  EXPECT_FALSE(shown("challenge_mc"));
  EXPECT_TRUE(shown("chtimeText"));
}

// The offer comes before any move: a press on the board as the offer comes up, or while it waits
// for its answer, moves nothing; once it is answered (either way) the board takes presses again,
// and a later arrival finds it free.
TEST_F(ChallengeTest, TheBoardTakesNoPressUntilTheOfferIsAnswered) {
  play(50);
  rt.dispatch([&] { level().sharedobj.set("i13_hit"); });
  struct Case {
    const char* view;
    const char* piece;
    const char* answer;
  };
  for (const Case& c : {Case{"zoom67", "puz67.w1", "challenge_mc.ignore_btn"},
                        Case{"zoom68", "puz68.t1", "challenge_mc.accept_btn"}}) {
    SCOPED_TRACE(c.view);
    if (label() != "main3") rt.dispatch([&] { tl().goTo("main3"); });
    ASSERT_TRUE(tap(c.view));
    auto piece = std::dynamic_pointer_cast<platform::Clip>(host->timeline->findQuiet(c.piece));
    ASSERT_TRUE(piece);
    EXPECT_FALSE(tap(c.piece)) << "input is locked through the wait";
    wait(2000);
    ASSERT_TRUE(shown("challenge_mc"));
    EXPECT_FALSE(tap(c.piece)) << "a press as the offer comes up";
    wait(ChallengeSet::OFFER_GRACE_MS);
    EXPECT_FALSE(tap(c.piece)) << "a press while the offer waits";
    EXPECT_EQ(piece->currentFrame(), 1);
    ASSERT_TRUE(tap(c.answer));
    EXPECT_FALSE(shown("challenge_mc"));
    ASSERT_TRUE(tap(c.piece));
    EXPECT_EQ(piece->currentFrame(), 2);
  }
}

TEST_F(ChallengeTest, OfferAbandonedWhenTheCloseUpIsLeftFirst) {
  play(50);
  ASSERT_TRUE(tap("zoom67"));
  // Nothing the player can press gets through the lock; code moves the timeline away.
  rt.dispatch([&] { tl().goTo("main3"); });
  wait(2000);
  EXPECT_FALSE(level().inputLocked());
  enter("zoom67", 3000);
  EXPECT_FALSE(shown("challenge_mc"));
}

TEST_F(ChallengeTest, AcceptWithEnoughCoinsPaysAndStartsTheCountdown) {
  play(25);
  enter("zoom67");
  const int refreshes = root->updateCoinsCalls;
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  EXPECT_EQ(root->coins, 0);
  EXPECT_GT(root->updateCoinsCalls, refreshes);
  EXPECT_TRUE(saved(ChallengeSet::TIMED_ACCEPTED));
  EXPECT_FALSE(shown("challenge_mc"));
  EXPECT_FALSE(shown("skip_btn"));
  EXPECT_TRUE(shown("time_pnl"));
  EXPECT_TRUE(shown("chtimeText"));
  EXPECT_EQ(counter(), "05:00");
  EXPECT_EQ(host->pendingChallenge, nullptr);
  wait(999);
  EXPECT_EQ(counter(), "05:00");
  wait(1);
  EXPECT_EQ(counter(), "04:59");
}

TEST_F(ChallengeTest, ShortBalanceGoesThroughTheShellPanel) {
  play(24);
  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  ASSERT_TRUE(host->pendingChallenge);
  EXPECT_EQ(root->coins, 24);
  EXPECT_TRUE(shown("challenge_mc"));

  // The player closes the panel: the offer stays and can be accepted again.
  auto closed = std::exchange(host->pendingChallenge, nullptr);
  closed(false);
  EXPECT_TRUE(shown("challenge_mc"));
  EXPECT_FALSE(saved(ChallengeSet::TIMED_ACCEPTED));
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  ASSERT_TRUE(host->pendingChallenge);

  // Earned 5 coins in the shell, which then took the entry itself.
  root->coins = 24 + 5 - 25;
  auto paid = std::exchange(host->pendingChallenge, nullptr);
  paid(true);
  EXPECT_EQ(root->coins, 4);
  EXPECT_TRUE(saved(ChallengeSet::TIMED_ACCEPTED));
  EXPECT_EQ(counter(), "05:00");
  wait(1000);
  EXPECT_EQ(counter(), "04:59");

  // A second answer to the same request changes nothing.
  paid(true);
  paid(false);
  EXPECT_EQ(root->coins, 4);
  EXPECT_TRUE(shown("chtimeText"));
}

TEST_F(ChallengeTest, PaidEntryThatCanNoLongerStartIsReturned) {
  play(10);
  enter("zoom68", 0);  // without the clue: no offer on the move close-up
  ASSERT_TRUE(tap("downbtn2"));
  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  auto paid = std::exchange(host->pendingChallenge, nullptr);
  ASSERT_TRUE(paid);
  rt.dispatch([&] { tl().goTo("main3"); });
  root->coins -= 25;  // the shell takes the entry
  paid(true);
  EXPECT_EQ(root->coins, 10);
  EXPECT_FALSE(saved(ChallengeSet::TIMED_ACCEPTED));
}

TEST_F(ChallengeTest, RequestPendingWhenTheLevelIsLeftIsDropped) {
  play(10);
  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  auto paid = std::exchange(host->pendingChallenge, nullptr);
  ASSERT_TRUE(paid);
  rt.dispatch([&] { level().Homeclickfun(); });
  ASSERT_TRUE(host->removed);
  host->controller.reset();  // the map may destroy the controller before the shell answers
  root->coins -= 25;
  paid(true);
  EXPECT_EQ(root->coins, 10);
}

TEST_F(ChallengeTest, PauseFreezesTheCountdown) {
  play(30);
  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  wait(3000);
  EXPECT_EQ(counter(), "04:57");
  rt.dispatch([&] { level().pauseGame(); });
  wait(10000);
  EXPECT_EQ(counter(), "04:57");
  EXPECT_EQ(challenges().chtimeCount, 297);
  rt.dispatch([&] { host->soundreset(); });
  wait(1000);
  EXPECT_EQ(counter(), "04:56");
}

TEST_F(ChallengeTest, RunningOutShowsSkipAndPanelAndALaterSolvePaysNothing) {
  play(25);
  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  wait(299000);
  EXPECT_EQ(counter(), "00:01");
  EXPECT_FALSE(shown("out_time"));
  EXPECT_FALSE(shown("skip_btn"));
  wait(1000);
  EXPECT_EQ(counter(), "00:00");
  EXPECT_TRUE(shown("out_time"));
  EXPECT_TRUE(shown("out_time.out_time1"));
  EXPECT_FALSE(shown("out_time.out_moves1"));
  EXPECT_TRUE(shown("skip_btn"));
  EXPECT_TRUE(shown("chtimeText"));
  wait(1000);
  EXPECT_FALSE(shown("chtimeText"));
  EXPECT_FALSE(shown("time_pnl"));
  EXPECT_EQ(challenges().setId(), 0u);

  ASSERT_TRUE(tap("out_time.close_btn"));
  EXPECT_FALSE(shown("out_time"));
  turnWheel(3);
  wait(300);
  EXPECT_EQ(label(), "zoom17");
  wait(2000);
  EXPECT_EQ(root->coins, 0);
  EXPECT_FALSE(level().inputLocked());
}

TEST_F(ChallengeTest, SolvedAtTheLastSecondPays) {
  play(25);
  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  wait(299000);
  ASSERT_EQ(counter(), "00:01");
  turnWheel(3);
  EXPECT_EQ(challenges().setId(), 0u);  // the solve stops the clock
  wait(300);
  EXPECT_EQ(root->coins, 50);
}

// The completion panel's "Challenges won" carries its tally: the challenges won in this game of the
// level's two, read before the completion wipes the record.
TEST_F(ChallengeTest, CompletionPanelTalliesTheChallengesWon) {
  for (const bool win : {false, true}) {
    SCOPED_TRACE(win ? "timed challenge won" : "none won");
    play(25);
    enter("zoom67");
    if (win) {
      ASSERT_TRUE(tap("challenge_mc.accept_btn"));
      turnWheel(3);
      wait(300);
      coinAnimation();
      ASSERT_EQ(root->coins, 50);
    }
    rt.dispatch([&] { tl().goTo("cong"); });
    ASSERT_EQ(label(), "cong");
    auto tally = std::dynamic_pointer_cast<platform::TextField>(level().control("txtChallenges"));
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->text(), win ? "1 / 2" : "0 / 2");
    EXPECT_TRUE(tally->visible());
    EXPECT_TRUE(level().control("achivetxt2")->visible());
  }
}

TEST_F(ChallengeTest, WinPaysPlaysTheCoinsAndLandsOnTheGate) {
  play(25);
  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  wait(20000);
  turnWheel(3);
  EXPECT_TRUE(saved("puzzlesolved72"));
  wait(299);
  EXPECT_EQ(root->coins, 0);
  const int refreshes = root->updateCoinsCalls;
  wait(1);
  EXPECT_EQ(root->coins, 50);
  EXPECT_GT(root->updateCoinsCalls, refreshes);
  EXPECT_TRUE(level().inputLocked());
  EXPECT_TRUE(shown("coin_mc"));
  auto coin = std::dynamic_pointer_cast<platform::Clip>(tl().findQuiet("coin_mc"));
  ASSERT_TRUE(coin);
  EXPECT_TRUE(coin->isPlaying());
  coinAnimation();
  EXPECT_EQ(label(), "zoom17");
  EXPECT_FALSE(level().inputLocked());
  EXPECT_EQ(root->coins, 50);
  EXPECT_TRUE(challenges().won(ChallengeKind::Timed));
  // Paying again (a second report of the same win) does nothing.
  rt.dispatch([&] { challenges().coincollectfun(ChallengeKind::Timed); });
  EXPECT_EQ(root->coins, 50);
}

// A kit board that plays the row's challenge gets its reports from the challenge set: its moves
// count on the move challenge and its win saves the row's solved flag, then pays; the timed
// board's confirmed skip stops the countdown.
TEST_F(ChallengeTest, ABoardPlaysTheRowsChallenge) {
  play(50);
  engine::arms::SkippablePuzzle moves, timed;
  challenges().playsMoveChallenge(moves);
  challenges().playsTimedChallenge(timed);
  ASSERT_TRUE(moves.onBoardMove && moves.onWin && timed.onConfirm && timed.onWin);
  EXPECT_FALSE(moves.onConfirm) << "a move challenge has no countdown to stop";
  EXPECT_FALSE(timed.onBoardMove);

  rt.dispatch([&] { level().sharedobj.set("i13_hit"); });
  enter("zoom68");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  const int left = challenges().challcnt;
  rt.dispatch([&] { moves.onBoardMove(); });
  EXPECT_EQ(challenges().challcnt, left - 1);
  rt.dispatch([&] { moves.onWin(); });
  EXPECT_TRUE(level().sharedobj.flag("puzzlesolved74")) << "the row's move flag";
  EXPECT_FALSE(level().sharedobj.flag("puzzlesolved72"));
  wait(300);
  coinAnimation();
  EXPECT_TRUE(challenges().won(ChallengeKind::Moves));

  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  ASSERT_NE(challenges().setId(), 0u);
  rt.dispatch([&] { timed.onConfirm(); });
  EXPECT_EQ(challenges().setId(), 0u) << "the countdown stopped";
  rt.dispatch([&] { timed.onWin(); });
  EXPECT_TRUE(level().sharedobj.flag("puzzlesolved72")) << "the row's timed flag";
}

// A win is paid once per level save: the record remembers it, so a Continue (a fresh controller)
// never pays it again.
TEST_F(ChallengeTest, AWinPaidBeforeAContinueIsNotPaidAgain) {
  play(50);
  rt.dispatch([&] { level().sharedobj.set("i13_hit"); });
  enter("zoom68");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  for (const char* t : {"puz68.t1", "puz68.t2"}) ASSERT_TRUE(tap(t));
  wait(300);
  coinAnimation();
  ASSERT_EQ(root->coins, 75);
  EXPECT_TRUE(saved(ChallengeSet::MOVE_WON));

  host->removeLevel();
  host->removed = false;
  host->host(std::make_unique<ChallengeLevel>());
  ASSERT_TRUE(tap("btnContinue"));
  EXPECT_TRUE(challenges().won(ChallengeKind::Moves));
  rt.dispatch([&] { challenges().coincollectfun(ChallengeKind::Moves); });
  EXPECT_EQ(root->coins, 75);
  EXPECT_FALSE(challenges().won(ChallengeKind::Timed));
}

TEST_F(ChallengeTest, WinAfterLeavingTheCloseUpPaysWithoutLockingInput) {
  play(25);
  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  turnWheel(3);
  // Within the reward's delay the player leaves through the leave question.
  ASSERT_TRUE(tap("downbtn2"));
  ASSERT_TRUE(tap("infoMsg.yes"));
  ASSERT_EQ(label(), "main3");
  wait(300);
  EXPECT_EQ(root->coins, 50);
  EXPECT_FALSE(level().inputLocked());
  EXPECT_EQ(label(), "main3");
}

TEST_F(ChallengeTest, BackDuringAChallengeAsks) {
  play(60);
  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  ASSERT_TRUE(tap("downbtn2"));
  EXPECT_EQ(label(), "zoom67");
  EXPECT_TRUE(shown("infoMsg"));
  ASSERT_TRUE(tap("infoMsg.no"));
  EXPECT_FALSE(shown("infoMsg"));
  wait(1000);
  EXPECT_EQ(counter(), "04:59");

  ASSERT_TRUE(tap("downbtn2"));
  ASSERT_TRUE(tap("infoMsg.yes"));
  EXPECT_EQ(label(), "main3");
  EXPECT_EQ(challenges().setId(), 0u);
  enter("zoom67");
  EXPECT_EQ(challenges().chtimeCount, 0);
  EXPECT_FALSE(shown("chtimeText"));
  // Without a running challenge back leaves at once.
  ASSERT_TRUE(tap("downbtn2"));
  EXPECT_EQ(label(), "main3");

  // The move challenge the same way: yes forfeits, the next arrival counts from 100.
  rt.dispatch([&] { level().sharedobj.set("i13_hit"); });
  enter("zoom68");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  EXPECT_EQ(root->coins, 10);
  EXPECT_EQ(counter(), "8");
  ASSERT_TRUE(tap("puz68.t1"));
  EXPECT_EQ(counter(), "7");
  ASSERT_TRUE(tap("downbtn2"));
  ASSERT_TRUE(tap("infoMsg.yes"));
  enter("zoom68");
  EXPECT_EQ(challenges().challcnt, ChallengeSet::SPOILED_MOVES);
}

TEST_F(ChallengeTest, SkipAtTheLastSecondStopsTheCountdown) {
  play(25);
  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  wait(300000);  // the tick from 1 to 0 brings the skip button back
  ASSERT_TRUE(tap("out_time.close_btn"));
  ASSERT_TRUE(tap("skip_btn"));
  rt.advanceFrames(3);
  ASSERT_TRUE(tap("control:mcSkip.btn1"));
  EXPECT_EQ(label(), "zoom17");
  EXPECT_EQ(challenges().setId(), 0u);
  wait(5000);
  EXPECT_EQ(root->coins, 0);
}

// The skip's confirm page never stands over the offer: the offer goes while it is up, comes back
// when the skip is not confirmed, and stays gone once it is.
TEST_F(ChallengeTest, TheSkipConfirmHidesTheOfferUntilAnswered) {
  play(50);
  enter("zoom67");
  ASSERT_TRUE(shown("challenge_mc"));
  ASSERT_TRUE(tap("skip_btn"));
  rt.advanceFrames(3);
  EXPECT_FALSE(shown("challenge_mc")) << "two panels over each other";
  ASSERT_TRUE(tap("control:mcSkip.btn2"));
  EXPECT_TRUE(shown("challenge_mc")) << "the offer not confirmed away came back";
  wait(ChallengeSet::OFFER_GRACE_MS);
  ASSERT_TRUE(tap("skip_btn"));
  rt.advanceFrames(3);
  EXPECT_FALSE(shown("challenge_mc"));
  ASSERT_TRUE(tap("control:mcSkip.btn1"));
  EXPECT_EQ(label(), "zoom17");
  EXPECT_FALSE(shown("challenge_mc"));
  EXPECT_EQ(root->coins, 50);
}

TEST_F(ChallengeTest, ContinueOnAnOfferedCloseUpDoesNotOfferAgain) {
  play(50);
  enter("zoom67");
  ASSERT_TRUE(shown("challenge_mc"));
  rt.dispatch([&] { level().Homeclickfun(); });
  ASSERT_TRUE(host->removed);

  host->removed = false;
  host->host(std::make_unique<ChallengeLevel>());
  ASSERT_TRUE(tap("btnContinue"));
  if (label() == "inst") {
    ASSERT_TRUE(tap("backbtn"));
  }
  ASSERT_EQ(label(), "zoom67");
  EXPECT_FALSE(level().inputLocked());
  wait(3000);
  EXPECT_FALSE(shown("challenge_mc"));
  EXPECT_EQ(challenges().chtimeCount, 0);
}

TEST_F(ChallengeTest, CloseUpCaptionsFollowTheLanguage) {
  play(50);
  rt.dispatch([&] { level().sharedobj.set("i13_hit"); });
  auto frameLabel = [&](const char* path) {
    auto clip = std::dynamic_pointer_cast<platform::Clip>(tl().findQuiet(path));
    return clip ? clip->currentLabel() : std::string("<none>");
  };
  enter("zoom67");
  EXPECT_EQ(frameLabel("challenge_mc.achive1"), "french");
  EXPECT_TRUE(shown("challenge_mc.achive1"));
  EXPECT_EQ(frameLabel("challenge_mc.accept_btn"), "french");
  EXPECT_EQ(frameLabel("out_time.out_time1"), "french");
  EXPECT_EQ(frameLabel("infoMsg.infoMsg1"), "french");
  EXPECT_EQ(frameLabel("coin_mc.coin_mc1"), "french");
  ASSERT_TRUE(tap("challenge_mc.ignore_btn"));
  enter("zoom68");
  EXPECT_EQ(frameLabel("challenge_mc.achive2"), "french");
  // The move close-up's offer is drawn with both captions: it reads as the move challenge alone.
  EXPECT_TRUE(shown("challenge_mc.achive2"));
  EXPECT_FALSE(shown("challenge_mc.achive1"));
}

TEST_F(ChallengeTest, AnOfferShowsTheCaptionItsRowNames) {
  play(50, [](ChallengeRow& row) { row.moveCaption = "achive1"; });
  rt.dispatch([&] { level().sharedobj.set("i13_hit"); });
  enter("zoom68");
  ASSERT_TRUE(shown("challenge_mc"));
  EXPECT_TRUE(shown("challenge_mc.achive1"));
  EXPECT_FALSE(shown("challenge_mc.achive2"));
}

// Level differences that change what the player ends up with.
TEST_F(ChallengeTest, RowOptionsForDeclineAndRewardFlags) {
  play(50, [](ChallengeRow& row) {
    row.declineFlag = "offerDeclined";
    row.timedSolved = "timedWonFlag";
    row.rewardSetsSolved = true;
  });
  rt.dispatch([&] { level().sharedobj.set("i13_hit"); });
  enter("zoom68");
  ASSERT_TRUE(tap("challenge_mc.ignore_btn"));
  EXPECT_TRUE(saved("offerDeclined"));

  enter("zoom67");
  ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  turnWheel(3);
  wait(300);
  EXPECT_FALSE(level().sharedobj.flag("timedWonFlag"));
  coinAnimation();
  // Set by the animation's end, in time for the move to the gate that waits for it.
  EXPECT_TRUE(saved("timedWonFlag"));
  EXPECT_EQ(label(), "zoom17");
  EXPECT_EQ(root->coins, 75);
}

TEST_F(ChallengeTest, ArrivalUnlocksInputWhenTheRowSaysSoAndTheFirstOfferLocksItAgain) {
  play(50, [](ChallengeRow& row) { row.arrivalUnlocksInput = true; });
  // A gate locks input as it sends the player on: the first arrival still waits for its offer.
  rt.dispatch([&] {
    level().enablefalse();
    tl().goTo("zoom67");
  });
  EXPECT_TRUE(level().inputLocked());
  wait(2000 + ChallengeSet::OFFER_GRACE_MS);
  EXPECT_TRUE(shown("challenge_mc"));
  ASSERT_TRUE(tap("challenge_mc.ignore_btn"));
  // A later arrival from a locking gate takes input at once.
  rt.dispatch([&] {
    tl().goTo("main3");
    level().enablefalse();
    tl().goTo("zoom67");
  });
  EXPECT_FALSE(level().inputLocked());
  EXPECT_FALSE(shown("challenge_mc"));
}

}  // namespace
}  // namespace challengetest
