#pragma once
// A level as one description: everything its tables hold, from its options and item captions to
// its view rows, puzzle clips, gates, doors, skippable puzzles, traps and stories. The level's data
// file returns one; `Agamecontainer` applies it in one call (its constructor, or `apply` from a
// level class that first hangs its own hooks on the rows). What is code of the level's own stays
// in `handler`, `start`, `end`, `steps`, `setup`, `onSkip` ... members of the rows.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/clip_board.h"
#include "engine/arms/close_up_spots.h"
#include "engine/arms/cut_scene.h"
#include "engine/arms/exit_door.h"
#include "engine/arms/jump_chain.h"
#include "engine/arms/language_rows.h"
#include "engine/arms/machine_rows.h"
#include "engine/arms/platform_gap.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/arms/skip_panel.h"
#include "engine/arms/trap_lives.h"
#include "engine/challenge/challenge_row.h"
#include "engine/level_api.h"
#include "engine/level_options.h"
#include "engine/views/inventory_strip.h"
#include "engine/views/navigator.h"
#include "engine/views/view_tables.h"

namespace engine {

// A label the level answers without an entry row (item views that only show, story pages).
struct LabelRow {
  std::string label{};
  ViewKind kind = ViewKind::Item;
  std::function<void()> handler{};
};

// A story clip entered on every arrival at `label` (a row or a bare label of the description), before
// that label's own handler.
struct StoryRow {
  std::string label{};
  arms::CutScene story{};
  bool stopsPlay = false;  // play stops first (`removel`): the story is the level's ending
  bool language = false;   // `LanguageFun` after the entry (stories with translated clips of their own)
};

struct LevelSpec {
  LevelOptions options{};

  // The strip: captions by item picture frame (index 0 ""), flight, landing hook.
  StripOptions strip{};
  std::vector<DropRule> drops{};
  std::vector<SocketTarget> sockets{};
  std::vector<ExamineItem> examine{};
  std::vector<Reconsume> reconsume{};
  bool reconsumeOnClose = false;
  // lastScene, closeSounds, extras, fixed backs ... (the challenge views follow the challenge row).
  NavOptions nav{};
  // The level's challenge row, its own fields filled in (`challengeRow(level)` copied); none for a
  // level without challenges.
  std::optional<ChallengeRow> challenge{};

  // Entry rows of the scenes and close-ups, and the labels without one.
  std::vector<ViewRow> views{};
  std::vector<LabelRow> labels{};

  // Puzzle clips and gates by clip name, exit doors.
  std::map<std::string, arms::PuzzleClip> puzzles{};
  std::map<std::string, arms::GateZoom> gates{};
  std::vector<arms::ExitDoor> doors{};
  // The saved flag of a reward item ("" member: the engine's default "obj_taken<k>").
  std::function<std::string(int item)> rewardKey{};

  // Skippable puzzles, and the panel numbers of those whose boards play a challenge (their moves
  // counted, their win reported; the timed one's confirmed skip stops the countdown).
  std::vector<arms::SkippablePuzzle> skippables{};
  int movePuzzle = 0;
  int timedPuzzle = 0;

  // Boards on close-up clips of their own (outside the skip panel).
  std::vector<arms::ClipBoard> boards{};
  std::vector<arms::TrapLives> traps{};
  std::vector<arms::JumpChain> jumps{};
  std::vector<arms::PlatformGap> gaps{};
  std::vector<StoryRow> stories{};
  // Translated clips per label, beside the rows the engine makes itself (screens, skip panels,
  // challenges).
  std::vector<std::pair<std::string, std::vector<std::string>>> language{};
  // Rows that apply only while a clip stands on a frame (a panel's page): {label, row}.
  std::vector<std::pair<std::string, arms::LanguageRow>> languageRows{};
  // A lock without a button tests its code after every wheel turn (CodeLocks::testWithoutButton).
  bool locksTestWithoutButton = true;
  // Numbers the art draws that the level's own code reads too (a board's layout, a grid), by name:
  // the art generator takes them from the description instead of keeping a copy. The engine only
  // keeps them.
  std::map<std::string, std::vector<std::vector<double>>> art{};

  // Every label the level answers besides the engine's own screens: the rows', then the bare ones.
  std::vector<std::string> labelNames() const;

  // The rows by name, for a level class to hang its hooks on before `apply`; a name the description
  // lacks is a fault of the level's code (std::out_of_range naming it).
  ViewRow& view(const std::string& label);
  // The handler of a row or a bare label.
  std::function<void()>& handler(const std::string& label);
  // Runs `step` on each arrival at `label`, after the handler set there so far (the description's, or
  // a level's earlier step): a level adds what it shows on a view without restating what runs there.
  void afterArrival(const std::string& label, std::function<void()> step);
  // Runs `step` after the handler of every label that has translated clips of its own (`language`),
  // at each arrival: a level whose views draw words of their own puts them in the player's language.
  void afterEachTranslatedView(const std::function<void()>& step);
  arms::PuzzleClip& puzzle(const std::string& clip);
  arms::GateZoom& gate(const std::string& clip);
  arms::SkippablePuzzle& skippable(int k);
  // A skippable puzzle added by the fields every one has; the rest are set on the row it returns.
  arms::SkippablePuzzle& addSkippable(int k, const std::string& view, const std::string& clip,
                                      const std::string& solved, const std::string& destination, int video);
  arms::TrapLives& trap(const std::string& failuresKey);
  StoryRow& story(const std::string& label);
};

// What a level's small per-zoom tables say of its close-ups, for `closeUpRows`.
struct CloseUpMachine {
  // A code lock (`lock1`), a press-in-order panel (`loadMc`), or any clip that has a hint button.
  enum class Kind { Lock, Taps, Plain };
  int zoom = 0;
  Kind kind = Kind::Lock;
  std::string solved{};    // its solved flag: `lock1` on frame 2 / `loadMc` on its last frame once set
  std::string hint{};      // its hint button ("" none)
  std::string hintWhen{};  // shown while this holds
  // A code lock or a press-in-order panel whose hint shows while its clue is set and it is unsolved.
  static CloseUpMachine lock(int zoom, const arms::CodeLock& lock, const std::string& hint);
  static CloseUpMachine taps(int zoom, const arms::TapSequence& taps, const std::string& hint);
};
struct CloseUpTable {
  std::vector<int> zooms{};                                     // zoom<N> rows, in this order
  std::function<std::string(const std::string& label)> back{};  // the scene each close-up returns to
  std::vector<std::pair<int, int>> lying{};                     // {zoom, item}: items lying there
  std::function<std::string(int item)> taken{};                 // an item's taken flag
  // Where a lying item stands ("" member: `obj<item>`).
  std::function<std::string(int zoom, int item)> itemPath{};
  std::vector<CloseUpMachine> machines{};
  // Where an unsolved panel's `loadMc` is put (empty: left as it stands).
  At tapsOtherwise = atFrame(1);
  // Close-ups that set a flag at each sight (their clue is seen).
  std::vector<std::pair<int, std::string>> seen{};
  // The machines of the rows: a lock's hint and lock button, a panel's hint and progress clip.
  void addMachines(const std::vector<arms::CloseUpLock>& locks, const std::vector<arms::CloseUpTaps>& taps);
  // The machines of a level's spot rows: a lock's, a panel's, any other spot's hint.
  void addSpots(const std::vector<arms::CloseUpSpot>& spots);
};
// One row per close-up: its back scene, seen flags, lying items, machines' hints and frames.
std::vector<ViewRow> closeUpRows(const CloseUpTable& table);

// The items a level's close-ups draw lying on the neighbours their pictures show (the art's
// `lying_beside`), each standing there until it is taken, as it does on its own close-up. Level
// code, not rows: the close-ups' rows feed their renders.
struct LyingBeside {
  std::vector<std::pair<int, int>> drawn{};  // {zoom, item}: the items each close-up draws
  std::vector<std::pair<int, int>> lying{};  // {zoom, item}: where each lies (the table's `lying`)
  std::function<std::string(int item)> taken{};
  std::function<std::string(int item)> path{};  // a drawn item's name ("" member: `nb_obj<item>`)
  // Each drawn over a spot `zoom<M>` leading into the close-up M it lies in, which stays while
  // any item of M drawn there lies.
  bool spots = false;
  // {name, shown} of what close-up `zoom` draws, `flag` telling the flags set.
  std::vector<std::pair<std::string, bool>> shown(int zoom,
                                                  const std::function<bool(const std::string&)>& flag) const;
};
// On every arrival at a close-up `beside` draws items on, each shown while it lies (a name the
// view lacks is logged: the art and the table disagree).
void showLyingBeside(LevelSpec& spec, LevelApi& api, const LyingBeside& beside);
// The row of `label` among `rows`, for what a level adds to a few of them; a label the rows lack is a
// fault of the level's tables (std::out_of_range naming it).
ViewRow& rowOf(std::vector<ViewRow>& rows, const std::string& label);

}  // namespace engine
