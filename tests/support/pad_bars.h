#pragma once
// A press panel opened by its last right press shows its bar full then, not part-filled over the
// open panel: each panel of a level's rows, its clue set, pressed through its answer on its close-up.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/machine_rows.h"

namespace testsupport {

struct PadPlay {
  engine::Agamecontainer* level = nullptr;
  std::function<void(const std::string&)> go;                               // a move of the timeline
  std::function<::testing::AssertionResult(const std::string&)> run;        // script text
  std::string clips = "game1.gameMc.puz";                                   // a panel's clip: this and N
};

inline ::testing::AssertionResult padBarsFullWhenOpened(const PadPlay& p,
                                                        const std::vector<engine::arms::CloseUpTaps>& rows) {
  const std::regex button("q[0-9]+");
  for (const auto& t : rows) {
    const std::string view = "zoom" + std::to_string(t.n), clip = p.clips + std::to_string(t.n);
    p.level->sharedobj.set(t.seq.clue);
    p.go(view);
    if (auto r = p.run("settle"); !r) return r << " on " << view;
    int presses = 0;
    for (auto it = std::sregex_iterator(t.seq.strs.begin(), t.seq.strs.end(), button); it != std::sregex_iterator();
         ++it, ++presses)
      if (auto r = p.run("tap " + clip + "." + it->str() + "\nsettle"); !r) return r << " on " << view;
    if (!p.level->sharedobj.flag(t.seq.solved))
      return ::testing::AssertionFailure() << view << ": its answer does not open it";
    auto bar = std::dynamic_pointer_cast<platform::Clip>(p.level->timeline().findQuiet("loadMc"));
    if (!bar) return ::testing::AssertionFailure() << view << ": no bar";
    if (bar->currentFrame() != presses * t.seq.progressStep || bar->currentFrame() != bar->totalFrames())
      return ::testing::AssertionFailure() << view << ": opened, its bar stands on frame " << bar->currentFrame()
                                           << " of " << bar->totalFrames() << " after " << presses << " presses";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
