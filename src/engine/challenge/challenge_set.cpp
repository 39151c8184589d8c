/*
 * Runs a level's two coin challenges, one against a clock and one against a move count. arrive()
 * decides between making the offer and spoiling a repeat visit; an accepted offer goes through
 * start(), which saves the acceptance and the fee owed before the fee is marked as taken. Ticks
 * and board moves then lower public counters that the solve handlers test before granting a
 * reward. Coins move by serial numbers held in two records, the level's and the shell's, so a
 * payment cut off halfway is finished by settle() without being made twice. Most operations first
 * ask kindShown() which close-up is on screen and do nothing elsewhere.
 */
#include "engine/challenge/challenge_set.h"

#include <cstdio>

#include "engine/arms/arms.h"
#include "engine/level_api.h"
#include "engine/level_save.h"
#include "engine/ui_symbols.h"
#include "platform/core/log.h"

namespace engine {

namespace {
// Handlers are armed and disarmed under this same key; a disarm with another key would not name
// the handler that arm() installed.
constexpr const char* KEY = "engine.challenge";
constexpr const char* COIN_KEY = "engine.challenge.coin";
constexpr double INFO_X = 406, INFO_Y = 251;
constexpr double TIMEOUT_X = 422, TIMEOUT_Y = 238;

const char* nameOf(ChallengeKind k) {
  return k == ChallengeKind::Timed ? "timed" : "move";
}
const char* feeKey(ChallengeKind k) {
  return k == ChallengeKind::Timed ? ChallengeSet::TIMED_FEE : ChallengeSet::MOVE_FEE;
}
const char* payKey(ChallengeKind k) {
  return k == ChallengeKind::Timed ? ChallengeSet::TIMED_PAY : ChallengeSet::MOVE_PAY;
}
}  // namespace

// Level 3 gives "chall3_fee1" for the timed fee and "chall3_pay2" for the move reward. The strings
// index serials already in saved shell records, so changing the format would make old payments
// look unmade.
std::string ChallengeSet::ledgerKey(int level, ChallengeKind kind, bool fee) {
  return "chall" + std::to_string(level) + (fee ? "_fee" : "_pay") +
         (kind == ChallengeKind::Timed ? "1" : "2");
}

// One entry request handed to the level map. The callback may come late, twice or never, and may
// outlive the controller: it reaches the level only through `owner`, which is cleared when the
// request is dropped or replaced.
struct ChallengeSet::Request {
  ChallengeSet* owner = nullptr;
  // A raw pointer, used for the refund after the level is gone, so the shell root has to outlive
  // the callback.
  ShellRootApi* root = nullptr;
  // The challenge that was asked for; answer() compares it with the close-up shown by then, which
  // may be a different one.
  ChallengeKind kind = ChallengeKind::Timed;
  bool answered = false;
};

ChallengeSet::ChallengeSet(LevelApi& level, arms::Arms& arms) : level_(level), arms_(arms) {}

// The callback may still hold the Request after this object is destroyed. Clearing its owner sends
// a late paid answer to the refund branch instead of into a dead object.
ChallengeSet::~ChallengeSet() {
  dropRequest();
}

// The parameter is moved from at once, so everything after reads row_. Both counters start at the
// row's limits.
void ChallengeSet::setRow(ChallengeRow row) {
  row_ = std::move(row);
  chtimeCount = row_.seconds;
  challcnt = row_.moves;
  if (onRow) onRow(row_);
}

// Clears the session's marks only. MOVES_RAN_OUT is a saved flag, so mayPay() goes on refusing a
// lost move challenge for as long as the level record holds it. The seconds are reloaded by
// start() instead.
void ChallengeSet::resets() {
  challcnt = row_.moves;
  timedSpoiled_ = moveSpoiled_ = false;
}

void ChallengeSet::settle() {
  const auto& data = level_.save().data();
  for (ChallengeKind k : {ChallengeKind::Timed, ChallengeKind::Moves}) {
    if (data.has(feeKey(k))) settleFee(k);
    if (data.has(payKey(k))) settleWin(k);
  }
}

// With 3 as the shell's last serial and 4 in the level record, 4 > 3 takes the fee and moves the
// shell to 4. A second call compares 4 > 4 and takes nothing.
void ChallengeSet::settleFee(ChallengeKind k) {
  auto& root = level_.root();
  const std::string key = ledgerKey(level_.levelNumber(), k, true);
  const int owed = level_.save().count(feeKey(k), 0);
  if (owed > root.paidSerial(key)) pay(key, owed, -ENTRY_COINS);
}

// The balance and the serial have to land in the same write. Coins saved without their serial
// would be moved again by the next settle(); a serial saved without its coins would lose the
// payment.
void ChallengeSet::pay(const std::string& key, int serial, int coins) {
  auto& root = level_.root();
  root.inOneWrite([&] {
    root.setTotalCoins(root.totalCoins() + coins);
    root.setPaidSerial(key, serial);
    level_.updateCoins();
    root.updateCoins();
  });
}

void ChallengeSet::recordWin(ChallengeKind k) {
  auto& save = level_.save();
  // Both tests are needed: a win already paid or already owed must not get a fresh serial, because
  // settleWin() would see the higher number as a second reward.
  if (won(k) || save.data().has(payKey(k))) return;
  // One past the shell's last serial, so the debt reads as unpaid. The shell's number outlives a
  // new game: if it stands at 4, the next win is owed as 5 and can be paid again.
  save.setCount(payKey(k), level_.root().paidSerial(ledgerKey(level_.levelNumber(), k, false)) + 1);
  save.saveData();
}

void ChallengeSet::settleWin(ChallengeKind k) {
  auto& root = level_.root();
  auto& save = level_.save();
  const std::string key = ledgerKey(level_.levelNumber(), k, false);
  const int owed = save.count(payKey(k), 0);
  // If play stopped after the shell's write but before the won flag was saved, the serials are
  // equal here: no coins move, and the flag below is still set.
  if (owed > root.paidSerial(key)) pay(key, owed, REWARD_COINS);
  // Paid: the level record says so after the shell record does.
  if (!won(k)) {
    save.set(k == ChallengeKind::Timed ? TIMED_WON : MOVE_WON);
    save.saveData();
  }
}

bool ChallengeSet::won(ChallengeKind k) const {
  return level_.save().flag(k == ChallengeKind::Timed ? TIMED_WON : MOVE_WON);
}

// First is the number won, second the number the row has. A row with both views and only the timed
// one won gives {1, 2}.
std::pair<int, int> ChallengeSet::wonTally() const {
  std::pair<int, int> tally{0, 0};
  for (auto [view, kind] :
       {std::pair{&row_.timedView, ChallengeKind::Timed}, {&row_.moveView, ChallengeKind::Moves}}) {
    if (view->empty()) continue;
    ++tally.second;
    if (won(kind)) ++tally.first;
  }
  return tally;
}

void ChallengeSet::spoil(ChallengeKind k) {
  (k == ChallengeKind::Timed ? timedSpoiled_ : moveSpoiled_) = true;
}

// The session mark covers a spoil in this run; the saved flag covers a move limit that ran out in
// an earlier one. A row with paysAfterLoss skips both tests, but the solve handlers still check
// the counters themselves.
bool ChallengeSet::mayPay(ChallengeKind k) const {
  if (row_.paysAfterLoss) return true;
  if (k == ChallengeKind::Moves && level_.save().flag(MOVES_RAN_OUT)) return false;
  return !spoiled(k);
}

bool ChallengeSet::accepted(ChallengeKind k) const {
  return level_.save().flag(k == ChallengeKind::Timed ? TIMED_ACCEPTED : MOVE_ACCEPTED);
}

bool ChallengeSet::offered(ChallengeKind k) const {
  return level_.save().flag(k == ChallengeKind::Timed ? TIMED_OFFERED : MOVE_OFFERED);
}

// The empty checks matter: a view the row leaves out is an empty string, which would otherwise
// match an unlabelled frame. If both views had the same label, the timed one would be chosen.
std::optional<ChallengeKind> ChallengeSet::kindShown() const {
  if (!configured() || !level_.context().timeline) return std::nullopt;
  const std::string label = level_.context().timeline->currentLabel();
  if (!row_.timedView.empty() && label == row_.timedView) return ChallengeKind::Timed;
  if (!row_.moveView.empty() && label == row_.moveView) return ChallengeKind::Moves;
  return std::nullopt;
}

// 125 seconds gives "02:05" and a negative count gives "00:00". Minutes are not wrapped into
// hours, so 6000 seconds gives "100:00".
std::string ChallengeSet::clockText(int seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

platform::DisplayPtr ChallengeSet::child(const std::string& path) const {
  const auto& tl = level_.context().timeline;
  return tl ? tl->findQuiet(path) : nullptr;
}

void ChallengeSet::setShown(const std::string& path, bool v) const {
  if (auto obj = child(path)) obj->setVisible(v);
}

void ChallengeSet::showCounter(const std::string& text) const {
  if (auto t = std::dynamic_pointer_cast<platform::TextField>(child("chtimeText"))) t->setText(text);
}

// Creates the panel on first use and keeps it in `slot`. A failure leaves the slot empty, so the
// next arrival tries again; callers have to accept null.
platform::ClipPtr ChallengeSet::panel(platform::ClipPtr& slot, const char* symbol, const char* name) {
  if (!slot) {
    auto domain = level_.root().appDomain();
    if (!domain || !domain->hasSymbol(symbol)) {
      platform::log::warn(std::string("engine: the application package has no symbol ") + symbol);
      return nullptr;
    }
    slot = domain->instantiate(symbol);
    if (slot) slot->setName(name);
  }
  return slot;
}

void ChallengeSet::arrive() {
  auto kind = kindShown();
  if (!kind) return;
  // The engine arrives on every challenge close-up itself; a level's own call adds nothing.
  if (arrivedAt_ == arms_.arrivals()) return;
  // Remembered before any work is done, so a second call during the same arrival returns above.
  // Without this the repeat would find the offered flag set and spoil a challenge that had just
  // been offered.
  arrivedAt_ = arms_.arrivals();
  auto& ctx = level_.context();
  auto& tl = *ctx.timeline;
  // One instance of each panel per controller, moved onto whichever challenge close-up is shown.
  if (auto info = panel(challmsg_, ui::CHALL_INFO, INFO_NAME)) {
    info->setPosition(INFO_X, INFO_Y);
    tl.addChild(info);
    ctx.publish(INFO_NAME, info);
    // The question belongs to this close-up: any other arrival (an item view opened from the
    // strip included) puts it away.
    arms_.guard.watch(info, tl.currentLabel());
  }
  if (auto timeout = panel(challtimeout_, ui::TIMEOUT, TIMEOUT_NAME)) {
    timeout->setPosition(TIMEOUT_X, TIMEOUT_Y);
    tl.addChild(timeout);
    ctx.publish(TIMEOUT_NAME, timeout);
  }
  for (const char* n : {INFO_NAME, TIMEOUT_NAME, "challenge_mc", "time_pnl", "chtimeText"})
    setShown(n, false);
  // An offer panel drawn with both captions reads as this close-up's challenge alone.
  for (const char* c : OFFER_CAPTIONS) setShown(std::string("challenge_mc.") + c, false);
  // Comes after the loop that hides the captions, which would otherwise hide this one too.
  setShown("challenge_mc." + caption(*kind), true);
  holdBoard(false);
  if (row_.arrivalUnlocksInput) level_.enabletrue();

  auto& save = level_.save();
  if (*kind == ChallengeKind::Timed) {
    // While a needed flag is missing, the arrival neither offers nor spoils, so early visits cost
    // the player nothing.
    if (row_.timedNeeds.empty() || save.flag(row_.timedNeeds)) {
      if (!save.flag(TIMED_OFFERED)) {
        // Saved before the offer appears, so leaving without an answer still uses it up: the next
        // arrival takes the spoiling branch.
        save.set(TIMED_OFFERED);
        save.saveData();
        offer();
      } else {
        // A later arrival: whatever runs can no longer be won.
        chtimeCount = 0;
        spoil(ChallengeKind::Timed);
      }
    }
  } else if (row_.moveNeeds.empty() || save.flag(row_.moveNeeds)) {
    if (!save.flag(MOVE_OFFERED)) {
      save.set(MOVE_OFFERED);
      save.saveData();
      offer();
    } else {
      // A value meant to fall outside the range moveSolved() accepts. With a limit of 20, 100 <=
      // 20 fails, so the solve earns nothing even if the row pays after a loss.
      challcnt = SPOILED_MOVES;
      spoil(ChallengeKind::Moves);
    }
  }

  level_.LanguageFun();
  infoFun();

  auto coin = std::dynamic_pointer_cast<platform::Clip>(child("coin_mc"));
  if (coin) {
    coin->setVisible(false);
    // Once the puzzle is solved, neither frame handler is bound on arrival. While it is unsolved,
    // frame 1 holds the clip still until coincollectfun() plays it from frame 2, and the last
    // frame finishes the reward.
    if (needsHold(*kind)) {
      const ChallengeKind k = *kind;
      // The kind is captured by value because the local `kind` is gone when the frame runs. The
      // flag is read again at that moment, as it may have been saved since the arrival.
      coin->bindFrame(1, COIN_KEY, [this, k](platform::Clip& c) {
        if (needsHold(k)) c.stop();
      });
      coin->bindFrame(coin->totalFrames(), COIN_KEY, [this](platform::Clip&) { arrcoinfun(); });
    }
  }
}

// A row without a solved flag offers nothing to test, so the coin clip is held every time.
bool ChallengeSet::needsHold(ChallengeKind k) const {
  const auto& flag = solvedFlag(k);
  return flag.empty() || !level_.save().flag(flag);
}

void ChallengeSet::offer() {
  if (row_.offerDelayMs <= 0) {
    challengeFun();
    return;
  }
  level_.enablefalse();
  offerDue_ = true;
  // The wait ignores pause: only the countdown honours it.
  level_.later(row_.offerDelayMs, "", [this](platform::DisplayObject&) {
    offerDue_ = false;
    level_.enabletrue();
    challengeFun();
  });
}

// Hides everything before its checks, so a call for an accepted challenge, or away from a
// challenge close-up, leaves the panels hidden and arms no button.
void ChallengeSet::challengeFun() {
  for (const char* n : {TIMEOUT_NAME, "challenge_mc", "time_pnl", "chtimeText"}) setShown(n, false);
  if (row_.offerUnlocksInput) level_.enabletrue();
  auto kind = kindShown();
  if (!kind || accepted(*kind)) return;
  setShown("challenge_mc", true);
  holdBoard(true);
  offerAnswers_ = false;
  // Each grace timer keeps its own number. If a second showing comes 400 ms after the first, the
  // first timer fires at 600 ms, sees 1 against 2 and does nothing; the buttons answer at 1000 ms.
  const int showing = ++offerShowings_;
  level_.later(OFFER_GRACE_MS, "", [this, showing](platform::DisplayObject&) {
    if (showing == offerShowings_) offerAnswers_ = true;
  });
  arm(level_.context(), child("challenge_mc.accept_btn"), "press", KEY, [this] {
    if (offerAnswers_) acceptFun();
  });
  arm(level_.context(), child("challenge_mc.ignore_btn"), "press", KEY, [this] {
    if (offerAnswers_) ignoreFun();
  });
}

void ChallengeSet::holdBoard(bool hold) const {
  const auto& tl = level_.context().timeline;
  if (!tl) return;
  const std::string here = tl->currentLabel();
  // Only boards registered for the label on screen are touched. The children are switched along
  // with the board, since pieces inside it can take presses of their own.
  for (const auto& [k, p] : arms_.skip.puzzles()) {
    if (p.view != here) continue;
    auto board = child(p.clip);
    if (!board) continue;
    board->setInputEnabled(!hold);
    if (auto* box = board->asContainer()) box->setChildrenInput(!hold);
  }
}

void ChallengeSet::acceptFun() {
  auto kind = kindShown();
  if (!kind || accepted(*kind)) return;
  auto& root = level_.root();
  // A balance of exactly 25 is enough for the level to take the fee itself.
  if (root.totalCoins() >= ENTRY_COINS) {
    start(*kind, true);
    return;
  }
  // Short of coins: the shell's panel takes the entry; the offer stays up meanwhile.
  dropRequest();
  // Shared between this object and the callback. The lambda captures the request and not `this`,
  // which is what lets it run after the controller is gone.
  auto req = std::make_shared<Request>();
  req->owner = this;
  req->root = &root;
  req->kind = *kind;
  request_ = req;
  level_.host().challPuzzle([req](bool ok) {
    if (req->answered) {
      platform::log::warn("engine: a challenge entry was answered twice; the second answer is ignored");
      return;
    }
    // Set before answer() runs, so a second call is caught whichever branch the first one took.
    req->answered = true;
    if (req->owner) {
      req->owner->answer(req, ok);
    } else if (ok) {
      // Paid for a level that has been left (or a request that was replaced): the coins go back.
      req->root->setTotalCoins(req->root->totalCoins() + ENTRY_COINS);
      req->root->updateCoins();
      platform::log::warn(
          "engine: a challenge entry was paid after its request was dropped; 25 coins returned");
    }
  });
}

// `req` refers to the callback's own copy, so clearing request_ does not free it. A refusal only
// gives input back and refreshes the coins; the offer stays as it was.
void ChallengeSet::answer(const std::shared_ptr<Request>& req, bool ok) {
  request_.reset();
  req->owner = nullptr;
  level_.enabletrue();
  if (ok) {
    // The player may have moved to another view, or accepted in the meantime, while the panel was
    // open. The entry then cannot start, so the coins it cost go back.
    auto kind = kindShown();
    if (kind && *kind == req->kind && !accepted(req->kind)) {
      start(req->kind, false);
    } else {
      auto& root = level_.root();
      root.setTotalCoins(root.totalCoins() + ENTRY_COINS);
      root.updateCoins();
      platform::log::warn(std::string("engine: the ") + nameOf(req->kind) +
                          " challenge was paid but can no longer start; 25 coins returned");
    }
  }
  level_.updateCoins();
}

void ChallengeSet::dropRequest() {
  if (request_) request_->owner = nullptr;
  request_.reset();
}

void ChallengeSet::start(ChallengeKind k, bool levelPays) {
  auto& save = level_.save();
  auto& root = level_.root();
  setShown("skip_btn", false);
  // The level record first: the fee it owes, then the shell record takes it.
  const std::string ledger = ledgerKey(level_.levelNumber(), k, true);
  // Computed before anything is saved, because both records must carry the same number. A stop
  // after the level's save leaves, say, 4 owed against 3 taken, and settle() collects it at the
  // next start; the reverse order could take coins for a challenge that was never accepted.
  const int fee = root.paidSerial(ledger) + 1;
  save.set(k == ChallengeKind::Timed ? TIMED_ACCEPTED : MOVE_ACCEPTED);
  save.setCount(feeKey(k), fee);
  save.saveData();
  setShown("time_pnl", true);
  setShown("chtimeText", true);
  if (k == ChallengeKind::Timed) {
    chtimeCount = row_.seconds;
    showCounter(clockText(chtimeCount));
  } else {
    // The move count is not reloaded here, unlike the seconds; it keeps the value from setRow() or
    // resets(), since countMove() ignores moves made before the acceptance.
    showCounter(std::to_string(challcnt));
  }
  if (levelPays) {
    settleFee(k);
  } else {
    // The shell's panel took the coins; their serial goes into the shell record with them, in the
    // panel's write that follows this answer.
    root.setPaidSerial(ledger, fee);
  }
  if (k == ChallengeKind::Timed) {
    // Clears any earlier interval first: two at once would take two seconds off per tick, and only
    // the newer one could be stopped through setId_.
    stopCountdown();
    setId_ = level_.runtime().interval(level_.owner(), TICK_MS, [this] { timerfunch(); });
  }
  setShown("challenge_mc", false);
  holdBoard(false);
  for (const char* n : {"challenge_mc.accept_btn", "challenge_mc.ignore_btn"}) {
    auto btn = child(n);
    disarm(btn, "press", KEY);
    if (btn) btn->setHandCursor(false);
  }
}

// Declining saves no spoil of its own. The offered flag is already in the record, so a later
// arrival spoils the challenge instead of asking again.
void ChallengeSet::ignoreFun() {
  for (const char* n : {"challenge_mc", "time_pnl", "chtimeText"}) setShown(n, false);
  holdBoard(false);
  if (!row_.declineFlag.empty()) {
    level_.save().set(row_.declineFlag);
    level_.save().saveData();
  }
}

// May be called at any time: an id of zero means no countdown, and zeroing it keeps a second call
// from clearing the same timer twice.
void ChallengeSet::stopCountdown() {
  if (setId_) level_.runtime().clear(setId_);
  setId_ = 0;
}

// From 60 seconds, tick 59 leaves 1; tick 60 opens the out-of-limit panel and shows 00:00; tick 61
// stops the interval and hides the counter. A paused tick returns before counting. On another view
// the time still runs down, but no panel opens.
void ChallengeSet::timerfunch() {
  if (level_.context().flag(PROP_PAUSEVAR)) return;
  const bool onTimed = kindShown() == ChallengeKind::Timed;
  if (chtimeCount == 1 && onTimed) {
    setShown("skip_btn", true);
    outOfLimit(ChallengeKind::Timed);
  }
  if (chtimeCount > 0) {
    --chtimeCount;
    showCounter(clockText(chtimeCount));
  } else {
    // The counter shows 00:00 for one tick, then goes.
    stopCountdown();
    if (onTimed) {
      for (const char* n : {"challenge_mc", "time_pnl", "chtimeText"}) setShown(n, false);
    }
  }
}

// Both captions are set on each call because one panel serves both challenges and may still show
// the other's text from before.
void ChallengeSet::outOfLimit(ChallengeKind k) {
  // The panel names the limit that ran out.
  const std::string panel(TIMEOUT_NAME);
  setShown(panel + "." + TIMEOUT_TIME_CAPTION, k == ChallengeKind::Timed);
  setShown(panel + "." + TIMEOUT_MOVES_CAPTION, k == ChallengeKind::Moves);
  setShown(TIMEOUT_NAME, true);
  arm(level_.context(), child(std::string(TIMEOUT_NAME) + ".close_btn"), "press", KEY,
      [this] { closebtnfun(); });
}

// Hiding the panel also changes the outcome of a solve: moveSolved() refuses the reward while this
// panel is visible.
void ChallengeSet::closebtnfun() {
  auto btn = child(std::string(TIMEOUT_NAME) + ".close_btn");
  disarm(btn, "press", KEY);
  if (btn) btn->setHandCursor(false);
  setShown(TIMEOUT_NAME, false);
}

void ChallengeSet::infoFun() {
  arm(level_.context(), child(std::string(INFO_NAME) + ".yes"), "press", KEY, [this] { onYes(); });
  arm(level_.context(), child(std::string(INFO_NAME) + ".no"), "press", KEY, [this] { onNo(); });
}

bool ChallengeSet::running() const {
  if (!kindShown()) return false;
  auto counter = child("chtimeText");
  return counter && counter->visible();
}

void ChallengeSet::onYes() {
  // The answer leaves the close-up that asked; from anywhere else it would skip that view's own
  // way out (an item view's close, for one).
  auto kind = kindShown();
  if (!kind) return;
  // Stopping the interval does not affect the next test, since running() looks at the counter's
  // visibility. That test must come before the counter is hidden below, or leaving a running
  // challenge would not spoil it.
  stopCountdown();
  if (running()) spoil(*kind);
  setShown("challenge_mc", false);
  setShown(INFO_NAME, false);
  if (row_.hideCounterOnYes) setShown("chtimeText", false);
  if (row_.hideTimePanelOnYes) setShown("time_pnl", false);
  if (!level_.backFrame.empty()) level_.timeline().goTo(level_.backFrame);
}

void ChallengeSet::onNo() {
  setShown(INFO_NAME, false);
}

// Replaces whatever move and win handlers the puzzle had. They capture `this`, so the puzzle must
// not call them after this object is gone. The solved flag is set before the solve is reported.
void ChallengeSet::playsMoveChallenge(arms::SkippablePuzzle& p) {
  p.onBoardMove = [this] { countMove(); };
  p.onWin = [this] {
    level_.save().set(row_.moveSolved);
    moveSolved();
  };
}

void ChallengeSet::playsTimedChallenge(arms::SkippablePuzzle& p) {
  p.onConfirm = [this] { stopCountdown(); };
  p.onWin = [this] {
    level_.save().set(row_.timedSolved);
    timedSolved();
  };
}

void ChallengeSet::countMove() {
  if (!level_.save().flag(MOVE_ACCEPTED)) return;
  // Zero is still within the limit. With 3 moves allowed, the third leaves 0 and a solve on it can
  // pay; the fourth gives -1 and loses the challenge.
  --challcnt;
  showCounter(std::to_string(challcnt));
  if (challcnt < 0) spoil(ChallengeKind::Moves);
  // The saved flag makes the loss a single event: further moves keep lowering the count but do not
  // reopen the panel, even after the game is loaded again.
  if (challcnt < 0 && !level_.save().flag(MOVES_RAN_OUT)) {
    level_.save().set(MOVES_RAN_OUT);
    level_.save().saveData();
    if (kindShown() == ChallengeKind::Moves) {
      for (const char* n : {"challenge_mc", "time_pnl", "chtimeText"}) setShown(n, false);
      setShown("skip_btn", true);
      if (!row_.moveVideo.empty()) setShown(row_.moveVideo, true);
      outOfLimit(ChallengeKind::Moves);
    }
  }
}

// Needs time left, an acceptance and no spoil. A later arrival sets chtimeCount to 0, so it fails
// here even when the row pays after a loss.
bool ChallengeSet::timedSolved() {
  if (row_.solveStopsCountdown) stopCountdown();
  if (chtimeCount > 0 && accepted(ChallengeKind::Timed) && mayPay(ChallengeKind::Timed)) {
    // The win is owed from the solve on; the reward shows later.
    recordWin(ChallengeKind::Timed);
    level_.later(REWARD_DELAY_MS, "",
                 [this](platform::DisplayObject&) { coincollectfun(ChallengeKind::Timed); });
    return true;
  }
  goToGateLater(ChallengeKind::Timed, row_.timedNoRewardMs);
  return false;
}

bool ChallengeSet::moveSolved() {
  auto timeout = child(TIMEOUT_NAME);
  const bool limitShown = timeout && timeout->visible();
  // The lower bound rejects an overrun; the upper one rejects the SPOILED_MOVES value set by a
  // repeat arrival.
  if (challcnt >= 0 && challcnt <= row_.moves && accepted(ChallengeKind::Moves) && !limitShown &&
      mayPay(ChallengeKind::Moves)) {
    recordWin(ChallengeKind::Moves);
    level_.later(REWARD_DELAY_MS, "",
                 [this](platform::DisplayObject&) { coincollectfun(ChallengeKind::Moves); });
    return true;
  }
  goToGateLater(ChallengeKind::Moves, row_.moveNoRewardMs);
  return false;
}

void ChallengeSet::goToGateLater(ChallengeKind k, int ms) {
  // A negative delay in the row means no automatic move to the gate; zero still schedules it.
  if (ms < 0) return;
  const std::string view = viewOf(k);
  const std::string gate = k == ChallengeKind::Timed ? row_.timedGate : row_.moveGate;
  level_.goOnLater(ms, view, gate);
}

void ChallengeSet::coincollectfun(ChallengeKind kind) {
  if (won(kind)) {
    platform::log::warn(std::string("engine: the ") + nameOf(kind) + " challenge was already paid");
    return;
  }
  // A reward reached without its solve's record (a level's own path) is owed from here on.
  recordWin(kind);
  // Paid before the view is checked, so a player who leaves during the reward delay still gets the
  // coins and misses only the animation.
  settleWin(kind);
  // The lock is released by the animation's end, so both happen only where the animation plays.
  if (!kindShown()) return;
  auto coin = std::dynamic_pointer_cast<platform::Clip>(child("coin_mc"));
  if (!coin) {
    platform::log::warn("engine: a challenge close-up has no coin_mc; going on without the animation");
    arrcoinfun();
    return;
  }
  level_.enablefalse();
  coin->setVisible(true);
  // Starts past frame 1, whose handler would stop the clip again. Reaching the last frame calls
  // arrcoinfun(), which gives input back.
  coin->playFrom(2);
}

// Runs from the animation's last frame, or directly when there is no coin clip. The solved flag is
// saved before the gate check below, which may depend on it, and input is given back even when no
// challenge close-up is shown.
void ChallengeSet::arrcoinfun() {
  if (row_.languageBeforeGate) level_.LanguageFun();
  auto kind = kindShown();
  if (kind && row_.rewardSetsSolved) {
    if (solvedFlag(*kind).empty()) {
      platform::log::warn("engine: the challenge row names no solved flag for this close-up");
    } else {
      level_.save().set(solvedFlag(*kind));
      level_.save().saveData();
    }
  }
  level_.enabletrue();
  if (auto coin = std::dynamic_pointer_cast<platform::Clip>(child("coin_mc"))) {
    coin->stop();
    coin->setVisible(false);
  }
  if (!kind) return;
  // A row that requires the solved flag but names none is let through, as there is nothing to
  // check.
  if (row_.gateNeedsSolved && !solvedFlag(*kind).empty() && !level_.save().flag(solvedFlag(*kind))) return;
  level_.timeline().goTo(*kind == ChallengeKind::Timed ? row_.timedGate : row_.moveGate);
}

const std::string& ChallengeSet::caption(ChallengeKind k) const {
  return k == ChallengeKind::Timed ? row_.timedCaption : row_.moveCaption;
}

// Both out-of-limit captions are included whichever challenge is shown, while the offer gets only
// its own caption.
void ChallengeSet::language() {
  auto kind = kindShown();
  if (!kind) return;
  for (const std::string& path :
       {std::string("challenge_mc.accept_btn"), std::string("challenge_mc.ignore_btn"),
        "challenge_mc." + caption(*kind), std::string(TIMEOUT_NAME) + "." + TIMEOUT_TIME_CAPTION,
        std::string(TIMEOUT_NAME) + "." + TIMEOUT_MOVES_CAPTION, std::string("infoMsg.infoMsg1"),
        std::string("infoMsg.yes"), std::string("infoMsg.no"), std::string("coin_mc.coin_mc1")}) {
    level_.toLanguageFrame(child(path));
  }
}

// A request dropped here can still be answered later; if it was paid, the callback returns the
// coins through the shell root.
void ChallengeSet::stopPlay() {
  stopCountdown();
  dropRequest();
}

}  // namespace engine
