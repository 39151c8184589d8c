// A challenge's fee and reward cross two records, the level's file and the shell's: a game stopped
// after any write between them settles at its next start, once, and a save written before the
// ledger existed reads as it did.
#include "challenge_harness.h"

namespace challengetest {
namespace {

using platform::WriteStep;

class ChallengeLedgerTest : public ChallengeTest {
 protected:
  // The game stops here: the shell record keeps what its last write held, the level's file what it
  // last wrote; a fresh controller opens both and the title's Continue plays on.
  void restart() {
    host->removeLevel();
    host->removed = false;
    storage->setFileFaultHook({});
    root->shellWritesStopped = false;
    root->coins = root->written.coins;
    root->serials = root->written.serials;
    host->host(std::make_unique<ChallengeLevel>());
  }
  // The level's file takes no more writes from here on.
  void stopLevelWrites() {
    storage->setFileFaultHook([](WriteStep, std::string_view name) { return name == "veskel1.conf"; });
  }
  void acceptTimed() {
    enter("zoom67");
    ASSERT_TRUE(tap("challenge_mc.accept_btn"));
  }
  int shellCoins() const { return root->written.coins; }
};

TEST_F(ChallengeLedgerTest, AFeeRecordedButNotYetTakenIsTakenAtTheNextStartOnce) {
  play(50);
  root->written = {50, {}};
  root->shellWritesStopped = true;  // stopped between the level's write and the shell's
  acceptTimed();
  EXPECT_TRUE(saved(ChallengeSet::TIMED_ACCEPTED));
  EXPECT_EQ(shellCoins(), 50);
  restart();
  EXPECT_EQ(root->coins, 25);
  EXPECT_EQ(shellCoins(), 25);
  restart();
  EXPECT_EQ(root->coins, 25) << "taken once";
}

TEST_F(ChallengeLedgerTest, AWinStoppedBeforeItsRewardIsPaidAtTheNextStartOnce) {
  play(50);
  acceptTimed();
  ASSERT_EQ(shellCoins(), 25);
  turnWheel(3);
  EXPECT_TRUE(saved("puzzlesolved72"));
  // Stopped within the reward's delay: the coins were never shown.
  restart();
  EXPECT_EQ(root->coins, 75);
  EXPECT_EQ(shellCoins(), 75);
  EXPECT_TRUE(challenges().won(ChallengeKind::Timed));
  EXPECT_TRUE(saved(ChallengeSet::TIMED_WON));
  restart();
  EXPECT_EQ(root->coins, 75) << "paid once";
}

TEST_F(ChallengeLedgerTest, ARewardPaidBeforeTheLevelMarkedItIsNotPaidAgain) {
  play(50);
  acceptTimed();
  turnWheel(3);
  stopLevelWrites();  // the shell's write of the coins goes through, the level's mark does not
  wait(300);
  ASSERT_EQ(shellCoins(), 75);
  EXPECT_FALSE(saved(ChallengeSet::TIMED_WON));
  restart();
  EXPECT_EQ(root->coins, 75);
  EXPECT_TRUE(saved(ChallengeSet::TIMED_WON));
  ASSERT_TRUE(tap("btnContinue"));
  rt.dispatch([&] { challenges().coincollectfun(ChallengeKind::Timed); });
  EXPECT_EQ(root->coins, 75);
}

// The shell's panel takes a short balance's fee; the level records the challenge first, and the
// shell's write carries the coins and the mark of them together.
TEST_F(ChallengeLedgerTest, AFeeThePanelTookIsMarkedInTheShellRecordWithTheCoins) {
  play(10);
  root->written = {10, {}};
  acceptTimed();
  ASSERT_TRUE(host->pendingChallenge);
  // The panel: the coins earned and taken in memory, the level told, then the shell's write.
  root->coins = 25 - ChallengeSet::ENTRY_COINS;
  rt.dispatch([&] { host->pendingChallenge(true); });
  EXPECT_TRUE(saved(ChallengeSet::TIMED_ACCEPTED));
  EXPECT_EQ(root->paidSerial(ChallengeSet::ledgerKey(1, ChallengeKind::Timed, true)), 1);
  // Stopped before the shell's write: the fee is owed and taken at the next start.
  root->written.coins = 25;
  restart();
  EXPECT_EQ(root->coins, 0);
  // Written: nothing more is taken.
  root->updateCoins();
  restart();
  EXPECT_EQ(root->coins, 0);
}

// A new game after a paid win owes a new win of its own: its serial is the next one.
TEST_F(ChallengeLedgerTest, ASecondGamesWinIsPaidToo) {
  play(50);
  acceptTimed();
  turnWheel(3);
  wait(300);
  coinAnimation();
  ASSERT_EQ(root->coins, 75);
  rt.dispatch([&] { level().sharedobj.clear(); });
  restart();
  ASSERT_NO_FATAL_FAILURE(pressPlay());
  ASSERT_TRUE(tap("backbtn"));
  acceptTimed();
  turnWheel(3);
  restart();
  EXPECT_EQ(root->coins, 100);
  EXPECT_EQ(root->paidSerial(ChallengeSet::ledgerKey(1, ChallengeKind::Timed, false)), 2);
}

// A save from before the ledger: accepted and won flags without serials, a shell record without
// its marks. Nothing is taken or paid, and the win stays paid.
TEST_F(ChallengeLedgerTest, AnOlderSaveReadsAsBefore) {
  auto old = platform::amf::Object::make();
  old->set("saved", std::string("saved"));
  old->set("labelname", std::string("main3"));
  old->set(ChallengeSet::TIMED_OFFERED, true);
  old->set(ChallengeSet::TIMED_ACCEPTED, true);
  old->set(ChallengeSet::TIMED_WON, true);
  old->set(ChallengeSet::MOVE_OFFERED, true);
  old->set(ChallengeSet::MOVE_ACCEPTED, true);
  old->set("puzzlesolved72", true);
  ASSERT_TRUE(storage->write("veskel1.conf", platform::amf::Value(old)));
  root->coins = 40;
  root->written = {40, {}};
  host->host(std::make_unique<ChallengeLevel>());
  ASSERT_TRUE(tap("btnContinue"));
  EXPECT_EQ(root->coins, 40);
  EXPECT_TRUE(root->serials.empty());
  EXPECT_TRUE(challenges().won(ChallengeKind::Timed));
  EXPECT_FALSE(challenges().won(ChallengeKind::Moves));
  rt.dispatch([&] { challenges().coincollectfun(ChallengeKind::Timed); });
  EXPECT_EQ(root->coins, 40);
}

}  // namespace
}  // namespace challengetest
