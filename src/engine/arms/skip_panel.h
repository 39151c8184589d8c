#pragma once
// Skippable puzzles and the one skip confirmation panel (`gameskip`, the controller's
// `mcGameSkip`, published as the timeline's `mcSkip`). Each skippable close-up moves the panel onto
// itself, hidden; its skip button plays the panel to the confirm page, whose confirm and close act
// for the puzzle that opened it only. Skips are free.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/arms/puzzle_clip.h"
#include "engine/clip_util.h"
#include "engine/level_api.h"
#include "engine/puzzles/board_view.h"
#include "platform/core/clip.h"

namespace engine::arms {

class LanguageRows;
class LeaveGuard;

enum class SkipControls {
  UntilSolved,  // skip, reset and video shown until the puzzle is solved
  Always,
};
// What arriving on an already solved puzzle does.
enum class SolvedArrival {
  PassOn,         // the clip jumps to its last frame, which sends the player to the destination
  ShowLastFrame,  // the clip shows its solved picture and the player stays
  Stay,           // the board stays as it is, without controls
};
// What the puzzle clip does before each set-up of its `board`.
enum class ClipAtSetUp {
  AsItIs,
  Stopped,     // stopped where it stands
  FirstFrame,  // back on its frame 1, stopped
};

struct SkippablePuzzle {
  int k = 1;                  // panel number (`skipfun<K>`, `stopmcSkip<K>`, `resetfun<K>`)
  std::string view{};         // the close-up
  std::string clip{};         // the puzzle clip on it
  std::string solved{};       // solved flag
  std::string destination{};  // where a solve or a confirmed skip sends the player ("" stays)
  int video = 0;              // `mcVideo_0<V>`; 0 for none
  // The video button is shown and hidden with the skip and reset buttons; off, it stays as placed
  // (levels whose boards asleep before their clue still offer their video).
  bool videoWithControls = true;
  // A reset button inside the puzzle clip ("" none): each set-up arms it for a press, which resets
  // the board as the close-up's reset button does.
  std::string clipReset{};
  bool clueToggle = false;  // the close-up's clue toggle
  std::string toggleName = "hint";
  int toggleFrame = 0;  // the frame the toggle starts on at each entry (0: it keeps its own)
  bool toggleHiddenWhenSolved = true;
  // Off: shown with the controls and held on its frame, but never armed (a close-up whose clue
  // stands as it is drawn).
  bool toggleArmed = true;
  // Asleep before its clue, the toggle is hidden with the other controls; on, it stays in view,
  // inert (a level whose sleeping board keeps its clue toggle on show).
  bool toggleShownWhileDormant = false;
  bool replayable = false;   // a solved puzzle comes back playable: its reset still sets up the board
  std::string hintButton{};  // a `mcHint_NN` shown and hidden with the controls ("" none)
  // The hint button goes once the puzzle is solved, though the controls stay (levels whose solved
  // boards keep their controls but have no hint left to give).
  bool hintUntilSolved = false;
  std::string dormantUntil{};  // clue flag: before it the controls are hidden and the board is not set up
  // A dormant board still shows its start layout: the frames of the clip's cells `<cells>1..N`.
  std::vector<int> dormantLayout{};
  std::string cells = "q";
  // A solved puzzle that comes back playable on every arrival (its board set up again at its start
  // layout, controls shown) instead of passing on; its second solve or skip only sets the flag
  // again and moves on (levels whose puzzles stay on their close-up to be replayed).
  bool playableWhenSolved = false;
  // A confirmed skip: the flag is set at once, the move waits this long (0: at once), and input is
  // off during the wait where `lockDuringDelay` (levels whose skip shows the solved board first).
  int confirmDelayMs = 0;
  bool lockDuringDelay = false;
  SkipControls controls = SkipControls::UntilSolved;
  SolvedArrival arrival = SolvedArrival::PassOn;
  bool hideControlsOnConfirm = false;
  double panelX = 405, panelY = 228;
  int panelFrom = 2;  // the frame the panel's opening plays from (one level's third panel: 3)
  std::function<void(platform::Clip&)> setup{};  // the board's set-up: start of an unsolved clip, reset
  std::function<void()> onConfirm{};             // extra confirm step (a running countdown stops)
  std::map<std::string, PuzzleStepFn> steps{};   // labelled steps of the puzzle clip
  // The board on the puzzle kit, instead of a hand-written `setup`: made afresh by each set-up and
  // reset and shown on the puzzle clip; a `setup` beside it runs after it is laid out (the clip's
  // parts that are no part of the board). Its win is a win by play moving on after `winDelayMs`,
  // unless `onWin` takes it (a challenge's board); `onBoardMove` hears each counted move (a move
  // challenge counts there), `onBoardPress` each press.
  std::function<puzzles::BoardRig(LevelApi&)> board{};
  int winDelayMs = 300;
  // A set-up on the very clip the board was laid out on resets that board in place (what its own
  // reset keeps stays: a kept selection, the move count) instead of making it afresh.
  bool resetInPlace = false;
  ClipAtSetUp clipAtSetUp = ClipAtSetUp::AsItIs;
  std::function<void()> onWin{};
  std::function<void()> onBoardMove{};
  // Each press that reached the board, its frames shown (lamps of the level's own that follow it).
  std::function<void(bool button, int k)> onBoardPress{};
};

class SkipPanel {
 public:
  SkipPanel(LevelApi& api, PuzzleClips& clips, LanguageRows& language, LeaveGuard& guard)
      : api_(api), clips_(clips), language_(language), guard_(guard) {}

  // The level's `LanguageFun`, run by the panel's confirm-page script.
  std::function<void()> languageFun{};

  // Registers a puzzle of the level's table (and its shared language rows).
  SkippablePuzzle& add(const SkippablePuzzle& p);
  // The common row: panel number, close-up, clip, solved flag, destination and video.
  SkippablePuzzle& add(int k, const std::string& view, const std::string& clip, const std::string& solved,
                       const std::string& destination, int video = 0);
  const SkippablePuzzle* puzzle(int k) const;
  const SkippablePuzzle* puzzleOnView(const std::string& view) const;
  const std::map<int, SkippablePuzzle>& puzzles() const { return puzzles_; }

  // The close-up's entry: panel moved onto the view (hidden), video caption, puzzle clip bound,
  // controls shown and armed as the puzzle's state says. Runs `languageFun` at its end. Runs once
  // per arrival (the engine enters the close-up's puzzle itself; a second call does nothing).
  void enter(int k);
  // Every arrival: the puzzle of the close-up shown is entered; the scene copies of the other
  // boards show their solved picture.
  void bindView(const std::string& label);
  // Every arrival at a label: a drag board is dropped once its close-up is left (its pointer
  // listeners live only while the close-up is shown).
  void arrived(const std::string& label);

  void skipfun(int k);  // the skip button
  void confirm(int k);  // the confirm page's `btn1`
  void close();         // the confirm page's `btn2`
  void resetfun(int k);
  void hintfun(const std::string& toggle = "hint");  // the clue toggle
  // A win by play: solved flag set and saved, and after `delayMs` the move to the destination if
  // the puzzle's view is still shown.
  void solvedByPlay(int k, int delayMs);

  // The board of puzzle k as it stands (null before its first set-up, or when it has none).
  const puzzles::Board* board(int k) const;
  // The board and view of puzzle k, for a level that moves its board between presses (a clock).
  puzzles::BoardRig* rig(int k);
  template <class B>
  const B* boardOf(int k) const {
    return dynamic_cast<const B*>(board(k));
  }

  // The board's rule in words, where the art draws one on its close-up: it speaks of controls
  // that a board asleep until its clue does not show, so it sleeps with them.
  static constexpr const char* RULE_NAME = "rule";
  // `<clip>_unarmed`: the sign of what a board asleep until its clue waits for, named as a waiting
  // lock's sign is.
  static constexpr const char* UNARMED_SIGN = engine::UNARMED_SIGN;

  // The one panel instance (built from the application package on first use).
  platform::ClipPtr mcGameSkip();
  // The puzzle whose skip opened the panel now shown (0 when it is hidden).
  int openedFor() const;

 private:
  void showControls(const SkippablePuzzle& p, bool show, bool hideToggle);
  void stopmcSkip(int k);
  void setUp(const SkippablePuzzle& p, platform::Clip& clip);
  LevelApi& api_;
  PuzzleClips& clips_;
  LanguageRows& language_;
  LeaveGuard& guard_;
  std::map<int, SkippablePuzzle> puzzles_;
  std::map<int, int> enteredAt_;  // puzzle -> arrival it was last entered on
  std::map<int, puzzles::BoardRig> rigs_;
  std::map<int, std::weak_ptr<platform::Clip>> laidOn_;  // puzzle -> the clip its rig was attached to
  platform::ClipPtr panel_;
  // The challenge offer the confirm page stood over, hidden while it is up: the two panels
  // overlapped, each cutting the other's words.
  std::weak_ptr<platform::DisplayObject> offerUnder_;
  int opener_ = 0;
  int arrival_ = 0;
};

}  // namespace engine::arms
