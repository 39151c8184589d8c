#pragma once
// The signs under a level's panels still waiting for their clue (`<clip>_unarmed`, the art kit's
// unarmed_signs), and under its boards asleep until one, are translated clips: each is set to the
// player's language on entering its view, as the level's other words are.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/arms/puzzle_clip.h"
#include "engine/clip_util.h"
#include "engine/level_description.h"

namespace levels {

// Adds the language rows of those signs to `spec`, once its puzzles and skippable boards are in;
// the clips `without` carry none.
inline void translateWaitingSigns(engine::LevelSpec& spec, const std::set<std::string>& without = {}) {
  std::map<std::string, std::vector<std::string>> signs;
  for (const auto& [name, clip] : spec.puzzles)
    if (!engine::arms::armingClue(clip).empty() && !without.count(name))
      signs[clip.view].push_back(name + engine::UNARMED_SIGN);
  for (const auto& p : spec.skippables)
    if (!p.dormantUntil.empty() && !without.count(p.clip)) signs[p.view].push_back(p.clip + engine::UNARMED_SIGN);
  for (auto& [label, clips] : signs) spec.language.push_back({label, std::move(clips)});
}

}  // namespace levels
