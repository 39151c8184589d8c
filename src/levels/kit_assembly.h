#pragma once
// An item view that shows a whole being put together: a tablet, a picture, a statue whose pieces
// the player finds one by one.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/puzzle_clip.h"
#include "engine/conditions.h"
#include "engine/level_save.h"
#include "engine/views/table_forms.h"
#include "levels/level_names.h"

namespace levels {

// The clip `clip` of item view `view` put among `puzzles`: on each showing its children s1..sN
// show while the items `pieces` (in that order) are taken, and once all are the clip stands on its
// last frame, the whole. `flag` is its solved flag, set at its end; with `setAtWhole` also as the
// whole shows (a clue read at its sight). It replaces whatever entry the clip had.
inline engine::arms::PuzzleClip& putPiecesClip(std::map<std::string, engine::arms::PuzzleClip>& puzzles,
                                               const std::string& clip, const std::string& view,
                                               const std::string& flag, std::vector<int> pieces,
                                               bool setAtWhole = false) {
  engine::arms::PuzzleClip& p = puzzles[clip] = engine::arms::puzzleClip(view, flag, "", {});
  p.finish.sets = flag;
  p.start = [flag, pieces = std::move(pieces), setAtWhole](engine::arms::PuzzleStep& step) {
    bool all = true;
    for (size_t k = 0; k < pieces.size(); ++k) {
      const bool have = step.api.save().flag(taken(pieces[k]));
      all = all && have;
      if (auto s = step.clip.findQuiet(n("s", int(k) + 1))) s->setVisible(have);
    }
    if (!all) return;
    if (setAtWhole) step.api.save().set(flag);
    step.clip.goTo(step.clip.totalFrames());
  };
  return p;
}

// The same whole drawn on the item view's row: its children <prefix>1..N show while `flags` (in that
// order) are set and hide while they are not, and `whole` ("" none) is set on an arrival that finds
// all of them set.
inline void showPieces(engine::ViewRow& row, const std::string& prefix, const std::vector<std::string>& flags,
                       const std::string& whole = "") {
  for (size_t k = 0; k < flags.size(); ++k) engine::showWhile(row, n(prefix, int(k) + 1), flags[k]);
  if (!whole.empty()) row.sets.push_back({whole, engine::allOf(flags)});
}

}  // namespace levels
