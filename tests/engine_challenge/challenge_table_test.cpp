// The challenge state machine as tables: event sequences against the saved flags, the balance,
// the label and what is on screen; and the move limit's boundary.
#include <sstream>

#include "challenge_harness.h"
#include "support/case_names.h"

namespace challengetest {
namespace {

class ChallengeTableTest : public ChallengeTest {
 protected:
  // One player or shell event of the table's vocabulary.
  void run(const std::string& event) {
    SCOPED_TRACE("event " + event);
    // "N*event": the event N times.
    if (auto star = event.find('*'); star != std::string::npos) {
      for (int i = std::stoi(event.substr(0, star)); i > 0 && !HasFatalFailure(); --i)
        run(event.substr(star + 1));
      return;
    }
    if (event == "to67" || event == "to68") {
      ASSERT_EQ(label(), "main3");
      ASSERT_TRUE(tap(event == "to67" ? "zoom67" : "zoom68"));
    } else if (event == "wait") {
      wait(2000 + ChallengeSet::OFFER_GRACE_MS);
    } else if (event == "accept") {
      ASSERT_TRUE(tap("challenge_mc.accept_btn"));
    } else if (event == "ignore") {
      ASSERT_TRUE(tap("challenge_mc.ignore_btn"));
    } else if (event == "back") {
      ASSERT_TRUE(tap("downbtn2"));
    } else if (event == "yes" || event == "no") {
      ASSERT_TRUE(tap("infoMsg." + event));
    } else if (event == "leave") {
      // Out of the close-up some other way (an item view, a story).
      rt.dispatch([&] { tl().goTo("main3"); });
    } else if (event == "clue") {
      rt.dispatch([&] { level().sharedobj.set("i13_hit"); });
    } else if (event == "earn30") {
      root->coins += 30;
    } else if (event == "shellPays" || event == "shellCloses") {
      auto cb = std::exchange(host->pendingChallenge, nullptr);
      ASSERT_TRUE(cb);
      if (event == "shellPays") root->coins -= ChallengeSet::ENTRY_COINS;
      cb(event == "shellPays");
    } else if (event == "pause") {
      rt.dispatch([&] { level().pauseGame(); });
    } else if (event == "timeout") {
      wait(301000);
    } else if (event == "closePanel") {
      ASSERT_TRUE(tap("out_time.close_btn"));
    } else if (event == "move") {
      ASSERT_TRUE(tap("puz68.t1"));
    } else if (event == "solve") {
      if (label() == "zoom67") {
        turnWheel(3);
      } else {
        for (const char* t : {"puz68.t1", "puz68.t2"}) {
          auto tile = std::dynamic_pointer_cast<platform::Clip>(tl().findQuiet(t));
          ASSERT_TRUE(tile);
          if (tile->currentFrame() == 1) {
            ASSERT_TRUE(tap(t));
          }
        }
      }
    } else if (event == "settle") {
      // Solve delays and the coin animation run out.
      wait(300);
      coinAnimation();
    } else {
      FAIL() << "unknown event";
    }
  }

  std::string flags() {
    std::string out;
    const char* keys[] = {ChallengeSet::TIMED_ACCEPTED, ChallengeSet::TIMED_OFFERED,
                          ChallengeSet::MOVE_OFFERED, ChallengeSet::MOVE_ACCEPTED,
                          ChallengeSet::MOVES_RAN_OUT};
    for (int i = 0; i < 5; ++i) {
      // Each flag is saved when set: the file and the record agree.
      EXPECT_EQ(level().sharedobj.flag(keys[i]), saved(keys[i])) << keys[i];
      if (level().sharedobj.flag(keys[i])) out += char('1' + i);
    }
    return out;
  }

  std::string screen() {
    std::vector<std::string> parts;
    for (auto [path, name] :
         std::initializer_list<std::pair<const char*, const char*>>{{"challenge_mc", "offer"},
                                                                    {"chtimeText", "counter"},
                                                                    {"out_time", "limit"},
                                                                    {"infoMsg", "question"},
                                                                    {"coin_mc", "coins"},
                                                                    {"skip_btn", "skip"}}) {
      if (shown(path)) parts.push_back(name);
    }
    if (level().inputLocked()) parts.push_back("locked");
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
  }
};

struct Sequence {
  const char* name;
  int coins;
  const char* events;
  const char* flags;  // digits of the chall_var flags set
  int coinsAfter;
  const char* label;
  const char* screen;
  bool atOnce = false;         // the row offers at once instead of after the wait
  bool paysAfterLoss = false;  // the row lets a lost or spoiled challenge pay again
};

const Sequence SEQUENCES[] = {
    {"FirstArrivalLocksUntilTheOffer", 50, "to67", "2", 50, "zoom67", "skip locked"},
    {"OfferAfterTheWait", 50, "to67 wait", "2", 50, "zoom67", "offer skip"},
    {"OfferWaitIgnoresPause", 50, "to67 pause wait", "2", 50, "zoom67", "offer skip"},
    {"OfferAtOnce", 50, "to67", "2", 50, "zoom67", "offer skip", true},
    {"Declined", 50, "to67 wait ignore", "2", 50, "zoom67", "skip"},
    {"DeclinedNotOfferedAgain", 50, "to67 wait ignore back to67 wait", "2", 50, "zoom67", "skip"},
    {"DeclinedThenSolved", 50, "to67 wait ignore solve settle", "2", 50, "zoom17", ""},
    {"Accepted", 50, "to67 wait accept", "12", 25, "zoom67", "counter"},
    {"TimedWon", 50, "to67 wait accept solve settle", "12", 75, "zoom17", ""},
    {"TimedRanOut", 50, "to67 wait accept timeout", "12", 25, "zoom67", "limit skip"},
    {"TimedRanOutThenSolved", 50, "to67 wait accept timeout closePanel solve settle", "12", 25, "zoom17", ""},
    {"LeaveAsked", 50, "to67 wait accept back", "12", 25, "zoom67", "counter question"},
    {"LeaveAnsweredNo", 50, "to67 wait accept back no", "12", 25, "zoom67", "counter"},
    {"LeaveAnsweredYes", 50, "to67 wait accept back yes", "12", 25, "main3", ""},
    // The question belongs to its close-up: left some other way, it goes too.
    {"LeaveAskedThenLeftOtherwise", 50, "to67 wait accept back leave", "12", 25, "main3", ""},
    {"ForfeitedThenSolved", 50, "to67 wait accept back yes to67 wait solve settle", "12", 25, "zoom17", ""},
    {"LeftOtherwiseThenSolved", 50, "to67 wait accept leave to67 wait solve settle", "12", 25, "zoom17", ""},
    {"ShortPanelClosed", 10, "to67 wait accept shellCloses", "2", 10, "zoom67", "offer skip"},
    {"ShortPanelPaid", 10, "to67 wait accept earn30 shellPays", "12", 15, "zoom67", "counter"},
    {"ShortPaidAfterLeaving", 10, "to67 wait accept leave earn30 shellPays", "2", 40, "main3", ""},
    {"MovesWithoutClue", 50, "to68 wait", "", 50, "zoom68", ""},
    {"MovesOfferedAfterClue", 50, "to68 wait back clue to68 wait", "3", 50, "zoom68", "offer skip"},
    {"MovesWon", 50, "clue to68 wait accept solve settle", "34", 75, "zoom11", ""},
    {"MovesRanOut", 50, "clue to68 wait accept move move move move move move move move move", "345", 25,
     "zoom68", "limit skip"},
    {"MovesDeclinedThenSolved", 50, "clue to68 wait ignore solve settle", "3", 50, "zoom11", ""},
    {"MovesForfeitedThenSolved", 50, "clue to68 wait accept back yes to68 wait solve settle", "34", 25,
     "zoom11", ""},
    {"BothWon", 50, "to67 wait accept solve settle back clue to68 wait accept solve settle", "1234", 100,
     "zoom11", ""},
    // Entered again, the move challenge counts from 100; 92 moves bring it back into the limit.
    {"MovesSpoiledBackInRangeNeverPay", 50, "clue to68 wait accept back yes to68 wait 92*move solve settle",
     "34", 25, "zoom11", ""},
    {"MovesSpoiledBackInRangePayWhereTheRowSaysSo", 50,
     "clue to68 wait accept back yes to68 wait 92*move solve settle", "34", 75, "zoom11", "", false, true},
    {"MovesRanOutBackInRangeNeverPay", 50,
     "clue to68 wait accept 9*move closePanel back to68 wait 92*move solve settle", "345", 25, "zoom11", ""},
    {"MovesRanOutBackInRangePayWhereTheRowSaysSo", 50,
     "clue to68 wait accept 9*move closePanel back to68 wait 92*move solve settle", "345", 75, "zoom11", "",
     false, true},
};

class StateMachine : public ChallengeTableTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(StateMachine, EndsInTheExpectedState) {
  const Sequence& s = GetParam();
  play(s.coins, [&](ChallengeRow& row) {
    if (s.atOnce) row.offerDelayMs = 0;
    row.paysAfterLoss = s.paysAfterLoss;
  });
  std::istringstream in(s.events);
  for (std::string e; in >> e;) {
    run(e);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(flags(), s.flags);
  EXPECT_EQ(root->coins, s.coinsAfter);
  EXPECT_EQ(label(), s.label);
  EXPECT_EQ(screen(), s.screen);
}

INSTANTIATE_TEST_SUITE_P(Sequences, StateMachine, ::testing::ValuesIn(SEQUENCES), testsupport::CaseName());

// The move limit is 8: the eighth counted move may still win, a ninth ends the challenge.
struct MoveRun {
  const char* name;
  const char* taps;  // tiles of the board, in order; the last one solves it
  bool paid;
  int movesLeft;
  bool movesOn = true;  // the solve hands over to the gate (false: the limit panel keeps the player)
};

const MoveRun MOVE_RUNS[] = {
    {"SolvedInTwo", "t1 t2", true, 6},
    {"SolvedOnTheEighth", "t1 t1 t1 t1 t1 t1 t1 t2", true, 0},
    {"NinthMoveLoses", "t1 t1 t1 t1 t1 t1 t1 t1 t1 t2", false, -2},
    // A move past the limit ends the challenge even when it solves the board.
    {"NinthMoveSolvesButLoses", "t1 t1 t1 t1 t1 t1 t1 t1 t2", false, -1, false},
};

class MoveLimit : public ChallengeTableTest, public ::testing::WithParamInterface<MoveRun> {};

TEST_P(MoveLimit, PaysUpToTheLastAllowedMove) {
  const MoveRun& r = GetParam();
  play(25);
  run("clue");
  run("to68");
  run("wait");
  run("accept");
  ASSERT_EQ(root->coins, 0);
  std::istringstream in(r.taps);
  int moves = 0;
  for (std::string t; in >> t;) {
    ASSERT_TRUE(tap("puz68." + t));
    ++moves;
    // The limit panel and the flag come with the ninth move, not before.
    EXPECT_EQ(shown("out_time"), moves >= 9 && label() == "zoom68") << "after move " << moves;
    // The panel says the moves ran out, not the time.
    if (shown("out_time")) {
      EXPECT_TRUE(shown("out_time.out_moves1")) << "after move " << moves;
      EXPECT_FALSE(shown("out_time.out_time1")) << "after move " << moves;
    }
    EXPECT_EQ(level().sharedobj.flag(ChallengeSet::MOVES_RAN_OUT), moves >= 9) << "after move " << moves;
  }
  EXPECT_EQ(challenges().challcnt, r.movesLeft);
  run("settle");
  EXPECT_EQ(root->coins, r.paid ? ChallengeSet::REWARD_COINS : 0);
  if (r.movesOn) {
    EXPECT_EQ(label(), "zoom11");
  }
  EXPECT_FALSE(level().inputLocked());
}

INSTANTIATE_TEST_SUITE_P(Boundary, MoveLimit, ::testing::ValuesIn(MOVE_RUNS), testsupport::CaseName());

}  // namespace
}  // namespace challengetest
