// The waiting-time record against the time service: which loads ask for the time, and when the
// completion time reaches `endTime`.
#include "shell/map/waiting_time.h"

#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/net/fake_http.h"
#include "platform/storage/record_read.h"

namespace maptest {
namespace {

namespace amf = platform::amf;

constexpr const char* TIME_URL = "http://127.0.0.1:8765/time";

// Holds one WaitingTime together with what it is given. The object is built in the constructor
// body, when the fields its callbacks read already have their values. It is declared after the
// runtime, HTTP fake, record and progress, so it is destroyed before them.
struct Book {
  // The record as the hub finds it: `completed` levels done, `playing` open.
  explicit Book(int completed = 0, int playing = 1) : progress(shell::MapProgress::defaults()) {
    progress.numLevelCompleted = completed;
    progress.numLevelPlaying = playing;
    shell::WaitingTime::Deps d;
    d.runtime = &rt;
    d.http = &http;
    d.timeUrl = TIME_URL;
    // Read through `this` on each call, so a test can move the clock after the book is built.
    d.deviceMs = [this] { return deviceMs; };
    d.store = [this] { ++stores; };
    d.initGameSelectionMenu = [] {};
    d.previewLevel = [this] { return preview; };
    d.checkLevelStatus = [] {};
    d.internetRequired = [this] { ++notes; };
    book = std::make_unique<shell::WaitingTime>(d, progress, record);
    book->onLevels();
  }
  // Queues one reply for the time address; tests queue it before the load that asks for it.
  void answer(std::string body, bool stall = false) {
    platform::FakeResponse r;
    r.body = std::move(body);
    r.stall = stall;
    http.queue(TIME_URL, r);
  }
  void fail() {
    platform::FakeResponse r;
    r.status = 500;
    r.body = "oops";
    http.queue(TIME_URL, r);
  }
  int requests() const { return int(http.requests().size()); }
  // An absent key gives nullopt, which keeps it apart from a stored 0, a result that two table
  // rows expect.
  std::optional<double> endTime() const {
    if (!record->has("endTime")) return std::nullopt;
    return amf::asNumber(*record, "endTime", -1);
  }

  platform::Runtime rt;
  // Work handed over by the fake goes through the runtime's dispatch, so `rt` has to be declared
  // first.
  platform::FakeHttp http{[this](std::function<void()> fn) { rt.dispatch(fn); }};
  amf::ObjectPtr record = amf::Object::make();
  shell::MapProgress progress;
  std::unique_ptr<shell::WaitingTime> book;
  int64_t deviceMs = 1700000000000;
  int preview = 1;
  int stores = 0, notes = 0;
};

// Service times near the device clock of the tests (answers before the game's release are refused).
constexpr int64_t T0 = 1700000000;
// The service answers in whole seconds as plain decimal text: at(5000) is "1700005000". The
// default device clock is T0 in milliseconds, so at(0) would match it exactly.
std::string at(int64_t secondsAfterT0) {
  return std::to_string(T0 + secondsAfterT0);
}

// Each row: what was completed before, which level is loaded and completed, how the one time
// request of the load ends and whether it ends before or after the completion.
struct Row {
  const char* name;
  int completedBefore;
  int level;
  enum { Answer, Failure, NotANumber, DaysAhead, DaysBehind, NearlyThreeDays } outcome;
  // True keeps the reply undelivered until getGameEndTime has run.
  bool outcomeAfterCompletion;
  std::optional<double> endTime;  // expected key in the record
  int completedAfter;
  int notes;
};

TEST(WaitingTimeTest, CompletionTimeRulesTable) {
  // The order decides the result: for level 5, a reply at T0 + 5000 that comes after the
  // completion becomes `endTime`, while the same reply before it leaves the key absent. Level 1
  // gets no key either way. The last row lies 3 * 86400 - 60 = 259140 seconds ahead, one minute
  // inside the limit.
  const std::vector<Row> rows = {
      {"first level, answer before the completion", 0, 1, Row::Answer, false, std::nullopt, 1, 0},
      {"first level, answer after the completion", 0, 1, Row::Answer, true, std::nullopt, 1, 0},
      {"level 5 first, answer after the completion", 0, 5, Row::Answer, true, T0 + 5000.0, 5, 0},
      {"level 5 first, answer before the completion", 0, 5, Row::Answer, false, std::nullopt, 5, 0},
      {"level 5 first, failure after the completion, no earlier answer", 0, 5, Row::Failure, true, 0, 5, 0},
      {"failure at the load", 0, 5, Row::Failure, false, std::nullopt, 5, 1},
      {"an answer that is not a number is a failure", 0, 5, Row::NotANumber, false, std::nullopt, 5, 1},
      {"replaying a completed level asks nothing", 6, 4, Row::Answer, true, std::nullopt, 6, 0},
      {"an answer four days ahead of the device clock is a failure", 0, 5, Row::DaysAhead, false,
       std::nullopt, 5, 1},
      {"an answer four days behind the device clock is a failure", 0, 5, Row::DaysBehind, false, std::nullopt,
       5, 1},
      {"a far answer after the completion is estimated like a failure", 0, 5, Row::DaysAhead, true, 0, 5, 0},
      {"an answer within three days counts", 0, 5, Row::NearlyThreeDays, true, T0 + 3 * 86400 - 60.0, 5, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The open level starts at 1 even when nothing is completed.
    Book b(r.completedBefore, std::max(1, r.completedBefore));
    if (r.outcome == Row::Answer) b.answer(at(5000));
    if (r.outcome == Row::Failure) b.fail();
    if (r.outcome == Row::NotANumber) b.answer("12:00");
    if (r.outcome == Row::DaysAhead) b.answer(at(4 * 86400));
    if (r.outcome == Row::DaysBehind) b.answer(at(-4 * 86400));
    if (r.outcome == Row::NearlyThreeDays) b.answer(at(3 * 86400 - 60));
    b.book->getGameLoadTime(r.level);
    // Only a level beyond the completed count asks for the time; in the replay row the queued
    // answer stays unused.
    const bool asks = r.level > r.completedBefore;
    EXPECT_EQ(b.requests(), asks ? 1 : 0);
    // Rows with an early outcome get their reply here, the others at the drain after the
    // completion.
    if (!r.outcomeAfterCompletion) b.http.drain();
    b.book->getGameEndTime(r.level);
    b.http.drain();
    EXPECT_EQ(b.endTime(), r.endTime);
    EXPECT_EQ(b.progress.numLevelCompleted, r.completedAfter);
    EXPECT_EQ(b.notes, r.notes);
    if (asks) {
      EXPECT_EQ(amf::asInt(*b.record, "numLevelCompleted", -1), r.completedAfter);
    }
  }
}

TEST(WaitingTimeTest, AFailureAfterACompletionEstimatesFromTheDeviceClock) {
  Book b;
  b.answer(at(1000));
  b.book->getGameLoadTime(3);
  b.http.drain();  // the start time: T0 + 1000 s on the service, now on the device
  // The 90.5 seconds added here count as 90 whole ones: T0 + 1000 + 90 gives the expected T0 +
  // 1090.
  b.deviceMs += 90500;
  b.fail();
  b.book->getGameLoadTime(4);
  b.book->getGameEndTime(4);
  b.http.drain();
  EXPECT_EQ(b.endTime(), double(T0 + 1090));
  EXPECT_EQ(b.progress.numLevelEndTime, T0 + 1090);
  EXPECT_FALSE(b.book->isLevelEndTime);
  // A failure after the completion is covered by the estimate, so the player gets no notice.
  EXPECT_EQ(b.notes, 0);
}

TEST(WaitingTimeTest, FirstLevelCompletedLeavesTheOpenLevelAndTheListAlone) {
  Book b;
  b.answer(at(5000));
  b.book->getGameLoadTime(1);
  b.http.drain();
  b.book->getGameEndTime(1);
  EXPECT_EQ(b.progress.numLevelCompleted, 1);
  EXPECT_EQ(b.progress.numLevelPlaying, 1);
  EXPECT_EQ(b.progress.isWaitingTimeArr.values(), std::vector<int64_t>{1});
  EXPECT_TRUE(b.book->isCheckingTime);
  // The start time was answered, yet completing level 1 writes no `endTime`.
  EXPECT_FALSE(b.record->has("endTime"));
}

TEST(WaitingTimeTest, AnAnswerWhileCheckingOpensTheNextLevelOnlyAfterTwoMinutes) {
  // The limit of 120 seconds is inclusive, so 119 and 120 stand on either side of it.
  for (int64_t elapsed : {119, 120, 600}) {
    SCOPED_TRACE(elapsed);
    Book b;
    b.progress.numLevelCompleted = 4;
    b.progress.numLevelPlaying = 4;
    b.progress.numLevelEndTime = T0 + 10000;
    // The previewed level is the one after level 4, and the one expected to open.
    b.preview = 5;
    b.book->isCheckingTime = true;
    b.answer(at(10000 + elapsed));
    b.book->gettime();
    b.http.drain();
    if (elapsed >= 120) {
      EXPECT_EQ(b.progress.numLevelPlaying, 5);
      EXPECT_TRUE(b.progress.isWaitingTimeArr.contains(5));
      EXPECT_EQ(amf::asIntList(*b.record, "isWaitingTimeArr"), (std::vector<int64_t>{1, 5}));
      EXPECT_FALSE(b.book->timerRunning());
    } else {
      EXPECT_EQ(b.progress.numLevelPlaying, 4);
      EXPECT_TRUE(b.book->timerRunning());
      // The timer re-checks without a request of its own.
      b.rt.advanceMs(1000);
      // The 119 seconds plus this one second reach 120, so the timer has stopped, with the request
      // count still at one.
      EXPECT_FALSE(b.book->timerRunning());
      EXPECT_EQ(b.requests(), 1);
    }
  }
}

TEST(WaitingTimeTest, ANewRequestDropsTheOneInFlightAndSecondsAre64Bit) {
  Book b;
  b.deviceMs = 5000000000000;  // a device clock of the year 2128
  // The first reply stalls, so its request is still open when the second load asks. The second
  // value, 5000000000, is above the 32-bit limit of 4294967295 and equals the device clock in
  // seconds.
  b.answer(at(1000), true);
  b.answer("5000000000");
  b.book->getGameLoadTime(2);
  b.book->getGameLoadTime(3);
  b.http.drain();
  EXPECT_EQ(b.book->numCurrentTime, 5000000000);
  // The stalled request must be gone, not merely ignored.
  EXPECT_EQ(b.http.pendingCount(), 0);
  // The cache-defeating query is the device time.
  ASSERT_EQ(b.requests(), 2);
  EXPECT_EQ(b.http.requests()[1], std::string(TIME_URL) + "?id=5000000000000");
}

TEST(WaitingTimeTest, NothingChangesOnceTheLastLevelIsCompleted) {
  Book b;
  b.progress.numLevelCompleted = 25;
  b.progress.numLevelPlaying = 25;
  b.progress.isWaitingTimeArr.add(26);
  // Counted from here, so stores made while the book was set up do not matter.
  int before = b.stores;
  b.book->isCheckingTime = false;
  b.book->startWaitingTimeListner();
  EXPECT_EQ(b.progress.numLevelPlaying, 25);
  EXPECT_FALSE(b.book->isCheckingTime);
  EXPECT_EQ(b.stores, before);
}

}  // namespace
}  // namespace maptest
