#pragma once
// The challenge row: what one level tells the engine about its two challenges (a timed one and a
// move-limited one), and how its challenge close-ups differ from the common form. Every level has
// a row in the table of challengeRow(); the level copies it and fills what is its own (the solved
// flags of the two puzzles, a clue flag, a decline flag).
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The caption clips an offer panel may carry; a panel drawn with both shows the close-up's own alone.
inline constexpr const char* OFFER_CAPTIONS[] = {"achive1", "achive2"};

struct ChallengeRow {
  int level = 0;

  std::string timedView;  // close-up of the timed puzzle
  int seconds = 0;        // its limit
  std::string moveView;   // close-up of the move puzzle
  int moves = 0;          // its limit
  // The move limit counts presses of the board's check, not its moves (the offer words it so: a
  // limit of one reads as a fault beside a board that takes several taps).
  bool movesAreChecks = false;
  // Wait between the first arrival and the offer, input locked meanwhile; 0 offers at once.
  int offerDelayMs = 2000;
  std::string timedGate;  // where a won timed challenge's coin animation leads
  std::string moveGate;

  // Solved flags of the two puzzles (the coin animation is held on its first frame until then).
  std::string timedSolved;
  std::string moveSolved;
  // A flag that must hold before the close-up offers or spoils its challenge ("" none).
  std::string timedNeeds;
  std::string moveNeeds;
  // Video button shown again with the skip button when the moves run out ("" none).
  std::string moveVideo;
  // Caption of the offer on each close-up (a translated clip inside `challenge_mc`, one of
  // OFFER_CAPTIONS): the only caption the offer shows there.
  std::string timedCaption = "achive1";
  std::string moveCaption = "achive2";

  // The offer itself switches input on (some levels lock on arrival and unlock in the offer).
  bool offerUnlocksInput = false;
  // Every arrival on a challenge close-up switches input on first (levels whose gates lock input
  // as they send the player there); the first arrival's offer then locks it until the offer shows.
  bool arrivalUnlocksInput = false;
  // The leave question's yes also hides the counter / the counter's panel.
  bool hideCounterOnYes = false;
  bool hideTimePanelOnYes = false;
  // The coin animation's end refreshes the translated clips before the move to the gate.
  bool languageBeforeGate = false;
  // The coin animation's end sets and saves the shown puzzle's solved flag.
  bool rewardSetsSolved = false;
  // The coin animation's end moves to the gate only once the puzzle's solved flag is set.
  bool gateNeedsSolved = false;
  // A flag set and saved when the offer is declined ("" none).
  std::string declineFlag;
  // A lost or spoiled challenge (ran out, left, entered again) still pays when it is solved within
  // the limit (levels 12 and 13: a re-entered move challenge counts from 100 and pays once back
  // in range). Otherwise it never pays again in this game.
  bool paysAfterLoss = false;
  // The timed puzzle's solve stops the countdown (most levels).
  bool solveStopsCountdown = true;
  // A solve without a reward moves on to the gate after this many ms, if the close-up is still
  // shown; below 0 the level moves on itself (a solve animation).
  int timedNoRewardMs = 300;
  int moveNoRewardMs = 200;
};

// The row of level `level`, or nullopt for a level without challenges.
std::optional<ChallengeRow> challengeRow(int level);
// Every row, in level order.
const std::vector<ChallengeRow>& challengeRows();

}  // namespace engine
