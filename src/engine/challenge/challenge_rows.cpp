/*
 * Builds the table of challenge rows once and hands it out whole or by level. Each row starts from
 * the eight values that differ from level to level, with the ChallengeRow defaults for the rest; a
 * second pass in makeRows then switches on the exceptions by level number. Callers get the shared
 * table by const reference or one row as a copy.
 */
#include <algorithm>

#include "engine/challenge/challenge_row.h"

namespace engine {

namespace {

// The arguments go by position, the timed view and its limit before the move view and its limit,
// then both gates in the same order. Two views or two gates swapped would still compile.
ChallengeRow row(int level, const char* timedView, int seconds, const char* moveView, int moves,
                 int offerDelayMs, const char* timedGate, const char* moveGate) {
  ChallengeRow r;
  r.level = level;
  r.timedView = timedView;
  r.seconds = seconds;
  r.moveView = moveView;
  r.moves = moves;
  r.offerDelayMs = offerDelayMs;
  r.timedGate = timedGate;
  r.moveGate = moveGate;
  return r;
}

// Milliseconds, as offerDelayMs takes them; zero makes the offer without a wait.
constexpr int WAIT = 2000;
constexpr int AT_ONCE = 0;

std::vector<ChallengeRow> makeRows() {
  // Level 2 has no row, so the position in this list is not the level number: level 3 sits at
  // index 1. Rows must be found by their level field.
  std::vector<ChallengeRow> rows = {
      row(1, "zoom67", 300, "zoom68", 8, WAIT, "zoom17", "zoom11"),
      row(3, "zoom65", 120, "zoom61", 13, WAIT, "zoom46", "zoom21"),
      row(4, "zoom69", 120, "zoom67", 11, WAIT, "zoom43", "zoom2"),
      row(5, "zoom95", 120, "zoom92", 11, WAIT, "iner5", "zoom31"),
      row(6, "zoom61", 180, "zoom62", 11, WAIT, "zoom1", "zoom12"),
      row(7, "zoom64", 600, "zoom63", 13, WAIT, "zoom55", "zoom22"),
      row(8, "zoom62", 240, "zoom64", 11, WAIT, "zoom28", "zoom60"),
      row(9, "zoom64", 300, "zoom61", 19, WAIT, "zoom46", "zoom8"),
      row(10, "zoom62", 120, "zoom63", 5, WAIT, "zoom37", "zoom58"),
      row(11, "zoom68", 240, "zoom67", 11, WAIT, "zoom48", "zoom35"),
      // Level 12 offers at once: through the wait, with its board drawn and its input off, the first
      // player's first move came to nothing and the offer came after it.
      row(12, "zoom66", 120, "zoom61", 13, AT_ONCE, "zoom51", "zoom1"),
      row(13, "zoom63", 300, "zoom66", 18, WAIT, "zoom39", "zoom79"),
      row(14, "zoom63", 120, "zoom61", 17, WAIT, "zoom73", "zoom44"),
      row(15, "zoom64", 180, "zoom62", 6, AT_ONCE, "zoom50", "zoom34"),
      row(16, "zoom67", 120, "zoom66", 15, AT_ONCE, "main13", "main11"),
      row(17, "zoom61", 300, "zoom62", 1, WAIT, "zoom1", "zoom20"),
      row(18, "zoom82", 300, "zoom63", 11, AT_ONCE, "zoom75", "zoom26"),
      row(19, "zoom93", 120, "zoom94", 12, AT_ONCE, "zoom48", "zoom54"),
      row(20, "zoom65", 360, "zoom62", 23, AT_ONCE, "zoom49", "zoom28"),
      row(21, "zoom62", 240, "zoom61", 5, AT_ONCE, "zoom29", "zoom26"),
      row(22, "zoom94", 120, "zoom95", 8, AT_ONCE, "zoom58", "zoom69"),
      row(23, "zoom67", 300, "zoom65", 6, AT_ONCE, "zoom33", "zoom7"),
      row(24, "zoom91", 300, "zoom93", 20, WAIT, "zoom5", "zoom36"),
      row(25, "zoom69", 300, "zoom65", 18, AT_ONCE, "zoom71", "zoom70"),
  };
  // The result of find_if is dereferenced directly, so a level named below must have a row above.
  // The references stay valid because no row is added after this point.
  auto at = [&rows](int level) -> ChallengeRow& {
    return *std::find_if(rows.begin(), rows.end(),
                         [level](const ChallengeRow& r) { return r.level == level; });
  };

  // Level 1 fills everything its close-ups need here: its puzzles are the first users.
  auto& one = at(1);
  one.timedSolved = "puzzlesolved72";
  one.moveSolved = "puzzlesolved74";
  one.moveNeeds = "i13_hit";
  one.moveVideo = "mcVideo_04";
  // The gate opens only on a solved flag, which is why this row names both of them itself.
  one.gateNeedsSolved = true;

  // The offer captions where a level's close-ups name theirs otherwise than achive1 for the clock
  // and achive2 for the moves.
  at(5).timedCaption = "achive2";
  // Level 5 swaps the two captions, so both lines are needed. The levels in the next list show
  // achive1 on both close-ups, and level 23 shows achive2 on both.
  at(5).moveCaption = "achive1";
  for (int level : {9, 10, 12, 15, 18, 21, 25}) at(level).moveCaption = "achive1";
  at(23).timedCaption = "achive2";

  for (int level : {4, 5, 6, 7, 8, 9, 10, 11, 12}) at(level).hideCounterOnYes = true;
  at(16).hideTimePanelOnYes = true;
  for (int level : {4, 5, 9, 10, 12, 15, 23, 24}) at(level).languageBeforeGate = true;
  for (int level : {12, 13}) at(level).paysAfterLoss = true;
  // These rows leave timedSolved and moveSolved empty; the level has to name them in its own copy
  // for the reward to have a flag to set.
  for (int level : {8, 13, 14, 17, 20}) at(level).rewardSetsSolved = true;
  for (int level : {12, 15, 16, 18, 19}) at(level).offerUnlocksInput = true;
  at(15).timedNeeds = "puzzlesolvedin6";
  at(10).arrivalUnlocksInput = true;
  // Level 10 waits before its offer, and input is locked during that wait even though the arrival
  // switched it on, so the offer has to switch it on again.
  at(10).offerUnlocksInput = true;
  return rows;
}

}  // namespace

const std::vector<ChallengeRow>& challengeRows() {
  // Built on the first call and kept until the program ends, so the returned reference can be
  // held.
  static const std::vector<ChallengeRow> rows = makeRows();
  return rows;
}

std::optional<ChallengeRow> challengeRow(int level) {
  for (const auto& r : challengeRows()) {
    // The caller gets a copy, so the flags a level fills in do not reach the shared table. A
    // number with no row, such as 2, falls through to nullopt.
    if (r.level == level) return r;
  }
  return std::nullopt;
}

}  // namespace engine
