#pragma once
// An item view that shows a whole being put together: a tablet, a picture, a statue whose pieces
// the player finds one by one.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/arms/puzzle_clip.h"
#include "engine/level_save.h"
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

}  // namespace levels
