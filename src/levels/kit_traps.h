#pragma once
// The trap most temple levels set in one scene: its clip with the life panel "<clip>.txt" (lives
// "trapcount1", the try button "tarv" and the panel's translated texts), the skip button
// "<clip>.tskip1", failures counted under "gtrapcount1" and the trap passed under `passed`. A level
// sets what differs (its lives at the start, repairs) on the row returned.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/agamecontainer.h"
#include "engine/arms/trap_lives.h"
#include "engine/clip_util.h"
#include "levels/level_names.h"

namespace levels {

inline engine::arms::TrapLives tarvTrap(const std::string& view, const std::string& clip,
                                        std::vector<std::string> translated, const std::string& passed) {
  engine::arms::TrapLives t{.view = view, .lives = "trapcount1", .failures = "gtrapcount1"};
  t.panel = clip + ".txt";
  t.tryButton = "tarv";
  t.translated = std::move(translated);
  t.skipButton = clip + ".tskip1";
  t.passed = passed;
  return t;
}

// The same trap with five lives at the start, its try button "tryagain", and its counters numbered
// `k`: lives "trapcount<k>", failures "gtrapcount<k>".
inline engine::arms::TrapLives tryAgainTrap(const std::string& view, const std::string& clip, int k,
                                            const std::string& passed) {
  auto t = tarvTrap(view, clip, {"trapouttxt", "tryagain"}, passed);
  t.lives = n("trapcount", k);
  t.failures = n("gtrapcount", k);
  t.startLives = 5;
  t.tryButton = "tryagain";
  return t;
}

// The same five-lives trap with its try button "try_btn", the panel's translated texts `text`,
// "Rlife" and the button; its skip only leaves, so the trap is passed by play alone.
inline engine::arms::TrapLives tryButtonTrap(const std::string& view, const std::string& clip, int k,
                                             const std::string& text) {
  auto t = tryAgainTrap(view, clip, k, "");
  t.tryButton = "try_btn";
  t.translated = {text, "Rlife", "try_btn"};
  t.skipPasses = false;
  return t;
}

// The trap with both its counters made whole again when a damaged saved game is continued.
inline engine::arms::TrapLives repaired(engine::arms::TrapLives t) {
  t.repairFailures = true;
  t.repairLives = true;
  return t;
}

// While input is off for a move the player waits out (a jump, a run), an arrow pressed then reaches
// nothing: the stage hears a press on one of `buttons` (timeline paths) on `view` while `early()`
// holds and shows the sign `sign` (a timeline path) for `ms`, the move and its timing untouched. A
// silent arrow read as a missed press. Heard until play stops; the press that reached its button
// and started the move is none.
inline void answerEarlyPresses(engine::Agamecontainer& level, const std::string& key, const std::string& view,
                               std::vector<std::string> buttons, std::string sign, int ms,
                               std::function<bool()> early) {
  level.runtime().stage().on(
      "press", key,
      [&level, view, buttons = std::move(buttons), sign = std::move(sign), ms,
       early = std::move(early)](platform::Event& ev) {
        if (!level.inputLocked() || level.timeline().currentLabel() != view || !early()) return;
        for (const auto& b : buttons) {
          auto button = level.timeline().findQuiet(b);
          if (!button || !button->visible() || !button->bounds().contains(ev.stageX, ev.stageY)) continue;
          // The press that starts the move reached its button (and locked input): it is no early one.
          for (const platform::DisplayObject* o = ev.target; o; o = o->parent())
            if (o == button.get()) return;
          engine::showSignFor(level, level.timeline().findQuiet(sign), ms);
          return;
        }
      },
      level.owner());
}

}  // namespace levels
