#pragma once
// The level's two challenges: the offer made once per game on the first arrival at a challenge
// close-up, the 25-coin entry (paid by the level, or through the level map's challenge panel when
// the balance is short), the countdown or the move count, the out-of-limit panel, the leave
// question and the 50-coin reward with its coin animation. The level's row (ChallengeRow) says how
// its close-ups differ; its close-up handlers call arrive(), its puzzles report moves and solves.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/challenge/challenge_row.h"
#include "platform/core/clip.h"
#include "platform/core/scheduler.h"

namespace engine {

class LevelApi;
namespace arms {
class Arms;
struct SkippablePuzzle;
}  // namespace arms

enum class ChallengeKind { Timed, Moves };

class ChallengeSet {
 public:
  static constexpr int ENTRY_COINS = 25;
  static constexpr int REWARD_COINS = 50;
  static constexpr int SPOILED_MOVES = 100;
  static constexpr int TICK_MS = 1000;
  static constexpr int REWARD_DELAY_MS = 300;
  // The offer's buttons take no press for this long once it is up: a tap meant for what stood
  // there a moment before (the board the player was studying) does not answer it.
  static constexpr int OFFER_GRACE_MS = 600;
  // The saved flags.
  static constexpr const char* TIMED_ACCEPTED = "chall_var1";
  static constexpr const char* TIMED_OFFERED = "chall_var2";
  static constexpr const char* MOVE_OFFERED = "chall_var3";
  static constexpr const char* MOVE_ACCEPTED = "chall_var4";
  static constexpr const char* MOVES_RAN_OUT = "chall_var5";
  // A won challenge was paid: a win pays once per level save, Continue included.
  static constexpr const char* TIMED_WON = "chall_won1";
  static constexpr const char* MOVE_WON = "chall_won2";
  // The coins a challenge moves cross two records: what this game owes is the level record's (the
  // serial of the fee, written with the acceptance, and of the reward, written with the winning
  // solve), what was taken or paid the shell record's (the last serial of each, beside the
  // balance). A payment whose serial the shell record has not reached is made, once, when the
  // level record has it on disk and at every start of play (settle()); docs/saves.md.
  static constexpr const char* TIMED_FEE = "chall_fee1";
  static constexpr const char* MOVE_FEE = "chall_fee2";
  static constexpr const char* TIMED_PAY = "chall_pay1";
  static constexpr const char* MOVE_PAY = "chall_pay2";
  // The shell record's key of the last fee taken or reward paid of `kind` in level `level`.
  static std::string ledgerKey(int level, ChallengeKind kind, bool fee);
  // Instance names of the two shared panels once placed on the timeline.
  static constexpr const char* INFO_NAME = "infoMsg";
  static constexpr const char* TIMEOUT_NAME = "out_time";
  // The out-of-limit panel's two captions: the clock ran out, or the moves did.
  static constexpr const char* TIMEOUT_TIME_CAPTION = "out_time1";
  static constexpr const char* TIMEOUT_MOVES_CAPTION = "out_moves1";

  ChallengeSet(LevelApi& level, arms::Arms& arms);
  ~ChallengeSet();
  ChallengeSet(const ChallengeSet&) = delete;
  ChallengeSet& operator=(const ChallengeSet&) = delete;

  // The level's row (set in its constructor). Without one every operation does nothing.
  void setRow(ChallengeRow row);
  // Told each row as it is set (the views' navigation learns the challenge close-ups).
  std::function<void(const ChallengeRow&)> onRow;
  const ChallengeRow& row() const { return row_; }
  bool configured() const { return !row_.timedView.empty() || !row_.moveView.empty(); }

  // New game and Continue: the move count starts from the limit again. What was won stays in
  // the record (a new game empties it).
  void resets();
  // The level record was read: a fee or reward it holds that the shell record has not taken or
  // paid (a game stopped between the two writes) is settled now.
  void settle();

  // Arrival at either challenge close-up, after the view's own work and its skip panel.
  void arrive();  // once per arrival

  // ---- Operations under the names the levels use.
  void challengeFun();
  void acceptFun();
  void ignoreFun();
  void timerfunch();
  void closebtnfun();
  void infoFun();
  void onYes();
  void onNo();
  // Pays a won challenge (once per challenge per level save); called by the puzzles after their
  // delay.
  void coincollectfun(ChallengeKind kind);
  // Last frame of the coin animation.
  void arrcoinfun();

  // A challenge runs on the close-up shown (its counter is visible).
  bool running() const;
  // Clears the countdown (a confirmed skip of the timed puzzle, a solve).
  void stopCountdown();

  // ---- What the challenge puzzles report.
  // A counted move of the move puzzle.
  void countMove();
  // The timed puzzle was solved (its solved flag already saved). True when the reward follows;
  // otherwise the player is moved on to the gate as the row says.
  bool timedSolved();
  // The move puzzle was solved; the same.
  bool moveSolved();
  // A skippable board that is the row's move (timed) puzzle: its counted moves go to the move
  // challenge (a confirmed skip stops the timed one's countdown), and its win saves the row's
  // solved flag and reports it as above.
  void playsMoveChallenge(arms::SkippablePuzzle& p);
  void playsTimedChallenge(arms::SkippablePuzzle& p);

  // The translated clips of a challenge close-up (offer, panels, coin caption), for the level's
  // LanguageFun on those labels.
  void language();

  // Play stops or the level is left: the countdown stops and a pending entry request is dropped.
  void stopPlay();

  // ---- State.
  int chtimeCount = 0;  // seconds left
  int challcnt = 0;     // moves left
  platform::TimerId setId() const { return setId_; }
  bool accepted(ChallengeKind k) const;
  bool offered(ChallengeKind k) const;
  bool won(ChallengeKind k) const;
  // Challenges won in this game and challenges the level has (0 / 0 without a row).
  std::pair<int, int> wonTally() const;
  // The challenge was lost or spoiled in this session (ran out, left, entered again).
  bool spoiled(ChallengeKind k) const { return k == ChallengeKind::Timed ? timedSpoiled_ : moveSpoiled_; }
  bool requestPending() const { return request_ != nullptr; }
  // The offer waits out the row's delay after the first arrival, input off meanwhile: a press
  // then reaches nothing, and a level may answer it (levels::answerEarlyPresses).
  bool offerDue() const { return offerDue_; }
  // The challenge whose close-up is shown now.
  std::optional<ChallengeKind> kindShown() const;
  const std::string& viewOf(ChallengeKind k) const {
    return k == ChallengeKind::Timed ? row_.timedView : row_.moveView;
  }

  // "mm:ss" with two digits each.
  static std::string clockText(int seconds);

 private:
  struct Request;
  void offer();
  void start(ChallengeKind k, bool levelPays);
  void answer(const std::shared_ptr<Request>& req, bool ok);
  void dropRequest();
  // While the offer waits for its answer the close-up's board takes no press: the offer came up
  // with input back on, and a press landing then moved the board before the challenge was taken
  // or declined. Each arrival and each answer give the board back.
  void holdBoard(bool hold) const;
  void outOfLimit(ChallengeKind k);
  void goToGateLater(ChallengeKind k, int ms);
  void spoil(ChallengeKind k);
  // A solve within the limit may still pay: not after a loss or a spoil, unless the row says so.
  bool mayPay(ChallengeKind k) const;
  platform::ClipPtr panel(platform::ClipPtr& slot, const char* symbol, const char* name);
  platform::DisplayPtr child(const std::string& path) const;
  void setShown(const std::string& path, bool v) const;
  void showCounter(const std::string& text) const;
  bool needsHold(ChallengeKind k) const;
  // The win of `k` recorded in the level record as owed (once per level save), and written.
  void recordWin(ChallengeKind k);
  // Takes the fee / pays the reward the level record holds when the shell record has not yet.
  void settleFee(ChallengeKind k);
  void settleWin(ChallengeKind k);
  // Moves `coins` (negative: a fee) and records `serial` as the shell record's last under `key`.
  void pay(const std::string& key, int serial, int coins);
  // The offer's caption clip on the close-up of `k`.
  const std::string& caption(ChallengeKind k) const;
  const std::string& solvedFlag(ChallengeKind k) const {
    return k == ChallengeKind::Timed ? row_.timedSolved : row_.moveSolved;
  }

  LevelApi& level_;
  arms::Arms& arms_;
  int arrivedAt_ = -1;
  ChallengeRow row_;
  platform::TimerId setId_ = 0;
  bool timedSpoiled_ = false, moveSpoiled_ = false;
  // The offer's buttons answer (its grace is over); each showing counts, so that the grace of an
  // earlier one ends nothing.
  bool offerAnswers_ = false;
  int offerShowings_ = 0;
  bool offerDue_ = false;
  platform::ClipPtr challmsg_, challtimeout_;  // mcGame_challmsg, mcGame_challtimeout
  std::shared_ptr<Request> request_;
};

}  // namespace engine
