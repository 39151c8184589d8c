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
#include "engine/views/views.h"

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

// A board played through its gate (a gate that tests it once the gate's socket set is in) has its
// spot on the gate's room hidden: a tap on the place `idle<N>` drawn over it there (the art kit's
// board_idle, for the board zoomN) shows its `_waiting` sign, naming the set's items, while the set
// is not all in (its solved flag clear, or, with none, any of its sockets' flags). Met with nothing,
// such a board's screen read as an object still to be found out.
inline void waitForGateSlots(engine::Views& views, const engine::LevelSpec& spec) {
  for (const auto& [clip, gate] : spec.gates) {
    if (gate.testLabel.empty()) continue;
    for (const auto& t : spec.sockets) {
      if (t.target != clip) continue;
      std::string full = t.solvedFlag;
      if (full.empty())
        for (const auto& s : t.sockets) full += (full.empty() ? "" : "&") + s.flag;
      for (const auto& copy : t.copies)
        views.waiting.push_back(
            {copy.first, "idle" + gate.puzzle.substr(4), [&views, full] { return !views.holds(full); }});
    }
  }
}

}  // namespace levels
