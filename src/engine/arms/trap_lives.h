#pragma once
// The glue every trap shares (`TrapLives`): lives that never run out (every life display shows
// "∞"), a failure count saved as decimal text, the life panel with its try button, and the free
// trap skip shown from the third failure. The trap games themselves are level code; a level may run
// several traps, each with its own counter.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/level_api.h"

namespace engine::arms {

inline constexpr const char* LIVES_SHOWN = "∞";

struct TrapLives {
  std::string view{};               // the trap's scene: the skip acts only while it is shown
  std::string lives = "trapcount";  // lives key (never changed: lives are unlimited)
  int startLives = 10;
  std::string failures = "gtrapcount1";
  std::string panel = "txt";                                              // the life panel below the timeline
  std::string lifeText = "lifeCoins";                                     // in the panel: always "∞"
  std::string coinText = "txtCoins";                                      // in the panel: the coin balance
  std::string tryButton = "txt1";                                         // in the panel: hides it
  std::vector<std::string> translated = {"Rlife", "txt1", "trapouttxt"};  // in the panel
  bool hasSkip = true;
  std::string skipButton = "tskip1";  // below the timeline
  int skipFrom = 3;                   // failures that bring the skip
  std::string passed{};               // the trap's passed flag: no skip once it is set ("" none)
  // The skip sets `passed` (most traps). Off: the skip only leaves, the trap stays unpassed and its
  // skip shows again on the next visit (a trap passed only by play).
  bool skipPasses = true;
  std::function<void()> onSkip{};  // the level's pass routine (a skip may also end the level)
  // Counts that `Traps::repair` writes back as their new-game values when a saved game is
  // continued and their text is absent, no number or below 0: the failures as 0, the lives as
  // `startLives`. Off, the count stays as saved (and still reads as its default when damaged).
  bool repairFailures = false;
  bool repairLives = false;
  // A level whose record keeps the lives writes them as `startLives` on every new game.
  bool livesOnNewGame = false;
};

class Traps {
 public:
  explicit Traps(LevelApi& api) : api_(api) {}

  void add(const TrapLives& trap);
  // Arrival at the trap's scene: panel hidden, captions, "∞", skip shown by the rule, buttons armed.
  void enter(const std::string& failuresKey);
  // One failure: the count goes up (when `count`), the panel shows "∞" and the coins, the skip rule.
  void fail(const std::string& failuresKey, bool count = true);
  // `tskipfun<K>`: the trap passes at once, free.
  void tskipfun(const std::string& failuresKey);
  // Continue: every trap's counters it repairs (see `TrapLives::repairFailures`) made whole again.
  void repair();
  // New game: the lives of the traps that keep them (`livesOnNewGame`) written at their start.
  void resets();

  int failures(const std::string& failuresKey) const;
  // Every trap of the level, by its failures key.
  const std::map<std::string, TrapLives>& all() const { return traps_; }
  int lives(const std::string& failuresKey) const;

 private:
  const TrapLives* find(const std::string& key) const;
  void showSkipByRule(const TrapLives& t);
  void showLifePanelTexts(const TrapLives& t);
  LevelApi& api_;
  std::map<std::string, TrapLives> traps_;
  std::vector<std::string> added_;  // failure keys in the order the traps were added
};

}  // namespace engine::arms
