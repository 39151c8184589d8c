#pragma once
// The level machines that level tables drive, owned by the controller: code locks, click-opens,
// tap sequences, puzzle clips and gates, the skip panel with its skippable puzzles, the shared
// language rows, trap lives with the traps' hero paths, hazard cycles, jump chains, platform gaps
// (stepping stones too), story clips, and boards on close-up clips of their own. The package clips'
// behaviours (video and hint buttons, page navigators, hidden-at-start clips) live in the runtime's behaviour
// registry (package_clips.h).
#include <functional>
#include <string>

#include "engine/arms/clip_board.h"
#include "engine/arms/code_lock.h"
#include "engine/arms/cut_scene.h"
#include "engine/arms/exit_door.h"
#include "engine/arms/hazard_cycle.h"
#include "engine/arms/hero_path.h"
#include "engine/arms/jump_chain.h"
#include "engine/arms/language_rows.h"
#include "engine/arms/leave_guard.h"
#include "engine/arms/package_clips.h"
#include "engine/arms/platform_gap.h"
#include "engine/arms/puzzle_clip.h"
#include "engine/arms/skip_panel.h"
#include "engine/arms/tap_sequence.h"
#include "engine/arms/trap_lives.h"
#include "engine/level_api.h"

namespace engine::arms {

class Arms {
 public:
  explicit Arms(LevelApi& api)
      : locks(api),
        taps(api),
        puzzles(api, locks, taps),
        doors(api),
        language(api),
        skip(api, puzzles, language, guard),
        traps(api),
        heroes(api, traps, [this] { return arrivals_; }),
        hazards(api, [this] { return arrivals_; }),
        jumps(api, traps),
        gaps(api, traps, [this] { return arrivals_; }),
        stories(api),
        boards(api),
        api_(api) {
    language.addEverywhere({"WalkThroughMc.WalkMc", "commentMc.RateMc"});
  }

  // Every arrival of the timeline at a label: panels shown on another label are hidden.
  void arrived(const std::string& label) {
    ++arrivals_;
    // A hint belongs to the view it was asked on: left up, it would cover the next one.
    hideHint(api_);
    guard.arrived(label);
    skip.arrived(label);
    heroes.arrived();
    gaps.arrived();
    boards.arrived(label);
  }
  // Arrivals so far: what runs once per arrival compares it.
  int arrivals() const { return arrivals_; }
  // What every arrival binds: the puzzle clips and gates standing on the view, its doors, and the
  // skippable puzzle of the close-up (entered once per arrival) with the scene copies of the others.
  void bindView(const std::string& label) {
    puzzles.bindView(label);
    doors.bindView(label);
    skip.bindView(label);
    boards.bindView(label);
  }

  void Click_Movefun(const platform::ClipPtr& clip, const std::string& key, const std::string& label,
                     const std::string& sound) {
    arms::Click_Movefun(api_, clip, key, label, sound);
  }

  LeaveGuard guard;
  CodeLocks locks;
  TapSequences taps;
  PuzzleClips puzzles;
  ExitDoors doors;
  LanguageRows language;
  SkipPanel skip;
  Traps traps;
  HeroPaths heroes;
  HazardCycles hazards;
  JumpChains jumps;
  PlatformGaps gaps;
  CutScenes stories;
  ClipBoards boards;

 private:
  LevelApi& api_;
  int arrivals_ = 0;
};

}  // namespace engine::arms
